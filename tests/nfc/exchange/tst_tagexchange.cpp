// Holding lists of tagged pans between cabinets (UDP 55555): the datagram,
// one list per datagram however big the registry, the receiver's clock
// correction, the release of a pan another cabinet took later (from its
// list or the cloud's) once this cabinet no longer reads it, the peer
// look-up, refused and unknown datagrams, and the socket error codes.
#include "configurationmanager.h"
#include "filethread.h"
#include "krtvesk.h"
#include "krtveskcabinetsource.h"
#include "nfcholdinglist.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUdpSocket>
#include <QtTest>
#include <memory>

namespace {
const QString OwnMac = QStringLiteral("02:00:00:00:00:01"); // 17 characters
constexpr int OwnOrientation = 7;

NfcTagItem2 record(quint64 uid, quint8 bin, qint64 activation, quint8 status = 0, const QString &batch = QString())
{
    NfcTagItem2 t;
    t.setUid(uid);
    t.setPosition(bin);
    t.setActivationTimeStamp(activation);
    t.setExpTime(activation + 600000);
    t.setHoldStatus(status);
    t.setBatchId(batch);
    t.setProductId(11);
    return t;
}

QByteArray list(const QString &mac, int orientation, qint64 sent, const QList<NfcTagItem2> &records)
{
    NfcHoldingList::List l;
    l.mac = mac;
    l.orientationId = quint8(orientation);
    l.sendTimeMs = sent;
    l.records = records;
    return NfcHoldingList::encode(l);
}

// A primary display's tag exchange on loopback, and a peer socket that talks to it.
struct Receiver
{
    Receiver()
    {
        tools.addTool("sync");
        CabinetProfile cab;
        config = std::make_unique<ConfigurationManager>(nullptr, true, OwnOrientation, cab);
        config->set_macAddress(OwnMac);
        config->set_storeNumber(QStringLiteral("4711"));
        nfc.configManager = config.get();
        nfc.setParent(&cabinet); // where the cloud bridge's source finds the registry
        NFCmanager::CabinetAccess a;
        a.haccpTimerNfcTransfer = [this](int bin) { haccpBins.append(bin); };
        a.tagUidAtBin = [this](int bin) { return reads.value(bin); };
        // Heard on the network: every MAC but ...:ff, each from the host it sends from.
        a.knownCabinet = [this](const QString &mac, const QHostAddress &from) {
            return mac != QLatin1String("02:00:00:00:00:ff") && (!heardAt.contains(mac) || heardAt.value(mac) == from);
        };
        nfc.set_cabinetAccess(a);
        nfc.setReadsSettled(true);
        nfc.openTagExchange(QHostAddress::LocalHost, 0);
    }
    // A registry save still on the file thread would write into the removed
    // root and log after the test function has ended.
    ~Receiver() { KrtTest::finishFileJobs(); }
    // Sends from 127.0.0.x and waits until the receiver has read it.
    bool send(const QByteArray &d, int host = 2)
    {
        QUdpSocket s;
        if (!s.bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(host)), 0))
            return false;
        s.writeDatagram(d, QHostAddress::LocalHost, nfc.tagExchangePort());
        // A marker datagram behind it: once the receiver logs it, the first was handled.
        s.writeDatagram(QByteArray("\xff\xff\xff\xff", 4), QHostAddress::LocalHost, nfc.tagExchangePort());
        return QTest::qWaitFor([this]() { return logs.lines().contains("NFCmanager: unknown msg:ffffffff"); }, 5000)
            && (heardLog += logs.lines(), logs.clear(), true);
    }
    KrtTest::ClockScope clock;
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    KrtTest::LogCapture logs;
    std::unique_ptr<ConfigurationManager> config;
    QObject cabinet;
    NFCmanager nfc{nullptr, {}, nullptr};
    QList<int> haccpBins;
    QMap<int, quint64> reads; // what this cabinet's readers read now, by bin
    QMap<QString, QHostAddress> heardAt; // presence heard from these addresses
    QStringList heardLog;     // the log up to the last datagram sent
};
} // namespace

