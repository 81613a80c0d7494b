// Frame transport on a real SOCK_SEQPACKET socket pair (the local bus's
// packet form), the hand-off object, and opening on a machine without CAN.
#include "canthread.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// A connected socket pair: mine goes to the bus through adopt(), peer stays with the test as the
// other end. SOCK_SEQPACKET keeps packet borders, so one send arrives as one recv. If socketpair()
// fails, both stay -1.
struct Pair {
    int mine = -1, peer = -1;
    Pair()
    {
        int sv[2];
        if (::socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sv) == 0) {
            mine = sv[0];
            peer = sv[1];
        }
    }
    // Closes the peer end only, as mine was handed to the bus. A test that closes peer itself must
    // set it to -1, or the same number would be closed again here, perhaps when it already belongs
    // to another descriptor.
    ~Pair()
    {
        if (peer >= 0)
            ::close(peer);
    }
    // Fills the send buffer; the peer never reads.
    void shrink(int bytes) { ::setsockopt(mine, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes); }
    // Takes one packet without blocking. An empty array means that nothing is waiting, which lets
    // callers drain the socket in a loop.
    QByteArray readPeer()
    {
        char buf[64];
        const ssize_t n = ::recv(peer, buf, sizeof buf, MSG_DONTWAIT);
        return n < 0 ? QByteArray() : QByteArray(buf, int(n));
    }
    // A failed QCOMPARE leaves this helper only: the test is marked as failed but runs on.
    void writePeer(const QByteArray &b) { QCOMPARE(::send(peer, b.constData(), size_t(b.size()), 0), ssize_t(b.size())); }
};
// The 16 bytes of a classic CAN frame as the socket carries them: id in host byte order, length
// code at byte 4, data from byte 8. Id 0x12 with "abc" has 3 at byte 4 and 61 62 63 at bytes 8 to
// 10. data may have at most eight bytes, since more would be copied past the end of the image. A
// dlc of 0 or more replaces the length taken from data.
QByteArray image(quint32 id, const QByteArray &data, int dlc = -1)
{
    QByteArray img(16, '\0');
    memcpy(img.data(), &id, 4);
    img[4] = char(dlc < 0 ? data.size() : dlc);
    memcpy(img.data() + 8, data.constData(), size_t(data.size()));
    return img;
}
// The local bus with its write call failing for lack of buffer space, as a
// full transmit queue of a CAN interface does.
class NoBufferBus : public CanLocalBus
{
public:
    using CanLocalBus::CanLocalBus;
    int failWrites = 0; // writes still to fail; -1: all of them
    int attempts = 0;

protected:
    // Replaces the write call alone, so queueing, retries and reports are those of the real
    // transport. errno is set right before the return, as it gives the reason for the -1. With
    // failWrites at 3, attempts 1 to 3 fail and the fourth writes; -1 is not counted down and
    // fails until the test sets 0.
    ssize_t writeRaw(int fd, const void *buf, size_t len) override
    {
        ++attempts;
        if (failWrites != 0) {
            if (failWrites > 0)
                --failWrites;
            errno = ENOBUFS;
            return -1;
        }
        return CanLocalBus::writeRaw(fd, buf, len);
    }
};
} // namespace

class TstCanTransport : public QObject
{
    Q_OBJECT
private slots:
    void sendMsg_data();
    void sendMsg();
    void receiveBurst();
    void handOffOrder();
    void handOffOrderWhenHandlerTurnsLoop();
    void readOrderWhenFrameSlotTurnsLoop_data();
    void readOrderWhenFrameSlotTurnsLoop();
    void handlerSendsDuringHandOff();
    void backlogKeepsOrder();
    void heldWritesFlushed_data();
    void heldWritesFlushed();
    void noBufferRetried_data();
    void noBufferRetried();
    void neverWritableGivesUp();
    void peerGone();
    void frameFromByteArray();
    void openFailuresReported_data();
    void openFailuresReported();
    void openLocalBus();
};

