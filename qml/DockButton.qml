import QtQuick 2.15
import "widgets"

Item {
    id: b
    property string source: ""
    property int size: 90
    signal tapped()
    signal held()
    property alias pressed: ma.pressed
    property alias mouse: ma
    width: size; height: size
    opacity: enabled ? 1.0 : 0.4
    // A button that has never been shown leaves its picture undecoded.
    property bool shownOnce: visible
    onShownOnceChanged: if (shownOnce) shownOnce = true
    Rectangle { anchors.fill: parent; anchors.margins: 6; radius: 10; color: "white"; opacity: ma.pressed ? 0.25 : 0 }
    Image { anchors.centerIn: parent; source: b.shownOnce ? b.source : ""; sourceSize.height: Math.round(b.size * 0.64) }
    MouseArea2 {
        id: ma
        anchors.fill: parent
        onClicked: b.tapped()
        onPressAndHold: b.held()
    }
}
