import QtQuick 2.15

// A labelled button; a hold of 1200 ms (800 ms press-and-hold plus 400 ms) is a long press.
Rectangle {
    id: button
    property alias text: label.text
    property alias label: label
    property bool longPressed: false
    signal pressed()
    signal released()
    signal clicked()
    signal pressed_long()
    signal released_long()
    color: area.pressed ? "#646464" : "#d2d2d2"
    opacity: enabled ? 1.0 : 0.6

    Text {
        id: label
        anchors.centerIn: parent
        font.family: "Arial Unicode MS"
        font.pixelSize: 24
        color: area.pressed ? "white" : "black"
    }
    Timer {
        id: longTimer
        interval: 400
        onTriggered: {
            button.longPressed = true
            button.pressed_long()
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        pressAndHoldInterval: 800
        onPressed: button.pressed()
        onPressAndHold: longTimer.start()
        onReleased: {
            longTimer.stop()
            button.released()
            if (button.longPressed)
                button.released_long()
            button.longPressed = false
        }
        onCanceled: {
            longTimer.stop()
            button.longPressed = false
        }
        onClicked: button.clicked()
    }
}
