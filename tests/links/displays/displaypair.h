#pragma once
// A two-display cabinet of real programs: krt_canhub and two krtlfb
// processes in simulation, each with its own root, D-Bus, home and stand-in
// tools. The test reads what each one logs.
#include "appfixture.h"
#include "groupprocess.h"
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>
#include <memory>

namespace DisplayPair {

inline QStringList primaryEdits()
{
    return {"uiRole=1", "iAmMaster=true", "hasMirrorDisplay=false", "hasSecondaryDisplay=true", "syncNeeded=true",
            "zones2handle=2", "zones2handleStart=0", "nfcEnabled=false"};
}
inline QStringList secondaryEdits()
{
    return {"uiRole=2", "iAmMaster=false", "hasMirrorDisplay=false", "hasSecondaryDisplay=false", "mirrorDisplay=false",
            "syncNeeded=false", "zones2handle=2", "zones2handleStart=2", "nfcEnabled=false"};
}

class Hub
{
public:
    ~Hub() { stop(); }
    bool start(const QString &path)
    {
        m_path = path;
        m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_proc.start(QStringLiteral(KRT_CANHUB_BIN), {path});
        return m_proc.waitForStarted(10000) && QTest::qWaitFor([&] { return QFile::exists(path); }, 10000);
    }
    void stop()
    {
        m_proc.terminate();
        m_proc.waitForFinished(5000);
    }
    QString path() const { return m_path; }

private:
    QProcess m_proc;
    QString m_path;
};

// One display program; its log is gathered as it comes.
class DisplayProgram : public QObject
{
public:
    explicit DisplayProgram(const QString &name, const QStringList &edits) : m_name(name)
    {
        m_tools.addTool(QStringLiteral("date"));
        m_tools.addTool(QStringLiteral("hwclock"));
        m_tools.addTool(QStringLiteral("sync"));
        const QString seed = QStringLiteral(KRT_SEED_DIR);
        for (const QString &f : QDir(seed).entryList(QDir::Files)) {
            QFile in(seed + "/" + f);
            if (in.open(QIODevice::ReadOnly))
                root.write("/root/" + f, in.readAll());
        }
        QFile::remove(root.root() + "/root/CFG_4x2.hcc");
        root.write("/root/CFG_4x2.hcc", AppFixture::personality(edits));
        connect(&proc, &QProcess::readyReadStandardOutput, this, [this]() { out += proc.readAllStandardOutput(); });
    }
    ~DisplayProgram() override { stop(); }

    bool start(const QString &busPath)
    {
        if (!m_bus)
            m_bus.reset(new AppFixture::PrivateBus);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("KRT_ROOT", root.root());
        env.insert("KRT_TOOL_DIR", m_tools.dir());
        env.insert("KRT_SERIAL_DEVICE", root.root() + "/no-such-tty");
        env.insert("KRT_CAN", "unix:" + busPath);
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
        env.insert("HOME", m_home.path());
        env.insert("XDG_RUNTIME_DIR", m_home.path());
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        proc.setProcessEnvironment(env);
        proc.setProcessChannelMode(QProcess::MergedChannels);
        // proc has a group of its own (ctest may run the test in a session of its own).
        out.clear();
        const QStringList args = QStringList{"-simulation"} + arguments;
        if (launcher.isEmpty())
            proc.start(QStringLiteral(KRTLFB_PATH), args);
        else
            proc.start(launcher.first(), launcher.mid(1) + QStringList{QStringLiteral(KRTLFB_PATH)} + args);
        return proc.waitForStarted(10000);
    }
    void stop()
    {
        if (proc.state() == QProcess::NotRunning)
            return;
        resume();
        proc.terminate();
        if (!proc.waitForFinished(20000))
            kill9();
    }
    // Stopped and continued as a whole: it neither reads nor sends meanwhile.
    void pause() { ::kill(pid_t(proc.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(proc.processId()), SIGCONT); }
    void kill9()
    {
        ::kill(pid_t(proc.processId()), SIGKILL);
        proc.waitForFinished(10000);
    }
    // Waits (an upper bound, not a delay) until the log from `from` on matches.
    // Generous: on a loaded two-core machine an ASan start of the program with
    // its partner alone can take minutes; a passing wait ends at the line.
    static constexpr int kWaitMs = 300000;
    QRegularExpressionMatch waitFor(const QString &pattern, int ms = kWaitMs, int from = 0)
    {
        const QRegularExpression re(pattern);
        QRegularExpressionMatch m;
        (void)QTest::qWaitFor(
            [&]() {
                m = re.match(QString::fromUtf8(out.mid(from)));
                return m.hasMatch() || proc.state() == QProcess::NotRunning;
            },
            ms);
        if (!m.hasMatch())
            qWarning().noquote() << m_name << "did not log" << pattern << "; last lines:\n"
                                 << QString::fromUtf8(out.right(3000));
        return m;
    }
    int mark() const { return int(out.size()); }
    KrtTest::ToolDir &tools() { return m_tools; }

    KrtTest::TempRoot root;
    KrtTest::GroupProcess proc;
    QByteArray out;
    QStringList launcher; // a program that runs krtlfb (for example in a network namespace); empty: none
    QStringList arguments; // given to krtlfb after "-simulation"

    // The private D-Bus of the program (its system bus), once started.
    QString busAddress() const { return m_bus ? m_bus->address() : QString(); }

private:
    QString m_name;
    KrtTest::ToolDir m_tools;
    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    QTemporaryDir m_home;
};

// The start-up of each display is over: the primary found its partner, the
// secondary answered it.
inline const char *primaryFinished() { return "slaveUIfound is:  true"; }
inline const char *secondaryFinished() { return "slaveUIfound is:  false"; }

// Starts both programs on the bus and waits until both have finished their start-up.
inline bool startPair(DisplayProgram &primary, DisplayProgram &secondary, const QString &busPath)
{
    return primary.start(busPath) && secondary.start(busPath) &&
           primary.waitFor(QRegularExpression::escape(primaryFinished())).hasMatch() &&
           secondary.waitFor(QRegularExpression::escape(secondaryFinished())).hasMatch();
}

} // namespace DisplayPair
