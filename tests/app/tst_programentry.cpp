/*
 * Checks how the program starts, logs and ends: its option parser, log record format, event loop
 * exit codes, reaction to signals, and the order of trace lines. Some tests work in this process
 * and catch the log through a pipe. Others start the real program, or this test binary again as a
 * child, and judge it by its standard output and exit status. Output read from the started program
 * gathers in one member shared by the signal tests, so each of them clears it before a start. The
 * main function therefore chooses first between being that child and running the tests.
 */
#include "krtlog.h"
#include "programoptions.h"
#include "statetracer.h"
#include "testsupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSignalTransition>
#include <QStateMachine>
#include <QTimer>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The program's log handler writing into a pipe for one test; what it wrote
// comes back from take(), the earlier handler and output restored.
class LogPipe
{
public:
    LogPipe()
    {
        // Without O_NONBLOCK take() would hang: this process still holds the write end while it
        // reads, so the empty pipe would never report an end of file. Nothing reads until take(),
        // so a test's whole output has to fit: 400 worker lines of up to 77 bytes make about 30
        // KB, against the 64 KB of a default Linux pipe.
        ok = ::pipe2(fds, O_NONBLOCK) == 0;
        // The output is set before the handler goes in, so the first record handled already lands
        // in the pipe.
        KrtLog::setOutputFd(fds[1]);
        previous = qInstallMessageHandler(&KrtLog::messageHandler);
    }
    ~LogPipe() { take(); }
    QByteArray take()
    {
        // A second call finds -1 and returns nothing; this lets the destructor call take() after
        // the test has done so itself.
        if (fds[0] < 0)
            return {};
        // The handler goes back before the pipe is closed, so later records of the test do not
        // head for a closed descriptor.
        qInstallMessageHandler(previous);
        KrtLog::setOutputFd(STDOUT_FILENO); // writes what still waits into the pipe first
        QByteArray all;
        char buf[65536];
        // Ends when read() gives -1 on the drained pipe, not at an end of file.
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;)
            all.append(buf, int(n));
        ::close(fds[0]);
        ::close(fds[1]);
        // Marks the pipe as taken. Otherwise the destructor would close the same two numbers
        // again, which may belong to other files by then.
        fds[0] = fds[1] = -1;
        return all;
    }
    // Tests check this before they log; a constructor cannot fail a test by itself.
    bool ok = false;

private:
    int fds[2] = {-1, -1};
    QtMessageHandler previous = nullptr;
};
} // namespace

// The rows that run in this process share the one application object made in main(), and several
// of them run and leave its event loop in turn.
class TstProgramEntry : public QObject
{
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void logFormat_data();
    void logFormat();
    void criticalEndsLoopNonZero_data();
    void criticalEndsLoopNonZero();
    void programSignals_data();
    void programSignals();
    void fatalSignalStaysACrash_data();
    void fatalSignalStaysACrash();
    void traceLinesKeepOrderAndText_data();
    void traceLinesKeepOrderAndText();
    void loopPassLinesSurviveTheEnd_data();
    void loopPassLinesSurviveTheEnd();
    void programLogsNoCritical_data();
    void programLogsNoCritical();

private:
    bool startProgram(QProcess &p, bool simulation = true);
    QByteArray readUntil(QProcess &p, const QByteArray &marker);
    QByteArray m_output; // what the running program wrote so far
};

