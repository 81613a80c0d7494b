/*
 * Keeps the whole state of a zone in one object driven by a state machine: values come in through
 * setters and update slots, are stored in the members behind the properties, and go out again as
 * change signals. One family of state handlers follows the day part and another the temperature
 * status, and both work on the same members. Trays report their wanted temperatures and fan speeds
 * through the two FromTray slots, while measured values arrive by zone and index. The trays load
 * from the menu held here, so it has to be in place before they load.
 */
#pragma once
// One holding zone: creates its trays, moves them to a new day part when they
// allow it, derives set-points and fan targets from their products, runs eco
// mode and heat-off, and supervises the zone temperature.
#include "holdinginputs.h"
#include "krtclock.h"
#include "krtproperty.h"
#include "qz7statemachine.h"
#include "trayinfo.h"

#include <QList>
#include <QString>

// A forward declaration is enough for the pointers used here; code that calls into a tray must
// include the tray's own header.
class TrayBarSc;

class ZoneManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int zoneNumber READ get_zoneNumber WRITE set_zoneNumber NOTIFY zoneNumberChanged)
    Q_PROPERTY(int traysPerZone READ get_traysPerZone WRITE set_traysPerZone NOTIFY traysPerZoneChanged)
    Q_PROPERTY(int tempHandling READ get_tempHandling WRITE set_tempHandling NOTIFY tempHandlingChanged)
    Q_PROPERTY(int tempLayout READ get_tempLayout WRITE set_tempLayout NOTIFY tempLayoutChanged)
    Q_PROPERTY(bool mirrorFlag READ get_mirrorFlag WRITE set_mirrorFlag NOTIFY mirrorFlagChanged)
    Q_PROPERTY(QList<QObject *> traysListProperty READ get_traysListProperty NOTIFY traysListPropertyChanged)
    Q_PROPERTY(QList<int> actualTempsList READ get_actualTempsList NOTIFY actualTempsListChanged)
    Q_PROPERTY(QList<int> targetTempsList READ get_targetTempsList NOTIFY targetTempsListChanged)
    Q_PROPERTY(QList<int> actualFansList READ get_actualFansList NOTIFY actualFansListChanged)
    Q_PROPERTY(QList<int> targetFansList READ get_targetFansList NOTIFY targetFansListChanged)
    Q_PROPERTY(int currentDayPart READ get_currentDayPart WRITE set_currentDayPart NOTIFY currentDayPartChanged)
    Q_PROPERTY(int nextDayPart READ get_nextDayPart WRITE set_nextDayPart NOTIFY nextDayPartChanged)
    Q_PROPERTY(int zState READ get_zState WRITE set_zState NOTIFY zStateChanged)
    Q_PROPERTY(int actualTemp READ get_actualTemp WRITE set_actualTemp NOTIFY actualTempChanged)
    Q_PROPERTY(int tempStatus READ get_tempStatus WRITE set_tempStatus NOTIFY tempStatusChanged)
    Q_PROPERTY(bool tempError READ get_tempError WRITE set_tempError NOTIFY tempErrorChanged)
    Q_PROPERTY(bool disabledFlag READ get_disabledFlag WRITE set_disabledFlag NOTIFY disabledFlagChanged)
    Q_PROPERTY(QString disableReason READ get_disableReason WRITE set_disableReason NOTIFY disableReasonChanged)
    Q_PROPERTY(uint errorFlags READ get_errorFlags WRITE set_errorFlags NOTIFY errorFlagsChanged)
    Q_PROPERTY(bool donePreheating READ get_donePreheating WRITE set_donePreheating NOTIFY donePreheatingChanged)
    Q_PROPERTY(int errorHighTemp READ get_errorHighTemp WRITE set_errorHighTemp NOTIFY errorHighTempChanged)
    Q_PROPERTY(int errorLowTemp READ get_errorLowTemp WRITE set_errorLowTemp NOTIFY errorLowTempChanged)
    Q_PROPERTY(uint tpStatus READ get_tpStatus WRITE set_tpStatus NOTIFY tpStatusChanged)
    Q_PROPERTY(bool tempRangeErrorDisable READ get_tempRangeErrorDisable WRITE set_tempRangeErrorDisable NOTIFY tempRangeErrorDisableChanged)
    Q_PROPERTY(bool ecoModeEnabled READ get_ecoModeEnabled WRITE set_ecoModeEnabled NOTIFY ecoModeEnabledChanged)
    Q_PROPERTY(bool heatOffEnabled READ get_heatOffEnabled WRITE set_heatOffEnabled NOTIFY heatOffEnabledChanged)
    Q_PROPERTY(bool suggestEcoModeEnable READ get_suggestEcoModeEnable WRITE set_suggestEcoModeEnable NOTIFY suggestEcoModeEnableChanged)
    Q_PROPERTY(bool activelyHolding READ get_activelyHolding WRITE set_activelyHolding NOTIFY activelyHoldingChanged)
    // Inputs from the settings and the cabinet (wired by the application object).
    Q_PROPERTY(int ecoShelfHeatMode READ get_ecoShelfHeatMode WRITE set_ecoShelfHeatMode NOTIFY ecoShelfHeatModeChanged)
    Q_PROPERTY(int ecoShelfHeatTemp READ get_ecoShelfHeatTemp WRITE set_ecoShelfHeatTemp NOTIFY ecoShelfHeatTempChanged)
    Q_PROPERTY(int ecoActivateMode READ get_ecoActivateMode WRITE set_ecoActivateMode NOTIFY ecoActivateModeChanged)
    Q_PROPERTY(int ecoActivateTimeout READ get_ecoActivateTimeout WRITE set_ecoActivateTimeout NOTIFY ecoActivateTimeoutChanged)
    Q_PROPERTY(bool cleaningMode READ get_cleaningMode WRITE set_cleaningMode NOTIFY cleaningModeChanged)
