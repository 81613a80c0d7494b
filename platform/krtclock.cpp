/*
 * Supplies wall time, monotonic time and timers that follow either the real clock or a TestClock
 * stepped by hand. A KrtTimer picks its side once, in its constructor: it registers with the test
 * clock and keeps its own deadline, or it wraps a QTimer. TestClock::advance fires the registered
 * timers itself, so the test clock has to be installed with setInstance before the timers it
 * should drive are created.
 */
#include "krtclock.h"

#include <QDateTime>
#include <QMetaType>
#include <QPointer>
#include <QThread>
#include <algorithm>
#include <cstdint>

namespace {
QPointer<KrtClock> g_clock;
KrtClock *realClock()
{
    static KrtClock *c = new KrtClock; // lives as long as the process
    return c;
}
} // namespace

KrtClock::KrtClock(QObject *parent) : QObject(parent) { m_mono.start(); }
KrtClock::~KrtClock() = default;

KrtClock *KrtClock::instance() { return g_clock ? g_clock.data() : realClock(); }
void KrtClock::setInstance(KrtClock *clock) { g_clock = clock; }

qint64 KrtClock::wallMs() const { return QDateTime::currentMSecsSinceEpoch(); }
qint64 KrtClock::monotonicMs() const { return m_mono.elapsed(); }

TestClock::TestClock(qint64 wallStartMs, QObject *parent) : KrtClock(parent), m_wall(wallStartMs) {}

TestClock::~TestClock()
{
    // Timers can outlive the clock: once cut off, their start() has no effect and remainingTime()
    // gives -1.
    for (KrtTimer *t : qAsConst(m_timers))
        t->m_test = nullptr;
    if (KrtClock::instance() == this)
        KrtClock::setInstance(nullptr);
}

void TestClock::attach(KrtTimer *t)
{
    if (!m_timers.contains(t))
        m_timers.append(t);
}

void TestClock::detach(KrtTimer *t) { m_timers.removeAll(t); }

void TestClock::setWallMs(qint64 wall) { m_wall = wall; }

void TestClock::advance(qint64 ms)
{
    // A negative step counts as 0, which still fires timers already due.
    const qint64 target = m_mono + std::max<qint64>(ms, 0);
    for (;;) {
        // The list is searched afresh each round because a handler may change it. The earliest
        // deadline wins; on a tie, the timer attached first.
        KrtTimer *next = nullptr;
        for (KrtTimer *t : qAsConst(m_timers)) {
            if (t->m_active && t->m_deadline <= target && (!next || t->m_deadline < next->m_deadline))
                next = t;
        }
        if (!next)
            break;
        // Time moves to the deadline before the signal, so a handler reads the moment it was due.
        // With a 100 ms repeating timer started at 0, advance(250) fires at 100 and 200 and adds
        // the last 50 after the loop.
        if (next->m_deadline > m_mono) {
            m_wall += next->m_deadline - m_mono;
            m_mono = next->m_deadline;
        }
        // Settled before the emit, so a handler can restart a single-shot timer or delete it. The
        // 1 ms minimum keeps a repeating timer of interval 0 from holding the loop at one instant.
        if (next->m_singleShot)
            next->m_active = false;
        else
            next->m_deadline = m_mono + std::max(next->m_interval, 1);
        emit next->timeout(); // may start, stop or delete timers
    }
    m_wall += target - m_mono;
    m_mono = target;
    emit advanced(m_mono);
}

KrtTimer::KrtTimer(QObject *parent) : QObject(parent)
{
    KrtClock *c = KrtClock::instance();
    // The test clock is stepped from its own thread; a timer of a worker
    // thread (a tool's time-out there) stays on real time rather than race it.
    if (c->isTestClock() && QThread::currentThread() == c->thread()) {
        m_test = static_cast<TestClock *>(c);
        m_test->attach(this);
    } else {
        m_real = new QTimer(this);
        m_real->setTimerType(Qt::PreciseTimer);
        connect(m_real, &QTimer::timeout, this, &KrtTimer::timeout);
    }
}

KrtTimer::~KrtTimer()
{
    if (m_test)
        m_test->detach(this);
}

void KrtTimer::setInterval(int ms)
{
    // Under a test clock a running deadline stays put; the new interval counts from the next start
    // or repeat.
    m_interval = ms;
    if (m_real)
        m_real->setInterval(ms);
}

void KrtTimer::setSingleShot(bool s)
{
    m_singleShot = s;
    if (m_real)
        m_real->setSingleShot(s);
}

void KrtTimer::setTimerType(Qt::TimerType type)
{
    if (m_real)
        m_real->setTimerType(type);
}

bool KrtTimer::isActive() const { return m_real ? m_real->isActive() : m_active; }

int KrtTimer::remainingTime() const
{
    if (m_real)
        return m_real->remainingTime();
    if (!m_active || !m_test)
        return -1;
    return int(std::max<qint64>(0, m_deadline - m_test->monotonicMs()));
}

void KrtTimer::start()
{
    if (m_real) {
        m_real->start();
    } else if (m_test) {
        m_active = true;
        m_deadline = m_test->monotonicMs() + m_interval;
    }
}

void KrtTimer::start(int ms)
{
    setInterval(ms);
    start();
}

void KrtTimer::stop()
{
    if (m_real)
        m_real->stop();
    m_active = false;
}

// Signals and slots of the device links carry fixed-width integers; Qt 5's
// meta-type system knows them by these names only when told (queued
// connections, state-machine signal events, signal spies).
static void krtRegisterIntegerNames()
{
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<int8_t>("int8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<int16_t>("int16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<int32_t>("int32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<int64_t>("int64_t");
}
Q_CONSTRUCTOR_FUNCTION(krtRegisterIntegerNames)
