// Manual timer starts through the tag registry, and the hidden tags: the
// registry with a real menu and the cabinet's answers set by each case.
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "menumanager.h"
#include "filethread.h"
#include "testsupport.h"

#include <QAbstractItemModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {
QJsonObject product(int id, const char *name, int hold, int panSize = 1)
{
    return QJsonObject{{"productId", id}, {"productName", QJsonObject{{"eng_USA", name}}}, {"holdingTime", hold},
                       {"warningTime", 60}, {"lowerTemp", 150}, {"upperTemp", 180}, {"resetTime", 0},
                       {"zoneSplits", panSize}, {"fanSpeed", 100}};
}
quint64 uidOf(int product, quint64 serial) { return (quint64(product) << 40) | serial; }

struct Rig
{
    Rig()
    {
        root.write("/root/menu.json",
                   QJsonDocument(QJsonObject{{"menuVersion", 1},
                                             {"products", QJsonArray{product(0, "", 0), product(7, "Nuggets", 1200),
                                                                     product(9, "Big Pan", 900, 2),
                                                                     product(12, "Fries", 600)}},
                                             {"productGroups", QJsonArray()}})
                       .toJson());
        menu.set_traysPerZone(2);
        menu.menuLoadJsonDocFile();
        nfc.reset(new NFCmanager(nullptr, {}, &menu));
        NFCmanager::CabinetAccess a;
        a.traysPerCabinet = [] { return 10; };
        a.nfcEnabled = [this] { return nfcOn; };
        a.productIdOfBin = [this](int b) { return b >= 0 && b < 20 ? products[b] : 0; };
        a.panSizeOfBin = [this](int b) {
            const int p = b >= 0 && b < 20 ? products[b] : 0;
            return p > 0 ? menu.getProductPanSize(menu.getProductIndex(p)).toInt() : 1;
        };
        a.tagUidAtBin = [this](int b) { return b >= 0 && b < 20 ? tags[b] : 0; };
        a.holdTimeOfBin = [this](int b) { return presetOn ? 300 : menu.getProductHoldTime(menu.getProductIndex(products[b])).toInt(); };
        a.holdStarted = [this](int b, quint64 u, const QString &m) {
            events << QStringLiteral("holdStarted %1 %2 %3").arg(b).arg(u, 0, 16).arg(m);
        };
        a.showProductMismatch = [this](int b, bool on, int r) { events << QStringLiteral("mismatch %1 %2 %3").arg(b).arg(on).arg(r); };
        a.productNameOfBin = [this](int b) {
            return menu.getProductName(b >= 0 && b < 20 ? products[b] : 0).toString();
        };
        nfc->set_cabinetAccess(a);
        QObject::connect(nfc.get(), &NFCmanager::startBinTimer, [this](quint8 b, qint32 s, quint64 u) {
            events << QStringLiteral("start %1 %2 %3").arg(b).arg(s).arg(u, 0, 16);
        });
        QObject::connect(nfc.get(), &NFCmanager::stopBinTimer, [this](quint8 b) { events << QStringLiteral("stop %1").arg(b); });
    }
    KrtTest::ClockScope clock;
    // Saves still on the file thread land in this root, not after it is gone.
    ~Rig() { KrtTest::drainFileThread(); }
    KrtTest::TempRoot root;
    MenuManager menu;
    std::unique_ptr<NFCmanager> nfc;
    int products[20] = {7, 7, 7, 7, 9, 9, 12, 12, 0, 0};
    quint64 tags[20] = {};
    bool nfcOn = true;
    bool presetOn = false;
    QStringList events;
};
} // namespace

class TstPanStarts : public QObject
{
    Q_OBJECT
private slots:
    void manualStart_data();
    void manualStart();
    void secondManualStartUpdatesTheRecord();
    void hiddenTags();
    void removeHiddenTag_data();
    void removeHiddenTag();
};

