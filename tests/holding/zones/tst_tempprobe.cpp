/*
 * Drives the temperature probe's state machine with error reports and raw values and checks the
 * state it settles in. Reports go through processTcErrorState and need 300 s on a replaceable
 * clock before a fault becomes an error; values go through processNewValue and are judged at once.
 * In both cases the machine must be started and its events processed before the first input.
 */
#include "tempprobestatemanager.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QtTest>

using TP = TempProbeStateManager;

class TstTempProbe : public QObject
{
    Q_OBJECT
private slots:
    void structure();
    void debounce_data();
    void debounce();
    void values_data();
    void values();
};

void TstTempProbe::structure()
{
    KrtTest::ClockScope clock;
    TempProbeStateManager p;
    QVERIFY(p.structureProblems().isEmpty());
    // These counts pin the shape of the state graph, nested states included, so adding or removing
    // a state or transition means updating them.
    QCOMPARE(p.findChildren<QAbstractTransition *>().size(), 16);
    QCOMPARE(p.findChildren<QState *>().size(), 8);
}

// Steps "<ms>:<report>" (report 0 normal, 1 shorted, 2 open, or "-" to only
// let time pass), then the probe state expected after each step.
void TstTempProbe::debounce_data()
{
    QTest::addColumn<bool>("ignore");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("tps");
    QTest::newRow("short lasts 300 s") << false << QStringList{"0:1", "299999:-", "1:-"} << QList<int>{1, 1, 2};
    QTest::newRow("open lasts 300 s") << false << QStringList{"0:2", "299999:-", "1:-"} << QList<int>{3, 3, 4};
    // The last 10 s carry the time past 300 s, which shows that the normal report ended the count.
    QTest::newRow("normal after 299 s") << false << QStringList{"0:1", "299000:0", "10000:-"} << QList<int>{1, 0, 0};
    QTest::newRow("repeat keeps the count") << false << QStringList{"0:1", "200000:1", "100000:-"} << QList<int>{1, 1, 2};
    // The change from shorted to open at 100 s begins a new 300 s, so state 4 comes 400 s after
    // the first report.
    QTest::newRow("open restarts the count") << false << QStringList{"0:1", "100000:2", "299999:-", "1:-"}
                                             << QList<int>{1, 3, 3, 4};
    QTest::newRow("normal ends the error") << false << QStringList{"0:1", "300000:-", "5:0"} << QList<int>{1, 2, 0};
    QTest::newRow("other probe ignored") << false << QStringList{"0:0", "0:x1"} << QList<int>{0, 0};
    QTest::newRow("errors ignored") << true << QStringList{"0:1", "400000:2"} << QList<int>{-1, -1};
}

void TstTempProbe::debounce()
{
    QFETCH(bool, ignore);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, tps);
    // Declared before the machine, so the test clock is in place first and is destroyed last.
    KrtTest::ClockScope clock;
    TempProbeStateManager p;
    p.set_tpNumber(3);
    p.set_ignoreErrorsFlag(ignore);
    p.start();
    // A state machine enters its initial state from the event loop, not inside start().
    QCoreApplication::processEvents();
    QCOMPARE(p.get_tps(), int(TP::TPS_UNKNOWN));
    for (int i = 0; i < steps.size(); ++i) {
        const QStringList parts = steps.at(i).split(':');
        // Time moves before the report is delivered: "299000:0" means a normal report 299 s after
        // the previous step.
        clock->advance(parts.at(0).toLongLong());
        QString report = parts.at(1);
        ushort probe = 3;
        // The prefix x sends the report to probe 4, while the machine listens to probe 3.
        if (report.startsWith('x')) {
            probe = 4;
            report.remove(0, 1);
        }
        if (report != QLatin1String("-"))
            p.processTcErrorState(probe, ushort(report.toInt()));
        QCOMPARE(p.get_tps(), tps.at(i));
    }
}

void TstTempProbe::values_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("tps");
    // The limits are symmetric: 326 either way is valid, and 327 is out of range without any
    // waiting time.
    QTest::newRow("-327 shorted") << -327 << int(TP::TPS_TOO_LOW);
    QTest::newRow("-326 normal") << -326 << int(TP::TPS_VALID);
    QTest::newRow("326 normal") << 326 << int(TP::TPS_VALID);
    QTest::newRow("327 open") << 327 << int(TP::TPS_TOO_HIGH);
}

void TstTempProbe::values()
{
    QFETCH(int, value);
    QFETCH(int, tps);
    KrtTest::ClockScope clock;
    TempProbeStateManager p;
    p.start();
    QCoreApplication::processEvents();
    p.processNewValue(value);
    QCOMPARE(p.get_tps(), tps);
}

QTEST_GUILESS_MAIN(TstTempProbe)
#include "tst_tempprobe.moc"
