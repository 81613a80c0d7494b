// The day-part store: defaults, lookups, the selection notice, the edit copy,
// "dayParts.json" with its migration and power-safe save, and the placing of
// menu-tool layouts through the cabinet's product-location map.
#include "daypartmanager.h"
#include "filethread.h"
#include "krtsafefile.h"
#include "menumanager.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Cells = QVector<int>; // bins 0 ... n-1 of one day part

// Bins are numbered from 1 in the JSON but from 0 in Cells, so {7, 8} becomes bin 1 with product 7
// and bin 2 with product 8.
QJsonArray locations(const Cells &cells, int firstBin = 1)
{
    QJsonArray a;
    for (int i = 0; i < cells.size(); ++i)
        a.append(QJsonObject{{"bin", firstBin + i}, {"productId", cells.at(i)}});
    return a;
}

// With inUse left Undefined the key is omitted altogether, which the reader takes as "in use". It
// is a QJsonValue rather than a bool so that a test can also store a wrong type, such as "yes".
QJsonObject dayPart(const Cells &cells, const QJsonObject &names = {}, const QJsonValue &inUse = QJsonValue::Undefined)
{
    QJsonObject o{{"daypartName", names}, {"productLocations", locations(cells)}};
    if (!inUse.isUndefined())
        o.insert("inUse", inUse);
    return o;
}

// The version is a QJsonValue so that the refusal tests can write a 2 or the text "1" where the
// reader accepts only the number 1.
QByteArray dayPartsFile(const QJsonArray &layout, const QJsonValue &version = 1)
{
    return QJsonDocument(QJsonObject{{"dayPartVersion", version}, {"layout", layout}}).toJson();
}

// In a menu the same layout array sits inside "menu", while the version that decides on acceptance
// sits in "header". The product lists are empty, as these tests look only at the layout.
QByteArray jsonMenu(const QJsonArray &layout, int menuVersion = 1)
{
    const QJsonObject menu{{"products", QJsonArray()}, {"productGroups", QJsonArray()}, {"layout", layout}};
    return QJsonDocument(QJsonObject{{"header", QJsonObject{{"menuVersion", menuVersion}}}, {"menu", menu}}).toJson();
}

// The width follows get_numOfTrays(), so a comparison with a Cells list also fails when the
// manager has a different number of bins than the test expects.
Cells row(const DayPartManager &m, int dp)
{
    Cells c;
    for (int b = 0; b < m.get_numOfTrays(); ++b)
        c << m.getProdIdOnBin(dp, b);
    return c;
}

// Gives consecutive product ids, so a misplaced cell shows where it came from: counting(4, 10) is
// 10, 11, 12, 13.
Cells counting(int n, int base)
{
    Cells c;
    for (int i = 0; i < n; ++i)
        c << base + i;
    return c;
}

// The save chain's tools: a recording sync and a real move.
void addSaveTools(KrtTest::ToolDir &tools, const QString &mvBody = "exec /bin/mv \"$@\"")
{
    // Both tools are needed by a save. A test that wants the last step to fail passes another mv
    // body, such as "exit 1".
    tools.addTool("sync");
    tools.addTool("mv", mvBody);
}

// True means that no save was running or that the saver went idle within 10 seconds. It says
// nothing about success, so callers check the file or the signals afterwards.
bool waitSaved(DayPartManager &m)
{
    QSignalSpy idle(m.fileSaver(), &KrtFileSaver::idle);
    return !m.isSaving() || idle.wait(10000);
}

} // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once for each row of
// the slot with the same name plus "_data". State is not carried from one test to the next,
// because the managers and temporary roots are locals of the test functions.
class TstDayPartManager : public QObject
{
    Q_OBJECT
private slots:
    void freshStore();
    void lookups_data();
    void lookups();
    void selectionNotice();
    void inUseList();
    void editCopy();
    void roundTrip();
    void readerRules();
    void refusedFiles_data();
    void refusedFiles();
    void migration_data();
    void migration();
    void failedSaveKeepsOldFile();
    void leftoverNewIsBackedUp();
    void jsonMenuLayout_data();
    void jsonMenuLayout();
    void binaryMenuDayPart();
    void unusableMap_data();
    void unusableMap();
};

