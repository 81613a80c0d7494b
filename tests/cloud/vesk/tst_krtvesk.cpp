/*
 * Drives KrtVesk through its event handlers, with FakeSource supplying the cabinet values and a
 * QSignalSpy on sendVeskInfo catching the documents. Whole documents are compared with golden
 * text, single rules with members of the parsed JSON. Several events are held back until power-on,
 * so a test either raises power-on first or checks pendingEvents. Where the time matters, a
 * ClockScope fixes it before the event is raised, with milliseconds chosen to show the rounding.
 * Most tests are table driven, and their rows carry the route and customer that decide the shape
 * of the document.
 */
#include "fakesource.h"
#include "krtvesk.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

// The bridge's documents against hand-written golden files, the holding back
// until power-on, and the error document's bin rules.
class TstKrtVesk : public QObject
{
    Q_OBJECT

    static QString golden(const QString &name)
    {
        QFile f(QStringLiteral(KRT_GOLDEN_DIR "/") + name + QStringLiteral(".json"));
        // A file that can't be opened gives a null string, so the comparison with a real document
        // fails and shows the missing golden file.
        return f.open(QIODevice::ReadOnly) ? KrtTest::boardPartNumbers(QString::fromUtf8(f.readAll())) : QString();
    }
    // Text that isn't a JSON object becomes an empty object, whose members read as defaults such
    // as 0 or an empty string.
    static QJsonObject parse(const QString &text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

    // Bin 0 in warning, 90 s left, tagged; bin 1 ready without product.
    static void holdingBins(FakeSource &src, qint64 nowSecs)
    {
        src.trayRecords[0].binNumber = 0;
        // Any group other than 0 makes the source report product 11 on this bin.
        src.trayRecords[0].groupId = 50;
        // With the clock at 400 ms past nowSecs the raw gap is 89,800 ms. Getting 90 therefore
        // needs rounding to whole seconds, as cutting would give 89.
        src.trayRecords[0].expectedTime = (nowSecs + 90) * 1000 + 200;
        src.trayStates[0] = 7;
        src.tags[0] = 0xabc;
        // Registers the tag, so the event id can come from the registry instead of being worked
        // out from the hold time.
        src.batchIds[0xabc] = QStringLiteral("abc-1699999000");
        src.trayRecords[1].binNumber = 1;
        src.trayRecords[1].remainingTime = 1200;
        src.trayStates[1] = 4;
        // Targets first, then actuals; in each list the first entry is the lower value and the
        // second the upper one.
        src.zoneLists[0] = {{150, 180}, {148, 179}};
    }

    // One operation event by number, with the arguments of the golden files.
    static void raise(KrtVesk &vesk, int event)
    {
        // Ten seconds before the test clock, so a document that used the current time instead of
        // the caller's would differ from its golden file.
        const QString ts = QStringLiteral("1699999990");
        // The numbers are also the positions in the name lists of operationEvents_data and in its
        // heldBack rule; a new event has to be added in all of them.
        switch (event) {
        case 0: vesk.handle_event_preheatStart(ts); break;
        case 1: vesk.handle_event_zonePreheatStart(ts, 3); break;
        case 2: vesk.handle_event_preheatComplete(ts, 3, 420); break;
        // Zone 2 with two trays covers bins 4 and 5, hence numbers 5 and 6 in the two documents;
        // the day part goes from 0, Breakfast, to 1, Lunch.
        case 3: vesk.handle_event_daypartChange(ts, 2, 0, 1); break;
        case 4: vesk.handle_event_languageChange(2); break;
        case 5: vesk.handle_event_passcodeChange(QStringLiteral("0d107d09f5bbe40cade3de5c71e9e9b7")); break;
        // Differs from the next case only in the last argument. A wrong passcode gives no document
        // on the Vesk route, while DRSAWS reports both outcomes under different golden files.
        case 6: vesk.handle_event_passcodeEntered(QStringLiteral("MenuEditPanel"), 2, false); break;
        case 7: vesk.handle_event_passcodeEntered(QStringLiteral("MenuEditPanel"), 2, true); break;
        case 8: vesk.handle_event_programModeExit(QStringLiteral("MenuEditPanel"), 2); break;
        case 9: vesk.handle_event_performanceDataInterval(30); break;
        case 10: vesk.handle_event_menuUpdated(ts, 2, false); break;
        case 11: vesk.handle_event_firmwareUpdated(ts, QStringLiteral("A7-8265"), QStringLiteral("A7-8264"), 0, true); break;
        }
    }

private slots:
    void documentsInOrder_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("customer");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("firmwareChecks");
        // Customer 3 gets no eco-mode document; DRSAWS asks for the firmware check.
        QTest::newRow("vesk") << "ZOR_VESK" << 3
                              << QStringList{"vesk_iotSettings", "vesk_powerOn", "vesk_error"} << 0;
        QTest::newRow("drsaws") << "ZOR_DRSAWS" << 2
                                << QStringList{"drsaws_iotSettings", "drsaws_powerOn", "drsaws_error",
                                               "drsaws_ecoModeSettings"}
                                << 1;
    }
    void documentsInOrder()
    {
        QFETCH(QString, route);
        QFETCH(int, customer);
        QFETCH(QStringList, expected);
        QFETCH(int, firmwareChecks);
        KrtTest::ClockScope clock(1700000000499LL); // rounds down
        FakeSource src;
        src.route = route;
        src.customer = customer;
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);