public:
    // ZONE_STATE_MAX is 3, the number of real states before it, and is not a state itself. The
    // start value 0 of m_zState is ZONE_STATE_UNASSIGNED.
    enum ZoneState_enum { ZONE_STATE_UNASSIGNED = 0, ZONE_STATE_MOVE_2_DAYPART, ZONE_STATE_ON_DAYPART, ZONE_STATE_MAX };
    // Q_ENUM makes the names known to the meta-object, but the zState property is a plain int, so
    // the numeric order is what bindings see and must not be shuffled.
    Q_ENUM(ZoneState_enum)
    enum ZoneTempStatus_enum {
        // Zero means not yet judged, which differs from OK, so a new zone does not report a good
        // temperature before one was evaluated.
        ZONE_TEMP_STATUS_UNKNOWN = 0,
        ZONE_TEMP_STATUS_OK,
        // Each direction has two stages, a plain deviation and an error: 2 and 3 for low, 4 and 5
        // for high. The stages exclude each other, because a single int holds the status.
        ZONE_TEMP_STATUS_TOO_LOW,
        ZONE_TEMP_STATUS_TOO_LOW_ERROR,
        ZONE_TEMP_STATUS_TOO_HIGH,
        ZONE_TEMP_STATUS_TOO_HIGH_ERROR
    };
    Q_ENUM(ZoneTempStatus_enum)
    enum ZoneTpsBitMask_enum { ZONE_TPS_OK = 0, ZONE_TPS_SHORTED = 1, ZONE_TPS_OPEN = 2 };
    // These are bits, so shorted and open could both be set, giving 1 | 2 = 3; test them with a
    // mask, not by equality.
    Q_ENUM(ZoneTpsBitMask_enum)
    enum ZoneErrorFlags_enum {
        // Each flag has its own bit, so several errors fit in one uint: a low-temperature error
        // with a sensor error is 1 | 128 = 129, and taking out bit 1 leaves 128. A new flag needs
        // the next free power of two, 256.
        ZE_TEMP_TOO_LOW_ERROR = 1,
        ZE_TEMP_TOO_HIGH_ERROR = 2,
        ZE_TEMP_B_TOO_LOW_ERROR = 4,
        ZE_TEMP_B_TOO_HIGH_ERROR = 8,
        // The three communication losses have separate bits and can stand together, as 16 | 32 |
        // 64 = 112.
        ZE_IO_COMM_LOSS = 16,
        ZE_PRIMARY_IO_COMM_LOSS = 32,
        ZE_PRIMARY_UI_COMM_LOSS = 64,
        ZE_TEMP_SENSOR_ERROR = 128
    };
    Q_ENUM(ZoneErrorFlags_enum)

    // `dpmgr`: the day-part store, handed to the trays for its signals.
    ZoneManager(int zoneNumber, int traysPerZone, QObject *dpmgr, int tempHandling, int tempLayout, bool mirror,
                const HoldingConfig &config, QObject *parent = nullptr);
    ~ZoneManager() override;

    // The reference points into this zone and is valid only as long as the zone lives.
    const HoldingConfig &config() const { return m_config; }
    // Do not keep references to parts of the menu across set_holdingMenu, which assigns over the
    // same object. That assignment emits no signal, so trays that already loaded are not told by
    // it.
    const HoldingMenu &holdingMenu() const { return m_menu; }
    // The products and day-part layouts the trays load from; replaced whenever
    // the menu or the day parts change.
    void set_holdingMenu(const HoldingMenu &menu) { m_menu = menu; }

    int get_zoneNumber() const { return m_zoneNumber; }
    int get_traysPerZone() const { return m_traysPerZone; }
    int get_tempHandling() const { return m_tempHandling; }
    int get_tempLayout() const { return m_tempLayout; }
    bool get_mirrorFlag() const { return m_mirrorFlag; }
    // The conversion to QObject pointers needs the full tray type, which this header lacks, so the
    // body cannot be inline here.
    QList<QObject *> get_traysListProperty() const;
    // The list is a copy, but its pointers lead to the zone's own trays: removing an entry from
    // the copy leaves the zone unchanged, while changing a tray does not.
    QList<TrayBarSc *> get_traysList() const { return traysList; }
    // The four lists are returned by value, so a caller can edit its result without touching the
    // zone; Qt shares the data until one side writes.
    QList<int> get_actualTempsList() const { return m_actualTempsList; }
    QList<int> get_targetTempsList() const { return m_targetTempsList; }
    QList<int> get_actualFansList() const { return m_actualFansList; }
    QList<int> get_targetFansList() const { return m_targetFansList; }
    int get_currentDayPart() const { return m_currentDayPart; }
    // No property or change signal goes with the previous day part, so a reader must fetch it when
    // needed and cannot bind to it.
    int get_prevDayPart() const { return m_prevDayPart; }
    int get_nextDayPart() const { return m_nextDayPart; }
    int get_zState() const { return m_zState; }
    int get_actualTemp() const { return m_actualTemp; }
    int get_tempStatus() const { return m_tempStatus; }
    bool get_tempError() const { return m_tempError; }
    bool get_disabledFlag() const { return m_disabledFlag; }
    QString get_disableReason() const { return m_disableReason; }
    uint get_errorFlags() const { return m_errorFlags; }
    bool get_donePreheating() const { return m_donePreheating; }
    int get_errorHighTemp() const { return m_errorHighTemp; }
    int get_errorLowTemp() const { return m_errorLowTemp; }
    uint get_tpStatus() const { return m_tpStatus; }
    bool get_tempRangeErrorDisable() const { return m_tempRangeErrorDisable; }
    bool get_ecoModeEnabled() const { return m_ecoModeEnabled; }
    bool get_heatOffEnabled() const { return m_heatOffEnabled; }
    bool get_suggestEcoModeEnable() const { return m_suggestEcoModeEnable; }
    bool get_activelyHolding() const { return m_activelyHolding; }
    int get_ecoShelfHeatMode() const { return m_ecoShelfHeatMode; }
    int get_ecoShelfHeatTemp() const { return m_ecoShelfHeatTemp; }
    int get_ecoActivateMode() const { return m_ecoActivateMode; }
    int get_ecoActivateTimeout() const { return m_ecoActivateTimeout; }
    bool get_cleaningMode() const { return m_cleaningMode; }
    // Like the two index getters below, this value has no change signal; a caller sees only the
    // value at the moment of the call.
    int get_ecoCountdown() const { return m_ecoCountdown; }
    int get_lowIndex() const { return m_lowIndex; }
    int get_highIndex() const { return m_highIndex; }

