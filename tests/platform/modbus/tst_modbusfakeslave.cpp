// The simulated slave's replies and faults, what each fault does to the
// master, and the register panel (offscreen).
#include "etcCrc.h"
#include "fakemodbuswidget.h"
#include "modbusfakeslave.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {
QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }
// Modbus RTU sends the CRC low byte first: a CRC of 0x1234 is appended as 34 12.
QByteArray withCrc(QByteArray b)
{
    const uint16_t c = etcCrc(b.constData(), uint32_t(b.size()));
    return b.append(char(c & 0xFF)).append(char(c >> 8));
}
// Body of the reply to a read of registers 0 to 9 as SlaveRig fills them: 0x14 is 20 data bytes,
// two per register, high byte first. The CRC is left off so that a case can alter the bytes before
// or after it is computed.
QByteArray read10Reply()
{
    QByteArray r = hex("01 03 14");
    for (int i = 0; i < 10; ++i)
        r.append(char(0)).append(char(i));
    return r;
}

// A started slave with 131 registers, register i holding i, on a clock the test moves by hand.
// Members are built in this order, so the clock scope exists before the slave and outlives it, and
// both spies listen before the constructor body runs.
struct SlaveRig
{
    KrtTest::ClockScope clock;
    ModbusFakeSlave slave;
    QSignalSpy replies{&slave, &ModbusFakeSlave::pollResponse};
    QSignalSpy updates{&slave, &ModbusFakeSlave::holdingRegisterUpdated};
    explicit SlaveRig(int id = 1) : slave(id, 131)
    {
        for (int i = 0; i < 131; ++i)
            slave.userSetHoldingRegister(i, uint16_t(i));
        // The state machine starts from the event loop, not inside start(), so the rig waits for
        // the signal before a test sends frames.
        QSignalSpy started(&slave, &QStateMachine::started);
        slave.start();
        started.wait();
    }
    // Takes fault words separated by spaces; an empty string arms nothing and an unknown word is
    // passed over silently.
    void arm(const QString &faults)
    {
        for (const QString &f : faults.split(' ', Qt::SkipEmptyParts)) {
            if (f == "crc")
                slave.fakeCrcErrorSetTrue();
            else if (f == "nack")
                slave.fakeNackErrorSetTrue();
            else if (f == "node")
                slave.fakeWrongNodeErrorSetTrue();
            else if (f == "timeout")
                slave.fakeTimeoutErrorSetTrue();
        }
    }
    // Sends one frame and moves the clock by exactly the reply delay. The count taken beforehand
    // tells a new reply from an older one; with no new reply the result is empty.
    QByteArray exchange(const QByteArray &frame)
    {
        const int before = replies.count();
        slave.receiveSerialFrame(frame);
        clock->advance(ModbusFakeSlave::ReplyDelayMs);
        return replies.count() > before ? replies.last().at(0).toByteArray() : QByteArray();
    }
};
} // namespace

class TstModbusFakeSlave : public QObject
{
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void faultSequences();
    void masterOutcome_data();
    void masterOutcome();
    void oversizedFrames_data();
    void oversizedFrames();
    void panel();
    void registerView();
};

