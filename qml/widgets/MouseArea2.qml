import QtQuick 2.15

MouseArea {
    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: "orange"
        border.width: 1
        visible: parent.enabled && cabinetManager.uiDebug
    }
}
