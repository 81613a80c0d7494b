// Personality record and ".hcc" reader, on real files in a temporary root.
#include "fileid.h"
#include "hccfixture.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {

using HccFixture::edited;
// Gives a new object on each call, so one test's edits do not reach another.
QJsonObject fixture(const QString &name) { return HccFixture::load(name); }

// Writes the object as a real file below the temporary root and reads it back by its bare name,
// which the record looks up in /root. The result is that of readFileID. The file stays there, and
// validation checks it a second time by its full path.
bool readInto(FileID &rec, const KrtTest::TempRoot &root, const QJsonObject &top)
{
    root.write(QStringLiteral("/root/ui.hcc"), QJsonDocument(top).toJson());
    return rec.readFileID(QStringLiteral("ui.hcc"));
}

// Turns a poll plan into one line that can be compared. "r1 p2 | [0][1]@2 1:1,3:3" means one
// reader and two poll steps, with reader index 0 in step index 1 at address 2 polling channel 1
// for bin 1 and channel 3 for bin 3. A null plan gives "null", which differs from the empty plan
// "r0 p0".
QString nfcText(const FileID::NfcPollInfo *p)
{
    if (!p)
        return QStringLiteral("null");
    QStringList out;
    out << QStringLiteral("r%1 p%2").arg(p->readerCount).arg(p->pollOrderCount);
    // The loops go over all slots and not just up to the two counts, so an entry stored beyond the
    // counts shows in the text.
    for (int r = 0; r < FileID::kMaxReaders; ++r)
        for (int s = 0; s < FileID::kMaxPollOrders; ++s) {
            const FileID::NfcPollSlot &slot = p->pollSlots[r][s];
            if (!slot.binCount)
                continue;
            QStringList bins;
            for (int b = 0; b < slot.binCount; ++b)
                bins << QStringLiteral("%1:%2").arg(slot.bins[b].channel).arg(slot.bins[b].binIndex);
            out << QStringLiteral("[%1][%2]@%3 %4").arg(r).arg(s).arg(slot.address).arg(bins.join(QLatin1Char(',')));
        }
    return out.join(QLatin1String(" | "));
}

} // namespace

// Most tests take a golden file, change a few keys, write it to a temporary root and compare the
// record, the log or the poll plan after the read. Reading and validating are separate steps:
// readFileID fails on missing keys and bad structure, while validate judges ranges and returns a
// text that is empty when all fits. checkPersonalityFile gives one verdict for both.
class TestFileId : public QObject
{
    Q_OBJECT
private slots:
    void freshRecord();
    void derivedValues();
    void versions_data();
    void versions();
    void goldenVersion1();
    void checkBeforeInstall();
    void incompleteFiles_data();
    void incompleteFiles();
    void coercions_data();
    void coercions();
    void unreadableFiles();
    void nfcSchemes_data();
    void nfcSchemes();
    void nfcMapFromFile();
    void nfcMapOutsideLimits_data();
    void nfcMapOutsideLimits();
    void validation_data();
    void validation();
};

