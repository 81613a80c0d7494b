// The updater's CAN manager on the local bus against an independent member
// (updcanpeer.py), plus the receive edge cases fed in directly.
#include "canbusmanager.h"
#include "canthread.h"
#include "crc32.h"
#include "qsocketcan.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QState>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <functional>

namespace {

// A child process whose stdout lines are collected.
struct Child {
    QProcess proc;
    QStringList lines;
    // Bytes after the last newline, kept until the rest of the line arrives. Decoding whole lines
    // only also keeps a multi-byte character from being split between two reads.
    QByteArray partial;
    Child()
    {
        QObject::connect(&proc, &QProcess::readyReadStandardOutput, [this] {
            partial += proc.readAllStandardOutput();
            // One read can bring several lines or none, so every complete line is taken out and
            // the remainder stays in partial.
            for (int nl = int(partial.indexOf('\n')); nl >= 0; nl = int(partial.indexOf('\n'))) {
                lines << QString::fromUtf8(partial.left(nl));
                partial.remove(0, nl + 1);
            }
        });
        // The child's error output goes straight to the test's own, so it can't mix with the lines
        // that are parsed.
        proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    }
    // Stops the child in steps: end of input and a terminate request, up to 5 s to leave, then a
    // kill. This happens in the destructor body because the output handler uses lines and partial,
    // which are destroyed before proc.
    ~Child()
    {
        if (proc.state() != QProcess::NotRunning) {
            proc.closeWriteChannel();
            proc.terminate();
            if (!proc.waitForFinished(5000))
                proc.kill();
            proc.waitForFinished(2000);
        }
    }
    // Parses each line as one JSON object. A line that isn't JSON becomes an empty object, so
    // indexes still match those of lines; entry 0 is the peer's ready line, which the callers that
    // count frames drop with mid(1).
    QList<QJsonObject> objects() const
    {
        QList<QJsonObject> out;
        for (const QString &l : lines)
            out << QJsonDocument::fromJson(l.toUtf8()).object();
        return out;
    }
};

// Builds the 12-byte form that receiveMsgSlot takes: the identifier in four big-endian bytes, then
// eight data bytes. Shorter data is padded with zeros and longer data is cut; id 0x41 with data 0a
// gives 00 00 00 41 0a and seven zeros. The data length itself isn't carried.
QByteArray frameArray(quint32 id, const QByteArray &data)
{
    QByteArray a(12, '\0');
    qToBigEndian<quint32>(id, a.data());
    for (int i = 0; i < data.size() && i < 8; ++i)
        a[4 + i] = data.at(i);
    return a;
}

// Four bytes, highest first: 1000 becomes 00 00 03 e8, as in the size field of a transfer start.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian<quint32>(v, b.data());
    return b;
}

// Repeatable test data: byte i is i * 7 + seed, modulo 256. With seed 3 it starts 03 0a 11, and
// since 7 is odd the values repeat only after 256 bytes.
QByteArray pattern(int n, int seed)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + seed) & 0xFF);
    return b;
}

} // namespace

// Tests the manager in two ways. The bus tests start a hub process, a peer process and a manager
// on the same socket path, then let pump() run the event loop and the test clock until the
// expected signals and peer output are there. The other tests build a bare manager, or none, and
// pass 12-byte frame arrays straight to its receive slot. In these frames the identifier is the
// message type times 16 plus the sender's node number. The child processes, the clock and the
// folder are renewed for each test row.
class TstUpdaterCan : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sendsFramesOnTheBus_data();
    void sendsFramesOnTheBus();
    void unacknowledgedRecordRepeated();
    void requestServedCarriesOwnNumber();
    void receivesOnTheBus_data();
    void receivesOnTheBus();
    void receiveEdgeCases();
    void transferLog_data();
    void transferLog();
    void acknowledgementSenders_data();
    void acknowledgementSenders();
    void frameArrayZeroesPastLengthCode();

private:
    bool startBus();
    Child *startPeer(const QStringList &args);
    void makeManager();
    bool inState(const char *name) const;
    bool pump(const std::function<bool()> &done, bool ackExpected, int realLimitMs = 60000);

    std::unique_ptr<KrtTest::ClockScope> m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Child> m_hub;
    std::unique_ptr<Child> m_peer;
    // Raw pointers, deleted in cleanup(): the manager is built on the thread and has to go before
    // it.
    CanThread *m_thread = nullptr;
    CanbusManager *m_mgr = nullptr;
    QString m_path;
};

