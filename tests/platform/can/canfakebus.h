#pragma once
// In-process stand-in for the frame transport: records every frame handed
// to it (as the 16-byte image and the test-clock time), can jam or lose
// writes, and can pass frames on to other fake buses like a shared bus.
#include "canthread.h"
#include "canbusmanager.h"
#include "krtclock.h"

#include <QCoreApplication>
#include <QList>

struct SentFrame {
    can_frame_t image;
    qint64 atMs;
    int type() const { return int((image.can_id >> 4) & 0x7F); }
};

class FakeBus : public CanTransport
{
    Q_OBJECT
public:
    using CanTransport::CanTransport;
    QString backendName() const override { return QStringLiteral("fake"); }

    QList<SentFrame> sent;
    QList<FakeBus *> peers;
    int jamType = -1;  // frames of this type are taken but never reported written
    bool loseAll = false;
    int holdAt = -1;   // frames from this index in `sent` on wait for room until releaseHeld()
    int held = 0;

    void releaseHeld()
    {
        holdAt = -1;
        for (; held > 0; --held)
            emit readyWrite(1);
    }

    int sendMsg(uint id, QByteArray *data) override
    {
        if (!data || data->size() > 8) {
            delete data;
            emit frameLost(id, QStringLiteral("refused"));
            emit readyWrite(-1);
            return 0;
        }
        const can_frame_t f = CanWire::pack(id, data->constData(), int(data->size()));
        delete data;
        sent.append({f, KrtClock::instance()->monotonicMs()});
        if (int((id >> 4) & 0x7F) == jamType)
            return 0;
        if (holdAt >= 0 && sent.size() - 1 >= holdAt) {
            ++held;
            return 0;
        }
        if (loseAll) {
            emit readyWrite(-1);
            return -1;
        }
        for (FakeBus *p : qAsConst(peers))
            emit p->rcvdCanFrame(new CanFrame(f.can_id, f.data));
        emit readyWrite(1);
        return 16;
    }
    int count(int type) const
    {
        int n = 0;
        for (const SentFrame &s : sent)
            n += s.type() == type;
        return n;
    }

protected:
    int openSocket(const QString &) override { return -1; }
};

// One node: fake transport, hand-off object, manager; acknowledges records
// the way the application's single-message dispatcher does.
struct FakeNode {
    FakeBus *bus;
    CanThread *thread;
    CanbusManager *mgr;
    explicit FakeNode(uint nodeId, bool autoAck = true)
    {
        bus = new FakeBus;
        thread = new CanThread(bus);
        mgr = new CanbusManager(thread, int(nodeId));
        mgr->set_canId(nodeId);
        QObject::connect(mgr, &CanbusManager::receivedSinglePacket, mgr, [this, autoAck](QByteArray *m) {
            if (autoAck && !m->isEmpty() && quint8(m->at(0)) == CanbusManager::KRTMSGSINGLE_FILE_RECORD_SUCCESS)
                emit mgr->canFileRecordSuccess();
            delete m;
        });
        QObject::connect(mgr, &CanbusManager::receivedMpm, mgr, [](int, QByteArray *d) { delete d; });
    }
    ~FakeNode()
    {
        delete mgr;
        delete thread;
        delete bus;
    }
};

// Runs posted events and due 0 ms timers until nothing moves any more.
inline void settle(TestClock *clock, const QList<FakeBus *> &buses)
{
    auto progress = [&] {
        qint64 n = 0;
        for (FakeBus *b : buses)
            n += b->sent.size();
        return n;
    };
    int quiet = 0;
    for (int i = 0; i < 2000000 && quiet < 4; ++i) {
        const qint64 before = progress();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        clock->advance(0);
        quiet = progress() == before ? quiet + 1 : 0;
    }
}

inline CanSendRequest *makeRequest(int node, const QByteArray &data, bool multi, int multiId)
{
    auto *r = new CanSendRequest;
    r->set_frameId(node);
    r->set_multi(multi);
    r->set_multiId(multiId);
    r->set_data(data);
    return r;
}

// "IDX#HEXDATA" as the 16-byte image: id word in host order, length code,
// three zero bytes, data zero-padded. Built by hand, not by the code under test.
inline QByteArray goldenImage(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('#'));
    const quint32 id = parts.value(0).toUInt(nullptr, 16);
    const QByteArray data = QByteArray::fromHex(parts.value(1).toLatin1());
    QByteArray img(16, '\0');
    memcpy(img.data(), &id, 4);
    img[4] = char(data.size());
    memcpy(img.data() + 8, data.constData(), size_t(qMin<qsizetype>(data.size(), 8)));
    return img;
}
