/*
 * Runs the holding cycle of one bin as a nested state machine, from preheating through ready and
 * holding to discard, with side states for waiting and heat off. Product data comes from the
 * zone's menu for the current day part. A running hold is kept as a deadline on the monotonic
 * clock, from which the seconds left are worked out on demand. State entries and exits send
 * holdingRecord to listeners, and a hold that ends leaves a pending stop notice, sent by the
 * transition's action or by the next state entered.
 */
#include "traybarsc.h"
#include "zonemanager.h"

#include <QDebug>

namespace {
const char *kNoTimerColour = "#fffffd";
}

// Builds no states and connects no zone, so an object made this way only carries property values.
TrayBarSc::TrayBarSc(QObject *parent) : Qz7StateMachine(parent)
{
    trayInfo::registerMetaType();
    initDefaults();
}

// Without a parent of its own the tray is given the zone as parent.
TrayBarSc::TrayBarSc(QObject *dpmgr, ZoneManager *zone, int binNumber, QObject *parent)
    : Qz7StateMachine(parent ? parent : zone), m_dpmgr(dpmgr), m_zonemgr(zone)
{
    trayInfo::registerMetaType();
    // Must come before the preheat interval is set and buildMachine runs, since both read
    // m_config.
    if (zone)
        m_config = zone->config();
    initDefaults();
    m_binNumber = binNumber;

    trayTimer.setInterval(1000);
    trayTimer.setSingleShot(true); // re-armed on the deadline's second boundaries
    // Used only when timerDecrementEnable is set: a further touch within these 2 s shortens the
    // preset time, and the timeout asks for the hold to start.
    trayStartTimer.setInterval(2000);
    trayStartTimer.setSingleShot(true);
    m_preheatingTimer.setSingleShot(true);
    m_preheatingTimer.setInterval(m_config.preheatLimitMs());

    if (zone)
        connect(zone, &ZoneManager::disabledFlagChanged, this, &TrayBarSc::processZoneDisabledFlag);
    setObjectName(QStringLiteral("tbsc%1").arg(binNumber));
    set_holdTimePreSet(0);
    buildMachine();
}

TrayBarSc::~TrayBarSc() = default;

void TrayBarSc::initDefaults()
{
    m_productName = QStringLiteral("product name");
    m_timerBackColor = QString::fromLatin1(kNoTimerColour);
}

QObject *TrayBarSc::getZone() const { return m_zonemgr; }

// Rounds up, so a second is shown until it has fully passed: 1 ms gives 1, 1000 gives 1 and 1001
// gives 2. Past the deadline -999 still gives 0 and -1500 gives -1.
qint64 TrayBarSc::ceilSeconds(qint64 ms)
{
    return ms >= 0 ? (ms + 999) / 1000 : -((-ms) / 1000);
}

