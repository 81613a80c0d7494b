import QtQuick 2.15
import "widgets"

// A pick list of products (and groups): each row its position and name; rows
// the filter refuses are dimmed and take no touch. The rule is menuManager's.
ListView {
    id: plv
    property bool filtersActive: true
    property string lowerTempFilter: ""
    property string upperTempFilter: ""
    property real panSizeFilter: 0
    property bool fitMatching: false
    property string lidTypeFilter: ""
    property int fanSpeedFilter: 0
    property bool tempRange: false
    property int pickedRow: -1
    property int rowHeight: 60
    signal rowPicked(int row)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: -1
    function filterMap() {
        return { lowerTemp: lowerTempFilter, upperTemp: upperTempFilter, panSize: panSizeFilter, fit: fitMatching,
                 lidType: lidTypeFilter, fanSpeed: fanSpeedFilter, tempRange: tempRange, hasFan: cabinetManager.hasFan }
    }
    function accepts(m) {
        var id = parseInt(m.id)
        if (!filtersActive) return id > 0
        return menuManager.editFilterAccepts(filterMap(), id, parseInt(m.lowerTemp), parseInt(m.upperTemp),
                                             "" + m.panSizeX, "" + m.lidType, parseInt(m.targetFanSpeed))
    }
    function clearPick() { pickedRow = -1; currentIndex = -1 }
    delegate: Rectangle {
        id: rowItem
        objectName: "pickRow" + index
        readonly property bool pickable: { plv.filtersActive; plv.lowerTempFilter; plv.upperTempFilter; plv.panSizeFilter
                                           plv.lidTypeFilter; plv.fanSpeedFilter; plv.fitMatching; plv.tempRange
                                           return plv.accepts(model) }
        width: plv.width; height: plv.rowHeight
        color: plv.pickedRow === index && pickable ? uiSkin.keyboardButtonColor : "transparent"
        opacity: pickable ? 1.0 : 0.4
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#c0c0c0" }
        Text {
            anchors.fill: parent; anchors.leftMargin: 10; anchors.rightMargin: 10
            verticalAlignment: Text.AlignVCenter; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
            font.pixelSize: 18; font.bold: model.groupID > 0
            color: plv.pickedRow === index && rowItem.pickable ? uiSkin.keyboardButtonTextColor : uiSkin.generalFontColor
            text: (index + 1) + ". " + model.name
        }
        MouseArea2 {
            anchors.fill: parent; enabled: rowItem.pickable
            onClicked: { vki.aKeyWasPressed(); plv.pickedRow = index; plv.currentIndex = index; plv.rowPicked(index) }
        }
    }
}
