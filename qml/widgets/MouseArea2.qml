import QtQuick 2.15

// A touch area that outlines itself while the cabinet's UI debugging is on;
// the outline is made only then, so the many areas of a screen cost one item each.
MouseArea {
    id: area
    property Item debugFrame: null
    readonly property bool debugShown: enabled && cabinetManager.uiDebug === true
    function updateDebugFrame() {
        if (debugShown && debugFrame === null)
            debugFrame = Qt.createComponent("DebugFrame.qml").createObject(area)
        if (debugFrame !== null)
            debugFrame.visible = debugShown
    }
    onDebugShownChanged: updateDebugFrame()
    Component.onCompleted: if (debugShown) updateDebugFrame()
}