// Runs before each test row. The clock goes in first so that whatever the test builds later
// already finds the test clock.
void TstUpdaterCan::init()
{
    m_clock = std::make_unique<KrtTest::ClockScope>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(QStringLiteral("bus"));
}

// Runs after each row, also when a failed check has left the test early, so the teardown belongs
// here and not at the end of the tests. Users go before what they use: manager, thread, peer, hub,
// then the socket's folder and the clock. Tests without a bus leave these pointers null, which
// delete and reset() accept.
void TstUpdaterCan::cleanup()
{
    delete m_mgr;
    m_mgr = nullptr;
    delete m_thread;
    m_thread = nullptr;
    m_peer.reset();
    m_hub.reset();
    m_dir.reset();
    m_clock.reset();
}

// Starts the hub on the socket path and takes its first output as the sign that it is up. The
// second condition accepts a line that was collected although the spy's 10 s wait reported
// nothing.
bool TstUpdaterCan::startBus()
{
    m_hub = std::make_unique<Child>();
    m_hub->proc.start(QStringLiteral(KRT_CANHUB_BIN), {m_path});
    QSignalSpy up(&m_hub->proc, &QProcess::readyReadStandardOutput);
    return up.wait(10000) || !m_hub->lines.isEmpty();
}

// Starts the Python peer with the socket path and the given arguments, and returns it once its
// first line contains "ready". Null means that it exited, stayed silent for 20 s or said something
// else first, so callers check the result. The hub has to be running already.
Child *TstUpdaterCan::startPeer(const QStringList &args)
{
    m_peer = std::make_unique<Child>();
    m_peer->proc.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral(KRT_UPDCANPEER), m_path} + args);
    QElapsedTimer t;
    t.start();
    // Waiting in 100 ms slices lets the loop notice an exit or the time limit. waitForReadyRead()
    // emits the signal that fills lines without running the event loop, so nothing else in this
    // thread's loop moves on meanwhile.
    while (m_peer->lines.isEmpty() && m_peer->proc.state() != QProcess::NotRunning && t.elapsed() < 20000)
        m_peer->proc.waitForReadyRead(100);
    return m_peer->lines.value(0).contains(QLatin1String("ready")) ? m_peer.get() : nullptr;
}

// Builds the thread and the manager on the hub's socket. Call it after startBus(), and create
// signal spies after it, as they need m_mgr.
void TstUpdaterCan::makeManager()
{
    // The bus address is passed through the environment and is set only while the CanThread is
    // constructed, so it doesn't leak into later tests or child processes.
    qputenv("KRT_CAN", "unix:" + m_path.toLocal8Bit());
    m_thread = new CanThread;
    qunsetenv("KRT_CAN");
    m_mgr = new CanbusManager(m_thread);
    m_mgr->setObjectName(QStringLiteral("cbm"));
    m_mgr->start();
    // A state machine enters its initial state only once the event loop runs, so one pass is made
    // before any request is queued.
    QCoreApplication::processEvents();
}

