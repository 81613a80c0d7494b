import QtQuick 2.15
import "widgets"

// A service page whose content another part of the program provides.
GenericSettingsItem {
    id: page
    Text {
        anchors.centerIn: parent; width: parent.width - 80
        horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
        font.pixelSize: 18; color: "#808080"
        text: page.itemLocked ? qsTr("Tap to enter the PIN") + tro.emptyStr : ""
    }
}
