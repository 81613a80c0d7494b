// The updater's Modbus master: first in, first out against the libmodbus RTU
// server on a socat pty pair; its one time-out and the line supervision
// against a scripted pty peer on the test clock.
#include "etcCrc.h"
#include "modbusfakeslave.h"
#include "modbustestpeers.h"
#include "qmodbusmaster.h"
#include "testsupport.h"

#include "krtserialport.h"
#include <QSignalSpy>
#include <QtTest>

namespace {

// Appends the checksum low byte first, the order in which Modbus RTU puts it on the wire. The high
// byte first would make a frame that neither side accepts.
QByteArray withCrc(QByteArray f)
{
    const uint16_t c = etcCrc(reinterpret_cast<const uint8_t *>(f.constData()), uint32_t(f.size()));
    f.append(char(c & 0xFF));
    f.append(char(c >> 8));
    return f;
}

// The literals in the tests leave the checksum out: "010300050001" is six bytes here and eight
// once returned, so size() of the result is the full length on the line.
QByteArray hex(const char *h) { return withCrc(QByteArray::fromHex(h)); }

} // namespace

class TstUpdaterModbus : public QObject
{
    Q_OBJECT
private slots:
    void fifoAgainstLibmodbus();
    void timeoutAndLineSupervision();
    void requestFrames_data();
    void requestFrames();
    void refusedAndCanceled();
    void againstSimulatedSlave();
#if KRT_BOARD_OLDER
    void olderLineAndRelay();
#endif
};

// Checks the order twice, by the replies as they resolve and by the frames the server logged, so a
// request sent in one order and answered in another would show.
void TstUpdaterModbus::fifoAgainstLibmodbus()
{
    ModbusTest::SocatPair pair;
    QVERIFY(pair.isValid());
    ModbusTest::LibmodbusSlave server(pair.b(), 1, true);
    QVERIFY(server.isValid());
    KrtSerialPort port(pair.a());
    QVERIFY(port.open(QIODevice::ReadWrite));

    QModbusMaster master(&port);
    master.setObjectName(QStringLiteral("mbm"));
    QModbusPollInfo a(2), b(1), w(1);
    QStringList order;
    for (QModbusPollInfo *p : {&a, &b, &w}) {
        // p is captured by value because the loop variable moves on; a and b are captured by
        // reference to compare addresses.
        connect(p, &QModbusPollInfo::pollReplyGood, [&order, p, &a, &b] {
            order << (p == &a ? QStringLiteral("a") : p == &b ? QStringLiteral("b") : QStringLiteral("w"));
        });
    }
    // Queued before the machine runs: taken once it reaches idle.
    QCOMPARE(master.holdingRegistersRead(1, 10, 2, 0, &a), int8_t(0));
    QCOMPARE(master.holdingRegistersRead(1, 20, 1, 0, &b), int8_t(0));
    QCOMPARE(a.get_state(), int(QModbusPollInfo::QMBS_WAITING_IN_QUEUE));
    // While a is being served, a high-priority write goes in front of b.
    bool once = false;
    // pollRequestIssued comes while b is still queued, so the queue goes from b to w, b. The once
    // flag keeps a repeated signal from queuing w a second time.
    connect(&a, &QModbusPollInfo::pollRequestIssued, &master, [&] {
        if (once)
            return;
        once = true;
        w.registers[0] = 0xBEEF;
        master.holdingRegistersWrite(1, 30, 1, 0, &w, false, true);
    });
    master.logDataEnable();
    master.startModbusStateMachine();
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 10000);
    QCOMPARE(order, (QStringList{"a", "w", "b"}));
    // The server's registers hold 0x1000 plus their address: 10 gives 0x100A, 11 gives 0x100B and
    // 20 gives 0x1014.
    QCOMPARE(a.registers, (QVector<uint16_t>{0x100A, 0x100B}));
    QCOMPARE(b.registers, (QVector<uint16_t>{0x1014}));
    // Slave 01, function 03, start 000a (10), count 0002, then the checksum e409. The write of one
    // register goes out as function 06 to 001e (30) with beef as its value.
    QCOMPARE(server.lines(), (QStringList{"rx 0103000a0002e409", "rx 0106001ebeefd9e0", "rx 010300140001c40e"}));
    QCOMPARE(master.get_brokenPolls(), 0);
    QCOMPARE(master.get_timeoutsCount(), 0);
}

