import QtQuick 2.15
import CabinetManagerDefs 1.0
import KrtDefs 1.0
import VirtualKB 1.0
import KrtUi 1.0
import "widgets"
import "ShellMessages.js" as Msg

Window {
    id: krtDisplay
    objectName: "krtDisplay"
    color: "black"
    width: 800 * uiscalingX
    height: 480 * uiscalingY
    visible: false

    property string applicationVersion: "unknown"
    property bool ignoreNoUserInteraction: false
    property bool screenshotsEnabled: false
    property bool tempViewEnabled: false
    signal cancelEdits()

    // Shared dock state (both docks show the same buttons).
    property int languageIdSelect: tro.languageId
    property bool showCabinetsCount: false
    property int numCabinets: 0
    property bool networkConnected: false
    property int wifiLevel: -1
    readonly property string wifiPicture: !krtnm.wifiApConnected || wifiLevel < 0 ? "images/WifiDisconnected.svg"
        : wifiLevel > 75 ? "images/Wifi100.svg" : wifiLevel > 65 ? "images/Wifi75.svg"
        : wifiLevel > 50 ? "images/Wifi50.svg" : wifiLevel > 30 ? "images/Wifi25.svg" : "images/WifiDisconnected.svg"
    property bool dayPartOpen: false
    property bool cleaningMenuOpen: false
    property var canConflictDialog: null
    property var broadcastDialog: null
    readonly property alias navigation: navSm

    function uiRotation(portrait, verticalflip) { return (portrait ? 270 : 0) + (verticalflip ? 180 : 0) }
    function getFooterIconSize() { return cabinetManager.viewZoneTemperatureEnable ? 75 : 90 }
    function isLanguageRightToLeft() { return tro.languageId === 11 }
    function showMessage(text, closable) {
        messageDialog.theText = text
        messageDialog.showCloseButton = closable
        messageDialog.visible = true
    }
    function stepLanguage() {
        languageIdSelect = configManager.getNextLanguageId(languageIdSelect)
        languageTimer.restart()
    }
    function toggleTempView() {
        tempViewEnabled = !tempViewEnabled
        if (tempViewEnabled) tempViewTimer.restart(); else tempViewTimer.stop()
    }
    function showCabinetsFor2s() { showCabinetsCount = true; cabinetsTimer.restart() }
    function factoryTestHoldStart() { factoryHoldTimer.restart() }
    function factoryTestHoldStop() { factoryHoldTimer.stop() }

    // Cleaning-mode question, withdrawn after 10 s.
    function confirmCleaningStart() {
        dropCleaningQuestion()
        acceptCancelDialog.accepted.connect(cleaningAccepted)
        acceptCancelDialog.cancelled.connect(cleaningCancelled)
        acceptCancelDialog.theTitle = ""
        acceptCancelDialog.theText = qsTr("Enter Cleaning Mode?") + tro.emptyStr
        acceptCancelDialog.visible = true
        cleaningQuestionTimer.restart()
    }
    function dropCleaningQuestion() {
        acceptCancelDialog.accepted.disconnect(cleaningAccepted)
        acceptCancelDialog.cancelled.disconnect(cleaningCancelled)
        cleaningQuestionTimer.stop()
    }
    function cleaningAccepted() {
        dropCleaningQuestion()
        cabinetManager.startCleaningMode()
        cabinetManager.sendCleaningModeToRemoteDisplay(true)
    }
    function cleaningCancelled() { dropCleaningQuestion() }

    function confirmScreenCleaningStart() {
        acceptCancelDialog.accepted.connect(screenCleanAccepted)
        acceptCancelDialog.cancelled.connect(screenCleanCancelled)
        acceptCancelDialog.theTitle = ""
        acceptCancelDialog.theText = qsTr("Clean Screen Now?") + tro.emptyStr
        acceptCancelDialog.visible = true
    }
    function dropScreenClean() {
        acceptCancelDialog.accepted.disconnect(screenCleanAccepted)
        acceptCancelDialog.cancelled.disconnect(screenCleanCancelled)
    }
    function screenCleanAccepted() {
        dropScreenClean()
        acceptCancelDialog.visible = false
        lockScreen.visible = true
        cabinetManager.cancelSuggetCleanMode()
    }
    function screenCleanCancelled() {
        dropScreenClean()
        acceptCancelDialog.visible = false
        cabinetManager.cancelSuggetCleanMode()
    }

    function makeMessage(text, closable, destroyOnClose) {
        var c = Qt.createComponent("widgets/MessageDialog.qml")
        var d = c.createObject(mainPanel, { theText: text, showCloseButton: closable, visible: true, z: 10001 })
        if (destroyOnClose) d.closeButtonPressed.connect(function() { d.destroy() })
        return d
    }
    function hideTestScreens() {
        homeScreen.visible = false; screenColorTestPanel.visible = false; productsListPanel.visible = false
        alphakb.visible = false; numericInputPanel.visible = false; uiSkinPanel.visible = false
        wifiNetworkConfig.visible = false
    }

    ShellTimer { id: languageTimer; interval: 800
        onTriggered: {
            tro.setLanguage(krtDisplay.languageIdSelect)
            configManager.saveConfigFile()
            if (!cabinetManager.iAmMaster || cabinetManager.hasMirrorDisplay || cabinetManager.hasSecondaryDisplay)
                cabinetManager.sendConfigSettingsData()
            krtDisplay.cancelEdits()
        }
    }
    ShellTimer { id: tempViewTimer; interval: 5000; onTriggered: krtDisplay.tempViewEnabled = false }
    ShellTimer { id: cabinetsTimer; interval: 2000; onTriggered: krtDisplay.showCabinetsCount = false }
    ShellTimer { id: factoryHoldTimer; interval: 5000; onTriggered: eolTest.startUdpbroadcast() }
    ShellTimer { id: cleaningQuestionTimer; interval: 10000
        onTriggered: { acceptCancelDialog.visible = false; krtDisplay.dropCleaningQuestion() } }
    ShellTimer { id: progressTimer; interval: 1000; repeat: true; running: progressDialog.visible
        onTriggered: progressDialog.percentComplete = cbm.fileTxfrSize > 0 ? Math.round(cbm.fileTxfrRcvd / cbm.fileTxfrSize * 100) : 0 }
    ShellTimer { id: shutterTimer; interval: 300; onTriggered: screenshotPanel.visible = false }
    ShellTimer { id: wifiMonitorLogTimer; objectName: "wifiMonitorLogTimer"; interval: 3600000; repeat: true
        onTriggered: wifiMon.saveWifiStats() }

    NavigationSm { id: navSm }

    Connections {
        target: cabinetManager
        function onAllHoldingCanceled() {
            messageDialog.theText = qsTr("All holding timers canceled!") + tro.emptyStr
            messageDialog.showCloseButton = true
            messageDialog.visible = true
        }
        function onHoldRestorationDialogBlockEnabled(on) {
            holdRestorationDialog.theText = "<b>" + qsTr("Waiting for hold<br>restoration confirmation") + tro.emptyStr + "</b>"
            holdRestorationDialog.showCloseButton = false
            holdRestorationDialog.visible = on
        }
        function onCleaningStarted() { cleaningPanel.coolDownDone = false; cleaningPanel.visible = true }
        function onCleaningStopped() { cleaningPanel.visible = false }
        function onScreenshotTaken() { screenshotPanel.visible = true; shutterTimer.restart() }
        function onScreenCleaningTimeOutChanged() { krtDisplay.confirmScreenCleaningStart() }
        function onDisplayTestStart() { screenColorTestPanel.visible = true }
        function onDisplayTestStop() { screenColorTestPanel.visible = false }
        function onNfcTestStart() { krtDisplay.hideTestScreens() }
        function onStopAmbientTempAlarm() { ambientTempAlarmDialog.visible = false }
    }
    Connections {
        target: eolTest
        function onDisplayTestStart() { screenColorTestPanel.visible = true }
        function onSystemInfoTestStart() { screenColorTestPanel.visible = false }
        function onSoundTestStart() { screenColorTestPanel.visible = false }
        function onHeatingTestCommand() { screenColorTestPanel.visible = false }
        function onNfcTestStart() { krtDisplay.hideTestScreens() }
        function onEolTestStartedChanged() { krtDisplay.hideTestScreens() }
        function onUdpBroadcastStarted() {
            if (!krtDisplay.broadcastDialog) krtDisplay.broadcastDialog = krtDisplay.makeMessage(qsTr("<b>EOL Address Detection Started</b>") + tro.emptyStr, true, false)
            else krtDisplay.broadcastDialog.visible = true
        }
    }
    Connections {
        target: cbm
        function onFileTxFailed(dispMessage) {
            krtDisplay.makeMessage(dispMessage ? dispMessage : qsTr(Msg.fileTransferFailed) + tro.emptyStr, true, true)
        }
        function onCanIdRecErrorChanged() {
            if (cbm.get_canIdRecError() && cabinetManager.get_isConfigured() && !krtDisplay.canConflictDialog)
                krtDisplay.canConflictDialog = krtDisplay.makeMessage(qsTr(cabinetManager.olderBoard ? Msg.canIdConflictOlder : Msg.canIdConflict) + tro.emptyStr, false, false)
        }
    }
    Connections {
        target: configManager
        function onShowSerialModelNumbersDialog() { serialModelNumbersDialog.visible = true }
        function onHideSerialModelNumbersDialog() { serialModelNumbersDialog.visible = false }
        function onInvokeSimpleDialog(msg, showClose) { krtDisplay.showMessage(msg, showClose) }
        function onCopyConfigurationFileCompleted() {
            configurationCyclePower.theText = qsTr("Unit configuration successful.<br>Reboot the unit.") + tro.emptyStr
            configurationCyclePower.visible = true
        }
        function onResetConfigurationFileCompleted() {
            configurationCyclePower.theText = qsTr("Unit configuration reset successful.<br>Reboot the unit.") + tro.emptyStr
            configurationCyclePower.visible = true
        }
        function onLanguageIdChanged() { krtDisplay.languageIdSelect = tro.getLanguageId(configManager.get_languageId()) }
    }
    Connections {
        target: masterIOmanager
        function onAmbientTemperatureAlarm() {
            ambientTempAlarmDialog.theText = qsTr(Msg.ambientAlarm) + tro.emptyStr
            ambientTempAlarmDialog.visible = true
        }
        function onInvokeSimpleDialog(msg, showClose) { krtDisplay.showMessage(msg, showClose) }
    }
    Connections {
        target: syncMgr
        function onSyncStatusChanged(status) {
            if (syncMgr.syncStatus === "") { messageDialog.visible = false; return }
            krtDisplay.showMessage(syncMgr.syncStatus, syncMgr.showCloseButton)
        }
        function onDisplayErrorMsg(text, showCloseButtonFlag, showHide) {
            messageDialog.theText = text
            messageDialog.showCloseButton = showCloseButtonFlag
            messageDialog.visible = showHide
        }
    }
    Connections {
        target: krtErrorController
        function onSibLinkBrokenChanged() {
            // The dialog stays as the user left it when the link returns.
            if (krtErrorController.sibLinkBroken) krtDisplay.showMessage(qsTr(Msg.ioLinkLost) + tro.emptyStr, true)
        }
    }
    Connections {
        target: wifiMon
        function onSignalLevelChanged(value) { krtDisplay.wifiLevel = value }
    }
    Connections {
        target: krtnm
        function onNumCabinetsOnNetworkChanged(n) { krtDisplay.numCabinets = n }
        function onNetworkConnectionChanged(c) { krtDisplay.networkConnected = c }
    }

    Component.onCompleted: {
        if (!cabinetManager.get_isConfigured() || !cabinetManager.uiidIsValid())
            startUpOrientationDialog.visible = true
        uiSkinPanel.initProperties()
        krtDisplay.visible = true
    }

    MouseArea2 { x: 0; y: 0; width: parent.width; height: 1; z: 1000 }
    MouseArea2 { x: 0; y: parent.height - 1; width: parent.width; height: 1; z: 1000 }
    MouseArea2 { x: 0; y: 0; width: 1; height: parent.height; z: 1000 }
    MouseArea2 { x: parent.width - 1; y: 0; width: 1; height: parent.height; z: 1000 }

    Rectangle {
        id: mainPanel
        objectName: "mainPanel"
        signal showHomeScreen()
        readonly property bool portrait: cabinetManager.orientationPortrait
        readonly property bool leftDock: cabinetManager.pressGoDockPosition === CabmgrDefs.PG_DOCK_POSITION_LEFT
        width: portrait ? 480 : 800
        height: portrait ? 800 : 480
        anchors.centerIn: parent
        clip: true
        color: uiSkin.dockAreaBackgroundColor
        transform: [
            Rotation { origin.x: mainPanel.width / 2; origin.y: mainPanel.height / 2
                       angle: krtDisplay.uiRotation(cabinetManager.orientationPortrait, cabinetManager.verticalFlip) },
            // The older board swaps the two factors in portrait.
            Scale { origin.x: mainPanel.width / 2; origin.y: mainPanel.height / 2
                    readonly property bool swap: cabinetManager.olderBoard && mainPanel.portrait
                    xScale: swap ? uiscalingY : uiscalingX; yScale: swap ? uiscalingX : uiscalingY }
        ]
        function closeCleaningMenus() { cleaningSubMenuPanel.active = false; cleaningSubMenuPanelPortrait.active = false }

        UiSkin { id: uiSkin; objectName: "uiSkin" }
        UiSkinItem { id: uiSkinPanel; objectName: "uiSkinPanel"; z: 1000 }
        MouseArea2 { anchors.fill: parent }
        NumericKeypad {
            id: numericKeypad; objectName: "numericKeypad"; z: 1000
            anchors.verticalCenter: parent.verticalCenter
            x: mainPanel.portrait ? 0 : 90
        }
        // Only the dock in use is made; the other keeps its place for the holding screen's anchors.
        Loader {
            id: footer
            objectName: "footer"
            width: 90; height: parent.height
            active: mainPanel.leftDock
            visible: active
            sourceComponent: DockBar {
                vertical: true
                dayPartOpen: dayPartItem.active
                onToggleDayPart: dayPartItem.active = !dayPartItem.active
                onToggleCleaning: cleaningSubMenuPanel.active = !cleaningSubMenuPanel.active
                onCloseCleaning: mainPanel.closeCleaningMenus()
            }
        }
        PressAndGoView {
            id: pgMainGrid
            objectName: "pgMainGrid"
            anchors { left: mainPanel.leftDock ? footer.right : parent.left; right: parent.right; top: parent.top
                      bottom: mainPanel.leftDock ? parent.bottom : dockAreaPortrait.top; margins: 5 }
            tempViewEnabled: krtDisplay.tempViewEnabled
        }
        Loader {
            id: dockAreaPortrait
            objectName: "dockAreaPortrait"
            width: parent.width; height: 90
            anchors.bottom: parent.bottom
            active: cabinetManager.pressGoDockPosition === CabmgrDefs.PG_DOCK_POSITION_BOTTOM
            visible: active
            sourceComponent: DockBar {
                vertical: false
                dayPartOpen: dayPartItemPortrait.active
                onToggleDayPart: dayPartItemPortrait.active = !dayPartItemPortrait.active
                onToggleCleaning: cleaningSubMenuPanelPortrait.active = !cleaningSubMenuPanelPortrait.active
                onCloseCleaning: mainPanel.closeCleaningMenus()
            }
        }
        Item {
            id: dayPartItem
            objectName: "dayPartItem"
            property bool active: false
            x: 90; width: parent.width - 90; height: parent.height; z: 1
            visible: active
            Rectangle { anchors.fill: parent; color: "black"; opacity: 0.2; MouseArea { anchors.fill: parent; onClicked: dayPartItem.active = false } }
            LazyBody {
                Item {
                    DayPartSelectPanel {
                        x: dayPartItem.active ? -4 : -434; y: 80
                        visible: dayPartItem.active
                        Behavior on x { NumberAnimation { duration: 1 } }
                        onDayPartSelectedSignal: function(dp) { dayPartItem.active = false; krtDisplay.chooseDayPart(dp) }
                    }
                }
            }
        }
        Item {
            id: cleaningSubMenuPanel
            objectName: "cleaningSubMenuPanel"
            property bool active: false
            x: 90; width: parent.width - 90; height: parent.height; z: 1
            visible: active
            Rectangle { anchors.fill: parent; color: "black"; opacity: 0.2; MouseArea { anchors.fill: parent; onClicked: cleaningSubMenuPanel.active = false } }
            LazyBody {
                Item {
                    CleaningOptionsPanel { x: -4 - 24 + 4; y: 144; dayPartOpen: dayPartItem.active; onCloseMenus: mainPanel.closeCleaningMenus() }
                }
            }
        }
        Rectangle {
            id: dayPartItemPortrait
            objectName: "dayPartItemPortrait"
            property bool active: false
            width: parent.width; height: parent.height - 90; z: 1
            color: "#60000000"
            visible: active
            MouseArea { anchors.fill: parent; onClicked: dayPartItemPortrait.active = false }
            LazyBody {
                Item {
                    DayPartSelectPanel {
                        portrait: true; stemHeight: 40
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: dayPartItemPortrait.active ? dayPartItemPortrait.height - height - 40 : dayPartItemPortrait.height
                        visible: dayPartItemPortrait.active
                        Behavior on y { NumberAnimation { duration: 1 } }
                        onDayPartSelectedSignal: function(dp) { dayPartItemPortrait.active = false; krtDisplay.chooseDayPart(dp) }
                    }
                }
            }
        }
        Item {
            id: cleaningSubMenuPanelPortrait
            objectName: "cleaningSubMenuPanelPortrait"
            property bool active: false
            width: parent.width; height: parent.height - 90; z: 1
            visible: active
            Rectangle { anchors.fill: parent; color: "black"; opacity: 0.2; MouseArea { anchors.fill: parent; onClicked: cleaningSubMenuPanelPortrait.active = false } }
            LazyBody {
                Item {
                    CleaningOptionsPanel {
                        portrait: true; stemHeight: 30
                        x: 2 * krtDisplay.getFooterIconSize() - 40 - 32
                        anchors.bottom: parent.bottom
                        dayPartOpen: dayPartItemPortrait.active
                        onCloseMenus: mainPanel.closeCleaningMenus()
                    }
                }
            }
        }
        HiddenTagsView { id: tagsNotInCabinet; objectName: "tagsNotInCabinet"; anchors.fill: parent }
        CleaningPanel { id: cleaningPanel; objectName: "cleaningPanel" }
        ZoneAdvancedOptionsPanel { id: rowManagementPanel; objectName: "rowManagementPanel"; anchors.fill: parent
            onVisibleChanged: if (!visible) pgMainGrid.visible = navSm.currentState === "pressAndGoState" }
        HomeScreen { id: homeScreen; objectName: "homeScreen"; onVisibleChanged: settingsPanel.prepareWhile(visible) }
        ServiceListView { id: settingsPanel; objectName: "settingsPanel" }
        ProductsListPanel { id: productsListPanel; objectName: "productsListPanel"; anchors.fill: parent }
        UpdatesListView { id: updatesListView; objectName: "updatesListView"; anchors.fill: parent }
        WifiSettingsDialog { id: wifiNetworkConfig; objectName: "wifiNetworkConfig"; anchors.fill: parent }
        Rectangle { anchors.fill: parent; color: "transparent"; visible: alphakb.visible; MouseArea { anchors.fill: parent } }
        SerialModelNumbersDialog {
            id: serialModelNumbersDialog; objectName: "serialModelNumbersDialog"
            onVisibleChanged: if (visible) loadData(configManager.serialNumber, configManager.modelNumber, configManager.storeNumber)
            onAccepted: function(s, m, st) {
                configManager.set_serialNumber(s); configManager.set_modelNumber(m); configManager.set_storeNumber(st)
                configManager.saveCabinetSerialModelNumbers()
                configManager.initializeVeskWifiConnection()
                configManager.saveConfigFile()
                allowSerialModelEditing = false
            }
        }
        ConfigurationDialog { id: configurationDialog; objectName: "configurationDialog" }
        ConfigurationConfirmDialog {
            id: configConfirmation; objectName: "configConfirmation"
            theText: qsTr("Save selected configuration?") + tro.emptyStr
            onAccepted: {
                configManager.set_modelNumber(modelNumber); configManager.set_serialNumber(serialNumber)
                configManager.set_doubleSided(doubleSided); configManager.set_selectedDisplaySide(selectedDisaplySide)
                configManager.saveCabinetSerialModelNumbers()
                configManager.setConfigurationFile()
            }
        }
        MessageDialog { id: configurationCyclePower; objectName: "configurationCyclePower"; z: 10002; showCloseButton: false
                        theText: qsTr("Reboot the unit") + tro.emptyStr }
        MessageDialog { id: configFileNotExist; objectName: "configFileNotExist"; theText: qsTr("Invalid display selection") + tro.emptyStr }
        NumericInputPanel {
            id: numericInputPanel; objectName: "numericInputPanel"
            onVisibleChanged: if (visible) { alphakb.visible = false; numericKeypad.visible = false }
        }
        KeyboardAlphaPanel {
            id: alphakb; objectName: "alphakb"; anchors.fill: parent
            onVisibleChanged: if (visible) { numericInputPanel.cancelled(); numericKeypad.visible = false }
        }
        Connections {
            target: numericKeypad
            function onVisibleChanged() { if (numericKeypad.visible) { numericInputPanel.cancelled(); alphakb.visible = false } }
        }
        MessageDialog { id: messageDialog; objectName: "messageDialog" }
        VscrollMessageDialog { id: vscrollMessageDialog; objectName: "vscrollMessageDialog" }
        MessageDialog { id: holdRestorationDialog; objectName: "holdRestorationDialog" }
        MessageDialog { id: menuUpdateDialog; objectName: "menuUpdateDialog" }
        MessageDialog {
            id: ambientTempAlarmDialog; objectName: "ambientTempAlarmDialog"; z: 10000
            showCloseButton: true; showDisableAlarmButton: false
            onCloseButtonPressed: { cabinetManager.sendClearAmbientTempAlarm(); cabinetManager.stopAmbientTempAlarm() }
        }
        OrientationDialog { id: startUpOrientationDialog; objectName: "startUpOrientationDialog" }
        // The power-cut question: holdRestoreChoice asks, decides and times out; this only shows it.
        RestoreHoldingDialog {
            id: restorHoldingDialog; objectName: "restorHoldingDialog"
            onAccepted: holdRestoreChoice.keepActiveTimers()
            onCancelled: holdRestoreChoice.clearActiveTimers()
        }
        Connections {
            target: holdRestoreChoice
            function onShowDialog(title, acceptText, cancelText) {
                restorHoldingDialog.theTitle = title
                restorHoldingDialog.theAcceptText = acceptText
                restorHoldingDialog.theCancelText = cancelText
                restorHoldingDialog.visible = true
            }
            function onHideDialog() { restorHoldingDialog.visible = false }
        }
        AcceptCancelDialog { id: acceptCancelDialog; objectName: "acceptCancelDialog" }
        LockScreen { id: lockScreen; objectName: "lockScreen" }
        ScreenColorTestPanel { id: screenColorTestPanel; objectName: "screenColorTestPanel"; anchors.fill: parent }
        ProgressNotificationDialog {
            id: progressDialog; objectName: "progressDialog"
            visible: cbm.fileTxfrActive
            theText: (String(cbm.fileTxfrName).indexOf("krtlfb") >= 0 ? qsTr("Firmware update in progress...")
                                                                       : qsTr("Menu update in progress...")) + tro.emptyStr
            onVisibleChanged: if (visible) percentComplete = 50
        }
        ProgressNotificationDialog {
            id: systemBackupProgressDialog; objectName: "systemBackupProgressDialog"
            visible: krtIot.systemBackupActive && !krtIot.forcedPackageActive
            theText: qsTr("System backup in progress.<br>DO NOT unplug USB or power off the unit") + tro.emptyStr
            percentComplete: krtIot.systemBackupProgress
        }
        BusyWaitIndicator { id: bwi; objectName: "bwi" }
        Rectangle {
            id: screenshotPanel
            objectName: "screenshotPanel"
            anchors.fill: parent; z: 30001; color: "white"; visible: false
            LazyBody {
                Item {
                    Image { anchors.centerIn: parent; source: "images/shutter.svg"; sourceSize.height: 128 }
                    MouseArea { anchors.fill: parent }
                }
            }
        }
        MouseArea2 {
            id: resetUiConfiguration
            objectName: "resetUiConfiguration"
            width: 90; height: 90; z: 10010
            anchors.bottom: parent.bottom
            anchors.left: mainPanel.leftDock ? parent.left : undefined
            anchors.right: mainPanel.leftDock ? undefined : parent.right
            enabled: (syncMgr.syncStatus !== "" && !syncMgr.showCloseButton) || krtDisplay.canIdConflict
            visible: enabled
            pressAndHoldInterval: 5000
            onPressAndHold: {
                var c = Qt.createComponent("ResetConfigurationConfirmation.qml")
                var d = c.createObject(mainPanel, { z: 10000, visible: true })
                d.accepted.connect(function() { d.destroy() })
                d.cancelled.connect(function() { d.destroy() })
            }
        }
    }
    property bool canIdConflict: false
    Connections { target: cbm; function onCanIdRecErrorChanged() { krtDisplay.canIdConflict = cbm.get_canIdRecError() } }
    function chooseDayPart(dp) {
        if (cabinetManager.iAmMaster) daypartManager.set_nextDayPart(dp)
        else cabinetManager.sendDayPartRequest(dp)
    }
}
