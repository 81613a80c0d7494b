import QtQuick 2.15

// Horizontal tab strip over a model of `label` rows.
Row {
    id: tabs
    property var model
    property int activeIndex: 0
    spacing: 2
    Repeater {
        model: tabs.model
        Rectangle {
            objectName: "tab" + index
            width: Math.max(110, t.implicitWidth + 30); height: 44
            radius: 6
            color: index === tabs.activeIndex ? uiSkin.generalPanelBackgroundColor : uiSkin.keyboardButtonColor
            border.color: "#808080"
            Text { id: t; anchors.centerIn: parent; text: model.label; font.pixelSize: 18
                   font.bold: index === tabs.activeIndex; color: uiSkin.generalFontColor }
            MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); tabs.activeIndex = index } }
        }
    }
}