void TstUpdaterModbus::timeoutAndLineSupervision()
{
    // Master time-outs run on this clock and pass when the test advances it; the limits given to
    // qWaitFor are real time and just bound a failing run.
    KrtTest::ClockScope clock;
    ModbusTest::PtyPeer peer;
    QVERIFY(peer.isValid());
    KrtSerialPort port(peer.path());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QModbusMaster master(&port);
    QSignalSpy broken(&master, &QModbusMaster::linkIsBroken);
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());
    QModbusPollInfo info(1);
    QSignalSpy timedOut(&info, &QModbusPollInfo::pollReplyTimedOut);
    QSignalSpy good(&info, &QModbusPollInfo::pollReplyGood);
    const QByteArray request = hex("010300050001");

    // One silent poll: one send, one 1000 ms wait, then the next request at once.
    auto silentPoll = [&] {
        // The spies count over the whole test, so each poll is judged by the difference. The
        // helpers return bool because QVERIFY, which returns without a value, cannot be used in
        // them.
        const int before = timedOut.count();
        if (master.holdingRegistersRead(1, 5, 1, 0, &info) != 0)
            return false;
        // The frame has to be out before the clock moves, since the 1000 ms are meant to run from
        // the sending.
        if (peer.takeFrame(request.size()) != request)
            return false;
        clock->advance(999);
        // Gives a time-out that came too early the chance to be delivered; without it the 999 ms
        // check could pass unnoticed.
        QCoreApplication::processEvents();
        if (timedOut.count() != before)
            return false;
        clock->advance(1);
        return QTest::qWaitFor([&] { return timedOut.count() == before + 1; }, 5000);
    };
    auto goodPoll = [&] {
        const int before = good.count();
        if (master.holdingRegistersRead(1, 5, 1, 0, &info) != 0 || peer.takeFrame(request.size()) != request)
            return false;
        peer.write(hex("0103021234"));
        if (!QTest::qWaitFor([&] { return good.count() == before + 1; }, 5000))
            return false;
        clock->advance(master.pollDelay()); // the pause after a poll
        // Waits until idle is the sole active state. silentPoll does not move the clock before it
        // has its frame, so a pause still open would leave it waiting. The size check comes first
        // because first() needs a non-empty set.
        return QTest::qWaitFor([&] { return master.configuration().size() == 1
                                        && master.configuration().values().first()->objectName() == "\"idleState\""; },
                               5000);
    };

    QVERIFY(silentPoll());
    QCOMPARE(info.get_state(), int(QModbusPollInfo::QMBS_REPLY_TIMEDOUT));
    QCOMPARE(master.get_timeoutsCount(), 1);
    QCOMPARE(master.get_brokenPolls(), 1);
    QVERIFY(peer.received().isEmpty()); // no retry with retry count 0

    // Polls 2 to 29 bring the count of broken polls to 29, one short of the signal.
    for (int i = 2; i <= 29; ++i)
        QVERIFY(silentPoll());
    QCOMPARE(broken.count(), 0);
    QVERIFY(silentPoll()); // the 30th
    QCOMPARE(broken.count(), 1);
    QVERIFY(master.get_brokenLink());
    QVERIFY(silentPoll());
    QVERIFY(silentPoll());
    QVERIFY(silentPoll());
    // Polls 31 to 33 would make 33, but the count stops at 32.
    QCOMPARE(master.get_brokenPolls(), 32); // saturated
    QCOMPARE(broken.count(), 1);

    QVERIFY(goodPoll());
    QCOMPARE(info.registers.at(0), uint16_t(0x1234));
    // A good reply takes one off the count and does not reset it. The broken flag clears at once,
    // though 31 is still above the threshold of 30.
    QCOMPARE(master.get_brokenPolls(), 31);
    QVERIFY(!master.get_brokenLink());
    QVERIFY(silentPoll());
    QVERIFY(silentPoll());
    QCOMPARE(master.get_brokenPolls(), 32);
    QCOMPARE(broken.count(), 1); // climbing above 30 again does not signal
    // Three good polls take 32 down to 29, so that the next silent one crosses 30 upwards and
    // signals again.
    for (int i = 0; i < 3; ++i)
        QVERIFY(goodPoll());
    QCOMPARE(master.get_brokenPolls(), 29);
    QVERIFY(silentPoll());
    QCOMPARE(broken.count(), 2); // back at 30 from below
    // The time-outs are a running total that good polls leave alone: 1 + 28 + 1 + 3 before the
    // first good poll, then 2 and 1, make 36.
    QCOMPARE(master.get_timeoutsCount(), 36);
}

