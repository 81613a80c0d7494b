import QtQuick 2.15

Item {
    id: dl
    property var theModel
    property int listViewWidth: 400
    property int listViewMaxHeight: 380
    property int spacing: 8
    property int theSelectedIndex: 0
    property int indexToReport: 0
    signal selectedIndex(int index)
    anchors.fill: parent
    function updateListViewIndex() { list.currentIndex = theSelectedIndex; list.positionViewAtIndex(theSelectedIndex, ListView.Center) }
    Rectangle {
        anchors.fill: parent; color: "#80000000"
        MouseArea { anchors.fill: parent; onClicked: dl.visible = false }
    }
    Rectangle {
        anchors.centerIn: list
        width: list.width + 30 + 20; height: list.height + 30
        radius: 12; color: uiSkin.dialogBackgroundColor; opacity: 0.93
        MouseArea { anchors.fill: parent }
    }
    ListView {
        id: list
        objectName: "dropList"
        width: dl.listViewWidth; height: Math.min(dl.listViewMaxHeight, dl.height - 40)
        anchors.centerIn: parent; anchors.horizontalCenterOffset: -10
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
        cacheBuffer: 10000
        maximumFlickVelocity: 10000
        spacing: dl.spacing
        model: dl.theModel
        delegate: Rectangle {
            width: list.width; height: rowText.implicitHeight + 20
            color: ListView.isCurrentItem ? "#404040" : "white"
            Text {
                id: rowText
                anchors.fill: parent; anchors.margins: 10
                verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
                font.pixelSize: 18
                color: parent.ListView.isCurrentItem ? "white" : uiSkin.generalFontColor
                text: model.name
            }
            MouseArea2 {
                anchors.fill: parent; anchors.topMargin: -dl.spacing / 2; anchors.bottomMargin: -dl.spacing / 2
                onClicked: { vki.aKeyWasPressed(); list.currentIndex = index; dl.indexToReport = index; dl.selectedIndex(index) }
            }
        }
    }
    Rectangle {
        x: list.x + list.width + 5; y: list.y
        width: 15; height: list.height; radius: 5; color: "#e0e0e0"
        visible: list.visibleArea.heightRatio < 1.0
        Rectangle {
            width: parent.width; radius: 5
            color: sbar.pressed ? "steelblue" : "gray"
            y: list.visibleArea.yPosition * parent.height
            height: Math.max(20, list.visibleArea.heightRatio * parent.height)
        }
        MouseArea {
            id: sbar
            anchors.fill: parent
            function scrollTo(my) {
                var f = Math.max(0, Math.min(1, my / height))
                list.contentY = f * Math.max(0, list.contentHeight - list.height) + list.originY
            }
            onPressed: function(m) { scrollTo(m.y) }
            onPositionChanged: function(m) { scrollTo(m.y) }
        }
    }
}
