import QtQuick 2.15

Item {
    id: dlg
    property string theText: ""
    property bool showCloseButton: true
    property bool showDisableAlarmButton: false
    signal closeButtonPressed()
    signal disableAlarmButtonPressed()
    anchors.fill: parent
    visible: false
    LazyBody {
        Item {
            ModalBackdrop {}
            ShadowBox {
                width: 400; height: 400
                anchors.centerIn: parent
                Text {
                    objectName: "messageText"
                    // The older board: a 180-high block above the middle, lines at its foot.
                    readonly property bool older: cabinetManager.olderBoard
                    width: 320; height: 180; anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: older ? undefined : parent.top
                    anchors.bottom: older ? parent.verticalCenter : buttons.top
                    anchors.topMargin: 20; anchors.bottomMargin: older ? 0 : 10
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: older ? Text.AlignBottom : Text.AlignVCenter
                    wrapMode: Text.WordWrap; textFormat: Text.StyledText
                    font.pixelSize: 18; color: uiSkin.servicePageTitleFontColor
                    text: dlg.theText
                }
                Item {
                    id: buttons
                    width: 140; height: 48
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 20
                    NumericKeyboardButton {
                        objectName: "messageCloseButton"
                        anchors.centerIn: parent
                        width: 110; height: 48; labelSize: 18
                        visible: dlg.showCloseButton
                        label: qsTr("Close") + tro.emptyStr
                        onClicked: { dlg.visible = false; dlg.closeButtonPressed() }
                    }
                    NumericKeyboardButton {
                        id: silence
                        objectName: "silenceAlarmButton"
                        anchors.centerIn: parent
                        width: 140; height: 48; labelSize: 18
                        visible: dlg.showDisableAlarmButton
                        label: qsTr("Silence Alarm") + tro.emptyStr
                        onClicked: { dlg.showDisableAlarmButton = false; dlg.disableAlarmButtonPressed() }
                    }
                }
            }
        }
    }
}
