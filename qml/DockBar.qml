import QtQuick 2.15
import "widgets"

// The icon dock beside the holding screen: a column at the left in
// landscape, a row at the bottom in portrait.
Rectangle {
    id: dock
    property bool vertical: true
    property bool dayPartOpen: false
    readonly property int iconSize: krtDisplay.getFooterIconSize()
    readonly property bool advancedRows: cabinetManager.advancedZoneOptionsEnable && configManager.advancedZoneOptionsEnable
    signal toggleDayPart()
    signal toggleCleaning()
    signal closeCleaning()
    color: uiSkin.dockAreaBackgroundColor
    MouseArea { anchors.fill: parent }

    Grid {
        id: buttons
        columns: dock.vertical ? 1 : 20
        spacing: dock.vertical ? -5 : -10
        anchors.horizontalCenter: dock.vertical ? parent.horizontalCenter : undefined
        anchors.verticalCenter: dock.vertical ? undefined : parent.verticalCenter
        DockButton {
            objectName: "homeButton"; size: dock.iconSize; source: "images/homeWhite.svg"
            enabled: !dock.dayPartOpen
            onTapped: { vki.aKeyWasPressed(); dock.closeCleaning(); mainPanel.showHomeScreen() }
        }
        DockButton {
            objectName: "dayPartButton"; size: dock.iconSize; source: "images/dayPartSelectFendo.svg"
            visible: !dock.advancedRows
            onTapped: { vki.aKeyWasPressed(); dock.closeCleaning(); dock.toggleDayPart() }
        }
        DockButton {
            objectName: "rowOptionsButton"; size: dock.iconSize; source: "images/RowOptions.svg"
            visible: dock.advancedRows
            onTapped: { vki.aKeyWasPressed(); dock.closeCleaning(); krtDisplay.showOverlay("rowManagementPanel", true); pgMainGrid.visible = false }
        }
        DockButton {
            objectName: "lockButton"; size: dock.iconSize; source: "images/padLockButton.svg"
            visible: !cabinetManager.cleaningModeEnable; enabled: !dock.dayPartOpen
            onHeld: { vki.aKeyWasPressed(); krtDisplay.showOverlay("lockScreen", true) }
        }
        DockButton {
            objectName: "cleaningButton"; size: dock.iconSize; source: "images/cleanButton.svg"
            visible: cabinetManager.cleaningModeEnable; enabled: !dock.dayPartOpen
            onTapped: { vki.aKeyWasPressed(); dock.toggleCleaning() }
        }
        DockButton {
            objectName: "languageButton"; size: dock.iconSize; source: "images/languages.svg"
            onTapped: { vki.aKeyWasPressed(); dock.closeCleaning(); krtDisplay.stepLanguage() }
            Rectangle {
                width: parent.width * 0.9; height: 20; radius: 10
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom; anchors.bottomMargin: 15 - 12
                color: "#B0000000"; border.color: "white"; border.width: 1
                Text {
                    objectName: "languageBadge"
                    anchors.centerIn: parent; width: parent.width - 6
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    // "English(US)" and the like must fit the badge whole.
                    fontSizeMode: Text.HorizontalFit; minimumPixelSize: 8; elide: Text.ElideRight
                    font.pixelSize: 12; color: "white"
                    text: tro.getLanguageName(krtDisplay.languageIdSelect) + tro.emptyStr
                }
            }
        }
        DockButton {
            objectName: "temperatureButton"; size: dock.iconSize; source: "images/temperatureButtonIcon.svg"
            visible: cabinetManager.viewZoneTemperatureEnable
            onTapped: { vki.aKeyWasPressed(); dock.closeCleaning(); krtDisplay.toggleTempView() }
        }
        DockButton {
            objectName: "cabinetsButton"; size: dock.iconSize
            source: krtDisplay.networkConnected ? "images/CircleButton.svg" : "images/RedCircleButton.svg"
            visible: krtDisplay.showCabinetsCount
            onTapped: { vki.aKeyWasPressed(); dock.closeCleaning(); krtDisplay.showOverlay("tagsNotInCabinet", false) }
            onHeld: { dock.closeCleaning(); if (typeof nfcm !== "undefined" && nfcm) nfcm.rebuildTagsNotFoundInBins(); krtDisplay.showOverlay("tagsNotInCabinet", true) }
            Loader {
                anchors.centerIn: parent
                active: parent.visible
                sourceComponent: Text { font.pixelSize: 32; color: "white"; text: krtDisplay.numCabinets }
            }
        }
        DockButton {
            id: wifiButton
            objectName: "wifiButton"; size: dock.iconSize; source: krtDisplay.wifiPicture
            visible: !krtDisplay.showCabinetsCount && cabinetManager.iAmMaster && configManager.wifiEnabled
            onTapped: { vki.aKeyWasPressed(); dock.closeCleaning(); krtDisplay.showCabinetsFor2s() }
            mouse.onPressed: krtDisplay.factoryTestHoldStart()
            mouse.onReleased: krtDisplay.factoryTestHoldStop()
            mouse.onExited: krtDisplay.factoryTestHoldStop()
            Image {
                anchors.fill: parent; source: "images/BrokerDisconnected.svg"; sourceSize.height: parent.height * 0.64
                fillMode: Image.PreserveAspectFit; anchors.margins: 16
                visible: krtnm.wifiApConnected && configManager.iotType === "ZOR_VESK" && !configManager.iotConnected
            }
        }
        // The debug figures are made only while asked for.
        Loader {
            active: !dock.vertical && cabinetManager.uiDebug
            visible: active
            sourceComponent: Column {
                Text { text: "Q: " + krtnm.wifiLink; color: "white"; font.pixelSize: 14 }
                Text { text: "L: " + krtnm.wifiLevel; color: "white"; font.pixelSize: 14 }
                Text { text: "N: " + krtnm.wifiNoise; color: "white"; font.pixelSize: 14 }
            }
        }
    }
    Loader {
        active: cabinetManager.uiDebug && dock.vertical
        visible: active
        anchors.bottom: logo.top; anchors.horizontalCenter: parent.horizontalCenter
        sourceComponent: Text {
            horizontalAlignment: Text.AlignHCenter; font.bold: true; color: "black"
            text: cbm.sendQDepth + "\n" + cbm.sendQWaterMark
        }
    }
    BrandLogo {
        id: logo
        objectName: "dockLogo"
        anchors.bottom: dock.vertical ? parent.bottom : undefined
        anchors.horizontalCenter: dock.vertical ? parent.horizontalCenter : undefined
        anchors.right: dock.vertical ? undefined : parent.right
        anchors.verticalCenter: dock.vertical ? undefined : parent.verticalCenter
        onTapped: dock.closeCleaning()
    }
}
