/*
 * Drives one tray's state machine through preheat, ready, holding, warning, discard, waiting and
 * heat-off on a clock the test moves by hand. Each test builds its own Zone, usually starts it and
 * warms the tray, then pushes the tray with signals, property writes or a restore record, and
 * compares state, seconds left and spied signals. Nothing is shared between tests or rows. The
 * order inside a test matters: spies are set up after the steps whose signals should not count,
 * and posted events are processed before results that depend on them are read.
 */
#include "holdingfixture.h"
#include "holdingstatefile.h"

#include <QSignalSpy>
#include <QtTest>

using namespace HoldingFixture;
using TS = TrayBarSc;

// Qt Test runs the private slots as tests and calls the slot with the same name plus _data first
// to fill its table. A renamed test therefore needs its _data slot renamed with it, or QFETCH
// finds no columns.
class TstTrayBarSc : public QObject
{
    Q_OBJECT
private slots:
    void structure_data();
    void structure();
    void boundaries_data();
    void boundaries();
    void remainingFollowsDeadlineThroughStalls();
    void decrementWindow();
    void touchDuringPreheat_data();
    void touchDuringPreheat();
    void passThrough_data();
    void passThrough();
    void everyWayOutEndsTheHold_data();
    void everyWayOutEndsTheHold();
    void restoreIgnoredLeavesNoFlag();
    void restoreEndsAtTheSavedMillisecond_data();
    void restoreEndsAtTheSavedMillisecond();
    void heatOffLeadsBackToPreheat();
    void atTargetOnEntry();
};

// The transition counts add up from 43 for customer 1: one more with decrement, one more for
// customers 2 and 3, whose touch ends preheat. Customer 3 with decrement has both, so 43 + 1 + 1 =
// 45. A transition added for every configuration moves all four numbers.
void TstTrayBarSc::structure_data()
{
    QTest::addColumn<int>("customer");
    QTest::addColumn<bool>("decrement");
    QTest::addColumn<int>("transitions");
    QTest::addColumn<bool>("touchEndsPreheat");
    QTest::newRow("customer 1") << 1 << false << 43 << false;
    QTest::newRow("customer 1 decrement") << 1 << true << 44 << false;
    QTest::newRow("customer 2") << 2 << false << 44 << true;
    QTest::newRow("customer 3 decrement") << 3 << true << 45 << true;
}

// Inspects the machine as it was built; the zone is not started, so no transition has run. Names,
// trigger texts and action texts are compared literally, so rewording one in the machine means
// changing it here.
void TstTrayBarSc::structure()
{
    QFETCH(int, customer);
    QFETCH(bool, decrement);
    QFETCH(int, transitions);
    QFETCH(bool, touchEndsPreheat);
    Zone z(config(customer, decrement));
    TrayBarSc *t = z.tray();
    QVERIFY2(t->structureProblems().isEmpty(), qPrintable(t->structureProblems().join("; ")));
    QCOMPARE(t->objectName(), QStringLiteral("tbsc0"));
    // findChildren searches the whole object tree, so nested states count too.
    QCOMPARE(t->findChildren<QState *>().size(), 12);
    const auto ts = t->findChildren<QAbstractTransition *>();
    QCOMPARE(ts.size(), transitions);
    // Transitions with the same name would collapse into one entry here, which is why the count
    // above is taken from the list and not from the hash.
    QHash<QString, QAbstractTransition *> byName;
    for (QAbstractTransition *tr : ts)
        byName.insert(tr->objectName(), tr);
    QCOMPARE(byName.contains("t_preheating_exitPreheat"), touchEndsPreheat);
    QCOMPARE(byName.contains("t_readyToHold_updatePreSetTime"), decrement);
    QCOMPARE(byName.value("t_unassigned_dp_changed")->property("action").toString(),
             QStringLiteral("signal, this::assign()"));
    QCOMPARE(byName.value("t_unassigned_dp_changed")->property("trigSignal").toString(),
             QStringLiteral("m_dpmgr::nextDayPartChanged(int)"));
    // The action text is matched to the last line break: the tag is released first, then the stop
    // is announced.
    QCOMPARE(byName.value("t_holding_cancel_sameP")->property("action").toString(),
             QStringLiteral("this->deregisterNfcTag()\nthis->notifyHoldingStopped()\n"));
    QCOMPARE(byName.value("t_holding_timer")->property("trigSignal").toString(), QStringLiteral("&trayTimer::timeout()"));
    QCOMPARE(byName.value("t_preheating_daypartForcedLoad")->property("trigSignal").toString(),
             QStringLiteral("m_zonemgr::forceDayPartReload()"));
    // A hold the zone's supervision ends is heard.
    QCOMPARE(byName.value("t_cancelDue2Error")->property("action").toString(),
             QStringLiteral("this->requestDiscardAlarm()\n"));
    QVERIFY(byName.contains("t__r2h_holding_restore"));
    // The wait ends in ready-to-hold for customer 3 only.
    const QString waitTarget = Qz7StateMachine::stateName(byName.value("t_end_wait")->targetStates().value(0));
    QCOMPARE(waitTarget, customer == 3 ? QStringLiteral("readyToHold") : QStringLiteral("preheating"));
}

