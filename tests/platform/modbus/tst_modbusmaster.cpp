// Queues, retries, link supervision and cancellation of the master, driven
// over a pty by a scripted peer that answers, stays silent, answers late,
// splits or garbles its replies. Time moves only by the test clock.
#include "etcCrc.h"
#include "modbustestpeers.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"
#include "testsupport.h"

#include <QMap>
#include "serialline.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using ModbusTest::waitFor;

namespace {
// The CRC goes on low byte first, the order Modbus RTU puts on the wire. The script also uses this
// to check a request: the first six bytes are sealed again and must equal the whole frame.
QByteArray withCrc(QByteArray b)
{
    const uint16_t c = etcCrc(b.constData(), uint32_t(b.size()));
    return b.append(char(c & 0xFF)).append(char(c >> 8));
}
// Start address of a request, high byte first from bytes 2 and 3. The uint8_t casts keep a byte
// above 0x7F from being sign-extended and spoiling the sum. A frame shorter than four bytes must
// not be passed in.
int start16(const QByteArray &f) { return (uint8_t(f.at(2)) << 8) | uint8_t(f.at(3)); }
int count16(const QByteArray &f) { return (uint8_t(f.at(4)) << 8) | uint8_t(f.at(5)); }
// The values the peer serves: register n holds 0x100 + n.
QByteArray goodReply(const QByteArray &req)
{
    // Layout: slave, function 3, byte count, registers high byte first, CRC. A request for 3
    // registers from 10 gets byte count 6 and the values 0x10A, 0x10B, 0x10C, 11 bytes in all.
    QByteArray r;
    r.append(req.at(0)).append(char(3)).append(char(2 * count16(req)));
    for (int i = 0; i < count16(req); ++i) {
        // The value depends on the register's address, so an answer that belongs to another
        // request cannot pass for the right data.
        const int v = 0x100 + start16(req) + i;
        r.append(char(v >> 8)).append(char(v & 0xFF));
    }
    return withCrc(r);
}
} // namespace

// The first three tests talk over a pty; the last one uses RecordingLine instead, because it
// compares the moment of a write with the state machine's own steps.
class TstModbusMaster : public QObject
{
    Q_OBJECT
private slots:
    void script_data();
    void script();
    void replyWaitingAtTimeOutWins();
    void pauseCountsFromReplyEnd_data();
    void pauseCountsFromReplyEnd();
    void frameLeavesAtPauseEnd_data();
    void frameLeavesAtPauseEnd();
};

namespace {
// A line that writes each frame into a shared log, in order with the
// machine's signals, and hands the master what the test puts in.
class RecordingLine : public KrtTest::FakeLineBase
{
public:
    // Opens only the QIODevice part, so no real device is needed. The log is held by reference and
    // must outlive the line.
    explicit RecordingLine(QStringList &log) : m_log(log) { QIODevice::open(QIODevice::ReadWrite); }
    bool isSequential() const override { return true; }
    // The base class adds what it has already moved into its own read buffer; without that part,
    // bytes could be waiting unseen.
    qint64 bytesAvailable() const override { return m_in.size() + QIODevice::bytesAvailable(); }
    void answer(const QByteArray &bytes)
    {
        // The bytes must be stored before the signal: directly connected slots run inside the emit
        // and read at once.
        m_in += bytes;
        emit readyRead();
    }
    QList<QByteArray> frames;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        // With nothing stored this returns 0, which on a sequential device means no data now, not
        // the end.
        const qint64 n = std::min<qint64>(max, m_in.size());
        std::copy(m_in.constBegin(), m_in.constBegin() + n, data);
        m_in.remove(0, int(n));
        return n;
    }
    qint64 writeData(const char *data, qint64 len) override
    {
        // One write call counts as one frame. The tests take the size of this list as the number
        // of requests sent and its last entry as the request on the line.
        frames << QByteArray(data, int(len));
        m_log << QStringLiteral("write:%1").arg(start16(frames.last()));
        return len;
    }

private:
    QStringList &m_log;
    QByteArray m_in;
};
} // namespace

