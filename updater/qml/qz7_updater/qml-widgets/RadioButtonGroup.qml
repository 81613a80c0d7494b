import QtQuick 2.15

// A grid of radio buttons made from a list of labels; one is selected at a time.
Item {
    id: group
    property var model: []
    property int columns: 2
    property int defaultIndex: 0
    property int selectedIndex: defaultIndex
    property int fontSize: 24
    property color textColor: "black"
    signal selectionChanged(int index)
    implicitHeight: grid.implicitHeight

    Grid {
        id: grid
        anchors.centerIn: parent
        columns: group.columns
        columnSpacing: 60
        Repeater {
            model: group.model
            RadioButton {
                objectName: group.objectName + "_" + index
                text: modelData
                label.font.pixelSize: group.fontSize
                label.color: group.textColor
                selected: index === group.selectedIndex
                onTouched: {
                    if (!group.enabled)
                        return
                    group.selectedIndex = index
                    group.selectionChanged(index)
                }
            }
        }
    }
}