// Each row gives a whole argument list, program path first, and the three values expected from it.
// An argument that does not fit its pattern exactly leaves the default in place: mask 0, scale
// "1.0", connector "6".
void TstProgramEntry::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QString>("idConnector");
    const QString p = "krtlfb";
    QTest::newRow("none") << QStringList{p} << 0 << "1.0" << "6";
    QTest::newRow("simulation") << QStringList{p, "-simulation"} << 7 << "1.0" << "6";
    // The only entry stands in the program path's place, so it is not read as an option and the
    // mask stays 0.
    QTest::newRow("program path never counts") << QStringList{"-simulation"} << 0 << "1.0" << "6";
    QTest::newRow("trailing characters") << QStringList{p, "-simulationx"} << 0 << "1.0" << "6";
    QTest::newRow("double dash") << QStringList{p, "--simulation"} << 0 << "1.0" << "6";
    QTest::newRow("scale") << QStringList{p, "-s1.25"} << 0 << "1.25" << "6";
    // One digit is accepted before the point: "-s1.25" gives "1.25", while "-s12.5" is dropped as
    // a whole and not cut down to "2.5" or "1".
    QTest::newRow("scale two digits") << QStringList{p, "-s12.5"} << 0 << "1.0" << "6";
    QTest::newRow("scale no fraction") << QStringList{p, "-s1."} << 0 << "1.0" << "6";
    QTest::newRow("first scale wins") << QStringList{p, "-s0.5", "-s2.0"} << 0 << "0.5" << "6";
    QTest::newRow("id connector") << QStringList{p, "-idConnector17"} << 0 << "1.0" << "17";
    QTest::newRow("bare id connector") << QStringList{p, "-idConnector"} << 0 << "1.0" << "6";
    // The digits must run to the end of the argument, so "1x" is refused and does not become "1".
    QTest::newRow("id connector garbage") << QStringList{p, "-idConnector1x"} << 0 << "1.0" << "6";
    // An unknown argument is passed over and does not stop the ones after it from being read.
    QTest::newRow("all with unknown") << QStringList{p, "-foo", "-simulation", "-s3.0", "-idConnector1"}
                                      << 7 << "3.0" << "1";
}

void TstProgramEntry::options()
{
    QFETCH(QStringList, args);
    QFETCH(int, mask);
    QFETCH(QString, scale);
    QFETCH(QString, idConnector);
    const ProgramOptions o = ProgramOptions::parse(args);
    QCOMPARE(o.simulationMask, mask);
    QCOMPARE(o.scaleText, scale);
    QCOMPARE(o.idConnectorText, idConnector);
}

void TstProgramEntry::logFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("debug") << int(QtDebugMsg) << QByteArray("1700000000 - hello\n");
    QTest::newRow("info") << int(QtInfoMsg) << QByteArray("1700000000 - hello\n");
    QTest::newRow("warning") << int(QtWarningMsg) << QByteArray("1700000000 - hello\n");
    // Critical and fatal records carry the source position and put the message on a second line,
    // so one record is two lines of output. The three milder types share a single-line form that
    // does not show the type.
    QTest::newRow("critical") << int(QtCriticalMsg)
                              << QByteArray("1700000000 - QtCriticalMsg: file = a.cpp. func = void f(). line = 42\nmsg: hello\n");
    QTest::newRow("fatal") << int(QtFatalMsg)
                           << QByteArray("1700000000 - QtFatalMsg: file = a.cpp. func = void f(). line = 42\nmsg: hello\n");
}

void TstProgramEntry::logFormat()
{
    QFETCH(int, type);
    QFETCH(QByteArray, expected);
    QMessageLogContext ctx("a.cpp", 42, "void f()", nullptr);
    // The time is an argument of format(), which lets the expected text be fixed to the byte.
    QCOMPARE(KrtLog::format(QtMsgType(type), ctx, "hello", 1700000000), expected);
    // A default context has no file or function; the plain form must do without them.
    QMessageLogContext empty;
    QCOMPARE(KrtLog::format(QtDebugMsg, empty, "x", 5), QByteArray("5 - x\n"));
}

// The new board ends on a critical record; the older one logs it and goes on.
void TstProgramEntry::criticalEndsLoopNonZero_data()
{
    QTest::addColumn<bool>("fromWorker");
    QTest::addColumn<int>("exitCode");
    for (const char *board : {"new", "older"}) {
        // Keeps only the rows meant for the board this run stands for, as the expected exit code
        // differs between the two.
        if (!KrtTest::rowForThisBoard(board))
            continue;
        // Zero stands for a loop that survives the record. In that case the test has to end the
        // loop itself, or exec() would not return.
        const int rc = QByteArray(board) == "new" ? KrtLog::criticalExitCode : 0;
        QTest::newRow(qPrintable(QStringLiteral("%1 board, main thread").arg(board))) << false << rc;
        QTest::newRow(qPrintable(QStringLiteral("%1 board, two worker threads").arg(board))) << true << rc;
    }
}

