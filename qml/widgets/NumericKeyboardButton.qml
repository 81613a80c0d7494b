import QtQuick 2.15

// A key-like button: face in the skin's button colour, darker while held.
Rectangle {
    id: btn
    property string label: ""
    property int labelSize: 18
    property string keycode: ""
    property bool autoWidth: false
    property bool autoHeight: false
    signal clicked()
    width: autoWidth ? txt.implicitWidth + 30 : 100
    height: autoHeight ? txt.implicitHeight + 16 : 48
    radius: 6
    color: ma.pressed ? Qt.darker(uiSkin.keyboardButtonColor, 2.0) : uiSkin.keyboardButtonColor
    border.color: "#909090"
    opacity: enabled ? 1.0 : 0.4
    Text {
        id: txt
        anchors.centerIn: parent
        width: btn.autoWidth ? implicitWidth : parent.width - 8
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: btn.label
        font.pixelSize: btn.labelSize
        color: uiSkin.keyboardButtonTextColor
    }
    MouseArea2 {
        id: ma
        anchors.fill: parent
        onClicked: { vki.aKeyWasPressed(); btn.clicked() }
    }
}
