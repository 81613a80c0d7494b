import QtQuick 2.15
import ".."
import "../widgets"

// The service panel "Holding Log": the holding cycles newest first. Rows show
// as they arrive from the log; an empty log says so, and so does a log whose
// records could not be stored or loaded.
GenericSettingsItem {
    id: panel
    LayoutMirroring.enabled: krtDisplay.isLanguageRightToLeft()
    LayoutMirroring.childrenInherit: true
    allowInteraction: true
    readonly property bool loading: haccpController.haccpLoading
    // Upright, the narrow columns get what their titles need at 16 px.
    readonly property var widths: cabinetManager.orientationPortrait ? [0.21, 0.17, 0.22, 0.21, 0.19] : [0.28, 0.14, 0.22, 0.17, 0.19]
    readonly property bool statusShown: haccpList.count === 0
    // More entries than loaded, and the user has scrolled to the last row.
    readonly property bool showAllOffered: !loading && haccpList.count > 0 && haccpList.atYEnd
                                           && haccpController.totalHaccpLogListCount > haccpController.haccpLogListCount

    function refresh() { haccpController.retrieveAllHaccpData(false) }
    function showAll() { haccpController.retrieveAllHaccpData(true) }
    function shelfOf(bin) {
        var perShelf = cabinetManager.traysPerZone * cabinetManager.zonesPerRow
        var r = perShelf > 0 ? Math.floor(bin / perShelf) : 0
        return cabinetManager.shelfNumberingOrder === 1
                ? cabinetManager.startingShelfNumber + cabinetManager.numberOfRows - r
                : cabinetManager.startingShelfNumber + r + 1
    }

    Rectangle {
        id: header
        objectName: "haccpLogHeader"
        x: 10; y: 50; width: parent.width - 20; height: 40
        color: "#d0d0d0"
        Row {
            anchors.fill: parent
            Repeater {
                model: [QT_TR_NOOP("Product Name"), QT_TR_NOOP("Shelf Number"), QT_TR_NOOP("Start Time"),
                        QT_TR_NOOP("Discarded"), QT_TR_NOOP("Holding Duration")]
                Text {
                    width: (header.width - 18) * panel.widths[index]; height: 40
                    text: qsTr(modelData) + tro.emptyStr
                    wrapMode: Text.WordWrap; leftPadding: 1; rightPadding: 1
                    // Long titles (and long words of other languages) shrink to their column.
                    fontSizeMode: Text.Fit; minimumPixelSize: 9
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    font.bold: true; font.pixelSize: 16
                }
            }
        }
    }

    ListView {
        id: haccpList
        objectName: "haccpList"
        anchors { top: header.bottom; topMargin: 4; left: header.left; right: header.right; rightMargin: 18
                  bottom: storeWarning.top; bottomMargin: 6 }
        clip: true
        maximumFlickVelocity: 5000
        boundsBehavior: Flickable.StopAtBounds
        spacing: 3
        model: haccpController.haccpDataModel
        delegate: HaccpLogItem {
            width: haccpList.width
            widths: panel.widths
            name: model.name
            shelf: panel.shelfOf(model.binNumber)
            start: model.date + " " + model.time
            discarded: model.duration === "----" ? "----" : (model.expired ? qsTr("Yes") : qsTr("No")) + tro.emptyStr
            duration: model.duration
        }
    }
    Text {
        objectName: "haccpStatus"
        anchors.centerIn: haccpList
        visible: panel.statusShown
        font.pixelSize: 18; color: "#606060"
        text: (panel.loading ? qsTr("Loading...") : qsTr("No records")) + tro.emptyStr
    }

    // Scroll handle at the right: follows the list unless pressed; dragging scrolls.
    Item {
        id: track
        anchors { top: haccpList.top; bottom: haccpList.bottom; right: header.right }
        width: 15
        visible: haccpList.count > 0
        Rectangle {
            id: handle
            objectName: "scrollHandle"
            width: 15; radius: 5
            height: Math.max(30, track.height * Math.min(1, haccpList.visibleArea.heightRatio))
            color: drag.pressed ? "steelblue" : "gray"
            opacity: drag.pressed || haccpList.moving ? 1.0 : 0.5
            Behavior on opacity { NumberAnimation { duration: 600 } }
            Binding on y {
                when: !drag.pressed
                value: haccpList.visibleArea.yPosition * track.height
            }
            MouseArea {
                id: drag
                anchors.fill: parent
                drag.target: handle; drag.axis: Drag.YAxis
                drag.minimumY: 0; drag.maximumY: track.height - handle.height
                onPositionChanged: {
                    var span = track.height - handle.height
                    if (span > 0)
                        haccpList.contentY = haccpList.originY
                                + (handle.y / span) * Math.max(0, haccpList.contentHeight - haccpList.height)
                }
            }
        }
    }

    // What the list shows is not all on the storage, or the log cannot be read.
    Item {
        id: storeWarning
        objectName: "haccpStoreWarning"
        property alias text: warningText.text
        anchors { left: header.left; right: header.right; bottom: footer.top }
        visible: haccpController.haccpLogState !== 0
        height: visible ? warningText.implicitHeight : 0
        Text {
            id: warningText
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 18; font.bold: true; color: "#c00000"
            text: (haccpController.haccpLogState === 1
                   ? qsTr("Records could not be stored: those shown may be lost at the next start.")
                   : qsTr("The holding log cannot be read or written: new records are not stored.")) + tro.emptyStr
        }
    }

    Item {
        id: footer
        anchors { left: header.left; right: header.right; bottom: parent.bottom; bottomMargin: 36 }
        height: 60
        Text {
            objectName: "recordCount"
            // Clear of the lock key at the page's bottom left.
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; leftMargin: 70 }
            font.pixelSize: 18
            text: qsTr("Number of records: ") + tro.emptyStr
                  + (panel.loading ? haccpList.count : haccpController.haccpLogListCount)
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 12
            PushButton {
                objectName: "showAllButton"
                width: 150; height: 60
                label: qsTr("Show All") + tro.emptyStr
                visible: panel.showAllOffered
                onClicked: panel.showAll()
            }
            PushButton {
                objectName: "refreshButton"
                width: 150; height: 60
                label: qsTr("Refresh") + tro.emptyStr
                enabled: !panel.loading
                onClicked: panel.refresh()
            }
        }
    }
}
