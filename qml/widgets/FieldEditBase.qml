import QtQuick 2.15

// Label and field row shared by the three field editors.
Row {
    id: fe
    property string label: "field/prop name"
    property int inputFieldWidth: 200
    property int inputFieldHeight: 28
    property alias value: input.text
    property int fieldFontSize: 16
    property bool fieldFontBold: false
    property int labelFontSize: 18
    property bool labelFontBold: false
    property int labelFieldWidth: 200
    property color fieldColor: "#c0c0c0"
    property bool editable: true
    property string originalText: ""
    property string units: ""
    property int precision: 0
    property string tscale: "f"
    property string labelText: label
    property alias input: input
    property alias fieldHAlignment: input.horizontalAlignment
    property int labelHAlignment: Text.AlignRight
    property bool cursorOnFocusOnly: false
    property bool entering: false
    signal newValue(string value)
    signal restateValue(string value)
    signal callKeyboard()
    signal hideKeyboard()
    signal entered(string text)
    spacing: 10
    function fieldTapped() {
        if (!editable) return
        if (input.activeFocus) {
            input.focus = false; input.deselect(); hideKeyboard()
        } else {
            input.forceActiveFocus(); input.selectAll(); callKeyboard()
        }
        if (input.activeFocus) originalText = input.text
    }
    Text {
        width: fe.labelFieldWidth
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: fe.labelHAlignment; wrapMode: Text.WordWrap
        font.pixelSize: fe.labelFontSize; font.bold: fe.labelFontBold
        color: uiSkin.generalFontColor
        text: fe.labelText
    }
    Rectangle {
        width: fe.inputFieldWidth; height: fe.inputFieldHeight
        color: fe.fieldColor
        TextInput {
            id: input
            objectName: "fieldInput"
            anchors.fill: parent; anchors.margins: 2; anchors.rightMargin: 8
            horizontalAlignment: TextInput.AlignRight; verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: fe.fieldFontSize; font.bold: fe.fieldFontBold
            color: uiSkin.generalFontColor
            readOnly: !fe.editable
            cursorDelegate: Rectangle {
                width: 2; height: 18; color: "black"; opacity: 0.6
                visible: !fe.cursorOnFocusOnly || input.activeFocus
            }
            onAccepted: {
                fe.entering = true
                input.focus = false; input.deselect()
                fe.entering = false
                fe.entered(input.text)
            }
            onActiveFocusChanged: {
                if (activeFocus || fe.entering) return
                if (input.acceptableInput) fe.newValue(input.text)
                else fe.restateValue(fe.originalText)
            }
        }
        MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); fe.fieldTapped() } }
    }
}