// Each row gives a request and the exact bytes expected back. The updates column lists the
// registers written as "index=value" in signal order, with values in decimal.
void TstModbusFakeSlave::replies_data()
{
    QTest::addColumn<int>("slaveId");
    QTest::addColumn<QString>("faults");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply"); // empty: no reply
    QTest::addColumn<QString>("updates");

    const QByteArray read10 = withCrc(hex("01 03 00 00 00 0A"));
    QTest::newRow("read 10 from 0") << 1 << "" << read10 << withCrc(read10Reply()) << "";
    // A single write is answered by an echo of the request; 0x1234 is 4660 in decimal.
    QTest::newRow("write 0x1234 to register 5 of slave 2")
        << 2 << "" << withCrc(hex("02 06 00 05 12 34")) << withCrc(hex("02 06 00 05 12 34")) << "5=4660";
    // Start 0x0A is register 10, followed by a count of 3 and 6 data bytes. The reply repeats only
    // start and count.
    QTest::newRow("write 3 from 10") << 1 << "" << withCrc(hex("01 10 00 0A 00 03 06 00 07 00 08 00 09"))
                                     << withCrc(hex("01 10 00 0A 00 03")) << "10=7 11=8 12=9";
    QByteArray nack = read10Reply();
    // 0x03 with the top bit set is 0x83. The CRC is computed after this change, so the function
    // byte alone marks the refusal.
    nack[1] = char(0x83);
    QTest::newRow("nack: top bit, full data, good crc") << 1 << "nack" << read10 << withCrc(nack) << "";
    QByteArray badCrc = withCrc(read10Reply());
    // Inverting a byte after the CRC was added guarantees a mismatch, while address, function and
    // data stay right.
    badCrc[badCrc.size() - 1] = char(~badCrc.at(badCrc.size() - 1));
    QTest::newRow("bad crc: last byte inverted") << 1 << "crc" << read10 << badCrc << "";
    QByteArray wrongNode = withCrc(read10Reply());
    // Changed after withCrc(), so the CRC still belongs to a frame from address 01.
    wrongNode[0] = 0x7E;
    QTest::newRow("wrong node: address 0x7E, crc of the true reply") << 1 << "node" << read10 << wrongNode << "";
    QTest::newRow("timeout: silent, the write still lands")
        << 1 << "timeout" << withCrc(hex("01 06 00 05 12 34")) << QByteArray() << "5=4660";
    // Set this against the "timeout nack" block in faultSequences, where the reply is suppressed.
    QTest::newRow("timeout does not hold back an armed bad crc") << 1 << "timeout crc" << read10 << badCrc << "";
    QTest::newRow("function 4: silent") << 1 << "" << withCrc(hex("01 04 00 00 00 01")) << QByteArray() << "";
    QTest::newRow("other address: silent") << 1 << "" << withCrc(hex("05 03 00 00 00 01")) << QByteArray() << "";
    // Five bytes with no CRC added, so the last two zeros stand where the CRC is looked for.
    QTest::newRow("wrong crc: silent") << 1 << "" << hex("01 03 00 00 00") << QByteArray() << "";
    // 0x7E is register 126, and ten registers from there would reach 135, while the last one is
    // 130.
    QTest::newRow("read beyond the registers: exception 02")
        << 1 << "" << withCrc(hex("01 03 00 7E 00 0A")) << withCrc(hex("01 83 02")) << "";
    // 126 registers from 0 would fit into the 131 there are, so the refusal comes from the count:
    // the protocol allows 125 in one read.
    QTest::newRow("read of 126: exception 03") << 1 << "" << withCrc(hex("01 03 00 00 00 7E"))
                                               << withCrc(hex("01 83 03")) << "";
    // 0x83 is 131, the first index past the end.
    QTest::newRow("write beyond the registers: exception 02")
        << 1 << "" << withCrc(hex("01 06 00 83 00 01")) << withCrc(hex("01 86 02")) << "";
    // Register 130 exists and 131 does not. The empty updates column demands that the valid half
    // is not written either.
    QTest::newRow("multiple write across the end: exception 02, nothing written")
        << 1 << "" << withCrc(hex("01 10 00 82 00 02 04 00 01 00 02")) << withCrc(hex("01 90 02")) << "";
    // Announces 3 registers and 6 data bytes but carries only 2, under a CRC that matches the
    // short frame.
    QTest::newRow("multiple write with data short of its count: exception 03")
        << 1 << "" << withCrc(hex("01 10 00 00 00 03 06 00 01")) << withCrc(hex("01 90 03")) << "";
}

void TstModbusFakeSlave::replies()
{
    QFETCH(int, slaveId);
    QFETCH(QString, faults);
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(QString, updates);
    SlaveRig rig(slaveId);
    rig.arm(faults);
    // Compared as spaced hex so that a failure prints readable bytes.
    QCOMPARE(rig.exchange(request).toHex(' '), reply.toHex(' '));
    QStringList got;
    for (const auto &u : qAsConst(rig.updates))
        got << QString("%1=%2").arg(u.at(0).toInt()).arg(u.at(1).value<uint16_t>());
    QCOMPARE(got.join(' '), updates);
    // The value a signal carried must also be the one stored.
    for (const auto &u : qAsConst(rig.updates))
        QCOMPARE(rig.slave.getHoldingRegister(u.at(0).toInt()), u.at(1).value<uint16_t>());
}

