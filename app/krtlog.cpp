#include "krtlog.h"
#include "krtboard.h"
#include "statetracer.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {
std::atomic<int> g_fd{STDOUT_FILENO};
std::atomic<bool> g_critical{false};

// Records of the main thread's running event loop wait here: one write for
// many records instead of one per record (a traced machine logs several per
// loop pass, and every write wakes the reader of the output). They go out at
// the end of the first loop pass after they have waited holdMs, and a timer
// writes them when the loop sleeps until they have waited idleHoldMs. Records of other threads, critical
// and fatal ones, a crash signal and the process's exit write what waits
// first, so the order stays and nothing logged is lost.
constexpr size_t kPendingSize = 32768;
char g_pending[kPendingSize];
std::atomic<size_t> g_pendingLength{0}; // bytes complete in g_pending (read by the crash handler)
qint64 g_pendingSinceMs = 0;
QBasicMutex g_mutex;                    // orders writers of g_pending and of the output
// Main thread only, reset when the dispatcher goes: the hooked dispatcher,
// its application and thread, and the timer that writes what waits
// when the loop idles. Plain pointers: a record then reads a few words only.
QAbstractEventDispatcher *g_hookedDispatcher = nullptr;
std::atomic<QCoreApplication *> g_hookedApp{nullptr}; // read by every thread
QThread *g_mainThread = nullptr;
QTimer *g_idleFlush = nullptr;
bool g_idleArmed = false; // g_idleFlush runs: known without reading the timer
thread_local bool t_hooking = false;
thread_local bool t_isMain = false; // this thread runs the hooked loop

void writeAll(int fd, const char *p, size_t left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        p += n;
        left -= size_t(n);
    }
}

// With g_mutex held.
void writePending()
{
    const size_t n = g_pendingLength.load();
    if (n == 0)
        return;
    writeAll(g_fd.load(), g_pending, n);
    g_pendingLength = 0;
}

void flushPending()
{
    QMutexLocker lock(&g_mutex);
    writePending();
}

// Room for "<seconds> - <text of textSize>\n" in the waiting records, the
// prefix written; the caller writes the text and commits. Null when it does
// not fit. With g_mutex held.
char *reserve(qint64 ms, size_t textSize, size_t *need)
{
    const qint64 secs = ms / 1000;
    char digits[24];
    int d = 0;
    bool negative = secs < 0;
    quint64 v = negative ? quint64(-(secs + 1)) + 1 : quint64(secs);
    do {
        digits[d++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0);
    if (negative)
        digits[d++] = '-';
    *need = size_t(d) + 3 + textSize + 1;
    size_t at = g_pendingLength.load();
    if (*need > kPendingSize)
        return nullptr;
    if (at > 0 && (at + *need > kPendingSize || ms - g_pendingSinceMs >= KrtLog::holdMs || ms < g_pendingSinceMs)) {
        writePending();
        at = 0;
    }
    if (at == 0)
        g_pendingSinceMs = ms;
    char *out = g_pending + at;
    while (d > 0)
        *out++ = digits[--d];
    *out++ = ' ';
    *out++ = '-';
    *out++ = ' ';
    out[textSize] = '\n';
    return out;
}

void commit(size_t need) { g_pendingLength = g_pendingLength.load() + need; }

// An ASCII text straight into the waiting records; false leaves nothing
// written. With g_mutex held.
bool appendPlain(qint64 ms, const QString &msg)
{
    size_t need = 0;
    char *out = reserve(ms, size_t(msg.size()), &need);
    if (!out)
        return false;
    // Narrowed in one pass; text that is not ASCII leaves what waits as it was.
    const char16_t *text = reinterpret_cast<const char16_t *>(msg.constData());
    const qsizetype size = msg.size();
    char16_t any = 0;
    for (qsizetype i = 0; i < size; ++i) {
        any |= text[i];
        out[i] = char(text[i]);
    }
    if (any >= 0x80)
        return false;
    commit(need);
    return true;
}

// At the end of a loop pass (main thread): what has waited holdMs goes out;
// younger records wait, with the timer set for when the loop sleeps on.
void onAboutToBlock()
{
    int idleMs = -1;
    {
        QMutexLocker lock(&g_mutex);
        if (g_pendingLength.load() > 0) {
            const qint64 age = QDateTime::currentMSecsSinceEpoch() - g_pendingSinceMs;
            if (age >= KrtLog::holdMs || age < 0)
                writePending();
            else
                idleMs = int(KrtLog::idleHoldMs - age);
        }
    }
    if (!g_idleFlush)
        return;
    if (idleMs < 0 && g_idleArmed) {
        g_idleFlush->stop();
        g_idleArmed = false;
    } else if (idleMs >= 0 && !g_idleArmed) {
        g_idleFlush->start(idleMs);
        g_idleArmed = true;
    }
}

extern "C" void onCrashSignal(int sig, siginfo_t *info, void *);

constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP};
struct sigaction g_previous[sizeof kCrashSignals / sizeof kCrashSignals[0]];

