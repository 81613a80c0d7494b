import QtQuick 2.15

Item {
    id: dlg
    property string theText: ""
    property string title: ""
    property int cwidth: 400
    property bool showCloseButton: true
    signal closeButtonPressed()
    anchors.fill: parent
    visible: false
    LazyBody {
        Item {
            ModalBackdrop {}
            ShadowBox {
                width: dlg.cwidth; height: 400
                anchors.centerIn: parent
                Text {
                    id: ttl
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 8
                    font.pixelSize: 18; font.bold: true; color: uiSkin.servicePageTitleFontColor
                    text: dlg.title
                }
                Flickable {
                    anchors { top: ttl.bottom; bottom: close.top; left: parent.left; right: parent.right; margins: 10 }
                    clip: true
                    contentHeight: body.height
                    Text {
                        id: body
                        width: parent.width
                        wrapMode: Text.WordWrap; textFormat: Text.StyledText
                        font.pixelSize: 18; color: uiSkin.generalFontColor
                        text: dlg.theText
                    }
                }
                NumericKeyboardButton {
                    id: close
                    width: 120; height: 48
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 20
                    visible: dlg.showCloseButton
                    label: qsTr("Close") + tro.emptyStr
                    onClicked: { dlg.visible = false; dlg.closeButtonPressed() }
                }
            }
        }
    }
}
