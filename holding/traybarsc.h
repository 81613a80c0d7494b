/*
 * Runs the hold of one tray as a state machine and exposes its values as properties that a QML
 * display can bind to. Signals such as userClicked, trayRemoved and holdTimeExpired are the
 * triggers, and the entry and exit slots hold the work of each state. The countdown is kept as a
 * deadline on a monotonic clock, so the remaining time is worked out when it is read. The end of a
 * hold is handled in steps: a note slot records the reason, the data of the hold is put aside, and
 * the stop notice goes out after the transition's actions.
 */
#pragma once
// Holding timer of one tray (bin): preheating, ready-to-hold, holding with its
// countdown and warning period, discard, waiting for a day-part change and the
// hold-off of eco, heat-off and cleaning.
#include "holdinginputs.h"
#include "krtclock.h"
#include "krtproperty.h"
#include "qz7statemachine.h"
#include "trayinfo.h"

#include <QString>
#include <QVariant>

// A forward declaration is enough because only pointers to the class are used here. Code that
// calls into the zone has to include its header itself.
class ZoneManager;

// The properties tempWarning and panIdStr have no WRITE accessor, so QML can read and bind them
// but cannot assign them.
class TrayBarSc : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int trayState READ get_trayState WRITE set_trayState NOTIFY trayStateChanged)
    Q_PROPERTY(bool assigned READ get_assigned WRITE set_assigned NOTIFY assignedChanged)
    Q_PROPERTY(QString productName READ get_productName WRITE set_productName NOTIFY productNameChanged)
    Q_PROPERTY(QString productAb READ get_productAb WRITE set_productAb NOTIFY productAbChanged)
    Q_PROPERTY(QString productAb8 READ get_productAb8 WRITE set_productAb8 NOTIFY productAb8Changed)
    Q_PROPERTY(bool holding READ get_holding WRITE set_holding NOTIFY holdingChanged)
    Q_PROPERTY(int holdTime READ get_holdTime WRITE set_holdTime NOTIFY holdTimeChanged)
    Q_PROPERTY(int holdTimePreSet READ get_holdTimePreSet WRITE set_holdTimePreSet NOTIFY holdTimePreSetChanged)
    Q_PROPERTY(int remainingTime READ get_remainingTime WRITE set_remainingTime NOTIFY remainingTimeChanged)
    Q_PROPERTY(int warningTime READ get_warningTime WRITE set_warningTime NOTIFY warningTimeChanged)
    Q_PROPERTY(int restoreTime READ get_restoreTime WRITE set_restoreTime NOTIFY restoreTimeChanged)
    Q_PROPERTY(int panSize READ get_panSize WRITE set_panSize NOTIFY panSizeChanged)
    Q_PROPERTY(QString panSizeX READ get_panSizeX WRITE set_panSizeX NOTIFY panSizeXChanged)
    Q_PROPERTY(int holdTemperature READ get_holdTemperature WRITE set_holdTemperature NOTIFY holdTemperatureChanged)
    Q_PROPERTY(int lowerTemperature READ get_lowerTemperature WRITE set_lowerTemperature NOTIFY lowerTemperatureChanged)
    Q_PROPERTY(int upperTemperature READ get_upperTemperature WRITE set_upperTemperature NOTIFY upperTemperatureChanged)
    Q_PROPERTY(int actualTemperature READ get_actualTemperature WRITE set_actualTemperature NOTIFY actualTemperatureChanged)
    Q_PROPERTY(int holdOffTemperature READ get_holdOffTemperature WRITE set_holdOffTemperature NOTIFY holdOffTemperatureChanged)
    Q_PROPERTY(int actualFanSpeed READ get_actualFanSpeed WRITE set_actualFanSpeed NOTIFY actualFanSpeedChanged)
    Q_PROPERTY(int targetFanSpeed READ get_targetFanSpeed WRITE set_targetFanSpeed NOTIFY targetFanSpeedChanged)
    Q_PROPERTY(int lidType READ get_lidType WRITE set_lidType NOTIFY lidTypeChanged)
    Q_PROPERTY(int bottomType READ get_bottomType WRITE set_bottomType NOTIFY bottomTypeChanged)
    Q_PROPERTY(int productId READ get_productId WRITE set_productId NOTIFY productIdChanged)
    Q_PROPERTY(int binNumber READ get_binNumber WRITE set_binNumber NOTIFY binNumberChanged)
    Q_PROPERTY(bool useBin READ get_useBin WRITE set_useBin NOTIFY useBinChanged)
    Q_PROPERTY(int groupID READ get_groupID WRITE set_groupID NOTIFY groupIDChanged)
    Q_PROPERTY(int groupIndex READ get_groupIndex WRITE set_groupIndex NOTIFY groupIndexChanged)
    Q_PROPERTY(QVariant groupPList READ get_groupPList WRITE set_groupPList NOTIFY groupPListChanged)
    Q_PROPERTY(qulonglong panId READ get_panId WRITE set_panId NOTIFY panIdChanged)
    Q_PROPERTY(QString panIdStr READ get_panIdStr NOTIFY panIdStrChanged)
    Q_PROPERTY(int warningReason READ get_warningReason WRITE set_warningReason NOTIFY warningReasonChanged)
    // While holding: 0 the zone is in its band, 1 too low, 2 too high.
    Q_PROPERTY(int tempWarning READ get_tempWarning NOTIFY tempWarningChanged)
    Q_PROPERTY(QString timerBackColor READ get_timerBackColor WRITE set_timerBackColor NOTIFY timerBackColorChanged)
    Q_PROPERTY(QString timerForeColor READ get_timerForeColor WRITE set_timerForeColor NOTIFY timerForeColorChanged)
    Q_PROPERTY(int heatTime READ get_heatTime WRITE set_heatTime NOTIFY heatTimeChanged)
    // The last hold was ended by a message from outside (another cabinet, the cloud).
    Q_PROPERTY(bool movedOut READ get_movedOut WRITE set_movedOut NOTIFY movedOutChanged)
