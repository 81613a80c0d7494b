import QtQuick 2.15
import "widgets"

// Stand-in for the first-start configuration dialog of the settings subsystem.
Rectangle {
    id: cfg
    anchors.fill: parent
    color: uiSkin.dialogBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter; y: 5
        font.pixelSize: uiSkin.servicePageTitleFontSize; font.bold: true; color: uiSkin.servicePageTitleFontColor
        text: qsTr("Cabinet Configuration") + tro.emptyStr
    }
}