class TstTagExchange : public QObject
{
    Q_OBJECT
private slots:
    void emptyRegistryIs52Bytes()
    {
        KrtTest::ClockScope clock;
        const QByteArray d = list(OwnMac, OwnOrientation, 1700000000123LL, {});
        QCOMPARE(d.size(), 52);
        QCOMPARE(d.left(8).toHex(), QByteArray("0badcafe00000022"));
        QCOMPARE(d.mid(42, 1).toHex(), QByteArray("07"));
        QCOMPARE(d.mid(43, 8).toHex(), QByteArray("0000018bcfe5687b"));
        QCOMPARE(d.right(1).toHex(), QByteArray("00"));
    }

    // The receiver replaces a peer's whole list, so the registry goes out as
    // one datagram: at most 255 records and 65 507 bytes, active ones first.
    void oneDatagramHoldsTheList_data()
    {
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("released");
        QTest::addColumn<int>("batchChars");
        QTest::addColumn<int>("sent");
        QTest::newRow("small") << 3 << 2 << 0 << 5;
        QTest::newRow("255") << 200 << 55 << 0 << 255;
        QTest::newRow("256: the count never wraps") << 100 << 156 << 0 << 255;
        QTest::newRow("300") << 50 << 250 << 0 << 255;
        // 35 + 2000 bytes a record: 32 fit in 65 507 bytes.
        QTest::newRow("big records") << 20 << 20 << 1000 << 32;
    }
    void oneDatagramHoldsTheList()
    {
        QFETCH(int, active);
        QFETCH(int, released);
        QFETCH(int, batchChars);
        QFETCH(int, sent);
        KrtTest::ClockScope clock;
        QList<NfcTagItem2> recs;
        // Released ones first in the registry: the list still starts with the active ones.
        for (int i = 0; i < released; ++i)
            recs.append(record(0x100000 + i, 1, 5, 4, QString(batchChars, 'b')));
        for (int i = 0; i < active; ++i)
            recs.append(record(0x200000 + i, 2, 5, 0, QString(batchChars, 'b')));
        NfcHoldingList::List l;
        l.mac = OwnMac;
        l.records = recs;
        int leftOut = -1;
        const QByteArray d = NfcHoldingList::encode(l, &leftOut);
        QVERIFY(d.size() <= NfcHoldingList::MaxDatagramBytes);
        QCOMPARE(leftOut, active + released - sent);
        NfcHoldingList::List back;
        QVERIFY(NfcHoldingList::decode(d, &back));
        QCOMPARE(back.records.size(), sent);
        for (int i = 0; i < qMin(active, sent); ++i)
            QCOMPARE(back.records.at(i).getHoldStatus(), quint8(0));
    }

