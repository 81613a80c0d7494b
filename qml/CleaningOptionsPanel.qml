import QtQuick 2.15
import "widgets"

// Pop-up menu of the dock's cleaning button.
Item {
    id: cop
    property bool portrait: false
    property int stemHeight: 30
    property bool dayPartOpen: false
    signal closeMenus()
    // The name of the key above, readable at arm's length; long names wrap.
    component MenuLabel: Text {
        width: body.width - 6
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        font.pixelSize: 16; color: "white"
    }
    width: 113 + 24; height: col.height + 20 + (portrait ? stemHeight : 0)
    Rectangle { x: body.x + 8; y: body.y + 8; width: body.width; height: body.height; radius: 8; color: "#80000000" }
    Rectangle {
        id: stem
        color: uiSkin.dockAreaBackgroundColor
        x: cop.portrait ? body.x + 8 : 0
        y: cop.portrait ? body.y + body.height - 1 : 0
        width: cop.portrait ? 75 : 26
        height: cop.portrait ? cop.stemHeight : 90
    }
    Rectangle {
        id: body
        objectName: "cleaningMenuBody"
        x: 24; width: 113; height: col.height + 20; radius: 8
        color: uiSkin.dockAreaBackgroundColor
        MouseArea { anchors.fill: parent }
        Column {
            id: col
            anchors.centerIn: parent; spacing: 2
            DockButton {
                id: startCleaning
                objectName: "startCleaningButton"
                width: 100; height: 70; size: 100
                anchors.horizontalCenter: parent.horizontalCenter
                source: "images/cleanButton.svg"
                visible: cabinetManager.cleaningModeEnable; enabled: !cop.dayPartOpen
                onTapped: {
                    vki.aKeyWasPressed()
                    if (!cabinetManager.activelyHolding) krtDisplay.confirmCleaningStart()
                    else krtDisplay.showMessage(qsTr("Cannot start clean mode with active timer") + tro.emptyStr, true)
                    cop.closeMenus()
                }
            }
            MenuLabel {
                objectName: "startCleaningLabel"; visible: cabinetManager.cleaningModeEnable; opacity: startCleaning.opacity
                text: qsTr("Cleaning Mode") + tro.emptyStr
            }
            DockButton {
                objectName: "cleanScreenButton"
                width: 100; height: 70; size: 100
                anchors.horizontalCenter: parent.horizontalCenter
                source: "images/padLockButton.svg"
                onTapped: { vki.aKeyWasPressed(); krtDisplay.showOverlay("lockScreen", true); cabinetManager.cancelSuggetCleanMode(); cop.closeMenus() }
            }
            MenuLabel { objectName: "cleanScreenLabel"; text: qsTr("Clean Screen") + tro.emptyStr }
        }
    }
}
