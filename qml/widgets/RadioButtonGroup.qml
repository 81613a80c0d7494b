import QtQuick 2.15

Item {
    id: grp
    property var model
    property int columns: 2
    property int rows: 2
    property int column_spacing: 12
    property int default_index: -1
    property int selected_index: -1
    property color label_color: "black"
    property int label_font_size: 24
    signal selectionChanged(int index)
    implicitWidth: grid.width; implicitHeight: grid.height
    function setSelection(i) {
        for (var k = 0; k < rep.count; ++k)
            rep.itemAt(k).is_selected = false
        if (i >= 0 && i < rep.count) {
            rep.itemAt(i).is_selected = true
            selected_index = i
        }
    }
    onSelectionChanged: function(i) { setSelection(i) }
    Component.onCompleted: {
        for (var k = 0; k < rep.count; ++k) {
            rep.itemAt(k).is_selected = false
            rep.itemAt(k).index = k
        }
        if (default_index >= 0 && default_index < rep.count)
            rep.itemAt(default_index).is_selected = true
    }
    Grid {
        id: grid
        columns: grp.columns; rows: grp.rows
        spacing: grp.column_spacing
        Repeater {
            id: rep
            model: grp.model
            RadioButton {
                objectName: "radio" + model.index
                label: model.label
                label_color: grp.label_color
                label_font_size: grp.label_font_size
                onSelected: function(i) { grp.selectionChanged(i) }
            }
        }
    }
}
