// Automatic tray detection on the test clock: the board manager's analysis
// with the real tag registry and menu, and the application object's holding
// operations recorded. Each case is a script of pans placed, taken and
// waited for, and the holding actions it must (or must not) cause.
#include "configurationmanager.h"
#include "crc32.h"
#include "etcCrc.h"
#include "filethread.h"
#include "masteriomanager.h"
#include "nfcholdinglist.h"
#include "menumanager.h"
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
// A tag as the readers report it: the CRC over product code and serial.
quint64 tag(int product, int serial)
{
    const quint64 low = (quint64(product & 0xff) << 40) | quint64(serial);
    unsigned char b[6];
    for (int i = 0; i < 6; ++i)
        b[i] = uchar(low >> (8 * (5 - i)));
    return (quint64(etcCrc(b, 6)) << 48) | low;
}
QString tagText(quint64 uid) { return QStringLiteral("%1:%2").arg((uid >> 40) & 0xff).arg(uid & 0xffffffffffULL); }

QJsonObject product(int id, const char *name, int hold, int reset, bool flex, int panSize = 1, const char *russian = "")
{
    return QJsonObject{{"productId", id},        {"productName", QJsonObject{{"eng_USA", name}, {"rus", QString::fromUtf8(russian)}}},
                       {"holdingTime", hold},    {"warningTime", 60},
                       {"lowerTemp", 150},       {"upperTemp", 180},
                       {"resetTime", reset},     {"flexEligible", flex},
                       {"zoneSplits", panSize},  {"fanSpeed", 100}};
}

// Bins 0-9: 1 1 2 7 9 (full-size over 4 and 5) - 7 3 7 4.
const int kLayout[10] = {1, 1, 2, 7, 9, 0, 7, 3, 7, 4};
} // namespace

class Bench
{
public:
    Bench()
    {
        const QJsonArray products{product(0, "", 0, 0, true),
                                  product(1, "Beef Patty", 1800, 300, true),
                                  product(2, "Chicken", 2400, 600, true),
                                  product(3, "Fries", 3600, 0, true),
                                  product(4, "Bacon", 3600, 300, false),
                                  product(7, "Nuggets", 1200, 600, true, 1, "Наггетсы"),
                                  product(9, "Big Pan", 900, 300, true, 2)};
        root.write("/root/menu.json",
                   QJsonDocument(QJsonObject{{"menuVersion", 1}, {"products", products}, {"productGroups", QJsonArray()}})
                       .toJson());
        menu.set_traysPerZone(2);
        menu.menuLoadJsonDocFile();
        nfc.reset(new NFCmanager(nullptr, {}, &menu));
        NFCmanager::CabinetAccess a;
        a.productIdOfBin = [this](int b) { return productOf(b); };
        a.panSizeOfBin = [this](int b) { return panSizeOf(b); };
        // Heard on the network by its presence: the other cabinet, from 127.0.0.2.
        a.knownCabinet = [](const QString &mac, const QHostAddress &from) {
            return mac == QLatin1String(PeerMac) && from == QHostAddress(QStringLiteral("127.0.0.2"));
        };
        nfc->set_cabinetAccess(a);
        io.reset(new MasterIoManager(nfc.get(), nullptr, nullptr, 33, {}, {}, 0));
        io->menuManager = &menu;
        applyCabinet(1);
        QObject::connect(nfc.get(), &NFCmanager::panRemoved, [this](qint64, int b, quint64 u, int left) {
            log << QStringLiteral("removed %1 %2 %3").arg(b).arg(tagText(u)).arg(left);
        });
        QObject::connect(nfc.get(), &NFCmanager::panReturned, [this](qint64, int b, quint64 u, int left) {
            log << QStringLiteral("returned %1 %2 %3").arg(b).arg(tagText(u)).arg(left);
        });
        QObject::connect(nfc.get(), &NFCmanager::panTransfered, [this](qint64, int b, quint64 u, int left) {
            log << QStringLiteral("transfered %1 %2 %3").arg(b).arg(tagText(u)).arg(left);
        });
        QObject::connect(nfc.get(), &NFCmanager::stopBinTimer, [this](quint8 b) {
            log << QStringLiteral("stop %1").arg(b);
            state[b] = 0;
        });
    }

