// The Wi-Fi statistics log files: the text format, packing with the real
// tar, a save killed at any moment, the 48-archive limit, export to the
// stick that keeps what it could not copy, list and clear.
#include "childkill.h"
#include "roleitemmodel.h"
#include "testsupport.h"
#include "wifimonitor.h"
#include "wifisavefill.h"

#include <QRandomGenerator>
#include <QtTest>

class TstWifiLogs : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;

    // The time is taken as local time, since the log names and the expected strings are in local
    // time too.
    static qint64 at(int y, int mo, int d, int h, int mi, int s)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch();
    }
    // The names carry date and time as yyMMdd-HHmmss, so sorting by name sorts by age: first() is
    // the oldest log and last() the newest. The hidden .part files do not match the pattern.
    QStringList logs() const
    {
        return QDir(m_root->path("/var/log")).entryList({"wifiStatsLog*"}, QDir::Files, QDir::Name);
    }
    // Names run from 260110 upwards, one day number for each log: i = 0 gives 260110, i = 49 gives
    // 260159. The latter is no real date, but the order of the names is what counts here. Beyond n
    // = 90 the number would get a third digit and that order would break. A failing QVERIFY leaves
    // just this helper, not the test that called it.
    void makeLogs(int n)
    {
        for (int i = 0; i < n; ++i)
            QVERIFY(m_root->write(QString("/var/log/wifiStatsLog_2601%1-000000.txt.tgz").arg(i + 10, 2, 10, QChar('0')),
                                  "x"));
    }

