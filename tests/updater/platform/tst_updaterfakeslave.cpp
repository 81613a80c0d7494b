// Golden replies and one-shot faults of the updater's simulated slave.
#include "modbusfakeslave.h"
#include "fakemodbuswidget.h"
#include "testsupport.h"

#include <QTableWidget>

#include <QSignalSpy>
#include <QtTest>

namespace {
// Appends the Modbus RTU checksum to a frame given in hex: start value FFFF, polynomial A001
// shifted right, low byte first. For 020300000003 the checksum is F805, so 05 f8 is added. The
// cast to an unsigned byte keeps a negative char from changing the upper half.
QByteArray withCrc(const char *h)
{
    QByteArray f = QByteArray::fromHex(h);
    uint16_t c = 0xFFFF;
    for (char ch : f) {
        c ^= uint8_t(ch);
        for (int i = 0; i < 8; ++i)
            c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
    }
    return f + QByteArray(1, char(c & 0xFF)) + QByteArray(1, char(c >> 8));
}
} // namespace

// Drives the simulated slave through its serial slot and compares its replies byte for byte. Each
// test with requests starts slave 2, runs the event loop so that it is ready, sends a request and
// moves the test clock over the reply delay. Signal spies then show what came back. Faults are set
// before the request and have to be used up by it. The window test needs neither clock nor start.
class TstUpdaterFakeSlave : public QObject
{
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void replyComesAfterFiveMs();
    void failedCrcLine_data();
    void failedCrcLine();
    void editorWindow();
};

void TstUpdaterFakeSlave::replies_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply"); // empty: no answer
    const QByteArray read = withCrc("020300000003");
    // Register 1 is set to 4660, which is 1234 in hex, between two zero registers. The reply is
    // written out with its checksum, so it doesn't depend on withCrc().
    QTest::newRow("read 0-2") << "" << read << QByteArray::fromHex("0203060000123400007133");
    // The fault sets the top bit of the function code, 03 to 83, but keeps the data and has a
    // valid checksum.
    QTest::newRow("nack") << "nack" << read << QByteArray::fromHex("0283060000123400007953");
    QByteArray badCrc = QByteArray::fromHex("0203060000123400007133");
    badCrc[badCrc.size() - 1] = char(~0x33);
    QTest::newRow("bad crc") << "crc" << read << badCrc;
    QByteArray wrong = QByteArray::fromHex("0203060000123400007133");
    // The address becomes 2 ^ 127 = 125, while the checksum stays that of the correct reply.
    wrong[0] = char(2 ^ 127);
    QTest::newRow("wrong node") << "node" << read << wrong;
    QTest::newRow("timeout") << "timeout" << read << QByteArray();
    QTest::newRow("write one") << "" << withCrc("02060005abcd") << withCrc("02060005abcd");
    // A multiple write is answered with the start address and the count only, without the values.
    QTest::newRow("write two") << "" << withCrc("021000010002040001beef") << withCrc("021000010002");
    // Registers end at 99. Three from 98 (62 hex) would reach 100, so the reply is an exception:
    // the function code with its top bit set, then code 2.
    QTest::newRow("read beyond 99") << "" << withCrc("020300620003") << withCrc("028302");
    QTest::newRow("read 125 at 0") << "" << withCrc("02030000007d") << withCrc("028302");
    QTest::newRow("write beyond 99") << "" << withCrc("020600640001") << withCrc("028602");
    QTest::newRow("write two at 99") << "" << withCrc("021000630002040001beef") << withCrc("029002");
    // Requests for another address, with a bad checksum, with function 4 or cut short get silence
    // and not an exception.
    QTest::newRow("other slave") << "" << withCrc("030300000003") << QByteArray();
    QByteArray bad = read;
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 1);
    QTest::newRow("bad request crc") << "" << bad << QByteArray();
    QTest::newRow("function 4") << "" << withCrc("020400000003") << QByteArray();
    QTest::newRow("too short") << "" << QByteArray::fromHex("02030000") << QByteArray();
}

void TstUpdaterFakeSlave::replies()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    KrtTest::ClockScope clock;
    ModbusFakeSlave slave(2);
    slave.setHoldingRegister(1, 4660);
    slave.start();
    QCoreApplication::processEvents();
    if (fault == "nack")
        slave.fakeNackErrorSetTrue();
    else if (fault == "crc")
        slave.fakeCrcErrorSetTrue();
    else if (fault == "node")
        slave.fakeWrongNodeErrorSetTrue();
    else if (fault == "timeout")
        slave.fakeTimeoutErrorSetTrue();
    QSignalSpy replies(&slave, &ModbusFakeSlave::pollResponse);
    QSignalSpy acked(&slave, &ModbusFakeSlave::frameAcked);
    slave.receiveSerialFrame(request);
    QCoreApplication::processEvents();
    clock->advance(ModbusFakeSlave::kReplyDelayMs);
    QCoreApplication::processEvents();
    if (reply.isEmpty()) {
        QCOMPARE(replies.count(), 0);
        QCOMPARE(acked.count(), 0);
    } else {
        QCOMPARE(replies.count(), 1);
        QCOMPARE(replies.at(0).at(0).toByteArray().toHex(), reply.toHex());
        QCOMPARE(acked.count(), 1);
    }
    // Rows without a fault end here; the rest checks that a fault is gone after one request.
    if (fault.isEmpty())
        return;
    // Every fault is one-shot: the next read is answered normally.
    replies.clear();
    slave.receiveSerialFrame(withCrc("020300000003"));
    QCoreApplication::processEvents();
    clock->advance(ModbusFakeSlave::kReplyDelayMs);
    QCoreApplication::processEvents();
    QCOMPARE(replies.count(), 1);
    QCOMPARE(replies.at(0).at(0).toByteArray().toHex(), QByteArray("0203060000123400007133"));
}