// How faults and pending requests carry over from one frame to the next. Each block builds its own
// rig, so nothing armed or pending leaks into the following one.
void TstModbusFakeSlave::faultSequences()
{
    const QByteArray read10 = withCrc(hex("01 03 00 00 00 0A"));
    const QByteArray good = withCrc(read10Reply());
    {
        SlaveRig rig;
        rig.arm("crc node");
        // Two one-shot faults armed together are spent one per reply: the first differs from the
        // good reply only in its last byte and still has the true address, the second has the
        // wrong address, the third is good.
        QByteArray first = rig.exchange(read10), second = rig.exchange(read10);
        QCOMPARE(first.left(first.size() - 1), good.left(good.size() - 1));
        QCOMPARE(uint8_t(second.at(0)), uint8_t(0x7E));
        QCOMPARE(rig.exchange(read10), good);
    }
    {
        SlaveRig rig;
        rig.arm("nack");
        QCOMPARE(uint8_t(rig.exchange(read10).at(1)), uint8_t(0x83));
        QCOMPARE(rig.exchange(read10), good);
    }
    {
        // A nack armed under the timeout fault is spent on the suppressed reply.
        SlaveRig rig;
        rig.arm("timeout nack");
        QVERIFY(rig.exchange(read10).isEmpty());
        // The time-out lasts until switched off; the good reply after that shows that the nack is
        // no longer waiting.
        rig.slave.fakeTimeoutErrorToggle();
        QCOMPARE(rig.exchange(read10), good);
    }
    {
        // Two frames within the reply delay: one reply, to the second.
        SlaveRig rig;
        rig.slave.receiveSerialFrame(withCrc(hex("01 06 00 01 00 05")));
        rig.clock->advance(2);
        rig.slave.receiveSerialFrame(read10);
        // Now 5 ms after the first frame but only 3 ms after the second: the delay runs from the
        // first and is not restarted.
        rig.clock->advance(3);
        QCOMPARE(rig.replies.count(), 1);
        QCOMPARE(rig.replies.at(0).at(0).toByteArray(), good);
        // The replaced write to register 1 was never carried out.
        QCOMPARE(rig.updates.count(), 0);
    }
    {
        // A frame for another board within the reply delay is the last frame
        // too: silence. One for another board while idle starts no delay:
        // this board's frame after it is answered a full delay later.
        SlaveRig rig;
        rig.slave.receiveSerialFrame(read10);
        rig.clock->advance(2);
        rig.slave.receiveSerialFrame(withCrc(hex("05 03 00 00 00 01")));
        rig.clock->advance(3);
        QCOMPARE(rig.replies.count(), 0);
        rig.slave.receiveSerialFrame(withCrc(hex("05 03 00 00 00 01")));
        rig.clock->advance(2);
        rig.slave.receiveSerialFrame(read10);
        // By now 6 ms have passed since the foreign frame, so a delay started by it would already
        // have produced a reply.
        rig.clock->advance(ModbusFakeSlave::ReplyDelayMs - 1);
        QCOMPARE(rig.replies.count(), 0);
        rig.clock->advance(1);
        QCOMPARE(rig.replies.count(), 1);
        QCOMPARE(rig.replies.at(0).at(0).toByteArray(), good);
    }
    {
        SlaveRig rig;
        // Announced before the frame is sent; the text must match exactly, doubled spaces
        // included, and the test fails if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "Message too short! Only  4  bytes.");
        rig.exchange(hex("01 03 00 00"));
        QCOMPARE(rig.replies.count(), 0);
        // Disabled: requests are kept but not answered.
        rig.slave.enableSm(false);
        QVERIFY(rig.exchange(read10).isEmpty());
        rig.slave.enableSm(true);
        QCOMPARE(rig.exchange(read10), good);
    }
}

// The frames column counts the requests that reach the slave: the first one plus the retries
// actually used.
void TstModbusFakeSlave::masterOutcome_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("retries");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("frames");

    QTest::newRow("no fault") << "" << 0 << 200 << "good" << 1;
    // A nack is an answer: an exception reply, never retried.
    QTest::newRow("nack") << "nack" << 0 << 200 << "error" << 1;
    // One frame although a retry was left.
    QTest::newRow("nack, retries 1") << "nack" << 1 << 200 << "error" << 1;
    QTest::newRow("bad crc") << "crc" << 0 << 200 << "error" << 1;
    QTest::newRow("wrong node") << "node" << 0 << 200 << "error" << 1;
    QTest::newRow("timeout") << "timeout" << 0 << 200 << "timeout" << 1;
    // The time-out fault stays on, so the first request and both retries go unanswered: three
    // frames.
    QTest::newRow("timeout, retries 2") << "timeout" << 2 << 200 << "timeout" << 3;
    // The fault is spent on the first reply, so the retry gets a good one.
    QTest::newRow("bad crc with a retry left: answered") << "crc" << 1 << 200 << "good" << 2;
    QTest::newRow("wrong node with a retry left: answered") << "node" << 1 << 200 << "good" << 2;
    // The master gives up at 4 ms, before the reply is due at 5 ms.
    QTest::newRow("reply time-out below the slave's 5 ms") << "" << 0 << 4 << "timeout" << 1;
}

