// Cabinet configuration of the application object: presets, the personality
// file in a temporary "/root/", map lists, options and conversions.
#include "cabinetmanager.h"
#include "hccfixture.h"
#include "fakemodbuswidget.h" // completes the slave's view pointer
#include "modbusfakeslave.h"
#include "krtdefs.h"
#include "testsupport.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <QDir>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>
#include <climits>

namespace {

// An empty list gives an empty string, so a row that expects no map at all simply holds "".
QString join(const QList<int> &l)
{
    QStringList s;
    for (int v : l)
        s << QString::number(v);
    return s.join(QLatin1Char(' '));
}

// Each board prints as its two zones, for example "8-9". A pair that names one zone twice, such as
// "0-0", is kept as it is.
QString join(const QList<ioBoardToZone_struct> &l)
{
    QStringList s;
    for (const auto &b : l)
        s << QStringLiteral("%1-%2").arg(b.firstZone).arg(b.secondZone);
    return s.join(QLatin1Char(' '));
}

// A null table gives an empty string, because the loop tests the pointer before it reads. The
// length is taken on trust from the caller, so n must not exceed the entries the table really has.
QString join(const int *table, int n)
{
    QStringList s;
    for (int i = 0; table && i < n; ++i)
        s << QString::number(table[i]);
    return s.join(QLatin1Char(' '));
}

// Property names, looked up by name in presets(). Their order fixes the order of the numbers in
// every "values" string, so a name added here needs a number at the same place in each row. All
// pieces but the last end in a space: without it two names would run together, and a space at the
// very end would add an empty name to the split.
const char *const kPresetColumns =
    "uiRole cabinetConfiguration numberOfZones zonesPerRow traysPerZone numberOfRows traysPerCabinet "
    "numOfTempProbes hasMirrorDisplay hasSecondaryDisplay tempHandling tempLayout isIndividualDpSelectable "
    "singleColumnUnit verticalFlip nfcEnabled zoneViewType iAmMaster mirrorDisplay orientationPortrait "
    "pressGoDockPosition hasFan pressGoBannerEnable perBinTemps tempRangeErrorDisable zones2handle "
    "zones2handleStart powerSourceChoice powerSource";

} // namespace

// A plain root object, so the document needs no other QML module.
class EnumProbe : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant v MEMBER m_v)
public:
    // Filled by the QML document through the MEMBER property and read back with property("v"), so
    // neither a getter nor a setter is needed.
    QVariant m_v;
};

// Qt Test runs each private slot as a test and calls the slot with the same name plus "_data"
// first to fill its rows. Each test builds its own CabinetManager, so no state passes from one row
// to the next. Tests that call configureCabinet() create a TempRoot before the manager, so that
// the search for personality files happens in an empty temporary tree and not in the real
// "/root/".
class TestCabinetConfig : public QObject
{
    Q_OBJECT
private slots:
    void presets_data();
    void presets();
    void settersEmitOnChangeOnly();
    void conversions_data();
    void conversions();
    void uiid_data();
    void uiid();
    void traysOnThisUI();
    void personalityAccepted();
    void personalityVersion1();
    void personalityChoice_data();
    void personalityChoice();
    void personalityMaps_data();
    void personalityMaps();
    void options_data();
    void options();
    void qmlSeesEnums();
    void setBinToTray_data();
    void setBinToTray();
};