public:
    // The property trayState is a plain int, so these numbers are what its readers compare with.
    // They count up from 0: UNASSIGNED is 1, HOLDING 5, WARNING 7 and HOLDINGOFF 10. A new value
    // put in the middle shifts the ones after it, so add it at the end.
    enum TrayState_enum {
        TRAY_STATE_NULL = 0,
        TRAY_STATE_UNASSIGNED,
        TRAY_STATE_ASSIGNED,
        TRAY_STATE_PREHEATING,
        TRAY_STATE_READY2HOLD,
        TRAY_STATE_HOLDING,
        TRAY_STATE_STANDARD,
        TRAY_STATE_WARNING,
        TRAY_STATE_DISCARD,
        TRAY_STATE_WAITING,
        TRAY_STATE_HOLDINGOFF
    };
    // Makes the names known to the meta-object system, so that QML and debug output can use them
    // in place of bare numbers. The macro has to stand after the enum it names.
    Q_ENUM(TrayState_enum)
    enum HoldActivity_enum {
        // The values run from 0 to 6 and so fit the single byte that trayInfo has for
        // holdActivity. Keep the numbers stable: a record that carries one has no other hint of
        // its meaning.
        HOLD_ACTIVITY_STOPPED = 0,
        HOLD_ACTIVITY_PRODUCT_CHANGED,
        HOLD_ACTIVITY_STARTED,
        HOLD_ACTIVITY_RESTORED,
        HOLD_ACTIVITY_NFC_STARTED,
        HOLD_ACTIVITY_DISCARD,
        HOLD_ACTIVITY_REFRESH
    };
    Q_ENUM(HoldActivity_enum)

    // For the QML type registration only: builds no states.
    explicit TrayBarSc(QObject *parent = nullptr);
    // `dpmgr` is the day-part store (signals nextDayPartChanged(int) and
    // newDayPartDefinition(int)); the configuration is the zone's.
    TrayBarSc(QObject *dpmgr, ZoneManager *zone, int binNumber, QObject *parent = nullptr);
    ~TrayBarSc() override;

    int get_trayState() const { return m_trayState; }
    bool get_assigned() const { return m_assigned; }
    QString get_productName() const { return m_productName; }
    QString get_productAb() const { return m_productAb; }
    QString get_productAb8() const { return m_productAb8; }
    bool get_holding() const { return m_holding; }
    int get_holdTime() const { return m_holdTime; }
    int get_holdTimePreSet() const { return m_holdTimePreSet; }
    // While the countdown runs this is the deadline minus now, whole seconds
    // rounded up: never more than the food really has left plus under a second.
    int get_remainingTime() const;
    int get_warningTime() const { return m_warningTime; }
    int get_restoreTime() const { return m_restoreTime; }
    int get_panSize() const { return m_panSize; }
    QString get_panSizeX() const { return m_panSizeX; }
    int get_holdTemperature() const { return m_holdTemperature; }
    int get_lowerTemperature() const { return m_lowerTemperature; }
    int get_upperTemperature() const { return m_upperTemperature; }
    int get_actualTemperature() const { return m_actualTemperature; }
    int get_holdOffTemperature() const { return m_holdOffTemperature; }
    int get_actualFanSpeed() const { return m_actualFanSpeed; }
    int get_targetFanSpeed() const { return m_targetFanSpeed; }
    int get_lidType() const { return m_lidType; }
    int get_bottomType() const { return m_bottomType; }
    int get_productId() const { return m_productId; }
    int get_binNumber() const { return m_binNumber; }
    bool get_useBin() const { return m_useBin; }
    bool get_movedOut() const { return m_movedOut; }
    int get_groupID() const { return m_groupID; }
    int get_groupIndex() const { return m_groupIndex; }
    QVariant get_groupPList() const { return m_groupPList; }
    qulonglong get_panId() const { return m_panId; }
    QString get_panIdStr() const { return m_panIdStr; }
    int get_warningReason() const { return m_warningReason; }
    int get_tempWarning() const { return m_tempWarning; }
    QString get_timerBackColor() const { return m_timerBackColor; }
    QString get_timerForeColor() const { return m_timerForeColor; }
    int get_heatTime() const { return m_heatTime; }

    // Returns a copy, so the caller holds a snapshot that later changes of the tray do not touch.
    trayInfo get_holdingRecord() const { return holdingRecord; }
    bool get_restoringHolding() const { return restoringHolding; }
    qint64 get_preheatStartSecs() const { return preheatStartSecs; }
    QString get_lastPanIdStr() const { return lastPanIdStr; }
    // Returns a QObject pointer because a QML call can handle that type. The conversion from
    // ZoneManager needs the complete class, which this header does not have, so the body cannot be
    // inline as in zone().
    Q_INVOKABLE QObject *getZone() const;
    ZoneManager *zone() const { return m_zonemgr; }

    // Whole seconds rounded up (towards +infinity), for negative values too.
    static qint64 ceilSeconds(qint64 ms);