    int productOf(int b) const
    {
        if (b < 0 || b >= 10)
            return 0;
        if (kLayout[b] == 0 && (b & 1) && panSizeOfProduct(kLayout[b - 1]) == 2)
            return kLayout[b - 1];
        return kLayout[b];
    }
    int panSizeOfProduct(int pid) const
    {
        return pid > 0 ? menu.getProductPanSize(menu.getProductIndex(pid)).toInt() : 1;
    }
    int panSizeOf(int b) const { return panSizeOfProduct(productOf(b)); }
    int even(int b) const { return panSizeOf(b) == 2 ? (b & ~1) : b; }

    void applyCabinet(int customerId)
    {
        MasterIoCabinet c;
        c.traysPerZone = 2;
        c.numberOfZones = 5;
        c.iAmMaster = false; // no board polls here
        c.customerId = customerId;
        c.productIdOfBin = [this](int b) { return productOf(b); };
        c.panSizeOfBin = [this](int b) { return panSizeOf(b); };
        c.trayStateOfBin = [this](int b) { return state[even(b)]; };
        c.mismatchAlertOfBin = [this](int b) { return alert[b]; };
        c.productHoldTime = [this](int pid) { return menu.getProductHoldTime(menu.getProductIndex(pid)).toInt(); };
        c.binsMatch = [this](int a, int b) { return (a >> 1) == (b >> 1) && panSizeOf(qMin(a, b)) == 2; };
        c.showProductMismatch = [this](int b, bool on, int reason) {
            if (on == alert[b])
                return;
            b = even(b);
            if (on && alert[b])
                return;
            alert[b] = on;
            log << (on ? QStringLiteral("mismatch %1 on %2").arg(b).arg(reason) : QStringLiteral("mismatch %1 off").arg(b));
        };
        c.setMisMatchedPanId = [this](int b, quint64 u) { log << QStringLiteral("mismatched pan %1 %2").arg(b).arg(tagText(u)); };
        c.soundNfcChime = [this]() { log << QStringLiteral("chime"); };
        c.startBinTimer = [this](int b, int secs, quint64 u) {
            b = even(b);
            log << QStringLiteral("start %1 %2 %3").arg(b).arg(secs).arg(tagText(u));
            state[b] = secs < 1 ? 8 : 3;
        };
        c.stopBinTimer = [this](int b) {
            log << QStringLiteral("stop %1").arg(even(b));
            state[even(b)] = 0;
        };
        c.setBinTimerExpired = [this](int b) {
            log << QStringLiteral("expire %1").arg(even(b));
            state[even(b)] = 8;
        };
        c.handleHaccpTimerNfcTransfer = [this](int b) { log << QStringLiteral("haccp %1").arg(b); };
        c.holdStarted = [this](int b, quint64 u, const QString &m) {
            log << QStringLiteral("holdStarted %1 %2 %3").arg(b).arg(tagText(u), m);
        };
        c.holdStopped = [this](int b, quint64 u, const QString &m, int left) {
            log << QStringLiteral("holdStopped %1 %2 %3 %4").arg(b).arg(tagText(u), m).arg(left);
        };
        c.holdExpired = [this](int b, quint64 u) { log << QStringLiteral("holdExpired %1 %2").arg(b).arg(tagText(u)); };
        c.holdingListChanged = [this](const QString &stamp) { log << QStringLiteral("listChanged %1").arg(stamp); };
        io->set_cabinet(c);
    }

    // The cloud route of the cabinet ("iotType" in "config.txt").
    void setIotType(const QString &type)
    {
        if (!config) {
            tools.addTool("sync");
            config.reset(new ConfigurationManager(nullptr, true, 7, CabinetProfile()));
        }
        config->set_iotType(type);
        io->configManager = config.get();
    }