// One row per ID-connector value. The values must be streamed in the order and with the exact
// types of the columns added here. Example from id 33: the string starts "1 7 4 1 2 4 8", which
// means role 1, configuration 7, 4 zones, 1 zone per row, 2 trays per zone, 4 rows and 4 * 2 = 8
// trays. In all rows syncNeeded is true just where iAmMaster is 1 and a mirror or secondary
// display is present.
void TestCabinetConfig::presets_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("values"); // in the order of kPresetColumns, bools as 0/1
    QTest::addColumn<bool>("syncNeeded");
    QTest::addColumn<int>("traysOnThisUI");
    QTest::addColumn<QString>("mio2uit");
    QTest::addColumn<QString>("ui2mioZone");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("binTemps");
    QTest::addColumn<QString>("ioBoards");
    QTest::addColumn<QString>("nfc");
    QTest::addColumn<QString>("positions");

    const QString mio5x4 = "16 17 14 15 12 13 6 7 4 5 18 19 10 11 8 9 2 3 0 1";
    // In each row the ui2mioZone list is the mio2uit list read in pairs and halved: 16 17 14 15 12
    // 13 becomes 8 7 6. Change one and the other has to follow.
    const QString zones5x4 = "8 7 6 3 2 9 5 4 1 0";
    const QString temps5x4 = "190 195 170 175 150 155 130 135 110 115 200 205 180 185 160 165 140 145 120 125";
    const QString five = "8-9 3-4 6-7 1-2 0-5";
    const QString all20 = "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19";
    const QString pos5x4 = "16 17 12 13 8 9 4 5 0 1 18 19 14 15 10 11 6 7 2 3";
    // Ten entries for a cabinet of twenty trays: two for each of the five zones, although a zone
    // has four trays. The temperatures below have the same length, while the position table still
    // covers all twenty.
    const QString mio5x4Qeb = "8 9 6 7 4 5 2 3 0 1";
    const QString temps5x4Qeb = "110 110 130 130 150 150 180 180 200 200";
    // The two middle pairs are swapped, so slots 2 and 3 belong to bins 4 and 5, and slots 4 and 5
    // to bins 2 and 3.
    const QString crossed = "0 1 4 5 2 3 6 7";
    //                  uiRole cfg zones zpr tpz rows tpc probes mir sec th tl dp 1col vf nfc zv mst mird port dock fan ban pbt tre z2h z2hs psc ps
    QTest::newRow("1 5x4 primary")
        << 1 << "1 10 10 1 2 5 20 20 0 1 1 1 1 0 0 1 0 1 0 0 0 0 0 0 0 5 0 0 120" << true << 10 << mio5x4 << zones5x4
        << zones5x4 << temps5x4 << five << all20 << pos5x4;
    // This display handles zones 5 to 9, hence 5 for both zones2handle and zones2handleStart. Its
    // own hasSecondaryDisplay is 0; role 2 is what halves the 20 trays to 10. The board list is
    // empty, as in the mirror rows.
    QTest::newRow("2 5x4 secondary")
        << 2 << "2 10 10 1 2 5 20 0 0 0 1 1 1 0 0 1 0 0 0 0 0 0 0 0 0 5 5 0 120" << false << 10 << mio5x4 << zones5x4
        << zones5x4 << temps5x4 << "" << all20 << pos5x4;
    // Five zones do not divide into pairs, so the third board carries zone 0 twice as "0-0". The
    // 5x4QEB primary has the same list.
    QTest::newRow("32 5x2 primary")
        << 32 << "0 10 5 1 2 5 10 10 0 0 1 1 0 1 0 1 0 1 0 1 1 0 0 0 0 5 0 0 120" << false << 10
        << "8 9 2 3 6 7 0 1 4 5" << "4 1 3 0 2" << "4 1 3 0 2" << "110 115 130 135 150 155 180 185 200 205"
        << "1-3 2-4 0-0" << "0 1 2 3 4 5 6 7 8 9" << "8 9 6 7 4 5 2 3 0 1";
    QTest::newRow("33 4x2 primary")
        << 33 << "1 7 4 1 2 4 8 8 1 0 0 2 0 1 0 0 0 1 0 1 1 1 1 0 0 4 0 0 208" << true << 8 << "6 7 4 5 2 3 0 1"
        << "3 2 1 0" << "3 2 1 0" << "200 200 180 180 150 150 130 130" << "0-1 2-3" << "" << "6 7 4 5 2 3 0 1";
    // Same cabinet as id 33, but here mirrorDisplay is 1 while iAmMaster and hasMirrorDisplay are
    // 0, and there are no boards. The test temperatures differ too: one per bin instead of one per
    // pair.
    QTest::newRow("34 4x2 mirror")
        << 34 << "3 7 4 1 2 4 8 0 0 0 0 0 0 1 0 0 0 0 1 1 1 1 1 0 0 4 0 0 208" << false << 8 << "6 7 4 5 2 3 0 1"
        << "3 2 1 0" << "3 2 1 0" << "200 190 180 170 160 150 140 130" << "" << "" << "6 7 4 5 2 3 0 1";
    QTest::newRow("36 5x4QEB primary")
        << 36 << "1 5 5 1 4 5 20 10 1 0 0 0 0 1 1 0 0 1 0 0 0 1 0 0 0 5 0 1 208" << true << 20 << mio5x4Qeb
        << "4 3 2 1 0" << "4 3 2 1 0" << temps5x4Qeb << "1-3 2-4 0-0" << "" << pos5x4;
    QTest::newRow("40 5x4QEB mirror")
        << 40 << "3 5 5 1 4 5 20 0 0 0 0 0 0 1 1 0 0 0 1 0 0 1 0 0 0 5 0 0 208" << false << 20 << mio5x4Qeb
        << "4 3 2 1 0" << "4 3 2 1 0" << temps5x4Qeb << "" << "" << pos5x4;
    // The position table has eight entries though the cabinet has four trays. The zeros at the end
    // belong to the expected result, because the comparison runs over productLocationMapSize().
    QTest::newRow("17 2x2 primary")
        << 17 << "1 8 2 1 2 2 4 4 1 0 1 1 0 1 0 1 0 1 0 1 1 0 0 1 0 2 0 0 120" << true << 4 << "2 3 0 1" << "1 0"
        << "1 0" << "200 180 150 130" << "0-1" << "0 1 2 3" << "2 3 0 1 0 0 0 0";
    QTest::newRow("18 2x2 mirror")
        << 18 << "3 8 2 1 2 2 4 0 0 0 1 1 0 1 0 1 0 0 1 1 1 0 0 1 0 2 0 0 120" << false << 4 << "2 3 0 1" << "1 0"
        << "1 0" << "200 180 150 130" << "" << "0 1 2 3" << "2 3 0 1 0 0 0 0";
    QTest::newRow("9 2x4 primary")
        << 9 << "1 9 4 2 2 2 8 8 1 0 1 1 0 1 0 1 0 1 0 0 1 0 0 1 0 4 0 0 120" << true << 8 << "0 1 2 3 4 5 6 7"
        << "0 1 2 3" << "0 1 2 3" << "200 190 180 170 160 150 140 130" << "0-1 2-3" << crossed << "4 5 6 7 0 1 2 3";
    QTest::newRow("10 2x4 mirror")
        << 10 << "3 9 4 2 2 2 8 0 0 0 1 1 0 1 0 1 0 0 1 0 1 0 0 1 0 4 0 0 120" << false << 8 << "0 1 2 3 4 5 6 7"
        << "0 1 2 3" << "0 1 2 3" << "200 190 180 170 160 150 140 130" << "" << crossed << "4 5 6 7 0 1 2 3";
    QTest::newRow("20 3x2 primary")
        << 20 << "1 1 3 1 2 3 6 6 1 0 0 2 0 1 0 0 0 1 0 1 1 1 1 0 1 3 0 0 120" << true << 6 << "4 5 2 3 0 1"
        << "2 1 0" << "2 1 0" << "110 110 130 130 150 150" << "0-1 2-3 4-5" << "" << "4 5 2 3 0 1";
    // Unlike the other mirror rows, this one expects the same probe count as its primary, 6 and
    // not 0.
    QTest::newRow("24 3x2 mirror")
        << 24 << "3 1 3 1 2 3 6 6 0 0 0 2 0 1 0 0 0 0 1 1 1 1 1 0 1 3 0 0 120" << false << 6 << "4 5 2 3 0 1"
        << "2 1 0" << "2 1 0" << "110 110 130 130 150 150" << "" << "" << "4 5 2 3 0 1";
    // An id without a preset of its own. It has a full reader list although nfcEnabled is 0, so it
    // shows that the list alone does not produce a polling plan. It also has a secondary display
    // without being master, and syncNeeded stays false.
    QTest::newRow("0 default branch")
        << 0 << "1 10 10 1 2 5 20 0 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 5 0 0 120" << false << 10
        << "16 17 12 13 8 9 4 5 0 1 18 19 14 15 10 11 6 7 2 3" << "8 6 4 2 0 9 7 5 3 1" << "8 9 6 7 4 5 2 3 0 1"
        << "190 190 170 170 150 150 130 130 110 110 200 200 180 180 160 160 140 140 120 120" << five << all20
        << pos5x4;
}