        // Raised before power-on, so it is only queued. Its timestamp is the caller's text and
        // must survive the later change of the clock.
        vesk.handle_event_error(QStringLiteral("1700000000"), QStringLiteral("2.0.1.0"),
                                QStringLiteral("Sensor 2 shorted"), QStringLiteral(" "));
        QCOMPARE(sent.count(), 0);
        QCOMPARE(vesk.pendingEvents().size(), 1);
        // Goes straight out even with an error waiting, which puts the settings ahead of the
        // power-on document.
        vesk.handle_event_iotSettings(route); // never held back
        QCOMPARE(sent.count(), 1);

        // Half a second rounds up to 1700000061, where the 499 ms above gave 1700000000. The two
        // documents thus cover both sides of the rounding.
        clock->setWallMs(1700000060500LL); // rounds up
        // Sends its own document first and then empties the queue, so the cloud sees the power-on
        // before the error that preceded it.
        vesk.handle_event_powerOn();
        QVERIFY(vesk.powerOnSent());
        QVERIFY(vesk.pendingEvents().isEmpty());
        // Power-on only queues the eco-mode document, so the spy has to run an event loop until it
        // arrives.
        if (expected.size() > 3)
            QVERIFY(sent.wait(5000)); // the eco-mode document comes from the event loop
        // Lets anything still queued arrive before counting; otherwise an unwanted eco-mode
        // document for customer 3 would go unnoticed.
        QCoreApplication::processEvents();
        QCOMPARE(sent.count(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(sent.at(i).at(0).toString(), golden(expected.at(i)));
        QCOMPARE(src.firmwareChecks, firmwareChecks);

        // A second power-on sends nothing; later errors go out at once.
        sent.clear();
        // Power-on counts once per bridge object. The single document counted below is the error,
        // which no longer waits.
        vesk.handle_event_powerOn();
        vesk.handle_event_error(QStringLiteral("1"), QStringLiteral("1.0.0.0"), QStringLiteral("x"), QStringLiteral(" "));
        QCoreApplication::processEvents();
        QCOMPARE(sent.count(), 1);
        QCOMPARE(parse(sent.at(0).at(0).toString()).value("event").toString(), QStringLiteral("error"));
    }

    void errorBins_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("zone");           // -2: no bin members at all
        QTest::addColumn<QString>("errorValue");
        QTest::newRow("sensor 4 shorted") << "2.0.4.0" << 5 << "TC5 = 174°F";
        QTest::newRow("heater 3 high") << "2.3.19.0" << 20 << "TC20 = 189°F";
        // Here the members are present but filled with -1 and the text "null", unlike the -2 row,
        // where they are left out.
        QTest::newRow("cold junction") << "2.5.1.0" << -1 << "null";
        QTest::newRow("zone 2 tray 1") << "3.1.2.1" << 6 << "TC6 = 175°F";
        // 9 * 2 + 1 = 19 is the highest bin the source knows; the next row reaches 20, which
        // binRecord refuses.
        QTest::newRow("last bin") << "3.0.9.1" << 20 << "TC20 = 189°F";
        QTest::newRow("past the list") << "3.0.9.2" << -2 << "";
        QTest::newRow("io link") << "1.0.0.0" << -1 << "null";
        QTest::newRow("not a number") << "x.1.2.3" << -1 << "null";
    }
    void errorBins()
    {
        QFETCH(QString, code);
        QFETCH(int, zone);
        QFETCH(QString, errorValue);
        FakeSource src;
        KrtVesk vesk;
        vesk.setSource(&src);
        // Done before the spy is attached, so the error goes out at once and the power-on document
        // isn't counted. The default customer 3 adds no eco-mode document later.
        vesk.handle_event_powerOn();
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_error(QStringLiteral("17"), code, QStringLiteral("d"), QStringLiteral(" "));
        QCOMPARE(sent.count(), 1);
        const QJsonObject doc = parse(sent.at(0).at(0).toString());
        // Absence has to be tested with contains, because a missing member would otherwise read as
        // 0 or an empty string.
        if (zone == -2) {
            QVERIFY(!doc.contains("zoneNumber") && !doc.contains("errorValue"));
            QVERIFY(!doc.contains("temperatureMeasured") && !doc.contains("temperatureSetpoint"));
        } else {
            QCOMPARE(doc.value("zoneNumber").toInt(), zone);
            // For the -1 rows this expects the four-letter string "null"; a JSON null would read
            // as an empty string and fail.
            QCOMPARE(doc.value("errorValue").toString(), errorValue);
            if (zone == -1)
                QCOMPARE(doc.value("temperatureMeasured").toInt(), -1);
        }
        QCOMPARE(doc.value("timestamp").toVariant().toLongLong(), 17);
    }

