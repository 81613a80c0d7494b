/*
 * Checks the record a tray publishes about its hold, as raw bytes and as the payload of signals,
 * and how a tray turns a menu row into product, name and hold temperature. Tests that need a tray
 * build a Zone from a fixture config, act on the tray it owns and read the outcome through getters
 * and signal spies. The menu is edited as a copy, so a change counts after set_holdingMenu and a
 * reload or language change. No objects are shared between tests.
 */
#include "holdingfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace HoldingFixture;
using TS = TrayBarSc;

class TstTrayRecord : public QObject
{
    Q_OBJECT
private slots:
    void byteImage();
    void shortImageRejected();
    void metaTypeQueued();
    void activityRecords();
    void binInfoSignals();
    void productLoading_data();
    void productLoading();
    void groupMembers();
    void panIdText();
    void slotsAreInvokable();
    void productFromModelRow();
};

// The image is 21 bytes without padding: four single bytes, a four-byte group id, a one-byte
// index, four bytes of remaining time and eight of expected time. Multi-byte numbers go lowest
// byte first, so 0x01020304 reads 04 03 02 01 and -42 reads d6 ff ff ff. Reordering or widening a
// field breaks this comparison.
void TstTrayRecord::byteImage()
{
    trayInfo ti;
    ti.binNumber = 7;
    ti.holdActivity = 5;
    ti.dayPart = 255;
    ti.isGroup = 1;
    ti.groupId = 0x01020304;
    ti.groupIndex = 2;
    ti.remainingTime = -42;
    ti.expectedTime = 0x0000018BCFE56800LL;
    const QByteArray b = ti.toBytes();
    QCOMPARE(b.toHex(), QByteArray("07" "05" "ff" "01" "04030201" "02" "d6ffffff" "0068e5cf8b010000"));
    trayInfo back;
    QVERIFY(trayInfo::fromBytes(b, &back));
    QCOMPARE(back.toBytes(), b);
    // Read back by itself, because equal bytes alone would not prove that the field decodes as a
    // negative number.
    QCOMPARE(back.remainingTime, -42);
}

void TstTrayRecord::shortImageRejected()
{
    trayInfo keep;
    keep.binNumber = 3;
    // Twenty bytes are one short of a full image. The call must return false and leave the target
    // untouched, so a caller keeps the record it had.
    QVERIFY(!trayInfo::fromBytes(QByteArray(20, '\x01'), &keep));
    QCOMPARE(int(keep.binNumber), 3);
}

void TstTrayRecord::metaTypeQueued()
{
    trayInfo::registerMetaType();
    // A value can cross a queued connection only if the meta-type system knows its type; finding
    // it by name proves the registration.
    QVERIFY(QMetaType::type("trayInfo") != QMetaType::UnknownType);
}

void TstTrayRecord::activityRecords()
{
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    z.start();
    z.makeReady();
    // The spies are attached after makeReady, so signals sent while the tray gets ready are not
    // counted.
    QSignalSpy started(t, &TrayBarSc::holdingStartedSignal);
    QSignalSpy updates(t, &TrayBarSc::holdingUpdateSignal);
    QSignalSpy stopped(t, &TrayBarSc::holdingStoppedSignal);
    // Taken before the hold starts, because expectedTime is an absolute time in milliseconds: 1800
    // s later is wall + 1800000.
    const qint64 wall = z.clock->wallMs();
    z.startHold(0, 1800);
    QCOMPARE(started.size(), 1);
    const trayInfo s = started.at(0).at(0).value<trayInfo>();
    QCOMPARE(int(s.holdActivity), 2);
    QCOMPARE(int(s.isGroup), 0);
    QCOMPARE(int(s.groupId), 11);
    QCOMPARE(int(s.groupIndex), 0);
    QCOMPARE(s.remainingTime, 1800);
    QCOMPARE(s.expectedTime, wall + 1800000);
    z.clock->advance(10000);
    t->updateTrayInfo();
    QCOMPARE(updates.last().at(0).value<trayInfo>().remainingTime, 1790);
    QCOMPARE(int(updates.last().at(0).value<trayInfo>().holdActivity), 6);
    t->holdingActivityUpdate(TS::HOLD_ACTIVITY_PRODUCT_CHANGED);
    const trayInfo changed = updates.last().at(0).value<trayInfo>();
    QCOMPARE(changed.remainingTime, 0);
    QCOMPARE(changed.expectedTime, wall + 1800000); // kept from the previous record
    // The record keeps the day part in one unsigned byte, so -1 comes out as 255 in the stop
    // record below.
    z.zone->set_currentDayPart(-1);
    emit t->cancelHolding();
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(int(stopped.at(0).at(0).value<trayInfo>().dayPart), 255);
    QCOMPARE(int(stopped.at(0).at(0).value<trayInfo>().holdActivity), 0);
}

