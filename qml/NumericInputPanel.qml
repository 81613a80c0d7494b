import QtQuick 2.15
import "widgets"

// Numeric, time and PIN entry shared by the screens.
Item {
    id: nip
    property string input_text: ""
    property string text: ""
    property var edited_item: null
    property bool inputTime_validation: false
    property bool edit_started: false
    property bool passwordInput: false
    property int ampm24hr: 2
    signal accepted()
    signal cancelled()
    signal acceptVal(string theVal)
    anchors.fill: parent
    visible: false
    readonly property bool timeValid: {
        if (!inputTime_validation) return true
        var m = /^(\d\d):(\d\d):(\d\d)$/.exec(input_text)
        if (!m) return false
        var h = parseInt(m[1], 10)
        var hOk = ampm24hr === 2 ? h < 24 : (h >= 1 && h <= 12)
        return hOk && parseInt(m[2], 10) < 60 && parseInt(m[3], 10) < 60
    }
    function digits() { return input_text.replace(/[^0-9]/g, "") }
    function setDigits(d) {
        if (!inputTime_validation) { input_text = d; return }
        d = d.substring(0, 6)
        var out = ""
        for (var i = 0; i < d.length; ++i) { if (i === 2 || i === 4) out += ":"; out += d[i] }
        input_text = out
    }
    function key(k) {
        vki.aKeyWasPressed()
        var d = edit_started ? digits() : ""
        if (!edit_started && !inputTime_validation) input_text = ""
        edit_started = true
        if (k === "C") setDigits("")
        else if (k === "<") setDigits(d.substring(0, Math.max(0, d.length - 1)))
        else if (d.length < (inputTime_validation ? 6 : 12)) setDigits(d + k)
    }
    function shown() {
        if (passwordInput) return input_text.replace(/./g, "\u25CF")
        return input_text
    }
    LazyBody {
        Item {
            ModalBackdrop {}
            ShadowBox {
                id: box
                width: 340; height: 440; anchors.centerIn: parent
                Text {
                    objectName: "numericTitle"
                    anchors.horizontalCenter: parent.horizontalCenter; y: 12
                    font.pixelSize: 22; font.bold: true; color: uiSkin.servicePageTitleFontColor
                    text: nip.text
                }
                Rectangle {
                    id: display
                    x: 20; y: 48; width: parent.width - 40; height: 44; radius: 4
                    color: "#f4f4f4"; border.color: nip.timeValid ? "#909090" : "red"; border.width: 2
                    Text {
                        objectName: "numericDisplay"
                        anchors.fill: parent; anchors.rightMargin: 10
                        horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                        font.pixelSize: 26; color: uiSkin.generalFontColor; text: nip.shown()
                    }
                }
                Row {
                    id: ampm
                    visible: nip.inputTime_validation && nip.ampm24hr !== 2
                    anchors.horizontalCenter: parent.horizontalCenter; y: display.y + display.height + 6
                    spacing: 10; height: visible ? 36 : 0
                    Repeater {
                        model: ["AM", "PM"]
                        NumericKeyboardButton {
                            width: 80; height: 36; label: modelData
                            color: nip.ampm24hr === index ? "#7fb07f" : uiSkin.keyboardButtonColor
                            onClicked: nip.ampm24hr = index
                        }
                    }
                }
                Grid {
                    id: pad
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: display.y + display.height + 10 + (ampm.visible ? 42 : 0)
                    columns: 3; spacing: 8
                    Repeater {
                        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "<"]
                        NumericKeyboardButton {
                            objectName: "key" + modelData
                            width: 90; height: ampm.visible ? 44 : 52; labelSize: 24; label: modelData === "<" ? "\u232B" : modelData
                            onClicked: nip.key(modelData)
                        }
                    }
                }
                AcceptCancelItem {
                    id: bar
                    objectName: "numericAcceptCancel"
                    width: 286; height: 56
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 14
                    acceptEnabled: nip.timeValid
                    onUserAccepted: { nip.accepted(); nip.acceptVal(nip.input_text) }
                    onUserCancelled: nip.cancelled()
                }
            }
        }
    }
}
