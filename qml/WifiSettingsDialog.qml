import QtQuick 2.15
import "widgets"

// SSID, passphrase and enterprise identity of the Wi-Fi, with the scan button.
// The passphrase field starts empty: the stored passphrase is never shown;
// left empty it means "keep the stored one".
Rectangle {
    id: wsd
    property string ssidName: ""
    property string password: ""
    property string identity: ""
    property bool wpaEnabled: false
    property bool passwordStored: false
    signal accepted(string ssidName, string password, bool wpaEnabled, string identity)
    signal cancelled()
    color: "#80000000"
    visible: false
    readonly property bool portrait: cabinetManager.orientationPortrait
    MouseArea { anchors.fill: parent } // the dimmed background swallows touches
    LazyBody {
        id: body
        source: "WifiSettingsDialogBody.qml"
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
