import QtQuick 2.15
import "widgets"

// A labelled choice among a few texts, one key each.
Item {
    id: c
    property string label: ""
    property var choices: []
    property var shownChoices: choices
    property string value: ""
    property int labelWidth: width * 0.45
    width: parent ? parent.width : 300
    height: 64
    Text {
        width: c.labelWidth - 10; height: parent.height
        verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap; maximumLineCount: 2
        fontSizeMode: Text.Fit; minimumPixelSize: 16; font.pixelSize: 20
        color: uiSkin.servicePageTitleFontColor
        text: c.label
    }
    Row {
        x: c.labelWidth; spacing: 4
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: c.choices
            MenuEditKey {
                objectName: "choice_" + modelData
                width: (c.width - c.labelWidth - 4 * (c.choices.length - 1)) / c.choices.length; height: 60
                labelSize: 18
                color: c.value === modelData ? "#2060c0" : uiSkin.keyboardButtonColor
                textColor: c.value === modelData ? "white" : uiSkin.keyboardButtonTextColor
                label: c.shownChoices[index]
                onClicked: c.value = modelData
            }
        }
    }
}
