import QtQuick 2.15
import KrtUi 1.0

Rectangle {
    id: bwi
    property int maxTime: 3000
    property int position: 0
    anchors.fill: parent
    color: "#a0000000"
    z: 30000
    visible: false
    function start(ms) {
        bwi.maxTime = ms
        bwi.visible = true
        spin.start()
        maxTimer.interval = ms
        maxTimer.restart()
    }
    function stop() {
        spin.stop()
        maxTimer.stop()
        bwi.visible = false
    }
    MouseArea { anchors.fill: parent }
    ShellTimer {
        id: maxTimer
        onTriggered: { spin.stop(); bwi.visible = false; bwi.position = 0 }
    }
    ShellTimer {
        id: spin
        interval: 150; repeat: true
        onTriggered: bwi.position = (bwi.position + 1) % 10
    }
    LazyBody {
        Item {
            Item {
                width: 300; height: 300
                anchors.centerIn: parent
                Repeater {
                    model: 10
                    Rectangle {
                        width: 20; height: 50; radius: 6
                        x: 150 - 10; y: 150 - 125
                        color: index === bwi.position ? "gray" : "white"
                        transform: Rotation { origin.x: 10; origin.y: 125; angle: index * 36 }
                    }
                }
            }
        }
    }
}
