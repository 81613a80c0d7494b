import QtQuick 2.15
import KrtUi 1.0
import "widgets"

// The shell's screens and dialogs that nobody sees at start-up, made just
// after the first frame (main.qml's makeOverlays). Each is moved into the
// main panel in this order, so the stacking is the one of a single file, and
// published under its object name for the shell's code outside this file.
// Texts keep main.qml's translation context.
Item {
    id: overlays
    anchors.fill: parent

    NavigationSm { id: navSm }
    ShellTimer { id: progressTimer; interval: 1000; repeat: true; running: progressDialog.visible
        onTriggered: progressDialog.percentComplete = cbm.fileTxfrSize > 0 ? Math.round(cbm.fileTxfrRcvd / cbm.fileTxfrSize * 100) : 0 }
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
        theText: qsTranslate("main", "Save selected configuration?") + tro.emptyStr
        onAccepted: {
            configManager.set_modelNumber(modelNumber); configManager.set_serialNumber(serialNumber)
            configManager.set_doubleSided(doubleSided); configManager.set_selectedDisplaySide(selectedDisaplySide)
            configManager.saveCabinetSerialModelNumbers()
            configManager.setConfigurationFile()
        }
    }
    MessageDialog { id: configurationCyclePower; objectName: "configurationCyclePower"; z: 10002; showCloseButton: false
                    theText: qsTranslate("main", "Reboot the unit") + tro.emptyStr }
    MessageDialog { id: configFileNotExist; objectName: "configFileNotExist"; theText: qsTranslate("main", "Invalid display selection") + tro.emptyStr }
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
    AcceptCancelDialog { id: acceptCancelDialog; objectName: "acceptCancelDialog" }
    LockScreen { id: lockScreen; objectName: "lockScreen" }
    ScreenColorTestPanel { id: screenColorTestPanel; objectName: "screenColorTestPanel"; anchors.fill: parent }
    ProgressNotificationDialog {
        id: progressDialog; objectName: "progressDialog"
        visible: cbm.fileTxfrActive
        theText: (String(cbm.fileTxfrName).indexOf("krtlfb") >= 0 ? qsTranslate("main", "Firmware update in progress...")
                                                                   : qsTranslate("main", "Menu update in progress...")) + tro.emptyStr
        onVisibleChanged: if (visible) percentComplete = 50
    }
    ProgressNotificationDialog {
        id: systemBackupProgressDialog; objectName: "systemBackupProgressDialog"
        visible: krtIot.systemBackupActive && !krtIot.forcedPackageActive
        theText: qsTranslate("main", "System backup in progress.<br>DO NOT unplug USB or power off the unit") + tro.emptyStr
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

    Component.onCompleted: {
        while (overlays.children.length > 0) {
            const item = overlays.children[0]
            item.parent = mainPanel
            // The shell's names for them: properties of krtDisplay, null until now.
            if (item.objectName !== "" && krtDisplay[item.objectName] === null)
                krtDisplay[item.objectName] = item
        }
        krtDisplay.navigation = navSm
        krtDisplay.overlaysReady()
    }
}