// No personality file: the ID-connector value alone decides, the cabinet is
// not configured and every list comes from the preset.
void TestCabinetConfig::presets()
{
    QFETCH(int, id);
    QFETCH(QString, values);
    KrtTest::TempRoot root;
    CabinetManager cm;
    // The first argument stands for the program name, which is not read as an option.
    cm.configureCabinet(id, {QStringLiteral("krtlfb")});

    const QStringList names = QString::fromLatin1(kPresetColumns).split(QLatin1Char(' '));
    const QStringList expected = values.split(QLatin1Char(' '));
    // Comes before the loop, because a missing or extra number would shift all later columns and
    // could index past the end of the shorter list.
    QCOMPARE(expected.size(), names.size());
    // Both sides go through toInt(), so booleans compare as 0 and 1 and one string can carry all
    // columns. The message names the property, since the line number would be the same for every
    // column.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(cm.property(names.at(i).toLatin1()).toInt() == expected.at(i).toInt(),
                 qPrintable(QStringLiteral("%1 is %2, not %3")
                                .arg(names.at(i), cm.property(names.at(i).toLatin1()).toString(), expected.at(i))));
    QCOMPARE(cm.get_orientationId(), id);
    QCOMPARE(cm.get_isConfigured(), false);
    QCOMPARE(cm.get_idErrorMsg(), QStringLiteral("Invalid ID connector!\n%1").arg(id));
    // QTEST compares with the column of the given name in the current row, so these columns need
    // no QFETCH.
    QTEST(cm.syncNeeded(), "syncNeeded");
    QTEST(cm.traysOnThisUI(), "traysOnThisUI");
    QTEST(join(cm.mio2uitMap), "mio2uit");
    QTEST(join(cm.ui2mioZoneMap), "ui2mioZone");
    QTEST(join(cm.zoneMap), "zone");
    QTEST(join(cm.binTestTemps), "binTemps");
    QTEST(join(cm.ioBoardToZoneMap), "ioBoards");
    QTEST(join(cm.nfcMap), "nfc");
    QTEST(join(cm.productLocationMap, cm.productLocationMapSize()), "positions");
    // The start values that no preset touches.
    QCOMPARE(cm.get_customerId(), 1);
    QCOMPARE(cm.get_numIOBoards(), 1);
    QVERIFY(cm.get_shelfNumbersEnable());
    // The readers' plan carries the trays that nfcMap lists.
    const FileID::NfcPollInfo *plan = cm.get_nfcPollingInfo();
    // Only the presence of a plan is compared: it must be null exactly when the readers are
    // disabled, also for id 0, whose nfcMap lists twenty trays.
    QCOMPARE(plan != nullptr, cm.get_nfcEnabled());
}

