import QtQuick 2.15

// One octet of an IPv4 address: whole numbers 0 to 255, typed on the numeric keypad.
Rectangle {
    id: ipf
    property alias text: input.text
    readonly property bool valid: input.acceptableInput
    property bool warnUnacceptable: false
    signal accepted()
    width: 44; height: 44
    color: enabled ? "white" : "#e0e0e0"
    border.width: 1; border.color: input.activeFocus ? "#2060c0" : "#808080"
    opacity: enabled ? 1.0 : 0.5
    TextInput {
        id: input
        objectName: "octetInput"
        anchors.fill: parent; anchors.margins: 4
        horizontalAlignment: TextInput.AlignHCenter; verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 18; color: "black"
        maximumLength: 3
        validator: IntValidator { bottom: 0; top: 255 }
        inputMethodHints: Qt.ImhDigitsOnly
        Keys.onReturnPressed: ipf.enter()
        Keys.onEnterPressed: ipf.enter()
        onActiveFocusChanged: if (!activeFocus && acceptableInput) ipf.accepted()
    }
    function enter() {
        numericKeypad.visible = false
        alphakb.visible = false
        ipf.accepted()
    }
    MouseArea {
        anchors.fill: parent
        onClicked: { input.forceActiveFocus(); input.selectAll(); numericKeypad.visible = true }
    }
    Image {
        objectName: "invalidMark"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 4
        fillMode: Image.Tile
        source: "../images/invalidInput.png"
        visible: ipf.warnUnacceptable && !input.acceptableInput
    }
}
