import QtQuick 2.15
import "widgets"

// Stand-in for the screen another subsystem provides.
Rectangle {
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent; onClicked: parent.visible = false }
    Text { anchors.centerIn: parent; font.pixelSize: 20; color: uiSkin.generalFontColor; text: "ScreenColorTestPanel" }
}