void TestFileId::freshRecord()
{
    FileID rec;
    // These are the values a key keeps when a file is too old to hold it, so a change here alters
    // what old files mean. A wrong name gives an invalid QVariant and fails the comparison.
    const QVariantMap expected = {{"numberOfZones", 5}, {"binsPerZone", 2}, {"traysPerCabinet", 10},
                                  {"cabinetConfiguration", 10}, {"numIOBoards", 1}, {"controlBoardType", 1},
                                  {"startingShelfNumber", 1}, {"customerId", 0}, {"nfcEnabled", true},
                                  {"isIndividualDpSelectable", true}, {"shelfNumbersEnable", true},
                                  {"exportFileVersion", 2}, {"uiRole", 0}, {"hasFan", false}, {"maxCurrent", 0}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(rec.property(it.key().toLatin1()), it.value());
    // These two are read through getters because they are not published as properties, as the
    // check on hidden names below confirms.
    QCOMPARE(rec.get_powerSource(), 120);
    QCOMPARE(rec.get_iosystemcfg(), 6);
    QVERIFY(rec.get_mio2uitMap()->isEmpty() && rec.get_ioBoardToZoneMap()->isEmpty());
    // 66 published values: all but four hidden ones, the six tables among them.
    QCOMPARE(rec.metaObject()->propertyCount() - rec.metaObject()->propertyOffset(), 66);
    for (const char *hidden : {"singleColumnUnit", "syncNeeded", "iosystemcfg", "powerSource"})
        QCOMPARE(rec.metaObject()->indexOfProperty(hidden), -1);
    // NFC is on in a new record, so the plan exists but is empty. A null pointer is what NFC
    // turned off gives.
    QCOMPARE(nfcText(rec.get_nfcPollingInfo()), QStringLiteral("r0 p0"));
}

void TestFileId::derivedValues()
{
    FileID rec;
    // Both values are set before the spy is attached, so signals from these two calls do not enter
    // its count.
    rec.set_zonesPerRow(2);
    rec.set_uiRole(2);
    QSignalSpy zones(&rec, &FileID::numberOfZonesChanged);
    // 4 rows of 2 zones would be 8. With uiRole 2 the recount doubles that to 16, although no
    // secondary display is set yet.
    QVERIFY(rec.set_numberOfRows(4));
    QCOMPARE(rec.get_numberOfZones(), 16);
    // With the secondary display on, the recount gives 16 again, so no zone signal comes.
    // Switching it off gives 4 times 2, which is 8. That makes two signals in all, from 5 to 16
    // and from 16 to 8.
    QVERIFY(rec.set_hasSecondaryDisplay(true));
    QVERIFY(rec.set_hasSecondaryDisplay(false)); // uiRole is not consulted here
    QCOMPARE(rec.get_numberOfZones(), 8);
    QCOMPARE(zones.count(), 2);
    QVERIFY(!rec.set_numberOfRows(4)); // unchanged: no recount, no signal
    QCOMPARE(zones.count(), 2);

    QSignalSpy shelf(&rec, &FileID::startingShelfNumberChanged);
    // A number below 1 is raised to 1. The record already held 1, yet the call returns true and
    // signals once, so listeners must cope with a signal that brings no new value.
    QVERIFY(rec.set_startingShelfNumber(-3));
    QCOMPARE(rec.get_startingShelfNumber(), 1);
    QCOMPARE(shelf.count(), 1);

    // The signal carries a bool and not the number: false for no board, true for two.
    QSignalSpy boards(&rec, &FileID::numIOBoardsChanged);
    rec.set_numIOBoards(0);
    rec.set_numIOBoards(2);
    QCOMPARE(boards.count(), 2);
    QCOMPARE(boards.at(0).at(0).toBool(), false);
    QCOMPARE(boards.at(1).at(0).toBool(), true);
}

void TestFileId::versions_data()
{
    QTest::addColumn<int>("version");
    for (int v = 1; v <= 9; ++v)
        QTest::addRow("v%d", v) << v;
}

// A file of version N takes the keys of blocks 1 to N; later keys in it are
// ignored and keep the record's start values.
void TestFileId::versions()
{
    // The version 9 file is used for all rows with just its version number changed, so the later
    // keys are present and have to be skipped because of the number alone.
    QFETCH(int, version);
    KrtTest::TempRoot root;
    FileID rec;
    QVERIFY(readInto(rec, root, edited(fixture("CFG_4x2_v9.hcc"), {QStringLiteral("version=%1").arg(version)})));
    QCOMPARE(rec.get_importedFileVersion(), version);
    QCOMPARE(rec.get_orientationId(), 33);
    QCOMPARE(rec.get_numberOfZones(), 4);
    // These tables belong to block 1, so they are expected at each version from 1 to 9.
    QCOMPARE(*rec.get_binTestTemps(), (QList<int>{200, 200, 180, 180, 150, 150, 130, 130}));

    // Each probe has a file value that differs from the start value, otherwise a key that was read
    // and one that was skipped would look the same. For controlBoardType the file has 0 and the
    // record starts at 1.
    struct Probe { int block; const char *name; QVariant fromFile, start; };
    const Probe probes[] = {{2, "linkedUseFirst", true, false}, {2, "numIOBoards", 2, 1},
                            {3, "cleaningModeEnable", true, false}, {3, "viewZoneTemperatureEnable", true, false},
                            {4, "topHeaterResistance", 48, 0}, {4, "controlBoardType", 0, 1},
                            {5, "startingShelfNumber", 3, 1}, {6, "singleBinZone", 1, 0},
                            {7, "zoneNumberingOrder", 1, 0}, {7, "timerColorEnable", true, false},
                            {8, "preferencesPageLock", true, false}, {9, "customerId", 3, 0}};
    // At version 4, for example, topHeaterResistance is 48 from block 4, while startingShelfNumber
    // from block 5 stays at 1 although the file says 3.
    for (const Probe &p : probes)
        QVERIFY2(rec.property(p.name) == (version >= p.block ? p.fromFile : p.start), p.name);
}

void TestFileId::goldenVersion1()
{
    KrtTest::TempRoot root;
    // The file is copied byte for byte and not through the JSON helpers, so the reader is also
    // tried on the golden text as it was written.
    QFile::copy(QStringLiteral(KRT_FIXTURE_DIR "/CFG_4x2_v1.hcc"), root.path(QStringLiteral("/root/a.hcc")));
    FileID rec;
    QVERIFY(rec.readFileID(QStringLiteral("a.hcc")));
    QCOMPARE(rec.get_traysPerZone(), 2);
    QCOMPARE(rec.get_powerSource(), 208);
    QVERIFY(rec.get_syncNeeded());
    QCOMPARE(rec.get_ioBoardToZoneMap()->size(), 2);
    // The second board serves zones 2 and 3, which fits a cabinet of four zones with two zones to
    // a board.
    QCOMPARE(rec.get_ioBoardToZoneMap()->at(1), (ioBoardToZone_struct{2, 3}));
    // Eight trays on one reader at address 2: the even channels are polled in the first step and
    // the odd ones in the second.
    QCOMPARE(nfcText(rec.get_nfcPollingInfo()),
             QStringLiteral("r1 p2 | [0][0]@2 0:0,2:2,4:4,6:6 | [0][1]@2 1:1,3:3,5:5,7:7"));
    QVERIFY(rec.validate().isEmpty());

    // NFC off: the map is not looked at, present or not.
    FileID off;
    // The read must succeed without the map, since the map is required only while NFC is on. The
    // plan is then null and not an empty one.
    QVERIFY(readInto(off, root, edited(fixture("CFG_4x2_v1.hcc"), {"nfcEnabled=false", "-nfcMap"})));
    QVERIFY(off.get_nfcPollingInfo() == nullptr);
}

void TestFileId::incompleteFiles_data()
{
    // Lines in logLines must appear in the log, and those in absentLines must not.
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("logLines");
    QTest::addColumn<QStringList>("absentLines");

    // Once a required key is missing, the required keys after it are logged as undefined too,
    // although the file has them. hasFan comes before the gap and is still read. When searching a
    // log, the first such line is the one that names the real gap.
    QTest::newRow("second key missing cascades")
        << QStringList{"-hasMirrorDisplay"} << false
        << QStringList{"hasMirrorDisplay is undefined", "hasSecondaryDisplay is undefined", "binsPerZone is undefined",
                       "mio2uitmap is undefined", "ioBoardToZoneMap is undefined", "customerId is undefined",
                       "viewZoneTemperatureEnable is undefined"}
        << QStringList{"hasFan is undefined", "nfcMap is undefined", "maxCurrent is undefined"};
    QTest::newRow("traysPerZone missing") << QStringList{"-traysPerZone"} << false
                                          << QStringList{"binsPerZone is undefined"} << QStringList{};
    // A JSON null is treated like a missing key, unlike a value of the wrong type, which coercions
    // shows being read as 0 or false.
    QTest::newRow("null counts as absent") << QStringList{"cabinetConfiguration=null"} << false
                                           << QStringList{"cabinetConfiguration is undefined"} << QStringList{};
    // Some keys of a block are optional. This one may be missing and the read still succeeds,
    // while cleaningModeEnable from the same block may not.
    QTest::newRow("v3 without optional advancedZoneOptionsEnable")
        << QStringList{"version=3", "-advancedZoneOptionsEnable"} << true << QStringList{} << QStringList{};
    QTest::newRow("v3 without cleaningModeEnable") << QStringList{"version=3", "-cleaningModeEnable"} << false
                                                   << QStringList{"cleaningModeEnable is undefined"} << QStringList{};
    // Both keys are optional, and incompleteFiles checks that controlBoardType then keeps its
    // start value.
    QTest::newRow("v4 without maxCurrent and controlBoardType")
        << QStringList{"version=4", "-maxCurrent", "-controlBoardType"} << true << QStringList{} << QStringList{};
    // The table is filled up to the bad entry, so 1 and 2 are kept and the read fails. The log
    // gives the index counted from 0.
    QTest::newRow("null inside an int table") << QStringList{"zoneMap=[1,2,null,4]"} << false
                                              << QStringList{"Failed reading zoneMap at index 2"} << QStringList{};
    // Boards have to be numbered from 0 without a gap. With io[0] and io[2] present, io[1] is
    // reported missing.
    QTest::newRow("board member missing") << QStringList{R"(ioBoardToZoneMap={"io[0]":{},"io[2]":{}})"} << false
                                          << QStringList{"ioBoardToZoneMap io[1] is undefined"} << QStringList{};
    QTest::newRow("nfcMap missing") << QStringList{"-nfcMap"} << false << QStringList{"nfcMap is undefined"}
                                    << QStringList{};
    // The check goes on after the first missing zone, so one read names zone1 as well as zone3.
    QTest::newRow("nfc zone missing")
        << QStringList{R"(nfcMap={"zone0":{"zone":0,"left-bin":{},"right-bin":{}}})"} << false
        << QStringList{"NFC zone1 is undefined", "NFC zone3 is undefined"} << QStringList{};
    QTest::newRow("nfc tray missing")
        << QStringList{R"(nfcMap={"zone0":{"zone":0,"left-bin":{}},"zone1":{},"zone2":{},"zone3":{}})"} << false
        << QStringList{"NFC right-bin of zone0 is undefined"} << QStringList{};
    // A number in place of the map behaves like an empty object, so zone0 is already missing.
    QTest::newRow("nfcMap not an object") << QStringList{"nfcMap=7"} << false
                                          << QStringList{"NFC zone0 is undefined"} << QStringList{};
    // The reader map holds 20 zones, and a larger count is refused during the read. The limit of
    // 10 zones for a cabinet is a separate one that validate checks.
    QTest::newRow("more zones than the reader map holds")
        << QStringList{"numberOfZones=25"} << false << QStringList{"nfcMap: numberOfZones 25 exceeds the 20 zones of the reader map"}
        << QStringList{};
    // A version below 1 ends the read before the keys, so no line about a missing hasFan follows.
    // A version given as text counts as 0 and ends the same way.
    QTest::newRow("version 0") << QStringList{"version=0"} << false << QStringList{"Invalid version 0"}
                               << QStringList{"hasFan is undefined"};
    QTest::newRow("version as text") << QStringList{"version=\"3\""} << false << QStringList{"Invalid version 0"}
                                     << QStringList{};
    QTest::newRow("version missing") << QStringList{"-version"} << false << QStringList{"version is undefined"}
                                     << QStringList{};
    // readFileID takes version 12 and reads the blocks it knows. The upper limit of 9 is applied
    // by checkPersonalityFile, as checkBeforeInstall shows.
    QTest::newRow("version 12: the limit is the caller's") << QStringList{"version=12"} << true << QStringList{}
                                                           << QStringList{};
}

// checkPersonalityFile takes a full path, unlike readFileID with its bare name. The file with
// version 10 is otherwise complete, so the version alone causes the refusal. A missing file shares
// one general text with an incomplete one.
void TestFileId::checkBeforeInstall()
{
    KrtTest::TempRoot root;
    root.write(QStringLiteral("/root/new.hcc"), HccFixture::text(edited(fixture("CFG_4x2_v9.hcc"), {"version=10"})));
    QString why;
    QVERIFY(!FileID::checkPersonalityFile(root.path(QStringLiteral("/root/new.hcc")), &why));
    QCOMPARE(why, QStringLiteral("version 10 above 9"));
    QVERIFY(!FileID::checkPersonalityFile(root.path(QStringLiteral("/root/absent.hcc")), &why));
    QCOMPARE(why, QStringLiteral("incomplete or unreadable"));
}

void TestFileId::incompleteFiles()
{
    QFETCH(QStringList, edits);
    QFETCH(bool, result);
    QFETCH(QStringList, logLines);
    QFETCH(QStringList, absentLines);
    KrtTest::TempRoot root;
    FileID rec;
    // Capture starts before the read and stops right after it, so the compared lines come from
    // this read alone.
    KrtTest::LogCapture log;
    const bool ok = readInto(rec, root, edited(fixture("CFG_4x2_v9.hcc"), edits));
    log.stop();
    QCOMPARE(ok, result);
    // The lines are compared whole and not as parts, so a change to the wording of a log message
    // shows up here.
    for (const QString &l : logLines)
        QVERIFY2(log.lines().contains(l), qPrintable(l + QStringLiteral(" not logged")));
    for (const QString &l : absentLines)
        QVERIFY2(!log.lines().contains(l), qPrintable(l));
    // The checks from here on belong to single rows, picked out by their edits. They show that a
    // failed read does not roll back: keys before the gap stay changed. A caller that needs all or
    // nothing has to read into a record it can throw away.
    if (edits == QStringList{"-hasMirrorDisplay"})
        QVERIFY(rec.get_hasFan()); // keys before the gap were applied
    if (edits.first().startsWith(QLatin1String("zoneMap")))
        QCOMPARE(*rec.get_zoneMap(), (QList<int>{1, 2}));
    // The golden file holds 0 for this key and the record starts at 1, so 1 shows that the missing
    // key left the start value alone.
    if (edits == QStringList{"version=4", "-maxCurrent", "-controlBoardType"})
        QCOMPARE(rec.get_controlBoardType(), 1);
}

void TestFileId::coercions_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("expected");
    // The record starts at 1 and the unedited file has 2, so the 0 can come only from the text
    // that failed to convert. Text is not parsed as a number.
    QTest::newRow("int from text") << "numIOBoards=\"2\"" << "numIOBoards" << QVariant(0);
    QTest::newRow("int from fraction") << "numOfTempProbes=2.5" << "numOfTempProbes" << QVariant(0);
    QTest::newRow("int from bool") << "uiRole=true" << "uiRole" << QVariant(0);
    // 4294967298 is 2 to the power 32 plus 2. Cutting it to 32 bits would give 2, which looks like
    // a proper value, so the expected result is 0.
    QTest::newRow("int beyond 32 bits") << "zoneViewType=4294967298" << "zoneViewType" << QVariant(0);
    QTest::newRow("negative int") << "topTempOffset=-7" << "topTempOffset" << QVariant(-7);
    // A JSON number is not a bool, so 1 does not switch the option on. Just the literal true does.
    QTest::newRow("bool from number 1") << "hasFan=1" << "hasFan" << QVariant(false);
    QTest::newRow("bool from text") << "perBinTemps=\"true\"" << "perBinTemps" << QVariant(false);
}

