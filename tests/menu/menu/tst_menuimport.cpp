// Menu-tool imports: the ".krt" reader (every record checked, all or
// nothing), its conversion into the menu store, and the JSON menu import.
#include "cartevafilereader.h"
#include "krtwriter.h"
#include "menumanager.h"
#include "menutestutil.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

using namespace MenuTest;

namespace {

// Every signal of the reader, in emission order.
QStringList *record(CartevaFileReader &r)
{
    // The list is freed when the reader is destroyed, so the returned pointer must not be used
    // after the reader's life ends.
    auto *ev = new QStringList;
    QObject::connect(&r, &QObject::destroyed, [ev]() { delete ev; });
    // Makes a slot that notes a fixed name. It takes no arguments, which Qt allows for signals
    // that carry some, so one helper serves signals of different signatures.
    auto add = [ev](const char *name) { return [ev, name]() { *ev << QString::fromLatin1(name); }; };
    QObject::connect(&r, &CartevaFileReader::badHeaderCrc, add("badHeaderCrc"));
    QObject::connect(&r, &CartevaFileReader::invalidFileVersion, add("invalidFileVersion"));
    QObject::connect(&r, &CartevaFileReader::badConfigurationCrc, add("badConfigurationCrc"));
    QObject::connect(&r, &CartevaFileReader::badProductCrc, add("badProductCrc"));
    QObject::connect(&r, &CartevaFileReader::badDaypartCrc, add("badDaypartCrc"));
    QObject::connect(&r, &CartevaFileReader::newConfigData, add("newConfigData"));
    QObject::connect(&r, &CartevaFileReader::newProductsDataList, add("newProductsDataList"));
    QObject::connect(&r, &CartevaFileReader::newDayPartData,
                     [ev](DayPart_t, int idx) { *ev << QStringLiteral("newDayPartData %1").arg(idx); });
    QObject::connect(&r, &CartevaFileReader::saveNewDayPartsToJson, add("saveNewDayPartsToJson"));
    QObject::connect(&r, &CartevaFileReader::cartevaDataImported, add("cartevaDataImported"));
    QObject::connect(&r, &CartevaFileReader::cartevaDataImportFailed, add("cartevaDataImportFailed"));
    QObject::connect(&r, &CartevaFileReader::importedMenu, [ev](QString v) { *ev << "importedMenu " + v; });
    QObject::connect(&r, &CartevaFileReader::notifyMenuUpdated, [ev](QString ts, int method, bool ok) {
        *ev << QStringLiteral("notifyMenuUpdated %1 %2 %3").arg(ts).arg(method).arg(ok ? "true" : "false");
    });
    return ev;
}

// Changes a field without touching the CRC; the caller reseals when the check value should match.
void patch16(QByteArray &b, int at, quint16 v) { KrtWriter::put16(b, at, v); }
void patch32(QByteArray &b, int at, quint32 v) { KrtWriter::put32(b, at, v); }
// XOR with a non-zero value changes the byte whatever it held, for example 4 becomes 0x5e, so the
// stored CRC no longer fits.
void flip(QByteArray &b, int at) { b[at] = char(b.at(at) ^ 0x5a); }

const char *const failed = "cartevaDataImportFailed";
// The three values are the time, the import method passed as third argument and the outcome. The
// time fits the one ClockScope gives, so tests that compare this text create one first.
const QString refusedNotice = QStringLiteral("notifyMenuUpdated 1700000000 0 false");

// The import form: the version sits in "header" and the lists under "menu", whereas menuJson()
// builds the stored form with the version at the top.
QJsonObject jsonMenu(const QJsonArray &products, const QJsonArray &groups = {}, int version = 1)
{
    return QJsonObject{{"header", QJsonObject{{"menuVersion", version}}},
                       {"menu", QJsonObject{{"products", products}, {"productGroups", groups}, {"layout", QJsonArray{}}}}};
}

QString text(const QJsonObject &o) { return QString::fromUtf8(QJsonDocument(o).toJson()); }

} // namespace

// The .krt tests build a file, hand it to importCartevaFile() and, where products matter, connect
// newProductsDataList to a MenuManager, which is the path from a stick to the store. The JSON
// tests call processCartevaJsonProducts() directly. Both kinds check that a refused import leaves
// the rows, the saver and the stored file as they were.
class TstMenuImport : public QObject
{
    Q_OBJECT
private slots:
    void krtImportsWhole_data();
    void krtImportsWhole();
    void krtRecordRules();
    void krtRefused_data();
    void krtRefused();
    void krtMissingOrUnreadable();
    void krtFuzz();
    void jsonRules_data();
    void jsonRules();
    void jsonRefused_data();
    void jsonRefused();
    void jsonNamesSurvive();
    void shippedMenuPassesTheChecks();
};