void TstPanStarts::manualStart_data()
{
    QTest::addColumn<bool>("nfcOn");
    QTest::addColumn<bool>("presetOn");
    QTest::addColumn<int>("bin");
    QTest::addColumn<int>("tagBin");  // where the detection saw the tag, -1 none
    QTest::addColumn<quint64>("uid");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<int>("registered"); // bin of the registry's record, -1 none
    QTest::addColumn<qint64>("expirySecs");
    QTest::newRow("NFC off, no tag") << false << false << 2 << -1 << quint64(0)
                                     << QStringList{"start 2 1200 0", "holdStarted 2 0 manual"} << -1 << qint64(0);
    QTest::newRow("NFC on, no tag, half-size pan") << true << false << 2 << -1 << quint64(0)
                                                   << QStringList{"start 2 1200 0", "holdStarted 2 0 manual"} << -1
                                                   << qint64(0);
    QTest::newRow("universal tag on product 7") << true << false << 2 << 2 << uidOf(101, 5)
                                                << QStringList{"start 2 1200 650000000005", "holdStarted 2 650000000005 manual"}
                                                << 2 << qint64(1200);
    QTest::newRow("tag of product 9 on product 7") << true << false << 2 << 2 << uidOf(9, 5)
                                                   << QStringList{"mismatch 2 1 1"} << -1 << qint64(0);
    QTest::newRow("full-size pan, tag on the second bin") << true << false << 4 << 5 << uidOf(9, 6)
                                                          << QStringList{"start 4 900 90000000006", "holdStarted 4 90000000006 manual"}
                                                          << 4 << qint64(900);
    QTest::newRow("preset on: the timer runs the preset, the record the menu")
        << true << true << 1 << 1 << uidOf(7, 8) << QStringList{"start 1 300 70000000008", "holdStarted 1 70000000008 manual"}
        << 1 << qint64(1200);
    QTest::newRow("bin outside the cabinet") << true << false << 12 << -1 << quint64(0) << QStringList() << -1 << qint64(0);
}

void TstPanStarts::manualStart()
{
    QFETCH(bool, nfcOn);
    QFETCH(bool, presetOn);
    QFETCH(int, bin);
    QFETCH(int, tagBin);
    QFETCH(quint64, uid);
    QFETCH(QStringList, events);
    QFETCH(int, registered);
    QFETCH(qint64, expirySecs);
    Rig rig;
    rig.nfcOn = nfcOn;
    rig.presetOn = presetOn;
    if (tagBin >= 0)
        rig.tags[tagBin] = uid;
    rig.nfc->userRequestsManualTimerStart(quint8(bin));
    QCOMPARE(rig.events, events);
    const NfcTagItem2 *rec = uid ? rig.nfc->viewTagInfo2(uid) : nullptr;
    if (registered < 0) {
        QVERIFY(!rec);
        QCOMPARE(rig.nfc->registrySize(), 0);
        return;
    }
    QVERIFY(rec);
    QCOMPARE(int(rec->getPosition()), registered);
    QCOMPARE(int(rec->getHoldStatus()), 0);
    QCOMPARE(rec->getExpTime(), rig.clock->wallMs() + expirySecs * 1000);
    QCOMPARE(int(rec->getProductId()), rig.products[bin]);
    QCOMPARE(rec->getCrc32(), rig.menu.getProductCrc32(rig.products[bin]));
    QCOMPARE(rig.nfc->getBinTagUid(bin), uid);
    QVERIFY(KrtTest::drainFileThread()); // the registry is written on the file thread
    QVERIFY(!rig.root.read("/root/SavedHash2.dat").isEmpty());
}

void TstPanStarts::secondManualStartUpdatesTheRecord()
{
    Rig rig;
    rig.tags[3] = uidOf(7, 9);
    rig.nfc->userRequestsManualTimerStart(3);
    rig.nfc->viewTagInfo2(uidOf(7, 9))->setHoldStatus(4);
    rig.clock->advance(60000);
    QSignalSpy registered(rig.nfc.get(), &NFCmanager::registerTagAtTimerUsingBin);
    rig.nfc->userRequestsManualTimerStart(3);
    QCOMPARE(rig.nfc->registrySize(), 1);
    QCOMPARE(registered.count(), 0); // changed, not registered again
    const NfcTagItem2 *rec = rig.nfc->viewTagInfo2(uidOf(7, 9));
    QCOMPARE(int(rec->getHoldStatus()), 0);
    QCOMPARE(rec->getActivationTimeStamp(), rig.clock->wallMs());
    QCOMPARE(rec->getExpTime(), rig.clock->wallMs() + 1200000);
}

