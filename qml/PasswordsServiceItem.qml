import QtQuick 2.15
import "widgets"

// Service page "Password": a new manager PIN, typed twice. The settings
// object checks the form, keeps only its digest and saves it.
GenericSettingsItem {
    id: psi
    property string firstEntry: ""
    property string step: "" // "", "new", "confirm"
    property string resultText: ""

    function ask(prompt) {
        numericInputPanel.accepted.connect(entered)
        numericInputPanel.cancelled.connect(dropped)
        numericInputPanel.input_text = prompt
        numericInputPanel.edited_item = psi
        numericInputPanel.inputTime_validation = false
        numericInputPanel.edit_started = false
        numericInputPanel.passwordInput = true
        numericInputPanel.validateIntInput = false
        numericInputPanel.visible = true
    }
    function disconnectPad() {
        numericInputPanel.accepted.disconnect(entered)
        numericInputPanel.cancelled.disconnect(dropped)
    }
    function start() {
        vki.aKeyWasPressed()
        resultText = ""
        firstEntry = ""
        step = "new"
        ask(qsTr("New PIN #") + tro.emptyStr)
    }
    function entered() {
        if (numericInputPanel.edited_item !== psi) return
        var typed = numericInputPanel.input_text
        if (step === "new") {
            firstEntry = typed
            step = "confirm"
            numericInputPanel.input_text = qsTr("Confirm PIN #") + tro.emptyStr
            numericInputPanel.edit_started = false
            return
        }
        disconnectPad()
        numericInputPanel.visible = false
        step = ""
        if (typed !== firstEntry) resultText = qsTr("PIN numbers do not match.") + tro.emptyStr
        else if (configManager.changeManagerPasscode(typed)) resultText = qsTr("Manager's PIN# was changed.") + tro.emptyStr
        else resultText = qsTr("A PIN has 4 to 8 digits.") + tro.emptyStr
        firstEntry = ""
    }
    function dropped() {
        disconnectPad()
        numericInputPanel.visible = false
        step = ""
        firstEntry = ""
    }
    onItemLockedChanged: if (itemLocked) resultText = ""

    Column {
        anchors.centerIn: parent
        spacing: 24
        NumericKeyboardButton {
            objectName: "changePinButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(340, psi.width - 60); height: 64; labelSize: 22
            label: qsTr("Change Manager's PIN#") + tro.emptyStr
            onClicked: psi.start()
        }
        Text {
            objectName: "pinResult"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, psi.width - 60)
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            font.pixelSize: 22; color: uiSkin.generalFontColor
            text: psi.resultText
        }
    }
}
