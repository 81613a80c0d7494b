/*
 * Supervises one zone of trays: its day part, set-points, eco and heat-off modes, and temperature
 * faults. The constructor builds the trays and a state machine with two halves running side by
 * side, one moving the zone to the next day part and one judging the measured temperatures. Tray
 * signals feed the target lists and the holding flag, while readings enter through set_actualTempN
 * and drive the guards. Those guards note the index that the error states then report, and the
 * error flags decide whether the zone is disabled. On a mirror display both halves stay in their
 * first state.
 */
#include "zonemanager.h"
#include "traybarsc.h"

#include <algorithm>
#include <QDebug>

ZoneManager::ZoneManager(int zoneNumber, int traysPerZone, QObject *dpmgr, int tempHandling, int tempLayout,
                         bool mirror, const HoldingConfig &config, QObject *parent)
    : Qz7StateMachine(parent), m_config(config), m_dpmgr(dpmgr), m_zoneNumber(zoneNumber),
      m_traysPerZone(traysPerZone), m_tempHandling(tempHandling), m_tempLayout(tempLayout), m_mirrorFlag(mirror)
{
    // Queued connections below carry a trayInfo, which Qt can only copy into an event once the
    // type is registered.
    trayInfo::registerMetaType();
    m_errorHighTemp = tempHandling == 1 ? 30 : 10;
    m_errorLowTemp = m_errorHighTemp;

    m_targetDebounce.setSingleShot(true);
    m_targetDebounce.setInterval(50);
    connect(&m_targetDebounce, &KrtTimer::timeout, this, &ZoneManager::targetTempsListChanged);
    m_tempStatusEvalTimer.setSingleShot(true);
    // The timer is single-shot and re-arms itself for as long as the status is too low or too
    // high. Once an error state or tsOK is entered the status no longer matches and the ticks end.
    connect(&m_tempStatusEvalTimer, &KrtTimer::timeout, this, [this] {
        m_tempStatusTickMono = KrtClock::instance()->monotonicMs();
        if (m_tempStatus == ZONE_TEMP_STATUS_TOO_LOW || m_tempStatus == ZONE_TEMP_STATUS_TOO_HIGH)
            armTempStatusEval();
    });

    // Number of temperatures kept: two for layout 2, one per tray when layout and handling are
    // both 1 or both 0, otherwise one. The floor of one also keeps the average in set_actualTempN
    // from dividing by zero.
    int entries = 0;
    if (tempLayout == 2)
        entries = 2;
    else if ((tempLayout == 1 && tempHandling == 1) || (tempLayout == 0 && tempHandling == 0))
        entries = traysPerZone;
    entries = qMax(entries, 1);
    for (int i = 0; i < entries; ++i) {
        m_actualTempsList.append(0);
        m_targetTempsList.append(0);
    }
    for (int i = 0; i < traysPerZone; ++i)
        m_targetFansList.append(0);

    waitingTimer.setSingleShot(false);
    waitingTimer.setInterval(100);
    connect(this, &ZoneManager::errorFlagsChanged, this, &ZoneManager::updateDisableReason);

    for (int i = 0; i < traysPerZone; ++i) {
        // Bin numbers run on from zone to zone: zone 2 with two trays per zone gets bins 4 and 5.
        auto *tray = new TrayBarSc(dpmgr, this, zoneNumber * traysPerZone + i, this);
        traysList.append(tray);
        connect(tray, &TrayBarSc::holdTemperatureChanged, this, &ZoneManager::updateZoneTargetTempFromTray);
        connect(tray, &TrayBarSc::upperTemperatureChanged, this, &ZoneManager::updateZoneTargetTempFromTray);
        connect(tray, &TrayBarSc::lowerTemperatureChanged, this, &ZoneManager::updateZoneTargetTempFromTray);
        connect(tray, &TrayBarSc::trayStateChanged, this, &ZoneManager::binStateChanged);
        connect(tray, &TrayBarSc::targetFanSpeedChanged, this, &ZoneManager::updateZoneTargetFanSpeedFromTray);
        // Queued, so the slot looks at the tray states only after control is back in the event
        // loop.
        connect(tray, &TrayBarSc::holdingStartedSignal, this, &ZoneManager::updateTrayBarHoldingInfo, Qt::QueuedConnection);
        connect(tray, &TrayBarSc::holdingStoppedSignal, this, &ZoneManager::updateTrayBarHoldingInfo, Qt::QueuedConnection);
        connect(tray, &TrayBarSc::holdingUpdateSignal, this, &ZoneManager::updateTrayBarHoldingInfo, Qt::QueuedConnection);
        if (mirror)
            connect(tray, &TrayBarSc::trayStateChanged, this, &ZoneManager::updateTrayBarHoldingInfoMirror,
                    Qt::QueuedConnection);
    }

    if (m_config.iAmMaster) {
        connect(this, &ZoneManager::ecoModeEnabledChanged, this, &ZoneManager::updateZoneOperationMode, Qt::QueuedConnection);
        connect(this, &ZoneManager::heatOffEnabledChanged, this, &ZoneManager::updateZoneOperationMode, Qt::QueuedConnection);
        connect(this, &ZoneManager::ecoShelfHeatModeChanged, this, &ZoneManager::updateZoneOperationMode, Qt::QueuedConnection);
        connect(this, &ZoneManager::ecoShelfHeatTempChanged, this, &ZoneManager::updateZoneOperationMode, Qt::QueuedConnection);
        connect(this, &ZoneManager::ecoActivateTimeoutChanged, this, &ZoneManager::cancelSuggetEcoMode, Qt::QueuedConnection);
        if (m_config.advancedZoneOptionsEnable) {
            m_ecoScanTimer = new KrtTimer(this);
            m_ecoScanTimer->setInterval(1000);
            m_ecoScanTimer->setTimerType(Qt::VeryCoarseTimer); // a minutes countdown
            connect(m_ecoScanTimer, &KrtTimer::timeout, this, &ZoneManager::autoEcoEnableScan);
            // A negative count makes the first scan load the full time instead of counting down.
            m_ecoCountdown = -1;
            m_ecoScanTimer->start();
        }
    }
    buildMachine();
}

