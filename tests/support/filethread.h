#pragma once
// The program's file thread as tests see it: held up by a job that waits,
// and drained (every job posted before has run and been answered).
#include <QObject>
#include <QSemaphore>

class QThread;

namespace KrtTest {

// While it lives (until release()), the file thread is stuck in a job of
// its own: every file job posted meanwhile waits behind it.
class FileThreadHold
{
public:
    FileThreadHold();
    ~FileThreadHold() { release(); }
    void release();
private:
    QObject m_ctx;
    QSemaphore m_held;
    QSemaphore m_go;
    bool m_released = false;
};

// Waits (an upper bound, normally returning at once) until the jobs posted
// so far have run and their answers reached the main thread.
bool drainFileThread(int timeoutMs = 30000);

// Waits (an upper bound) until no file job is left, those that answers post
// meanwhile included, and their answers have reached the main thread; unlike
// drainFileThread, deletes nothing that waits for deletion.
bool finishFileJobs(int timeoutMs = 30000);

// The same for a worker thread: what was posted to it so far has run, and
// what it posted back meanwhile has been delivered here.
bool drainThread(QThread *thread, int timeoutMs = 30000);

// Counts turns of the main thread's event loop served by a 1 ms timer while
// it lives.
class TimerTicks : public QObject
{
public:
    TimerTicks();
    int count() const { return m_count; }
protected:
    void timerEvent(QTimerEvent *) override { ++m_count; }
private:
    int m_count = 0;
};

} // namespace KrtTest
