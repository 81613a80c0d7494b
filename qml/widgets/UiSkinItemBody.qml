import QtQuick 2.15
import KrtUi 1.0

// The body of UiSkinItem, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.5; MouseArea { anchors.fill: parent } }
    ShadowBox {
        id: panel
        anchors.fill: parent; anchors.margins: 50; shadowGrow: 12
        Text {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter; y: 30
            text: qsTranslate("UiSkinItem", "UI customization") + tro.emptyStr
            font.pixelSize: uiSkin.servicePageTitleFontSize; color: uiSkin.servicePageTitleFontColor
        }
        ListView {
            id: list
            objectName: "skinList"
            anchors { top: title.bottom; topMargin: 30; left: parent.left; right: parent.right; leftMargin: 30; rightMargin: 30 }
            // whole rows only, so no entry shows cut in half
            height: Math.max(32, Math.floor((bar.y - 15 - y + 15) / 47) * 47 - 15)
            clip: true; spacing: 15; boundsBehavior: Flickable.StopAtBounds
            model: skinModel
            delegate: Item {
                width: list.width - 14; height: 32
                Text { anchors.verticalCenter: parent.verticalCenter; text: model.label; font.pixelSize: 18; color: uiSkin.generalFontColor }
                Rectangle {
                    visible: model.type === "color"
                    anchors.right: parent.right; width: 80; height: 32
                    color: model.value; border.color: "gray"; border.width: 2
                    MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); skinEditor.editEntry(index) } }
                }
                Text {
                    id: num
                    visible: model.type === "int"
                    anchors.right: parent.right; anchors.rightMargin: 20; anchors.verticalCenter: parent.verticalCenter
                    text: model.value; font.pixelSize: 18; font.bold: true; color: uiSkin.generalFontColor
                    MouseArea2 { anchors.fill: parent; anchors.leftMargin: -30; onClicked: { vki.aKeyWasPressed(); skinEditor.editEntry(index) } }
                }
            }
        }
        Rectangle {
            anchors.left: list.right; anchors.leftMargin: -10; y: list.y + list.visibleArea.yPosition * list.height
            width: 10; height: list.visibleArea.heightRatio * list.height; color: "gray"; radius: 4
            visible: list.visibleArea.heightRatio < 0.98
        }
        AcceptCancelItem {
            id: bar
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            onUserAccepted: { skinEditor.visible = false; skinEditor.commitSkinChanges() }
            onUserCancelled: skinEditor.visible = false
        }
    }
}
