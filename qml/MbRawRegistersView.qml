import QtQuick 2.15
import "widgets"

// The I/O board's raw registers of the last zone-monitor read: operating
// mode and the twenty temperature channels, by name; a tap on a value turns
// it between decimal and hexadecimal.
Rectangle {
    id: raw
    signal closeRequested()
    color: "#202020"
    Text {
        x: 12; y: 4
        text: qsTr("I/O Board Registers") + tro.emptyStr
        font.pixelSize: 20; font.bold: true; color: "white"
    }
    GridView {
        id: regGrid
        objectName: "rawRegisterGrid"
        x: 12; y: 36
        width: parent.width - 24; height: parent.height - 110
        cellWidth: width / 3; cellHeight: 34
        clip: true
        model: masterIOmanager.mbioRawInfoList
        delegate: Rectangle {
            objectName: "rawRegister" + index
            width: regGrid.cellWidth - 6; height: regGrid.cellHeight - 4
            radius: 4; color: "#303030"
            Text {
                x: 6; anchors.verticalCenter: parent.verticalCenter
                text: modelData.regIdx + " " + modelData.regName
                font.pixelSize: 14; color: "#c0c0c0"
            }
            Text {
                objectName: "rawValue"
                anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
                text: (modelData.format === 1 ? "0x" : "") + modelData.value
                font.pixelSize: 16; font.bold: true; color: "#20ff20"
            }
            MouseArea { anchors.fill: parent; onClicked: modelData.format = modelData.format === 1 ? 0 : 1 }
        }
    }
    PushButton {
        objectName: "rawRegistersClose"
        anchors.right: parent.right; anchors.rightMargin: 12; anchors.bottom: parent.bottom; anchors.bottomMargin: 8
        width: 120; height: 60
        label: qsTr("Close") + tro.emptyStr
        onClicked: raw.closeRequested()
    }
}