void TstModbusMaster::script_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");

    // Steps: l:/h:NAME[/rN][/sN] queue a read (low/high queue, N retries, slave N);
    // w the peer takes the next request; ok ex crc id fc bc half rest trail late:NAME
    // the peer answers; t the reply time-out passes; +N advance N ms; ~N stall N ms;
    // c:NAME cancel. Poll NAME reads 2, 3 or 4 registers from 10 * its number.
    QTest::newRow("good reply") << "l:A w ok" << "tx:A A:good";
    // No time passes between the two pieces, so the inter-byte time-out cannot run out and they
    // are joined into one reply.
    QTest::newRow("split reply") << "l:A w half rest" << "tx:A A:good";
    // The 20 ms of silence after the first piece use up the attempt; the one retry then sends the
    // same request again.
    QTest::newRow("split, gap beyond the inter-byte time-out, retried")
        << "l:A/r1 w half +20 w ok" << "tx:A tx:A A:good";
    QTest::newRow("split, gap on the last attempt times out") << "l:A w half +20" << "tx:A A:timeout";
    // N retries mean N + 1 frames. B goes out with no time step after the last time-out, so no
    // pause follows a silent slave.
    QTest::newRow("retries 2, silent: three frames, then at once the next")
        << "l:A/r2 w t w t w t l:B w" << "tx:A tx:A tx:A A:timeout tx:B";
    // 255 is the largest retry count a uint8_t can carry, and the resulting 256 attempts no longer
    // fit in eight bits.
    QTest::newRow("retries 255: 256 attempts") << "l:A/r255 " + QString("w t ").repeated(256)
                                               << QString("tx:A ").repeated(256) + "A:timeout";
    // A reads 2 registers and B reads 3, so A's late reply has byte count 4 where B needs 6. It is
    // rejected and costs B an attempt, which is why B is given a retry here.
    QTest::newRow("late reply is no data for the next poll")
        << "l:A w t l:B/r1 w late:A +1 w ok" << "tx:A A:timeout tx:B tx:B B:good";
    QTest::newRow("bad crc retried") << "l:A/r1 w crc +1 w ok" << "tx:A tx:A A:good";
    QTest::newRow("bad crc on the last attempt") << "l:A w crc" << "tx:A A:error";
    // The CRC is made anew for the changed address, so the address alone is what the master can
    // object to.
    QTest::newRow("wrong node retried") << "l:A/r1 w id +1 w ok" << "tx:A tx:A A:good";
    QTest::newRow("wrong node on the last attempt") << "l:A w id" << "tx:A A:error";
    QTest::newRow("other function code") << "l:A w fc" << "tx:A A:error";
    QTest::newRow("short byte count") << "l:A w bc" << "tx:A A:error";
    // Two retries are left, yet a single frame for A is expected: the slave did answer, and asking
    // again is not called for.
    QTest::newRow("exception reply is an answer, not retried") << "l:A/r2 w ex +20 l:B w" << "tx:A A:error tx:B";
    // The stray bytes are still unread when B is sent. Left in place, they would stand in front of
    // B's reply and spoil it.
    QTest::newRow("bytes arriving in the pause dropped before the next request")
        << "l:A w ok l:B junk +20 w ok" << "tx:A A:good tx:B B:good";
    QTest::newRow("trailing byte flushed before the next request")
        << "l:A w trail +20 l:B w ok" << "tx:A A:good tx:B B:good";
    QTest::newRow("high queue first, each queue in order")
        << "l:A w l:L h:H h:I ok +20 w ok +20 w ok +20 w ok"
        << "tx:A A:good tx:H H:good tx:I I:good tx:L L:good";
    // The pause is already overdue after the stall, so the choice is made at 1099 ms, before the
    // 20 ms of the next step count. With the row below this pins the limit to the millisecond.
    QTest::newRow("low queue waited 1099 ms: high first") << "l:A w h:H l:L ok ~1099 +20 w" << "tx:A A:good tx:H";
    QTest::newRow("low queue waited 1100 ms: low first") << "l:A w h:H l:L ok ~1100 +20 w" << "tx:A A:good tx:L";
    QTest::newRow("canceled while queued: skipped silently")
        << "l:A w l:B l:C c:B ok +20 w ok" << "tx:A A:good tx:C C:good";
    // The slave still answers a canceled request, so its reply is read and the usual pause kept
    // before B, but A reports nothing.
    QTest::newRow("canceled in flight: reply taken silently") << "l:A w c:A ok +20 l:B w" << "tx:A tx:B";
    // Three retries were left; canceling drops them, and the time-out leads straight to B without
    // a signal from A.
    QTest::newRow("canceled in flight: no retry") << "l:A/r3 w c:A t l:B w" << "tx:A tx:B";

    const QString timeout = "l:A w t ";
    const QString timedOut = "tx:A A:timeout ";
    // The 31st time-out shows that the report is not repeated while the link stays broken. The
    // good reply brings link:0, and the count starts again from zero, so it takes a full 30 to
    // report anew.
    QTest::newRow("30th time-out reports once, an answer clears, 30 more report again")
        << timeout.repeated(31) + "l:A w ok +20 " + timeout.repeated(30)
        << timedOut.repeated(30) + "link:1 broken:1 " + timedOut + "tx:A A:good link:0 "
               + timedOut.repeated(30) + "link:1 broken:1";
    QTest::newRow("29 time-outs do not report") << timeout.repeated(29).trimmed() << timedOut.repeated(29).trimmed();
    // If the exception did not reset the count, the first time-out after it would already be the
    // 30th and report too early.
    QTest::newRow("exception reply resets the count")
        << timeout.repeated(29) + "l:A w ex +20 " + timeout.repeated(30)
        << timedOut.repeated(29) + "tx:A A:error " + timedOut.repeated(30) + "link:1 broken:1";
    // Slave 2 is registered with reporting off in script(), so 31 time-outs, one past the limit,
    // leave no link entry.
    QTest::newRow("slave without reporting never reports") << QString("l:A/s2 w t ").repeated(31).trimmed()
                                                           << timedOut.repeated(31).trimmed();
}

