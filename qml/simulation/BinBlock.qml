import QtQuick 2.15

// One bin of the simulated cabinet: a tray dropped here is read by the
// simulated NFC reader of that bin.
Rectangle {
    property int binNumber: 0
    width: 80; height: 46
    color: "#60ff0000"
    border.color: "#c00000"; border.width: 1
    Text {
        anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 3
        font.pixelSize: 12; color: "white"
        text: parent.binNumber
    }
}