// Every configuration and state property: a new value emits exactly once
// with that value, the stored value emits nothing.
void TestCabinetConfig::settersEmitOnChangeOnly()
{
    CabinetManager cm;
    const QMetaObject *mo = cm.metaObject();
    // The configuration properties are the ones of the two property tables.
#define KRT_TEST_NAME(T, N, D) #N,
    // flashDriveMounted has a hand-written setter (it logs each change).
    const char *const names[] = {KRT_CABINET_PROPERTIES(KRT_TEST_NAME) KRT_CABINET_SILENT_PROPERTIES(KRT_TEST_NAME)
                                     "flashDriveMounted"};
#undef KRT_TEST_NAME
    int checked = 0;
    for (const char *name : names) {
        // An unknown name gives index -1 and thereby an invalid property, which the next check
        // reports by name.
        const QMetaProperty p = mo->property(mo->indexOfProperty(name));
        QVERIFY2(p.isValid() && p.hasNotifySignal() && p.isWritable(), name);
        const QVariant old = p.read(&cm);
        // The new value must differ from the stored one whatever that is: booleans are inverted,
        // the rest are read as numbers and raised by 7.
        const QVariant next = p.userType() == QMetaType::Bool ? QVariant(!old.toBool()) : QVariant(old.toInt() + 7);
        QSignalSpy spy(&cm, p.notifySignal());
        // The same value is written twice before the count is read. A count of 0 would mean that
        // the change was not announced, a count of 2 that the setter also emits for an equal
        // value.
        QVERIFY(p.write(&cm, next));
        QVERIFY(p.write(&cm, next));
        QVERIFY2(spy.count() == 1, p.name());
        // A signal with a parameter must carry the new value. Signals without one are accepted for
        // the two properties named below and for no other.
        if (p.notifySignal().parameterCount() == 1)
            QCOMPARE(spy.at(0).at(0), next);
        else
            QVERIFY2(qstrcmp(p.name(), "screenCleanModeEnable") == 0 || qstrcmp(p.name(), "timerColorEnable") == 0,
                     p.name());
        ++checked;
    }
    // Pins the number of names in the list. A property added to or taken from the tables needs a
    // new number here, so the list cannot shrink unnoticed.
    QCOMPARE(checked, 65);
    // The loop above would pass for a boolean as well, so the type is checked on its own: this
    // option has more than two values, and the personality test reads a 2 from it.
    QCOMPARE(mo->property(mo->indexOfProperty("discardText")).userType(), int(QMetaType::Int));
    // Set to false before the spy exists, so that the first call below is a change regardless of
    // the start value and the second is not.
    cm.set_holdRestoreReady(false);
    QSignalSpy ready(&cm, &CabinetManager::holdRestoreReadyChanged);
    cm.set_holdRestoreReadyTrue();
    cm.set_holdRestoreReadyTrue();
    QCOMPARE(ready.count(), 1);
}

void TestCabinetConfig::conversions_data()
{
    QTest::addColumn<bool>("toCelsius");
    QTest::addColumn<int>("in");
    QTest::addColumn<int>("out");
    // Direction (1 is to Celsius), input, result. The results are rounded to the nearest whole
    // degree on both sides of zero: 33 F is 0.56 C and gives 1, 31 F is -0.56 C and gives -1, 40 F
    // is 4.44 C and gives 4. The other way, -1 C is 30.2 F and gives 30, and 37 C is 98.6 F and
    // gives 99. INT_MAX must stay at INT_MAX instead of overflowing in the multiplication.
    const int rows[][3] = {{1, 32, 0},    {1, 33, 1},   {1, 0, -18},   {1, 212, 100}, {1, 31, -1},  {1, 40, 4},
                           {1, 42, 6},    {1, 22, -6},  {1, -40, -40}, {1, 165, 74},  {0, 0, 32},   {0, -1, 30},
                           {0, 100, 212}, {0, 37, 99},  {0, -18, 0},   {0, -3, 27},   {0, 74, 165}, {0, INT_MAX, INT_MAX}};
    for (const auto &r : rows)
        QTest::addRow("%s %d", r[0] ? "F->C" : "C->F", r[1]) << bool(r[0]) << r[1] << r[2];
}

void TestCabinetConfig::conversions()
{
    QFETCH(bool, toCelsius);
    QFETCH(int, in);
    QFETCH(int, out);
    CabinetManager cm;
    QCOMPARE(toCelsius ? cm.convertToCelsius(in) : cm.convertToFahrenheit(in), out);
}

// The valid list holds the ids with a preset and also 25, the id that stands for a file. The
// refused ones include direct neighbours of valid ids and -25, which must not pass as 25.
void TestCabinetConfig::uiid_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("valid");
    for (int id : {1, 2, 9, 10, 17, 18, 20, 24, 25, 32, 33, 34, 36, 40})
        QTest::addRow("%d", id) << id << true;
    for (int id : {0, 3, 19, 41, -1, -25})
        QTest::addRow("%d", id) << id << false;
}

void TestCabinetConfig::uiid()
{
    QFETCH(int, id);
    KrtTest::TempRoot root;
    CabinetManager cm;
    // The argument list is empty here, without even a program name, and configureCabinet() has to
    // cope with that.
    cm.configureCabinet(id, {});
    QTEST(cm.uiidIsValid(), "valid");
    // Being valid does not mean having a preset: 25 passes the check above and still ends with the
    // default of ten zones.
    if (id == CabinetManager::UIID_FILE_ID)
        QCOMPARE(cm.get_numberOfZones(), 10); // 25 without a file: the default branch
}

// Sets the inputs directly, without a preset. The trays are halved if there is a secondary display
// or if this is the secondary one (role 2); a mirror (role 3) shows all of them.
void TestCabinetConfig::traysOnThisUI()
{
    CabinetManager cm;
    cm.set_traysPerCabinet(20);
    cm.set_hasSecondaryDisplay(true);
    QCOMPARE(cm.get_numberOfTraysOnThisUI(), 10);
    cm.set_hasSecondaryDisplay(false);
    cm.set_uiRole(3);
    QCOMPARE(cm.get_numberOfTraysOnThisUI(), 20);
    // An odd count shows the whole-number division: 5 / 2 gives 2. The secondary display is off by
    // now, so role 2 alone causes the halving.
    cm.set_traysPerCabinet(5);
    cm.set_uiRole(2);
    QCOMPARE(cm.get_numberOfTraysOnThisUI(), 2);
}

