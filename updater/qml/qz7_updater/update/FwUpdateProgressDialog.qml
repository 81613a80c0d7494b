import QtQuick 2.15

// A progress panel: title, bar with its percentage, a line below.
Rectangle {
    id: dialog
    property alias title: titleText.text
    property real progress: 0     // 0 to 1
    property alias barText: barLabel.text
    property alias line: lineText.text
    height: 140
    color: "white"

    MouseArea {
        anchors.fill: parent // swallows touches
    }
    Text {
        id: titleText
        anchors.top: parent.top
        anchors.topMargin: 8
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.RichText
        font.pixelSize: 18
        font.bold: true
        color: "#303030"
    }
    Rectangle {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        anchors.top: titleText.bottom
        anchors.topMargin: 8
        height: 43
        radius: 4
        color: "#4d4a4a"
        Rectangle {
            objectName: "barFill"
            anchors.left: parent.left
            anchors.leftMargin: 2
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - 4
            radius: 4
            width: 10 + Math.max(0, Math.min(1, dialog.progress)) * (bar.width - 14)
            color: "#8080ff"
        }
        Text {
            id: barLabel
            anchors.centerIn: parent
            color: "white"
            font.pixelSize: 18
        }
    }
    Text {
        id: lineText
        anchors.top: bar.bottom
        anchors.topMargin: 6
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 12
        font.bold: true
        visible: text !== ""
    }
}