// The read itself succeeds in all rows: a value of the wrong type becomes 0 or false without
// failing the file. validate then has to catch a 0 that is out of range.
void TestFileId::coercions()
{
    QFETCH(QString, edit);
    QFETCH(QString, property);
    QFETCH(QVariant, expected);
    KrtTest::TempRoot root;
    FileID rec;
    QVERIFY(readInto(rec, root, edited(fixture("CFG_4x2_v9.hcc"), {edit})));
    QCOMPARE(rec.property(property.toLatin1()), expected);

    // Tables of the wrong JSON type are read as empty ones.
    FileID tables;
    // The tables behave in two ways. One of the wrong type as a whole comes out empty, while a
    // wrong entry inside an array becomes 0 and keeps its place, so [1.5,"x",3] gives 0, 0, 3.
    QVERIFY(readInto(tables, root, edited(fixture("CFG_4x2_v9.hcc"),
                                          {"zoneMap={\"a\":1}", "ioBoardToZoneMap=[1]", "mio2uitmap=[1.5,\"x\",3]"})));
    QVERIFY(tables.get_zoneMap()->isEmpty());
    QVERIFY(tables.get_ioBoardToZoneMap()->isEmpty());
    QCOMPARE(*tables.get_mio2uitMap(), (QList<int>{0, 0, 3}));
}

