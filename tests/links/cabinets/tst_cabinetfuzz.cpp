// Every datagram and request of the cabinet links (UDP and TCP 25252, UDP
// 55555) from a bounded run of random and cut input: nothing may crash and
// nothing may change (holds, tag registry, peers, holding lists); the
// cabinet still serves a good request afterwards. The cabinet runs in this
// process, in a network namespace of its own ("unshare -n", as root).
#include "appfixture.h"
#include "holdingnetlink.h"
#include "inprocess.h"
#include "krtnetwork.h"
#include "nfcholdinglist.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "producttransfer.h"
#include "roleitemmodel.h"
#include "traybarsc.h"
#include "usefirst.h"
#include "netns.h"
#include "networkinterfaces.h"

#include <QApplication>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUdpSocket>
#include <QtTest>

namespace {
constexpr int DatagramsPerKind = 4000;
constexpr int RequestsPerKind = 400;
const quint64 TagUid = 0x1234010000000042ULL;
const char *const FuzzMac = "02:00:00:00:00:ff";
const char *const OwnMac = "02:00:00:00:00:01"; // the namespace's wlan0

bool run(const QStringList &cmd)
{
    QProcess p;
    p.start(cmd.first(), cmd.mid(1));
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

QByteArray randomBytes(QRandomGenerator &rng, int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(rng.bounded(256));
    return b;
}
} // namespace

class TstCabinetFuzz : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fuzz();
    void cleanupTestCase()
    {
        m_app.end();
        KrtNetInterfaces::setSource({});
    }

private:
    QString state() const;
    void sendUdp(quint16 port, const QByteArray &d);
    void sendTcp(const QByteArray &d);
    bool drained(const QByteArray &sentinelName, KrtTest::LogCapture &logs);

    AppFixture::InProcessCabinet m_app;
    QUdpSocket m_udp;
    NFCmanager *m_nfc = nullptr;
    KRTnetwork *m_net = nullptr;
    int m_sentinels = 0;
};

void TstCabinetFuzz::initTestCase()
{
    if (!KrtTest::inOwnNetns())
        QSKIP("needs root and a network namespace of its own (run through main)");
    // The namespace's own interfaces: loopback and a "wlan0" with an address.
    QVERIFY(run({"ip", "link", "set", "lo", "up"}));
    QVERIFY(run({"ip", "link", "add", "wlan0", "address", OwnMac, "type", "veth", "peer", "name", "peer0"}));
    QVERIFY(run({"ip", "link", "set", "peer0", "up"}));
    QVERIFY(run({"ip", "addr", "add", "10.9.0.1/24", "broadcast", "10.9.0.255", "dev", "wlan0"}));
    QVERIFY(run({"ip", "link", "set", "wlan0", "up"}));

    QVERIFY(m_app.prepare());
    // The in-process seams list only "lo": the cabinet is told of the
    // namespace's wlan0 as made above, so its MAC is known.
    KrtNetInterfaces::setSource([]() {
        KrtNetInterface wlan{"wlan0", QString::fromLatin1(OwnMac), {}};
        wlan.addresses << KrtNetAddress{"10.9.0.1", "255.255.255.0", "10.9.0.255", true};
        return QVector<KrtNetInterface>{{"lo", "00:00:00:00:00:00", {}}, wlan};
    });
    for (const char *t : {"sync", "route", "date", "hwclock"})
        m_app.tools->addTool(QString::fromLatin1(t));
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    QFile::remove(m_app.root->root() + "/root/CFG_4x2.hcc");
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false",
                                                                             "hasSecondaryDisplay=false",
                                                                             "syncNeeded=false"})));
    // A hold on bin 0 and a tagged pan on bin 2 from the last run.
    const qint64 now = m_app.clock->wallMs();
    QJsonArray recs;
    for (int b = 0; b < 8; ++b)
        recs.append(QJsonObject{{"binNumber", b}, {"holdActivity", b == 0 ? 2 : 0}, {"dayPart", 0}, {"isGroup", 0},
                                {"groupId", b == 0 ? 1 : 0}, {"groupIndex", 0}, {"remainingTime", b == 0 ? 1800 : 0},
                                {"expectedTime", b == 0 ? now + 1800000 : 0}});
    QVERIFY(m_app.root->write("/root/trayBarInfo.json",
                              QJsonDocument(QJsonObject{{"timeStamp", now}, {"trayBarInfo", recs}, {"nextDayPart", 0}})
                                  .toJson()));
    QByteArray reg;
    {
        QDataStream s(&reg, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::BigEndian);
        s << qint32(1) << TagUid << quint8(0) << quint8(2) << qint64(now + 600000) << qint64(now - 1000)
          << quint32(0) << quint32(0xFFFFFFFFu) << quint8(11);
        for (int b = 0; b < 20; ++b)
            s << quint64(b == 2 ? TagUid : 0);
    }
    QVERIFY(m_app.root->write("/root/SavedHash2.dat", reg));

    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(m_app.cabinet->qmlLoaded());
    m_nfc = m_app.cabinet->findChild<NFCmanager *>();
    m_net = m_app.cabinet->findChild<KRTnetwork *>();
    QVERIFY(m_nfc && m_net && m_app.cabinet->holdingNetLink() && m_app.cabinet->useFirst());
    // Up: the holds and the registry restored, the MAC known.
    QVERIFY(m_app.runUntil(
        [this]() {
            const QList<trayInfo> &r = m_app.cabinet->holdingRecords();
            return m_nfc->doWeOwnThisTag2(TagUid) && !r.isEmpty() && r.first().holdActivity >= 2;
        },
        60000));
    QVERIFY(QTest::qWaitFor([this]() { return !m_app.cabinet->useFirst()->macAddress().isEmpty(); }, 20000));
    QVERIFY(m_udp.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // The fuzzer is a cabinet heard on the network (twice its presence) whose
    // holding list the link accepted, so its requests reach the decoder.
    sendUdp(HoldingNetLink::Port, KRTnetwork::presenceDatagram("fuzzer", FuzzMac));
    sendUdp(HoldingNetLink::Port, KRTnetwork::presenceDatagram("fuzzer", FuzzMac));
    HoldingInfoDatagram hello;
    hello.mac = QString::fromLatin1(FuzzMac);
    hello.productsHash = QStringLiteral("hash");
    sendUdp(HoldingNetLink::Port, hello.encode());
    KrtTest::LogCapture logs;
    QVERIFY(drained("first", logs));
}