// Lays out states first, then the signal connections, then the transitions. A transition with a
// null target runs its actions without leaving the state, so no entry or exit code runs.
// Transitions on a parent state serve its children too, unless the active child has one of its own
// for the same signal.
void TrayBarSc::buildMachine()
{
    s_unassigned = newState("unassigned", this);
    s_assigned = newState("assigned", this);
    s_preheating = newState("preheating", s_assigned);
    s_readyToHold = newState("readyToHold", s_assigned);
    s_holding = newState("holding", s_assigned);
    QState *standard = newState("standard", s_holding);
    QState *warning = newState("warning", s_holding);
    s_restore = newState("restore", s_holding);
    QState *autoXfr = newState("autoXfr", s_holding);
    QState *discard = newState("discard", s_holding);
    QState *waiting = newState("waiting", s_assigned);
    QState *holdingOff = newState("holdingOff", s_assigned);
    setInitialState(s_unassigned);
    s_assigned->setInitialState(s_preheating);
    // The transitions below enter holding through autoXfr, restore or discard; the first two then
    // choose the period that fits the time left.
    s_holding->setInitialState(standard);

    // Ahead of the machine, so a hold that ends knows why when it is left.
    connect(this, &TrayBarSc::trayRemoved, this, &TrayBarSc::noteExitRemoved, Qt::DirectConnection);
    connect(this, &TrayBarSc::goToHold, this, &TrayBarSc::noteExitReplaced, Qt::DirectConnection);
    // trayDiscard and trayExpired take a running hold on into discard, so holding_onExit must not
    // queue a stop notice for them.
    connect(this, &TrayBarSc::trayDiscard, this, &TrayBarSc::noteExitContinued, Qt::DirectConnection);
    connect(this, &TrayBarSc::trayExpired, this, &TrayBarSc::noteExitContinued, Qt::DirectConnection);
    if (m_zonemgr) {
        connect(m_zonemgr, &ZoneManager::cancelHoldingDue2Error, this, &TrayBarSc::noteExitError,
                Qt::DirectConnection);
        connect(m_zonemgr, &ZoneManager::tempStatusChanged, this, &TrayBarSc::updateTempWarning);
    }

    QObject *zm = m_zonemgr;
    QObject *dp = m_dpmgr;
    const bool zor = m_config.customerId == HoldingConfig::CustomerZor;
    const bool touchEndsPreheat = zor || m_config.customerId == HoldingConfig::CustomerTumex;
    // With zor set the bin goes straight to ready after waiting; otherwise it has to preheat
    // again.
    QAbstractState *endOfWait = zor ? static_cast<QAbstractState *>(s_readyToHold) : s_preheating;
    QSignalTransition *t;

    // The new day part changes no state by itself: it raises assign(), which the next transition
    // takes.
    t = newTransition(s_unassigned, nullptr, "t_unassigned_dp_changed", "m_dpmgr", dp, SIGNAL(nextDayPartChanged(int)));
    addSignalAction(t, "this", this, SIGNAL(assign()));
    newTransition(s_unassigned, s_assigned, "t_unassigned_assign", "this", this, SIGNAL(assign()));
    newTransition(s_assigned, s_unassigned, "t_assigned_unassign", "this", this, SIGNAL(unassign()));
    // The source is the parent of the target, so a running hold is left and entered anew. Its
    // holding_onExit queues the stop notice, the action then sends that ahead of the new start,
    // and the entries follow last.
    t = newTransition(s_assigned, autoXfr, "t_assigned_holding", "this", this, SIGNAL(goToHold()));
    addSlotAction(t, "this", this, SLOT(notifyHoldingStartedAuto()));
    newTransition(s_assigned, discard, "t_assigned_discard", "this", this, SIGNAL(trayDiscard()));
    t = newTransition(s_assigned, discard, "t_assigned_reset", "this", this, SIGNAL(trayExpired()));
    addSlotAction(t, "this", this, SLOT(resetHoldingTime()));
    // Direct, so that the flag is already set when the machine leaves preheating and
    // preheating_onExit decides about its alarm.
    connect(this, &TrayBarSc::goToHeatOff, this, &TrayBarSc::ignorePreheatExitAlarm, Qt::DirectConnection);
    connect(this, &TrayBarSc::goToHeatOff, this, &TrayBarSc::noteExitHeatOff, Qt::DirectConnection);
    newTransition(s_assigned, holdingOff, "t_assign_holdingOff", "this", this, SIGNAL(goToHeatOff()));

    newTransition(s_preheating, s_readyToHold, "t_preheating_atTarget", "this", this, SIGNAL(atTarget()));
    if (touchEndsPreheat)
        newTransition(s_preheating, s_readyToHold, "t_preheating_exitPreheat", "this", this, SIGNAL(userClicked()));
    newTransition(s_preheating, s_restore, "t_holding_restore", "this", this, SIGNAL(restoreHolding()));
    t = newTransition(s_preheating, nullptr, "t_newDayPart_ph", "m_zonemgr", zm, SIGNAL(nextDayPartChanged(int)));
    addSlotAction(t, "this", this, SLOT(loadNewProduct()));
    newTransition(s_preheating, waiting, "t_preheat_checkForWait", "m_zonemgr", zm, SIGNAL(checkForWaitState()));
    t = newTransition(s_preheating, nullptr, "t_currDayPart_ph", "m_zonemgr", zm, SIGNAL(currentDayPartChanged(int)));
    addSlotAction(t, "this", this, SLOT(loadNewProduct()));
    // A bin that does not reach its temperature within the preheat limit becomes ready all the
    // same.
    newTransition(s_preheating, s_readyToHold, "t_ph_15min_to", "&m_preheatingTimer", &m_preheatingTimer,
                  SIGNAL(timeout()));
    // Each new reading is only tested here; checkIfAtTarget raises atTarget, which leads out of
    // preheating.
    t = newTransition(s_preheating, nullptr, "t_preheating_newTemp", "this", this, SIGNAL(actualTemperatureChanged(int)));
    addSlotAction(t, "this", this, SLOT(checkIfAtTarget()));
    t = newTransition(s_preheating, nullptr, "t_preheating_daypartForcedLoad", "m_zonemgr", zm,
                      SIGNAL(forceDayPartReload()));
    addSlotAction(t, "this", this, SLOT(loadNewProduct()));

    // With the preset in use a touch merely adjusts the time, and the hold is requested when
    // touches stop for 2 s. Without it the first touch makes the request.
    if (m_config.timerDecrementEnable) {
        t = newTransition(s_readyToHold, nullptr, "t_readyToHold_updatePreSetTime", "this", this, SIGNAL(userClicked()));
        addSlotAction(t, "this", this, SLOT(updateHoldTimePreSetValue()));
        t = newTransition(s_readyToHold, nullptr, "t_readyToHold_startHolding", "&trayStartTimer", &trayStartTimer,
                          SIGNAL(timeout()));
        addSlotAction(t, "this", this, SLOT(userRequestsManualTimerStart()));
    } else {
        t = newTransition(s_readyToHold, nullptr, "t_readyToHold_startHolding", "this", this, SIGNAL(userClicked()));
        addSlotAction(t, "this", this, SLOT(userRequestsManualTimerStart()));
    }
    newTransition(s_readyToHold, s_restore, "t__r2h_holding_restore", "this", this, SIGNAL(restoreHolding()));
    newTransition(s_readyToHold, waiting, "t_nextDayPart", "m_zonemgr", zm, SIGNAL(movingToAnotherDayPart()));
    newTransition(s_readyToHold, waiting, "t_dayPartUpdate", "m_dpmgr", dp, SIGNAL(newDayPartDefinition(int)));
    // Only in the ready state does a new hold time replace the remaining time; during a hold it
    // would push the deadline out.
    t = newTransition(s_readyToHold, nullptr, "t_readyToHold_newHoldTime", "this", this, SIGNAL(holdTimeChanged(int)));
    addSlotAction(t, "this", this, SLOT(setRemainingTimeToHoldTime()));
    t = newTransition(s_readyToHold, nullptr, "t_readyToHold_daypartForcedLoad", "m_zonemgr", zm,
                      SIGNAL(forceDayPartReload()));
    addSlotAction(t, "this", this, SLOT(loadNewProduct()));

    // Food held out of its band is gone: the crew hears it, not only sees an empty bin.
    t = newTransition(s_holding, s_readyToHold, "t_cancelDue2Error", "m_zonemgr", zm, SIGNAL(cancelHoldingDue2Error()));
    addSlotAction(t, "this", this, SLOT(requestDiscardAlarm()));
    // The two guards are opposites, so one cancelHolding leads either to waiting or to ready and
    // never matches both.
    t = newTransition(s_holding, waiting, "t_holding_cancel_diffP", "this", this, SIGNAL(cancelHolding()), "dayPartChanging");
    addSlotAction(t, "this", this, SLOT(deregisterNfcTag()));
    addSlotAction(t, "this", this, SLOT(notifyHoldingStopped()));
    t = newTransition(s_holding, s_readyToHold, "t_holding_cancel_sameP", "this", this, SIGNAL(cancelHolding()),
                      "dayPartNotChanging");
    // The tag has to be released in the action, because readyToHold_onEntry, which runs after it,
    // sets the pan id to 0.
    addSlotAction(t, "this", this, SLOT(deregisterNfcTag()));
    addSlotAction(t, "this", this, SLOT(notifyHoldingStopped()));
    // Placed on the parent so that the tick serves all the periods of a hold, discard included,
    // where the time runs on below zero.
    t = newTransition(s_holding, nullptr, "t_holding_timer", "&trayTimer", &trayTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(decreaseRemainingTime()));
    newTransition(s_holding, waiting, "t_holding_trayremoved_diffP", "this", this, SIGNAL(trayRemoved()), "dayPartChanging");
    newTransition(s_holding, s_readyToHold, "t_holding_trayremoved_sameP", "this", this, SIGNAL(trayRemoved()),
                  "dayPartNotChanging");

    // warningPeriod is raised again at later ticks, but only standard reacts to it here, so the
    // alarm is requested once on the change.
    t = newTransition(standard, warning, "t_standard_warning", "this", this, SIGNAL(warningPeriod()));
    addSlotAction(t, "this", this, SLOT(requestWarningAlarm()));
    t = newTransition(standard, discard, "t_standard_holdTimeExpired", "this", this, SIGNAL(holdTimeExpired()));
    addSlotAction(t, "this", this, SLOT(requestDiscardAlarm()));
    t = newTransition(warning, discard, "t_warning_holdTimeExpired", "this", this, SIGNAL(holdTimeExpired()));
    addSlotAction(t, "this", this, SLOT(requestDiscardAlarm()));
    newTransition(s_restore, standard, "t_std_hold_restore", "this", this, SIGNAL(standardHold()));
    t = newTransition(s_restore, warning, "t_holding_restore_warning", "this", this, SIGNAL(warningPeriod()));
    addSlotAction(t, "this", this, SLOT(requestWarningAlarm()));
    t = newTransition(s_restore, discard, "t_warning_restore_holdTimeExpired", "this", this, SIGNAL(holdTimeExpired()));
    addSlotAction(t, "this", this, SLOT(requestDiscardAlarm()));
    newTransition(autoXfr, standard, "t_xfr_std", "this", this, SIGNAL(standardHold()));
    newTransition(autoXfr, warning, "t_xfr_warn", "this", this, SIGNAL(warningPeriod()));
    newTransition(autoXfr, discard, "t_xfr_discard", "this", this, SIGNAL(holdTimeExpired()));
    t = newTransition(discard, waiting, "t_discard_ack_diffP", "this", this, SIGNAL(userClicked()), "dayPartChanging");
    addSlotAction(t, "this", this, SLOT(deregisterNfcTag()));
    addSlotAction(t, "this", this, SLOT(notifyHoldingStopped()));
    t = newTransition(discard, s_readyToHold, "t_discard_ack_sameP", "this", this, SIGNAL(userClicked()),
                      "dayPartNotChanging");
    addSlotAction(t, "this", this, SLOT(deregisterNfcTag()));
    addSlotAction(t, "this", this, SLOT(notifyHoldingStopped()));

    newTransition(waiting, endOfWait, "t_end_wait", "m_zonemgr", zm, SIGNAL(currentDayPartChanged(int)));
    // zStateChanged also reports other zone states; the guard lets the bin go on only when the
    // zone is on its day part.
    newTransition(waiting, endOfWait, "t_wait_2_ready", "m_zonemgr", zm, SIGNAL(zStateChanged(int)), "zoneStateIsDayPart");
    newTransition(waiting, endOfWait, "t_wait_no_need", "this", this, SIGNAL(endWait()));
    newTransition(holdingOff, s_preheating, "t_holdingOff_exit", "this", this, SIGNAL(exitHeatOff()));
    // Takes precedence over the goToHeatOff transition of the parent, so a repeated heat-off
    // refreshes the temperatures instead of entering holdingOff again.
    t = newTransition(holdingOff, nullptr, "t_holdingOff_update_temp", "this", this, SIGNAL(goToHeatOff()));
    addSlotAction(t, "this", this, SLOT(holdingOffUpdateTemp()));
}