void TstTrayRecord::binInfoSignals()
{
    BinInfo b;
    QCOMPARE(b.get_binNumber(), -1);
    QCOMPARE(b.get_targetFanSpeed(), 100);
    b.set_binNumber(4);
    // The signal has two overloads, so qOverload must pick one for each spy. The two-argument form
    // also carries the bin number, which is why that is set first.
    QSignalSpy one(&b, qOverload<int>(&BinInfo::targetTempChanged));
    QSignalSpy two(&b, qOverload<int, int>(&BinInfo::targetTempChanged));
    b.set_targetTemp(160);
    b.set_targetTemp(160);
    QCOMPARE(one.size(), 1);
    QCOMPARE(two.size(), 1);
    QCOMPARE(two.at(0), (QList<QVariant>{4, 160}));
    // Forcing repeats the current value through the two-argument form alone; listeners of the
    // one-argument form hear nothing.
    b.forceTargetTempChangedSignal();
    QCOMPARE(one.size(), 1);
    QCOMPARE(two.size(), 2);
}

void TstTrayRecord::productLoading_data()
{
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("lid");
    QTest::addColumn<QString>("bottom");
    QTest::addColumn<int>("hold");
    QTest::addColumn<int>("lidType");
    QTest::addColumn<int>("bottomType");
    // Customer 3 holds at the upper limit, 160. Customer 1 holds at the integer mean, so (151 +
    // 160) / 2 = 155.5 becomes 155. Lid texts None, Solid and Vented give 0, 1 and 2. Bottom text
    // False gives 1, while Normal and x give 0.
    QTest::newRow("customer 3 upper") << 3 << 150 << 160 << "Solid" << "False" << 160 << 1 << 1;
    QTest::newRow("mean") << 1 << 150 << 160 << "Vented" << "Normal" << 155 << 2 << 0;
    QTest::newRow("mean truncated") << 1 << 151 << 160 << "None" << "x" << 155 << 0 << 0;
}

void TstTrayRecord::productLoading()
{
    QFETCH(int, customer);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(QString, lid);
    QFETCH(QString, bottom);
    QFETCH(int, hold);
    QFETCH(int, lidType);
    QFETCH(int, bottomType);
    Zone z(config(customer));
    HoldingMenu m = menu();
    m.rows[1].lowerTemp = lower;
    m.rows[1].upperTemp = upper;
    m.rows[1].lidType = lid;
    m.rows[1].bottomType = bottom;
    z.zone->set_holdingMenu(m);
    TrayBarSc *t = z.tray();
    QSignalSpy holdSpy(t, &TrayBarSc::holdTemperatureChanged);
    QSignalSpy loaded(t, &TrayBarSc::sendActionTrayLoadProduct);
    t->loadProduct(false);
    QCOMPARE(t->get_productId(), 11);
    QCOMPARE(t->get_productName(), QStringLiteral("Patty"));
    QCOMPARE(t->get_holdTemperature(), hold);
    QCOMPARE(t->get_lidType(), lidType);
    QCOMPARE(t->get_bottomType(), bottomType);
    QCOMPARE(t->get_groupID(), 0);
    QVERIFY(!t->get_groupPList().isValid());
    QCOMPARE(t->get_timerForeColor(), QStringLiteral("white"));
    QCOMPARE(loaded.at(0), (QList<QVariant>{11, true}));
    t->loadProduct(false); // the same again still re-states the hold temperature
    QCOMPARE(holdSpy.size(), 2);
    t->languageChanged(1);
    QCOMPARE(t->get_productName(), QStringLiteral("es-Patty"));
    // Index 9 lies past the end of the names, so the tray falls back to Patty.
    t->languageChanged(9);
    QCOMPARE(t->get_productName(), QStringLiteral("Patty"));
    // A language the menu left blank shows the English name, not an empty tray.
    m.rows[1].namesList = QStringList{QStringLiteral("Patty"), QString(), QStringLiteral("fr-Patty")};
    // With name cleared too, the first entry of namesList is the only place in this row that still
    // says Patty.
    m.rows[1].name = QString();
    z.zone->set_holdingMenu(m);
    t->languageChanged(1);
    QCOMPARE(t->get_productName(), QStringLiteral("Patty"));
}

