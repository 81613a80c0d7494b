// Protocol manager on an in-process fake transport and the test clock:
// frame images of every frame type, the send machine's counts and guards,
// reassembly cases, identity and silence supervision.
#include "canfakebus.h"
#include "crc32.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {
QString hexOf(const can_frame_t &f) { return QString::fromLatin1(CanWire::toBytes(f).toHex()); }

// Independent encoder of a multi-packet message as the peer display sends it.
struct Frame { quint32 id; QByteArray data; };
QByteArray be32(quint32 v) { QByteArray b(4, '\0'); qToBigEndian(v, b.data()); return b; }
// Value layout shared by start, record end and end frames: id byte, three zero bytes, then a
// big-endian number. Id 5 with value 5 gives 0500000000000005.
QByteArray idValue(int id, quint32 v) { return QByteArray(1, char(id)) + QByteArray(3, '\0') + be32(v); }

struct Record { QList<Frame> frames; };
// Splits the payload into records of up to 512 bytes, each framed as record start, packets of up
// to 8 bytes, and record end. The encoding is written out here rather than taken from the manager,
// so an error in the manager's format can't cancel itself out in the receive tests.
QList<Record> encodeRecords(int node, int id, const QByteArray &payload)
{
    QList<Record> out;
    // Rounds up, but never below one: 513 bytes give 2 records, and an empty payload still gives
    // one record with no packets.
    const int records = qMax(1, int((payload.size() + 511) / 512));
    for (int r = 0; r < records; ++r) {
        const QByteArray rec = payload.mid(r * 512, 512);
        Record R;
        // Record start data is the record index as four big-endian bytes, two zero bytes, and the
        // packet count as two bytes, high byte first. A full record has (512 + 7) / 8 = 64
        // packets, so it ends in 00 40.
        QByteArray rs = be32(quint32(r)) + QByteArray(2, '\0');
        rs += char((rec.size() + 7) / 8 >> 8);
        rs += char((rec.size() + 7) / 8);
        // The frame type sits above the low four bits and the sending node in them, so record
        // start from node 2 is 0x52.
        R.frames << Frame{quint32(0x50 | node), rs};
        for (int p = 0; p < rec.size(); p += 8)
            R.frames << Frame{quint32(0x60 | node), rec.mid(p, 8)};
        // This CRC covers just the bytes of its own record; the end frame carries the one over the
        // whole payload.
        R.frames << Frame{quint32(0x70 | node), idValue(id, Crc32::compute(rec.constData(), size_t(rec.size())))};
        out << R;
    }
    return out;
}
Frame startFrame(int node, int id, quint32 size) { return {quint32(0x40 | node), idValue(id, size)}; }
Frame endFrame(int node, int id, const QByteArray &payload)
{
    return {quint32(0x80 | node), idValue(id, Crc32::compute(payload.constData(), size_t(payload.size())))};
}
// Builds a complete, faultless message: start frame, all records, one end frame. In this list
// index 0 is the start frame, 1 the first record start and 2 the first packet, which the fault
// cases in receive() rely on when they remove frames by index.
QList<Frame> encode(int node, int id, const QByteArray &payload)
{
    QList<Frame> f{startFrame(node, id, quint32(payload.size()))};
    for (const Record &r : encodeRecords(node, id, payload))
        f += r.frames;
    f << endFrame(node, id, payload);
    return f;
}
// Hands a frame straight to the manager's receive slot, bypassing the fake bus. Short data is
// padded with zeros to 8 bytes, so the receiver can find the true end of a message only from the
// size in the start frame: 20 bytes arrive as three packets, or 24 bytes.
void feed(CanbusManager *m, const Frame &f)
{
    unsigned char d[8] = {0};
    memcpy(d, f.data.constData(), size_t(qMin<qsizetype>(8, f.data.size())));
    m->receiveCanFrameSlot(new CanFrame(f.id, d));
}
// A file message begins with its name in a 64-byte field filled up with zero bytes, followed by
// the content. The content changes from byte to byte, so lost or swapped packets alter it. A name
// longer than 64 bytes would not be cut.
QByteArray filePayload(const QByteArray &name, int contentBytes)
{
    QByteArray p = name.leftJustified(64, '\0');
    for (int i = 0; i < contentBytes; ++i)
        p += char(i * 7 + 3);
    return p;
}
} // namespace