void TstMenuImport::krtImportsWhole_data()
{
    // Both orders hold the same records, so the reader has to follow the header's offsets instead
    // of assuming where a part begins.
    QTest::addColumn<bool>("dayPartsFirst");
    QTest::newRow("usual order") << false;
    QTest::newRow("day parts first") << true;
}

// Follows one good file from bytes through the reader's signals into the store, then through the
// save into a second store. The expected values come from sampleFile().
void TstMenuImport::krtImportsWhole()
{
    QFETCH(bool, dayPartsFirst);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    KrtTest::ClockScope clock;
    addSaveTools(tools);
    KrtWriter::File f = KrtWriter::sampleFile();
    f.dayPartsFirst = dayPartsFirst;
    root.write("/media/sda1/menu.krt", KrtWriter::build(f));

    MenuManager menu;
    menu.set_traysPerZone(2);
    CartevaFileReader reader;
    QStringList *ev = record(reader);
    Configuration_t config;
    QList<DayPart_t> dayParts;
    connect(&reader, &CartevaFileReader::newConfigData, [&](Configuration_t c) { config = c; });
    connect(&reader, &CartevaFileReader::newDayPartData, [&](DayPart_t d, int) { dayParts << d; });
    connect(&reader, &CartevaFileReader::newProductsDataList, &menu, &MenuManager::processCartevaProductsList);
    QSignalSpy saved(&menu, &MenuManager::menuSaveFinished);
    QSignalSpy told(&menu, &MenuManager::sendCvUpdateProducts);

    QCOMPARE(reader.importCartevaFile(root.path("/media/sda1/menu.krt"), "menu.krt", 2), CartevaFileReader::Ok);
    // Products go out after the configuration and before the day parts, and the success signals
    // come last: a receiver that acts on cartevaDataImported already has the data.
    QCOMPARE(*ev, QStringList({"newConfigData", "newProductsDataList", "newDayPartData 0", "newDayPartData 1",
                               "saveNewDayPartsToJson", "cartevaDataImported", "importedMenu menu.krt|1700000000",
                               "notifyMenuUpdated 1700000000 2 true"}));
    QCOMPARE(config.language, quint8(2));
    QCOMPARE(config.labelFontSize, quint8(14));
    QCOMPARE(config.splitView, quint8(1));
    QCOMPARE(config.productsHashText(), QString("00112233445566778899aabbccddeeff"));
    QCOMPARE(dayParts.size(), 2);
    // Position 3 is a multiple of 3, giving 12 in the first layout; position 19 is odd, giving 14
    // in the second.
    QCOMPARE(dayParts.at(0).position[3], 12u);
    QCOMPARE(dayParts.at(1).position[19], 14u);

    // The store took the records as they were, names included.
    QCOMPARE(menu.getRowCount(), 5);
    // Row 0 is the empty product, which the file does not list; with the three products and the
    // group that makes five rows.
    QCOMPARE(menu.getProductId(0).toInt(), 0);
    QCOMPARE(menu.getProductLowerTemp(0).toInt(), 0);
    const int fries = menu.getProductIndex(12);
    QCOMPARE(menu.getProductName(12).toString(), QString("Fries, large"));
    QCOMPARE(menu.getProductHoldTime(fries).toInt(), 600);
    QCOMPARE(menu.getProductWarningTime(fries).toInt(), 120);
    QCOMPARE(menu.getProductUpperTemp(fries).toInt(), 170);
    QCOMPARE(menu.getProductLowerTemp(fries).toInt(), 150);
    QCOMPARE(menu.getProductPanSize(fries).toInt(), 2);
    QCOMPARE(menu.getProductPanSizeX(fries).toString(), QString("1/1"));
    // Lid codes 1, 2 and 0 in the record become "Solid", "Vented" and "None".
    QCOMPARE(menu.getProductLidType(fries).toString(), QString("Solid"));
    // The record has no reset time, so the store supplies 300; krtRecordRules expects 0 for the
    // customer it sets.
    QCOMPARE(menu.getProductResetTime(fries).toInt(), 300);
    const int nuggets = menu.getProductIndex(13);
    QCOMPARE(menu.getProductName(13).toString(), QString::fromUtf8("\"Nuggets\" 鸡块"));
    QCOMPARE(menu.getProductLidType(nuggets).toString(), QString("Vented"));
    QCOMPARE(menu.getProductBottomType(nuggets).toString(), QString("False"));
    QCOMPARE(menu.getProductFlexEligible(nuggets).toBool(), false);
    QCOMPARE(menu.getProductLidType(menu.getProductIndex(14)).toString(), QString("None"));
    // The record carries a single name, which the store uses for all languages; language 5
    // therefore gives the same text.
    QCOMPARE(menu.getProductName(5, 14).toString(), QString::fromUtf8("Котлета"));
    const int sides = menu.getProductIndex(0x40000001);
    QCOMPARE(menu.getProductGroupId(sides).toInt(), 0x40000001);
    QCOMPARE(menu.getProductName(0x40000001).toString(), QString("Sides"));
    QCOMPARE(menu.getProductGroupPList(0x40000001).toStringList(), QStringList({"13", "12"}));
    QCOMPARE(menu.getProductGroupsDefault(0x40000001).toInt(), 1);
    // A group takes its upper temperature as the lower one too: the record says 175 and 150, and
    // the 150 is not used.
    QCOMPARE(menu.getProductLowerTemp(sides).toInt(), 175);
    QCOMPARE(menu.getProductTargetFanSpeed(sides).toInt(), 60); // its first member's

    QVERIFY(saved.wait(10000));
    QVERIFY(saved.at(0).at(0).toBool());
    QCOMPARE(told.count(), 1);
    MenuManager reloaded;
    QVERIFY(reloaded.menuLoadJsonDocFile());
    // The second store reads the saved menu.json, where the one name must appear fifteen times,
    // quotes and Chinese characters intact.
    QCOMPARE(snapshot(reloaded).at(nuggets).value("namesList").toStringList(),
             QVector<QString>(15, QString::fromUtf8("\"Nuggets\" 鸡块")).toList());
    QCOMPARE(reloaded.getProductName(12).toString(), QString("Fries, large"));
    QCOMPARE(reloaded.getProductGroupPList(0x40000001).toStringList(), QStringList({"13", "12"}));
}