// The connector value is 0, which is no valid id, so an orientation id of 33 and an empty error
// text can only come from the file.
void TestCabinetConfig::personalityAccepted()
{
    KrtTest::TempRoot root;
    QVERIFY(QFile::copy(QStringLiteral(KRT_FIXTURE_DIR "/CFG_4x2_v9.hcc"), root.path("/root/CFG_4x2.hcc")));
    CabinetManager cm;
    cm.configureCabinet(0, {});
    QVERIFY(cm.get_isConfigured());
    QCOMPARE(cm.get_idErrorMsg(), QString());
    QCOMPARE(cm.get_orientationId(), 33);
    QVERIFY(cm.uiidIsValid());
    // Compared as variants and not through toInt(). Several values differ on purpose from what a
    // manager without a file reports: customerId 3 instead of 1, numIOBoards 2 instead of 1, and
    // shelfNumbersEnable false instead of true.
    const QVariantMap expected = {
        {"uiRole", 1}, {"cabinetConfiguration", 7}, {"numberOfZones", 4}, {"traysPerCabinet", 8},
        {"hasMirrorDisplay", true}, {"iAmMaster", true}, {"singleColumnUnit", true}, {"tempLayout", 2},
        {"startingShelfNumber", 2}, {"discardFlash", true}, {"discardText", 2}, {"haccpEnabled", true},
        {"productIdDisplayEnable", true}, {"shelfNumbersEnable", false}, {"customerId", 3}, {"maxCurrent", 16},
        {"controlBoardType", 0}, {"numIOBoards", 2}, {"topTempOffset", 3}, {"bottomTempOffset", -2},
        {"topHeaterResistance", 48}, {"bottomHeaterResistance", 52}, {"linkedUseFirst", true},
        {"screenCleanModeEnable", true}, {"timerColorEnable", true}, {"powerSource", 208},
        {"viewZoneTemperatureEnable", true}, {"tempRangeErrorDisable", false}, {"numOfTempProbes", 8}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(cm.property(it.key().toLatin1()) == it.value(), qPrintable(it.key()));
    QVERIFY(cm.syncNeeded());
    // These three lists equal the ones expected for preset 33. The reader map below does not: that
    // preset has none.
    QCOMPARE(join(cm.mio2uitMap), QStringLiteral("6 7 4 5 2 3 0 1"));
    QCOMPARE(join(cm.ioBoardToZoneMap), QStringLiteral("0-1 2-3"));
    QCOMPARE(join(cm.binTestTemps), QStringLiteral("200 200 180 180 150 150 130 130"));
    // The file's own reader map: poll step 1, then poll step 2.
    QCOMPARE(join(cm.nfcMap), QStringLiteral("0 2 4 6 1 3 5 7"));
    // Eight positions from the file; the other trays keep their own.
    QCOMPARE(cm.productLocationMapSize(), 8);
    // Reads all 20 entries and not just the 8 that count. The table therefore has to keep at least
    // 20 integers even when the file supplies fewer, and entries 8 to 19 hold their own index.
    QCOMPARE(join(cm.productLocationMap, 20), QStringLiteral("6 7 4 5 2 3 0 1 8 9 10 11 12 13 14 15 16 17 18 19"));
}

void TestCabinetConfig::personalityVersion1()
{
    KrtTest::TempRoot root;
    QVERIFY(QFile::copy(QStringLiteral(KRT_FIXTURE_DIR "/CFG_4x2_v1.hcc"), root.path("/root/ui.hcc")));
    CabinetManager cm;
    cm.configureCabinet(0, {});
    QVERIFY(cm.get_isConfigured());
    // Keys that a version-1 file lacks arrive as the record's start values.
    QCOMPARE(cm.get_customerId(), 0);
    QCOMPARE(cm.get_startingShelfNumber(), 0);
    QCOMPARE(cm.get_controlBoardType(), 1);
    QVERIFY(!cm.get_haccpEnabled());
}

// Each entry of "files" is split at its first '=' only, so the edits may contain further ones:
// "c.hcc=numberOfZones=11;nfcEnabled=false" is the file c.hcc with two edits. Nothing after the
// '=' means the unedited fixture. An empty logLine leaves the log unchecked.
void TestCabinetConfig::personalityChoice_data()
{
    QTest::addColumn<QStringList>("files"); // name=edits separated by ';', "bad" for broken JSON, "/" for a folder
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("logLine");
    // The extension is matched without regard to case.
    QTest::newRow("capital extension") << QStringList{"UI.HCC="} << true << "" << "File id : file name is: UI.HCC";
    // A version that is too high has its own error text, unlike the other refusals, which all
    // report an invalid file.
    QTest::newRow("version 10") << QStringList{"b.hcc=version=10"} << false
                                << "The configuration file must be version 9 or lower\nb.hcc"
                                << "File id : b.hcc has version 10, above 9";
    QTest::newRow("folder named like one") << QStringList{"x.hcc=/"} << false
                                           << "The configuration file is invalid:\nx.hcc" << "";
    // The good b.hcc does not step in for the broken a.hcc: only the first name in sorted order is
    // tried, and its failure leads straight to the preset.
    QTest::newRow("first by name is broken") << QStringList{"b.hcc=", "a.hcc=bad"} << false
                                             << "The configuration file is invalid:\na.hcc"
                                             << "File id : 2 personality files (a.hcc, b.hcc), taking the first by name";
    // The mirror image of the row above. b.hcc is written first, so the choice follows the name
    // and not the order of creation.
    QTest::newRow("first by name is good") << QStringList{"b.hcc=bad", "a.hcc="} << true << ""
                                           << "File id : file name is: a.hcc";
    QTest::newRow("eleven zones refused") << QStringList{"c.hcc=numberOfZones=11;nfcEnabled=false"} << false
                                          << "The configuration file is invalid:\nc.hcc"
                                          << "File id : c.hcc refused: numberOfZones 11 outside 1 to 10";
    QTest::newRow("no zone to handle refused") << QStringList{"c.hcc=zones2handle=0"} << false
                                               << "The configuration file is invalid:\nc.hcc"
                                               << "File id : c.hcc refused: zones2handle 0 outside 1 to 4";
    // Far too many zones as well, but the log line is the one for a file that could not be read,
    // not the range message of the two rows above.
    QTest::newRow("reader map beyond its limits refused")
        << QStringList{"c.hcc=orientationId=25;numberOfZones=25"} << false
        << "The configuration file is invalid:\nc.hcc" << "File id : c.hcc is incomplete or unreadable";
    // "ui.hcc.bak" contains the extension but does not end in it. Without a candidate the error
    // speaks of the ID connector instead of a file.
    QTest::newRow("other files only") << QStringList{"config.txt=", "ui.hcc.bak="} << false
                                      << "Invalid ID connector!\n17" << "FileID not found";
}

// Refused files fall back to the preset of the ID connector (17 here).
void TestCabinetConfig::personalityChoice()
{
    QFETCH(QStringList, files);
    QFETCH(bool, configured);
    QFETCH(QString, error);
    QFETCH(QString, logLine);
    KrtTest::TempRoot root;
    for (const QString &f : files) {
        // Section 0 is the file name; the next line takes everything from section 1 on and so
        // keeps the '=' signs inside the edits.
        const QString name = f.section(QLatin1Char('='), 0, 0);
        const QString edits = f.section(QLatin1Char('='), 1);
        if (edits == QLatin1String("/"))
            QDir().mkpath(root.path("/root/" + name));
        else if (edits == QLatin1String("bad"))
            root.write("/root/" + name, "{ not json");
        else
            root.write("/root/" + name,
                       HccFixture::text(HccFixture::edited(HccFixture::load("CFG_4x2_v9.hcc"),
                                                           edits.split(QLatin1Char(';'), Qt::SkipEmptyParts))));
    }
    CabinetManager cm;
    // Started after the files are written and stopped before the checks, so that it holds the
    // output of configureCabinet() alone.
    KrtTest::LogCapture log;
    cm.configureCabinet(17, {});
    log.stop();
    QCOMPARE(cm.get_isConfigured(), configured);
    QCOMPARE(cm.get_idErrorMsg(), error);
    if (!logLine.isEmpty())
        QVERIFY2(log.lines().contains(logLine), qPrintable(log.lines().join(QLatin1Char('\n'))));
    // The ids and zone counts of the fixture (33 with 4 zones) and of preset 17 (2 zones) differ,
    // so these two lines show which source was used.
    QCOMPARE(cm.get_orientationId(), configured ? 33 : 17);
    QCOMPARE(cm.get_numberOfZones(), configured ? 4 : 2);
    if (!configured) // the preset's readers, not the refused file's map
        QCOMPARE(join(cm.nfcMap), QStringLiteral("0 1 2 3"));
}

// Every row edits the accepted 4x2 file and must still be accepted; just the derived maps and
// counts change.
void TestCabinetConfig::personalityMaps_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("nfc");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("finalTrays");
    // Configuration 10 is the linear one with 20 trays. Its reader list runs straight to 19,
    // although the file says 10 trays and the final count is 8.
    QTest::newRow("linear, secondary display")
        << QStringList{"cabinetConfiguration=10", "traysPerCabinet=10", "hasSecondaryDisplay=true", "numberOfZones=4"}
        << "0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19" << 8 << 8;
    // The reader order follows the id in the file: id 9 brings the crossed order that preset 9 has
    // too.
    QTest::newRow("scheme of the file's id") << QStringList{"orientationId=9", "zonesPerRow=2", "numberOfRows=2"}
                                             << "0 1 4 5 2 3 6 7" << 8 << 8;
    // One position more than the table of 20 can take. The whole list is dropped rather than cut,
    // and the file remains valid.
    QTest::newRow("21 positions: no table")
        << QStringList{"productLocationMap=[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,0]"}
        << "0 2 4 6 1 3 5 7" << 0 << 8;
    QTest::newRow("no positions: no table") << QStringList{"productLocationMap=[]"} << "0 2 4 6 1 3 5 7" << 0 << 8;
    // The 3 from the file is replaced by 4 zones * 2 trays = 8. With the readers off the map is
    // empty, although the file has one.
    QTest::newRow("tray count from zones, not the file") << QStringList{"traysPerCabinet=3", "nfcEnabled=false"} << ""
                                                         << 8 << 8;
}