// Each test creates its clock scope before its node, so the manager is built, and later destroyed,
// while the test clock is in place. Keep that order in new tests.
class TstCanbusManager : public QObject
{
    Q_OBJECT
private slots:
    void machineStructure();
    void goldenFrames_data();
    void goldenFrames();
    void sendCounts_data();
    void sendCounts();
    void sendQueueLimit();
    void packetWaitingForRoom();
    void progressAndIdleAck();
    void receive_data();
    void receive();
    void ownNodeAndFlaggedFrames();
    void silenceCounter();
    void silenceCounterSkipsOwnStall();
};

// Checks the state machine as built, without starting it: state names, the number of transitions,
// and the trigger and action texts of the important ones. Renaming a state, signal or action
// therefore needs a matching change here.
void TstCanbusManager::machineStructure()
{
    KrtTest::ClockScope clock;
    FakeNode n(1);
    QVERIFY(n.mgr->structureProblems().isEmpty());
    QCOMPARE(n.mgr->objectName(), QStringLiteral("cbm"));
    QCOMPARE(n.mgr->get_senderIdMask(), 0x00Fu);
    QCOMPARE(n.mgr->get_msgIdMask(), 0x7F0u);
    QStringList states;
    for (QAbstractState *s : n.mgr->findChildren<QAbstractState *>())
        states << s->objectName();
    // The object names contain the quote characters themselves, so they are added before the
    // lookup.
    for (const char *s : {"disabled", "enabled", "idle", "sending", "sendingN", "sendingRecordStart", "sendingOne",
                          "sendingGap", "sendingRecordEnd", "lastPacket", "silenceGap"})
        QVERIFY2(states.contains(QLatin1Char('"') + QLatin1String(s) + QLatin1Char('"')), s);
    // Keyed by name: two transitions sharing a name would collapse into one entry and make the
    // count below come out short.
    QHash<QString, QAbstractTransition *> t;
    for (QAbstractTransition *x : n.mgr->findChildren<QAbstractTransition *>())
        t.insert(x->objectName(), x);
    QCOMPARE(t.size(), 15);
    QCOMPARE(t["t_msgEnqueued"]->property("trigSignal").toString(), QStringLiteral("this::canRequestEnqueued()"));
    QCOMPARE(t["t_sendOne2gap"]->property("trigSignal").toString(), QStringLiteral("m_canThread::readyWrite(int)"));
    QCOMPARE(t["t_gap2RecordEnd"]->property("trigSignal").toString(), QStringLiteral("&silenceTimer::timeout()"));
    QCOMPARE(t["t_recordResRcvdMsgEnd"]->property("trigSignal").toString(), QStringLiteral("this::canFileRecordSuccess()"));
    QCOMPARE(t["t_multiMsgLast_tooLong"]->property("trigSignal").toString(), QStringLiteral("&recoverLockupTimer::timeout()"));
    QCOMPARE(t["t_recordResRcvd"]->property("action").toString(), QStringLiteral("this->initRecordSendData()\n"));
    QCOMPARE(t["t_recordResNotRcvd"]->property("action").toString(), QStringLiteral("this->incRecordRetryCount()\n"));
}

void TstCanbusManager::goldenFrames_data()
{
    QTest::addColumn<int>("node");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("multiId");
    QTest::addColumn<QStringList>("frames"); // "ID#DATA"; "*" skips a frame

    // A single message puts its bytes directly into a type 0 frame, so the id is just the node
    // number and an empty message is a frame of length 0.
    QTest::newRow("single 5 bytes") << 1 << QByteArray::fromHex("0f01020304") << false << 0
                                    << QStringList{"001#0f01020304"};
    QTest::newRow("single empty") << 2 << QByteArray() << false << 0 << QStringList{"002#"};
    QTest::newRow("forced multi 5 bytes")
        << 1 << QByteArray("ABCDE") << true << 5
        << QStringList{"041#0500000000000005", "051#0000000000000001", "061#4142434445", "071#0500000072d31ad5",
                       "081#0500000072d31ad5", "081#0500000072d31ad5", "081#0500000072d31ad5"};
    // With no data there is no packet frame at all, yet the record start and end are still sent,
    // with a count and a CRC of zero.
    QTest::newRow("empty multi, CRC 0")
        << 1 << QByteArray() << true << 5
        << QStringList{"041#0500000000000000", "051#0000000000000000", "071#0500000000000000", "081#0500000000000000",
                       "081#0500000000000000", "081#0500000000000000"};
    // 513 is 0x201 and id 20 is 0x14. The first record announces 0x40 packets, which are skipped
    // below because only the framing around them is of interest.
    QStringList big{"042#1400000000000201", "052#0000000000000040"};
    for (int i = 0; i < 64; ++i)
        big << "*";
    // The first skipped frame is the end of record 0. Record 1 then announces one packet, holding
    // the single byte ff, and the last four skipped frames are its record end and the three end
    // frames.
    big << "*" << "052#0000000100000001" << "062#ff" << "*" << "*" << "*" << "*";
    QTest::newRow("513 bytes from node 2: 64 + 1 packets") << 2 << QByteArray(512, 'x') + char(0xff) << true << 20 << big;
}

