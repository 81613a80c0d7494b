/*
 * Feeds reset, restart and holding-list documents to a KrtVesk bridge and checks what they change.
 * Each test puts one pan on hold in a HoldingSource, attaches the source with setSource and passes
 * JSON through dispatch, which picks the handler. The source is also the witness: its calls,
 * registry and others show what the handler did, and the table-driven tests read refusals from a
 * log capture. ClockScope fixes the time before the bridge runs, because the expected ids and
 * times are computed from that instant.
 */
#include "holdingsource.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// The hold-cycle commands as the cloud sends them (the command documents
// routed to their handlers as the dispatcher does): their effects on the
// trays and the tag registry, their refusals, and hostile values that change
// nothing.
namespace {
const quint64 Uid = 0x1c000b000000abcdULL;
const QString Pan = QStringLiteral("1c000b000000abcd");
// A cycle id in the Vesk form: the pan in hex, a hyphen and the activation time in seconds, here
// 1700000000000 ms / 1000. A reset must name this id exactly; the "other batch" row is off by one
// second and finds no record.
const QString Batch = Pan + QStringLiteral("-1700000000");
// In milliseconds, 100 s into the hold that holdingPan sets up. In seconds it is 1700000100, the
// number at the start of Stopped and at the end of the id that a restarted cycle gets.
const qint64 Now = 1700000100000LL;
// The entry expected in src.calls once a cycle has been ended. Rows with a record on another bin
// derive their text from it by replacing " 3 auto", so that part must stay unique within the
// string.
const QString Stopped = QStringLiteral("holdStopped 1700000100 Chicken Tenders Extra Crispy Spicy Large ") + Pan
                        + QStringLiteral(" 3 auto 0");

// The pan of product 11 holding on bin 3 of this cabinet.
void holdingPan(HoldingSource &src)
{
    src.trays = 4;
    src.trayRecords[3].binNumber = 3;
    src.trayRecords[3].groupId = 50;
    // What the bin reads and what the registry records are set separately, so a test can make them
    // disagree: commands later overwrites src.tags[3] and leaves the record alone.
    src.tags[3] = Uid;
    NfcTagItem2 &t = src.addTag(Uid, 3, Batch);
    t.setActivationTimeStamp(1700000000000LL);
    // End less activation is 1700001800000 - 1700000000000 = 1800000 ms, a hold of 1800 s.
    t.setExpTime(1700001800000LL);
}

// "reset"/"restart" and the "command" sub-commands as the dispatcher routes them.
QVariant dispatch(KrtVesk &bridge, const QByteArray &json)
{
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    const QString event = o.value("event").toString();
    if (event == "reset" || event == "restart") {
        bridge.handle_event_resetHoldCycle(o);
        return QVariant();
    }
    if (event == "holdingList") {
        bridge.handle_event_holdingListReceived(o);
        return QVariant();
    }
    const QString command = o.value("command").toString();
    // The flag selects restart over reset, so any command other than "restartCycle" runs as a
    // reset.
    return bridge.handle_event_resetZorHoldCycle(o.value("commandValue").toString(), command == "restartCycle");
}

// The timestamp is text placed in the document without quotes, so it arrives as a JSON number and
// a row can choose one that a C++ integer parameter could not carry, such as 1700000050.5.
QByteArray resetDoc(const char *event, const QString &serial, const QString &uuid, const QString &batch,
                    const QString &pan, const QString &ts = QStringLiteral("1700000050"))
{
    return QStringLiteral("{\"event\": \"%1\", \"timestamp\": %2, \"cabinet\": {\"serialNumber\": \"%3\", "
                          "\"cabinetUuid\": \"%4\"}, \"batch\": {\"id\": \"%5\"}, \"panId\": \"%6\"}")
        .arg(QLatin1String(event), ts, serial, uuid, batch, pan)
        .toUtf8();
}
QByteArray cycleDoc(const char *command, const QString &id)
{
    return QStringLiteral("{\"event\": \"command\", \"command\": \"%1\", \"commandValue\": \"%2\"}")
        .arg(QLatin1String(command), id)
        .toUtf8();
}
// Keeps just the refusal lines, so other log output of the bridge does not disturb the comparison.
QStringList refusals(const KrtTest::LogCapture &log) { return log.lines().filter(QStringLiteral(" refused: ")); }
} // namespace

