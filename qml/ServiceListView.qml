import QtQuick 2.15
import "widgets"
import QtQml.Models 2.15
import KrtDefs 1.0
import KrtUi 1.0

// The service screens: a ring of pages, each opened by its passcode level.
Rectangle {
    id: slv
    signal close()
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property bool primary: cabinetManager.iAmMaster
    readonly property bool zor: cabinetManager.customerId === KrtDefines.CUSTOMER_ID_ZOR
    readonly property var currentPage: pageList.currentItem
    property int numCabinets: 0
    property bool networkConnected: false
    property bool lastFlickOnErrors: false
    anchors.fill: parent
    color: uiSkin.dockAreaBackgroundColor
    visible: false

    // Lists of ConfigurationManager::enterPasscode: the service list and its utilities panel.
    readonly property int passcodeListService: 0
    readonly property int passcodeListUtilities: 1
    QtObject { id: accessItem; objectName: "serviceAccessItem" }

    ObjectModel { id: pages }

    function lockFor(primaryLevel) { return slv.primary ? primaryLevel : -1 }
    // Pages in ring order: [component, itemName, objectName, lockLevel, chooser name]
    function pageTable() {
        var t = []
        var adv = cabinetManager.advancedZoneOptionsEnable && configManager.advancedZoneOptionsEnable
        t.push(["DemoModeItem.qml", "UtilitiesPanel", "utilitiesCopy", lockFor(2), ""])
        t.push(["CabinetSettingsItem.qml", "Preferences", "cabinetSettingsItem", cabinetManager.preferencesPageLock ? 1 : 0, QT_TR_NOOP("Preferences")])
        t.push(["DateTimeItem.qml", "DateTimePanel", "dateTimeItem", lockFor(1), QT_TR_NOOP("Date & Time")])
        t.push(["LanguagesPanel.qml", "LanguagePanel", "languagePanel", zor ? 0 : lockFor(1), QT_TR_NOOP("Language")])
        if (!zor) t.push(["DaypartsToUsePanel.qml", "DaypartsToUsePanel", "daypartsToUsePanel", lockFor(1), QT_TR_NOOP("Day-Parts")])
        else t.push(["CabinetNamePanel.qml", "CabinetNamesPanel", "cabinetNamePanel2", lockFor(1), QT_TR_NOOP("Cabinet Names")])
        if (adv) t.push(ecoEntry())
        t.push(["NetworkSettingsItem.qml", "NetworkingPanel", "networkingPanel", configManager.iotType === "ZOR_VESK" ? -1 : lockFor(2), QT_TR_NOOP("Wi-Fi Networking")])
        t.push(["ZonesHeatersServiceItem.qml", "ZoneDiagnosticsPanel", "heaterServicePanel", lockFor(2), QT_TR_NOOP("Zone Diagnostics")])
        t.push(["errorControl/ErrorLogPanel.qml", "ErrorsLogPanel", "errorLogPanel", lockFor(2), QT_TR_NOOP("Errors Log")])
        if (cabinetManager.haccpEnabled) t.push(["haccpLog/HaccpLogPanel.qml", "HaccpLogPanel", "haccpLogPanel", 0, QT_TR_NOOP("Holding Log")])
        t.push(["PasswordsServiceItem.qml", "PasswordPanel", "passwordPanel", lockFor(1), QT_TR_NOOP("Password")])
        t.push(["FwVersionsItem.qml", "SystemInformationPanel", "systemInformationPanel", lockFor(2), QT_TR_NOOP("System Information")])
        t.push(["DemoModeItem.qml", "UtilitiesPanel", "utilitiesPanel", lockFor(2), QT_TR_NOOP("Utilities")])
        t.push(["CabinetSettingsItem.qml", "PreferencesEnd", "preferencesCopy", cabinetManager.preferencesPageLock ? 1 : 0, ""])
        return t
    }
    function ecoEntry() {
        return ["EcoModeSettingsItem.qml", "EcoModeItem", "ecoModeItem",
                lockFor(cabinetManager.customerId === KrtDefines.CUSTOMER_ID_TUMEX ? 2 : 1), QT_TR_NOOP("Eco Mode Options")]
    }
    function makePage(e) {
        var c = Qt.createComponent(e[0])
        // Made hidden, then shown with the rest, so a page sees itself appear as it would on opening.
        var props = { itemName: e[1], objectName: e[2], lockLevel: e[3], visible: false }
        var p = c.createObject(pageList.contentItem, props)
        // Bound, so the title follows a later change of language.
        var key = e[4] !== "" ? e[4] : titleOf(e[1])
        if (e[0] !== "DateTimeItem.qml") p.pageTitle = Qt.binding(function() { return qsTr(key) + tro.emptyStr })
        p.itemLocked = e[3] !== 0
        p.chooserName = e[4]
        p.askForPinPad.connect(function() { slv.askForPin(p) })
        return p
    }
    function titleOf(name) { return name === "UtilitiesPanel" ? QT_TR_NOOP("Utilities") : QT_TR_NOOP("Preferences") }
    function pageAt(i) { buildPages(); return pageOf(i) }
    // The pages' own properties are theirs, unknown to the list's item type.
    function pageOf(i) { return pages.get(i) }
    function pageIndex(name) { buildPages(); return findPage(name) }
    function findPage(name) {
        for (var i = 1; i < pages.count - 1; ++i) if (pageOf(i).itemName === name) return i
        return -1
    }
    function rebuildChooser() {
        chooserModel.clear()
        for (var i = 1; i < pages.count - 1; ++i)
            chooserModel.append({ label: qsTr(pageOf(i).chooserName) + tro.emptyStr, pos: i })
    }
    // The pages are many and slow to make: they are made when the service screen is first
    // shown or asked for, not at start-up. Which pages, and their locks, are fixed at start-up.
    property bool pagesBuilt: false
    property var startTable: []
    Component.onCompleted: startTable = pageTable()
    // Made ahead, hidden and outside the ring, one per pass of the event loop
    // while the home menu shows (the screen is a tap away), so the first
    // opening mostly shows what exists. Keyed by their whole table entry.
    property var prepared: ({})
    property bool prepareWanted: false
    function prepareWhile(on) {
        prepareWanted = on
        if (on && !pagesBuilt) prepareTimer.start()
    }
    Timer { id: prepareTimer; interval: 0; onTriggered: slv.prepareNext() }
    function prepareNext() {
        if (pagesBuilt || !prepareWanted) return
        for (var i = 0; i < startTable.length; ++i) {
            var key = startTable[i].join("|")
            if (prepared[key]) continue
            prepared[key] = makePage(startTable[i])
            prepareTimer.start()
            return
        }
    }
    function buildPages() {
        if (pagesBuilt) return
        pagesBuilt = true
        var t = startTable
        startTable = []
        var ready = prepared
        prepared = ({})
        for (var i = 0; i < t.length; ++i) {
            var key = t[i].join("|")
            pages.append(ready[key] ? ready[key] : makePage(t[i]))
            delete ready[key]
        }
        // Pages of a table that changed before the opening.
        for (var k in ready) ready[k].destroy()
        for (var v = 0; v < pages.count; ++v) pageOf(v).visible = true
        rebuildChooser()
        pageList.positionViewAtIndex(1, ListView.Beginning)
        pageList.currentIndex = 1
    }
    Connections {
        target: configManager
        function onAdvancedZoneOptionsEnableChanged() {
            if (!slv.pagesBuilt) { slv.placeEcoEntry(); return }
            var i = slv.findPage("EcoModeItem")
            if (i >= 0) { var old = pageOf(i); pages.remove(i); old.destroy() }
            if (cabinetManager.advancedZoneOptionsEnable && configManager.advancedZoneOptionsEnable) {
                var d = slv.findPage("DaypartsToUsePanel")
                var eco = slv.makePage(slv.ecoEntry())
                eco.visible = true
                pages.insert(d >= 0 ? d + 1 : 1, eco)
            }
            slv.rebuildChooser()
        }
    }
    // The eco page follows the settings before the pages are made, as it does after.
    function placeEcoEntry() {
        var t = startTable.filter(function(e) { return e[1] !== "EcoModeItem" })
        if (cabinetManager.advancedZoneOptionsEnable && configManager.advancedZoneOptionsEnable) {
            var d = -1
            for (var i = 1; i < t.length - 1; ++i) if (t[i][1] === "DaypartsToUsePanel") d = i
            t.splice(d >= 0 ? d + 1 : 1, 0, ecoEntry())
        }
        startTable = t
    }
    Connections { target: tro; function onLanguageChanged() { slv.rebuildChooser() } }

    // --- paging ---
    function showPage(i) { buildPages(); pageList.positionViewAtIndex(i, ListView.Beginning); pageList.currentIndex = i }
    function pageChanged() {
        for (var i = 0; i < pages.count; ++i) pageOf(i).itemActive = (i === pageList.currentIndex)
        // By its index: the view's current item may still be the page it leaves.
        var p = pageList.currentIndex >= 0 && pageList.currentIndex < pages.count ? pageOf(pageList.currentIndex) : null
        if (!p) return
        if (p.itemName === "Preferences" && p.resetScrollingDraging) p.resetScrollingDraging()
        if (p.itemName === "ErrorsLogPanel" && !errorsTimer.running && !pageList.moving) refreshErrors()
        if (p.itemName === "HaccpLogPanel") requestHaccp(p)
    }
    function refreshErrors() {
        bwi.start(300)
        errorsTimer.restart()
        krtErrorController.clearErrorLogList()
        krtErrorController.retrieveAllErrorLogs()
    }
    // No busy indicator: the panel shows its rows as they arrive, or that there are none.
    function requestHaccp(p) {
        haccpController.retrieveAllHaccpData(false)
        p.itemModified = false
    }
    function clearHaccpModified() {
        var i = findPage("HaccpLogPanel")
        if (i >= 0) pageOf(i).itemModified = false
    }
    ShellTimer {
        id: errorsTimer; interval: 200
        onTriggered: { var p = slv.currentPage; if (p && p.itemName === "ErrorsLogPanel" && p.loadErrorData) p.loadErrorData() }
    }
    onVisibleChanged: {
        if (!visible) { numericKeypad.visible = false; clearHaccpModified(); return }
        buildPages()
        var p = slv.currentPage
        if (!p) return
        if (p.itemName === "HaccpLogPanel") requestHaccp(p)
        else if (p.itemName === "ErrorsLogPanel" && !errorsTimer.running && !pageList.moving) refreshErrors()
    }
    readonly property bool pageBusy: currentPage ? (currentPage.itemModified || currentPage.scrollActive) : false
    readonly property bool editsPending: {
        for (var i = 0; i < pages.count; ++i) {
            var p = pageOf(i)
            if (p.itemModified && p.itemName !== "HaccpLogPanel" && p.itemName !== "ErrorsLogPanel"
                    && p.itemName !== "SystemInformationPanel" && p.itemName !== "UtilitiesPanel") return true
        }
        return false
    }
    readonly property bool heaterTestRunning: {
        var i = findPage("ZoneDiagnosticsPanel")
        return i >= 0 && pageOf(i).itemModified
    }
    onHeaterTestRunningChanged: krtDisplay.ignoreNoUserInteraction = heaterTestRunning

    // --- passcode entry ---
    function askForPin(page) {
        if (!page || page.lockLevel <= 0) return // open pages, and pages this display may not unlock
        if (page.itemName === "ZoneDiagnosticsPanel" && cabinetManager.activelyHolding) {
            krtDisplay.showMessage(qsTr("Heater test unavailable<br>while timers are active!") + tro.emptyStr, true); return
        }
        pinPage = page
        pinPurpose = "page"
        numericInputPanel.accepted.connect(pinAccepted)
        numericInputPanel.cancelled.connect(pinCancelled)
        numericInputPanel.input_text = qsTr("PIN #") + tro.emptyStr
        numericInputPanel.edited_item = accessItem
        numericInputPanel.inputTime_validation = false
        numericInputPanel.edit_started = false
        numericInputPanel.passwordInput = true
        numericInputPanel.validateIntInput = false
        numericInputPanel.visible = true
    }
    property var pinPage: null
    property string pinPurpose: "page" // or "managerReset" after the logo taps
    function dropPin() {
        numericInputPanel.accepted.disconnect(pinAccepted)
        numericInputPanel.cancelled.disconnect(pinCancelled)
    }
    // The settings object decides the level; this only opens what it granted.
    function pinAccepted() {
        if (numericInputPanel.edited_item !== accessItem) return
        if (pinPurpose === "managerReset") {
            var typedCode = numericInputPanel.input_text
            numericInputPanel.visible = false
            dropPin()
            configManager.resetManagerPasscode(typedCode)
            return
        }
        if (!pinPage) return
        var page = pinPage
        var list = page.itemName === "UtilitiesPanel" ? passcodeListUtilities : passcodeListService
        var level = configManager.enterPasscode(page.itemName, list, page.lockLevel, numericInputPanel.input_text)
        if (level > 0) {
            if (level === 3) {
                for (var i = 0; i < pages.count; ++i) {
                    var p = pageOf(i)
                    if (p.lockLevel > 0) { p.itemLocked = false; p.unlockedLevel = 3 }
                }
            } else {
                page.itemLocked = false; page.unlockedLevel = level
            }
            numericInputPanel.visible = false
            dropPin()
        } else if (level < 0) {
            numericInputPanel.visible = false // locked out; the settings object says so
            dropPin()
        } else {
            numericInputPanel.input_text = qsTr("ERROR") + tro.emptyStr
            numericInputPanel.edit_started = false
        }
    }
    // Logo taps arm the manager PIN reset; a service passcode confirms it.
    function askForServiceCode() {
        pinPage = null
        pinPurpose = "managerReset"
        numericInputPanel.accepted.connect(pinAccepted)
        numericInputPanel.cancelled.connect(pinCancelled)
        numericInputPanel.input_text = qsTr("Service PIN #") + tro.emptyStr
        numericInputPanel.edited_item = accessItem
        numericInputPanel.inputTime_validation = false
        numericInputPanel.edit_started = false
        numericInputPanel.passwordInput = true
        numericInputPanel.validateIntInput = false
        numericInputPanel.visible = true
    }
    Connections {
        target: configManager
        function onManagerPasscodeResetArmed() { if (slv.visible) slv.askForServiceCode() }
    }
    function openResetConfirmation() {
        var c = Qt.createComponent("ResetConfigurationConfirmation.qml")
        var d = c.createObject(slv, { z: 10000, visible: true })
        d.accepted.connect(function() { d.destroy() })
        d.cancelled.connect(function() { d.destroy() })
        return d
    }
    function pinCancelled() { dropPin(); numericInputPanel.visible = false }
    function lockIconTapped() {
        var p = slv.currentPage
        if (!p || p.lockLevel <= 0) return
        vki.aKeyWasPressed()
        if (p.itemName === "ZoneDiagnosticsPanel" && cabinetManager.activelyHolding)
            krtDisplay.showMessage(qsTr("Heater test unavailable<br>while timers are active!") + tro.emptyStr, true)
        else if (p.itemLocked) askForPin(p)
        else if (p.itemModified)
            krtDisplay.showMessage(qsTr("Changes pending. Please accept or cancel before re-locking.") + tro.emptyStr, true)
        else {
            p.itemLocked = true
            configManager.programModeExited(p.itemName, p.unlockedLevel)
            p.unlockedLevel = 0
        }
    }

    // --- layout ---
    Connections {
        target: krtnm
        function onNumCabinetsOnNetworkChanged(n) { slv.numCabinets = n }
        function onNetworkConnectionChanged(c) { slv.networkConnected = c }
    }

    ListModel { id: chooserModel }
    ListView {
        id: pageList
        objectName: "servicePages"
        // beside the dock: 90 at the left in landscape, at the bottom in portrait
        anchors { fill: parent; leftMargin: slv.portrait ? 0 : 90; bottomMargin: slv.portrait ? 90 : 0 }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        cacheBuffer: 32000
        maximumFlickVelocity: 10000
        highlightMoveDuration: 0
        clip: true
        interactive: moving || !slv.pageBusy
        model: pages
        onCurrentIndexChanged: slv.pageChanged()
        onMovementEnded: {
            if (currentIndex === pages.count - 1) slv.showPage(1)
            else if (currentIndex === 0) slv.showPage(pages.count - 2)
            var onErrors = slv.currentPage && slv.currentPage.itemName === "ErrorsLogPanel"
            if (onErrors && !slv.lastFlickOnErrors && !errorsTimer.running) slv.refreshErrors()
            slv.lastFlickOnErrors = onErrors
        }
    }
    // The dock, the page dots, the lock icon and the page chooser: made on the first showing.
    LazyBody {
        z: 950
        source: "ServiceListViewBody.qml"
    }
}