extern "C" void onCrashSignal(int sig, siginfo_t *info, void *)
{
    // Only async-signal-safe calls: what waits goes out, then the signal's
    // earlier handling (the default, or a sanitizer's report) takes over.
    const size_t n = g_pendingLength.exchange(0);
    if (n > 0)
        writeAll(g_fd.load(), g_pending, n);
    for (size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i)
        if (kCrashSignals[i] == sig)
            ::sigaction(sig, &g_previous[i], nullptr);
    // A fault comes back when the instruction runs again; a sent signal is raised again.
    if (!info || info->si_code <= 0)
        ::raise(sig);
}

void installCrashFlush()
{
    struct sigaction sa = {};
    sa.sa_sigaction = onCrashSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (size_t i = 0; i < sizeof kCrashSignals / sizeof kCrashSignals[0]; ++i)
        ::sigaction(kCrashSignals[i], &sa, &g_previous[i]);
}

// True when this record may wait for the end of the loop pass.
bool mayWait()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return false;
    if (app == g_hookedApp.load(std::memory_order_relaxed)) // the common case: known thread, hooked dispatcher
        return t_isMain && g_mainThread->loopLevel() > 0;
    if (t_hooking || QThread::currentThread() != app->thread())
        return false;
    // A record logged while hooking (by Qt's connect) goes out at once.
    t_hooking = true;
    const auto done = qScopeGuard([] { t_hooking = false; });
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher || app->thread()->loopLevel() == 0)
        return false;
    g_mainThread = app->thread();
    t_isMain = true;
    if (dispatcher == g_hookedDispatcher) { // a new application on the same loop
        g_hookedApp = app;
        return true;
    }
    static bool atExit = (std::atexit(flushPending), true);
    Q_UNUSED(atExit);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, onAboutToBlock,
                     Qt::DirectConnection);
    QObject::connect(dispatcher, &QObject::destroyed, [] {
        flushPending();
        g_hookedDispatcher = nullptr;
        g_hookedApp = nullptr;
        g_mainThread = nullptr;
        g_idleFlush = nullptr;
        g_idleArmed = false;
    });
    auto *idle = new QTimer(dispatcher);
    idle->setSingleShot(true);
    QObject::connect(idle, &QTimer::timeout, idle, [] {
        g_idleArmed = false;
        flushPending();
    });
    g_idleFlush = idle;
    g_hookedDispatcher = dispatcher;
    g_hookedApp = app;
    return true;
}
} // namespace

QByteArray KrtLog::format(QtMsgType type, const QMessageLogContext &ctx, const QString &msg, qint64 secs)
{
    QByteArray out = QByteArray::number(secs);
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        out += type == QtCriticalMsg ? " - QtCriticalMsg: file = " : " - QtFatalMsg: file = ";
        out += ctx.file ? ctx.file : "";
        out += ". func = ";
        out += ctx.function ? ctx.function : "";
        out += ". line = ";
        out += QByteArray::number(ctx.line);
        out += "\nmsg: ";
        out += msg.toUtf8();
        out += '\n';
    } else {
        out += " - ";
        out += msg.toUtf8();
        out += '\n';
    }
    return out;
}

void KrtLog::messageHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const bool severe = type == QtCriticalMsg || type == QtFatalMsg;
    const bool wait = !severe && mayWait();
    {
        QMutexLocker lock(&g_mutex);
        if (!(wait && appendPlain(ms, msg))) {
            writePending();
            // One write per record so lines of several threads never interleave.
            const QByteArray rec = format(type, ctx, msg, ms / 1000);
            writeAll(g_fd.load(), rec.constData(), size_t(rec.size()));
        }
    }
    if (severe) {
        g_critical = true;
        // The older board logs a critical record and goes on (a fatal one
        // still ends it, in the framework).
        if (type == QtCriticalMsg && !KrtBoard::CriticalEndsProgram)
            return;
        // Queued: safe from any thread, and still acted on when the loop has not started yet.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, []() { QCoreApplication::exit(criticalExitCode); },
                                      Qt::QueuedConnection);
    }
}

bool KrtLog::writeTraceLine(std::initializer_list<QLatin1String> pieces)
{
    if (!mayWait())
        return false;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    QMutexLocker lock(&g_mutex);
    size_t size = 0;
    for (const QLatin1String &p : pieces)
        size += size_t(p.size());
    size_t need = 0;
    char *out = reserve(ms, size, &need);
    if (!out)
        return false;
    for (const QLatin1String &p : pieces)
        out = std::copy(p.data(), p.data() + p.size(), out);
    commit(need);
    return true;
}

void KrtLog::install()
{
    static bool crashFlush = (installCrashFlush(), true);
    Q_UNUSED(crashFlush);
    qInstallMessageHandler(&KrtLog::messageHandler);
    StateTracer::setLineWriter(&KrtLog::writeTraceLine);
}
bool KrtLog::criticalSeen() { return g_critical; }
void KrtLog::flush() { flushPending(); }

void KrtLog::setOutputFd(int fd)
{
    QMutexLocker lock(&g_mutex);
    writePending(); // to the output they were logged for
    g_fd = fd;
}
