// Steady polling of one slave: how much the master adds to the configured
// poll delay between the end of a reply and the next request, and what a
// poll costs in CPU; then libmodbus's own master on the same pty and slave with
// the same pause, for the overhead per transaction side by side.
// Usage: bench_modbus_poll [polls] [pollDelayMs] [registers]
#include "benchline.h"
#include "modbusserialport.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QProcess>
#include "krtserialport.h"
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QSocketNotifier>

#include <algorithm>
#include <modbus.h>
#include <time.h>
#include <cstdio>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>
#include <memory>
#include <vector>

namespace {
// The machine is shared: its load goes with every figure.
QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}
qint64 userUs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return qint64(u.ru_utime.tv_sec) * 1000000 + u.ru_utime.tv_usec;
}
qint64 cpuUs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return qint64(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000000 + u.ru_utime.tv_usec + u.ru_stime.tv_usec;
}

// Stamps the moment the event loop hands an object a given event, before the
// object's own handling: where a transaction's time goes.
class EventStamp : public QObject
{
public:
    EventStamp(QObject *target, QEvent::Type type, const QElapsedTimer &clock) : m_type(type), m_clock(clock)
    {
        target->installEventFilter(this);
    }
    qint64 last = -1;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == m_type)
            last = m_clock.nsecsElapsed() / 1000;
        return false;
    }
private:
    QEvent::Type m_type;
    const QElapsedTimer &m_clock;
};