// Sends one request and compares each frame the bus received, byte for byte including the length,
// with the expected image.
void TstCanbusManager::goldenFrames()
{
    QFETCH(int, node);
    QFETCH(QByteArray, payload);
    QFETCH(bool, multi);
    QFETCH(int, multiId);
    QFETCH(QStringList, frames);
    KrtTest::ClockScope clock;
    // Automatic acknowledgement is off, so the test decides when a record counts as received.
    FakeNode n(uint(node), false);
    QSignalSpy sent(n.mgr, &CanbusManager::sendRequestSent);
    n.mgr->start();
    n.mgr->enqueueSendRequest(makeRequest(node, payload, multi, multiId));
    settle(clock.clock(), {n.bus});
    if (multi) { // acknowledge every record
        // A record end as the last frame means that the machine is waiting for an acknowledgement.
        // settle() doesn't move the clock forward, so the resend timer can't fire in between.
        // After the last record the end frames follow, type 8, and the loop stops.
        for (int i = 0; i < 8 && n.bus->sent.last().type() == 7; ++i) {
            emit n.mgr->canFileRecordSuccess();
            settle(clock.clock(), {n.bus});
        }
    }
    QCOMPARE(n.bus->sent.size(), frames.size());
    for (int i = 0; i < frames.size(); ++i) {
        if (frames[i] == QLatin1String("*"))
            continue;
        QCOMPARE(hexOf(n.bus->sent[i].image), QString::fromLatin1(goldenImage(frames[i]).toHex()));
    }
    QCOMPARE(sent.count(), 1);

    // The record acknowledgement of this node: SINGLE with the one byte 44.
    n.mgr->sendFileRecordSuccess();
    settle(clock.clock(), {n.bus});
    QCOMPARE(hexOf(n.bus->sent.last().image),
             QString::fromLatin1(goldenImage(QString::asprintf("%03x#2c", node)).toHex()));
}

void TstCanbusManager::sendCounts_data()
{
    QTest::addColumn<int>("multiId");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("multi");
    QTest::addColumn<bool>("ack");
    QTest::addColumn<int>("jamType");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("recordStarts");
    QTest::addColumn<int>("ends");
    QTest::addColumn<QString>("failure"); // empty: delivered

    // The start frame goes out again with every resend of the first record;
    // the end frame, never acknowledged, three times.
    QTest::newRow("acknowledged record") << 5 << 20 << true << true << -1 << 1 << 1 << 3 << QString();
    // One first try plus 20 resends. The three end frames go out even though the record was given
    // up, and the request is still reported as failed.
    QTest::newRow("no ack, id 5: 21 sends") << 5 << 20 << true << false << -1 << 21 << 21 << 3 << "record 0 not acknowledged";
    QTest::newRow("no ack, id 31: once") << 31 << 20 << true << false << -1 << 1 << 1 << 3 << "record 0 not acknowledged";
    // 600 bytes would need two records, but the count of one record start shows that the second is
    // not begun once the first has gone unacknowledged.
    QTest::newRow("no ack, id 1: once") << 1 << 600 << true << false << -1 << 1 << 1 << 3 << "record 0 not acknowledged";
    // A frame holds at most 8 data bytes, so this request has to fail without putting anything on
    // the bus.
    QTest::newRow("9-byte single, multi off") << 0 << 9 << false << true << -1 << 0 << 0 << 0 << "single message of 9 bytes";
    // Jammed frames are still recorded by the fake bus, so the three end frames are counted
    // although no write report ever comes for them.
    QTest::newRow("end frame never written: lock-up guard")
        << 5 << 20 << true << true << 8 << 1 << 1 << 3 << "no write report for the end frame";
    // Without write reports for the packets the record is never closed, so no end frames are sent
    // either.
    QTest::newRow("packet never written: write guard")
        << 5 << 20 << true << true << 6 << 1 << 1 << 0 << "no write report within 1000 ms";
}