void TstProgramEntry::criticalEndsLoopNonZero()
{
    QFETCH(bool, fromWorker);
    QFETCH(int, exitCode);
    LogPipe log;
    QVERIFY(log.ok);
    QThread *worker = nullptr;
    const int perThread = 200;
    if (fromWorker) {
        // Two threads log at the same time; the critical record comes last.
        worker = QThread::create([perThread]() {
            QThread *other = QThread::create([perThread]() {
                for (int i = 0; i < perThread; ++i)
                    qInfo("line %d from worker B, padded to make a longer record ........", i);
            });
            other->start();
            for (int i = 0; i < perThread; ++i)
                qInfo("line %d from worker A, padded to make a longer record ........", i);
            // Worker A waits for B before the critical record, so all 400 plain lines are logged
            // ahead of it however the two threads interleave.
            other->wait();
            delete other;
            qCritical("worker failed");
        });
        // A loop that goes on is ended here, after the record.
        if (exitCode == 0)
            connect(worker, &QThread::finished, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        worker->start();
    } else {
        // A zero timer fires only once exec() runs, so the record is logged inside the loop it is
        // expected to end.
        QTimer::singleShot(0, [exitCode]() {
            qCritical("main failed");
            if (exitCode == 0)
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        });
    }
    const int rc = QCoreApplication::exec();
    if (worker) {
        // The loop may end while the thread is still finishing; a QThread must not be deleted
        // while it runs.
        worker->wait();
        delete worker;
    }
    // Taken only after the worker is gone, so no thread still writes to the pipe when it is
    // closed.
    const QByteArray all = log.take();
    QCOMPARE(rc, exitCode);
    QVERIFY(KrtLog::criticalSeen());
    const QStringList lines = QString::fromUtf8(all).split('\n', Qt::SkipEmptyParts);
    // Every line whole, and each thread's lines complete and in order.
    QRegularExpression plain("^\\d+ - line (\\d+) from worker ([AB]), padded to make a longer record \\.{8}$");
    QHash<QString, int> next;
    // The last two lines belong to the critical record and are checked below. In the main thread
    // rows there are just these two, so the loop body does not run.
    for (int i = 0; i + 2 < lines.size(); ++i) {
        const QRegularExpressionMatch m = plain.match(lines.at(i));
        QVERIFY2(m.hasMatch(), qPrintable(lines.at(i)));
        // Each thread has its own counter, starting at 0 on first use. A0, B0, A1, B1 passes and
        // so does A0, A1, B0, B1, but a lost, doubled or swapped line of either thread fails.
        QCOMPARE(m.captured(1).toInt(), next[m.captured(2)]++);
    }
    QCOMPARE(next.value("A"), fromWorker ? perThread : 0);
    QCOMPARE(next.value("B"), fromWorker ? perThread : 0);
    QVERIFY(lines.at(lines.size() - 2).contains(" - QtCriticalMsg: file = "));
    QVERIFY(lines.last().startsWith("msg: "));
}

bool TstProgramEntry::startProgram(QProcess &p, bool simulation)
{
    // Static, so every start in this test run uses the same root and tools, and the tools are made
    // once.
    static KrtTest::TempRoot root;
    static KrtTest::ToolDir tools;
    static const bool toolsMade = [] {
        for (const char *t : {"sync", "aplay", "amixer", "date", "hwclock", "nmcli"})
            tools.addTool(t);
        return true;
    }();
    Q_UNUSED(toolsMade);
    p.setProgram(KRTLFB_PATH);
    p.setArguments(simulation ? QStringList{"-simulation"} : QStringList{});
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", root.root());
    env.insert("KRT_TOOL_DIR", tools.dir());
    // No line, bus or system bus of the host: a cabinet without them goes on.
    env.insert("KRT_SERIAL_DEVICE", root.root() + "/no-such-tty");
    env.insert("KRT_CAN", "unix:" + root.root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + root.root() + "/no-bus");
    // Under AddressSanitizer a fault must still end in the default action.
    env.insert("ASAN_OPTIONS", "detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0");
    p.setProcessEnvironment(env);
    p.start();
    if (!p.waitForStarted(10000))
        return false;
    return readUntil(p, "krtlfb starting")
        .contains(QStringLiteral(" - krtlfb starting, simulation mask %1").arg(simulation ? 7 : 0).toUtf8());
}

// Adds output to m_output until the marker is in it and returns everything gathered so far. It
// also returns when 30 seconds pass without new output or the program ends, so callers must look
// for the marker in the result themselves.
QByteArray TstProgramEntry::readUntil(QProcess &p, const QByteArray &marker)
{
    // A reference, so what is read here stays available to the checks made after the program has
    // stopped.
    QByteArray &out = m_output;
    while (!out.contains(marker) && p.waitForReadyRead(30000))
        out += p.readAllStandardOutput();
    return out;
}

void TstProgramEntry::programSignals_data()
{
    QTest::addColumn<bool>("simulation");
    QTest::addColumn<QList<int>>("ignored");
    QTest::addColumn<int>("stopSignal");
    QTest::newRow("SIGTERM") << false << QList<int>{} << int(SIGTERM);
    QTest::newRow("SIGTERM, simulation") << true << QList<int>{} << int(SIGTERM);
    // A terminal hang-up or a stray Ctrl-C never stops a cabinet.
    QTest::newRow("SIGHUP and SIGINT ignored, then SIGTERM") << false << QList<int>{SIGHUP, SIGINT} << int(SIGTERM);
    // At a developer's terminal Ctrl-C stops the simulation; a hang-up does not.
    QTest::newRow("simulation: SIGHUP ignored, Ctrl-C stops") << true << QList<int>{SIGHUP} << int(SIGINT);
    // Default action of these would kill the process; they must be ignored.
    QTest::newRow("SIGPIPE, SIGUSR1 ignored, then SIGTERM") << false << QList<int>{SIGPIPE, SIGUSR1, SIGUSR2}
                                                            << int(SIGTERM);
}

void TstProgramEntry::programSignals()
{
    QFETCH(bool, simulation);
    QFETCH(QList<int>, ignored);
    QFETCH(int, stopSignal);
    m_output.clear();
    QProcess p;
    QVERIFY(startProgram(p, simulation));
    for (int s : ignored) {
        ::kill(pid_t(p.processId()), s);
        // Those the program sees say so; the others are ignored by the kernel.
        if (s == SIGHUP || s == SIGINT)
            QVERIFY2(readUntil(p, QString("signal %1 received, ignored").arg(s).toUtf8())
                         .contains(QString("signal %1 received, ignored").arg(s).toUtf8()),
                     m_output.right(2000).constData());
    }
    // The program must outlive the ignored signals. Had one of them killed it, the exit would also
    // count as a crash below and the stopping line would be absent.
    QCOMPARE(p.state(), QProcess::Running);
    ::kill(pid_t(p.processId()), stopSignal);
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    // readUntil() has already taken the first part out of the process, so the full output is that
    // part plus the rest.
    const QByteArray out = m_output + p.readAllStandardOutput();
    // The number shows which signal ended the run: 15 for SIGTERM, 2 for SIGINT.
    QVERIFY2(out.contains(QString("signal %1 received, stopping").arg(stopSignal).toUtf8()), out.constData());
    QVERIFY(out.contains("krtlfb stopped, exit code 0"));
    QVERIFY(!out.contains("QtCriticalMsg"));
}

void TstProgramEntry::fatalSignalStaysACrash_data()
{
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGSEGV") << int(SIGSEGV);
    QTest::newRow("SIGBUS") << int(SIGBUS);
    QTest::newRow("SIGFPE") << int(SIGFPE);
    QTest::newRow("SIGILL") << int(SIGILL);
    QTest::newRow("SIGABRT") << int(SIGABRT);
}

void TstProgramEntry::fatalSignalStaysACrash()
{
    QFETCH(int, sig);
    m_output.clear();
    QProcess p;
    QVERIFY(startProgram(p));
    ::kill(pid_t(p.processId()), sig);
    QVERIFY(p.waitForFinished(30000));
    // A handler that caught the signal and then left by exit() would show up here as NormalExit.
    QCOMPARE(p.exitStatus(), QProcess::CrashExit);
    QCOMPARE(p.exitCode(), sig); // killed by that very signal
    QVERIFY(!p.readAllStandardOutput().contains("krtlfb stopped"));
}

// The records of the event loop wait to be written together; however the
// process ends while they wait (or after the loop has idled), every one of
// them is written, whole and in order.
void TstProgramEntry::loopPassLinesSurviveTheEnd_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("crash");
    QTest::newRow("abort") << "abort" << true;
    QTest::newRow("segmentation fault") << "segv" << true;
    QTest::newRow("qFatal") << "fatal" << true;
    QTest::newRow("exit() inside the pass") << "exit" << false;
    QTest::newRow("loop idles, then SIGKILL") << "idleThenKill" << true;
}

