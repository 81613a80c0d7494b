import QtQuick 2.15

// A dialog box on a soft shadow shifted 8 right and 8 down.
Item {
    id: box
    property color color: uiSkin.dialogBackgroundColor
    property int shadowGrow: 24
    default property alias content: inner.data
    Rectangle {
        x: 8 - box.shadowGrow / 2 + 4; y: x
        width: box.width + box.shadowGrow - 8; height: box.height + box.shadowGrow - 8
        radius: 12; color: "#40000000"
    }
    Rectangle {
        id: inner
        anchors.fill: parent
        radius: 8
        color: box.color
        border.color: "#b0b0b0"
        border.width: 1
    }
}
