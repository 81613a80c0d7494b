/*
 * Carries signals from the handler into the event loop: the handler writes the signal number into
 * a pipe, a notifier on the read end wakes readPipe, and that stops the program or only logs. The
 * pipe is shared by the whole process and outlives the object, so a later object uses it again.
 * The application object must exist first, as the exit connection needs qApp.
 */
#include "signalhandling.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
int g_pipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int sig)
{
    // The write may change errno while the interrupted code is about to read its own.
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(sig);
    if (g_pipe[1] >= 0)
        (void)!::write(g_pipe[1], &b, 1);
    errno = saved;
}
} // namespace

SignalHandling::SignalHandling(bool interruptStops, QObject *parent)
    : QObject(parent), m_interruptStops(interruptStops)
{
    if (g_pipe[0] < 0) {
        // Non-blocking at both ends: a full pipe cannot stall the handler, and readPipe's loop
        // ends once the pipe is empty instead of holding up the event loop.
        if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            qWarning() << "signal pipe could not be created:" << strerror(errno);
            return;
        }
    }
    struct sigaction sa = {};
    sa.sa_handler = onTerminationSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    // A handler, not SIG_IGN: the tools the program starts get the default back.
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &sa, nullptr);

    struct sigaction ign = {};
    ign.sa_handler = SIG_IGN;
    sigemptyset(&ign.sa_mask);
    for (int sig : {SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGURG, SIGSTKFLT})
        ::sigaction(sig, &ign, nullptr);

    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalHandling::readPipe);
    connect(this, &SignalHandling::terminationRequested, qApp, []() { QCoreApplication::exit(0); });
}

SignalHandling::~SignalHandling()
{
    // Without a reader for the pipe, the default actions must return, or these signals would have
    // no effect.
    struct sigaction def = {};
    def.sa_handler = SIG_DFL;
    sigemptyset(&def.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &def, nullptr);
}

void SignalHandling::readPipe()
{
    unsigned char buf[32];
    ssize_t n;
    while ((n = ::read(g_pipe[0], buf, sizeof buf)) > 0) {
        for (ssize_t i = 0; i < n; ++i) {
            const int sig = int(buf[i]);
            if (sig == SIGTERM || (sig == SIGINT && m_interruptStops)) {
                qInfo().noquote() << QStringLiteral("signal %1 received, stopping").arg(sig);
                emit terminationRequested(sig);
            } else {
                qInfo().noquote() << QStringLiteral("signal %1 received, ignored").arg(sig);
            }
        }
    }
}
