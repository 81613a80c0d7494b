import QtQuick 2.15
import "widgets"

// Service page "Eco Mode Options": what a zone in eco mode does with its
// shelf heat, and whether eco mode is suggested after a quiet time.
GenericSettingsItem {
    id: eco
    property int heatMode: 0
    property int heatTemp: 125 // °F, as stored
    property int activateMode: 0
    property int activateTimeout: 60 // minutes
    readonly property bool celsius: configManager.tempUnit === 1
    readonly property bool changed: heatMode !== configManager.get_ecoShelfHeatMode()
                                    || heatTemp !== configManager.get_ecoShelfHeatTemp()
                                    || activateMode !== configManager.get_ecoActivateMode()
                                    || activateTimeout !== configManager.get_ecoActivateTimeout()
    property int revision: 0 // re-reads the getters after a save or an update from the other display
    itemModified: revision >= 0 && changed

    function load() {
        heatMode = configManager.get_ecoShelfHeatMode()
        heatTemp = configManager.get_ecoShelfHeatTemp()
        activateMode = configManager.get_ecoActivateMode()
        activateTimeout = configManager.get_ecoActivateTimeout()
        revision++
    }
    function shownTemp(f) { return celsius ? Math.round((f - 32) * 5 / 9) + "°C" : f + "°F" }
    // Steps of 5 degrees in the unit shown; stored in °F.
    function stepTemp(dir) {
        if (celsius) {
            var c = Math.round((heatTemp - 32) * 5 / 9) + 5 * dir
            heatTemp = Math.max(80, Math.min(200, Math.round(c * 9 / 5 + 32)))
        } else {
            heatTemp = Math.max(80, Math.min(200, heatTemp + 5 * dir))
        }
    }
    function accept() {
        if (!itemModified) return
        vki.aKeyWasPressed()
        configManager.set_ecoShelfHeatMode(heatMode)
        configManager.set_ecoShelfHeatTemp(heatTemp)
        configManager.set_ecoActivateMode(activateMode)
        configManager.set_ecoActivateTimeout(activateTimeout)
        configManager.saveConfigFile()
        if (typeof cabinetManager.sendEcoModeConfigToRemoteDisplay === "function") cabinetManager.sendEcoModeConfigToRemoteDisplay()
        load()
    }
    Component.onCompleted: load()
    onItemLockedChanged: if (itemLocked) load()
    Connections { target: cabinetManager; ignoreUnknownSignals: true; function onEcoModeSettingsUpdate() { eco.load() } }

    // Rows and keys sized for gloved fingers. In landscape each stepper sits
    // beside the choice it belongs to, in portrait under it.
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property int rowHeight: 60
    readonly property int choiceWidth: portrait ? width - 60 : 370
    Column {
        x: 30; y: 48
        spacing: 2
        Text { height: 28; verticalAlignment: Text.AlignVCenter; font.pixelSize: 22; font.bold: true; color: uiSkin.generalFontColor
               text: qsTr("Shelf heat in eco mode") + tro.emptyStr }
        RadioButton { objectName: "heatOff"; width: eco.choiceWidth; height: eco.rowHeight; label_font_size: 22
                      label: qsTr("Turn shelf heat off") + tro.emptyStr; label_color: uiSkin.generalFontColor
                      is_selected: eco.heatMode === 0; onClicked: { vki.aKeyWasPressed(); eco.heatMode = 0 } }
        Grid {
            columns: eco.portrait ? 1 : 2
            columnSpacing: 10; rowSpacing: 2
            RadioButton { objectName: "heatTo"; width: eco.choiceWidth; height: eco.rowHeight; label_font_size: 22
                          label: qsTr("Turn shelf temperature to") + tro.emptyStr; label_color: uiSkin.generalFontColor
                          is_selected: eco.heatMode === 1; onClicked: { vki.aKeyWasPressed(); eco.heatMode = 1 } }
            Row {
                spacing: 8
                leftPadding: eco.portrait ? eco.rowHeight + 2 : 0
                enabled: eco.heatMode === 1
                opacity: enabled ? 1.0 : 0.4
                NumericKeyboardButton { objectName: "ecoTempDown"; width: 64; height: eco.rowHeight; label: "-"; labelSize: 28; onClicked: eco.stepTemp(-1) }
                Text { objectName: "ecoTempText"; width: 100; horizontalAlignment: Text.AlignHCenter
                       anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 24; color: uiSkin.generalFontColor
                       text: eco.shownTemp(eco.heatTemp) }
                NumericKeyboardButton { objectName: "ecoTempUp"; width: 64; height: eco.rowHeight; label: "+"; labelSize: 28; onClicked: eco.stepTemp(1) }
            }
        }
        Item { width: 1; height: 6 }
        Text { height: 28; verticalAlignment: Text.AlignVCenter; font.pixelSize: 22; font.bold: true; color: uiSkin.generalFontColor
               text: qsTr("Suggest eco mode") + tro.emptyStr }
        RadioButton { objectName: "activateNever"; width: eco.choiceWidth; height: eco.rowHeight; label_font_size: 22
                      label: qsTr("Never") + tro.emptyStr; label_color: uiSkin.generalFontColor
                      is_selected: eco.activateMode === 0; onClicked: { vki.aKeyWasPressed(); eco.activateMode = 0 } }
        Grid {
            columns: eco.portrait ? 1 : 2
            columnSpacing: 10; rowSpacing: 2
            RadioButton { objectName: "activateAfter"; width: eco.choiceWidth; height: eco.rowHeight; label_font_size: 22
                          label: qsTr("After no holding for") + tro.emptyStr; label_color: uiSkin.generalFontColor
                          is_selected: eco.activateMode === 1; onClicked: { vki.aKeyWasPressed(); eco.activateMode = 1 } }
            Row {
                spacing: 8
                leftPadding: eco.portrait ? eco.rowHeight + 2 : 0
                enabled: eco.activateMode === 1
                opacity: enabled ? 1.0 : 0.4
                NumericKeyboardButton { objectName: "ecoTimeDown"; width: 64; height: eco.rowHeight; label: "-"; labelSize: 28
                                        onClicked: eco.activateTimeout = Math.max(5, eco.activateTimeout - 5) }
                Text { objectName: "ecoTimeText"; width: 100; horizontalAlignment: Text.AlignHCenter
                       anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 24; color: uiSkin.generalFontColor
                       text: eco.activateTimeout + " " + qsTr("min") + tro.emptyStr }
                NumericKeyboardButton { objectName: "ecoTimeUp"; width: 64; height: eco.rowHeight; label: "+"; labelSize: 28
                                        onClicked: eco.activateTimeout = Math.min(240, eco.activateTimeout + 5) }
            }
        }
    }
    AcceptCancelItem {
        objectName: "ecoButtons"
        anchors.right: parent.right; anchors.rightMargin: 30
        anchors.bottom: parent.bottom; anchors.bottomMargin: 40
        acceptEnabled: eco.itemModified
        opacity: eco.itemModified ? 1.0 : 0.4
        onUserAccepted: eco.accept()
        onUserCancelled: eco.load()
    }
}
