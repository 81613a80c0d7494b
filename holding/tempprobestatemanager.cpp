/*
 * Turns raw probe readings into a debounced fault status by means of a state machine. The process
 * functions raise tpsNormal, tpsShorted or tpsOpen, and the transitions built in the constructor
 * act on them. Entering a state publishes its number through set_tps and takes a monotonic stamp;
 * while a suspected fault lasts, errorDelayTimer has the guard compare that stamp with the clock
 * once a second.
 */
#include "tempprobestatemanager.h"

TempProbeStateManager::TempProbeStateManager(QObject *parent) : Qz7StateMachine(parent)
{
    // Repeating, because the guard refuses the early ticks and has to be asked again a second
    // later.
    errorDelayTimer.setInterval(1000);
    errorDelayTimer.setSingleShot(false);

    QState *managerState = newState("managerState", this);
    QState *unknownState = newState("unknownState", managerState);
    QState *ignoreErrorsState = newState("ignoreErrorsState", managerState);
    QState *validState = newState("validState", managerState);
    QState *tooLowState = newState("tooLowState", managerState);
    QState *shortedState = newState("shortedState", managerState);
    QState *tooHighState = newState("tooHighState", managerState);
    QState *openedState = newState("openedState", managerState);
    setInitialState(managerState);
    managerState->setInitialState(unknownState);

    const char *normal = SIGNAL(tpsNormal());
    const char *shorted = SIGNAL(tpsShorted());
    const char *open = SIGNAL(tpsOpen());
    const char *tick = SIGNAL(timeout());
    // No transition leaves ignoreErrorsState, so once it is entered readings no longer change the
    // status.
    newTransition(unknownState, ignoreErrorsState, "t_ignore", "this", this, SIGNAL(ignoreErrorsSignal()));
    newTransition(unknownState, validState, "t_1", "this", this, normal);
    newTransition(unknownState, tooLowState, "t_2", "this", this, shorted);
    newTransition(unknownState, tooHighState, "t_3", "this", this, open);
    newTransition(validState, tooLowState, "t_valid_1", "this", this, shorted);
    newTransition(validState, tooHighState, "t_valid_2", "this", this, open);
    // A further tpsShorted in tooLowState matches no transition, so repeats do not renew the stamp
    // and the 300 s run on from the first one.
    newTransition(tooLowState, shortedState, "t_low_1", "&errorDelayTimer", &errorDelayTimer, tick, "longEnough4Error");
    newTransition(tooLowState, validState, "t_low_2", "this", this, normal);
    newTransition(tooLowState, tooHighState, "t_low_3", "this", this, open);
    newTransition(tooHighState, openedState, "t_high_1", "&errorDelayTimer", &errorDelayTimer, tick, "longEnough4Error");
    newTransition(tooHighState, validState, "t_high2", "this", this, normal);
    newTransition(tooHighState, tooLowState, "t_high3", "this", this, shorted);
    newTransition(shortedState, validState, "t_shorted_1", "this", this, normal);
    // An opposite fault goes through the suspect state again and must last its own 300 s before it
    // counts as an error.
    newTransition(shortedState, tooHighState, "t_shorted_2", "this", this, open);
    newTransition(openedState, validState, "t_opened_1", "this", this, normal);
    newTransition(openedState, tooLowState, "t_opened_2", "this", this, shorted);
}

TempProbeStateManager::~TempProbeStateManager() = default;

void TempProbeStateManager::set_tps(int v)
{
    if (v == m_tps)
        return;
    m_tps = v;
    emit tpsChanged(v);
}

void TempProbeStateManager::set_tpvalue(int v)
{
    if (v == m_tpvalue)
        return;
    m_tpvalue = v;
    emit tpvalueChanged(v);
}

void TempProbeStateManager::set_tpNumber(int v)
{
    if (v == m_tpNumber)
        return;
    m_tpNumber = v;
    emit tpNumberChanged(v);
}

void TempProbeStateManager::set_ignoreErrorsFlag(bool v)
{
    if (v == m_ignoreErrorsFlag)
        return;
    m_ignoreErrorsFlag = v;
    emit ignoreErrorsFlagChanged(v);
}

void TempProbeStateManager::processTcErrorState(ushort itemNumber, ushort err)
{
    // m_tpNumber starts at -1, which no ushort can equal, so reports are dropped until a number is
    // set.
    if (int(itemNumber) != m_tpNumber)
        return;
    if (err == 1)
        emit tpsShorted();
    else if (err == 2)
        emit tpsOpen();
    else
        emit tpsNormal();
}

void TempProbeStateManager::processNewValue(int value)
{
    // -327 counts as shorted, -326 to 326 as normal and 327 or more as open.
    if (value < -326)
        emit tpsShorted();
    else if (value < 327)
        emit tpsNormal();
    else
        emit tpsOpen();
}

bool TempProbeStateManager::longEnough4Error()
{
    // A state entered at 10000 ms passes at the first tick from 310000 ms on.
    return KrtClock::instance()->monotonicMs() - m_stampMono >= 300000;
}

void TempProbeStateManager::stamp() { m_stampMono = KrtClock::instance()->monotonicMs(); }

void TempProbeStateManager::unknownState_onEntry()
{
    set_tps(TPS_UNKNOWN);
    stamp();
    // The flag is looked at on this entry alone, so it must be set before the machine starts.
    if (m_ignoreErrorsFlag)
        emit ignoreErrorsSignal();
}

void TempProbeStateManager::validState_onEntry()
{
    set_tps(TPS_VALID);
    stamp();
}

void TempProbeStateManager::tooLowState_onEntry()
{
    set_tps(TPS_TOO_LOW);
    stamp();
    errorDelayTimer.start(1000);
}

void TempProbeStateManager::tooLowState_onExit() { errorDelayTimer.stop(); }

void TempProbeStateManager::shortedState_onEntry()
{
    set_tps(TPS_SHORTED_ERROR);
    stamp();
    emit tpsShortedError();
}

void TempProbeStateManager::tooHighState_onEntry()
{
    set_tps(TPS_TOO_HIGH);
    stamp();
    errorDelayTimer.start(1000);
}

void TempProbeStateManager::tooHighState_onExit() { errorDelayTimer.stop(); }

void TempProbeStateManager::openedState_onEntry()
{
    set_tps(TPS_OPEN_ERROR);
    stamp();
    emit tpsOpenError();
}