// ---- properties -------------------------------------------------------------

int TrayBarSc::get_remainingTime() const
{
    // The stored value is at most as fresh as the last tick, so during a hold the answer comes
    // from the deadline and can be negative once that has passed.
    if (!m_counting)
        return m_remainingTime;
    return int(ceilSeconds(m_deadlineMono - KrtClock::instance()->monotonicMs()));
}

// Updates the published seconds and leaves the deadline alone. The tick uses this, since going
// through set_remainingTime would round the deadline up to whole seconds each time.
void TrayBarSc::storeRemaining(int v)
{
    if (m_remainingTime == v)
        return;
    m_remainingTime = v;
    emit remainingTimeChanged(v);
}

void TrayBarSc::set_remainingTime(int v)
{
    // At 50000 ms on the clock, a new time of 600 s puts the deadline at 650000 ms.
    if (m_counting) // a new time while holding moves the deadline
        m_deadlineMono = KrtClock::instance()->monotonicMs() + qint64(v) * 1000;
    storeRemaining(v);
}

void TrayBarSc::set_panId(qulonglong v)
{
    if (m_panId == v)
        return;
    m_panId = v;
    emit panIdChanged(v);
    // The text is lower-case hexadecimal without a prefix: 255 becomes "ff", and 0 becomes an
    // empty string for no pan. It changes after panIdChanged, so listeners that need the text
    // should wait for panIdStrChanged.
    m_panIdStr = v ? QString::number(v, 16) : QString();
    emit panIdStrChanged(m_panIdStr);
}