// Joins master and slave by signals in both directions, with no serial line between them, then
// makes one read of ten registers and records how it ends.
void TstModbusFakeSlave::masterOutcome()
{
    QFETCH(QString, fault);
    QFETCH(int, retries);
    QFETCH(int, timeoutMs);
    QFETCH(QString, outcome);
    QFETCH(int, frames);

    SlaveRig rig;
    QModbusMaster master(nullptr);
    master.set_fakeModeOn(true);
    connect(&master, &QModbusMaster::pollRequestMessage, &rig.slave, &ModbusFakeSlave::receiveSerialFrame);
    connect(&rig.slave, &ModbusFakeSlave::pollResponse, &master, &QModbusMaster::fakeResponseReceive);
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());
    QSignalSpy received(&rig.slave, &ModbusFakeSlave::serialFrameReceived);

    rig.arm(fault);
    QModbusPollInfo info(10);
    info.set_timeoutMs(timeoutMs);
    // Collects every outcome signal, so two outcomes in the same step would give "good error",
    // say, and fail the comparison.
    QStringList got;
    connect(&info, &QModbusPollInfo::pollReplyGood, [&] { got << "good"; });
    connect(&info, &QModbusPollInfo::pollReplyError, [&] { got << "error"; });
    connect(&info, &QModbusPollInfo::pollReplyTimedOut, [&] { got << "timeout"; });
    QCOMPARE(master.holdingRegistersRead(1, 0, 10, uint8_t(retries), &info), int8_t(0));
    // Steps of 1 ms stop close to the first outcome, and the 1000 ms limit leaves room for the
    // longest case, three time-outs of 200 ms.
    for (int i = 0; i < 1000 && got.isEmpty(); ++i)
        rig.clock->advance(1);
    QCOMPARE(got.join(' '), outcome);
    QCOMPARE(received.count(), frames);
    if (outcome == "good") {
        for (int i = 0; i < 10; ++i)
            QCOMPARE(info.registers[i], uint16_t(i));
    }
    // The error count also rises when a retry saves the read, as with a bad CRC and one retry; a
    // plain time-out must leave it at zero.
    QCOMPARE(master.get_errorsCount() > 0, outcome == "error" || fault == "crc" || fault == "node");
    if (fault == "nack")
        QCOMPARE(master.get_lastErrorInfo(), QStringLiteral("NACK; Func: 3, StartReg#: 0"));
}

void TstModbusFakeSlave::oversizedFrames_data()
{
    // The valid frame is 7 bytes of header, 246 of data for 123 registers and 2 of CRC, 255 in
    // all.
    QTest::addColumn<int>("extra"); // bytes after a valid 255-byte write of 123 registers
    QTest::addColumn<bool>("taken");
    QTest::addColumn<bool>("answered");
    QTest::newRow("255 bytes: answered") << 0 << true << true;
    // 256 bytes is the largest RTU frame, so this one is accepted, but the added byte shifts the
    // place where the CRC is looked for.
    QTest::newRow("256 bytes: taken, bad crc, silent") << 1 << true << false;
    QTest::newRow("257 bytes: dropped") << 2 << false << false;
    QTest::newRow("1000 bytes: dropped") << 745 << false << false;
}

