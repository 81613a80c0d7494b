/*
 * Exercises a zone together with its trays: products loaded on trays become the zone's temperature
 * and fan targets, readings are averaged and supervised, and errors, eco mode, heat-off and day
 * part changes act back on the trays. Tests mostly build a Zone from a config, replace its menu
 * where needed and load trays by hand or start the machines. Time passes through the test clock,
 * so limits can be checked to the millisecond. Some effects travel through the event loop, which
 * is why processEvents or the QTRY macros stand before certain checks.
 */
#include "../trays/holdingfixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace HoldingFixture;
using TS = TrayBarSc;
using ZM = ZoneManager;

class TstZoneManager : public QObject
{
    Q_OBJECT
private slots:
    void structure_data();
    void structure();
    void listSizes_data();
    void listSizes();
    void setPointsAveraged();
    void setPointsIndividual();
    void setPointsCustomer3();
    void fanTargets_data();
    void fanTargets();
    void averageToTrays();
    void supervision_data();
    void supervision();
    void errorEndsHoldAsError_data();
    void errorEndsHoldAsError();
    void disableText_data();
    void disableText();
    void ecoSuggestion();
    void ecoAndHeatOff();
    void dayPartMoveWaitsForHolding();
    void mismatchBlocksMove_data();
    void mismatchBlocksMove();
    void restoreAndForcedDayPart_data();
    void restoreAndForcedDayPart();
};

void TstZoneManager::structure_data()
{
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<int>("transitions");
    // A mirror zone has far fewer transitions of its own and, as the test shows, stays unassigned
    // after start instead of moving onto a day part.
    QTest::newRow("display") << false << 19;
    QTest::newRow("mirror") << true << 5;
}

void TstZoneManager::structure()
{
    QFETCH(bool, mirror);
    QFETCH(int, transitions);
    // The clock and the day parts are declared before the zone so that they outlive it; the zone
    // is given a pointer to the day parts.
    KrtTest::ClockScope clock;
    FakeDayParts dp;
    ZoneManager z(0, 2, &dp, 0, 0, mirror, config(1));
    QVERIFY2(z.structureProblems().isEmpty(), qPrintable(z.structureProblems().join("; ")));
    int own = 0;
    // findChildren also descends into the trays. Comparing the source state's machine with the
    // zone leaves out transitions that belong to other machines.
    for (QAbstractTransition *t : z.findChildren<QAbstractTransition *>()) {
        if (t->sourceState()->machine() == &z)
            ++own;
    }
    QCOMPARE(own, transitions);
    z.start();
    QCoreApplication::processEvents();
    // Two milliseconds let the zone get from its start to its day part.
    clock->advance(2);
    QCOMPARE(z.get_zState(), mirror ? int(ZM::ZONE_STATE_UNASSIGNED) : int(ZM::ZONE_STATE_ON_DAYPART));
    QCOMPARE(z.get_traysListProperty().size(), 2);
    QCOMPARE(z.get_traysList().at(1)->get_binNumber(), 1);
}

void TstZoneManager::listSizes_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("handling");
    QTest::addColumn<int>("entries");
    // The number of entries depends on layout and handling together. With three trays, front/back
    // has three entries when averaged and one when individual; left/right is the other way round.
    QTest::newRow("front/back averaged") << 0 << 0 << 3;
    QTest::newRow("front/back individual") << 0 << 1 << 1;
    QTest::newRow("left/right individual") << 1 << 1 << 3;
    QTest::newRow("left/right averaged") << 1 << 0 << 1;
    QTest::newRow("top/bottom individual") << 2 << 1 << 2;
}