// Covers records that are intact but unusual: a group ahead of its members, a name filling its
// whole field, a pan size and a default member out of range, and an unknown kind. The import
// succeeds and the store replaces or skips what it cannot use.
void TstMenuImport::krtRecordRules()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    KrtWriter::File f;
    KrtWriter::Product group; // listed before its members
    group.kind = 'g';
    group.id = 0x40000005;
    group.name = "Ten";
    group.defaultMember = 10; // one past the members: not usable
    // Members 101 to 110 fill the ten slots; 101 alone also appears as a 'p' record.
    for (quint32 i = 1; i <= 10; ++i)
        group.members << 100 + i;
    f.products << group;
    KrtWriter::Product longName;
    longName.id = 101;
    longName.name = QByteArray(64, 'N'); // fills the field, no zero byte
    longName.fanSpeed = 77;
    longName.panSize = 9; // no such pan
    f.products << longName;
    KrtWriter::Product odd; // a kind the store does not know
    odd.kind = 'x';
    odd.id = 102;
    f.products << odd;
    root.write("/root/m.krt", KrtWriter::build(f));

    MenuManager menu;
    menu.set_customerId(MenuManager::CustomerIdZor);
    CartevaFileReader reader;
    connect(&reader, &CartevaFileReader::newProductsDataList, &menu, &MenuManager::processCartevaProductsList);
    // An unusable pan size is logged and replaced, not refused, unlike the values in krtRefused.
    QTest::ignoreMessage(QtWarningMsg, "Menu-tool record 101 has pan size 9; taken as 1");
    QCOMPARE(reader.importCartevaFile(root.path("/root/m.krt"), "m.krt", 0), CartevaFileReader::Ok);
    QCOMPARE(reader.last().products.size(), 4); // empty product + 3 records
    QCOMPARE(menu.getRowCount(), 3);           // the unknown kind is skipped
    QCOMPARE(menu.getProductName(101).toString(), QString(64, 'N'));
    QCOMPARE(menu.getProductPanSize(menu.getProductIndex(101)).toInt(), 1);
    QCOMPARE(menu.getProductUpperTemp(0).toInt(), 185); // empty product, customer 3
    QCOMPARE(menu.getProductResetTime(menu.getProductIndex(101)).toInt(), 0);
    const QStringList members = menu.getProductGroupPList(0x40000005).toStringList();
    QCOMPARE(members.size(), 10);
    QCOMPARE(members.last(), QString("110"));
    // With ten members the valid positions are 0 to 9, so 10 falls back to 0.
    QCOMPARE(menu.getProductGroupsDefault(0x40000005).toInt(), 0);
    QCOMPARE(snapshot(menu).at(1).value("name").toString(), QString("!Ten"));
    QCOMPARE(snapshot(menu).at(1).value("namesList").toStringList().first(), QString("Ten"));
    QCOMPARE(menu.getProductTargetFanSpeed(1).toInt(), 77); // member found although listed later
    // The import started a save; it has to finish before the temporary folders go.
    QTRY_VERIFY_WITH_TIMEOUT(menu.fileSaver()->isIdle(), 10000);
}

