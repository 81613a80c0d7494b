import QtQuick 2.15
import "widgets"

// The body of UpdatesListView, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    // --- layout ---
    Item {
        id: dock
        width: ulv.portrait ? parent.width : 90
        height: ulv.portrait ? 90 : parent.height
        anchors.bottom: parent.bottom
        MouseArea { anchors.fill: parent }
        DockButton {
            objectName: "updatesReturnButton"
            anchors.centerIn: parent
            source: "images/return-button-white.svg"
            onTapped: { vki.aKeyWasPressed(); ulv.close() }
        }
    }
    Rectangle {
        id: page
        objectName: "cvUsbUpdateItem"
        anchors { left: ulv.portrait ? parent.left : dock.right; right: parent.right; top: parent.top
                  bottom: ulv.portrait ? dock.top : parent.bottom }
        color: uiSkin.generalPanelBackgroundColor
        Text {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter; y: 12
            textFormat: Text.StyledText
            font.pixelSize: uiSkin.servicePageTitleFontSize; color: uiSkin.servicePageTitleFontColor
            text: qsTranslate("UpdatesListView", "<b>Carteva</b> Update") + tro.emptyStr
        }
        Rectangle {
            id: listBox
            x: 30; anchors.top: title.bottom; anchors.topMargin: 14
            width: parent.width - 60 - (ulv.portrait ? 0 : 170)
            height: ulv.portrait ? parent.height - y - 180 : parent.height - y - 30
            border.color: "#909090"; radius: 4; color: "transparent"
            ListView {
                id: files
                objectName: "updateFiles"
                anchors.fill: parent; anchors.margins: 4
                clip: true; spacing: 2
                boundsBehavior: Flickable.StopAtBounds
                model: cvp.dirContent
                delegate: Rectangle {
                    objectName: "updateFile" + index
                    width: files.width; height: 44; radius: 4
                    color: modelData === ulv.chosen ? "#a0c8ff" : "#f0f0f0"
                    Text {
                        anchors.verticalCenter: parent.verticalCenter; x: 12; width: parent.width - 24
                        elide: Text.ElideMiddle; font.pixelSize: 20; color: "black"
                        text: modelData
                    }
                    MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); ulv.chosen = modelData } }
                }
            }
            Text {
                objectName: "noFilesText"
                anchors.centerIn: parent
                visible: cvp.numOfFiles === 0
                font.pixelSize: 22; color: uiSkin.generalFontColor
                text: qsTranslate("UpdatesListView", "No Carteva files found!") + tro.emptyStr
            }
        }
        Column {
            anchors { left: ulv.portrait ? listBox.left : listBox.right; leftMargin: ulv.portrait ? 0 : 20
                      top: ulv.portrait ? listBox.bottom : listBox.top; topMargin: ulv.portrait ? 14 : 0 }
            spacing: 14
            // Holding Refresh switches between the USB stick and the local folder.
            Rectangle {
                objectName: "refreshButton"
                width: 140; height: 60; radius: 6
                color: rma.pressed ? Qt.darker(uiSkin.keyboardButtonColor, 2.0) : uiSkin.keyboardButtonColor
                border.width: ulv.localSource ? 4 : 1
                border.color: ulv.localSource ? "red" : "#909090"
                Text { anchors.centerIn: parent; font.pixelSize: 20; color: uiSkin.keyboardButtonTextColor
                       text: qsTranslate("UpdatesListView", "Refresh") + tro.emptyStr }
                MouseArea2 {
                    id: rma
                    anchors.fill: parent
                    onClicked: { vki.aKeyWasPressed(); ulv.refresh() }
                    onPressAndHold: ulv.toggleSource()
                }
            }
            Rectangle {
                objectName: "updateAcceptButton"
                width: 140; height: 60; radius: 6
                enabled: ulv.chosen !== ""
                opacity: enabled ? 1.0 : 0.4
                color: ama.pressed ? Qt.darker(uiSkin.keyboardButtonColor, 2.0) : uiSkin.keyboardButtonColor
                Image { anchors.centerIn: parent; source: "images/acceptCheckmark_noOutline.svg"; sourceSize.height: 48 }
                MouseArea2 { id: ama; anchors.fill: parent; onClicked: ulv.importChosen() }
            }
        }
        MouseArea {
            objectName: "updatesLockCover"
            anchors.fill: parent
            visible: ulv.itemLocked
            onClicked: ulv.askForPin()
        }
        Rectangle {
            anchors.fill: parent; anchors.margins: 2
            color: "transparent"; border.width: 6; border.color: "#ffda00"
            visible: ulv.lockLevel > 0 && !ulv.itemLocked
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 8
            visible: ulv.itemLocked
            font.pixelSize: 18; color: "#808080"
            text: (ulv.lockLevel > 0 ? qsTranslate("UpdatesListView", "Tap to enter the PIN") : qsTranslate("UpdatesListView", "Not available on this display")) + tro.emptyStr
        }
    }
}