// Each state is entered exactly at its boundary: one millisecond before, the
// tray is still in the state before.
void TstTrayBarSc::boundaries_data()
{
    // boundaryMs counts from the moment boundaries() stores in t0; before and at are the states
    // one millisecond earlier and exactly on it.
    QTest::addColumn<int>("customer");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<qint64>("boundaryMs");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("at");
    for (int c : {1, 2, 3}) {
        const QByteArray n = "customer " + QByteArray::number(c) + ": ";
        // Without a temperature reading preheat ends by time alone: 15 minutes for customer 3, an
        // hour for the others.
        QTest::newRow(n + "preheat limit") << c << "preheat" << qint64(c == 3 ? 900000 : 3600000)
                                           << int(TS::TRAY_STATE_PREHEATING) << int(TS::TRAY_STATE_READY2HOLD);
        // Patty is held 1800 s and warns at 300 s left, so the warning falls at 1800 - 300 = 1500
        // s and the discard at 1800 s.
        QTest::newRow(n + "warning") << c << "hold" << qint64(1500000) << int(TS::TRAY_STATE_STANDARD)
                                     << int(TS::TRAY_STATE_WARNING);
        QTest::newRow(n + "discard") << c << "hold" << qint64(1800000) << int(TS::TRAY_STATE_WARNING)
                                     << int(TS::TRAY_STATE_DISCARD);
        // The wait lasts 2 ms, so the check before the boundary also proves that the tray did
        // enter waiting.
        QTest::newRow(n + "end of waiting") << c << "daypart" << qint64(2) << int(TS::TRAY_STATE_WAITING)
                                            << int(c == 3 ? TS::TRAY_STATE_READY2HOLD : TS::TRAY_STATE_PREHEATING);
        // The restored hold has 600 s left, not the product's 1800: it warns after 600 - 300 = 300
        // s and is discarded after 600 s.
        QTest::newRow(n + "restored warning") << c << "restore" << qint64(300000) << int(TS::TRAY_STATE_STANDARD)
                                              << int(TS::TRAY_STATE_WARNING);
        QTest::newRow(n + "restored discard") << c << "restore" << qint64(600000) << int(TS::TRAY_STATE_WARNING)
                                              << int(TS::TRAY_STATE_DISCARD);
        // For customers 1 and 3 both states are the same on purpose: the row shows that the scan
        // leaves their trays alone. For customer 2 it switches the tray off one second after the
        // full hour.
        QTest::newRow(n + "eco scan") << c << "eco" << qint64(3601000) << int(TS::TRAY_STATE_READY2HOLD)
                                      << int(c == 2 ? TS::TRAY_STATE_HOLDINGOFF : TS::TRAY_STATE_READY2HOLD);
    }
}

