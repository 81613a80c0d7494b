// Power cuts: a real child process that holds and saves is killed with
// SIGKILL at random points, many times; the holding-state file stays
// readable and the hold resumes with the time left on the wall clock.
#include "holdingrecords.h"
#include "testsupport.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <csignal>

namespace {
class FakeDayParts : public QObject
{
    Q_OBJECT
signals:
    void nextDayPartChanged(int dayPart);
    void newDayPartDefinition(int dayPart);
};

HoldingMenu menu()
{
    HoldingMenu m;
    m.rows << HoldingProduct();
    HoldingProduct p;
    p.id = 11;
    p.name = QStringLiteral("Patty");
    p.namesList = QStringList{p.name};
    p.holdTime = 1800;
    p.warningTime = 300;
    p.lowerTemp = 150;
    p.upperTemp = 170;
    m.rows << p;
    m.dayParts = {QVector<int>{11, 11}};
    return m;
}
} // namespace

class TestPowerCut : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { trayInfo::registerMetaType(); }

    void killedDuringSavesLeavesAReadableFileAndHoldsResume()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        tools.addTool(QStringLiteral("mv"), QStringLiteral("exec /bin/mv \"$@\""));
        const qint64 expected = QDateTime::currentMSecsSinceEpoch() + 600000;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KRT_ROOT"), root.root());
        env.insert(QStringLiteral("KRT_TOOL_DIR"), tools.dir());
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo() << "kill points from seed" << seed;
        QRandomGenerator rnd(seed);
        const QString file = root.path("/root/trayBarInfo.json");
        bool hadFile = false;
        int killsWithFile = 0;
        for (int round = 0; round < 30; ++round) {
            QProcess child;
            child.setProcessEnvironment(env);
            child.start(QStringLiteral(KRT_HOLDCHILD), {QString::number(expected)});
            QVERIFY(child.waitForStarted(10000));
            const int lines = 1 + int(rnd.bounded(12));
            int seen = 0;
            while (seen < lines) {
                if (!child.canReadLine() && !child.waitForReadyRead(20000))
                    QFAIL("the child stopped talking");
                while (child.canReadLine() && seen < lines) {
                    const QByteArray line = child.readLine();
                    QVERIFY2(!line.contains("failed"), line.constData());
                    ++seen;
                }
            }
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            // Old or new, never missing once written, never unreadable.
            if (hadFile)
                QVERIFY2(QFile::exists(file), qPrintable(QStringLiteral("round %1").arg(round)));
            if (QFile::exists(file)) {
                hadFile = true;
                ++killsWithFile;
                HoldingStateData d;
                QString err;
                QVERIFY2(HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &d, &err),
                         qPrintable(err));
                QVERIFY(d.hasTimeStamp);
                QCOMPARE(d.records.size(), 2);
                QCOMPARE(int(d.records[0].holdActivity), 2);
                QCOMPARE(d.records[0].expectedTime, expected);
            }
        }
        QVERIFY(killsWithFile > 0);

        // Start again 60 to 61 s after the last save, on the test clock, at the
        // moment that leaves the restore (2 ms later) half a second past a whole
        // second before the saved end: the same split of milliseconds whatever
        // the save's and the end's own milliseconds were.
        HoldingStateData saved;
        QVERIFY(HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &saved));
        const qint64 restoreLag = 2;
        const qint64 earliest = saved.timeStamp + 60000;
        const qint64 restartAt = earliest + ((expected - earliest - restoreLag - 500) % 1000 + 1000) % 1000;
        KrtTest::ClockScope clock(restartAt);
        FakeDayParts dp;
        HoldingConfig cfg;
        ZoneManager zone(0, 2, &dp, 0, 0, false, cfg);
        zone.set_holdingMenu(menu());
        zone.start();
        for (TrayBarSc *t : zone.get_traysList())
            t->start();
        QCoreApplication::processEvents();
        clock->advance(int(restoreLag));
        emit dp.nextDayPartChanged(0);
        QCoreApplication::processEvents();
        TrayBarSc *tray = zone.get_traysList().at(0);
        tray->set_actualTemperature(tray->get_holdTemperature());
        QCoreApplication::processEvents();
        QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_READY2HOLD));

        HoldingLayout layout;
        layout.traysPerCabinet = 2;
        layout.numberOfZones = 1;
        HoldingRecords records(layout);
        connect(&records, &HoldingRecords::restoreTrayInfoSignal, tray, &TrayBarSc::restoreTrayBarHoldingInfo,
                Qt::QueuedConnection);
        QSignalSpy flag(&records, &HoldingRecords::restoreHoldingFlagRequested);
        records.readTrayBarHoldingInfo();
        QCOMPARE(flag.count(), 1);
        QCoreApplication::processEvents();
        // The hold ends at the saved millisecond: what is really left is counted
        // in milliseconds, and shown as the tray counts down (the started
        // second), never a whole second more than that.
        const qint64 leftMs = expected - (restartAt + restoreLag);
        QCOMPARE(leftMs % 1000, qint64(500));
        const int left = int((leftMs + 999) / 1000);
        QVERIFY(left > 400);
        QVERIFY(qint64(left) * 1000 - leftMs < 1000);
        QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_STANDARD));
        QCOMPARE(tray->get_remainingTime(), left);
        QCOMPARE(tray->get_holdingRecord().remainingTime, left);
        // No time it did not have: a millisecond before the saved end one second
        // is shown, at the end none.
        clock->advance(int(leftMs - 1));
        QCOMPARE(tray->get_remainingTime(), 1);
        clock->advance(1);
        QCOMPARE(tray->get_remainingTime(), 0);

        // More than an hour without power: nothing resumes.
        KrtTest::ClockScope later(saved.timeStamp + 3600001);
        HoldingRecords again(layout);
        QSignalSpy restored(&again, &HoldingRecords::restoreTrayInfoSignal);
        QSignalSpy invalid(&again, &HoldingRecords::setAllTagExpirationsToInvalid);
        again.readTrayBarHoldingInfo();
        QCOMPARE(restored.count(), 0);
        QCOMPARE(invalid.count(), 1);
        QVERIFY(again.nothingBeingHeld());
    }
};

QTEST_GUILESS_MAIN(TestPowerCut)
#include "tst_powercut.moc"
