// A burst of cloud identity commands against the simulated cabinet: the
// program runs on a private bus daemon as its system bus, this bench plays
// the cloud agent and sends bursts of 1,000 "updateSerialNumber" documents as
// fast as the bus takes them, while a second connection asks the program's D-Bus
// object for a property in a loop. Printed: the reply times of those calls
// before and during the burst, how long until every document was answered,
// and how many times the pending file was written ("/bin/sync" stand-in calls).
// Usage: bench_identityburst [documents per burst, 1000] [bursts, 10]
#include "cabinetrun.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {
const char *const Service = "com.ostravel.DBus";
const char *const Path = "/KrtApplication";
const char *const Iface = "com.ostravel.DBus.KrtApplication";
const char *const Bridge = "com.ostravel.DBus.KrtVesk";

// Reply times (ms) of property reads on the program's object until `stop`.
class Pinger : public QThread
{
public:
    // The flag stays the caller's and must outlive the thread.
    Pinger(const QString &address, std::atomic<bool> *stop) : m_address(address), m_stop(stop) {}
    QVector<double> times;

protected:
    // The connection is opened under a name of its own inside the thread, so these blocking calls
    // stay apart from the agent's connection.
    void run() override
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("pinger"));
        QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(Service), QString::fromLatin1(Path),
                                                           QStringLiteral("org.freedesktop.DBus.Properties"),
                                                           QStringLiteral("Get"));
        call << QString::fromLatin1(Iface) << QStringLiteral("serialNumber");
        // The flag is looked at only between calls, so stopping takes as long as the call in
        // flight, up to its 60 s limit.
        while (!m_stop->load()) {
            QElapsedTimer t;
            t.start();
            const QDBusMessage r = bus.call(call, QDBus::Block, 60000);
            // Stored before the reply is checked, so a failed call's time is in the list too, as
            // its last entry.
            times << t.nsecsElapsed() / 1e6;
            if (r.type() != QDBusMessage::ReplyMessage) {
                std::fprintf(stderr, "call failed: %s\n", qPrintable(r.errorMessage()));
                break;
            }
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("pinger"));
    }

private:
    QString m_address;
    std::atomic<bool> *m_stop;
};

// Sorts its own copy. The median is the upper middle value and p99 an index into the sorted list:
// 200 calls give entries 100 and 198, a single call gives entry 0 for both.
void printTimes(const char *what, QVector<double> t)
{
    if (t.isEmpty()) {
        std::printf("%-22s no calls\n", what);
        return;
    }
    std::sort(t.begin(), t.end());
    std::printf("%-22s %5d calls  median %7.2f ms  p99 %7.2f ms  max %7.2f ms\n", what, int(t.size()),
                t.at(t.size() / 2), t.at(qMin(int(t.size()) - 1, int(t.size() * 0.99))), t.last());
}

// Counts veskEvent signals without looking at their text, so the bench relies on one event per
// document. The count grows while the main thread processes events, that is inside waitUntil.
class Agent : public QObject
{
    Q_OBJECT
public:
    int replies = 0;
public slots:
    void onVeskEvent(const QString &) { ++replies; }
};

