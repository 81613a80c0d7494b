/*
 * Runs a child program up to a chosen line of its output and then kills it with SIGKILL, all in
 * one blocking call. The first problem met ends the reading and becomes the returned text.
 */
#include "childkill.h"
#include "groupprocess.h"

#include <QProcess>

#include <csignal>

namespace KrtTest {

QString killAfterLines(const QString &program, const QStringList &args, const QProcessEnvironment &env, int lines,
                       const std::function<bool(const QByteArray &)> &lineOk, bool wholeGroup)
{
    // Only the object picked below is started. A GroupProcess child leads its own group, which is
    // what lets a negative pid name the child and its tools together.
    GroupProcess grouped;
    QProcess plain;
    QProcess &child = wholeGroup ? static_cast<QProcess &>(grouped) : plain;
    child.setProcessEnvironment(env);
    // Unread, its log would fill the pipe and stop the child.
    child.setStandardErrorFile(QProcess::nullDevice());
    child.start(program, args);
    if (!child.waitForStarted(10000))
        return QStringLiteral("%1 did not start").arg(program);
    QString problem;
    for (int seen = 0; seen < lines && problem.isEmpty();) {
        // An upper bound only: a busy machine may keep it quiet a while.
        if (!child.canReadLine() && !child.waitForReadyRead(60000)) {
            problem = child.state() == QProcess::NotRunning
                          ? QStringLiteral("the child ended (exit %1)").arg(child.exitCode())
                          : QStringLiteral("the child stopped talking");
            break;
        }
        // One wake-up can bring several lines. With lines at 3 and five buffered, three are
        // checked and two stay unread.
        while (child.canReadLine() && seen < lines) {
            const QByteArray line = child.readLine();
            ++seen;
            if (!lineOk(line)) {
                problem = QString::fromLocal8Bit(line.trimmed());
                break;
            }
        }
    }
    ::kill(wholeGroup ? -pid_t(child.processId()) : pid_t(child.processId()), SIGKILL);
    child.waitForFinished(10000);
    return problem;
}

} // namespace KrtTest