void TstModbusMaster::script()
{
    QFETCH(QString, steps);
    QFETCH(QString, expected);

    // Declared first, so it is destroyed last, after the port and the master that run on its time.
    KrtTest::ClockScope clock;
    ModbusTest::PtyPeer peer;
    QVERIFY(peer.isValid());
    KrtSerialPort port(peer.path());
    QVERIFY(KrtTest::openSerialLine(port, peer.path()));
    QModbusMaster master(&port);
    master.slaveStatusDataInit(1, true);
    master.slaveStatusDataInit(2, false);
    QStringList log;
    connect(&master, &QModbusMaster::linkIsBroken, [&](int n) { log << QString("broken:%1").arg(n); });
    connect(&master, &QModbusMaster::brokenLinkChanged, [&](bool b) { log << QString("link:%1").arg(int(b)); });
    // The state machine starts from the event loop, not inside start(). The spy is set up
    // beforehand so the signal cannot be missed, and requests wait until it has come.
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());

    // Held by pointer, so the addresses kept in byName and handed to the master stay valid when
    // the vector grows.
    std::vector<std::unique_ptr<QModbusPollInfo>> infos;
    QMap<QString, QModbusPollInfo *> byName;
    QMap<int, QString> nameOfStart;
    QMap<QString, QByteArray> lastFrameOf;
    QByteArray lastFrame;
    QByteArray pendingRest;

    // A name gets its number at its first mention in the script: the first reads 2 registers from
    // 0, the second 3 from 10, the third 4 from 20, the fourth 2 from 30. Later mentions reuse the
    // same object, so its signals are connected once.
    auto info = [&](const QString &name) {
        if (!byName.contains(name)) {
            const int k = int(infos.size());
            infos.push_back(std::make_unique<QModbusPollInfo>(2 + k % 3));
            QModbusPollInfo *p = infos.back().get();
            p->set_timeoutMs(200); // the new board's default; the older board's is 1000
            p->setObjectName(name);
            p->setProperty("start", 10 * k);
            byName[name] = p;
            nameOfStart[10 * k] = name;
            // The name is captured by value, since the parameter is gone long before the signal
            // comes.
            connect(p, &QModbusPollInfo::pollReplyTimedOut, [&log, name] { log << name + ":timeout"; });
            connect(p, &QModbusPollInfo::pollReplyError, [&log, name] { log << name + ":error"; });
            connect(p, &QModbusPollInfo::pollReplyGood, [&log, name, p, k] {
                bool ok = true;
                for (int i = 0; i < p->registers.size(); ++i)
                    ok = ok && p->registers[i] == 0x100 + 10 * k + i;
                log << name + (ok ? ":good" : ":good-with-wrong-values");
            });
        }
        return byName[name];
    };
    // Returns once the master has counted all the bytes as read. Without this wait a following
    // clock step could run ahead of the reply and turn it into a time-out.
    auto send = [&](const QByteArray &bytes) {
        const quint64 before = master.rxByteCount();
        QVERIFY(peer.write(bytes));
        QVERIFY2(waitFor([&] { return master.rxByteCount() >= before + quint64(bytes.size()); }),
                 "master did not read the reply");
    };

    for (const QString &step : steps.split(' ', Qt::SkipEmptyParts)) {
        // A step is an operation with an optional argument after the colon: "l:A/r2" gives "l" and
        // "A/r2", and the argument is then split at the slashes.
        const QString op = step.section(':', 0, 0);
        const QString arg = step.section(':', 1);
        if (op == "l" || op == "h") {
            const QStringList parts = arg.split('/');
            int retries = 0, slave = 1;
            for (const QString &p : parts.mid(1)) {
                if (p.startsWith('r'))
                    retries = p.mid(1).toInt();
                if (p.startsWith('s'))
                    slave = p.mid(1).toInt();
            }
            QModbusPollInfo *p = info(parts.at(0));
            p->setHighPriority(op == "h");
            QCOMPARE(master.holdingRegistersRead(uint8_t(slave), uint16_t(p->property("start").toInt()),
                                                 uint8_t(p->registers.size()), uint8_t(retries), p),
                     int8_t(0));
        } else if (op == "w") {
            // A register read request is 8 bytes: slave, function, start, count and CRC, two bytes
            // each for the last three.
            const QByteArray f = peer.takeFrame(8);
            QVERIFY2(f.size() == 8, qPrintable("no request at step " + QString::number(log.size())));
            QCOMPARE(f, withCrc(f.left(6)));
            // The start address in the frame tells which poll it belongs to; an address no poll
            // was given shows up in the log as "?".
            const QString name = nameOfStart.value(start16(f), "?");
            log << "tx:" + name;
            lastFrame = f;
            // Kept by name as well, so that "late" can answer a request after others have gone
            // out.
            lastFrameOf[name] = f;
        } else if (op == "ok") {
            send(goodReply(lastFrame));
        } else if (op == "late") {
            send(goodReply(lastFrameOf.value(arg)));
        } else if (op == "ex") {
            // The function code comes back with its high bit set, 0x03 becoming 0x83, which marks
            // an exception; one code byte follows.
            send(withCrc(QByteArray().append(lastFrame.at(0)).append(char(0x83)).append(char(2))));
        } else if (op == "crc") {
            QByteArray r = goodReply(lastFrame);
            // Inverting a CRC byte changes it whatever its value, so the mismatch is certain.
            r[r.size() - 1] = char(~r.at(r.size() - 1));
            send(r);
        } else if (op == "id") {
            QByteArray r = goodReply(lastFrame).chopped(2);
            r[0] = char(r.at(0) + 1);
            send(withCrc(r));
        } else if (op == "fc") {
            QByteArray r = goodReply(lastFrame).chopped(2);
            r[1] = 4;
            send(withCrc(r));
        } else if (op == "bc") {
            // Cuts the CRC and the last register, then lowers the byte count by 2. For A, 4
            // becomes 2: a frame complete in itself but shorter than what was asked.
            QByteArray r = goodReply(lastFrame).chopped(4); // one register short
            r[2] = char(r.at(2) - 2);
            send(withCrc(r));
        } else if (op == "half") {
            const QByteArray r = goodReply(lastFrame);
            // Four bytes end in the middle of the first register: slave, function, byte count and
            // one data byte.
            send(r.left(4));
            pendingRest = r.mid(4);
        } else if (op == "junk") {
            // Stray bytes while the master pauses: they wait in the port.
            const qint64 before = port.bytesAvailable();
            QVERIFY(peer.write(QByteArray("\x05\x06\x07", 3)));
            // Looks at the port and not at the master's byte count, which does not grow while the
            // master leaves the bytes unread.
            QVERIFY(waitFor([&] { return port.bytesAvailable() >= before + 3; }));
        } else if (op == "rest") {
            send(pendingRest);
        } else if (op == "trail") {
            send(goodReply(lastFrame) + QByteArray(1, '\0'));
        } else if (op == "t") {
            // Exactly the 200 ms set as time-out in info(), so the two must be changed together.
            clock->advance(200);
        } else if (op.startsWith('+')) {
            clock->advance(op.mid(1).toInt());
        } else if (op.startsWith('~')) {
            // Moves the time without running the timers that fall due, as if the program were
            // busy; they fire late, at a later step.
            clock->stall(op.mid(1).toInt());
        } else if (op == "c") {
            info(arg)->pollResolved(QModbusPollInfo::QMBS_REQUEST_CANCELED);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
    // One log for all polls and the link, so the comparison also covers the order between them.
    QCOMPARE(log.join(' '), expected);
}

// A reply already in the port when the time-out runs out is taken, and that
// expiry is not carried over to the next request.
void TstModbusMaster::replyWaitingAtTimeOutWins()
{
    KrtTest::ClockScope clock;
    ModbusTest::PtyPeer peer;
    KrtSerialPort port(peer.path());
    QVERIFY(port.open(QIODevice::ReadWrite));
    QModbusMaster master(&port);
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());
    QModbusPollInfo a(2), b(2);
    a.set_timeoutMs(200);
    b.set_timeoutMs(200);
    QSignalSpy aGood(&a, &QModbusPollInfo::pollReplyGood), bTimedOut(&b, &QModbusPollInfo::pollReplyTimedOut);
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &a), int8_t(0));
    const QByteArray f = peer.takeFrame(8);
    QVERIFY(!f.isEmpty());
    // The reply sits unread in the port when the time-out runs out: it wins.
    QVERIFY(peer.write(goodReply(f)));
    // No event loop runs between the peer's write and this step, so the expiry and the unread
    // reply meet here.
    clock->advance(200);
    QCOMPARE(aGood.count(), 1);
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &b), int8_t(0));
    clock->advance(20); // final delay, then b goes out
    QVERIFY(!peer.takeFrame(8).isEmpty());
    QCOMPARE(bTimedOut.count(), 0);
    // 199 ms and then 1 more show that b has its own full 200 ms. An expiry left over from a would
    // end it sooner.
    clock->advance(199);
    QCOMPARE(bTimedOut.count(), 0);
    clock->advance(1);
    QCOMPARE(bTimedOut.count(), 1);
}

