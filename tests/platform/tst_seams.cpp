#include "krtclock.h"
#include "krtpaths.h"
#include "krtrefusallog.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class TstSeams : public QObject
{
    Q_OBJECT
private slots:
    void paths_data();
    void paths();
    void toolLookup();
    void hostChangingToolsNeedStandIns_data();
    void hostChangingToolsNeedStandIns();
    void processResults_data();
    void processResults();
    void processArgumentsAreNotShellText();
    void testClockTimers();
    void testClockStallKeepsWallTime();
    void atomicWriteSurvivesKill();
    void saverChain();
    void saverReportsFailedMove();
    void saverQueuesOverlappingSaves();
    void saverGoneDuringASave();
    void refusalLogForgetsAGoneClock();
};

void TstSeams::paths_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("board") << "" << "/root/config.txt" << "/root/config.txt";
    QTest::newRow("root set") << "/tmp/x" << "/root/config.txt" << "/tmp/x/root/config.txt";
    // The slash ending the root and the one starting the path must merge into one.
    QTest::newRow("trailing slash") << "/tmp/x/" << "/media/sda1" << "/tmp/x/media/sda1";
    QTest::newRow("relative stays") << "/tmp/x" << "menu.json" << "menu.json";
}

void TstSeams::paths()
{
    QFETCH(QString, root);
    QFETCH(QString, in);
    QFETCH(QString, out);
    KrtPaths::setRoot(root);
    QCOMPARE(KrtPaths::path(in), out);
    // The root outlives this call, so it goes back to empty for whatever runs next.
    KrtPaths::setRoot(QString());
}

void TstSeams::toolLookup()
{
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    QCOMPARE(KrtTools::program("/bin/sync"), tools.dir() + "/sync");
    QCOMPARE(KrtTools::program("/bin/mv"), QString("/bin/mv"));
    QCOMPARE(KrtTools::program("aplay"), QString("aplay"));
}

// In a test or the simulation a call that would change the host (its network,
// clock, mixer or mounts) runs only as a stand-in; reading calls run as they are.
void TstSeams::hostChangingToolsNeedStandIns_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("runs");
    QTest::newRow("amixer sets the loudness") << "/usr/bin/amixer" << QStringList{"-q", "sset", "Master", "80%"} << false;
    QTest::newRow("hwclock from the system") << "/sbin/hwclock" << QStringList{"--utc", "--systohc"} << false;
    QTest::newRow("date sets") << "/bin/date" << QStringList{"122009302026.00"} << false;
    // The arguments decide, not the program: date with a "+" format only reads and may run, while
    // date with a bare time stamp is refused.
    QTest::newRow("date reads") << "/bin/date" << QStringList{"+%s"} << true;
    QTest::newRow("mount a stick") << "/bin/mount" << QStringList{"/dev/sda1", "/media/sda1"} << false;
    // Without arguments mount only prints what is mounted, so it counts as reading.
    QTest::newRow("mount lists") << "/bin/mount" << QStringList{} << true;
    QTest::newRow("ifdown") << "/sbin/ifdown" << QStringList{"wlan0"} << false;
    QTest::newRow("nmcli takes a device down") << "/usr/bin/nmcli" << QStringList{"device", "disconnect", "wlan0"} << false;
    QTest::newRow("nmcli brings a device up") << "/usr/bin/nmcli" << QStringList{"device", "connect", "wlan0"} << false;
    QTest::newRow("nmcli lists") << "/usr/bin/nmcli" << QStringList{"-t", "device", "status"} << true;
    QTest::newRow("route reads") << "/sbin/route" << QStringList{"-n"} << true;
    QTest::newRow("sync") << "/bin/sync" << QStringList{} << true;
}

void TstSeams::hostChangingToolsNeedStandIns()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    QFETCH(bool, runs);
    KrtTest::ToolDir tools; // a tool folder without this tool's stand-in
    // An empty string is the refusal; a reading call gets its own path back, even though a tool
    // folder is in force.
    QCOMPARE(KrtTools::programFor(tool, args), runs ? tool : QString());
    tools.addTool(QFileInfo(tool).fileName());
    QCOMPARE(KrtTools::programFor(tool, args), tools.dir() + "/" + QFileInfo(tool).fileName());
}

void TstSeams::processResults_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("timedOut");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("success with output") << "echo hello" << 10000 << true << 0 << false << QByteArray("hello\n");
    QTest::newRow("failure exit code") << "exit 3" << 10000 << false << 3 << false << QByteArray();
    // With exec the sleep takes the place of the script's shell, so ending the tool ends the sleep
    // too and leaves no orphan behind.
    QTest::newRow("hangs past its time-out") << "exec sleep 30" << 100 << false << -1 << true << QByteArray();
}

