import QtQuick 2.15
import "widgets"

// The body of ConfigurationDialog, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    readonly property alias serial: serialField
    MouseArea { anchors.fill: parent }
    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter; y: 5
        font.pixelSize: uiSkin.servicePageTitleFontSize; font.bold: true; color: uiSkin.servicePageTitleFontColor
        text: qsTranslate("ConfigurationDialog", "Cabinet Configuration") + tro.emptyStr
    }
    Rectangle {
        id: listBox
        x: 20; anchors.top: title.bottom; anchors.topMargin: 10
        width: cfg.portrait ? parent.width - 40 : 300
        height: cfg.portrait ? 300 : parent.height - y - 20
        border.color: "#909090"; radius: 4; color: "transparent"
        ListView {
            id: modelList
            objectName: "modelList"
            anchors.fill: parent; anchors.margins: 4
            clip: true; spacing: 2
            boundsBehavior: Flickable.StopAtBounds
            model: cfg.models.length
            delegate: Rectangle {
                objectName: "modelRow" + index
                width: modelList.width; height: 44; radius: 4
                color: index === cfg.chosen ? "#a0c8ff" : "#f0f0f0"
                Text {
                    anchors.verticalCenter: parent.verticalCenter; x: 12
                    font.pixelSize: 22; color: "black"
                    text: cfg.models[index].model
                }
                MouseArea2 { anchors.fill: parent; onClicked: cfg.choose(index) }
            }
        }
    }
    Column {
        id: choices
        anchors { left: cfg.portrait ? parent.left : listBox.right; leftMargin: 20
                  top: cfg.portrait ? listBox.bottom : title.bottom; topMargin: 14 }
        spacing: 14
        Text {
            objectName: "chosenModel"
            font.pixelSize: 22; font.bold: true; color: uiSkin.generalFontColor
            text: cfg.chosen >= 0 ? qsTranslate("ConfigurationDialog", "Model number") + tro.emptyStr + ": " + cfg.chosenModel : ""
        }
        NumericKeyboardButton {
            objectName: "checkModelButton"
            width: 200; height: 50; labelSize: 20
            enabled: cfg.checkEnabled
            label: qsTranslate("ConfigurationDialog", "Check") + tro.emptyStr
            onClicked: cfg.check()
        }
        Column {
            objectName: "sideChoice"
            visible: cfg.armed && cfg.displays === 2
            spacing: 8
            Text { font.pixelSize: 20; color: uiSkin.generalFontColor; text: qsTranslate("ConfigurationDialog", "Select touchscreen location") + tro.emptyStr }
            Row {
                spacing: 30
                Repeater {
                    model: 2
                    // modelData: the button has an index property of its own.
                    RadioButton {
                        objectName: "side" + modelData
                        label: cfg.sideName(modelData) + tro.emptyStr
                        label_color: uiSkin.generalFontColor
                        is_selected: cfg.side === modelData
                        onClicked: { vki.aKeyWasPressed(); cfg.side = modelData }
                    }
                }
            }
        }
        FieldEditStr {
            id: serialField
            objectName: "setupSerialField"
            label: qsTranslate("ConfigurationDialog", "Serial number") + tro.emptyStr
            labelFieldWidth: 150; inputFieldWidth: 220
            editable: cfg.serialEditable
            fieldColor: editable ? "#c0c0c0" : "#e8e8e8"
        }
        NumericKeyboardButton {
            objectName: "configureButton"
            width: 200; height: 60; labelSize: 22
            enabled: cfg.armed
            label: qsTranslate("ConfigurationDialog", "Configure") + tro.emptyStr
            onClicked: cfg.configure()
        }
        Text {
            font.pixelSize: 16; color: "#808080"
            text: qsTranslate("ConfigurationDialog", "IP Address:") + tro.emptyStr + " " + configManager.wifiIpAddr
        }
    }
}