// The pause before the next request runs from the moment the reply was
// judged: time the users' outcome slots take is part of it, not added to it.
void TstModbusMaster::pauseCountsFromReplyEnd_data()
{
    QTest::addColumn<bool>("good");      // a good reply, else a bad CRC on the last attempt
    QTest::addColumn<int>("handlerMs");  // time the outcome slot takes
    QTest::addColumn<int>("pollDelay");
    QTest::addColumn<int>("quietMs");    // after the slot: no request yet this long, one 1 ms later
    QTest::addColumn<int>("judgedMs");   // from the reply's bytes in to its verdict (a busy loop)

    QTest::newRow("good reply, quick slot") << true << 0 << 20 << 19 << 0;
    // The slot uses 5 of the 20 ms: 14 quiet ms and 1 more complete the pause. Were the slot's
    // time added on top, the request would go 5 ms later.
    QTest::newRow("good reply, slot takes 5 ms") << true << 5 << 20 << 14 << 0;
    QTest::newRow("bad reply, slot takes 5 ms") << false << 5 << 20 << 14 << 0;
    // After 30 ms the 20 ms pause is already over; -1 selects the branch that expects the request
    // without any further time.
    QTest::newRow("slot longer than the pause: at once") << true << 30 << 20 << -1 << 0;
    QTest::newRow("poll delay 0: the inter-frame gap, a whole ms here") << true << 0 << 0 << 0 << 0;
    // The 5 ms before the verdict count into the pause too: 5 + 14 + 1 = 20.
    QTest::newRow("reply judged 5 ms after its bytes came in") << true << 0 << 20 << 14 << 5;
    QTest::newRow("bad reply judged 5 ms after its bytes came in") << false << 0 << 20 << 14 << 5;
}