// Brings the tray to the scenario's starting state, notes the time, then steps to one millisecond
// before the boundary and over it. Setup must not move the clock between entering the state and
// reading t0, or the boundary shifts.
void TstTrayBarSc::boundaries()
{
    QFETCH(int, customer);
    QFETCH(QString, scenario);
    QFETCH(qint64, boundaryMs);
    QFETCH(int, before);
    QFETCH(int, at);
    HoldingConfig cfg = config(customer);
    // Has to be set before the Zone is built, because the configuration is handed to the
    // ZoneManager's constructor.
    cfg.advancedZoneOptionsEnable = scenario == QLatin1String("eco");
    Zone z(cfg);
    z.zone->set_ecoActivateMode(1);
    z.zone->set_ecoActivateTimeout(60);
    TrayBarSc *t = z.tray();
    qint64 t0 = 0;
    if (scenario == QLatin1String("eco")) {
        // Loaded trays that stay ready to hold; the scan began with the zone.
        z.tray(0)->set_actualTemperature(170);
        z.tray(1)->set_actualTemperature(170);
        z.start();
        QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_READY2HOLD));
        QCOMPARE(z.tray(1)->get_trayState(), int(TS::TRAY_STATE_READY2HOLD));
        // Here the boundary is an absolute reading of the monotonic clock, so the 2 ms that
        // start() spends are part of it. In the other scenarios t0 is read after the setup and
        // leaves them out.
        t0 = 0;
    } else {
        z.start();
        QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_PREHEATING));
        if (scenario != QLatin1String("preheat"))
            z.makeReady();
        if (scenario == QLatin1String("hold")) {
            z.startHold(0, t->get_holdTime());
            QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_STANDARD));
        } else if (scenario == QLatin1String("restore")) {
            // This record gives the time left as whole seconds and sets no expected end;
            // restoreEndsAtTheSavedMillisecond covers records that carry one.
            trayInfo ti;
            ti.binNumber = 0;
            ti.holdActivity = TS::HOLD_ACTIVITY_STARTED;
            ti.groupId = 11;
            ti.remainingTime = 600;
            t->restoreTrayBarHoldingInfo(ti);
            QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_STANDARD));
            QCOMPARE(t->get_remainingTime(), 600);
        } else if (scenario == QLatin1String("daypart")) {
            t->set_actualTemperature(100); // cold again: a new preheat stays preheating
            // Announces the coming day part through the zone alone, which puts the ready tray into
            // waiting; the day-part store sends nothing here.
            z.zone->set_nextDayPart(1);
        }
        t0 = z.clock->monotonicMs();
    }
    // advance() takes a distance, so the present time is subtracted from the target. For eco the
    // clock stands at 2, so it moves 3601000 - 1 - 2 = 3600997 ms and stops at 3600999.
    z.clock->advance(t0 + boundaryMs - 1 - z.clock->monotonicMs());
    QCoreApplication::processEvents();
    QCOMPARE(t->get_trayState(), before);
    z.clock->advance(1);
    QCoreApplication::processEvents();
    QCOMPARE(t->get_trayState(), at);
}

