import QtQuick 2.15
import ".."
import "../widgets"

// The service panel "Errors Log": the error log newest first, refresh and clear.
GenericSettingsItem {
    id: panel
    LayoutMirroring.enabled: krtDisplay.isLanguageRightToLeft()
    LayoutMirroring.childrenInherit: true
    // The list and its handle stay usable while the panel is locked.
    allowInteraction: true

    function loadErrorData() { errorList.positionViewAtBeginning() }
    function refresh() {
        krtErrorController.clearErrorLogList()
        krtErrorController.retrieveAllErrorLogs()
    }
    function askClearAll() {
        acceptCancelDialog.accepted.connect(clearAccepted)
        acceptCancelDialog.cancelled.connect(clearDone)
        acceptCancelDialog.theTitle = qsTr("Clearing All Error Logs") + tro.emptyStr
        acceptCancelDialog.theText = qsTr("Continue or Cancel") + tro.emptyStr
        acceptCancelDialog.visible = true
    }
    function clearAccepted() {
        clearDone()
        krtErrorController.deleteAllErrorLogs()
        krtErrorController.clearErrorLogList()
    }
    function clearDone() {
        acceptCancelDialog.accepted.disconnect(clearAccepted)
        acceptCancelDialog.cancelled.disconnect(clearDone)
    }

    Rectangle {
        id: header
        objectName: "errorLogHeader"
        x: 10; y: 50; width: parent.width - 20; height: 40
        color: "#d0d0d0"
        Row {
            anchors.fill: parent
            Text { width: header.width / 3.5; height: 40; text: qsTr("Date/Time") + tro.emptyStr
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; font.bold: true; font.pixelSize: 16 }
            Text { width: header.width / 4.5; height: 40; text: qsTr("ID") + tro.emptyStr
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; font.bold: true; font.pixelSize: 16 }
            Text { width: header.width - header.width / 3.5 - header.width / 4.5; height: 40; text: qsTr("Error name") + tro.emptyStr
                   horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; font.bold: true; font.pixelSize: 16 }
        }
    }

    ListView {
        id: errorList
        objectName: "errorList"
        anchors { top: header.bottom; topMargin: 4; left: header.left; right: header.right; rightMargin: 18
                  bottom: footer.top; bottomMargin: 6 }
        clip: true
        cacheBuffer: 10000
        maximumFlickVelocity: 5000
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        spacing: 3
        model: krtErrorController.errorInfoModel
        delegate: ErrorLogItem {
            width: errorList.width
            date: model.date; time: model.time; codes: model.codes; desc: model.desc
        }
    }

    // Scroll handle at the right: follows the list unless pressed; dragging scrolls.
    Item {
        id: track
        anchors { top: errorList.top; bottom: errorList.bottom; right: header.right }
        width: 15
        Rectangle {
            id: handle
            objectName: "scrollHandle"
            width: 15; radius: 5
            height: Math.max(30, track.height * Math.min(1, errorList.visibleArea.heightRatio))
            color: drag.pressed ? "steelblue" : "gray"
            opacity: drag.pressed || errorList.moving ? 1.0 : 0.5
            Behavior on opacity { NumberAnimation { duration: 600 } }
            Binding on y {
                when: !drag.pressed
                value: errorList.visibleArea.yPosition * track.height
            }
            MouseArea {
                id: drag
                anchors.fill: parent
                drag.target: handle; drag.axis: Drag.YAxis
                drag.minimumY: 0; drag.maximumY: track.height - handle.height
                onPositionChanged: {
                    var span = track.height - handle.height
                    if (span > 0)
                        errorList.contentY = errorList.originY
                                + (handle.y / span) * Math.max(0, errorList.contentHeight - errorList.height)
                }
            }
        }
    }

    Item {
        id: footer
        anchors { left: header.left; right: header.right; bottom: parent.bottom; bottomMargin: 36 }
        // Upright, the lines take the width above the keys.
        height: cabinetManager.orientationPortrait ? 140 : 100
        // The lock key stays bottom left in every script: the texts beside it
        // and the keys on the right are not mirrored.
        LayoutMirroring.enabled: false; LayoutMirroring.childrenInherit: true
        Column {
            id: counts
            x: 60 // clear of the lock key
            // The lines beside the keys end before them: a long translation shrinks.
            readonly property real besideKeys: cabinetManager.orientationPortrait ? footer.width - x : footerKeys.x - x - 10
            spacing: 6
            Text { objectName: "recordCount"; font.pixelSize: 16
                   text: qsTr("Number of records: ") + tro.emptyStr + krtErrorController.errorsLogListCount }
            // One above the other: each holds a date and a time.
            Grid {
                columns: 1
                columnSpacing: 30; rowSpacing: 6
                readonly property real cell: counts.besideKeys
                Text { font.pixelSize: 16; width: parent.cell; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
                       elide: Text.ElideRight; objectName: "firstRecord"
                       text: qsTr("First record: ") + tro.emptyStr + krtErrorController.firstRecord }
                Text { font.pixelSize: 16; width: parent.cell; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10
                       elide: Text.ElideRight; objectName: "lastRecord"
                       text: qsTr("Last record: ") + tro.emptyStr + krtErrorController.lastRecord }
            }
        }
        Row {
            id: footerKeys
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: 12
            PushButton {
                objectName: "refreshButton"
                width: cabinetManager.orientationPortrait ? 124 : 150; height: 60
                label: qsTr("Refresh") + tro.emptyStr
                enabled: !panel.itemLocked
                onClicked: panel.refresh()
            }
            PushButton {
                objectName: "clearAllButton"
                width: cabinetManager.orientationPortrait ? 124 : 150; height: 60
                label: qsTr("Clear All") + tro.emptyStr
                enabled: krtErrorController.errorsLogListCount > 0 && !panel.itemLocked
                onClicked: panel.askClearAll()
            }
        }
    }
}