// result is the return value of sendMsg(): 16 for a frame written whole, 0 for one refused. The
// rows of 8 and 9 bytes lie on either side of the largest payload.
void TstCanTransport::sendMsg_data()
{
    QTest::addColumn<bool>("null");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("onWire"); // empty: nothing written

    QTest::newRow("5 bytes") << false << QByteArray::fromHex("0f01020304") << 16
                             << image(0x61, QByteArray::fromHex("0f01020304"));
    QTest::newRow("8 bytes") << false << QByteArray("12345678") << 16 << image(0x61, "12345678");
    QTest::newRow("empty: length code 0") << false << QByteArray() << 16 << image(0x61, QByteArray());
    QTest::newRow("9 bytes refused") << false << QByteArray("123456789") << 0 << QByteArray();
    QTest::newRow("null refused") << true << QByteArray() << 0 << QByteArray();
}

void TstCanTransport::sendMsg()
{
    QFETCH(bool, null);
    QFETCH(QByteArray, payload);
    QFETCH(int, result);
    QFETCH(QByteArray, onWire);
    // Declared before the bus and so destroyed after it: the peer end stays open as long as the
    // bus lives.
    Pair p;
    CanLocalBus bus(QStringLiteral("pair"));
    QCOMPARE(bus.adopt(p.mine, QStringLiteral("can0")), 0);
    QSignalSpy ready(&bus, &CanTransport::readyWrite);
    QSignalSpy lost(&bus, &CanTransport::frameLost);
    QCOMPARE(bus.sendMsg(0x61, null ? nullptr : new QByteArray(payload)), result);
    QCOMPARE(p.readPeer(), onWire);
    // Exactly one report per frame: the descriptor when written, -1 when not.
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(0).toInt(), onWire.isEmpty() ? -1 : bus.get_socketFd());
    QCOMPARE(lost.count(), onWire.isEmpty() ? 1 : 0);
}

void TstCanTransport::receiveBurst()
{
    Pair p;
    CanLocalBus bus(QStringLiteral("pair"));
    bus.adopt(p.mine, QStringLiteral("can0"));
    QSignalSpy rcvd(&bus, &CanTransport::rcvdCanFrame);
    // All four packets wait in the socket before the event loop runs, so the transport meets them
    // as one burst, and the bad one must not stop those behind it.
    p.writePeer(image(0x12, "abc"));                      // length code 3
    p.writePeer(QByteArray(10, 'x'));                    // not a frame: dropped
    p.writePeer(image(0x22, "12345678"));
    p.writePeer(image(0x80000033u, "eff", 3));            // flags kept in the id word
    QTRY_COMPARE(rcvd.count(), 3);
    // The signal passes bare pointers that the test has to delete, so they are collected for the
    // qDeleteAll() at the end.
    QList<CanFrame *> f;
    for (const auto &a : rcvd)
        f << a.at(0).value<CanFrame *>();
    QCOMPARE(f[0]->id(), 0x12u);
    // The data comes back filled with zeros to eight bytes, whatever the length code.
    QCOMPARE(f[0]->dataBytes(), QByteArray("abc") + QByteArray(5, '\0'));
    QCOMPARE(f[1]->dataBytes(), QByteArray("12345678"));
    QVERIFY(f[2]->isExtended());
    qDeleteAll(f);
}

void TstCanTransport::handOffOrder()
{
    Pair p;
    auto *bus = new CanLocalBus(QStringLiteral("pair"));
    bus->adopt(p.mine, QStringLiteral("can0"));
    // Frames read by the bus pass through the queue of this object and come out as
    // dequeuedCanFrame. The test made the bus and deletes it itself at the end.
    CanThread thread(bus);
    QSignalSpy out(&thread, &CanThread::dequeuedCanFrame);
    for (int i = 0; i < 3; ++i)
        p.writePeer(image(0x10 + i, QByteArray(1, char(i))));
    QTRY_COMPARE(out.count(), 3);
    for (int i = 0; i < 3; ++i) {
        CanFrame *f = out[i].at(0).value<CanFrame *>();
        QCOMPARE(f->id(), quint32(0x10 + i));
        delete f;
    }
    QCOMPARE(thread.queuedFrames(), 0);
    delete bus;
}

