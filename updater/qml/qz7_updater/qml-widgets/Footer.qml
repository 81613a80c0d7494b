import QtQuick 2.15

// The brand band: a column on the left in landscape, a band at the bottom in portrait.
Rectangle {
    id: footer
    property bool portrait: false
    signal returnPressed()
    color: "#003874"

    Item {
        id: returnArea
        objectName: "returnButton"
        width: 90
        height: 90
        anchors.left: parent.left
        anchors.top: parent.top
        Image {
            anchors.centerIn: parent
            width: 64
            height: 64
            sourceSize.width: 64
            sourceSize.height: 64
            source: "../images/common/return-button-white.svg"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: footer.returnPressed()
        }
    }
    Image {
        width: 64
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 64
        source: "../images/common/glimra-logo-white.svg"
        anchors.horizontalCenter: footer.portrait ? undefined : parent.horizontalCenter
        anchors.bottom: footer.portrait ? undefined : parent.bottom
        anchors.bottomMargin: 13
        anchors.right: footer.portrait ? parent.right : undefined
        anchors.rightMargin: 13
        anchors.verticalCenter: footer.portrait ? parent.verticalCenter : undefined
    }
}