void TstModbusMaster::pauseCountsFromReplyEnd()
{
    QFETCH(bool, good);
    QFETCH(int, handlerMs);
    QFETCH(int, pollDelay);
    QFETCH(int, quietMs);
    QFETCH(int, judgedMs);

    KrtTest::ClockScope clock;
    ModbusTest::PtyPeer peer;
    QVERIFY(peer.isValid());
    KrtSerialPort port(peer.path());
    QVERIFY(KrtTest::openSerialLine(port, peer.path()));
    QModbusMaster master(&port);
    master.setPollDelay(uint16_t(pollDelay));
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());
    QModbusPollInfo a(2), b(2);
    a.set_timeoutMs(200);
    b.set_timeoutMs(200);
    // Runs inside a's outcome signal. The time is spent first and b queued after it, so b's state
    // tells the test that the slot is done.
    auto slowSlot = [&] {
        clock->stall(handlerMs);
        master.holdingRegistersRead(1, 0, 2, 0, &b);
    };
    connect(&a, &QModbusPollInfo::pollReplyGood, slowSlot);
    connect(&a, &QModbusPollInfo::pollReplyError, slowSlot);
    // Runs between the bytes' arrival and the master's look at them.
    bool judged = false;
    // The bytes may arrive in several pieces; the flag makes the delay count once.
    connect(&port, &QIODevice::readyRead, [&] {
        if (!judged)
            clock->stall(judgedMs);
        judged = true;
    });
    QSignalSpy sent(&master, &QModbusMaster::pollRequestSent);
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &a), int8_t(0));
    const QByteArray f = peer.takeFrame(8);
    QCOMPARE(f.size(), 8);
    QByteArray reply = goodReply(f);
    if (!good)
        reply[reply.size() - 1] = char(~reply.at(reply.size() - 1));
    QVERIFY(peer.write(reply));
    // From here on the time used since the reply is handlerMs plus judgedMs, and the clock stands
    // still until the test moves it.
    QVERIFY(waitFor([&] { return b.get_state() == QModbusPollInfo::QMBS_WAITING_IN_QUEUE; }));
    QCOMPARE(sent.count(), 1);
    if (quietMs >= 0) {
        clock->advance(quietMs);
        QCOMPARE(sent.count(), 1);
        clock->advance(1);
    } else {
        // Runs what is already due without moving the time.
        clock->fireDue();
    }
    QCOMPARE(sent.count(), 2);
    QCOMPARE(peer.takeFrame(8).size(), 8);
}

