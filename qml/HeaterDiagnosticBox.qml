import QtQuick 2.15

// One zone of the zone diagnostics screen: fan target and actual, and the
// set-point and actual temperature of the zone's front and back probes.
Rectangle {
    id: box
    property int zoneDisplayNum: 0
    property int bin: 0
    property bool individual: false
    property var bins: masterIOmanager.binInfoList
    readonly property bool mirror: cabinetManager.mirrorDisplay
    readonly property bool topBottom: cabinetManager.tempLayout === 2
    readonly property bool leftRight: cabinetManager.tempLayout === 1
    readonly property int frontBin: topBottom ? bin + 1 : bin
    readonly property int backBin: topBottom ? bin : bin + 1
    readonly property var frontInfo: bins[frontBin]
    readonly property var backInfo: bins[backBin]
    readonly property var fanInfo: bins[bin]
    // The board's last readings, kept while it does not answer, are not live.
    readonly property bool stale: krtErrorController.sibLinkBroken === true
                                  || masterIOmanager.zoneReadingsStale === true
    signal setPointTouched(int binIndex, bool front)
    signal fanTouched(int binIndex)
    // Set-point keys big enough for gloved fingers.
    width: 330; height: 174
    radius: 6; color: "#303030"; border.color: "#808080"; border.width: 1

    function tempText(f) {
        if (configManager.tempUnit === 1) return cabinetManager.convertToCelsius(f) + "\u00B0C"
        return f + "\u00B0F"
    }
    function setPointText(v) {
        if (v === 0) return qsTr("OFF") + tro.emptyStr
        if (v >= 300) return qsTr("ON") + tro.emptyStr
        return tempText(v)
    }
    function actualText(v) {
        if (v <= 0) return "---"
        if (v >= 3275) return "+++"
        return tempText(v)
    }
    function actualColor(actual, target) {
        if (stale) return "#808080"
        if (actual < target - 5) return "#7070ff"
        if (actual > target + 5) return "#ff2020"
        return "#20ff20"
    }
    function prefix(front) {
        var right = qsTr("R: ", "right probe"), left = qsTr("L: ", "left probe")
        if (leftRight) return (front ? (mirror ? right : left) : (mirror ? left : right)) + tro.emptyStr
        if (topBottom) return (front ? qsTr("U: ", "upper probe") : qsTr("L: ", "lower probe")) + tro.emptyStr
        return (front ? qsTr("F: ", "front probe") : qsTr("B: ", "back probe")) + tro.emptyStr
    }

    Text {
        objectName: "zoneTitle"
        x: 10; y: 6
        text: qsTr("Zone ") + tro.emptyStr + box.zoneDisplayNum
        font.pixelSize: 20; font.bold: true; color: "white"
    }
    Row {
        visible: cabinetManager.hasFan
        anchors.right: parent.right; anchors.rightMargin: 10; y: 6
        spacing: 14
        Text {
            objectName: "fanTarget"
            text: qsTr("S:", "fan speed set") + tro.emptyStr + Math.max(0, box.fanInfo ? box.fanInfo.targetFanSpeed : 0) + "%"
            font.pixelSize: 18; color: "#ffda00"
            MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: box.fanTouched(box.bin) }
        }
        Text {
            objectName: "fanActual"
            text: qsTr("A:", "fan speed measured") + tro.emptyStr + (box.fanInfo ? box.fanInfo.actualFanSpeed : 0) + "%"
            font.pixelSize: 18; color: box.stale ? "#808080" : "white"; font.strikeout: box.stale
        }
    }
    // Two by two: set-point and actual, front and back; column by column with
    // per-bin set-points, row by row otherwise.
    Grid {
        x: 10; y: 40
        columns: 2; spacing: 6
        flow: box.individual ? Grid.TopToBottom : Grid.LeftToRight
        layoutDirection: box.mirror && cabinetManager.perBinTemps ? Qt.RightToLeft : Qt.LeftToRight
        Text {
            objectName: "frontSetPoint"
            width: 150; height: 60; verticalAlignment: Text.AlignVCenter
            text: box.prefix(true) + box.setPointText(box.frontInfo ? box.frontInfo.targetTemp : 0)
            font.pixelSize: 18; color: "#ffda00"
            MouseArea { anchors.fill: parent; onClicked: box.setPointTouched(box.frontBin, true) }
        }
        Rectangle {
            objectName: "frontActual"
            width: 150; height: 60; radius: 4
            color: box.frontInfo ? box.actualColor(box.frontInfo.actualTemp, box.frontInfo.targetTemp) : "#20ff20"
            Text {
                anchors.centerIn: parent
                text: box.actualText(box.frontInfo ? box.frontInfo.actualTemp : 0)
                font.pixelSize: 18; font.bold: true; color: "black"; font.strikeout: box.stale
            }
        }
        Text {
            objectName: "backSetPoint"
            width: 150; height: 60; verticalAlignment: Text.AlignVCenter
            text: box.prefix(false) + box.setPointText(box.backInfo ? box.backInfo.targetTemp : 0)
            font.pixelSize: 18; color: "#ffda00"
            MouseArea { anchors.fill: parent; onClicked: box.setPointTouched(box.backBin, false) }
        }
        Rectangle {
            objectName: "backActual"
            width: 150; height: 60; radius: 4
            color: box.backInfo ? box.actualColor(box.backInfo.actualTemp, box.backInfo.targetTemp) : "#20ff20"
            Text {
                anchors.centerIn: parent
                text: box.actualText(box.backInfo ? box.backInfo.actualTemp : 0)
                font.pixelSize: 18; font.bold: true; color: "black"; font.strikeout: box.stale
            }
        }
    }
}
