// Request frames of every function code, the reply check, the poll info and
// the shape of the master's machine.
#include "etcCrc.h"
#include "modbusframes.h"
#include "modbustestpeers.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"

#include "serialline.h"
#include <QSignalSpy>
#include <QtTest>

using ModbusFrames::Verdict;
// The verdict is a column type of the reply table, and QTest carries column values in a QVariant,
// so the enum has to be a known metatype. The macro must stay outside any namespace.
Q_DECLARE_METATYPE(ModbusFrames::Verdict)

namespace {
// Spaces are dropped first, so a row may group its digits by byte or by 16-bit word.
QByteArray hex(const char *h) { return QByteArray::fromHex(QByteArray(h).replace(' ', "")); }
// Appends the CRC low byte first, the order Modbus RTU uses on the wire. For 01 03 00 00 00 02 the
// CRC is 0x0BC4, so C4 0B is added.
QByteArray withCrc(const char *h)
{
    QByteArray b = hex(h);
    const uint16_t c = etcCrc(b.constData(), uint32_t(b.size()));
    b.append(char(c & 0xFF)).append(char(c >> 8));
    return b;
}
} // namespace

// QTest runs these slots in the order declared. A slot ending in _data is not a test itself: it
// fills the table, and the slot of the same name then runs once for each row. Each test that needs
// a master builds its own, so no queue or state carries over.
class TstModbusFrames : public QObject
{
    Q_OBJECT
private slots:
    void requestFrames_data();
    void requestFrames();
    void refusedRequests_data();
    void refusedRequests();
    void replyCheck_data();
    void replyCheck();
    void pollInfo();
    void machineShape();
    void lineTiming();
    void simulationRoutingAndLog();
};

// Builds through the master's own builders in simulation mode, so the
// bytes are exactly those that would go on the line.
void TstModbusFrames::requestFrames_data()
{
    // The op picks the master's builder in requestFrames(). It does not name the function code:
    // "hw" and "cw" also depend on the count.
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<QString>("logTail");

    QTest::newRow("fc3 read 10") << "hr" << 0 << 10 << QList<int>{} << hex("01 03 00 00 00 0A C5 CD")
                                 << " > 01 03 0000 000A C5CD";
    // With a count of 1 the write goes out as function 6, which carries the value alone. The next
    // row uses the same builder with a count of 2 and gets function 16, with a register count and
    // a byte count of 2 * 2 = 4.
    QTest::newRow("fc6 one register") << "hw" << 1 << 1 << QList<int>{3} << hex("01 06 00 01 00 03 98 0B")
                                      << " > 01 06 0001 0003 980B";
    QTest::newRow("fc16 two registers") << "hw" << 2 << 2 << QList<int>{0x0102, 0x0304}
                                        << hex("01 10 00 02 00 02 04 01 02 03 04 D3 79")
                                        << " > 01 10 0002 0002 04 0102 0304 D379";
    QTest::newRow("fc4 input registers") << "ir" << 8 << 2 << QList<int>{} << hex("01 04 00 08 00 02 F0 09")
                                         << " > 01 04 0008 0002 F009";
    QTest::newRow("fc2 discrete inputs") << "di" << 20 << 13 << QList<int>{} << hex("01 02 00 14 00 0D F9 CB")
                                         << " > 01 02 0014 000D F9CB";
    QTest::newRow("fc1 coils") << "cr" << 0 << 10 << QList<int>{} << hex("01 01 00 00 00 0A BC 0D")
                               << " > 01 01 0000 000A BC0D";
    // The value 7 must still go out as FF00: a nonzero register means on, and the frame does not
    // carry the number itself.
    QTest::newRow("fc5 coil on") << "cw" << 10 << 1 << QList<int>{7} << hex("01 05 00 0A FF 00 AC 38")
                                 << " > 01 05 000A FF00 AC38";
    QTest::newRow("fc5 coil off") << "cw" << 10 << 1 << QList<int>{0} << hex("01 05 00 0A 00 00 ED C8")
                                  << " > 01 05 000A 0000 EDC8";
    // Coils are packed lowest bit first. The first eight, 1 0 1 1 0 0 1 1, give 1 + 4 + 8 + 64 +
    // 128 = 0xCD; the last two, 1 0, give 0x01 with the spare bits zero. Hence the byte count of
    // 2.
    QTest::newRow("fc15 ten coils") << "cw" << 19 << 10 << QList<int>{1, 0, 1, 1, 0, 0, 1, 1, 1, 0}
                                    << hex("01 0F 00 13 00 0A 02 CD 01 72 CB")
                                    << " > 01 0F 0013 000A 02 CD 01 72CB";
    // The length byte 0D is 7 bytes of sub-request header plus 3 registers of 2 bytes, 13 in all.
    // The start column is not used here: requestFrames() passes file 4, length 13 and record 7
    // itself, so another register count needs another length there.
    QTest::newRow("fc21 file record") << "fr" << 0 << 3 << QList<int>{0x06AF, 0x04BE, 0x100D}
                                      << hex("01 15 0D 06 00 04 00 07 00 03 06 AF 04 BE 10 0D D6 0B")
                                      << " > 01 15 0D 06 0004 0007 0003 06AF 04BE 100D D60B";
}