ZoneManager::~ZoneManager() = default;

void ZoneManager::buildMachine()
{
    QState *s1 = newState("s1", this);
    // Parallel, so the day part and the temperature status are both active at once, each with its
    // own current state.
    s1->setChildMode(QState::ParallelStates);
    setInitialState(s1);

    QState *dayparts = newState("dayparts", s1);
    QState *mirroredZone = newState("mirroredZone", dayparts);
    QState *unassigned = newState("unassigned", dayparts);
    QState *move2DayPart = newState("move2DayPart", dayparts);
    QState *onDayPart = newState("onDayPart", dayparts);
    dayparts->setInitialState(m_mirrorFlag ? mirroredZone : move2DayPart);

    QSignalTransition *t;
    newTransition(unassigned, move2DayPart, "t_assigned", "this", this, SIGNAL(nextDayPartChanged(int)));
    newTransition(onDayPart, move2DayPart, "t_moving", "this", this, SIGNAL(nextDayPartChanged(int)), "differentNextDayPart");
    newTransition(move2DayPart, onDayPart, "t_moving_bothOK", "this", this, SIGNAL(bothBinsOk2move()));
    // A transition to itself leaves and re-enters the state, so a tray change restarts the wait at
    // 2 ms and the bins are checked almost at once rather than at the next 30 ms poll.
    newTransition(move2DayPart, move2DayPart, "t_moving_binUpdate", "this", this, SIGNAL(binStateChanged(int)));
    // Without a target the state is not left: only the slot runs, and move2DayPart_onExit does not
    // stop the poll timer.
    t = newTransition(move2DayPart, nullptr, "t_moving_timer", "&waitingTimer", &waitingTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(signalIfZoneBinsOk2move()));

    QState *tempStatus = newState("tempStatus", s1);
    QState *tsUnknown = newState("tsUnknown", tempStatus);
    QState *tsOK = newState("tsOK", tempStatus);
    QState *tsTooLow = newState("tsTooLow", tempStatus);
    QState *tsTooLowError = newState("tsTooLowError", tempStatus);
    QState *tsTooHigh = newState("tsTooHigh", tempStatus);
    QState *tsTooHighError = newState("tsTooHighError", tempStatus);
    tempStatus->setInitialState(tsUnknown);
    if (m_mirrorFlag)
        return; // the primary display sends the status

    const char *temp = SIGNAL(actualTempChanged(int));
    const char *tick = SIGNAL(timeout());
    // Any first reading leads to tsOK; whether the temperature is out of the band is judged from
    // the next signal on.
    newTransition(tsUnknown, tsOK, "t_ts1", "this", this, temp);
    newTransition(tsOK, tsTooLow, "t_tok1", "this", this, temp, "isTempTooLow");
    newTransition(tsOK, tsTooHigh, "t_tok2", "this", this, temp, "isTempTooHigh");
    newTransition(tsTooLow, tsTooLowError, "t_tlow1", "&m_tempStatusEvalTimer", &m_tempStatusEvalTimer, tick,
                  "isTempTooLowError");
    newTransition(tsTooLow, tsOK, "t_tlow2", "this", this, temp, "isTempOk");
    newTransition(tsTooLow, tsTooHigh, "t_tlow3", "this", this, temp, "isTempTooHigh");
    newTransition(tsTooHigh, tsTooHighError, "t_thigh1", "&m_tempStatusEvalTimer", &m_tempStatusEvalTimer, tick,
                  "isTempTooHighError");
    newTransition(tsTooHigh, tsOK, "t_thigh2", "this", this, temp, "isTempOk");
    newTransition(tsTooHigh, tsTooLow, "t_thigh3", "this", this, temp, "isTempTooLow");
    newTransition(tsTooLowError, tsOK, "t_tlowE1", "this", this, temp, "isTempOk");
    newTransition(tsTooLowError, tsTooHigh, "t_tlowE2", "this", this, temp, "isTempTooHigh");
    newTransition(tsTooHighError, tsOK, "t_thighE1", "this", this, temp, "isTempOk");
    newTransition(tsTooHighError, tsTooLow, "t_thighE2", "this", this, temp, "isTempTooLow");
    // Set on the parent state, so a reset leads to tsOK from any of its children, the error states
    // included.
    newTransition(tempStatus, tsOK, "t_tsResetError", "this", this, SIGNAL(resetTempError()));
}