void TrayBarSc::set_timerBackColor(const QString &v)
{
    if (m_timerBackColor == v)
        return;
    m_timerBackColor = v;
    emit timerBackColorChanged();
}

void TrayBarSc::set_timerForeColor(const QString &v)
{
    if (m_timerForeColor == v)
        return;
    m_timerForeColor = v;
    emit timerForeColorChanged();
}

void TrayBarSc::set_groupIndexFromMaster(int v)
{
    // Does nothing for a bin without a group, but the record is sent in either case.
    loadSubProduct(v);
    holdingActivityUpdate(HOLD_ACTIVITY_PRODUCT_CHANGED);
}

// ---- the record ---------------------------------------------------------------

void TrayBarSc::holdingActivityUpdate(uint activity)
{
    KrtClock *clock = KrtClock::instance();
    holdingRecord.binNumber = quint8(m_binNumber);
    holdingRecord.holdActivity = quint8(activity);
    // A day part of -1 is stored as 255 in the byte; restoreTrayBarHoldingInfo turns it back into
    // -1.
    holdingRecord.dayPart = quint8(m_zonemgr ? m_zonemgr->get_currentDayPart() : 0);
    // A single product puts its product id into groupId, and isGroup tells the two meanings apart.
    if (m_groupID == 0) {
        holdingRecord.isGroup = 0;
        holdingRecord.groupId = quint32(m_productId);
        holdingRecord.groupIndex = 0;
    } else {
        holdingRecord.isGroup = 1;
        holdingRecord.groupId = quint32(m_groupID);
        holdingRecord.groupIndex = quint8(m_groupIndex);
    }
    if (activity == HOLD_ACTIVITY_STOPPED || activity == HOLD_ACTIVITY_PRODUCT_CHANGED) {
        holdingRecord.remainingTime = 0;
    } else {
        holdingRecord.remainingTime = get_remainingTime();
        // While counting the end is the deadline itself, not a rounded copy of it.
        const qint64 leftMs = m_counting ? m_deadlineMono - clock->monotonicMs()
                                         : qint64(holdingRecord.remainingTime) * 1000;
        // Given in wall-clock time, which still means something after a restart, unlike the
        // monotonic deadline. With 90500 ms left the record says 91 s, yet the end is exactly
        // 90500 ms from now.
        holdingRecord.expectedTime = clock->wallMs() + leftMs;
    }
    // Listeners get a copy, so a slot that causes another update does not alter the record the
    // next listener sees.
    const trayInfo ti = holdingRecord;
    if (activity == HOLD_ACTIVITY_STOPPED)
        emit holdingStoppedSignal(ti);
    else if (activity == HOLD_ACTIVITY_STARTED) {
        // A restored hold is not a new one: its start record is held back, and restore_onEntry
        // reports it as restored.
        if (!restoringHolding)
            emit holdingStartedSignal(ti);
    } else
        emit holdingUpdateSignal(ti);
}

void TrayBarSc::updateTrayInfo() { holdingActivityUpdate(HOLD_ACTIVITY_REFRESH); }

void TrayBarSc::restoreTrayBarHoldingInfo(trayInfo ti)
{
    // Records for other bins, or with an activity below started, describe no hold to resume here.
    if (ti.binNumber != m_binNumber || ti.holdActivity < HOLD_ACTIVITY_STARTED)
        return;
    set_restoreTime(ti.remainingTime);
    m_restoreEndMs = ti.expectedTime;
    restoreGroupId = int(ti.groupId);
    restoreGroupIndex = ti.groupIndex;
    if (m_zonemgr)
        m_zonemgr->set_currentDayPart(ti.dayPart == 255 ? -1 : ti.dayPart);
    // Only preheating and ready-to-hold take a restore; elsewhere the flag
    // would linger and swallow the next hold's start record.
    const bool accepted = s_preheating->active() || s_readyToHold->active();
    if (!accepted) {
        qInfo() << objectName() << "restore record ignored in the present state";
        return;
    }
    restoringHolding = true;
    // The saved values and the flag must be in place before this signal, because holding_onEntry
    // and restore_onEntry read them as soon as the machine acts.
    emit restoreHolding();
}

// ---- products ---------------------------------------------------------------

HoldingProduct TrayBarSc::rowAt(int np) const
{
    return m_zonemgr ? m_zonemgr->holdingMenu().row(np) : HoldingProduct();
}

int TrayBarSc::currentLanguageName(const HoldingProduct &row, QString *name) const
{
    *name = m_language >= 0 && m_language < row.namesList.size() ? row.namesList.at(m_language) : QString();
    // A menu without this language's name shows the English one, never a blank tray.
    if (name->isEmpty())
        *name = row.namesList.value(0);
    // Reached when the names list is empty or its first entry is blank.
    if (name->isEmpty())
        *name = row.name;
    return m_language;
}

