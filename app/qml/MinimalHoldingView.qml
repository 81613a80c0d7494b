import QtQuick 2.15

// The zones of this display with their trays: product name and the holding
// countdown (mm:ss) of each tray, so the running cabinet is visibly alive.
Rectangle {
    id: view
    objectName: "minimalHoldingView"
    width: 800
    height: 480
    color: "#1d2430"

    readonly property var zones: cabinetManager.zonesModelList

    function timeText(secs) {
        var s = Math.max(0, secs)
        var m = Math.floor(s / 60)
        var r = s % 60
        return (m < 10 ? "0" : "") + m + ":" + (r < 10 ? "0" : "") + r
    }

    Column {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 6
        Repeater {
            model: view.zones
            Rectangle {
                id: zoneRow
                objectName: "zoneRow" + modelData.zoneNumber
                readonly property var zone: modelData
                width: parent.width
                height: (view.height - 12 - (view.zones.length - 1) * 6) / Math.max(1, view.zones.length)
                radius: 6
                color: "#e8edf3"
                Text {
                    id: zoneLabel
                    x: 10
                    width: 80
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 18
                    font.bold: true
                    color: "#1d2430"
                    text: "Zone " + (zoneRow.zone.zoneNumber + 1)
                }
                Row {
                    anchors { left: zoneLabel.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 5 }
                    spacing: 5
                    Repeater {
                        model: zoneRow.zone.traysListProperty
                        Rectangle {
                            readonly property var tray: modelData
                            objectName: "trayCell" + tray.binNumber
                            width: (parent.width - (zoneRow.zone.traysPerZone - 1) * 5) / Math.max(1, zoneRow.zone.traysPerZone)
                            height: parent.height
                            radius: 5
                            color: tray.holding ? (tray.timerBackColor !== "" ? tray.timerBackColor : "#fffffd") : "white"
                            border.color: tray.holding ? "#2e7d32" : "#c0c8d0"
                            border.width: tray.holding ? 3 : 1
                            Text {
                                objectName: "productName"
                                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                                width: parent.width * 0.6
                                elide: Text.ElideRight
                                font.pixelSize: 18
                                color: tray.timerForeColor !== "" && tray.holding ? tray.timerForeColor : "#1d2430"
                                text: tray.productName
                            }
                            Text {
                                objectName: "timerText"
                                anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                                font.pixelSize: 24
                                font.bold: true
                                color: tray.timerForeColor !== "" && tray.holding ? tray.timerForeColor : "#1d2430"
                                visible: tray.holding
                                text: view.timeText(tray.remainingTime)
                            }
                        }
                    }
                }
            }
        }
    }
}
