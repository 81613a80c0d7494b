// The holding log's controller: its worker thread, the purge schedule on the
// test clock, loads into the model and the model's edges.
#include "filelogworker.h"
#include "haccpcontroller.h"
#include "testsupport.h"

#include <QDir>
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