void TrayBarSc::loadProduct(bool defaultProduct)
{
    int id = 0;
    int np = 0;
    if (m_zonemgr) {
        const HoldingMenu &menu = m_zonemgr->holdingMenu();
        // Without a zone both id and row stay 0 and an empty product is loaded.
        id = menu.productOnBin(m_zonemgr->get_currentDayPart(), m_binNumber);
        np = menu.rowOf(id);
    }
    loadProductFromMenuManager(defaultProduct, id, np);
    // defaultProduct went in by reference, so this tells whether the default member was forced
    // during loading. The id was passed by value and is still the one the menu gives for the bin,
    // not that of a group member.
    emit sendActionTrayLoadProduct(id, defaultProduct);
}

void TrayBarSc::loadProductFromMenuManager(bool &defaultProduct, int id, int np)
{
    HoldingProduct row = rowAt(np);
    QVariant members;
    bool useDefault = false;
    int d = 0;
    int gid = 0;
    // A different menu row makes the old group index meaningless, so the default member is chosen
    // whatever the caller asked for.
    if (np != lastProductIndex) {
        lastProductIndex = np;
        defaultProduct = true;
    }
    if (row.groupID > 0) {
        // Kept aside because row is replaced below by the member's own row, from which the times,
        // temperatures and colours are then taken.
        gid = row.groupID;
        const QStringList list = row.productList;
        members = list;
        if (m_groupIndex < 0 || m_groupIndex >= list.size())
            defaultProduct = true;
        int member = m_groupIndex;
        if (defaultProduct) {
            d = row.defaultIndex;
            useDefault = true;
            // A default outside the list falls back to the first member: with three members a
            // default of 4 gives 0. An empty list ends in product id 0.
            if (d < 0 || d >= list.size())
                d = 0;
            member = d;
        }
        id = member >= 0 && member < list.size() ? list.at(member).toInt() : 0;
        const HoldingMenu &menu = m_zonemgr->holdingMenu();
        np = menu.rowOf(id);
        row = menu.row(np);
    }
    set_productId(id);
    QString name;
    currentLanguageName(row, &name);
    set_productName(name);
    set_productAb(row.abreviation);
    set_productAb8(row.abreviation8);
    set_holdTime(row.holdTime);
    set_warningTime(row.warningTime);
    set_panSize(row.panSize);
    set_panSizeX(row.panSizeX);
    set_lowerTemperature(row.lowerTemp);
    set_upperTemperature(row.upperTemp);
    // Needs both limits set first. Limits of 140 and 150 give 145, or 150 when the upper limit is
    // used.
    m_holdTemperature = m_config.customerId == HoldingConfig::CustomerZor ? m_upperTemperature
                                                                           : (m_lowerTemperature + m_upperTemperature) / 2;
    emit holdTemperatureChanged(m_holdTemperature); // the zone re-evaluates its set-point either way
    set_targetFanSpeed(row.targetFanSpeed);
    set_timerBackColor(row.timerColor);
    set_timerForeColor(row.timerForeColor);
    set_lidType(row.lidType == QLatin1String("Solid") ? 1 : row.lidType == QLatin1String("Vented") ? 2 : 0);
    set_bottomType(row.bottomType == QLatin1String("False") ? 1 : 0);
    set_productId(id);
    set_groupPList(members);
    // The index is written only when the default was picked, so a valid choice made earlier
    // survives a reload.
    if (useDefault)
        set_groupIndex(d);
    set_groupID(gid);
}

void TrayBarSc::loadSubProduct(int n)
{
    if (m_groupID <= 0)
        return;
    // Set before loading, since loadProduct(false) reads the member from it. An index outside the
    // list is replaced by the group's default during the load.
    set_groupIndex(n);
    loadProduct(false);
}

void TrayBarSc::languageChanged(int lang)
{
    m_language = lang;
    if (!m_zonemgr)
        return;
    // Looks up the row again just for its name. Going through loadProduct would also reload times
    // and temperatures, which a running hold should keep.
    const HoldingMenu &menu = m_zonemgr->holdingMenu();
    HoldingProduct row = menu.row(menu.rowOf(menu.productOnBin(m_zonemgr->get_currentDayPart(), m_binNumber)));
    if (row.groupID > 0) {
        const int n = row.productList.size();
        const int member = m_groupIndex >= 0 && m_groupIndex < n ? m_groupIndex : 0;
        row = menu.row(menu.rowOf(n > 0 ? row.productList.at(member).toInt() : 0));
    }
    QString name;
    currentLanguageName(row, &name);
    set_productName(name);
}

void TrayBarSc::disableGroupSelection(int binNum)
{
    if (binNum == m_binNumber)
        emit disableGroupSelectionSignal();
}

void TrayBarSc::holdTempEmit()
{
    emit holdTemperatureChanged(m_holdTemperature);
    emit upperTemperatureChanged(m_upperTemperature);
    emit lowerTemperatureChanged(m_lowerTemperature);
}

void TrayBarSc::refreshAll()
{
    // Repeats the present values although nothing changed. The machine hears some of them too:
    // holdTimeChanged resets the remaining time of a ready bin, and actualTemperatureChanged has a
    // preheating bin test its target.
    emit productIdChanged(m_productId);
    emit holdingChanged(m_holding);
    emit holdTimeChanged(m_holdTime);
    emit remainingTimeChanged(get_remainingTime());
    emit actualTemperatureChanged(m_actualTemperature);
    emit useBinChanged(m_useBin);
    emit groupIndexChanged(m_groupIndex);
    emit groupIDChanged(m_groupID);
    emit trayStateChanged(m_trayState);
    emit holdTemperatureChanged(m_holdTemperature);
    emit sendActionTrayLoadProduct(m_productId, false);
    emit targetFanSpeedChanged(m_targetFanSpeed);
    emit panIdChanged(m_panId);
}