public slots:
    // The macro takes the type and the name of the property, and the setter it produces must be
    // called set_ plus that name, since the WRITE entries and the FromMaster slots rely on it.
    // Setters that are declared by hand in this list do not use the macro.
    KRT_CHANGE_SETTER(int, trayState)
    KRT_CHANGE_SETTER(bool, assigned)
    KRT_CHANGE_SETTER(const QString &, productName)
    KRT_CHANGE_SETTER(const QString &, productAb)
    KRT_CHANGE_SETTER(const QString &, productAb8)
    KRT_CHANGE_SETTER(bool, holding)
    KRT_CHANGE_SETTER(int, holdTime)
    KRT_CHANGE_SETTER(int, holdTimePreSet)
    void set_remainingTime(int v);
    KRT_CHANGE_SETTER(int, warningTime)
    KRT_CHANGE_SETTER(int, restoreTime)
    KRT_CHANGE_SETTER(int, panSize)
    KRT_CHANGE_SETTER(const QString &, panSizeX)
    KRT_CHANGE_SETTER(int, holdTemperature)
    KRT_CHANGE_SETTER(int, lowerTemperature)
    KRT_CHANGE_SETTER(int, upperTemperature)
    KRT_CHANGE_SETTER(int, actualTemperature)
    KRT_CHANGE_SETTER(int, holdOffTemperature)
    KRT_CHANGE_SETTER(int, actualFanSpeed)
    KRT_CHANGE_SETTER(int, targetFanSpeed)
    KRT_CHANGE_SETTER(int, lidType)
    KRT_CHANGE_SETTER(int, bottomType)
    KRT_CHANGE_SETTER(int, productId)
    KRT_CHANGE_SETTER(int, binNumber)
    KRT_CHANGE_SETTER(bool, useBin)
    KRT_CHANGE_SETTER(bool, movedOut)
    KRT_CHANGE_SETTER(int, groupID)
    KRT_CHANGE_SETTER(int, groupIndex)
    KRT_CHANGE_SETTER(const QVariant &, groupPList)
    void set_panId(qulonglong v);
    KRT_CHANGE_SETTER(int, warningReason)
    void set_timerBackColor(const QString &v);
    // The signals of the two colours carry no value, unlike the other property signals, so a
    // listener has to read the colour back through the getter.
    void set_timerForeColor(const QString &v);
    KRT_CHANGE_SETTER(int, heatTime)

    // Setters used by the primary display's messages; same as the plain ones.
    void set_trayStateFromMaster(int v) { set_trayState(v); }
    void set_productIdFromMaster(int v) { set_productId(v); }
    void set_holdingFromMaster(bool v) { set_holding(v); }
    void set_remainingTimeFromMaster(int v) { set_remainingTime(v); }
    void set_actualTemperatureFromMaster(int v) { set_actualTemperature(v); }
    void set_groupIndexFromMaster(int v);

    // The record.
    void holdingActivityUpdate(uint activity);
    void updateTrayInfo();
    // Takes the record by value, so the tray works on its own copy whatever happens to the
    // sender's.
    void restoreTrayBarHoldingInfo(trayInfo ti);

    // Products.
    void loadProduct(bool defaultProduct);
    // The flag is a non-const reference, so the callee can change it for the caller. A call needs
    // a bool variable; a literal true or false does not compile.
    void loadProductFromMenuManager(bool &defaultProduct, int id, int np);
    void loadSubProduct(int n);
    void languageChanged(int lang);
    void disableGroupSelection(int binNum);
    void holdTempEmit();
    void refreshAll();
    void sendIot_trayIotInfo();

    // Machine slots.
    void decreaseRemainingTime();
    void checkIfAtTarget();
    // This and dayPartNotChanging return bool, so they can act as conditions of a transition.
    // Where both guard the same trigger they must give opposite answers: if both were false, the
    // trigger would have no effect.
    bool dayPartChanging();
    bool dayPartNotChanging();
    bool zoneStateIsDayPart();
    void loadNewProduct();
    void setRemainingTimeToHoldTime();
    void requestWarningAlarm();
    void requestDiscardAlarm();
    void resetHoldingTime();
    void updateHoldTimePreSetValue();
    // Shares its name with the signal that takes a bin number. A connect by member pointer must
    // therefore pick one with qOverload or a cast, otherwise the name is ambiguous and does not
    // compile.
    void userRequestsManualTimerStart();
    void notifyHoldingStartedAuto();
    void notifyHoldingStopped();
    void deregisterNfcTag();
    void holdingOffUpdateTemp();
    void ignorePreheatExitAlarm();
    void trayInserted();
    void processZoneDisabledFlag(bool disabled);

    // State entry and exit.
    void unassigned_onEntry();
    // States with nothing to undo have an empty exit slot, so entry and exit still come in pairs.
    // Real exit work exists only for preheating, holding, discard and holdingOff.
    void unassigned_onExit() {}
    void assigned_onEntry();
    void assigned_onExit() {}
    void preheating_onEntry();
    void preheating_onExit();
    void readyToHold_onEntry();
    void readyToHold_onExit() {}
    void holding_onEntry();
    // Qt runs the exit of the old state first, then the actions of the transition, then the entry
    // of the new state. Here those actions have not run yet, which is why the stop notice can be
    // left pending instead of being sent at once.
    void holding_onExit();
    void standard_onEntry();
    void standard_onExit() {}
    void warning_onEntry();
    void warning_onExit() {}
    void restore_onEntry();
    void restore_onExit() {}
    void autoXfr_onEntry();
    void autoXfr_onExit() {}
    void discard_onEntry();
    void discard_onExit();
    void waiting_onEntry();
    void waiting_onExit() {}
    void holdingOff_onEntry();
    void holdingOff_onExit();