QList<QObject *> ZoneManager::get_traysListProperty() const
{
    QList<QObject *> l;
    for (TrayBarSc *t : traysList)
        l.append(t);
    return l;
}

// ---- day parts ----------------------------------------------------------------

void ZoneManager::set_currentDayPart(int v)
{
    if (v == m_currentDayPart)
        return;
    m_prevDayPart = m_currentDayPart;
    m_currentDayPart = v;
    emit currentDayPartChanged(v);
}

void ZoneManager::set_nextDayPart(int v)
{
    if (v == m_nextDayPart)
        return;
    m_nextDayPart = v;
    emit nextDayPartChanged(v);
    for (TrayBarSc *t : qAsConst(traysList)) {
        if (t->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD)
            emit checkForWaitState();
    }
}

void ZoneManager::processDaypartUpdate(int) { emit forceDayPartReload(); }

void ZoneManager::nextDayPartForced()
{
    // Written directly and announced even when unchanged, which set_nextDayPart would not do. With
    // both values equal, signalIfZoneBinsOk2move lets a move in progress end where it began.
    m_nextDayPart = m_currentDayPart;
    emit nextDayPartChanged(m_nextDayPart);
}

void ZoneManager::restoreZoneDayPart(int zone, int dayPart)
{
    if (zone != m_zoneNumber)
        return;
    set_nextDayPart(dayPart);
    if (m_config.customerId != HoldingConfig::CustomerZor)
        emit checkForWaitState();
}

