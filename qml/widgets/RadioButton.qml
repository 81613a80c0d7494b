import QtQuick 2.15

Item {
    id: rb
    property string label: ""
    property string label_font: "Arial Unicode MS"
    property int label_font_size: 24
    property color label_color: "#323332"
    property int label_style: Text.Normal
    property color label_style_color: "white"
    property string normal_image: "images/radioButton_unselected.svg"
    property string pressed_image: "images/radioButton_selected.svg"
    property bool is_selected: false
    property int index: -1
    readonly property bool is_checked: is_selected
    signal selected(int index)
    signal clicked()
    height: 32
    width: row.width + 8
    opacity: enabled ? 1.0 : 0.6
    onClicked: { is_selected = true; selected(index) }
    Row {
        id: row
        spacing: 4
        anchors.verticalCenter: parent.verticalCenter
        Image {
            width: rb.height - 2; height: width; sourceSize.height: height
            source: rb.is_selected ? rb.pressed_image : rb.normal_image
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: rb.label
            font.family: rb.label_font; font.pixelSize: rb.label_font_size
            color: rb.label_color; style: rb.label_style; styleColor: rb.label_style_color
        }
    }
    MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); rb.clicked() } }
}
