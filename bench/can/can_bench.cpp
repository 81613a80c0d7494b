// Moves a 1 MB file over the local bus from node 1 (this process) to node 2
// (a child process) and prints frames/s, CPU time per frame and the share of a
// core on each side. The bus carries at most 8000 frames/s (a 1 Mbit/s CAN
// bus), so the shares are measured at that rate, not worked out from a faster
// run. Usage: can_bench [--rate FRAMES_PER_S (0: unpaced)] [--hub PATH]
#include "canbusmanager.h"
#include "canthread.h"
#include "crc32.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {
// The machine is shared: its load goes with every figure.
QByteArray loadAverage()
{
    // Without a readable /proc the figure is printed as "?", and the run goes on.
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}
// User and system time together since the process began, so callers subtract an earlier reading to
// get the cost of one stretch.
double cpuSeconds(int who)
{
    rusage ru{};
    getrusage(who, &ru);
    return double(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) + double(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}
// Times the process went to sleep waiting (each is a wake-up of the bus):
// how many frames a wake-up brings decides most of the receiver's cost.
long sleeps(int who)
{
    rusage ru{};
    getrusage(who, &ru);
    return ru.ru_nvcsw;
}
// User time only: the protocol's own work, without the system calls and
// wake-ups of the local bus.
double userSeconds(int who)
{
    rusage ru{};
    getrusage(who, &ru);
    return double(ru.ru_utime.tv_sec) + double(ru.ru_utime.tv_usec) / 1e6;
}

// Passes the other node's record acknowledgement on as the manager's own canFileRecordSuccess
// signal. Both nodes call this before start(). The slot owns the packet it is given and deletes
// it, whatever its type.
void ackRecords(CanbusManager &mgr)
{
    QObject::connect(&mgr, &CanbusManager::receivedSinglePacket, &mgr, [&mgr](QByteArray *m) {
        if (quint8(m->at(0)) == CanbusManager::KRTMSGSINGLE_FILE_RECORD_SUCCESS)
            emit mgr.canFileRecordSuccess();
        delete m;
    });
}

// Child: node 2, counts frames, reports when the file is in.
int receiver(QCoreApplication &app)
{
    CanThread thread;
    // Leaving here prints no "ready" line, which the parent takes as a receiver that did not
    // start.
    if (thread.openResult() != 0)
        return 1;
    CanbusManager mgr(&thread, 2);
    mgr.set_canId(2);
    ackRecords(mgr);
    // Counted from the thread's signal, one for each emission, and reported as field 4 of the
    // "done" line.
    qint64 frames = 0;
    QObject::connect(&thread, &CanThread::dequeuedCanFrame, &mgr, [&frames] { ++frames; });
    // The parent splits this line at spaces and reads it by position: 1 id, 2 size, 3 CRC in hex,
    // 4 frames, 5 CPU seconds, 6 user seconds, 7 sleeps. A change of order here needs the same
    // change in main().
    QObject::connect(&mgr, &CanbusManager::receivedFileMpm, &app, [&](int id) {
        const QByteArray d = mgr.getMpm(id);
        std::printf("done %d %lld %08x %lld %.6f %.6f %ld\n", id, (long long)d.size(),
                    Crc32::compute(d.constData(), size_t(d.size())), (long long)frames, cpuSeconds(RUSAGE_SELF),
                    userSeconds(RUSAGE_SELF), sleeps(RUSAGE_SELF));
        // Standard output is a pipe to the parent and therefore block-buffered; without the flush
        // the line would wait until the process exits.
        std::fflush(stdout);
        app.quit();
    });
    // The two-word line fails the parent's field count, so a failed transfer ends the bench with
    // an error.
    QObject::connect(&mgr, &CanbusManager::receivedFileFailedMpm, &app, [&](int id) {
        std::printf("failed %d\n", id);
        std::fflush(stdout);
        app.exit(1);
    });
    mgr.start();
    // Baseline for the parent: CPU time and sleeps spent on start-up are taken off the final
    // figures. User time is not in this line, which is why that figure is printed for the whole
    // process.
    std::printf("ready %.6f %ld\n", cpuSeconds(RUSAGE_SELF), sleeps(RUSAGE_SELF));
    std::fflush(stdout);
    return app.exec();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--receive")))
        return receiver(app);
    std::printf("load average at the start: %s\n", loadAverage().constData());
    QString hubBin = QStringLiteral(KRT_CANHUB_BIN);
    const int hubAt = int(args.indexOf(QStringLiteral("--hub")));
    if (hubAt > 0 && hubAt + 1 < args.size())
        hubBin = args[hubAt + 1];

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bus"));
    int rate = 8000;
    const int rateAt = int(args.indexOf(QStringLiteral("--rate")));
    // Zero, a negative number or text that is no number all end up as 0, and then the hub gets no
    // --rate option at all.
    if (rateAt > 0 && rateAt + 1 < args.size())
        rate = std::max(0, args[rateAt + 1].toInt());
    QStringList hubArgs = {path};
    if (rate > 0)
        hubArgs << QStringLiteral("--rate") << QString::number(rate);
    QProcess hub;
    hub.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    hub.start(hubBin, hubArgs);
    // The hub's first output on its standard output is the sign that it is up; its errors are
    // forwarded to this process's own error channel and do not count.
    if (!hub.waitForReadyRead(10000)) {
        std::fprintf(stderr, "hub did not start: %s\n", qPrintable(hubBin));
        return 1;
    }
    QProcess rx;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KRT_CAN"), QStringLiteral("unix:") + path);
    rx.setProcessEnvironment(env);
    rx.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The child is this same program, started with the option that sends main() into receiver().
    rx.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--receive")});
    const QByteArray readyLine = rx.waitForReadyRead(10000) ? rx.readLine() : QByteArray();
    if (!readyLine.startsWith("ready")) {
        std::fprintf(stderr, "receiver did not start\n");
        return 1;
    }
    const double rxCpuAtReady = readyLine.trimmed().split(' ').value(1).toDouble();
    const long rxSleepsAtReady = readyLine.trimmed().split(' ').value(2).toLong();

    // The same bus address as the child's, set in this process before its CanThread is created.
    qputenv("KRT_CAN", "unix:" + path.toLocal8Bit());
    CanThread thread;
    CanbusManager mgr(&thread, 1);
    mgr.set_canId(1);
    ackRecords(mgr);
    qint64 txFrames = 0;
    // The transport reports every frame; the hand-off object one per burst.
    QObject::connect(thread.socket(), &CanTransport::readyWrite, &mgr, [&txFrames](int s) { txFrames += s >= 0; });
    mgr.start();

    // A file message starts with the name, padded with zero bytes to 64, and the content follows:
    // 64 + 1048576 = 1048640 bytes. Size and CRC are compared over the whole of it, name included.
    QByteArray payload = QByteArray("bench.bin").leftJustified(64, '\0');
    QByteArray content(1 << 20, '\0');
    // The fixed seed gives the same content on every run. The count is in 32-bit words, 1048576 /
    // 4 = 262144.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(content.data()), content.size() / 4);
    payload += content;
    const quint32 crc = Crc32::compute(payload.constData(), size_t(payload.size()));

    QElapsedTimer wall;
    // Taken after the payload and its CRC are made, so that their cost is not charged to the
    // sender.
    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    const double user0 = userSeconds(RUSAGE_SELF);
    wall.start();
    auto *r = new CanSendRequest;
    r->set_frameId(1);
    r->set_multi(true);
    r->set_multiId(12);
    r->set_data(payload);
    mgr.enqueueSendRequest(r);

    QByteArray result;
    QObject::connect(&rx, &QProcess::readyReadStandardOutput, &app, [&] {
        result += rx.readAllStandardOutput();
        // The line may arrive in pieces, so the loop ends only at the newline, when all fields are
        // there.
        if (result.contains('\n'))
            app.quit();
    });
    // A child that dies without a report ends the loop too; otherwise the parent would wait
    // forever.
    QObject::connect(&rx, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &app, [&] { app.quit(); });
    app.exec();
    const double secs = double(wall.nsecsElapsed()) / 1e9;
    const double txCpu = cpuSeconds(RUSAGE_SELF) - cpu0;
    const double txUser = userSeconds(RUSAGE_SELF) - user0;

    const QList<QByteArray> f = result.trimmed().split(' ');
    if (f.size() < 7 || f[0] != "done" || f[3].toUInt(nullptr, 16) != crc || f[2].toLongLong() != payload.size()) {
        std::fprintf(stderr, "transfer failed: %s\n", result.constData());
        return 1;
    }
    const qint64 rxFrames = f[4].toLongLong();
    const double rxCpu = f[5].toDouble();
    const double rxUser = f[6].toDouble();
    // Both counts run from the child's start, so the difference holds the sleeps of the transfer
    // alone.
    const long rxWakeups = f.value(7).toLong() - rxSleepsAtReady;
    std::printf("file: %lld bytes, byte-identical (CRC-32 %08x)\n", (long long)payload.size(), crc);
    std::printf("wall: %.2f s, frames sent by node 1: %lld, frames read by node 2: %lld\n", secs, (long long)txFrames,
                (long long)rxFrames);
    std::printf("throughput: %.0f frames/s, %.1f KB/s\n", txFrames / secs, payload.size() / secs / 1024);
    const double rxWork = rxCpu - rxCpuAtReady;
    std::printf("CPU per frame: sender %.2f us, receiver %.2f us (the transfer only)\n", txCpu * 1e6 / txFrames,
                rxWork * 1e6 / rxFrames);
    std::printf("  of it user time: sender %.2f us, receiver %.2f us of the whole process (the rest: system calls "
                "of the local bus)\n",
                txUser * 1e6 / txFrames, rxUser * 1e6 / rxFrames);
    std::printf("  system time: sender %.2f us, receiver %.2f us of the whole process\n", (txCpu - txUser) * 1e6 / txFrames,
                (rxCpu - rxUser) * 1e6 / rxFrames);
    // Skipped when there were no sleeps, since the frames per wake-up divide by this number.
    if (rxWakeups > 0)
        std::printf("receiver wake-ups: %ld (%.0f a second, %.1f frames each)\n", rxWakeups, rxWakeups / secs,
                    double(rxFrames) / double(rxWakeups));
    // The share is CPU time over wall time: 0.4 s of CPU in a transfer of 10 s is 4 % of one core.
    if (rate > 0)
        std::printf("measured on a bus paced to %d frames/s: sender %.1f %%, receiver %.1f %% of one core "
                    "(goal at 8000: at most 5 %%)\n",
                    rate, txCpu / secs * 100, rxWork / secs * 100);
    else
        std::printf("unpaced bus: sender %.1f %%, receiver %.1f %% of one core at %.0f frames/s\n", txCpu / secs * 100,
                    rxWork / secs * 100, txFrames / secs);
    std::printf("load average at the end: %s\n", loadAverage().constData());
    rx.waitForFinished(5000);
    // The hub goes last, after the child has had up to five seconds to finish.
    hub.terminate();
    hub.waitForFinished(5000);
    return 0;
}