void TstZoneManager::listSizes()
{
    QFETCH(int, layout);
    QFETCH(int, handling);
    QFETCH(int, entries);
    KrtTest::ClockScope clock;
    FakeDayParts dp;
    ZoneManager z(1, 3, &dp, handling, layout, false, config(1));
    QCOMPARE(z.get_actualTempsList().size(), entries);
    QCOMPARE(z.get_targetTempsList().size(), entries);
    // Fan targets have one entry per tray, whatever the layout.
    QCOMPARE(z.get_targetFansList(), (QList<int>{0, 0, 0}));
    // The margin below the target is wider for individual handling, 30 against 10; the supervision
    // rows rely on the same two numbers.
    QCOMPARE(z.get_errorLowTemp(), handling == 1 ? 30 : 10);
    // Bins are numbered through all zones: zone 1 with three trays puts position 2 on bin 1 * 3 +
    // 2 = 5.
    QCOMPARE(z.get_traysList().at(2)->get_binNumber(), 5);
}

// Set-points follow the products held; a product change is one write.
void TstZoneManager::setPointsAveraged()
{
    Zone z(config(1));
    HoldingMenu m = menu();
    // Appended as day part 3, with both bins empty, for the last part of the test.
    m.dayParts << QVector<int>{0, 0};
    z.zone->set_holdingMenu(m);
    QSignalSpy writes(z.zone.get(), &ZoneManager::targetTempsListChanged);
    z.tray(0)->loadProduct(false);
    // The list already holds the product's lower and upper limits here, while the change signal
    // follows 50 ms later. A reader of the getter can therefore be ahead of a listener.
    QCOMPARE(z.zone->get_targetTempsList(), (QList<int>{150, 170}));
    z.clock->advance(49);
    QCOMPARE(writes.size(), 0);
    z.clock->advance(1);
    QCOMPARE(writes.size(), 1);
    z.tray(1)->loadProduct(false); // the tray changed last sets the zone
    z.clock->advance(20);
    // Sending the temperature again 20 ms after the load restarts the 50 ms, so the write comes 70
    // ms after the load and there is still just one.
    z.tray(1)->holdTempEmit();
    z.clock->advance(49);
    QCOMPARE(writes.size(), 1);
    z.clock->advance(1);
    QCOMPARE(writes.size(), 2);
    QCOMPARE(z.zone->get_targetTempsList(), (QList<int>{140, 150}));
    // Day part 2 empties bin 0: the zone goes to the loaded tray.
    z.zone->set_currentDayPart(2);
    // Tray 1 has not been reloaded and still holds its product, so its 140 and 150 stay the zone's
    // targets.
    z.tray(0)->loadProduct(false);
    QCOMPARE(z.zone->get_targetTempsList(), (QList<int>{140, 150}));
    // Nothing loaded: the value of the signal itself.
    z.zone->set_currentDayPart(3);
    z.tray(0)->loadProduct(false);
    z.tray(1)->loadProduct(false);
    QCOMPARE(z.zone->get_targetTempsList(), (QList<int>{0, 0}));
    z.clock->advance(50);
    // The reloads since the last write all fell within one delay, so together they add a single
    // write.
    QCOMPARE(writes.size(), 3);
}

void TstZoneManager::setPointsIndividual()
{
    HoldingConfig cfg = config(1);
    cfg.tempHandling = 1;
    Zone z(cfg, 1, 1);
    HoldingMenu m = menu();
    // Bin 1 is emptied in day part 0 to see what an unused position receives.
    m.dayParts[0][1] = 0;
    z.zone->set_holdingMenu(m);
    z.tray(0)->loadProduct(false);
    // Individual handling uses one temperature per position, here the mean (150 + 170) / 2 = 160.
    QCOMPARE(z.zone->get_targetTempsList(), (QList<int>{160, 160})); // the empty position too
    m.dayParts[0][1] = 13;
    z.zone->set_holdingMenu(m);
    z.tray(1)->loadProduct(false);
    // Once bin 1 has its own product, its position gets (140 + 150) / 2 = 145 and bin 0 keeps 160.
    QCOMPARE(z.zone->get_targetTempsList(), (QList<int>{160, 145}));
}

void TstZoneManager::setPointsCustomer3()
{
    Zone z(config(3));
    z.tray(0)->loadProduct(false);
    // Customer 3 heats to the upper limit throughout, so both entries are 170 where customer 1 had
    // 150 and 170.
    QCOMPARE(z.zone->get_targetTempsList(), (QList<int>{170, 170}));
}

