import QtQuick 2.15
import "../qml-widgets"

// One part of the package: its description and a tick box.
Rectangle {
    id: row
    property alias description: text.text
    property alias ticked: box.isChecked
    property bool touchable: true
    height: 75
    color: "#e0e0e0"

    Text {
        id: text
        anchors.left: parent.left
        anchors.right: box.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 5
        wrapMode: Text.WordWrap
        textFormat: Text.RichText
        color: "black"
        font.pixelSize: 18
    }
    CheckBox {
        id: box
        width: 40
        height: 40
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        enabled: row.touchable
        uncheckedImage: "../images/common/checkBox_unchecked.svg"
        checkedImage: "../images/common/checkBox_checked.svg"
    }
}