void TstDayPartManager::freshStore()
{
    // Declared before the manager and therefore destroyed after it, so the temporary root outlives
    // the object that uses its files.
    KrtTest::TempRoot root;
    DayPartManager m(5, 2);
    QSignalSpy loaded(&m, &DayPartManager::daypartsFileLoadDone);
    QVERIFY(!m.dayPartsLoadJsonDocFile()); // no file: nothing read, nothing written
    // A missing file gives no load signal at all. A file that exists but is refused does give one,
    // as refusedFiles() checks.
    QCOMPARE(loaded.count(), 0);
    QVERIFY(!m.isSaving());
    QVERIFY(!QFile::exists(root.path("/root/dayParts.json")));

    QCOMPARE(m.getDayPartsCount(), 2);
    QCOMPARE(m.dayPartsInUse(), QList<int>({0, 1}));
    QCOMPARE(m.get_nextDayPart(), 0);
    // The row has 20 bins although the manager was built with 5 and 2. Tests that want 5 zones x 2
    // pans to cover the whole row call set_numOfTrays(10) themselves.
    QCOMPARE(row(m, 0), Cells(20, 0));
    QCOMPARE(m.getDayPartName(0, 0), QString("Breakfast"));
    QCOMPARE(m.getDayPartName(0, 1), QString("Lunch/Dinner"));
    QCOMPARE(m.getDayPartName(1, 0), QString("Desayuno"));
    QCOMPARE(m.getDayPartName(1, 1), QString("Almuerzo/Cena"));
    QCOMPARE(m.getDayPartName(2, 0), QString::fromUtf8("Petit-déjeuner"));
    QCOMPARE(m.getDayPartName(2, 1), QString::fromUtf8("Déjeuner/Dîner"));
    QCOMPARE(m.getDayPartName(14, 1), QString("Lunch/Dinner"));
    QCOMPARE(m.getDayPartName(0, 2), QString()); // exists, but only 2 are defined
    QCOMPARE(m.getDayPartName(15, 0), QString());
    m.setCurrentLanguage(2);
    // The overload without a language argument uses the language set by setCurrentLanguage().
    QCOMPARE(m.getDayPartName(1), QString::fromUtf8("Déjeuner/Dîner"));
}

// The bin of a zone and pan is zone * pans per zone + pan, so zone 2 pan 1 is bin 2 * 2 + 1 = 5.
// In the "bin" rows the zone column carries the bin number and pan is unused.
void TstDayPartManager::lookups_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("dp");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("pan");
    QTest::addColumn<int>("expected");
    // Cells are 100 * day part + bin; 5 zones x 2 pans, 10 bins, 2 day parts defined.
    QTest::newRow("live zone 2 pan 1") << "live" << 0 << 2 << 1 << 5;
    // Plain arithmetic would give bin 6, the first pan of zone 3. The expected 0 shows that the
    // pan is checked against its own limit and does not spill into the next zone.
    QTest::newRow("live pan 2") << "live" << 0 << 2 << 2 << 0;
    QTest::newRow("live zone 5") << "live" << 0 << 5 << 0 << 0;
    QTest::newRow("live negative zone") << "live" << 0 << -1 << 1 << 0;
    // Live lookups reach all ten day parts, not just the 2 defined ones: 500 + 1 * 2 + 0 = 502.
    // The edit lookup of the same cell below gives 0.
    QTest::newRow("live day part 5") << "live" << 5 << 1 << 0 << 502;
    QTest::newRow("live day part 10") << "live" << 10 << 0 << 0 << 0;
    // Day part 1, bin 4 * 2 + 1 = 9, hence 100 + 9 = 109.
    QTest::newRow("edit day part 1") << "edit" << 1 << 4 << 1 << 109;
    QTest::newRow("edit day part 5") << "edit" << 5 << 1 << 0 << 0; // beyond the count
    QTest::newRow("bin 9") << "bin" << 3 << 9 << -1 << 309;
    QTest::newRow("bin 10") << "bin" << 3 << 10 << -1 << 0; // beyond numOfTrays
    QTest::newRow("bin -1") << "bin" << 3 << -1 << -1 << 0;
    QTest::newRow("bin dp -1") << "bin" << -1 << 0 << -1 << 0;
}