// Polled while the zone moves. Any one of three reasons lets it go on: every tray is preheating,
// ready or waiting with no warning, the target is the current day part, or the trays already have
// the products of the new one.
void ZoneManager::signalIfZoneBinsOk2move()
{
    bool ready = true;
    for (TrayBarSc *t : qAsConst(traysList)) {
        const int s = t->get_trayState();
        const bool ok = t->get_warningReason() < 1
                        && (s == TrayBarSc::TRAY_STATE_PREHEATING || s == TrayBarSc::TRAY_STATE_READY2HOLD
                            || s == TrayBarSc::TRAY_STATE_WAITING);
        if (!ok) {
            ready = false;
            break;
        }
    }
    if (m_currentDayPart == m_nextDayPart)
        ready = true;
    bool same = true;
    for (int i = 0; i < m_traysPerZone; ++i) {
        const int have = i < traysList.size() ? traysList.at(i)->get_productId() : 0;
        if (have != m_menu.productOnBin(m_nextDayPart, m_zoneNumber * m_traysPerZone + i)) {
            same = false;
            break;
        }
    }
    if (same)
        ready = true;
    if (ready)
        emit bothBinsOk2move();
    waitingTimer.start(30);
}

bool ZoneManager::differentNextDayPart() { return m_nextDayPart != m_currentDayPart; }

void ZoneManager::unassigned_onEntry() { set_zState(ZONE_STATE_UNASSIGNED); }

void ZoneManager::move2DayPart_onEntry()
{
    set_zState(ZONE_STATE_MOVE_2_DAYPART);
    emit movingToAnotherDayPart();
    waitingTimer.start(2);
}

void ZoneManager::move2DayPart_onExit() { waitingTimer.stop(); }

void ZoneManager::onDayPart_onEntry()
{
    // The current day part changes only on arrival, so during a move it still names the old one.
    if (m_nextDayPart != m_currentDayPart)
        set_currentDayPart(m_nextDayPart);
    set_zState(ZONE_STATE_ON_DAYPART);
}

// ---- set-points and fans --------------------------------------------------------

TrayBarSc *ZoneManager::sendingTray() const
{
    // sender() is set only while a signal is running the slot; called as a plain function, the
    // slots get null here and return without a change.
    auto *t = qobject_cast<TrayBarSc *>(sender());
    return t && traysList.contains(t) ? t : nullptr;
}

void ZoneManager::targetsFrom(const TrayBarSc *tray, bool)
{
    // This customer has one set-point for all entries. For the others entry 0 takes the tray's
    // lower temperature and entry 1, if present, its upper.
    if (m_config.customerId == HoldingConfig::CustomerZor) {
        for (int &e : m_targetTempsList)
            e = tray->get_holdTemperature();
        return;
    }
    if (m_targetTempsList.size() > 0)
        m_targetTempsList[0] = tray->get_lowerTemperature();
    if (m_targetTempsList.size() > 1)
        m_targetTempsList[1] = tray->get_upperTemperature();
}

