// The real program without "-simulation": its RS-485 line a socat pty pair
// whose other end the pymodbus board serves, its system bus a private
// dbus-daemon. The line's peer goes away and comes back; a critical record
// of the framework; what the bus registration logs. Real time: every wait
// is on the processes' output, bounded, never a sleep.
#include "appfixture.h"
#include "krtboard.h"
#include "testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {
// A child's standard output kept whole; waits end on a marker or a bound.
struct Output
{
    QProcess *p = nullptr;
    QByteArray all;
    // Whether `marker` turns up after position `from`.
    bool waitFor(const QByteArray &marker, int from = 0, int ms = 120000)
    {
        QElapsedTimer t;
        t.start();
        while (all.indexOf(marker, from) < 0 && p->state() == QProcess::Running && t.elapsed() < ms)
            if (p->waitForReadyRead(int(qMax<qint64>(1, ms - t.elapsed()))))
                all += p->readAllStandardOutput();
        all += p->readAllStandardOutput();
        return all.indexOf(marker, from) >= 0;
    }
};
} // namespace

class TstProgramLine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void criticalRecord_data();
    void criticalRecord();
    void startLogsNoSkippedMethod();
    void lineComesBack();

private:
    QProcessEnvironment environment() const;
    bool startBoard();
    void stopBoard();
    bool startProgram(const QStringList &args, const QProcessEnvironment &env);
    void stopProgram();

    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    QTemporaryDir m_home;
    std::unique_ptr<AppFixture::PtyPair> m_pty;
    std::unique_ptr<QProcess> m_board;
    Output m_boardOut;
    std::unique_ptr<QProcess> m_program;
    Output m_out;
};

void TstProgramLine::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY2(!m_bus->address().isEmpty(), "dbus-daemon did not start");
    m_root.reset(new KrtTest::TempRoot);
    m_tools.reset(new KrtTest::ToolDir);
    for (const char *t : {"sync", "aplay", "amixer", "date", "hwclock", "nmcli"})
        m_tools->addTool(t);
    m_tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(m_root->write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
}

void TstProgramLine::cleanup()
{
    stopProgram();
    stopBoard();
}

QProcessEnvironment TstProgramLine::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", m_root->root());
    env.insert("KRT_TOOL_DIR", m_tools->dir());
    env.insert("KRT_SERIAL_DEVICE", m_root->root() + "/ttyKRT");
    env.insert("KRT_CAN", "unix:" + m_root->root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus->address());
    env.insert("HOME", m_home.path());
    env.insert("XDG_RUNTIME_DIR", m_home.path());
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    env.remove("KRT_PROVOKE_CRITICAL");
    return env;
}

// The pty pair (the program's end at "ttyKRT" in the data root) and the
// board on its other end.
bool TstProgramLine::startBoard()
{
    m_pty.reset(new AppFixture::PtyPair(m_root->root()));
    if (!m_pty->ready())
        return false;
    m_board.reset(new QProcess);
    m_board->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_board->start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KRT_SERVER_SCRIPT), m_pty->peer()});
    m_boardOut = Output{m_board.get(), {}};
    return m_board->waitForStarted(10000) && m_boardOut.waitFor("ready\n", 0, 20000);
}

// The board's end closed: the server ends, then the pair (and with it the
// program's pty) goes.
void TstProgramLine::stopBoard()
{
    if (m_board) {
        m_board->closeWriteChannel();
        if (!m_board->waitForFinished(10000)) {
            m_board->kill();
            m_board->waitForFinished(5000);
        }
        m_board.reset();
    }
    m_pty.reset();
}

bool TstProgramLine::startProgram(const QStringList &args, const QProcessEnvironment &env)
{
    m_program.reset(new QProcess);
    m_program->setProcessEnvironment(env);
    m_program->start(QStringLiteral(KRTLFB_PATH), args);
    m_out = Output{m_program.get(), {}};
    return m_program->waitForStarted(10000) && m_out.waitFor("krtlfb starting");
}

void TstProgramLine::stopProgram()
{
    if (!m_program)
        return;
    if (m_program->state() == QProcess::Running) {
        ::kill(pid_t(m_program->processId()), SIGTERM);
        if (!m_program->waitForFinished(60000)) {
            m_program->kill();
            m_program->waitForFinished(5000);
        }
    }
    m_out.all += m_program->readAllStandardOutput();
    m_program.reset();
}

// A critical record of the framework, in the program's form: the new board
// ends with its exit code, the older one goes on working.
void TstProgramLine::criticalRecord_data()
{
    QTest::addColumn<bool>("keepsRunning");
    if (KrtTest::rowForThisBoard("new"))
        QTest::newRow("new board: ends") << false;
    if (KrtTest::rowForThisBoard("older"))
        QTest::newRow("older board: logged, goes on") << true;
}