void TstMenuImport::krtRefused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("events");

    KrtWriter::Layout l;
    // The layout tells where each part begins, so rows can aim at a field in a record; the file is
    // 744 bytes long.
    const QByteArray good = KrtWriter::build(KrtWriter::sampleFile(), &l);
    const int size = good.size();
    // Makes the header's CRC right again after a header field was changed. Without it the import
    // would stop at badHeaderCrc and the check under test would not be reached.
    auto reseal = [](QByteArray b) {
        KrtWriter::sealRecord(b, 0, 18);
        return b;
    };
    QByteArray b;

    b = good;
    flip(b, 4);
    QTest::newRow("header crc") << b << int(CartevaFileReader::BadHeaderCrc)
                                << QStringList{"badHeaderCrc", failed, refusedNotice};
    b = good;
    // A wrong version sends invalidFileVersion and the notice, without cartevaDataImportFailed,
    // which the other refusals send.
    patch16(b, 2, 4);
    QTest::newRow("version 4") << reseal(b) << int(CartevaFileReader::BadVersion)
                               << QStringList{"invalidFileVersion", refusedNotice};
    b = good;
    flip(b, l.configuration + 9);
    QTest::newRow("configuration crc") << b << int(CartevaFileReader::BadRecordCrc)
                                       << QStringList{"badConfigurationCrc", failed, refusedNotice};
    b = good;
    flip(b, l.products + 134 + 20);
    QTest::newRow("product crc") << b << int(CartevaFileReader::BadRecordCrc)
                                 << QStringList{"badProductCrc", failed, refusedNotice};
    b = good;
    // Record 3 is the last and byte 133 its last byte, so a loop or CRC range that ends too early
    // would miss the change.
    flip(b, l.products + 3 * 134 + 133);
    QTest::newRow("last product crc") << b << int(CartevaFileReader::BadRecordCrc)
                                      << QStringList{"badProductCrc", failed, refusedNotice};
    b = good;
    flip(b, l.dayParts + 40);
    QTest::newRow("day part 0 crc") << b << int(CartevaFileReader::BadRecordCrc)
                                    << QStringList{"badDaypartCrc", failed, refusedNotice};
    b = good;
    flip(b, l.dayParts + 82 + 81);
    QTest::newRow("day part 1 crc") << b << int(CartevaFileReader::BadRecordCrc)
                                    << QStringList{"badDaypartCrc", failed, refusedNotice};
    b = good;
    // Checking goes on past the first bad record: the three kinds are reported in the order
    // configuration, products, day parts, followed by a single failure. The second flip hits the
    // stored CRC itself instead of the data.
    flip(b, l.configuration + 12);
    flip(b, l.dayParts + 82);
    flip(b, l.products + 10);
    QTest::newRow("three records") << b << int(CartevaFileReader::BadRecordCrc)
                                   << QStringList{"badConfigurationCrc", "badProductCrc", "badDaypartCrc", failed,
                                                  refusedNotice};
    QTest::newRow("empty file") << QByteArray() << int(CartevaFileReader::Truncated)
                                << QStringList{failed, refusedNotice};
    QTest::newRow("shorter than header") << good.left(17) << int(CartevaFileReader::Truncated)
                                         << QStringList{failed, refusedNotice};
    QTest::newRow("cut in the day parts") << good.left(size - 1) << int(CartevaFileReader::Truncated)
                                          << QStringList{failed, refusedNotice};
    QTest::newRow("cut in the products") << good.left(l.products + 200) << int(CartevaFileReader::Truncated)
                                         << QStringList{failed, refusedNotice};
    b = good;
    // 200 products would end at 44 + 200 * 134 = 26844, far past the 744 bytes present.
    b[4] = char(200);
    QTest::newRow("count past the end") << reseal(b) << int(CartevaFileReader::Truncated)
                                        << QStringList{failed, refusedNotice};
    b = good;
    // The record needs 26 bytes and 25 remain: 719 + 26 is 745 in a file of 744.
    patch32(b, 6, quint32(size - 25));
    QTest::newRow("configuration past the end") << reseal(b) << int(CartevaFileReader::Truncated)
                                                << QStringList{failed, refusedNotice};
    b = good;
    // In 32 bits this offset plus four records, 536 bytes, wraps round to 520, which lies inside
    // the file. The bounds check has to add in a wider type.
    patch32(b, 10, 0xfffffff0u);
    QTest::newRow("products offset wraps") << reseal(b) << int(CartevaFileReader::Truncated)
                                           << QStringList{failed, refusedNotice};
    b = good;
    // The first day part fits exactly up to the end and the second starts there, so the check must
    // count both.
    patch32(b, 14, quint32(size - 82));
    QTest::newRow("second day part past the end") << reseal(b) << int(CartevaFileReader::Truncated)
                                                  << QStringList{failed, refusedNotice};
    b = good;
    // Plus 164 bytes this would wrap to 163 in 32 bits, again a position inside the file.
    patch32(b, 14, 0xffffffffu);
    QTest::newRow("day parts offset at 4 GiB") << reseal(b) << int(CartevaFileReader::Truncated)
                                               << QStringList{failed, refusedNotice};
    // Values no product can have: the u32 fields would turn negative or absurd.
    auto value = [&](int record, int field, quint32 v, bool byte = false) {
        // Sets one field of a product record and reseals that record, so the CRC passes and the
        // refusal comes from the value check. The field is an offset within the record, as in
        // productRecord(): 72 hold time, 76 warning time, 80 upper and 84 lower temperature, 132
        // fan speed.
        QByteArray c = good;
        const int at = l.products + 134 * record;
        if (byte)
            c[at + field] = char(v);
        else
            patch32(c, at + field, v);
        KrtWriter::sealRecord(c, at, 134);
        return c;
    };
    // -10 is stored as 4294967286; converted back to int it would be negative again.
    QTest::newRow("negative hold time") << value(0, 72, quint32(-10)) << int(CartevaFileReader::BadValues)
                                        << QStringList{failed, refusedNotice};
    QTest::newRow("hold time above INT_MAX") << value(0, 72, 0x80000000u) << int(CartevaFileReader::BadValues)
                                             << QStringList{failed, refusedNotice};
    // 172800 fits an int with ease, so a sign check is not enough: a hold time also has an upper
    // limit.
    QTest::newRow("hold time of two days") << value(1, 72, 172800) << int(CartevaFileReader::BadValues)
                                           << QStringList{failed, refusedNotice};
    QTest::newRow("warning time 4e9") << value(0, 76, 4000000000u) << int(CartevaFileReader::BadValues)
                                      << QStringList{failed, refusedNotice};
    QTest::newRow("upper temperature 1000") << value(2, 80, 1000) << int(CartevaFileReader::BadValues)
                                            << QStringList{failed, refusedNotice};
    // Record 3 is the group, so groups go through the value check as well.
    QTest::newRow("group temperature negative") << value(3, 80, quint32(-40)) << int(CartevaFileReader::BadValues)
                                                << QStringList{failed, refusedNotice};
    QTest::newRow("fan speed 200") << value(0, 132, 200, true) << int(CartevaFileReader::BadValues)
                                   << QStringList{failed, refusedNotice};
    // Each value in range, the pair not: no product can be held so.
    QTest::newRow("lower set-point above the upper") << value(0, 84, 200) << int(CartevaFileReader::BadValues)
                                                     << QStringList{failed, refusedNotice};
    QTest::newRow("warning after the hold") << value(1, 76, 601) << int(CartevaFileReader::BadValues)
                                            << QStringList{failed, refusedNotice};
}