// The states carry object names that include the double quotes, so "idle" is looked up with quotes
// around it. A name that matches no state gives false and not an error; a wait for it would run
// until pump() hits its limit.
bool TstUpdaterCan::inState(const char *name) const
{
    auto *s = m_mgr->findChild<QState *>(QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"'));
    return s && m_mgr->configuration().contains(s);
}

// Runs the loop and moves the test clock over the waits the machine is in:
// the 1 ms retry of a full transmit buffer, the 50 ms silence and, when no
// acknowledgement is to come, the 250 ms acknowledgement wait.
bool TstUpdaterCan::pump(const std::function<bool()> &done, bool ackExpected, int realLimitMs)
{
    // The limit is measured in real time, since the child processes run in real time while the
    // test clock stands still between advances.
    QElapsedTimer t;
    t.start();
    QTimer wake; // bounds each wait for outside input; not a deadline
    wake.start(5);
    while (!done()) {
        if (t.elapsed() > realLimitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        m_clock->clock()->fireDue();
        // At most one wait is skipped per pass. Unsent frames come first, so the acknowledgement
        // wait isn't run down while the record is still leaving the buffer. With ackExpected set
        // that wait isn't skipped at all: the reply needs real time to arrive, and a 250 ms jump
        // would cause a repeat before it came.
        if (m_thread && m_thread->socket()->pendingWrites() > 0)
            m_clock->clock()->advance(1);
        else if (m_mgr && inState("silenceGap"))
            m_clock->clock()->advance(CanbusManager::kSilenceMs);
        else if (m_mgr && !ackExpected && inState("sendingRecordEnd"))
            m_clock->clock()->advance(CanbusManager::kAckWaitMs);
        // Blocks until something happens; the 5 ms wake timer makes sure that something does, so
        // done() and the time limit are checked again even on a silent bus.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void TstUpdaterCan::sendsFramesOnTheBus_data()
{
    QTest::addColumn<bool>("multi");
    QTest::addColumn<int>("multiId");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QStringList>("expected"); // "ident:hex" per frame, "*" for any data
    // A single packet has type 0, so its identifier is just the sender, 3; the data byte 18 is 12
    // in hex.
    QTest::newRow("single [18]") << false << 0 << QByteArray(1, char(18)) << QStringList{QStringLiteral("3:12")};

    const QByteArray big = pattern(1000, 3);
    // Sender 3 with types 4 and 5 gives 4 * 16 + 3 = 67 for the transfer start and 83 for a record
    // start. The start holds id 12 (0c) and the size 1000 (3e8); the record start holds index 0
    // and its packet count, 64 (40).
    QStringList frames{QStringLiteral("67:0c000000000003e8"), QStringLiteral("83:0000000000000040")};
    for (int i = 0; i < 64; ++i)
        frames << QStringLiteral("99:") + QString::fromLatin1(big.mid(8 * i, 8).toHex());
    // 1000 bytes make 125 packets of 8, and a record holds 64, so record 1 has the remaining 61
    // (3d). The end frames 115 and 131 carry checksums, which the peer verifies, so their data
    // isn't spelled out here.
    frames << QStringLiteral("115:*") << QStringLiteral("83:000000010000003d");
    for (int i = 64; i < 125; ++i)
        frames << QStringLiteral("99:") + QString::fromLatin1(big.mid(8 * i, 8).toHex());
    frames << QStringLiteral("115:*") << QStringLiteral("131:*");
    QTest::newRow("1000 bytes, id 12") << true << 12 << big << frames;
}

void TstUpdaterCan::sendsFramesOnTheBus()
{
    QFETCH(bool, multi);
    QFETCH(int, multiId);
    QFETCH(QByteArray, payload);
    QFETCH(QStringList, expected);
    QVERIFY(startBus());
    // The peer listens before the manager exists, so it can't miss the first frame.
    Child *peer = startPeer({QStringLiteral("watch"), QStringLiteral("1")});
    QVERIFY(peer);
    makeManager();
    QSignalSpy served(m_mgr, &CanbusManager::requestServed);

    auto *r = new CanSendRequest;
    // The number sits in a static member, so it is read right after construction, before another
    // request can change it.
    const quint32 number = CanSendRequest::requestId;
    r->set_frameId(3);
    r->set_multi(multi);
    r->set_multiId(multiId);
    r->set_data(payload);
    m_mgr->enqueueSendRequest(r);
    // The peer prints its ready line plus one line per frame, hence more lines than expected
    // frames. Both conditions are needed because the signal and the peer's output arrive
    // independently.
    QVERIFY(pump([&] { return served.count() == 1 && peer->lines.size() > expected.size(); }, true));
    QCOMPARE(served.at(0).at(0).toUInt(), number);
    QVERIFY(pump([&] { return inState("idle"); }, true));

    const QList<QJsonObject> seen = peer->objects().mid(1);
    QCOMPARE(seen.size(), expected.size());
    for (int i = 0; i < seen.size(); ++i) {
        const QStringList want = expected.at(i).split(QLatin1Char(':'));
        QCOMPARE(seen.at(i).value(QLatin1String("ident")).toInt(), want.at(0).toInt());
        if (want.at(1) != QLatin1String("*"))
            QCOMPARE(seen.at(i).value(QLatin1String("data")).toString(), want.at(1));
        // Only frames for which the peer reports a checksum result have this field.
        if (seen.at(i).contains(QLatin1String("crcOk")))
            QVERIFY2(seen.at(i).value(QLatin1String("crcOk")).toBool(), qPrintable(expected.at(i)));
    }
    if (multi) {
        QCOMPARE(seen.last().value(QLatin1String("size")).toInt(), payload.size());
        // The final frame starts with the transfer id, 12 in its first byte, followed by the
        // checksum.
        QCOMPARE(seen.last().value(QLatin1String("data")).toString().left(8), QStringLiteral("0c000000"));
    }
}

void TstUpdaterCan::unacknowledgedRecordRepeated()
{
    QVERIFY(startBus());
    Child *peer = startPeer({QStringLiteral("watch")}); // never acknowledges
    QVERIFY(peer);
    makeManager();
    QSignalSpy served(m_mgr, &CanbusManager::requestServed);
    auto *r = new CanSendRequest;
    r->set_frameId(3);
    r->set_multiId(10);
    // 600 bytes are 75 packets: 64 in record 0 and 11 in record 1.
    r->set_data(pattern(600, 1)); // two records
    m_mgr->enqueueSendRequest(r);
    // The request counts as served even though its record failed, and the closing type 8 frame
    // still goes out. Waiting for that frame in the peer's output makes sure that all earlier
    // frames have been collected. Passing false lets pump() skip each acknowledgement wait.
    QVERIFY(pump([&] { return served.count() == 1 && !peer->lines.isEmpty()
                              && peer->lines.last().contains(QLatin1String("\"type\": 8")); },
                 false));
    int starts = 0, ends = 0, packets = 0;
    QStringList recordStarts;
    for (const QJsonObject &o : peer->objects().mid(1)) {
        const int type = o.value(QLatin1String("type")).toInt();
        // A comparison adds 1 or 0, so these lines count record starts, record ends and packets.
        starts += type == 5;
        ends += type == 7;
        packets += type == 6;
        if (type == 5)
            recordStarts << o.value(QLatin1String("data")).toString();
    }
    QCOMPARE(starts, CanbusManager::kRecordRetries + 1);
    QCOMPARE(ends, CanbusManager::kRecordRetries + 1);
    QCOMPARE(packets, 64 * (CanbusManager::kRecordRetries + 1));
    // All attempts have to announce the same record, index 0 with 64 packets (40), so one entry
    // remains.
    recordStarts.removeDuplicates();
    QCOMPARE(recordStarts, QStringList{QStringLiteral("0000000000000040")}); // record 1 never sent
}

void TstUpdaterCan::requestServedCarriesOwnNumber()
{
    QVERIFY(startBus());
    makeManager();
    QSignalSpy served(m_mgr, &CanbusManager::requestServed);
    QList<qint64> at;
    connect(m_mgr, &CanbusManager::requestServed, this, [&] { at << m_clock->clock()->monotonicMs(); });
    auto *a = new CanSendRequest;
    const quint32 first = CanSendRequest::requestId;
    auto *b = new CanSendRequest;
    const quint32 second = CanSendRequest::requestId;
    // Both requests carry the same data and are queued before the loop runs, so only their numbers
    // and the order of the signals tell them apart.
    for (CanSendRequest *r : {a, b}) {
        r->set_frameId(3);
        r->set_data(QByteArray(1, char(18)));
        m_mgr->enqueueSendRequest(r);
    }
    QVERIFY(pump([&] { return served.count() == 2; }, true));
    QCOMPARE(served.at(0).at(0).toUInt(), first);
    QCOMPARE(served.at(1).at(0).toUInt(), second);
    // The times come from the test clock, so the gap is the simulated silence and doesn't depend
    // on the machine's speed.
    QVERIFY(at.at(1) - at.at(0) >= CanbusManager::kSilenceMs); // the silence after a message
}

void TstUpdaterCan::receivesOnTheBus_data()
{
    QTest::addColumn<int>("multiId");
    QTest::addColumn<int>("size");
    // 100 bytes need 13 packets, the last only half full. The 1300 bytes below need 163 packets,
    // which is three records of 64, 64 and 35.
    QTest::newRow("file id 10, 100 bytes") << 10 << 100;
    QTest::newRow("file id 12, 1300 bytes") << 12 << 1300;
    QTest::newRow("message id 20, 1000 bytes") << 20 << 1000; // over one record
}

void TstUpdaterCan::receivesOnTheBus()
{
    QFETCH(int, multiId);
    QFETCH(int, size);
    const QByteArray payload = pattern(size, multiId);
    const QString file = m_dir->filePath(QStringLiteral("payload"));
    {
        // The inner scope closes the file, and so flushes it, before the peer is told to read it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(payload);
    }
    QVERIFY(startBus());
    makeManager();
    QSignalSpy files(m_mgr, &CanbusManager::receivedFileMpm);
    QSignalSpy mpms(m_mgr, &CanbusManager::receivedMpm);
    // Here the peer starts last: it sends on its own, so the manager and both spies have to be in
    // place first.
    Child *peer = startPeer({QStringLiteral("send"), QStringLiteral("1"), QString::number(multiId), file});
    QVERIFY(peer);
    QVERIFY(pump([&] { return files.count() + mpms.count() == 1; }, true));
    QCOMPARE(m_mgr->getMpm(multiId), payload);
    // Ids below 20 arrive as files and set the file transfer properties; id 20 arrives as a
    // message with its bytes in the signal.
    if (multiId < 20) {
        QCOMPARE(files.at(0).at(0).toInt(), multiId);
        // The name is the first 64 bytes. Neither seed puts a zero byte among them (seed 12 has
        // its first at index 108, 108 * 7 + 12 = 768), so a board that ends the name at a zero
        // reads the same text.
        QCOMPARE(m_mgr->get_fileTxfrName(), QString::fromUtf8(payload.left(64)));
        QCOMPARE(m_mgr->get_fileTxfrActive(), false);
    } else {
        QCOMPARE(mpms.at(0).at(1).toByteArray(), payload);
    }
    // Every record was acknowledged at the first attempt.
    for (const QJsonObject &o : peer->objects())
        if (o.value(QLatin1String("event")).toString() == QLatin1String("acked"))
            QCOMPARE(o.value(QLatin1String("attempt")).toInt(), 0);
}

void TstUpdaterCan::receiveEdgeCases()
{
    CanbusManager m; // no machine, no bus
    QSignalSpy files(&m, &CanbusManager::receivedFileMpm);
    QSignalSpy acks(&m, &CanbusManager::sendCanPacket);
    KrtTest::LogCapture log;
    const QByteArray payload = pattern(100, 5);
    // Feeds one frame of the given type, from node 1 unless told otherwise: type 4 from node 1 is
    // identifier 0x41.
    auto feed = [&](int type, const QByteArray &d, int sender = 1) { m.receiveMsgSlot(frameArray(quint32(type << 4 | sender), d)); };

    // Flagged frames are dropped before any property changes.
    m.receiveMsgSlot(frameArray(CAN_EFF_FLAG | 0x41, QByteArray(8, 'x')));
    // Without the flag, 0x41 would be a transfer start from node 1, so a flag that was ignored
    // would show in the sender id, which has to stay at -1.
    m.receiveMsgSlot(frameArray(CAN_ERR_FLAG | 0x41, QByteArray(8, 'x')));
    m.receiveMsgSlot(frameArray(CAN_RTR_FLAG | 0x41, QByteArray(8, 'x')));
    QCOMPARE(m.get_receivedFrameSenderId(), -1);
    QVERIFY(log.lines().join('\n').contains(QLatin1String("CAN Remote Transmit Request Received!!!!!!!!")));

    feed(4, QByteArray("\x0a\0\0\0", 4) + be32(100));
    // Record 0 with 13 packets (0d), since 100 / 8 = 12.5 is rounded up.
    feed(5, be32(0) + QByteArray("\0\0\0\x0d", 4));
    for (int i = 0; i < 13; ++i) {
        // The last packet has only payload bytes 96 to 99; frameArray() fills it up with four
        // zeros, so 104 bytes arrive in all.
        feed(6, payload.mid(8 * i, 8));
        if (i == 8) { // 72 bytes in: the name is the first 64
            QCOMPARE(m.get_fileTxfrRcvd(), 72);
            QCOMPARE(m.get_fileTxfrName(), QString::fromUtf8(payload.left(64)));
        }
    }
    // A record start two ahead is refused.
    feed(5, be32(5) + QByteArray("\0\0\0\x0d", 4));
    QVERIFY(log.lines().join('\n').contains(
        QLatin1String("File record start index is not expected. Expecting 0 or 1. Received 5 !!!!!")));
    // The refused start has to leave record 0 as it was, or this end frame would not be
    // acknowledged. The checksum covers the 100 real bytes and not the padding.
    feed(7, QByteArray("\x0a\0\0\0", 4) + be32(Crc32::compute(payload.constData(), 100)));
    QCOMPARE(acks.count(), 1); // the 104 bytes were cut to 100 before the check
    QCOMPARE(acks.at(0).at(0).toUInt(), 3u);
    QCOMPARE(acks.at(0).at(1).toByteArray(), QByteArray(1, char(44)));
    // With a single record, the checksum of the whole file equals that of the record.
    feed(8, QByteArray("\x0a\0\0\0", 4) + be32(Crc32::compute(payload.constData(), 100)));
    QCOMPARE(files.count(), 1);
    QCOMPARE(m.getMpm(10), payload);
    // A packet after the end changes nothing.
    log.clear();
    feed(6, QByteArray(8, 'z'));
    QCOMPARE(m.getMpm(10), payload);
    QVERIFY(log.lines().join('\n').contains(QLatin1String("MPM 10 error: received packet but status is finished.")));
}

// What each board's build logs of a transfer, and the name it reads from a
// file's first 64 bytes.
void TstUpdaterCan::transferLog_data()
{
    QTest::addColumn<QString>("forBoard");
    QTest::addColumn<int>("multiId");
    QTest::addColumn<QByteArray>("payload"); // 100 bytes: the last record is cut by 4
    QTest::addColumn<bool>("lastPacket");    // false: the last packet never comes
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("notLogged");
    // 14 name bytes, 50 zeros and 36 data bytes make 100, so the name field is exactly 64 bytes
    // long. The next payload fills that field completely and so has no zero to end the name.
    const QByteArray padded = QByteArray("/root/krtlfb_4") + QByteArray(50, '\0') + QByteArray(36, 'd');
    const QByteArray unpadded = QByteArray(64, 'n') + QByteArray(36, '\0');
    const QStringList newStart{"KRTMSGTYPE_FILE_START. theSize = 100", "theSize2 = 100",
                               "KRTMSGTYPE_FILE_START File transfer!!!"};
    QTest::newRow("new: padded name") << "new" << 10 << padded << true << QString::fromUtf8(padded.left(64))
                                      << (newStart + QStringList{"2: New record size = 100"}) << QStringList{};
    // The older board ends the name at the first zero. Its plain size line is also part of the new
    // board's "2: ..." line, so the numbered forms have to be ruled out separately.
    QTest::newRow("older: padded name") << "older" << 10 << padded << true << "/root/krtlfb_4"
                                        << QStringList{"New record size = 100"}
                                        << (newStart + QStringList{"2: New record size", "1: New record size"});
    QTest::newRow("new: name of 64 bytes") << "new" << 10 << unpadded << true << QString(64, 'n')
                                           << QStringList{"2: New record size = 100"} << QStringList{};
    QTest::newRow("older: name of 64 bytes") << "older" << 10 << unpadded << true << QString(64, 'n')
                                             << QStringList{"New record size = 100"} << newStart;
    QTest::newRow("new: message") << "new" << 20 << padded << true << ""
                                  << QStringList{"KRTMSGTYPE_FILE_START MPM transfer!!!", "mpm_id = 20",
                                                 "1: New record size = 100"}
                                  << QStringList{};
    QTest::newRow("older: message") << "older" << 20 << padded << true << ""
                                    << QStringList{"mpm_id = 20", "New record size = 100"}
                                    << QStringList{"KRTMSGTYPE_FILE_START", "1: New record size"};
    // Packets count from 0, so the absent thirteenth packet is reported as number 12.
    QTest::newRow("new: packet missing") << "new" << 10 << padded << false << QString::fromUtf8(padded.left(64))
                                         << QStringList{"Missing Packet = 12", "CBM - MPM: 10 , # of packets missed =  1",
                                                        "KRTMSGTYPE_FILE_END: Failed, missing packets!!!!"}
                                         << QStringList{};
    QTest::newRow("older: packet missing") << "older" << 10 << padded << false << "/root/krtlfb_4"
                                           << QStringList{"CBM - MPM: 10 , # of packets missed =  1",
                                                          "KRTMSGTYPE_FILE_END: Failed, missing packets!!!!"}
                                           << QStringList{"Missing Packet ="};
}

void TstUpdaterCan::transferLog()
{
    QFETCH(QString, forBoard);
    if (!KrtTest::rowForThisBoard(forBoard))
        QSKIP("a row of the other board");
    QFETCH(int, multiId);
    QFETCH(QByteArray, payload);
    QFETCH(bool, lastPacket);
    CanbusManager m;
    KrtTest::LogCapture log;
    auto feed = [&](int type, const QByteArray &d) { m.receiveMsgSlot(frameArray(quint32(type << 4 | 1), d)); };
    // The transfer id is in the first of four bytes, followed by zeros.
    const QByteArray id = QByteArray(1, char(multiId)) + QByteArray(3, '\0');
    const quint32 crc = Crc32::compute(payload.constData(), 100);
    feed(4, id + be32(100));
    feed(5, be32(0) + QByteArray("\0\0\0\x0d", 4));
    for (int i = 0; i < (lastPacket ? 13 : 12); ++i)
        feed(6, payload.mid(8 * i, 8).leftJustified(8, '\0'));
    // Without the last packet no record end is fed either, so it is the file end that has to find
    // the gap.
    if (lastPacket)
        feed(7, id + be32(crc));
    feed(8, id + be32(crc));
    QTEST(m.get_fileTxfrName(), "name");
    const QString all = log.lines().join('\n');
    QFETCH(QStringList, logged);
    QFETCH(QStringList, notLogged);
    for (const QString &l : logged)
        QVERIFY2(all.contains(l), qPrintable(l + "\n" + all));
    for (const QString &l : notLogged)
        QVERIFY2(!all.contains(l), qPrintable(l + "\n" + all));
}

void TstUpdaterCan::acknowledgementSenders_data()
{
    QTest::addColumn<int>("peer");
    QTest::addColumn<int>("sender");
    QTest::addColumn<bool>("counts");
    // Peer 0 accepts an acknowledgement from node 1 or 2, but not from the updater's own node 3 or
    // from node 7. With a peer set, only that node counts.
    QTest::newRow("any display, node 1") << 0 << 1 << true;
    QTest::newRow("any display, node 2") << 0 << 2 << true;
    QTest::newRow("the updater itself") << 0 << 3 << false;
    QTest::newRow("node 7") << 0 << 7 << false;
    QTest::newRow("peer 2, node 2") << 2 << 2 << true;
    QTest::newRow("peer 2, node 1") << 2 << 1 << false;
}

void TstUpdaterCan::acknowledgementSenders()
{
    QFETCH(int, peer);
    QFETCH(int, sender);
    QFETCH(bool, counts);
    CanbusManager m;
    m.setPeerNodeId(peer);
    // This manager isn't started, so the test itself connects the single-packet signal to its
    // handler.
    connect(&m, &CanbusManager::receivedSinglePacket, &m, &CanbusManager::processCanMsg);
    QSignalSpy acks(&m, &CanbusManager::canFileRecordSuccess);
    QSignalSpy singles(&m, &CanbusManager::receivedSinglePacket);
    // Type 0 leaves the identifier equal to the sender. The byte 44 is the one that the manager
    // sends as its own acknowledgement in receiveEdgeCases().
    m.receiveMsgSlot(frameArray(quint32(sender), QByteArray(1, char(44))));
    QCOMPARE(singles.count(), 1); // delivered in every case
    QCOMPARE(acks.count(), counts ? 1 : 0);
}

void TstUpdaterCan::frameArrayZeroesPastLengthCode()
{
    can_frame_t f;
    // Filling the frame with EE first makes leftovers visible: any byte copied beyond the length
    // code of 3 would show up as EE where a zero is expected.
    std::memset(&f, 0xEE, sizeof f);
    f.can_id = 0x143;
    f.can_dlc = 3;
    f.data[0] = 1;
    f.data[1] = 2;
    f.data[2] = 3;
    QCOMPARE(QSocketCAN::frameArray(f), QByteArray::fromHex("00000143010203") + QByteArray(5, '\0'));
}

QTEST_GUILESS_MAIN(TstUpdaterCan)
#include "tst_updatercan.moc"
