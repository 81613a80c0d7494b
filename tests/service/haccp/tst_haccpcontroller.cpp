// The holding log's controller: its worker thread, the purge schedule on the
// test clock, loads into the model and the model's edges.
#include "filelogworker.h"
#include "haccpcontroller.h"
#include "testsupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
// The cabinet as the controller reads it.
struct Cabinet : QObject
{
    explicit Cabinet(bool enabled)
    {
        setProperty("haccpEnabled", enabled);
        setProperty("traysPerZone", 4);
        setProperty("zonesPerRow", 1);
    }
};

HaccpData entry(const QString &p, int bin, const QString &h = QStringLiteral("----"))
{
    return HaccpData{p, QStringLiteral("2024/03/01"), QStringLiteral("10:00:00"), h, false, bin};
}

// A log of one finished hold a day, from `newest` back `days` days, newest first.
QByteArray dailyLog(const QDate &newest, int days)
{
    QByteArrayList entries;
    for (int i = 0; i < days; ++i)
        entries << "{\"b\":1,\"d\":\"" + newest.addDays(-i).toString(QStringLiteral("yyyy/MM/dd")).toLatin1()
                       + "\",\"e\":false,\"h\":\"00:30:00\",\"p\":\"Fries\",\"t\":\"10:00:00\"}";
    return "{\"desc\":\"HACCP Data Log\",\"haccpInfo\":[" + entries.join(',') + "]}";
}

// Every request sent so far has been handled and answered.
bool loaded(HaccpController &c, bool all)
{
    QSignalSpy done(&c, &HaccpController::retrieveHaccpDataDone);
    c.retrieveAllHaccpData(all);
    return done.wait(30000);
}
} // namespace

