import QtQuick 2.15
import "widgets"

// The zone diagnostics screen: every zone's set-points, actual temperatures
// and fans, the control temperature, manual values and the temperature test.
Item {
    id: diag
    property var panel: null
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property bool oneColumn: cabinetManager.singleColumnUnit && cabinetManager.zonesPerRow < 2
    property var zoneModel: []
    property bool showRaw: false
    property var bins: masterIOmanager.binInfoList

    function universalModel() {
        var nz = cabinetManager.numberOfZones, b = cabinetManager.traysPerZone
        var ind = cabinetManager.perBinTemps, order0 = cabinetManager.zoneNumberingOrder === 0
        var m = []
        if (oneColumn) {
            for (var z = 0; z < nz; ++z)
                m.push({ zoneDisplayNum: order0 ? nz - z : z + 1, bin: z * b, individual: ind })
        } else {
            for (var r = 0; r < cabinetManager.numberOfRows; ++r) {
                var first = r * cabinetManager.zonesPerRow * b
                m.push({ zoneDisplayNum: order0 ? nz - 2 * r - 1 : 2 * r + 1, bin: first, individual: ind })
                m.push({ zoneDisplayNum: order0 ? nz - 2 * r : 2 * r + 2, bin: first + b, individual: ind })
            }
        }
        return m
    }
    function fixedModel(pairs) {
        var m = []
        for (var i = 0; i < pairs.length; i += 2) m.push({ zoneDisplayNum: pairs[i], bin: pairs[i + 1], individual: true })
        return m
    }
    function buildModel() {
        switch (cabinetManager.orientationId) {
        case 32: return fixedModel([5, 0, 4, 2, 3, 4, 2, 6, 1, 8])
        case 9: case 10: return fixedModel([3, 0, 4, 2, 1, 4, 2, 6])
        case 17: case 18: return fixedModel([2, 0, 1, 2])
        case 1: case 2:
            if (cabinetManager.numberOfZones > cabinetManager.numberOfRows)
                return fixedModel([9, 0, 10, 10, 7, 2, 8, 12, 5, 4, 6, 14, 3, 6, 4, 16, 1, 8, 2, 18])
            return universalModel()
        default: return universalModel()
        }
    }
    Component.onCompleted: zoneModel = buildModel()

    function tempText(f) {
        if (configManager.tempUnit === 1) return cabinetManager.convertToCelsius(f) + "\u00B0C"
        return f + "\u00B0F"
    }

    // --- keypad entries ---
    property int editBin: -1
    property bool editBoth: false
    property string editWhat: ""
    function openKeypad(title, value) {
        numericInputPanel.accepted.connect(keypadAccepted)
        numericInputPanel.cancelled.connect(keypadCancelled)
        numericInputPanel.text = title
        numericInputPanel.edited_item = diag
        numericInputPanel.inputTime_validation = false
        numericInputPanel.passwordInput = false
        numericInputPanel.edit_started = false
        numericInputPanel.input_text = "" + value
        numericInputPanel.visible = true
    }
    function dropKeypad() {
        numericInputPanel.accepted.disconnect(keypadAccepted)
        numericInputPanel.cancelled.disconnect(keypadCancelled)
        numericInputPanel.visible = false
    }
    function keypadCancelled() { dropKeypad() }
    function keypadAccepted() {
        if (numericInputPanel.edited_item !== diag) return
        var v = parseInt(numericInputPanel.input_text)
        dropKeypad()
        if (editWhat === "fan") acceptFan(v)
        else acceptSetPoint(v)
    }
    function editFan(b) {
        editWhat = "fan"; editBin = b
        openKeypad(qsTr("Fan speed %") + tro.emptyStr, Math.max(0, bins[b].targetFanSpeed))
    }
    function acceptFan(v) {
        if (isNaN(v) || v < 0 || v > 100) {
            krtDisplay.showMessage(qsTr("Fan speed must be<br>0 to 100%") + tro.emptyStr, true)
            return
        }
        bins[editBin].targetFanSpeed = v
        masterIOmanager.sendAllBinsFanSpeed()
        if (panel) panel.itemModified = true
    }
    function editSetPoint(b, individual) {
        editWhat = "setPoint"; editBin = b; editBoth = !individual
        var t = bins[b].targetTemp
        openKeypad(qsTr("Set-point") + tro.emptyStr, configManager.tempUnit === 1 ? cabinetManager.convertToCelsius(t) : t)
    }
    function acceptSetPoint(v) {
        if (isNaN(v)) return
        var f = configManager.tempUnit === 1 ? cabinetManager.convertToFahrenheit(v) : v
        if (editBoth) {
            var first = editBin - (editBin % 2)
            bins[first].targetTemp = f
            bins[first + 1].targetTemp = f
        } else {
            bins[editBin].targetTemp = f
        }
        masterIOmanager.sendAllBinsSetpoints()
        if (panel) panel.itemModified = true
    }

    // --- temperature test ---
    function cancelTest() {
        masterIOmanager.ttSendRequestSignal()
        if (cabinetManager.hasFan) masterIOmanager.sendAllFanTargetsRequest()
        cabinetManager.reStateTraysHoldTemps()
        if (panel) panel.itemModified = false
    }
    function testPressed() {
        if (panel && panel.itemModified) { cancelTest(); return }
        if (cabinetManager.nothingBeingHeld()) {
            masterIOmanager.loadBinTempTest()
            if (panel) panel.itemModified = true
        } else {
            krtDisplay.showMessage(qsTr("Temperature test disabled\nwhile actively holding.") + tro.emptyStr, true)
        }
    }

    Flickable {
        id: zonesArea
        objectName: "zonesArea"
        x: 10; y: 0
        width: diag.portrait || !diag.oneColumn ? parent.width - 20 : 350
        // Clear of the lock key in the bottom-left corner.
        height: diag.portrait ? parent.height - 190 : parent.height - 70
        contentHeight: zoneGrid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Grid {
            id: zoneGrid
            columns: diag.oneColumn || diag.portrait ? 1 : 2
            spacing: 8
            layoutDirection: cabinetManager.mirrorDisplay ? Qt.RightToLeft : Qt.LeftToRight
            Repeater {
                model: diag.zoneModel
                delegate: HeaterDiagnosticBox {
                    objectName: "heaterBox" + index
                    zoneDisplayNum: modelData.zoneDisplayNum
                    bin: modelData.bin
                    individual: modelData.individual
                    onFanTouched: function(b) { diag.editFan(b) }
                    onSetPointTouched: function(b, front) {
                        diag.editSetPoint(modelData.individual ? b : modelData.bin, modelData.individual)
                    }
                }
            }
        }
    }
    Flow {
        id: footerRow
        spacing: 12
        readonly property bool beside: diag.oneColumn && !diag.portrait
        x: beside ? 370 : (diag.portrait ? 10 : 70)
        y: beside ? 10 : parent.height - (diag.portrait ? 136 : 62)
        width: beside ? parent.width - 380 : parent.width - x - 10
        // From the right in portrait: the lock key sits in the bottom-left corner.
        layoutDirection: diag.portrait ? Qt.RightToLeft : Qt.LeftToRight
        // Under two columns of zones in landscape all four fit on one line; the
        // keys keep their width there (long captions, as in Spanish and Russian,
        // would not fit in less) and the temperature takes two lines instead.
        readonly property bool oneLine: !beside && !diag.portrait
        readonly property int buttonWidth: 120
        Rectangle {
            objectName: "controlTempBox"
            // Upright it has a line of its own, so the keys below stay clear of the lock key.
            width: footerRow.oneLine ? footerRow.width - 3 * (footerRow.buttonWidth + footerRow.spacing)
                                     : (diag.portrait ? footerRow.width : 320)
            height: 60; radius: 6; color: "#303030"; border.color: "#808080"
            Text {
                anchors.centerIn: parent
                objectName: "controlTempText"
                // A long label takes a second line rather than losing both ends.
                width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2
                textFormat: Text.RichText
                // The reading reads left to right in a right-to-left label too ("180°F", not "F°180").
                text: qsTr("<b>Control Temperature:</b>") + tro.emptyStr + " \u202A"
                      + diag.tempText(masterIOmanager.ambientTemperature) + "\u202C"
                readonly property bool stale: krtErrorController.sibLinkBroken === true
                                              || masterIOmanager.zoneReadingsStale === true
                font.pixelSize: 18; color: stale ? "#808080" : "white"
                font.strikeout: stale
            }
        }
        PushButton {
            objectName: "serviceTestButton"
            width: footerRow.buttonWidth; height: 60
            visible: diag.panel ? !diag.panel.itemLocked : true
            label: (diag.panel && diag.panel.itemModified ? qsTr("Cancel\nTest") : qsTr("Service\nTest")) + tro.emptyStr
            onClicked: diag.testPressed()
        }
        PushButton {
            objectName: "rawRegistersButton"
            width: footerRow.buttonWidth; height: 60
            visible: diag.panel ? !diag.panel.itemLocked : true
            label: qsTr("Raw\nRegisters") + tro.emptyStr
            onClicked: diag.showRaw = true
        }
        // Stops every tray of the cabinet, then clears the saved holding state.
        PushButton {
            objectName: "cancelAllHoldingButton"
            width: footerRow.buttonWidth; height: 60
            visible: diag.panel ? !diag.panel.itemLocked : true
            label: qsTr("Cancel All\nHolding") + tro.emptyStr
            onClicked: cabinetManager.serviceCancelAllHolding()
        }
    }
    MbRawRegistersView {
        objectName: "rawRegistersView"
        anchors.fill: parent
        visible: diag.showRaw
        z: 10
        onCloseRequested: diag.showRaw = false
    }
}