void TstSeams::processResults()
{
    QFETCH(QString, body);
    QFETCH(int, timeoutMs);
    QFETCH(bool, ok);
    QFETCH(int, exitCode);
    QFETCH(bool, timedOut);
    QFETCH(QByteArray, out);
    KrtTest::ToolDir tools;
    tools.addTool("tool", body);
    int calls = 0;
    KrtProcessResult res;
    QObject ctx;
    KrtProcess::run("/usr/bin/tool", {"a"}, &ctx, [&](const KrtProcessResult &r) { ++calls; res = r; }, timeoutMs);
    // The limit lies above the 10 s process time-out of the first two rows, so the process's own
    // result comes before this wait gives up.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 15000);
    QCOMPARE(res.ok(), ok);
    QCOMPARE(res.timedOut, timedOut);
    // After a time-out the exit code has no meaning; the -1 in that row is only a filler.
    if (!timedOut)
        QCOMPARE(res.exitCode, exitCode);
    QCOMPARE(res.out, out);
}

void TstSeams::processArgumentsAreNotShellText()
{
    KrtTest::ToolDir tools;
    // The brackets make argument borders visible: a value split at its space would print as [a][b]
    // instead of [a b].
    tools.addTool("echoargs", "for a in \"$@\"; do printf '[%s]' \"$a\"; done");
    KrtProcessResult res;
    bool done = false;
    QObject ctx;
    KrtProcess::run("echoargs", {"a b", "$(touch pwned)", ";rm -rf x"}, &ctx,
                    [&](const KrtProcessResult &r) { res = r; done = true; });
    QTRY_VERIFY(done);
    QCOMPARE(res.out, QByteArray("[a b][$(touch pwned)][;rm -rf x]"));

    // Reset first, or the next wait would pass on the earlier result.
    done = false;
    KrtProcess::run("/nonexistent/tool", {}, &ctx, [&](const KrtProcessResult &r) { res = r; done = true; });
    QTRY_VERIFY(done);
    // A program that can't be started still gets its callback; started tells this apart from a
    // tool that ran and failed.
    QVERIFY(!res.started);
}

void TstSeams::testClockTimers()
{
    KrtTest::ClockScope clock;
    KrtTimer periodic;
    periodic.setInterval(1000);
    KrtTimer once;
    once.setSingleShot(true);
    once.setInterval(2500);
    QList<qint64> fired;
    connect(&periodic, &KrtTimer::timeout, [&]() { fired << clock->monotonicMs(); });
    // One-shot firings are stored as negative times so that one list shows both timers and their
    // order. Stopping the periodic timer here also tests a stop made from inside another timer's
    // callback.
    connect(&once, &KrtTimer::timeout, [&]() { fired << -clock->monotonicMs(); periodic.stop(); });
    periodic.start();
    once.start();
    clock->advance(999);
    QVERIFY(fired.isEmpty());
    clock->advance(1);
    QCOMPARE(fired, QList<qint64>({1000}));
    clock->advance(5000);
    // The clock goes from 1000 to 6000 but stops at each due time: the periodic timer sees 2000,
    // the one-shot sees 2500 and stops it, so no 3000 follows.
    QCOMPARE(fired, QList<qint64>({1000, 2000, -2500}));
    QVERIFY(!periodic.isActive());
    QVERIFY(!once.isActive());
    QCOMPARE(clock->monotonicMs(), 6000);
}

void TstSeams::testClockStallKeepsWallTime()
{
    KrtTest::ClockScope clock(1000000);
    KrtTimer t;
    int n = 0;
    connect(&t, &KrtTimer::timeout, [&]() { ++n; });
    t.start(1000);
    // stall() moves the time on without running timers; they wait for fireDue().
    clock->stall(10000); // the main thread was busy for 10 s
    QCOMPARE(n, 0);
    QCOMPARE(clock->wallMs(), 1010000);
    clock->fireDue();
    // Ten periods of 1000 ms have passed, yet they collapse into one call.
    QCOMPARE(n, 1); // a late timer fires once, like a QTimer
}

void TstSeams::atomicWriteSurvivesKill()
{
    KrtTest::TempRoot root;
    const QString path = root.path("/root/file.txt");
    // The contents differ in both letter and length, so a cut, empty or mixed file equals neither.
    const QByteArray a(512 * 1024, 'A');
    const QByteArray b(700 * 1024, 'B');
    // The first content must be in place before any kill; otherwise a child killed early could
    // leave no file at all.
    QVERIFY(KrtSafeFile::writeAtomic(path, a));
    QRandomGenerator rng(7);
    for (int round = 0; round < 25; ++round) {
        int pfd[2];
        QVERIFY(::pipe(pfd) == 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pfd[0]);
            // The child never leaves this loop; only the kill ends it. It sends one byte before
            // each write and starts with b, so the first write already changes the file.
            for (int i = 0;; ++i) {
                const char c = 'x';
                (void)!::write(pfd[1], &c, 1);
                KrtSafeFile::writeAtomic(path, (i & 1) ? a : b);
            }
        }
        ::close(pfd[1]);
        // Gives 1 to 5. Having read byte n, the parent knows that n - 1 writes have ended and that
        // the next was about to start, so the kill lands at varying points of the work.
        const int steps = int(rng.bounded(1, 6));
        char c;
        for (int i = 0; i < steps; ++i)
            QVERIFY(::read(pfd[0], &c, 1) == 1);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(pfd[0]);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray got = f.readAll();
        // Either content is right, since the kill may come before or after the replacement. The
        // file left here is the starting point of the next round.
        QVERIFY2(got == a || got == b, qPrintable(QString("round %1: %2 bytes").arg(round).arg(got.size())));
    }
}

