import QtQuick 2.15

// One choice of a RadioButtonGroup.
Item {
    id: radio
    property bool selected: false
    property alias text: label.text
    property alias label: label
    signal touched()
    implicitWidth: picture.width + 10 + label.implicitWidth
    implicitHeight: 48

    Image {
        id: picture
        width: 40
        height: 40
        sourceSize.width: 40
        sourceSize.height: 40
        anchors.verticalCenter: parent.verticalCenter
        source: radio.selected ? "images/radioButton_selected.svg" : "images/radioButton_unselected.svg"
    }
    Text {
        id: label
        anchors.left: picture.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: radio.touched()
    }
}
