import QtQuick 2.15
import "widgets"
import QtQml.Models 2.15
import KrtDefs 1.0
import KrtUi 1.0

// The body of ServiceListView, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    Item {
        id: dock
        width: slv.portrait ? parent.width : 90
        height: slv.portrait ? 90 : parent.height
        anchors.bottom: parent.bottom
        Rectangle { anchors.fill: parent; color: uiSkin.dockAreaBackgroundColor }
        MouseArea { anchors.fill: parent }
        Grid {
            columns: slv.portrait ? 3 : 1
            DockButton { source: "images/settingsIconWhite.svg" }
            DockButton {
                objectName: "serviceCabinetsCount"
                visible: slv.primary && slv.currentPage !== null && slv.currentPage.itemName === "CabinetNamesPanel"
                source: slv.networkConnected ? "images/CircleButton.svg" : "images/RedCircleButton.svg"
                Text { anchors.centerIn: parent; font.pixelSize: 32; color: "white"; text: slv.numCabinets }
            }
            DockButton {
                objectName: "serviceReturnButton"
                source: "images/return-button-white.svg"
                enabled: !slv.editsPending
                onTapped: { vki.aKeyWasPressed(); slv.clearHaccpModified(); slv.close() }
            }
        }
        BrandLogo {
            objectName: "serviceLogo"
            pressAndHoldInterval: 5000
            onTapped: configManager.logoTapped()
            onHeld: slv.openResetConfirmation()
            height: slv.portrait ? 60 : 90
            anchors.bottom: parent.bottom
            anchors.right: slv.portrait ? parent.right : undefined
            anchors.rightMargin: 10
            anchors.bottomMargin: slv.portrait ? 15 : 0
        }
    }
    // where the pages show
    Item { id: pageArea; anchors { fill: parent; leftMargin: slv.portrait ? 0 : 90; bottomMargin: slv.portrait ? 90 : 0 } }
    Row {
        id: dots
        objectName: "pageDots"
        spacing: 8
        anchors.horizontalCenter: pageArea.horizontalCenter
        anchors.bottom: pageArea.bottom; anchors.bottomMargin: 15
        z: 950
        Repeater {
            model: Math.max(0, pages.count - 2)
            Rectangle {
                readonly property int cur: pageList.currentIndex === 0 ? pages.count - 3
                    : pageList.currentIndex === pages.count - 1 ? 0 : pageList.currentIndex - 1
                width: 12; height: 12; radius: 6
                color: index === cur ? uiSkin.pageDotsFill : uiSkin.pageDotsBorder
                border.width: index === cur ? width / 7 : 0
                border.color: uiSkin.pageDotsBorder
            }
        }
    }
    MouseArea2 {
        objectName: "pageDotsArea"
        anchors.fill: dots; anchors.margins: -15; z: 951
        onClicked: if (!slv.pageBusy) { vki.aKeyWasPressed(); chooser.visible = true }
    }
    Item {
        id: lockIcon
        objectName: "serviceLockIcon"
        width: 70; height: 80; z: 950
        anchors.left: pageArea.left; anchors.bottom: pageArea.bottom
        visible: slv.currentPage !== null && slv.currentPage.lockLevel !== 0
        enabled: slv.currentPage !== null && slv.currentPage.lockLevel > 0 && !slv.heaterTestRunning
        opacity: enabled ? 1.0 : 0.3
        Image {
            x: 15; anchors.bottom: parent.bottom; anchors.bottomMargin: 15
            sourceSize.height: 40
            source: slv.currentPage && slv.currentPage.itemLocked ? "images/lockSmallClosed.svg" : "images/lockSmallOpen.svg"
        }
        MouseArea2 { anchors.fill: parent; onClicked: slv.lockIconTapped() }
    }
    Item {
        id: chooser
        objectName: "pageChooser"
        anchors.fill: parent; z: 1000
        visible: false
        Rectangle { anchors.fill: parent; color: "#80000000"; MouseArea { anchors.fill: parent; onClicked: chooser.visible = false } }
        ShadowBox {
            anchors.horizontalCenter: parent.horizontalCenter; y: 40
            width: flow.width + 20; height: flow.height + 20
            Flow {
                id: flow
                x: 10; y: 10; spacing: 5
                width: slv.portrait ? 300 : 605
                Repeater {
                    model: chooserModel
                    NumericKeyboardButton {
                        objectName: "chooserButton" + index
                        width: 300; height: 50; labelSize: 22; label: model.label
                        onClicked: { slv.showPage(model.pos); chooser.visible = false }
                    }
                }
            }
        }
    }
}
