/*
 * Builds the start-up sequence as nested states and runs the work of each step from its entry
 * slot. The path is init, attemptSynch, the postSync steps, syncDone and syncFinished, with
 * syncFailed and waitForMaster as detours. Entry slots emit a request and then start a timer or
 * emit one of this object's own signals, and the transitions wired in the constructor react to
 * those. Once syncFinished is reached, changes of the CAN silence counter are evaluated to raise
 * or clear a link loss. A resync signal leads back to attemptSynch.
 */
#include "mastersync.h"

#include "krtclock.h"

#include <QDebug>
#include "krtdetails.h"

MasterSync::MasterSync(QObject *parent)
    : Qz7StateMachine(parent),
      m_syncFailedTimer(new KrtTimer(this)),
      m_syncAttemptTimer(new KrtTimer(this)),
      m_continueTimer(new KrtTimer(this)),
      m_periodicRollCallTimer(new KrtTimer(this)),
      m_slavePostSyncUpdateTimer(new KrtTimer(this))
{
    setObjectName(QStringLiteral("syncMgr"));
    m_syncFailedTimer->setSingleShot(true);
    // One timer serves syncFailed and the three postSync steps. Its timeout means "go on" from
    // whichever of them is active, since each has its own transition on it.
    m_continueTimer->setSingleShot(true);
    m_slavePostSyncUpdateTimer->setSingleShot(true);

    // The names passed here match the _onEntry and _onExit slots below; keep the two in step.
    QState *sync = newState("sync");
    QState *init = newState("init", sync);
    QState *attemptSynch = newState("attemptSynch", sync);
    QState *syncFailed = newState("syncFailed", sync);
    QState *postSync = newState("postSync", sync);
    QState *menuImport = newState("menuImport", postSync);
    QState *defaultDayPart = newState("defaultDayPart", postSync);
    QState *holdRestore = newState("holdRestore", postSync);
    QState *syncDone = newState("syncDone", sync);
    QState *waitForMaster = newState("waitForMaster", sync);
    QState *syncFinished = newState("syncFinished", sync);
    setInitialState(sync);
    sync->setInitialState(init);
    postSync->setInitialState(menuImport);

    newTransition(init, attemptSynch, "t_init", "this", this, SIGNAL(resyncSignal()));
    newTransition(attemptSynch, postSync, "t_syncNotNeeded", "this", this, SIGNAL(syncNotNeeded()));
    // A missing partner does not stop start-up: after the timeout the path goes through syncFailed
    // to the same postSync steps as a successful search.
    newTransition(attemptSynch, syncFailed, "t_syncTOfail", "&syncFailedTimer", m_syncFailedTimer,
                  SIGNAL(timeout()));
    newTransition(attemptSynch, postSync, "t_syncSlaveFound", "this", this, SIGNAL(slaveUIFound()));
    // Without a target state this transition does not leave attemptSynch, so the roll call repeats
    // while the failure timer keeps running.
    QSignalTransition *again = newTransition(attemptSynch, nullptr, "t_syncAttemptAgain", "&syncAttemptTimer",
                                             m_syncAttemptTimer, SIGNAL(timeout()));
    addSignalAction(again, "this", this, SIGNAL(doRollCall()));
    addSlotAction(again, "this", this, SLOT(incAttemptsCountString()));
    newTransition(menuImport, defaultDayPart, "t_mi_done", "&continueTimer", m_continueTimer, SIGNAL(timeout()));
    // The two guards are exact opposites, so one timeout has one destination: the primary goes
    // through holdRestore, the secondary skips it.
    newTransition(defaultDayPart, holdRestore, "t_ddp_doneM", "&continueTimer", m_continueTimer,
                  SIGNAL(timeout()), "get_iAmMaster");
    newTransition(defaultDayPart, syncDone, "t_ddp_doneS", "&continueTimer", m_continueTimer, SIGNAL(timeout()),
                  "get_iAmSlave");
    newTransition(holdRestore, syncDone, "t_hr_done", "&continueTimer", m_continueTimer, SIGNAL(timeout()));
    newTransition(syncFailed, postSync, "t_syncFaildCont", "&continueTimer", m_continueTimer, SIGNAL(timeout()));
    newTransition(syncDone, syncFinished, "t_nothingMore", "this", this, SIGNAL(nothingMoreTodo()));
    newTransition(syncDone, waitForMaster, "t_needWaitMaster", "this", this, SIGNAL(needWaitForMaster()));
    newTransition(waitForMaster, syncFinished, "t_masterMsg", "this", this, SIGNAL(masterMsgRcvd()));
    // The silence is evaluated only in this state, so a quiet bus during start-up raises no link
    // loss.
    QSignalTransition *silent = newTransition(syncFinished, nullptr, "t_silentCanbus", "this", this,
                                              SIGNAL(canbusSilenceSecondsChanged(quint32)));
    addSlotAction(silent, "this", this, SLOT(evaluateCanbusSilence()));
    QSignalTransition *rollCall = newTransition(syncFinished, nullptr, "t_postSyncRollCall",
                                                "&periodicRollCallTimer", m_periodicRollCallTimer,
                                                SIGNAL(timeout()));
    addSignalAction(rollCall, "this", this, SIGNAL(doRollCall()));
    QSignalTransition *postUpdate = newTransition(syncFinished, nullptr, "t_slavePostSyncUpdate",
                                                  "&slavePostSyncUpdateTimer", m_slavePostSyncUpdateTimer,
                                                  SIGNAL(timeout()));
    addSignalAction(postUpdate, "this", this, SIGNAL(doSlavePostSyncUpdate()));
    // Set on the parent state, this catches a resync in its child states; init has its own
    // transition for the signal, which takes precedence. The found flag must be cleared, because
    // set_slaveUIfound emits slaveUIFound only on a change and attemptSynch waits for that signal.
    QSignalTransition *resync = newTransition(sync, attemptSynch, "t_resync", "this", this, SIGNAL(resyncSignal()));
    addSlotAction(resync, "this", this, SLOT(set_slaveUIFoundFalse()));
}

