#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QVector>

// Time seam. Code that measures or waits asks KrtClock::instance(); a test
// installs a TestClock and advances it, so no test sleeps and no test sets
// the host clock.
class KrtClock : public QObject
{
    Q_OBJECT
public:
    explicit KrtClock(QObject *parent = nullptr);
    ~KrtClock() override;

    static KrtClock *instance();
    static void setInstance(KrtClock *clock); // null: back to the real clock

    virtual qint64 wallMs() const;      // ms since the epoch (system clock)
    virtual qint64 monotonicMs() const; // never jumps; for deadlines
    virtual bool isTestClock() const { return false; }

    qint64 wallSecs() const { return wallMs() / 1000; }

private:
    QElapsedTimer m_mono;
};

class KrtTimer;

// A clock that only moves when told to. Timers created while it is installed
// fire from advance(), in deadline order, with the clock set to each deadline.
class TestClock : public KrtClock
{
    Q_OBJECT
public:
    explicit TestClock(qint64 wallStartMs = 1700000000000LL, QObject *parent = nullptr);
    ~TestClock() override;

    qint64 wallMs() const override { return m_wall; }
    qint64 monotonicMs() const override { return m_mono; }
    bool isTestClock() const override { return true; }

    void advance(qint64 ms);          // moves both clocks, firing due timers
    void setWallMs(qint64 wall);      // a jump of the wall clock only
    // Moves time without firing timers: the event loop "stalls".
    void stall(qint64 ms) { m_wall += ms; m_mono += ms; }
    void fireDue() { advance(0); }

signals:
    void advanced(qint64 monotonicMs);

private:
    friend class KrtTimer;
    void attach(KrtTimer *t);
    void detach(KrtTimer *t);

    qint64 m_wall;
    qint64 m_mono = 0;
    QVector<KrtTimer *> m_timers;
};

// A timer on the time seam: a QTimer on the real clock, a deadline on the
// test clock. Same interface as the QTimer calls the machines use.
class KrtTimer : public QObject
{
    Q_OBJECT
public:
    explicit KrtTimer(QObject *parent = nullptr);
    ~KrtTimer() override;

    void setInterval(int ms);
    int interval() const { return m_interval; }
    void setSingleShot(bool s);
    bool isSingleShot() const { return m_singleShot; }
    // Real clock only: a seconds count that drives nothing time-critical
    // takes Qt::VeryCoarseTimer, so all of them share one wake-up a second;
    // a half-second tick that may move by 5 % takes Qt::CoarseTimer, which
    // Qt draws onto the half-second boundaries of that same wake-up.
    void setTimerType(Qt::TimerType type);
    bool isActive() const;
    int remainingTime() const;

public slots:
    void start();
    void start(int ms);
    void stop();

signals:
    void timeout();

private:
    friend class TestClock;
    TestClock *m_test = nullptr;
    QTimer *m_real = nullptr;
    int m_interval = 0;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_deadline = 0;
};