void TestFileId::unreadableFiles()
{
    KrtTest::TempRoot root;
    FileID rec;
    KrtTest::LogCapture log;
    // The log names the file as the caller passed it, not the full path below the root.
    QVERIFY(!rec.readFileID(QStringLiteral("absent.hcc")));
    QVERIFY(log.lines().contains(QStringLiteral("Could not open file: absent.hcc")));
    // The text breaks off in the middle of an object, so the JSON parser itself reports the error
    // and no key is looked at.
    root.write(QStringLiteral("/root/bad.hcc"), "{\"personality\": {\"version\": 9,");
    QVERIFY(!rec.readFileID(QStringLiteral("bad.hcc")));
    const QStringList lines = log.lines();
    QVERIFY(std::any_of(lines.cbegin(), lines.cend(), [](const QString &l) { return l.startsWith("Parse Error:"); }));
    // One byte more than 1 MiB. The log has to give the size as the reason, not a parse error from
    // the blanks.
    root.write(QStringLiteral("/root/huge.hcc"), QByteArray(1024 * 1024 + 1, ' '));
    log.clear();
    QVERIFY(!rec.readFileID(QStringLiteral("huge.hcc")));
    QVERIFY(std::any_of(log.lines().cbegin(), log.lines().cend(), [](const QString &l) { return l.contains("larger than"); }));
    // An array is valid JSON but holds no object, so the reader gets as far as the version and
    // finds it missing.
    root.write(QStringLiteral("/root/empty.hcc"), "[]");
    QVERIFY(!rec.readFileID(QStringLiteral("empty.hcc")));
    QVERIFY(log.lines().contains(QStringLiteral("version is undefined")));
    // None of the four failed reads reached the keys, so the same record still has its start
    // values.
    QCOMPARE(rec.get_importedFileVersion(), 0); // untouched
    QCOMPARE(rec.get_numberOfZones(), 5);
}

