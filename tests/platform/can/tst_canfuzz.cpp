// Randomized frame sequences into the receiver: messages from several nodes
// interleaved, with lost, swapped and corrupted packets, foreign starts,
// missing ends, huge announced sizes and garbage frames. Nothing crashes,
// memory stays bounded, intact messages arrive exactly, broken ones are reported.
#include "canfakebus.h"
#include "crc32.h"
#include "testsupport.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {
// A frame as the generators build it: the low four bits of id are the sender, the seven bits above
// them the frame type, and d holds up to eight data bytes. Plain values let the faults below edit,
// swap or remove frames before the receiver gets them.
struct F { quint32 id; QByteArray d; };
// FaultCount is no fault: it stays last so that it equals the number of entries, the bound for the
// random draw.
enum Fault { None, DupRecord, DropPackets, CorruptByte, SwapPackets, ForeignStart, Huge, BigAnnounce, NoEnd, Garbage,
             FaultCount };

// Eight data bytes with the message id in byte 0 and a big-endian number, a size or a CRC, in
// bytes 4 to 7. Id 5 with value 20 gives 05 00 00 00 00 00 00 14.
QByteArray idValue(int id, quint32 v)
{
    QByteArray b(8, '\0');
    b[0] = char(id);
    qToBigEndian(v, b.data() + 4);
    return b;
}

// Builds all frames of a message: start (type 4), per record of up to 512 bytes a record start
// (5), packets (6) and a record end with its CRC (7), then the message end (8) with the CRC of the
// payload. 1000 bytes give records of 64 and 61 packets, 131 frames in all. announced goes into
// the start frame unchecked, so it may disagree with p.size().
QList<F> encode(int node, int id, const QByteArray &p, quint32 announced, bool dupRecord)
{
    QList<F> out{{quint32(0x40 | node), idValue(id, announced)}};
    // An empty payload still gets one record, with a packet count of 0.
    const int records = qMax(1, int((p.size() + 511) / 512));
    for (int r = 0; r < records; ++r) {
        const QByteArray rec = p.mid(r * 512, 512);
        // With dupRecord the middle record goes out twice in full under the same number: record 0
        // of one, record 1 of two or three.
        for (int k = 0; k < (dupRecord && r == records / 2 ? 2 : 1); ++k) {
            QByteArray rs(8, '\0');
            qToBigEndian(quint32(r), rs.data());
            qToBigEndian(quint16((rec.size() + 7) / 8), rs.data() + 6);
            out << F{quint32(0x50 | node), rs};
            for (int i = 0; i < rec.size(); i += 8)
                out << F{quint32(0x60 | node), rec.mid(i, 8)};
            out << F{quint32(0x70 | node), idValue(id, Crc32::compute(rec.constData(), size_t(rec.size())))};
        }
    }
    out << F{quint32(0x80 | node), idValue(id, Crc32::compute(p.constData(), size_t(p.size())))};
    return out;
}

// Picks a random data packet to damage, or -1 when the message has none, as with an empty payload.
// Callers must test for -1 before they index f.
int packetIndex(const QList<F> &f, QRandomGenerator &rng)
{
    QList<int> idx;
    for (int i = 0; i < f.size(); ++i)
        if (((f[i].id >> 4) & 0x7F) == 6)
            idx << i;
    return idx.isEmpty() ? -1 : idx[rng.bounded(int(idx.size()))];
}
} // namespace

class TstCanFuzz : public QObject
{
    Q_OBJECT
private slots:
    void randomSequences_data();
    void randomSequences();
    void capsPerMultiId_data();
    void capsPerMultiId();
};

void TstCanFuzz::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 s : {1u, 2u, 3u, 0xC0FFEEu, 424242u})
        QTest::addRow("seed %u", s) << s;
}

