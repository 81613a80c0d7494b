import QtQuick 2.15
import "widgets"

// One labelled value of the menu editor's dialogs: the label on the left, the
// value in a box that is a key of its own.
Item {
    id: f
    property string label: ""
    property string value: ""
    property int labelWidth: width * 0.45
    signal tapped()
    width: parent ? parent.width : 300
    height: 64
    Text {
        objectName: "fieldLabel"
        width: f.labelWidth - 10; height: parent.height
        verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; maximumLineCount: 2
        fontSizeMode: Text.Fit; minimumPixelSize: 16; font.pixelSize: 20
        color: uiSkin.servicePageTitleFontColor
        text: f.label
    }
    Rectangle {
        objectName: "fieldBox"
        x: f.labelWidth; width: parent.width - f.labelWidth; height: 60
        anchors.verticalCenter: parent.verticalCenter
        radius: 6; color: "white"; border.width: 2; border.color: ma.pressed ? "#2060c0" : "#808080"
        Text {
            objectName: "fieldValue"
            anchors.fill: parent; anchors.margins: 8
            verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
            font.pixelSize: 20; color: "black"
            text: f.value
        }
        MouseArea2 { id: ma; anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); f.tapped() } }
    }
}