void TestFileId::nfcSchemes_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("zones");
    QTest::addColumn<QString>("plan");
    // Ten zones of two trays use both readers: trays 0 to 9 at address 2 and 10 to 19 at address
    // 3. Channels start again at 0 on the second reader, so tray 13 is channel 3 there. Even
    // channels come in the first step, odd ones in the second.
    QTest::newRow("1, ten zones") << 1 << 10
        << "r2 p2 | [0][0]@2 0:0,2:2,4:4,6:6,8:8 | [0][1]@2 1:1,3:3,5:5,7:7,9:9"
           " | [1][0]@3 0:10,2:12,4:14,6:16,8:18 | [1][1]@3 1:11,3:13,5:15,7:17,9:19";
    // The plan lists trays in the order of the map and not by number. The map's second entry is
    // zone 2, so trays 4 and 5 come before 2 and 3.
    QTest::newRow("10, four zones crossed") << 10 << 4 << "r1 p1 | [0][0]@2 0:0,1:1,4:4,5:5,2:2,3:3,6:6,7:7";
    QTest::newRow("18, two zones") << 18 << 2 << "r1 p1 | [0][0]@2 0:0,1:1,2:2,3:3";
    QTest::newRow("32, five zones") << 32 << 5 << "r1 p1 | [0][0]@2 0:0,1:1,2:2,3:3,4:4,5:5,6:6,7:7,8:8,9:9";
    // More zones than the scheme lists: the rest stays unmapped.
    QTest::newRow("9 with ten zones") << 9 << 10 << "r1 p1 | [0][0]@2 0:0,1:1,4:4,5:5,2:2,3:3,6:6,7:7";
    // An id without a scheme leaves the map as it is, here still all zero, so the plan is empty
    // but not null.
    QTest::newRow("25 has no scheme: all-zero map") << 25 << 10 << "r0 p0";
}