QString TstCabinetFuzz::state() const
{
    QStringList s;
    for (const trayInfo &t : m_app.cabinet->holdingRecords())
        s << QString::fromLatin1(t.toBytes().toHex());
    s << QStringLiteral("tags %1").arg(m_nfc->registrySize());
    if (const NfcTagItem2 *t = m_nfc->viewTagInfo2(TagUid)) {
        QByteArray b;
        QDataStream ds(&b, QIODevice::WriteOnly);
        ds << *t;
        s << QString::fromLatin1(b.toHex());
    }
    for (int b = 0; b < 20; ++b)
        s << QString::number(m_nfc->getBinTagUid(b), 16);
    for (TrayBarSc *t : m_app.cabinet->findChildren<TrayBarSc *>())
        s << QStringLiteral("use %1 %2").arg(t->get_binNumber()).arg(t->get_useBin());
    s << QStringLiteral("nfc peers %1").arg(m_nfc->peerListCount());
    s << QStringLiteral("use-first peers %1").arg(m_app.cabinet->useFirst()->peerHoldingLists().size());
    RoleItemModel *names = m_net->get_namesModel();
    for (int r = 0; r < names->rowCount(); ++r) {
        const QVariantMap m = RoleItemModel::getModelData(names, r);
        if (!m.value("name").toString().startsWith("sentinel"))
            s << m.value("name").toString() + " " + m.value("mcaddr").toString() + " " + m.value("warn").toString();
    }
    s.sort();
    return s.join('\n');
}

void TstCabinetFuzz::sendUdp(quint16 port, const QByteArray &d)
{
    m_udp.writeDatagram(d, QHostAddress::LocalHost, port);
    QCoreApplication::processEvents();
}

void TstCabinetFuzz::sendTcp(const QByteArray &d)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, HoldingNetLink::Port);
    if (!s.waitForConnected(5000))
        return;
    s.write(d);
    s.waitForBytesWritten(1000);
    QCoreApplication::processEvents();
    s.disconnectFromHost();
    if (!QTest::qWaitFor([this]() { return m_app.cabinet->holdingNetLink()->openConnections() == 0; }, 60000))
        qWarning("a request connection is still open");
}

// Every datagram sent before has been handled once a presence sent after it
// (from another cabinet name) is listed, and the tag exchange logged an
// unknown datagram sent after its own.
bool TstCabinetFuzz::drained(const QByteArray &sentinelName, KrtTest::LogCapture &logs)
{
    const QString name = QStringLiteral("sentinel ") + QString::fromLatin1(sentinelName);
    const QByteArray mac = QByteArray("02:00:00:00:01:") + QByteArray::number(++m_sentinels, 16).rightJustified(2, '0');
    // Twice: a cabinet is listed from its second presence datagram.
    sendUdp(HoldingNetLink::Port, KRTnetwork::presenceDatagram(name.toLatin1(), mac));
    sendUdp(HoldingNetLink::Port, KRTnetwork::presenceDatagram(name.toLatin1(), mac));
    const int from = logs.lines().size();
    sendUdp(NFCmanager::Port, QByteArray("\xff\xff\xff\xff", 4));
    return QTest::qWaitFor(
        [&]() {
            bool listed = false;
            for (int r = 0; r < m_net->get_namesModel()->rowCount(); ++r)
                listed |= RoleItemModel::getModelData(m_net->get_namesModel(), r).value("name").toString() == name;
            return listed && logs.lines().mid(from).contains("NFCmanager: unknown msg:ffffffff");
        },
        10000);
}

