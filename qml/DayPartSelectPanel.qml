import QtQuick 2.15
import "widgets"

// Stand-in for the day-part chooser of the menu subsystem.
Rectangle {
    id: dps
    property bool portrait: false
    property int stemHeight: 40
    signal dayPartSelectedSignal(int dayPart)
    width: 430; height: 250; radius: 8
    color: uiSkin.dockAreaBackgroundColor
    Grid {
        anchors.centerIn: parent; columns: 2; spacing: 10
        Repeater {
            model: 4
            NumericKeyboardButton { width: 190; height: 90; label: qsTr("Day part") + " " + (index + 1) + tro.emptyStr; onClicked: dps.dayPartSelectedSignal(index) }
        }
    }
}