void TstModbusFakeSlave::oversizedFrames()
{
    QFETCH(int, extra);
    QFETCH(bool, taken);
    QFETCH(bool, answered);
    SlaveRig rig;
    // 0x7B is the count of 123 registers and 0xF6 the 246 data bytes.
    QByteArray w = hex("01 10 00 00 00 7B F6");
    // Register i is to become 0x1000 + i, which differs from the i it starts with; register 122
    // turns from 122 into 0x107A if the write lands.
    for (int i = 0; i < 123; ++i)
        w.append(char(0x10)).append(char(i));
    w = withCrc(w) + QByteArray(extra, '\x55');
    QSignalSpy received(&rig.slave, &ModbusFakeSlave::serialFrameReceived);
    // Announced only for the dropped sizes, because an expected message that never comes fails the
    // test.
    if (!taken)
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QString("Simulated slave 1 : frame of %1 bytes dropped").arg(w.size())));
    const QByteArray reply = rig.exchange(w);
    QCOMPARE(received.count(), taken ? 1 : 0);
    QCOMPARE(reply, answered ? withCrc(hex("01 10 00 00 00 7B")) : QByteArray());
    QCOMPARE(rig.updates.count(), answered ? 123 : 0);
    QCOMPARE(rig.slave.getHoldingRegister(122), uint16_t(answered ? 0x107A : 122));
    // The slave stays usable.
    QByteArray read = hex("01 03 14");
    // The high byte shows whether the big write landed: register 3 reads back as 10 03 after it
    // and as 00 03 otherwise.
    for (int i = 0; i < 10; ++i)
        read.append(char(answered ? 0x10 : 0)).append(char(i));
    QCOMPARE(rig.exchange(withCrc(hex("01 03 00 00 00 0A"))), withCrc(read));
}

// Tests the widget alone, with no slave behind it: its layout, the signals sent on edits, and the
// buttons.
void TstModbusFakeSlave::panel()
{
    FakeModbusWidget w(131, {"first", "second"});
    QCOMPARE(w.windowTitle(), "Fake modbus registers");
    QTableWidget *t = w.findChild<QTableWidget *>("fakeModbusWidget");
    QVERIFY(t);
    QCOMPARE(t->rowCount(), 131);
    QCOMPARE(t->columnCount(), 2);
    QCOMPARE(t->horizontalHeaderItem(0)->text(), "Description");
    QCOMPARE(t->horizontalHeaderItem(1)->text(), "Value");
    QCOMPARE(t->verticalHeaderItem(129)->text(), "129");
    QCOMPARE(t->columnWidth(0), 360);
    QCOMPARE(t->item(1, 0)->text(), "second");
    // A value cell has no item until the first update of its register.
    QVERIFY(!t->item(0, 1));

    QSignalSpy values(&w, &FakeModbusWidget::newRegisterValue);
    w.updateRegister(3, 77);
    QCOMPARE(t->item(3, 1)->text(), "77");
    w.updateRegister(3, 78);
    QCOMPARE(t->item(3, 1)->text(), "78");
    w.updateRegister(131, 5); // beyond the table: not shown
    QCOMPARE(values.count(), 2); // every shown update is echoed
    QCOMPARE(values.last().at(0).toInt(), 3);
    QCOMPARE(values.last().at(1).value<uint16_t>(), uint16_t(78));
    // Editing a description also sends the row's value; row 1 has no value item yet, so 0 goes
    // out.
    t->item(1, 0)->setText("renamed");
    QCOMPARE(values.last().at(0).toInt(), 1);
    QCOMPARE(values.last().at(1).value<uint16_t>(), uint16_t(0));
    // Too large a number is cut to its low 16 bits, neither refused nor limited: 70000 becomes
    // 4464.
    t->item(3, 1)->setText("70000");
    QCOMPARE(values.last().at(1).value<uint16_t>(), uint16_t(70000 & 0xFFFF));

    // The signals are held as SIGNAL() strings so that one loop can spy on all four.
    const struct { const char *text; const char *sig; } buttons[] = {
        {"Bad CRC", SIGNAL(requestBadCrc())}, {"Nack", SIGNAL(requestNack())},
        {"Wrong Node", SIGNAL(requestWrongNode())}, {"Timeout", SIGNAL(requestTimeout())}};
    QMap<QString, QPushButton *> byText;
    for (QPushButton *b : w.findChildren<QPushButton *>())
        byText[b->text()] = b;
    for (const auto &b : buttons) {
        QSignalSpy spy(&w, b.sig);
        QVERIFY(byText.value(b.text));
        byText[b.text]->click();
        QCOMPARE(spy.count(), 1);
    }
    // Found by object name, because its text changes with its state.
    QPushButton *sim = w.findChild<QPushButton *>("Simulation toggle");
    QVERIFY(sim && sim->isCheckable() && sim->isChecked());
    QCOMPARE(sim->text(), "Simulation toggle: on");
    QSignalSpy simSpy(&w, &FakeModbusWidget::simulationOnOff);
    sim->click();
    QVERIFY(!sim->isChecked());
    QCOMPARE(sim->text(), "Simulation toggle: off");
    sim->click();
    QCOMPARE(simSpy.count(), 2);
    QCOMPARE(simSpy.at(0).at(0).toBool(), false);
    QCOMPARE(simSpy.at(1).at(0).toBool(), true);
}