void ZoneManager::updateZoneTargetTempFromTray(int value)
{
    TrayBarSc *tray = sendingTray();
    if (!tray || m_traysPerZone <= 0)
        return;
    const int p = tray->get_binNumber() % m_traysPerZone;
    if (tray->get_productId() != 0) {
        if (m_config.tempHandling != 1) {
            targetsFrom(tray, true);
        } else {
            for (int i = 0; i < m_targetTempsList.size(); ++i) {
                const bool empty = i < traysList.size() && traysList.at(i)->get_productId() == 0;
                // The tray sets its own entry and those of empty neighbours, so an empty place
                // follows the same target; a neighbour with a product keeps its own.
                if (i == p || (i != p && (i >= traysList.size() || empty)))
                    m_targetTempsList[i] = tray->get_holdTemperature();
            }
        }
    } else {
        // The sender has no product, so the first other tray that has one sets the targets. The
        // signalled value is used only when no tray is loaded.
        const TrayBarSc *other = nullptr;
        for (TrayBarSc *t : qAsConst(traysList)) {
            if (t != tray && t->get_productId() != 0) {
                other = t;
                break;
            }
        }
        if (other) {
            targetsFrom(other, true);
        } else {
            for (int &e : m_targetTempsList)
                e = value;
        }
    }
    // One write per burst: a product change sends three temperatures at once.
    m_targetDebounce.stop();
    m_targetDebounce.start();
}

void ZoneManager::updateZoneTargetFanSpeedFromTray(int value)
{
    TrayBarSc *tray = sendingTray();
    if (!tray || m_traysPerZone <= 0)
        return;
    const int p = tray->get_binNumber() % m_traysPerZone;
    if (p < 0 || p >= m_targetFansList.size())
        return;
    // Without a fan the target is fixed at 80, whatever the tray asks for.
    m_targetFansList[p] = m_config.hasFan ? value : 80;
    emit targetFansListChanged();
}

void ZoneManager::set_actualTemp(int v)
{
    // Announced even when the value is the same: the temperature transitions wait for this signal,
    // so a steady reading is still judged.
    m_actualTemp = v;
    emit actualTempChanged(v);
}

void ZoneManager::set_actualTempN(int zone, int tempIdx, int actualTemp)
{
    if (zone != m_zoneNumber || tempIdx < 0 || tempIdx >= m_actualTempsList.size())
        return;
    m_actualTempsList[tempIdx] = actualTemp;
    emit actualTempsListChanged();
    // The average is cut to whole units: readings of 150 and 161 sum to 311 and give 155. With
    // handling 0 each tray gets this average, with handling 1 the measured tray gets its own
    // reading.
    qint64 sum = 0;
    for (int v : qAsConst(m_actualTempsList))
        sum += v;
    const int avg = int(sum / m_actualTempsList.size());
    set_actualTemp(avg);
    if (m_tempHandling == 0) {
        for (TrayBarSc *t : qAsConst(traysList))
            t->set_actualTemperature(avg);
    } else if (m_tempHandling == 1) {
        if (tempIdx < traysList.size())
            traysList.at(tempIdx)->set_actualTemperature(actualTemp);
        set_actualTemp(avg);
    }
}

void ZoneManager::set_actualFanSpeedN(int zone, int idx, int actualFanSpeed)
{
    if (zone != m_zoneNumber || idx < 0)
        return;
    if (idx < m_actualFansList.size())
        m_actualFansList[idx] = actualFanSpeed;
    if (idx < traysList.size())
        traysList.at(idx)->set_actualFanSpeed(actualFanSpeed);
}

// ---- eco and heat-off -----------------------------------------------------------

void ZoneManager::updateZoneOperationMode()
{
    for (TrayBarSc *t : qAsConst(traysList)) {
        if (!m_ecoModeEnabled && !m_heatOffEnabled) {
            emit t->exitHeatOff();
            continue;
        }
        // Set before the signal, so the tray already has the temperature when it is told to go to
        // heat-off. It is 0 unless eco is on with shelf heat mode 1.
        t->set_holdOffTemperature(m_ecoModeEnabled && m_ecoShelfHeatMode == 1 ? m_ecoShelfHeatTemp : 0);
        emit t->goToHeatOff();
    }
}

