import QtQuick 2.15
import "widgets"

Item {
    id: logo
    signal tapped()
    width: 90; height: 60
    Image { anchors.centerIn: parent; source: "images/glimraLogo.svg"; sourceSize.width: 90 }
    MouseArea2 {
        anchors.fill: parent
        onClicked: logo.tapped()
        onDoubleClicked: if (krtDisplay.screenshotsEnabled) cabinetManager.screenShot()
    }
}