void TstModbusFrames::requestFrames()
{
    QFETCH(QString, op);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QList<int>, values);
    QFETCH(QByteArray, frame);
    QFETCH(QString, logTail);

    KrtTest::ClockScope clock;
    QModbusMaster master(nullptr);
    // There is no port behind this master. In simulation mode the finished frame comes out through
    // pollRequestMessage, where the spy picks it up.
    master.set_fakeModeOn(true);
    master.logDataEnable();
    QSignalSpy frames(&master, &QModbusMaster::pollRequestMessage);
    QSignalSpy logs(&master, &QModbusMaster::logData);
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    // QStateMachine::start() only schedules the start. The event loop has to run until started()
    // before the machine can react to a request.
    QVERIFY(started.wait());

    QModbusPollInfo info(count, nullptr);
    QSignalSpy issued(&info, &QModbusPollInfo::pollRequestIssued);
    // The poll info holds the data to write, one register for each value, coils included. For the
    // read rows the list is empty and the registers keep their initial values.
    for (int i = 0; i < values.size(); ++i)
        info.registers[i] = uint16_t(values.at(i));
    // Starts as a failure, so a row with a misspelt op fails the check below instead of passing
    // with no request made.
    int8_t rc = -1;
    if (op == "hr")
        rc = master.holdingRegistersRead(1, uint16_t(start), uint8_t(count), 0, &info);
    else if (op == "hw")
        rc = master.holdingRegistersWrite(1, uint16_t(start), uint8_t(count), 0, &info);
    else if (op == "ir")
        rc = master.inputRegistersRead(1, uint16_t(start), uint8_t(count), 0, &info);
    else if (op == "di")
        rc = master.discreteInputsRead(1, uint16_t(start), uint8_t(count), 0, &info);
    else if (op == "cr")
        rc = master.coilsRead(1, uint16_t(start), uint16_t(count), 0, &info);
    else if (op == "cw")
        rc = master.coilsWrite(1, uint16_t(start), uint16_t(count), 0, &info);
    else if (op == "fr")
        rc = master.fileRecordWrite(1, 4, 13, 7, uint16_t(count), 0, &info);
    QCOMPARE(rc, int8_t(0));
    QTRY_COMPARE(frames.count(), 1);
    // Both sides are turned into spaced hex so that a failure prints readable bytes.
    QCOMPARE(frames.at(0).at(0).toByteArray().toHex(' '), frame.toHex(' '));
    QCOMPARE(issued.count(), 1);
    QCOMPARE(logs.count(), 1);
    // Only the end of the log line is compared, since the table holds just the part from " > " on.
    QVERIFY2(logs.at(0).at(0).toString().endsWith(logTail), qPrintable(logs.at(0).at(0).toString()));
}