void ZoneManager::autoEcoEnableScan()
{
    // The scan runs once a second, so a timeout of 10 loads 600 scans, or ten minutes.
    const int full = 60 * m_ecoActivateTimeout;
    if (m_ecoCountdown < 0 || m_ecoActivateMode == 0) {
        m_ecoCountdown = full;
        return;
    }
    if (m_ecoActivateMode != 1) {
        set_suggestEcoModeEnable(false);
        return;
    }
    bool busy = false;
    bool loaded = false;
    // Empty trays do not matter, but a single product tray outside the ready state restarts the
    // whole wait, and so does a zone with no product at all.
    for (TrayBarSc *t : qAsConst(traysList)) {
        if (t->get_productId() == 0)
            continue;
        if (t->get_trayState() != TrayBarSc::TRAY_STATE_READY2HOLD) {
            busy = true;
            break;
        }
        loaded = true;
    }
    if (busy || !loaded) {
        m_ecoCountdown = full;
        set_suggestEcoModeEnable(false);
        return;
    }
    if (--m_ecoCountdown > 0)
        return;
    m_ecoCountdown = full;
    if (m_ecoModeEnabled)
        return;
    // One customer goes straight into eco mode; for the others the zone only suggests it. Either
    // way a request for the remote display is emitted.
    if (m_config.customerId == HoldingConfig::CustomerTumex) {
        set_ecoModeEnabled(true);
        emit requestZoneEcoModeToRemoteDisplay(m_zoneNumber, true);
    } else {
        emit requestSuggestEcoModeToRemoteDisplay(m_zoneNumber, true);
        set_suggestEcoModeEnable(true);
    }
}

void ZoneManager::cancelSuggetEcoMode()
{
    m_ecoCountdown = 60 * m_ecoActivateTimeout;
    set_suggestEcoModeEnable(false);
    emit requestSuggestEcoModeToRemoteDisplay(m_zoneNumber, false);
}

static bool holdingState(int s)
{
    // Relies on the order of the enum: a state inserted between holding and discard counts as
    // holding.
    return s >= TrayBarSc::TRAY_STATE_HOLDING && s <= TrayBarSc::TRAY_STATE_DISCARD;
}

void ZoneManager::updateTrayBarHoldingInfo(trayInfo)
{
    bool any = false;
    for (TrayBarSc *t : qAsConst(traysList))
        any = any || holdingState(t->get_trayState());
    set_activelyHolding(any);
    // A running hold ends eco and heat-off; on the master updateZoneOperationMode listens for
    // these changes and, with both off, sends the trays exitHeatOff.
    if (any) {
        set_ecoModeEnabled(false);
        set_heatOffEnabled(false);
    }
}

void ZoneManager::updateTrayBarHoldingInfoMirror(int)
{
    bool any = false;
    for (TrayBarSc *t : qAsConst(traysList))
        any = any || holdingState(t->get_trayState());
    set_activelyHolding(any);
}

// ---- error flags ----------------------------------------------------------------

void ZoneManager::setErrorFlags(uint bits)
{
    m_errorFlags |= bits;
    emit errorFlagsChanged(m_errorFlags);
}

void ZoneManager::clearErrorFlags(uint bits)
{
    m_errorFlags &= ~bits;
    emit errorFlagsChanged(m_errorFlags);
}

void ZoneManager::reEmitErrorFlags() { emit errorFlagsChanged(m_errorFlags); }

void ZoneManager::updateDisableReason(uint flags)
{
    static const char *const texts[8] = {
        QT_TR_NOOP("Zone error: temperature too low."),   QT_TR_NOOP("Zone error: temperature too high"),
        QT_TR_NOOP("Zone error: temp. B too low."),       QT_TR_NOOP("Zone error: temp. B too high"),
        QT_TR_NOOP("I/O board comm loss."),               QT_TR_NOOP("Primary I/O board comm lost."),
        QT_TR_NOOP("Primary UI communication loss."),     QT_TR_NOOP("Zone error: temperature sensor error"),
    };
    // The highest bit wins: with 0x11 set, bit 4 gives the text, and that of bit 0 appears only
    // after bit 4 clears. Bits above 7 have no text and do not disable the zone.
    for (int bit = 7; bit >= 0; --bit) {
        if (flags & (1u << bit)) {
            set_disableReason(tr(texts[bit]));
            set_disabledFlag(true);
            return;
        }
    }
    set_disableReason(QString());
    set_disabledFlag(false);
}

