import QtQuick 2.15
import KrtUi 1.0

// Full-screen checker pattern, inverted every second until tapped.
Item {
    id: sb
    property bool phase: false
    anchors.fill: parent
    visible: false
    function start() { phase = false; visible = true; flip.start() }
    ShellTimer { id: flip; interval: 1000; repeat: true; onTriggered: sb.phase = !sb.phase }
    Grid {
        anchors.fill: parent
        columns: Math.ceil(sb.width / 40)
        Repeater {
            model: Math.ceil(sb.width / 40) * Math.ceil(sb.height / 40)
            Rectangle {
                readonly property int cols: Math.ceil(sb.width / 40)
                width: 40; height: 40
                color: ((index % cols + Math.floor(index / cols)) % 2 === 0) !== sb.phase ? "black" : "white"
            }
        }
    }
    MouseArea { anchors.fill: parent; onClicked: { flip.stop(); sb.visible = false } }
}