void TestFileId::nfcSchemes()
{
    QFETCH(int, id);
    QFETCH(int, zones);
    QFETCH(QString, plan);
    FileID rec;
    // The zone count bounds the plan: 2 zones with scheme 18 give trays 0 to 3 and no more.
    rec.set_numberOfZones(zones);
    rec.initNfcMap(id);
    QCOMPARE(nfcText(rec.get_nfcPollingInfo()), plan);
    if (id == 10) {
        const FileID::NfcMap *m = rec.get_nfcMap();
        // Entry 1 of the map stands for zone 2 and entry 2 for zone 1. The zone has to be read
        // from the entry, not taken from its index.
        QCOMPARE(QList<int>({m[0].zone, m[1].zone, m[2].zone, m[3].zone}), (QList<int>{0, 2, 1, 3}));
    }
    // The record has ten zones but scheme 9 lists four, so trays 8 to 19 would not be polled. The
    // plan alone gives no sign of that; validate reports it. orientationId is set too, so the
    // record names the scheme that was loaded.
    if (id == 9) {
        rec.set_orientationId(9);
        rec.set_zones2handle(1);
        QVERIFY2(rec.validate().contains(QLatin1String("NFC scheme 9 covers 4 zones")), qPrintable(rec.validate()));
    }
}

void TestFileId::nfcMapFromFile()
{
    KrtTest::TempRoot root;
    FileID rec;
    QVERIFY(readInto(rec, root, fixture("CFG_4x2_v9.hcc")));
    const QString fromFile = nfcText(rec.get_nfcPollingInfo());
    // The same call on a record without a file's map gives an empty plan, as the row for id 25
    // shows. Here the map read from the file must survive it.
    rec.initNfcMap(25); // no scheme: the file's map stays
    QCOMPARE(nfcText(rec.get_nfcPollingInfo()), fromFile);
    rec.initNfcMap(17); // a scheme replaces it wholly
    QCOMPARE(nfcText(rec.get_nfcPollingInfo()),
             QStringLiteral("r1 p1 | [0][0]@2 0:0,1:1,2:2,3:3,4:4,5:5,6:6,7:7"));
    // Entry 4 lies past the four zones of this cabinet and must hold no address.
    QCOMPARE(rec.get_nfcMap()[4].bins[0].address, 0);

    // NFC off: no plan, and the last one is kept as it was.
    FileID::NfcPollInfo *plan = rec.get_nfcPollingInfo();
    // With NFC off the getter returns null but does not clear the plan. The pointer fetched before
    // still shows its eight trays, so code that keeps such a pointer gets no sign that NFC went
    // off.
    rec.set_nfcEnabled(false);
    QVERIFY(rec.get_nfcPollingInfo() == nullptr);
    QCOMPARE(plan->pollSlots[0][0].binCount, 8);
}

