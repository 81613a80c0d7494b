import QtQuick 2.15

// The title band; the updater uses only the centre text.
Rectangle {
    id: header
    property alias centreText: centre.text
    property alias rightText: right.text
    property alias leftIcon: icon.source
    height: 64
    color: "#303030"

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        visible: source != ""
    }
    Text {
        id: centre
        objectName: "headerText"
        anchors.centerIn: parent
        width: 240
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: "white"
        font.pixelSize: 18
    }
    Text {
        id: right
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        color: "white"
        font.pixelSize: 24
    }
}
