import QtQuick 2.15
import "widgets"

// Stand-in for the screen another subsystem provides.
Rectangle {
    id: htv
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    LazyBody {
        Item {
            MouseArea { anchors.fill: parent; onClicked: htv.visible = false }
            Text { anchors.centerIn: parent; font.pixelSize: 20; color: uiSkin.generalFontColor; text: "HiddenTagsView" }
        }
    }
}
