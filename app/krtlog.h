#pragma once
#include <QString>
#include <QtGlobal>
#include <initializer_list>

// The system's log: every record on standard output as
// "<seconds since epoch> - <text>"; critical and fatal records carry the
// source position and end the program with a non-zero exit code (on the
// older board a critical record only is logged). Records of
// the main thread's event loop wait up to holdMs, so that many go out in one
// write; while the loop sleeps, up to idleHoldMs (the log alone wakes a
// sleeping program at most once a second).
namespace KrtLog {
void install(); // also takes the state tracers' lines directly
// A trace line as the message handler would take it, into the waiting
// records; false when it must go through the handler (not the main loop's).
bool writeTraceLine(std::initializer_list<QLatin1String> pieces);
QByteArray format(QtMsgType type, const QMessageLogContext &ctx, const QString &msg, qint64 epochSecs);
void messageHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg);
bool criticalSeen();
void flush(); // what waits for the end of the loop pass
void setOutputFd(int fd); // tests
constexpr int criticalExitCode = 3;
constexpr qint64 holdMs = 200;
constexpr qint64 idleHoldMs = 1000;
} // namespace KrtLog