double pct(std::vector<qint64> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return double(v[size_t(p * double(v.size() - 1))]);
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int polls = args.value(1, "300").toInt();
    const int pollDelay = args.value(2, "20").toInt();
    const int regs = args.value(3, "10").toInt();

    std::printf("load average at the start: %s\n", loadAverage().constData());
    BenchLine::PtySlave line(1);
    if (!line.ok())
        return 1;

    KrtSerialPort port;
    if (!ModbusSerialPort::open(&port, line.device()))
        return 1;
    QModbusMaster master(&port);
    master.setPollDelay(uint16_t(pollDelay));
    QModbusPollInfo info(regs);

    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> extraGapUs, replyUs, cycleUs;
    qint64 lastReplyEnd = -1, lastSent = -1;
    int done = 0, failures = 0;
    qint64 cpu0 = 0, user0 = 0, wall0 = 0;

    // The final delay timer's expiry and the port's readable notice as the
    // event loop delivers them.
    std::unique_ptr<EventStamp> fired, readable;
    if (auto *n = master.finalDelayTimer()->findChild<QSocketNotifier *>())
        fired = std::make_unique<EventStamp>(n, QEvent::SockAct, clock);
    else if (auto *t = master.finalDelayTimer()->findChild<QTimer *>())
        fired = std::make_unique<EventStamp>(t, QEvent::Timer, clock);
    for (auto *n : port.findChildren<QSocketNotifier *>())
        if (n->type() == QSocketNotifier::Read)
            readable = std::make_unique<EventStamp>(n, QEvent::SockAct, clock);
    std::vector<qint64> lateUs, fireToSendUs, sendToSeenUs, seenToDoneUs, arrivalToNextUs;
    qint64 lastSeen = -1;

    QObject::connect(&master, &QModbusMaster::pollRequestSent, [&] {
        const qint64 now = clock.nsecsElapsed() / 1000;
        if (lastSent >= 0 && lastReplyEnd >= 0)
            cycleUs.push_back(now - lastSent);
        lastSent = now;
        if (lastReplyEnd >= 0)
            extraGapUs.push_back(lastSent - lastReplyEnd - qint64(pollDelay) * 1000);
        // The frame leaves as the pause ends, before the machine's steps.
        if (lastReplyEnd >= 0 && lastSeen >= 0 && fired && fired->last > lastSeen)
            arrivalToNextUs.push_back(fired->last - lastSeen);
        if (lastReplyEnd >= 0 && fired && fired->last > lastReplyEnd) {
            lateUs.push_back(fired->last - lastReplyEnd - qint64(pollDelay) * 1000);
            fireToSendUs.push_back(now - fired->last);
        }
    });
    auto next = [&] {
        if (done == 10) { // warmed up
            cpu0 = cpuUs();
            user0 = userUs();
            wall0 = clock.nsecsElapsed() / 1000;
            extraGapUs.clear();
            replyUs.clear();
            cycleUs.clear();
            lateUs.clear();
            fireToSendUs.clear();
            sendToSeenUs.clear();
            seenToDoneUs.clear();
            arrivalToNextUs.clear();
        }
        if (done >= polls + 10) {
            app.quit();
            return;
        }
        master.holdingRegistersRead(1, 0, uint8_t(regs), 0, &info);
    };
    QObject::connect(&info, &QModbusPollInfo::pollReplyGood, [&] {
        lastReplyEnd = clock.nsecsElapsed() / 1000;
        replyUs.push_back(lastReplyEnd - lastSent);
        lastSeen = -1;
        if (readable && readable->last > lastSent) {
            lastSeen = readable->last;
            sendToSeenUs.push_back(readable->last - lastSent);
            seenToDoneUs.push_back(lastReplyEnd - readable->last);
        }
        ++done;
        next();
    });
    auto failed = [&] {
        ++failures;
        lastReplyEnd = -1;
        ++done;
        next();
    };
    QObject::connect(&info, &QModbusPollInfo::pollReplyTimedOut, failed);
    QObject::connect(&info, &QModbusPollInfo::pollReplyError, failed);

    QObject::connect(&master, &QStateMachine::started, [&] { next(); });
    master.start();
    app.exec();

    const qint64 cpu = cpuUs() - cpu0;
    const qint64 user = userUs() - user0;
    const qint64 wall = clock.nsecsElapsed() / 1000 - wall0;
    std::printf("polls %d (read %d registers, poll delay %d ms, 115200 8N1 on a pty), failures %d\n", polls, regs,
                pollDelay, failures);
    // Counted from the reply handled; the pause itself runs from the reply's end, a little earlier.
    std::printf("extra gap after the poll delay, us: min %.0f  median %.0f  p99 %.0f  max %.0f\n",
                pct(extraGapUs, 0), pct(extraGapUs, 0.5), pct(extraGapUs, 0.99), pct(extraGapUs, 1));
    std::printf("request to complete reply, us: median %.0f  p99 %.0f\n", pct(replyUs, 0.5), pct(replyUs, 0.99));
    // The frame leaves when the timer fires; pollRequestSent() follows the machine's steps.
    std::printf("where it goes, median us: poll-delay timer late %.0f, timer to pollRequestSent %.0f, "
                "pollRequestSent to reply seen by the loop %.0f, reply seen to handled %.0f\n",
                pct(lateUs, 0.5), pct(fireToSendUs, 0.5), pct(sendToSeenUs, 0.5), pct(seenToDoneUs, 0.5));
    // The pause is never cut: from a reply's arrival to the pause's end is at least the poll delay.
    std::printf("shortest time from a reply seen by the loop to the end of the pause: %.0f us (poll delay %d ms)\n",
                pct(arrivalToNextUs, 0), pollDelay);
    std::printf("poll rate %.1f/s, CPU per poll %.1f us (user %.1f, kernel %.1f), CPU %.3f %% of one core\n",
                polls * 1e6 / double(wall), double(cpu) / polls, double(user) / polls, double(cpu - user) / polls,
                100.0 * double(cpu) / double(wall));

    // The floor of this machine: an event loop that only wakes on a timer at
    // the same rate costs this much without any Modbus work.
    {
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setSingleShot(true);
        int ticks = 0;
        const int wanted = 200;
        std::vector<qint64> tickLateUs;
        qint64 tickStart = 0;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed() / 1000;
            tickLateUs.push_back(now - tickStart - qint64(pollDelay) * 1000);
            if (++ticks < wanted) {
                tickStart = clock.nsecsElapsed() / 1000;
                tick.start(pollDelay);
            } else {
                app.quit();
            }
        });
        const qint64 c0 = cpuUs();
        tickStart = clock.nsecsElapsed() / 1000;
        tick.start(pollDelay);
        app.exec();
        const double floorUs = double(cpuUs() - c0) / wanted;
        std::printf("floor: an idle event loop waking every %d ms costs %.1f us a wake-up; its timer fires late by "
                    "median %.0f us (min %.0f)\n",
                    pollDelay, floorUs, pct(tickLateUs, 0.5), pct(tickLateUs, 0));
        // A poll needs two wake-ups at least: the reply and the poll-delay timer.
        std::printf("beyond two wake-ups: %.1f us per poll, %.3f %% of one core\n",
                    double(cpu) / polls - 2 * floorUs,
                    100.0 * (double(cpu) / polls - 2 * floorUs) * polls / double(wall));
    }

    port.close();

    // libmodbus on the same line: request, reply, then the same 20 ms pause,
    // waited for two ways: nanosleep() as a plain libmodbus loop does (it
    // carries the kernel's timer slack), and a timerfd deadline from the
    // reply's end, the way the master now waits.
    const double masterCycleUs = double(wall) / polls;
    struct LibRun {
        double cycleUs = -1;
        std::vector<qint64> cyclesUs, lateUs;
        int failures = 0;
    };
    auto runLibmodbus = [&](bool onTimerfd) {
        LibRun r;
        modbus_t *ctx = modbus_new_rtu(line.device().toLocal8Bit().constData(), 115200, 'N', 8, 1);
        if (!ctx || modbus_set_slave(ctx, 1) != 0 || modbus_connect(ctx) != 0) {
            std::printf("libmodbus could not open %s\n", qPrintable(line.device()));
            if (ctx)
                modbus_free(ctx);
            return r;
        }
        std::vector<uint16_t> out(size_t(std::max(1, regs)));
        const int pauseFd = onTimerfd ? timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC) : -1;
        auto monoNs = [] {
            timespec t {};
            clock_gettime(CLOCK_MONOTONIC, &t);
            return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
        };
        auto pause = [&] {
            const qint64 d = monoNs() + qint64(pollDelay) * 1000000;
            itimerspec its {};
            its.it_value.tv_sec = time_t(d / 1000000000);
            its.it_value.tv_nsec = long(d % 1000000000);
            quint64 n = 0;
            if (pauseFd >= 0 && timerfd_settime(pauseFd, TFD_TIMER_ABSTIME, &its, nullptr) == 0
                && read(pauseFd, &n, sizeof n) == ssize_t(sizeof n)) {
                r.lateUs.push_back((monoNs() - d) / 1000);
                return;
            }
            const timespec rel {pollDelay / 1000, (pollDelay % 1000) * 1000000L};
            nanosleep(&rel, nullptr);
            r.lateUs.push_back((monoNs() - d) / 1000);
        };
        for (int i = 0; i < 10; ++i) { // warm-up, as above
            modbus_read_registers(ctx, 0, regs, out.data());
            pause();
        }
        r.lateUs.clear();
        QElapsedTimer libClock;
        libClock.start();
        qint64 last = 0;
        for (int i = 0; i < polls; ++i) {
            if (modbus_read_registers(ctx, 0, regs, out.data()) != regs)
                ++r.failures;
            pause();
            const qint64 now = libClock.nsecsElapsed() / 1000;
            r.cyclesUs.push_back(now - last);
            last = now;
        }
        r.cycleUs = double(libClock.nsecsElapsed() / 1000) / polls;
        if (pauseFd >= 0)
            close(pauseFd);
        modbus_close(ctx);
        modbus_free(ctx);
        return r;
    };
    const double masterMed = pct(cycleUs, 0.5) - pollDelay * 1000.0;
    for (const bool onTimerfd : {false, true}) {
        const LibRun lib = runLibmodbus(onTimerfd);
        if (lib.cycleUs <= 0)
            continue;
        const char *how = onTimerfd ? "libmodbus pausing on a timerfd" : "libmodbus pausing in nanosleep";
        const double masterOver = masterCycleUs - pollDelay * 1000.0;
        const double libOver = lib.cycleUs - pollDelay * 1000.0;
        std::printf("%s: its pause ends median %.0f us after the deadline (failures %d)\n", how,
                    pct(lib.lateUs, 0.5), lib.failures);
        std::printf("  per transaction beyond the %d ms pause (request, reply on the wire, the master's own work), "
                    "mean: master %.0f us, libmodbus %.0f us, ratio %.2f\n",
                    pollDelay, masterOver, libOver, libOver > 0 ? masterOver / libOver : -1.0);
        // On a loaded machine a few late wake-ups carry the means; the medians show the usual transaction.
        const double libMed = pct(lib.cyclesUs, 0.5) - pollDelay * 1000.0;
        std::printf("  median transaction: master %.0f us, libmodbus %.0f us, ratio %.2f (goal <= 1.2); p99 cycle "
                    "beyond the pause: master %.0f us, libmodbus %.0f us\n",
                    masterMed, libMed, libMed > 0 ? masterMed / libMed : -1.0,
                    pct(cycleUs, 0.99) - pollDelay * 1000.0, pct(lib.cyclesUs, 0.99) - pollDelay * 1000.0);
    }
    std::printf("load average at the end: %s\n", loadAverage().constData());
    return failures == 0 ? 0 : 2;
}