void TstUpdaterModbus::requestFrames_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QByteArray>("reply");
    // Function 6 is answered by an echo of the whole request.
    QTest::newRow("one register: function 6") << 1 << hex("0206000c1234") << hex("0206000c1234");
    // Function 16 (hex 10) carries start 000c, count 0002, the byte count 04 and the data; its
    // reply repeats just the start and the count.
    QTest::newRow("two registers: function 16") << 2 << hex("0210000c0002041234abcd") << hex("0210000c0002");
}

void TstUpdaterModbus::requestFrames()
{
    QFETCH(int, count);
    QFETCH(QByteArray, frame);
    QFETCH(QByteArray, reply);
    KrtTest::ClockScope clock;
    ModbusTest::PtyPeer peer;
    KrtSerialPort port(peer.path());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QModbusMaster master(&port);
    master.start();
    QModbusPollInfo info(count);
    info.registers[0] = 0x1234;
    // info holds count registers, so index 1 exists in the second row alone.
    if (count > 1)
        info.registers[1] = 0xABCD;
    QSignalSpy good(&info, &QModbusPollInfo::pollReplyGood);
    QCOMPARE(master.holdingRegistersWrite(2, 12, uint8_t(count), 0, &info), int8_t(0));
    QCOMPARE(peer.takeFrame(frame.size()), frame);
    peer.write(reply);
    QVERIFY(good.wait());
}

void TstUpdaterModbus::refusedAndCanceled()
{
    KrtTest::ClockScope clock;
    ModbusTest::PtyPeer peer;
    KrtSerialPort port(peer.path());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QModbusMaster master(&port);
    QModbusPollInfo info(1);
    // A count of zero and a missing poll info are both turned down with -1 and leave nothing in
    // the queue.
    QCOMPARE(master.holdingRegistersRead(1, 0, 0, 0, &info), int8_t(-1));
    QCOMPARE(master.holdingRegistersRead(1, 0, 1, 0, nullptr), int8_t(-1));
    QCOMPARE(master.queuedRequests(), 0);

    QCOMPARE(master.holdingRegistersRead(1, 0, 1, 0, &info), int8_t(0));
    // The machine is not running yet, so the request is still queued when it is cancelled. The
    // master finds that out on taking it from the queue, signals it and sends nothing.
    info.pollResolved(QModbusPollInfo::QMBS_REQUEST_CANCELED);
    QSignalSpy canceled(&master, &QModbusMaster::pollRequestWasCancelled);
    master.start();
    QVERIFY(canceled.wait());
    QCoreApplication::processEvents();
    QVERIFY(peer.received().isEmpty()); // never sent
    QCOMPARE(master.queuedRequests(), 0);
}

