import QtQuick 2.15
import "widgets"

// Confirms the configuration chosen at first start.
Item {
    id: ccd
    property string theText: ""
    property string serialNumber: ""
    property string modelNumber: ""
    property bool doubleSided: false
    property int selectedDisaplySide: 0
    signal accepted()
    signal cancelled()
    anchors.fill: parent
    visible: false
    ModalBackdrop {}
    ShadowBox {
        width: 400; height: 300; anchors.centerIn: parent
        Text {
            width: 340; anchors.horizontalCenter: parent.horizontalCenter; y: 60
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            font.pixelSize: 20; color: uiSkin.servicePageTitleFontColor; text: ccd.theText
        }
        AcceptCancelItem {
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            onUserAccepted: { ccd.visible = false; ccd.accepted() }
            onUserCancelled: { ccd.visible = false; ccd.cancelled() }
        }
    }
}