void TstMenuImport::krtRefused()
{
    QFETCH(QByteArray, file);
    QFETCH(int, status);
    QFETCH(QStringList, events);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    KrtTest::ClockScope clock;
    addSaveTools(tools);
    // The stored menu differs from the one in the file, so a partly applied import would show up
    // in the rows or in menu.json.
    const QByteArray stored = menuJson({product(0, {}), product(5, {"Stored, kept"})});
    root.write("/root/menu.json", stored);
    root.write("/media/sda1/bad.krt", file);
    MenuManager menu;
    QVERIFY(menu.menuLoadJsonDocFile());
    const QList<QVariantMap> before = snapshot(menu);

    CartevaFileReader reader;
    QStringList *ev = record(reader);
    // The store listens during the refused import, so products sent by mistake would reach it and
    // change the snapshot.
    connect(&reader, &CartevaFileReader::newProductsDataList, &menu, &MenuManager::processCartevaProductsList);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Carteva import of .*bad.krt refused: .+"));
    QCOMPARE(int(reader.importCartevaFile(root.path("/media/sda1/bad.krt"), "bad.krt", 0)), status);
    QCOMPARE(*ev, events);
    QCOMPARE(snapshot(menu), before);
    // No save may have been started: the saver is idle at once and mv was not called.
    QVERIFY(menu.fileSaver()->isIdle());
    QCOMPARE(root.read("/root/menu.json"), stored);
    QVERIFY(tools.calls("mv").isEmpty());
}

