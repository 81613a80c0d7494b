// The master against an independent Modbus RTU slave (libmodbus) on a pty
// pair at 115200 8N1, opened through the RS-485 port set-up.
#include "etcCrc.h"
#include "modbusserialport.h"
#include "modbustestpeers.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"

#include "serialline.h"
#include <QSignalSpy>
#include <QtTest>

using ModbusTest::waitFor;

namespace {
// Takes its argument by value, so the caller's frame stays without the CRC.
QByteArray withCrc(QByteArray b)
{
    const uint16_t c = etcCrc(b.constData(), uint32_t(b.size()));
    return b.append(char(c & 0xFF)).append(char(c >> 8));
}
// Modbus sends 16-bit fields high byte first, unlike the CRC: 0xA507 becomes A5 07.
QByteArray be16(int v) { return QByteArray().append(char(v >> 8)).append(char(v & 0xFF)); }
} // namespace

class TstModbusLibmodbus : public QObject
{
    Q_OBJECT
private slots:
    void devicePath();
    void holdingRegisters_data();
    void holdingRegisters();
};

// The environment variable wins over the board's device. It is cleared at the end because it
// belongs to the whole process and the next test opens its port through the same lookup.
void TstModbusLibmodbus::devicePath()
{
    qunsetenv("KRT_SERIAL_DEVICE");
    QCOMPARE(ModbusSerialPort::devicePath(), QString::fromLatin1(KrtBoard::SerialDevice));
    qputenv("KRT_SERIAL_DEVICE", "/dev/pts/77");
    QCOMPARE(ModbusSerialPort::devicePath(), QStringLiteral("/dev/pts/77"));
    qunsetenv("KRT_SERIAL_DEVICE");
}

void TstModbusLibmodbus::holdingRegisters_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("slave");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("outcome");

    // The largest counts nearly fill the 256 bytes of a frame: 125 registers make a reply of 5 +
    // 250 = 255 bytes, 123 a request of 9 + 246 = 255.
    QTest::newRow("fc3 read 10 from 0") << "read" << 1 << 0 << 10 << "good";
    QTest::newRow("fc3 read 125, the largest") << "read" << 1 << 50 << 125 << "good";
    QTest::newRow("fc6 write one") << "write" << 1 << 5 << 1 << "good";
    QTest::newRow("fc16 write three") << "write" << 1 << 10 << 3 << "good";
    QTest::newRow("fc16 write 123, the largest") << "write" << 1 << 0 << 123 << "good";
    QTest::newRow("read past the slave's registers: exception") << "read" << 1 << 195 << 10 << "error";
    // The slave below is set up with address 1, so a request to 7 gets no answer and must end in a
    // timeout.
    QTest::newRow("other slave address: silence") << "read" << 7 << 0 << 2 << "timeout";
}

void TstModbusLibmodbus::holdingRegisters()
{
    QFETCH(QString, op);
    QFETCH(int, slave);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, outcome);

    // Declared first and so destroyed last: the pty pair outlives the slave and the port that use
    // its two ends. In the same way the port outlives the master.
    ModbusTest::SocatPair pair;
    QVERIFY(pair.isValid());
    ModbusTest::LibmodbusSlave server(pair.b(), 1, true);
    QVERIFY(server.isValid());

    qputenv("KRT_SERIAL_DEVICE", pair.a().toLocal8Bit());
    KrtSerialPort port;
    // A pty has no RS-485 mode or modem lines: logged, and the port is used as it is.
    QVERIFY(KrtTest::openSerialLine(port, ModbusSerialPort::devicePath()));
    qunsetenv("KRT_SERIAL_DEVICE");
    QCOMPARE(KrtTest::serialLineText(port), QStringLiteral("115200 8N1 noflow"));

    QModbusMaster master(&port);
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());

    QModbusPollInfo info(count);
    // The silent row has to sit out its whole timeout, so it gets a short one. The others get
    // ample time for the slave to answer.
    info.set_timeoutMs(outcome == "timeout" ? 50 : 500);
    QSignalSpy good(&info, &QModbusPollInfo::pollReplyGood);
    QSignalSpy error(&info, &QModbusPollInfo::pollReplyError);
    QSignalSpy timedOut(&info, &QModbusPollInfo::pollReplyTimedOut);
    // Any of the three outcomes ends the wait. The wrong one then fails at the counts below
    // instead of running into the wait's limit.
    auto finished = [&] { return good.count() + error.count() + timedOut.count() > 0; };

    QByteArray frame;
    if (op == "write") {
        // Each register gets a value of its own, so a shifted or swapped register shows when they
        // are read back.
        for (int i = 0; i < count; ++i)
            info.registers[i] = uint16_t(0xA500 + 7 * i);
        QCOMPARE(master.holdingRegistersWrite(uint8_t(slave), uint16_t(start), uint8_t(count), 0, &info), int8_t(0));
        // The expected frame is put together here without the master's builders, so that a mistake
        // in them cannot hide. One register means function 6, more mean function 16.
        frame = QByteArray(1, char(slave)) + (count == 1 ? QByteArray(1, 6) : QByteArray(1, 16)) + be16(start);
        if (count == 1) {
            frame += be16(info.registers[0]);
        } else {
            frame += be16(count) + QByteArray(1, char(2 * count));
            for (int i = 0; i < count; ++i)
                frame += be16(info.registers[i]);
        }
    } else {
        QCOMPARE(master.holdingRegistersRead(uint8_t(slave), uint16_t(start), uint8_t(count), 0, &info), int8_t(0));
        frame = QByteArray(1, char(slave)) + QByteArray(1, 3) + be16(start) + be16(count);
    }
    QVERIFY(waitFor(finished));
    QCOMPARE(good.count(), outcome == "good" ? 1 : 0);
    QCOMPARE(error.count(), outcome == "error" ? 1 : 0);
    QCOMPARE(timedOut.count(), outcome == "timeout" ? 1 : 0);
    if (outcome == "error")
        QCOMPARE(master.get_lastErrorInfo(), QString("NACK; Func: 3, StartReg#: %1").arg(start));
    // Only requests to the slave's own address are compared with what it logged. The wait is
    // needed because its log line may arrive later than its reply.
    if (slave == 1) {
        // The slave took exactly the frame the master means to send.
        QVERIFY(waitFor([&] { return !server.lines().isEmpty(); }));
        QCOMPARE(server.lines().takeFirst(), "rx " + QString::fromLatin1(withCrc(frame).toHex()));
    }
    if (outcome != "good")
        return;

    // Read back what the slave now holds.
    QModbusPollInfo back(count);
    QSignalSpy backGood(&back, &QModbusPollInfo::pollReplyGood);
    QCOMPARE(master.holdingRegistersRead(1, uint16_t(start), uint8_t(count), 0, &back), int8_t(0));
    QVERIFY(backGood.wait(2000));
    for (int i = 0; i < count; ++i) {
        // After a write the slave must hold the pattern sent. After a read it must still hold its
        // initial values, and the first reply has to show the same ones.
        const uint16_t want = op == "write" ? uint16_t(0xA500 + 7 * i) : ModbusTest::LibmodbusSlave::initialRegister(start + i);
        QCOMPARE(back.registers[i], want);
        if (op == "read")
            QCOMPARE(info.registers[i], want);
    }
    // Reached only by the rows with a good outcome; the error and timeout rows have returned
    // above.
    QCOMPARE(master.get_errorsCount(), 0);
}

QTEST_MAIN(TstModbusLibmodbus)
#include "tst_modbuslibmodbus.moc"