// Runs one of three lookups for each row, on a store whose ten day parts hold distinct cells while
// only 2 day parts count as defined.
void TstDayPartManager::lookups()
{
    QFETCH(QString, call);
    QFETCH(int, dp);
    QFETCH(int, zone);
    QFETCH(int, pan);
    QFETCH(int, expected);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    QJsonArray layout;
    for (int d = 0; d < 10; ++d)
        layout.append(dayPart(counting(10, 100 * d)));
    DayPartManager m(5, 2);
    m.set_numOfTrays(10);
    QVERIFY(root.write("/root/dayParts.json", dayPartsFile(layout)));
    QVERIFY(m.dayPartsLoadJsonDocFile());
    // Back to 2 defined day parts while the cells of all ten stay live.
    m.dayPartEditInitialize();
    // The order matters: the edit copy is taken while ten day parts are loaded, then a file with
    // two brings the count down. Saving the edit copy leaves the count at 2, yet day part 5 still
    // reads 502 in the live layout.
    QVERIFY(root.write("/root/dayParts.json", dayPartsFile({layout.at(0), layout.at(1)})));
    QVERIFY(m.dayPartsLoadJsonDocFile());
    m.dayPartEditSave();
    // The edit save writes the file in the background, so it has to end before the temporary root
    // goes away.
    QVERIFY(waitSaved(m));
    QCOMPARE(m.getDayPartsCount(), 2);
    if (call == "edit")
        QCOMPARE(m.dayPartEditGetProductId(dp, zone, pan), expected);
    else if (call == "live")
        QCOMPARE(m.dayPartGetProductId(dp, zone, pan), expected);
    else
        QCOMPARE(m.getProdIdOnBin(dp, zone), expected);
}

void TstDayPartManager::selectionNotice()
{
    // The clock is fixed in milliseconds and the notice carries whole seconds as text, so
    // 1700000123456 appears as "1700000123".
    KrtTest::ClockScope clock(1700000123456LL);
    DayPartManager m(5, 2);
    QSignalSpy changed(&m, &DayPartManager::nextDayPartChanged);
    QSignalSpy notice(&m, &DayPartManager::notifyDayPartChange);
    m.set_nextDayPart(1);
    m.set_nextDayPart(1);
    QCOMPARE(changed.count(), 2); // emits on every call
    QCOMPARE(notice.count(), 1);  // the second call is no change of day part
    // The arguments are the time, the name of the day part being left and the name of the one
    // selected.
    QCOMPARE(notice.at(0), QVariantList({"1700000123", "Breakfast", "Lunch/Dinner"}));
    QCOMPARE(m.get_partOfDay(), 1);
    m.setCurrentLanguage(1);
    m.set_nextDayPart(0);
    QCOMPARE(notice.count(), 2);
    // The names are looked up at the moment of the notice, so after the switch to language 1 both
    // are Spanish, again old before new.
    QCOMPARE(notice.at(1), QVariantList({"1700000123", "Almuerzo/Cena", "Desayuno"}));
    m.set_nextDayPart(12); // out of range: no notice, no crash
    QCOMPARE(notice.count(), 2);
    // Follows the out-of-range selection on purpose: loading the default must bring the selection
    // back to 0 and announce that 0.
    m.loadDefaultDayPart();
    QCOMPARE(m.get_nextDayPart(), 0);
    QCOMPARE(changed.last().at(0).toInt(), 0);
}

void TstDayPartManager::inUseList()
{
    DayPartManager m(5, 2);
    // The argument is a position in the in-use list, not a day part. The list starts as {0, 1}, so
    // position 1 gives day part 1 and position 2 is past the end, which gives -1.
    QCOMPARE(m.getDayPartToUse(1), 1);
    QCOMPARE(m.getDayPartToUse(2), -1);
    m.resetIsUsedDayPart();
    QCOMPARE(m.getDayPartToUse(0), -1);
    m.setIsUsedDayPart(3, true);
    // Setting true appends without looking for an earlier entry, so the list becomes {3, 3} and
    // its count 2. Code that rebuilds the list has to call resetIsUsedDayPart() first.
    m.setIsUsedDayPart(3, true);
    m.setIsUsedDayPart(1, false);
    QCOMPARE(m.dayPartsInUse(), QList<int>({3, 3}));
    QCOMPARE(m.getDayPartsToUseCount(), 2);
    QVERIFY(m.getDayPartIsUsed(3));
    QVERIFY(!m.getDayPartIsUsed(1));
    QCOMPARE(m.getDayPartToUseIndex(1), 0); // not in use: same as the first position
}