void TstModbusFrames::refusedRequests_data()
{
    // The register limits follow from the 256 bytes of an RTU frame. A reply with 126 registers
    // needs 5 + 252 = 257 bytes, a function 16 request with 124 needs 9 + 248 = 257, and a file
    // record of 123 needs 12 + 246 = 258. The coil rows lie one above the protocol's limits of
    // 2000 for a read and 1968 for a write.
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("withInfo");
    QTest::newRow("read of 0") << "hr" << 0 << true;
    QTest::newRow("no poll info") << "hr" << 1 << false;
    QTest::newRow("read of 126 exceeds a frame") << "hr" << 126 << true;
    QTest::newRow("input read of 126") << "ir" << 126 << true;
    QTest::newRow("write of 124 exceeds a frame") << "hw" << 124 << true;
    QTest::newRow("coils read of 2001") << "cr" << 2001 << true;
    QTest::newRow("coils write of 1969") << "cw" << 1969 << true;
    QTest::newRow("file record of 123") << "fr" << 123 << true;
    QTest::newRow("file record without length byte") << "fr0" << 1 << true;
}

void TstModbusFrames::refusedRequests()
{
    QFETCH(QString, op);
    QFETCH(int, count);
    QFETCH(bool, withInfo);
    KrtTest::ClockScope clock;
    QModbusMaster master(nullptr);
    // Larger than every register count in the table, so those rows cannot be refused for want of
    // room in the poll info.
    QModbusPollInfo info(300, nullptr);
    QModbusPollInfo *p = withInfo ? &info : nullptr;
    QSignalSpy queued(&master, &QModbusMaster::dequeuePollRequest);
    QSignalSpy states(&info, &QModbusPollInfo::stateChanged);
    // Only the rows with too large a count must log this warning. QTest fails a test whose
    // announced message never comes, so the rows with a count of 0 or 1 and the one without a poll
    // info are left out.
    if (withInfo && count > 1)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Modbus request refused"));
    // Starts as a success, the opposite of what is expected, so an op that matches no branch fails
    // the test.
    int8_t rc = 0;
    // The register builders take an 8-bit count. A row for them must stay at 255 or below: 300
    // would arrive as 44 and be a valid request.
    if (op == "hr")
        rc = master.holdingRegistersRead(1, 0, uint8_t(count), 0, p);
    else if (op == "ir")
        rc = master.inputRegistersRead(1, 0, uint8_t(count), 0, p);
    else if (op == "hw")
        rc = master.holdingRegistersWrite(1, 0, uint8_t(count), 0, p);
    else if (op == "cr")
        rc = master.coilsRead(1, 0, uint16_t(count), 0, p);
    else if (op == "cw")
        rc = master.coilsWrite(1, 0, uint16_t(count), 0, p);
    else if (op == "fr")
        rc = master.fileRecordWrite(1, 1, 13, 0, uint16_t(count), 0, p);
    else if (op == "fr0")
        rc = master.fileRecordWrite(1, 1, 0, 0, uint16_t(count), 0, p);
    QCOMPARE(rc, int8_t(-1));
    // A refusal leaves no trace: no dequeue signal, no state change on the caller's poll info and
    // nothing in either queue. The caller learns of it from the return value alone.
    QCOMPARE(queued.count(), 0);
    QCOMPARE(states.count(), 0);
    QCOMPARE(master.lowQueueLength() + master.highQueueLength(), 0);
}

