import QtQuick 2.15
import "widgets"
import KrtUi 1.0

// Touch lock while the screen is wiped; ends by itself after ten seconds.
Rectangle {
    id: lock
    property int visibleCount: 10
    anchors.fill: parent
    color: "#90000000"
    visible: false
    onVisibleChanged: if (visible) { visibleCount = 10; tick.restart() }
    MouseArea { anchors.fill: parent }
    ShellTimer {
        id: tick
        interval: 1000; repeat: true
        onTriggered: {
            lock.visibleCount -= 1
            if (lock.visibleCount <= 0) { tick.stop(); lock.visible = false }
        }
    }
    LazyBody {
        Item {
            Image { id: img; anchors.centerIn: parent; source: "images/bigLock.svg"; sourceSize.height: 160 }
            Text {
                objectName: "lockCount"
                anchors.horizontalCenter: img.horizontalCenter
                anchors.verticalCenter: img.verticalCenter; anchors.verticalCenterOffset: 20
                font.pixelSize: 64; font.bold: true; color: uiSkin.dockAreaBackgroundColor
                text: lock.visibleCount
            }
        }
    }
}
