import QtQuick 2.15
import "widgets"

// The body of HiddenTagsView, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    BorderImage {
        id: panel
        objectName: "hiddenTagsPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 50
        width: header.width + 40
        height: parent.height - 100
        source: "widgets/images/NumericKeyboardInputBackground.png"
        border { left: 17; top: 17; right: 17; bottom: 17 }

        Image {
            x: 15; y: 15
            source: "images/closeX.png"
            MouseArea { anchors.fill: parent; anchors.margins: -15; onClicked: htv.visible = false }
        }
        Text {
            objectName: "hiddenTagsTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            font.pixelSize: 20; font.bold: true
            color: uiSkin.servicePageTitleFontColor
            text: qsTranslate("HiddenTagsView", "Tags Not Found In Bins") + tro.emptyStr
        }
        Row {
            id: header
            x: 20; y: 60
            Text { width: 150; font.pixelSize: 18; color: uiSkin.servicePageTitleFontColor; text: qsTranslate("HiddenTagsView", "Tag #") + tro.emptyStr }
            Text { width: 60; font.pixelSize: 18; color: uiSkin.servicePageTitleFontColor; text: qsTranslate("HiddenTagsView", "Bin #") + tro.emptyStr }
            Text { width: 200; font.pixelSize: 18; color: uiSkin.servicePageTitleFontColor; text: qsTranslate("HiddenTagsView", "Product") + tro.emptyStr }
        }
        Rectangle { x: 20; y: header.y + header.height + 2; width: header.width; height: 1; color: "#505050" }
        ListView {
            id: list
            objectName: "hiddenTagsList"
            x: 20; y: header.y + header.height + 10
            width: header.width
            height: panel.height - y - 90
            spacing: 20
            clip: true
            Component.onCompleted: if (cabinetManager.iAmMaster && typeof nfcm !== "undefined" && nfcm) model = nfcm.tagBinModel
            delegate: Rectangle {
                objectName: "hiddenTagRow" + index
                width: list.width; height: 24
                readonly property bool selected: htv.selectedRow === index
                color: selected ? "#505050" : "transparent"
                Row {
                    // A whole 64-bit number in the column: the text shrinks rather than overflow.
                    Text { width: 150; height: 24; font.pixelSize: 18; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
                           verticalAlignment: Text.AlignVCenter; color: selected ? "white" : uiSkin.servicePageTitleFontColor; text: tagnum }
                    Text { width: 60; font.pixelSize: 18; color: selected ? "white" : uiSkin.servicePageTitleFontColor; text: binNum }
                    Text { width: 200; font.pixelSize: 18; color: selected ? "white" : uiSkin.servicePageTitleFontColor; text: prodName; elide: Text.ElideRight }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        if (htv.selectedRow === index) { htv.clearSelection(); return }
                        htv.selectedRow = index
                        htv.selectedTag = "0x" + tagnum
                    }
                }
            }
        }
        NumericKeyboardButton {
            objectName: "deregisterTagButton"
            visible: htv.selectedRow >= 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            width: 180; height: 48; labelSize: 18
            label: qsTranslate("HiddenTagsView", "De-Register Tag") + tro.emptyStr
            onClicked: { nfcm.removeHiddenTag(htv.selectedTag); htv.clearSelection() }
        }
    }
    Timer {
        interval: 1000; repeat: true
        running: htv.visible && htv.selectedRow < 0
        onTriggered: if (typeof nfcm !== "undefined" && nfcm) nfcm.rebuildTagsNotFoundInBins()
    }
}