void TstCanbusManager::sendCounts()
{
    QFETCH(int, multiId);
    QFETCH(int, size);
    QFETCH(bool, multi);
    QFETCH(bool, ack);
    QFETCH(int, jamType);
    QFETCH(int, starts);
    QFETCH(int, recordStarts);
    QFETCH(int, ends);
    QFETCH(QString, failure);
    KrtTest::ClockScope clock;
    FakeNode n(1, false);
    n.bus->jamType = jamType;
    QSignalSpy sent(n.mgr, &CanbusManager::sendRequestSent);
    QSignalSpy failed(n.mgr, &CanbusManager::sendRequestFailed);
    n.mgr->start();
    auto *r = makeRequest(1, QByteArray(size, 'a'), multi, multiId);
    r->set_multi(multi); // a sender may clear it after setting a long payload
    n.mgr->enqueueSendRequest(r);
    // Each round either acknowledges a waiting record or lets 250 ms pass. Forty rounds cover up
    // to 10 s, enough for 20 resends at 250 ms (5 s) and for the 1000 ms write guard; the rounds
    // left over would reveal unwanted extra frames.
    for (int round = 0; round < 40; ++round) {
        settle(clock.clock(), {n.bus});
        if (ack && !n.bus->sent.isEmpty() && n.bus->sent.last().type() == 7)
            emit n.mgr->canFileRecordSuccess();
        else
            clock->advance(250);
    }
    QCOMPARE(n.bus->count(4), starts);
    QCOMPARE(n.bus->count(5), recordStarts);
    QCOMPARE(n.bus->count(8), ends);
    // Resends start 250 ms after the previous record end.
    qint64 lastEnd = -1;
    // In these cases record 0 is the only record ever started, so a record start after a record
    // end is always a resend. A case that sends a second record would break this check, as that
    // one follows its acknowledgement without the delay.
    for (const SentFrame &f : n.bus->sent) {
        if (f.type() == 7)
            lastEnd = f.atMs;
        else if (f.type() == 5 && lastEnd >= 0)
            QCOMPARE(f.atMs - lastEnd, qint64(250));
    }
    // Every request must end in exactly one report, sent or failed, never both and never none.
    QCOMPARE(sent.count() + failed.count(), 1);
    if (failure.isEmpty()) {
        QCOMPARE(sent.count(), 1);
    } else {
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(1).toString(), failure);
    }
    // Whatever happened, the machine takes the next request.
    n.bus->jamType = -1;
    // One more type 0 frame proves that the machine went back to idle, also after a guard ended
    // the previous request.
    const int before = n.bus->sent.size();
    n.mgr->enqueueSendRequest(makeRequest(1, QByteArray("\x07", 1), false, 0));
    settle(clock.clock(), {n.bus});
    QCOMPARE(n.bus->sent.size(), before + 1);
    QCOMPARE(n.bus->sent.last().type(), 0);
}

// When the queue is full, the oldest request gives way to the new one and is reported as failed.
void TstCanbusManager::sendQueueLimit()
{
    KrtTest::ClockScope clock;
    FakeNode n(1);
    QSignalSpy failed(n.mgr, &CanbusManager::sendRequestFailed);
    // Not started: nothing is taken from the queue.
    for (int i = 0; i < CanbusManager::kSendQueueLimit + 1; ++i)
        n.mgr->enqueueSendRequest(makeRequest(1, QByteArray::number(i), false, 0));
    // Written as a number, unlike the loop bound, so that a changed limit is noticed here.
    QCOMPARE(n.mgr->get_sendQDepth(), 2000);
    QCOMPARE(n.mgr->get_sendQWaterMark(), 2000);
    QCOMPARE(failed.count(), 1);
    // The request with data "0" was queued first, which shows that the front of the queue was
    // dropped and not the newcomer.
    QCOMPARE(failed.first().at(0).value<CanSendRequest>().get_data(), QByteArray("0"));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("send queue full"));
    n.mgr->clearQueue();
    // Clearing reports each of the 2000 waiting requests as failed, on top of the one dropped
    // earlier.
    QCOMPARE(failed.count(), 2001);
}

