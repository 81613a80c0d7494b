import QtQuick 2.15
import "widgets"

// Row management: the options of every zone of this display, laid out as
// the holding screen lays out the zones. The shell shows the holding
// screen again when this closes.
Rectangle {
    id: zap
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property var zones: cabinetManager.zonesModelList ? cabinetManager.zonesModelList : []
    readonly property int columns: Math.max(1, cabinetManager.zonesPerRow > 0 ? cabinetManager.zonesPerRow : 1)
    readonly property int rows: Math.max(1, Math.ceil(zones.length / columns))
    color: uiSkin.dockAreaBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }

    function close() { vki.aKeyWasPressed(); zap.visible = false }

    LazyBody {
        Item {
            Item {
                id: side
                width: zap.portrait ? parent.width : 90
                height: zap.portrait ? 90 : parent.height
                anchors.bottom: parent.bottom
                DockButton {
                    objectName: "zoneOptionsReturn"
                    anchors.centerIn: parent
                    source: "images/return-button-white.svg"
                    onTapped: zap.close()
                }
            }
            Rectangle {
                id: area
                anchors { left: zap.portrait ? parent.left : side.right; right: parent.right; top: parent.top
                          bottom: zap.portrait ? side.top : parent.bottom; margins: 5 }
                color: uiSkin.generalPanelBackgroundColor
                radius: 4
                Grid {
                    id: grid
                    objectName: "zoneOptionsGrid"
                    anchors.fill: parent; anchors.margins: 4
                    columns: zap.columns
                    spacing: 4
                    Repeater {
                        model: zap.visible ? zap.zones : []
                        ZoneOptionsView {
                            width: (grid.width - (zap.columns - 1) * grid.spacing) / zap.columns
                            height: (grid.height - (zap.rows - 1) * grid.spacing) / zap.rows
                            zoneObject: modelData
                        }
                    }
                }
            }
        }
    }
}
