import QtQuick 2.15

Item {
    id: bar
    property string cancelIcon: "images/xRed_noOutline.svg"
    property string acceptIcon: "images/acceptCheckmark_noOutline.svg"
    property string buttonBgColor: uiSkin.keyboardButtonColor
    property string buttonBgColorPressed: Qt.darker(buttonBgColor, 2.0)
    property int buttonsWidth: 100
    property bool acceptEnabled: true
    signal userCancelled()
    signal userAccepted()
    width: 300; height: 60
    opacity: enabled ? 1.0 : 0.4
    Rectangle {
        objectName: "cancelButton"
        width: bar.buttonsWidth; height: bar.height; radius: 6
        color: cma.pressed ? bar.buttonBgColorPressed : bar.buttonBgColor
        Image { anchors.centerIn: parent; source: bar.cancelIcon; sourceSize.height: Math.min(48, bar.height - 8) }
        MouseArea2 { id: cma; anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); bar.userCancelled() } }
    }
    Rectangle {
        objectName: "acceptButton"
        anchors.right: parent.right
        width: bar.buttonsWidth; height: bar.height; radius: 6
        opacity: bar.acceptEnabled ? 1.0 : 0.4
        color: ama.pressed ? bar.buttonBgColorPressed : bar.buttonBgColor
        Image { anchors.centerIn: parent; source: bar.acceptIcon; sourceSize.height: Math.min(48, bar.height - 8) }
        MouseArea2 {
            id: ama; anchors.fill: parent; enabled: bar.acceptEnabled
            onClicked: { vki.aKeyWasPressed(); bar.userAccepted() }
        }
    }
}
