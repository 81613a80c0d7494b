import QtQuick 2.15

// Takes every touch so nothing behind a dialog reacts.
Rectangle {
    anchors.fill: parent
    color: "black"
    opacity: 0.3
    signal tapped()
    MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
}
