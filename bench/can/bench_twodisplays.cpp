// Two processes on the local CAN bus: this one is the primary display's link
// (node 1), a real krtlfb process is the secondary display. Prints
//  - hold start to frame: the primary's NFC start of a bin timer (single 24)
//    for a bin of the secondary, until the secondary's holding record of
//    that hold (multi-packet 5) has arrived here whole; goal under 50 ms;
//  - a 64 KB file (the menu file message, 11) from enqueue to the last
//    record acknowledged by the secondary; goal under 1 s.
// Run it from a release build: bench_twodisplays [--krtlfb PATH] [--rounds N]
#include "canbusmanager.h"
#include "canthread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return done();
}

QByteArray secondaryPersonality()
{
    QFile f(QStringLiteral(KRT_SEED_DIR "/CFG_4x2.hcc"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    QJsonObject p = doc.value("personality").toObject();
    p["uiRole"] = 2;
    p["iAmMaster"] = false;
    p["mirrorDisplay"] = false;
    p["hasMirrorDisplay"] = false;
    p["hasSecondaryDisplay"] = false;
    p["syncNeeded"] = false;
    p["zones2handle"] = 2;
    p["zones2handleStart"] = 2;
    p["nfcEnabled"] = false;
    doc["personality"] = p;
    return QJsonDocument(doc).toJson();
}

void print(const char *what, QVector<double> v, double goal)
{
    std::sort(v.begin(), v.end());
    if (v.isEmpty()) {
        std::printf("%s: no result\n", what);
        return;
    }
    std::printf("%s: n %d, min %.2f ms, median %.2f ms, max %.2f ms (goal under %.0f ms)\n", what, int(v.size()),
                v.first(), v.at(v.size() / 2), v.last(), goal);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&](const char *name, const QString &dflt) {
        const int at = int(args.indexOf(QLatin1String(name)));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : dflt;
    };
    const QString krtlfb = option("--krtlfb", QStringLiteral(KRTLFB_PATH));
    const int rounds = option("--rounds", QStringLiteral("20")).toInt();

    QTemporaryDir dir;
    const QString bus = dir.filePath(QStringLiteral("can.sock"));
    QProcess hub;
    hub.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hub.start(QStringLiteral(KRT_CANHUB_BIN), {bus});
    if (!hub.waitForStarted(10000) || !waitUntil([&] { return QFile::exists(bus); }, 10000)) {
        std::fprintf(stderr, "hub did not start\n");
        return 1;
    }

    // The secondary display: its own root, seeded, stand-in tools.
    const QString root = dir.filePath(QStringLiteral("secondary"));
    QDir().mkpath(root + "/root");
    QDir().mkpath(root + "/tools");
    for (const QString &f : QDir(QStringLiteral(KRT_SEED_DIR)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(KRT_SEED_DIR "/") + f, root + "/root/" + f);
    QFile::remove(root + "/root/CFG_4x2.hcc");
    QFile hcc(root + "/root/CFG_4x2.hcc");
    if (!hcc.open(QIODevice::WriteOnly) || hcc.write(secondaryPersonality()) <= 0)
        return 1;
    hcc.close();
    for (const char *t : {"date", "hwclock", "sync"}) {
        QFile s(root + "/tools/" + t);
        s.open(QIODevice::WriteOnly);
        s.write("#!/bin/sh\nexit 0\n");
        s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QProcess secondary;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root);
    env.insert("KRT_TOOL_DIR", root + "/tools");
    env.insert("KRT_SERIAL_DEVICE", root + "/no-such-tty");
    env.insert("KRT_CAN", "unix:" + bus);
    env.insert("HOME", root);
    env.insert("XDG_RUNTIME_DIR", root);
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    secondary.setProcessEnvironment(env);
    secondary.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray out;
    QObject::connect(&secondary, &QProcess::readyReadStandardOutput, &app,
                     [&] { out += secondary.readAllStandardOutput(); });
    secondary.start(krtlfb, {QStringLiteral("-simulation")});

    qputenv("KRT_CAN", "unix:" + bus.toLocal8Bit());
    CanThread thread;
    CanbusManager mgr(&thread, 1);
    mgr.set_canId(1);
    // This side's owner duty: the record acknowledgement goes to the sender.
    QElapsedTimer clock;
    clock.start();
    bool answered = false;
    QObject::connect(&mgr, &CanbusManager::receivedSinglePacket, &mgr, [&](QByteArray *m) {
        if (quint8(m->at(0)) == CanbusManager::KRTMSGSINGLE_FILE_RECORD_SUCCESS)
            emit mgr.canFileRecordSuccess();
        else if (quint8(m->at(0)) == CanbusManager::KRTMSGSINGLE_SLAVE_REPORTING)
            answered = true;
        delete m;
    });
    // The secondary's holding record, as it arrives whole.
    qint64 recordAtNs = -1;
    QObject::connect(&mgr, &CanbusManager::receivedMpm, &mgr, [&](int id, QByteArray *m) {
        if (id == CanbusManager::KRT_MULTI_TRAY_INFO && recordAtNs < 0)
            recordAtNs = clock.nsecsElapsed();
        delete m;
    });
    mgr.start();
    auto single = [&](const QByteArray &b) {
        auto *r = new CanSendRequest;
        r->set_frameId(1);
        r->set_data(b);
        mgr.enqueueSendRequest(r);
    };

    // Found by roll call once it waits for its primary; then the update notice
    // lets its holding records come to this side.
    if (!waitUntil([&] {
            if (!answered && !mgr.isSending())
                single(QByteArray(1, char(CanbusManager::KRTMSGSINGLE_ROLLCALL_REQUEST)));
            return answered;
        }, 120000)) {
        std::fprintf(stderr, "the secondary display did not answer\n%s\n", out.right(2000).constData());
        return 1;
    }
    single(QByteArray(1, char(CanbusManager::KRTMSGSINGLE_CV_UPDATE_PROCESS)));
    waitUntil([&] { return !mgr.isSending() && mgr.queuedRequests() == 0; }, 5000);

    QVector<double> holdMs;
    const int bin = 6;
    for (int i = 0; i < rounds; ++i) {
        waitUntil([] { return false; }, 300); // the previous records are through
        recordAtNs = -1;
        QByteArray start(6, '\0');
        start[0] = char(CanbusManager::KRTMSGSINGLE_NFC_START_BIN_TIMER);
        start[1] = char(bin);
        start[5] = char(600 - i); // i32 seconds, big-endian
        start[4] = char((600 - i) >> 8);
        const qint64 t0 = clock.nsecsElapsed();
        single(start);
        if (waitUntil([&] { return recordAtNs >= 0; }, 5000))
            holdMs << double(recordAtNs - t0) / 1e6;
        QByteArray stop(2, '\0');
        stop[0] = char(CanbusManager::KRTMSGSINGLE_NFC_STOP_BIN_TIMER);
        stop[1] = char(bin);
        single(stop);
    }
    print("hold start to the secondary's record here", holdMs, 50);

    // 64 KB in the menu file's message, acknowledged record by record: the
    // seed menu padded with white space, since the secondary stores only a
    // menu that passes its check.
    QFile seedMenu(QStringLiteral(KRT_SEED_DIR "/menu.json"));
    const QByteArray menu = seedMenu.open(QIODevice::ReadOnly) ? seedMenu.readAll() : QByteArray();
    QVector<double> fileMs;
    for (int i = 0; i < 3; ++i) {
        waitUntil([&] { return !mgr.isSending() && mgr.queuedRequests() == 0; }, 10000);
        QByteArray record = QByteArray("/root/menu.json").leftJustified(64, '\0');
        record += menu.leftJustified(64 * 1024, ' ');
        auto *r = new CanSendRequest;
        r->set_frameId(1);
        r->set_multi(true);
        r->set_multiId(CanbusManager::KRT_MULTI_FILE_TRANSFER_PRODS);
        r->set_data(record);
        const int stored = int(out.count("file from the other display stored: menu.json"));
        const qint64 t0 = clock.nsecsElapsed();
        mgr.enqueueSendRequest(r);
        if (waitUntil([&] { return int(out.count("file from the other display stored: menu.json")) > stored; }, 30000))
            fileMs << double(clock.nsecsElapsed() - t0) / 1e6;
    }
    print("64 KB file to the secondary, stored there", fileMs, 1000);

    secondary.terminate();
    secondary.waitForFinished(20000);
    hub.terminate();
    hub.waitForFinished(5000);
    return holdMs.isEmpty() || fileMs.isEmpty() ? 1 : 0;
}
