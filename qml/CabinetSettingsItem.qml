import QtQuick 2.15
import "widgets"

// Service page "Preferences": the display's holding-screen and cabinet
// options. Edits are kept here until accepted, then set and saved.
GenericSettingsItem {
    id: csi
    readonly property var flagKeys: ["useFirstEnabled", "splitViewEnabled", "groupDotsEnabled", "individualDPEnabled",
                                     "timerColorStatus", "advancedZoneOptionsEnable", "demoModeFlag"]
    readonly property var flagLabels: [QT_TR_NOOP("Use first"), QT_TR_NOOP("Split view"), QT_TR_NOOP("Group dots"),
                                       QT_TR_NOOP("Individual day parts"), QT_TR_NOOP("Timer colors"),
                                       QT_TR_NOOP("Advanced zone options"), QT_TR_NOOP("Demo mode")]
    property var flags: []
    property int fontSize: 24
    property int tempUnit: 0
    property int soundLevel: 50
    property int cleanActive: 0
    property int cleanTimeout: 30
    readonly property bool changed: {
        for (var i = 0; i < flagKeys.length; ++i) if (flags[i] !== (configManager[flagKeys[i]] === true)) return true
        return fontSize !== configManager.labelFontSize || tempUnit !== configManager.tempUnit
            || soundLevel !== configManager.soundLevel || cleanActive !== configManager.screenCleanActive
            || cleanTimeout !== configManager.screenCleanTimeout
    }
    itemModified: changed
    readonly property int labelWidth: cabinetManager.orientationPortrait ? 170 : 260

    function load() {
        var f = []
        for (var i = 0; i < flagKeys.length; ++i) f.push(configManager[flagKeys[i]] === true)
        flags = f
        fontSize = configManager.labelFontSize
        tempUnit = configManager.tempUnit
        soundLevel = configManager.soundLevel
        cleanActive = configManager.screenCleanActive
        cleanTimeout = configManager.screenCleanTimeout
    }
    function setFlag(i, on) { var f = flags.slice(); f[i] = on; flags = f }
    function flag(key) { return flags[flagKeys.indexOf(key)] === true }
    function accept() {
        if (!changed) return
        vki.aKeyWasPressed()
        for (var i = 0; i < flagKeys.length; ++i) configManager["set_" + flagKeys[i]](flags[i])
        configManager.set_labelFontSize(fontSize)
        configManager.set_tempUnit(tempUnit)
        configManager.set_soundLevel(soundLevel)
        configManager.set_screenCleanActive(cleanActive)
        configManager.set_screenCleanTimeout(cleanTimeout)
        configManager.saveConfigFile()
        // The primary tells the other display; the others ask the primary.
        if (cabinetManager.iAmMaster) cabinetManager.sendConfigSettingsData()
        else if (typeof cabinetManager.sendConfigSettingsChangeRequest === "function")
            cabinetManager.sendConfigSettingsChangeRequest(flag("useFirstEnabled"), flag("advancedZoneOptionsEnable"),
                flag("groupDotsEnabled"), flag("individualDPEnabled"), fontSize, flag("demoModeFlag"), soundLevel,
                tempUnit, cleanActive, cleanTimeout, flag("timerColorStatus"))
        load()
    }
    function resetScrollingDraging() { flick.contentY = 0 }
    Component.onCompleted: load()
    onItemLockedChanged: if (itemLocked) load()
    Connections { target: configManager; ignoreUnknownSignals: true; function onNewConfigImported() { csi.load() } }
    // The other display changed the settings.
    Connections { target: cabinetManager; ignoreUnknownSignals: true; function onConfigSettingsUpdated() { csi.load() } }

    Flickable {
        id: flick
        objectName: "preferencesFlick"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 56; bottom: buttons.top; bottomMargin: 8 }
        contentHeight: content.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: csi.scrollActive = true
        onMovementEnded: csi.scrollActive = false
        Column {
            id: content
            x: 40; width: flick.width - 80
            spacing: 10
            Repeater {
                model: csi.flagKeys.length
                CheckBox {
                    objectName: "pref_" + csi.flagKeys[index]
                    width: content.width; height: 40
                    label: qsTr(csi.flagLabels[index]) + tro.emptyStr
                    label_color: uiSkin.generalFontColor; label_font_size: 22
                    is_checked: csi.flags[index] === true
                    onChecked: csi.setFlag(index, true)
                    onUnchecked: csi.setFlag(index, false)
                }
            }
            Row {
                spacing: 16
                Text { width: csi.labelWidth; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 22; color: uiSkin.generalFontColor
                       text: qsTr("Label font size") + tro.emptyStr }
                NumericKeyboardButton { objectName: "fontSmaller"; width: 60; label: "-"; labelSize: 26
                                        onClicked: csi.fontSize = Math.max(16, csi.fontSize - 2) }
                Text { objectName: "fontSizeText"; width: 50; horizontalAlignment: Text.AlignHCenter
                       anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 22; color: uiSkin.generalFontColor
                       text: csi.fontSize }
                NumericKeyboardButton { objectName: "fontLarger"; width: 60; label: "+"; labelSize: 26
                                        onClicked: csi.fontSize = Math.min(48, csi.fontSize + 2) }
            }
            Row {
                spacing: 30
                Text { width: csi.labelWidth - 14; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 22; color: uiSkin.generalFontColor
                       text: qsTr("Temperature unit") + tro.emptyStr }
                RadioButton { objectName: "unitF"; label: "°F"; label_color: uiSkin.generalFontColor
                              is_selected: csi.tempUnit === 0; onClicked: { vki.aKeyWasPressed(); csi.tempUnit = 0 } }
                RadioButton { objectName: "unitC"; label: "°C"; label_color: uiSkin.generalFontColor
                              is_selected: csi.tempUnit === 1; onClicked: { vki.aKeyWasPressed(); csi.tempUnit = 1 } }
            }
            Row {
                spacing: 16
                Text { width: csi.labelWidth; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 22; color: uiSkin.generalFontColor
                       text: qsTr("Sound level") + tro.emptyStr }
                NumericKeyboardButton { objectName: "soundDown"; width: 60; label: "-"; labelSize: 26
                                        onClicked: csi.soundLevel = Math.max(0, csi.soundLevel - 10) }
                Text { objectName: "soundLevelText"; width: 50; horizontalAlignment: Text.AlignHCenter
                       anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 22; color: uiSkin.generalFontColor
                       text: csi.soundLevel }
                NumericKeyboardButton { objectName: "soundUp"; width: 60; label: "+"; labelSize: 26
                                        onClicked: csi.soundLevel = Math.min(100, csi.soundLevel + 10) }
            }
            CheckBox {
                objectName: "pref_screenCleanActive"
                width: content.width; height: 40
                label: qsTr("Screen cleaning reminder") + tro.emptyStr
                label_color: uiSkin.generalFontColor; label_font_size: 22
                is_checked: csi.cleanActive !== 0
                onChecked: csi.cleanActive = 1
                onUnchecked: csi.cleanActive = 0
            }
            Row {
                spacing: 16
                enabled: csi.cleanActive !== 0
                opacity: enabled ? 1.0 : 0.4
                Text { width: csi.labelWidth; anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 22; color: uiSkin.generalFontColor
                       text: qsTr("Reminder after (min)") + tro.emptyStr }
                NumericKeyboardButton { objectName: "cleanDown"; width: 60; label: "-"; labelSize: 26
                                        onClicked: csi.cleanTimeout = Math.max(5, csi.cleanTimeout - 5) }
                Text { objectName: "cleanTimeoutText"; width: 50; horizontalAlignment: Text.AlignHCenter
                       anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 22; color: uiSkin.generalFontColor
                       text: csi.cleanTimeout }
                NumericKeyboardButton { objectName: "cleanUp"; width: 60; label: "+"; labelSize: 26
                                        onClicked: csi.cleanTimeout = Math.min(240, csi.cleanTimeout + 5) }
            }
        }
    }
    AcceptCancelItem {
        id: buttons
        objectName: "preferencesButtons"
        anchors.right: parent.right; anchors.rightMargin: 30
        anchors.bottom: parent.bottom; anchors.bottomMargin: 40
        acceptEnabled: csi.changed
        opacity: csi.changed ? 1.0 : 0.4
        onUserAccepted: csi.accept()
        onUserCancelled: csi.load()
    }
}
