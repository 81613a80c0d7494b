/*
 * Declares a state machine that watches one probe and offers its status as properties. Readings
 * enter through the process slots, come back to the machine as tpsNormal, tpsShorted or tpsOpen,
 * and the entry slots of the states then set tps. A fault that has lasted long enough is announced
 * on entry by tpsShortedError or tpsOpenError.
 */
#pragma once
// Debounces one temperature probe's fault status: shorted or open counts as a
// probe error only once it has been reported for 300 s.
#include "krtclock.h"
#include "qz7statemachine.h"

class TempProbeStateManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int tps READ get_tps WRITE set_tps NOTIFY tpsChanged)
    Q_PROPERTY(int tpvalue READ get_tpvalue WRITE set_tpvalue NOTIFY tpvalueChanged)
    Q_PROPERTY(int tpNumber READ get_tpNumber WRITE set_tpNumber NOTIFY tpNumberChanged)
    Q_PROPERTY(bool ignoreErrorsFlag READ get_ignoreErrorsFlag WRITE set_ignoreErrorsFlag NOTIFY ignoreErrorsFlagChanged)
public:
    // 1 and 3 are suspected faults still being timed, 2 and 4 the same faults once confirmed.
    enum TempProbeStates_enum {
        TPS_UNKNOWN = -1,
        TPS_VALID = 0,
        TPS_TOO_LOW = 1,
        TPS_SHORTED_ERROR = 2,
        TPS_TOO_HIGH = 3,
        TPS_OPEN_ERROR = 4
    };
    Q_ENUM(TempProbeStates_enum)
    enum TempProbeValues_enum { TPV_SHORTED = -327, TPV_NORMAL = 0, TPV_OPEN = 327 };
    Q_ENUM(TempProbeValues_enum)

    explicit TempProbeStateManager(QObject *parent = nullptr);
    ~TempProbeStateManager() override;

    int get_tps() const { return m_tps; }
    int get_tpvalue() const { return m_tpvalue; }
    int get_tpNumber() const { return m_tpNumber; }
    bool get_ignoreErrorsFlag() const { return m_ignoreErrorsFlag; }

public slots:
    // Writing tps changes the published number alone; the machine stays in its state.
    void set_tps(int v);
    void set_tpvalue(int v);
    void set_tpNumber(int v);
    void set_ignoreErrorsFlag(bool v);

    void processTcErrorState(ushort itemNumber, ushort err);
    void processNewValue(int value);
    // Guard given to newTransition by name as a string, so a rename must reach the constructor
    // too.
    bool longEnough4Error();

    // These slots bear the state names passed to newState plus _onEntry or _onExit; keep the two
    // in step.
    void managerState_onEntry() {}
    void managerState_onExit() {}
    void unknownState_onEntry();
    void unknownState_onExit() {}
    void ignoreErrorsState_onEntry() {}
    void ignoreErrorsState_onExit() {}
    void validState_onEntry();
    void validState_onExit() {}
    void tooLowState_onEntry();
    void tooLowState_onExit();
    void shortedState_onEntry();
    void shortedState_onExit() {}
    void tooHighState_onEntry();
    void tooHighState_onExit();
    void openedState_onEntry();
    void openedState_onExit() {}

signals:
    void tpsChanged(int value);
    void tpvalueChanged(int value);
    void tpNumberChanged(int value);
    void ignoreErrorsFlagChanged(bool value);
    void tpsNormal();
    void tpsShorted();
    void tpsOpen();
    void ignoreErrorsSignal();
    void tpsShortedError();
    void tpsOpenError();

private:
    void stamp();

    KrtTimer errorDelayTimer;
    qint64 m_stampMono = 0; // monotonic: a clock set must not shorten the 300 s
    int m_tps = TPS_UNKNOWN;
    int m_tpvalue = -1;
    int m_tpNumber = -1;
    bool m_ignoreErrorsFlag = false;
};
