import QtQuick 2.15
import "widgets"
import CabinetManagerDefs 1.0
import KrtUi 1.0

// The body of CleaningPanel, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    Grid {
        id: dock
        columns: cp.portrait ? 4 : 1
        width: cp.portrait ? parent.width : 90; height: cp.portrait ? 90 : parent.height
        anchors.bottom: parent.bottom
        DockButton { source: "images/cleanClearButton.svg" }
        DockButton {
            objectName: "cleaningLockButton"; source: "images/padLockButton.svg"
            onTapped: { vki.aKeyWasPressed(); lockScreen.visible = true; cabinetManager.cancelSuggetCleanMode() }
        }
        DockButton {
            objectName: "cleaningReturnButton"; source: "images/return-button-white.svg"
            onTapped: { vki.aKeyWasPressed(); cp.confirmUserExit() }
        }
    }
    BrandLogo {
        anchors.bottom: parent.bottom
        anchors.left: cp.portrait ? undefined : parent.left
        anchors.right: cp.portrait ? parent.right : undefined
        anchors.bottomMargin: cp.portrait ? 15 : 0
    }
    Rectangle {
        id: frame
        anchors { left: cp.portrait ? parent.left : dock.right; right: parent.right; top: parent.top
                  bottom: cp.portrait ? dock.top : parent.bottom; margins: 3 }
        radius: 6; color: "#808080"; border.color: "#505050"; border.width: 3
        Rectangle {
            id: inner
            objectName: "cleaningInner"
            anchors.fill: parent; anchors.margins: 4 + 6
            color: cp.coolDownDone ? "black" : "yellow"
            // The whole run of the bar, so the part still to cool reads as such.
            Rectangle {
                objectName: "coolingTrack"
                anchors.right: parent.right; anchors.left: parent.left; anchors.verticalCenter: bar.verticalCenter
                height: bar.height
                color: "transparent"; border.color: "#606060"; border.width: 2
                visible: !cp.coolDownDone
            }
            Rectangle {
                id: bar
                objectName: "coolingBar"
                anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.bottomMargin: 30
                height: Math.min(90, parent.height * 0.22)
                width: inner.width * cp.barFraction
                visible: !cp.coolDownDone
                gradient: Gradient { orientation: Gradient.Horizontal
                    GradientStop { position: 0.0; color: "#ff6040" }
                    GradientStop { position: Math.min(1.0, 166 / Math.max(1, bar.width)); color: "#4060ff" } }
                Behavior on width { NumberAnimation { duration: 1000 } }
            }
            Rectangle {
                anchors.right: bar.right; anchors.verticalCenter: bar.verticalCenter
                height: bar.height; width: Math.max(0, bar.width - 166)
                color: "blue"; visible: !cp.coolDownDone
            }
            Text {
                objectName: "cleaningText"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: cp.coolDownDone ? 0 : -50
                width: parent.width - 20
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                font.pixelSize: 60; font.bold: true
                color: cp.coolDownDone ? "white" : "black"
                text: (cp.coolDownDone ? qsTranslate("CleaningPanel", "Safe to Clean") : qsTranslate("CleaningPanel", "Cooling Down")) + tro.emptyStr
            }
        }
    }
}
