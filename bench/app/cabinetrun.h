#pragma once
// A run folder and environment for the simulated cabinet as a child process:
// the program's seams pointed into the folder, Qt's caches in `home`.
// Users define KRT_SEED_DIR (the simulation's seed files).
#include "holdingstatefile.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTimer>
#include <QVector>
#include <algorithm>
#include <functional>

namespace CabinetRun {

inline QProcessEnvironment environment(const QString &root, const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CACHE_HOME", home + "/cache");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root);
    env.insert("KRT_TOOL_DIR", root + "/tools");
    env.insert("KRT_SERIAL_DEVICE", root + "/ttyKRT");
    env.insert("KRT_CAN", "unix:" + root + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root + "/no-bus");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    return env;
}

// A run folder with the seed personality, tool stand-ins and, when asked,
// every tray of the 4x2 cabinet holding for the next half hour.
inline bool seed(const QString &root, bool holding)
{
    QDir().mkpath(root + "/root");
    QDir().mkpath(root + "/tools");
    QDir().mkpath(root + "/media");
    // The simulation's own seed: personality, identity, menu and day parts.
    for (const QString &name : QDir(QStringLiteral(KRT_SEED_DIR)).entryList(QDir::Files))
        QFile::copy(QStringLiteral(KRT_SEED_DIR "/") + name, root + "/root/" + name);
    for (const char *tool : {"date", "hwclock", "mount", "umount", "nmcli", "sync", "aplay", "amixer", "reboot"}) {
        QFile f(root + "/tools/" + tool);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write("#!/bin/sh\nexit 0\n");
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    }
    if (!holding)
        return true;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QVector<trayInfo> records;
    for (int bin = 0; bin < 8; ++bin) {
        trayInfo t;
        t.binNumber = quint8(bin);
        t.holdActivity = 3;
        t.remainingTime = 1800;
        t.expectedTime = now + 1800 * 1000;
        records << t;
    }
    QFile f(root + "/root/trayBarInfo.json");
    return f.open(QIODevice::WriteOnly) && f.write(HoldingStateFile::toJson(now, records, 0, {})) > 0;
}


struct Sample
{
    double cpuSeconds = 0;
    qint64 rssKb = 0;
    // Times the main thread went to sleep and was woken: what an idle
    // program spends is mostly the cost of these, not computation.
    qint64 mainWakes = 0;
};

inline Sample sample(qint64 pid)
{
    Sample s;
    // Nanoseconds on a CPU of every thread, finer than the ticks of "stat".
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile sched(tasks + "/" + t + "/schedstat");
        if (sched.open(QIODevice::ReadOnly))
            s.cpuSeconds += double(sched.readAll().split(' ').first().toLongLong()) / 1e9;
    }
    // The process's memory; its switch counts are the main thread's own.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &l : status.readAll().split('\n')) {
            if (l.startsWith("VmRSS:"))
                s.rssKb = l.mid(6).trimmed().split(' ').first().toLongLong();
            else if (l.startsWith("voluntary_ctxt_switches:"))
                s.mainWakes = l.mid(24).trimmed().toLongLong();
        }
    }
    return s;
}

// The cabinet's slowest periodic work: the Wi-Fi checks every 10 s and the
// older board's gateway read-back every 20 s, each a child process.
constexpr int kToolCycleMs = 20000;
// Where every run's window starts, in ms after the first frame: after
// start-up work and a dialog's answer, and at the same point of the tool
// cycle in every run (between its 10 s and 20 s runs), so two runs differ only
// by what differs between them.
constexpr int kWindowStartMs = 14000;

// CPU share and peak memory of `program` over `seconds` from kWindowStartMs
// after its first frame; `onOutput` sees everything the program writes;
// `settled` runs 3 s after the first frame (a bench answers dialogs there).
// With `cycleShare`, also the CPU share over one whole tool cycle from the
// same start, the long-run figure the short window leaves out; with
// `wakesPerSecond`, the main thread's wake-ups a second over the window.
inline bool steadyState(const QString &program, const QStringList &args, const QProcessEnvironment &env, int seconds,
                        double *cpuShare, qint64 *rssKb,
                        const std::function<void(const QByteArray &)> &onOutput = {},
                        const std::function<void()> &settled = {}, double *cycleShare = nullptr,
                        double *wakesPerSecond = nullptr)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray out;
    bool shown = false;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::readyRead, [&] {
        const QByteArray chunk = p.readAll();
        if (onOutput)
            onOutput(chunk);
        out += chunk;
        if (!shown && out.contains("first frame shown")) {
            shown = true;
            loop.quit();
        }
        if (out.size() > (1 << 20))
            out = out.right(4096);
    });
    QObject::connect(&p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    p.start(program, args);
    loop.exec();
    if (p.state() != QProcess::Running)
        return false;
    QElapsedTimer sinceFrame;
    sinceFrame.start();
    if (settled) {
        QTimer::singleShot(3000, &loop, &QEventLoop::quit);
        loop.exec();
        settled();
    }
    QTimer::singleShot(int(std::max<qint64>(0, kWindowStartMs - sinceFrame.elapsed())), &loop, &QEventLoop::quit);
    loop.exec();
    const Sample a = sample(p.processId());
    QElapsedTimer wall;
    wall.start();
    qint64 peak = a.rssKb;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { peak = std::max(peak, sample(p.processId()).rssKb); });
    tick.start(1000);
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const Sample b = sample(p.processId());
    const double windowS = double(wall.elapsed()) / 1000.0;
    *cpuShare = (b.cpuSeconds - a.cpuSeconds) / windowS;
    if (wakesPerSecond)
        *wakesPerSecond = double(b.mainWakes - a.mainWakes) / windowS;
    if (cycleShare) {
        QTimer::singleShot(int(std::max<qint64>(0, kToolCycleMs - wall.elapsed())), &loop, &QEventLoop::quit);
        loop.exec();
        const Sample c = sample(p.processId());
        *cycleShare = (c.cpuSeconds - a.cpuSeconds) / (double(wall.elapsed()) / 1000.0);
        peak = std::max(peak, c.rssKb);
    }
    *rssKb = std::max(peak, b.rssKb);
    p.terminate();
    if (!p.waitForFinished(10000))
        p.kill();
    p.waitForFinished(5000);
    return true;
}

// The median of the runs that gave a figure (-1 marks one that did not); -1 when none did.
template <typename T>
T median(QVector<T> v)
{
    v.removeAll(T(-1));
    if (v.isEmpty())
        return T(-1);
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

} // namespace CabinetRun