void TstCanTransport::handOffOrderWhenHandlerTurnsLoop()
{
    // A handler that runs the event loop (a dialog, a wait) while frames are
    // being handed over: frames read in that loop come after those already
    // read, each exactly once.
    Pair p;
    auto *bus = new CanLocalBus(QStringLiteral("pair"));
    bus->adopt(p.mine, QStringLiteral("can0"));
    CanThread thread(bus);
    QList<quint32> ids;
    connect(&thread, &CanThread::dequeuedCanFrame, this, [&](CanFrame *f) {
        ids << f->id();
        delete f;
        // Only the first frame writes more and turns the loop; the later ones, which may be
        // handled inside that loop, just note their id.
        if (ids.size() != 1)
            return;
        for (int i = 3; i < 6; ++i)
            p.writePeer(image(0x10 + i, QByteArray(1, char(i))));
        // The turns are limited so that the test cannot hang if the new frames are held back until
        // this handler returns.
        for (int i = 0; i < 200 && ids.size() < 6; ++i)
            QCoreApplication::processEvents();
    });
    for (int i = 0; i < 3; ++i)
        p.writePeer(image(0x10 + i, QByteArray(1, char(i))));
    QTRY_COMPARE(ids.size(), 6);
    // One more turn lets a frame that is handed over twice show up before the lists are compared.
    QCoreApplication::processEvents();
    QCOMPARE(ids, (QList<quint32>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
    QCOMPARE(thread.queuedFrames(), 0);
    delete bus;
}

void TstCanTransport::readOrderWhenFrameSlotTurnsLoop_data()
{
    QTest::addColumn<bool>("images");
    QTest::newRow("frame image") << true;
    QTest::newRow("frame object") << false;
}

void TstCanTransport::readOrderWhenFrameSlotTurnsLoop()
{
    // A slot connected straight to the read (the updater's frame images) runs
    // the event loop while the rest of a read still waits to be emitted, and
    // more frames arrive meanwhile: they come after the rest, each once.
    QFETCH(bool, images);
    Pair p;
    CanLocalBus bus(QStringLiteral("pair"));
    bus.adopt(p.mine, QStringLiteral("can0"));
    QList<quint32> ids;
    int loopTurns = 0;
    // Both signals must keep the same order, so the two rows share this handler. Only the first id
    // writes more frames and turns the loop.
    auto seen = [&](quint32 id) {
        ids << id;
        if (ids.size() != 1)
            return;
        for (int i = 3; i < 6; ++i)
            p.writePeer(image(0x10 + i, QByteArray(1, char(i))));
        // Runs all 50 turns even when six frames have come, which gives the nested loop ample
        // chance to read the new frames too early.
        for (; loopTurns < 50; ++loopTurns)
            QCoreApplication::processEvents();
    };
    if (images)
        connect(&bus, &CanTransport::rcvdFrameImage, this, [&](can_frame_t f) { seen(f.can_id); });
    else
        connect(&bus, &CanTransport::rcvdCanFrame, this, [&](CanFrame *f) {
            // The id is taken out first, because the frame is deleted before seen() turns the
            // loop.
            const quint32 id = f->id();
            delete f;
            seen(id);
        });
    for (int i = 0; i < 3; ++i)
        p.writePeer(image(0x10 + i, QByteArray(1, char(i))));
    QTRY_COMPARE(ids.size(), 6);
    // Shows that the nested loop ran to its end, so the order was really tested under it.
    QCOMPARE(loopTurns, 50);
    QCoreApplication::processEvents();
    QCOMPARE(ids, (QList<quint32>{0x10, 0x11, 0x12, 0x13, 0x14, 0x15}));
    // Reading goes on afterwards.
    p.writePeer(image(0x20, "z"));
    QTRY_COMPARE(ids.size(), 7);
    QCOMPARE(ids.last(), 0x20u);
}

void TstCanTransport::handlerSendsDuringHandOff()
{
    // A handled frame may send (an acknowledgement): the answer goes out and
    // the frames read with it are still handed over, in order.
    Pair p;
    auto *bus = new CanLocalBus(QStringLiteral("pair"));
    bus->adopt(p.mine, QStringLiteral("can0"));
    CanThread thread(bus);
    QSignalSpy ready(&thread, &CanThread::readyWrite);
    QList<quint32> ids;
    connect(&thread, &CanThread::dequeuedCanFrame, this, [&](CanFrame *f) {
        ids << f->id();
        // Answering the second of four frames puts the write in the middle of the hand-off, with
        // frames still to come behind it.
        if (f->id() == 0x11)
            thread.sendAMsg(0x2c, new QByteArray("ack"));
        delete f;
    });
    for (int i = 0; i < 4; ++i)
        p.writePeer(image(0x10 + i, QByteArray(1, char(i))));
    QTRY_COMPARE(ids.size(), 4);
    QCOMPARE(ids, (QList<quint32>{0x10, 0x11, 0x12, 0x13}));
    QCOMPARE(p.readPeer(), image(0x2c, "ack"));
    QCOMPARE(ready.count(), 1);
    delete bus;
}

void TstCanTransport::backlogKeepsOrder()
{
    // A full send buffer must delay frames, not lose or reorder them.
    Pair p;
    // A small buffer fills up before 400 frames are written, as the peer reads nothing yet.
    int small = 4096;
    ::setsockopt(p.mine, SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    CanLocalBus bus(QStringLiteral("pair"));
    bus.adopt(p.mine, QStringLiteral("can0"));
    QSignalSpy ready(&bus, &CanTransport::readyWrite);
    const int n = 400;
    for (int i = 0; i < n; ++i) {
        QByteArray d(2, '\0');
        // The running number goes out high byte first: frame 300 carries 01 2c, found again at
        // bytes 8 and 9 of the image.
        d[0] = char(i >> 8);
        d[1] = char(i);
        bus.sendMsg(0x60, new QByteArray(d));
    }
    QVERIFY(bus.pendingWrites() > 0);
    // Waiting frames are not reported until they are written, so the reports lag behind the calls.
    QVERIFY(ready.count() < n);
    int got = 0;
    // Each check empties the peer's end, which makes room, and the event loop between two checks
    // lets the transport write more. A wrong number ends the wait at once, and the comparison
    // below then fails without a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 for (QByteArray b = p.readPeer(); !b.isEmpty(); b = p.readPeer()) {
                                     const int v = (quint8(b[8]) << 8) | quint8(b[9]);
                                     if (v != got)
                                         return true; // reported below
                                     ++got;
                                 }
                                 return got == n;
                             }()),
                             10000);
    QCOMPARE(got, n);
    QTRY_COMPARE(ready.count(), n);
    for (const auto &a : ready)
        QVERIFY(a.at(0).toInt() >= 0);
}

