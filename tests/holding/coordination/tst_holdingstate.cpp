// Holding records, the holding-state file and the restore after a power cut.
#include "holdingrecords.h"
#include "holdingrestorechoice.h"
#include "filethread.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <limits>

namespace {
// Saves holding records to a temporary root, restores them under a controlled clock and checks the
// signals, day-part calls and files that result. Most tests build records with rec(), turn them
// into file bytes with stateFile() or toLegacy(), and let HoldingRecords read them through
// readTrayBarHoldingInfo(). Save tests go the other way: records go in, and the test reads back
// the file and counts the runs of the sync and mv tools. The dialog that asks whether to keep the
// timers is tested on its own. Times are offsets in milliseconds from one fixed instant, so the
// expected seconds can be worked out by hand.
const qint64 T0 = 1700000000000LL;

// Builds one record, with the product number going into groupId. The time left defaults to 0, so a
// test that passes only an expected end shows that the restore computes the time left itself. The
// bin and activity are cut to 8 bits, which makes 255 the highest bin a test can ask for here.
trayInfo rec(int bin, int activity, int product, qint64 expected, int remaining = 0)
{
    trayInfo t;
    t.binNumber = quint8(bin);
    t.holdActivity = quint8(activity);
    t.groupId = quint32(product);
    t.expectedTime = expected;
    t.remainingTime = remaining;
    t.dayPart = 1;
    return t;
}

// Sets only the cabinet's size. The display role and the presence of a second display keep their
// defaults unless a test changes them on the returned value.
HoldingLayout layout(int bins = 10, int zones = 5)
{
    HoldingLayout l;
    l.traysPerCabinet = bins;
    l.numberOfZones = zones;
    return l;
}

// Records the day-part calls of the restore.
struct DayParts
{
    QList<int> setCalls;
    QSet<int> used{0, 1};
    int now = 0;
    // The callbacks capture this, so a DayParts must outlive the HoldingRecords it is given to.
    // The tests declare it first, which makes it the last of the two to be destroyed. Day parts
    // outside "used", such as 3, count as not in use.
    HoldingRecords::Access access()
    {
        HoldingRecords::Access a;
        a.nextDayPart = [] { return 1; };
        a.dayPartIsUsed = [this](int dp) { return used.contains(dp); };
        a.dayPartToUseNow = [this] { return now; };
        a.setNextDayPart = [this](int dp) { setCalls << dp; };
        a.zones = [] {
            // A secondary display's list: zones 2 and 3 at positions 0 and 1.
            return QVector<HoldingZoneState>{{2, 1, 0}, {3, 0, 1}};
        };
        return a;
    }
};

// The save chain's "/bin/sync" as a stand-in, its "/bin/mv" the real one.
void addSaveChainTools(KrtTest::ToolDir &tools)
{
    tools.addTool(QStringLiteral("sync"));
    tools.addTool(QStringLiteral("mv"), QStringLiteral("exec /bin/mv \"$@\""));
}

// The order of the arguments is the save time, the records, the next day part and the zones. Each
// zone is given as its number, its current day part and its next one, so {3, 0, 1} is zone 3 now
// in 0 and going to 1.
QByteArray stateFile(qint64 stamp, const QVector<trayInfo> &recs, int next = 1,
                     const QVector<HoldingZoneState> &zones = {})
{
    return HoldingStateFile::toJson(stamp, recs, next, zones);
}
} // namespace