public slots:
    // The macro receives just a type and a name, so the setter, member and signal names hang on
    // that one word. A new property needs matching spelling in its declaration, its m_ member and
    // its Changed signal.
    KRT_CHANGE_SETTER(int, zoneNumber)
    KRT_CHANGE_SETTER(int, traysPerZone)
    KRT_CHANGE_SETTER(int, tempHandling)
    KRT_CHANGE_SETTER(int, tempLayout)
    KRT_CHANGE_SETTER(bool, mirrorFlag)
    void set_currentDayPart(int v);
    // Written out by hand like set_currentDayPart and set_actualTemp, so read the three bodies
    // before replacing one with the macro.
    void set_nextDayPart(int v);
    KRT_CHANGE_SETTER(int, zState)
    void set_actualTemp(int v);
    KRT_CHANGE_SETTER(int, tempStatus)
    KRT_CHANGE_SETTER(bool, tempError)
    KRT_CHANGE_SETTER(bool, disabledFlag)
    KRT_CHANGE_SETTER(const QString &, disableReason)
    KRT_CHANGE_SETTER(uint, errorFlags)
    KRT_CHANGE_SETTER(bool, donePreheating)
    KRT_CHANGE_SETTER(int, errorHighTemp)
    KRT_CHANGE_SETTER(int, errorLowTemp)
    KRT_CHANGE_SETTER(uint, tpStatus)
    KRT_CHANGE_SETTER(bool, tempRangeErrorDisable)
    KRT_CHANGE_SETTER(bool, ecoModeEnabled)
    KRT_CHANGE_SETTER(bool, heatOffEnabled)
    KRT_CHANGE_SETTER(bool, suggestEcoModeEnable)
    KRT_CHANGE_SETTER(bool, activelyHolding)
    KRT_CHANGE_SETTER(int, ecoShelfHeatMode)
    KRT_CHANGE_SETTER(int, ecoShelfHeatTemp)
    KRT_CHANGE_SETTER(int, ecoActivateMode)
    KRT_CHANGE_SETTER(int, ecoActivateTimeout)
    KRT_CHANGE_SETTER(bool, cleaningMode)

    void setErrorFlags(uint bits);
    // The argument is a mask, as in setErrorFlags: 1 | 2 = 3 names the low and the high
    // temperature error in one call.
    void clearErrorFlags(uint bits);
    void reEmitErrorFlags();
    void updateDisableReason(uint flags);
    void updateZoneTargetTempFromTray(int value);
    // Only the value is passed, not the tray it came from, so the receiver has to learn the tray
    // by another way.
    void updateZoneTargetFanSpeedFromTray(int value);
    void set_actualTempN(int zone, int tempIdx, int actualTemp);
    void set_actualFanSpeedN(int zone, int idx, int actualFanSpeed);
    void updateZoneOperationMode();
    void autoEcoEnableScan();
    void cancelSuggetEcoMode();
    void updateTrayBarHoldingInfo(trayInfo ti);
    void updateTrayBarHoldingInfoMirror(int bin);
    void processDaypartUpdate(int dayPart);
    void nextDayPartForced();
    void restoreZoneDayPart(int zone, int dayPart);
    void restateTargetTemp() {}
    void processNextDayPartAssigned() {}
    void signalIfZoneBinsOk2move();

    // Guards.
    bool differentNextDayPart();
    // The five temperature guards mirror the judged statuses: OK, then a plain and an error guard
    // for each direction. ZONE_TEMP_STATUS_UNKNOWN has no guard of its own.
    bool isTempOk();
    bool isTempTooLow();
    bool isTempTooHigh();
    bool isTempTooLowError();
    bool isTempTooHighError();
    int secondsInState();
    void resetTempErrorDisplayTime();

    // States.
    void s1_onEntry() {}
    void s1_onExit() {}
    // An empty handler means that entering or leaving this state has no action of its own; the
    // work sits in the handlers that have bodies elsewhere.
    void dayparts_onEntry() {}
    void dayparts_onExit() {}
    void mirroredZone_onEntry() {}
    void mirroredZone_onExit() {}
    void unassigned_onEntry();
    void unassigned_onExit() {}
    void move2DayPart_onEntry();
    // This is the one day-part state with work on both entry and exit, so check a change to one of
    // them against the other.
    void move2DayPart_onExit();
    void onDayPart_onEntry();
    void onDayPart_onExit() {}
    void tempStatus_onEntry() {}
    void tempStatus_onExit() {}
    void tsUnknown_onEntry();
    void tsUnknown_onExit() {}
    void tsOK_onEntry();
    void tsOK_onExit() {}
    void tsTooLow_onEntry();
    // The four out-of-range states act on leaving as well as on entry, whereas leaving tsUnknown
    // or tsOK does nothing.
    void tsTooLow_onExit();
    void tsTooLowError_onEntry();
    void tsTooLowError_onExit();
    void tsTooHigh_onEntry();
    void tsTooHigh_onExit();
    void tsTooHighError_onEntry();
    void tsTooHighError_onExit();