// Shows that the time left is worked out from a fixed deadline and not by counting ticks, so late
// or lost ticks add up to no error.
void TstTrayBarSc::remainingFollowsDeadlineThroughStalls()
{
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    z.start();
    z.makeReady();
    QSignalSpy alarms(t, &TrayBarSc::requestAlarm);
    QSignalSpy records(t, &TrayBarSc::holdingUpdateSignal);
    // Both clocks are read just before the hold starts and startHold() moves neither, so the end
    // lies exactly 1800000 ms after these values.
    const qint64 wallStart = z.clock->wallMs();
    const qint64 monoStart = z.clock->monotonicMs();
    z.startHold(0, 1800);
    // Created after the start, so that setting the 1800 s is not counted as a tick.
    QSignalSpy ticks(t, &TrayBarSc::remainingTimeChanged);
    z.clock->advance(1000);
    QCOMPARE(ticks.size(), 1);
    QCOMPARE(ticks.last().at(0).toInt(), 1799);

    // The event loop is busy for ten minutes: no tick runs, yet the time left
    // is the deadline minus now, at once and after the late tick.
    z.clock->stall(600000);
    QCOMPARE(t->get_remainingTime(), 1800 - 601);
    // stall() moves the time without running timers; fireDue() then runs those that are overdue.
    z.clock->fireDue();
    QCOMPARE(ticks.last().at(0).toInt(), 1199);
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_STANDARD));
    // A tick half a second late: the next one lands on the deadline's second again.
    z.clock->stall(1500);
    z.clock->fireDue();
    QCOMPARE(ticks.last().at(0).toInt(), 1198);
    // 602.5 s have passed, so 1197.5 s are left and show as 1198, since a started second counts in
    // full. After 499 ms more, 1197.001 s still show as 1198; the next millisecond makes it 1197.
    z.clock->advance(499);
    QCOMPARE(ticks.last().at(0).toInt(), 1198);
    z.clock->advance(1);
    QCOMPARE(ticks.last().at(0).toInt(), 1197);

    // A stall across the warning period and the end: the first late tick
    // moves the tray straight on, with the true (negative) time.
    alarms.clear();
    // 603 s of the hold are used up by now, so 1197 s reach its end and the other 42 s go past it.
    z.clock->stall(1197000 + 42000);
    z.clock->fireDue();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_DISCARD));
    QCOMPARE(t->get_remainingTime(), -42);
    QCOMPARE(z.clock->monotonicMs() - monoStart, 1800000 + 42000);
    // One alarm, number 2 for discard: the warning period was jumped over, so its alarm 1 is not
    // sounded late.
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(alarms.at(0), (QList<QVariant>{2, true}));
    QCoreApplication::processEvents();
    const trayInfo discard = records.last().at(0).value<trayInfo>();
    QCOMPARE(int(discard.holdActivity), int(TS::HOLD_ACTIVITY_DISCARD));
    QCOMPARE(discard.remainingTime, -42);
    // The record keeps the end fixed at the start of the hold, although the tray noticed it 42 s
    // late.
    QCOMPARE(discard.expectedTime, wallStart + 1800000);
}

// With decrement on, touches in ready-to-hold choose a shorter hold, and the hold is requested
// once no touch has come for 2 s.
void TstTrayBarSc::decrementWindow()
{
    Zone z(config(1, true));
    TrayBarSc *t = z.tray();
    z.start();
    // Patty's 1800 s would need more steps, so bin 0 gets the 900 s product. The tray is still
    // preheating and takes the new menu with the forced reload, which must come before makeReady()
    // reads the hold temperature.
    z.zone->set_holdingMenu([] {
        HoldingMenu m = menu();
        m.dayParts[0][0] = 12; // Nuggets, 900 s
        return m;
    }());
    emit z.zone->forceDayPartReload();
    z.makeReady();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_READY2HOLD));
    QCOMPARE(t->get_holdTime(), 900);
    // The signal is overloaded, so the spy has to be told which version to watch.
    QSignalSpy starts(t, qOverload<uchar>(&TrayBarSc::userRequestsManualTimerStart));
    QList<int> shown;
    for (int i = 0; i < 5; ++i) {
        emit t->userClicked();
        shown << t->get_holdTimePreSet();
        // One millisecond short of the window: five such pauses start nothing, because each touch
        // begins the 2 s anew.
        z.clock->advance(1999);
    }
    // The first touch shows the full time, the next ones take off 300 s each, and after 0 the
    // count begins again at 900.
    QCOMPARE(shown, (QList<int>{900, 600, 300, 0, 900}));
    QCOMPARE(starts.size(), 0);
    z.clock->advance(1);
    QCOMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).at(0).value<uchar>(), uchar(0));
}

void TstTrayBarSc::touchDuringPreheat_data()
{
    QTest::addColumn<int>("customer");
    QTest::addColumn<int>("state");
    QTest::newRow("customer 1 ignored") << 1 << int(TS::TRAY_STATE_PREHEATING);
    QTest::newRow("customer 2 ends preheat") << 2 << int(TS::TRAY_STATE_READY2HOLD);
    QTest::newRow("customer 3 ends preheat") << 3 << int(TS::TRAY_STATE_READY2HOLD);
}