void TstCanFuzz::randomSequences()
{
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    KrtTest::ClockScope clock;
    FakeNode n(1);
    n.mgr->start();
    settle(clock.clock(), {n.bus});

    QMultiHash<int, QByteArray> generated; // every payload sent, by id
    QList<QPair<int, QByteArray>> mustArrive;
    int mustFail = 0;
    QList<QPair<int, QByteArray>> arrived;
    // A receiver left connected would share a payload pointer that the handler below deletes.
    QObject::disconnect(n.mgr, &CanbusManager::receivedMpm, nullptr, nullptr);
    connect(n.mgr, &CanbusManager::receivedMpm, this, [&](int id, QByteArray *d) {
        arrived << qMakePair(id, *d);
        delete d;
    });
    connect(n.mgr, &CanbusManager::receivedFileMpm, this,
            [&](int id) { arrived << qMakePair(id, n.mgr->getMpm(id)); });
    QSignalSpy failed(n.mgr, &CanbusManager::receivedFileFailedMpm);

    // Per sender a queue of frames; senders 2..4 carry messages, 5..15 garbage.
    QHash<int, QList<F>> streams;
    for (int node = 2; node <= 4; ++node) {
        QList<F> &s = streams[node];
        const int messages = 12 + rng.bounded(12);
        for (int m = 0; m < messages; ++m) {
            static const int ids[] = {1, 5, 7, 9, 10, 12, 19, 20, 31, 32};
            const int id = ids[rng.bounded(int(sizeof ids / sizeof *ids))];
            // Half the payloads have 0 to 39 bytes, the rest 0 to 2999, so both empty messages and
            // ones of six records can occur.
            QByteArray p(rng.bounded(rng.bounded(2) ? 40 : 3000), '\0');
            for (char &c : p)
                c = char(rng.bounded(256));
            const Fault fault = Fault(rng.bounded(int(FaultCount)));
            const bool last = m == messages - 1;
            // Recorded before the fault is applied: a damaged message that still comes through
            // whole counts as known, and the final check rejects only bytes not generated for that
            // id.
            generated.insert(id, p);
            quint32 announced = quint32(p.size());
            // Huge goes past the cap, by one byte or with the largest 32-bit number. BigAnnounce
            // stays within the cap but above the real size: a payload of 100 bytes announces 101
            // up to the cap.
            if (fault == Huge)
                announced = rng.bounded(2) ? 0xFFFFFFFFu : quint32(CanbusManager::maxMessageSize(id) + 1);
            else if (fault == BigAnnounce) // within the cap, but the data never comes
                announced = rng.bounded(2) ? quint32(CanbusManager::maxMessageSize(id))
                                           : quint32(p.size()) + 1 + rng.bounded(quint32(CanbusManager::maxMessageSize(id) - p.size()));
            QList<F> f = encode(node, id, p, announced, fault == DupRecord);
            const int pi = packetIndex(f, rng);
            switch (fault) {
            case DropPackets:
                // A message without packets cannot take this fault. continue goes on to the next
                // message, so this one is neither sent nor counted.
                if (pi < 0)
                    continue;
                // Removes one to three neighbouring packets: each removal moves the next frame to
                // pi, and the type test stops at the end of the record. The limit is drawn again
                // on every pass, but is at least 1, so the first pass removes one.
                for (int k = 0; k < 1 + rng.bounded(3) && pi < f.size() && ((f[pi].id >> 4) & 0x7F) == 6; ++k)
                    f.removeAt(pi);
                break;
            case CorruptByte:
                if (pi < 0)
                    continue;
            {
                const int at = rng.bounded(int(f[pi].d.size()));
                // The mask is 1 to 255, not 0, so the byte surely changes.
                f[pi].d[at] = char(f[pi].d.at(at) ^ char(1 + rng.bounded(255)));
            }
                break;
            case SwapPackets:
                // Both frames must be packets of one record and differ: swapping equal ones would
                // leave the message intact, yet it would be counted as a failure.
                if (pi < 0 || pi + 1 >= f.size() || ((f[pi + 1].id >> 4) & 0x7F) != 6 || f[pi].d == f[pi + 1].d)
                    continue;
                f.swapItemsAt(pi, pi + 1);
                break;
            case ForeignStart: { // a new message of the same node cuts this one short
                QByteArray q(rng.bounded(600), 'q');
                generated.insert(5, q);
                // Keeps 1 to size - 1 frames, so the start frame stays and the message end is cut
                // off. The cut message counts as a failure, while the complete one behind it must
                // arrive.
                f = f.mid(0, 1 + rng.bounded(int(f.size()) - 1)) + encode(node, 5, q, quint32(q.size()), false);
                mustArrive << qMakePair(5, q);
                break;
            }
            case NoEnd:
                f.removeLast();
                break;
            case Garbage:
                for (int k = 0; k < 3; ++k) {
                    // Type and sender stay, the data becomes random. What the receiver makes of it
                    // cannot be foretold, so such a message is neither in mustArrive nor in
                    // mustFail.
                    F &g = f[rng.bounded(int(f.size()))];
                    g.d = QByteArray(8, '\0');
                    for (char &c : g.d)
                        c = char(rng.bounded(256));
                    if (((g.id >> 4) & 0x7F) == 4) // up to the largest cap
                        qToBigEndian(rng.bounded(quint32(CanbusManager::kMaxFileSize) + 1), g.d.data() + 4);
                }
                break;
            default:
                break;
            }
            s += f;
            // A record sent twice is no error, so DupRecord must arrive like an untouched message.
            // A NoEnd message that is last on its node has no later start to cut it short, so no
            // failure is demanded for it.
            if (fault == None || fault == DupRecord)
                mustArrive << qMakePair(id, p);
            else if (fault != Garbage && !(fault == NoEnd && last))
                ++mustFail;
        }
    }
    for (int node = 5; node <= 15; ++node) {
        QList<F> &s = streams[node];
        for (int k = 0; k < 200; ++k) {
            // The mask clears the sender bits and leaves a type from 0 to 127; the node is put in
            // afterwards.
            F g{quint32(rng.bounded(0x800)) & ~0xFu, QByteArray(8, '\0')};
            g.id |= quint32(node);
            // Three of the six entries are 0, so about half the garbage looks like ordinary
            // frames.
            const quint32 flags[] = {0, 0, 0, CAN_EFF_FLAG, CAN_RTR_FLAG, CAN_ERR_FLAG};
            g.id |= flags[rng.bounded(6)];
            for (char &c : g.d)
                c = char(rng.bounded(256));
            // The top bit makes the size at least 2 GiB. About one start frame in four takes the
            // other branch, with a size from 0 to the file cap.
            if (((g.id >> 4) & 0x7F) == 4 && rng.bounded(4)) // mostly sizes past the cap
                qToBigEndian(quint32(0x80000000u | rng.generate()), g.d.data() + 4);
            else if (((g.id >> 4) & 0x7F) == 4)
                qToBigEndian(rng.bounded(quint32(CanbusManager::kMaxFileSize) + 1), g.d.data() + 4);
            s << g;
        }
    }

    // Interleave the nodes' streams at random, each stream in its own order.
    QList<int> nodes = streams.keys();
    QHash<int, int> pos;
    qint64 maxHeld = 0;
    qint64 fed = 0;       // payload bytes of packet frames so far
    qint64 announced = 0; // sizes announced by start frames so far
    int frames = 0;
    // Feeds one frame per pass from a random node. pos keeps the place in each stream, and a node
    // leaves the list when its stream is used up.
    while (!nodes.isEmpty()) {
        const int k = rng.bounded(int(nodes.size()));
        const int node = nodes[k];
        const F &f = streams[node][pos[node]++];
        if (pos[node] >= streams[node].size())
            nodes.removeAt(k);
        unsigned char d[8] = {0};
        memcpy(d, f.d.constData(), size_t(qMin<qsizetype>(8, f.d.size())));
        const int type = int((f.id >> 4) & 0x7F);
        // Extended, remote and error frames do not count, so memory held for their data would not
        // be excused by a higher limit.
        if (!(f.id & (CAN_EFF_FLAG | CAN_RTR_FLAG | CAN_ERR_FLAG))) {
            fed += type == 6 ? 8 : 0;
            announced += type == 4 ? qFromBigEndian<quint32>(d + 4) : 0;
        }
        n.mgr->receiveCanFrameSlot(new CanFrame(f.id, d));
        const qint64 held = n.mgr->rxBytesHeld();
        maxHeld = qMax(maxHeld, held);
        // Memory follows the data that came, not the sizes announced.
        if (held > 2 * fed + 256 * 1024)
            QFAIL(qPrintable(QStringLiteral("%1 bytes held after %2 data bytes").arg(held).arg(fed)));
        ++frames;
    }
    settle(clock.clock(), {n.bus});

    // Finished messages stay, one per id (at most 34), plus one in progress per node.
    QVERIFY2(maxHeld <= (34 + 16) * 8192, qPrintable(QString::number(maxHeld)));
    // Without such large announcements the memory checks would prove little.
    QVERIFY(announced > 64 * qint64(CanbusManager::kMaxFileSize)); // the caps were announced, many times
    for (const auto &a : arrived)
        QVERIFY2(generated.contains(a.first, a.second), qPrintable(QStringLiteral("unexpected payload for %1").arg(a.first)));
    for (const auto &m : mustArrive)
        QVERIFY2(arrived.contains(m), qPrintable(QStringLiteral("intact message %1 of %2 bytes lost").arg(m.first).arg(m.second.size())));
    // At least, not exactly: garbage can cause further reports that mustFail does not count.
    QVERIFY2(failed.count() >= mustFail, qPrintable(QStringLiteral("%1 failures reported, %2 expected").arg(failed.count()).arg(mustFail)));
    qInfo() << "frames" << frames << "delivered" << arrived.size() << "must" << mustArrive.size() << "failed"
            << failed.count() << "must fail" << mustFail << "max held" << maxHeld << "announced" << announced;
}

