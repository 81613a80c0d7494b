import QtQuick 2.15
import KrtUi 1.0
import "widgets"

// The holding screen: every zone of this display with its trays, and the
// window that offers running pans of the same product for a transfer.
Rectangle {
    id: pg
    property bool tempViewEnabled: false
    readonly property var zones: cabinetManager.zonesModelList ? cabinetManager.zonesModelList : []
    readonly property int columns: Math.max(1, cabinetManager.zonesPerRow > 0 ? cabinetManager.zonesPerRow : 1)
    readonly property int rows: Math.max(1, Math.ceil(zones.length / columns))
    color: uiSkin.generalPanelBackgroundColor
    radius: 4

    // Time left of an offered pan: h:mm, at least 0:01, "??:??" when none or a day or more.
    function transferTime(seconds) {
        if (seconds <= 0 || seconds >= 86400) return "??:??"
        var m = Math.max(1, Math.floor(seconds / 60))
        var h = Math.floor(m / 60), mm = m % 60
        return h + ":" + (mm < 10 ? "0" : "") + mm
    }
    // The notice is made on its first use and kept for the next.
    function showNotice(text) {
        noticeLoader.active = true
        noticeLoader.item.theText = text
        noticeLoader.item.visible = true
    }

    Grid {
        id: grid
        objectName: "zonesGrid"
        anchors.fill: parent; anchors.margins: 4
        columns: pg.columns
        spacing: 4
        Repeater {
            model: pg.zones
            ZoneView {
                width: (grid.width - (pg.columns - 1) * grid.spacing) / pg.columns
                height: (grid.height - (pg.rows - 1) * grid.spacing) / pg.rows
                zoneObject: modelData
                tempViewEnabled: pg.tempViewEnabled
                onNotice: function(text) { pg.showNotice(text) }
            }
        }
    }
    Loader {
        id: noticeLoader
        anchors.fill: parent; z: 20
        active: false
        sourceComponent: MessageDialog { objectName: "trayNotice"; showCloseButton: true }
    }

    // --- transfer window ---
    ListModel { id: transferModel }
    property int chosenRow: -1
    property bool transferOpen: false
    function openTransferList() {
        transferModel.clear()
        var n = cabinetManager.getTransferTimersCount()
        for (var i = 0; i < n; ++i)
            transferModel.append({ name: String(cabinetManager.getTransferTimerValue(i, 0)),
                                   holdTime: Number(cabinetManager.getTransferTimerValue(i, 1)),
                                   warningTime: Number(cabinetManager.getTransferTimerValue(i, 2)),
                                   remaining: Number(cabinetManager.getTransferTimerValue(i, 3)) })
        chosenRow = -1
        if (n > 0) { transferOpen = true; idleTimer.restart() }
    }
    function closeTransfer() { idleTimer.stop(); transferOpen = false; chosenRow = -1 }
    function transferTouched() { idleTimer.restart() }
    function confirmTransfer() {
        if (chosenRow < 0) return
        vki.aKeyWasPressed()
        var row = chosenRow
        closeTransfer()
        cabinetManager.doProductTransfer(row)
    }
    Connections {
        target: cabinetManager
        ignoreUnknownSignals: true
        function onShowProductTransferList() { pg.openTransferList() }
    }
    ShellTimer { id: idleTimer; objectName: "transferIdleTimer"; interval: 5000; onTriggered: pg.closeTransfer() }

    // Made while open.
    Loader {
        objectName: "transferWindow"
        anchors.fill: parent; z: 10
        active: pg.transferOpen
        visible: active
        sourceComponent: Item {
            ModalBackdrop { objectName: "transferOutside"; onTapped: pg.closeTransfer() }
            ShadowBox {
                id: box
                width: Math.min(pg.width - 40, 520)
                height: Math.min(pg.height - 20, 90 + Math.min(transferModel.count, 4) * 64 + 80)
                anchors.centerIn: parent
                MouseArea { anchors.fill: parent; onPressed: function(m) { pg.transferTouched(); m.accepted = false } }
                Text {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter; y: 14
                    font.pixelSize: 24; font.bold: true; color: uiSkin.servicePageTitleFontColor
                    text: qsTr("Select Timer To Transfer:") + tro.emptyStr
                }
                ListView {
                    id: rowsView
                    objectName: "transferRows"
                    anchors { top: title.bottom; topMargin: 12; left: parent.left; right: parent.right; margins: 16
                              bottom: buttons.top; bottomMargin: 10 }
                    clip: true; spacing: 6
                    boundsBehavior: Flickable.StopAtBounds
                    model: transferModel
                    onMovementStarted: pg.transferTouched()
                    delegate: Rectangle {
                        objectName: "transferRow" + index
                        width: rowsView.width; height: 58; radius: 6
                        color: index === pg.chosenRow ? "#a0c8ff" : "white"
                        border.width: index === 0 ? 4 : 1
                        border.color: index === 0 ? "#00c000" : "#909090"
                        readonly property string timeText: pg.transferTime(model.remaining)
                        Text {
                            anchors.left: parent.left; anchors.leftMargin: 14; anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 160; elide: Text.ElideRight
                            font.pixelSize: 24; font.bold: true; color: "black"
                            text: model.name
                        }
                        Text {
                            objectName: "transferTime"
                            anchors.right: parent.right; anchors.rightMargin: 14; anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 26; font.bold: true
                            color: model.remaining <= model.warningTime ? "#c08000" : "black"
                            text: "\u200e-" + parent.timeText // sign first in right-to-left languages too
                        }
                        MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); pg.transferTouched(); pg.chosenRow = index } }
                    }
                }
                AcceptCancelItem {
                    id: buttons
                    objectName: "transferButtons"
                    anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 14
                    acceptEnabled: pg.chosenRow >= 0
                    onUserCancelled: { pg.transferTouched(); pg.chosenRow = -1 }
                    onUserAccepted: pg.confirmTransfer()
                }
            }
        }
    }
}