// Follows an edit from the copy to the live layout and on to the file: changes stay in the copy
// until dayPartEditSave(), which updates the live cells at once and the file later.
void TstDayPartManager::editCopy()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    DayPartManager m(5, 2);
    m.set_numOfTrays(10);
    QVERIFY(root.write("/root/dayParts.json",
                       dayPartsFile({dayPart({7, 7, 3, 0, 0, 0, 0, 0, 0, 7}), dayPart({0, 7, 0, 0, 0, 0, 0, 0, 0, 0})})));
    QVERIFY(m.dayPartsLoadJsonDocFile());
    m.dayPartEditInitialize();
    // Clears product 7 in both day parts of the edit copy: bins 0, 1 and 9 of day part 0 and bin 1
    // of day part 1.
    m.deleteProductGroupFromDayParts(7);
    // Zone 4 pan 1 is bin 4 * 2 + 1 = 9, the last of the 10 bins.
    m.dayPartEditSetProductId(1, 4, 1, 42);
    m.dayPartEditSetProductId(10, 0, 0, 42); // ignored
    m.dayPartEditSetProductId(0, 10, 0, 42); // bin 20: ignored
    QCOMPARE(m.dayPartEditGetProductId(0, 0, 0), 0);
    // Zone 1 pan 0 is bin 2, whose product 3 is not the deleted one and so must survive.
    QCOMPARE(m.dayPartEditGetProductId(0, 1, 0), 3);
    QCOMPARE(m.dayPartEditGetProductId(1, 0, 1), 0);
    QCOMPARE(m.dayPartGetProductId(0, 0, 0), 7); // live layout unchanged until saved
    QCOMPARE(m.dayPartGetProductId(1, 4, 1), 0);

    QSignalSpy defined(&m, &DayPartManager::newDayPartDefinition);
    QSignalSpy sent(&m, &DayPartManager::sendDayPartsFileViaCanbus);
    QSignalSpy reload(&m, &DayPartManager::sendCvUpdateDayparts);
    m.dayPartEditSave();
    // Checked before waiting for the save: the new definition is announced and the live rows are
    // replaced within dayPartEditSave() itself.
    QCOMPARE(defined.count(), 1);
    QCOMPARE(row(m, 0), Cells({0, 0, 3, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(row(m, 1), Cells({0, 0, 0, 0, 0, 0, 0, 0, 0, 42}));
    QVERIFY(waitSaved(m));
    // The file is sent and the reload requested once the save has gone through;
    // failedSaveKeepsOldFile() checks that neither happens after a failed one.
    QCOMPARE(sent.count(), 1);
    QCOMPARE(sent.at(0), QVariantList({root.path("/root/dayParts.json"), 13}));
    QCOMPARE(reload.count(), 1);
    // A second manager has only the file to go by, so equal rows prove that the edit reached the
    // disk.
    DayPartManager again(5, 2);
    again.set_numOfTrays(10);
    QVERIFY(again.dayPartsLoadJsonDocFile());
    QCOMPARE(row(again, 1), row(m, 1));
}

// Uses the full size of the store, ten day parts with 15 names and 20 bins each, and checks that
// loading and saving lose nothing.
void TstDayPartManager::roundTrip()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    QJsonArray layout;
    for (int d = 0; d < 10; ++d) {
        QJsonObject names;
        // The names differ by day part and language and contain non-ASCII characters, so a swapped
        // index or an encoding error shows up in the comparison.
        for (int l = 0; l < 15; ++l)
            names.insert(MenuManager::languageKeys().at(l), QString::fromUtf8("Teil %1 «%2» 時").arg(d).arg(l));
        // d % 3 != 1 is false for day parts 1, 4 and 7, which leaves 0, 2, 3, 5, 6, 8 and 9 in
        // use.
        layout.append(dayPart(counting(20, 1000 * d + 1), names, d % 3 != 1));
    }
    const QByteArray original = dayPartsFile(layout);
    QVERIFY(root.write("/root/dayParts.json", original));
    DayPartManager m(5, 4);
    QVERIFY(m.dayPartsLoadJsonDocFile());
    QCOMPARE(m.getDayPartsCount(), 10);
    QCOMPARE(m.dayPartsInUse(), QList<int>({0, 2, 3, 5, 6, 8, 9}));
    QCOMPARE(m.getDayPartName(13, 7), QString::fromUtf8("Teil 7 «13» 時"));
    // Zone 4 pan 3 is bin 4 * 4 + 3 = 19, and the cells of day part 9 start at 9001, so 9001 + 19
    // = 9020.
    QCOMPARE(m.dayPartGetProductId(9, 4, 3), 9020);

    QVERIFY(m.saveDayPartFileJson());
    QVERIFY(waitSaved(m));
    const QByteArray written = root.read("/root/dayParts.json");
    // Compared as documents, which ignores white space. The next check is stricter and wants the
    // bytes on disk to equal what the manager produces.
    QCOMPARE(QJsonDocument::fromJson(written), QJsonDocument::fromJson(original));
    QCOMPARE(written, m.dayPartsInfoToJson());
    // The new content is first written to ".New" and then moved over the real name, so after a
    // good save the ".New" file is gone and mv has run exactly once.
    QVERIFY(!QFile::exists(root.path("/root/dayParts.json.New")));
    QVERIFY(tools.calls("mv").size() == 1);

    DayPartManager b(5, 4);
    QVERIFY(b.dayPartsLoadJsonDocFile());
    QCOMPARE(b.dayPartsInfoToJson(), written);
}

void TstDayPartManager::readerRules()
{
    KrtTest::TempRoot root;
    DayPartManager m(5, 2);
    m.set_numOfTrays(10);
    // With 10 trays the valid bins are 1 to 10. Bins 0 and 11 are dropped, bin 2 has no product
    // and stays 0, and the text "3" is no bin number. Bin 10 lands at index 9 and bin 1 at index
    // 0, so the entries need not be sorted.
    const QJsonArray locs{QJsonObject{{"bin", 0}, {"productId", 5}},  QJsonObject{{"bin", 11}, {"productId", 6}},
                          QJsonObject{{"bin", 10}, {"productId", 7}}, QJsonObject{{"bin", 2}},
                          QJsonObject{{"bin", "3"}, {"productId", 8}}, QJsonObject{{"bin", 1}, {"productId", 9}}};
    // One name is valid and one has the wrong type. The wrong type clears that name, whereas a
    // language that is not listed keeps its default.
    QJsonArray layout{QJsonObject{{"daypartName", QJsonObject{{"fra", "Matin"}, {"deu", 3}}}, {"productLocations", locs}},
                      dayPart({1}, {}, false), dayPart({2}, {}, "yes")};
    QVERIFY(root.write("/root/dayParts.json", dayPartsFile(layout)));
    QSignalSpy loaded(&m, &DayPartManager::daypartsFileLoadDone);
    QSignalSpy inUse(&m, &DayPartManager::reloadDaypartsInUse);
    QSignalSpy defined(&m, &DayPartManager::newDayPartDefinition);
    QVERIFY(m.dayPartsLoadJsonDocFile());
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(inUse.count(), 1);
    QCOMPARE(defined.count(), 1);
    QCOMPARE(row(m, 0), Cells({9, 0, 0, 0, 0, 0, 0, 0, 0, 7}));
    QCOMPARE(m.getDayPartName(2, 0), QString("Matin"));
    QCOMPARE(m.getDayPartName(5, 0), QString()); // not text
    QCOMPARE(m.getDayPartName(0, 0), QString("Breakfast")); // not listed: kept
    QCOMPARE(m.getDayPartsCount(), 3);
    QCOMPARE(m.dayPartsInUse(), QList<int>({0})); // missing key in use; false and non-boolean not

    // No day part in use: day part 0 is put into use.
    QVERIFY(root.write("/root/dayParts.json", dayPartsFile({dayPart({1}, {}, false), dayPart({2}, {}, false)})));
    QVERIFY(m.dayPartsLoadJsonDocFile());
    QCOMPARE(m.dayPartsInUse(), QList<int>({0}));
}

// Each row is refused as a whole. The product ids start at 50, so a cell taken over from a refused
// file would stand out against the 1, 2, 3 loaded before it.
void TstDayPartManager::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QJsonArray eleven;
    for (int d = 0; d < 11; ++d)
        eleven.append(dayPart({d + 50}));
    QJsonArray twelve = eleven;
    twelve.append(dayPart({99}));
    QTest::newRow("version 2") << dayPartsFile({dayPart({50})}, 2);
    QTest::newRow("version as text") << dayPartsFile({dayPart({50})}, "1");
    QTest::newRow("version missing") << QJsonDocument(QJsonObject{{"layout", QJsonArray{dayPart({50})}}}).toJson();
    QTest::newRow("layout not an array") << QJsonDocument(QJsonObject{{"dayPartVersion", 1}, {"layout", 3}}).toJson();
    QTest::newRow("array root") << QByteArray("[1, 2]");
    // The first 40 bytes end before the layout array, as after a write that was cut off.
    QTest::newRow("cut short") << dayPartsFile({dayPart({50})}).left(40);
    QTest::newRow("not JSON") << QByteArray("\x01\x02garbage\xff", 11);
    // Ten day parts are the limit. A longer file is not shortened to its first ten but refused.
    QTest::newRow("11 layouts") << dayPartsFile(eleven);
    QTest::newRow("12 layouts") << dayPartsFile(twelve);
}

