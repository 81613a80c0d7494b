// Second display for the link tests: a CanbusManager on the local bus that
// acknowledges records, reports what it receives on stdout (one line each)
// and sends single and data messages straight back. Files go to OUTDIR.
#include "canbusmanager.h"
#include "canthread.h"
#include "crc32.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>

// Flushes after every line so that a process reading this output through a pipe sees each report
// at once instead of when the buffer fills.
static void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

static QByteArray crcHex(const QByteArray &d)
{
    // number() drops leading zeros, so the padding keeps the CRC at eight digits: 0x1a2b prints as
    // 00001a2b.
    return QByteArray::number(Crc32::compute(d.constData(), size_t(d.size())), 16).rightJustified(8, '0');
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The list starts with the program name, so two real arguments make a size of three.
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: can_testpeer NODE OUTDIR\n");
        return 2;
    }
    const uint node = args[1].toUInt();
    const QString outDir = args[2];

    CanThread thread;
    if (thread.openResult() != 0) {
        say("openfailed " + QByteArray::number(thread.openResult()));
        return 1;
    }
    CanbusManager mgr(&thread, int(node));
    mgr.set_canId(node);
    // Replies carry this peer's own node number; multi and id choose between a single message and
    // a data message sent under the id it arrived with.
    auto echo = [&](const QByteArray &data, bool multi, int id) {
        auto *r = new CanSendRequest;
        r->set_frameId(int(node));
        r->set_multi(multi);
        r->set_multiId(id);
        r->set_data(data);
        mgr.enqueueSendRequest(r);
    };
    QObject::connect(&mgr, &CanbusManager::receivedSinglePacket, [&](QByteArray *m) {
        // A record acknowledgement is turned into the signal that the send machine waits for. It
        // is neither printed nor echoed, since it belongs to a transfer this peer is sending.
        if (quint8(m->at(0)) == CanbusManager::KRTMSGSINGLE_FILE_RECORD_SUCCESS) {
            emit mgr.canFileRecordSuccess();
        } else {
            say("single " + m->toHex());
            echo(*m, false, 0);
        }
        // The handler owns the array, so it is freed on both paths and only after the last use.
        delete m;
    });
    QObject::connect(&mgr, &CanbusManager::receivedMpm, [&](int id, QByteArray *d) {
        say("mpm " + QByteArray::number(id) + ' ' + QByteArray::number(d->size()) + ' ' + crcHex(*d));
        echo(*d, true, id);
        delete d;
    });
    // This signal brings only the id; the content has to be fetched from the manager with
    // getMpm().
    QObject::connect(&mgr, &CanbusManager::receivedFileMpm, [&](int id) {
        const QByteArray d = mgr.getMpm(id);
        QFile f(QDir(outDir).filePath(QStringLiteral("file%1.bin").arg(id)));
        // A short write counts as a failure too. The line is printed either way, with size and CRC
        // of the data as received, not of the file on disk.
        const bool ok = f.open(QIODevice::WriteOnly) && f.write(d) == d.size();
        f.close();
        say("file " + QByteArray::number(id) + ' ' + QByteArray::number(d.size()) + ' ' + crcHex(d)
            + (ok ? "" : " writefailed"));
    });
    QObject::connect(&mgr, &CanbusManager::receivedFileFailedMpm,
                     [&](int id) { say("failed " + QByteArray::number(id)); });
    QObject::connect(&mgr, &CanbusManager::sendRequestFailed,
                     [&](const CanSendRequest &, const QString &why) { say("sendfailed " + why.toUtf8()); });
    // A transport error is the peer's normal way out and gives exit code 0; codes 1 and 2 are kept
    // for a failed open and bad usage.
    QObject::connect(thread.socket(), &CanTransport::transportError, &app, [&] { app.exit(0); });
    // Connected before start(), like the handlers above, so that neither the ready line nor an
    // early message can be missed.
    QObject::connect(&mgr, &Qz7StateMachine::isRunningChanged, [&](bool on) {
        if (on)
            say("ready");
    });
    mgr.start();
    return app.exec();
}