signals:
    void trayStateChanged(int value);
    void assignedChanged(bool value);
    void productNameChanged(const QString &value);
    void productAbChanged(const QString &value);
    void productAb8Changed(const QString &value);
    void holdingChanged(bool value);
    void holdTimeChanged(int value);
    void holdTimePreSetChanged(int value);
    void remainingTimeChanged(int value);
    void warningTimeChanged(int value);
    void restoreTimeChanged(int value);
    void panSizeChanged(int value);
    void panSizeXChanged(const QString &value);
    void holdTemperatureChanged(int value);
    void lowerTemperatureChanged(int value);
    void upperTemperatureChanged(int value);
    void actualTemperatureChanged(int value);
    void holdOffTemperatureChanged(int value);
    void actualFanSpeedChanged(int value);
    void targetFanSpeedChanged(int value);
    void lidTypeChanged(int value);
    void bottomTypeChanged(int value);
    void productIdChanged(int value);
    void binNumberChanged(int value);
    void useBinChanged(bool value);
    void movedOutChanged(bool value);
    void groupIDChanged(int value);
    void groupIndexChanged(int value);
    void groupPListChanged(const QVariant &value);
    void panIdChanged(qulonglong value);
    void panIdStrChanged(const QString &value);
    void warningReasonChanged(int value);
    void tempWarningChanged(int value);
    void timerBackColorChanged();
    void timerForeColorChanged();
    void heatTimeChanged(int value);

    // The three record signals pass trayInfo by value. A queued connection made by signal name
    // needs the type registered as "trayInfo", which trayInfo::registerMetaType does, so call that
    // before such a connection is used.
    void holdingStartedSignal(trayInfo ti);
    void holdingStoppedSignal(trayInfo ti);
    void holdingUpdateSignal(trayInfo ti);
    void holdingStarted(QString timestamp, QString productType, QString panID, int zone, QString method);
    // Has the same arguments as holdingStarted plus the time that was left. The values for method,
    // pan and time correspond to the parameters of emitStopNotice.
    void holdingStopped(QString timestamp, QString productType, QString panID, int zone, QString method,
                        int timeRemaining);
    void requestAlarm(int alarmId, bool play);
    void deregisterTag(qulonglong panId);
    // The bin number is a uchar here but an int in m_binNumber. It fits up to 255; 256 would
    // arrive as 0.
    void userRequestsManualTimerStart(uchar binNum);
    void enterPreheat();
    void exitPreheat();
    void sendActionTrayLoadProduct(int pn, bool defaultProd);
    void closeCancelPanel();
    void disableGroupSelectionSignal();
    void flashBackground();
    void cancelFlashBackground();
    void currentUseSignal(int binNum, int prodId, bool inoutflag);
    void trayIotInfo(QString timestamp, int trayNum, QString productName, int holdTemp, int holdTime,
                     int remainingTime, bool useFlag);
    void mirrorClicked();
    void mirrorCancelHolding();
    void mirrorSelectSubProduct(int index);
    // Stands for the cabinet's hold-expired event of a pan without tag.
    void holdExpiredEvent(int binNum, qulonglong panId);

    // Triggers of the machine.
    void userClicked();
    // The triggers are signals because that is what a QState transition listens to. A state
    // without a transition for a trigger ignores it. A trigger emitted from inside an entry or
    // exit slot is queued until the running transition is complete, so do not expect the state to
    // have changed right after the emit.
    void cancelHolding();
    void goToHold();
    void trayRemoved();
    void trayDiscard();
    void trayExpired();
    void goToHeatOff();
    void exitHeatOff();
    void restoreHolding();
    void assign();
    void unassign();
    void atTarget();
    void warningPeriod();
    void holdTimeExpired();
    void standardHold();
    void endWait();