void TstZoneManager::fanTargets_data()
{
    QTest::addColumn<bool>("hasFan");
    QTest::addColumn<QList<int>>("fans");
    // Loading tray 1 changes entry 1 alone. The same product asks for 60 with a fan and 80 without
    // one.
    QTest::newRow("fan") << true << QList<int>{0, 60};
    QTest::newRow("no fan") << false << QList<int>{0, 80};
}

void TstZoneManager::fanTargets()
{
    QFETCH(bool, hasFan);
    QFETCH(QList<int>, fans);
    HoldingConfig cfg = config(1);
    cfg.hasFan = hasFan;
    Zone z(cfg);
    QSignalSpy changed(z.zone.get(), &ZoneManager::targetFansListChanged);
    z.tray(1)->loadProduct(false);
    QCOMPARE(z.zone->get_targetFansList(), fans);
    QCOMPARE(changed.size(), 1);
}

void TstZoneManager::averageToTrays()
{
    Zone z(config(1));
    QSignalSpy zoneTemp(z.zone.get(), &ZoneManager::actualTempChanged);
    z.zone->set_actualTempN(0, 0, 150);
    z.zone->set_actualTempN(0, 1, 153);
    // The mean is cut to an integer: (150 + 153) / 2 = 151.5 gives 151, and the trays receive the
    // same number.
    QCOMPARE(z.zone->get_actualTemp(), 151);
    QCOMPARE(z.tray(1)->get_actualTemperature(), 151);
    z.zone->set_actualTempN(0, 0, -1);
    z.zone->set_actualTempN(0, 1, 0);
    // Truncation goes towards zero, so (-1 + 0) / 2 gives 0 and not -1.
    QCOMPARE(z.zone->get_actualTemp(), 0);
    z.zone->set_actualTempN(1, 0, 500); // another zone
    z.zone->set_actualTempN(0, 2, 500); // outside the list
    // Four accepted readings gave four changes. The last two calls name a foreign zone and an
    // index past the end, and must leave the average alone.
    QCOMPARE(zoneTemp.size(), 4);
}

