// What tracing costs: the simulated cabinet with every tray holding (counting
// down) and the Modbus master polling the simulated boards, run alternately
// without and with "-trace" of the CAN manager, the Modbus master and every
// tray; CPU time of the process over the same wall time, several rounds.
// Usage: bench_tracer [seconds per run] [rounds]
#include "holdingstatefile.h"
#include "trayinfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

namespace {
// utime + stime of a running process, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

bool prepare(const QString &root)
{
    for (const char *d : {"/root", "/tools", "/media", "/home"})
        QDir().mkpath(root + d);
    for (const QString &name : QDir(QStringLiteral(KRT_SEED_DIR)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(KRT_SEED_DIR "/") + name, root + "/root/" + name);
    for (const char *tool : {"date", "hwclock", "mount", "umount", "nmcli", "sync", "aplay", "amixer", "reboot"}) {
        QFile f(root + "/tools/" + tool);
        if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\nexit 0\n") < 0)
            return false;
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    // Every tray holding for the next hour, restored at start.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QVector<trayInfo> trays;
    for (int bin = 0; bin < 8; ++bin) {
        trayInfo t;
        t.binNumber = quint8(bin);
        t.holdActivity = 3;
        t.remainingTime = 3600;
        t.expectedTime = now + 3600 * 1000;
        trays << t;
    }
    QFile f(root + "/root/trayBarInfo.json");
    return f.open(QIODevice::WriteOnly) && f.write(HoldingStateFile::toJson(now, trays, 0, {})) > 0;
}

struct Run
{
    double cpu = -1;  // CPU seconds over the window
    double wall = 0;  // seconds
    qint64 traceLines = 0;
};

Run runCabinet(const QString &root, const QStringList &extra, int seconds)
{
    Run r;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", root + "/home");
    env.insert("XDG_CACHE_HOME", root + "/home/cache");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root);
    env.insert("KRT_TOOL_DIR", root + "/tools");
    env.insert("KRT_SERIAL_DEVICE", root + "/ttyKRT");
    env.insert("KRT_CAN", "unix:" + root + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root + "/no-bus");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QEventLoop loop;
    bool shown = false, counting = false;
    QByteArray tail;
    QObject::connect(&p, &QProcess::readyRead, [&] {
        tail += p.readAll();
        if (!shown && tail.contains("first frame shown")) {
            shown = true;
            loop.quit();
        }
        int at;
        while ((at = tail.indexOf('\n')) >= 0) {
            const QByteArray l = tail.left(at);
            tail.remove(0, at + 1);
            if (counting && (l.contains(" - Entered   : ") || l.contains(" - Triggered : ")))
                ++r.traceLines;
        }
    });
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    p.start(QStringLiteral(KRTLFB_PATH), QStringList{"-simulation", "-singledisplay"} + extra);
    loop.exec();
    if (!shown || p.state() != QProcess::Running)
        return r;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit); // start-up work settles
    loop.exec();
    counting = true;
    const double a = cpuSeconds(p.processId());
    QElapsedTimer wall;
    wall.start();
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double b = cpuSeconds(p.processId());
    r.wall = double(wall.elapsed()) / 1000.0;
    r.cpu = a < 0 || b < 0 ? -1 : b - a;
    p.terminate();
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished(5000);
    return r;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = app.arguments().value(1, "20").toInt();
    const int rounds = app.arguments().value(2, "3").toInt();
    QStringList names{"cbm", "mbm"};
    for (int bin = 0; bin < 8; ++bin)
        names << QStringLiteral("tbsc%1").arg(bin);
    const QString trace = QStringLiteral("-trace(%1)").arg(names.join(','));

    double cpu[2] = {0, 0}, wall[2] = {0, 0};
    qint64 lines = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int traced = 0; traced < 2; ++traced) {
            QTemporaryDir dir;
            if (!prepare(dir.path())) {
                std::printf("cannot prepare a run folder\n");
                return 1;
            }
            const Run r = runCabinet(dir.path(), traced ? QStringList{trace} : QStringList{}, seconds);
            if (r.cpu < 0) {
                std::printf("krtlfb did not reach its first frame\n");
                return 1;
            }
            cpu[traced] += r.cpu;
            wall[traced] += r.wall;
            if (traced)
                lines += r.traceLines;
            std::printf("round %d %s: %.2f %% of a core\n", round + 1, traced ? "traced  " : "untraced",
                        100.0 * r.cpu / r.wall);
        }
    }
    const double base = cpu[0] / wall[0], withTrace = cpu[1] / wall[1];
    std::printf("%s\n", qPrintable(trace));
    std::printf("trace lines: %.1f per second\n", double(lines) / wall[1]);
    std::printf("CPU untraced %.2f %%, traced %.2f %% of a core: tracing adds %.1f %% (goal under 5 %%)\n",
                100 * base, 100 * withTrace, 100 * (withTrace - base) / base);
    return 0;
}
