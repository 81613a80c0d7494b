import QtQuick 2.15

// The key and push button of the whole interface: every touch clicks, and a
// key with a key name types it through vki (a space when none is set).
Item {
    id: btn
    property string keycode: " "
    property string label: "A"
    property int labelSize: 24
    property bool reportVki: true
    property int marginExtension: 0
    property color color: uiSkin.keyboardButtonColor
    property color textColor: uiSkin.keyboardButtonTextColor
    readonly property bool pressed: ma.pressed
    property real radius: 0
    property bool autoWidth: false
    // One line, shrunk to the key's width (captions of wide keys).
    property bool singleLine: false
    property bool autoHeight: false
    property int margins: 10
    signal clicked()
    signal pressAndHold()
    width: autoWidth ? txt.implicitWidth + 2 * margins : 81
    height: autoHeight ? txt.implicitHeight + 2 * margins : 64
    opacity: enabled ? 1.0 : 0.5
    Rectangle {
        id: face
        anchors.fill: parent
        radius: btn.radius
        color: ma.pressed ? Qt.darker(btn.color, 2.0) : btn.color
    }
    Text {
        id: txt
        anchors.centerIn: parent
        width: btn.autoWidth ? implicitWidth : parent.width
        height: btn.autoHeight ? implicitHeight : parent.height
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        // A caption too long for the key shrinks first (not below 16 px); one
        // that still does not fit shows as cut.
        wrapMode: btn.singleLine ? Text.NoWrap : Text.Wrap; fontSizeMode: btn.autoWidth || btn.autoHeight ? Text.FixedSize : Text.Fit
        minimumPixelSize: Math.min(16, btn.labelSize)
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
