import QtQuick 2.15

// A tagged tray to drag onto a bin; it remembers the bin it lies on.
Rectangle {
    id: tray
    property int productId: 0
    property int trayId: 0
    property int bin: -1
    signal dropped(real cx, real cy)
    width: 78; height: 32; radius: 3
    color: drag.pressed ? "red" : "orange"
    border.color: "#804000"; border.width: 1
    Text {
        anchors.centerIn: parent
        font.pixelSize: 13; font.bold: true
        text: tray.productId + " : " + tray.trayId
    }
    MouseArea {
        id: drag
        anchors.fill: parent
        drag.target: tray
        onReleased: tray.dropped(tray.x + tray.width / 2, tray.y + tray.height / 2)
    }
}
