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
}
