// The Wi-Fi statistics log files: the text format, packing with the real
// tar, the 48-archive limit, export to the stick that keeps what it could
// not copy, list and clear.
#include "roleitemmodel.h"
#include "testsupport.h"
#include "wifimonitor.h"

#include <QtTest>

class TstWifiLogs : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;

    static qint64 at(int y, int mo, int d, int h, int mi, int s)
    {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch();
    }
    QStringList logs() const
    {
        return QDir(m_root->path("/var/log")).entryList({"wifiStatsLog*"}, QDir::Files, QDir::Name);
    }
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
        m_clock.reset(new KrtTest::ClockScope(at(2026, 7, 3, 14, 5, 9)));
        m_tools->addTool("sync");
        QDir().mkpath(m_root->path("/var/log"));
        QVERIFY(m_root->write("/var/log/syslog", "other log\n"));
    }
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
        log->appendItem(false, "a,b", "", 0, 0, "26/07/03,14:04:59");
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
        QTRY_COMPARE(m_tools->calls("sync").size(), 1);

        // An empty table still gives an empty file and its archive.
        m.wifiStatsLogClear();
        QCOMPARE(log->rowCount(), 0);
        QCOMPARE(log->model()->roleNames().value(258), QByteArray("apConnectedFlag")); // the roles stay
        QVERIFY(!log->model()->headerData(0, Qt::Horizontal).toString().startsWith("AP")); // the titles go
        m_clock->clock()->advance(1000);
        m.saveWifiStats();
        QVERIFY(saved.wait(30000));
        QCOMPARE(logs().size(), 2);
        QCOMPARE(logs().last(), QString("wifiStatsLog_260703-140510.txt.tgz"));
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
        QCOMPARE(m_tools->argv("tar").value(0),
                 (QStringList{"-cvzf", m_root->path("/var/log/") + "wifiStatsLog_260703-140509.txt.tgz", "-C",
                              m_root->path("/var/log/"), "wifiStatsLog_260703-140509.txt"}));
    }

    void unwritableFolder()
    {
        QDir(m_root->path("/var/log")).removeRecursively();
        WifiMonitor m(nullptr);
        QSignalSpy saved(&m, &WifiMonitor::wifiStatsSaved);
        KrtTest::LogCapture cap;
        m.saveWifiStats();
        QCOMPARE(saved.count(), 1);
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
        QCOMPARE(logs(), before.mid(present - left)); // the newest stay
        QVERIFY(QFile::exists(m_root->path("/var/log/syslog")));
    }

    void saveKeeps48()
    {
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
        QCOMPARE(m_root->read("/media/sda1/wifiStatsLog_260110-000000.txt.tgz"), QByteArray("x"));
        QCOMPARE(m_root->read("/media/sda1/wifiStatsLog_260111-000000.txt.tgz"), QByteArray("old"));
        QCOMPARE(QDir(m_root->path("/media/sda1")).entryList({"*.part"}, QDir::Files), QStringList());
        QCOMPARE(m_tools->calls("sync").size(), 1); // before any source went
    }

    void exportWithoutStickKeepsAll()
    {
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