    void receivedList_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("kept");
        QTest::newRow("own broadcast") << OwnMac << OwnOrientation << false;
        QTest::newRow("same MAC, other orientation") << OwnMac << 3 << true;
        QTest::newRow("other cabinet") << QStringLiteral("02:00:00:00:00:0c") << OwnOrientation << true;
    }
    void receivedList()
    {
        QFETCH(QString, mac);
        QFETCH(int, orientation);
        QFETCH(bool, kept);
        Receiver r;
        QSignalSpy heard(&r.nfc, &NFCmanager::notifyHoldListUpdateReceived);
        // The peer's clock runs 10 s ahead; its pan was activated 1 s after it sent.
        const qint64 now = r.clock->wallMs();
        QVERIFY(r.send(list(mac, orientation, now + 10000, {record(0xabc, 4, now + 11000)})));
        QCOMPARE(heard.count(), kept ? 1 : 0);
        QCOMPARE(r.nfc.peerListCount(), kept ? 1 : 0);
        if (!kept)
            return;
        QCOMPARE(heard.at(0).at(0).toString(), mac); // the presence list is keyed by MAC
        NfcTagItem2 *t = r.nfc.getTagFromOthers(0xabc);
        QVERIFY(t);
        QCOMPARE(t->getActivationTimeStamp(), now + 1000);
        QCOMPARE(t->getExpTime(), now + 601000);
        // The next list of the same peer replaces the whole list.
        QVERIFY(r.send(list(mac, orientation, now, {})));
        QVERIFY(!r.nfc.getTagFromOthers(0xabc));
    }

    // Another cabinet's later activation takes the pan only once this
    // cabinet's own readers no longer read it.
    void laterActivationTakesThePan_data()
    {
        QTest::addColumn<qint64>("peerActivation");
        QTest::addColumn<int>("readInBin"); // -1: read nowhere here
        QTest::addColumn<bool>("settled");  // the readers have read the bins since start-up
        QTest::addColumn<bool>("released");
        QTest::newRow("500 ms later: kept") << qint64(100500) << -1 << true << false;
        QTest::newRow("501 ms later, pan gone: released") << qint64(100501) << -1 << true << true;
        QTest::newRow("501 ms later, pan still in its bin: kept") << qint64(100501) << 3 << true << false;
        QTest::newRow("501 ms later, pan moved to another bin here: kept") << qint64(100501) << 5 << true << false;
        QTest::newRow("501 ms later, bins not read yet: kept") << qint64(100501) << -1 << false << false;
    }
    void laterActivationTakesThePan()
    {
        QFETCH(qint64, peerActivation);
        QFETCH(int, readInBin);
        QFETCH(bool, settled);
        QFETCH(bool, released);
        Receiver r;
        r.nfc.setReadsSettled(settled);
        r.clock->setWallMs(200000);
        auto *own = new NfcTagItem2(record(0xfeed, 3, 100000));
        r.nfc.registerTag2(own);
        r.nfc.setUidInBin(3, 0xfeed);
        if (readInBin >= 0)
            r.reads.insert(readInBin, 0xfeed);
        QSignalSpy stopped(&r.nfc, &NFCmanager::stopBinTimer);
        QSignalSpy outside(&r.nfc, &NFCmanager::stoppedFromOutside);
        QVERIFY(r.send(list(QStringLiteral("02:00:00:00:00:0c"), 1, 200000, {record(0xfeed, 9, peerActivation)})));
        QCOMPARE(r.nfc.doWeOwnThisTag2(0xfeed), !released);
        QCOMPARE(stopped.count(), released ? 1 : 0);
        QCOMPARE(outside.count(), released ? 1 : 0);
        QCOMPARE(r.haccpBins, released ? QList<int>{3} : QList<int>{});
        if (released) {
            QCOMPARE(r.nfc.getUidInBin(3), quint64(0));
            QCOMPARE(outside.at(0).at(1).toString(), QStringLiteral("127.0.0.2.1 (02:00:00:00:00:0c)"));
        }
    }

    // A claim on a pan of ours, from another cabinet's list or from the
    // cloud's, is taken only when the pan is read nowhere here, the sender is
    // known (a cabinet heard on the network; for the cloud, one of our store)
    // and the claimed activation is not ahead of our clock beyond the bound.
    void takeOverClaims_data()
    {
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<bool>("taken");
        for (bool cloud : {false, true})
            for (bool read : {true, false})
                for (bool known : {true, false})
                    for (bool ahead : {false, true})
                        QTest::addRow("%s, tag %s, sender %s, skew %s", cloud ? "cloud" : "cabinet",
                                      read ? "present" : "removed", known ? "known" : "unknown",
                                      ahead ? "outside" : "inside")
                            << cloud << read << known << ahead << (!read && known && !ahead);
    }
    void takeOverClaims()
    {
        QFETCH(bool, cloud);
        QFETCH(bool, read);
        QFETCH(bool, known);
        QFETCH(bool, ahead);
        QFETCH(bool, taken);
        Receiver r;
        const qint64 now = 1700000000000LL;
        r.clock->setWallMs(now);
        r.nfc.registerTag2(new NfcTagItem2(record(0xfeed, 3, now - 60000)));
        r.nfc.setUidInBin(3, 0xfeed);
        if (read)
            r.reads.insert(3, 0xfeed);
        const qint64 claimed = ahead ? now + NFCmanager::MaxClaimAheadMs + 1000 : now - 1000;
        QSignalSpy stopped(&r.nfc, &NFCmanager::stopBinTimer);
        r.logs.clear();
        if (cloud) {
            KrtVeskCabinetSource source(&r.cabinet, r.config.get(), nullptr, nullptr, nullptr, nullptr, nullptr);
            KrtVesk bridge;
            bridge.setSource(&source);
            const QJsonObject item{{"panId", "feed"}, {"status", 0}, {"bin", 9}, {"activationTS", claimed / 1000},
                                   {"batch", QJsonObject{{"id", "b"}, {"expiration", claimed / 1000 + 600}}}};
            bridge.handle_event_holdingListReceived(QJsonObject{
                {"event", "holdingList"}, {"timestamp", double(now)},
                {"cabinet", QJsonObject{{"serialNumber", "SN2"}, {"location", known ? "4711" : "9"}}},
                {"holdInfo", QJsonArray{item}}});
        } else {
            const QString mac = known ? QStringLiteral("02:00:00:00:00:0c") : QStringLiteral("02:00:00:00:00:ff");
            QVERIFY(r.send(list(mac, 1, now, {record(0xfeed, 9, claimed)})));
        }
        QCOMPARE(r.nfc.doWeOwnThisTag2(0xfeed), !taken);
        QCOMPARE(stopped.count(), taken ? 1 : 0);
        const QString log = (r.heardLog + r.logs.lines()).join('\n');
        const QString sender = cloud ? QStringLiteral("cloud list of SN2") : QStringLiteral("127.0.0.2.1");
        if (taken)
            QVERIFY2(log.contains("taken over by " + sender), qPrintable(log));
        else if (!cloud || (known && !ahead))
            QVERIFY2(log.contains(sender) && log.contains("refused"), qPrintable(log));
    }

    // Only lists of cabinets heard on the network count, and only records
    // that are not ahead of their list's send time nor end beyond any hold.
    void latestPeerRecordWins_data()
    {
        QTest::addColumn<qint64>("first");  // activations, ms after the lists were sent
        QTest::addColumn<qint64>("second");
        QTest::addColumn<QString>("secondSender"); // "heard", "elsewhere" (heard at another host), "stranger"
        QTest::addColumn<qint64>("secondEnd");     // ms after the list was sent
        QTest::addColumn<int>("wantBin");
        QTest::addColumn<int>("lists");
        const qint64 day = 86400000LL;
        QTest::newRow("later one") << qint64(-7) << qint64(-5) << "heard" << qint64(600000) << 2 << 2;
        QTest::newRow("equal: the first met") << qint64(-5) << qint64(-5) << "heard" << qint64(600000) << 1 << 2;
        QTest::newRow("later one of a cabinet never heard") << qint64(-7) << qint64(-5) << "stranger" << qint64(600000)
                                                            << 1 << 1;
        QTest::newRow("later one from a host its presence is not from")
            << qint64(-7) << qint64(-5) << "elsewhere" << qint64(600000) << 1 << 1;
        QTest::newRow("later one activated 5 s after its list: kept")
            << qint64(-7) << qint64(NFCmanager::MaxClaimAheadMs) << "heard" << qint64(600000) << 2 << 2;
        QTest::newRow("later one activated 5.001 s after its list: dropped")
            << qint64(-7) << qint64(NFCmanager::MaxClaimAheadMs + 1) << "heard" << qint64(600000) << 1 << 2;
        QTest::newRow("later one ending a day after its list: kept") << qint64(-7) << qint64(-5) << "heard" << day << 2 << 2;
        QTest::newRow("later one ending 10 h past a day: dropped")
            << qint64(-7) << qint64(-5) << "heard" << day + 36000000LL << 1 << 2;
    }
    void latestPeerRecordWins()
    {
        QFETCH(qint64, first);
        QFETCH(qint64, second);
        QFETCH(QString, secondSender);
        QFETCH(qint64, secondEnd);
        QFETCH(int, wantBin);
        QFETCH(int, lists);
        Receiver r;
        const qint64 now = r.clock->wallMs();
        const QString bb = secondSender == "stranger" ? QStringLiteral("02:00:00:00:00:ff") : QStringLiteral("bb");
        if (secondSender == "elsewhere")
            r.heardAt.insert(bb, QHostAddress(QStringLiteral("127.0.0.4")));
        NfcTagItem2 later = record(0x77, 2, now + second);
        later.setExpTime(now + secondEnd);
        QVERIFY(r.send(list(QStringLiteral("aa"), 1, now, {record(0x77, 1, now + first)}), 2));
        QVERIFY(r.send(list(bb, 1, now, {later}), 3));
        QCOMPARE(int(r.nfc.getTagFromOthers(0x77)->getPosition()), wantBin);
        QCOMPARE(r.nfc.peerListCount(), lists);
        r.nfc.removeTagFromOthers(0x77);
        QVERIFY(!r.nfc.getTagFromOthers(0x77));
    }

    // Nothing but a whole list changes anything.
    void refusedDatagrams()
    {
        Receiver r;
        r.nfc.registerTag2(new NfcTagItem2(record(0xfeed, 3, 100)));
        const qint64 now = r.clock->wallMs();
        const QByteArray good = list(QStringLiteral("02:00:00:00:00:0c"), 1, now,
                                     {record(0xfeed, 9, now), record(0x55, 4, now, 0, "batch")});
        QSignalSpy heard(&r.nfc, &NFCmanager::notifyHoldListUpdateReceived);
        for (int cut = 0; cut < good.size(); ++cut) {
            NfcHoldingList::List out;
            QVERIFY2(!NfcHoldingList::decode(good.left(cut), &out), qPrintable(QString::number(cut)));
        }
        for (int cut : {5, 30, 52, 60, int(good.size()) - 1}) {
            QVERIFY(r.send(good.left(cut)));
            QCOMPARE(heard.count(), 0);
        }
        QByteArray longMac = good;
        longMac[7] = char(0x7f);
        QVERIFY(r.send(longMac));
        QCOMPARE(r.nfc.peerListCount(), 0);
        QVERIFY(r.nfc.doWeOwnThisTag2(0xfeed));
        // Other markers: one is known and dropped quietly, the rest are logged as hex.
        QVERIFY(r.send(QByteArray::fromHex("deadface0102")));
        QVERIFY(!r.logs.lines().join('\n').contains("deadface"));
        QUdpSocket s;
        s.writeDatagram(QByteArray::fromHex("01020304"), QHostAddress::LocalHost, r.nfc.tagExchangePort());
        QVERIFY(QTest::qWaitFor([&r]() { return r.logs.lines().contains("NFCmanager: unknown msg:01020304"); }, 5000));
    }

    // Sent to the broadcast address only once the network gave one.
    void broadcastOnLoopback()
    {
        Receiver r;
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        CabinetProfile cab;
        ConfigurationManager config(nullptr, true, 2, cab);
        config.set_macAddress(QStringLiteral("02:00:00:00:00:0d"));
        NFCmanager sender(nullptr, {}, nullptr);
        sender.configManager = &config;
        QVERIFY(sender.openTagExchange(QHostAddress::LocalHost, 0));
        sender.setTagExchangeSendPort(r.nfc.tagExchangePort());
        sender.registerTag2(new NfcTagItem2(record(0x99, 5, 42)));
        QSignalSpy heard(&r.nfc, &NFCmanager::notifyHoldListUpdateReceived);
        sender.broadcastHoldingList(); // 255.255.255.255: silent
        sender.set_broadcastAddr(QStringLiteral("127.0.0.1"));
        sender.broadcastHoldingList();
        QVERIFY(heard.wait(5000));
        QCOMPARE(heard.count(), 1);
        QVERIFY(r.nfc.getTagFromOthers(0x99));
        QCOMPARE(r.nfc.getTagFromOthers(0x99)->getActivationTimeStamp(), qint64(42));
    }

    void socketErrors_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("reported"); // -2: none
        QTest::newRow("refused") << int(QAbstractSocket::ConnectionRefusedError) << 0;
        QTest::newRow("remote closed") << int(QAbstractSocket::RemoteHostClosedError) << -2;
        QTest::newRow("network") << int(QAbstractSocket::NetworkError) << -2;
        QTest::newRow("address in use") << int(QAbstractSocket::AddressInUseError) << 8;
        QTest::newRow("unknown") << int(QAbstractSocket::UnknownSocketError) << -1;
    }
    void socketErrors()
    {
        QFETCH(int, error);
        QFETCH(int, reported);
        NFCmanager nfc(nullptr, {}, nullptr);
        QSignalSpy codes(&nfc, &NFCmanager::logErrorSignal);
        nfc.networkErrorHandler(QAbstractSocket::SocketError(error));
        QCOMPARE(codes.count(), reported == -2 ? 0 : 1);
        if (reported != -2)
            QCOMPARE(codes.at(0), (QVariantList{6, reported, 0, 0}));
    }
};

QTEST_GUILESS_MAIN(TstTagExchange)
#include "tst_tagexchange.moc"
