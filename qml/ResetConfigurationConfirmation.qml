import QtQuick 2.15
import "widgets"

// Asks before the cabinet configuration is reset.
Item {
    id: rcc
    signal accepted()
    signal cancelled()
    anchors.fill: parent
    ModalBackdrop {}
    ShadowBox {
        width: 400; height: 300; anchors.centerIn: parent
        Text {
            width: 340; anchors.horizontalCenter: parent.horizontalCenter; y: 60
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            font.pixelSize: 20; color: uiSkin.servicePageTitleFontColor
            text: qsTr("Reset the cabinet configuration?") + tro.emptyStr
        }
        AcceptCancelItem {
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            onUserAccepted: rcc.accepted()
            onUserCancelled: rcc.cancelled()
        }
    }
}