private slots:
    // Connected ahead of the machine: why a hold is about to end.
    void noteExitHeatOff() { m_exitReason = ExitHeatOff; }
    // Slots run in the order in which they were connected. If the machine's transition were
    // connected first, the hold could be left before its reason was stored, and the notice would
    // be built from an old one.
    void noteExitError() { m_exitReason = ExitError; }
    void updateTempWarning();
    void noteExitRemoved() { m_exitReason = ExitRemoved; }
    void noteExitReplaced() { m_exitReason = ExitReplaced; }
    void noteExitContinued() { m_exitReason = ExitContinued; }

private:
    // ExitNone stands for a hold that ends with no reason noted. The reasons are not combined:
    // each note slot overwrites m_exitReason, so the last one counts.
    enum ExitReason { ExitNone, ExitHeatOff, ExitError, ExitRemoved, ExitReplaced, ExitContinued };

    void initDefaults();
    void buildMachine();
    // Returns the product row by value, so changing the result does not change the configuration
    // it was read from.
    HoldingProduct rowAt(int np) const;
    int currentLanguageName(const HoldingProduct &row, QString *name) const;
    // A tick only refreshes the shown value and does not count anything down. One that comes 300
    // ms late delays the display by that much, but the hold still ends at the same deadline.
    void armTick();
    void startCountdown();
    // Pan, name and remaining time are passed in rather than read from the tray, because by the
    // time a delayed notice goes out the tray's own fields may already describe something else.
    void emitStopNotice(const QString &method, const QString &panIdText, const QString &name, int remaining);
    // Has to run before another hold ends, since there is room for only one pending notice and a
    // second would overwrite its fields.
    void flushPendingStop();
    void storeRemaining(int v);

    // Held as a plain QObject, so its signals can only be connected by their text signature. A
    // wrong name or argument type then shows up at run time and not when compiling.
    QObject *m_dpmgr = nullptr;
    // Null until a zone is given, so zone() can return null for an object made by the constructor
    // for type registration.
    ZoneManager *m_zonemgr = nullptr;
    HoldingConfig m_config;
    KrtTimer trayTimer;
    KrtTimer trayStartTimer;
    KrtTimer m_preheatingTimer;
    trayInfo holdingRecord;
    bool restoringHolding = false;
    int restoreGroupId = 0;
    int restoreGroupIndex = 0;
    bool preheatEntered = false;
    bool preheatExitAlarmIgnored = false;
    qint64 preheatStartSecs = 0;
    // The same start is kept on two clocks. This monotonic one suits measuring how long preheating
    // has lasted, because setting the system time does not move it; preheatStartSecs is the one
    // handed out by its getter.
    qint64 m_preheatStartMono = 0;
    QString lastPanIdStr;
    int lastProductIndex = -1;
    int m_language = 0;

    // Countdown: the hold ends at a monotonic deadline, the ticks only refresh.
    bool m_counting = false;
    // In milliseconds, and meaningful only while m_counting is true. With a deadline of 10000 and
    // a clock at 7300, 2700 ms are left and are shown as 3 s. At 11500 the difference is -1500 ms,
    // which rounds up to -1 s.
    qint64 m_deadlineMono = 0;

    // A hold that was left without its stop notice yet (sent once the
    // transition's own actions had their chance).
    ExitReason m_exitReason = ExitNone;
    // While this is set, the three fields below hold the pan, name and remaining time of the hold
    // that was left. They are copies because the transition may load another product or change the
    // pan before the notice is sent.
    bool m_stopPending = false;
    QString m_pendingPanIdStr;
    QString m_pendingName;
    int m_pendingRemaining = 0;

    // These stay null in an object made for type registration, which builds no states, so code
    // that can run there must check them before use.
    QState *s_unassigned = nullptr;
    QState *s_assigned = nullptr;
    QState *s_preheating = nullptr;
    QState *s_readyToHold = nullptr;
    QState *s_holding = nullptr;
    QState *s_restore = nullptr;

    int m_trayState = 0;
    bool m_assigned = false;
    QString m_productName;
    QString m_productAb;
    QString m_productAb8;
    bool m_holding = false;
    int m_holdTime = 0;
    int m_holdTimePreSet = 0;
    // Holds the stored value. While the countdown runs the deadline is what counts, so read the
    // time through get_remainingTime and not from here.
    int m_remainingTime = 0;
    int m_warningTime = 0;
    int m_restoreTime = 0;
    // Kept as calendar time, unlike m_deadlineMono, because a monotonic reading means nothing on
    // another display or after a reboot. It must be turned into time left before it can serve as a
    // deadline.
    qint64 m_restoreEndMs = 0; // the restored record's end, ms since the epoch (0: none)
    int m_panSize = 1;
    QString m_panSizeX;
    // A start value of -1, here and for the other fields that have it, leaves 0 free as a real
    // value.
    int m_holdTemperature = -1;
    int m_lowerTemperature = 0;
    int m_upperTemperature = 0;
    int m_actualTemperature = -1;
    int m_holdOffTemperature = -1;
    int m_actualFanSpeed = 0;
    int m_targetFanSpeed = -1;
    int m_lidType = -1;
    int m_bottomType = -1;
    int m_productId = 0;
    int m_binNumber = 0;
    bool m_useBin = false;
    bool m_movedOut = false;
    // The groupId field of trayInfo is an unsigned 32-bit number, so a -1 copied there unchanged
    // would read 4294967295.
    int m_groupID = -1;
    int m_groupIndex = 0;
    QVariant m_groupPList;
    qulonglong m_panId = 0;
    QString m_panIdStr;
    int m_warningReason = 0;
    int m_tempWarning = 0;
    // Separate from m_holding, which anyone can write through the public set_holding and
    // set_holdingFromMaster. This flag has no setter, so only the class itself changes it.
    bool m_inHolding = false;
    QString m_timerBackColor;
    QString m_timerForeColor;
    int m_heatTime = 0;
};