void TstCanTransport::heldWritesFlushed_data()
{
    QTest::addColumn<int>("sndbuf"); // 0: the default
    QTest::addColumn<int>("before"); // frames sent the usual way first
    QTest::addColumn<int>("held");
    // The first two rows keep the default buffer. The last two shrink it, so that held frames must
    // also wait for room, alone or behind 300 others.
    QTest::newRow("a record's packets") << 0 << 0 << 64;
    QTest::newRow("more than one call takes") << 0 << 0 << 150;
    QTest::newRow("buffer fills during the flush") << 4096 << 0 << 400;
    QTest::newRow("behind frames waiting for room") << 4096 << 300 << 100;
}

void TstCanTransport::heldWritesFlushed()
{
    // Frames held for one call go out in order, each reported once, and
    // only at the flush; what does not fit waits like any frame.
    QFETCH(int, sndbuf);
    QFETCH(int, before);
    QFETCH(int, held);
    Pair p;
    if (sndbuf)
        p.shrink(sndbuf);
    CanLocalBus bus(QStringLiteral("pair"));
    bus.adopt(p.mine, QStringLiteral("can0"));
    QSignalSpy ready(&bus, &CanTransport::readyWrite);
    // Numbers run on from the frames sent before to the held ones, so one count checks the order
    // across both groups.
    auto frame = [](int i) {
        QByteArray d(2, '\0');
        d[0] = char(i >> 8);
        d[1] = char(i);
        return new QByteArray(d);
    };
    for (int i = 0; i < before; ++i)
        bus.sendMsg(0x60, frame(i));
    // Some of the earlier frames may still wait for room, so the count is taken here and not
    // assumed to equal before.
    const int reportsBefore = int(ready.count());
    bus.holdWrites();
    // 0 means accepted but not written, here because of the hold, even when the buffer has room.
    for (int i = before; i < before + held; ++i)
        QCOMPARE(bus.sendMsg(0x60, frame(i)), 0);
    QCOMPARE(int(ready.count()), reportsBefore);
    bus.flushWrites();
    const int n = before + held;
    int got = 0;
    bool inOrder = true;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 for (QByteArray b = p.readPeer(); !b.isEmpty(); b = p.readPeer()) {
                                     // Once false it stays false while the drain goes on. Waiting
                                     // for got >= n lets a surplus frame end the wait and fail the
                                     // exact count below.
                                     inOrder = inOrder && ((quint8(b[8]) << 8) | quint8(b[9])) == got;
                                     ++got;
                                 }
                                 return got >= n;
                             }()),
                             10000);
    QVERIFY(inOrder);
    QCOMPARE(got, n);
    QTRY_COMPARE(int(ready.count()), n);
    for (const auto &a : ready)
        QVERIFY(a.at(0).toInt() >= 0);
    QCOMPARE(bus.pendingWrites(), 0);
}