    // Another cabinet's holding list with one pan, activated `activatedAgo`
    // seconds before the list was sent (its clock runs with ours), read by
    // this cabinet's exchange socket. `mac` empty: the cabinet heard on the
    // network. An empty list of that cabinet follows, so that once it is
    // heard the first was handled too.
    bool peerList(quint64 uid, int productId, int secondsLeft, quint32 crc, const QString &mac, int activatedAgo)
    {
        if (!exchangeOpen && !(exchangeOpen = nfc->openTagExchange(QHostAddress::LocalHost, 0)))
            return false;
        const qint64 now = KrtClock::instance()->wallMs();
        NfcTagItem2 r;
        r.setUid(uid);
        r.setPosition(9);
        r.setActivationTimeStamp(now - activatedAgo * 1000LL);
        r.setExpTime(now + secondsLeft * 1000LL);
        r.setHoldStatus(0);
        r.setProductId(quint8(productId));
        r.setCrc32(crc);
        NfcHoldingList::List l;
        l.mac = mac.isEmpty() ? QString::fromLatin1(PeerMac) : mac;
        l.orientationId = 1;
        l.sendTimeMs = now;
        l.records = {r};
        NfcHoldingList::List after;
        after.mac = QString::fromLatin1(PeerMac);
        after.orientationId = 2;
        after.sendTimeMs = now;
        QSignalSpy heard(nfc.get(), &NFCmanager::notifyHoldListUpdateReceived);
        QUdpSocket s;
        return s.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0)
               && s.writeDatagram(NfcHoldingList::encode(l), QHostAddress::LocalHost, nfc->tagExchangePort()) > 0
               && s.writeDatagram(NfcHoldingList::encode(after), QHostAddress::LocalHost, nfc->tagExchangePort()) > 0
               && QTest::qWaitFor([&]() { return heard.count() >= (mac.isEmpty() ? 2 : 1); }, 5000);
    }
    static constexpr const char *PeerMac = "02:00:00:00:00:0c";

    // The registry's saves run on the file thread: each is written before
    // its case's folder goes, not after the test run has ended.
    ~Bench()
    {
        io.reset();
        nfc.reset();
        KrtTest::drainFileThread();
    }

    KrtTest::ClockScope clock;
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    std::unique_ptr<ConfigurationManager> config;
    bool exchangeOpen = false;
    MenuManager menu;
    std::unique_ptr<NFCmanager> nfc;
    std::unique_ptr<MasterIoManager> io;
    int state[20] = {};
    bool alert[20] = {};
    QStringList log;
};

class TstTagDetection : public QObject
{
    Q_OBJECT
private slots:
    void cases_data();
    void cases();
    void accessoryTest();
};

