import QtQuick 2.15

// The orange outline of a touch area while UI debugging is on.
Rectangle {
    anchors.fill: parent
    color: "transparent"
    border.color: "orange"
    border.width: 1
}
