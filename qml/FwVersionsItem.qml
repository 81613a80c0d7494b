import QtQuick 2.15
import "widgets"

// Service page "System Information": software and board versions and the
// cabinet's identity numbers. The number rows open the identity dialog:
// serial and model from level 2, the store number alone from level 1.
GenericSettingsItem {
    id: fwv
    readonly property bool unlocked: !itemLocked || lockLevel <= 0
    readonly property var rows: [
        { label: QT_TR_NOOP("UI software"), value: krtDisplay.applicationVersion },
        { label: QT_TR_NOOP("Other UI software"), value: configManager.theOtherUiFwVersion },
        { label: QT_TR_NOOP("I/O board"), value: configManager.ioBoardFirmwareVersion0, board: true },
        { label: QT_TR_NOOP("I/O board #1"), value: configManager.ioBoardFirmwareVersion1, board: true, io: 1 },
        { label: QT_TR_NOOP("I/O board #2"), value: configManager.ioBoardFirmwareVersion2, board: true, io: 2 },
        { label: QT_TR_NOOP("I/O board #3"), value: configManager.ioBoardFirmwareVersion3, board: true, io: 3 },
        { label: QT_TR_NOOP("I/O board #4"), value: configManager.ioBoardFirmwareVersion4, board: true, io: 4 },
        { label: QT_TR_NOOP("NFC reader #1"), value: configManager.readerFirmwareVersion1, board: true, reader: 1 },
        { label: QT_TR_NOOP("NFC reader #2"), value: configManager.readerFirmwareVersion2, board: true, reader: 2 },
        { label: QT_TR_NOOP("IoT software"), value: configManager.iotSoftwareVersion },
        { label: QT_TR_NOOP("IoT SDK"), value: configManager.iotSdkVersion },
        { label: QT_TR_NOOP("IoT route"), value: configManager.iotType },
        { label: QT_TR_NOOP("Products hash"), value: configManager.productsHashCode },
        { label: QT_TR_NOOP("Serial number"), value: configManager.serialNumber, edit: "serial" },
        { label: QT_TR_NOOP("Model number"), value: configManager.modelNumber, edit: "serial" },
        { label: QT_TR_NOOP("Store number"), value: configManager.storeNumber, edit: "store" } ]

    // Only the boards the personality names; I/O board #n is the n-th board after the first.
    function hasBoard(row) {
        if (row.io !== undefined) return row.io < cabinetManager.numIOBoards
        if (row.reader !== undefined) return cabinetManager.nfcEnabled && row.reader <= cabinetManager.nfcReaderCount()
        return true
    }
    // A board that never answered keeps the settings' start value.
    function shownValue(row) {
        var v = row.value !== undefined ? String(row.value) : ""
        if (row.board && (v === "" || v === "0.0.0" || v === "?.?.?")) return qsTr("not reported") + tro.emptyStr
        return v
    }
    function canEdit(kind) {
        if (!unlocked) return false
        var level = unlockedLevel > 0 ? unlockedLevel : (lockLevel <= 0 ? 1 : 0)
        return kind === "serial" ? level >= 2 : kind === "store" ? level >= 1 : false
    }
    function openIdentity(kind) {
        if (!canEdit(kind)) return
        vki.aKeyWasPressed()
        serialModelNumbersDialog.allowSerialModelEditing = kind === "serial"
        serialModelNumbersDialog.visible = true
    }
    // A display that is not the primary asks the primary for the board versions.
    onVisibleChanged: if (visible && !cabinetManager.iAmMaster && typeof cabinetManager.sendFwInfoRequest === "function")
                          cabinetManager.sendFwInfoRequest()

    Flickable {
        id: flick
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 56; bottom: parent.bottom; bottomMargin: 92 } // clear of the lock key and the Wifi Monitor key below
        contentHeight: list.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: fwv.scrollActive = true
        onMovementEnded: fwv.scrollActive = false
        Column {
            id: list
            x: 40; width: flick.width - 80
            spacing: 2
            Repeater {
                model: fwv.rows.length
                Rectangle {
                    objectName: "versionRow" + index
                    readonly property var row: fwv.rows[index]
                    readonly property bool editableRow: row.edit !== undefined && fwv.canEdit(row.edit)
                    // The number rows open the identity dialog: tall enough to tap.
                    // A long label or value (Russian names, the products hash in portrait) takes more lines.
                    width: list.width
                    visible: fwv.hasBoard(row)
                    height: visible ? Math.max(row.edit !== undefined ? 60 : 36, valueText.implicitHeight + 8, labelText.implicitHeight + 8) : 0
                    color: index % 2 ? "transparent" : "#10000000"
                    Text {
                        id: labelText
                        x: 8; width: parent.width / 2 - 8; anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.WordWrap; maximumLineCount: 2
                        font.pixelSize: 20; color: uiSkin.generalFontColor; elide: Text.ElideRight
                        text: qsTr(parent.row.label) + tro.emptyStr
                    }
                    Text {
                        id: valueText
                        objectName: "versionValue"
                        x: parent.width / 2; width: parent.width / 2 - 8; anchors.verticalCenter: parent.verticalCenter
                        horizontalAlignment: Text.AlignRight; wrapMode: Text.WrapAnywhere; maximumLineCount: 3
                        elide: Text.ElideRight
                        font.pixelSize: 20; font.underline: parent.editableRow; color: uiSkin.generalFontColor
                        text: fwv.shownValue(parent.row)
                    }
                    MouseArea2 {
                        anchors.fill: parent
                        enabled: parent.editableRow
                        onClicked: fwv.openIdentity(parent.row.edit)
                    }
                }
            }
        }
    }
    function openWifiMonitor() {
        var c = Qt.createComponent("sysmon/SystemMonitorPanel.qml")
        var p = c.createObject(settingsPanel, { z: 10000, visible: true, objectName: "systemMonitorPanel" })
        if (!p) { console.warn("SystemMonitorPanel:", c.errorString()); return }
        p.closeButtonPressed.connect(function() { p.destroy() })
        wifiMon.wpaCheckPeriodSecs = 1
    }
    // The Wi-Fi figures and their history, in the strip above the page dots.
    NumericKeyboardButton {
        objectName: "wifiMonitorButton"
        visible: fwv.unlocked
        x: fwv.width - width - 30; y: fwv.height - 92
        height: 60; labelSize: 18; autoWidth: true
        label: qsTr("Wifi Monitor") + tro.emptyStr
        onClicked: fwv.openWifiMonitor()
    }
    // Shows that the list goes on.
    Rectangle {
        visible: flick.contentHeight > flick.height
        x: flick.width - 16; width: 6; radius: 3
        y: flick.y + flick.visibleArea.yPosition * flick.height
        height: flick.visibleArea.heightRatio * flick.height
        color: "#a0a0a0"
    }
}
