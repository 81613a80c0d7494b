import QtQuick 2.15

// A question with up to two answers over a dimmed screen.
Item {
    id: dialog
    property alias text: message.text
    property string optionA: ""
    property string optionB: ""
    signal optionASelected()
    signal optionBSelected()
    visible: false

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.3
    }
    MouseArea {
        anchors.fill: parent // swallows touches
    }
    Rectangle {
        id: panel
        width: 400
        height: 400
        anchors.centerIn: parent
        color: "white"
        Text {
            id: message
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 20
            anchors.bottom: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 18
            color: "#646464"
        }
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 30
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20
            PushButton {
                objectName: "optionA"
                width: 160
                height: 48
                text: dialog.optionA
                visible: dialog.optionA !== ""
                onClicked: dialog.optionASelected()
            }
            PushButton {
                objectName: "optionB"
                width: 160
                height: 48
                text: dialog.optionB
                visible: dialog.optionB !== ""
                onClicked: dialog.optionBSelected()
            }
        }
    }
}
