import QtQuick 2.15
import "widgets"

// Base of every service page: lock state, pending-edit frame, PIN request.
Rectangle {
    id: gsi
    property string itemName: ""
    property int lockLevel: 0
    property bool itemLocked: false
    property int unlockedLevel: 0
    property bool itemModified: false
    property bool itemActive: false
    property bool allowInteraction: false
    property bool scrollActive: false
    property bool itemInitialized: false
    property string pageTitle: ""
    property string chooserName: ""
    signal askForPinPad()
    function initialize() { itemInitialized = true }
    width: cabinetManager.orientationPortrait ? 480 : 710
    height: cabinetManager.orientationPortrait ? 710 : 480
    color: uiSkin.generalPanelBackgroundColor
    Text {
        id: titleText
        objectName: "pageTitle"
        visible: gsi.pageTitle !== ""
        anchors.horizontalCenter: parent.horizontalCenter; y: 12
        text: gsi.pageTitle
        font.pixelSize: uiSkin.servicePageTitleFontSize; font.bold: true; color: uiSkin.servicePageTitleFontColor
    }
    MouseArea {
        objectName: "lockCover"
        anchors.fill: parent
        z: gsi.allowInteraction ? -1 : 900
        visible: gsi.itemLocked
        onClicked: function(m) { if (gsi.lockLevel > 0 && m.x < width - 4) gsi.askForPinPad() }
    }
    Rectangle {
        anchors.fill: parent; anchors.margins: 2; z: 901
        color: "transparent"; border.width: 6
        border.color: gsi.itemModified ? "red" : "#ffda00"
        visible: gsi.lockLevel > 0 && !gsi.itemLocked
    }
}
