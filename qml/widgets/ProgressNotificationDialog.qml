import QtQuick 2.15

Item {
    id: dlg
    property string theText: ""
    property int percentComplete: 0
    property bool waitIndicator: false
    readonly property bool portrait: cabinetManager.orientationPortrait
    anchors.fill: parent
    visible: false
    LazyBody {
        Item {
            ModalBackdrop {}
            Rectangle {
                anchors.fill: parent; anchors.margins: 50
                radius: 12; color: uiSkin.dialogBackgroundColor
                border.color: "#909090"; border.width: 2
            }
            Text {
                objectName: "progressText"
                width: dlg.portrait ? 320 : 420
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; textFormat: Text.StyledText
                font.pixelSize: 20; font.bold: true; color: uiSkin.generalFontColor
                text: dlg.theText
            }
            Rectangle {
                id: bar
                width: dlg.portrait ? 360 : 460; height: 36; radius: 18
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height / 2 + 20
                color: "transparent"; border.color: "#646464"; border.width: 4
                Item {
                    id: inner
                    anchors.fill: parent; anchors.margins: 4
                    clip: dlg.waitIndicator
                    Rectangle {
                        objectName: "progressFill"
                        visible: !dlg.waitIndicator
                        height: inner.height; radius: height / 2; color: "#646464"
                        width: inner.height + (inner.width - inner.height) * Math.max(0, Math.min(100, dlg.percentComplete)) / 100
                    }
                    Rectangle {
                        id: pill
                        visible: dlg.waitIndicator
                        height: inner.height; width: height * 3; radius: height / 2; color: "#646464"
                        NumberAnimation on x {
                            running: dlg.visible && dlg.waitIndicator
                            from: -pill.width; to: inner.width; duration: 3000; loops: Animation.Infinite
                        }
                    }
                }
            }
            Text {
                objectName: "progressPercent"
                anchors.top: bar.bottom; anchors.topMargin: 20
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !dlg.waitIndicator
                font.pixelSize: 18; color: uiSkin.generalFontColor
                text: dlg.percentComplete + "%"
            }
        }
    }
}