    void cloudLinkErrorsNotReported()
    {
        for (const char *route : {"ZOR_VESK", "ZOR_DRSAWS"}) {
            FakeSource src;
            src.route = QString::fromLatin1(route);
            KrtVesk vesk;
            vesk.setSource(&src);
            QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
            vesk.handle_event_error(QStringLiteral("1"), QStringLiteral("8.3.0.0"), QStringLiteral("d"), QStringLiteral(" "));
            QVERIFY(vesk.pendingEvents().isEmpty());
            vesk.handle_event_powerOn();
            QCoreApplication::processEvents();
            // Other documents may be sent here, so each one is checked by its event name instead
            // of by a count.
            for (const QList<QVariant> &args : sent)
                QVERIFY(parse(args.at(0).toString()).value("event").toString() != QLatin1String("error"));
        }
    }

    // While the holding state is being saved, documents wait for it and then
    // go in their order; without a save under way they go at once.
    void documentsWaitForTheHoldingSave()
    {
        FakeSource src;
        KrtVesk vesk;
        vesk.setSource(&src);
        vesk.handle_event_powerOn();
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        bool saving = true;
        QList<std::function<void()>> releases;
        // Returning false lets the bridge send now. Returning true means the gate has taken the
        // release function and will call it when the save is over.
        vesk.setSaveGate([&](std::function<void()> release) {
            if (!saving)
                return false;
            releases << release;
            return true;
        });
        vesk.handle_event_error(QStringLiteral("6"), QStringLiteral("1.0.0.0"), QStringLiteral("d"), QStringLiteral(" "));
        vesk.handle_event_error(QStringLiteral("7"), QStringLiteral("1.0.0.0"), QStringLiteral("d"), QStringLiteral(" "));
        QCOMPARE(sent.size(), 0);
        QCOMPARE(releases.size(), 1); // the second waits behind the first, asking nothing
        // Cleared before the release, so that a gate asked from here on lets documents pass.
        saving = false;
        // One call sends both waiting documents. Taking the function out of the list also leaves
        // it empty, so the last check can prove that the third error wasn't handed over.
        releases.takeFirst()();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(parse(sent.at(0).at(0).toString()).value("timestamp").toVariant().toLongLong(), 6);
        QCOMPARE(parse(sent.at(1).at(0).toString()).value("timestamp").toVariant().toLongLong(), 7);
        vesk.handle_event_error(QStringLiteral("8"), QStringLiteral("1.0.0.0"), QStringLiteral("d"), QStringLiteral(" "));
        QCOMPARE(sent.size(), 3);
        QVERIFY(releases.isEmpty());
    }