void TstProgramLine::criticalRecord()
{
    QFETCH(bool, keepsRunning);
    QProcessEnvironment env = environment();
    env.insert("KRT_PROVOKE_CRITICAL", "provoked by the test");
    QVERIFY(startProgram({"-simulation", "-logmodbus"}, env));
    const QRegularExpression record("\\d+ - QtCriticalMsg: file = \\S*main\\.cpp\\. func = .*\\. line = \\d+\\n"
                                    "msg: provoked by the test\\n");
    if (!keepsRunning) {
        QVERIFY(m_program->waitForFinished(120000));
        m_out.all += m_program->readAllStandardOutput();
        QCOMPARE(m_program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_program->exitCode(), 3);
        QVERIFY2(QString::fromUtf8(m_out.all).contains(record), m_out.all.right(3000).constData());
        return;
    }
    QVERIFY2(m_out.waitFor("msg: provoked by the test"), m_out.all.right(3000).constData());
    QVERIFY2(QString::fromUtf8(m_out.all).contains(record), m_out.all.right(3000).constData());
    // Still at work: the simulated board's polls go on and the start completes.
    const int at = m_out.all.size();
    QVERIFY2(m_out.waitFor("machines started:", 0), m_out.all.right(3000).constData());
    while (m_out.all.mid(at).count("GOOD! ") < 5 && m_out.waitFor("GOOD! ", m_out.all.lastIndexOf("GOOD! ") + 1))
        ;
    QVERIFY2(m_out.all.mid(at).count("GOOD! ") >= 5, m_out.all.right(3000).constData());
    QCOMPARE(m_program->state(), QProcess::Running);
    ::kill(pid_t(m_program->processId()), SIGTERM);
    QVERIFY(m_program->waitForFinished(60000));
    QCOMPARE(m_program->exitCode(), 0);
    m_program.reset();
}

// Qt D-Bus takes every method of the adaptor: nothing skipped at the
// registration, nor when a client reads the interface.
void TstProgramLine::startLogsNoSkippedMethod()
{
    QVERIFY(startProgram({"-simulation"}, environment()));
    QVERIFY2(m_out.waitFor("machines started:"), m_out.all.right(3000).constData());
    QProcess intro;
    intro.start(QStringLiteral("gdbus"), {"introspect", "--address", m_bus->address(), "--dest", "com.ostravel.DBus",
                                         "--object-path", "/KrtApplication"});
    QVERIFY(intro.waitForFinished(30000));
    const QByteArray xml = intro.readAllStandardOutput();
    QVERIFY2(xml.contains("com.ostravel.DBus.KrtApplication"), xml.constData());
    // The program's own log line after the introspection: all before it is in.
    const int at = m_out.all.size();
    stopProgram();
    QVERIFY(m_out.all.indexOf("krtlfb stopped", at) >= 0);
    QVERIFY2(!m_out.all.contains("Skipped method"), m_out.all.constData());
}

// The board's end of the line closes and opens again: the program gets its
// line back by itself and the board's polls resume, without a restart.
void TstProgramLine::lineComesBack()
{
    if (!KrtBoard::Older)
        QSKIP("the older board's own serial port reopens its line");
    QVERIFY(startBoard());
    QVERIFY(startProgram({"-singledisplay"}, environment()));
    // The control temperature, read every second.
    QVERIFY2(m_boardOut.waitFor("R 112 5 "), m_out.all.right(3000).constData());
    const QByteArray device = (m_root->root() + "/ttyKRT").toUtf8();

    stopBoard();
    QVERIFY2(m_out.waitFor("serial port " + device + " lost its line"), m_out.all.right(3000).constData());
    const int lost = m_out.all.indexOf("serial port " + device + " lost its line");
    QVERIFY(startBoard());
    QVERIFY2(m_out.waitFor("serial port " + device + " open again", lost), m_out.all.right(3000).constData());
    QVERIFY2(m_boardOut.waitFor("R 112 5 "), m_out.all.right(3000).constData());
    QVERIFY2(m_boardOut.waitFor("R 13 21 "), m_out.all.right(3000).constData());
    QCOMPARE(m_program->state(), QProcess::Running);
    // One line for the loss, at most one for the attempts, one for the return.
    QCOMPARE(m_out.all.count("lost its line"), 1);
    QVERIFY(m_out.all.count("not back yet") <= 1);
    QCOMPARE(m_out.all.count("open again"), 1);
}

QTEST_GUILESS_MAIN(TstProgramLine)
#include "tst_programline.moc"