// Keeps this thread's events running while it waits, because the agent's signals and the program's
// output arrive through them. The condition is tested before the clock, so one that already holds
// succeeds at once; false means that ms passed without it.
bool waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int documents = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 10;
    QTemporaryDir dir;
    const QString root = dir.path() + "/run", home = dir.path() + "/home";
    QDir().mkpath(home);
    if (!CabinetRun::seed(root, false))
        return 1;
    // "/bin/sync" counted: one run per write of a file.
    const QString syncCalls = root + "/tools/sync.calls";
    {
        QFile sync(root + "/tools/sync");
        if (!sync.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        // Each run of the script appends one newline to the calls file, which is what syncRuns
        // counts.
        sync.write(QStringLiteral("#!/bin/sh\necho >> '%1'\n").arg(syncCalls).toUtf8());
    }

    QProcess daemon;
    // The daemon prints its address as the first line of its output; the program, the agent and
    // the pingers all join the bus by that address.
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--print-address", "--nofork"});
    if (!daemon.waitForStarted(10000) || !daemon.waitForReadyRead(10000))
        return 1;
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();

    QProcessEnvironment env = CabinetRun::environment(root, home);
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", address);
    QProcess program;
    program.setProcessEnvironment(env);
    // Error output joins standard output, so the one buffer holds the start message waited for
    // below as well as anything to show if the start fails.
    program.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray out;
    QObject::connect(&program, &QProcess::readyReadStandardOutput, [&]() { out += program.readAllStandardOutput(); });
    program.start(QStringLiteral(KRTLFB_PATH), {"-simulation"});

    QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("agent"));
    Agent agent;
    // The empty service name accepts the signal from any sender on this private bus.
    if (!bus.registerService(QString::fromLatin1(Bridge))
        || !bus.connect(QString(), QString::fromLatin1(Path), QString::fromLatin1(Iface), QStringLiteral("veskEvent"),
                        &agent, SLOT(onVeskEvent(QString)))) {
        std::fprintf(stderr, "agent not on the bus\n");
        return 1;
    }
    if (!waitUntil([&]() { return out.contains("machines started:"); }, 180000)) {
        std::fprintf(stderr, "program did not start:\n%s\n", out.right(3000).constData());
        return 1;
    }

    std::atomic<bool> stop{false};
    // Idle first: the reply time with nothing else to do.
    Pinger idle(address, &stop);
    idle.start();
    // Ends at 200 samples, or earlier when a failed call has finished the thread.
    waitUntil([&]() { return idle.times.size() >= 200 || idle.isFinished(); }, 60000);
    stop = true;
    // Both pingers share the flag, so it may be cleared only after the idle thread has ended;
    // otherwise that thread could miss the stop and keep calling during the bursts.
    idle.wait();
    stop = false;

    // Three runs leave three newlines and give 3; a file that cannot be opened, as before the
    // first run, counts as 0.
    const auto syncRuns = [&syncCalls]() {
        QFile f(syncCalls);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
    };
    // Taken before the first burst, so that the runs caused by the program's start are left out of
    // the printed difference.
    const int syncsBefore = syncRuns();
    Pinger during(address, &stop);
    during.start();
    bool all = true;
    qint64 sentMs = 0, answeredMs = 0;
    for (int round = 0; round < rounds; ++round) {
        // The reply count runs on across rounds, so each round measures from its own start: with
        // 1,000 documents the second goes from 1,000 to 2,000.
        const int before = agent.replies;
        QElapsedTimer burst;
        burst.start();
        for (int i = 0; i < documents; ++i) {
            QDBusMessage sig = QDBusMessage::createSignal(QString::fromLatin1(Path), QString::fromLatin1(Iface),
                                                          QStringLiteral("veskCmd"));
            sig << QStringLiteral("{\"event\":\"command\",\"command\":\"updateSerialNumber\",\"commandValue\":\"SN-%1\"}")
                       .arg(i);
            bus.send(sig);
        }
        // The largest value of all rounds is kept, so the summary shows the slowest burst, not a
        // sum or an average.
        sentMs = qMax(sentMs, burst.elapsed());
        // The wait stands left of the && so that it still runs after an earlier round has timed
        // out; one failed round keeps the result false.
        all = waitUntil([&]() { return agent.replies - before >= documents; }, 600000) && all;
        answeredMs = qMax(answeredMs, burst.elapsed());
    }
    stop = true;
    // The times are read only after the thread has ended.
    during.wait();

    // Numbering starts at 0, so a burst of 1,000 ends with SN-999. The whole file is compared,
    // including the final newline.
    const QByteArray last = "serialNumber=SN-" + QByteArray::number(documents - 1) + "\n";
    const auto pendingIsLast = [&]() {
        QFile f(root + "/root/newSerialInfo.txt");
        return f.open(QIODevice::ReadOnly) && f.readAll() == last;
    };
    // The file is polled because its write may come after the last reply.
    const bool written = waitUntil(pendingIsLast, 60000);
    std::printf("%d bursts of %d identity documents: each sent within %lld ms, %s answered within %lld ms\n",
                rounds, documents, sentMs, all ? "all" : "NOT all", answeredMs);
    printTimes("D-Bus replies, idle:", idle.times);
    printTimes("during the bursts:", during.times);
    std::printf("pending file %s; \"/bin/sync\" runs during the bursts: %d\n",
                written ? "holds the last value" : "does NOT hold the last value", syncRuns() - syncsBefore);
    // The program goes before the daemon, so it does not lose its bus while still running.
    program.kill();
    program.waitForFinished(10000);
    daemon.kill();
    daemon.waitForFinished(10000);
    // 2 means that a round was not answered in time, 1 a failed set-up. The state of the pending
    // file is only printed and does not change the exit code.
    return all ? 0 : 2;
}

#include "bench_identityburst.moc"