// Zone temperature against the products' band, and how long it may stay out.
void TstZoneManager::supervision_data()
{
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("handling");
    QTest::addColumn<bool>("preheating");
    QTest::addColumn<bool>("rangeErrorsOff");
    QTest::addColumn<int>("reading");
    QTest::addColumn<int>("position");
    // A value of -1 means the count is not restarted. elapsedMs is the whole time since the
    // reading, including the part before a restart.
    QTest::addColumn<qint64>("resetAtMs");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<int>("status");
    const int OK = ZM::ZONE_TEMP_STATUS_OK, LOW = ZM::ZONE_TEMP_STATUS_TOO_LOW,
              LOWE = ZM::ZONE_TEMP_STATUS_TOO_LOW_ERROR, HIGH = ZM::ZONE_TEMP_STATUS_TOO_HIGH,
              HIGHE = ZM::ZONE_TEMP_STATUS_TOO_HIGH_ERROR;
    const qint64 no = -1;
    // Product and target are 160. Averaged handling allows 10 either way, so 150 and 170 are still
    // in band while 149 and 171 are out.
    QTest::newRow("150 in band") << 1 << 0 << false << false << 150 << 0 << no << qint64(0) << OK;
    QTest::newRow("149 too low") << 1 << 0 << false << false << 149 << 0 << no << qint64(0) << LOW;
    QTest::newRow("170 in band") << 1 << 0 << false << false << 170 << 0 << no << qint64(0) << OK;
    QTest::newRow("171 too high") << 1 << 0 << false << false << 171 << 0 << no << qint64(0) << HIGH;
    // Individual handling allows 30 below the target, which moves the lower edge to 160 - 30 =
    // 130.
    QTest::newRow("individual 130 in band") << 1 << 1 << false << false << 130 << 0 << no << qint64(0) << OK;
    QTest::newRow("individual 129 too low") << 1 << 1 << false << false << 129 << 0 << no << qint64(0) << LOW;
    // Bin 1 is empty, so there is no product to judge a reading of 100 against; the very high 3275
    // is reported all the same.
    QTest::newRow("empty position not judged") << 1 << 0 << false << false << 100 << 1 << no << qint64(0) << OK;
    QTest::newRow("over-range anywhere") << 1 << 0 << false << false << 3275 << 1 << no << qint64(0) << HIGH;
    // Whole seconds count and must exceed 900: 900999 ms is still 900 s, 901000 ms is 901 s and
    // turns the warning into an error.
    QTest::newRow("low 900 s") << 1 << 0 << false << false << 149 << 0 << no << qint64(900999) << LOW;
    QTest::newRow("low 901 s") << 1 << 0 << false << false << 149 << 0 << no << qint64(901000) << LOWE;
    // While a tray preheats, too low may last 3600 s instead of 900 s.
    QTest::newRow("low preheating 3600 s") << 1 << 0 << true << false << 149 << 0 << no << qint64(3600999) << LOW;
    QTest::newRow("low preheating 3601 s") << 1 << 0 << true << false << 149 << 0 << no << qint64(3601000) << LOWE;
    // Customer 3 gets no longer time for preheating. Its target is the upper limit 170, so the
    // band starts at 160 and 159 is too low.
    QTest::newRow("low preheating customer 3") << 3 << 0 << true << false << 159 << 0 << no << qint64(901000) << LOWE;
    // Restarted at 500 s, the count reaches 900 s at 1400 s; the error then comes at 1401 s, as
    // the next row shows.
    QTest::newRow("low, count restarted") << 1 << 0 << false << false << 149 << 0 << qint64(500000)
                                          << qint64(1400999) << LOW;
    QTest::newRow("low, restarted 901 s") << 1 << 0 << false << false << 149 << 0 << qint64(500000)
                                          << qint64(1401000) << LOWE;
    QTest::newRow("high 900 s") << 1 << 0 << false << false << 171 << 0 << no << qint64(900999) << HIGH;
    QTest::newRow("high 901 s") << 1 << 0 << false << false << 171 << 0 << no << qint64(901000) << HIGHE;
    // With range errors off the zone still reports too low, but even 5000 s do not make it an
    // error.
    QTest::newRow("range errors off") << 1 << 0 << false << true << 149 << 0 << no << qint64(5000000) << LOW;
}