void TstCanbusManager::packetWaitingForRoom()
{
    // Packets the transport could not write yet hold the record: its end
    // frame waits for their write reports; earlier reports do not count.
    KrtTest::ClockScope clock;
    FakeNode n(1);
    QSignalSpy sent(n.mgr, &CanbusManager::sendRequestSent);
    n.mgr->start();
    const QByteArray payload(20 * 8, 'w'); // start, record start, 20 packets, record end, 3 end frames
    // Indexes 0 and 1 are the start and record start frames, and 2 to 6 the first five packets.
    // Holding from index 7 on leaves 15 of the 20 packets without a write report.
    n.bus->holdAt = 2 + 5;                 // from the sixth packet on
    n.mgr->enqueueSendRequest(makeRequest(1, payload, true, 5));
    settle(clock.clock(), {n.bus});
    // All packets are handed over without waiting for each other's reports; only the record end is
    // held back.
    QCOMPARE(n.bus->count(6), 20);
    QCOMPARE(n.bus->count(7), 0);
    // One millisecond short of the limit, so the wait has to be still going on and the request not
    // yet failed.
    clock->advance(CanbusManager::kLockupMs - 1); // still waiting, not timed out
    settle(clock.clock(), {n.bus});
    QCOMPARE(n.bus->count(7), 0);
    // Gives one write report for each of the 15 held packets and lets later frames through, so the
    // record end can follow.
    n.bus->releaseHeld();
    settle(clock.clock(), {n.bus});
    QCOMPARE(n.bus->count(7), 1);
    emit n.mgr->canFileRecordSuccess();
    settle(clock.clock(), {n.bus});
    // Still 20 after the acknowledgement: the delay must not have caused a resend.
    QCOMPARE(n.bus->count(6), 20);
    QCOMPARE(n.bus->count(8), 3);
    QByteArray onWire;
    for (const SentFrame &f : n.bus->sent)
        if (f.type() == 6)
            onWire += QByteArray(reinterpret_cast<const char *>(f.image.data), f.image.can_dlc);
    // Joins the packets in the order they were handed over, so a missing, doubled or misplaced one
    // would show.
    QCOMPARE(onWire, payload);
    QCOMPARE(sent.count(), 1);
}

void TstCanbusManager::progressAndIdleAck()
{
    KrtTest::ClockScope clock;
    FakeNode n(1, false);
    QSignalSpy progress(n.mgr, &CanbusManager::canFileProgressChanged);
    n.mgr->start();
    settle(clock.clock(), {n.bus});
    // An acknowledgement that arrives with no transfer under way must not start one or be
    // remembered for the next record.
    emit n.mgr->canFileRecordSuccess(); // idle: nothing happens
    settle(clock.clock(), {n.bus});
    QVERIFY(n.bus->sent.isEmpty());
    // 65 packets make two records, of 64 and 1, and hence the two acknowledgements below.
    n.mgr->enqueueSendRequest(makeRequest(1, QByteArray(65 * 8, 'p'), true, 5));
    settle(clock.clock(), {n.bus});
    QCOMPARE(n.mgr->get_canFileProgress(), 100); // the first record already counts all loaded packets
    emit n.mgr->canFileRecordSuccess();
    settle(clock.clock(), {n.bus});
    emit n.mgr->canFileRecordSuccess();
    settle(clock.clock(), {n.bus});
    QCOMPARE(n.mgr->get_canFileProgress(), 0);
    // Two changes in all: 0 to 100 with the first record, and back to 0 when the transfer is over.
    QCOMPARE(progress.count(), 2);
}