// No temperature is set, so the touch alone can end preheat. Becoming ready sounds one alarm; an
// ignored touch sounds none.
void TstTrayBarSc::touchDuringPreheat()
{
    QFETCH(int, customer);
    QFETCH(int, state);
    Zone z(config(customer));
    z.start();
    QSignalSpy alarms(z.tray(), &TrayBarSc::requestAlarm);
    emit z.tray()->userClicked();
    QCOMPARE(z.tray()->get_trayState(), state);
    QCOMPARE(alarms.size(), state == TS::TRAY_STATE_READY2HOLD ? 1 : 0);
}

// Restore and transfer pass straight on, with their different boundaries.
void TstTrayBarSc::passThrough_data()
{
    // alarms lists the expected alarm numbers in order, 1 for warning and 2 for discard; an empty
    // list means silence.
    QTest::addColumn<bool>("restore");
    QTest::addColumn<int>("tray");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("state");
    QTest::addColumn<QList<int>>("alarms");
    // Tray 0 holds Patty (warning 300 s), tray 1 Fries (warning 0).
    QTest::newRow("restore 0 s, warning 300") << true << 0 << 0 << int(TS::TRAY_STATE_WARNING) << QList<int>{1};
    // A restore moves on only when the time is below a limit: 0 is below 300 and warns, but 0 is
    // not below 0, 300 is not below 300, and it takes -5 to reach discard.
    QTest::newRow("restore 0 s, warning 0") << true << 1 << 0 << int(TS::TRAY_STATE_STANDARD) << QList<int>{};
    QTest::newRow("restore at warning") << true << 0 << 300 << int(TS::TRAY_STATE_STANDARD) << QList<int>{};
    QTest::newRow("restore below 0") << true << 0 << -5 << int(TS::TRAY_STATE_DISCARD) << QList<int>{2};
    // A transfer moves on when the time is at or below a limit: 0 is discarded, 300 warns and 301
    // stays in standard. It passes these states without an alarm.
    QTest::newRow("transfer 0 s") << false << 0 << 0 << int(TS::TRAY_STATE_DISCARD) << QList<int>{};
    QTest::newRow("transfer at warning") << false << 0 << 300 << int(TS::TRAY_STATE_WARNING) << QList<int>{};
    QTest::newRow("transfer above warning") << false << 0 << 301 << int(TS::TRAY_STATE_STANDARD) << QList<int>{};
}

void TstTrayBarSc::passThrough()
{
    QFETCH(bool, restore);
    QFETCH(int, tray);
    QFETCH(int, remaining);
    QFETCH(int, state);
    QFETCH(QList<int>, alarms);
    Zone z(config(1));
    TrayBarSc *t = z.tray(tray);
    z.start();
    z.makeReady(tray);
    // The spies come after makeReady(), because reaching ready-to-hold sounds an alarm of its own.
    QSignalSpy alarmSpy(t, &TrayBarSc::requestAlarm);
    QSignalSpy started(t, &TrayBarSc::holdingStartedSignal);
    QSignalSpy updates(t, &TrayBarSc::holdingUpdateSignal);
    if (restore) {
        trayInfo ti;
        ti.binNumber = quint8(tray);
        ti.holdActivity = TS::HOLD_ACTIVITY_RESTORED;
        // Uses the id of the product the tray holds now, 11 for tray 0 and 13 for tray 1, so that
        // the record matches its tray.
        ti.groupId = quint32(t->get_productId());
        ti.remainingTime = remaining;
        t->restoreTrayBarHoldingInfo(ti);
    } else {
        z.startHold(tray, remaining);
    }
    QCOMPARE(t->get_trayState(), state);
    QList<int> got;
    for (const auto &a : alarmSpy)
        got << a.at(0).toInt();
    QCOMPARE(got, alarms);
    QCOMPARE(started.size(), restore ? 0 : 1); // no start record while restoring
    if (restore) {
        // The first record sent after a restore reports it with the time unchanged, even when the
        // tray goes straight on to warning or discard; later records may follow, hence at(0).
        QCOMPARE(int(updates.at(0).at(0).value<trayInfo>().holdActivity), int(TS::HOLD_ACTIVITY_RESTORED));
        QCOMPARE(updates.at(0).at(0).value<trayInfo>().remainingTime, remaining);
    }
    // At 0 s the restored tray is still in warning, as a restore needs a time below 0 for discard;
    // one second later that is reached and alarm 2 sounds.
    if (restore && remaining == 0 && tray == 0) {
        z.clock->advance(1000); // the next tick expires it
        QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_DISCARD));
        QCOMPARE(alarmSpy.last().at(0).toInt(), 2);
    }
}