void TstDayPartManager::refusedFiles()
{
    QFETCH(QByteArray, file);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    // A good file with its own cells and name is loaded first, so the test would notice a refusal
    // that resets the store to its defaults as well as one that takes over new data.
    QVERIFY(root.write("/root/dayParts.json", dayPartsFile({dayPart({1, 2, 3}, {{"eng_USA", "Morning"}})})));
    DayPartManager m(5, 2);
    QVERIFY(m.dayPartsLoadJsonDocFile());
    const QByteArray before = m.dayPartsInfoToJson();
    QVERIFY(root.write("/root/dayParts.json", file));

    QSignalSpy loaded(&m, &DayPartManager::daypartsFileLoadDone);
    QVERIFY(!m.dayPartsLoadJsonDocFile());
    QCOMPARE(m.dayPartsInfoToJson(), before);
    QCOMPARE(loaded.count(), 1); // the screens still refresh
    QVERIFY(!m.isSaving());
    // A refused file stays on disk byte for byte, and no recorded sync means that the save chain
    // never started.
    QCOMPARE(root.read("/root/dayParts.json"), file);
    QCOMPARE(tools.calls("sync"), QStringList());
}

void TstDayPartManager::migration_data()
{
    QTest::addColumn<QByteArray>("morning"); // "-": no file
    QTest::addColumn<QByteArray>("evening");
    QTest::addColumn<bool>("jsonExists");
    QTest::addColumn<Cells>("dp0");
    QTest::addColumn<Cells>("dp1");
    const Cells zero(20, 0);
    Cells e(20, 0);
    e[0] = 12;
    e[1] = 13;
    Cells m = counting(20, 1);
    // The comment line is skipped and reading stops at the "x". Bins 0 and 1 get 12 and 13, and
    // the 15 after the letter is not stored.
    QTest::newRow("evening only, number then letter")
        << QByteArray("-") << QByteArray("// evening\n12,13,x,15\n") << false << zero << e;
    // Both lines fill the row from bin 0, so the second replaces the 9s of the first. It has 22
    // numbers for 20 bins, and 21 and 22 are dropped.
    QTest::newRow("morning only, later line overwrites")
        << QByteArray("9,9,9,9\n1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22\n") << QByteArray("-")
        << false << m << zero;
    QTest::newRow("empty morning takes the resource") << QByteArray("") << QByteArray("4,5\r\n") << false << zero
                                                      << Cells({4, 5}) + Cells(18, 0);
    QTest::newRow("json exists: legacy deleted unread") << QByteArray("7,7") << QByteArray("8,8") << true << zero
                                                        << zero;
}

