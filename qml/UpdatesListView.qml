import QtQuick 2.15
import "widgets"

// Stand-in for the menu-file import list.
Rectangle {
    id: plp
    signal close()
    
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }
    Text { anchors.centerIn: parent; font.pixelSize: 20; color: uiSkin.generalFontColor; text: qsTr("Menu Import") + tro.emptyStr }
    NumericKeyboardButton { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 20; label: qsTr("Close") + tro.emptyStr; onClicked: plp.close() }
}