void TstCanTransport::noBufferRetried_data()
{
    QTest::addColumn<int>("failWrites");
    QTest::addColumn<int>("advanceMs");
    QTest::addColumn<bool>("delivered");
    QTest::newRow("three refusals: retried until written") << 3 << 20 << true;
    // After 199 refusals the 200th attempt writes, and the test wants both frames out at least 1
    // ms before the limit.
    QTest::newRow("refused just under the limit") << 199 << CanTransport::kStallMs << true;
    QTest::newRow("refused for good: given up after the limit") << -1 << CanTransport::kStallMs << false;
}

void TstCanTransport::noBufferRetried()
{
    QFETCH(int, failWrites);
    QFETCH(int, advanceMs);
    QFETCH(bool, delivered);
    // The test moves this clock by hand, so retry and stall times pass without real waiting.
    KrtTest::ClockScope clock;
    Pair p;
    NoBufferBus bus(QStringLiteral("pair"));
    bus.adopt(p.mine, QStringLiteral("can0"));
    QSignalSpy ready(&bus, &CanTransport::readyWrite);
    QSignalSpy lost(&bus, &CanTransport::frameLost);
    bus.failWrites = failWrites;
    QCOMPARE(bus.sendMsg(0x61, new QByteArray("one")), 0);
    QCOMPARE(bus.sendMsg(0x62, new QByteArray("two")), 0); // behind the first, in order
    QCOMPARE(bus.pendingWrites(), 2);
    // Stops 1 ms short of the row's time: frames that can be delivered must be out by now, while
    // for those refused for good nothing may be reported yet.
    clock->advance(advanceMs - 1);
    QCOMPARE(ready.count(), delivered ? 2 : 0);
    QVERIFY(lost.isEmpty());
    clock->advance(1);
    QCOMPARE(ready.count(), 2); // every frame reported exactly once
    QCOMPARE(bus.pendingWrites(), 0);
    if (delivered) {
        QCOMPARE(p.readPeer(), image(0x61, "one"));
        QCOMPARE(p.readPeer(), image(0x62, "two"));
        QVERIFY(lost.isEmpty());
        for (const auto &a : ready)
            QCOMPARE(a.at(0).toInt(), bus.get_socketFd());
    } else {
        QCOMPARE(p.readPeer(), QByteArray());
        // Both frames are given up together and in order. frameLost carries the id first and the
        // reason second.
        QCOMPARE(lost.count(), 2);
        QCOMPARE(lost[0].at(0).toUInt(), 0x61u);
        QCOMPARE(lost[1].at(1).toString(), QStringLiteral("no buffer space for 1000 ms"));
        for (const auto &a : ready)
            QCOMPARE(a.at(0).toInt(), -1);
        QVERIFY(bus.attempts > 100); // polled all along, not tried once
    }
    // The transport works normally afterwards.
    bus.failWrites = 0;
    // Getting 16 at once means that no backlog from the run above is left in front of this frame.
    QCOMPARE(bus.sendMsg(0x63, new QByteArray("3")), 16);
    QCOMPARE(p.readPeer(), image(0x63, "3"));
}