// The morning file becomes day part 0 and the evening file day part 1. The rows are usable right
// after the load, while the legacy files may go only after the new file is in place.
void TstDayPartManager::migration()
{
    QFETCH(QByteArray, morning);
    QFETCH(QByteArray, evening);
    QFETCH(bool, jsonExists);
    QFETCH(Cells, dp0);
    QFETCH(Cells, dp1);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    if (morning != "-")
        QVERIFY(root.write("/root/morningDayPart.txt", morning));
    if (evening != "-")
        QVERIFY(root.write("/root/eveningDayPart.txt", evening));
    if (jsonExists)
        QVERIFY(root.write("/root/dayParts.json", dayPartsFile({dayPart({}), dayPart({})})));
    DayPartManager m(5, 4);
    QSignalSpy loaded(&m, &DayPartManager::daypartsFileLoadDone);
    m.dayPartsLoadJsonDocFile();
    // Read, but kept until "dayParts.json" is in place: a cut before that
    // migrates them again.
    QCOMPARE(QFile::exists(root.path("/root/morningDayPart.txt")), !jsonExists && morning != "-");
    QCOMPARE(QFile::exists(root.path("/root/eveningDayPart.txt")), !jsonExists && evening != "-");
    QCOMPARE(row(m, 0), dp0);
    QCOMPARE(row(m, 1), dp1);
    QVERIFY(waitSaved(m));
    // The order is needed: the save must end before the removal is queued, the file thread must
    // then work it off, and the events deliver what it reports back.
    QVERIFY(KrtTest::drainFileThread()); // the removal follows the save
    QCoreApplication::processEvents();
    QVERIFY(!QFile::exists(root.path("/root/morningDayPart.txt")));
    QVERIFY(!QFile::exists(root.path("/root/eveningDayPart.txt")));
    if (!jsonExists) {
        QCOMPARE(loaded.count(), 0); // the file is still on its way
        DayPartManager b(5, 4);
        QVERIFY(b.dayPartsLoadJsonDocFile());
        QCOMPARE(row(b, 0), dp0);
        QCOMPARE(row(b, 1), dp1);
        QCOMPARE(b.dayPartsInUse(), QList<int>({0, 1}));
        // Once the file exists a legacy file found later is deleted unread.
        QVERIFY(root.write("/root/morningDayPart.txt", "5,5,5"));
        QVERIFY(b.dayPartsLoadJsonDocFile());
        QVERIFY(!QFile::exists(root.path("/root/morningDayPart.txt")));
        QCOMPARE(row(b, 0), dp0);
    }
}