private slots:
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        // The fixed time 2026-07-03 14:05:09 is where the name wifiStatsLog_260703-140509 in the
        // tests comes from.
        m_clock.reset(new KrtTest::ClockScope(at(2026, 7, 3, 14, 5, 9)));
        m_tools->addTool("sync");
        QDir().mkpath(m_root->path("/var/log"));
        // A neighbour in the log folder that does not match the log pattern; limit() checks that
        // it outlives the removal of old logs.
        QVERIFY(m_root->write("/var/log/syslog", "other log\n"));
    }
    // Taken down in the reverse order of init(), so the root folder is deleted last.
    void cleanup()
    {
        m_clock.reset();
        m_tools.reset();
        m_root.reset();
    }

    void saveWithRealTar()
    {
        WifiMonitor m(nullptr);
        WifiStatsDataLog *log = m.get_wifiStatsDataLog();
        log->appendItem(true, "kitchen", "00:11:22:33:44:55", 0.757, 86, "26/07/03,14:04:49");
        // Fields are written without quotes or escapes, so the name "a,b" adds a comma to its line
        // and the empty address leaves two commas in a row. The expected text below fixes that
        // format.
        log->appendItem(false, "a,b", "", 0, 0, "26/07/03,14:04:59");
        // Whole numbers are written without a decimal part: 1 and 100, not 1.0 and 100.0.
        log->appendItem(true, "kitchen", "00:11:22:33:44:55", 1, 100, "26/07/03,14:05:09");
        QSignalSpy saved(&m, &WifiMonitor::wifiStatsSaved);
        m.saveWifiStats();
        QVERIFY(saved.wait(30000));
        QCOMPARE(saved.at(0).at(0).toBool(), true);
        QCOMPARE(logs(), QStringList{"wifiStatsLog_260703-140509.txt.tgz"});
        QCOMPARE(m.wifiLogsList(), logs());
        QProcess tar;
        tar.start("tar", {"-xzOf", m_root->path("/var/log/wifiStatsLog_260703-140509.txt.tgz"),
                          "wifiStatsLog_260703-140509.txt"});
        QVERIFY(tar.waitForFinished(30000));
        QCOMPARE(tar.exitCode(), 0);
        QCOMPARE(tar.readAllStandardOutput(), QByteArray("true,kitchen,00:11:22:33:44:55,0.757,86,26/07/03,14:04:49\n"
                                                         "false,a,b,,0,0,26/07/03,14:04:59\n"
                                                         "true,kitchen,00:11:22:33:44:55,1,100,26/07/03,14:05:09\n"));
        QCOMPARE(log->rowCount(), 3); // saving keeps the table
        // Polled and not compared at once, as the call may be recorded later than the saved
        // signal.
        QTRY_COMPARE(m_tools->calls("sync").size(), 1);

        // An empty table still gives an empty file and its archive.
        m.wifiStatsLogClear();
        QCOMPARE(log->rowCount(), 0);
        QCOMPARE(log->model()->roleNames().value(258), QByteArray("apConnectedFlag")); // the roles stay
        QVERIFY(!log->model()->headerData(0, Qt::Horizontal).toString().startsWith("AP")); // the titles go
        // One second further gives the second file a name of its own, 260703-140510; without it
        // the new log would have the name of the first and the count of 2 could not be reached.
        m_clock->clock()->advance(1000);
        m.saveWifiStats();
        QVERIFY(saved.wait(30000));
        QCOMPARE(logs().size(), 2);
        QCOMPARE(logs().last(), QString("wifiStatsLog_260703-140510.txt.tgz"));
    }

    // Killed at any moment while saving (the statistics of a full table), the
    // program leaves the old or the new version of each log file, whole:
    // the text written power-safely, the archive packed under a hidden name
    // and renamed into place once synced, the text removed only after that.
    void killedWhileSaving()
    {
        WifiStatsDataLog scratch;
        // The two contents a log may hold, as complete bytes. A file that equals neither is a mix
        // of two saves or was cut short.
        const QByteArray texts[2] = {fillWifiStats(&scratch, 0), fillWifiStats(&scratch, 1)};
        // The child has to save under this one name as well: a log called anything but this or
        // this plus .tgz fails the comparison in the loop.
        const QString name = "wifiStatsLog_260703-140509.txt";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KRT_ROOT", m_root->root());
        env.insert("KRT_TOOL_DIR", m_tools->dir());
        const quint32 seed = QRandomGenerator::global()->generate();
        // Logging the seed lets a failed run be repeated with the same series of kill counts,
        // though not with the same timing inside the child.
        qInfo() << "kill points from seed" << seed;
        QRandomGenerator rnd(seed);
        int seenArchives = 0, seenTexts = 0;
        // Kept over the rounds, unlike saved: the root is not emptied between them, so a log
        // written in one round must still be there, in its old or new version, after a kill in a
        // later one.
        bool hadLogs = false;
        for (int round = 0; round < 20; ++round) {
            bool saved = false; // at least one save has ended before the kill
            // The kill comes after 1 to 400 counted lines, as bounded(400) gives 0 to 399. The
            // predicate does two jobs: it tells which lines count, the ticks and the ends of
            // saves, and it notes in saved that a save has ended.
            const QString problem = KrtTest::killAfterLines(
                QStringLiteral(KRT_WIFISAVECHILD), {}, env, 1 + int(rnd.bounded(400)),
                [&saved](const QByteArray &l) {
                    saved = saved || l.endsWith(" ok\n");
                    return l == "tick\n" || l.endsWith(" ok\n");
                },
                true);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
            const QString where = QStringLiteral("round %1: ").arg(round);
            // Once a save has ended there is always a log: the old one stays until the new one is in place.
            hadLogs = hadLogs || saved;
            QVERIFY2(!hadLogs || !logs().isEmpty(), qPrintable(where + "no log at all"));
            for (const QString &log : logs()) {
                QByteArray content;
                if (log == name) {
                    content = m_root->read("/var/log/" + name);
                    ++seenTexts;
                } else {
                    QCOMPARE(log, name + ".tgz");
                    QProcess tar;
                    tar.start("tar", {"-xzOf", m_root->path("/var/log/" + log), name});
                    QVERIFY(tar.waitForFinished(30000));
                    // tar ends with an error on a shortened gzip stream, so exit code 0 shows that
                    // the archive is whole before its content is compared.
                    QVERIFY2(tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0,
                             qPrintable(where + "archive cut: " + tar.readAllStandardError()));
                    content = tar.readAllStandardOutput();
                    ++seenArchives;
                }
                QVERIFY2(content == texts[0] || content == texts[1], qPrintable(where + log + " mixed or short"));
            }
        }
        qInfo() << "archives seen:" << seenArchives << "texts seen:" << seenTexts;
        // Without an archive in any round the checks above would have passed without testing the
        // packing. The number of texts is just reported, since a kill may never hit the short time
        // in which a text file stands there.
        QVERIFY(seenArchives > 0);
    }

    // A failed packing keeps the text file, which then counts as a log.
    void failedTarKeepsTheText()
    {
        m_tools->addTool("tar", "exit 2");
        WifiMonitor m(nullptr);
        m.get_wifiStatsDataLog()->appendItem(true, "kitchen", "", 0.5, 50, "26/07/03,14:05:09");
        QSignalSpy saved(&m, &WifiMonitor::wifiStatsSaved);
        m.saveWifiStats();
        QVERIFY(saved.wait(30000));
        QCOMPARE(saved.at(0).at(0).toBool(), false);
        QCOMPARE(logs(), QStringList{"wifiStatsLog_260703-140509.txt"});
        // The process id is part of the hidden name. The save runs in this process, so the test
        // can work the name out from its own id.
        const QString part = QString(".wifiStatsLog_260703-140509.txt.tgz.%1.part").arg(QCoreApplication::applicationPid());
        // With -C and a bare file name the archive holds the text file without a folder path,
        // which is also how the tests that unpack it ask for it.
        QCOMPARE(m_tools->argv("tar").value(0), (QStringList{"-cvzf", m_root->path("/var/log/") + part, "-C",
                                                             m_root->path("/var/log/"), "wifiStatsLog_260703-140509.txt"}));
        QVERIFY(!QFile::exists(m_root->path("/var/log/") + part));
    }

    void unwritableFolder()
    {
        // A missing folder makes the open fail even for root, whom permission bits would not stop.
        QDir(m_root->path("/var/log")).removeRecursively();
        WifiMonitor m(nullptr);
        QSignalSpy saved(&m, &WifiMonitor::wifiStatsSaved);
        KrtTest::LogCapture cap;
        m.saveWifiStats();
        QVERIFY(saved.wait(30000));
        QCOMPARE(saved.at(0).at(0).toBool(), false);
        QVERIFY(cap.lines().filter("Unable to Open File !!!").size() == 1);
    }

    void limit_data()
    {
        QTest::addColumn<int>("present");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("left");
        QTest::newRow("50, 48") << 50 << 48 << 48;
        QTest::newRow("48, 48") << 48 << 48 << 48;
        QTest::newRow("3, 0") << 3 << 0 << 0;
        QTest::newRow("0, 48") << 0 << 48 << 0;
    }
    void limit()
    {
        QFETCH(int, present);
        QFETCH(int, limit);
        QFETCH(int, left);
        makeLogs(present);
        WifiMonitor m(nullptr);
        const QStringList before = logs();
        m.limitNumberOfWifiLogs(limit);
        // The logs are sorted from old to new, so skipping the first present - left names leaves
        // the expected ones: with 50 present and 48 left, mid(2) drops the two oldest.
        QCOMPARE(logs(), before.mid(present - left)); // the newest stay
        QVERIFY(QFile::exists(m_root->path("/var/log/syslog")));
    }

    void saveKeeps48()
    {
        // With the log saved below there are 51, so three have to go: days 10, 11 and 12. That
        // makes 260113 the first name left and shows that the new archive counts towards the 48.
        makeLogs(50);
        WifiMonitor m(nullptr);
        QSignalSpy saved(&m, &WifiMonitor::wifiStatsSaved);
        m.saveWifiStats();
        QVERIFY(saved.wait(30000));
        QCOMPARE(logs().size(), 48);
        QCOMPARE(logs().first(), QString("wifiStatsLog_260113-000000.txt.tgz")); // three oldest gone
        QCOMPARE(logs().last(), QString("wifiStatsLog_260703-140509.txt.tgz"));
    }

    // A source goes only once its copy is renamed into place and the stick
    // synced; a sync that fails keeps every log here.
    void exportMovesWhatItCopied_data()
    {
        QTest::addColumn<int>("syncRc");
        QTest::addColumn<int>("moved");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QStringList>("kept");
        const QString a = "wifiStatsLog_260110-000000.txt.tgz", b = "wifiStatsLog_260111-000000.txt.tgz",
                      c = "wifiStatsLog_260112-000000.txt.tgz";
        // Of the three logs b is already on the stick and counts as failed, which leaves 2 moved
        // and 1 failed. In the next row the sync fails, and a and c count as failed too although
        // they were copied: 0 and 3.
        QTest::newRow("synced") << 0 << 2 << 1 << QStringList{b};
        QTest::newRow("sync fails: all kept") << 1 << 0 << 3 << QStringList{a, b, c};
    }
    void exportMovesWhatItCopied()
    {
        QFETCH(int, syncRc);
        QFETCH(int, moved);
        QFETCH(int, failed);
        QFETCH(QStringList, kept);
        m_tools->addTool("sync", QString("exit %1").arg(syncRc));
        makeLogs(3);
        QDir().mkpath(m_root->path("/media/sda1"));
        // Already on the stick: not overwritten, so it stays here too.
        QVERIFY(m_root->write("/media/sda1/wifiStatsLog_260111-000000.txt.tgz", "old"));
        WifiMonitor m(nullptr);
        QSignalSpy done(&m, &WifiMonitor::wifiLogsExported);
        m.exportWifiLogs();
        QVERIFY(done.wait(30000));
        QCOMPARE(done.at(0).at(0).toInt(), moved);
        QCOMPARE(done.at(0).at(1).toInt(), failed);
        QCOMPARE(logs(), kept);
        // Holds for both rows: after a failed sync the copy may stay on the stick while its source
        // is kept as well.
        QCOMPARE(m_root->read("/media/sda1/wifiStatsLog_260110-000000.txt.tgz"), QByteArray("x"));
        QCOMPARE(m_root->read("/media/sda1/wifiStatsLog_260111-000000.txt.tgz"), QByteArray("old"));
        QCOMPARE(QDir(m_root->path("/media/sda1")).entryList({"*.part"}, QDir::Files), QStringList());
        // One sync serves the whole export, not one for each file.
        QCOMPARE(m_tools->calls("sync").size(), 1); // before any source went
    }

    void exportWithoutStickKeepsAll()
    {
        // No /media/sda1 is created here, so both logs count as failed and stay where they are.
        makeLogs(2);
        WifiMonitor m(nullptr);
        QSignalSpy done(&m, &WifiMonitor::wifiLogsExported);
        m.exportWifiLogs();
        QVERIFY(done.wait(30000));
        QCOMPARE(logs().size(), 2);
        QCOMPARE(done.at(0).at(1).toInt(), 2);
    }

    void exportOfNothingOnlySyncs()
    {
        // With no logs and no stick the export still has to report its end, with 0 moved, or a
        // caller waiting for the signal would hang.
        WifiMonitor m(nullptr);
        QSignalSpy done(&m, &WifiMonitor::wifiLogsExported);
        m.exportWifiLogs();
        QVERIFY(done.wait(30000));
        QCOMPARE(done.at(0).at(0).toInt(), 0);
        QTRY_COMPARE(m_tools->calls("sync").size(), 1);
    }
};

QTEST_GUILESS_MAIN(TstWifiLogs)
#include "tst_wifilogs.moc"