// ---- temperature supervision ------------------------------------------------------

bool ZoneManager::bandPaused() const { return m_ecoModeEnabled || m_heatOffEnabled || m_cleaningMode; }

bool ZoneManager::loadedAt(int i) const
{
    // Indexes past the trays count as empty, so a list longer than the zone raises no band fault
    // for them.
    return i >= 0 && i < traysList.size() && traysList.at(i)->get_productId() != 0;
}

bool ZoneManager::anyLoaded() const
{
    for (TrayBarSc *t : traysList) {
        if (t->get_productId() != 0)
            return true;
    }
    return false;
}

bool ZoneManager::isTempTooHigh()
{
    bool high = false;
    if (!bandPaused()) {
        for (int i = 0; i < m_targetTempsList.size() && i < m_actualTempsList.size(); ++i) {
            // Strictly above the band: a target of 150 with a band of 10 is still fine at 160 and
            // too high at 161. The index is kept for zoneErrorInfo.
            if (loadedAt(i) && m_actualTempsList.at(i) > m_targetTempsList.at(i) + m_errorHighTemp) {
                m_highIndex = i;
                high = true;
                break;
            }
        }
    }
    // This check also runs in a paused band or an empty zone, and its index replaces the one found
    // above.
    for (int j = 0; j < m_actualTempsList.size(); ++j) {
        if (m_actualTempsList.at(j) > 3274) { // over-range reading: a broken or missing probe
            m_highIndex = j;
            high = true;
            break;
        }
    }
    return high;
}

bool ZoneManager::isTempTooLow()
{
    // Too high takes precedence, so with one tray over its band and another under it only the high
    // guard is true.
    if (bandPaused() || isTempTooHigh())
        return false;
    for (int i = 0; i < m_targetTempsList.size() && i < m_actualTempsList.size(); ++i) {
        if (loadedAt(i) && m_actualTempsList.at(i) < m_targetTempsList.at(i) - m_errorLowTemp) {
            m_lowIndex = i;
            return true;
        }
    }
    return false;
}

bool ZoneManager::isTempOk()
{
    // While paused the zone is neither good nor bad: no reading moves the machine on, unless a
    // probe reads over range.
    if (bandPaused())
        return false;
    return !isTempTooLow() && !isTempTooHigh();
}

bool ZoneManager::isTempTooLowError()
{
    // One loaded tray that is preheating raises the wait from 15 minutes to an hour, except for
    // one customer.
    int delay = 900;
    for (int i = 0; i < m_traysPerZone && i < traysList.size(); ++i) {
        if (loadedAt(i) && traysList.at(i)->get_trayState() == TrayBarSc::TRAY_STATE_PREHEATING
            && m_config.customerId != HoldingConfig::CustomerZor)
            delay = 3600;
    }
    return anyLoaded() && isTempTooLow() && !m_tempRangeErrorDisable && secondsInState() > delay;
}

bool ZoneManager::isTempTooHighError()
{
    return anyLoaded() && isTempTooHigh() && !m_tempRangeErrorDisable && secondsInState() > 900;
}

int ZoneManager::secondsInState()
{
    // Monotonic time, so setting the wall clock neither shortens nor stretches the wait. The
    // division cuts fractions: 900.9 s gives 900, which does not yet pass a test for more than
    // 900.
    return int((KrtClock::instance()->monotonicMs() - m_stateStampMono) / 1000);
}

void ZoneManager::resetTempErrorDisplayTime() { m_stateStampMono = KrtClock::instance()->monotonicMs(); }