class TestHoldingState : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy keeps signal arguments as QVariant, so trayInfo has to be a registered meta type
    // before any test reads one back with value<trayInfo>().
    void initTestCase() { trayInfo::registerMetaType(); }

    void fileRoundTripKeepsEveryFieldAndZoneNumbers()
    {
        // The values sit where a narrower or wrongly signed conversion would show: a negative time
        // left for an overdue hold, and a group id above the signed 32-bit range.
        trayInfo t = rec(3, 4, 0, T0 + 123456, -17);
        t.isGroup = 1;
        t.groupId = 0xFFFFFFF0u;
        t.groupIndex = 7;
        t.dayPart = 9;
        const QByteArray json = stateFile(T0, {t}, 4, {{2, 1, 0}, {3, 0, 1}});
        HoldingStateData d;
        QVERIFY(HoldingStateFile::parseJson(json, &d));
        QVERIFY(d.hasTimeStamp);
        QCOMPARE(d.timeStamp, T0);
        QCOMPARE(d.records.size(), 1);
        // Comparing the serialised bytes covers the fields together, so one lost on the way
        // through JSON fails here without a check of its own.
        QCOMPARE(d.records[0].toBytes(), t.toBytes());
        QCOMPARE(d.nextDayPart, 4);
        // "index" is the zone number, so a display whose zones start at 2 restores zones 2 and 3.
        QCOMPARE(d.zoneCurrentDaypart.size(), 2);
        QCOMPARE(d.zoneCurrentDaypart[0].index, 2);
        QCOMPARE(d.zoneNextDaypart[1].index, 3);
        QCOMPARE(d.zoneNextDaypart[1].value, 1);
        const QJsonObject o = QJsonDocument::fromJson(json).object();
        // The round trip would still pass if writer and reader both renamed a key, so the names
        // are checked in the document itself.
        for (const char *k : {"timeStamp", "trayBarInfo", "nextDayPart", "zoneCurrentDaypart", "zoneNextDaypart"})
            QVERIFY2(o.contains(QLatin1String(k)), k);
        QVERIFY(json.contains("\n    ")); // indented
    }

    // Restore of one record saved at T0 (expected end T0 + 90 s), restored at `restoreAt`.
    void restoreRemainingTime_data()
    {
        QTest::addColumn<qint64>("stamp");
        QTest::addColumn<bool>("withStamp");
        QTest::addColumn<int>("activity");
        QTest::addColumn<qint64>("restoreAt");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<qint64>("jump");       // the clock's jump after the start, before the restore
        QTest::addColumn<bool>("ageUnknown");   // the crew is asked how long the power was off
        // The LL suffix is needed: a year is 31,536,000,000 ms, which does not fit in 32 bits.
        const qint64 year = 365LL * 86400000;
        // The end is 90 s after the save and 60 s have gone by, which leaves 30. The following row
        // restores at 91 s and gets -1, so an overdue hold comes back as overdue rather than being
        // dropped.
        QTest::newRow("60 s later: 30 s left") << T0 << true << 2 << T0 + 60000 << true << 30 << 0LL << false;
        QTest::newRow("past its end by 1 s") << T0 << true << 3 << T0 + 91000 << true << -1 << 0LL << false;
        // The limit of one hour is inclusive. At exactly 3600 s the hold returns with 90 - 3600 =
        // -3510 s, and one millisecond more makes the file stale.
        QTest::newRow("exactly an hour: not stale") << T0 << true << 4 << T0 + 3600000 << true << 90 - 3600 << 0LL
                                                    << false;
        QTest::newRow("an hour and 1 ms: stale") << T0 << true << 2 << T0 + 3600001 << false << 0 << 0LL << false;
        QTest::newRow("no time stamp") << T0 << false << 2 << T0 + 1000 << false << 0 << 0LL << false;
        QTest::newRow("activity 0 not restored") << T0 << true << 0 << T0 + 1000 << false << 0 << 0LL << false;
        QTest::newRow("activity 1 not restored") << T0 << true << 1 << T0 + 1000 << false << 0 << 0LL << false;
        QTest::newRow("activity 6 not restored") << T0 << true << 6 << T0 + 1000 << false << 0 << 0LL << false;
        QTest::newRow("discarding resumes") << T0 << true << 5 << T0 + 1000 << true << 89 << 0LL << false;
        // The clock went back 2 h during the cut: never more than the 90 s left at the save.
        QTest::newRow("stamp in the future") << T0 << true << 2 << T0 - 7200000 << true << 90 << 0LL << true;
        // The plain sum would give 91 s, so the cap at the 90 s left at the save applies here too.
        // A clock only 1 s behind does not make the length of the power cut unknown, unlike the 2
        // h of the row above.
        QTest::newRow("stamp 1 s in the future") << T0 << true << 2 << T0 - 1000 << true << 90 << 0LL << false;
        // A date from the other display (or a year typed wrong) since the start:
        // stale on one of the two clocks only, so the hold goes on from the save.
        QTest::newRow("a year ahead since the start") << T0 << true << 2 << T0 + 60000 << true << 90 << year << true;
        QTest::newRow("set right since the start, 2 h back") << T0 << true << 3 << T0 + 7200000 << true << 90
                                                             << -7200000LL << true;
        QTest::newRow("stale on both clocks") << T0 << true << 2 << T0 + 7200000 << false << 0 << year << false;
        // Here the later clock counts: 60 s plus the jump of 60 s is 120 s since the save, and 90
        // - 120 = -30.
        QTest::newRow("a jump of a minute changes nothing") << T0 << true << 2 << T0 + 60000 << true << -30
                                                            << 60000LL << false;
    }
    void restoreRemainingTime()
    {
        QFETCH(qint64, stamp);
        QFETCH(bool, withStamp);
        QFETCH(int, activity);
        QFETCH(qint64, restoreAt);
        QFETCH(bool, restored);
        QFETCH(int, remaining);
        QFETCH(qint64, jump);
        QFETCH(bool, ageUnknown);
        KrtTest::TempRoot root;
        // The record is consistent with itself: 90 s left at the save and an end 90 s after T0.
        // Most rows save at T0, and the restore time decides the age of the file.
        QByteArray json = stateFile(stamp, {rec(3, activity, 11, T0 + 90000, 90)});
        if (!withStamp) {
            QJsonObject o = QJsonDocument::fromJson(json).object();
            o.remove(QStringLiteral("timeStamp"));
            json = QJsonDocument(o).toJson();
        }
        QVERIFY(root.write("/root/trayBarInfo.json", json));
        // The clock must show restoreAt while the HoldingRecords is built and move by the jump
        // only before the read. That gives the restore two clocks to compare, the one at the start
        // and the one now.
        KrtTest::ClockScope clock(restoreAt);
        DayParts dp;
        HoldingRecords records(layout());
        records.setAccess(dp.access());
        QSignalSpy local(&records, &HoldingRecords::restoreTrayInfoSignal);
        QSignalSpy flag(&records, &HoldingRecords::restoreHoldingFlagRequested);
        QSignalSpy invalid(&records, &HoldingRecords::setAllTagExpirationsToInvalid);
        clock->setWallMs(restoreAt + jump);
        records.readTrayBarHoldingInfo();
        QCOMPARE(local.count(), restored ? 1 : 0);
        QCOMPARE(flag.count(), restored ? 1 : 0);
        if (restored)
            QCOMPARE(flag.at(0).at(0).toBool(), ageUnknown);
        QCOMPARE(records.get_activelyHolding(), restored);
        // The file is stale only if it is older than an hour on both clocks, or has no time stamp.
        // With a year's jump after 60 s, the first age is 60 s, so the file still counts. Rows
        // whose activity is not restored are not stale, so they must leave the tag expirations
        // alone.
        const bool stale = !withStamp || (restoreAt - stamp > 3600000 && restoreAt + jump - stamp > 3600000);
        QCOMPARE(invalid.count(), stale ? 1 : 0);
        if (restored) {
            const trayInfo t = local.at(0).at(0).value<trayInfo>();
            QCOMPARE(int(t.binNumber), 3);
            QCOMPARE(t.remainingTime, remaining);
            QCOMPARE(records.getTrayInfo(3).remainingTime, remaining);
            // The expected end has to move along with the time left. With the clock 2 h back, the
            // saved end would lie 7290 s ahead, and anything counting down to it would show far
            // more than the 90 s restored. Whole seconds are compared on both sides.
            QVERIFY(t.expectedTime / 1000 - (restoreAt + jump) / 1000 <= remaining);
        }
        QVERIFY(QFile::exists(root.path("/root/trayBarInfo.json"))); // kept for the next save
    }

    // The clock set back 2 h during the cut: only a bin that held something
    // says what it keeps (an idle bin's times are no hold's).
    void restoreLogsOnlyHolds()
    {
        QVector<trayInfo> records{rec(0, 1, 11, 0), rec(1, 6, 11, 0), rec(2, 2, 11, T0 + 90000), rec(3, 0, 0, 0)};
        KrtTest::LogCapture log;
        // The third argument is the present time and the fourth the time of the save. The saved
        // end minus the present time is 90 + 7200 = 7290 s. The record's own time left is 0, so
        // the 90 s can only come from the saved end minus the save time.
        HoldingRestore::calculateRemainingTimeForHoldingRestore(&records, false, T0 - 7200000, T0);
        log.stop();
        const QStringList lines = log.lines().filter("holding restore:");
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains("bin 2 keeps 90 s instead of 7290 s"), qPrintable(lines.first()));
        QCOMPARE(records.at(2).remainingTime, 90);
    }

    void dayPartsOfTheFile()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(T0 + 1000);
        QJsonObject o = QJsonDocument::fromJson(stateFile(T0, {rec(0, 1, 11, 0)}, 1)).object();
        QJsonArray cur;
        // The file names zone 1 for the current day part and zone 2 for the next one, and nothing
        // for zone 0. Each of the three zones therefore shows a different mix of a stated value
        // and the fallback.
        cur.append(QJsonObject{{"index", 1}, {"value", 0}});
        cur.append(QJsonObject{{"index", 7}, {"value", 0}}); // no such zone
        o.insert(QStringLiteral("zoneCurrentDaypart"), cur);
        o.insert(QStringLiteral("zoneNextDaypart"), QJsonArray{QJsonObject{{"index", 2}, {"value", 3}}});
        QVERIFY(root.write("/root/trayBarInfo.json", QJsonDocument(o).toJson()));
        DayParts dp;
        HoldingRecords records(layout(10, 3));
        records.setAccess(dp.access());
        QSignalSpy zones(&records, &HoldingRecords::zoneRestoreDayPartSignal);
        QSignalSpy local(&records, &HoldingRecords::restoreTrayInfoSignal);
        records.readTrayBarHoldingInfo();
        QCOMPARE(local.count(), 0);
        // One signal goes out per zone of the layout, carrying the zone and its day part. The
        // entry for zone 7 adds none, since the layout has zones 0 to 2.
        QCOMPARE(zones.count(), 3);
        QCOMPARE(zones.at(0), (QVariantList{0, 1})); // no object: the file's next day part
        QCOMPARE(zones.at(1), (QVariantList{1, 0}));
        QCOMPARE(zones.at(2), (QVariantList{2, 1}));
        QCOMPARE(dp.setCalls, (QList<int>{1})); // day part 1 is in use: no default after it
        zones.clear();
        records.restoreNewDaypartIfo();
        QCOMPARE(zones.count(), 3);
        // The second step takes the next day parts: zone 2 gets its own value 3, and zone 0, which
        // has no entry, again gets the file's next day part.
        QCOMPARE(zones.at(2), (QVariantList{2, 3}));
        QCOMPARE(zones.at(0), (QVariantList{0, 1}));
    }

    void unreadableFilesRestoreNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        const QString json = QStringLiteral("/root/trayBarInfo.json");
        QTest::newRow("not JSON") << json << QByteArray("{\"timeStamp\": 17");
        QTest::newRow("an array") << json << QByteArray("[1,2,3]");
        QTest::newRow("empty") << json << QByteArray();
        QTest::newRow("wrong types") << json << QByteArray("{\"timeStamp\":\"x\",\"trayBarInfo\":7}");
        // Bins count from 0, so 10 is the first one past a cabinet of ten, and 255 is the largest
        // that the 8-bit field holds.
        QTest::newRow("bins out of range") << json << stateFile(T0, {rec(10, 2, 11, T0 + 90000), rec(255, 2, 11, T0 + 1)});
        // Absurd numbers: refused before any conversion or subtraction (UBSan aborts on overflow).
        auto absurd = [](const char *stamp, const char *field, const char *value) {
            QByteArray r = "{\"binNumber\":3,\"holdActivity\":2,\"groupId\":11,\"remainingTime\":90,\"expectedTime\":"
                           + QByteArray::number(T0 + 90000) + "}";
            // The absurd value goes in under the real key and the original value moves to a key
            // with an "x" in front. For the expected end this gives
            // "expectedTime":1e300,"xexpectedTime":1700000090000, so the text stays valid JSON and
            // only the one number is out of range.
            if (field)
                r.replace(QByteArray("\"") + field + "\":", QByteArray("\"") + field + "\":" + value + ",\"x" + field + "\":");
            return QByteArray("{\"timeStamp\":") + stamp + ",\"nextDayPart\":1,\"trayBarInfo\":[" + r + "]}";
        };
        const QByteArray t0 = QByteArray::number(T0);
        QTest::newRow("expected end 1e300") << json << absurd(t0, "expectedTime", "1e300");
        QTest::newRow("expected end -9.2e18") << json << absurd(t0, "expectedTime", "-9.2e18");
        // This stamp still fits in a qint64, but taking it from the present time gives more than a
        // qint64 can hold. A check of the type's range alone would let it through.
        QTest::newRow("time stamp -9.2233720368e18") << json << absurd("-9.2233720368e18", nullptr, nullptr);
        QTest::newRow("time stamp 1e300") << json << absurd("1e300", nullptr, nullptr);
        QTest::newRow("remaining 1e12") << json << absurd(t0, "remainingTime", "1e12");
        QTest::newRow("group id -1") << json << absurd(t0, "groupId", "-1");
        QTest::newRow("bin 1e20") << json << absurd(t0, "binNumber", "1e20");
        // Cut to 8 bits, 258 becomes 2, which is an activity that gets restored. The value has to
        // be refused before it is narrowed.
        QTest::newRow("activity 258") << json << absurd(t0, "holdActivity", "258");
        // Legacy records are placed by position, so a full set of ten is needed to put the one
        // hold at bin 3.
        QVector<trayInfo> legacyRecs(10, rec(0, 0, 0, 0));
        legacyRecs[3] = rec(3, 2, 11, std::numeric_limits<qint64>::max(), 90);
        QTest::newRow("legacy end at qint64 max") << QStringLiteral("/root/trayBarInfo.txt")
                                                   << HoldingStateFile::toLegacy(T0, legacyRecs, 1, {}, {});
        legacyRecs[3] = rec(3, 2, 11, T0 + 90000, 90);
        QTest::newRow("legacy stamp at qint64 min") << QStringLiteral("/root/trayBarInfo.txt")
                                                     << HoldingStateFile::toLegacy(std::numeric_limits<qint64>::min(),
                                                                                   legacyRecs, 1, {}, {});
    }
    void unreadableFilesRestoreNothing()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(T0 + 1000);
        QVERIFY(root.write(file, content));
        DayParts dp;
        dp.now = 1;
        HoldingRecords records(layout());
        records.setAccess(dp.access());
        QSignalSpy local(&records, &HoldingRecords::restoreTrayInfoSignal);
        records.readTrayBarHoldingInfo();
        QCOMPARE(local.count(), 0);
        if (file.endsWith(".json"))
            QCOMPARE(dp.setCalls, (QList<int>{1})); // only the day part of the present time
        else
            QCOMPARE(dp.setCalls.last(), 1); // after the legacy file the default always applies
        // The absence of a signal is not enough: a refused record must not be left in the stored
        // list either, where a later save would write it out.
        for (const trayInfo &t : records.records())
            QCOMPARE(int(t.holdActivity), 0);
    }

    void legacyFile_data()
    {
        QTest::addColumn<int>("zoneValues"); // i32 per zone after the next day part
        QTest::addColumn<bool>("truncated");
        QTest::newRow("full") << 2 << false;
        QTest::newRow("ends after the next day part") << 0 << false;
        QTest::newRow("ends inside a record") << 0 << true;
    }
    void legacyFile()
    {
        QFETCH(int, zoneValues);
        QFETCH(bool, truncated);
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        addSaveChainTools(tools);
        KrtTest::ClockScope clock(T0 + 60000);
        QVector<trayInfo> recs;
        // The record at position 2 names bin 9, which a cabinet of four does not have. It must
        // come back as bin 2, so the position decides and not the stored number.
        for (int b = 0; b < 4; ++b)
            recs << rec(b == 2 ? 9 : b, b == 2 ? 2 : 0, 11, T0 + 90000); // position 2 claims bin 9
        QVector<int> cur, next;
        if (zoneValues) {
            cur = {0, 1};
            next = {1, 0};
        }
        QByteArray legacy = HoldingStateFile::toLegacy(T0, recs, 1, cur, next);
        // Keeps 55 bytes: the 8-byte time stamp, two whole records of 21 bytes and 5 bytes of the
        // third. The cut falls inside the only record that holds something.
        if (truncated)
            legacy.chop(legacy.size() - (8 + 21 * 2 + 5));
        QVERIFY(root.write("/root/trayBarInfo.txt", legacy));
        // The JSON file holds a different product, 12 in bin 1, so a restore from the wrong file
        // would show up. The legacy file takes precedence when both exist, and even a truncated
        // one does not lead to a restore from the JSON file.
        QVERIFY(root.write("/root/trayBarInfo.json", stateFile(T0, {rec(1, 2, 12, T0 + 90000)})));
        DayParts dp;
        dp.now = 0;
        HoldingRecords records(layout(4, 2));
        records.setAccess(dp.access());
        QSignalSpy local(&records, &HoldingRecords::restoreTrayInfoSignal);
        QSignalSpy zones(&records, &HoldingRecords::zoneRestoreDayPartSignal);
        records.readTrayBarHoldingInfo();
        QCOMPARE(dp.setCalls.last(), 0); // after the legacy file the default always applies
        if (truncated) {
            // Nothing in it to keep: gone at once, the JSON file left for the next save.
            QVERIFY(!QFile::exists(root.path("/root/trayBarInfo.txt")));
            QCOMPARE(local.count(), 0);
            HoldingStateData old;
            QVERIFY(HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &old));
            QCOMPARE(int(old.records.value(0).binNumber), 1);
            return;
        }
        // The legacy file stays until its content is in "trayBarInfo.json",
        // time stamp included: a cut in between reads the same again.
        QVERIFY(QFile::exists(root.path("/root/trayBarInfo.txt")));
        // The save has to finish first, then the work queued on the file thread, then the events
        // it posts back. Only after that can the legacy file be expected to be gone.
        QVERIFY(KrtFileSaver::finishAll(30000));
        QVERIFY(KrtTest::drainFileThread());
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(root.path("/root/trayBarInfo.txt")));
        HoldingStateData migrated;
        QVERIFY(HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &migrated));
        // The save time of the old file is kept, not the 60 s later at which it was converted. A
        // fresh stamp would make the hold look younger than it is at the next restore.
        QCOMPARE(migrated.timeStamp, T0);
        QCOMPARE(migrated.records.size(), 4);
        QCOMPARE(int(migrated.records.at(2).holdActivity), 2);
        QCOMPARE(migrated.records.at(2).expectedTime, T0 + 90000);
        QCOMPARE(migrated.nextDayPart, 1);
        QCOMPARE(tools.calls(QStringLiteral("mv")).size(), 1);
        QCOMPARE(local.count(), 1);
        const trayInfo t = local.at(0).at(0).value<trayInfo>();
        QCOMPARE(int(t.binNumber), 2); // positional
        QCOMPARE(int(t.groupId), 11);
        QCOMPARE(t.remainingTime, 30);
        QCOMPARE(zones.count(), 2);
        // The expected value is 1 either way: from the zone's own entry in the full file, and from
        // the file's next day part in the short one.
        QCOMPARE(zones.at(1), (QVariantList{1, zoneValues ? 1 : 1}));
        records.restoreNewDaypartIfo();
        QCOMPARE(zones.at(2), (QVariantList{0, zoneValues ? 1 : 1}));
        QCOMPARE(zones.at(3), (QVariantList{1, zoneValues ? 0 : 1}));
    }

    void restoredRecordsGoWhereTheirBinIs()
    {
        KrtTest::TempRoot root;
        KrtTest::ClockScope clock(T0 + 1000);
        QVERIFY(root.write("/root/trayBarInfo.json",
                           stateFile(T0, {rec(4, 2, 11, T0 + 90000), rec(14, 3, 12, T0 + 90000)})));
        // One cabinet of 20 bins is shared by two displays. The primary one reads the file, keeps
        // bin 4 for itself and passes bin 14 on. No access callbacks are set, so the restore has
        // to manage without them.
        HoldingLayout l = layout(20, 10);
        l.uiRole = 1;
        l.hasSecondaryDisplay = true;
        HoldingRecords records(l);
        QSignalSpy local(&records, &HoldingRecords::restoreTrayInfoSignal);
        QSignalSpy other(&records, &HoldingRecords::sendRestoreTrayBarHoldingInfo);
        records.readTrayBarHoldingInfo();
        QCOMPARE(local.count(), 1);
        QCOMPARE(int(local.at(0).at(0).value<trayInfo>().binNumber), 4);
        QCOMPARE(other.count(), 1);
        const trayInfo t = other.at(0).at(0).value<trayInfo>();
        QCOMPARE(int(t.binNumber), 14);
        // The secondary display takes the multi-6 record for its own bin only.
        HoldingLayout sl = l;
        sl.uiRole = 2;
        sl.iAmMaster = false;
        HoldingRecords secondary(sl);
        QSignalSpy got(&secondary, &HoldingRecords::restoreTrayInfoSignal);
        QVERIFY(secondary.processRestoreTrayBarHoldingInfo(t.toBytes()));
        QVERIFY(!secondary.processRestoreTrayBarHoldingInfo(rec(4, 2, 11, 0).toBytes()));
        // A record is 21 bytes long, so 20 bytes are one short and must be refused, not read in
        // part.
        QVERIFY(!secondary.processRestoreTrayBarHoldingInfo(t.toBytes().left(20)));
        QCOMPARE(got.count(), 1);
        // The time left was worked out by the primary display, 90 s less the 1 s since the save,
        // and travels inside the record.
        QCOMPARE(got.at(0).at(0).value<trayInfo>().remainingTime, 89);
    }

    void recordUpdates_data()
    {
        QTest::addColumn<int>("storedActivity");
        QTest::addColumn<int>("bin");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("expectStored");
        QTest::addColumn<bool>("broadcast");
        QTest::newRow("start") << 1 << 2 << 2 << 2 << true;
        // Activity 6 refreshes a bin without replacing its activity: a holding bin stays at 2 and
        // is broadcast, a loaded bin stays at 1 and is not.
        QTest::newRow("refresh of a holding bin") << 2 << 2 << 6 << 2 << true;
        QTest::newRow("refresh of a loaded bin") << 1 << 2 << 6 << 1 << false;
        QTest::newRow("update") << 2 << 2 << 3 << 3 << false;
        // Bin 19 lies outside a cabinet of 16. The update returns -1 and stores nothing, yet it is
        // still broadcast.
        QTest::newRow("bin beyond the cabinet") << 0 << 19 << 2 << -1 << true;
    }
    void recordUpdates()
    {
        QFETCH(int, storedActivity);
        QFETCH(int, bin);
        QFETCH(int, activity);
        QFETCH(int, expectStored);
        QFETCH(bool, broadcast);
        KrtTest::ClockScope clock(T0);
        HoldingRecords records(layout(16));
        records.set_linkedUseFirst(true);
        // This first update only sets the starting state. The spies are created after it, so they
        // count the signals of the second update alone.
        records.updateTrayBarHoldingInfo(rec(2, storedActivity, 11, T0 + 5000));
        QSignalSpy use(&records, &HoldingRecords::useFirstUpdateNeeded);
        QSignalSpy cast(&records, &HoldingRecords::broadcastNeeded);
        QCOMPARE(records.updateTrayBarHoldingInfo(rec(bin, activity, 11, T0 + 9000)), expectStored);
        QCOMPARE(use.count(), 1);
        QCOMPARE(cast.count(), broadcast ? 1 : 0);
        if (expectStored >= 0)
            QCOMPARE(int(records.getTrayInfo(bin).holdActivity), expectStored);
        QCOMPARE(records.records().size(), 16);
        // Bin 2 is the only one that can hold something, before or after the update. In the row
        // for bin 19 it keeps activity 0, so nothing is being held.
        QCOMPARE(records.nothingBeingHeld(), !(expectStored >= 2 || storedActivity >= 2));
        QCOMPARE(records.get_trayState(25), 0);
    }

    void savesCoalesceAndFollowThePowerSafeChain()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        addSaveChainTools(tools);
        KrtTest::ClockScope clock(T0);
        HoldingRecords records(layout());
        QSignalSpy saved(&records, &HoldingRecords::saveFinished);
        // Not ready for holding updates: nothing is written however many records arrive.
        for (int i = 0; i < 5; ++i)
            records.updateTrayBarHoldingInfo(rec(1, 2, 11, T0 + 60000));
        // 600 ms is longer than the 500 ms a change waits, so a save that had been scheduled would
        // have run by now.
        clock->advance(600);
        QCoreApplication::processEvents();
        QCOMPARE(saved.count(), 0);
        QVERIFY(!QFile::exists(root.path("/root/trayBarInfo.json")));

        records.set_holdRestoreReady(true);
        for (int i = 0; i < 8; ++i) {
            records.updateTrayBarHoldingInfo(rec(i, 2, 11 + i, T0 + 60000));
            // Eight steps of 50 ms make 400 ms, so even the first change has not waited its 500 ms
            // when the loop ends. The next 500 ms then bring one save for all eight.
            clock->advance(50); // all within 500 ms of each other
        }
        QCOMPARE(saved.count(), 0);
        clock->advance(500);
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.at(0).at(0).toBool(), true);
        QCOMPARE(tools.calls(QStringLiteral("mv")).size(), 1);
        // One sync runs before the move and one after it; the failed move further down stops the
        // chain with only the first of them done.
        QCOMPARE(tools.calls(QStringLiteral("sync")).size(), 2);
        HoldingStateData d;
        QVERIFY(HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &d));
        QCOMPARE(d.records.size(), 10);
        // Bin 7 was given product 11 + 7 = 18, so the last change of the burst is in the file. The
        // file lists all ten bins, not only the eight that changed.
        QCOMPARE(int(d.records[7].groupId), 18);

        // The periodic save keeps the file no older than 300 s.
        clock->advance(300000);
        QVERIFY(saved.wait(10000));
        QCOMPARE(tools.calls(QStringLiteral("mv")).size(), 2);
        HoldingStateData d2;
        QVERIFY(HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &d2));
        QCOMPARE(d2.timeStamp, d.timeStamp + 300000);
    }

    // A change that waits for its 500 ms is written when the program ends;
    // a pan given to another cabinet is on the storage before the answer.
    void savedBeforeTheEndAndBeforeTheAnswer_data()
    {
        QTest::addColumn<bool>("transfer");
        QTest::newRow("pending change at the end") << false;
        QTest::newRow("pan transferred away") << true;
    }
    void savedBeforeTheEndAndBeforeTheAnswer()
    {
        QFETCH(bool, transfer);
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        addSaveChainTools(tools);
        KrtTest::ClockScope clock(T0);
        HoldingRecords records(layout());
        records.set_holdRestoreReady(true);
        records.updateTrayBarHoldingInfo(rec(1, 2, 11, T0 + 600000, 600));
        QVERIFY(KrtFileSaver::finishAll(30000)); // the clock stands: only the end's flush saves it
        HoldingStateData d;
        QVERIFY(HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &d));
        QCOMPARE(int(d.records.at(1).holdActivity), 2);
        if (!transfer)
            return;
        bool answered = false;
        // Starts at -1 so that a file that could not be read is told apart from a bin stored as
        // empty.
        int activityOnDisk = -1;
        records.recordTransferredAway(1);
        QVERIFY(!records.get_activelyHolding());
        // The file is read inside the callback, which proves that the move was over before the
        // answer went out. A failing QVERIFY leaves only the lambda, so answered stays false and
        // the wait below fails the test.
        records.saveNow([&](bool ok) {
            QVERIFY(ok);
            HoldingStateData now;
            if (HoldingStateFile::parseJson(root.read("/root/trayBarInfo.json"), &now))
                activityOnDisk = now.records.at(1).holdActivity;
            answered = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return answered; }, 30000));
        QCOMPARE(activityOnDisk, 0);
        // A bin that holds nothing is not touched.
        records.recordTransferredAway(4);
        QCOMPARE(int(records.getTrayInfo(4).holdActivity), 0);
    }

    void failedMoveIsAFailedSave()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        tools.addTool(QStringLiteral("mv"), QStringLiteral("exit 1"));
        KrtTest::ClockScope clock(T0);
        QVERIFY(root.write("/root/trayBarInfo.json", "old"));
        HoldingRecords records(layout());
        records.set_holdRestoreReady(true);
        QSignalSpy saved(&records, &HoldingRecords::saveFinished);
        records.writeTrayBarHoldingInfo();
        QVERIFY(saved.wait(10000));
        QCOMPARE(saved.at(0).at(0).toBool(), false);
        // The new content is written elsewhere and then moved over the old file, so a failed move
        // leaves the old content untouched.
        QCOMPARE(root.read("/root/trayBarInfo.json"), QByteArray("old"));
        QCOMPARE(tools.calls(QStringLiteral("sync")).size(), 1); // the chain stopped at the move
    }

    void restoreChoice_data()
    {
        QTest::addColumn<int>("answer"); // 0 keep, 1 clear, 2 no answer for an hour
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<bool>("shown"); // the screen showed the question
        QTest::newRow("keep") << 0 << false << true;
        QTest::newRow("clear") << 1 << true << true;
        QTest::newRow("no answer") << 2 << true << true;
        QTest::newRow("never on the screen") << 2 << false << false;
    }
    void restoreChoice()
    {
        QFETCH(int, answer);
        QFETCH(bool, cancelled);
        QFETCH(bool, shown);
        KrtTest::ClockScope clock(T0);
        HoldingRestoreChoice choice;
        QSignalSpy show(&choice, &HoldingRestoreChoice::showDialog);
        QSignalSpy hide(&choice, &HoldingRestoreChoice::hideDialog);
        QSignalSpy block(&choice, &HoldingRestoreChoice::sendRestorationDialogBlockEnable);
        QSignalSpy cancel(&choice, &HoldingRestoreChoice::cancelAllHolding);
        QSignalSpy daypart(&choice, &HoldingRestoreChoice::restoreNewDaypartIfo);
        // A display that is not the primary one must not open the question, or the begin(true)
        // that follows would not be the first to show it.
        choice.begin(false); // not the primary display: no dialog
        QCOMPARE(show.count(), 0);
        choice.begin(true);
        QCOMPARE(show.count(), 1);
        QCOMPARE(show.at(0).at(0).toString(), QStringLiteral("Power Interrupted"));
        QCOMPARE(show.at(0).at(1).toString(), QStringLiteral("Keep active timers"));
        QCOMPARE(show.at(0).at(2).toString(), QStringLiteral("Clear active timers"));
        QCOMPARE(block.count(), 1);
        QCOMPARE(block.at(0).at(0).toBool(), true);
        // The hour counts from the question on the screen, not from the restore.
        clock->advance(60000);
        if (shown)
            choice.questionShown();
        // Stops 1 ms short of the hour since the question appeared. If the hour ran from begin(),
        // 3,659,999 ms would have gone by and the holds would already be cancelled.
        clock->advance(3599999);
        QCOMPARE(cancel.count(), 0);
        if (answer == 0)
            choice.keepActiveTimers();
        else if (answer == 1)
            choice.clearActiveTimers();
        else
            clock->advance(1);
        // Without questionShown() the hour never starts, so another 24 hours change nothing and
        // the question stays open.
        if (!shown) {
            clock->advance(24 * 3600000LL);
            QCOMPARE(cancel.count(), 0);
            QCOMPARE(hide.count(), 0);
            QVERIFY(choice.isOpen());
            return;
        }
        // The dialog is told to hide only when the time runs out; after either answer no hide
        // signal is sent. In all three cases the block is lifted and the new day parts are
        // restored.
        QCOMPARE(hide.count(), answer == 2 ? 1 : 0);
        QCOMPARE(cancel.count(), cancelled ? 1 : 0);
        QCOMPARE(block.count(), 2);
        QCOMPARE(block.at(1).at(0).toBool(), false);
        QCOMPARE(daypart.count(), 1);
        // Runs past the hour again and then answers a second time, so neither a leftover timer nor
        // a late press can restore the day parts twice.
        clock->advance(3600000); // answered once only
        choice.keepActiveTimers();
        QCOMPARE(daypart.count(), 1);
    }

    void clearingTheHistory()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        QVERIFY(root.write("/root/SavedHash.dat", "x"));
        QVERIFY(root.write("/root/trayBarInfo.json", "{}"));
        HoldingRecords records(layout());
        records.clearHoldingHistory();
        QVERIFY(!QFile::exists(root.path("/root/SavedHash.dat")));
        QVERIFY(!QFile::exists(root.path("/root/trayBarInfo.json")));
        // The files are gone as soon as the call returns, but sync runs as a separate process, so
        // its run has to be waited for.
        QTRY_COMPARE(tools.calls(QStringLiteral("sync")).size(), 1);
    }
};

// Needs no display but does provide an application object, whose event loop the timers, the
// processes and QSignalSpy::wait() depend on.
QTEST_GUILESS_MAIN(TestHoldingState)
#include "tst_holdingstate.moc"