void TstCanTransport::neverWritableGivesUp()
{
    // Frames held back for a socket that never becomes writable again end
    // with a report after the time limit instead of waiting for ever.
    KrtTest::ClockScope clock;
    Pair p;
    p.shrink(4096);
    CanLocalBus bus(QStringLiteral("pair"));
    bus.adopt(p.mine, QStringLiteral("can0"));
    QSignalSpy ready(&bus, &CanTransport::readyWrite);
    QSignalSpy lost(&bus, &CanTransport::frameLost);
    int n = 0;
    // Fills the buffer until three frames wait. How many fit depends on the system, so it is
    // worked out afterwards: if n ends at 43, 40 were written. The bound of 10000 ends the loop if
    // the buffer does not fill.
    while (bus.pendingWrites() < 3 && n < 10000)
        bus.sendMsg(0x60, new QByteArray(1, char(n++)));
    QCOMPARE(bus.pendingWrites(), 3);
    const int written = n - 3;
    QCOMPARE(ready.count(), written);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(); // the write notifier stays quiet
    // The limit is tested from both sides: nothing is lost 1 ms before it, and all three waiting
    // frames go when it is reached.
    clock->advance(CanTransport::kStallMs - 1);
    QCOMPARE(lost.count(), 0);
    clock->advance(1);
    QCOMPARE(lost.count(), 3);
    QCOMPARE(lost.first().at(1).toString(), QStringLiteral("socket not writable for 1000 ms"));
    // Written and lost frames are reported alike, once each; the lost ones carry -1.
    QCOMPARE(ready.count(), n);
    QCOMPARE(ready.last().at(0).toInt(), -1);
    QCOMPARE(bus.pendingWrites(), 0);
}

void TstCanTransport::peerGone()
{
    Pair p;
    CanLocalBus bus(QStringLiteral("pair"));
    bus.adopt(p.mine, QStringLiteral("can0"));
    QSignalSpy err(&bus, &CanTransport::transportError);
    QSignalSpy ready(&bus, &CanTransport::readyWrite);
    ::close(p.peer);
    p.peer = -1;
    // The closed peer is noticed in the event loop, so the send below must come after this wait.
    QVERIFY(err.wait(2000));
    // -1 tells a broken connection from the 0 of a refused or waiting frame. The report still
    // comes, so code that waits for readyWrite can go on.
    QCOMPARE(bus.sendMsg(0x01, new QByteArray("x")), -1);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(0).toInt(), -1);
}

void TstCanTransport::frameFromByteArray()
{
    CanLocalBus bus(QStringLiteral("none"));
    QSignalSpy rcvd(&bus, &CanTransport::rcvdCanFrame);
    // The first four bytes are the id, high byte first, unlike the host order in image(), and the
    // eight behind them the data. The frame is expected before the event loop runs again.
    emit bus.canSocketRcvdByteArray(QByteArray::fromHex("00000021") + QByteArray("ABCDEFGH"));
    emit bus.canSocketRcvdByteArray(QByteArray::fromHex("000021")); // short: ignored
    QCOMPARE(rcvd.count(), 1);
    CanFrame *f = rcvd.first().at(0).value<CanFrame *>();
    QCOMPARE(f->id(), 0x21u);
    QCOMPARE(f->dataBytes(), QByteArray("ABCDEFGH"));
    delete f;
}