// The error guards ask for more than MinTempErrorSecs in the state: the ticks
// before the first that could pass are skipped (one wake-up instead of 900),
// the others come each second on the same phase as before.
void ZoneManager::armTempStatusEval()
{
    // Ticks lie on whole seconds after m_tempStatusTickMono. On entry that equals the stamp, so
    // needed is the full MinTempErrorSecs + 1 seconds; after that tick it is zero or less and the
    // floor of 1 gives one tick a second. The last term covers a late call: 2.3 s past the last
    // tick gives 3, so the delay stays positive.
    const qint64 now = KrtClock::instance()->monotonicMs();
    const qint64 needed = m_stateStampMono + (MinTempErrorSecs + 1) * 1000LL - m_tempStatusTickMono;
    const qint64 ticks = std::max<qint64>(std::max<qint64>(1, (needed + 999) / 1000), (now - m_tempStatusTickMono) / 1000 + 1);
    m_tempStatusEvalTimer.start(int(m_tempStatusTickMono + ticks * 1000 - now));
}

void ZoneManager::tsUnknown_onEntry() { set_tempStatus(ZONE_TEMP_STATUS_UNKNOWN); }

void ZoneManager::tsOK_onEntry()
{
    set_tempError(false);
    set_tempStatus(ZONE_TEMP_STATUS_OK);
    resetTempErrorDisplayTime();
    m_tempStatusEvalTimer.stop();
}

void ZoneManager::tsTooLow_onEntry()
{
    set_tempStatus(ZONE_TEMP_STATUS_TOO_LOW);
    resetTempErrorDisplayTime();
    // Ticks are counted from the moment of entry, so this must come after the stamp is renewed and
    // before the timer is armed.
    m_tempStatusTickMono = m_stateStampMono;
    armTempStatusEval();
}

void ZoneManager::tsTooLow_onExit() { m_tempStatusEvalTimer.stop(); }

void ZoneManager::tsTooLowError_onEntry()
{
    set_tempError(true);
    set_tempStatus(ZONE_TEMP_STATUS_TOO_LOW_ERROR);
    emit zoneErrorInfo(3, 0, m_zoneNumber, m_lowIndex);
    // The trays end their holds as an error first; the flag then disables the
    // zone, which would otherwise end them as a manual cancel.
    emit cancelHoldingDue2Error();
    setErrorFlags(ZE_TEMP_TOO_LOW_ERROR);
}

void ZoneManager::tsTooLowError_onExit()
{
    // The flag goes here, yet tempError stays true until tsOK_onEntry, also when the temperature
    // swings straight to too high.
    clearErrorFlags(ZE_TEMP_TOO_LOW_ERROR);
    emit zoneErrorClearInfo(3, 0, m_zoneNumber, m_lowIndex);
}

void ZoneManager::tsTooHigh_onEntry()
{
    set_tempStatus(ZONE_TEMP_STATUS_TOO_HIGH);
    // Coming straight from too low starts the wait anew; time spent on the other side does not
    // count.
    resetTempErrorDisplayTime();
    m_tempStatusTickMono = m_stateStampMono;
    armTempStatusEval();
}

void ZoneManager::tsTooHigh_onExit() { m_tempStatusEvalTimer.stop(); }

void ZoneManager::tsTooHighError_onEntry()
{
    set_tempError(true);
    set_tempStatus(ZONE_TEMP_STATUS_TOO_HIGH_ERROR);
    emit zoneErrorInfo(3, 1, m_zoneNumber, m_highIndex);
    emit cancelHoldingDue2Error();
    setErrorFlags(ZE_TEMP_TOO_HIGH_ERROR);
}

void ZoneManager::tsTooHighError_onExit()
{
    // Takes back only this bit, so the zone stays disabled if another of the eight faults is still
    // set.
    clearErrorFlags(ZE_TEMP_TOO_HIGH_ERROR);
    emit zoneErrorClearInfo(3, 1, m_zoneNumber, m_highIndex);
}