MasterSync::~MasterSync() = default;

void MasterSync::set_syncNeeded(bool value)
{
    if (value == m_syncNeeded)
        return;
    m_syncNeeded = value;
    emit syncNeededChanged(value);
}

void MasterSync::set_syncStatus(QString value)
{
    if (value == m_syncStatus)
        return;
    m_syncStatus = value;
    emit syncStatusChanged(value);
}

void MasterSync::set_slaveUIfound(bool value)
{
    if (value == m_slaveUIfound)
        return;
    m_slaveUIfound = value;
    emit slaveUIfoundChanged(value);
    if (value)
        emit slaveUIFound();
    else
        emit slaveUINotFound();
}

void MasterSync::set_showCloseButton(bool value)
{
    if (value == m_showCloseButton)
        return;
    m_showCloseButton = value;
    emit showCloseButtonChanged(value);
}

void MasterSync::set_iAmMaster(bool value)
{
    if (value == m_iAmMaster)
        return;
    m_iAmMaster = value;
    emit iAmMasterChanged(value);
}

void MasterSync::set_slaveReadyForMaster(bool value)
{
    if (value == m_slaveReadyForMaster)
        return;
    m_slaveReadyForMaster = value;
    emit slaveReadyForMasterChanged(value);
}

void MasterSync::set_canbusSilenceSeconds(quint32 value)
{
    if (value == m_canbusSilenceSeconds)
        return;
    m_canbusSilenceSeconds = value;
    emit canbusSilenceSecondsChanged(value);
}

void MasterSync::set_canLinkBroken(bool value)
{
    if (value == m_canLinkBroken)
        return;
    m_canLinkBroken = value;
    emit canLinkBrokenChanged(value);
}

void MasterSync::incAttemptsCountString()
{
    // One dot for each roll call: the first comes on entry to attemptSynch, so after two repeats
    // the text ends in three.
    m_attemptsCountString += QLatin1Char('.');
    set_showCloseButton(false);
    set_syncStatus(tr("Communicating with Secondary UI") + QStringLiteral("<br>") + m_attemptsCountString);
}

void MasterSync::evaluateCanbusSilence()
{
    // A primary that needs no synchronisation has no partner to lose; a secondary is checked in
    // any case.
    if (!m_syncNeeded && m_iAmMaster)
        return;
    // The gap between the limits keeps the state from flapping: 31 seconds break the link, a drop
    // to 10 changes nothing, and 2 restore it. The flag makes each change report once.
    if (m_canbusSilenceSeconds > LinkLossSeconds && !m_canLinkBroken) {
        set_canLinkBroken(true);
        // A primary that never found its secondary still marks the link broken, but raises no loss
        // message for it.
        if (m_iAmMaster && m_slaveUIfound) {
            emit syncErrorInfo(4, 0, 0, 0);
            emit displayErrorMsg(tr("<b>System Error</b><br>") + tr("Secondary UI communication loss."), true, true);
        } else if (!m_iAmMaster) {
            emit syncErrorInfo(4, 1, 0, 0);
            emit displayErrorMsg(tr("<b>System Error</b><br>") + tr("Primary UI communication loss."), false, true);
        }
    } else if (m_canbusSilenceSeconds < LinkBackSeconds && m_canLinkBroken) {
        set_canLinkBroken(false);
        emit displayErrorMsg(QString(), false, false);
        if (m_iAmMaster) {
            emit syncMenuFiles();
            emit syncErrorClearInfo(4, 0, 0, 0);
        } else {
            // The loss was raised as 4,1 here: clear that one, or it stays raised for good.
            emit syncErrorClearInfo(4, 1, 0, 0);
        }
    }
}

void MasterSync::init_onEntry()
{
    emit requestResyncSignal();
    emit resyncSignal();
}