void TstCanTransport::openFailuresReported_data()
{
    QTest::addColumn<QString>("krtCan");
    QTest::addColumn<QList<int>>("results");
    // No AF_CAN here: socket creation fails; with CAN but no "can0", the lookup does.
    QTest::newRow("socketcan can0") << QString() << QList<int>{-1, -5};
    QTest::newRow("local bus without hub") << QStringLiteral("unix:%1/none") << QList<int>{-2};
}

void TstCanTransport::openFailuresReported()
{
    QFETCH(QString, krtCan);
    QFETCH(QList<int>, results);
    QTemporaryDir dir;
    // %1 becomes a fresh temporary directory, which holds no socket named none. KRT_CAN must be
    // set before CanThread is constructed and is removed right after, so that later tests do not
    // see it.
    qputenv("KRT_CAN", (krtCan.isEmpty() ? krtCan : krtCan.arg(dir.path())).toLocal8Bit());
    CanThread thread;
    qunsetenv("KRT_CAN");
    if (thread.openResult() == 0)
        QSKIP("this machine has a working can0");
    // The spy can only be attached after the constructor has failed to open, yet it must catch the
    // signal: the report comes later, from the event loop.
    QSignalSpy failed(&thread, &CanThread::openFailed);
    QVERIFY(results.contains(thread.openResult()));
    QVERIFY(!thread.socket()->lastError().isEmpty());
    QVERIFY(failed.wait(1000));
    QCOMPARE(failed.first().at(0).toInt(), thread.openResult());
    QCOMPARE(thread.socket()->objectName(), QStringLiteral("can0Socket"));
    // Frames sent now are reported lost, so no wait above hangs.
    QSignalSpy ready(&thread, &CanThread::readyWrite);
    thread.sendAMsg(0x01, new QByteArray("x"));
    QTRY_COMPARE(ready.count(), 1);
    QCOMPARE(ready.first().at(0).toInt(), -1);
    // CanThread made this transport, but the test deletes it, while thread still exists.
    delete thread.socket();
}

void TstCanTransport::openLocalBus()
{
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + QStringLiteral("/bus")).toLocal8Bit();
    const int srv = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The path must be shorter than sun_path; the zeroed struct supplies the ending zero.
    memcpy(a.sun_path, path.constData(), size_t(path.size()));
    QCOMPARE(::bind(srv, reinterpret_cast<sockaddr *>(&a), sizeof a), 0);
    // The test plays the hub. With a listening socket the connect in the constructor completes
    // before accept() is called, so one thread can do both.
    QCOMPARE(::listen(srv, 4), 0);
    qputenv("KRT_CAN", "unix:" + path);
    CanThread thread;
    qunsetenv("KRT_CAN");
    QCOMPARE(thread.openResult(), 0);
    QCOMPARE(thread.socket()->backendName(), QStringLiteral("unix:") + QString::fromLocal8Bit(path));
    const int member = ::accept(srv, nullptr, nullptr);
    QVERIFY(member >= 0);
    thread.sendAMsg(0x02, new QByteArray("\x2c", 1));
    char buf[32];
    // The buffer is larger than a frame, so a packet that is too long shows as a wrong size
    // instead of being cut to 16 bytes.
    QCOMPARE(::recv(member, buf, sizeof buf, 0), ssize_t(16));
    QCOMPARE(QByteArray(buf, 16), image(0x02, "\x2c"));
    ::close(member);
    ::close(srv);
    delete thread.socket();
}

QTEST_GUILESS_MAIN(TstCanTransport)
#include "tst_cantransport.moc"