void TstZoneManager::supervision()
{
    QFETCH(int, customer);
    QFETCH(int, handling);
    QFETCH(bool, preheating);
    QFETCH(bool, rangeErrorsOff);
    QFETCH(int, reading);
    QFETCH(int, position);
    QFETCH(qint64, resetAtMs);
    QFETCH(qint64, elapsedMs);
    QFETCH(int, status);
    HoldingConfig cfg = config(customer);
    cfg.tempHandling = handling;
    Zone z(cfg, handling, handling == 1 ? 1 : 0);
    HoldingMenu m = menu();
    m.rows[1].lowerTemp = 160; // Patty at 160 on bin 0; bin 1 empty
    m.rows[1].upperTemp = customer == 3 ? 170 : 160;
    // The empty bin 1 is what the rows with position 1 aim at.
    m.dayParts[0][1] = 0;
    z.zone->set_holdingMenu(m);
    z.zone->set_tempRangeErrorDisable(rangeErrorsOff);
    z.start(false);
    z.tray(0)->loadProduct(false);
    z.tray(1)->loadProduct(false);
    // The state is set directly, which is enough to select the longer limit without running a real
    // preheat.
    if (preheating)
        z.tray(0)->set_trayState(TS::TRAY_STATE_PREHEATING);
    const int target = z.zone->get_targetTempsList().at(0);
    QSignalSpy raised(z.zone.get(), &ZoneManager::zoneErrorInfo);
    QSignalSpy cancels(z.zone.get(), &ZoneManager::cancelHoldingDue2Error);
    // Filling all positions with the target first gives a clean OK, so only the one reading set
    // below can cause the result.
    for (int i = 0; i < z.zone->get_actualTempsList().size(); ++i)
        z.zone->set_actualTempN(0, i, target);
    QCOMPARE(z.zone->get_tempStatus(), int(ZM::ZONE_TEMP_STATUS_OK));
    z.zone->set_actualTempN(0, position, reading);
    if (resetAtMs >= 0) {
        z.clock->advance(resetAtMs);
        z.zone->resetTempErrorDisplayTime(); // a tray started or ended preheating
        // The time before the restart has already been spent, so the second advance covers the
        // remainder.
        elapsedMs -= resetAtMs;
    }
    z.clock->advance(elapsedMs);
    QCOMPARE(z.zone->get_tempStatus(), status);
    const bool error = status == ZM::ZONE_TEMP_STATUS_TOO_LOW_ERROR || status == ZM::ZONE_TEMP_STATUS_TOO_HIGH_ERROR;
    QCOMPARE(z.zone->get_tempError(), error);
    QCOMPARE(z.zone->get_disabledFlag(), error);
    QCOMPARE(raised.size(), error ? 1 : 0);
    // An error raises one notice and asks once for holds to be cancelled; a mere warning does
    // neither.
    QCOMPARE(cancels.size(), error ? 1 : 0);
    if (error) {
        const bool low = status == ZM::ZONE_TEMP_STATUS_TOO_LOW_ERROR;
        // The second argument tells the direction: 0 for too low, 1 for too high.
        QCOMPARE(raised.at(0), (QList<QVariant>{3, low ? 0 : 1, 0, 0}));
        QCOMPARE(z.zone->get_errorFlags(), low ? uint(ZM::ZE_TEMP_TOO_LOW_ERROR) : uint(ZM::ZE_TEMP_TOO_HIGH_ERROR));
        // Back in band: flag and error entry cleared.
        QSignalSpy cleared(z.zone.get(), &ZoneManager::zoneErrorClearInfo);
        z.zone->set_actualTempN(0, position, target);
        QCOMPARE(z.zone->get_tempStatus(), int(ZM::ZONE_TEMP_STATUS_OK));
        QCOMPARE(cleared.size(), 1);
        QCOMPARE(z.zone->get_errorFlags(), 0u);
        QVERIFY(!z.zone->get_disabledFlag());
    }
}

// A temperature error out of real readings ends the zone's holds as errors:
// one stop notice with "error", the pan's tag released, the zone disabled.
void TstZoneManager::errorEndsHoldAsError_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("status");
    QTest::addColumn<uint>("flag");
    // Eleven degrees is one more than the 10 allowed by averaged handling, so 149 and 171 are both
    // just outside.
    QTest::newRow("too low") << -11 << int(ZM::ZONE_TEMP_STATUS_TOO_LOW_ERROR) << uint(ZM::ZE_TEMP_TOO_LOW_ERROR);
    QTest::newRow("too high") << 11 << int(ZM::ZONE_TEMP_STATUS_TOO_HIGH_ERROR) << uint(ZM::ZE_TEMP_TOO_HIGH_ERROR);
}