// However a hold ends, the tray says so once: one stop record, one stop
// notice for the holding log, the tag released where the pan's hold is over.
void TstTrayBarSc::everyWayOutEndsTheHold_data()
{
    // method is the reason given in the stop notice, deregistered the number of tag releases, and
    // remaining the seconds the notice reports.
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("deregistered");
    QTest::addColumn<int>("remaining");
    // All ways start 100 s into an 1800 s hold, hence the 1700.
    QTest::newRow("cancel") << "cancel" << int(TS::TRAY_STATE_READY2HOLD) << "manual" << 1 << 1700;
    QTest::newRow("cancel, day part changing") << "cancelMoving" << int(TS::TRAY_STATE_WAITING) << "manual" << 1 << 1700;
    // From discard the notice reports 0 s, although the clock has used up just 100 s of the hold.
    QTest::newRow("discard touched") << "ack" << int(TS::TRAY_STATE_READY2HOLD) << "manual" << 1 << 0;
    QTest::newRow("heat-off") << "heatOff" << int(TS::TRAY_STATE_HOLDINGOFF) << "heatOff" << 1 << 1700;
    QTest::newRow("zone error") << "error" << int(TS::TRAY_STATE_READY2HOLD) << "error" << 1 << 1700;
    QTest::newRow("zone disabled") << "disabled" << int(TS::TRAY_STATE_READY2HOLD) << "manual" << 1 << 1700;
    // A removed pan keeps its tag registered: no release is sent.
    QTest::newRow("pan removed") << "removed" << int(TS::TRAY_STATE_READY2HOLD) << "removed" << 0 << 1700;
    // The bin-timer path sets the new pan's time before it starts it.
    QTest::newRow("another pan") << "replaced" << int(TS::TRAY_STATE_STANDARD) << "auto" << 0 << 900;
}

