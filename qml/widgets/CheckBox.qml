import QtQuick 2.15

Item {
    id: cb
    property string label: ""
    property string label_font: "Arial Unicode MS"
    property int label_font_size: height / 2
    property color label_color: "silver"
    property int label_style: Text.Normal
    property color label_style_color: "white"
    property string normal_image: "images/checkBox_unchecked.svg"
    property string pressed_image: "images/checkBox_checked.svg"
    property bool is_checked: false
    signal checked()
    signal unchecked()
    implicitWidth: row.width
    height: Math.max(36, lbl.implicitHeight)
    opacity: enabled ? 1.0 : 0.6
    Row {
        id: row
        spacing: 8
        height: parent.height
        Image {
            height: cb.height; width: height
            sourceSize.height: height
            source: cb.is_checked ? cb.pressed_image : cb.normal_image
        }
        Text {
            id: lbl
            width: Math.max(0, Math.min(implicitWidth, (cb.width > 0 ? cb.width : 1000) - cb.height - 8))
            anchors.verticalCenter: parent.verticalCenter
            // A long translation takes a second line, then shrinks a little, before it is cut.
            height: cb.height; verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap; maximumLineCount: 2
            elide: Text.ElideRight; fontSizeMode: Text.Fit; minimumPixelSize: Math.min(16, font.pixelSize)
            text: cb.label
            font.family: cb.label_font; font.pixelSize: Math.max(8, cb.label_font_size)
            color: cb.label_color; style: cb.label_style; styleColor: cb.label_style_color
        }
    }
    MouseArea2 {
        anchors.fill: row
        onClicked: { vki.aKeyWasPressed(); if (cb.is_checked) cb.unchecked(); else cb.checked() }
    }
}
