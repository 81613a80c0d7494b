import QtQuick 2.15
import "widgets"

// Holding screen stand-in: one row per zone with its tray slots; the
// holding subsystem provides the working view.
Rectangle {
    id: pg
    color: uiSkin.generalPanelBackgroundColor
    radius: 4
    property int zones: 5
    property int traysPerZone: 2
    Column {
        anchors.fill: parent; anchors.margins: 6
        spacing: 6
        Repeater {
            model: pg.zones
            Rectangle {
                width: parent.width; height: (pg.height - 12 - (pg.zones - 1) * 6) / pg.zones
                radius: 6; color: "#e8edf3"; border.color: "#9aa8b8"
                Text {
                    id: zl
                    x: 10; anchors.verticalCenter: parent.verticalCenter; width: 70
                    font.pixelSize: 18; font.bold: true; color: uiSkin.dockAreaBackgroundColor
                    text: qsTr("Zone") + " " + (index + 1) + tro.emptyStr
                }
                Row {
                    anchors { left: zl.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 5 }
                    spacing: 5
                    Repeater {
                        model: pg.traysPerZone
                        Rectangle {
                            width: (parent.width - (pg.traysPerZone - 1) * 5) / pg.traysPerZone; height: parent.height
                            radius: 5; color: "white"; border.color: "#c0c8d0"
                            Text { anchors.centerIn: parent; font.pixelSize: 16; color: "#a0a8b0"; text: qsTr("Empty") + tro.emptyStr }
                        }
                    }
                }
            }
        }
    }
}