// Starts a hold for pan 0xabc, lets 100 s pass, ends it in the way named by the row and checks
// what was sent. The spies are created during the hold, so its own start is not counted.
void TstTrayBarSc::everyWayOutEndsTheHold()
{
    QFETCH(QString, way);
    QFETCH(int, state);
    QFETCH(QString, method);
    QFETCH(int, deregistered);
    QFETCH(int, remaining);
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    z.start();
    z.makeReady();
    z.startHold(0, 1800, 0xabc);
    z.clock->advance(100000);
    QSignalSpy stopped(t, &TrayBarSc::holdingStopped);
    QSignalSpy startedNotice(t, &TrayBarSc::holdingStarted);
    QSignalSpy stopRecords(t, &TrayBarSc::holdingStoppedSignal);
    QSignalSpy tags(t, &TrayBarSc::deregisterTag);
    // Separate spies cannot tell which signal came first, so both handlers write into one list.
    QStringList order;
    connect(t, &TrayBarSc::holdingStopped, this, [&] { order << "stop"; });
    connect(t, &TrayBarSc::holdingStarted, this, [&] { order << "start"; });

    if (way == QLatin1String("cancel")) {
        emit t->cancelHolding();
    } else if (way == QLatin1String("cancelMoving")) {
        // The running hold goes on when the next day part is announced; it is the cancel that then
        // leads to waiting instead of ready-to-hold.
        z.zone->set_nextDayPart(1);
        emit t->cancelHolding();
    } else if (way == QLatin1String("ack")) {
        emit t->trayExpired(); // into discard: the same hold goes on
        QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_DISCARD));
        QCOMPARE(stopped.size(), 0);
        emit t->userClicked();
    } else if (way == QLatin1String("heatOff")) {
        t->set_holdOffTemperature(0);
        emit t->goToHeatOff();
    } else if (way == QLatin1String("error")) {
        emit z.zone->cancelHoldingDue2Error();
    } else if (way == QLatin1String("disabled")) {
        // Reaches the tray through the zone's error flags and is reported as manual, unlike
        // cancelHoldingDue2Error, which is reported as error.
        z.zone->setErrorFlags(ZoneManager::ZE_IO_COMM_LOSS);
    } else if (way == QLatin1String("removed")) {
        emit t->trayRemoved();
    } else if (way == QLatin1String("replaced")) {
        // The new pan's id and time are in place before the old hold is closed. The stop notice
        // must still name the old pan, abc, while its seconds are already the new 900.
        t->set_panId(0xdef);
        t->set_remainingTime(900);
        t->trayInserted();
    }
    QCOMPARE(t->get_trayState(), state);
    QCOMPARE(stopped.size(), 1);
    // The way through discard sends two stop records, while the stop notice still comes once.
    QCOMPARE(stopRecords.size(), way == QLatin1String("ack") ? 2 : 1);
    // Position 2 is the pan id in lower-case hex without a prefix, 4 the reason and 5 the seconds
    // left.
    const QList<QVariant> notice = stopped.at(0);
    QCOMPARE(notice.at(2).toString(), QStringLiteral("abc"));
    QCOMPARE(notice.at(3).toInt(), 0);
    QCOMPARE(notice.at(4).toString(), method);
    QCOMPARE(notice.at(5).toInt(), remaining);
    QCOMPARE(tags.size(), deregistered);
    if (deregistered)
        QCOMPARE(tags.at(0).at(0).toULongLong(), 0xabcULL);
    if (way == QLatin1String("replaced")) {
        // The old hold has to be closed before the new one opens, or the log would show the two
        // overlapping.
        QCOMPARE(order, (QStringList{"stop", "start"}));
        QCOMPARE(startedNotice.at(0).at(2).toString(), QStringLiteral("def"));
        QCOMPARE(t->get_remainingTime(), 900);
    }
}

// A restore record that arrives where it cannot be taken must not swallow
// the start record of the next hold.
void TstTrayBarSc::restoreIgnoredLeavesNoFlag()
{
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    z.start();
    t->set_holdOffTemperature(0);
    emit t->goToHeatOff();
    trayInfo ti;
    ti.binNumber = 0;
    ti.holdActivity = TS::HOLD_ACTIVITY_STARTED;
    ti.remainingTime = 500;
    t->restoreTrayBarHoldingInfo(ti);
    // Heat-off does not take the record, so the restoring flag must be down again at once. Left
    // up, it would suppress the start record counted at the end, as it does in a real restore.
    QVERIFY(!t->get_restoringHolding());
    emit t->exitHeatOff();
    z.makeReady();
    QSignalSpy started(t, &TrayBarSc::holdingStartedSignal);
    z.startHold(0, 1800);
    QCOMPARE(started.size(), 1);
}

// A restored hold ends where the file's end lies, to the millisecond, however
// the whole seconds of the restore fall.
void TstTrayBarSc::restoreEndsAtTheSavedMillisecond_data()
{
    // The rows put the restore and the saved end at different places within a second, since
    // rounding to whole seconds could shift the end by up to a second.
    QTest::addColumn<qint64>("nowFracMs"); // of the restore's second
    QTest::addColumn<qint64>("leftMs");    // saved end minus the restore's time
    QTest::newRow("restored at .992, end on a whole second") << qint64(992) << qint64(600008);
    QTest::newRow("restored on a whole second, end at .992") << qint64(0) << qint64(600992);
    QTest::newRow("both at .500") << qint64(500) << qint64(600000);
    QTest::newRow("restored at .001, end at .000") << qint64(1) << qint64(599999);
}