void TstDayPartManager::failedSaveKeepsOldFile()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    // An mv that fails breaks the save at its last step, when the new content has been written but
    // has not replaced the old file.
    addSaveTools(tools, "exit 1");
    const QByteArray old = dayPartsFile({dayPart({4})});
    QVERIFY(root.write("/root/dayParts.json", old));
    DayPartManager m(5, 2);
    QVERIFY(m.dayPartsLoadJsonDocFile());
    QSignalSpy finished(&m, &DayPartManager::dayPartsSaveFinished);
    QSignalSpy sent(&m, &DayPartManager::sendDayPartsFileViaCanbus);
    QSignalSpy reload(&m, &DayPartManager::sendCvUpdateDayparts);
    m.saveDayPartsUsed();
    // Waits for the result signal instead of the idle state, because only the signal tells whether
    // the save succeeded.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(sent.count(), 0);
    QCOMPARE(reload.count(), 0);
    QCOMPARE(root.read("/root/dayParts.json"), old);
}

void TstDayPartManager::leftoverNewIsBackedUp()
{
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    // Stands for a save that was interrupted before the move. The next save keeps this content as
    // ".New.backup" before it writes its own ".New".
    QVERIFY(root.write("/root/dayParts.json.New", "half a file"));
    DayPartManager m(5, 2);
    m.saveDayPartFileJson();
    QVERIFY(waitSaved(m));
    QCOMPARE(root.read("/root/dayParts.json.New.backup"), QByteArray("half a file"));
    QVERIFY(QJsonDocument::fromJson(root.read("/root/dayParts.json")).isObject());
    // An existing backup is not replaced.
    QVERIFY(root.write("/root/dayParts.json.New", "another half"));
    m.saveDayPartFileJson();
    QVERIFY(waitSaved(m));
    QCOMPARE(root.read("/root/dayParts.json.New.backup"), QByteArray("half a file"));
}

// The map is indexed by cabinet bin and holds the menu tool's position, so a bin gets product 1001
// + map[bin]. For {2, 0, 1, 3}, bin 0 takes position 2 and gets 1003, and bin 1 takes position 0
// and gets 1001.
void TstDayPartManager::jsonMenuLayout_data()
{
    QTest::addColumn<QList<int>>("map");
    QTest::addColumn<int>("trays");
    QTest::addColumn<Cells>("expected"); // day part 0 after the import of tool positions 1001 + p
    QTest::newRow("bin 0 from position 2") << QList<int>({2, 0, 1, 3}) << 4 << Cells({1003, 1001, 1002, 1004});
    QTest::newRow("20-bin preset start")
        << QList<int>({16, 17, 12, 13, 8, 9, 4, 5, 0, 1, 18, 19, 14, 15, 10, 11, 6, 7, 2, 3}) << 20
        << Cells({1017, 1018, 1013, 1014, 1009, 1010, 1005, 1006, 1001, 1002, 1019, 1020, 1015, 1016, 1011, 1012, 1007,
                  1008, 1003, 1004});
    // With 2 trays only the first two entries are used, 19 and 18, which give 1020 and 1019. The
    // repeated zeros behind them do not matter.
    QTest::newRow("longer map than bins") << QList<int>({19, 18, 17, 0, 0, 0}) << 2 << Cells({1020, 1019});
}

void TstDayPartManager::jsonMenuLayout()
{
    QFETCH(QList<int>, map);
    QFETCH(int, trays);
    QFETCH(Cells, expected);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    DayPartManager m(5, 2);
    m.set_numOfTrays(trays);
    m.setProductLocationMap(map);
    m.resetIsUsedDayPart();
    QSignalSpy done(&m, &DayPartManager::dayPartsImportDone);
    QSignalSpy loaded(&m, &DayPartManager::daypartsFileLoadDone);
    // Day part 0 is marked as not in use and the in-use list was emptied before, so the later {0,
    // 1} can only come from the import itself.
    const QJsonArray layout{dayPart(counting(20, 1001), {{"spa", "Temprano"}}, false), dayPart({5, 6, 7})};
    // True only means that the menu was accepted. Whether it was stored comes later through
    // dayPartsImportDone.
    QVERIFY(m.processCartevaJsonDayParts(QString::fromUtf8(jsonMenu(layout))));
    QCOMPARE(done.count(), 0); // the result is the save's
    QVERIFY(done.wait(5000));
    QCOMPARE(done.at(0).at(0).toBool(), true);
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(row(m, 0), expected);
    QCOMPARE(m.getDayPartName(1, 0), QString("Temprano"));
    QCOMPARE(m.dayPartsInUse(), QList<int>({0, 1})); // every imported day part is in use
    QVERIFY(waitSaved(m));
    DayPartManager b(5, 2);
    b.set_numOfTrays(trays);
    QVERIFY(b.dayPartsLoadJsonDocFile());
    QCOMPARE(row(b, 0), expected); // the file holds cabinet bins, never mapped again
}