class TestHaccpController : public QObject
{
    Q_OBJECT
private slots:
    void purgeAfterTenSecondsThenDaily()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(1709287200000LL); // 2024-03-01 10:00 UTC
        Cabinet cab(true);
        HaccpController c(&cab);
        QSignalSpy purge(&c, &HaccpController::removeOldDataSignal);
        clock->advance(9999);
        QCoreApplication::processEvents();
        QCOMPARE(purge.size(), 0);
        clock->advance(1);
        QCoreApplication::processEvents();
        QCOMPARE(purge.size(), 1);
        QDataStream s(purge.at(0).at(0).toByteArray());
        s.setByteOrder(QDataStream::BigEndian);
        QString cut;
        s >> cut;
        QCOMPARE(cut, QStringLiteral("2023/03/01"));
        QCOMPARE(c.purgeTimer()->interval(), 3600000);
        // Checked hourly, sent once a day.
        for (int h = 0; h < 23; ++h) {
            clock->advance(3600000);
            QCoreApplication::processEvents();
        }
        QCOMPARE(purge.size(), 1);
        clock->advance(2 * 3600000);
        QCoreApplication::processEvents();
        QCOMPARE(purge.size(), 2);
    }

    // A wall clock moved far ahead by mistake and set right again within a
    // day costs no entry; a year of normal use still loses its oldest day.
    void purgeAcrossClockJumps_data()
    {
        QTest::addColumn<int>("days");      // entries, one a day up to today
        QTest::addColumn<qint64>("aheadAt"); // a year ahead this long after the start; -1: never
        QTest::addColumn<qint64>("backAt");  // set right again; -1: never
        QTest::addColumn<int>("purges");
        QTest::addColumn<int>("kept");
        const qint64 h = 3600000;
        // 10 s after the start the cut-off is 2023/03/01, a day later 2023/03/02.
        QTest::newRow("a year and more, no jump") << 400 << -1LL << -1LL << 2 << 366;
        QTest::newRow("a year ahead, set back the next hour") << 60 << 5000LL << h + 5000 << 1 << 60;
        QTest::newRow("a year ahead after the first purge, back") << 400 << 2 * h << 3 * h << 2 << 366;
        // Not set right within a day: the wrong clock is taken as right.
        QTest::newRow("a year ahead for good") << 60 << 5000LL << -1LL << 1 << 0;
    }
    void purgeAcrossClockJumps()
    {
        QFETCH(int, days);
        QFETCH(qint64, aheadAt);
        QFETCH(qint64, backAt);
        QFETCH(int, purges);
        QFETCH(int, kept);
        KrtTest::TempRoot root;
        const qint64 start = 1709287200000LL; // 2024-03-01 10:00 UTC
        const qint64 year = 366LL * 86400000;
        QVERIFY(root.write("/root/haccpLogs/haccpLog.json", dailyLog(QDate(2024, 3, 1), days)));
        KrtTest::ClockScope clock(start);
        Cabinet cab(true);
        HaccpController c(&cab);
        QSignalSpy purge(&c, &HaccpController::removeOldDataSignal);
        // Minute steps over 30 hours, the clock moved as the other display's date would move it.
        for (qint64 t = 0; t < 30 * 3600000LL; t += 5000) {
            if (t == aheadAt)
                clock->setWallMs(clock->wallMs() + year);
            if (t == backAt)
                clock->setWallMs(clock->wallMs() - year);
            clock->advance(5000);
            QCoreApplication::processEvents();
        }
        QCOMPARE(purge.size(), purges);
        QVERIFY(loaded(c, true));
        QCOMPARE(c.get_totalHaccpLogListCount(), kept);
    }

    // A log that cannot be used, or a write that fails, is on the service
    // error list and the panel's state until the storage takes it again.
    void failuresReachTheErrorList_data()
    {
        QTest::addColumn<bool>("folderBlocked"); // else the journal cannot be appended to
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("rowsShown");
        QTest::newRow("haccpLogs not creatable") << true << 2 << "Holding log cannot be used: cannot create" << 0;
        QTest::newRow("a change not written") << false << 1 << "Holding log not written: " << 2;
    }
    void failuresReachTheErrorList()
    {
        QFETCH(bool, folderBlocked);
        QFETCH(int, state);
        QFETCH(QString, notice);
        QFETCH(int, rowsShown);
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(1709287200000LL);
        if (folderBlocked) {
            QVERIFY(root.write("/root/haccpLogs", "a file in the folder's place"));
        } else {
            QVERIFY(root.write("/root/haccpLogs/haccpLog.json", dailyLog(QDate(2024, 3, 1), 1)));
            QVERIFY(QDir().mkpath(root.path("/root/haccpLogs/haccpLog.journal")));
        }
        Cabinet cab(true);
        HaccpController c(&cab);
        QSignalSpy shown(&c, &HaccpController::serviceNotice);
        QSignalSpy cleared(&c, &HaccpController::serviceNoticeCleared);
        c.logDataEntry(entry("while failing", 3));
        QVERIFY(shown.wait(30000));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), HaccpController::noticeKey());
        QVERIFY2(shown.at(0).at(1).toString().startsWith(notice), qPrintable(shown.at(0).at(1).toString()));
        QCOMPARE(c.get_haccpLogState(), state);
        // The rows of a log kept in memory are shown, and the state says so.
        QVERIFY(loaded(c, true));
        QCOMPARE(c.get_haccpLogListCount(), rowsShown);
        QCOMPARE(c.get_haccpLogState(), state);
        QCOMPARE(shown.size(), 1); // once, not at every request
        QVERIFY(cleared.isEmpty());

        QFile::remove(root.path("/root/haccpLogs"));
        QDir(root.path("/root/haccpLogs/haccpLog.journal")).removeRecursively();
        clock->advance(c.retryTimer()->interval());
        QVERIFY(cleared.wait(30000));
        QCOMPARE(cleared.at(0).at(0).toString(), HaccpController::noticeKey());
        QCOMPARE(c.get_haccpLogState(), 0);
        const QJsonArray stored = FileLogWorker::storedEntries();
        QCOMPARE(stored.size(), rowsShown ? rowsShown : 1);
        QCOMPARE(stored.at(0).toObject().value("p").toString(), QStringLiteral("while failing"));
        QVERIFY(!c.retryTimer()->isActive());
    }

    void disabledHasNoWorker()
    {
        KrtTest::TempRoot root;
        Cabinet cab(false);
        HaccpController c(&cab);
        QVERIFY(!c.worker());
        QVERIFY(!c.workerThread()->isRunning());
        QVERIFY(!c.purgeTimer()->isActive());
        c.logDataEntry(entry("x", 1));
        c.retrieveAllHaccpData(true);
        QVERIFY(!c.get_haccpLoading());
        QCOMPARE(c.get_haccpDataModel()->rowCount(), 0);
        QVERIFY(!QFile::exists(root.path("/root/haccpLogs/haccpLog.json")));
    }

    void loadsIntoTheModel_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("rows");
        QTest::newRow("first 250") << false << 250;
        QTest::newRow("all") << true << 400;
    }
    void loadsIntoTheModel()
    {
        QFETCH(bool, all);
        QFETCH(int, rows);
        KrtTest::TempRoot root;
        Cabinet cab(true);
        HaccpController c(&cab);
        QCOMPARE(c.workerThread()->objectName(), QStringLiteral("HaccpWorkerThread"));
        for (int i = 0; i < 400; ++i) {
            const HaccpData open = entry(QString::number(i), i % 20);
            HaccpData done = open;
            done.HoldDurationStr = QStringLiteral("00:30:00");
            c.logDataEntry(open);
            c.removeStartDataLogEntry(done);
            c.logDataEntry(done);
        }
        QSignalSpy count(&c, &HaccpController::haccpLogListCountChanged);
        QVERIFY(loaded(c, all));
        QVERIFY(!c.get_haccpLoading());
        QCOMPARE(c.get_haccpLogListCount(), rows);
        QCOMPARE(c.get_totalHaccpLogListCount(), 400);
        HaccpDataModel *m = c.get_haccpDataModel();
        QCOMPARE(m->rowCount(), rows);
        QCOMPARE(m->getData(0, 0).toString(), QStringLiteral("399"));
        QCOMPARE(m->getData(0, 1).toString(), QStringLiteral("03/01"));
        QCOMPARE(m->getData(0, 2).toString(), QStringLiteral("10:00"));
        QCOMPARE(m->getData(0, 3).toString(), QStringLiteral("00:30"));
        QCOMPARE(m->getData(0, 4).toBool(), false);
        QCOMPARE(m->getData(0, 5).toInt(), 399 % 20);
        QVERIFY(!m->getData(0, 6).isValid());
        QVERIFY(!m->getData(rows, 0).isValid());
        QVERIFY(!m->getData(-1, 0).isValid());
        // A second load replaces the rows.
        QVERIFY(loaded(c, all));
        QCOMPARE(m->rowCount(), rows);
        QCOMPARE(m->roleNames().value(257), QByteArray("name"));
        QCOMPARE(m->roleNames().value(262), QByteArray("binNumber"));
    }

    void exportThroughTheThread()
    {
        KrtTest::TempRoot root;
        QVERIFY(QDir().mkpath(root.path("/media/sda1")));
        Cabinet cab(true);
        QObject config(&cab);
        config.setObjectName(QStringLiteral("configManager"));
        config.setProperty("serialNumber", QStringLiteral("SN-42/x"));
        HaccpController c(&cab);
        c.logDataEntry(entry("Fries", 5, QStringLiteral("00:05:00")));
        QSignalSpy done(&c, &HaccpController::exportHaccpLogDone);
        c.exportHaccpLog();
        QVERIFY(done.wait(30000));
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("OK"));
        const QStringList files = QDir(root.path("/media/sda1")).entryList({QStringLiteral("holdingLog_SN-42x_*.csv")});
        QCOMPARE(files.size(), 1);
        QVERIFY(root.read("/media/sda1/" + files.at(0)).contains("Fries,2,"));
    }
};

QTEST_GUILESS_MAIN(TestHaccpController)
#include "tst_haccpcontroller.moc"