    // Without power-on the held-back list stops at its cap, oldest dropped.
    void pendingCapped()
    {
        FakeSource src;
        KrtVesk vesk;
        vesk.setSource(&src);
        KrtTest::LogCapture log;
        // 44 more than fit. The timestamps are the loop numbers, so 0 to 43 are dropped, 44
        // becomes the first entry and total - 1 the last.
        const int total = KrtVesk::MaxPendingEvents + 44;
        for (int i = 0; i < total; ++i)
            vesk.handle_event_error(QString::number(i), QStringLiteral("1.0.0.0"), QStringLiteral("d"), QStringLiteral(" "));
        log.stop();
        QCOMPARE(vesk.pendingEvents().size(), KrtVesk::MaxPendingEvents);
        QCOMPARE(parse(vesk.pendingEvents().first()).value("timestamp").toVariant().toLongLong(), 44);
        QCOMPARE(parse(vesk.pendingEvents().last()).value("timestamp").toVariant().toLongLong(), total - 1);
        // One log line for each dropped document, so the loss can be counted from the log.
        QCOMPARE(log.lines().filter(QStringLiteral("list full")).size(), 44);
    }

    // Minutes round to the nearest hour: 89 / 60 = 1.48 gives 1, 90 / 60 = 1.5 gives 2 and 29
    // gives 0. A menu loses its ending only for .KRT or .json, so "summer.week.json" keeps its
    // inner dot and "my.menu" stays whole.
    void hoursAndMenuName_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::newRow("89 min, .KRT") << 89 << 1 << "Breakfast.KRT" << "Breakfast";
        QTest::newRow("90 min, .json") << 90 << 2 << "summer.week.json" << "summer.week";
        QTest::newRow("plain") << 0 << 0 << "Lunch" << "Lunch";
        QTest::newRow("other dot") << 29 << 0 << "my.menu" << "my.menu";
    }
    void hoursAndMenuName()
    {
        QFETCH(int, minutes);
        QFETCH(int, hours);
        QFETCH(QString, menu);
        QFETCH(QString, name);
        FakeSource src;
        src.minutes = minutes;
        src.menu = menu;
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_powerOn();
        // The first document is the one for power-on. Both hour members come from the same
        // minutes, since the source has just one counter.
        const QJsonObject doc = parse(sent.at(0).at(0).toString());
        QCOMPARE(doc.value("pluggedInHours").toInt(), hours);
        QCOMPARE(doc.value("heatedHours").toInt(), hours);
        QCOMPARE(doc.value("menuVersion").toObject().value("menu").toString(), name);
    }

    // Names per dialect and customer: 15 languages, 3, flat and cut, or none.
    void productNames_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("customer");
        QTest::addColumn<int>("languages"); // -1: flat Vesk names, 0: none
        // Both route and customer matter: the two DRSAWS rows differ in the number of languages,
        // and on the Vesk route customer 1 gets no names where customer 2 gets flat ones.
        QTest::newRow("drsaws customer 1") << "HV_DRSAWS" << 1 << 15;
        QTest::newRow("drsaws customer 3") << "ZOR_DRSAWS" << 3 << 3;
        QTest::newRow("vesk customer 1") << "ZOR_VESK" << 1 << 0;
        QTest::newRow("vesk customer 2") << "ZOR_VESK" << 2 << -1;
    }
    void productNames()
    {
        QFETCH(QString, route);
        QFETCH(int, customer);
        QFETCH(int, languages);
        FakeSource src;
        src.route = route;
        src.customer = customer;
        KrtVesk vesk;
        vesk.setSource(&src);
        const QJsonArray products = vesk.getProducts();
        // The source has three rows, so the group in row 2 is left out as well as row 0.
        QCOMPARE(products.size(), 1); // row 0 is never listed
        const QJsonObject p = products.at(0).toObject();
        // With flat names there is no productName object; it then reads as an empty one of size 0,
        // which is why -1 is raised to 0 here.
        QCOMPARE(p.value("productName").toObject().size(), qMax(languages, 0));
        QCOMPARE(p.contains("productNameEngUSA"), languages == -1);
        // The English name of 40 characters is cut to 32.
        if (languages == -1)
            QCOMPARE(p.value("productNameEngUSA").toString().size(), 32);
        // The source has just three names, so the fifteenth language shows its fallback text.
        if (languages == 15)
            QCOMPARE(p.value("productName").toObject().value("jpn").toString(), QStringLiteral("Chicken"));
    }

    void performanceData_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("customer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("vesk") << "ZOR_VESK" << 3 << "vesk_performanceData";
        QTest::newRow("drsaws") << "HV_DRSAWS" << 1 << "drsaws_performanceData";
    }
    void performanceData()
    {
        QFETCH(QString, route);
        QFETCH(int, customer);
        QFETCH(QString, expected);
        // Has to be the same second as the one given to holdingBins, or the remaining time no
        // longer matches the golden file.
        KrtTest::ClockScope clock(1700000000400LL);
        FakeSource src;
        src.route = route;
        src.customer = customer;
        holdingBins(src, 1700000000);
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_performanceData(); // before power-on: at once
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent.at(0).at(0).toString(), golden(expected));
    }

    // Remaining time by state, the cut day part, tagless ids and bin counts.
    void performanceBins_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("trays");
        QTest::addColumn<int>("state");
        QTest::addColumn<qint64>("endOffset"); // expected end minus now, s
        QTest::addColumn<quint64>("uid");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<QString>("uuid");
        QTest::addColumn<QString>("mode");
        // The hold ended 65 s ago and lasted 1800 s, so it began at 1699998135. The tagless ids
        // below carry that second after "0-".
        const qint64 start = 1700000000 - 65 - 1800;
        // A hold that has run out counts on below zero instead of stopping at 0.
        QTest::newRow("discard -65, tagless") << "ZOR_VESK" << 10 << 8 << qint64(-65) << quint64(0) << qint64(-65)
                                               << QStringLiteral("0-%1").arg(start) << "discard";
        // The tag 0x77 isn't in the registry, so the id is built as if there were no tag.
        QTest::newRow("standard, unknown tag") << "ZOR_VESK" << 20 << 6 << qint64(-65) << quint64(0x77)
                                                << qint64(-65) << QStringLiteral("0-%1").arg(start) << "standard";
        // In state 5 the 33 comes from the record's own remaining time and the expected end is
        // ignored. No hold is running, so the id is the text "null".
        QTest::newRow("holding itself is off") << "ZOR_VESK" << 10 << 5 << qint64(100) << quint64(0)
                                                << qint64(33) << "null" << "idle";
        QTest::newRow("drsaws waiting") << "ZOR_DRSAWS" << 20 << 9 << qint64(100) << quint64(0) << qint64(33)
                                         << "" << "waiting";
        // State 7 takes the time from the expected end, so 90 is reported and not the stored 33.
        QTest::newRow("drsaws warning 90") << "ZOR_DRSAWS" << 10 << 7 << qint64(90) << quint64(0) << qint64(90)
                                            << "" << "warning";
    }
    void performanceBins()
    {
        QFETCH(QString, route);
        QFETCH(int, trays);
        QFETCH(int, state);
        QFETCH(qint64, endOffset);
        QFETCH(quint64, uid);
        QFETCH(qint64, remaining);
        QFETCH(QString, uuid);
        QFETCH(QString, mode);
        // The expected end below has the same 499 ms, so both round down and their difference
        // stays exactly endOffset.
        KrtTest::ClockScope clock(1700000000499LL);
        FakeSource src;
        src.route = route;
        src.trays = trays;
        // Longer than the limit, so the document must show it cut to 32 characters.
        src.dayPartNow = QString(40, QLatin1Char('d'));
        // The last bin, 9 or 19, is used so that a list that is too short or counted wrongly shows
        // at its end.
        const int bin = trays - 1;
        src.trayRecords[bin].binNumber = quint8(bin);
        src.trayRecords[bin].groupId = 50;
        // Differs from all the end offsets, so the result tells which of the two times was used.
        src.trayRecords[bin].remainingTime = 33;
        src.trayRecords[bin].expectedTime = (1700000000 + endOffset) * 1000 + 499;
        src.trayStates[bin] = state;
        // A row with uid 0 stores a 0, which reads the same as a bin without an entry.
        src.tags[bin] = uid;
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_performanceData();
        const QJsonObject doc = parse(sent.at(0).at(0).toString());
        QCOMPARE(doc.value("daypart").toString(), QString(32, QLatin1Char('d')));
        if (route == QLatin1String("ZOR_VESK")) {
            const QJsonArray zones = doc.value("zone").toArray();
            QCOMPARE(zones.size(), trays);
            const QJsonObject z = zones.last().toObject();
            // Zone numbers start at 1, so the last bin's number equals the number of trays.
            QCOMPARE(z.value("zoneNumber").toInt(), trays);
            QCOMPARE(z.value("holdSecondsRemaining").toVariant().toLongLong(), remaining);
            QCOMPARE(z.value("eventUuid").toString(), uuid);
            QCOMPARE(z.value("timerMode").toString(), mode);
        } else {
            QCOMPARE(doc.value("heater").toArray().size(), trays);
            const QJsonArray timers = doc.value("timer").toArray();
            QCOMPARE(timers.size(), trays);
            const QJsonObject t = timers.last().toObject();
            QCOMPARE(t.value("bin").toInt(), trays);
            QCOMPARE(t.value("timeRemaining").toVariant().toLongLong(), remaining);
            QCOMPARE(t.value("mode").toString(), mode);
            // Customer 3: the bin's own temperatures, never the zone members.
            const QJsonObject h = doc.value("heater").toArray().last().toObject();
            QCOMPARE(h.value("setpoint").toInt(), 175);
            QCOMPARE(h.value("temperature").toInt(), 170 + bin);
            QVERIFY(!h.contains("setpointUpper"));
        }
    }

    // A zone this display lacks, or a one-entry list, leaves the members out.
    void performanceHeaterWithoutZone()
    {
        FakeSource src;
        src.route = QStringLiteral("HV_DRSAWS");
        src.customer = 1;
        // With a single entry there is a lower value but no upper one, and the upper members have
        // to stay out instead of appearing as 0.
        src.zoneLists[0] = {{150}, {149}};
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_performanceData();
        const QJsonObject h = parse(sent.at(0).at(0).toString()).value("heater").toArray().at(0).toObject();
        // Comparing the whole object also catches extra members, which separate checks would miss.
        QCOMPARE(h, (QJsonObject{{"bin", 1}, {"setpointLower", 150}, {"temperatureLower", 149}}));
        // Now zoneTemps returns false, and the heater entry keeps only its bin number.
        src.zoneLists.clear();
        vesk.handle_event_performanceData();
        QCOMPARE(parse(sent.at(1).at(0).toString()).value("heater").toArray().at(0).toObject(),
                 (QJsonObject{{"bin", 1}}));
    }

    // The id is "0-" and the start of the hold: the expected end rounded to seconds, less the
    // product's hold time. 1700001800499 ms gives 1700001800 - 1800 = 1700000000, and one
    // millisecond more gives 1700000001.
    void taglessEventUuid_data()
    {
        QTest::addColumn<quint8>("group");
        QTest::addColumn<qint64>("expected");
        QTest::addColumn<QString>("uuid");
        QTest::newRow("full hold") << quint8(50) << qint64(1700001800499LL) << "0-1700000000";
        QTest::newRow("rounds up") << quint8(50) << qint64(1700001800500LL) << "0-1700000001";
        // An end of 0 isn't treated specially: 0 - 1800 = -1800, and its minus sign follows the
        // dash.
        QTest::newRow("no end") << quint8(50) << qint64(0) << "0--1800";
        // Group 0 means no product on the bin, so no hold time is subtracted and the end itself is
        // used.
        QTest::newRow("no product") << quint8(0) << qint64(1700000000000LL) << "0-1700000000";
    }
    void taglessEventUuid()
    {
        QFETCH(quint8, group);
        QFETCH(qint64, expected);
        QFETCH(QString, uuid);
        FakeSource src;
        KrtVesk vesk;
        vesk.setSource(&src);
        trayInfo ti;
        ti.binNumber = 4;
        ti.groupId = group;
        ti.expectedTime = expected;
        // The same record has to be in the source too, because the product for bin 4 is looked up
        // there and not in the record passed in.
        src.trayRecords[4] = ti;
        QCOMPARE(vesk.getEventUuidNoNfcTag(ti), uuid);
    }

    void operationEvents_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("event");
        QTest::addColumn<QString>("expected"); // empty: nothing sent
        // The position is the event number of raise. An empty string means that this route has no
        // document for the event.
        const QStringList vesk{"", "vesk_zonePreheatStart", "vesk_preheatComplete", "vesk_daypartChange",
                               "vesk_languageChange", "vesk_passcodeChange", "", "vesk_passcodeEntered",
                               "vesk_programModeExit", "", "", ""};
        const QStringList drsaws{"drsaws_preheatStart", "", "drsaws_preheatComplete", "drsaws_daypartChange",
                                 "drsaws_languageChange", "drsaws_passcodeChange", "drsaws_passcodeEntered",
                                 "drsaws_passcodeAccepted",
                                 "drsaws_programModeExit", "drsaws_performanceDataInterval", "drsaws_menuUpdated",
                                 "drsaws_firmwareUpdated"};
        const char *names[] = {"preheat", "bin preheat", "preheat complete", "day part", "language",
                               "passcode change", "wrong passcode", "passcode entered", "program exit", "interval",
                               "menu updated", "firmware updated"};
        // The bound has to match the three lists above and the cases in raise.
        for (int e = 0; e < 12; ++e) {
            QTest::addRow("vesk %s", names[e]) << "ZOR_VESK" << e << vesk.at(e);
            QTest::addRow("drsaws %s", names[e]) << "ZOR_DRSAWS" << e << drsaws.at(e);
        }
    }
    void operationEvents()
    {
        QFETCH(QString, route);
        QFETCH(int, event);
        QFETCH(QString, expected);
        KrtTest::TempRoot root; // the Vesk update reports look at their files
        KrtTest::ToolDir tools;
        tools.addTool(QStringLiteral("sync"));
        KrtTest::ClockScope clock(1700000000400LL);
        FakeSource src;
        src.route = route;
        src.customer = 2; // no eco-mode document to get in the way: it comes later, queued
        KrtVesk vesk;
        vesk.setSource(&src);
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        raise(vesk, event);
        // Events 0 to 3 and 10 wait for power-on; the others go out at once.
        const bool heldBack = event <= 3 || event == 10;
        if (expected.isEmpty()) {
            // The queue is counted too, so an unsupported event can't pass by merely being held
            // back.
            QCOMPARE(sent.count() + vesk.pendingEvents().size(), 0);
            return;
        }
        QCOMPARE(sent.count(), heldBack ? 0 : 1);
        // Releases the held-back documents; for the other events it only adds the power-on
        // document, which is filtered out below. No event loop runs afterwards, so the queued
        // eco-mode document doesn't reach the spy.
        vesk.handle_event_powerOn();
        const QStringList docs = [&] {
            QStringList out;
            for (const QList<QVariant> &args : sent)
                if (parse(args.at(0).toString()).value("event").toString() != QLatin1String("powerOn"))
                    out << args.at(0).toString();
            return out;
        }();
        // A day-part change gives one document per tray of the zone, in tray order.
        QCOMPARE(docs.size(), event == 3 ? 2 : 1);
        QCOMPARE(docs.at(0), golden(expected));
        if (event == 3) {
            // The second tray's document differs only in its number, so it is derived from the
            // same golden file. Both member names are replaced because the file depends on the
            // route, and the blank after the colon has to match the file's layout.
            QString second = golden(expected);
            second.replace(QLatin1String("\"zoneNumber\": 5"), QLatin1String("\"zoneNumber\": 6"))
                .replace(QLatin1String("\"zone\": 5"), QLatin1String("\"zone\": 6"));
            QCOMPARE(docs.at(1), second);
        }
    }

    // Without trays in the zone nothing; bad caller text gives 0; a bin past the list nothing.
    void operationEdges()
    {
        FakeSource src;
        // With 0 trays per zone the day-part change has no tray to report, so it sends no
        // document.
        src.perZone = 0;
        KrtVesk vesk;
        vesk.setSource(&src);
        vesk.handle_event_powerOn();
        QSignalSpy sent(&vesk, &KrtVesk::sendVeskInfo);
        vesk.handle_event_daypartChange(QStringLiteral("1"), 0, 0, 1);
        QCOMPARE(sent.count(), 0);
        KrtTest::LogCapture log;
        // The bins run from 0 to 19, so 20 is the first one outside.
        vesk.handle_event_zonePreheatStart(QStringLiteral("1"), 20);
        log.stop();
        QCOMPARE(sent.count(), 0);
        // The text has to be a number as a whole: "12x" gives 0 and not 12, and the document is
        // still sent.
        vesk.handle_event_preheatComplete(QStringLiteral("12x"), 0, 5);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(parse(sent.at(0).at(0).toString()).value("timestamp").toVariant().toLongLong(), 0);
        // The first number without a language id; the event is reported all the same, with an
        // empty value.
        vesk.handle_event_languageChange(15);
        QCOMPARE(parse(sent.at(1).at(0).toString()).value("settingValue").toString(), QString());
    }
};

// Provides a core application without a GUI, whose event loop the queued documents need.
QTEST_GUILESS_MAIN(TstKrtVesk)
#include "tst_krtvesk.moc"