// The next frame goes out when the pause runs out, before the machine steps
// through idleState into pollRequestProcess; what the slots of those steps do
// then cannot put a second frame on the line.
void TstModbusMaster::frameLeavesAtPauseEnd_data()
{
    QTest::addColumn<QString>("onIdle"); // what a slot on idleState's entry does, once
    QTest::addColumn<QString>("expected");

    // The first request follows no pause: it goes out from pollRequestProcess.
    const QString first = "write:0 issued:0 good:0 ";
    const QString steps = "exit:finalDelayState enter:idleState ";
    // write:10 stands before exit:finalDelayState, while issued:10 follows later from the
    // machine's own steps. The last steps come from the pause after the final reply, with nothing
    // left to send.
    QTest::newRow("nothing") << "" << first + "write:10 " + steps + "issued:10 good:10 " + steps.trimmed();
    QTest::newRow("a high request queued: it waits for the frame on the line")
        << "high" << first + "write:10 " + steps + "issued:10 good:10 write:20 " + steps + "issued:20 good:20 " + steps.trimmed();
    // Frame 10 is already on the line, so its write stays in the log, but issued:10 and good:10
    // are missing. Frame 30 follows after a second entry to idleState, without another pause.
    QTest::newRow("the sent request canceled: dropped, the next follows")
        << "cancel"
        << first + "write:10 " + steps + "canceled enter:idleState write:30 issued:30 good:30 " + steps.trimmed();
    // The "+20" entries are written by the loop below before it moves the clock; good:10 in front
    // of the second one proves that the reply did not wait for time to pass.
    QTest::newRow("answered while the machine steps: taken at once, before time goes on")
        << "answer" << first + "+20 write:10 " + steps + "issued:10 good:10 +20 " + steps.trimmed();
}