// Runs this test binary as a child that logs 2000 numbered records in one loop pass and then ends
// in the way the row names.
void TstProgramEntry::loopPassLinesSurviveTheEnd()
{
    QFETCH(QString, end);
    QFETCH(bool, crash);
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ASAN_OPTIONS", "detect_leaks=0:handle_segv=0:handle_sigbus=0:handle_abort=0");
    p.setProcessEnvironment(env);
    // These two arguments make main() turn to logThen() and run no tests.
    p.start(QCoreApplication::applicationFilePath(), {"--log-then", end});
    // The records come to roughly 110 KB, more than a default Linux pipe holds; QProcess keeps
    // reading them while it waits, so the child does not block on its output.
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitStatus(), crash ? QProcess::CrashExit : QProcess::NormalExit);
    const QList<QByteArray> lines = p.readAllStandardOutput().split('\n');
    int next = 0;
    const QRegularExpression line("^\\d+ - pass line (\\d+) of a longer record ........$");
    for (const QByteArray &l : lines) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(l));
        // Other lines, such as the record of qFatal, are passed over. The running number catches a
        // gap, a repeat or a changed order, and the total after the loop catches lines missing at
        // the end.
        if (m.hasMatch())
            QCOMPARE(m.captured(1).toInt(), next++);
    }
    QCOMPARE(next, 2000);
}