signals:
    void zoneNumberChanged(int value);
    void traysPerZoneChanged(int value);
    void tempHandlingChanged(int value);
    void tempLayoutChanged(int value);
    void mirrorFlagChanged(bool value);
    void traysListPropertyChanged();
    void actualTempsListChanged();
    void targetTempsListChanged();
    void actualFansListChanged();
    void targetFansListChanged();
    void currentDayPartChanged(int value);
    void nextDayPartChanged(int value);
    void zStateChanged(int value);
    void actualTempChanged(int value);
    void tempStatusChanged(int value);
    void tempErrorChanged(bool value);
    void disabledFlagChanged(bool value);
    void disableReasonChanged(const QString &value);
    void errorFlagsChanged(uint value);
    void donePreheatingChanged(bool value);
    void errorHighTempChanged(int value);
    void errorLowTempChanged(int value);
    void tpStatusChanged(uint value);
    void tempRangeErrorDisableChanged(bool value);
    void ecoModeEnabledChanged(bool value);
    void heatOffEnabledChanged(bool value);
    void suggestEcoModeEnableChanged(bool value);
    void activelyHoldingChanged(bool value);
    void ecoShelfHeatModeChanged(int value);
    void ecoShelfHeatTempChanged(int value);
    void ecoActivateModeChanged(int value);
    void ecoActivateTimeoutChanged(int value);
    void cleaningModeChanged(bool value);

    // From here on the signals are events rather than property changes, so a receiver connected
    // too late cannot read the missed event back from a property.
    void checkForWaitState();
    void movingToAnotherDayPart();
    void forceDayPartReload();
    void bothBinsOk2move();
    void binStateChanged(int state);
    // The raising and the clearing signal carry the same four ints in the same order. The compiler
    // cannot notice swapped codes, so keep both emissions in step.
    void zoneErrorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void zoneErrorClearInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void cancelHoldingDue2Error();
    void resetTempError();
    void exitPreheatSignal();
    // Stand for the cabinet's senders to the other display.
    void requestZoneEcoModeToRemoteDisplay(int zone, bool on);
    void requestSuggestEcoModeToRemoteDisplay(int zone, bool on);