void MasterSync::attemptSynch_onEntry()
{
    m_syncFailedTimer->setInterval(SyncFailedMs);
    m_attemptsCountString.clear();
    m_syncAttemptTimer->setInterval(SyncAttemptMs);
    if (m_syncNeeded) {
        // The timers run before the first roll call goes out, so a quick answer leads to the exit
        // slot that stops them.
        m_syncFailedTimer->start();
        m_syncAttemptTimer->start();
        incAttemptsCountString();
        emit doRollCall();
    } else {
        emit syncNotNeeded();
    }
    // Both flags are reset on either path. Even after syncNotNeeded the state machine finishes
    // this entry slot before it takes the transition.
    emit setRestoreHoldingFlagSig(false);
    emit setHoldRestoreReadySig(false);
}

void MasterSync::attemptSynch_onExit()
{
    m_syncFailedTimer->stop();
    m_syncAttemptTimer->stop();
}

void MasterSync::syncFailed_onEntry()
{
    emit syncErrorInfo(4, 0, 0, 0);
    m_continueTimer->start(1);
}

void MasterSync::menuImport_onEntry()
{
    set_showCloseButton(false);
    set_syncStatus(tr("Checking for Carteva import"));
    emit doMenuImportSignal();
    // The step ends by time, not by a report that the import is complete.
    m_continueTimer->start(MenuImportMs);
}

void MasterSync::defaultDayPart_onEntry()
{
    set_showCloseButton(false);
    set_syncStatus(tr("Default Day-Part loading"));
    emit doDefaultDayPartSignal();
    m_continueTimer->start(DefaultDayPartMs);
}

void MasterSync::defaultDayPart_onExit()
{
    // Emitted while leaving the state, so on a secondary the day part load is requested before
    // syncDone is entered.
    if (get_iAmSlave())
        emit forceDayPartLoad();
}

void MasterSync::holdRestore_onEntry()
{
    set_showCloseButton(false);
    set_syncStatus(tr("Checking for Holding Restoration"));
    // Restoring again after a resynchronisation would lay the saved state
    // over the holds that run now; only the first pass restores.
    if (m_holdRestorationDone) {
        qInfo() << "holding restoration already done; the running holds stay";
    } else {
        // Set before the signal, so a resync started by a connected slot already finds it done.
        m_holdRestorationDone = true;
        emit doHoldRestorationSignal();
    }
    // Started even when nothing is restored, as this timeout is the way on to syncDone.
    m_continueTimer->start(HoldRestoreMs);
}

void MasterSync::syncDone_onEntry()
{
    set_syncStatus(QString());
    if (m_iAmMaster) {
        // This leads to syncFinished, but only after this slot returns, so refreshMirror goes out
        // before the syncFinished entry work.
        emit nothingMoreTodo();
        emit refreshMirror();
    } else if (ownerIsConfigured()) {
        emit needWaitForMaster();
    }
    // An unconfigured secondary display stays here.
}

void MasterSync::waitForMaster_onEntry()
{
    set_showCloseButton(false);
    set_syncStatus(tr("Waiting for Primary UI."));
    // No timer runs in this state: the secondary waits until masterMsgRcvd arrives or a resync
    // starts over.
    set_slaveReadyForMaster(true);
}

void MasterSync::syncFinished_onEntry()
{
    set_syncStatus(QString());
    emit systemReadyForTrayHoldUpdates();
    // Only news on a cabinet with another display; a sole display has none to find.
    if (m_syncNeeded || !m_iAmMaster)
        qDebug() << "slaveUIfound is: " << m_slaveUIfound;
    else
        qCDebug(krtDetails) << "slaveUIfound is: " << m_slaveUIfound;
    if (m_iAmMaster && m_syncNeeded && !m_slaveUIfound) {
        // syncFailed raised only the error code; the text waits until here because the steps in
        // between overwrite syncStatus.
        set_showCloseButton(true);
        set_syncStatus(tr("<b>System Error</b><br>Secondary UI NOT FOUND!"));
    } else if (m_iAmMaster && m_slaveUIfound && m_syncNeeded) {
        m_periodicRollCallTimer->setSingleShot(false);
        m_periodicRollCallTimer->start(PeriodicRollCallMs);
    }
    emit startNfcSubSystem();
    if (!m_iAmMaster)
        m_slavePostSyncUpdateTimer->start(SlavePostSyncUpdateMs);
    if (m_iAmMaster && m_syncNeeded)
        emit syncMenuFiles();
}

void MasterSync::syncFinished_onExit()
{
    // A resync must not leave these roll calls running beside the faster ones of attemptSynch.
    m_periodicRollCallTimer->stop();
}

// The owning application object says whether the cabinet is configured; it
// is reached by name so this library does not depend on it.
bool MasterSync::ownerIsConfigured() const
{
    QObject *owner = parent();
    if (!owner)
        return false;
    bool configured = false;
    // Looking the method up first avoids Qt's warning when the owner has none. The direct call is
    // required, since a queued one cannot return a value.
    if (owner->metaObject()->indexOfMethod("get_isConfigured()") >= 0
        && QMetaObject::invokeMethod(owner, "get_isConfigured", Qt::DirectConnection, Q_RETURN_ARG(bool, configured)))
        return configured;
    // An owner without this property yields an invalid QVariant, which counts as not configured.
    const QVariant v = owner->property("isConfigured");
    return v.isValid() && v.toBool();
}