void TestCabinetConfig::personalityMaps()
{
    QFETCH(QStringList, edits);
    KrtTest::TempRoot root;
    root.write("/root/ui.hcc", HccFixture::text(HccFixture::edited(HccFixture::load("CFG_4x2_v9.hcc"), edits)));
    CabinetManager cm;
    cm.configureCabinet(0, {});
    QVERIFY(cm.get_isConfigured());
    QTEST(join(cm.nfcMap), "nfc");
    QTEST(cm.productLocationMapSize(), "positions");
    // The pointer and the size must agree: no entries means a null table and the other way round,
    // so a caller may test either.
    QCOMPARE(cm.productLocationMap == nullptr, cm.productLocationMapSize() == 0);
    QTEST(cm.get_traysPerCabinet(), "finalTrays");
}

// A scale is one digit, a point and at least one more digit, written directly behind -sx or -sy.
// The malformed row breaks this in several ways: no point, two digits before it, nothing after it,
// a letter, a separate argument, trailing text. Each leaves the scale at 1.0.
void TestCabinetConfig::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    QTest::addColumn<bool>("single");
    QTest::newRow("none") << QStringList{} << 1.0 << 1.0 << false;
    QTest::newRow("-sx1.5 -sy1.25 -uiDebug") << QStringList{"-sx1.5", "-sy1.25", "-uiDebug"} << 1.5 << 1.25 << false;
    QTest::newRow("malformed scales")
        << QStringList{"-sx15", "-sx12.5", "-sx1.", "-sxa.5", "-sx", "1.5", "-sy1.5x"} << 1.0 << 1.0 << false;
    QTest::newRow("first match wins") << QStringList{"-sx0.75", "-sx1.5"} << 0.75 << 1.0 << false;
    QTest::newRow("-singledisplay") << QStringList{"-singledisplay"} << 1.0 << 1.0 << true;
    QTest::newRow("program name is no option") << QStringList{} << 1.0 << 1.0 << false;
}