void TstCanbusManager::receive_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("outcome"); // mpm, file, failed, none
    QTest::addColumn<int>("acks");
    QTest::addColumn<int>("missed");

    const QByteArray file100 = filePayload("menu.json", 36);
    // The acks column counts records confirmed by the receiver. 64 name bytes and 36 content bytes
    // fit one record, so one is expected.
    QTest::newRow("file of 100 bytes") << 12 << file100 << "" << "file" << 1 << 0;
    QTest::newRow("data message of 20 bytes") << 5 << QByteArray("twenty bytes of data") << "" << "mpm" << 1 << 0;
    QTest::newRow("data message of 1000 bytes") << 5 << QByteArray(1000, 'd') << "" << "mpm" << 2 << 0;
    QTest::newRow("file of 3 records") << 11 << filePayload("a", 1100) << "" << "file" << 3 << 0;
    // 2064 bytes make five records. The incomplete first try of one of them gets no
    // acknowledgement, and its missing packet is not counted once the resend has filled the gap.
    QTest::newRow("record resent after a lost packet") << 12 << filePayload("r", 2000) << "resend" << "file" << 5 << 0;
    QTest::newRow("3 packets missing, id 7") << 7 << QByteArray(200, 'm') << "drop3" << "failed" << 0 << 3;
    // The record lacks packets, so it is not acknowledged, and the end frame then turns the
    // message into a failure with three packets missed.
    QTest::newRow("end before any record") << 5 << QByteArray(20, 'e') << "noRecords" << "none" << 0 << 0;
    // The record's own CRC is right, so it is acknowledged; only the check over the whole file
    // fails.
    QTest::newRow("file with a bad end CRC") << 13 << filePayload("c", 10) << "badEndCrc" << "failed" << 1 << 0;
    QTest::newRow("announced size too large") << 5 << QByteArray(20, 'h') << "huge" << "failed" << 0 << 0;
    // The first message is cut off inside its first record and earns no acknowledgement; the
    // single one belongs to the 300-byte message that replaces it.
    QTest::newRow("foreign start in the middle") << 5 << QByteArray(600, 'f') << "foreignStart" << "failed+mpm" << 1 << 0;
    QTest::newRow("start repeated before the first ack") << 5 << QByteArray(100, 'a') << "startAgain" << "mpm" << 1 << 0;
    // 700 bytes are two records, sent by each of two nodes, so four acknowledgements.
    QTest::newRow("two senders interleaved") << 20 << QByteArray(700, 'i') << "interleave" << "mpm+mpm" << 4 << 0;
}