void TrayBarSc::sendIot_trayIotInfo()
{
    emit trayIotInfo(QString::number(KrtClock::instance()->wallSecs()), m_binNumber, m_productName,
                     m_holdTemperature, m_holdTime, get_remainingTime(), m_useBin);
}

// ---- machine slots ------------------------------------------------------------

void TrayBarSc::armTick()
{
    // Next tick on the next whole second of the deadline, so the shown time
    // changes when it really does, however late the previous tick was.
    qint64 r = (m_deadlineMono - KrtClock::instance()->monotonicMs()) % 1000;
    // With 12340 ms left the timer runs 340 ms. Exactly 12000 ms gives remainder 0, which would
    // fire at once, so it becomes 1000. At 300 ms past the deadline the remainder is -300 and the
    // wait 700 ms.
    if (r <= 0)
        r += 1000;
    trayTimer.start(int(r));
}

void TrayBarSc::startCountdown()
{
    // The deadline is set on the first call of a hold only. discard_onEntry calls this again
    // during the same hold, and the overrun must go on from the old deadline.
    if (!m_counting) {
        m_deadlineMono = KrtClock::instance()->monotonicMs() + qint64(m_remainingTime) * 1000;
        m_counting = true;
    }
    armTick();
}

void TrayBarSc::decreaseRemainingTime()
{
    // Nothing is subtracted: the time is read anew from the deadline, so late or lost ticks leave
    // no error behind. With a warning time of 60, 61 s left raises nothing, 60 raises
    // warningPeriod and 0 holdTimeExpired.
    const int left = get_remainingTime();
    storeRemaining(left);
    if (left <= 0)
        emit holdTimeExpired();
    else if (left <= m_warningTime)
        emit warningPeriod();
    // Follows a pan id that changes during the hold, so the stop notice names the latest pan.
    if (lastPanIdStr != m_panIdStr)
        lastPanIdStr = m_panIdStr;
    // The timer is single-shot and has to be started for each tick, as long as the countdown runs.
    if (m_counting)
        armTick();
}

void TrayBarSc::checkIfAtTarget()
{
    // Five degrees short is good enough: for a hold temperature of 145 a reading of 140 ends
    // preheating. A hold temperature of 0 never counts as reached.
    if (m_actualTemperature >= m_holdTemperature - 5 && m_holdTemperature != 0)
        emit atTarget();
    // Sent once per preheat, at the first reading that is too cold; preheating_onExit sends
    // exitPreheat only if this happened.
    if (!preheatEntered && m_actualTemperature < m_holdTemperature - 5) {
        preheatEntered = true;
        emit enterPreheat();
    }
}

bool TrayBarSc::dayPartChanging()
{
    // Without a zone this is false, so a hold that ends leads back to ready.
    return m_zonemgr && m_zonemgr->get_currentDayPart() != m_zonemgr->get_nextDayPart();
}

bool TrayBarSc::dayPartNotChanging() { return !dayPartChanging(); }

bool TrayBarSc::zoneStateIsDayPart()
{
    return m_zonemgr && m_zonemgr->get_zState() == ZoneManager::ZONE_STATE_ON_DAYPART;
}

void TrayBarSc::loadNewProduct()
{
    // Asks for the default member of a group, dropping any earlier choice.
    loadProduct(true);
    holdingActivityUpdate(HOLD_ACTIVITY_PRODUCT_CHANGED);
}

void TrayBarSc::setRemainingTimeToHoldTime() { set_remainingTime(m_holdTime); }

// Alarm 1 is also used on leaving preheating and for a zone out of its band. Alarm 2 is the one
// discard_onExit switches off.
void TrayBarSc::requestWarningAlarm() { emit requestAlarm(1, true); }

void TrayBarSc::requestDiscardAlarm() { emit requestAlarm(2, true); }

void TrayBarSc::resetHoldingTime()
{
    // As the action of trayExpired this runs after holding_onExit has stopped the count, and
    // startCountdown then begins at 0. Should the count be running, the deadline is moved to the
    // present instead.
    if (m_counting)
        m_deadlineMono = KrtClock::instance()->monotonicMs();
    m_remainingTime = 0;
    emit remainingTimeChanged(0); // also when it was 0 already
    requestDiscardAlarm();
}

void TrayBarSc::updateHoldTimePreSetValue()
{
    // The first touch shows the full hold time, and each touch within 2 s takes off 300 s: a hold
    // time of 900 goes 900, 600, 300, 0. At 0 the timer stays stopped, so no hold is requested,
    // and the next touch begins at 900 again.
    if (trayStartTimer.isActive()) {
        trayStartTimer.stop();
        if (m_holdTimePreSet <= 0) {
            set_holdTimePreSet(0);
            return;
        }
        const int next = m_holdTimePreSet - 300;
        if (next <= 0) {
            set_holdTimePreSet(0);
            return;
        }
        set_holdTimePreSet(next);
    } else {
        set_holdTimePreSet(m_holdTime);
    }
    trayStartTimer.start(2000);
}

void TrayBarSc::userRequestsManualTimerStart()
{
    // Only a request leaves here, and none for an empty bin. The state stays as it is until
    // goToHold arrives.
    if (m_productId != 0)
        emit userRequestsManualTimerStart(uchar(m_binNumber));
}

void TrayBarSc::notifyHoldingStartedAuto()
{
    flushPendingStop(); // the hold this one replaces ends first
    emit holdingStarted(QString::number(KrtClock::instance()->wallSecs()), m_productName, m_panIdStr, m_binNumber,
                        QStringLiteral("auto"));
}

void TrayBarSc::emitStopNotice(const QString &method, const QString &panIdText, const QString &name, int remaining)
{
    emit holdingStopped(QString::number(KrtClock::instance()->wallSecs()), name, panIdText, m_binNumber, method,
                        remaining);
}

