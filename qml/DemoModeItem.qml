import QtQuick 2.15
import "widgets"

// Service page "Utilities": demonstration mode, discard flash, menu editing,
// mains supply and cloud route, kept here until accepted; service tools for
// levels 2 to 4. Levels 5 and 6 are the cloud customer's access and service codes.
GenericSettingsItem {
    id: dmi
    property var filesDialog: null
    readonly property bool serviceLevel: !itemLocked && unlockedLevel >= 2 && unlockedLevel <= 4
    readonly property bool routeLevel: serviceLevel || (!itemLocked && unlockedLevel === 6)
    readonly property bool switchesLevel: serviceLevel || (!itemLocked && unlockedLevel === 5)
    property bool demo: false
    property bool discardFlash: false
    property bool productsEdit: false
    property int powerSource: 240
    property bool vesk: false
    readonly property bool changed: demo !== (configManager.demoModeFlag === true)
                                    || discardFlash !== (configManager.productDiscardFlash === true)
                                    || productsEdit !== (configManager.productsEditEnabled === true)
                                    || powerSource !== configManager.powerSource
                                    || vesk !== (configManager.iotType === "ZOR_VESK")
    itemModified: changed

    function load() {
        demo = configManager.demoModeFlag === true
        discardFlash = configManager.productDiscardFlash === true
        productsEdit = configManager.productsEditEnabled === true
        powerSource = configManager.powerSource
        vesk = configManager.iotType === "ZOR_VESK"
    }
    function openFiles() {
        var c = Qt.createComponent("FilesImportExportItem.qml")
        filesDialog = c.createObject(settingsPanel, { z: 10000, visible: true })
        filesDialog.closeButtonPressed.connect(function() { filesDialog.destroy(); filesDialog = null })
    }
    function openRfidAccsTesting() {
        masterIOmanager.nfcAccsTestEnabled = true
        var c = Qt.createComponent("RfidAccsTesting.qml")
        c.createObject(dmi.Window.window.contentItem, { z: 10000 })
    }
    function showPlatformInfo() {
        vki.aKeyWasPressed()
        platformInfo.getOsKernelInformation()
        platformInfo.getBSPverInformation()
        vscrollMessageDialog.title = qsTr("Platform Info") + tro.emptyStr
        vscrollMessageDialog.theText = Qt.binding(function() {
            return "<b>Kernel:</b> " + platformInfo.osKernel + "<br><br>" + platformInfo.bspInfo })
        vscrollMessageDialog.showCloseButton = true
        vscrollMessageDialog.visible = true
    }
    function switchRoute() {
        var c = configManager
        if (vesk) {
            c.set_iotType("ZOR_VESK")
            c.set_wifiSSIDRestore(c.wifiSSID)
            c.set_wifiPasswordRestore(c.wifiPassword)
            c.initializeVeskWifiConnection()
            return false
        }
        c.set_iotType("ZOR_DRSAWS")
        c.set_wifiSSID(c.wifiSSIDRestore)
        c.set_wifiPassword(c.wifiPasswordRestore)
        c.set_wifiStaticIp(false)
        return true
    }
    function accept() {
        if (!changed) return
        vki.aKeyWasPressed()
        var c = configManager
        var routeChanged = vesk !== (c.iotType === "ZOR_VESK")
        var reconfigure = false
        if (demo !== (c.demoModeFlag === true)) c.set_demoModeFlag(demo)
        if (discardFlash !== (c.productDiscardFlash === true)) c.set_productDiscardFlash(discardFlash)
        if (productsEdit !== (c.productsEditEnabled === true)) c.set_productsEditEnabled(productsEdit)
        if (powerSource !== c.powerSource) { c.set_powerSource(powerSource); c.sendPowerSource() }
        if (routeChanged) reconfigure = switchRoute()
        c.notifyIotTypeChanged(c.iotType)
        if (cabinetManager.iAmMaster) {
            c.saveConfigFile()
            cabinetManager.sendConfigSettingsData()
            if (reconfigure) c.reconfigureNetworkDevices()
            c.readIotConfigFile()
        }
        load()
    }
    Component.onCompleted: load()
    onItemLockedChanged: if (itemLocked) load()

    // Rows and keys sized for gloved fingers.
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property int rowHeight: 60
    // The NFC accessory test is one tool more: the tools' rows are closer
    // then; in landscape they start at the top, right of the title, and
    // upright the accept and cancel pair is narrower, beside the last tool.
    readonly property bool nfcTool: cabinetManager.nfcEnabled === true
    readonly property int toolHeight: rowHeight
    readonly property int margin: 30
    readonly property int toolsWidth: portrait ? width - 2 * margin : 230
    readonly property int toolWidth: portrait ? (toolsWidth - tools.columnSpacing) / 2 : toolsWidth

    Column {
        id: switches
        x: dmi.margin; y: 56
        width: dmi.portrait ? dmi.width - 2 * dmi.margin : dmi.width - dmi.toolsWidth - 3 * dmi.margin
        spacing: 4
        visible: dmi.switchesLevel || dmi.routeLevel
        CheckBox {
            objectName: "demoModeCheck"; visible: dmi.switchesLevel
            width: parent.width; height: dmi.rowHeight
            label: qsTr("Demo mode") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 22
            is_checked: dmi.demo; onChecked: dmi.demo = true; onUnchecked: dmi.demo = false
        }
        CheckBox {
            objectName: "discardFlashCheck"; visible: dmi.switchesLevel
            width: parent.width; height: dmi.rowHeight
            label: qsTr("Flash discarded products") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 22
            is_checked: dmi.discardFlash; onChecked: dmi.discardFlash = true; onUnchecked: dmi.discardFlash = false
        }
        CheckBox {
            objectName: "productsEditCheck"; visible: dmi.switchesLevel
            width: parent.width; height: dmi.rowHeight
            label: qsTr("Menu editing") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 22
            is_checked: dmi.productsEdit; onChecked: dmi.productsEdit = true; onUnchecked: dmi.productsEdit = false
        }
        Row {
            visible: dmi.serviceLevel
            width: parent.width; height: dmi.rowHeight
            spacing: 12
            // The choices keep their room; a long label takes two lines, then shrinks.
            Text { objectName: "mainsLabel"; anchors.verticalCenter: parent.verticalCenter
                   width: Math.min(implicitWidth, parent.width - power208.width - power240.width - 2 * parent.spacing)
                   height: dmi.rowHeight; verticalAlignment: Text.AlignVCenter
                   wrapMode: Text.WordWrap; maximumLineCount: 2; fontSizeMode: Text.Fit; minimumPixelSize: 14
                   font.pixelSize: 22; color: uiSkin.generalFontColor; elide: Text.ElideRight
                   text: qsTr("Mains supply") + tro.emptyStr }
            RadioButton { id: power208; objectName: "power208"; height: dmi.rowHeight; label: "208"; label_font_size: 22; label_color: uiSkin.generalFontColor
                          is_selected: dmi.powerSource === 208; onClicked: { vki.aKeyWasPressed(); dmi.powerSource = 208 } }
            RadioButton { id: power240; objectName: "power240"; height: dmi.rowHeight; label: "240"; label_font_size: 22; label_color: uiSkin.generalFontColor
                          is_selected: dmi.powerSource === 240; onClicked: { vki.aKeyWasPressed(); dmi.powerSource = 240 } }
        }
        CheckBox {
            objectName: "veskRouteCheck"; visible: dmi.routeLevel
            width: parent.width; height: dmi.rowHeight
            label: qsTr("Cloud route VESK") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 22
            is_checked: dmi.vesk; onChecked: dmi.vesk = true; onUnchecked: dmi.vesk = false
        }
    }
    // Right of the switches in landscape, two to a row below them in portrait.
    Grid {
        id: tools
        x: dmi.portrait ? dmi.margin : dmi.width - width - dmi.margin
        y: dmi.portrait ? switches.y + switches.height + (dmi.nfcTool ? 4 : 16) : (dmi.nfcTool ? 8 : switches.y)
        columns: dmi.portrait ? 2 : 1
        columnSpacing: 16; rowSpacing: dmi.nfcTool ? 2 : (dmi.portrait ? 8 : 4)
        visible: dmi.serviceLevel
        NumericKeyboardButton {
            objectName: "filesImportExportButton"
            width: dmi.toolWidth; height: dmi.toolHeight; labelSize: 20
            label: qsTr("Files Import/Export") + tro.emptyStr
            onClicked: dmi.openFiles()
        }
        NumericKeyboardButton {
            objectName: "skinEditorButton"
            width: dmi.toolWidth; height: dmi.toolHeight; labelSize: 20
            label: qsTr("Screen colors") + tro.emptyStr
            onClicked: { uiSkinPanel.initProperties(); uiSkinPanel.visible = true }
        }
        NumericKeyboardButton {
            objectName: "screenTestButton"
            width: dmi.toolWidth; height: dmi.toolHeight; labelSize: 20
            label: qsTr("Screen test") + tro.emptyStr
            onClicked: screenColorTestPanel.visible = true
        }
        NumericKeyboardButton {
            objectName: "platformInfoButton"
            width: dmi.toolWidth; height: dmi.toolHeight; labelSize: 20
            label: qsTr("Platform Info") + tro.emptyStr
            onClicked: dmi.showPlatformInfo()
        }
        // No key click with this one: the alarm itself is the test.
        NumericKeyboardButton {
            objectName: "soundTestButton"
            width: dmi.toolWidth; height: dmi.toolHeight; labelSize: 20
            label: qsTr("Sound test") + tro.emptyStr
            onClicked: soundManager.playWarningAlarm()
        }
        NumericKeyboardButton {
            objectName: "rfidAccsTestButton"
            visible: dmi.nfcTool
            width: dmi.toolWidth; height: dmi.toolHeight; labelSize: 18
            label: qsTr("RFID ACCS. TESTING") + tro.emptyStr
            onClicked: dmi.openRfidAccsTesting()
        }
        CheckBox {
            objectName: "screenshotsCheck"
            width: dmi.toolWidth; height: dmi.toolHeight
            label: qsTr("Screenshots") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 20
            is_checked: krtDisplay.screenshotsEnabled
            onChecked: krtDisplay.screenshotsEnabled = true
            onUnchecked: krtDisplay.screenshotsEnabled = false
        }
    }
    Text {
        anchors.centerIn: parent; visible: dmi.itemLocked
        font.pixelSize: 22; color: "#707070"
        text: qsTr("Tap to enter the PIN") + tro.emptyStr
    }
    // For the switches; the tools act at once. In portrait where the other
    // pages have theirs, in landscape under the switches. Both keep clear of
    // the lock key in the bottom left corner.
    AcceptCancelItem {
        id: utilButtons
        objectName: "utilitiesButtons"
        visible: dmi.switchesLevel || dmi.routeLevel
        x: dmi.portrait ? dmi.width - width - dmi.margin : 80
        y: dmi.portrait ? dmi.height - height - 40 : switches.y + switches.height + 12
        height: dmi.rowHeight
        width: dmi.portrait && dmi.nfcTool ? 210 : 300
        acceptEnabled: dmi.changed
        opacity: dmi.changed ? 1.0 : 0.4
        onUserAccepted: dmi.accept()
        onUserCancelled: dmi.load()
    }
}
