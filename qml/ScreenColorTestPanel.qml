import QtQuick 2.15
import "widgets"

// Stand-in for the screen another subsystem provides.
Rectangle {
    id: sct
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    LazyBody {
        Item {
            MouseArea { anchors.fill: parent; onClicked: sct.visible = false }
            Text { anchors.centerIn: parent; font.pixelSize: 20; color: uiSkin.generalFontColor; text: "ScreenColorTestPanel" }
        }
    }
}