// The binary import places one record into one day part through the same map. Unlike the JSON
// import it leaves the names, the count and the in-use list alone.
void TstDayPartManager::binaryMenuDayPart()
{
    DayPartManager m(5, 2);
    m.set_numOfTrays(4);
    m.setProductLocationMap(QList<int>({2, 0, 1, 3}));
    m.resetIsUsedDayPart();
    m.setIsUsedDayPart(1, true);
    DayPart_t rec;
    for (int p = 0; p < 20; ++p)
        rec.position[p] = 500 + p;
    QVERIFY(m.processCartevaDayPart(rec, 1));
    // Position p holds 500 + p, so the map {2, 0, 1, 3} gives 502, 500, 501, 503.
    QCOMPARE(row(m, 1), Cells({502, 500, 501, 503}));
    QCOMPARE(row(m, 0), Cells(4, 0));
    // With 2 day parts defined the valid indexes are 0 and 1, so index 2 is refused.
    QVERIFY(!m.processCartevaDayPart(rec, 2));
    QCOMPARE(m.dayPartsInUse(), QList<int>({1}));
    QCOMPARE(m.getDayPartName(0, 1), QString("Lunch/Dinner"));
    QCOMPARE(m.getDayPartsCount(), 2);
}

// With 4 trays a map needs at least 4 entries, each a position from 0 to 19. The last two rows
// have a usable map and fail on the menu instead.
void TstDayPartManager::unusableMap_data()
{
    QTest::addColumn<QList<int>>("map");
    QTest::addColumn<int>("menuVersion");
    QTest::addColumn<int>("layouts");
    QTest::newRow("no map") << QList<int>() << 1 << 2;
    QTest::newRow("short map") << QList<int>({0, 1, 2}) << 1 << 2;
    QTest::newRow("position 20") << QList<int>({0, 1, 2, 20}) << 1 << 2;
    QTest::newRow("position -1") << QList<int>({0, -1, 2, 3}) << 1 << 2;
    QTest::newRow("menu version 2") << QList<int>({0, 1, 2, 3}) << 2 << 2;
    QTest::newRow("11 layouts") << QList<int>({0, 1, 2, 3}) << 1 << 11;
}

void TstDayPartManager::unusableMap()
{
    QFETCH(QList<int>, map);
    QFETCH(int, menuVersion);
    QFETCH(int, layouts);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    addSaveTools(tools);
    const QByteArray stored = dayPartsFile({dayPart({1, 2, 3, 4}), dayPart({5, 6, 7, 8})});
    QVERIFY(root.write("/root/dayParts.json", stored));
    DayPartManager m(2, 2);
    m.set_numOfTrays(4);
    QVERIFY(m.dayPartsLoadJsonDocFile());
    m.setProductLocationMap(map);
    const QByteArray before = m.dayPartsInfoToJson();
    QJsonArray layout;
    for (int d = 0; d < layouts; ++d)
        layout.append(dayPart(counting(20, 900)));
    QSignalSpy done(&m, &DayPartManager::dayPartsImportDone);
    QVERIFY(!m.processCartevaJsonDayParts(QString::fromUtf8(jsonMenu(layout, menuVersion))));
    // A refusal reports its false before the call returns, since there is no save to wait for.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(0).toBool(), false);
    // Holds for the four rows with a bad map, where the binary import must be refused too. In the
    // other two rows the map is fine, so these checks would not apply.
    if (menuVersion == 1 && layouts <= 10) {
        QVERIFY(!m.canPlaceMenuLayouts());
        DayPart_t rec;
        QVERIFY(!m.processCartevaDayPart(rec, 0));
    }
    // A refused import must leave no trace in memory or on disk and must not start a save.
    QCOMPARE(m.dayPartsInfoToJson(), before);
    QVERIFY(!m.isSaving());
    QCOMPARE(root.read("/root/dayParts.json"), stored);
}

// Creates a QCoreApplication, which provides the event loop that the signal waits need, without
// requiring a display.
QTEST_GUILESS_MAIN(TstDayPartManager)
#include "tst_daypartmanager.moc"
