#include "krttools.h"
#include "krtclock.h"
#include "krtpaths.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {
bool g_set = false;
QString g_dir;
} // namespace

QString KrtTools::toolDir()
{
    if (!g_set) {
        g_dir = QString::fromLocal8Bit(qgetenv("KRT_TOOL_DIR"));
        g_set = true;
    }
    return g_dir;
}

void KrtTools::setToolDir(const QString &dir)
{
    g_dir = dir;
    g_set = true;
}

namespace {
// Calls that change the machine: its network, clock, mixer or mounts. Off the
// board (a tool folder or a data root set: a test or the simulation) only their
// stand-ins run: the host's own would take down the developer's interfaces,
// set the host's clock or its loudness. Reading ("route -n", "ifconfig wlan0",
// "date +%s", "mount" alone) stays allowed.
bool changesHost(const QString &boardTool, const QStringList &args)
{
    static const QStringList always{QStringLiteral("/sbin/ifdown"), QStringLiteral("/sbin/ifup"),
                                    QStringLiteral("/usr/sbin/wpa_cli"), QStringLiteral("/sbin/dhclient"),
                                    QStringLiteral("/usr/bin/amixer"), QStringLiteral("/sbin/hwclock")};
    if (always.contains(boardTool))
        return true;
    if (boardTool == QLatin1String("/sbin/ifconfig"))
        return args.size() > 1;
    if (boardTool == QLatin1String("/sbin/route"))
        return !args.isEmpty() && args.first() != QLatin1String("-n");
    if (boardTool == QLatin1String("/bin/date"))
        return std::any_of(args.begin(), args.end(), [](const QString &a) { return !a.startsWith(QLatin1Char('+')); });
    if (boardTool == QLatin1String("/bin/mount") || boardTool == QLatin1String("/bin/umount"))
        return !args.isEmpty();
    // The Wi-Fi supervisor's restart of a device NetworkManager manages.
    if (boardTool == QLatin1String("/usr/bin/nmcli"))
        return args.size() == 3 && args.at(0) == QLatin1String("device")
            && (args.at(1) == QLatin1String("disconnect") || args.at(1) == QLatin1String("connect"));
    return false;
}

QString guardedProgram(const QString &boardTool, const QStringList &args)
{
    const QString program = KrtTools::program(boardTool);
    if (program == boardTool && changesHost(boardTool, args)
        && (!KrtTools::toolDir().isEmpty() || !KrtPaths::root().isEmpty())) {
        qInfo().noquote() << "tool" << boardTool << "not run off the board (no stand-in)";
        return QString(); // cannot start: the caller sees "could not be started"
    }
    return program;
}
} // namespace

QString KrtTools::programFor(const QString &boardTool, const QStringList &args)
{
    return guardedProgram(boardTool, args);
}

QString KrtTools::program(const QString &boardTool)
{
    const QString dir = toolDir();
    if (!dir.isEmpty()) {
        const QString base = QFileInfo(boardTool).fileName();
        const QFileInfo standIn(QDir(dir).filePath(base));
        if (!base.isEmpty() && standIn.isFile() && standIn.isExecutable())
            return standIn.absoluteFilePath();
    }
    return boardTool;
}

QString KrtProcessResult::describe() const
{
    if (!started)
        return QStringLiteral("could not be started");
    if (timedOut)
        return QStringLiteral("timed out");
    if (crashed)
        return QStringLiteral("crashed");
    return QStringLiteral("exit code %1").arg(exitCode);
}

KrtProcess::KrtProcess(QObject *context, Callback done) : QObject(context), m_proc(this), m_done(std::move(done)) {}

KrtProcess::~KrtProcess()
{
    // The context is going (it deletes us as its child): the process is killed
    // when m_proc goes, and its end must not reach a callback into the
    // half-destroyed context.
    m_finished = true;
    m_done = nullptr;
    m_proc.disconnect(this);
}

KrtProcess *KrtProcess::run(const QString &boardTool, const QStringList &args, QObject *context,
                            Callback done, int timeoutMs, const QByteArray &stdinData)
{
    auto *p = new KrtProcess(context, std::move(done));
    p->m_program = guardedProgram(boardTool, args);
    connect(&p->m_proc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), p, [p](int code, QProcess::ExitStatus st) {
        p->m_result.started = true;
        p->m_result.exitCode = code;
        p->m_result.crashed = st == QProcess::CrashExit && !p->m_result.timedOut;
        p->finish();
    });
    connect(&p->m_proc, &QProcess::errorOccurred, p, [p](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) {
            p->m_result.started = false;
            p->finish();
        }
    });
    if (timeoutMs > 0) {
        // On the clock seam, so tests step the time-out instead of waiting.
        auto *limit = new KrtTimer(p);
        limit->setSingleShot(true);
        connect(limit, &KrtTimer::timeout, p, [p]() {
            if (p->m_finished)
                return;
            p->m_result.timedOut = true;
            p->m_proc.kill();
        });
        limit->start(timeoutMs);
    }
    p->m_proc.start(p->m_program, args);
    if (!stdinData.isEmpty())
        p->m_proc.write(stdinData);
    p->m_proc.closeWriteChannel();
    return p;
}

void KrtProcess::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_result.out = m_proc.readAllStandardOutput();
    m_result.err = m_proc.readAllStandardError();
    if (!m_result.ok())
        qInfo().noquote() << "tool" << m_program << m_result.describe();
    Callback cb = std::move(m_done);
    const KrtProcessResult r = m_result;
    deleteLater();
    if (cb)
        cb(r);
}

bool KrtProcess::startDetached(const QString &boardTool, const QStringList &args)
{
    const QString program = guardedProgram(boardTool, args);
    return !program.isEmpty() && QProcess::startDetached(program, args);
}