void TstCanFuzz::capsPerMultiId_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("cap");
    const int data = CanbusManager::kMaxDataMsgSize, file = CanbusManager::kMaxFileSize;
    QTest::newRow("0: no message") << 0 << 0;
    QTest::newRow("1: data") << 1 << data;
    QTest::newRow("9: data") << 9 << data;
    QTest::newRow("10: file") << 10 << file;
    QTest::newRow("19: file") << 19 << file;
    QTest::newRow("20: data") << 20 << data;
    QTest::newRow("32: data") << 32 << data;
    QTest::newRow("33: the count, no message") << 33 << 0;
    QTest::newRow("255") << 255 << 0;
}

void TstCanFuzz::capsPerMultiId()
{
    // Every sender announces the cap of the id: accepted, and nothing is
    // allocated before data comes; one byte more is refused and reported.
    QFETCH(int, id);
    QFETCH(int, cap);
    QCOMPARE(CanbusManager::maxMessageSize(id), cap);
    KrtTest::ClockScope clock;
    FakeNode n(1);
    n.mgr->start();
    settle(clock.clock(), {n.bus});
    QSignalSpy failed(n.mgr, &CanbusManager::receivedFileFailedMpm);
    QSignalSpy txFailed(n.mgr, &CanbusManager::fileTxFailed);
    // Type 4 from node 2 becomes id 0x42. d must hold eight bytes, as only its pointer is passed
    // on.
    auto feed = [&](int node, int type, const QByteArray &d) {
        n.mgr->receiveCanFrameSlot(new CanFrame(quint32(type << 4 | node), reinterpret_cast<const unsigned char *>(d.constData())));
    };
    for (int node = 2; node <= 15; ++node)
        feed(node, 4, idValue(id, quint32(cap)));
    // With a cap of 0 all 14 start frames are refused, though they announce 0 bytes; otherwise 14
    // messages are open at once and none has failed.
    QCOMPARE(failed.count(), cap ? 0 : 14);
    QVERIFY2(n.mgr->rxBytesHeld() < 1024, qPrintable(QString::number(n.mgr->rxBytesHeld())));
    if (cap) {
        // One record of data from node 2: memory for that record, not for the message.
        QByteArray rs(8, '\0');
        // The low byte of the packet count: record 0 with 64 packets of 8 bytes, a full record.
        // Its end frame is not sent, so memory is measured while the record is still open.
        rs[7] = 64;
        feed(2, 5, rs);
        for (int i = 0; i < 64; ++i)
            feed(2, 6, QByteArray(8, char(i)));
        QVERIFY2(n.mgr->rxBytesHeld() < 4096, qPrintable(QString::number(n.mgr->rxBytesHeld())));
        feed(3, 4, idValue(id, quint32(cap) + 1)); // abandons node 3's message, refuses the new one
        QCOMPARE(failed.count(), 2);
        QCOMPARE(txFailed.count(), CanbusManager::isFileId(id) ? 1 : 0); // "File too large"
    }
}

QTEST_GUILESS_MAIN(TstCanFuzz)
#include "tst_canfuzz.moc"
