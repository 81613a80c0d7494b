import QtQuick 2.15
import "widgets"

// The body of ZoneAdvancedOptionsPanel, in a file of its own so that its types load only
// when it is first made (see LazyBody).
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
