import QtQuick 2.15
import "widgets"

// The body of HomeScreen, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    MouseArea { anchors.fill: parent }
    Item {
        id: dock
        width: home.portrait ? parent.width : 90
        height: home.portrait ? 90 : parent.height
        anchors.bottom: parent.bottom
        Image { width: 90; height: 90; source: "images/homeClear.svg"; sourceSize.width: 64; fillMode: Image.Pad
                anchors.verticalCenter: home.portrait ? parent.verticalCenter : undefined }
        BrandLogo {
            anchors.bottom: home.portrait ? undefined : parent.bottom
            anchors.right: home.portrait ? parent.right : undefined
            anchors.verticalCenter: home.portrait ? parent.verticalCenter : undefined
        }
    }
    Rectangle {
        id: area
        objectName: "homeMenuArea"
        anchors { left: home.portrait ? parent.left : dock.right; right: parent.right; top: parent.top
                  bottom: home.portrait ? dock.top : parent.bottom; margins: 2 }
        color: uiSkin.generalPanelBackgroundColor
        Rectangle { anchors.centerIn: parent; width: parent.width * 0.6; height: 2; color: "black" }
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.verticalCenter; anchors.bottomMargin: 20; width: 2; height: Math.min(137, parent.height / 2 - 30); color: "black" }
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.verticalCenter; anchors.topMargin: 20; width: 2; height: Math.min(137, parent.height / 2 - 30); color: "black" }
        Repeater {
            model: [
                { n: "pressAndGoTile", img: "images/pressAndGo.svg", label: QT_TRANSLATE_NOOP("HomeScreen", "Holding"), r: 0, c: 0 },
                { n: "cookbookTile", img: "images/cookbook.svg", label: QT_TRANSLATE_NOOP("HomeScreen", "Products"), r: 0, c: 1 },
                { n: "usbTile", img: "images/usbIcon.svg", label: QT_TRANSLATE_NOOP("HomeScreen", "Menu Import"), r: 1, c: 0 },
                { n: "settingsTile", img: "images/settings.svg", label: QT_TRANSLATE_NOOP("HomeScreen", "Settings"), r: 1, c: 1 } ]
            Item {
                objectName: modelData.n
                x: modelData.c * area.width / 2; y: modelData.r * area.height / 2
                width: area.width / 2; height: area.height / 2
                Column {
                    spacing: 6
                    anchors { margins: 20 }
                    anchors.right: modelData.c === 0 ? parent.right : undefined
                    anchors.left: modelData.c === 1 ? parent.left : undefined
                    anchors.bottom: modelData.r === 0 ? parent.bottom : undefined
                    anchors.top: modelData.r === 1 ? parent.top : undefined
                    anchors.bottomMargin: 10; anchors.topMargin: 10
                    Image { anchors.horizontalCenter: parent.horizontalCenter; source: modelData.img; sourceSize.height: Math.min(110, area.height / 2 - 60) }
                    Text { anchors.horizontalCenter: parent.horizontalCenter; text: qsTranslate("HomeScreen", modelData.label) + tro.emptyStr
                           font.pixelSize: 20; font.bold: true; color: uiSkin.dockAreaBackgroundColor }
                }
                MouseArea2 {
                    anchors.fill: parent
                    onClicked: home.tileTapped(index)
                }
            }
        }
    }
}
