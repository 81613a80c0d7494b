/*
 * Checks the documents a KrtVesk bridge builds for hold cycles, bin mismatches and pan movements,
 * in the Vesk and the DRSAWS dialect. A HoldingSource supplies trays, tags and records, its route
 * selects the dialect, a handler is called directly, and a QSignalSpy on sendVeskInfo catches the
 * JSON text. Whole documents are compared with golden files, while the edge cases parse the text
 * and look at single members. The hold tests also check what flows back into the source: the batch
 * id, the restart request and the number of saves.
 */
#include "holdingsource.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>
#include <limits>

// The holding-cycle, mismatch and pan documents against hand-written golden
// files in both dialects, the hold-stop send rule, the automatic restart and
// the edges of the bin, pan id and time rules.
namespace {
const quint64 Uid = 0x1c000b000000abcdULL; // product 11 in bits 40-47
const QString Pan = QStringLiteral("1c000b000000abcd");
const QString Name40 = QStringLiteral("Chicken Tenders Extra Crispy Spicy Large");

// A file that cannot be opened gives an empty string, so a missing golden file shows up as a
// failed comparison with the document sent.
QString golden(const QString &name)
{
    QFile f(QStringLiteral(KRT_GOLDEN_DIR "/") + name + QStringLiteral(".json"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
// Text that is not JSON gives an empty object. The checks below therefore often read a member with
// a default that differs from the expected value, so an absent member fails too.
QJsonObject parse(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

// A double-size pan of product 11 held on bin 3 (reported as bin 2), bin 2
// in warning; the pan's record seen in the cabinet.
void holdingCabinet(HoldingSource &src, bool vesk)
{
    src.route = vesk ? QStringLiteral("ZOR_VESK") : QStringLiteral("ZOR_DRSAWS");
    src.trays = 4;
    // Both bins of the pair get the same group and end, since a double-size pan covers 2 and 3 and
    // may be looked up through either.
    for (int b : {2, 3}) {
        src.trayRecords[b].binNumber = quint8(b);
        src.trayRecords[b].groupId = 50;
        src.trayRecords[b].expectedTime = 1700001800000LL;
    }
    src.trayStates[2] = 7;
    src.panSizes[2] = 2;
    src.panSizes[3] = 2;
    src.tags[3] = Uid;
    NfcTagItem2 &t = src.addTag(Uid, 3);
    t.setSeenInCabinet(true);
    // Neither time is a full second, so rounding and cutting off give different results: the
    // activation 1699999999600 ms rounds to 1700000000 s but cuts to 1699999999 s.
    t.setExpTime(1700001800400LL);
    t.setActivationTimeStamp(1699999999600LL);
    // Above 2147483647, so a checksum passed through a signed 32-bit integer would come out
    // negative.
    t.setCrc32(0xdeadbeefu);
}
// The cycle id in either dialect; just the separator differs, a hyphen for Vesk and a colon for
// DRSAWS.
QString batchOf(bool vesk) { return Pan + (vesk ? "-" : ":") + "1700000000"; }
} // namespace

// Covers the documents in full first, then the rules that decide whether a hold stop is sent, the
// restart that follows it, and the limits of bin, id and time handling.
class TstKrtVeskHolding : public QObject
{
    Q_OBJECT
private slots:
    void goldenDocuments_data()
    {
        QTest::addColumn<bool>("vesk");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("expected");
        // The position in this table is the event number that the switch in goldenDocuments uses,
        // so both must keep the same order. The name is the row title and also the golden file's
        // name.
        const char *names[][2] = {{"vesk_holdStart", "drsaws_holdStart"},
                                  {"vesk_holdStop", "drsaws_holdStop"},
                                  {"vesk_holdExpired", "drsaws_holdExpired"},
                                  {"vesk_holdingList", "drsaws_holdingList"},
                                  {"vesk_alarm", "drsaws_binMisMatchAlert"},
                                  {"vesk_alarmCleared", "drsaws_binMisMatchClear"},
                                  {"vesk_panRemoved", "drsaws_panRemoved"},
                                  {"vesk_panReturned", "drsaws_panReturned"},
                                  {"vesk_panTransfer", "drsaws_transfer"}};
        for (int e = 0; e < 9; ++e)
            for (int d = 0; d < 2; ++d)
                QTest::newRow(names[e][d]) << (d == 0) << e << QString::fromLatin1(names[e][d]);
    }
    void goldenDocuments()
    {
        QFETCH(bool, vesk);
        QFETCH(int, event);
        QFETCH(QString, expected);
        KrtTest::ClockScope clock(1700000123456LL);
        HoldingSource src;
        holdingCabinet(src, vesk);
        // The hold start has to run on a record without an id, or the check at the end could not
        // tell that the handler assigned it. The other events need the id of a cycle already under
        // way.
        if (event != 0)
            src.registry[Uid].setBatchId(batchOf(vesk));
        KrtVesk vesk_(nullptr);
        vesk_.setSource(&src);
        QSignalSpy sent(&vesk_, &KrtVesk::sendVeskInfo);
        switch (event) {
        case 0: vesk_.handle_event_holdStart("1700000000", Name40, Pan, 3, "auto"); break;
        case 1: vesk_.handle_event_holdStop("1700000100", Name40, Pan, 3, "manual", 1700); break;
        case 2: vesk_.handle_event_holdExpired("1700001800", Name40, Pan, 3); break;
        // Adds a second, released record with an older cycle to the list. Its id has the colon
        // form in both dialects, and Vesk reads no start time from that form, as the "drsaws form"
        // row of batchStart shows.
        case 3: {
            NfcTagItem2 &r = src.addTag(0xff, 5, "ff:1699990000");
            r.setHoldStatus(4);
            r.setExpTime(1699990600000LL);
            r.setActivationTimeStamp(1699990000000LL);
            vesk_.handle_event_holdingListChange("1700000123");
            break;
        }
        // The mismatch is stored under bin 2 although the handlers are given bin 3: the
        // double-size pan counts from the lower bin of its pair.
        case 4:
        case 5:
            src.mismatchPans[2] = qint64(0x1c00320000001234LL);
            src.mismatchIds[2] = "1700000000:SN123:2";
            if (event == 4)
                vesk_.handle_event_binMisMatchAlert("1700000000", "Meats", "1c00320000001234", 3, Name40);
            else
                vesk_.handle_event_binMisMatchClear("1700000000", "Meats", "1c00320000001234", 3, Name40);
            break;
        // This time and the next lie on either side of the half second, where rounding changes
        // from 1700000000 to 1700000001.
        case 6: vesk_.handle_event_panRemoved(1700000000499LL, 3, Uid, 1700); break;
        case 7: vesk_.handle_event_panReturned(1700000000500LL, 3, Uid, 1700); break;
        case 8: vesk_.handle_event_transfer(1700000000000LL, 3, Uid, 1700); break;
        }
        QCOMPARE(sent.count(), 1);
        // Written before the comparison, so the document can be inspected even when it does not
        // match. Without the variable nothing is written.
        const QByteArray dir = qgetenv("KRT_GOLDEN_WRITE"); // to look at what was built
        if (!dir.isEmpty()) {
            QFile out(QString::fromLocal8Bit(dir) + "/" + expected + ".json");
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(sent.at(0).at(0).toString().toUtf8());
        }
        QCOMPARE(sent.at(0).at(0).toString(), golden(expected));
        // The Vesk hold start stores its batch id in the registry's file; the DRSAWS one does not.
        if (event == 0) {
            // Both dialects put the new id into the record in memory; the save count is what
            // separates them.
            QCOMPARE(src.registry[Uid].getBatchId(), batchOf(vesk));
            QCOMPARE(src.saves, vesk ? 1 : 0);
        }
        // None of them waits for the power-on report.
        QVERIFY(!vesk_.powerOnSent());
    }

    // Sent or not, by tag use, record, UID 0 and dialect.
    void holdStopSendRule_data()
    {
        QTest::addColumn<bool>("vesk");
        QTest::addColumn<bool>("nfc");
        QTest::addColumn<QString>("pan");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("uuid");
        const QString tagless = "0-1700000000"; // end 1700001800 less the 1800 s hold
        QTest::newRow("vesk record") << true << true << Pan << true << batchOf(true);
        // "abc" is valid hex but has no record, so the stop is dropped. "zz" is not hex and is
        // treated like pan 0, which Vesk still reports under the tagless id.
        QTest::newRow("vesk unknown pan") << true << true << "abc" << false << "";
        QTest::newRow("vesk pan 0") << true << true << "0" << true << tagless;
        QTest::newRow("vesk not hex") << true << true << "zz" << true << tagless;
        QTest::newRow("drsaws record") << false << true << Pan << true << batchOf(false);
        QTest::newRow("drsaws unknown pan") << false << true << "abc" << false << "";
        // The one difference between the dialects while tags are in use: for pan 0 Vesk sends a
        // tagless stop and DRSAWS sends nothing.
        QTest::newRow("drsaws pan 0") << false << true << "0" << false << "";
        // Without tags: always sent; Vesk still finds the record by key, DRSAWS has none.
        QTest::newRow("vesk tags off") << true << false << Pan << true << batchOf(true);
        QTest::newRow("drsaws tags off") << false << false << Pan << true << tagless;
        QTest::newRow("drsaws tags off unknown") << false << false << "abc" << true << tagless;
    }
    void holdStopSendRule()
    {
        QFETCH(bool, vesk);
        QFETCH(bool, nfc);
        QFETCH(QString, pan);
        QFETCH(bool, sent);
        QFETCH(QString, uuid);
        HoldingSource src;
        holdingCabinet(src, vesk);
        src.nfc = nfc;
        src.registry[Uid].setBatchId(batchOf(vesk));
        // Set in every row, so that its disappearance afterwards shows which stops triggered the
        // restart.
        src.registry[Uid].setRestartRequested(true);
        KrtVesk bridge;
        bridge.setSource(&src);
        QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
        bridge.handle_event_holdStop("1700000100", Name40, pan, 3, "manual", 5);
        QCOMPARE(spy.count(), sent ? 1 : 0);
        if (sent) {
            const QJsonObject d = parse(spy.at(0).at(0).toString());
            QCOMPARE(vesk ? d.value("eventUuid").toString() : d.value("batch").toObject().value("id").toString(), uuid);
            // Without tags the bin is reported as received.
            const int bin = vesk ? d.value("zoneNumber").toInt() : d.value("cabinet").toObject().value("bin").toInt();
            // With tags, bin 3 is moved to the lower bin of its pair and counted from one: 2 + 1 =
            // 3. Without tags it is just counted from one: 3 + 1 = 4.
            QCOMPARE(bin, nfc ? 3 : 4);
        }
        // Only a matched record's own stop restarts it.
        const bool restarted = sent && nfc && pan == Pan;
        // Finding a record is not enough: in "vesk tags off" the stop carries the record's batch
        // id, and yet the restart request stays set.
        QCOMPARE(src.registry[Uid].getRestartRequested(), !restarted);
    }

    // A stop of a record that asks for a restart: the stop first, then a new
    // cycle with the full hold time, whose start stores the new batch id.
    void restartAfterStop_data()
    {
        QTest::addColumn<bool>("vesk");
        QTest::newRow("vesk") << true;
        QTest::newRow("drsaws") << false;
    }
    void restartAfterStop()
    {
        QFETCH(bool, vesk);
        // The 400 ms show which values keep milliseconds: activation and end do, while the new
        // batch id holds full seconds, 1700000200.
        KrtTest::ClockScope clock(1700000200400LL);
        HoldingSource src;
        holdingCabinet(src, vesk);
        // Removes the double size, so bin 3 is a pan of its own in this test.
        src.panSizes.clear();
        src.registry[Uid].setBatchId(batchOf(vesk));
        src.registry[Uid].setHoldStatus(4);
        src.registry[Uid].setRestartRequested(true);
        KrtVesk bridge;
        bridge.setSource(&src);
        src.bridge = &bridge;
        QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
        bridge.handle_event_holdStop("1700000200", Name40, Pan, 3, "auto", 0);
        // One document at this point: the stop goes out directly, while the start that it causes
        // waits in the event queue.
        QCOMPARE(spy.count(), 1);
        const QJsonObject stop = parse(spy.at(0).at(0).toString());
        QCOMPARE(stop.value("event").toString(), QStringLiteral("holdStop"));
        QCOMPARE(vesk ? stop.value("batchActive").toBool(true) : stop.value("batch").toObject().value("active").toBool(true),
                 false);
        QCOMPARE(src.calls, (QStringList{"start 3 1800 " + Pan, "holdStarted 3 " + Pan + " auto"}));
        // A reference to the registry entry, not a copy: the batch id read through it further down
        // is the one the queued start writes.
        const NfcTagItem2 &r = src.registry[Uid];
        QCOMPARE(r.getHoldStatus(), quint8(0));
        QCOMPARE(r.getActivationTimeStamp(), 1700000200400LL);
        // The new end is the restart time plus the full 1800 s, 1700002000400, not the remainder
        // of the old hold.
        QCOMPARE(r.getExpTime(), 1700000200400LL + 1800000);
        QVERIFY(!r.getRestartRequested());
        // The restart itself saves nothing. The count rises when the start is handled, and then
        // for Vesk alone.
        QCOMPARE(src.saves, 0);
        // The start comes back queued and gives the record its new cycle id.
        QTRY_COMPARE(spy.count(), 2);
        const QJsonObject start = parse(spy.at(1).at(0).toString());
        QCOMPARE(start.value("event").toString(), QStringLiteral("holdStart"));
        const QString newBatch = Pan + (vesk ? "-" : ":") + "1700000200";
        QCOMPARE(r.getBatchId(), newBatch);
        QCOMPARE(vesk ? start.value("eventUuid").toString() : start.value("batch").toObject().value("id").toString(),
                 newBatch);
        QCOMPARE(src.saves, vesk ? 1 : 0);
    }

    void holdStartTwiceReplacesBatch()
    {
        HoldingSource src;
        holdingCabinet(src, true);
        KrtVesk bridge;
        bridge.setSource(&src);
        QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
        bridge.handle_event_holdStart("1700000000", Name40, Pan, 3, "auto");
        bridge.handle_event_holdStart("1700000050", Name40, Pan, 3, "manual");
        // The stop is the third document, index 2 in the spy. It must name the second start,
        // because each start overwrites the id in the record.
        bridge.handle_event_holdStop("1700000060", Name40, Pan, 3, "manual", 10);
        QCOMPARE(parse(spy.at(2).at(0).toString()).value("eventUuid").toString(), Pan + "-1700000050");
    }

    // Hold-record "start" from the batch id in the dialect in force.
    void batchStart_data()
    {
        QTest::addColumn<QString>("batch");
        QTest::addColumn<qint64>("vesk");
        QTest::addColumn<qint64>("drsaws");
        QTest::newRow("vesk form") << "ab-1700000000" << qint64(1700000000) << qint64(0);
        QTest::newRow("drsaws form") << "ab:1700000000" << qint64(0) << qint64(1700000000);
        QTest::newRow("no separator") << "ab1700000000" << qint64(0) << qint64(0);
        // The id must split into exactly two parts. "ab-17-00" gives three and so does "0--1200",
        // whose second hyphen was meant as a minus sign, so neither yields a start time.
        QTest::newRow("separator twice") << "ab-17-00" << qint64(0) << qint64(0);
        QTest::newRow("tagless negative") << "0--1200" << qint64(0) << qint64(0);
        QTest::newRow("not a number") << "ab-x1" << qint64(0) << qint64(0);
        QTest::newRow("empty") << "" << qint64(0) << qint64(0);
    }
    void batchStart()
    {
        QFETCH(QString, batch);
        QFETCH(qint64, vesk);
        QFETCH(qint64, drsaws);
        // Every id is tried in both dialects with a fresh source, because the separator looked for
        // depends on the route and not on the id.
        for (bool v : {true, false}) {
            HoldingSource src;
            src.route = v ? "ZOR_VESK" : "ZOR_DRSAWS";
            src.addTag(0xab, 1, batch);
            KrtVesk bridge;
            bridge.setSource(&src);
            QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
            bridge.handle_event_holdingListChange("1");
            const QJsonObject rec = parse(spy.at(0).at(0).toString()).value("holdInfo").toArray().at(0).toObject();
            QCOMPARE(rec.value("batch").toObject().value("start").toVariant().toLongLong(), v ? vesk : drsaws);
        }
    }

    void emptyRegistryList()
    {
        HoldingSource src;
        KrtVesk bridge;
        bridge.setSource(&src);
        QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
        bridge.handle_event_holdingListChange("1");
        // An empty registry still produces a document. The type check matters because toArray() on
        // a missing member would also have size 0.
        QCOMPARE(spy.count(), 1);
        const QJsonValue info = parse(spy.at(0).at(0).toString()).value("holdInfo");
        QVERIFY(info.isArray());
        QCOMPARE(info.toArray().size(), 0);
    }

    // Pans and expiries without record, and the tagless id of a tray without end.
    void withoutRecord()
    {
        KrtTest::ClockScope clock(1700000123600LL);
        HoldingSource src;
        holdingCabinet(src, false);
        src.registry.clear();
        // A tray without an end gives the tagless id a negative time: 0 less the 1800 s hold is
        // -1800, hence "0--1800". Its hyphen is used in the DRSAWS dialect too.
        src.trayRecords[3].expectedTime = 0;
        KrtVesk bridge;
        bridge.setSource(&src);
        QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
        bridge.handle_event_holdExpired("1700000123", Name40, Pan, 3);
        bridge.handle_event_panRemoved(1700000000000LL, 3, Uid, 9);
        const QJsonObject expired = parse(spy.at(0).at(0).toString());
        // The current time as text.
        QCOMPARE(expired.value("batch").toObject().value("expiration").toString(), QStringLiteral("1700000124"));
        QCOMPARE(expired.value("batch").toObject().value("id").toString(), QStringLiteral("0--1800"));
        QCOMPARE(expired.value("cabinet").toObject().value("inCabinet").toBool(true), false);
        const QJsonObject removed = parse(spy.at(1).at(0).toString());
        QCOMPARE(removed.value("batch").toObject().value("active").toBool(true), false);
        // Here the expiration is the number 0, unlike the text in the expired document. The
        // default -1 makes a missing or textual member fail.
        QCOMPARE(removed.value("batch").toObject().value("expiration").toInt(-1), 0);
    }

    // The pan switch, the released record and the pan-size correction.
    void panEdges_data()
    {
        QTest::addColumn<bool>("vesk");
        QTest::addColumn<int>("event"); // 0 removed, 1 returned, 2 transfer
        QTest::addColumn<bool>("messages");
        QTest::addColumn<bool>("nfc");
        QTest::addColumn<int>("bin");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<int>("reportedBin");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("productId");
        // The switch silences removed and returned pans but not transfers. In the rows that are
        // not sent the last three columns are unused, as the test returns before reading them.
        QTest::newRow("removed, messages off") << true << 0 << false << true << 7 << false << 0 << false << 0;
        QTest::newRow("returned, messages off") << false << 1 << false << true << 7 << false << 0 << false << 0;
        QTest::newRow("transfer, messages off") << true << 2 << false << true << 7 << true << 7 << true << 11;
        // A removed pan reports product 42 from its tag; a returned or transferred one reports 11
        // although the tag says 42. For a released record, returned pans differ by dialect:
        // inactive in Vesk, active in DRSAWS.
        QTest::newRow("vesk removed released") << true << 0 << true << true << 7 << true << 7 << false << 42;
        QTest::newRow("drsaws removed released") << false << 0 << true << true << 6 << true << 7 << false << 42;
        QTest::newRow("drsaws returned released") << false << 1 << true << true << 7 << true << 7 << true << 11;
        QTest::newRow("drsaws transfer released") << false << 2 << true << true << 7 << true << 7 << true << 11;
        QTest::newRow("vesk returned released") << true << 1 << true << true << 7 << true << 7 << false << 11;
        QTest::newRow("vesk transfer released") << true << 2 << true << true << 7 << true << 7 << true << 11;
        // Without tags a transfer is not moved to the lower bin: 7 is reported as 7 + 1 = 8. A
        // returned pan still is, giving 6 + 1 = 7.
        QTest::newRow("transfer, tags off: odd bin kept") << true << 2 << true << false << 7 << true << 8 << true << 11;
        QTest::newRow("returned, tags off: even bin") << true << 1 << true << false << 7 << true << 7 << false << 11;
    }
    void panEdges()
    {
        QFETCH(bool, vesk);
        QFETCH(int, event);
        QFETCH(bool, messages);
        QFETCH(bool, nfc);
        QFETCH(int, bin);
        QFETCH(bool, sent);
        QFETCH(int, reportedBin);
        QFETCH(bool, active);
        QFETCH(int, productId);
        HoldingSource src;
        src.route = vesk ? "ZOR_VESK" : "ZOR_DRSAWS";
        src.nfc = nfc;
        src.panMessages = messages;
        // Both halves of the double-size pan are set up, so bins 6 and 7 lead to the same reported
        // bin, 6 + 1 = 7.
        for (int b : {6, 7}) {
            src.trayRecords[b].binNumber = quint8(b);
            src.trayRecords[b].groupId = 50;
            src.panSizes[b] = 2;
        }
        // Bits 40-47 hold 0x2a, which is 42 and differs from the 11 expected elsewhere, so the
        // product shows whether it was read from the tag.
        const quint64 uid = 0x2a0000000001ULL; // product 42 on the tag
        src.addTag(uid, bin).setHoldStatus(4);
        KrtVesk bridge;
        bridge.setSource(&src);
        QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
        if (event == 0)
            bridge.handle_event_panRemoved(1, bin, uid, 0);
        else if (event == 1)
            bridge.handle_event_panReturned(1, bin, uid, 0);
        else
            bridge.handle_event_transfer(1, bin, uid, 0);
        QCOMPARE(spy.count(), sent ? 1 : 0);
        if (!sent)
            return;
        const QJsonObject d = parse(spy.at(0).at(0).toString());
        QCOMPARE(d.value("productId").toInt(), productId);
        if (vesk) {
            QCOMPARE(d.value("zoneNumber").toInt(), reportedBin);
            // A released record makes a pan inactive, never a transferred one.
            QCOMPARE(d.value("batchActive").toBool(), active);
        } else {
            QCOMPARE(d.value("cabinet").toObject().value("bin").toInt(), reportedBin);
            QCOMPARE(d.value("batch").toObject().value("active").toBool(), active);
        }
    }

    // A UID with its top bit set is written signed in the mismatch documents.
    void mismatchSignedPan()
    {
        HoldingSource src;
        // As a signed number this is -2, and the document writes it as a sign and the hex
        // magnitude. The pan argument of the call is empty, so panId has to come from
        // mismatchPans.
        src.mismatchPans[4] = qint64(0xfffffffffffffffeULL);
        KrtVesk bridge;
        bridge.setSource(&src);
        QSignalSpy spy(&bridge, &KrtVesk::sendVeskInfo);
        bridge.handle_event_binMisMatchAlert("x", "", "", 4, "");
        const QJsonObject d = parse(spy.at(0).at(0).toString());
        QCOMPARE(d.value("panId").toString(), QStringLiteral("-2"));
        // The product is still taken from the raw bits: 40-47 are all ones, which gives 255.
        QCOMPARE(d.value("productId").toInt(), 255);
        // The time "x" is not a number and becomes 0; the default -1 tells that from a missing
        // member.
        QCOMPARE(d.value("timestamp").toInt(-1), 0);
        QCOMPARE(d.value("zoneNumber").toInt(), 5);
        QCOMPARE(d.value("alarmValue").toString(), QStringLiteral("5"));
        // The one value whose magnitude, 2^63, does not fit in a qint64. Negating it as signed
        // would overflow, yet the text must read 8000000000000000 after the sign.
        src.mismatchPans[6] = std::numeric_limits<qint64>::min();
        bridge.handle_event_binMisMatchClear("1", "", "", 6, "");
        QCOMPARE(parse(spy.at(1).at(0).toString()).value("panId").toString(), QStringLiteral("-8000000000000000"));
    }
};

QTEST_GUILESS_MAIN(TstKrtVeskHolding)
#include "tst_krtveskholding.moc"