void TstMenuImport::krtMissingOrUnreadable()
{
    KrtTest::TempRoot root;
    KrtTest::ClockScope clock;
    CartevaFileReader reader;
    QStringList *ev = record(reader);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: file does not exist"));
    QCOMPARE(reader.importCartevaFile(root.path("/media/sda1/none.krt"), "none.krt", 2),
             CartevaFileReader::FileMissing);
    QCOMPARE(*ev, QStringList({failed, "notifyMenuUpdated 1700000000 2 false"}));
    // Present but not readable (a folder here, as tests run with any rights).
    ev->clear();
    QVERIFY(QDir().mkpath(root.path("/media/sda1/dir.krt")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refused: cannot open"));
    QCOMPARE(reader.importCartevaFile(root.path("/media/sda1/dir.krt"), "dir.krt", 0), CartevaFileReader::CannotOpen);
    QCOMPARE(*ev, QStringList({failed, refusedNotice}));
}

// Random damage to a valid file, with the check values now and then made
// right again so the decoding behind them is reached too. Run under the
// address sanitizer, this is the out-of-bounds test of the reader.
void TstMenuImport::krtFuzz()
{
    // Each round damages a copy, sometimes repairs the CRCs, and parses it. Whatever parse()
    // accepts has to satisfy the size rules below and is fed to one store that lives through all
    // rounds.
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    MenuManager menu;
    // The fixed seed makes a failing round come back on the next run.
    QRandomGenerator rng(20240611);
    KrtWriter::Layout l;
    const QByteArray good = KrtWriter::build(KrtWriter::sampleFile(), &l);
    int accepted = 0;
    for (int round = 0; round < 4000; ++round) {
        // Every tenth round starts from 18 to 599 zero bytes instead, so data with no valid
        // structure is tried too.
        QByteArray b = good;
        if (round % 10 == 0)
            b = QByteArray(int(rng.bounded(18, 600)), '\0');
        const int edits = int(rng.bounded(1, 6));
        for (int e = 0; e < edits; ++e) {
            switch (rng.bounded(5)) {
            case 0: // any byte
                // An earlier cut may have left nothing, and an empty array has no index to write
                // to.
                if (!b.isEmpty())
                    b[int(rng.bounded(b.size()))] = char(rng.bounded(256));
                break;
            case 1: // a header field
                if (b.size() >= 18)
                    b[int(rng.bounded(2, 18))] = char(rng.bounded(256));
                break;
            case 2: // cut
                b.truncate(int(rng.bounded(b.size() + 1)));
                break;
            case 3: // grow
                b.append(QByteArray(int(rng.bounded(300)), char(rng.bounded(256))));
                break;
            case 4: // a product record's content
                // Hits bytes 2 to 133 of the first product, at the position it has in the
                // undamaged file.
                if (b.size() >= l.products + 134)
                    b[l.products + int(rng.bounded(2, 134))] = char(rng.bounded(256));
                break;
            }
        }
        // About half of the rounds get a matching header CRC, and a third of those also version 5,
        // since damage to the version would end the parse early.
        if (b.size() >= 18 && rng.bounded(2)) {
            if (rng.bounded(3) == 0)
                patch16(b, 2, 5);
            KrtWriter::sealRecord(b, 0, 18);
            const CartevaFileReader::Parsed h = CartevaFileReader::parse(b);
            // Make the records right too where they lie inside the file.
            if (h.status == CartevaFileReader::BadRecordCrc) {
                // The offsets come from damaged data, so this relies on parse() answering
                // Truncated, not BadRecordCrc, when a record reaches outside the file.
                const HeaderTag &hd = h.header;
                KrtWriter::sealRecord(b, int(hd.configurationOffset), 26);
                for (int i = 0; i < hd.productCount; ++i)
                    KrtWriter::sealRecord(b, int(hd.productsOffset) + 134 * i, 134);
                // Damaged offsets can make records overlap, and sealing one then spoils another;
                // that is why the file is parsed again below and may still be refused.
                for (int k = 0; k < 2; ++k)
                    KrtWriter::sealRecord(b, int(hd.dayPartsOffset) + 82 * k, 82);
            }
        }
        const CartevaFileReader::Parsed p = CartevaFileReader::parse(b);
        if (p.status != CartevaFileReader::Ok) {
            QVERIFY(!p.error.isEmpty());
            continue;
        }
        ++accepted;
        // One more than the header says, for the empty product put in front.
        QCOMPARE(p.products.size(), p.header.productCount + 1);
        QCOMPARE(p.dayParts.size(), 2);
        QVERIFY(qint64(p.header.productsOffset) + 134 * p.header.productCount <= b.size());
        QVERIFY(qint64(p.header.dayPartsOffset) + 164 <= b.size());
        // A name field has 64 bytes. A byte that is not valid UTF-8 may decode to U+FFFD, which
        // takes three bytes when encoded again, hence 64 * 3.
        for (const Product_t &pr : p.products)
            QVERIFY(pr.nameText().toUtf8().size() <= 64 * 3);
        menu.processCartevaProductsList(p.products);
        QCOMPARE(menu.getRowCount() <= p.products.size(), true);
    }
    qInfo() << "fuzz rounds accepted:" << accepted;
    // Guards the test itself: if nearly all rounds were refused, the checks above would hardly
    // run.
    QVERIFY(accepted > 100);
    QTRY_VERIFY_WITH_TIMEOUT(menu.fileSaver()->isIdle(), 20000);
}

void TstMenuImport::jsonRules_data()
{
    QTest::addColumn<QJsonObject>("doc");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariantMap>("expect");

    QStringList n = QVector<QString>(15).toList();
    n[0] = "Fries";
    n[2] = "Frites";
    QJsonObject p = product(12, n);
    QJsonObject zero = product(0, {"Should not appear"});
    // The import ignores a product 0 in the document and puts its own empty product in row 0, so
    // the two entries give two rows.
    QTest::newRow("own empty product first")
        << jsonMenu({zero, p}) << 0 << 2 << 0
        << QVariantMap{{"id", "0"}, {"name", ""}, {"targetFanSpeed", 100}, {"flexEligible", false},
                       {"panSizeX", ""}, {"panSize", 1}, {"lidType", "None"}, {"bottomType", "Normal"}};
    QTest::newRow("name of the current language") << jsonMenu({p}) << 2 << 2 << 1
                                                  << QVariantMap{{"name", "Frites"}, {"holdTime", 600}};
    // A missing name stays empty; there is no fallback to language 0, which has "Fries".
    QTest::newRow("no name in that language") << jsonMenu({p}) << 6 << 2 << 1 << QVariantMap{{"name", ""}};
    QJsonObject lower = product(13, {"Tea"});
    lower["lidType"] = "vented";
    lower.remove("bottomType");
    lower.remove("zoneSplits");
    lower.remove("flexEligible");
    // Lid names are matched with case, so "vented" becomes "None". Without zoneSplits the pan size
    // is 1 and the fraction stays empty, where the stored-menu reader would give "1/2" for two
    // trays.
    QTest::newRow("lid and bottom normalised")
        << jsonMenu({lower}) << 0 << 2 << 1
        << QVariantMap{{"lidType", "None"}, {"bottomType", "Normal"}, {"panSize", 1}, {"panSizeX", ""},
                       {"flexEligible", true}, {"groupID", "0"}, {"default", -1}};
    const QJsonObject group{{"groupId", 0x40000009}, {"groupName", names({"Sides"})}, {"defaultProd", 1},
                            {"lidType", "Solid"}, {"zoneSplits", "1/1"},
                            {"products", QJsonArray{QJsonObject{{"productId", 9}}, QJsonObject{{"productId", 4}}}}};
    QTest::newRow("group members in order")
        << jsonMenu({}, {group}) << 0 << 2 << 1
        << QVariantMap{{"productList", QStringList{"9", "4"}}, {"groupID", 0x40000009}, {"default", 1},
                       {"flexEligible", false}, {"bottomType", "0"}, {"panSize", 2}, {"timerColor", QVariant()}};
    QJsonObject noId = group;
    noId.remove("groupId");
    // The skipped group leaves no gap: the empty product, product 12 and the group with an id make
    // three rows.
    QTest::newRow("group without id skipped") << jsonMenu({p}, {noId, group}) << 0 << 3 << 2
                                              << QVariantMap{{"id", 0x40000009}};
    QTest::newRow("empty menu") << QJsonObject{{"header", QJsonObject{{"menuVersion", 1}}}, {"menu", QJsonObject{}}}
                                << 0 << 1 << 0 << QVariantMap{{"id", "0"}};
}

void TstMenuImport::jsonRules()
{
    QFETCH(QJsonObject, doc);
    QFETCH(int, language);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(QVariantMap, expect);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    MenuManager menu;
    menu.set_traysPerZone(2);
    menu.set_currentLanguage(language);
    QSignalSpy done(&menu, &MenuManager::productsImportDone);
    QVERIFY(menu.processCartevaJsonProducts(text(doc)));
    QCOMPARE(menu.getRowCount(), rows);
    const QVariantMap got = RoleItemModel::getModelData(menu.productsModel(), row);
    for (auto it = expect.constBegin(); it != expect.constEnd(); ++it) {
        if (!it.value().isValid())
            QVERIFY2(!got.value(it.key()).isValid(), qPrintable(it.key()));
        else
            QVERIFY2(got.value(it.key()) == it.value(), qPrintable(it.key() + ": " + got.value(it.key()).toString()));
    }
    // The return value covers the checks and the rows; productsImportDone reports the save, which
    // ends later.
    QVERIFY(done.wait(10000));
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QVERIFY(QFile::exists(root.path("/root/menu.json")));
}

void TstMenuImport::jsonRefused_data()
{
    QTest::addColumn<QString>("doc");
    QTest::newRow("version 2") << text(jsonMenu({product(3, {"New"})}, {}, 2));
    QTest::newRow("no header") << text(QJsonObject{{"menu", QJsonObject{}}});
    QTest::newRow("version as text")
        << text(QJsonObject{{"header", QJsonObject{{"menuVersion", "1"}}}, {"menu", QJsonObject{}}});
    QTest::newRow("not json") << QString("{\"header\": {\"menuVersion\": 1},");
    QTest::newRow("array") << QString("[]");
    // Replaces or adds one value in an otherwise valid document. For a group the key comes after
    // lowerTemp and upperTemp in the list, so a second upperTemp overwrites the first, and product
    // 3 stays valid.
    auto withValue = [](const char *key, const QJsonValue &v, bool group = false) {
        QJsonObject p = product(3, {"New"});
        QJsonArray groups;
        if (group)
            groups.append(QJsonObject{{"groupId", 0x40000001}, {"lowerTemp", 160}, {"upperTemp", 160}, {key, v},
                                      {"products", QJsonArray{QJsonObject{{"productId", 3}}}}});
        else
            p.insert(QLatin1String(key), v);
        return text(jsonMenu({p}, groups));
    };
    QTest::newRow("negative hold time") << withValue("holdingTime", -10);
    // 1e10 is above INT_MAX, 2147483647, so the range has to be checked before converting to int.
    QTest::newRow("hold time beyond int") << withValue("holdingTime", 1e10);
    QTest::newRow("hold time of two days") << withValue("holdingTime", 172800);
    QTest::newRow("fractional warning time") << withValue("warningTime", 2.5);
    QTest::newRow("reset time negative") << withValue("resetTime", -1);
    QTest::newRow("lower temperature 1000") << withValue("lowerTemp", 1000);
    QTest::newRow("fan speed 101") << withValue("fanSpeed", 101);
    QTest::newRow("group temperature negative") << withValue("upperTemp", -5, true);
    QTest::newRow("group fan 150") << withValue("fanSpeed", 150, true);
}

void TstMenuImport::jsonRefused()
{
    QFETCH(QString, doc);
    KrtTest::TempRoot root;
    const QByteArray stored = menuJson({product(0, {}), product(5, {"Kept"})});
    root.write("/root/menu.json", stored);
    MenuManager menu;
    QVERIFY(menu.menuLoadJsonDocFile());
    const QList<QVariantMap> before = snapshot(menu);
    QVERIFY(!MenuManager::checkJsonMenuDocument(doc.toUtf8()));
    QSignalSpy done(&menu, &MenuManager::productsImportDone);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("JSON menu refused: .+"));
    QVERIFY(!menu.processCartevaJsonProducts(doc));
    // A refusal is reported before the call returns, so there is no wait here as there is after a
    // good import.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    QCOMPARE(snapshot(menu), before);
    QVERIFY(menu.fileSaver()->isIdle());
    QCOMPARE(root.read("/root/menu.json"), stored);
}

// The value checks refuse nothing of the menu every cabinet starts with.
void TstMenuImport::shippedMenuPassesTheChecks()
{
    MenuManager menu; // brings the menu resources
    QFile f(MenuManager::defaultMenuResource());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QJsonObject stored = QJsonDocument::fromJson(f.readAll()).object();
    // Products are read from the top level in the resource, then wrapped in the import form so the
    // import's check can be applied to them.
    QVERIFY(stored.value("products").toArray().size() > 40);
    const QJsonObject doc{{"header", QJsonObject{{"menuVersion", 1}}},
                          {"menu", QJsonObject{{"products", stored.value("products")},
                                               {"productGroups", stored.value("productGroups")},
                                               {"layout", QJsonArray{}}}}};
    QString why;
    QVERIFY2(MenuManager::checkJsonMenuDocument(QJsonDocument(doc).toJson(), &why), qPrintable(why));
}

void TstMenuImport::jsonNamesSurvive()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    // Fifteen names with commas and quotes in several scripts and gaps between them, so a name
    // that was split or dropped would shift the rest.
    const QStringList n{"Fries, large \"salted\"", "Patatas, \"grandes\"", QString::fromUtf8("Frites « maison »"),
                        "", "", QString::fromUtf8("Pommes, groß"), "", "", "", "",
                        QString::fromUtf8("Картофель, фри"), QString::fromUtf8("بطاطس، مقلية"),
                        QString::fromUtf8("감자튀김"), QString::fromUtf8("薯条，\"大\""),
                        QString::fromUtf8("フライド,ポテト")};
    MenuManager menu;
    QSignalSpy done(&menu, &MenuManager::productsImportDone);
    QVERIFY(menu.processCartevaJsonProducts(text(jsonMenu({product(12, n)}))));
    QVERIFY(done.wait(10000));
    MenuManager reloaded;
    QVERIFY(reloaded.menuLoadJsonDocFile());
    QCOMPARE(snapshot(reloaded).at(1).value("namesList").toStringList(), n);
    QCOMPARE(reloaded.getProductName(12).toString(), n.first());
    QCOMPARE(reloaded.getProductHoldTime(1).toInt(), 600);
}

QTEST_GUILESS_MAIN(TstMenuImport)
#include "tst_menuimport.moc"
