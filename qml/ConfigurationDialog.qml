import QtQuick 2.15
import "widgets"

// First-start set-up: the installer picks the model number and, on a
// two-display cabinet, which display this is. The settings object copies
// the matching personality file once the choice is confirmed.
Rectangle {
    id: cfg
    anchors.fill: parent
    color: uiSkin.dialogBackgroundColor
    visible: false
    readonly property bool portrait: cabinetManager.orientationPortrait

    // Model numbers offered, with their display count.
    readonly property var models: [
        { model: "FQR22SNL1T", displays: 1 }, { model: "FQR22SNL2T", displays: 2 },
        { model: "FQR22SNT1T", displays: 1 }, { model: "FQR22SNT2T", displays: 2 },
        { model: "FQR24SNT2T", displays: 2 }, { model: "FQR52SNT1T", displays: 1 },
        { model: "FQR54SNT1T", displays: 2 }, { model: "FQW32SST1T", displays: 1 },
        { model: "FQW32SST2T", displays: 2 }, { model: "FQW42SSL1T", displays: 1 },
        { model: "FQW82SST1T", displays: 1 }, { model: "ZPMVRK3SP", displays: 1 },
        { model: "ZPMVRK3TP", displays: 2 }, { model: "ZPMVRK6SP", displays: 1 },
        { model: "ZPMVRK6TP", displays: 2 } ]
    property int chosen: -1
    property bool armed: false
    property int side: -1
    readonly property string chosenModel: chosen >= 0 ? models[chosen].model : ""
    readonly property int displays: chosen >= 0 ? models[chosen].displays : 0
    readonly property bool leftRight: chosenModel === "FQR54SNT1T"
    // The back or right display takes its numbers from the primary display.
    readonly property bool serialEditable: displays === 1 || side <= 0
    // Looked up once per choice: the check lists the preloaded files.
    property bool checkEnabled: false

    // 10 characters with "1T"/"2T" at position 8, or 9 with "SP"/"TP" at 7.
    function modelFormOk(m) {
        if (m.length === 10) { var t = m.substr(8, 2); return t === "1T" || t === "2T" }
        if (m.length === 9) { var s = m.substr(7, 2); return s === "SP" || s === "TP" }
        return false
    }
    function choose(i) {
        vki.aKeyWasPressed()
        chosen = i; armed = false; side = -1
        checkEnabled = i >= 0 && modelFormOk(chosenModel) && configManager.validateModelNumber(chosenModel) === true
    }
    function check() {
        if (!checkEnabled) return
        vki.aKeyWasPressed()
        armed = true
        side = displays === 2 ? 0 : -1
    }
    function configure() {
        vki.aKeyWasPressed()
        if (!armed || (displays === 2 && side < 0)) { configFileNotExist.visible = true; return }
        configConfirmation.modelNumber = chosenModel
        configConfirmation.serialNumber = serialEditable ? body.make().serial.value : configManager.serialNumber
        configConfirmation.serialShown = serialEditable
        configConfirmation.doubleSided = displays
        configConfirmation.selectedDisaplySide = displays === 2 ? side : 0
        configConfirmation.sideText = displays === 2 ? sideName(side) : ""
        configConfirmation.visible = true
    }
    function sideName(s) {
        if (leftRight) return s === 0 ? qsTr("Left") : qsTr("Right")
        return s === 0 ? qsTr("Front") : qsTr("Back")
    }
    onVisibleChanged: if (visible) { chosen = -1; armed = false; side = -1; checkEnabled = false; body.make().serial.value = configManager.serialNumber }

    LazyBody {
        id: body
        source: "ConfigurationDialogBody.qml"
    }
}