// Follows a saved record through the calculation of its time left and into the tray, then checks
// both sides of the saved end.
void TstTrayBarSc::restoreEndsAtTheSavedMillisecond()
{
    QFETCH(qint64, nowFracMs);
    QFETCH(qint64, leftMs);
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    z.start();
    z.makeReady();
    // Goes to the next whole second of the wall clock and then nowFracMs further: from .002, for
    // example, 998 + 992 ms lead to .992.
    z.clock->advance(1000 - z.clock->wallMs() % 1000 + nowFracMs);
    const qint64 now = z.clock->wallMs();
    QVector<trayInfo> recs(1);
    recs[0].holdActivity = TS::HOLD_ACTIVITY_STARTED;
    recs[0].groupId = 11;
    recs[0].expectedTime = now + leftMs;
    // Whole seconds cannot express 600008 ms, so the tray has to take its deadline from
    // expectedTime; counting from the seconds alone would miss the end by some milliseconds.
    HoldingRestore::calculateRemainingTimeForHoldingRestore(&recs, false, now);
    t->restoreTrayBarHoldingInfo(recs.at(0));
    QCoreApplication::processEvents();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_STANDARD));
    // Created after the restore, so it holds just the records of the running hold.
    QSignalSpy records(t, &TS::holdingUpdateSignal);
    z.clock->advance(now + leftMs - 1 - z.clock->wallMs());
    QCoreApplication::processEvents();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_WARNING));
    // The last started second still shows as 1, with one millisecond left.
    QCOMPARE(t->get_remainingTime(), 1);
    z.clock->advance(1);
    QCoreApplication::processEvents();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_DISCARD));
    // The records it sends carry the same end.
    QVERIFY(!records.isEmpty());
    QCOMPARE(records.last().at(0).value<trayInfo>().expectedTime, now + leftMs);
}

// Takes a holding tray into heat-off, changes the off temperature there, and leaves again for
// preheat with the product's temperatures back.
void TstTrayBarSc::heatOffLeadsBackToPreheat()
{
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    z.start();
    z.makeReady();
    z.startHold(0, 1800);
    QSignalSpy alarms(t, &TrayBarSc::requestAlarm);
    // The off temperature has to be set before the signal; heat-off then uses it as the hold
    // temperature and as the limits.
    t->set_holdOffTemperature(125);
    emit t->goToHeatOff();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_HOLDINGOFF));
    QCOMPARE(t->get_holdTemperature(), 125);
    QCOMPARE(t->get_lowerTemperature(), 125);
    t->set_holdOffTemperature(0);
    emit t->goToHeatOff(); // re-applied in place
    QCOMPARE(t->get_upperTemperature(), 0);
    // 40 is far below the product's range, so leaving heat-off has to preheat again.
    t->set_actualTemperature(40);
    emit t->exitHeatOff();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_PREHEATING));
    // 160 is the middle of Patty's limits, 150 and 170.
    QCOMPARE(t->get_holdTemperature(), 160); // the product's again
    // Leaving preheat because of heat-off sounds nothing.
    emit t->goToHeatOff();
    QCOMPARE(alarms.size(), 0);
}

// A tray starting at 154, 6 below its hold temperature, has to preheat. Reaching 155, 5 below,
// ends preheat as soon as the reading is set, without events being processed.
void TstTrayBarSc::atTargetOnEntry()
{
    Zone z(config(1));
    TrayBarSc *t = z.tray();
    t->set_actualTemperature(154); // Patty holds at 160: 155 is close enough
    z.start();
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_PREHEATING));
    QSignalSpy alarms(t, &TrayBarSc::requestAlarm);
    QSignalSpy exitPre(t, &TrayBarSc::exitPreheat);
    t->set_actualTemperature(155);
    QCOMPARE(t->get_trayState(), int(TS::TRAY_STATE_READY2HOLD));
    QCOMPARE(alarms.size(), 1);
    QCOMPARE(exitPre.size(), 1); // it was found too cold first
}

// Runs the tests with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TstTrayBarSc)
#include "tst_traybarsc.moc"
