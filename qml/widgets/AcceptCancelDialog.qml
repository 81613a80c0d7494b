import QtQuick 2.15

Item {
    id: dlg
    property string theTitle: ""
    property string theText: ""
    signal accepted()
    signal cancelled()
    anchors.fill: parent
    visible: false
    LazyBody {
        Item {
            ModalBackdrop {}
            ShadowBox {
                id: box
                width: 400; height: 400
                anchors.centerIn: parent
                Text {
                    objectName: "acceptCancelTitle"
                    width: 320; anchors.horizontalCenter: parent.horizontalCenter
                    y: 16
                    horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                    font.pixelSize: 20; font.bold: true; color: "#646464"
                    text: dlg.theTitle
                }
                Text {
                    objectName: "acceptCancelText"
                    width: parent.width - 10; anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.verticalCenter
                    horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                    font.pixelSize: 18; color: "#646464"
                    text: dlg.theText
                }
                AcceptCancelItem {
                    objectName: "acceptCancelBar"
                    width: 300; anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 20
                    onUserAccepted: { dlg.visible = false; dlg.accepted() }
                    onUserCancelled: { dlg.visible = false; dlg.cancelled() }
                }
            }
        }
    }
}