// Plays the frames of another display, with the fault named by the row built in, and checks what
// the manager delivers, acknowledges and counts.
void TstCanbusManager::receive()
{
    QFETCH(int, id);
    QFETCH(QByteArray, payload);
    QFETCH(QString, fault);
    QFETCH(QString, outcome);
    QFETCH(int, acks);
    QFETCH(int, missed);
    KrtTest::ClockScope clock;
    FakeNode n(1);
    n.mgr->start();
    settle(clock.clock(), {n.bus});
    QList<QByteArray> mpms;
    // The node's own handler deletes the array. It must go before the test connects one that reads
    // and deletes it as well, or the array would be freed twice.
    QObject::disconnect(n.mgr, &CanbusManager::receivedMpm, nullptr, nullptr);
    connect(n.mgr, &CanbusManager::receivedMpm, this, [&](int, QByteArray *d) { mpms << *d; delete d; });
    QSignalSpy files(n.mgr, &CanbusManager::receivedFileMpm);
    QSignalSpy failed(n.mgr, &CanbusManager::receivedFileFailedMpm);
    QSignalSpy txFailed(n.mgr, &CanbusManager::fileTxFailed);
    QSignalSpy rcvd(n.mgr, &CanbusManager::fileTxfrRcvdChanged);

    QList<Frame> frames;
    if (fault.isEmpty()) {
        frames = encode(2, id, payload);
    } else if (fault == QLatin1String("resend")) {
        const QList<Record> recs = encodeRecords(2, id, payload);
        frames << startFrame(2, id, quint32(payload.size()));
        for (int r = 0; r < recs.size(); ++r) {
            if (r == 2) { // first try loses a packet, the resend is complete
                QList<Frame> lossy = recs[r].frames;
                // Index 0 of a record is its record start, so this drops the fifth packet.
                lossy.removeAt(5);
                frames += lossy;
            }
            frames += recs[r].frames;
        }
        frames << endFrame(2, id, payload);
    } else if (fault == QLatin1String("drop3")) {
        frames = encode(2, id, payload);
        // The list closes up after each removal, so removing index 4 three times takes out the
        // third, fourth and fifth packets.
        frames.removeAt(4);
        frames.removeAt(4);
        frames.removeAt(4);
    } else if (fault == QLatin1String("noRecords")) {
        frames << startFrame(2, id, quint32(payload.size())) << endFrame(2, id, payload);
    } else if (fault == QLatin1String("badEndCrc")) {
        frames = encode(2, id, payload);
        // Flips the lowest bit of the CRC in the end frame and leaves the records untouched.
        frames.last().data[7] = char(frames.last().data[7] ^ 1);
    } else if (fault == QLatin1String("huge")) {
        frames = encode(2, id, payload);
        // A size just below 4 GiB, close enough to the 32-bit limit that rounding it up to whole
        // records would overflow. The check on held bytes below shows that no such amount is kept.
        frames.first() = startFrame(2, id, 0xFFFFFFF0u);
    } else if (fault == QLatin1String("foreignStart")) {
        QList<Frame> first = encode(2, id, payload);
        // The first 30 frames are start, record start and 28 packets, so the change of message
        // falls in the middle of a record.
        frames = first.mid(0, 30) + encode(2, 6, QByteArray(300, 'g'));
        // From here on the second message is the one expected to be delivered, so the comparisons
        // below use its data.
        payload = QByteArray(300, 'g');
        frames += first.mid(30); // the rest of the abandoned message is dropped
    } else if (fault == QLatin1String("startAgain")) { // first try lost a packet
        QList<Frame> lossy = encode(2, id, payload);
        lossy.removeAt(4);
        // Leaves out the end frame of the incomplete try and then sends everything again from the
        // start frame. The repeated start has to replace the earlier attempt without reporting a
        // failure.
        frames = lossy.mid(0, lossy.size() - 1) + encode(2, id, payload);
    } else if (fault == QLatin1String("interleave")) {
        // Both nodes use the same message id, so the parts can be kept apart only by their sender.
        const QList<Frame> a = encode(2, id, payload), b = encode(3, id, payload);
        for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
            if (i < a.size())
                frames << a[i];
            if (i < b.size())
                frames << b[i];
        }
    }
    for (const Frame &f : frames)
        feed(n.mgr, f);
    settle(clock.clock(), {n.bus});

    QCOMPARE(n.bus->count(0), acks); // record acknowledgements sent
    // The receiver may send nothing but acknowledgements, all under its own node number 1.
    for (const SentFrame &s : n.bus->sent)
        QCOMPARE(hexOf(s.image), QString::fromLatin1(goldenImage("001#2c").toHex()));
    QCOMPARE(n.mgr->get_totalMissedPackets(), uint(missed));
    QVERIFY(!n.mgr->get_fileTxfrActive());
    // Limits what remains in memory after the message, in the failed cases too; for the oversized
    // announcement that is 2 * 20 + 1024 = 1064 bytes.
    QVERIFY(n.mgr->rxBytesHeld() <= 2 * payload.size() + 1024);

    const QStringList want = outcome.split(QLatin1Char('+'));
    QCOMPARE(int(mpms.size()), int(want.count("mpm")));
    for (const QByteArray &m : mpms)
        QCOMPARE(m, payload);
    QCOMPARE(int(files.count()), int(want.count("file")));
    QCOMPARE(int(failed.count()), int(want.count("failed")));
    if (want.contains("file")) {
        QCOMPARE(files.first().at(0).toInt(), id);
        QCOMPARE(n.mgr->getMpm(id), payload);
        // Progress is counted in whole packets, so a file of 100 bytes ends at 13 * 8 = 104.
        QCOMPARE(rcvd.last().at(0).toInt(), int((payload.size() + 7) / 8 * 8));
        // The name may still carry the zero bytes of its 64-byte field, so both sides are compared
        // up to the first of them.
        QCOMPARE(n.mgr->get_fileTxfrName().left(n.mgr->get_fileTxfrName().indexOf(QChar(0))),
                 QString::fromLatin1(payload.left(payload.indexOf('\0'))));
    }
    if (fault == QLatin1String("badEndCrc"))
        QVERIFY(txFailed.first().at(0).toString().endsWith(QLatin1String("<br>File CRC error!")));
    else if (!CanbusManager::isFileId(id))
        QCOMPARE(txFailed.count(), 0);
    // Asking for an id that was never received gives an empty array.
    QCOMPARE(n.mgr->getMpm(99), QByteArray());
}

