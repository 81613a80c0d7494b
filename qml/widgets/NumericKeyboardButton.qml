import QtQuick 2.15

// A key-like button: face in the skin's button colour, twice as dark with a
// white caption while held. With reportVki a tap types keycode through vki
// (or only clicks when it is empty); without it the tap is only reported.
Rectangle {
    id: btn
    property string label: ""
    property int labelSize: 18
    property string keycode: ""
    property bool reportVki: true
    property int marginExtension: 0
    property color textColor: uiSkin.keyboardButtonTextColor
    property color faceColor: uiSkin.keyboardButtonColor
    property bool autoWidth: false
    property bool autoHeight: false
    readonly property bool pressed: ma.pressed
    signal clicked()
    signal pressAndHold()
    width: autoWidth ? txt.implicitWidth + 30 : 100
    height: autoHeight ? txt.implicitHeight + 16 : 48
    radius: 6
    color: ma.pressed ? Qt.darker(faceColor, 2.0) : faceColor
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
        color: ma.pressed ? "white" : btn.textColor
    }
    MouseArea2 {
        id: ma
        anchors.fill: parent
        anchors.margins: -btn.marginExtension
        onClicked: {
            if (btn.reportVki) {
                if (btn.keycode !== "") vki.generateKeyInput(btn.keycode, 0)
                else vki.aKeyWasPressed()
            }
            btn.clicked()
        }
        onPressAndHold: btn.pressAndHold()
    }
}
