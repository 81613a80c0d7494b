import QtQuick 2.15
import "widgets"

// Keep or clear the running timers after a power cut. A button reports
// the answer first, then hides the dialog.
Item {
    id: rhd
    property string theTitle: ""
    property string theAcceptText: ""
    property string theCancelText: ""
    signal accepted()
    signal cancelled()
    anchors.fill: parent
    visible: false
    LazyBody {
        Item {
            ModalBackdrop {}
            ShadowBox {
                width: 440; height: 240; anchors.centerIn: parent
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter; y: 30
                    font.pixelSize: 24; font.bold: true; color: uiSkin.servicePageTitleFontColor
                    horizontalAlignment: Text.AlignHCenter
                    text: rhd.theTitle
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 30
                    spacing: 20
                    NumericKeyboardButton {
                        objectName: "restoreKeepButton"; width: 190; height: 90; labelSize: 18; label: rhd.theAcceptText
                        onClicked: { rhd.accepted(); rhd.visible = false }
                    }
                    NumericKeyboardButton {
                        objectName: "restoreClearButton"; width: 190; height: 90; labelSize: 18; label: rhd.theCancelText
                        onClicked: { rhd.cancelled(); rhd.visible = false }
                    }
                }
            }
        }
    }
}
