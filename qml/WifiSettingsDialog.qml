import QtQuick 2.15
import "widgets"

// SSID, passphrase and enterprise identity of the Wi-Fi, with the scan button.
// The passphrase field starts empty: the stored passphrase is never shown;
// left empty it means "keep the stored one"; "Clear" means an open network.
Rectangle {
    id: wsd
    property string ssidName: ""
    property string password: ""
    property string identity: ""
    property bool wpaEnabled: false
    property bool passwordStored: false
    property bool clearPassword: false // the stored passphrase goes on Accept
    signal accepted(string ssidName, string password, bool wpaEnabled, string identity)
    signal cancelled()
    color: "#80000000"
    visible: false
    readonly property bool portrait: cabinetManager.orientationPortrait
    MouseArea { anchors.fill: parent } // the dimmed background swallows touches
    LazyBody {
        id: body
        Item {
            Rectangle {
                id: box
                objectName: "wifiSettingsBox"
                width: 400; height: 440
                x: (parent.width - width) / 2
                y: identityField.activeFocus && !wsd.portrait ? -100 : (parent.height - height) / 2
                color: uiSkin.generalPanelBackgroundColor
                border.width: 2; border.color: "#404040"; radius: 6
                MouseArea { anchors.fill: parent }
                // Labels beside their fields, so every row is a gloved finger high.
                Column {
                    x: 20; y: 16; width: parent.width - 40; spacing: 8
                    Item {
                        width: parent.width; height: 60
                        Text { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Wi-Fi Settings") + tro.emptyStr
                               font.pixelSize: 22; font.bold: true; color: uiSkin.generalFontColor }
                        NumericKeyboardButton {
                            objectName: "scanButton"; anchors.right: parent.right; width: 100; height: 60; labelSize: 18
                            label: qsTr("scan") + tro.emptyStr
                            onClicked: { configManager.scanWifi(); bwi.start(5000) }
                        }
                    }
                    FieldRow {
                        label: qsTr("SSID") + tro.emptyStr
                        TextBox {
                            id: ssidField; objectName: "ssidField"; width: 250
                            text: wsd.ssidName
                            onEdited: function(t) { wsd.ssidName = t }
                        }
                    }
                    FieldRow {
                        label: qsTr("Password") + tro.emptyStr
                        TextBox {
                            id: passwordField; objectName: "passwordField"; width: 156
                            password: true
                            hint: wsd.clearPassword ? qsTr("(none)") + tro.emptyStr
                                  : wsd.passwordStored ? qsTr("(unchanged)") + tro.emptyStr : ""
                            text: wsd.password
                            onEdited: function(t) { wsd.password = t; wsd.clearPassword = false }
                        }
                        NumericKeyboardButton {
                            objectName: "clearPasswordButton"; width: 84; height: 60; labelSize: 16
                            label: qsTr("Clear") + tro.emptyStr
                            onClicked: { wsd.password = ""; wsd.clearPassword = true }
                        }
                    }
                    CheckBox {
                        objectName: "wpaCheck"; height: 60
                        label: qsTr("WPA Enabled") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 18
                        is_checked: wsd.wpaEnabled
                        onChecked: wsd.wpaEnabled = true
                        onUnchecked: wsd.wpaEnabled = false
                    }
                    FieldRow {
                        visible: wsd.wpaEnabled
                        label: qsTr("Identity") + tro.emptyStr
                        TextBox {
                            id: identityField; objectName: "identityField"; width: 250
                            text: wsd.identity
                            onEdited: function(t) { wsd.identity = t }
                        }
                    }
                }
                AcceptCancelItem {
                    objectName: "wifiSettingsButtons"
                    anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
                    height: 60
                    onUserAccepted: {
                        alphakb.visible = false
                        wsd.visible = false
                        wsd.accepted(wsd.ssidName, wsd.password, wsd.wpaEnabled, wsd.identity)
                    }
                    onUserCancelled: { alphakb.visible = false; wsd.visible = false; wsd.cancelled() }
                }
            }
        }
    }
    component FieldRow: Row {
        property string label: ""
        spacing: 10; height: 60
        Text { width: 100; anchors.verticalCenter: parent.verticalCenter; text: parent.label
               font.pixelSize: 16; color: uiSkin.generalFontColor; wrapMode: Text.Wrap }
    }
    // A one-line text field that opens the alphabetic keyboard (mode 0).
    component TextBox: Rectangle {
        id: tb
        property alias text: ti.text
        property bool password: false
        property string hint: ""
        signal edited(string t)
        height: 60
        color: "white"; border.width: 1; border.color: ti.activeFocus ? "#2060c0" : "#808080"
        TextInput {
            id: ti
            objectName: "textInput"
            anchors.fill: parent; anchors.margins: 6
            verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 18; color: "black"; clip: true
            echoMode: tb.password ? TextInput.Password : TextInput.Normal
            passwordCharacter: "*"
            passwordMaskDelay: 0
            onTextEdited: tb.edited(text)
            Keys.onReturnPressed: alphakb.visible = false
            Keys.onEnterPressed: alphakb.visible = false
        }
        Text {
            anchors.fill: ti; verticalAlignment: Text.AlignVCenter
            visible: ti.text === "" && !ti.activeFocus
            text: tb.hint; font.pixelSize: 16; color: "#909090"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: { ti.forceActiveFocus(); ti.selectAll(); alphakb.kbmode = 0; alphakb.visible = true }
        }
    }
}