void TestCabinetConfig::options()
{
    QFETCH(QStringList, args);
    QFETCH(bool, single);
    KrtTest::TempRoot root;
    // One row puts a real option in the place of the program name, where it must have no effect.
    // The others get a neutral name, so that their first option is not skipped.
    args.prepend(QTest::currentDataTag() == QLatin1String("program name is no option") ? QStringLiteral("-singledisplay")
                                                                                        : QStringLiteral("krtlfb"));
    CabinetManager cm;
    // Id 36 is a master with a mirror display, so without -singledisplay both flags below are true
    // and the option has something to switch off.
    cm.configureCabinet(36, args);
    QTEST(cm.uiScalingX(), "sx");
    QTEST(cm.uiScalingY(), "sy");
    QCOMPARE(cm.get_hasMirrorDisplay(), !single);
    QCOMPARE(cm.syncNeeded(), !single);
    // Dropping the mirror display must not take away the master role.
    QVERIFY(cm.get_iAmMaster());
    QCOMPARE(cm.get_uiDebug(), args.contains(QStringLiteral("-uiDebug")));
}

// The enumerations reach QML under the registered type names.
void TestCabinetConfig::qmlSeesEnums()
{
    // Uncreatable types still give QML access to their enumerations, which is all that is needed
    // here; the text is the error shown if a document tries to create one.
    qmlRegisterUncreatableType<KrtDefs>("KrtDefs", 1, 0, "KrtDefines", QStringLiteral("enumerations only"));
    qmlRegisterUncreatableType<CabinetManager>("CabinetManagerDefs", 1, 0, "CabmgrDefs",
                                               QStringLiteral("enumerations only"));
    qmlRegisterType<EnumProbe>("Probe", 1, 0, "EnumProbe");
    QQmlEngine engine;
    QQmlComponent c(&engine);
    c.setData("import Probe 1.0\nimport KrtDefs 1.0\nimport CabinetManagerDefs 1.0\n"
              "EnumProbe { v: [KrtDefines.CUSTOMER_ID_ZOR, KrtDefines.KRT_MAX_TIMER_SCREEN_CLEAING,"
              " KrtDefines.KRT_ZONE_TEMP_LAYOUT_TOP_BOTTOM, CabmgrDefs.SYSTEM_CONFIG_LINEAR20,"
              " CabmgrDefs.UIID_FILE_ID, CabmgrDefs.UIID_BAD_ID, CabmgrDefs.ZONE_ECO_MODE_TEMP,"
              " CabmgrDefs.PG_DOCK_POSITION_RIGHT] }",
              QUrl());
    // create() returns null if an import or a property fails, and the component then holds the
    // reason. The object is declared after the engine and is therefore destroyed before it.
    std::unique_ptr<QObject> o(c.create());
    QVERIFY2(o, qPrintable(c.errorString()));
    // Same order as in the document above. A name unknown to QML would read as undefined and not
    // as the number expected here.
    QCOMPARE(o->property("v").toList(), (QVariantList{3, 1440, 2, 10, 25, -1, 125, 3}));
}

