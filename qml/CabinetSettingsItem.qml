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
    // Rows and keys sized for gloved fingers; the steppers line up at the right.
    readonly property int rowHeight: 60
    readonly property int stepperWidth: 3 * 64 + 2 * 10
    readonly property int labelWidth: content.width - stepperWidth - 10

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
            x: 30; width: flick.width - 60
            spacing: 6
            // The switches two to a row where the page is wide.
            Grid {
                id: flagGrid
                columns: cabinetManager.orientationPortrait ? 1 : 2
                columnSpacing: 12; rowSpacing: content.spacing
                Repeater {
                    model: csi.flagKeys.length
                    CheckBox {
                        objectName: "pref_" + csi.flagKeys[index]
                        width: (content.width - (flagGrid.columns - 1) * flagGrid.columnSpacing) / flagGrid.columns
                        height: csi.rowHeight
                        label: qsTr(csi.flagLabels[index]) + tro.emptyStr
                        label_color: uiSkin.generalFontColor; label_font_size: 22
                        is_checked: csi.flags[index] === true
                        onChecked: csi.setFlag(index, true)
                        onUnchecked: csi.setFlag(index, false)
                    }
                }
            }
            StepperRow {
                labelWidth: csi.labelWidth; rowHeight: csi.rowHeight
                label: qsTr("Label font size") + tro.emptyStr
                valueText: csi.fontSize
                downName: "fontSmaller"; valueName: "fontSizeText"; upName: "fontLarger"
                onDown: csi.fontSize = Math.max(16, csi.fontSize - 2)
                onUp: csi.fontSize = Math.min(48, csi.fontSize + 2)
            }
            Row {
                spacing: 10
                height: csi.rowHeight
                Text { width: csi.labelWidth; anchors.verticalCenter: parent.verticalCenter
                       font.pixelSize: 22; color: uiSkin.generalFontColor; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                       text: qsTr("Temperature unit") + tro.emptyStr }
                RadioButton { objectName: "unitF"; width: 101; height: csi.rowHeight; label: "°F"; label_font_size: 22; label_color: uiSkin.generalFontColor
                              is_selected: csi.tempUnit === 0; onClicked: { vki.aKeyWasPressed(); csi.tempUnit = 0 } }
                RadioButton { objectName: "unitC"; width: 101; height: csi.rowHeight; label: "°C"; label_font_size: 22; label_color: uiSkin.generalFontColor
                              is_selected: csi.tempUnit === 1; onClicked: { vki.aKeyWasPressed(); csi.tempUnit = 1 } }
            }
            StepperRow {
                labelWidth: csi.labelWidth; rowHeight: csi.rowHeight
                label: qsTr("Sound level") + tro.emptyStr
                valueText: csi.soundLevel
                downName: "soundDown"; valueName: "soundLevelText"; upName: "soundUp"
                onDown: csi.soundLevel = Math.max(0, csi.soundLevel - 10)
                onUp: csi.soundLevel = Math.min(100, csi.soundLevel + 10)
            }
            CheckBox {
                objectName: "pref_screenCleanActive"
                width: content.width; height: csi.rowHeight
                label: qsTr("Screen cleaning reminder") + tro.emptyStr
                label_color: uiSkin.generalFontColor; label_font_size: 22
                is_checked: csi.cleanActive !== 0
                onChecked: csi.cleanActive = 1
                onUnchecked: csi.cleanActive = 0
            }
            StepperRow {
                labelWidth: csi.labelWidth; rowHeight: csi.rowHeight
                enabled: csi.cleanActive !== 0
                opacity: enabled ? 1.0 : 0.4
                label: qsTr("Reminder after (min)") + tro.emptyStr
                valueText: csi.cleanTimeout
                downName: "cleanDown"; valueName: "cleanTimeoutText"; upName: "cleanUp"
                onDown: csi.cleanTimeout = Math.max(5, csi.cleanTimeout - 5)
                onUp: csi.cleanTimeout = Math.min(240, csi.cleanTimeout + 5)
            }
        }
    }
    // Shows that the list goes on.
    Rectangle {
        visible: flick.contentHeight > flick.height
        x: flick.width - 16; width: 6; radius: 3
        y: flick.y + flick.visibleArea.yPosition * flick.height
        height: flick.visibleArea.heightRatio * flick.height
        color: "#a0a0a0"
    }
    // A label with "-", the value and "+".
    component StepperRow: Row {
        id: sr
        property string label: ""
        property string valueText: ""
        property string downName: ""
        property string valueName: ""
        property string upName: ""
        property int labelWidth: 200
        property int rowHeight: 60
        signal down()
        signal up()
        spacing: 10
        height: rowHeight
        Text { width: sr.labelWidth; anchors.verticalCenter: parent.verticalCenter
               font.pixelSize: 22; color: uiSkin.generalFontColor; wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
               text: sr.label }
        NumericKeyboardButton { objectName: sr.downName; width: 64; height: sr.rowHeight; label: "-"; labelSize: 28; onClicked: sr.down() }
        Text { objectName: sr.valueName; width: 64; horizontalAlignment: Text.AlignHCenter
               anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 24; color: uiSkin.generalFontColor
               text: sr.valueText }
        NumericKeyboardButton { objectName: sr.upName; width: 64; height: sr.rowHeight; label: "+"; labelSize: 28; onClicked: sr.up() }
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