void TestFileId::nfcMapOutsideLimits_data()
{
    QTest::addColumn<QString>("nfcMapJson");
    QTest::addColumn<int>("zones");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("problem");
    // Builds the nfcMap text for the given number of zones. The tray function is called with the
    // zone and the side, 0 for left and 1 for right, so 2 * z + s numbers the trays from 0
    // upwards.
    auto map = [](int zones, auto tray) {
        QJsonObject m;
        for (int z = 0; z < zones; ++z)
            m.insert(QStringLiteral("zone%1").arg(z),
                     QJsonObject{{"zone", z}, {"left-bin", tray(z, 0)}, {"right-bin", tray(z, 1)}});
        return QString::fromUtf8(QJsonDocument(m).toJson(QJsonDocument::Compact));
    };
    auto bin = [](int b, int a, int c, int p) {
        return QJsonObject{{"binIndex", b}, {"address", a}, {"channel", c}, {"pollOrder", p}};
    };
    // Poll order 0 is no step at all, so no tray enters the plan and both counts stay 0.
    QTest::newRow("all zero") << map(4, [&](int, int) { return bin(0, 0, 0, 0); }) << 4 << "r0 p0"
                              << "poll order 0 is not 1 or 2";
    // Left trays get order 1 and right trays 1 + 2, which is 3. The right ones are left out of the
    // plan, so just trays 0, 2, 4 and 6 remain.
    QTest::newRow("poll order 3") << map(4, [&](int z, int s) { return bin(2 * z + s, 2, 2 * z + s, 1 + 2 * s); }) << 4
                                  << "r1 p1 | [0][0]@2 0:0,2:2,4:4,6:6" << "poll order 3 is not 1 or 2";
    // Each zone has its own address, 2, 3 and 4. The plan has room for two readers, so the trays
    // at address 4 are left out.
    QTest::newRow("three readers") << map(3, [&](int z, int s) { return bin(2 * z + s, 2 + z, s, 1); }) << 3
                                   << "r2 p1 | [0][0]@2 0:0,1:1 | [1][0]@3 0:2,1:3" << "more than 2 readers";
    // Seven zones give 14 trays with the same address and step. A slot holds 12, so trays 12 and
    // 13 are left out.
    QTest::newRow("thirteen trays in a slot") << map(7, [&](int z, int s) { return bin(2 * z + s, 2, 2 * z + s > 15 ? 0 : 2 * z + s, 1); }) << 7
                                              << "r1 p1 | [0][0]@2 0:0,1:1,2:2,3:3,4:4,5:5,6:6,7:7,8:8,9:9,10:10,11:11"
                                              << "more than 12 trays";
    // The bin indexes run from 16 to 23. The plan takes them as they are, so the range is kept by
    // the check, which names 20 as the first one outside.
    QTest::newRow("tray beyond the cabinet") << map(4, [&](int z, int s) { return bin(2 * z + s + 16, 2, 2 * z + s, 1); }) << 4
                                             << "r1 p1 | [0][0]@2 0:16,1:17,2:18,3:19,4:20,5:21,6:22,7:23"
                                             << "binIndex 20 outside 0 to 19";
    // The trays sit at step index 1 while the number of steps is 1. A loop that goes by the count
    // would stop after index 0 and miss them, which is why this map is reported.
    QTest::newRow("poll step 2 alone") << map(4, [&](int z, int s) { return bin(2 * z + s, 2, 2 * z + s, 2); }) << 4
                                       << "r1 p1 | [0][1]@2 0:0,1:1,2:2,3:3,4:4,5:5,6:6,7:7"
                                       << "poll order 2 without poll order 1";
}

// Maps beyond the plan's limits never write past it and are reported.
void TestFileId::nfcMapOutsideLimits()
{
    QFETCH(QString, nfcMapJson);
    QFETCH(int, zones);
    QFETCH(QString, plan);
    QFETCH(QString, problem);
    KrtTest::TempRoot root;
    FileID rec;
    // Orientation 25 has no scheme, so the map in the file is the one in use. The zone count is
    // set to match the map, otherwise the read would fail on a missing zone.
    QVERIFY(readInto(rec, root, edited(fixture("CFG_4x2_v9.hcc"),
                                       {QStringLiteral("numberOfZones=%1").arg(zones), "orientationId=25", "zones2handle=1",
                                        QStringLiteral("nfcMap=") + nfcMapJson})));
    QCOMPARE(nfcText(rec.get_nfcPollingInfo()), plan);
    // The same text must come from the map check alone and from validate, so a caller of validate
    // learns of it as well.
    QVERIFY2(rec.checkNfcMap().contains(problem), qPrintable(rec.checkNfcMap()));
    QVERIFY(rec.validate().contains(problem));
}

