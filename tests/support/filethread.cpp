#include "filethread.h"
#include "krtsafefile.h"

#include <QTest>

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

bool drainFileThread(int timeoutMs)
{
    QObject ctx;
    bool done = false;
    KrtFileJobs::post(&ctx, []() { return KrtFileResult{true, {}, {}}; }, [&done](const KrtFileResult &) { done = true; });
    return QTest::qWaitFor([&done]() { return done; }, timeoutMs);
}

TimerTicks::TimerTicks() { startTimer(1); }

} // namespace KrtTest