void TstSeams::saverChain()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    tools.addTool("mv", "exec /bin/mv \"$@\"");
    KrtFileSaver saver;
    const QString path = root.path("/root/menu.json");
    bool ok = false;
    int done = 0;
    saver.save(path, "{}", [&](bool r, const QString &) { ok = r; ++done; });
    QTRY_COMPARE(done, 1);
    QVERIFY(ok);
    QCOMPARE(root.read("/root/menu.json"), QByteArray("{}"));
    QVERIFY(!QFile::exists(path + ".New"));
    // One save takes two sync runs and one move from the ".New" file onto the target.
    QCOMPARE(tools.calls("sync").size(), 2);
    QCOMPARE(tools.calls("mv"), QStringList({path + ".New " + path}));
}

void TstSeams::saverReportsFailedMove()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    // The failing move leaves the target alone, so the old content must still be there afterwards.
    tools.addTool("mv", "exit 1");
    root.write("/root/menu.json", "old");
    KrtFileSaver saver;
    QSignalSpy saved(&saver, &KrtFileSaver::saved);
    saver.save(root.path("/root/menu.json"), "new");
    QVERIFY(saved.wait(10000));
    // The signal carries the path, the success flag and the error text, in that order.
    QCOMPARE(saved.at(0).at(1).toBool(), false);
    QVERIFY(saved.at(0).at(2).toString().contains("mv"));
    QCOMPARE(root.read("/root/menu.json"), QByteArray("old"));
}

void TstSeams::saverQueuesOverlappingSaves()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    // The stand-in checks that no other save is between its .New and the move.
    tools.addTool("mv", "exec /bin/mv \"$@\"");
    KrtFileSaver saver;
    const QString path = root.path("/root/dayParts.json");
    QList<bool> results;
    // All five are asked for before the event loop runs. "0" is in flight, "1" to "4" wait, and
    // only "4" is written after it; still, each callback reports success, including those whose
    // content was replaced while waiting.
    for (int i = 0; i < 5; ++i)
        saver.save(path, QByteArray::number(i), [&](bool ok, const QString &) { results << ok; });
    // Made after the requests, the spy relies on idle being emitted no earlier than the event loop
    // run inside wait().
    QSignalSpy idle(&saver, &KrtFileSaver::idle);
    QVERIFY(idle.wait(10000));
    QCOMPARE(results, QList<bool>({true, true, true, true, true}));
    QCOMPARE(root.read("/root/dayParts.json"), QByteArray("4"));
    // First in flight, the rest coalesced into one follow-up save.
    QCOMPARE(tools.calls("mv").size(), 2);
}

void TstSeams::saverGoneDuringASave()
{
    // The program ends while a save waits for its sync: the tool is killed and
    // no report reaches the saver that is being destroyed.
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    // A sync that doesn't return by itself holds the save at this step while the saver is
    // destroyed.
    tools.addTool("sync", "exec sleep 30");
    tools.addTool("mv");
    int reports = 0;
    {
        KrtFileSaver saver;
        saver.save(root.path("/root/config.txt"), "x", [&](bool, const QString &) { ++reports; });
        // Leaving the block before sync has started would test a different moment of the save.
        QTRY_VERIFY_WITH_TIMEOUT(tools.calls("sync").size() == 1, 10000);
    }
    // Gives a report that was already queued the chance to arrive, so that the zero below means
    // something.
    QCoreApplication::processEvents();
    QCOMPARE(reports, 0);
}

// A refusal is logged once a second per kind; a test clock made where the
// last one was, starting at the same time, is a new clock all the same.
void TstSeams::refusalLogForgetsAGoneClock()
{
    // Raw storage lets both rounds build their clock at the same address, so neither the pointer
    // nor the start time can tell the second clock from the first.
    alignas(TestClock) unsigned char place[sizeof(TestClock)];
    for (int round = 0; round < 2; ++round) {
        auto *clock = new (place) TestClock;
        KrtClock::setInstance(clock);
        // In round two this fails if the log still holds the time of the first clock's message.
        QVERIFY(KrtRefusalLog::warn("seams-kind", QStringLiteral("refused once")));
        QVERIFY(!KrtRefusalLog::warn("seams-kind", QStringLiteral("refused again within the second")));
        // The clock is taken out of use before it is destroyed, so nothing can read it in between.
        // Placement new needs the explicit destructor call; the storage itself isn't freed.
        KrtClock::setInstance(nullptr);
        clock->~TestClock();
    }
}

QTEST_GUILESS_MAIN(TstSeams)
#include "tst_seams.moc"