void TestFileId::validation_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("problem");
    QTest::newRow("golden file fits") << QStringList{} << QString();
    // Rows that raise the zone count switch NFC off. The file's map has four zones, so with NFC on
    // the read itself would fail before validate could judge the count.
    QTest::newRow("eleven zones") << QStringList{"numberOfZones=11", "nfcEnabled=false"} << "numberOfZones 11 outside 1 to 10";
    QTest::newRow("no zones") << QStringList{"numberOfZones=0", "nfcEnabled=false"} << "numberOfZones 0 outside";
    // Ten zones pass on their own, but 10 times 3 trays is 30, above the limit of 20. The product
    // is checked as well as the single values.
    QTest::newRow("30 trays") << QStringList{"numberOfZones=10", "traysPerZone=3", "nfcEnabled=false"}
                              << "10 zones of 3 trays exceed 20 trays";
    QTest::newRow("traysPerCabinet 30") << QStringList{"traysPerCabinet=30"} << "traysPerCabinet 30 outside 1 to 20";
    // The cabinet has 4 zones. With a start of 2, zones 2 and 3 remain, so at most 2 can be
    // handled.
    QTest::newRow("zones handled beyond the cabinet") << QStringList{"zones2handleStart=2", "zones2handle=3"}
                                                      << "zones2handle 3 outside 1 to 2";
    QTest::newRow("uiRole 4") << QStringList{"uiRole=4"} << "uiRole 4 outside 0 to 3";
    QTest::newRow("configuration 11") << QStringList{"cabinetConfiguration=11"} << "cabinetConfiguration 11 outside";
    QTest::newRow("21 tray entries") << QStringList{"mio2uitmap=[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,0]"}
                                     << "mio2uitmap has 21 entries";
    // Trays are counted from 0, so 19 is the last good entry and 20 is the first one refused. The
    // text gives the index of the entry along with its value.
    QTest::newRow("tray entry 20") << QStringList{"mio2uitmap=[0,20]"} << "mio2uitmap[1] = 20 outside 0 to 19";
    QTest::newRow("zone entry -1") << QStringList{"zoneMap=[3,-1]"} << "zoneMap[1] = -1 outside 0 to 9";
    QTest::newRow("io zone 10") << QStringList{R"(ioBoardToZoneMap={"io[0]":{"firstZone":10,"secondZone":1}})"}
                                << "ioBoardToZoneMap[0] = {10,1} outside 0 to 9";
    QTest::newRow("position 20") << QStringList{"productLocationMap=[20]"} << "productLocationMap[0] = 20 outside";
    // A table of 21 positions is accepted, while 21 entries in mio2uitmap are refused. The two
    // tables follow different rules for their length.
    QTest::newRow("21 positions: no table, not refused")
        << QStringList{"productLocationMap=[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,0]"} << QString();
    // the power fields reach I/O-board registers 101 and 117-121 and the heater control
    QTest::newRow("power fields in range") << QStringList{"maxCurrent=100", "topHeaterResistance=1000",
                                                          "bottomHeaterResistance=0", "topTempOffset=-100",
                                                          "bottomTempOffset=100", "powerSource=240"}
                                           << QString();
    // The limits themselves are allowed, as the row before shows with 100, 1000, 0 and -100. 70000
    // would also not fit a 16-bit register: cut down, it would become 4464.
    QTest::newRow("maxCurrent 70000") << QStringList{"maxCurrent=70000"} << "maxCurrent 70000 outside 0 to 100";
    QTest::newRow("maxCurrent -1") << QStringList{"maxCurrent=-1"} << "maxCurrent -1 outside 0 to 100";
    QTest::newRow("topHeaterResistance -5") << QStringList{"topHeaterResistance=-5"}
                                            << "topHeaterResistance -5 outside 0 to 1000";
    QTest::newRow("bottomHeaterResistance 1001") << QStringList{"bottomHeaterResistance=1001"}
                                                 << "bottomHeaterResistance 1001 outside 0 to 1000";
    QTest::newRow("topHeaterCurrent 101") << QStringList{"topHeaterCurrent=101"} << "topHeaterCurrent 101 outside 0 to 100";
    QTest::newRow("bottomHeaterCurrent -2") << QStringList{"bottomHeaterCurrent=-2"}
                                            << "bottomHeaterCurrent -2 outside 0 to 100";
    QTest::newRow("topTempOffset 101") << QStringList{"topTempOffset=101"} << "topTempOffset 101 outside -100 to 100";
    // Offsets may be negative, unlike the currents and resistances, so their lower limit is -100
    // and not 0.
    QTest::newRow("bottomTempOffset -40000") << QStringList{"bottomTempOffset=-40000"}
                                             << "bottomTempOffset -40000 outside -100 to 100";
    QTest::newRow("powerSource 230") << QStringList{"powerSource=230"} << "powerSource 230 is none of 120, 208 and 240";
    // 12 trays are within the limit for one display, but the second display doubles them to 24.
    QTest::newRow("linear NFC beyond 20 trays")
        << QStringList{"cabinetConfiguration=10", "traysPerCabinet=12", "hasSecondaryDisplay=true"}
        << "NFC trays 24 exceed 20";
}

// Each row must first read without error, so the verdict comes from validate and not from a
// missing key. An empty problem text marks a file that has to pass.
void TestFileId::validation()
{
    QFETCH(QStringList, edits);
    QFETCH(QString, problem);
    KrtTest::TempRoot root;
    FileID rec;
    edits.prepend(QStringLiteral("version=9"));
    QVERIFY(readInto(rec, root, edited(fixture("CFG_4x2_v9.hcc"), edits)));
    // The empty case needs a comparison of its own: every text contains an empty one, so contains
    // would accept any problem here.
    if (problem.isEmpty())
        QCOMPARE(rec.validate(), QString());
    else
        QVERIFY2(rec.validate().contains(problem), qPrintable(rec.validate()));

    // The same verdict for a file checked before it is installed.
    QString why;
    // readInto left the edited file in the root, and it is now checked by its full path. In rows
    // without a problem this result does the work, since the contains check after it holds for any
    // text.
    QCOMPARE(FileID::checkPersonalityFile(root.path(QStringLiteral("/root/ui.hcc")), &why), problem.isEmpty());
    QVERIFY(why.contains(problem));
}

QTEST_GUILESS_MAIN(TestFileId)
#include "tst_fileid.moc"