// Commands, separated by ";":
//   put B P:S   a pan of product P, serial S, lies on bin B
//   take B      bin B is empty
//   scan        one analysis (a read cycle)
//   wait N      N seconds pass
//   zor         the cabinet's customer id is 3
//   iot T       the cabinet's cloud route is T
//   peer P:S N C [F]  another cabinet holds pan P:S with N s left, its product digest C
//               ("same": this menu's digest of product P; "older": the digest of the
//               name this screen shows, as the older release makes it; else a number);
//               F "stranger": its MAC was never heard on the network; "ahead": the
//               pan's activation lies a minute after the list was sent
//   lang L      this screen shows language L
//   peertag T X the look-up of T among other cabinets' pans finds one (X = 1) or none (X = 0)
//   clear       forget what was recorded so far
//   has TEXT    something recorded since the last clear starts with TEXT, after the last "has"
//   not TEXT    nothing recorded since the last clear starts with TEXT
//   bintag B T  the registry's tag of bin B is T (P:S, or 0)
//   status T N  the registry holds T with hold status N (- for no record)
void TstTagDetection::cases_data()
{
    QTest::addColumn<bool>("fromStart");
    QTest::addColumn<QString>("script");
    QTest::newRow("first two analyses do nothing, three to five only remember")
        << true
        << "put 3 7:1; scan; scan; not start; bintag 3 0; scan; scan; scan; not start; not chime; "
           "put 6 7:2; scan; has start 6 1200 7:2; has chime; not start 3";
    QTest::newRow("new pan of the bin's product starts a hold")
        << false
        << "put 3 7:1; scan; has start 3 1200 7:1; has holdStarted 3 7:1 auto; has chime; bintag 3 7:1; status 7:1 0";
    QTest::newRow("out and back 60 s later continues")
        << false
        << "put 3 7:1; scan; wait 10; take 3; scan; has removed 3 7:1 1190; not stop; clear; "
           "wait 60; put 3 7:1; scan; has haccp 3; has start 3 1130 7:1; has returned 3 7:1 1130; has chime; "
           "not holdStarted";
    QTest::newRow("moved to another bin of its product transfers")
        << false
        << "put 3 7:1; scan; wait 100; clear; take 3; put 8 7:1; scan; has removed 3 7:1 1100; has haccp 3; "
           "has start 8 1100 7:1; has transfered 8 7:1 1100; has stop 3; bintag 3 0; bintag 8 7:1; "
           "not holdStarted";
    QTest::newRow("pan of another product: mismatch reason 1, cleared on removal")
        << false
        << "put 3 2:5; scan; has mismatched pan 3 2:5; has mismatch 3 on 1; not start; not chime; status 2:5 -; "
           "take 3; scan; has mismatch 3 off";
    QTest::newRow("matching pan clears the alert of the one before")
        << false << "put 3 2:5; scan; take 3; put 3 7:1; scan; has mismatch 3 off; has start 3 1200 7:1";
    QTest::newRow("full-size pan, second pan on its other bin: reason 3 on the even bin")
        << false
        << "put 4 9:1; scan; has start 4 900 9:1; not mismatch; bintag 4 9:1; bintag 5 9:1; clear; "
           "put 5 9:2; scan; has mismatch 4 on 3; not start; not chime";
    QTest::newRow("universal tag in a flex-eligible bin takes the bin's product")
        << false << "put 2 101:1; scan; has start 2 2400 101:1; has holdStarted 2 101:1 auto; has chime";
    QTest::newRow("universal tag in a bin not flex-eligible: mismatch reason 1")
        << false << "put 9 101:1; scan; has mismatch 9 on 1; not start";
    QTest::newRow("universal tag moved keeps the product of its record")
        << false << "put 2 101:1; scan; take 2; put 3 101:1; scan; has mismatch 3 on 1; not transfered";
    QTest::newRow("away longer than the reset time while another pan holds the bin")
        << false
        << "put 3 7:1; scan; take 3; scan; put 3 7:2; scan; has start 3 1200 7:2; clear; wait 601; scan; "
           "has holdExpired 3 7:1; has holdStopped 3 7:1 auto 0; status 7:1 4; not holdExpired 3 7:2";
    QTest::newRow("reset time 0: nothing expires early")
        << false << "put 7 3:1; scan; take 7; scan; clear; wait 601; scan; not holdExpired; not expire; status 3:1 0";
    QTest::newRow("away past the reset time, own bin empty: the bin expires")
        << false << "put 3 7:1; scan; take 3; scan; clear; wait 601; scan; has expire 3; has holdExpired 3 7:1; "
                    "status 7:1 3";
    QTest::newRow("expired while its bin holds another pan: expired, then released")
        << false
        << "put 7 3:1; scan; take 7; scan; put 7 3:2; scan; clear; wait 3601; scan; has holdExpired 7 3:1; "
           "has holdStopped 7 3:1 manual 0; status 3:1 4; status 3:2 3";
    QTest::newRow("expired pan put back: released and a new hold starts")
        << false
        << "put 3 7:1; scan; take 3; scan; wait 1300; scan; has expire 3; clear; put 3 7:1; scan; has stop 3; "
           "has start 3 1200 7:1; has holdStarted 3 7:1 auto; status 7:1 0";
    QTest::newRow("pan from another cabinet: its hold goes on here, the pan becomes ours")
        << false
        << "peer 7:1 500 same; peertag 7:1 1; put 3 7:1; scan; has start 3 500 7:1; has transfered 3 7:1 500; "
           "has chime; not holdStarted; not mismatch; status 7:1 0; bintag 3 7:1; peertag 7:1 0";
    QTest::newRow("pan from another cabinet with 10 h left of a 20 min product: the product's hold time")
        << false
        << "peer 7:1 36000 same; put 3 7:1; scan; has start 3 1200 7:1; has transfered 3 7:1 1200; not holdStarted; "
           "status 7:1 0";
    QTest::newRow("pan of a cabinet never heard on the network: a new hold here")
        << false
        << "peer 7:1 500 same stranger; peertag 7:1 0; put 3 7:1; scan; has start 3 1200 7:1; "
           "has holdStarted 3 7:1 auto; not transfered";
    QTest::newRow("pan activated after its list was sent: a new hold here")
        << false
        << "peer 7:1 500 same ahead; peertag 7:1 0; put 3 7:1; scan; has start 3 1200 7:1; "
           "has holdStarted 3 7:1 auto; not transfered";
    QTest::newRow("an English screen's pan on a Russian screen: no mismatch")
        << false << "peer 7:1 500 same; lang 10; put 3 7:1; scan; has start 3 500 7:1; not mismatch";
    QTest::newRow("an older cabinet's digest of the name both screens show: no mismatch")
        << false << "lang 10; peer 7:1 500 older; put 3 7:1; scan; has start 3 500 7:1; not mismatch";
    QTest::newRow("pan from another cabinet whose product differs: mismatch reason 2")
        << false
        << "peer 7:1 500 12345; put 3 7:1; scan; has mismatched pan 3 7:1; has mismatch 3 on 2; not start; "
           "not chime; status 7:1 -; bintag 3 0";
    QTest::newRow("pan from another cabinet, hold over there: a new hold here")
        << false
        << "peer 7:1 -5 same; put 3 7:1; scan; has holdStopped 3 7:1 manual; has start 3 1200 7:1; "
           "has holdStarted 3 7:1 auto; status 7:1 0";
    QTest::newRow("cloud route ZOR_VESK: list change on every bin change, else every 5 s")
        << false
        << "iot ZOR_VESK; scan; not listChanged; wait 6; scan; has listChanged; clear; scan; not listChanged; "
           "wait 4; scan; not listChanged; wait 2; scan; has listChanged; clear; put 3 7:1; scan; has listChanged; "
           "clear; take 3; scan; has listChanged";
    QTest::newRow("other cloud routes: no list change")
        << false << "iot ZOR_DRSAWS; put 3 7:1; scan; wait 6; scan; not listChanged";
    QTest::newRow("expired pan put back, customer 3: the hold goes on in discard")
        << false
        << "zor; put 7 3:1; scan; take 7; scan; wait 3700; scan; clear; put 7 3:1; scan; has start 7 -99 3:1; "
           "has returned 7 3:1 -99; not holdStarted";
}