void TstModbusFrames::replyCheck_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<Verdict>("verdict");
    // The full length of the frame as far as the bytes received tell it, even when not all of them
    // are there yet; 0 when no usable length can be told.
    QTest::addColumn<int>("frameLength");

    const QByteArray read2 = withCrc("01 03 00 00 00 02");
    const QByteArray read10 = withCrc("01 03 00 00 00 0A");
    // Byte count 4, then the registers 0x0064 = 100 and 0x012C = 300. The frame is 3 + 4 + 2 = 9
    // bytes long.
    const QByteArray good2 = hex("01 03 04 00 64 01 2C BB A1");
    QTest::newRow("read good") << read2 << good2 << Verdict::Good << 9;
    QTest::newRow("read split, first part") << read2 << good2.left(5) << Verdict::Incomplete << 9;
    // Address and function alone do not give the length; the byte count comes third. So the length
    // is still 0 here, while the five bytes of the row above already give 9.
    QTest::newRow("read split, two bytes") << read2 << good2.left(2) << Verdict::Incomplete << 0;
    QTest::newRow("trailing byte ignored") << read2 << good2 + hex("00") << Verdict::Good << 9;
    // The CRC is good, but ten registers need 20 data bytes and the reply announces 4.
    QTest::newRow("short byte count") << read10 << good2 << Verdict::BadByteCount << 9;
    QByteArray badCrc = good2;
    // Inverting the byte makes sure that it differs from the right one.
    badCrc[8] = char(~badCrc[8]);
    QTest::newRow("bad crc") << read2 << badCrc << Verdict::BadCrc << 9;
    QTest::newRow("wrong node") << read2 << withCrc("02 03 04 00 64 01 2C") << Verdict::WrongNode << 9;
    // A foreign address is not reported at once. The verdict waits until the whole frame of 9
    // bytes is in, as in the row above.
    QTest::newRow("wrong node waits for the frame") << read2 << hex("02 03 04 00") << Verdict::Incomplete << 9;
    QTest::newRow("exception") << read10 << hex("01 83 02 C0 F1") << Verdict::Exception << 5;
    // 0x84 is the exception form of function 4, while the request was function 3, so it does not
    // count as an answer to it.
    QTest::newRow("exception of another function") << read10 << withCrc("01 84 02") << Verdict::BadFunction << 5;
    QTest::newRow("exception with a bad crc") << read10 << hex("01 83 02 C0 F2") << Verdict::BadCrc << 5;
    // The simulated slave's form: the full reply with the top bit set.
    const QByteArray longNack = withCrc("01 83 14 0001 0002 0003 0004 0005 0006 0007 0008 0009 000A");
    QTest::newRow("full-length exception") << read10 << longNack << Verdict::Exception << 25;
    // Nine bytes would be enough for the short exception of 5. The length must come from the byte
    // count 0x14, 3 + 20 + 2 = 25, or this part would be judged as a bad CRC.
    QTest::newRow("full-length exception, first part") << read10 << longNack.left(9) << Verdict::Incomplete << 25;
    QByteArray longBad = longNack;
    longBad[24] = char(~longBad[24]);
    QTest::newRow("full-length exception, bad crc") << read10 << longBad << Verdict::BadCrc << 25;
    QTest::newRow("full-length exception of a write")
        << withCrc("01 06 00 05 12 34") << withCrc("01 86 00 05 12 34") << Verdict::Exception << 8;
    QTest::newRow("other function, good crc") << read2 << withCrc("01 04 04 00 64 01 2C") << Verdict::BadFunction << 9;
    // No length can be worked out for this function, so waiting for more bytes has no end to wait
    // for. Two bytes are enough to reject it.
    QTest::newRow("unknown function at once") << read2 << hex("01 2B") << Verdict::BadFunction << 0;
    // 0xFC announces 252 data bytes, which makes 3 + 252 + 2 = 257, one more than an RTU frame may
    // have.
    QTest::newRow("announced length beyond a frame") << read2 << hex("01 03 FC") << Verdict::TooLong << 0;
    const QByteArray w6 = withCrc("01 06 00 01 00 03");
    QTest::newRow("fc6 echo") << w6 << w6 << Verdict::Good << 8;
    // The altered echoes carry a CRC of their own, so it is the comparison with the request that
    // rejects them and not the CRC check.
    QTest::newRow("fc6 echo of another value") << w6 << withCrc("01 06 00 01 00 04") << Verdict::BadEcho << 8;
    const QByteArray w16 = hex("01 10 00 02 00 02 04 01 02 03 04 D3 79");
    // The reply to function 16 repeats only address, function, start and count, so 8 bytes answer
    // a request of 13. Function 21 further down repeats the whole request.
    QTest::newRow("fc16 echo") << w16 << withCrc("01 10 00 02 00 02") << Verdict::Good << 8;
    QTest::newRow("fc16 echo of another count") << w16 << withCrc("01 10 00 02 00 01") << Verdict::BadEcho << 8;
    const QByteArray coils = hex("01 01 00 00 00 0A BC 0D");
    QTest::newRow("fc1 ten coils") << coils << withCrc("01 01 02 CD 01") << Verdict::Good << 7;
    // Ten coils need two data bytes. One byte with a good CRC is still a wrong reply.
    QTest::newRow("fc1 byte count short") << coils << withCrc("01 01 01 CD") << Verdict::BadByteCount << 6;
    const QByteArray file = hex("01 15 0D 06 00 04 00 07 00 03 06 AF 04 BE 10 0D D6 0B");
    QTest::newRow("fc21 echo") << file << file << Verdict::Good << 18;
    QTest::newRow("fc21 echo altered") << file << withCrc("01 15 0D 06 00 04 00 07 00 03 06 AF 04 BE 10 0E")
                                       << Verdict::BadEcho << 18;
}

