/*
 * Declares a state machine that deals with the rest of the display mainly through signals and
 * slots. Callers feed in facts such as the role, the partner being found and the seconds of bus
 * silence through the setters; the entry slots answer with request signals. The role and
 * syncNeeded are read while the states run, so they need their values before the machine starts.
 */
#pragma once
#include "qz7statemachine.h"

#include <QString>

class KrtTimer;

// Start-up sequence of a display and supervision of the CAN link to the
// partner display: roll call, menu import, default day part, holding
// restoration (primary only), then NFC reading and holding updates.
class MasterSync : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool syncNeeded READ get_syncNeeded WRITE set_syncNeeded NOTIFY syncNeededChanged)
    Q_PROPERTY(QString syncStatus READ get_syncStatus WRITE set_syncStatus NOTIFY syncStatusChanged)
    Q_PROPERTY(bool slaveUIfound READ get_slaveUIfound WRITE set_slaveUIfound NOTIFY slaveUIfoundChanged)
    Q_PROPERTY(bool showCloseButton READ get_showCloseButton WRITE set_showCloseButton NOTIFY showCloseButtonChanged)
    Q_PROPERTY(bool iAmMaster READ get_iAmMaster WRITE set_iAmMaster NOTIFY iAmMasterChanged)
    Q_PROPERTY(bool slaveReadyForMaster READ get_slaveReadyForMaster WRITE set_slaveReadyForMaster NOTIFY slaveReadyForMasterChanged)
    Q_PROPERTY(quint32 canbusSilenceSeconds READ get_canbusSilenceSeconds WRITE set_canbusSilenceSeconds NOTIFY canbusSilenceSecondsChanged)
    Q_PROPERTY(bool canLinkBroken READ get_canLinkBroken WRITE set_canLinkBroken NOTIFY canLinkBrokenChanged)
public:
    // At one roll call every SyncAttemptMs this allows about 60 tries before the partner counts as
    // missing.
    static constexpr int SyncFailedMs = 30000;
    static constexpr int SyncAttemptMs = 500;
    // Together the three step times add 500 + 500 + 300 = 1300 ms to the start of a primary, and
    // 1000 ms to that of a secondary, which skips the last.
    static constexpr int MenuImportMs = 500;
    static constexpr int DefaultDayPartMs = 500;
    static constexpr int HoldRestoreMs = 300;
    static constexpr int PeriodicRollCallMs = 1000;
    static constexpr int SlavePostSyncUpdateMs = 3000;
    static constexpr quint32 LinkLossSeconds = 30;   // more than this breaks the link
    static constexpr quint32 LinkBackSeconds = 3;    // less than this restores it

    explicit MasterSync(QObject *parent = nullptr);
    ~MasterSync() override;

    QString attemptsCountString() const { return m_attemptsCountString; }

public slots:
    bool get_syncNeeded() const { return m_syncNeeded; }
    void set_syncNeeded(bool value);
    QString get_syncStatus() const { return m_syncStatus; }
    void set_syncStatus(QString value);
    bool get_slaveUIfound() const { return m_slaveUIfound; }
    void set_slaveUIfound(bool value);
    // These forms without an argument can serve as slots for signals and transitions that carry no
    // bool.
    void set_slaveUIFoundTrue() { set_slaveUIfound(true); }
    void set_slaveUIFoundFalse() { set_slaveUIfound(false); }
    bool get_showCloseButton() const { return m_showCloseButton; }
    void set_showCloseButton(bool value);
    bool get_iAmMaster() const { return m_iAmMaster; }
    // The constructor names this getter and get_iAmMaster as text for its guards, so the compiler
    // does not notice if one is renamed.
    bool get_iAmSlave() const { return !m_iAmMaster; }
    void set_iAmMaster(bool value);
    bool get_slaveReadyForMaster() const { return m_slaveReadyForMaster; }
    void set_slaveReadyForMaster(bool value);
    quint32 get_canbusSilenceSeconds() const { return m_canbusSilenceSeconds; }
    void set_canbusSilenceSeconds(quint32 value);
    bool get_canLinkBroken() const { return m_canLinkBroken; }
    void set_canLinkBroken(bool value);

    void incAttemptsCountString();
    void evaluateCanbusSilence();

    // Each state has an entry and an exit slot, left empty where the step has nothing to do.
    void sync_onEntry() {}
    void sync_onExit() {}
    void init_onEntry();
    void init_onExit() {}
    void attemptSynch_onEntry();
    void attemptSynch_onExit();
    void postSync_onEntry() {}
    void postSync_onExit() {}
    void menuImport_onEntry();
    void menuImport_onExit() {}
    void defaultDayPart_onEntry();
    void defaultDayPart_onExit();
    void holdRestore_onEntry();
    void holdRestore_onExit() {}
    void syncFailed_onEntry();
    void syncFailed_onExit() {}
    void syncDone_onEntry();
    void syncDone_onExit() {}
    void waitForMaster_onEntry();
    void waitForMaster_onExit() {}
    void syncFinished_onEntry();
    void syncFinished_onExit();

signals:
    void syncNeededChanged(bool value);
    void syncStatusChanged(QString value);
    void slaveUIfoundChanged(bool value);
    void showCloseButtonChanged(bool value);
    void iAmMasterChanged(bool value);
    void slaveReadyForMasterChanged(bool value);
    void canbusSilenceSecondsChanged(quint32 value);
    void canLinkBrokenChanged(bool value);

    void requestResyncSignal();
    // Used in both directions: init emits it to move itself on, and emitting it later restarts the
    // search for the partner.
    void resyncSignal();
    void doRollCall();
    void doSlavePostSyncUpdate();
    void syncNotNeeded();
    void slaveUIFound();
    void slaveUINotFound();
    // The clear signal must carry the same codes as the error it ends: 4,0 on a primary and 4,1 on
    // a secondary.
    void syncErrorInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    void syncErrorClearInfo(int mainCode, int subCode1, int subCode2, int subCode3);
    // A link loss is sent with showHide true and its end with false; only the primary's loss
    // message offers the close button.
    void displayErrorMsg(QString text, bool showCloseButtonFlag, bool showHide);
    void nothingMoreTodo();
    void refreshMirror();
    void needWaitForMaster();
    void masterMsgRcvd();
    void forceDayPartLoad();
    void systemReadyForTrayHoldUpdates();
    void doMenuImportSignal();
    void doDefaultDayPartSignal();
    void doHoldRestorationSignal();
    void startNfcSubSystem();
    void setRestoreHoldingFlagSig(bool value);
    void setHoldRestoreReadySig(bool value);
    void syncMenuFiles();

private:
    bool ownerIsConfigured() const;

    // False makes attemptSynch skip the roll calls and go straight to the postSync steps.
    bool m_syncNeeded = false;
    QString m_syncStatus;
    bool m_slaveUIfound = false;
    bool m_showCloseButton = false;
    bool m_iAmMaster = false;
    bool m_slaveReadyForMaster = false;
    quint32 m_canbusSilenceSeconds = 0;
    bool m_canLinkBroken = false;
    bool m_holdRestorationDone = false; // the saved holding state is restored once per run
    // The timers are created with this object as parent, so the destructor has nothing to delete.
    KrtTimer *m_syncFailedTimer;
    KrtTimer *m_syncAttemptTimer;
    KrtTimer *m_continueTimer;
    QString m_attemptsCountString;
    KrtTimer *m_periodicRollCallTimer;
    KrtTimer *m_slavePostSyncUpdateTimer;
};