private:
    void buildMachine();
    bool bandPaused() const;
    // Takes a position, not a tray number or pointer; the four query helpers around it are const
    // and leave the zone's members as they are.
    bool loadedAt(int i) const;
    bool anyLoaded() const;
    TrayBarSc *sendingTray() const;
    void targetsFrom(const TrayBarSc *tray, bool all);

    HoldingConfig m_config;
    HoldingMenu m_menu;
    // Typed as a bare QObject, so without a cast its signals can be connected only by name, and a
    // misspelled name shows up at run time, not when compiling.
    QObject *m_dpmgr = nullptr;
    QList<TrayBarSc *> traysList;
    KrtTimer waitingTimer;
    void armTempStatusEval();
    KrtTimer m_tempStatusEvalTimer;
    qint64 m_tempStatusTickMono = 0; // its last tick: the next ones keep this phase
    // 900 seconds are 15 minutes, and the one constant serves both the low and the high direction.
    static constexpr int MinTempErrorSecs = 900; // the shortest delay of either error
    KrtTimer m_targetDebounce;
    // Unlike the timers held by value, this one is null until it is created, so test the pointer
    // before use.
    KrtTimer *m_ecoScanTimer = nullptr;
    // Starts at -1 so that having no countdown stays distinct from a count of 0.
    int m_ecoCountdown = -1;
    // Until the first stamp is stored the value is 0, and a difference taken then would measure
    // from the clock's origin, not from a state's entry.
    qint64 m_stateStampMono = 0; // elapsed time is measured monotonic: a clock set must not raise errors
    // Both positions start at 0, which is no valid index while the lists are still empty.
    int m_lowIndex = 0;
    int m_highIndex = 0;

    int m_zoneNumber = 0;
    int m_traysPerZone = 0;
    int m_tempHandling = 0;
    int m_tempLayout = 0;
    bool m_mirrorFlag = false;
    // The four lists start empty, so check the size before indexing. They have no setter, so code
    // that changes an element must also emit the list's own signal, or bindings keep showing the
    // old values.
    QList<int> m_actualTempsList;
    QList<int> m_targetTempsList;
    QList<int> m_actualFansList;
    QList<int> m_targetFansList;
    // Previous, current and next day part all start at 0, so comparing them finds no difference
    // until one is set.
    int m_currentDayPart = 0;
    int m_prevDayPart = 0;
    int m_nextDayPart = 0;
    int m_zState = 0;
    // Starts at -1, so a first reading of 0 still counts as a change from the start value.
    int m_actualTemp = -1;
    int m_tempStatus = 0;
    bool m_tempError = false;
    bool m_disabledFlag = false;
    QString m_disableReason;
    uint m_errorFlags = 0;
    bool m_donePreheating = false;
    // High and low start equal at 10 but have separate setters, so code must not assume that the
    // two sides stay the same.
    int m_errorHighTemp = 10;
    int m_errorLowTemp = 10;
    uint m_tpStatus = 0;
    bool m_tempRangeErrorDisable = false;
    bool m_ecoModeEnabled = false;
    bool m_heatOffEnabled = false;
    bool m_suggestEcoModeEnable = false;
    bool m_activelyHolding = false;
    int m_ecoShelfHeatMode = 0;
    int m_ecoShelfHeatTemp = 0;
    int m_ecoActivateMode = 0;
    // Like the other settings inputs, this keeps its default until the application object writes
    // it: 60 here, 0 or false for the others.
    int m_ecoActivateTimeout = 60;
    bool m_cleaningMode = false;
};

