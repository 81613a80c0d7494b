import QtQuick 2.15
import "widgets"

// Asks before the cabinet configuration is reset; a service passcode must
// confirm it (the settings object checks it).
Item {
    id: rcc
    signal accepted()
    signal cancelled()
    property string typed: ""
    property bool refused: false
    anchors.fill: parent
    ModalBackdrop {}
    function key(k) {
        vki.aKeyWasPressed()
        refused = false
        if (k === "<") typed = typed.substring(0, typed.length - 1)
        else if (typed.length < 8) typed += k
    }
    function confirm() {
        if (configManager.confirmResetConfiguration(typed)) { rcc.accepted(); return }
        refused = true
        typed = ""
    }
    ShadowBox {
        width: 560; height: 400; anchors.centerIn: parent
        Column {
            x: 20; y: 30; width: 240; spacing: 16
            Text {
                width: parent.width; wrapMode: Text.WordWrap
                font.pixelSize: 22; font.bold: true; color: uiSkin.servicePageTitleFontColor
                text: qsTr("Reset the cabinet configuration?") + tro.emptyStr
            }
            Text {
                font.pixelSize: 18; color: rcc.refused ? "red" : uiSkin.servicePageTitleFontColor
                text: (rcc.refused ? qsTr("ERROR") : qsTr("Service PIN #")) + tro.emptyStr
            }
            Rectangle {
                objectName: "resetPinField"
                width: parent.width; height: 48; radius: 6; border.color: "#909090"
                Text { anchors.centerIn: parent; font.pixelSize: 28; text: "•".repeat(rcc.typed.length) }
            }
        }
        Grid {
            x: 290; y: 20; columns: 3; spacing: 6
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "0", ""]
                NumericKeyboardButton {
                    width: 76; height: 60; labelSize: 24; label: modelData
                    visible: modelData !== ""
                    onClicked: rcc.key(modelData)
                }
            }
        }
        AcceptCancelItem {
            objectName: "resetButtons"
            x: 20; anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            width: 240
            acceptEnabled: rcc.typed.length > 0
            onUserAccepted: rcc.confirm()
            onUserCancelled: rcc.cancelled()
        }
    }
}
