import QtQuick 2.15
import "widgets"

Item {
    id: logo
    signal tapped()
    signal held()
    property int pressAndHoldInterval: 800
    width: 90; height: 60
    Image { anchors.centerIn: parent; source: "images/glimraLogo.svg"; sourceSize.width: 90 }
    MouseArea2 {
        anchors.fill: parent
        pressAndHoldInterval: logo.pressAndHoldInterval
        onClicked: logo.tapped()
        onPressAndHold: logo.held()
        onDoubleClicked: if (krtDisplay.screenshotsEnabled) cabinetManager.screenShot()
    }
}