void TstTagDetection::cases()
{
    QFETCH(bool, fromStart);
    QFETCH(QString, script);
    Bench bench;
    MasterIoManager::numberOfScansToIgnore = 2;
    if (!fromStart)
        for (int i = 0; i < 6; ++i)
            bench.io->analyzeTagInfo2();
    bench.log.clear();
    int searchFrom = 0;
    for (QString step : script.split(';', Qt::SkipEmptyParts)) {
        step = step.trimmed();
        const QString verb = step.section(' ', 0, 0);
        const QString rest = step.section(' ', 1);
        auto uidOf = [](const QString &t) {
            return t == QLatin1String("0") ? quint64(0) : tag(t.section(':', 0, 0).toInt(), t.section(':', 1).toInt());
        };
        const QString where = QStringLiteral("step \"%1\"; recorded:\n  %2").arg(step, bench.log.join("\n  "));
        if (verb == "put") {
            bench.io->set_currentUID(uchar(rest.section(' ', 0, 0).toInt()), uidOf(rest.section(' ', 1)));
        } else if (verb == "take") {
            bench.io->set_currentUID(uchar(rest.toInt()), 0);
        } else if (verb == "scan") {
            bench.io->analyzeTagInfo2();
        } else if (verb == "wait") {
            bench.clock->advance(rest.toLongLong() * 1000);
        } else if (verb == "zor") {
            bench.applyCabinet(3);
        } else if (verb == "iot") {
            bench.setIotType(rest);
        } else if (verb == "peer") {
            const quint64 uid = uidOf(rest.section(' ', 0, 0));
            const int pid = int((uid >> 40) & 0xff);
            const QString crc = rest.section(' ', 2, 2);
            const QString flag = rest.section(' ', 3, 3);
            const quint32 digest = crc == "same"    ? bench.menu.getProductCrc32(pid)
                                   : crc == "older" ? Crc32().calculateFromByteArray(bench.menu.productDigestInput(pid, true))
                                                    : crc.toUInt();
            QVERIFY2(bench.peerList(uid, pid, rest.section(' ', 1, 1).toInt(), digest,
                                    flag == "stranger" ? QStringLiteral("02:66:66:66:66:66") : QString(),
                                    flag == "ahead" ? -60 : 1),
                     qPrintable(where));
        } else if (verb == "lang") {
            bench.menu.set_currentLanguage(rest.toInt());
        } else if (verb == "peertag") {
            QCOMPARE(bench.nfc->getTagFromOthers(uidOf(rest.section(' ', 0, 0))) != nullptr,
                     rest.section(' ', 1) == "1");
        } else if (verb == "clear") {
            bench.log.clear();
            searchFrom = 0;
        } else if (verb == "has") {
            int found = -1;
            for (int i = searchFrom; i < bench.log.size() && found < 0; ++i)
                if (bench.log.at(i).startsWith(rest))
                    found = i;
            QVERIFY2(found >= 0, qPrintable(where));
            searchFrom = found + 1;
        } else if (verb == "not") {
            for (const QString &line : qAsConst(bench.log))
                QVERIFY2(!line.startsWith(rest), qPrintable(where));
        } else if (verb == "bintag") {
            QCOMPARE(tagText(bench.nfc->getUidInBin(quint8(rest.section(' ', 0, 0).toInt()))),
                     tagText(uidOf(rest.section(' ', 1))));
        } else if (verb == "status") {
            const NfcTagItem2 *rec = bench.nfc->viewTagInfo2(uidOf(rest.section(' ', 0, 0)));
            const QString want = rest.section(' ', 1);
            QVERIFY2(want == "-" ? rec == nullptr : (rec && int(rec->getHoldStatus()) == want.toInt()), qPrintable(where));
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

// While the accessory test is on, only bin 0's tag is shown, with a chime.
void TstTagDetection::accessoryTest()
{
    Bench bench;
    MasterIoManager::numberOfScansToIgnore = 0;
    MasterIoManager::previousTestUid = 0;
    QSignalSpy updates(bench.io.get(), &MasterIoManager::nfcAccsTestUpdate);
    bench.io->set_nfcAccsTestEnabled(true);
    bench.io->set_currentUID(0, tag(7, 1));
    for (int i = 0; i < 8; ++i)
        bench.io->analyzeTagInfo2();
    QCOMPARE(updates.count(), 1);
    QCOMPARE(bench.io->getFirstChannel(), 7);
    QCOMPARE(bench.log, QStringList{"chime"});
    bench.io->set_currentUID(0, 0);
    bench.io->analyzeTagInfo2();
    QCOMPARE(updates.count(), 2);
    QCOMPARE(bench.log.size(), 1); // no chime for an empty bin
    // Back to detection: the counters did not move while the test was on.
    bench.io->set_nfcAccsTestEnabled(false);
    bench.io->set_currentUID(3, tag(7, 2));
    bench.io->analyzeTagInfo2();
    QVERIFY(!bench.log.join(' ').contains("start"));
}

QTEST_GUILESS_MAIN(TstTagDetection)
#include "tst_tagdetection.moc"