void TstModbusMaster::frameLeavesAtPauseEnd()
{
    QFETCH(QString, onIdle);
    QFETCH(QString, expected);

    KrtTest::ClockScope clock;
    QStringList log;
    RecordingLine line(log);
    QModbusMaster master(&line);
    QSignalSpy started(&master, &QStateMachine::started);
    master.start();
    QVERIFY(started.wait());
    const auto states = master.findChildren<QState *>();
    for (QState *st : states) {
        const QString name = Qz7StateMachine::stateName(st);
        // Connected before the acting slot further down. Qt calls slots in the order of
        // connection, so the entry is logged ahead of whatever that slot causes.
        if (name == "idleState")
            connect(st, &QState::entered, [&log, name] { log << "enter:" + name; });
        if (name == "finalDelayState")
            connect(st, &QState::exited, [&log, name] { log << "exit:" + name; });
    }
    QModbusPollInfo a(2), b(2), c(2), h(2);
    h.setHighPriority(true);
    for (QModbusPollInfo *pi : {&a, &b, &c, &h}) {
        // Labels the event with the last frame written, not with the poll that signals, which ties
        // it to what is on the line at that moment.
        connect(pi, &QModbusPollInfo::pollRequestIssued, [&log, &line] { log << QStringLiteral("issued:%1").arg(start16(line.frames.last())); });
        connect(pi, &QModbusPollInfo::pollReplyGood, [&log, &line] { log << QStringLiteral("good:%1").arg(start16(line.frames.last())); });
    }
    connect(&master, &QModbusMaster::pollRequestWasCancelled, [&log] { log << "canceled"; });
    QCOMPARE(master.holdingRegistersRead(1, 0, 2, 0, &a), int8_t(0));
    QCOMPARE(master.holdingRegistersRead(1, 10, 2, 0, &b), int8_t(0));
    if (onIdle == "cancel")
        QCOMPARE(master.holdingRegistersRead(1, 30, 2, 0, &c), int8_t(0));
    bool done = false;
    for (QState *st : states) {
        if (Qz7StateMachine::stateName(st) != "idleState")
            continue;
        connect(st, &QState::entered, [&] {
            // Two frames written means b's frame has just left at the end of a's pause. Entries to
            // idleState before that, or after the action, are passed over.
            if (done || line.frames.size() != 2)
                return;
            // Set before acting, because canceling b leads to idleState again while the frame
            // count may still be 2.
            done = true;
            if (onIdle == "high")
                master.holdingRegistersRead(1, 20, 2, 0, &h);
            else if (onIdle == "cancel")
                b.pollResolved(QModbusPollInfo::QMBS_REQUEST_CANCELED);
            else if (onIdle == "answer")
                line.answer(goodReply(line.frames.last()));
        });
    }
    // Each frame written is answered; every pause is let run out.
    for (int i = 0; i < 4; ++i) {
        if (line.frames.isEmpty())
            break;
        const int answered = int(line.frames.size());
        // In the "answer" case the slot has already replied to the second frame, and another reply
        // would be surplus.
        if (!(onIdle == "answer" && answered == 2))
            line.answer(goodReply(line.frames.last()));
        QCoreApplication::processEvents();
        if (onIdle == "answer")
            log << "+20"; // the reply is taken before the time goes on
        // Lets the pause run out. In the "cancel" case two frames leave in this one step, 10 and
        // then 30, so the next round answers 30 and frame 10 stays unanswered.
        clock->advance(20);
        // No new frame after a full pause means the queues are empty. At most three frames are
        // sent, so four rounds are enough.
        if (line.frames.size() == answered)
            break;
    }
    QCOMPARE(log.join(' '), expected);
}

QTEST_MAIN(TstModbusMaster)
#include "tst_modbusmaster.moc"