void TstCanbusManager::ownNodeAndFlaggedFrames()
{
    KrtTest::ClockScope clock;
    FakeNode n(2);
    n.mgr->start();
    settle(clock.clock(), {n.bus});
    QSignalSpy err(n.mgr, &CanbusManager::canIdRecErrorChanged);
    // Only the number of signals is used: the node's handler deletes the arrays, so the recorded
    // pointers must not be followed.
    QSignalSpy single(n.mgr, &CanbusManager::receivedSinglePacket);
    const unsigned char d[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // Frames bearing the manager's own number 2 mean that another display uses it too. Both are
    // dropped, the packet as well as the single message, and the error is signalled once because
    // it changes only with the first.
    n.mgr->receiveCanFrameSlot(new CanFrame(0x02, d));
    n.mgr->receiveCanFrameSlot(new CanFrame(0x62, d));
    QCOMPARE(err.count(), 1);
    QVERIFY(n.mgr->get_canIdRecError());
    QCOMPARE(n.mgr->get_receivedFrameSenderId(), -1);
    QCOMPARE(single.count(), 0);

    clock->advance(3000);
    QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), 3u);
    // Frames with an error, remote or extended flag reset the silence count but are not decoded.
    // Their low bits would otherwise pass for a single message from node 1.
    for (quint32 id : {quint32(CAN_EFF_FLAG | CAN_ERR_FLAG | 0x01), quint32(CAN_ERR_FLAG | 1), quint32(CAN_RTR_FLAG | 1)}) {
        n.mgr->receiveCanFrameSlot(new CanFrame(id, d));
        QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), 0u);
    }
    QCOMPARE(single.count(), 0);
    // The same number without flags is delivered, so it was the flags that kept the earlier frames
    // out.
    n.mgr->receiveCanFrameSlot(new CanFrame(0x01, d)); // the other display
    QCOMPARE(single.count(), 1);
    QCOMPARE(n.mgr->get_receivedFrameSenderId(), 1);
    QCOMPARE(n.mgr->get_receivedFrameData(), QByteArray(reinterpret_cast<const char *>(d), 8));
}

void TstCanbusManager::silenceCounter()
{
    KrtTest::ClockScope clock;
    FakeNode n(1);
    n.mgr->start();
    settle(clock.clock(), {n.bus});
    QSignalSpy secs(n.mgr, &CanbusManager::secsSinceLastRcvPktChanged);
    clock->advance(4000);
    QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), 4u);
    // One signal per elapsed second, even though the clock was moved by 4 s in a single call.
    QCOMPARE(secs.count(), 4);
    // 44 is 0x2c, the record acknowledgement, which has no effect here as nothing is being sent.
    const unsigned char d[8] = {44};
    n.mgr->receiveCanFrameSlot(new CanFrame(0x02, d));
    QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), 0u);
    clock->advance(999);
    QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), 0u); // the phase restarts with the frame
    clock->advance(1);
    QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), 1u);
}

// The program stopped (or its loop stalled) for longer than the link-loss
// time: the other display's frames wait unread meanwhile, so the stall is not
// counted as its silence; the count goes on from where it stood.
void TstCanbusManager::silenceCounterSkipsOwnStall()
{
    KrtTest::ClockScope clock;
    FakeNode n(1);
    n.mgr->start();
    settle(clock.clock(), {n.bus});
    clock->advance(2000);
    const quint32 before = n.mgr->get_secsSinceLastRcvPkt();
    QCOMPARE(before, 2u);
    clock->stall(40000);
    clock->fireDue();
    // The 40 s stall adds a single second, taking the count from 2 to 3 rather than to 42.
    QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), before + 1);
    // Silence while it runs still counts.
    clock->advance(30000);
    // 1 from the stall and 30 from normal running, so 33 in all: the stall must not stop later
    // counting.
    QCOMPARE(n.mgr->get_secsSinceLastRcvPkt(), before + 31);
}

// No window system is needed, but settle() depends on the core application object that this main
// function creates.
QTEST_GUILESS_MAIN(TstCanbusManager)
#include "tst_canbusmanager.moc"