void TstModbusFrames::replyCheck()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(Verdict, verdict);
    QFETCH(int, frameLength);
    const auto c = ModbusFrames::checkReply(reinterpret_cast<const uint8_t *>(request.constData()), int(request.size()),
                                            reinterpret_cast<const uint8_t *>(reply.constData()), int(reply.size()));
    QCOMPARE(c.verdict, verdict);
    QCOMPARE(c.frameLength, frameLength);
}

void TstModbusFrames::pollInfo()
{
    QModbusPollInfo info(4, nullptr);
    QCOMPARE(info.registers, QVector<uint16_t>(4, 0));
    QCOMPARE(info.get_state(), int(QModbusPollInfo::QMBS_INITIAL_STATE));
    QCOMPARE(info.get_timeoutMs(), KrtBoard::PollTimeoutMs);
    QSignalSpy timeouts(&info, &QModbusPollInfo::timeoutMsChanged);
    // Setting the value already held must not signal a change. The two calls after it are clamped
    // to the range 3 to 1000 and do change it, which gives the count of 2 below.
    info.set_timeoutMs(KrtBoard::PollTimeoutMs);
    QCOMPARE(timeouts.count(), 0);
    info.set_timeoutMs(0);
    QCOMPARE(info.get_timeoutMs(), 3);
    info.set_timeoutMs(5000);
    QCOMPARE(info.get_timeoutMs(), 1000);
    QCOMPARE(timeouts.count(), 2);

    // The signals are kept as SIGNAL() strings so that one loop can set up a spy for each outcome.
    const struct { QModbusPollInfo::QModbusPollStateEnum s; const char *sig; } outcomes[] = {
        {QModbusPollInfo::QMBS_REQUEST_ISSUED, SIGNAL(pollRequestIssued())},
        {QModbusPollInfo::QMBS_REPLY_TIMEDOUT, SIGNAL(pollReplyTimedOut())},
        {QModbusPollInfo::QMBS_ERROR_RETURNED, SIGNAL(pollReplyError())},
        {QModbusPollInfo::QMBS_GOOD_REPLY_FOUND, SIGNAL(pollReplyGood())},
        {QModbusPollInfo::QMBS_REQUEST_CANCELED, SIGNAL(pollRequestCanceled())},
    };
    for (const auto &o : outcomes) {
        QSignalSpy sig(&info, o.sig);
        QSignalSpy state(&info, &QModbusPollInfo::stateChanged);
        // Each outcome differs from the state before it, so one stateChanged is due on every pass
        // besides the outcome's own signal.
        info.pollResolved(o.s);
        QCOMPARE(sig.count(), 1);
        QCOMPARE(state.count(), 1);
        QCOMPARE(info.get_state(), int(o.s));
    }
}