// Here the widget is tied to a slave: register values, faults and the simulation state must agree
// on both sides.
void TstModbusFakeSlave::registerView()
{
    SlaveRig rig;
    rig.slave.setObjectName("MasterIO_simulator");
    rig.slave.showView();
    // The view has no parent to delete it, so the test holds it. Declared after the rig, it is
    // destroyed before the slave.
    std::unique_ptr<FakeModbusWidget> view(rig.slave.registerView());
    QVERIFY(view && view->isVisible() && !view->parent());
    QCOMPARE(view->windowTitle(), "MasterIO_simulator");
    QTableWidget *t = view->table();
    QCOMPARE(t->rowCount(), 131);
    // These spot checks pin names to register numbers; a name inserted or removed in the list
    // would shift the ones after it.
    QCOMPARE(t->item(0, 0)->text(), "detectedconfiguration");
    QCOMPARE(t->item(14, 0)->text(), "actualTemp[0][0]");
    QCOMPARE(t->item(79, 0)->text(), "generalStatus[4]");
    QCOMPARE(t->item(80, 0)->text(), "targetFan[0]");
    QCOMPARE(t->item(100, 0)->text(), "maxFanRpm");
    QCOMPARE(t->item(102, 0)->text(), "zoneSetPoints2[0]");
    QCOMPARE(t->item(121, 0)->text(), "temp2Offset");
    QVERIFY(!t->item(122, 0)); // 131 registers, 122 names
    QCOMPARE(ModbusFakeSlave::ioBoardRegisterNames().size(), 122);

    // Values travel both ways: a change in the slave shows in the table, and an edit in the table
    // reaches the slave.
    rig.slave.setHoldingRegister(7, 4321);
    QCOMPARE(t->item(7, 1)->text(), "4321");
    t->item(7, 1)->setText("99");
    QCOMPARE(rig.slave.getHoldingRegister(7), uint16_t(99));

    // Each fault button shows whether its fault waits: a one-shot one until
    // the reply it spoils, the time-out for good (the I/O board's
    // window switches it off again).
    auto button = [&](const char *name) { return view->findChild<QPushButton *>(name); };
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    for (const char *name : {"Bad CRC", "Nack", "Wrong Node", "Timeout"}) {
        QVERIFY(button(name));
        QVERIFY(!button(name)->isChecked());
        QCOMPARE(button(name)->text(), QString::fromLatin1(name) + ": off");
    }
    QTest::mouseClick(button("Wrong Node"), Qt::LeftButton);
    QVERIFY(button("Wrong Node")->isChecked());
    QCOMPARE(button("Wrong Node")->text(), "Wrong Node: on");
    // The click must have armed the slave itself, as the address of the reply shows; the spent
    // fault then releases the button.
    const QByteArray r = rig.exchange(withCrc(hex("01 03 00 00 00 01")));
    QCOMPARE(uint8_t(r.at(0)), uint8_t(0x7E));
    QVERIFY(!button("Wrong Node")->isChecked());
    // What the fault did stays on show after its reply.
    QCOMPARE(view->findChild<QLabel *>("faultNote")->text(), "Wrong Node: one reply sent from another address");
    QTest::mouseClick(button("Timeout"), Qt::LeftButton);
    QVERIFY(button("Timeout")->isChecked());
    QVERIFY(rig.exchange(withCrc(hex("01 03 00 00 00 01"))).isEmpty());
    QVERIFY(button("Timeout")->isChecked()); // still silent until switched off
    QCOMPARE(button("Timeout")->text(), "Timeout: on");

    // The toggle shows the slave's state, also when something else switched it.
    QPushButton *sim = button("Simulation toggle");
    rig.slave.setSimulationOnOff(false);
    QVERIFY(!sim->isChecked());
    QCOMPARE(sim->text(), "Simulation toggle: off");
    // Had the button stayed checked, this click would uncheck it and ask for off once more.
    QTest::mouseClick(sim, Qt::LeftButton);
    QVERIFY(rig.slave.get_simulationOnOff()); // one press brings it back
    QCOMPARE(sim->text(), "Simulation toggle: on");
}

// Supplies main() with the application object that the widget tests need.
QTEST_MAIN(TstModbusFakeSlave)
#include "tst_modbusfakeslave.moc"
