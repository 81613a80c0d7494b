#include "krtlog.h"

#include <QCoreApplication>
#include <QDateTime>

#include <atomic>
#include <cerrno>
#include <unistd.h>

namespace {
std::atomic<int> g_fd{STDOUT_FILENO};
std::atomic<bool> g_critical{false};

void writeRecord(const QByteArray &rec)
{
    // One write per record so lines of several threads never interleave.
    const char *p = rec.constData();
    size_t left = size_t(rec.size());
    while (left > 0) {
        const ssize_t n = ::write(g_fd.load(), p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        p += n;
        left -= size_t(n);
    }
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
    writeRecord(format(type, ctx, msg, QDateTime::currentMSecsSinceEpoch() / 1000));
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        g_critical = true;
        // Queued: safe from any thread, and still acted on when the loop has not started yet.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, []() { QCoreApplication::exit(criticalExitCode); },
                                      Qt::QueuedConnection);
    }
}

void KrtLog::install() { qInstallMessageHandler(&KrtLog::messageHandler); }
bool KrtLog::criticalSeen() { return g_critical; }
void KrtLog::setOutputFd(int fd) { g_fd = fd; }
