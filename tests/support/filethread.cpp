#include "filethread.h"
#include "krtsafefile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>

namespace KrtTest {

FileThreadHold::FileThreadHold()
{
    KrtFileJobs::post(&m_ctx, [this]() {
        m_held.release();
        m_go.acquire();
        return KrtFileResult{true, {}, {}};
    });
    m_held.acquire();
}

void FileThreadHold::release()
{
    if (m_released)
        return;
    m_released = true;
    m_go.release();
}

namespace {
// Runs the main thread's events until a probe posted now has been answered:
// every job posted before it has run and been answered too.
bool probeFileThread(int timeoutMs)
{
    // The loop ends on the job's answer: no polling, so no sleep between
    // checks (Qt 5's QTest::qWaitFor sleeps 10 ms before its first check).
    QObject ctx;
    QEventLoop loop;
    bool done = false;
    KrtFileJobs::post(&ctx, []() { return KrtFileResult{true, {}, {}}; }, [&done, &loop](const KrtFileResult &) {
        done = true;
        loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(timeoutMs);
    if (!done)
        loop.exec();
    return done;
}
} // namespace

bool drainFileThread(int timeoutMs)
{
    const bool done = probeFileThread(timeoutMs);
    // As QTest::qWaitFor does: objects deleted later go now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done;
}

bool finishFileJobs(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // An answer may post the next job (a queued save): until none is left.
    while (KrtFileJobs::inFlight() > 0) {
        if (deadline.hasExpired() || !probeFileThread(int(deadline.remainingTime())))
            return false;
    }
    return true;
}

bool drainThread(QThread *thread, int timeoutMs)
{
    if (!thread || !thread->isRunning())
        return true;
    QEventLoop loop;
    const auto done = std::make_shared<bool>(false);
    const QPointer<QEventLoop> waiting(&loop);
    // A probe on the worker: it runs after what was posted there before, and
    // its answer queues here behind what the worker posted meanwhile.
    auto *probe = new QObject;
    probe->moveToThread(thread);
    QMetaObject::invokeMethod(probe, [probe, done, waiting]() {
        delete probe;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, waiting]() {
            *done = true;
            if (waiting)
                waiting->quit();
        }, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(timeoutMs);
    if (!*done)
        loop.exec();
    return *done;
}

TimerTicks::TimerTicks() { startTimer(1); }

} // namespace KrtTest
