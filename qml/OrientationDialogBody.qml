import QtQuick 2.15
import "widgets"

// The body of OrientationDialog, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    MouseArea { anchors.fill: parent }
    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter; y: 5
        text: qsTranslate("OrientationDialog", "Orientation") + tro.emptyStr
        font.pixelSize: uiSkin.servicePageTitleFontSize; font.bold: true; color: uiSkin.servicePageTitleFontColor
    }
    Text {
        id: question
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom; anchors.topMargin: 50
        width: parent.width - 40; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
        text: qsTranslate("OrientationDialog", "Which way is up on the touchscreen?") + tro.emptyStr
        font.pixelSize: 16; font.bold: true; color: uiSkin.generalFontColor
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: question.bottom; anchors.topMargin: 70
        width: Math.min(500, od.width - 20); height: 70
        Repeater {
            model: od.flipWithPortrait
                   ? [ { n: "landscapeButton", img: od.arrowUpIcon, turn: 0, portrait: false },
                       { n: "portraitButton", img: "images/ArrowLeft.svg", turn: 180, portrait: true } ]
                   : [ { n: "portraitButton", img: "images/ArrowLeft.svg", turn: 0, portrait: true },
                       { n: "landscapeButton", img: od.arrowUpIcon, turn: 0, portrait: false } ]
            Rectangle {
                objectName: modelData.n
                width: parent.width / 2; height: 70
                color: ma.pressed ? od.buttonBgColorPressed : "white"
                border.color: "#909090"
                Image { anchors.centerIn: parent; source: modelData.img; sourceSize.height: 56; rotation: modelData.turn }
                MouseArea2 { id: ma; anchors.fill: parent; onClicked: od.choose(modelData.portrait) }
            }
        }
    }
    Rectangle {
        objectName: "flipButton"
        visible: !od.flipWithPortrait
        width: 70; height: 70; x: 70
        anchors.bottom: parent.bottom; anchors.bottomMargin: 70
        color: fma.pressed ? od.buttonBgColorPressed : "white"; border.color: "#909090"
        Image { anchors.centerIn: parent; source: "images/flipScreenArrow.svg"; sourceSize.height: 56 }
        MouseArea2 {
            id: fma; objectName: "flipArea"; anchors.fill: parent
            onClicked: { od.verticalFlipEnable = !od.verticalFlipEnable; cabinetManager.set_verticalFlip(od.verticalFlipEnable); vki.aKeyWasPressed() }
        }
    }
    Text {
        visible: !od.flipWithPortrait
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 20
        font.pixelSize: 16; font.bold: true; color: uiSkin.generalFontColor
        text: qsTranslate("OrientationDialog", "IP Address:") + tro.emptyStr + configManager.wifiIpAddr
    }
}