// A critical record ends the program: the program's own code never logs one,
// every fault it can survive is a warning. Only the framework's end the loop.
void TstProgramEntry::programLogsNoCritical_data()
{
    QTest::addColumn<QString>("folder");
    const QDir top(QStringLiteral(KRT_SOURCE_DIR));
    for (const QString &d : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // Test code logs critical records on purpose, as this file does, and build folders hold no
        // source of the program.
        if (d == "tests" || d == "bench" || d.startsWith('.') || d.startsWith("build"))
            continue;
        QTest::newRow(qPrintable(d)) << top.filePath(d);
    }
}

void TstProgramEntry::programLogsNoCritical()
{
    QFETCH(QString, folder);
    // Matches the plain and the category forms, such as qCritical( and qCFatal(. It looks at text
    // line by line, so a call written in a comment counts as well.
    const QRegularExpression severe(QStringLiteral("\\bq(C)?(Critical|Fatal)\\s*\\("));
    QStringList found;
    QDirIterator it(folder, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        int line = 0;
        for (const QByteArray &l : f.readAll().split('\n')) {
            ++line;
            if (severe.match(QString::fromUtf8(l)).hasMatch())
                found << QStringLiteral("%1:%2: %3").arg(it.filePath()).arg(line).arg(QString::fromUtf8(l.trimmed()));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

namespace {
// Its signal fires the one transition of the machine built in the trace test.
class Stepper : public QObject
{
    Q_OBJECT
signals:
    void go();
};
} // namespace

void TstProgramEntry::traceLinesKeepOrderAndText_data()
{
    // The log takes the tracer's lines directly only in the main thread's
    // running loop; elsewhere they go through the message handler.
    QTest::addColumn<bool>("inLoop");
    QTest::newRow("main loop: taken directly") << true;
    QTest::newRow("no loop: through the handler") << false;
}

void TstProgramEntry::traceLinesKeepOrderAndText()
{
    QFETCH(bool, inLoop);
    KrtTest::ClockScope clock; // the lines' time text
    // The expected lines carry this one text, so the clock must not move during the run.
    const QString time = StateTracer::timeText();
    LogPipe log;
    QVERIFY(log.ok);
    StateTracer::setLineWriter(&KrtLog::writeTraceLine);
    {
        // The inner scope destroys the tracer first, then the stepper, then the owner with its
        // machine, while the line writer and the pipe are still in place.
        QObject owner;
        owner.setObjectName("cbm");
        Stepper stepper;
        auto *m = new QStateMachine(&owner);
        m->setObjectName("m");
        auto *idle = new QState(m);
        // The quotes are part of the name on purpose: the trace must show cbm.m.idle without them.
        idle->setObjectName("\"idle\"");
        auto *busy = new QState(m);
        busy->setObjectName("busy");
        auto *t = new QSignalTransition(&stepper, &Stepper::go, idle);
        t->setObjectName("t_go");
        t->setTargetState(busy);
        m->setInitialState(idle);
        // Other records of the same pass stay where they were logged.
        connect(idle, &QState::entered, [] { qInfo("idle entered"); });
        connect(busy, &QState::entered, [] { qInfo("busy entered"); });
        StateTracer tracer;
        tracer.registerObject(m);
        tracer.startTrace();
        const auto run = [&] {
            m->start();
            // start() only posts the machine's start. Delivering it here makes idle active before
            // the signal comes; a machine that is not yet running would miss it.
            QCoreApplication::sendPostedEvents(m); // the machine's start
            emit stepper.go();
            QCoreApplication::sendPostedEvents(m);
            // Must come out last. Trace lines held back longer than ordinary records would appear
            // after it.
            qInfo("pass done");
        };
        if (inLoop) {
            // The references captured here stay valid because exec() returns before this scope
            // ends.
            QTimer::singleShot(0, [&] {
                run();
                QCoreApplication::quit();
            });
            QCoreApplication::exec();
        } else {
            run();
        }
    }
    StateTracer::setLineWriter(nullptr);
    const QByteArray all = log.take();
    const QString at = "\"" + time + " - ";
    // The records' connections were made first: they log first.
    const QStringList expected{"idle entered", at + "Entered   : cbm.m.idle\"", at + "Exited    : cbm.m.idle\"",
                               at + "Triggered : cbm.m.idle.t_go\"", "busy entered",
                               at + "Entered   : cbm.m.busy\"", "pass done"};
    QStringList got;
    const QRegularExpression record("^\\d+ - (.*)$");
    for (const QByteArray &l : all.split('\n')) {
        if (l.isEmpty())
            continue;
        const QRegularExpressionMatch m = record.match(QString::fromLatin1(l));
        QVERIFY2(m.hasMatch(), l.constData());
        // Drops the handler's time stamp, so that lines from both ways of writing compare equal.
        got << m.captured(1);
    }
    QCOMPARE(got, expected);
}

namespace {
// The child of loopPassLinesSurviveTheEnd: 2000 records in one loop pass
// (more than wait at once), then the end asked for.
int logThen(int argc, char **argv, const QByteArray &end)
{
    QCoreApplication app(argc, argv);
    KrtLog::install();
    // Logging from a timer puts the records inside a running loop pass, where they are held back
    // to be written together.
    QTimer::singleShot(0, &app, [end] {
        for (int i = 0; i < 2000; ++i)
            qInfo("pass line %d of a longer record ........", i);
        if (end == "abort")
            std::abort();
        if (end == "segv")
            *reinterpret_cast<volatile int *>(quintptr(64)) = 1; // a real fault, not the sanitizer's null check
        if (end == "fatal")
            qFatal("the end");
        if (end == "exit")
            std::exit(0);
        // Later than the idle loop writes what waits: that timer is due first.
        QTimer::singleShot(int(2 * KrtLog::idleHoldMs), [] { ::kill(::getpid(), SIGKILL); });
    });
    return app.exec();
}
} // namespace

int main(int argc, char **argv)
{
    // Decided before any application object exists, since the child makes its own. It is given an
    // argument count of 1, so Qt does not see the two private arguments.
    if (argc == 3 && qstrcmp(argv[1], "--log-then") == 0)
        return logThen(1, argv, argv[2]);
    QApplication app(argc, argv); // the tracer's hidden window is made of widgets
    TstProgramEntry tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_programentry.moc"