void TstZoneManager::errorEndsHoldAsError()
{
    QFETCH(int, offset);
    QFETCH(int, status);
    QFETCH(uint, flag);
    Zone z(config(1));
    HoldingMenu m = menu();
    m.rows[1].lowerTemp = 160;
    m.rows[1].upperTemp = 160;
    // The hold must outlast the 901 s that the error needs, otherwise it could run out first and
    // stop for another reason.
    m.rows[1].holdTime = 7200;
    m.dayParts[0][1] = 0; // bin 1 empty
    z.zone->set_holdingMenu(m);
    z.start();
    z.makeReady(0);
    z.startHold(0, 7200, 0x5a);
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_STANDARD));
    const int target = z.zone->get_targetTempsList().at(0);
    for (int i = 0; i < z.zone->get_actualTempsList().size(); ++i)
        z.zone->set_actualTempN(0, i, target);
    QCOMPARE(z.zone->get_tempStatus(), int(ZM::ZONE_TEMP_STATUS_OK));

    QSignalSpy stopped(z.tray(0), &TrayBarSc::holdingStopped);
    QSignalSpy tags(z.tray(0), &TrayBarSc::deregisterTag);
    // One position is moved out of band while the others stay on target; that is enough to start
    // the count.
    z.zone->set_actualTempN(0, 0, target + offset);
    z.clock->advance(900000);
    QCOMPARE(stopped.size(), 0); // still within its 900 s
    z.clock->advance(1000);
    QCOMPARE(z.zone->get_tempStatus(), status);
    QCOMPARE(z.zone->get_errorFlags(), flag);
    QVERIFY(z.zone->get_disabledFlag());
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_READY2HOLD));
    QCOMPARE(stopped.size(), 1);
    // The third argument is the pan id as hex text, matching the 0x5a given to startHold.
    QCOMPARE(stopped.at(0).at(2).toString(), QStringLiteral("5a"));
    QCOMPARE(stopped.at(0).at(4).toString(), QStringLiteral("error"));
    // The notice carries the seconds left at the moment of the error, 7200 - 901 = 6299.
    QCOMPARE(stopped.at(0).at(5).toInt(), 7200 - 901);
    QCOMPARE(tags.size(), 1);
    QCOMPARE(tags.at(0).at(0).toULongLong(), 0x5aULL);
    // Delivers anything still queued, to show that no second stop notice follows the first.
    QCoreApplication::processEvents();
    QCOMPARE(stopped.size(), 1);
}

void TstZoneManager::disableText_data()
{
    QTest::addColumn<uint>("set");
    QTest::addColumn<uint>("clear");
    QTest::addColumn<QString>("text");
    // 0x11 has the bits 0x10 and 0x01 set, and the text of 0x10 is shown. Clearing 0x10 in the
    // next row brings up the text of 0x01.
    QTest::newRow("highest bit wins") << 0x11u << 0u << "I/O board comm loss.";
    QTest::newRow("next bit") << 0x11u << 0x10u << "Zone error: temperature too low.";
    QTest::newRow("none") << 0x11u << 0x11u << "";
    QTest::newRow("sensor") << 0x81u << 0u << "Zone error: temperature sensor error";
    // 0x62 combines 0x40, 0x20 and 0x02, so the text belongs to 0x40.
    QTest::newRow("primary UI") << 0x62u << 0u << "Primary UI communication loss.";
}

void TstZoneManager::disableText()
{
    QFETCH(uint, set);
    QFETCH(uint, clear);
    QFETCH(QString, text);
    Zone z(config(1));
    z.zone->setErrorFlags(set);
    if (clear)
        z.zone->clearErrorFlags(clear);
    QCOMPARE(z.zone->get_disableReason(), text);
    // The zone is disabled exactly as long as some flag leaves a reason to show.
    QCOMPARE(z.zone->get_disabledFlag(), !text.isEmpty());
}

void TstZoneManager::ecoSuggestion()
{
    HoldingConfig cfg = config(1);
    cfg.advancedZoneOptionsEnable = true;
    Zone z(cfg);
    z.zone->set_ecoActivateMode(1);
    z.zone->set_ecoActivateTimeout(60);
    z.tray(0)->set_actualTemperature(170);
    z.tray(1)->set_actualTemperature(170);
    z.start();
    QSignalSpy remote(z.zone.get(), &ZoneManager::requestSuggestEcoModeToRemoteDisplay);
    // Starting the zone may already have used up clock time, so the advance is worked out to land
    // on 3600999 ms. The timeout of 60 equals 3600 s, and the suggestion appears one millisecond
    // later, at 3601 s.
    z.clock->advance(3600999 - z.clock->monotonicMs());
    QVERIFY(!z.zone->get_suggestEcoModeEnable());
    z.clock->advance(1);
    QVERIFY(z.zone->get_suggestEcoModeEnable());
    QCOMPARE(remote.size(), 1);
    QCOMPARE(remote.at(0), (QList<QVariant>{0, true}));
    z.zone->cancelSuggetEcoMode();
    QVERIFY(!z.zone->get_suggestEcoModeEnable());
    // Declining the suggestion puts the full 3600 s back on the countdown.
    QCOMPARE(z.zone->get_ecoCountdown(), 3600);
    // A tray that starts holding makes the zone busy: the count starts over.
    z.clock->advance(100000);
    z.startHold(0, 1800);
    z.clock->advance(1000);
    QCOMPARE(z.zone->get_ecoCountdown(), 3600);
}

