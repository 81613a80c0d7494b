import QtQuick 2.15
import "widgets"

// Row management: the options of every zone of this display, laid out as
// the holding screen lays out the zones. The shell shows the holding
// screen again when this closes.
Rectangle {
    id: zap
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property var zones: cabinetManager.zonesModelList ? cabinetManager.zonesModelList : []
    readonly property int columns: Math.max(1, cabinetManager.zonesPerRow > 0 ? cabinetManager.zonesPerRow : 1)
    readonly property int rows: Math.max(1, Math.ceil(zones.length / columns))
    color: uiSkin.dockAreaBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }

    function close() { vki.aKeyWasPressed(); zap.visible = false }

    LazyBody { source: "ZoneAdvancedOptionsPanelBody.qml" }
}
