import QtQuick 2.15
import "widgets"

// Utilities page: offers the USB import/export dialog to service levels.
GenericSettingsItem {
    id: page
    property var filesDialog: null
    function openFiles() {
        var c = Qt.createComponent("FilesImportExportItem.qml")
        filesDialog = c.createObject(settingsPanel, { z: 10000, visible: true })
        filesDialog.closeButtonPressed.connect(function() { filesDialog.destroy(); filesDialog = null })
    }
    NumericKeyboardButton {
        objectName: "filesImportExportButton"
        anchors.centerIn: parent
        width: 300; height: 60; labelSize: 20
        visible: !page.itemLocked && page.unlockedLevel >= 2 && page.unlockedLevel <= 4
        label: qsTr("Files Import/Export") + tro.emptyStr
        onClicked: page.openFiles()
    }
    Text {
        anchors.centerIn: parent; visible: page.itemLocked
        font.pixelSize: 18; color: "#808080"
        text: qsTr("Tap to enter the PIN") + tro.emptyStr
    }
}
