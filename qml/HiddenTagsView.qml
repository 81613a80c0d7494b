import QtQuick 2.15
import "widgets"

// Registered tags whose pans lie in no bin of the cabinet, and their
// deregistration (primary display).
Rectangle {
    id: htv
    color: "#a0000000"
    visible: false
    property string selectedTag: ""
    property int selectedRow: -1

    function clearSelection() { selectedRow = -1; selectedTag = "" }
    onVisibleChanged: if (!visible) clearSelection()

    MouseArea { anchors.fill: parent }
    LazyBody { source: "HiddenTagsViewBody.qml" }
}