void TrayBarSc::notifyHoldingStopped()
{
    // Uses the values saved when the hold was left. Clearing the flag keeps the entry of the next
    // state from sending a second notice.
    if (m_stopPending) {
        m_stopPending = false;
        emitStopNotice(QStringLiteral("manual"), m_pendingPanIdStr, m_pendingName, m_pendingRemaining);
        return;
    }
    emitStopNotice(QStringLiteral("manual"), lastPanIdStr, m_productName, get_remainingTime());
}

void TrayBarSc::flushPendingStop()
{
    // Called at several state entries, so it must do nothing when no hold has ended or its notice
    // has gone out.
    if (!m_stopPending)
        return;
    m_stopPending = false;
    QString method;
    switch (m_exitReason) {
    case ExitHeatOff:
        method = QStringLiteral("heatOff");
        break;
    case ExitError:
        method = QStringLiteral("error");
        break;
    case ExitRemoved:
        method = QStringLiteral("removed");
        break;
    // Covers a hold replaced by another as well as an exit without a noted reason.
    default:
        method = QStringLiteral("auto");
        break;
    }
    // Heat-off and an error cancel end the pan's hold for good: release its tag too.
    if (m_exitReason == ExitHeatOff || m_exitReason == ExitError)
        deregisterNfcTag();
    m_exitReason = ExitNone;
    emitStopNotice(method, m_pendingPanIdStr, m_pendingName, m_pendingRemaining);
}

void TrayBarSc::deregisterNfcTag() { emit deregisterTag(m_panId); }

void TrayBarSc::holdingOffUpdateTemp()
{
    // Both limits and the hold temperature take the same value, until holdingOff_onExit loads the
    // product's own again.
    set_lowerTemperature(m_holdOffTemperature);
    set_upperTemperature(m_holdOffTemperature);
    set_holdTemperature(m_holdOffTemperature);
}

void TrayBarSc::ignorePreheatExitAlarm() { preheatExitAlarmIgnored = true; }

void TrayBarSc::trayInserted() { emit goToHold(); }

void TrayBarSc::processZoneDisabledFlag(bool disabled)
{
    if (!disabled)
        return;
    emit cancelHolding();
    // cancelHolding has an effect only in a hold, so a tag still noted after it is released here.
    if (m_panId != 0) {
        emit deregisterTag(m_panId);
        set_panId(0);
        m_panIdStr.clear();
        emit panIdStrChanged(m_panIdStr);
    }
}

// ---- entries and exits -------------------------------------------------------

void TrayBarSc::unassigned_onEntry() { flushPendingStop(); }

void TrayBarSc::assigned_onEntry()
{
    flushPendingStop();
    set_assigned(true);
}

void TrayBarSc::preheating_onEntry()
{
    KrtClock *clock = KrtClock::instance();
    m_preheatingTimer.start();
    // Repeats the known reading so that the target is tested as soon as this entry is done; a bin
    // that is already hot would otherwise wait for its next change.
    if (m_actualTemperature > 0)
        emit actualTemperatureChanged(m_actualTemperature);
    preheatEntered = false;
    preheatStartSecs = clock->wallSecs();
    m_preheatStartMono = clock->monotonicMs();
    loadNewProduct();
    holdingActivityUpdate(HOLD_ACTIVITY_PRODUCT_CHANGED);
    set_trayState(TRAY_STATE_PREHEATING);
    if (m_zonemgr)
        m_zonemgr->resetTempErrorDisplayTime();
    // Cleared here so that a heat-off noted in some other state does not silence the end of this
    // preheat.
    preheatExitAlarmIgnored = false;
}

void TrayBarSc::preheating_onExit()
{
    m_preheatingTimer.stop();
    if (preheatEntered)
        emit exitPreheat();
    // Leaving preheating sounds the alarm whichever way it ends, except for heat off.
    if (!preheatExitAlarmIgnored)
        emit requestAlarm(1, true);
    loadNewProduct();
    if (m_zonemgr)
        m_zonemgr->resetTempErrorDisplayTime();
    // Measured on the monotonic clock: a clock set during preheat must not skew it.
    m_heatTime = int((KrtClock::instance()->monotonicMs() - m_preheatStartMono) / 1000);
}

void TrayBarSc::readyToHold_onEntry()
{
    // First of all, because the notice may have to release the tag, and m_panId is set to 0
    // further down.
    flushPendingStop();
    emit currentUseSignal(m_binNumber, m_productId, false);
    loadProduct(false);
    // Follows loadProduct so that the fresh hold time is used.
    set_remainingTime(m_holdTime);
    set_holdTimePreSet(0);
    if (int(holdingRecord.groupId) != m_productId)
        holdingActivityUpdate(HOLD_ACTIVITY_PRODUCT_CHANGED);
    set_panId(0);
    m_panIdStr.clear();
    emit panIdStrChanged(m_panIdStr);
    set_trayState(TRAY_STATE_READY2HOLD);
    sendIot_trayIotInfo();
}

void TrayBarSc::holding_onEntry()
{
    set_movedOut(false);
    // Has to precede the reset of m_exitReason, from which the notice of the previous hold takes
    // its method.
    flushPendingStop();
    m_exitReason = ExitNone;
    lastPanIdStr = m_panIdStr;
    emit currentUseSignal(m_binNumber, m_productId, true);
    // The count starts before the record is sent, so the expected end in it comes from the
    // deadline.
    startCountdown();
    holdingActivityUpdate(HOLD_ACTIVITY_STARTED);
    sendIot_trayIotInfo();
    // A hold started in a zone out of its band is warned at once (by the
    // update), not only when the supervision ends it many minutes later.
    m_inHolding = true;
    updateTempWarning();
}

