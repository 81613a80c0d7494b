import QtQuick 2.15

// Stand-ins for the program objects the shell reaches by context name.
QtObject {
    id: mocks
    // The program's own keep-or-clear choice after a power cut (set by the
    // fixture), connected to the stand-in cabinet as the cabinet connects it.
    property QtObject holdRestoreChoice: null
    property Connections holdRestoreAsks: Connections {
        target: mocks.cabinetManager
        function onRestoreHoldingFlagChanged() {
            if (mocks.cabinetManager.restoreHoldingFlag) mocks.holdRestoreChoice.begin(mocks.cabinetManager.iAmMaster)
        }
    }
    property Connections holdRestoreAnswers: Connections {
        target: mocks.holdRestoreChoice
        function onSendRestorationDialogBlockEnable(on) { mocks.cabinetManager.sendRestorationDialogBlockEnable(on) }
        function onCancelAllHolding() { mocks.cabinetManager.cancelAllHolding() }
        function onRestoreNewDaypartIfo() { mocks.cabinetManager.restoreNewDaypartIfo() }
    }
    property QtObject cabinetManager: CallLog {
        function sendLanguageSettingsData() { record("sendLanguageSettingsData", arguments) }
        property bool orientationPortrait: false
        property bool verticalFlip: false
        property bool olderBoard: false // set by the fixture for the board built
        property int pressGoDockPosition: orientationPortrait ? 1 : 0
        property bool iAmMaster: true
        property bool hasMirrorDisplay: false
        property bool hasSecondaryDisplay: false
        property bool advancedZoneOptionsEnable: false
        property bool cleaningModeEnable: true
        property bool viewZoneTemperatureEnable: false
        property bool uiDebug: false
        property bool activelyHolding: false
        property bool restoreHoldingFlag: false
        property int customerId: 1
        property bool haccpEnabled: true
        property bool flashDriveMounted: true
        property bool preferencesPageLock: false
        property date sysTime: new Date(2024, 1, 15, 13, 2, 3)
        property string systemDate: "2024-02-15"
        property bool configured: true
        property bool coolingDone: false
        property int coolingTemp: 250
        property bool mirrorDisplay: false
        property int uiRole: 0
        property bool timerColorEnable: true
        property bool touchBasedTransfer: false
        property int zonesPerRow: 1
        property int traysPerZone: 2
        property int numberOfRows: 4
        property int startingShelfNumber: 0
        property int shelfNumberingOrder: 0
        property int orientationId: 33
        property int numberOfZones: 8
        property bool singleColumnUnit: false
        property bool perBinTemps: false
        property int zoneNumberingOrder: 0
        property int tempLayout: 0
        property bool hasFan: false
        property int singleBinZone: 0
        property int tempHandling: 0
        property bool nfcEnabled: true
        property int numIOBoards: 1
        property int readerCount: 2
        function nfcReaderCount() { return readerCount }
        property bool productIdDisplayEnable: false
        function nothingBeingHeld() { return !activelyHolding }
        function reStateTraysHoldTemps() { record("reStateTraysHoldTemps", arguments) }
        function convertToCelsius(f) { return Math.round((f - 32) * 5 / 9) }
        function convertToFahrenheit(c) { return Math.round(c * 9 / 5 + 32) }
        property var zonesModelList: []
        // Pans offered for a transfer: { name, hold, warn, remaining }.
        property var transferList: []
        signal showProductTransferList()
        function showProductTransferWindow(bin, groupIndex, productId) { record("showProductTransferWindow", arguments) }
        function getTransferTimersCount() { return transferList.length }
        function getTransferTimerValue(i, v) {
            var e = transferList[i]
            if (!e) return undefined
            return v === 0 ? e.name : v === 1 ? e.hold : v === 2 ? e.warn : v === 3 ? e.remaining : undefined
        }
        function doProductTransfer(i) { record("doProductTransfer", arguments) }
        function sendZoneEcoModeToRemoteDisplay(z, on) { record("sendZoneEcoModeToRemoteDisplay", arguments) }
        function sendZoneOffModeToRemoteDisplay(z, on) { record("sendZoneOffModeToRemoteDisplay", arguments) }
        function sendSuggestEcoModeToRemoteDisplay(z, on) { record("sendSuggestEcoModeToRemoteDisplay", arguments) }
        function sendZoneDayPartRequest(z, d) { record("sendZoneDayPartRequest", arguments) }
        signal configSettingsUpdated()
        signal ecoModeSettingsUpdate()
        function sendConfigSettingsChangeRequest(useFirst, adv, dots, indiv, font, demo, sound, unit, clean, cleanTime, colours) {
            record("sendConfigSettingsChangeRequest", arguments)
        }
        function sendEcoModeConfigToRemoteDisplay() { record("sendEcoModeConfigToRemoteDisplay", arguments) }
        function sendFwInfoRequest() { record("sendFwInfoRequest", arguments) }
        signal noUserInteraction()
        signal cleaningStarted()
        signal cleaningStopped()
        signal screenshotTaken()
        signal menuFilesExportFinished(bool ok)
        signal screenShotsExportFinished(int moved, int kept)
        signal menuFilesImportFinished(bool ok)
        signal flashDriveChecked(bool mounted)
        signal kernelLogExportFinished(bool ok, int files)
        signal iotLogExportFinished(bool ok, int files)
        signal screenCleaningTimeOutChanged()
        signal holdRestorationDialogBlockEnabled(bool on)
        signal displayTestStart()
        signal displayTestStop()
        signal nfcTestStart()
        signal stopAmbientTempAlarm()
        signal dateTimeUpdated()
        signal dateTimeSetFailed()
        function get_isConfigured() { return configured }
        function setBinToTray(bin, pid, tid) { record("setBinToTray", arguments) }
        function uiidIsValid() { return true }
        function set_orientationPortrait(v) { record("set_orientationPortrait", arguments); orientationPortrait = v }
        function set_verticalFlip(v) { record("set_verticalFlip", arguments); verticalFlip = v }
        function screenShot() { record("screenShot", arguments) }
        function sendConfigSettingsData() { record("sendConfigSettingsData", arguments) }
        function sendDayPartRequest(d) { record("sendDayPartRequest", arguments) }
        function startCleaningMode() { record("startCleaningMode", arguments) }
        function cancelSuggetCleanMode() { record("cancelSuggetCleanMode", arguments) }
        function sendCleaningModeToRemoteDisplay(on) { record("sendCleaningModeToRemoteDisplay", arguments) }
        function sendRestorationDialogBlockEnable(on) { record("sendRestorationDialogBlockEnable", arguments) }
        function sendClearAmbientTempAlarm() { record("sendClearAmbientTempAlarm", arguments) }
        function restoreNewDaypartIfo() { record("restoreNewDaypartIfo", arguments) }
        function cancelAllHolding() { record("cancelAllHolding", arguments) }
        function serviceCancelAllHolding() { record("serviceCancelAllHolding", arguments) }
        signal allHoldingCanceled()
        function getSystemDateString() { return systemDate }
        function setSysTimeFromString(t, tf, d, df) { record("setSysTimeFromString", arguments) }
        function exitCleaningMode() { record("exitCleaningMode", arguments) }
        function isCoolingDownDone() { return coolingDone }
        function getCoolingDownTemp() { return coolingTemp }
        function exportMenuFiles() { record("exportMenuFiles", arguments) }
        function importMenuFiles() { record("importMenuFiles", arguments) }
        function exportScreenShots() { record("exportScreenShots", arguments) }
        function exportKernelLog() { record("exportKernelLog", arguments) }
        function exportIotLog() { record("exportIotLog", arguments) }
        function isFlashDriveMounted() { return flashDriveMounted }
        function set_flashDriveMounted(v) { flashDriveMounted = v }
        function sendCurrentDateTimeData(a, d, n, z) { record("sendCurrentDateTimeData", arguments) }
        function sendNetworkConfiguration() { record("sendNetworkConfiguration", arguments) }
    }
    property QtObject configManager: CallLog {
        property bool advancedZoneOptionsEnable: false
        property bool wifiEnabled: true
        property string iotType: ""
        property bool iotConnected: false
        property string wifiIpAddr: "192.168.1.40"
        property string serialNumber: "SN1234"
        property string modelNumber: "M-5"
        property string storeNumber: "77"
        property bool timeFormatAMPM: false
        property bool dstEnabled: false
        property bool ntpOn: false
        property int timeZoneIndex: 12
        // Settings the holding and settings screens read.
        property int labelFontSize: 24
        property int prodNameLength: 8
        property bool groupDotsEnabled: true
        property bool splitViewEnabled: false
        property bool productDiscardFlash: false
        property bool timerColorStatus: true
        property int tempUnit: 0
        // The set-up and service pages of the holding subsystem.
        property var preloadedModels: ["FQR22SNT1T", "FQR22SNT2T", "FQR54SNT1T"]
        property bool useFirstEnabled: true
        property bool individualDPEnabled: false
        property bool demoModeFlag: false
        property int soundLevel: 50
        property int screenCleanActive: 0
        property int screenCleanTimeout: 30
        property int ecoShelfHeatMode: 0
        property int ecoShelfHeatTemp: 125
        property int ecoActivateMode: 0
        property int ecoActivateTimeout: 60
        property int cabinetIndex: 0
        property int cabinetNameIndex: 0
        property string theOtherUiFwVersion: "?.?.?"
        property string ioBoardFirmwareVersion0: "1.2.3"
        property string ioBoardFirmwareVersion1: "?.?.?"
        property string ioBoardFirmwareVersion2: "?.?.?"
        property string ioBoardFirmwareVersion3: "?.?.?"
        property string ioBoardFirmwareVersion4: "?.?.?"
        property string readerFirmwareVersion1: "0.0.0"
        property string readerFirmwareVersion2: "0.0.0"
        property string iotSoftwareVersion: "?.?.?"
        property string iotSdkVersion: "?.?.?"
        property string productsHashCode: "ab12"
        signal newConfigImported()
        property bool productsEditEnabled: false
        property int powerSource: 240
        property string wifiSSID: "store-net"
        property string wifiPassword: "pw1"
        property string wifiSSIDRestore: "old-net"
        property string wifiPasswordRestore: "pw0"
        property bool wifiStaticIp: true
        // the network screens
        property bool staticIPEnabled: true
        property int networkMode: 1
        property bool ethEnabled: false
        property bool wpaEnabled: false
        property string wifiIdentity: ""
        property string wifiNetmask: "255.255.255.0"
        property string wifiGateway: "192.168.1.1"
        property string ipAddress: ""
        property string netmask: ""
        property string gateway: ""
        property string wifiScanString: "false"
        property bool networkSettingsUpdated: false
        signal networkInfoRefreshed()
        function reLoadNetworkDeviceConfig() { record("reLoadNetworkDeviceConfig", arguments) }
        function scanWifi() { record("scanWifi", arguments) }
        function set_networkMode(v) { record("set_networkMode", arguments); networkMode = v }
        function set_wifiIdentity(v) { record("set_wifiIdentity", arguments); wifiIdentity = v }
        function set_wpaEnabled(v) { record("set_wpaEnabled", arguments); wpaEnabled = v }
        function set_wifiIpAddr(v) { record("set_wifiIpAddr", arguments); wifiIpAddr = v }
        function set_wifiNetmask(v) { record("set_wifiNetmask", arguments); wifiNetmask = v }
        function set_wifiGateway(v) { record("set_wifiGateway", arguments); wifiGateway = v }
        function set_ethEnabled(v) { record("set_ethEnabled", arguments); ethEnabled = v }
        function set_wifiEnabled(v) { record("set_wifiEnabled", arguments); wifiEnabled = v }
        function set_networkSettingsUpdated(v) { record("set_networkSettingsUpdated", arguments); networkSettingsUpdated = v }
        signal notifyIotTypeChanged(string route)
        property int menuToolLockLevel: 2
        function menuToolUpdateLockLevel() { return menuToolLockLevel }
        function set_productDiscardFlash(v) { record("set_productDiscardFlash", arguments); productDiscardFlash = v }
        function set_productsEditEnabled(v) { record("set_productsEditEnabled", arguments); productsEditEnabled = v }
        function set_powerSource(v) { record("set_powerSource", arguments); powerSource = v }
        function sendPowerSource() { record("sendPowerSource", arguments) }
        function set_iotType(v) { record("set_iotType", arguments); iotType = v }
        function set_wifiSSID(v) { record("set_wifiSSID", arguments); wifiSSID = v }
        function set_wifiPassword(v) { record("set_wifiPassword", arguments); wifiPassword = v }
        function set_wifiSSIDRestore(v) { record("set_wifiSSIDRestore", arguments); wifiSSIDRestore = v }
        function set_wifiPasswordRestore(v) { record("set_wifiPasswordRestore", arguments); wifiPasswordRestore = v }
        function set_wifiStaticIp(v) { record("set_wifiStaticIp", arguments); wifiStaticIp = v }
        function reconfigureNetworkDevices() { record("reconfigureNetworkDevices", arguments) }
        function readIotConfigFile() { record("readIotConfigFile", arguments) }
        function validateModelNumber(m) { record("validateModelNumber", arguments); return preloadedModels.indexOf(m) >= 0 }
        function changeManagerPasscode(code) { record("changeManagerPasscode", arguments); return /^[0-9]{4,8}$/.test(code) }
        function set_useFirstEnabled(v) { record("set_useFirstEnabled", arguments); useFirstEnabled = v }
        function set_splitViewEnabled(v) { record("set_splitViewEnabled", arguments); splitViewEnabled = v }
        function set_groupDotsEnabled(v) { record("set_groupDotsEnabled", arguments); groupDotsEnabled = v }
        function set_individualDPEnabled(v) { record("set_individualDPEnabled", arguments); individualDPEnabled = v }
        function set_timerColorStatus(v) { record("set_timerColorStatus", arguments); timerColorStatus = v }
        function set_advancedZoneOptionsEnable(v) { record("set_advancedZoneOptionsEnable", arguments); advancedZoneOptionsEnable = v }
        function set_demoModeFlag(v) { record("set_demoModeFlag", arguments); demoModeFlag = v }
        function set_labelFontSize(v) { record("set_labelFontSize", arguments); labelFontSize = v }
        function set_tempUnit(v) { record("set_tempUnit", arguments); tempUnit = v }
        function set_soundLevel(v) { record("set_soundLevel", arguments); soundLevel = v }
        function set_screenCleanActive(v) { record("set_screenCleanActive", arguments); screenCleanActive = v }
        function set_screenCleanTimeout(v) { record("set_screenCleanTimeout", arguments); screenCleanTimeout = v }
        function getCabinetIndex() { return cabinetIndex }
        function getCabinetNameIndex() { return cabinetNameIndex }
        function setCabinetIndex(v) { record("setCabinetIndex", arguments); cabinetIndex = v }
        function setCabinetNameIndex(v) { record("setCabinetNameIndex", arguments); cabinetNameIndex = v }
        function get_ecoShelfHeatMode() { return ecoShelfHeatMode }
        function get_ecoShelfHeatTemp() { return ecoShelfHeatTemp }
        function get_ecoActivateMode() { return ecoActivateMode }
        function get_ecoActivateTimeout() { return ecoActivateTimeout }
        function set_ecoShelfHeatMode(v) { record("set_ecoShelfHeatMode", arguments); ecoShelfHeatMode = v }
        function set_ecoShelfHeatTemp(v) { record("set_ecoShelfHeatTemp", arguments); ecoShelfHeatTemp = v }
        function set_ecoActivateMode(v) { record("set_ecoActivateMode", arguments); ecoActivateMode = v }
        function set_ecoActivateTimeout(v) { record("set_ecoActivateTimeout", arguments); ecoActivateTimeout = v }
        // The passcode check lives in the settings object; this stand-in
        // grants the level of a code from a table and locks out the way it
        // does: the sixth refusal in a row locks the service list for 60 s,
        // each further lock-out doubles that (at most 15 min), a right code
        // clears it all. Time is the test clock's.
        property var passcodeLevels: ({ "1111": 1, "2222": 2, "3333": 3 })
        property var utilitiesLevels: ({ "5555": 5, "6666": 6 })
        property int refusals: 0
        property int lockouts: 0
        property real lockedUntil: 0
        readonly property int firstBackoffMs: 60000
        readonly property int longestBackoffMs: 900000
        property bool resetArmed: false
        signal managerPasscodeResetArmed()
        signal resetConfigurationFileFailed(string reason)
        signal passcodeLockedOut(string screen, int seconds)
        function lockedOut() { return testClock.monotonicMs() < lockedUntil }
        function enterPasscode(screen, list, lockLevel, typed) {
            record("enterPasscode", arguments)
            var now = testClock.monotonicMs()
            if (now < lockedUntil) {
                passcodeLockedOut(screen, Math.ceil((lockedUntil - now) / 1000))
                invokeSimpleDialog("Too many failed attempts.\nCall service.", true)
                return -1
            }
            var level = passcodeLevels[typed] || 0
            if (!level && list === 1) level = utilitiesLevels[typed] || 0
            var opens = lockLevel > 0 && level > 0 && (level === 3 || (level < 3 && level >= lockLevel) || (level > 3 && list === 1))
            if (opens) {
                refusals = 0; lockouts = 0; lockedUntil = 0
                passcodeEntered(screen, level, true)
                if (level === 3) invokeSimpleDialog("All service panels unlocked!", true)
                return level
            }
            passcodeEntered(screen, lockLevel, false)
            if (++refusals > 5) {
                var backoff = Math.min(firstBackoffMs * Math.pow(2, Math.min(lockouts, 8)), longestBackoffMs)
                ++lockouts; refusals = 0; lockedUntil = now + backoff
                passcodeLockedOut(screen, firstBackoffMs / 1000)
                invokeSimpleDialog("Too many failed attempts.\nCall service.", true)
                return -1
            }
            return 0
        }
        function logoTapped() { record("logoTapped", arguments) }
        function resetManagerPasscode(code) { record("resetManagerPasscode", arguments); return code === "2222" }
        function confirmResetConfiguration(code) { record("confirmResetConfiguration", arguments); return code === "2222" }
        signal languageIdChanged()
        signal copyConfigurationFileCompleted()
        signal resetConfigurationFileCompleted()
        signal showSerialModelNumbersDialog()
        signal hideSerialModelNumbersDialog()
        signal invokeSimpleDialog(string msg, bool showClose)
        signal passcodeEntered(string screen, int userLevel, bool authenticated)
        signal programModeExited(string screen, int userLevel)
        signal passcodeChanged(string value)
        function getNextLanguageId(id) { return (id + 1) % 15 }
        property int usedLanguages: 1
        function getIsLanguageUsed(id) { return (usedLanguages & (1 << id)) !== 0 }
        function get_languageId() { return "en" }
        // Changes the mask without a change signal: recorded only.
        function setLanguageIsUsed(id, used) { record("setLanguageIsUsed", arguments) }
        function saveConfigFile() { record("saveConfigFile", arguments) }
        function set_serialNumber(v) { record("set_serialNumber", arguments) }
        function set_modelNumber(v) { record("set_modelNumber", arguments) }
        function set_storeNumber(v) { record("set_storeNumber", arguments) }
        function set_doubleSided(v) { record("set_doubleSided", arguments) }
        function set_selectedDisplaySide(v) { record("set_selectedDisplaySide", arguments) }
        function saveCabinetSerialModelNumbers() { record("saveCabinetSerialModelNumbers", arguments) }
        function setConfigurationFile() { record("setConfigurationFile", arguments) }
        function initializeVeskWifiConnection() { record("initializeVeskWifiConnection", arguments) }
        function set_dstEnabled(v) { record("set_dstEnabled", arguments) }
        function set_timeFormatAMPM(v) { record("set_timeFormatAMPM", arguments) }
        function set_ntpOn(v) { record("set_ntpOn", arguments) }
        function set_timeZoneIndex(v) { record("set_timeZoneIndex", arguments) }
        function getTimeZoneName(i) { return i >= 0 && i < 33 ? "UTC" + (i < 12 ? "-" : "+") + String(Math.abs(i - 12)).padStart(2, "0") + ":00" : "" }
        function colorGetHueF(c) { return Qt.tint(c, "transparent").hsvHue }
        function colorGetSatF(c) { return Qt.tint(c, "transparent").hsvSaturation }
        function colorGetLumF(c) { return Qt.tint(c, "transparent").hsvValue }
        function colorFromHsv(h, s, v) { return Qt.hsva(h, s, v, 1).toString() }
        function setValue(k, v) { record("setValue", arguments) }
    }
    property QtObject cbm: CallLog {
        property int sendQDepth: 0
        property int sendQWaterMark: 0
        property bool fileTxfrActive: false
        property string fileTxfrName: ""
        property int fileTxfrRcvd: 0
        property int fileTxfrSize: 0
        property bool canIdRecError: false
        signal fileTxFailed(string dispMessage)
        function get_canIdRecError() { return canIdRecError }
    }
    property QtObject languagesModelNew: QtObject {
        property var languageList: {
            var l = []
            for (var i = 0; i < 15; ++i) l.push({ id: i, name: tro.languageNames[i], isAvailable: i !== 13 })
            return l
        }
    }
    property QtObject tro: CallLog {
        property string emptyStr: ""
        property int languageId: 0
        signal languageChanged(int id)
        function setLanguage(id) { record("setLanguage", arguments); languageId = id }
        // The translator's own names, long ones included.
        readonly property var languageNames: ["English(US)", "Español", "Français", "Español(MX)", "Français(CA)", "Deutsch",
            "Italiano", "Nederlands", "Polski", "Português", "Pусский", "عربي", "한국어", "中文", "日本語"]
        function getLanguageName(id) { return languageNames[id] || "" }
        function getLanguageId(s) { return 0 }
        function getLanguage() { return languageId }
        function getNumOfUsedLanguages() { return 15 }
    }
    property QtObject vki: CallLog {
        signal aKeyWasPressed()
        // A real VirtualKeyInput for the compositions, where a test sets one.
        property QtObject composer: null
        // The program's key poster, where a test sets one: the keys then type.
        property QtObject typist: null
        function generateKeyInput(name, n) {
            record("generateKeyInput", arguments)
            if (typist) typist.generateKeyInput(name, n)
            aKeyWasPressed()
        }
        function getHangulChar(s) { return composer ? composer.getHangulChar(s) : "" }
        function getPinyinChar(s) { return composer ? composer.getPinyinChar(s) : "" }
    }
    property QtObject daypartManager: CallLog {
        property int nextDayPart: 0
        property var names: ["Breakfast", "Lunch/Dinner", "Daypart 2", "Daypart 3"]
        property var inUse: [0, 1]
        signal daypartsFileLoadDone()
        signal reloadDaypartsInUse()
        function set_nextDayPart(d) { record("set_nextDayPart", arguments); nextDayPart = d }
        function get_nextDayPart() { return nextDayPart }
        function dayPartEditInitialize() { record("dayPartEditInitialize", arguments) }
        function getDayPartsCount() { return names.length }
        function getDayPartName(i) { return i >= 0 && i < names.length ? names[i] : "" }
        function getDayPartsToUseCount() { return inUse.length }
        function getDayPartToUse(i) { return i >= 0 && i < inUse.length ? inUse[i] : -1 }
        function getDayPartToUseIndex(d) { var i = inUse.indexOf(d); return i < 0 ? 0 : i }
        function getDayPartIsUsed(d) { return inUse.indexOf(d) >= 0 }
        function resetIsUsedDayPart() { record("resetIsUsedDayPart", arguments); inUse = [] }
        function setIsUsedDayPart(i, used) { record("setIsUsedDayPart", arguments); if (used) { var l = inUse.slice(); l.push(i); inUse = l } }
        function saveDayPartsUsed() { record("saveDayPartsUsed", arguments); reloadDaypartsInUse() }
        signal menuEditsSaved(bool ok)
        function dayPartEditGetProductId(d, z, p) { return 0 }
        function saveMenuEdits() { record("saveMenuEdits", arguments); menuEditsSaved(true) }
    }
    property QtObject menuManager: CallLog {
        property var names: ({ 11: "Patty", 12: "Nuggets", 13: "Fries", 14: "Sausage", 15: "Chicken Fillet" })
        function initializeEditDataModels() { record("initializeEditDataModels", arguments) }
        // The menu editor's copies, empty here.
        property var timerColorsDataList: []
        function sortProductEditModel() {}
        function sortGroupEditModel() {}
        function getProductEditRowCount() { return 0 }
        function getGroupEditRowCount() { return 0 }
        function initializeDayPartEditModel() {}
        function dayPartEditGetName(id) { return "" }
        function dayPartEditGetLowerTemp(id) { return 0 }
        function dayPartEditGetUpperTemp(id) { return 0 }
        function dayPartEditGetPanSizeX(id) { return "" }
        function dayPartEditGetFanSpeed(id) { return 0 }
        function getProductName(id) { return names[id] || "" }
    }
    property QtObject productsEditModel: ListModel {}
    property QtObject groupsEditModel: ListModel {}
    property QtObject dayPartsEditModel: ListModel {}
    property QtObject nfcm: CallLog { function rebuildTagsNotFoundInBins() { record("rebuildTagsNotFoundInBins", arguments) } }
    property QtObject syncMgr: CallLog {
        property string syncStatus: ""
        property bool showCloseButton: true
        signal displayErrorMsg(string text, bool showCloseButtonFlag, bool showHide)
    }
    property QtObject krtnm: CallLog {
        property bool wifiApConnected: true
        property int wifiLink: 60
        property int wifiLevel: -50
        property int wifiNoise: -90
        signal numCabinetsOnNetworkChanged(int numCabinets)
        signal networkConnectionChanged(bool isConnected)
        function getSysWlan0Info() { record("getSysWlan0Info", arguments) }
    }
    property QtObject eolTest: CallLog {
        signal udpBroadcastStarted()
        signal systemInfoTestStart()
        signal displayTestStart()
        signal soundTestStart()
        signal heatingTestCommand()
        signal nfcTestStart()
        signal eolTestStartedChanged(bool started)
        function startUdpbroadcast() { record("startUdpbroadcast", arguments) }
    }
    property QtObject wifiMon: CallLog {
        signal signalLevelChanged(real value)
        signal wifiLogsExported(int moved, int failed)
        function saveWifiStats() { record("saveWifiStats", arguments) }
        function exportWifiLogs() { record("exportWifiLogs", arguments) }
        property real linkQuality: 0.757
        property int wpaCheckPeriodSecs: 10
        property string linkState: "off"
    }
    property QtObject snm: CallLog { signal refreshNetworkInfo(); signal wifiSettingsApplied(bool applied) }
    property ListModel wifiStatsModel: ListModel {
        Component.onCompleted: {
            for (var i = 0; i < 400; ++i)
                append({ apConnectedFlag: i % 50 !== 7, apEssid: "store-net", apMacAddress: "00:11:22:33:44:55",
                         apLinkQuality: 0.5 + 0.4 * Math.sin(i / 30), apSignalLevel: 60 + 30 * Math.cos(i / 45),
                         dateTimeStamp: "24/02/15,13:0" + (i % 10) + ":00" })
        }
    }
    property QtObject wifiStatsDataLog: QtObject {
        function rowCount() { return wifiStatsModel.count }
        function getApConnectionFlag(r) { return wifiStatsModel.get(r).apConnectedFlag }
        function getApEssid(r) { return wifiStatsModel.get(r).apEssid }
        function getApMacAddress(r) { return wifiStatsModel.get(r).apMacAddress }
        function getApLinkQuality(r) { return wifiStatsModel.get(r).apLinkQuality }
        function getApSignalLevel(r) { return wifiStatsModel.get(r).apSignalLevel }
        function getDateTimeStamp(r) { return wifiStatsModel.get(r).dateTimeStamp }
    }
    property QtObject masterIOmanager: CallLog {
        property var binInfoList: []
        property bool nfcAccsTestEnabled: false
        signal nfcAccsTestUpdate()
        function getFirstChannel() { return 0 }
        Component.onCompleted: {
            var l = []
            for (var i = 0; i < 20; ++i)
                l.push(Qt.createQmlObject("import QtQuick 2.15; QtObject { property int actualTemp: 0; property int targetTemp: 0; "
                                          + "property int actualFanSpeed: 0; property int targetFanSpeed: 100 }", this))
            binInfoList = l
        }
        property int ambientTemperature: 0
        property var mbioRawInfoList: []
        signal ttSendRequestSignal()
        function sendAllBinsSetpoints() { record("sendAllBinsSetpoints", arguments) }
        function sendAllBinsFanSpeed() { record("sendAllBinsFanSpeed", arguments) }
        function sendAllFanTargetsRequest() { record("sendAllFanTargetsRequest", arguments) }
        function loadBinTempTest() { record("loadBinTempTest", arguments) }
        signal ambientTemperatureAlarm()
        signal invokeSimpleDialog(string msg, bool showClose)
    }
    property QtObject krtErrorController: CallLog {
        property bool sibLinkBroken: false
        property int errorsLogListCount: 0
        property string firstRecord: "2024/03/04 10:00:00"
        property string lastRecord: "2024/03/11 14:05:09"
        // Sample rows, newest first, as the proxy's model holds them after a re-read.
        property ListModel errorInfoModel: ListModel {
            ListElement { date: "2024/03/11"; time: "14:05:09"; codes: "2.0.7.0"; desc: "Temperature sensor 7 shorted." }
            ListElement { date: "2024/03/11"; time: "13:59:40"; codes: "4.2.3.0"; desc: "I/O board 3 communication loss." }
            ListElement { date: "2024/03/10"; time: "08:00:01"; codes: "6.-1.0.0"; desc: "Undefined" }
            ListElement { date: "2024/03/09"; time: "22:15:00"; codes: "3.1.2.0"; desc: "Zone 2 Disabled. Temperature too high." }
            ListElement { date: "2024/03/08"; time: "06:30:12"; codes: "5.2.0.0"; desc: "NFC board 2 communication loss." }
            ListElement { date: "2024/03/04"; time: "10:00:00"; codes: "8.4.3.0"; desc: "MQTT publish/subscribe failed due to disconnection or failure to connect." }
        }
        function deleteAllErrorLogs() { record("deleteAllErrorLogs", arguments) }
        function clearErrorLogList() { record("clearErrorLogList", arguments) }
        function retrieveAllErrorLogs() { record("retrieveAllErrorLogs", arguments) }
        function exportErrorLog() { record("exportErrorLog", arguments) }
        signal errorLogExported(bool ok, string path)
    }
    property QtObject haccpController: CallLog {
        signal exportHaccpLogDone(string result)
        signal retrieveHaccpDataDone(string result)
        property bool haccpLoading: false
        property int haccpLogState: 0
        property int haccpLogListCount: 0
        property int totalHaccpLogListCount: 0
        // Rows as the controller's model holds them after a load, newest first.
        property ListModel haccpDataModel: ListModel {
            ListElement { name: "Chicken, \"fried\""; date: "03/01"; time: "09:05"; duration: "----"; expired: false; binNumber: 0 }
            ListElement { name: "Fries"; date: "03/01"; time: "08:40"; duration: "00:25"; expired: false; binNumber: 5 }
            ListElement { name: "Nuggets"; date: "02/29"; time: "22:10"; duration: "26:15"; expired: true; binNumber: 7 }
        }
        function retrieveAllHaccpData(all) { record("retrieveAllHaccpData", arguments) }
        function exportHaccpLog() { record("exportHaccpLog", arguments) }
    }
    property QtObject krtIot: CallLog {
        property bool systemBackupActive: false
        property bool forcedPackageActive: false
        property int systemBackupProgress: 0
    }
    property QtObject cvp: CallLog {
        property var files: ["menu1.krt", "menu2.json"]
        property var dirContent: []
        property int numOfFiles: 0
        property string cvImportFilename: ""
        signal cartevaDataImported()
        signal invalidFileVersion()
        signal cartevaDataImportFailed()
        function getCvImportDirList() { record("getCvImportDirList", arguments); dirContent = files; numOfFiles = files.length }
        function set_importSource(v) { record("set_importSource", arguments) }
        function set_cvImportFilename(v) { record("set_cvImportFilename", arguments); cvImportFilename = v }
        function importCartevaFile(f) { record("importCartevaFile", arguments); return true }
        function importCartevaJsonFile(f) { record("importCartevaJsonFile", arguments); return true }
    }
    property QtObject soundManager: CallLog { function playWarningAlarm() { record("playWarningAlarm", arguments) } }
    property QtObject platformInfo: CallLog {
        property string osKernel: ""
        property string bspInfo: ""
        function getOsKernelInformation() { record("getOsKernelInformation", arguments); osKernel = "Linux 6.1" }
        function getBSPverInformation() { record("getBSPverInformation", arguments); bspInfo = "BSP 2.0" }
    }
    property ListModel timeZonesModel: ListModel {
        Component.onCompleted: {
            for (var i = 0; i < 33; ++i)
                append({ name: "UTC" + (i < 12 ? "-" : "+") + String(Math.abs(i - 12)).padStart(2, "0") + ":00" })
        }
    }
}
