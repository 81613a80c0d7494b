import QtQuick 2.15

// A framed button with a label; reports a long press after long_press_period ms.
Item {
    id: pb
    property string label: ""
    property int label_size: 18
    property color face: uiSkin.keyboardButtonColor
    property int long_press_period: 1200
    property bool longPressed: false
    signal pressed()
    signal released()
    signal clicked()
    signal pressed_long()
    signal released_long()
    width: 120; height: 50
    opacity: enabled ? 1.0 : 0.6
    Rectangle {
        anchors.fill: parent; radius: 15
        color: ma.pressed ? Qt.darker(pb.face, 2.0) : pb.face
        border.color: "#808080"; border.width: 2
    }
    Text {
        id: lbl
        anchors.centerIn: parent; visible: pb.label !== ""
        // Within the key: a long caption shrinks rather than running over the edge.
        width: pb.width - 6; height: pb.height - 4
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit; minimumPixelSize: Math.min(16, pb.label_size)
        text: pb.label; font.pixelSize: pb.label_size; color: uiSkin.keyboardButtonTextColor
    }
    MouseArea2 {
        id: ma
        anchors.fill: parent
        pressAndHoldInterval: pb.long_press_period
        onPressed: { pb.longPressed = false; pb.pressed() }
        onPressAndHold: { pb.longPressed = true; pb.pressed_long() }
        onReleased: { if (pb.longPressed) pb.released_long(); else pb.released() }
        onClicked: { if (!pb.longPressed) { vki.aKeyWasPressed(); pb.clicked() } }
    }
}