void TstZoneManager::ecoAndHeatOff()
{
    Zone z(config(1));
    z.zone->set_ecoShelfHeatMode(1);
    z.zone->set_ecoShelfHeatTemp(125);
    z.start();
    z.makeReady(0);
    z.makeReady(1);
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_READY2HOLD));
    z.zone->set_ecoModeEnabled(true);
    // The trays react through the event loop, so their state is read after pending events have
    // run.
    QCoreApplication::processEvents();
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_HOLDINGOFF));
    // With this shelf heat mode, eco keeps the shelf at the configured 125; heat-off, checked
    // next, brings it down to 0.
    QCOMPARE(z.tray(1)->get_holdTemperature(), 125);
    z.zone->set_ecoModeEnabled(false);
    z.zone->set_heatOffEnabled(true);
    QCoreApplication::processEvents();
    QCOMPARE(z.tray(0)->get_holdTemperature(), 0);
    // At 50 the tray is too cold to be ready, so leaving heat-off has to take it through
    // preheating.
    z.tray(0)->set_actualTemperature(50); // the shelf cooled down
    z.zone->set_heatOffEnabled(false);
    QCoreApplication::processEvents();
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_PREHEATING));

    // Heat-off while holding ends the hold with its stop notice.
    z.makeReady(0);
    z.startHold(0, 1800, 0x77);
    QVERIFY(z.zone->get_activelyHolding());
    QSignalSpy stopped(z.tray(0), &TrayBarSc::holdingStopped);
    QSignalSpy tags(z.tray(0), &TrayBarSc::deregisterTag);
    z.zone->set_heatOffEnabled(true);
    QCoreApplication::processEvents();
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_HOLDINGOFF));
    QCOMPARE(stopped.size(), 1);
    QCOMPARE(stopped.at(0).at(4).toString(), QStringLiteral("heatOff"));
    QCOMPARE(tags.size(), 1);
    // The zone's holding flag may follow the tray with a delay, hence the polling check.
    QTRY_VERIFY(!z.zone->get_activelyHolding());

    // A pan placed on a tray of a zone in eco mode takes the zone out of it.
    z.zone->set_heatOffEnabled(false);
    z.zone->set_ecoModeEnabled(true);
    QCoreApplication::processEvents();
    QCOMPARE(z.tray(1)->get_trayState(), int(TS::TRAY_STATE_HOLDINGOFF));
    // The tray goes from holding-off straight to holding; the zone then leaves eco mode, and tray
    // 0 recovers without disturbing this hold.
    z.startHold(1, 600);
    QCOMPARE(z.tray(1)->get_trayState(), int(TS::TRAY_STATE_STANDARD));
    QTRY_VERIFY(!z.zone->get_ecoModeEnabled());
    QTRY_COMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_READY2HOLD)); // warm: through preheat at once
    QCOMPARE(z.tray(1)->get_trayState(), int(TS::TRAY_STATE_STANDARD));
}