void TrayBarSc::updateTempWarning()
{
    int w = 0;
    // Outside a hold the result is 0, which is how holding_onExit clears the warning. Suspected
    // and confirmed deviations give the same value, 1 for too low and 2 for too high.
    if (m_zonemgr && m_inHolding) {
        switch (m_zonemgr->get_tempStatus()) {
        case ZoneManager::ZONE_TEMP_STATUS_TOO_LOW:
        case ZoneManager::ZONE_TEMP_STATUS_TOO_LOW_ERROR:
            w = 1;
            break;
        case ZoneManager::ZONE_TEMP_STATUS_TOO_HIGH:
        case ZoneManager::ZONE_TEMP_STATUS_TOO_HIGH_ERROR:
            w = 2;
            break;
        default:
            break;
        }
    }
    // Unchanged results stop here, so the alarm sounds once per deviation, and again if it turns
    // from low to high.
    if (w == m_tempWarning)
        return;
    m_tempWarning = w;
    emit tempWarningChanged(w);
    // Heard too when a running hold's zone leaves its band, not only seen.
    if (w != 0)
        emit requestAlarm(1, true);
}

void TrayBarSc::holding_onExit()
{
    // Read while the deadline still counts. Once m_counting is false the stored seconds are the
    // answer, so this value is stored right after the switch.
    const int left = get_remainingTime();
    m_inHolding = false;
    updateTempWarning();
    holdingActivityUpdate(HOLD_ACTIVITY_STOPPED);
    trayTimer.stop();
    m_counting = false;
    storeRemaining(left);
    restoringHolding = false;
    if (m_exitReason != ExitContinued) {
        // Sent by the transition's own action (cancel, discard touch) or,
        // failing that, by the entry of the state it leads to.
        m_stopPending = true;
        // Copied now because the next state may load another product and clear the pan id before
        // the notice is sent.
        m_pendingPanIdStr = lastPanIdStr;
        m_pendingName = m_productName;
        m_pendingRemaining = left;
    } else {
        m_exitReason = ExitNone;
    }
}

void TrayBarSc::standard_onEntry() { set_trayState(TRAY_STATE_STANDARD); }

void TrayBarSc::warning_onEntry() { set_trayState(TRAY_STATE_WARNING); }

void TrayBarSc::restore_onEntry()
{
    // For a single product this is the product id; loadProduct then sets the group id from the
    // menu row. The index has to be set first, since the load picks the member by it.
    set_groupID(restoreGroupId);
    set_groupIndex(restoreGroupIndex);
    loadProduct(false);
    // The parent's entry has already started the countdown with the old time, so this moves the
    // deadline.
    set_remainingTime(m_restoreTime);
    // The whole seconds lose the saved end's milliseconds: the deadline is
    // that end itself, when it agrees with the seconds given.
    KrtClock *clock = KrtClock::instance();
    const qint64 leftMs = m_restoreEndMs - clock->wallMs();
    // With 60400 ms to the saved end and 61 s given, the difference is 600 ms and the exact end is
    // used. If 30 s have gone by since, 30400 against 61000 does not agree and the seconds given
    // stand.
    if (m_counting && m_restoreEndMs > 0 && qAbs(leftMs - qint64(m_restoreTime) * 1000) < 1000) {
        m_deadlineMono = clock->monotonicMs() + leftMs;
        storeRemaining(int(ceilSeconds(leftMs)));
        armTick();
    }
    // Used up, so a later restore cannot pick up this end.
    m_restoreEndMs = 0;
    holdingActivityUpdate(HOLD_ACTIVITY_RESTORED);
    const int left = get_remainingTime();
    if (left < 0)
        emit holdTimeExpired();
    else if (left < m_warningTime)
        emit warningPeriod();
    else
        emit standardHold();
}

void TrayBarSc::autoXfr_onEntry()
{
    emit closeCancelPanel();
    // autoXfr is a passing state: one of the three signals below moves it on to discard, warning
    // or standard according to the time the hold came with.
    const int left = get_remainingTime();
    if (left <= 0)
        emit holdTimeExpired();
    else if (left <= m_warningTime)
        emit warningPeriod();
    else
        emit standardHold();
}

void TrayBarSc::discard_onEntry()
{
    set_trayState(TRAY_STATE_DISCARD);
    emit currentUseSignal(m_binNumber, m_productId, false);
    startCountdown(); // goes on below zero
    holdingActivityUpdate(HOLD_ACTIVITY_DISCARD);
    // Only a hold without a pan id is reported by this event.
    if (m_panId == 0)
        emit holdExpiredEvent(m_binNumber, 0);
}

void TrayBarSc::discard_onExit()
{
    // A child state is left before its parent, so the tick and alarm end before holding_onExit
    // does its work.
    trayTimer.stop();
    emit requestAlarm(2, false);
}

void TrayBarSc::waiting_onEntry()
{
    flushPendingStop();
    set_trayState(TRAY_STATE_WAITING);
    // Until a product is loaded again, loadSubProduct ignores member choices.
    set_groupID(0);
    // If the zone is already on its day part, no further change may come to end the wait, so the
    // bin ends it itself.
    if (m_zonemgr && m_zonemgr->get_zState() == ZoneManager::ZONE_STATE_ON_DAYPART)
        emit endWait();
}

void TrayBarSc::holdingOff_onEntry()
{
    flushPendingStop();
    set_trayState(TRAY_STATE_HOLDINGOFF);
    holdingOffUpdateTemp();
}

// Brings back the product's temperatures in place of the heat-off value, keeping the chosen group
// member.
void TrayBarSc::holdingOff_onExit() { loadProduct(false); }