// Simulation mode: frames go to the updater's simulated slave and back.
void TstUpdaterModbus::againstSimulatedSlave()
{
    KrtTest::ClockScope clock;
    // No port is needed: in fake mode the two connections below carry the frames in both
    // directions.
    QModbusMaster master(nullptr);
    master.set_fakeModeOn(true);
    ModbusFakeSlave slave(1);
    slave.setHoldingRegister(98, 0x0102);
    slave.setHoldingRegister(99, 0x0304);
    connect(&master, &QModbusMaster::pollRequestMessage, &slave, &ModbusFakeSlave::receiveSerialFrame);
    connect(&slave, &ModbusFakeSlave::pollResponse, &master, &QModbusMaster::fakeResponseReceive);
    QSignalSpy slaveUp(&slave, &QStateMachine::started);
    slave.start();
    // The slave is a state machine as well and starts from the event loop; it is up before the
    // master sends its first frame.
    QVERIFY(slaveUp.wait());
    master.start();
    QModbusPollInfo good(2), beyond(2);
    QSignalSpy goodSpy(&good, &QModbusPollInfo::pollReplyGood);
    QSignalSpy errorSpy(&beyond, &QModbusPollInfo::pollReplyError);
    QCOMPARE(master.holdingRegistersRead(1, 98, 2, 0, &good), int8_t(0));
    // Registers 99 and 100 are asked for and 100 was never set. This request is second in the
    // queue, so its error also means that the first one is done.
    QCOMPARE(master.holdingRegistersRead(1, 99, 2, 0, &beyond), int8_t(0));
    // The condition is evaluated over and over, and each pass moves the test clock by 1 ms, which
    // lets the delays of both machines run out.
    QVERIFY(QTest::qWaitFor([&] {
        clock->advance(1); // the slave's 5 ms and the master's pause after a poll
        return errorSpy.count() == 1;
    }, 5000));
    QCOMPARE(goodSpy.count(), 1);
    QCOMPARE(good.registers, (QVector<uint16_t>{0x0102, 0x0304}));
    QCOMPARE(master.get_errorsCount(), 1); // exception 02 for register 100
    QCOMPARE(master.get_timeoutsCount(), 0);
}

#if KRT_BOARD_OLDER
// The older board's master puts the framing on the line itself, and relays
// each dequeue request once more from the event loop.
void TstUpdaterModbus::olderLineAndRelay()
{
    // Not open: every setting is taken and kept for the open.
    KrtSerialPort port(QStringLiteral("ttyNone"));
    QVERIFY(port.setParity(QextSerialPort::PAR_EVEN));
    QVERIFY(port.setStopBits(QextSerialPort::STOP_2));
    QVERIFY(port.setFlowControl(QextSerialPort::FLOW_HARDWARE));
    QVERIFY(port.setDataBits(QextSerialPort::DATA_7));
    QModbusMaster master(&port);
    // The constructor of the master has overwritten parity, stop bits and flow control, even on a
    // port that is not open.
    QCOMPARE(port.parity(), QextSerialPort::PAR_NONE);
    QCOMPARE(port.stopBits(), QextSerialPort::STOP_1);
    QCOMPARE(port.flowControl(), QextSerialPort::FLOW_OFF);
    QCOMPARE(port.dataBits(), QextSerialPort::DATA_7); // the opener's, left alone

    QSignalSpy relayed(&master, &QModbusMaster::inThreadDequeuePollRequest);
    emit master.dequeuePollRequest();
    emit master.dequeuePollRequest();
    // The relay is queued: nothing arrives during the emits, and afterwards both come through, not
    // merged into one.
    QCOMPARE(relayed.count(), 0);
    QCoreApplication::processEvents();
    QCOMPARE(relayed.count(), 2);
}
#endif

QTEST_GUILESS_MAIN(TstUpdaterModbus)
#include "tst_updatermodbus.moc"