void TstModbusFrames::machineShape()
{
    KrtTest::ClockScope clock;
    QModbusMaster master(nullptr);
    QVERIFY2(master.structureProblems().isEmpty(), qPrintable(master.structureProblems().join("; ")));
    QStringList states;
    // The states are direct children of the machine and come in the order they were added, so the
    // comparison checks that order too. The quotes are part of the object names.
    for (QAbstractState *s : master.findChildren<QAbstractState *>(QString(), Qt::FindDirectChildrenOnly))
        states << s->objectName();
    QCOMPARE(states, (QStringList{"\"initialState\"", "\"idleState\"", "\"pollRequestProcess\"", "\"finalDelayState\""}));
    QStringList rows;
    // Transitions are children of their source states, hence the search through all levels. A row
    // holds name, trigger and action only; a changed target or guard does not show up here.
    for (QAbstractTransition *t : master.findChildren<QAbstractTransition *>())
        rows << t->objectName() + " | " + t->property("trigSignal").toString() + " | "
                    + t->property("action").toString().replace('\n', ';');
    // The order in which the search finds the transitions does not matter, so both lists are
    // sorted before they are compared.
    rows.sort();
    QStringList expected{
                       "t_move_on | this::moveOnSig() | ",
                       "t_dequeueRequest | this::dequeuePollRequest() | ",
                       "t1acanceled | this::pollRequestWasCancelled() | ",
                       "tTO_yield | replyTimer::timeout() | this->incBrokenPolls();this->requeueCurrent();",
                       "tTO_retries | replyTimer::timeout() | this->pollRequestSend();this->incBrokenPolls();",
                       "tTO_noRetries | replyTimer::timeout() | this->pollStatusSetToTimedOut();this->incBrokenPolls();",
                       "tSerialDataRcvd | port::readyRead() | this->pollResponseCompleteness();",
                       "t_fakeReceivedSig | this::fakeResponseReceivedSignal() | this->pollResponseCompleteness();",
                       "tPollComplete | this::sigProcessResponse() | this->pollProcessResponse();this->decBrokenPolls();",
                       "tFinalDelayTO | finalDelayTimer::timeout() | ",
                       "tPollNoHope | this::sigResponseNoHope() | this->pollStatusSetToError();this->incBrokenPolls();",
                   };
    expected.sort();
    QCOMPARE(rows, expected);
    QVERIFY(master.findChild<QObject *>("reply timer"));
    QVERIFY(master.findChild<QObject *>("final delay timer"));
}

void TstModbusFrames::lineTiming()
{
    // 11 bits a character: t3.5 is about 0.33 ms at 115200 and 4 ms at 9600.
    QCOMPARE(QModbusMaster::charTimeUs(115200), 96);
    // One character takes 11 / 115200 s = 95.5 us, rounded up to 96, and 3.5 * 96 = 336. At 9600
    // it is 1146 us, and 3.5 * 1146 = 4011.
    QCOMPARE(QModbusMaster::interFrameDelayUs(115200), 336);
    QCOMPARE(QModbusMaster::interFrameDelayUs(9600), 4011);
    KrtTest::ClockScope clock;
    QModbusMaster master(nullptr);
    // The delay in milliseconds is rounded up, so the gap is never cut short: 336 us becomes 1 ms,
    // and the 4011 us of 9600 baud become 5 ms at the end of this test.
    QCOMPARE(master.interFrameDelayMs(), 1);
    QVERIFY(master.interByteTimeoutMs() < 20);
    QModbusPollDesc_struct d;
    d.functionCode = 3;
    d.count = 125; // 8 + 255 bytes on the wire: about 25 ms
    // 263 characters of 96 us are 25248 us, rounded up to 26 ms. The second argument is a lower
    // bound: 3 ms is raised to the time on the wire, while 200 ms stays.
    QCOMPARE(master.responseTimeoutMs(d, 3), 26);
    QCOMPARE(master.responseTimeoutMs(d, 200), 200);
    master.setBaudRate(9600);
    QCOMPARE(master.interFrameDelayMs(), 5);
}

