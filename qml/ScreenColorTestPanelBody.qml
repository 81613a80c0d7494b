import QtQuick 2.15
import KrtUi 1.0
import "widgets"

// The body of ScreenColorTestPanel, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    id: body
    function restart() {
        pictures.currentIndex = 0
        pictures.positionViewAtBeginning()
        cycle.restart()
    }
    Component.onCompleted: if (sct.visible) restart()
    Connections {
        target: sct
        function onVisibleChanged() { if (sct.visible) body.restart(); else cycle.stop() }
    }
    ListView {
        id: pictures
        objectName: "screenColorTestPictures"
        anchors.fill: parent
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        interactive: sct.visible
        clip: true
        model: ["images/flowerGarden.png", "images/colorbands.png", "images/gradient-h.png"]
        delegate: Image {
            width: pictures.width
            height: pictures.height
            source: modelData
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        onCurrentIndexChanged: if (sct.visible) cycle.restart()
    }
    ShellTimer {
        id: cycle
        objectName: "screenColorTestTimer"
        interval: 10000
        repeat: true
        onTriggered: pictures.currentIndex = (pictures.currentIndex + 1) % pictures.count
    }
    Image {
        objectName: "screenColorTestClose"
        x: 15; y: 15
        source: "images/closeX.png"
        MouseArea { anchors.fill: parent; onClicked: sct.visible = false }
    }
}
