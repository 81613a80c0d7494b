import QtQuick 2.15
import "widgets"

// Service page "Cabinet Names": this cabinet's name and index, kept until
// accepted, and the names of the cabinets heard on the network (red while
// one is silent). Names come from the network and are shown as plain text.
GenericSettingsItem {
    id: cnp
    property int nameIndex: 0
    property int cabIndex: 0 // 0-9, shown as 1-10
    readonly property bool changed: nameIndex !== configManager.getCabinetNameIndex()
                                    || cabIndex !== configManager.getCabinetIndex()
    property int revision: 0
    itemModified: revision >= 0 && changed
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property var names: cabinetManager.iAmMaster && typeof krtnm_namesModel !== "undefined" ? krtnm_namesModel : null

    function load() {
        nameIndex = Math.max(0, Math.min(1, configManager.getCabinetNameIndex()))
        cabIndex = Math.max(0, Math.min(9, configManager.getCabinetIndex()))
        revision++
    }
    function accept() {
        if (!itemModified) return
        vki.aKeyWasPressed()
        configManager.setCabinetIndex(cabIndex)
        configManager.setCabinetNameIndex(nameIndex)
        configManager.saveConfigFile()
        load()
    }
    Component.onCompleted: load()
    onItemLockedChanged: if (itemLocked) load()

    Column {
        id: own
        x: 30; y: 48
        spacing: 2
        Text { height: 30; verticalAlignment: Text.AlignVCenter; font.pixelSize: 22; font.bold: true; color: uiSkin.generalFontColor
               text: qsTr("This Cabinet's Name") + tro.emptyStr }
        RadioButton { objectName: "nameReserve"; width: 300; height: 60; label_font_size: 22
                      label: qsTr("Reserve Cabinet") + tro.emptyStr; label_color: uiSkin.generalFontColor
                      is_selected: cnp.nameIndex === 0; onClicked: { vki.aKeyWasPressed(); cnp.nameIndex = 0 } }
        RadioButton { objectName: "namePointOfUse"; width: 300; height: 60; label_font_size: 22
                      label: qsTr("Point-of-Use Cabinet") + tro.emptyStr; label_color: uiSkin.generalFontColor
                      is_selected: cnp.nameIndex === 1; onClicked: { vki.aKeyWasPressed(); cnp.nameIndex = 1 } }
        Item { width: 1; height: 8 }
        Text { height: 30; verticalAlignment: Text.AlignVCenter; font.pixelSize: 22; font.bold: true; color: uiSkin.generalFontColor
               text: qsTr("This Cabinet's Index") + tro.emptyStr }
        Row {
            spacing: 8
            NumericKeyboardButton { objectName: "indexDown"; width: 64; height: 60; label: "-"; labelSize: 28
                                    onClicked: cnp.cabIndex = Math.max(0, cnp.cabIndex - 1) }
            Text { objectName: "indexText"; width: 80; horizontalAlignment: Text.AlignHCenter
                   anchors.verticalCenter: parent.verticalCenter; font.pixelSize: 26; color: uiSkin.generalFontColor
                   text: cnp.cabIndex + 1 }
            NumericKeyboardButton { objectName: "indexUp"; width: 64; height: 60; label: "+"; labelSize: 28
                                    onClicked: cnp.cabIndex = Math.min(9, cnp.cabIndex + 1) }
        }
    }
    Column {
        x: cnp.portrait ? 30 : 360
        y: cnp.portrait ? own.y + own.height + 20 : 48
        width: cnp.portrait ? cnp.width - 60 : cnp.width - 390
        visible: cnp.names !== null
        spacing: 4
        Text { height: 30; verticalAlignment: Text.AlignVCenter; font.pixelSize: 22; font.bold: true; color: uiSkin.generalFontColor
               text: qsTr("All Cabinet Names") + tro.emptyStr }
        Rectangle {
            width: parent.width; height: cnp.portrait ? 200 : 270
            color: "transparent"; border.color: "#808080"; border.width: 1; radius: 4
            ListView {
                objectName: "cabinetNamesList"
                anchors.fill: parent; anchors.margins: 6
                clip: true
                model: cnp.names
                delegate: Text {
                    width: ListView.view.width; height: 36
                    verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
                    textFormat: Text.PlainText
                    font.pixelSize: 22
                    color: model.warn ? "red" : uiSkin.generalFontColor
                    text: model.name
                }
            }
        }
    }
    AcceptCancelItem {
        objectName: "cabinetNameButtons"
        anchors.right: parent.right; anchors.rightMargin: 30
        anchors.bottom: parent.bottom; anchors.bottomMargin: 40
        acceptEnabled: cnp.itemModified
        opacity: cnp.itemModified ? 1.0 : 0.4
        onUserAccepted: cnp.accept()
        onUserCancelled: cnp.load()
    }
}
