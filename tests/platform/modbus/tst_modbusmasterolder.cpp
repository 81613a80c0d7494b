// What the older board's master does differently: the port's three line
// settings, the queued relay of dequeuePollRequest(), the 1000 ms default
// reply time-out and the low queue's stopwatch read as time of day.
#include "qextserialport.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

namespace {
qint64 localMs(int h, int m, int s, int ms)
{
    return QDateTime(QDate(2024, 3, 5), QTime(h, m, s, ms), Qt::LocalTime).toMSecsSinceEpoch();
}
} // namespace

class TstModbusMasterOlder : public QObject
{
    Q_OBJECT
private slots:
    void threeLineSettings();
    void relayAfterEventLoop();
    void pollTimeoutDefault();
    void lowQueueWindow_data();
    void lowQueueWindow();
};

void TstModbusMasterOlder::threeLineSettings()
{
    QextSerialPort port(QStringLiteral("/nonexistent/ttyO1"));
    port.setBaudRate(QextSerialPort::BAUD57600);
    port.setDataBits(QextSerialPort::DATA_7);
    port.setFlowControl(QextSerialPort::FLOW_HARDWARE);
    port.setStopBits(QextSerialPort::STOP_2);
    port.setParity(QextSerialPort::PAR_EVEN);
    QModbusMaster master(&port);
    QCOMPARE(port.flowControl(), QextSerialPort::FLOW_OFF);
    QCOMPARE(port.stopBits(), QextSerialPort::STOP_1);
    QCOMPARE(port.parity(), QextSerialPort::PAR_NONE);
    // Baud rate and data bits are the opener's.
    QCOMPARE(port.baudRate(), QextSerialPort::BAUD57600);
    QCOMPARE(port.dataBits(), QextSerialPort::DATA_7);
    QVERIFY(!port.isOpen());
    QCOMPARE(master.baudRate(), 57600);
}

void TstModbusMasterOlder::relayAfterEventLoop()
{
    QModbusMaster master(nullptr);
    QModbusPollInfo info(2);
    QSignalSpy direct(&master, &QModbusMaster::dequeuePollRequest);
    QSignalSpy relayed(&master, &QModbusMaster::inThreadDequeuePollRequest);
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &info), int8_t(0));
    QCOMPARE(master.holdingRegistersRead(1, 2, 2, 0, &info), int8_t(0));
    QCOMPARE(direct.count(), 2);
    QCOMPARE(relayed.count(), 0); // only once the caller is back in the loop
    QCoreApplication::processEvents();
    QCOMPARE(relayed.count(), 2);
}

void TstModbusMasterOlder::pollTimeoutDefault()
{
    QModbusPollInfo info(4);
    QCOMPARE(info.get_timeoutMs(), 1000);
    info.set_timeoutMs(200);
    QCOMPARE(info.get_timeoutMs(), 200);
    info.set_timeoutMs(5000);
    QCOMPARE(info.get_timeoutMs(), 1000);
}

// A high-priority request is waiting at every choice; "steps" are clock moves
// (+ms: time passes; @h:m:s.ms: the wall clock is set) and choices (c), and
// "expected" names the queue each choice takes.
void TstModbusMasterOlder::lowQueueWindow_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    const qint64 noon = localMs(12, 0, 0, 0);
    QTest::newRow("first choice high, window 1100 ms") << noon << "c +1099 c +1 c c" << "H H L H";
    QTest::newRow("clock back an hour: low at once") << noon << "c c +10 @11:00:00.010 c c" << "H H L H";
    QTest::newRow("clock forward: low earlier") << noon << "c +100 @12:00:05.000 c" << "H L";
    QTest::newRow("clock back less than elapsed")
        << noon << "c +1000 @12:00:00.500 c +599 c +1 c" << "H H H L";
    QTest::newRow("midnight wraps") << localMs(23, 59, 59, 500) << "c +1000 c +100 c" << "H H L";
}

void TstModbusMasterOlder::lowQueueWindow()
{
    QFETCH(qint64, start);
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    KrtTest::ClockScope clock(start);
    QModbusMaster master(nullptr);
    master.set_fakeModeOn(true); // requests go out as signals
    QModbusPollInfo high(1), low(1);
    high.setHighPriority(true);
    QStringList taken;
    const QDate day = QDateTime::fromMSecsSinceEpoch(start).date();
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        if (step.startsWith(QLatin1Char('+'))) {
            clock->stall(step.mid(1).toLongLong());
        } else if (step.startsWith(QLatin1Char('@'))) {
            const QTime t = QTime::fromString(step.mid(1), QStringLiteral("h:mm:ss.zzz"));
            QVERIFY(t.isValid());
            clock->setWallMs(QDateTime(day, t, Qt::LocalTime).toMSecsSinceEpoch());
        } else {
            while (master.highQueueLength() < 1)
                master.holdingRegistersRead(1, 0, 1, 0, &high);
            while (master.lowQueueLength() < 1)
                master.holdingRegistersRead(2, 0, 1, 0, &low);
            master.pollRequestProcessNext();
            QVERIFY(master.currentRequest());
            taken << (master.currentRequest()->slaveId == 1 ? "H" : "L");
        }
    }
    QCOMPARE(taken.join(QLatin1Char(' ')), expected);
}

QTEST_GUILESS_MAIN(TstModbusMasterOlder)
#include "tst_modbusmasterolder.moc"
