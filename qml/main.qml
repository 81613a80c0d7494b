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

    // Screens and dialogs nobody sees at start-up are made just after the
    // first frame (ShellOverlays.qml, made by makeOverlays). Until then these
    // names are null, and what is meant for them waits in order: no message,
    // alarm or power-cut question is lost to a late screen.
    property var navigation: null
    property var tagsNotInCabinet: null
    property var cleaningPanel: null
    property var rowManagementPanel: null
    property var homeScreen: null
    property var productsListPanel: null
    property var wifiNetworkConfig: null
    property var serialModelNumbersDialog: null
    property var configurationCyclePower: null
    property var numericInputPanel: null
    property var alphakb: null
    property var messageDialog: null
    property var holdRestorationDialog: null
    property var ambientTempAlarmDialog: null
    property var startUpOrientationDialog: null
    property var restorHoldingDialog: null
    property var acceptCancelDialog: null
    property var lockScreen: null
    property var screenColorTestPanel: null
    property var screenshotPanel: null
    readonly property bool overlaysMade: overlaysWaiting === null
    property var overlaysWaiting: []
    property bool overlaysBroken: false
    function withOverlays(work) {
        if (overlaysBroken) workWithoutOverlays(work)
        else if (overlaysMade) work()
        else overlaysWaiting.push(work)
    }
    // The late part failed: what needs only the dialogs made by themselves
    // runs, what needs a missing screen is dropped with a line.
    function workWithoutOverlays(work) {
        try { work() } catch (e) { console.warn("shell without its late part, dropped: " + e) }
    }
    // The dialogs the crew must see when the late part fails: the power-cut
    // question, the alarm and the messages, each made from its own file, or a
    // bare box of this file when that fails too.
    function makeDialogsWithoutOverlays() {
        var dialogs = [
            { name: "messageDialog", file: "widgets/MessageDialog.qml", props: { z: 10001 } },
            { name: "holdRestorationDialog", file: "widgets/MessageDialog.qml", props: { z: 10001 } },
            { name: "ambientTempAlarmDialog", file: "widgets/MessageDialog.qml",
              props: { z: 10002, showCloseButton: true, showDisableAlarmButton: false } },
            { name: "restorHoldingDialog", file: "RestoreHoldingDialog.qml", props: { z: 10003 } } ]
        for (var i = 0; i < dialogs.length; ++i) {
            var c = Qt.createComponent(dialogs[i].file)
            var d = c.status === Component.Ready ? c.createObject(mainPanel, dialogs[i].props) : null
            if (!d) {
                console.warn("shell: " + dialogs[i].file + " failed to load; " + dialogs[i].name + " is a bare box")
                d = bareDialog.createObject(mainPanel, dialogs[i].props)
            }
            d.objectName = dialogs[i].name
            krtDisplay[dialogs[i].name] = d
        }
        ambientTempAlarmDialog.closeButtonPressed.connect(function() {
            cabinetManager.sendClearAmbientTempAlarm(); cabinetManager.stopAmbientTempAlarm()
        })
        restorHoldingDialog.accepted.connect(function() { holdRestoreChoice.keepActiveTimers() })
        restorHoldingDialog.cancelled.connect(function() { holdRestoreChoice.clearActiveTimers() })
        console.warn("shell: the messages, the alarm and the power-cut question show on dialogs of their own")
    }
    function showOverlay(name, on) { withOverlays(function() { krtDisplay[name].visible = on }) }
    function makeOverlays() { overlayLoader.active = true }
    // From ShellOverlays.qml, once its names are set: the waiting work runs
    // in the order it came, work it brings on included.
    function overlaysReady() {
        while (overlaysWaiting.length > 0)
            overlaysWaiting.shift()()
        overlaysWaiting = null
    }

    function uiRotation(portrait, verticalflip) { return (portrait ? 270 : 0) + (verticalflip ? 180 : 0) }
    function getFooterIconSize() { return cabinetManager.viewZoneTemperatureEnable ? 75 : 90 }
    function isLanguageRightToLeft() { return tro.languageId === 11 }
    function showMessage(text, closable) {
        withOverlays(function() {
            messageDialog.theText = text
            messageDialog.showCloseButton = closable
            messageDialog.visible = true
        })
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
        withOverlays(function() {
            dropCleaningQuestion()
            acceptCancelDialog.accepted.connect(cleaningAccepted)
            acceptCancelDialog.cancelled.connect(cleaningCancelled)
            acceptCancelDialog.theTitle = ""
            acceptCancelDialog.theText = qsTr("Enter Cleaning Mode?") + tro.emptyStr
            acceptCancelDialog.visible = true
            cleaningQuestionTimer.restart()
        })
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
        withOverlays(function() {
            acceptCancelDialog.accepted.connect(screenCleanAccepted)
            acceptCancelDialog.cancelled.connect(screenCleanCancelled)
            acceptCancelDialog.theTitle = ""
            acceptCancelDialog.theText = qsTr("Clean Screen Now?") + tro.emptyStr
            acceptCancelDialog.visible = true
        })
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
    function askReboot(text) {
        withOverlays(function() { configurationCyclePower.theText = text; configurationCyclePower.visible = true })
    }
    function showColorTest(on) { withOverlays(function() { screenColorTestPanel.visible = on }) }
    function hideTestScreens() {
        uiSkinPanel.visible = false
        withOverlays(function() {
            homeScreen.visible = false; screenColorTestPanel.visible = false; productsListPanel.visible = false
            alphakb.visible = false; numericInputPanel.visible = false; wifiNetworkConfig.visible = false
        })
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
    ShellTimer { id: shutterTimer; interval: 300; onTriggered: screenshotPanel.visible = false }
    ShellTimer { id: wifiMonitorLogTimer; objectName: "wifiMonitorLogTimer"; interval: 3600000; repeat: true
        onTriggered: wifiMon.saveWifiStats() }

    Connections {
        target: cabinetManager
        function onAllHoldingCanceled() { krtDisplay.showMessage(qsTr("All holding timers canceled!") + tro.emptyStr, true) }
        function onHoldRestorationDialogBlockEnabled(on) {
            krtDisplay.withOverlays(function() {
                // Bound: it follows a language change while it shows.
                holdRestorationDialog.theText = Qt.binding(function() {
                    return "<b>" + qsTr("Waiting for hold<br>restoration confirmation") + tro.emptyStr + "</b>" })
                holdRestorationDialog.showCloseButton = false
                holdRestorationDialog.visible = on
            })
        }
        function onCleaningStarted() {
            krtDisplay.withOverlays(function() { cleaningPanel.coolDownDone = false; cleaningPanel.visible = true })
        }
        function onCleaningStopped() { krtDisplay.withOverlays(function() { cleaningPanel.visible = false }) }
        function onScreenshotTaken() {
            krtDisplay.withOverlays(function() { screenshotPanel.visible = true; shutterTimer.restart() })
        }
        function onScreenCleaningTimeOutChanged() { krtDisplay.confirmScreenCleaningStart() }
        function onDisplayTestStart() { krtDisplay.showColorTest(true) }
        function onDisplayTestStop() { krtDisplay.showColorTest(false) }
        function onNfcTestStart() { krtDisplay.hideTestScreens() }
        function onStopAmbientTempAlarm() { krtDisplay.withOverlays(function() { ambientTempAlarmDialog.visible = false }) }
    }
    Connections {
        target: eolTest
        function onDisplayTestStart() { krtDisplay.showColorTest(true) }
        function onSystemInfoTestStart() { krtDisplay.showColorTest(false) }
        function onSoundTestStart() { krtDisplay.showColorTest(false) }
        function onHeatingTestCommand() { krtDisplay.showColorTest(false) }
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
        function onShowSerialModelNumbersDialog() { krtDisplay.withOverlays(function() { serialModelNumbersDialog.visible = true }) }
        function onHideSerialModelNumbersDialog() { krtDisplay.withOverlays(function() { serialModelNumbersDialog.visible = false }) }
        function onInvokeSimpleDialog(msg, showClose) { krtDisplay.showMessage(msg, showClose) }
        function onCopyConfigurationFileCompleted() {
            krtDisplay.askReboot(qsTr("Unit configuration successful.<br>Reboot the unit.") + tro.emptyStr)
        }
        function onResetConfigurationFileCompleted() {
            krtDisplay.askReboot(qsTr("Unit configuration reset successful.<br>Reboot the unit.") + tro.emptyStr)
        }
        function onLanguageIdChanged() { krtDisplay.languageIdSelect = tro.getLanguageId(configManager.get_languageId()) }
    }
    Connections {
        target: masterIOmanager
        function onAmbientTemperatureAlarm() {
            krtDisplay.withOverlays(function() {
                ambientTempAlarmDialog.theText = qsTr(Msg.ambientAlarm) + tro.emptyStr
                ambientTempAlarmDialog.visible = true
            })
        }
        function onInvokeSimpleDialog(msg, showClose) { krtDisplay.showMessage(msg, showClose) }
    }
    Connections {
        target: syncMgr
        function onSyncStatusChanged(status) {
            if (syncMgr.syncStatus === "") krtDisplay.withOverlays(function() { messageDialog.visible = false })
            else krtDisplay.showMessage(syncMgr.syncStatus, syncMgr.showCloseButton)
        }
        function onDisplayErrorMsg(text, showCloseButtonFlag, showHide) {
            krtDisplay.withOverlays(function() {
                messageDialog.theText = text
                messageDialog.showCloseButton = showCloseButtonFlag
                messageDialog.visible = showHide
            })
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
            withOverlays(function() { startUpOrientationDialog.visible = true })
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
        // The power-cut question: holdRestoreChoice asks, decides and times out; the dialog only shows it.
        Connections {
            target: holdRestoreChoice
            function onShowDialog(title, acceptText, cancelText) {
                krtDisplay.withOverlays(function() {
                    restorHoldingDialog.theTitle = title
                    restorHoldingDialog.theAcceptText = acceptText
                    restorHoldingDialog.theCancelText = cancelText
                    restorHoldingDialog.visible = true
                    holdRestoreChoice.questionShown()
                })
            }
            function onHideDialog() { krtDisplay.withOverlays(function() { restorHoldingDialog.visible = false }) }
        }
        Loader {
            id: overlayLoader
            objectName: "overlayLoader"
            anchors.fill: parent
            active: false
            source: "ShellOverlays.qml"
            onStatusChanged: if (status === Loader.Error) {
                console.warn("qrc:/qml/ShellOverlays.qml failed to load; the holding screen goes on without its menus and dialogs")
                krtDisplay.makeDialogsWithoutOverlays()
                krtDisplay.overlaysBroken = true
                // What came before, in its order, as far as the dialogs made by themselves serve it.
                var waiting = krtDisplay.overlaysWaiting
                krtDisplay.overlaysWaiting = []
                for (var i = 0; i < waiting.length; ++i)
                    krtDisplay.workWithoutOverlays(waiting[i])
            }
        }
        // The bare box of makeDialogsWithoutOverlays: a text and the buttons
        // of a message or of the keep-or-clear question, Qt Quick alone.
        Component {
            id: bareDialog
            Rectangle {
                id: bare
                property string theText: ""
                property string theTitle: ""
                property string theAcceptText: ""
                property string theCancelText: ""
                property bool showCloseButton: true
                property bool showDisableAlarmButton: false
                signal closeButtonPressed()
                signal disableAlarmButtonPressed()
                signal accepted()
                signal cancelled()
                anchors.fill: parent
                visible: false
                color: "#c0000000"
                MouseArea { anchors.fill: parent }
                Rectangle {
                    width: 440; height: 300; anchors.centerIn: parent; color: "white"; radius: 8
                    Text {
                        objectName: "messageText"
                        x: 20; y: 20; width: parent.width - 40; height: parent.height - 120
                        wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.pixelSize: 20
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        text: bare.theTitle !== "" ? "<b>" + bare.theTitle + "</b>" : bare.theText
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom; anchors.bottomMargin: 20
                        spacing: 20
                        Repeater {
                            model: bare.theTitle !== "" ? [ { n: "restoreKeepButton", t: bare.theAcceptText, a: 0 },
                                                             { n: "restoreClearButton", t: bare.theCancelText, a: 1 } ]
                                   : bare.showCloseButton ? [ { n: "messageCloseButton", t: qsTranslate("MessageDialog", "Close") + tro.emptyStr, a: 2 } ] : []
                            Rectangle {
                                objectName: modelData.n
                                width: 190; height: 70; radius: 6; color: "#404040"
                                Text { anchors.centerIn: parent; color: "white"; font.pixelSize: 18; text: modelData.t }
                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: {
                                        if (modelData.a === 0) bare.accepted()
                                        else if (modelData.a === 1) bare.cancelled()
                                        bare.visible = false
                                        if (modelData.a === 2) bare.closeButtonPressed()
                                    }
                                }
                            }
                        }
                    }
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