// In simulation mode frames go out as signals, except a request flagged for
// the port; the log texts of a reply and of a hopeless reply.
void TstModbusFrames::simulationRoutingAndLog()
{
    KrtTest::ClockScope clock;
    ModbusTest::PtyPeer peer;
    KrtSerialPort port(peer.path());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QModbusMaster master(&port);
    master.set_fakeModeOn(true);
    master.logDataEnable();
    QSignalSpy frames(&master, &QModbusMaster::pollRequestMessage);
    QSignalSpy logs(&master, &QModbusMaster::logData);
    QSignalSpy reports(&master, &QModbusMaster::modbusErrorInfoStr);
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());
    // The log texts are compared to the millisecond. This value holds only until the first
    // advance() below; later texts need the time read again.
    const QString now = QDateTime::fromMSecsSinceEpoch(clock->wallMs()).toString("hh:mm:ss:zzz");
    const QByteArray reply = hex("01 03 04 00 64 01 2C BB A1");

    QModbusPollInfo a(2), b(2), c(2);
    QSignalSpy aGood(&a, &QModbusPollInfo::pollReplyGood), bGood(&b, &QModbusPollInfo::pollReplyGood),
        cError(&c, &QModbusPollInfo::pollReplyError);
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &a), int8_t(0));
    // No event loop runs between the call and this check: an idle master sends the frame before
    // the call returns.
    QCOMPARE(frames.count(), 1);
    master.fakeResponseReceive(reply);
    QCOMPARE(aGood.count(), 1);
    QCOMPARE(a.registers, (QVector<uint16_t>{100, 300}));
    QCOMPARE(logs.last().at(0).toString(), "GOOD! " + now + " < 010304" "0064012CBBA1");
    // Lets the final delay run out, so that the machine is idle again for the next request.
    clock->advance(20);

    // The last argument sends this one request to the port although simulation mode is on. The
    // frame count below therefore stays at 1.
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &b, true), int8_t(0));
    QCOMPARE(peer.takeFrame(8), hex("01 03 00 00 00 02 C4 0B"));
    QCOMPARE(frames.count(), 1);
    master.fakeResponseReceive(reply); // not the port's answer: ignored
    QCOMPARE(bGood.count(), 0);
    QVERIFY(peer.write(reply));
    QVERIFY(bGood.wait());
    clock->advance(20);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("simulated reply of 300 bytes dropped"));
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &c), int8_t(0));
    // An oversized reply is dropped without ending the poll. The request stays open, and it is the
    // bad frame after it that gives the single error.
    master.fakeResponseReceive(QByteArray(300, '\x01'));
    QByteArray bad = reply;
    bad[8] = char(0x00);
    master.fakeResponseReceive(bad);
    QCOMPARE(cError.count(), 1);
    // The a1bb is the CRC computed over the reply, high byte first, not the bytes BB 00 that came
    // with it.
    QCOMPARE(master.get_lastErrorInfo(), "Bad CRC: 1, 3, 0,a1bb");
    QCOMPARE(reports.count(), 1);
    // The report joins the error, the log line of the reply and the request. The data line still
    // shows zeros, not the 100 and 300 of the rejected frame.
    QCOMPARE(reports.last().at(0).toString(),
             "Modbus Error:\nBad CRC: 1, 3, 0,a1bb;  "
                 + QDateTime::fromMSecsSinceEpoch(clock->wallMs()).toString("hh:mm:ss:zzz") + " < 010304" "0064012CBB00"
             "\nPoll Request Info:\nFunction: 3\nAddress: 0\nQuantity Regs: 2\nData : 00, 00");
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TstModbusFrames)
#include "tst_modbusframes.moc"