// Three tests, two of them table-driven: single commands against one held pan, a restart followed
// through to its new cycle, and lists received from another cabinet.
class TstKrtVeskHoldCycle : public QObject
{
    Q_OBJECT
private slots:
    void commands_data()
    {
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("binTag");        // the tag the registry records for bin 3: 0 ours, 1 another
        QTest::addColumn<int>("position");      // the record's bin
        QTest::addColumn<QVariant>("result");   // of resetCycle/restartCycle
        QTest::addColumn<QStringList>("calls"); // the cabinet actions
        QTest::addColumn<int>("status");        // the record's hold status afterwards
        QTest::addColumn<bool>("restart");      // its restart request
        QTest::addColumn<QString>("refusal");   // the refusal answered, or empty
        const QStringList none;
        const QString sn = "SN123", uuid = "uuid-1";
        // A bin that still holds the pan's tag is stopped first, then the end of the hold is
        // reported; QCOMPARE on the list checks this order too. The record ends with status 4, and
        // reset and restart differ in the restart request alone.
        QTest::newRow("reset") << resetDoc("reset", sn, uuid, Batch, Pan) << 0 << 3 << QVariant()
                               << QStringList{"stop 3", Stopped} << 4 << false << "";
        QTest::newRow("restart") << resetDoc("restart", sn, uuid, Batch, Pan) << 0 << 3 << QVariant()
                                 << QStringList{"stop 3", Stopped} << 4 << true << "";
        // The bin holds another tag now: the tag is released, the bin's timer runs on.
        QTest::newRow("reset, other tag on the bin") << resetDoc("reset", sn, uuid, Batch, Pan) << 1 << 3 << QVariant()
                                                     << QStringList{"release " + Pan, Stopped} << 4 << false << "";
        QTest::newRow("other batch") << resetDoc("reset", sn, uuid, Pan + "-1700000001", Pan) << 0 << 3 << QVariant()
                                     << none << 0 << false
                                     << "cloud reset refused: Hold record not found (timestamp 1700000050, batch \""
                                            + Pan + "-1700000001\")";
        // Both identity members are wrong but the serial number is the one named, which fixes the
        // order of the checks. The next row corrects the serial number to reach the UUID check.
        QTest::newRow("serial and uuid wrong") << resetDoc("restart", "SN9", "u9", Batch, Pan) << 0 << 3 << QVariant()
                                               << none << 0 << false
                                               << "cloud restart refused: Serial number error (timestamp 1700000050, batch \""
                                                      + Batch + "\")";
        QTest::newRow("uuid wrong") << resetDoc("reset", sn, "u9", Batch, Pan) << 0 << 3 << QVariant() << none << 0
                                    << false
                                    << "cloud reset refused: Cabinet UUID error (timestamp 1700000050, batch \"" + Batch
                                           + "\")";
        // The batch "x" matches no record, so the command is refused and the refusal text reveals
        // how the timestamp was read. 2147483648 is one more than a signed 32-bit integer holds
        // and is read as 0; the row with 2147483647 shows the largest value that is kept.
        QTest::newRow("timestamp above 32 bits") << resetDoc("reset", sn, uuid, "x", Pan, "2147483648") << 0 << 3
                                                 << QVariant() << none << 0 << false
                                                 << "cloud reset refused: Hold record not found (timestamp 0, batch \"x\")";
        QTest::newRow("timestamp with fraction") << resetDoc("reset", sn, uuid, "x", Pan, "1700000050.5") << 0 << 3
                                                 << QVariant() << none << 0 << false
                                                 << "cloud reset refused: Hold record not found (timestamp 0, batch \"x\")";
        QTest::newRow("timestamp at 32 bits") << resetDoc("reset", sn, uuid, "x", Pan, "2147483647") << 0 << 3
                                              << QVariant() << none << 0 << false
                                              << "cloud reset refused: Hold record not found (timestamp 2147483647, batch \"x\")";
        // Hostile values.
        QTest::newRow("pan not hex") << resetDoc("reset", sn, uuid, Batch, "zz") << 0 << 3 << QVariant() << none << 0
                                     << false
                                     << "cloud reset refused: Hold record not found (timestamp 1700000050, batch \""
                                            + Batch + "\")";
        // A record whose bin the cabinet does not have: no bin holds the tag, so it is released.
        QTest::newRow("record outside the bins") << resetDoc("reset", sn, uuid, Batch, Pan) << 0 << 100 << QVariant()
                                                 << QStringList{"release " + Pan, QString(Stopped).replace(" 3 auto", " 100 auto")} << 4
                                                 << false << "";
        // Members of the wrong JSON type count as absent instead of being converted: the quoted
        // timestamp "1" gives 0, the batch array gives an empty id, and a cabinet that is a string
        // has no serial number, which is what gets refused.
        QTest::newRow("members of other types")
            << QByteArray("{\"event\": \"reset\", \"timestamp\": \"1\", \"cabinet\": \"SN123\", \"batch\": [1], \"panId\": 5}")
            << 0 << 3 << QVariant() << none << 0 << false
            << "cloud reset refused: Serial number error (timestamp 0, batch \"\")";
        QTest::newRow("resetCycle") << cycleDoc("resetCycle", Batch) << 0 << 3 << QVariant(true)
                                    << QStringList{"stop 3", Stopped} << 4 << false << "";
        QTest::newRow("restartCycle") << cycleDoc("restartCycle", Batch) << 0 << 3 << QVariant(true)
                                      << QStringList{"stop 3", Stopped} << 4 << true << "";
        // The cycle commands report failure through their result: from here to the empty id the
        // answer is false, no cabinet action follows and no refusal is logged. The id uses a colon
        // where the Vesk form has a hyphen, so it does not match although pan and time are right.
        QTest::newRow("resetCycle, DRSAWS form") << cycleDoc("resetCycle", Pan + ":1700000000") << 0 << 3
                                                 << QVariant(false) << none << 0 << false << "";
        // Correctly formed, but its pan part is 0 and so names no tag; the record on bin 3 must
        // stay as it was.
        QTest::newRow("resetCycle, tagless id") << cycleDoc("resetCycle", "0-1699998200") << 0 << 3 << QVariant(false)
                                                << none << 0 << false << "";
        QTest::newRow("resetCycle, three parts") << cycleDoc("resetCycle", Batch + "-1") << 0 << 3 << QVariant(false)
                                                 << none << 0 << false << "";
        QTest::newRow("resetCycle, empty id") << cycleDoc("resetCycle", "") << 0 << 3 << QVariant(false) << none << 0
                                              << false << "";
        QTest::newRow("resetCycle, record outside the bins") << cycleDoc("resetCycle", Batch) << 0 << 127
                                                             << QVariant(true)
                                                             << QStringList{"release " + Pan, QString(Stopped).replace(" 3 auto", " 127 auto")}
                                                             << 4 << false << "";
    }
    void commands()
    {
        QFETCH(QByteArray, command);
        QFETCH(int, binTag);
        QFETCH(int, position);
        QFETCH(QVariant, result);
        QFETCH(QStringList, calls);
        QFETCH(int, status);
        QFETCH(bool, restart);
        QFETCH(QString, refusal);
        // Must be in force before the bridge handles the command, as the stop time in Stopped and
        // the record's new activation time are both taken from it.
        KrtTest::ClockScope clock(Now);
        HoldingSource src;
        holdingPan(src);
        // Changes what the bin reads but not the record, so the cabinet must release our tag and
        // leave the bin to the other one.
        if (binTag == 1)
            src.tags[3] = 0x77;
        src.registry[Uid].setPosition(quint8(position));
        KrtVesk bridge;
        bridge.setSource(&src);
        KrtTest::LogCapture log;
        QCOMPARE(dispatch(bridge, command), result);
        QCOMPARE(src.calls, calls);
        const NfcTagItem2 &r = src.registry[Uid];
        QCOMPARE(int(r.getHoldStatus()), status);
        // Ending a cycle overwrites the activation time with the moment of the stop, while a
        // refused command leaves the old one. The batch id survives in both cases, so the stop can
        // still be reported under the cycle it ends.
        QCOMPARE(r.getActivationTimeStamp(), status == 4 ? Now : 1700000000000LL);
        QCOMPARE(r.getRestartRequested(), restart);
        QCOMPARE(r.getBatchId(), Batch);
        QCOMPARE(refusals(log), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    }

    // A restart through the bridge's own queued hold-stop handling: "holdStop"
    // of the old cycle, then "holdStart" of the new one.
    void restartLeadsToNewCycle()
    {
        KrtTest::ClockScope clock(Now);
        HoldingSource src;
        holdingPan(src);
        KrtVesk bridge;
        bridge.setSource(&src);
        // Connects the source back to the bridge so that its stop and start notices return as
        // events; commands leaves this unset and sees the calls alone.
        src.bridge = &bridge;
        QSignalSpy sent(&bridge, &KrtVesk::sendVeskInfo);
        dispatch(bridge, resetDoc("restart", "SN123", "uuid-1", Batch, Pan));
        QCOMPARE(sent.count(), 0); // queued
        // QTRY_COMPARE runs the event loop until both queued documents are out. Nothing can arrive
        // before it, which the zero count above confirms.
        QTRY_COMPARE(sent.count(), 2);
        const QJsonObject stop = QJsonDocument::fromJson(sent.at(0).at(0).toString().toUtf8()).object();
        const QJsonObject start = QJsonDocument::fromJson(sent.at(1).at(0).toString().toUtf8()).object();
        QCOMPARE(stop.value("event").toString(), QStringLiteral("holdStop"));
        // The stop must carry the old id and go out before the start, because the start replaces
        // the id in the record. The new id ends in 1700000100, the fixed clock in seconds.
        QCOMPARE(stop.value("eventUuid").toString(), Batch);
        QCOMPARE(start.value("event").toString(), QStringLiteral("holdStart"));
        QCOMPARE(start.value("eventUuid").toString(), Pan + "-1700000100");
        // Skips the first two calls, the bin stop and the Stopped entry, which the commands test
        // already covers.
        QCOMPARE(src.calls.mid(2), (QStringList{"start 3 1800 " + Pan, "holdStarted 3 " + Pan + " auto"}));
        QCOMPARE(int(src.registry[Uid].getHoldStatus()), 0);
        QVERIFY(!src.registry[Uid].getRestartRequested());
    }

    void holdingLists_data()
    {
        QTest::addColumn<bool>("vesk");
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<bool>("stored");          // under "SN2"
        QTest::addColumn<QStringList>("records"); // "uid status bin seen crc batch exp act"
        QTest::addColumn<bool>("released");        // our pan taken over
        QTest::addColumn<QString>("refusal");
        const QString head = "{\"event\": \"holdingList\", \"timestamp\": %1, \"serialNumber\": \"SN2\", "
                             "\"location\": \"4711\", \"holdInfo\": [%2]}";
        // The sender's time is filled in first and the elements last, so a percent sign inside an
        // element would not be taken for a placeholder.
        auto vdoc = [&](qint64 ts, const QString &items) { return head.arg(ts).arg(items).toUtf8(); };
        // One element; `more` replaces members.
        auto item = [](const QString &pan, qint64 act, const QJsonObject &more = QJsonObject()) {
            QJsonObject o{{"panId", pan}, {"status", 0}, {"bin", 3}, {"inCabinet", true}, {"crc32", 7},
                          {"batch", QJsonObject{{"id", "b"}, {"expiration", 1700001800}}}, {"activationTS", act}};
            for (auto it = more.begin(); it != more.end(); ++it)
                o.insert(it.key(), it.value());
            return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
        };
        const qint64 t = 1700000000;
        const QString ours = Pan + " 0 3 1 7 b ";
        // Sender 500 ms behind us: its activation at our T + 500 ms keeps our tag, + 501 ms releases it.
        QTest::newRow("500 ms later") << true << vdoc(Now - 500, item(Pan, t)) << true
                                      << QStringList{ours + "1700001800500 1700000000500"} << false << "";
        QTest::newRow("501 ms later") << true << vdoc(Now - 501, item(Pan, t)) << true
                                      << QStringList{ours + "1700001800501 1700000000501"} << true << "";
        // Times are moved by our clock less the sender's, here -2000 ms: the expiration 1700001800
        // s becomes 1700001798000 ms and the activation 1700000000 s becomes 1699999998000 ms.
        QTest::newRow("sender 2000 ms ahead") << true << vdoc(Now + 2000, item("ab", t)) << true
                                              << QStringList{"ab 0 3 1 7 b 1700001798000 1699999998000"} << false << "";
        // An empty list is a valid one: it replaces the earlier list of SN2, unlike the rejected
        // documents below, which leave that list in place.
        QTest::newRow("empty list") << true << vdoc(Now, "") << true << QStringList() << false << "";
        // The refusal repeats the 13-digit timestamp in full, so list timestamps are milliseconds
        // and are not cut to 32 bits as those of a reset are.
        QTest::newRow("other store") << true
                                     << QByteArray("{\"event\": \"holdingList\", \"timestamp\": 1700000000123, "
                                                   "\"serialNumber\": \"SN2\", \"location\": \"9\", \"holdInfo\": []}")
                                     << false << QStringList() << false
                                     << "cloud holdingList refused: Invalid location! (timestamp 1700000000123, batch \"\")";
        // A list bearing our own serial number is ignored without a refusal, so a cabinet does not
        // store itself among the others.
        QTest::newRow("own list") << true
                                  << QByteArray("{\"event\": \"holdingList\", \"timestamp\": 1, \"serialNumber\": "
                                                "\"SN123\", \"location\": \"4711\", \"holdInfo\": []}")
                                  << false << QStringList() << false << "";
        QTest::newRow("holdInfo not an array")
            << true << QByteArray("{\"event\": \"holdingList\", \"timestamp\": 1, \"serialNumber\": \"SN2\", "
                                  "\"location\": \"4711\", \"holdInfo\": {}}")
            << false << QStringList() << false << "";
        // The DRSAWS form names the sender in "cabinet".
        QTest::newRow("drsaws") << false
                                << QStringLiteral("{\"event\": \"holdingList\", \"timestamp\": %1, \"cabinet\": "
                                                  "{\"serialNumber\": \"SN2\", \"location\": \"4711\"}, "
                                                  "\"holdInfo\": [%2]}")
                                       .arg(Now)
                                       .arg(item("ab", t))
                                       .toUtf8()
                                << true << QStringList{"ab 0 3 1 7 b 1700001800000 1700000000000"} << false << "";
        QTest::newRow("drsaws identity at the top") << false << vdoc(Now, item("ab", t)) << false << QStringList()
                                                    << false
                                                    << "cloud holdingList refused: Invalid location! (timestamp "
                                                           + QString::number(Now) + ", batch \"\")";
        // Elements read leniently: odd members give their defaults.
        QTest::newRow("lenient members")
            << true
            << vdoc(Now, "{\"panId\": \"cd\", \"status\": 3.5, \"bin\": \"2\", \"inCabinet\": 1, \"crc32\": -4, "
                         "\"batch\": {\"id\": 5, \"expiration\": \"x\"}, \"activationTS\": 1.5}, "
                         "{\"panId\": \"ce\", \"status\": 259, \"crc32\": 5e9}, 7")
            << true << QStringList{"cd 0 0 0 0  0 0"} << false << "";
        // Hostile elements are left out; the rest is kept.
        QTest::newRow("hostile elements")
            << true
            << vdoc(Now, item("zz", t) + ", {\"panId\": 12}, " + item("a1", t, {{"bin", 25}}) + ", "
                             + item("a2", t + 3600) + ", "
                             + item("a3", t, {{"batch", QJsonObject{{"id", "b"}, {"expiration", 1800000000}}}}) + ", "
                             + item("a4", t, {{"status", 256}}) + ", " + item("a5", 100000000000000LL) + ", "
                             + item("a6", t, {{"bin", -1}}) + ", " + item("ab", t, {{"crc32", 5e9}}))
            << true << QStringList{"ab 0 3 1 4294967295 b 1700001800000 1700000000000"} << false << "";
        // A forged clock would move every time; without one nothing is kept.
        QTest::newRow("no sender clock")
            << true
            << QByteArray("{\"event\": \"holdingList\", \"timestamp\": \"1700000000\", \"serialNumber\": \"SN2\", "
                          "\"location\": \"4711\", \"holdInfo\": []}")
            << false << QStringList() << false << "";
        // A timestamp of 0 is still a number, so the list is accepted, but the shift is then the
        // whole of Now and puts the activation decades ahead. The element is dropped, an empty
        // list is stored and our own tag stays.
        QTest::newRow("sender clock far behind") << true << vdoc(0, item(Pan, t)) << true << QStringList() << false << "";
        QString many;
        for (int i = 0; i < 256; ++i)
            many += (i ? ", " : "") + item(QString::number(0x100 + i, 16), t);
        // 256 records are too many, and the list is rejected as a whole rather than shortened.
        // Pans run from 100 to 1ff in hex, all different, so duplicates play no part.
        QTest::newRow("256 records") << true << vdoc(Now, many) << false << QStringList() << false << "";
    }
    void holdingLists()
    {
        QFETCH(bool, vesk);
        QFETCH(QByteArray, list);
        QFETCH(bool, stored);
        QFETCH(QStringList, records);
        QFETCH(bool, released);
        QFETCH(QString, refusal);
        KrtTest::ClockScope clock(Now);
        HoldingSource src;
        src.route = vesk ? "ZOR_VESK" : "ZOR_DRSAWS";
        holdingPan(src);
        NfcTagItem2 kept;
        kept.setUid(0x99);
        // Gives SN2 a list to lose: a rejected document must leave this record, an accepted one
        // must replace it.
        src.others.insert("SN2", {kept}); // an earlier list of SN2
        KrtVesk bridge;
        bridge.setSource(&src);
        KrtTest::LogCapture log;
        // Guards the hand-written JSON. A typing error would reach dispatch as an empty object,
        // and the rows that expect no change and no refusal would pass for the wrong reason.
        QVERIFY(QJsonDocument::fromJson(list).isObject());
        dispatch(bridge, list);
        QStringList got;
        for (const NfcTagItem2 &r : src.others.value("SN2"))
            got << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                       .arg(r.getUid(), 0, 16)
                       .arg(r.getHoldStatus())
                       .arg(r.getPosition())
                       .arg(r.getSeenInCabinet() ? 1 : 0)
                       .arg(r.getCrc32())
                       .arg(r.getBatchId())
                       .arg(r.getExpTime())
                       .arg(r.getActivationTimeStamp());
        // The second alternative is the untouched record 0x99 with its default members; the double
        // space is its empty batch id.
        QCOMPARE(got, stored ? records : QStringList{"99 0 0 0 0  0 0"});
        // When the other cabinet's activation is the later one, the pan has moved there: our
        // record must go and the source must be told to remove it. In the other rows both stay as
        // they were.
        QCOMPARE(src.registry.contains(Uid), !released);
        QCOMPARE(src.calls, released ? QStringList{"remove " + Pan} : QStringList());
        QCOMPARE(refusals(log), refusal.isEmpty() ? QStringList() : QStringList{refusal});
    }
};

QTEST_GUILESS_MAIN(TstKrtVeskHoldCycle)
#include "tst_krtveskholdcycle.moc"
