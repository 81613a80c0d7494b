import QtQuick 2.15

// Entry box with its own display and keys for a number, a passcode or a time
// of day. The keys post key presses; the field's key handling decides.
Item {
    id: nie
    property string input_text: "00:00:00"
    property bool edit_started: false
    property var edited_item: null
    property bool inputTime_validation: false
    property int ampm24hr: 0
    property bool validateIntInput: false
    property int minIntValue: 0
    property int maxIntValue: 1000000000
    property bool passwordInput: false
    property bool sign_enabled: true
    property string clear_text: "0"
    // Digits typed in time entry since the last clear, accept or cancel.
    property string digitMemory: ""
    readonly property bool acceptable: field.acceptableInput
    signal accepted()
    signal cancelled()
    width: 280; height: 455
    onVisibleChanged: if (visible) field.forceActiveFocus()
    // A body made as its panel first shows is visible from the start: no
    // change comes, and the first keys would go nowhere.
    Component.onCompleted: if (visible) field.forceActiveFocus()

    function isDigit(t) { return t.length === 1 && t >= "0" && t <= "9" }
    function showTimeDigits() {
        var d = ("000000" + digitMemory).slice(-6)
        input_text = d.substr(0, 2) + ":" + d.substr(2, 2) + ":" + d.substr(4, 2)
    }
    // true: the key is consumed here; false: the field inserts it if allowed.
    function handleKey(key, text) {
        if (inputTime_validation) {
            if (key === Qt.Key_Backspace) { input_text = "00:00:00"; digitMemory = ""; return true }
            if (isDigit(text)) {
                digitMemory = digitMemory.length >= 6 ? text : digitMemory + text
                showTimeDigits()
                return true
            }
            return text === "-" || text === "."
        }
        if (key === Qt.Key_Backspace) { input_text = clear_text; edit_started = false; return true }
        if (isDigit(text)) {
            if (!edit_started) { input_text = ""; edit_started = true }
            if (!passwordInput && input_text === "0") {
                if (text !== "0") input_text = text
                return true
            }
            return false
        }
        if (text === "-") {
            if (input_text === "0") return true
            if (input_text.charAt(0) === "-") input_text = input_text.substring(1)
            else if (/^[0-9]+$/.test(input_text) && -parseInt(input_text, 10) >= minIntValue) input_text = "-" + input_text
            return true
        }
        return false
    }
    function timeIsValid() {
        var first = input_text.indexOf(":"), last = input_text.lastIndexOf(":")
        if (first < 0) return false
        var h = parseInt(("00" + input_text.substring(0, first)).slice(-2), 10)
        var m = parseInt(("00" + input_text.substring(first + 1, last)).slice(-2), 10)
        var s = parseInt(("00" + input_text.substring(last + 1)).slice(-2), 10)
        if (isNaN(h) || isNaN(m) || isNaN(s)) return false
        return s <= 59 && m <= 59 && h <= (ampm24hr === 2 ? 23 : 11)
    }
    function accept() {
        if (!field.acceptableInput) return
        if (inputTime_validation && !timeIsValid()) {
            if (typeof messageDialog !== "undefined") {
                messageDialog.theText = qsTr("Invalid time value") + tro.emptyStr
                messageDialog.showCloseButton = true
                messageDialog.visible = true
            }
        } else {
            accepted()
        }
        digitMemory = ""
    }
    function cancel() { cancelled(); digitMemory = "" }

    Rectangle {
        anchors.fill: parent; anchors.margins: -10
        radius: 17; color: "#3c3c3c"; border.color: "#202020"; border.width: 2
    }
    MouseArea { anchors.fill: parent }
    Column {
        x: 10; y: 10; width: nie.width - 28
        spacing: 10
        Rectangle {
            width: parent.width; height: 60
            color: "#d2d2d2"
            TextInput {
                id: field
                objectName: "numericField"
                anchors.fill: parent; anchors.margins: 5
                clip: true
                cursorVisible: false
                cursorDelegate: Item {}
                horizontalAlignment: TextInput.AlignHCenter; verticalAlignment: TextInput.AlignVCenter
                font.pixelSize: 32
                color: acceptableInput ? "black" : "red"
                echoMode: nie.passwordInput && nie.edit_started ? TextInput.Password : TextInput.Normal
                passwordCharacter: "\u25CF"
                passwordMaskDelay: 0
                validator: nie.validateIntInput ? intCheck : textCheck
                text: nie.input_text
                onTextChanged: nie.input_text = text
                Keys.onPressed: function(event) { event.accepted = nie.handleKey(event.key, event.text) }
                IntValidator { id: intCheck; bottom: nie.minIntValue; top: nie.maxIntValue }
                RegularExpressionValidator { id: textCheck; regularExpression: /[0-9A-F:.#\.\*]+/ }
            }
        }
        Grid {
            objectName: "numericGrid"
            columns: 3; spacing: 5
            Repeater {
                // "" is the older board's blank key, filling the row when no other key stands before "0".
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "AMPM", "", "0", "C"]
                NumericKeyboardButton {
                    objectName: modelData === "" ? "NumericInputEdit-blank" : "numericKey" + modelData
                    visible: modelData === "-" ? nie.sign_enabled && !nie.inputTime_validation
                           : modelData === "" ? cabinetManager.olderBoard && !nie.sign_enabled && !nie.inputTime_validation
                           : modelData !== "AMPM" || nie.inputTime_validation
                    width: 81; height: 64; marginExtension: 3
                    label: modelData === "AMPM" ? ["AM", "PM", "24h"][Math.max(0, Math.min(2, nie.ampm24hr))] : modelData
                    keycode: modelData === "C" ? "_back" : (modelData === "AMPM" ? "" : modelData)
                    onClicked: if (modelData === "AMPM" && nie.ampm24hr !== 2) nie.ampm24hr = 1 - nie.ampm24hr
                }
            }
        }
        Item {
            objectName: "numericAcceptCancel"
            width: parent.width; height: 80
            NumericKeyboardButton {
                objectName: "numericCancel"
                width: 80; height: 80; label: ""; keycode: ""; color: "transparent"
                Image { anchors.fill: parent; anchors.margins: 10; source: "images/xRed_noOutline.svg"; sourceSize.width: 60 }
                onClicked: nie.cancel()
            }
            NumericKeyboardButton {
                objectName: "numericAccept"
                anchors.right: parent.right
                width: 80; height: 80; label: ""; keycode: ""; color: "transparent"
                Image { anchors.fill: parent; anchors.margins: 10; source: "images/acceptCheckmark_noOutline.svg"; sourceSize.width: 60 }
                onClicked: nie.accept()
            }
        }
    }
}
