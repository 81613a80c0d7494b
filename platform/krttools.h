#pragma once
#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// External-tool seam. A tool is named as on the board ("/bin/sync", "aplay");
// when KRT_TOOL_DIR holds an executable of the same basename, that runs instead.
namespace KrtTools {
QString toolDir();
void setToolDir(const QString &dir); // tests; overrides KRT_TOOL_DIR
QString program(const QString &boardTool);
// As `program`, but empty for a call that would change the host's network
// off the board without a stand-in (so it cannot start).
QString programFor(const QString &boardTool, const QStringList &args);
} // namespace KrtTools

struct KrtProcessResult
{
    bool started = false;   // false: the program could not be run at all
    bool crashed = false;
    bool timedOut = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool ok() const { return started && !crashed && !timedOut && exitCode == 0; }
    QString describe() const;
};

// Runs one external tool asynchronously: a program and an argument list,
// never a shell string. The callback runs exactly once, on the context's thread;
// if the context dies first the process is killed and the callback dropped.
class KrtProcess : public QObject
{
    Q_OBJECT
public:
    using Callback = std::function<void(const KrtProcessResult &)>;

    static KrtProcess *run(const QString &boardTool, const QStringList &args, QObject *context,
                           Callback done, int timeoutMs = 60000, const QByteArray &stdinData = {});
    // Fire and forget (a detached "/bin/sync").
    static bool startDetached(const QString &boardTool, const QStringList &args);

    QString program() const { return m_program; }
    ~KrtProcess() override;

private:
    KrtProcess(QObject *context, Callback done);
    void finish();

    QProcess m_proc;
    Callback m_done;
    KrtProcessResult m_result;
    QString m_program;
    bool m_finished = false;
};