void TstPanStarts::hiddenTags()
{
    Rig rig;
    QAbstractItemModel *model = qobject_cast<QAbstractItemModel *>(rig.nfc->get_tagBinModel());
    QVERIFY(model);
    QCOMPARE(model->roleNames().value(257), QByteArray("tagnum"));
    QCOMPARE(model->roleNames().value(258), QByteArray("binNum"));
    QCOMPARE(model->roleNames().value(259), QByteArray("prodName"));
    QSignalSpy text(rig.nfc.get(), &NFCmanager::tagsNotFoundInBinsChanged);
    rig.nfc->rebuildTagsNotFoundInBins(); // empty registry: empty text, still announced
    QCOMPARE(text.count(), 1);
    QCOMPARE(text.last().at(0).toString(), QString());
    auto add = [&](quint64 uid, int bin) {
        auto *t = new NfcTagItem2;
        t->setUid(uid);
        t->setPosition(quint8(bin));
        rig.nfc->registerTag2(t);
    };
    add(0x1a2b, 6);      // bin 6 holds Fries; no bin shows the tag
    add(0x3c4d, 2);      // seen on bin 0: not hidden, whatever its record says
    rig.tags[0] = 0x3c4d;
    rig.nfc->rebuildTagsNotFoundInBins();
    QCOMPARE(rig.nfc->get_tagsNotFoundInBins(), QStringLiteral("1a2b @ 6 : Fries<br>"));
    QCOMPARE(text.last().at(0).toString(), QStringLiteral("1a2b @ 6 : Fries<br>"));
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->data(model->index(0, 0), 257).toString(), QStringLiteral("1a2b"));
    QCOMPARE(model->data(model->index(0, 0), 258).toInt(), 6);
    QCOMPARE(model->data(model->index(0, 0), 259).toString(), QStringLiteral("Fries"));
    QVERIFY(!model->data(model->index(0, 0), 260).isValid());
    QVERIFY(!model->data(model->index(1, 0), 257).isValid());
}

void TstPanStarts::removeHiddenTag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("binTag"); // the registry's tag of bin 3
    QTest::addColumn<bool>("removed");
    QTest::addColumn<bool>("stopped");
    QTest::newRow("as the view sends it") << "0x1a2b" << quint64(0) << true << true;
    QTest::newRow("bin shows the same tag") << "1a2b" << quint64(0x1a2b) << true << true;
    QTest::newRow("bin holds another pan") << "0x1a2b" << quint64(0x9999) << true << false;
    QTest::newRow("not hexadecimal") << "0xzz12" << quint64(0) << false << false;
    QTest::newRow("empty") << "" << quint64(0) << false << false;
    QTest::newRow("not registered") << "0x1a2c" << quint64(0) << false << false;
}

void TstPanStarts::removeHiddenTag()
{
    QFETCH(QString, text);
    QFETCH(quint64, binTag);
    QFETCH(bool, removed);
    QFETCH(bool, stopped);
    Rig rig;
    auto *t = new NfcTagItem2;
    t->setUid(0x1a2b);
    t->setPosition(3);
    rig.nfc->registerTag2(t);
    if (binTag)
        rig.nfc->setUidInBin(3, binTag);
    QFile::remove(rig.root.path("/root/SavedHash2.dat"));
    rig.nfc->removeHiddenTag(text);
    QCOMPARE(!rig.nfc->doWeOwnThisTag2(0x1a2b), removed);
    QCOMPARE(rig.events.contains("stop 3"), stopped);
    QVERIFY(KrtTest::drainFileThread());
    QCOMPARE(QFile::exists(rig.root.path("/root/SavedHash2.dat")), removed);
}

QTEST_GUILESS_MAIN(TstPanStarts)
#include "tst_panstarts.moc"