// The older board's slave says why a request for it got no reply.
void TstUpdaterFakeSlave::failedCrcLine_data()
{
    QTest::addColumn<QString>("forBoard");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("line"); // empty: no failed-CRC line
    QByteArray bad = withCrc("020300000003"); // CRC F805, on the wire 05 F8
    // Flipping the lowest bit turns the last byte F8 into F9, so the checksum in the message reads
    // F905.
    bad[bad.size() - 1] = char(bad.at(bad.size() - 1) ^ 1);
    // This request is damaged too, but it is addressed to slave 3, so slave 2 has to stay quiet
    // about it.
    QByteArray otherSlave = withCrc("030300000003");
    otherSlave[otherSlave.size() - 1] = char(otherSlave.at(otherSlave.size() - 1) ^ 1);
    QTest::newRow("new: bad CRC, no line") << "new" << bad << "";
    QTest::newRow("older: bad CRC") << "older" << bad << "Modbus Fake Slave: *failed CRC calculated F805, msg F905";
    QTest::newRow("older: other slave") << "older" << otherSlave << "";
    QTest::newRow("older: good CRC") << "older" << withCrc("020300000003") << "";
}

void TstUpdaterFakeSlave::failedCrcLine()
{
    QFETCH(QString, forBoard);
    if (!KrtTest::rowForThisBoard(forBoard))
        QSKIP("a row of the other board");
    QFETCH(QByteArray, request);
    QFETCH(QString, line);
    KrtTest::ClockScope clock;
    ModbusFakeSlave slave(2);
    slave.start();
    QCoreApplication::processEvents();
    KrtTest::LogCapture log;
    slave.receiveSerialFrame(request);
    QCoreApplication::processEvents();
    clock->advance(ModbusFakeSlave::kReplyDelayMs);
    QCoreApplication::processEvents();
    // Other log lines are filtered out; the match is then exact, so a repeated line would fail
    // too.
    const QStringList lines = log.lines().filter(QStringLiteral("failed CRC"));
    QCOMPARE(lines, line.isEmpty() ? QStringList() : QStringList{line});
}

void TstUpdaterFakeSlave::replyComesAfterFiveMs()
{
    KrtTest::ClockScope clock;
    ModbusFakeSlave slave(2);
    slave.start();
    QCoreApplication::processEvents();
    QSignalSpy replies(&slave, &ModbusFakeSlave::pollResponse);
    QSignalSpy updated(&slave, &ModbusFakeSlave::holdingRegisterUpdated);
    slave.receiveSerialFrame(withCrc("021000010002040001beef"));
    QCoreApplication::processEvents();
    // One millisecond before the delay ends there must be no reply; the next millisecond brings
    // it.
    clock->advance(ModbusFakeSlave::kReplyDelayMs - 1);
    QCoreApplication::processEvents();
    QCOMPARE(replies.count(), 0);
    clock->advance(1);
    QCoreApplication::processEvents();
    QCOMPARE(replies.count(), 1);
    // The request writes 0001 and BEEF from register 1, so two updates are reported and register 2
    // holds the second value.
    QCOMPARE(updated.count(), 2);
    QCOMPARE(slave.getHoldingRegister(2), uint16_t(0xBEEF));
    QCOMPARE(slave.get_mbOperation(), 1);
    QCOMPARE(slave.get_numOfRegs(), 2);
}

void TstUpdaterFakeSlave::editorWindow()
{
    ModbusFakeSlave slave(2);
    slave.showView();
    FakeModbusWidget *w = slave.registerView();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Fake Modbus registers"));
    // The window is already open, so this checks that a later register change reaches the table:
    // row 7, column 1, in decimal.
    slave.setHoldingRegister(7, 321);
    QCOMPARE(w->findChild<QTableWidget *>(QStringLiteral("fakeModbusWidget"))->item(7, 1)->text(), QStringLiteral("321"));
}

// The register window is a widget and needs the full application object, not the guiless one.
QTEST_MAIN(TstUpdaterFakeSlave)
#include "tst_updaterfakeslave.moc"
