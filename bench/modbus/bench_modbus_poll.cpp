// Steady polling of one slave: how much the master adds to the configured
// poll delay between the end of a reply and the next request, and what a
// poll costs in CPU; then libmodbus's own master on the same pty and slave with
// the same pause, for the overhead per transaction side by side.
// Usage: bench_modbus_poll [polls] [pollDelayMs] [registers] [blocks]
#include "benchline.h"
#include "modbusserialport.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "etcCrc.h"

#include <QCoreApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include "krtserialport.h"
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QSocketNotifier>

#include <algorithm>
#include <modbus.h>
#include <time.h>
#include <cstdio>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <fcntl.h>
#include <termios.h>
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

// The line's helper processes (socat, the slave) watched from a thread of
// their own: their pipes stay out of the master's event loop, as they stay
// out of libmodbus's wait on its descriptor.
class HelperThreadLine
{
public:
    HelperThreadLine()
    {
        m_ctx.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_ctx, [this] { m_line = std::make_unique<BenchLine::PtySlave>(1); }, Qt::BlockingQueuedConnection);
    }
    ~HelperThreadLine()
    {
        QThread *main = QCoreApplication::instance()->thread();
        QMetaObject::invokeMethod(
            &m_ctx,
            [this, main] {
                m_line.reset();
                m_ctx.moveToThread(main);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool ok() const { return m_line && m_line->ok(); }
    QString device() const { return m_line->device(); }

private:
    QThread m_thread;
    QObject m_ctx;
    std::unique_ptr<BenchLine::PtySlave> m_line;
};

// What any master in a Qt event loop pays: the same request on the same line
// and the same pause on a timerfd from the reply's end, with the descriptors
// read and written from QSocketNotifiers and nothing else. Runs in a thread
// of its own, so the master's port (idle meanwhile) reads none of it.
class EventLoopFloor
{
public:
    explicit EventLoopFloor(const QString &device) : m_device(device.toLocal8Bit())
    {
        m_ctx.moveToThread(&m_thread);
        m_thread.start();
    }
    ~EventLoopFloor()
    {
        QThread *main = QCoreApplication::instance()->thread();
        QMetaObject::invokeMethod(&m_ctx, [this, main] { m_ctx.moveToThread(main); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    std::vector<qint64> cyclesUs;
    int failures = 0;
    bool ok = true;
    // n polls of `regs` registers with `pauseMs` after each reply.
    void run(int n, int regs, int pauseMs, bool record)
    {
        QMetaObject::invokeMethod(&m_ctx, [&] { runHere(n, regs, pauseMs, record); }, Qt::BlockingQueuedConnection);
    }

private:
    static qint64 monoNs()
    {
        timespec t {};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    void runHere(int n, int regs, int pauseMs, bool record)
    {
        const int fd = ::open(m_device.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        const int tfd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        termios tio {};
        if (fd < 0 || tfd < 0 || tcgetattr(fd, &tio) != 0) {
            ok = false;
            if (fd >= 0)
                ::close(fd);
            if (tfd >= 0)
                ::close(tfd);
            return;
        }
        cfmakeraw(&tio);
        cfsetspeed(&tio, B115200);
        tcsetattr(fd, TCSANOW, &tio);
        uint8_t req[8] = {1, 3, 0, 0, 0, uint8_t(regs), 0, 0};
        const uint16_t crc = etcCrc(req, 6);
        req[6] = uint8_t(crc & 0xFF);
        req[7] = uint8_t(crc >> 8);
        const int replyLen = 5 + 2 * regs;
        uint8_t rx[256];
        int got = 0, done = 0;
        qint64 lastSend = -1;
        QEventLoop loop;
        QSocketNotifier readable(fd, QSocketNotifier::Read), pauseEnd(tfd, QSocketNotifier::Read);
        auto send = [&] {
            const qint64 now = monoNs() / 1000;
            if (record && lastSend >= 0)
                cyclesUs.push_back(now - lastSend);
            lastSend = now;
            got = 0;
            if (::write(fd, req, sizeof req) != ssize_t(sizeof req))
                ++failures;
        };
        QObject::connect(&readable, &QSocketNotifier::activated, [&] {
            const ssize_t r = ::read(fd, rx + got, sizeof rx - size_t(got));
            if (r <= 0)
                return;
            got += int(r);
            if (got < replyLen)
                return;
            if (etcCrc(rx, uint32_t(replyLen - 2)) != uint16_t(rx[replyLen - 2] | (rx[replyLen - 1] << 8)))
                ++failures;
            if (++done >= n) {
                loop.quit();
                return;
            }
            const qint64 d = monoNs() + qint64(pauseMs) * 1000000;
            itimerspec its {};
            its.it_value.tv_sec = time_t(d / 1000000000);
            its.it_value.tv_nsec = long(d % 1000000000);
            timerfd_settime(tfd, TFD_TIMER_ABSTIME, &its, nullptr);
        });
        QObject::connect(&pauseEnd, &QSocketNotifier::activated, [&] {
            quint64 expirations = 0;
            if (::read(tfd, &expirations, sizeof expirations) == ssize_t(sizeof expirations))
                send();
        });
        send();
        loop.exec();
        ::close(tfd);
        ::close(fd);
    }
    QByteArray m_device;
    QThread m_thread;
    QObject m_ctx;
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
    HelperThreadLine line;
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
    // The master polls in blocks; each block ends with its last reply, and the
    // machine is idle until the next block queues a request again.
    int blockTarget = 0;
    qint64 cpu = 0, user = 0, wall = 0;
    auto next = [&] {
        if (done >= blockTarget) {
            app.quit();
            return;
        }
        master.holdingRegistersRead(1, 0, uint8_t(regs), 0, &info);
    };
    // One block of n polls; `record`: its figures count (the first block warms up).
    auto runMasterBlock = [&](int n, bool record) {
        lastReplyEnd = lastSent = lastSeen = -1;
        const std::size_t marks[] = {extraGapUs.size(), replyUs.size(), cycleUs.size(), lateUs.size(),
                                     fireToSendUs.size(), sendToSeenUs.size(), seenToDoneUs.size(),
                                     arrivalToNextUs.size()};
        const int failures0 = failures;
        blockTarget = done + n;
        const qint64 c0 = cpuUs(), u0 = userUs(), w0 = clock.nsecsElapsed() / 1000;
        QTimer::singleShot(0, &master, next);
        app.exec();
        if (record) {
            cpu += cpuUs() - c0;
            user += userUs() - u0;
            wall += clock.nsecsElapsed() / 1000 - w0;
            return;
        }
        extraGapUs.resize(marks[0]);
        replyUs.resize(marks[1]);
        cycleUs.resize(marks[2]);
        lateUs.resize(marks[3]);
        fireToSendUs.resize(marks[4]);
        sendToSeenUs.resize(marks[5]);
        seenToDoneUs.resize(marks[6]);
        arrivalToNextUs.resize(marks[7]);
        failures = failures0;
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

    bool started = false;
    QObject::connect(&master, &QStateMachine::started, [&] { started = true; });
    master.start();
    if (!BenchLine::waitFor([&] { return started; }, 10000))
        return 1;

    // libmodbus on the same line: request, reply, then the same pause, waited
    // for two ways: nanosleep() as a plain libmodbus loop does (it carries the
    // kernel's timer slack), and a timerfd deadline from the reply's end, the
    // way the master waits. The master's port stays open meanwhile; its event
    // loop does not run, so it reads nothing.
    struct LibRun {
        qint64 us = 0;
        int polls = 0;
        std::vector<qint64> cyclesUs, lateUs;
        int failures = 0;
        bool ok = true;
    };
    auto runLibmodbus = [&](LibRun &r, bool onTimerfd, int n, bool record) {
        modbus_t *ctx = modbus_new_rtu(line.device().toLocal8Bit().constData(), 115200, 'N', 8, 1);
        if (!ctx || modbus_set_slave(ctx, 1) != 0 || modbus_connect(ctx) != 0) {
            std::printf("libmodbus could not open %s\n", qPrintable(line.device()));
            if (ctx)
                modbus_free(ctx);
            r.ok = false;
            return;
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
            quint64 expirations = 0;
            if (pauseFd >= 0 && timerfd_settime(pauseFd, TFD_TIMER_ABSTIME, &its, nullptr) == 0
                && read(pauseFd, &expirations, sizeof expirations) == ssize_t(sizeof expirations)) {
                if (record)
                    r.lateUs.push_back((monoNs() - d) / 1000);
                return;
            }
            const timespec rel {pollDelay / 1000, (pollDelay % 1000) * 1000000L};
            nanosleep(&rel, nullptr);
            if (record)
                r.lateUs.push_back((monoNs() - d) / 1000);
        };
        QElapsedTimer libClock;
        libClock.start();
        qint64 last = 0;
        for (int i = 0; i < n; ++i) {
            const bool good = modbus_read_registers(ctx, 0, regs, out.data()) == regs;
            pause();
            const qint64 now = libClock.nsecsElapsed() / 1000;
            if (record) {
                r.failures += good ? 0 : 1;
                r.cyclesUs.push_back(now - last);
            }
            last = now;
        }
        if (record) {
            r.us += libClock.nsecsElapsed() / 1000;
            r.polls += n;
        }
        if (pauseFd >= 0)
            close(pauseFd);
        modbus_close(ctx);
        modbus_free(ctx);
    };

    // Blocks taken in turn, so that a change of the machine's load falls on
    // all three alike.
    const int blocks = std::max(1, args.value(4, "10").toInt());
    const int perBlock = std::max(2, polls / blocks);
    LibRun libSleep, libTimerfd;
    EventLoopFloor floor(line.device());
    runMasterBlock(10, false);
    floor.run(10, regs, pollDelay, false);
    runLibmodbus(libSleep, false, 10, false);
    runLibmodbus(libTimerfd, true, 10, false);
    for (int b = 0; b < blocks; ++b) {
        runMasterBlock(perBlock, true);
        runLibmodbus(libSleep, false, perBlock, true);
        runLibmodbus(libTimerfd, true, perBlock, true);
        floor.run(perBlock, regs, pollDelay, true);
    }
    const int measured = perBlock * blocks;

    std::printf("polls %d in %d blocks taken in turn with libmodbus's (read %d registers, poll delay %d ms, 115200 "
                "8N1 on a pty), failures %d\n",
                measured, blocks, regs, pollDelay, failures);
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
    // A block's wall time lacks its last pause (spent in libmodbus's turn): the
    // cycles between requests give the rate.
    double masterCycleUs = 0;
    for (const qint64 c : cycleUs)
        masterCycleUs += double(c);
    masterCycleUs = cycleUs.empty() ? double(wall) / measured : masterCycleUs / double(cycleUs.size());
    std::printf("poll rate %.1f/s, CPU per poll %.1f us (user %.1f, kernel %.1f), CPU %.3f %% of one core\n",
                1e6 / masterCycleUs, double(cpu) / measured, double(user) / measured, double(cpu - user) / measured,
                100.0 * double(cpu) / measured / masterCycleUs);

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
                    double(cpu) / measured - 2 * floorUs,
                    100.0 * (double(cpu) / measured - 2 * floorUs) / masterCycleUs);
    }

    port.close();

    const double masterMed = pct(cycleUs, 0.5) - pollDelay * 1000.0;
    for (const bool onTimerfd : {false, true}) {
        const LibRun &lib = onTimerfd ? libTimerfd : libSleep;
        if (!lib.ok || lib.polls == 0)
            continue;
        const char *how = onTimerfd ? "libmodbus pausing on a timerfd" : "libmodbus pausing in nanosleep";
        const double masterOver = masterCycleUs - pollDelay * 1000.0;
        const double libOver = double(lib.us) / lib.polls - pollDelay * 1000.0;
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
    if (floor.ok && !floor.cyclesUs.empty()) {
        // The part of the gap that is the event loop's, not the master's.
        const double floorMed = pct(floor.cyclesUs, 0.5) - pollDelay * 1000.0;
        const double libMed = pct(libTimerfd.cyclesUs, 0.5) - pollDelay * 1000.0;
        std::printf("a bare Qt event-loop master (raw descriptors, timerfd pause from the reply's end; failures %d): "
                    "median transaction %.0f us, %.2f times libmodbus's on a timerfd; the master is %.2f times it\n",
                    floor.failures, floorMed, libMed > 0 ? floorMed / libMed : -1.0,
                    floorMed > 0 ? masterMed / floorMed : -1.0);
    }
    std::printf("load average at the end: %s\n", loadAverage().constData());
    return failures == 0 ? 0 : 2;
}