void TstZoneManager::dayPartMoveWaitsForHolding()
{
    Zone z(config(1));
    z.start();
    z.makeReady(0);
    z.startHold(0, 1800);
    // A cold reading makes preheating visible once the zone has moved; a warm tray could pass
    // through it at once.
    z.tray(0)->set_actualTemperature(50);
    QSignalSpy waits(z.zone.get(), &ZoneManager::checkForWaitState);
    QSignalSpy current(z.zone.get(), &ZoneManager::currentDayPartChanged);
    z.zone->set_nextDayPart(1);
    QCOMPARE(waits.size(), 1); // one per holding tray
    // However long the hold goes on, the zone stays in the moving state and the current day part
    // does not change.
    z.clock->advance(5000);
    QCOMPARE(z.zone->get_zState(), int(ZM::ZONE_STATE_MOVE_2_DAYPART));
    QCOMPARE(current.size(), 0);
    QSignalSpy stopped(z.tray(0), &TrayBarSc::holdingStopped);
    emit z.tray(0)->cancelHolding();
    // The cancelled tray waits for the zone instead of becoming ready, since its product is about
    // to change.
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_WAITING));
    QCOMPARE(stopped.size(), 1);
    // With no tray left holding, two milliseconds finish the move: the old day part becomes the
    // previous one and bin 0 loads product 12.
    z.clock->advance(2);
    QCOMPARE(z.zone->get_zState(), int(ZM::ZONE_STATE_ON_DAYPART));
    QCOMPARE(z.zone->get_currentDayPart(), 1);
    QCOMPARE(z.zone->get_prevDayPart(), 0);
    QCOMPARE(z.tray(0)->get_trayState(), int(TS::TRAY_STATE_PREHEATING));
    QCOMPARE(z.tray(0)->get_productId(), 12);
}

// A tray showing a product mismatch holds the move back, unless its bins
// already carry the new day part's products.
void TstZoneManager::mismatchBlocksMove_data()
{
    QTest::addColumn<int>("nextDayPart");
    QTest::addColumn<bool>("moves");
    QTest::newRow("other products") << 1 << false;
    QTest::newRow("same products") << 3 << true;
}

void TstZoneManager::mismatchBlocksMove()
{
    QFETCH(int, nextDayPart);
    QFETCH(bool, moves);
    Zone z(config(1));
    HoldingMenu m = menu();
    m.dayParts << QVector<int>{11, 13}; // day part 3 = day part 0
    z.zone->set_holdingMenu(m);
    z.start();
    // No tray is holding in this test, so the mismatch set here is the only thing that can delay
    // the move.
    z.tray(1)->set_warningReason(1);
    z.zone->set_nextDayPart(nextDayPart);
    // A whole second is far more than a free move takes, so a zone still moving afterwards is
    // being held back.
    z.clock->advance(1000);
    QCOMPARE(z.zone->get_zState(), moves ? int(ZM::ZONE_STATE_ON_DAYPART) : int(ZM::ZONE_STATE_MOVE_2_DAYPART));
    QCOMPARE(z.zone->get_currentDayPart(), moves ? nextDayPart : 0);
}

void TstZoneManager::restoreAndForcedDayPart_data()
{
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("waits");
    // Restoring a day part makes customer 1 check its trays for waiting once; customer 3 skips
    // that check.
    QTest::newRow("customer 1") << 1 << 1;
    QTest::newRow("customer 3") << 3 << 0;
}

void TstZoneManager::restoreAndForcedDayPart()
{
    QFETCH(int, customer);
    QFETCH(int, waits);
    Zone z(config(customer));
    QSignalSpy next(z.zone.get(), &ZoneManager::nextDayPartChanged);
    QSignalSpy checks(z.zone.get(), &ZoneManager::checkForWaitState);
    z.zone->restoreZoneDayPart(1, 2); // another zone
    // The first argument names the zone, and a call for another zone must change and announce
    // nothing.
    QCOMPARE(next.size(), 0);
    z.zone->restoreZoneDayPart(0, 2);
    QCOMPARE(z.zone->get_nextDayPart(), 2);
    QCOMPARE(checks.size(), waits);
    z.zone->nextDayPartForced(); // back to the current one, announced in any case
    QCOMPARE(z.zone->get_nextDayPart(), 0);
    z.zone->nextDayPartForced();
    // One signal comes from the restore and two from the forced calls. The second forced call
    // finds the value already at 0 and still signals, unlike a setter that stays silent on equal
    // values.
    QCOMPARE(next.size(), 3);
}

QTEST_GUILESS_MAIN(TstZoneManager)
#include "tst_zonemanager.moc"