void TstCabinetFuzz::fuzz()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo() << "fuzz seed" << seed;
    QRandomGenerator rng(seed);
    const QString before = state();
    const qint64 now = m_app.clock->wallMs();
    const QString ownMac = m_app.cabinet->useFirst()->macAddress();
    const int product = int(m_app.cabinet->useFirst()->useMap().isEmpty() ? 0 : m_app.cabinet->useFirst()->useMap().firstKey());

    // Whole messages that would change something; the fuzz sends them cut.
    HoldingInfoDatagram face;
    face.mac = QString::fromLatin1(FuzzMac);
    face.productsHash = QStringLiteral("hash");
    for (int i = 0; i < 3; ++i) {
        binUsageInfo_struct e;
        e.bin = quint8(i);
        e.productId = product;
        e.remainingTime = 60;
        e.expectedTime = now - 3600000; // earlier than the cabinet's own pan
        face.entries.append(e);
    }
    const QByteArray goodFace = face.encode();
    const int faceHead = goodFace.size() - 3 * HoldingInfoDatagram::EntryBytes;
    NfcHoldingList::List tags;
    tags.mac = QString::fromLatin1(FuzzMac);
    tags.orientationId = 1;
    tags.sendTimeMs = now;
    NfcTagItem2 taken;
    taken.setUid(TagUid);
    taken.setActivationTimeStamp(now + 60000); // newer: the cabinet would give its pan up
    taken.setBatchId(QStringLiteral("batch"));
    tags.records = {taken, taken};
    const QByteArray goodTags = NfcHoldingList::encode(tags);
    // The request names the bin's own expected end, as the cabinet's list gave it.
    const qint64 end = m_app.cabinet->holdingRecords().first().expectedTime;
    const QByteArray goodRequest = TransferRequest::encode({ownMac, 0, product, 1700, end});

    // The refusals are many: kept here, counted, and not printed.
    KrtTest::LogCapture logs;
    int refused = 0;
    auto count = [&]() {
        for (const QString &l : logs.lines())
            refused += l.contains(QLatin1String("refused")) || l.contains(QLatin1String("malformed"));
    };
    QElapsedTimer took;
    took.start();
    for (int i = 0; i < DatagramsPerKind; ++i) {
        // port 25252
        sendUdp(HoldingNetLink::Port, randomBytes(rng, int(rng.bounded(300))));
        int n = int(rng.bounded(200));
        if (n == 66 - 2)
            ++n; // 66 bytes are a presence, whatever they hold
        sendUdp(HoldingNetLink::Port, QByteArray("\xBE\xAD") + randomBytes(rng, n));
        sendUdp(HoldingNetLink::Port, QByteArray("\xFA\xCE") + randomBytes(rng, int(rng.bounded(300))));
        int cut = int(rng.bounded(goodFace.size()));
        if (cut >= faceHead && (cut - faceHead) % HoldingInfoDatagram::EntryBytes == 0)
            cut = qMax(0, cut - 1); // a list cut between entries is a whole, shorter list
        sendUdp(HoldingNetLink::Port, goodFace.left(cut));
        // port 55555
        sendUdp(NFCmanager::Port, randomBytes(rng, int(rng.bounded(300))));
        sendUdp(NFCmanager::Port, QByteArray::fromHex("0badcafe") + randomBytes(rng, int(rng.bounded(300))));
        sendUdp(NFCmanager::Port, QByteArray::fromHex("deadface") + randomBytes(rng, int(rng.bounded(100))));
        sendUdp(NFCmanager::Port, goodTags.left(int(rng.bounded(goodTags.size()))));
    }
    QVERIFY(drained("datagrams", logs));
    QCOMPARE(state(), before);
    for (int i = 0; i < RequestsPerKind; ++i) {
        sendTcp(randomBytes(rng, int(rng.bounded(400))));
        sendTcp(QByteArray("\xDE\xAD") + randomBytes(rng, int(rng.bounded(400))));
        sendTcp(goodRequest.left(int(rng.bounded(goodRequest.size()))));
    }
    QVERIFY(drained("requests", logs));
    count();
    logs.stop();
    qInfo() << "fuzz:" << 8 * DatagramsPerKind << "datagrams and" << 3 * RequestsPerKind << "requests in"
            << took.elapsed() << "ms;" << refused << "refusals logged";
    QCOMPARE(state(), before);

    // Still serving: the whole request is carried out and confirmed.
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, HoldingNetLink::Port);
    QVERIFY(s.waitForConnected(5000));
    s.write(goodRequest);
    QTRY_COMPARE_WITH_TIMEOUT(s.bytesAvailable(), qint64(2), 10000);
    QCOMPARE(s.readAll(), TransferRequest::confirmation());
}

int main(int argc, char **argv)
{
    KrtTest::reRunInOwnNetns(argc, argv);
    QApplication app(argc, argv);
    TstCabinetFuzz t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_cabinetfuzz.moc"
