import QtQuick 2.15
import "widgets"

// One holding zone: its trays side by side, the disabled cover, the eco,
// heat-off and eco-suggestion panels, and the zone temperatures on request.
Rectangle {
    id: zv
    property var zoneObject: null
    property bool tempViewEnabled: false
    readonly property var trays: zoneObject ? zoneObject.traysListProperty : []
    readonly property int zoneNumber: zoneObject ? zoneObject.zoneNumber : 0
    readonly property int traysPerZone: zoneObject ? zoneObject.traysPerZone : 0
    readonly property bool disabledFlag: zoneObject ? zoneObject.disabledFlag : false
    readonly property string disableReason: zoneObject ? zoneObject.disableReason : ""
    readonly property bool ecoModeEnabled: zoneObject ? zoneObject.ecoModeEnabled : false
    readonly property bool heatOffEnabled: zoneObject ? zoneObject.heatOffEnabled : false
    readonly property bool suggestEcoModeEnable: zoneObject ? zoneObject.suggestEcoModeEnable : false
    property bool askExit: false
    signal notice(string text)
    objectName: "zoneView" + zoneNumber
    color: "#c8d0d8"
    radius: 6
    border.color: "#8090a0"

    // "---" no reading, "+++" over range; Celsius when the settings ask for it.
    function tempText(f) {
        if (f <= 0) return "---"
        if (f >= 3275) return "+++"
        if (configManager.tempUnit === 1) return Math.round((f - 32) * 5 / 9) + "°C"
        return f + "°F"
    }
    function binTemp(i) {
        var list = masterIOmanager.binInfoList
        var b = zoneNumber * traysPerZone + i
        return list && b >= 0 && b < list.length && list[b] ? list[b].actualTemp : 0
    }
    function exitMode() {
        vki.aKeyWasPressed()
        askExit = false
        if (ecoModeEnabled) {
            zoneObject.set_ecoModeEnabled(false)
            cabinetManager.sendZoneEcoModeToRemoteDisplay(zoneNumber, false)
        } else if (heatOffEnabled) {
            zoneObject.set_heatOffEnabled(false)
            cabinetManager.sendZoneOffModeToRemoteDisplay(zoneNumber, false)
        }
    }
    function answerSuggestion(enter) {
        vki.aKeyWasPressed()
        if (enter) {
            zoneObject.set_ecoModeEnabled(true)
            cabinetManager.sendZoneEcoModeToRemoteDisplay(zoneNumber, true)
        }
        zoneObject.cancelSuggetEcoMode()
    }
    onEcoModeEnabledChanged: askExit = false
    onHeatOffEnabledChanged: askExit = false

    Row {
        id: trayRow
        objectName: "trayRow"
        anchors.fill: parent; anchors.margins: 4
        spacing: 4
        Repeater {
            model: zv.trays
            TrayBar {
                width: (trayRow.width - (zv.trays.length - 1) * trayRow.spacing) / Math.max(1, zv.trays.length)
                height: trayRow.height
                trayObject: modelData
                onNotice: function(text) { zv.notice(text) }
            }
        }
    }
    // The panels over the trays are made when shown and dropped when hidden.
    // Temperatures of the zone's first two bins.
    Loader {
        objectName: "zoneTemps"
        active: zv.tempViewEnabled
        visible: active
        anchors.fill: parent
        sourceComponent: Rectangle {
            radius: 6
            color: "black" // opaque: no tray name shows beside the temperatures
            Row {
                anchors.centerIn: parent; spacing: 40
                Repeater {
                    model: Math.min(2, Math.max(1, zv.traysPerZone))
                    Text {
                        objectName: "zoneTemp" + index
                        // The board's last reading while it does not answer.
                        readonly property bool stale: krtErrorController.sibLinkBroken === true
                                                      || masterIOmanager.zoneReadingsStale === true
                        font.pixelSize: 30; font.bold: true; color: stale ? "#808080" : "white"
                        font.strikeout: stale
                        text: zv.tempText(zv.binTemp(index))
                    }
                }
            }
            MouseArea { anchors.fill: parent }
        }
    }
    // Eco mode and heat-off: a tap asks to leave.
    Loader {
        objectName: "modePanel"
        active: !zv.tempViewEnabled && !zv.disabledFlag && (zv.ecoModeEnabled || zv.heatOffEnabled)
        visible: active
        anchors.fill: parent
        sourceComponent: Rectangle {
            radius: 6
            color: zv.ecoModeEnabled ? "#2e7d32" : "#404040"
            Text {
                visible: !zv.askExit
                anchors.centerIn: parent
                font.pixelSize: 30; font.bold: true; color: "white"
                text: (zv.ecoModeEnabled ? qsTr("Eco Mode") : qsTr("Off")) + tro.emptyStr
            }
            MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); zv.askExit = true } }
            ZoneQuestion {
                objectName: "exitQuestion"
                visible: zv.askExit
                anchors.fill: parent
                question: (zv.ecoModeEnabled ? qsTr("Exit Eco Mode?") : qsTr("Power On?")) + tro.emptyStr
                onAnswered: function(yes) { if (yes) zv.exitMode(); else zv.askExit = false }
            }
        }
    }
    Loader {
        objectName: "suggestPanel"
        active: !zv.tempViewEnabled && !zv.disabledFlag && zv.suggestEcoModeEnable && !zv.ecoModeEnabled && !zv.heatOffEnabled
        visible: active
        anchors.fill: parent
        sourceComponent: ZoneQuestion {
            objectName: "suggestQuestion"
            color: "#2e7d32"
            question: qsTr("Enter Eco Mode?") + tro.emptyStr
            onAnswered: function(yes) { zv.answerSuggestion(yes) }
        }
    }
    Loader {
        objectName: "disabledCover"
        active: zv.disabledFlag
        visible: active
        anchors.fill: parent
        sourceComponent: Rectangle {
            radius: 6
            // Opaque: the names of a disabled zone's trays must not show through its reason.
            color: "#303030"
            Text {
                objectName: "disabledReason"
                anchors.centerIn: parent; width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                font.pixelSize: 22; font.bold: true; color: "#ffd000"
                text: zv.disableReason
            }
            MouseArea { anchors.fill: parent }
        }
    }
}
