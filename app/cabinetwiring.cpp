/*
 * Lists the signal connections of the application as a table of text and decides which of them
 * apply to a given display. rows() gives the whole table, holds() tests the condition of a row
 * against a Facts record of role, displays and options, and condText() puts the same condition
 * into words. Nothing is connected here: whoever walks the table has to find the named objects,
 * leave out the rows whose condition fails and connect the rest. The constant table is the only
 * shared data, so the functions need no order of calls, but the Facts must be filled before
 * holds() is asked.
 */
#include "cabinetwiring.h"
#include "krtboard.h"

namespace CabinetWiring {

namespace {
// Qt decides at each emit: a direct call when the receiver lives in the emitting thread, a queued
// one otherwise. Many timer and shutdown rows use it. The two language rows between configManager
// and translator feed each other with it, so at least one of the setters has to stay quiet on an
// unchanged value, or the pair would call each other without end.
constexpr Qt::ConnectionType A = Qt::AutoConnection;
// The slot runs later, from the event loop of the receiver's thread, after the emitter has moved
// on. The arguments are copied, so their types must be known to Qt's meta-type system; this
// matters for the rows that carry trayInfo or QList<Product_t> when they are queued. A slot that
// reads the sender's state, instead of its arguments, may see a newer value than the one that
// raised the signal.
constexpr Qt::ConnectionType Q = Qt::QueuedConnection;
// The slot runs inside the emit, in the emitter's thread. The rows for receivedMpm and
// receivedSinglePacket depend on it: they pass a QByteArray pointer, and a queued call would copy
// the pointer but not the bytes behind it. It also fixes an order: on doHoldRestorationSignal()
// the direct restoreNFC2() runs within the emit, while the queued readTrayBarHoldingInfo() has to
// wait for its event loop.
constexpr Qt::ConnectionType D = Qt::DirectConnection;
// Such a row passes a signal on as another signal. With NFC,
// readerFirmwareVersion1Changed(QString) raises powerOn() of cabinetManager, and a cloud row takes
// that to handle_event_powerOn(). The text argument is dropped on the way, which Qt permits
// because a receiver may take fewer arguments than the signal sends.
constexpr bool S = true;  // receiver member is a signal
// Qt's text-based connect looks up signals and slots separately, so a wrong flag would search for
// the member among the wrong kind and not find it. When a slot named here is turned into a signal,
// or the other way round, the flag in its rows must change with it.
constexpr bool M = false; // receiver member is a slot
using G = Group;
using C = Cond;
} // namespace

// A row reads from left to right: section number, group, sender, signal, receiver, receiver
// member, signal-or-slot flag, connection type, condition. Number and group are separate keys.
// Section 6 holds SyncEarly and SyncLate rows, and SyncLate rows also stand in sections 2 and 13,
// so picking rows by one key does not give the same set as picking them by the other.
const QVector<Row> &rows()
{
    // Built once, at the first call, and constant from then on. It holds the rows of all roles and
    // both board kinds side by side, so it must not be connected unfiltered. The compiler does not
    // check the texts: a renamed signal, slot or argument type has to be changed here by hand.
    // Where one connection stands in two rows, as binTargetTempChanged to sendBinTargetTemp does
    // for Role1Linked and Role2, the conditions must exclude each other, because Qt would
    // otherwise call the slot twice for each signal.
    static const QVector<Row> table = {
        // core, timers and key click
        {1, G::Core, "userInteractionTimer", "timeout()", "cabinetManager", "userInteractionTimerTO()", M, A, C::Always},
        {1, G::Core, "app", "aboutToQuit()", "engine", "deleteLater()", M, A, C::Always},
        {1, G::Core, "cbm", "canIdRecErrorChanged(bool)", "cabinetManager", "canIdConflictDetected(bool)", M, Q, C::Always},
        {1, G::Core, "vki", "aKeyWasPressed()", "soundManager", "playKeystroke()", M, Q, C::Always},
        {1, G::NfcSimView, "app", "aboutToQuit()", "nfcSimView", "deleteLater()", M, A, C::NfcSimView},
        // RS-485 line and Modbus master
        {2, G::Port, "app", "aboutToQuit()", "cabinetManager", "cleanBeforeExit()", M, A, C::PrimaryModbusPort},
        {2, G::Port, "listenPort", "readyRead()", "cabinetManager", "serialPortSlaveUiReadReceivedData()", M, A, C::NonPrimaryListenPort},
        {2, G::Port, "app", "aboutToQuit()", "cabinetManager", "cleanBeforeExit()", M, A, C::NonPrimaryListenPort},
        {2, G::Modbus, "mbm", "startStateMachineSignal()", "mbm", "start()", M, Q, C::Always},
        {2, G::Modbus, "mioSim", "pollResponse(QByteArray)", "mbm", "fakeResponseReceive(QByteArray)", M, Q, C::Always},
        {2, G::Modbus, "mbm", "pollRequestMessage(QByteArray)", "mioSim", "receiveSerialFrame(QByteArray)", M, Q, C::Always},
        {2, G::Modbus, "nfcSim1", "pollResponse(QByteArray)", "mbm", "fakeResponseReceive(QByteArray)", M, Q, C::Nfc},
        {2, G::Modbus, "mbm", "pollRequestMessage(QByteArray)", "nfcSim1", "receiveSerialFrame(QByteArray)", M, Q, C::Nfc},
        {2, G::Modbus, "nfcSim2", "pollResponse(QByteArray)", "mbm", "fakeResponseReceive(QByteArray)", M, Q, C::Nfc},
        {2, G::Modbus, "mbm", "pollRequestMessage(QByteArray)", "nfcSim2", "receiveSerialFrame(QByteArray)", M, Q, C::Nfc},
        {2, G::SyncLate, "mbm", "brokenLinkChanged(bool)", "cabinetManager", "recordErrorModbusBrokenLink(bool)", M, Q, C::Always},
        {2, G::SyncLate, "mbm", "brokenLinkChanged(bool)", "cabinetManager", "notifyZonesOfBrokenLinkStatus(bool)", M, Q, C::Always},
        {2, G::SyncLate, "mbm", "brokenLinkChanged(bool)", "cabinetManager", "sendModbusBrokenLinkProperty(bool)", M, Q, C::MirrorOrSecondary},
        // error controller
        {3, G::Errors, "translator", "retranslate()", "krtErrorController", "createDefinitionsList()", M, Q, C::Always},
        {3, G::Errors, "soundManager", "serviceNotice(QString,QString)", "krtErrorController", "showServiceNotice(QString,QString)", M, Q, C::Always},
        {3, G::Errors, "soundManager", "serviceNoticeCleared(QString)", "krtErrorController", "clearServiceNotice(QString)", M, Q, C::Always},
        {3, G::Errors, "krtErrorController", "zoneErrorStatusTcUpdate(ushort,ushort)", "tpsm", "processTcErrorState(ushort,ushort)", M, Q, C::OlderBoard},
        // settings and clock
        {4, G::Settings, "configManager", "languageIdChanged(QString)", "translator", "setLanguageByString(QString)", M, A, C::Always},
        {4, G::Settings, "translator", "languageIdStringChanged(QString)", "configManager", "set_languageId(QString)", M, A, C::Always},
        {4, G::Settings, "configManager", "demoModeFlagChanged(bool)", "mbm", "set_fakeModeOn(bool)", M, A, C::Always},
        {4, G::Settings, "configManager", "soundLevelChanged(int)", "soundManager", "setAllAlarmsVolume(int)", M, Q, C::Always},
        {4, G::Settings, "configManager", "screenCleanTimeoutChanged(int)", "cabinetManager", "cancelSuggetCleanMode()", M, Q, C::Always},
        {4, G::ScreenClean, "screenCleanTimer", "timeout()", "cabinetManager", "autoScreenCleanScan()", M, A, C::Always},
        {4, G::Settings, "cabinetManager", "dateTimeUpdated()", "configManager", "saveConfigFile()", M, Q, C::Always},
        {4, G::Settings, "menuManager", "productsMD5(QString)", "configManager", "set_productsHashCode(QString)", M, Q, C::Always},
        {4, G::Settings, "translator", "languageIdChanged(int)", "menuManager", "set_currentLanguage(int)", M, D, C::Always},
        {4, G::Settings, "translator", "languageIdChanged(int)", "daypartManager", "setCurrentLanguage(int)", M, D, C::Always},
        {4, G::Settings, "configManager", "productsHashCodeChanged(QString)", "configManager", "saveProductsHashCodeTs(QString)", M, D, C::Always},
        {4, G::Settings, "cabinetManager", "timeFormatAMPM(bool)", "configManager", "set_timeFormatAMPM(bool)", M, Q, C::Always},
        {4, G::Settings, "cabinetManager", "dstEnabled(bool)", "configManager", "set_dstEnabled(bool)", M, Q, C::Always},
        {4, G::Settings, "cabinetManager", "ntpOnChanged(bool)", "configManager", "set_ntpOn(bool)", M, Q, C::Always},
        {4, G::Ntp, "configManager", "ntpOnChanged(bool)", "cabinetManager", "requestSysTimeUpdate(bool)", M, Q, C::Primary},
        {4, G::Settings, "configManager", "ntpOnChanged(bool)", "cabinetManager", "sendNtpOn(bool)", M, Q, C::NtpToOther},
        {4, G::Settings, "cabinetManager", "timeZoneIndexChanged(int)", "configManager", "set_timeZoneIndex(int)", M, Q, C::Always},
        {4, G::Settings, "clockTimer", "timeout()", "cabinetManager", "sysTimeUpdate()", M, A, C::Always},
        {4, G::Ntp, "cabinetManager", "ntpServerTimeRead()", "cabinetManager", "ntpServerTimeRequest()", M, Q, C::Primary},
        // network manager
        {5, G::Network, "configManager", "requestNmScanWifi()", "snm", "scanWifi()", M, Q, C::Always},
        {5, G::Network, "snm", "wifiScanString(QString)", "configManager", "set_wifiScanString(QString)", M, Q, C::Always},
        {5, G::Network, "configManager", "wifiSettingsApplied(bool)", "snm", "wifiSettingsApplied(bool)", S, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiConnectionNameChanged(QString)", "configManager", "set_wifiSSID(QString)", M, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiPasswordChanged(QString)", "configManager", "set_wifiPassword(QString)", M, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiDeviceChanged(QString)", "configManager", "set_wifiInterfaceName(QString)", M, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiIpAddrChanged(QString)", "configManager", "set_wifiIpAddr(QString)", M, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiNetmaskChanged(QString)", "configManager", "set_wifiNetmask(QString)", M, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiBroadcastAddrChanged(QString)", "configManager", "set_wifiBroadcast(QString)", M, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiGatewayChanged(QString)", "configManager", "set_wifiGateway(QString)", M, Q, C::OlderBoard},
        {5, G::Network, "snm", "wifiMacAddrChanged(QString)", "cabinetManager", "updateMacAddress(QString)", M, Q, C::Always},
        {5, G::Network, "configManager", "requestReconfigureNetworkDevices()", "snm", "reconfigureNetworkDevicesSignal()", S, Q, C::Always},
        {5, G::Network, "snm", "refreshNetworkInfo()", "cabinetManager", "updateBroadcastAddr()", M, Q, C::Always},
        {5, G::Network, "configManager", "networkInfoRefreshed()", "cabinetManager", "updateBroadcastAddr()", M, D, C::Primary},
        // start-up synchronisation
        {6, G::SyncEarly, "cbm", "secsSinceLastRcvPktChanged(quint32)", "syncMgr", "set_canbusSilenceSeconds(quint32)", M, Q, C::Always},
        {6, G::SyncEarly, "syncMgr", "syncErrorInfo(int,int,int,int)", "krtErrorController", "errorCodesDataProcess(int,int,int,int)", M, Q, C::Always},
        {6, G::SyncEarly, "syncMgr", "syncErrorClearInfo(int,int,int,int)", "krtErrorController", "errorCodesClearDataProcess(int,int,int,int)", M, Q, C::Always},
        {6, G::SyncEarly, "syncMgr", "syncMenuFiles()", "cabinetManager", "sendMenuFilesUpdate()", M, Q, C::Always},
        {6, G::SyncEarly, "syncMgr", "systemReadyForTrayHoldUpdates()", "soundManager", "delayedUnMute()", M, Q, C::Always},
        {6, G::SyncEarly, "syncMgr", "syncNotNeeded()", "soundManager", "delayedUnMute()", M, Q, C::Always},
        {6, G::SyncEarly, "syncMgr", "canLinkBrokenChanged(bool)", "cabinetManager", "notifyZonesOfBrokenCanLinkStatus(bool)", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "doMenuImportSignal()", "cvp", "start()", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "doDefaultDayPartSignal()", "daypartManager", "loadDefaultDayPart()", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "doHoldRestorationSignal()", "nfcManager", "restoreNFC2()", M, D, C::PrimaryNfc},
        {6, G::SyncLate, "syncMgr", "systemReadyForTrayHoldUpdates()", "masterIoManager", "initPreviousUIDs()", M, Q, C::PrimaryNfc},
        {6, G::SyncLate, "syncMgr", "doHoldRestorationSignal()", "cabinetManager", "readTrayBarHoldingInfo()", M, Q, C::Primary},
        {6, G::SyncLate, "syncMgr", "doRollCall()", "cabinetManager", "sendRequestRollCallMsg()", M, Q, C::Always},
        {6, G::SyncLate, "cabinetManager", "slaveUiWasFound()", "syncMgr", "set_slaveUIFoundTrue()", M, Q, C::Always},
        {6, G::SyncLate, "cabinetManager", "masterUiWasFound()", "syncMgr", "masterMsgRcvd()", S, Q, C::Always},
        {6, G::SyncLate, "cabinetManager", "resyncSignal()", "syncMgr", "resyncSignal()", S, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "slaveReadyForMasterChanged(bool)", "cabinetManager", "set_slaveReadyForMaster(bool)", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "systemReadyForTrayHoldUpdates()", "cabinetManager", "set_holdRestoreReadyTrue()", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "requestResyncSignal()", "cabinetManager", "sendResyncRequest()", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "setRestoreHoldingFlagSig(bool)", "cabinetManager", "set_restoreHoldingFlag(bool)", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "setHoldRestoreReadySig(bool)", "cabinetManager", "set_holdRestoreReady(bool)", M, Q, C::Always},
        {6, G::SyncLate, "syncMgr", "refreshMirror()", "cabinetManager", "refreshMirror()", M, Q, C::Always},
        {6, G::SyncLate, "linkRecoveryTimer", "timeout()", "cabinetManager", "canRestoreActions()", M, A, C::Always},
        {6, G::SyncLate, "syncMgr", "startNfcSubSystem()", "masterIoManager", "nfcReadingStart()", S, Q, C::Primary},
        // zones
        {7, G::ZoneEarly, "cabinetManager", "zoneRestoreDayPartSignal(int,int)", "zone", "restoreZoneDayPart(int,int)", M, Q, C::Always},
        {7, G::ZoneEarly, "zone", "zoneErrorInfo(int,int,int,int)", "krtErrorController", "errorCodesDataProcess(int,int,int,int)", M, Q, C::Always},
        {7, G::ZoneEarly, "zone", "zoneErrorClearInfo(int,int,int,int)", "krtErrorController", "errorCodesClearDataProcess(int,int,int,int)", M, Q, C::Always},
        {7, G::ZoneEarly, "translator", "retranslate()", "zone", "reEmitErrorFlags()", M, Q, C::Always},
        {7, G::ZoneEarly, "zone", "nextDayPartChanged(int)", "cabinetManager", "writeNewDaypartRestoreInfo()", M, Q, C::Always},
        {7, G::ZoneLate, "daypartManager", "nextDayPartChanged(int)", "zone", "set_nextDayPart(int)", M, Q, C::Always},
        {7, G::ZoneLate, "zone", "nextDayPartChanged(int)", "cabinetManager", "sendZoneDayPartInfo(int)", M, Q, C::PrimaryAdvancedZones},
        {7, G::ZoneLate, "daypartManager", "newDayPartDefinition(int)", "zone", "processDaypartUpdate(int)", M, Q, C::Always},
        {7, G::ZoneLate, "syncMgr", "forceDayPartLoad()", "zone", "nextDayPartForced()", M, D, C::Always},
        {7, G::ZoneLate, "zone", "zStateChanged(int)", "cabinetManager", "sendZoneState(int)", M, D, C::Role1Mirror},
        {7, G::ZoneLate, "zone", "disabledFlagChanged(bool)", "cabinetManager", "sendDisabledFlagToRemoteDisplay(bool)", M, D, C::Role1Mirror},
        {7, G::ZoneLate, "zone", "tempStatusChanged(int)", "cabinetManager", "sendTempStatusToRemoteDisplay(int)", M, D, C::Role1Mirror},
        {7, G::ZoneLate, "zone", "tempErrorChanged(bool)", "cabinetManager", "sendTempErrorToRemoteDisplay(bool)", M, D, C::Role1Mirror},
        {7, G::ZoneLate, "zone", "errorFlagsChanged(uint)", "cabinetManager", "sendErrorFlagsToRemoteDisplay(uint)", M, D, C::Role1Mirror},
        {7, G::ZoneLate, "zone", "currentDayPartChanged(int)", "cabinetManager", "sendZoneCurrentDayPartToMirror(int)", M, D, C::Role1Mirror},
        {7, G::Preheat, "zone", "currentDayPartChanged(int)", "cabinetManager", "sendZoneDaypartChanged(int)", M, Q, C::Always},
        // trays, every display role
        {8, G::Tray, "syncMgr", "systemReadyForTrayHoldUpdates()", "tray", "updateTrayInfo()", M, Q, C::Always},
        {8, G::Tray, "translator", "languageChanged(int)", "tray", "languageChanged(int)", M, Q, C::Always},
        {8, G::Tray, "tray", "productIdChanged(int)", "cabinetManager", "updateTiListProdId(int)", M, D, C::Always},
        {8, G::Preheat, "tray", "enterPreheat()", "cabinetManager", "sendZoneEnterPreheatInfo()", M, Q, C::Always},
        {8, G::Preheat, "tray", "exitPreheat()", "cabinetManager", "sendZoneExitPreheatInfo()", M, Q, C::Always},
        {8, G::HoldStopped, "tray", "holdingStopped(QString,QString,QString,int,QString,int)", "cabinetManager", "emitHoldStoppedEvent(QString,QString,QString,int,QString,int)", M, D, C::Always},
        {8, G::Tray, "tray", "holdExpiredEvent(int,qulonglong)", "cabinetManager", "sendHoldExpiredEventToDbus(int,qulonglong)", M, D, C::Always},
        // trays by display role
        {9, G::TrayRole, "tray", "productIdChanged(int)", "cabinetManager", "sendProductIdToRemoteDisplay(int)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "holdingChanged(bool)", "cabinetManager", "sendHoldingToRemoteDisplay(bool)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "holdTimeChanged(int)", "cabinetManager", "sendHoldTimeToRemoteDisplay(int)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "useBinChanged(bool)", "cabinetManager", "sendUseBinToRemoteDisplay(bool)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "groupIndexChanged(int)", "cabinetManager", "sendGroupIndexToRemoteDisplay(int)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "groupIDChanged(int)", "cabinetManager", "sendGroupIdToMirror(int)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "trayStateChanged(int)", "cabinetManager", "sendTrayStateToRemoteDisplay(int)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "holdTemperatureChanged(int)", "cabinetManager", "sendHoldTempToRemoteDisplay(int)", M, Q, C::Role1Mirror},
        {9, G::TrayRole, "tray", "upperTemperatureChanged(int)", "cabinetManager", "sendUpperTempToRemoteDisplay(int)", M, Q, C::Role1Mirror},
        {9, G::TrayRole, "tray", "lowerTemperatureChanged(int)", "cabinetManager", "sendLowerTempToRemoteDisplay(int)", M, Q, C::Role1Mirror},
        {9, G::TrayRole, "tray", "closeCancelPanel()", "cabinetManager", "sendCloseCancelPanel()", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "sendActionTrayLoadProduct(int,bool)", "cabinetManager", "sendActionTrayLoadProduct(int,bool)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "targetFanSpeedChanged(int)", "cabinetManager", "sendTargetFanSpeedRemoteDisplay(int)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "panIdChanged(quint64)", "cabinetManager", "sendPanIdToRemoteDisplay(quint64)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "holdTimePreSetChanged(int)", "cabinetManager", "sendHoldTimePreSetToRemoteDisplay(int)", M, D, C::Role1Mirror},
        {9, G::TrayRole, "tray", "deregisterTag(quint64)", "nfcManager", "deregisterTag2(quint64)", M, Q, C::Role0or1Nfc},
        {9, G::TrayRole, "nfcManager", "requestingTagInfo(int)", "tray", "disableGroupSelection(int)", M, Q, C::Role0or1Nfc},
        {9, G::TrayRole, "tray", "userRequestsManualTimerStart(quint8)", "nfcManager", "userRequestsManualTimerStart(quint8)", M, Q, C::Role0or1},
        {9, G::TrayRole, "tray", "requestAlarm(int,bool)", "soundManager", "processAlarmReq(int,bool)", M, Q, C::Role0or1},
        {9, G::TrayRole, "tray", "holdingStartedSignal(trayInfo)", "cabinetManager", "updateTrayBarHoldingInfo(trayInfo)", M, Q, C::Role0or1},
        {9, G::TrayRole, "tray", "holdingStoppedSignal(trayInfo)", "cabinetManager", "updateTrayBarHoldingInfo(trayInfo)", M, Q, C::Role0or1},
        {9, G::TrayRole, "tray", "holdingUpdateSignal(trayInfo)", "cabinetManager", "updateTrayBarHoldingInfo(trayInfo)", M, Q, C::Role0or1},
        {9, G::TrayRole, "cabinetManager", "restoreTrayInfoSignal(trayInfo)", "tray", "restoreTrayBarHoldingInfo(trayInfo)", M, Q, C::Role0or1},
        {9, G::TrayRole, "tray", "trayStateChanged(int)", "cabinetManager", "updateTrayStates(int)", M, D, C::Role0or1},
        {9, G::TrayRole, "tray", "deregisterTag(quint64)", "cabinetManager", "sendDeregisterTag(quint64)", M, Q, C::Role2Nfc},
        {9, G::TrayRole, "tray", "userRequestsManualTimerStart(quint8)", "cabinetManager", "sendUserRequestsManualTimerStart(quint8)", M, Q, C::Role2},
        {9, G::TrayRole, "tray", "requestAlarm(int,bool)", "cabinetManager", "sendRequestAlarm(int,bool)", M, Q, C::Role2},
        {9, G::TrayRole, "tray", "holdingStartedSignal(trayInfo)", "cabinetManager", "sendTrayBarHoldingInfo(trayInfo)", M, Q, C::Role2},
        {9, G::TrayRole, "tray", "holdingStoppedSignal(trayInfo)", "cabinetManager", "sendTrayBarHoldingInfo(trayInfo)", M, Q, C::Role2},
        {9, G::TrayRole, "tray", "holdingUpdateSignal(trayInfo)", "cabinetManager", "sendTrayBarHoldingInfo(trayInfo)", M, Q, C::Role2},
        {9, G::TrayRole, "tray", "trayStateChanged(int)", "cabinetManager", "sendTrayStateToRemoteDisplay(int)", M, D, C::Role2},
        {9, G::TrayRole, "tray", "deregisterTag(quint64)", "cabinetManager", "sendDeregisterTag(quint64)", M, Q, C::Role3Nfc},
        {9, G::TrayRole, "tray", "userRequestsManualTimerStart(quint8)", "cabinetManager", "sendUserRequestsManualTimerStart(quint8)", M, Q, C::Role3},
        {9, G::TrayRole, "tray", "mirrorClicked()", "cabinetManager", "sendMirrorClick()", M, D, C::Role3},
        {9, G::TrayRole, "tray", "mirrorCancelHolding()", "cabinetManager", "sendMirrorCancelHolding()", M, D, C::Role3},
        {9, G::TrayRole, "tray", "mirrorSelectSubProduct(int)", "cabinetManager", "sendMirrorSelectSubProduct(int)", M, D, C::Role3},
        // NFC manager
        {10, G::Nfc, "nfcManager", "startBinTimer(quint8,qint32,quint64)", "cabinetManager", "startBinTimer(quint8,qint32,quint64)", M, Q, C::Primary},
        {10, G::Nfc, "nfcManager", "stopBinTimer(quint8)", "cabinetManager", "stopBinTimer(quint8)", M, Q, C::PrimaryNfc},
        {10, G::Nfc, "nfcManager", "stoppedFromOutside(int,QString)", "cabinetManager", "noteStoppedFromOutside(int,QString)", M, Q, C::PrimaryNfc},
        {10, G::Nfc, "nfcManager", "registerTagAtTimerUsingBin(quint64,int)", "cabinetManager", "registerTagAtTimerUsingBin(quint64,int)", M, D, C::PrimaryNfc},
        {10, G::Nfc, "nfcManager", "logErrorSignal(int,int,int,int)", "krtErrorController", "errorCodesDataProcess(int,int,int,int)", M, Q, C::PrimaryNfc},
        {10, G::Nfc, "cabinetManager", "userChangedDateTime(qint64)", "nfcManager", "adjustTagExpirations(qint64)", M, D, C::PrimaryNfc},
        {10, G::Nfc, "nfcManager", "requestingTagInfo(int)", "cabinetManager", "sendDisableGroupSelection(int)", M, Q, C::MirrorOrSecondary},
        // cabinet network
        {11, G::Links, "krtnm", "logErrorSignal(int,int,int,int)", "krtErrorController", "errorCodesDataProcess(int,int,int,int)", M, Q, C::Primary},
        {11, G::Links, "configManager", "wifiGatewayChanged(QString)", "krtnm", "set_wifiGateway(QString)", M, Q, C::Primary},
        {11, G::Links, "configManager", "wifiGatewayChanged(QString)", "wifiMon", "set_wifiGateway(QString)", M, Q, C::Primary},
        {11, G::Links, "nfcManager", "notifyHoldListUpdateReceived(QString)", "krtnm", "updateHostOnNetwork(QString)", M, Q, C::Primary},
        {11, G::Links, "holdingBroadcastTimer", "timeout()", "cabinetManager", "broadCastHodlingInfo()", M, A, C::PrimaryBroadcast},
        {11, G::WifiState, "krtnm", "wifiState(int,int)", "cabinetManager", "processWifiState(int,int)", M, Q, C::Always},
        // I/O-board manager and probes
        {12, G::Io, "configManager", "demoModeEnabled()", "masterIoManager", "ttSendRequestSignal()", S, Q, C::Always},
        {12, G::Io, "masterIoManager", "errorInfo(int,int,int,int)", "krtErrorController", "errorCodesDataProcess(int,int,int,int)", M, Q, C::Always},
        {12, G::Io, "masterIoManager", "errorClearInfo(int,int,int,int)", "krtErrorController", "errorCodesClearDataProcess(int,int,int,int)", M, Q, C::Always},
        {12, G::Io, "masterIoManager", "iobGenStatusChanged(int,int)", "cabinetManager", "processIobStatusChange(int,int)", M, Q, C::Always},
        {12, G::Io, "configManager", "demoModeDisabled()", "masterIoManager", "requestExitPreheat()", M, Q, C::Always},
        {12, G::Io, "configManager", "demoModeDisabled()", "masterIoManager", "ttSendRequestSignal()", S, Q, C::Always},
        {12, G::Io, "syncMgr", "doSlavePostSyncUpdate()", "masterIoManager", "slaveEmitBinsTargetTemp()", M, Q, C::Always},
        {12, G::Io, "masterIoManager", "zoneErrorStatusTcUpdate(quint16,quint16)", "tpsm", "processTcErrorState(quint16,quint16)", M, Q, C::NewBoard},
        {12, G::Io, "masterIoManager", "binTargetTempChanged(int,int)", "cabinetManager", "sendBinTargetTemp(int,int)", M, D, C::Role1Linked},
        {12, G::Io, "masterIoManager", "binActualFanSpeedChanged(int,int)", "cabinetManager", "sendBinActualFanSpeed(int,int)", M, D, C::Role1LinkedFan},
        {12, G::Io, "masterIoManager", "binTargetFanSpeedChanged(int,int)", "cabinetManager", "sendBinTargetFanSpeed(int,int)", M, D, C::Role1LinkedFan},
        {12, G::Io, "masterIoManager", "binTargetTempChanged(int,int)", "cabinetManager", "sendBinTargetTemp(int,int)", M, D, C::Role2},
        {12, G::Io, "masterIoManager", "ambientTemperatureAlarm()", "soundManager", "playProductChangeAlarm()", M, Q, C::Always},
        {12, G::Io, "cabinetManager", "stopAmbientTempAlarm()", "cabinetManager", "stopAmbientTempAlarmSlot()", M, Q, C::Always},
        {12, G::Io, "masterIoManager", "ambientTemperatureAlarm()", "cabinetManager", "sendAmbientTempAlarm()", M, Q, C::Role1Linked},
        {12, G::Io, "masterIoManager", "ambientTemperatureChanged(int)", "cabinetManager", "sendAmbientTempValue(int)", M, Q, C::Role1Linked},
        // CAN receive, day parts and files to the other display
        {13, G::Can, "daypartManager", "nextDayPartChanged(int)", "cabinetManager", "processDayPartChange(int)", M, Q, C::Always},
        {13, G::Can, "cabinetManager", "slaveUIRequestsDayPart(int)", "cabinetManager", "processSlaveUIDayPartRequest(int)", M, A, C::Always},
        {13, G::Can, "cbm", "receivedMpm(int,QByteArray*)", "cabinetManager", "processMpm(int,QByteArray*)", M, D, C::Always},
        {13, G::Can, "cbm", "receivedFileMpm(int)", "cabinetManager", "processFileMpm(int)", M, D, C::Always},
        {13, G::Can, "cbm", "receivedSinglePacket(QByteArray*)", "cabinetManager", "processSinglePacket(QByteArray*)", M, D, C::Always},
        {13, G::Can, "cabinetManager", "cvUpdateReloadFiles()", "menuManager", "menuLoadJsonDocFile()", M, D, C::Always},
        {13, G::Can, "cabinetManager", "cvUpdateReloadFiles()", "daypartManager", "dayPartsLoadJsonDocFile()", M, D, C::Always},
        {13, G::Can, "cabinetManager", "cvUpdateReloadFiles()", "configManager", "reloadConfigFile()", M, D, C::Always},
        {13, G::Can, "daypartManager", "sendDayPartsFileViaCanbus(QString,int)", "cabinetManager", "sendFileViaCanbus(QString,int)", M, D, C::Always},
        {13, G::Can, "menuManager", "sendProductsFileViaCanbus(QString,int)", "cabinetManager", "sendFileViaCanbus(QString,int)", M, D, C::Always},
        {13, G::Can, "remainingTimesTimer", "timeout()", "cabinetManager", "sendRemainingTimesToRemoteDisplay()", M, A, C::Role1Mirror},
        {13, G::Can, "menuManager", "sendCvUpdateProducts()", "cabinetManager", "sendCvUpdateProducts()", M, D, C::Always},
        {13, G::Can, "daypartManager", "sendCvUpdateDayparts()", "cabinetManager", "sendCvUpdateDayparts()", M, D, C::Always},
        {13, G::SyncLate, "cabinetManager", "activelyHoldingChanged(bool)", "cabinetManager", "sendActivelyHoldingProperty(bool)", M, Q, C::Role1},
        // menu-tool import
        {14, G::Import, "cvp", "importedMenu(QString)", "configManager", "processImportedMenu(QString)", M, D, C::Always},
        {14, G::Import, "cvp", "newConfigData(Configuration_t)", "configManager", "processCartevaConfigData(Configuration_t)", M, A, C::Always},
        {14, G::Import, "cvp", "newDayPartData(DayPart_t,int)", "daypartManager", "processCartevaDayPart(DayPart_t,int)", M, A, C::Always},
        {14, G::Import, "cvp", "saveNewDayPartsToJson()", "daypartManager", "saveNewDayPartsToJson()", M, A, C::Always},
        {14, G::Import, "cvp", "newProductsDataJsonDoc(QString)", "daypartManager", "processCartevaJsonDayParts(QString)", M, Q, C::Always},
        {14, G::Import, "cvp", "newProductsDataList(QList<Product_t>)", "menuManager", "processCartevaProductsList(QList<Product_t>)", M, A, C::Always},
        {14, G::Import, "cvp", "newProductsDataJsonDoc(QString)", "menuManager", "processCartevaJsonProducts(QString)", M, Q, C::Always},
        {14, G::Import, "cvp", "askForSlaveSignal()", "cabinetManager", "sendRequestRollCallMsg()", M, Q, C::Always},
        {14, G::Import, "cabinetManager", "slaveUiFoundChanged(bool)", "cvp", "processSlaveFoundSignal(bool)", M, Q, C::Always},
        // performance data
        {15, G::Performance, "performanceDataTimer", "timeout()", "cabinetManager", "performanceData()", M, Q, C::Primary},
        {15, G::Performance, "configManager", "performanceDataIntervalChanged(int)", "cabinetManager", "setPerformanceDataInterval(int)", M, Q, C::Primary},
        // D-Bus adaptor and power-on notice
        {16, G::Dbus, "krtdbus", "screenShotRequested()", "cabinetManager", "screenShot()", M, A, C::Always},
        {16, G::PowerOn, "configManager", "readerFirmwareVersion1Changed(QString)", "cabinetManager", "powerOn()", S, Q, C::Nfc},
        {16, G::PowerOn, "configManager", "ioBoardFirmwareVersion0Changed(QString)", "cabinetManager", "powerOn()", S, Q, C::NfcOff},
        // cloud bridge
        {17, G::Cloud, "krtVesk", "sendVeskInfo(QString)", "krtdbus", "veskEvent(QString)", S, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "powerOn()", "krtVesk", "handle_event_powerOn()", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "event_holdStarted(QString,QString,QString,int,QString)", "krtVesk", "handle_event_holdStart(QString,QString,QString,int,QString)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "event_holdStopped(QString,QString,QString,int,QString,int)", "krtVesk", "handle_event_holdStop(QString,QString,QString,int,QString,int)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "event_holdExpired(QString,QString,QString,int)", "krtVesk", "handle_event_holdExpired(QString,QString,QString,int)", M, Q, C::Primary},
        {17, G::Cloud, "configManager", "passcodeChanged(QString)", "krtVesk", "handle_event_passcodeChange(QString)", M, Q, C::Primary},
        {17, G::Cloud, "configManager", "passcodeEntered(QString,int,bool)", "krtVesk", "handle_event_passcodeEntered(QString,int,bool)", M, Q, C::Primary},
        {17, G::Cloud, "configManager", "programModeExited(QString,int)", "krtVesk", "handle_event_programModeExit(QString,int)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "notifyBinMismatchAlert(QString,QString,QString,int,QString)", "krtVesk", "handle_event_binMisMatchAlert(QString,QString,QString,int,QString)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "notifyBinMismatchClear(QString,QString,QString,int,QString)", "krtVesk", "handle_event_binMisMatchClear(QString,QString,QString,int,QString)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "holdingListChanged(QString)", "krtVesk", "handle_event_holdingListChange(QString)", M, Q, C::Primary},
        {17, G::Cloud, "configManager", "storeNumberChanged(QString,QString)", "krtVesk", "handle_event_restaurantNumberUpdated(QString,QString)", M, Q, C::Primary},
        {17, G::Cloud, "nfcManager", "panRemoved(qint64,int,quint64,int)", "krtVesk", "handle_event_panRemoved(qint64,int,quint64,int)", M, Q, C::Primary},
        {17, G::Cloud, "nfcManager", "panReturned(qint64,int,quint64,int)", "krtVesk", "handle_event_panReturned(qint64,int,quint64,int)", M, Q, C::Primary},
        {17, G::Cloud, "nfcManager", "panTransfered(qint64,int,quint64,int)", "krtVesk", "handle_event_transfer(qint64,int,quint64,int)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "zoneDaypartChanged(QString,int,int,int)", "krtVesk", "handle_event_daypartChange(QString,int,int,int)", M, Q, C::Primary},
        {17, G::Cloud, "translator", "languageChanged(int)", "krtVesk", "handle_event_languageChange(int)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "zonePreheatEntered(QString,int)", "krtVesk", "handle_event_zonePreheatStart(QString,int)", M, Q, C::PrimaryZor},
        {17, G::Cloud, "masterIoManager", "systemEnteredPreheat(QString)", "krtVesk", "handle_event_preheatStart(QString)", M, Q, C::Primary},
        {17, G::Cloud, "cabinetManager", "zonePreheatExited(QString,int,int)", "krtVesk", "handle_event_preheatComplete(QString,int,int)", M, Q, C::Primary},
        {17, G::Cloud, "menuManager", "notifyMenuUpdated(QString,int,bool)", "krtVesk", "handle_event_menuUpdated(QString,int,bool)", M, Q, C::Primary},
        {17, G::Cloud, "configManager", "notifyFirmwareUpdateDone(QString,QString,QString,int,bool)", "krtVesk", "handle_event_firmwareUpdated(QString,QString,QString,int,bool)", M, Q, C::Primary},
        {17, G::Cloud, "configManager", "performanceDataIntervalChanged(int)", "krtVesk", "handle_event_performanceDataInterval(int)", M, Q, C::Primary},
        {17, G::Cloud, "performanceDataTimer", "timeout()", "krtVesk", "handle_event_performanceData()", M, Q, C::Primary},
        {17, G::Cloud, "krtErrorController", "notifyError(QString,QString,QString,QString)", "krtVesk", "handle_event_error(QString,QString,QString,QString)", M, Q, C::Primary},
        {17, G::Cloud, "krtVesk", "veskSdkErrorInfo(int,int,int,int)", "krtErrorController", "errorCodesDataProcess(int,int,int,int)", M, Q, C::Primary},
        {17, G::Cloud, "configManager", "notifyIotTypeChanged(QString)", "krtVesk", "handle_event_iotSettings(QString)", M, D, C::Primary},
        // holding log
        {18, G::Haccp, "tray", "holdingStopped(QString,QString,QString,int,QString,int)", "cabinetManager", "logHaccpTimerStopInfo(QString,QString,QString,int,QString,int)", M, Q, C::PrimaryHaccp},
        {18, G::Haccp, "tray", "holdingStarted(QString,QString,QString,int,QString)", "cabinetManager", "logHaccpTimerStartInfo(QString,QString,QString,int,QString)", M, Q, C::PrimaryHaccp},
        {18, G::Haccp, "tray", "holdingStopped(QString,QString,QString,int,QString,int)", "cabinetManager", "sendHaccpLogToRemoteDisplay(QString,QString,QString,int,QString,int)", M, Q, C::PrimaryHaccpMirror},
        {18, G::Haccp, "tray", "holdingStarted(QString,QString,QString,int,QString)", "cabinetManager", "sendHaccpLogToRemoteDisplay(QString,QString,QString,int,QString)", M, Q, C::PrimaryHaccpMirror},
        // the log's failures on the service error list (a mirror keeps a log too)
        {18, G::Haccp, "haccpController", "serviceNotice(QString,QString)", "krtErrorController", "showServiceNotice(QString,QString)", M, Q, C::Always},
        {18, G::Haccp, "haccpController", "serviceNoticeCleared(QString)", "krtErrorController", "clearServiceNotice(QString)", M, Q, C::Always},
    };
    // Callers get a reference to the one static table, not a copy, so it stays valid for as long
    // as the program runs normally and rows can be pointed to.
    return table;
}

// Answers from the facts passed in and keeps no memory of them. The two board conditions are the
// exception, as they ask KrtBoard instead. The answer describes the moment of the call: when a
// role or an option changes later, a connection made on an earlier answer stays until somebody
// removes it.
bool holds(Cond c, const Facts &f)
{
    // True when there is a second display of either kind. It says nothing about the role of this
    // display, so the cases that care about the role test it as well.
    const bool linked = f.hasMirrorDisplay || f.hasSecondaryDisplay;
    // There is no default branch on purpose of the check it allows: compilers can then warn when a
    // new condition has no case here. A new condition also needs its text in condText().
    switch (c) {
    case Cond::Always: return true;
    // All cloud rows need the primary, and one of them needs the customer as well. This is why
    // sendHoldStoppedEventToDbus and sendHoldExpiredEventToDbus send their data over CAN on a
    // secondary display instead of raising the event there, where krtVesk is not joined to it.
    case Cond::Primary: return f.iAmMaster;
    // Ties the clean-up at shutdown to a port that was really opened. This case and the next both
    // lead from aboutToQuit() to cleanBeforeExit(), but they ask for opposite values of iAmMaster,
    // so the clean-up is joined once at the most.
    case Cond::PrimaryModbusPort: return f.iAmMaster && f.modbusPortOpened;
    // Also guards the readyRead() row of the listening port. A primary does not get that row even
    // when listenPortOpened is set.
    case Cond::NonPrimaryListenPort: return !f.iAmMaster && f.listenPortOpened;
    case Cond::NfcSimView: return f.nfcSimView;
    // Besides the two reader simulators, this case picks the source of the power-on notice. With
    // NFC it is the firmware version of reader 1.
    case Cond::Nfc: return f.nfcEnabled;
    // The other half of that choice: without NFC the firmware version of I/O board 0 raises
    // powerOn(). Exactly one of the two cases holds, so the notice has one source on each display.
    case Cond::NfcOff: return !f.nfcEnabled;
    // The role is not tested, so a primary and a secondary both qualify as soon as their facts
    // name another display. The rows pass on the state of the Modbus link and the request to
    // disable the group selection.
    case Cond::MirrorOrSecondary: return linked;
    // A display that is not the primary sends the NTP setting on even with both display flags
    // false, since being secondary already implies a partner. A primary sends it only when linked:
    // a primary standing alone gives false, and the same primary with a mirror gives true.
    case Cond::NtpToOther: return !f.iAmMaster || linked;
    // Covers most of what nfcManager and cabinetManager exchange about tags, including the hold
    // restoration at start-up. On a secondary, tag requests of the trays take the Role2Nfc and
    // Role3Nfc rows instead.
    case Cond::PrimaryNfc: return f.iAmMaster && f.nfcEnabled;
    // Only the sending of a zone's next day part hangs on this option. The row that writes the
    // restore information listens to the same signal under Always, so without the option the day
    // part is still recorded but not sent.
    case Cond::PrimaryAdvancedZones: return f.iAmMaster && f.advancedZoneOptionsEnable;
    // Either option alone is enough. With both off, the timeout of holdingBroadcastTimer is not
    // joined to the broadcast, whether or not the timer runs.
    case Cond::PrimaryBroadcast: return f.iAmMaster && (f.linkedUseFirst || f.touchBasedTransfer);
    // The mirror rows copy zone and tray values one by one as they change. A secondary display
    // alone does not satisfy this: uiRole 1 with only hasSecondaryDisplay gives false here but
    // true for Role1Linked.
    case Cond::Role1Mirror: return f.uiRole == 1 && f.hasMirrorDisplay;
    // Looks at no display flag, so the row for activelyHoldingChanged is wired even when display 1
    // stands alone, and the slot it calls has to cope with that.
    case Cond::Role1: return f.uiRole == 1;
    // For values that either kind of second display gets: target temperatures of the bins and the
    // ambient temperature with its alarm. The target temperatures also have a Role2 row for the
    // opposite direction.
    case Cond::Role1Linked: return f.uiRole == 1 && linked;
    // Keeps the fan speeds apart from the temperatures. A linked role 1 without a fan still sends
    // its target temperatures through Role1Linked, while the two fan speed rows stay out.
    case Cond::Role1LinkedFan: return f.uiRole == 1 && linked && f.hasFan;
    // These displays deal with their trays' requests themselves: alarms go to the local
    // soundManager, manual timer starts to the local nfcManager, and holding information to
    // updateTrayBarHoldingInfo(). The rows for role 2 listen to the same tray signals but lead to
    // the send methods of cabinetManager.
    case Cond::Role0or1: return f.uiRole == 0 || f.uiRole == 1;
    // The parentheses are needed because && binds tighter than ||. With uiRole 0 and nfcEnabled
    // false the result is false; without them it would be true, and the tag rows would be wired
    // although NFC is off.
    case Cond::Role0or1Nfc: return (f.uiRole == 0 || f.uiRole == 1) && f.nfcEnabled;
    // Sends tray requests and tray states to the other display rather than acting on them. The
    // manual start, for example, leaves through sendUserRequestsManualTimerStart(), and
    // processUserRequestsManualTimerStart() hands such a message to an nfcManager.
    case Cond::Role2: return f.uiRole == 2;
    // Tag removal is kept apart from the other role 2 rows, so that turning NFC off drops it but
    // leaves alarms, holding information and manual starts in place.
    case Cond::Role2Nfc: return f.uiRole == 2 && f.nfcEnabled;
    // Touches on a mirrored tray are sent on as clicks, cancels and product choices. The table has
    // no requestAlarm row for role 3, so alarms of its trays reach neither the local sound manager
    // nor the other display by this way.
    case Cond::Role3: return f.uiRole == 3;
    // Leads to the same slot as the Role2Nfc row. Both can stand in the table because uiRole has a
    // single value, so one removed tag is sent once.
    case Cond::Role3Nfc: return f.uiRole == 3 && f.nfcEnabled;
    // Limits one row, the start of a zone's preheat, to customer 3. The end of a zone's preheat
    // and the preheat of the whole system are reported under Primary for each customer.
    case Cond::PrimaryZor: return f.iAmMaster && f.customerId == 3;
    // Start and stop of a hold are written to the log on the primary only, so a hold is not logged
    // twice by these rows when a second display runs.
    case Cond::PrimaryHaccp: return f.iAmMaster && f.haccpEnabled;
    // Stricter than PrimaryHaccp, so whenever it holds, that one does too: the same holdingStarted
    // signal is then logged here and also sent to the mirror. With only a secondary display the
    // log entry is written but not sent.
    case Cond::PrimaryHaccpMirror: return f.iAmMaster && f.haccpEnabled && f.hasMirrorDisplay;
    // The board decides where tpsm gets its thermocouple-error update. On a new board it comes
    // from masterIoManager, on an older one from krtErrorController, and since the two cases are
    // opposites, processTcErrorState() is fed from one of them.
    case Cond::NewBoard: return !KrtBoard::Older;
    // Besides that update it guards the rows that carry the Wi-Fi settings between configManager
    // and snm. The scan, the MAC address and the broadcast refresh are under Always and stay wired
    // on both boards.
    case Cond::OlderBoard: return KrtBoard::Older;
    }
    // Reached only by a value that is none of the listed conditions. False is the cautious answer:
    // an unknown condition leaves its row out instead of wiring it on each display.
    return false;
}

// Gives the condition in words for a reader. It does not look at any facts, so the text says what
// a row asks for and not whether this display meets it; holds() answers that.
QString condText(Cond c)
{
    // The position of a text is the numeric value of its condition, so the order here must follow
    // the declaration of Cond. Text 6, counted from 0, is "nfcEnabled false" and belongs to the
    // condition with value 6. A condition inserted in the middle without its text would shift the
    // meaning of all later ones, and the compiler would not notice.
    static const char *const names[] = {
        "always", "primary", "primary, Modbus port opened", "non-primary, listening port opened",
        "NFC simulator view", "nfcEnabled", "nfcEnabled false", "hasMirrorDisplay or hasSecondaryDisplay",
        "non-primary, or a second display", "primary and nfcEnabled", "primary and advancedZoneOptionsEnable",
        "primary and (linkedUseFirst or touchBasedTransfer)", "uiRole 1 and hasMirrorDisplay", "uiRole 1",
        "uiRole 1 and a second display", "uiRole 1, a second display and hasFan", "uiRole 0 or 1",
        "uiRole 0 or 1, nfcEnabled", "uiRole 2", "uiRole 2, nfcEnabled", "uiRole 3", "uiRole 3, nfcEnabled",
        "primary and customerId 3", "primary and haccpEnabled", "primary, haccpEnabled and hasMirrorDisplay",
        "new board", "older board",
    };
    // The index is used unchecked, so c must be one of the declared conditions and each of them
    // needs its text above. Unlike holds(), there is no fallback for an unknown value. The texts
    // are plain ASCII, which fromLatin1 takes over unchanged.
    return QString::fromLatin1(names[int(c)]);
}

} // namespace CabinetWiring