// The first register is slot * 4 + 3, four words per slot. With 20 trays each reader has ten
// slots, so bin 13 is slot 3 of the second reader: 3 * 4 + 3 = 15. A slave has registers 0 to 69.
// With 40 trays a reader has twenty slots: bin 15 takes 63 to 66 and fits, bin 16 would need 67 to
// 70 and nothing is written.
void TestCabinetConfig::setBinToTray_data()
{
    QTest::addColumn<int>("trays");
    QTest::addColumn<int>("bin");
    QTest::addColumn<int>("pid");
    QTest::addColumn<int>("tid");
    QTest::addColumn<QString>("reader"); // empty: nothing written
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("map"); // the cabinet's nfcMap; empty: none
    QTest::newRow("20 trays, bin 3") << 20 << 3 << 1 << 2 << "nfcSim1" << 15 << "b80 100 0 2" << QString();
    QTest::newRow("20 trays, bin 13") << 20 << 13 << 1 << 2 << "nfcSim2" << 15 << "b80 100 0 2" << QString();
    QTest::newRow("20 trays, bin 20") << 20 << 20 << 1 << 2 << "" << 0 << "" << QString();
    QTest::newRow("negative bin") << 20 << -1 << 1 << 2 << "" << 0 << "" << QString();
    QTest::newRow("10 trays, bin 9") << 10 << 9 << 1 << 2 << "nfcSim1" << 39 << "b80 100 0 2" << QString();
    QTest::newRow("40 trays, bin 15 fits") << 40 << 15 << 1 << 2 << "nfcSim1" << 63 << "b80 100 0 2" << QString();
    QTest::newRow("40 trays, bin 16 beyond the registers") << 40 << 16 << 1 << 2 << "" << 0 << "" << QString();
    QTest::newRow("40 trays, bin 39 beyond the registers") << 40 << 39 << 1 << 2 << "" << 0 << "" << QString();
    QTest::newRow("emptied bin") << 20 << 0 << 0 << 0 << "nfcSim1" << 3 << "0 0 0 0" << QString();
    // The last two words are the tid with the high half first: 2 gives "0 2", and -1 gives "ffff
    // ffff" because the sign fills the upper half.
    QTest::newRow("ids widened with their sign") << 20 << 1 << -1 << -1 << "nfcSim1" << 7 << "9401 ffff ffff ffff" << QString();
    // Reader slots read as other bins (4x2, one reader: slot k is bin nfcMap[k]).
    const QString map4x2 = QStringLiteral("0,2,4,6,1,3,5,7");
    QTest::newRow("4x2, bin 6: slot 3") << 8 << 6 << 1 << 2 << "nfcSim1" << 15 << "b80 100 0 2" << map4x2;
    // Bin 3 stands at index 5 of the map, so its words begin at 5 * 4 + 3 = 23.
    QTest::newRow("4x2, bin 3: slot 5") << 8 << 3 << 1 << 2 << "nfcSim1" << 23 << "b80 100 0 2" << map4x2;
    // Bin 1 stands at index 10 of the map. The first ten indexes belong to the first reader, which
    // makes this slot 0 of the second one.
    QTest::newRow("20 trays in two readers, bin 1: second reader's slot 0")
        << 20 << 1 << 1 << 2 << "nfcSim2" << 3 << "b80 100 0 2"
        << QStringLiteral("0,2,4,6,8,10,12,14,16,18,1,3,5,7,9,11,13,15,17,19");
    QTest::newRow("4x2, bin 0: slot 0") << 8 << 0 << 1 << 2 << "nfcSim1" << 3 << "b80 100 0 2" << map4x2;
    // The map has seven entries and none is 7. A bin that is not found is skipped; its number is
    // not used as the slot instead.
    QTest::newRow("bin no slot is read as") << 8 << 7 << 1 << 2 << "" << 0 << "" << QStringLiteral("0,1,2,3,4,5,6");
}

void TestCabinetConfig::setBinToTray()
{
    QFETCH(int, trays);
    QFETCH(int, bin);
    QFETCH(int, pid);
    QFETCH(int, tid);
    QFETCH(QString, reader);
    QFETCH(int, first);
    QFETCH(QString, words);
    QFETCH(QString, map);
    CabinetManager cm;
    for (const QString &b : map.split(QLatin1Char(','), Qt::SkipEmptyParts))
        cm.nfcMap << b.toInt();
    // setBinToTray() is given no reader, so the slaves are tied to the manager here and get their
    // object names before the call.
    ModbusFakeSlave *sims[2] = {new ModbusFakeSlave(2, 70, &cm), new ModbusFakeSlave(3, 70, &cm)};
    sims[0]->setObjectName(QStringLiteral("nfcSim1"));
    sims[1]->setObjectName(QStringLiteral("nfcSim2"));
    // A fill value other than 0 makes written zeros visible, which the emptied bin depends on.
    for (ModbusFakeSlave *s : sims)
        for (int r = 0; r < 70; ++r)
            s->setHoldingRegister(r, 0x5555);
    // Has to precede the call, because the tray count decides how the bins are divided between the
    // readers.
    cm.set_traysPerCabinet(trays);
    cm.setBinToTray(bin, pid, tid);

    // Collects whatever no longer holds the fill value and remembers the first such register. Both
    // slaves are scanned, so a write to the wrong reader is noticed as well.
    for (ModbusFakeSlave *s : sims) {
        QStringList written;
        int at = -1;
        for (int r = 0; r < 70; ++r) {
            if (s->getHoldingRegister(r) == 0x5555)
                continue;
            if (at < 0)
                at = r;
            written << QString::number(s->getHoldingRegister(r), 16);
        }
        // Any reader but the expected one must be untouched. With an empty name in the row this
        // applies to both.
        if (s->objectName() != reader) {
            QVERIFY2(written.isEmpty(), qPrintable(s->objectName()));
            continue;
        }
        QCOMPARE(written.join(QLatin1Char(' ')), words); // none of the expected words is 0x5555
        QCOMPARE(at, first);
    }
}

// No GUI application is needed: the QML document has a plain QObject as its root and opens no
// window.
QTEST_GUILESS_MAIN(TestCabinetConfig)
#include "tst_cabinetconfig.moc"