void TstTrayRecord::groupMembers()
{
    Zone z(config(1));
    z.zone->set_currentDayPart(1);
    TrayBarSc *t = z.tray(1); // bin 1 holds the Breakfast group in day part 1
    t->loadProduct(false);
    QCOMPARE(t->get_groupID(), 50);
    QCOMPARE(t->get_groupIndex(), 1); // the default member
    QCOMPARE(t->get_productId(), 12);
    QCOMPARE(t->get_groupPList().toStringList(), (QStringList{"11", "12"}));
    // The index picks from productList: 1 gave product 12, 0 gives product 11.
    t->loadSubProduct(0);
    QCOMPARE(t->get_productId(), 11);
    t->loadProduct(false); // same product: the member stays
    QCOMPARE(t->get_productId(), 11);
    QSignalSpy records(t, &TrayBarSc::holdingUpdateSignal);
    t->holdingActivityUpdate(TS::HOLD_ACTIVITY_PRODUCT_CHANGED);
    const trayInfo ti = records.at(0).at(0).value<trayInfo>();
    QCOMPARE(int(ti.isGroup), 1);
    // For a group the record carries the group's id, 50, not the product's 11. A single product
    // puts its own id there, as activityRecords shows.
    QCOMPARE(int(ti.groupId), 50);
    QCOMPARE(int(ti.groupIndex), 0);
    // A default outside the members shows member 0.
    HoldingMenu m = menu();
    m.rows[4].defaultIndex = 7;
    z.zone->set_holdingMenu(m);
    // Two members allow indexes 0 and 1, so neither the tray's old index 5 nor the default 7 is
    // usable.
    t->set_groupIndex(5);
    t->loadProduct(false);
    QCOMPARE(t->get_groupIndex(), 0);
    QCOMPARE(t->get_productId(), 11);
}

void TstTrayRecord::panIdText()
{
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    QSignalSpy text(t, &TrayBarSc::panIdStrChanged);
    // The text is lowercase hex without leading zeros, and id 0 gives an empty text instead of
    // "0".
    t->set_panId(0x00ABCDEF12ULL);
    QCOMPARE(t->get_panIdStr(), QStringLiteral("abcdef12"));
    t->set_panId(0x00ABCDEF12ULL);
    QCOMPARE(text.size(), 1);
    t->set_panId(0);
    QCOMPARE(t->get_panIdStr(), QString());
}

void TstTrayRecord::slotsAreInvokable()
{
    // The setters reach the meta-object: the other display sets them by name.
    const QMetaObject *mo = &TrayBarSc::staticMetaObject;
    // indexOfSlot returns -1 unless a slot with exactly this signature exists. A setter turned
    // into a plain method would still compile for direct callers, but this lookup would miss it.
    QVERIFY(mo->indexOfSlot("set_trayState(int)") >= 0);
    QVERIFY(mo->indexOfSlot("set_holdTime(int)") >= 0);
    QVERIFY(ZoneManager::staticMetaObject.indexOfSlot("set_ecoModeEnabled(bool)") >= 0);
}

void TstTrayRecord::productFromModelRow()
{
    const QVariantMap row{{"id", 50},
                          {"groupID", 50},
                          {"productList", QStringList{"11", "12"}},
                          {"default", 1},
                          {"namesList", QStringList{"Breakfast", "Desayuno"}},
                          {"name", "Breakfast"},
                          {"holdTime", 1200},
                          {"lowerTemp", 150},
                          {"upperTemp", 170},
                          {"lidType", "Vented"},
                          {"timerColor", "#00ff00"}};
    const HoldingProduct p = HoldingProduct::fromRowMap(row);
    QCOMPARE(p.groupID, 50);
    QCOMPARE(p.productList, (QStringList{"11", "12"}));
    QCOMPARE(p.defaultIndex, 1);
    QCOMPARE(p.namesList.value(1), QStringLiteral("Desayuno"));
    QCOMPARE(p.holdTime, 1200);
    QCOMPARE(p.upperTemp, 170);
    QCOMPARE(p.panSize, 1);          // absent: the model's defaults
    QCOMPARE(p.targetFanSpeed, -1);
    QCOMPARE(p.timerColor, QStringLiteral("#00ff00"));
    HoldingMenu m;
    m.rows << HoldingProduct() << p;
    m.rows[0].id = 0;
    QCOMPARE(m.rowOf(50), 1);
    QCOMPARE(m.rowOf(99), 0); // unknown ids look up the empty row
    // This menu has no day parts at all; the lookup must answer 0 rather than index an empty list.
    QCOMPARE(m.productOnBin(4, 0), 0);
}

QTEST_GUILESS_MAIN(TstTrayRecord)
#include "tst_trayrecord.moc"
