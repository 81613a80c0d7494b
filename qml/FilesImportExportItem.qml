import QtQuick 2.15
import "widgets"

Item {
    id: fie
    property bool showCloseButton: true
    signal closeButtonPressed()
    anchors.fill: parent
    readonly property bool portrait: cabinetManager.orientationPortrait
    Rectangle { anchors.fill: parent; color: "#70000000"; MouseArea { anchors.fill: parent } }
    function done(text) { krtDisplay.showMessage(text, true) }
    property bool otherExporting: false
    function exportDone(ok, files, doneText, noneText) {
        if (!otherExporting) return
        otherExporting = false; bwi.stop()
        if (!ok) done(qsTr("Export failed.<br>Check the flash drive.") + tro.emptyStr)
        else if (files === 0) done(qsTr(noneText) + tro.emptyStr)
        else done((doneText.indexOf("%1") >= 0 ? qsTr(doneText).arg(files) : qsTr(doneText)) + tro.emptyStr)
    }
    property bool errorLogExporting: false
    Connections {
        target: krtErrorController
        function onErrorLogExported(ok, path) {
            if (!fie.errorLogExporting) return
            fie.errorLogExporting = false; bwi.stop()
            fie.done((ok ? qsTr("Error log exported!") : qsTr("Export failed.<br>Check the flash drive.")) + tro.emptyStr)
        }
    }
    Connections {
        target: haccpController
        function onExportHaccpLogDone(result) {
            bwi.stop()
            fie.done((result === "OK" ? qsTr("Holding Log files exported!") : qsTr("Holding Log export failed!")) + tro.emptyStr)
        }
    }
    // Set while a menu copy or a drive check of this screen waits for its answer.
    property bool menuExporting: false
    property bool menuImporting: false
    property bool driveChecking: false
    property bool wifiExporting: false
    property bool screenShotsExporting: false
    Connections {
        target: wifiMon
        // The result once the stick is synced: what was moved and what stayed here.
        function onWifiLogsExported(moved, failed) {
            if (!fie.wifiExporting) return
            fie.wifiExporting = false; bwi.stop()
            fie.done(failed === 0 ? qsTr("Wifi logs exported: %1").arg(moved) + tro.emptyStr
                                  : qsTr("Wifi logs: %1 exported, %2 kept on the cabinet.<br>Check the flash drive.")
                                    .arg(moved).arg(failed) + tro.emptyStr)
        }
    }
    Connections {
        target: cabinetManager
        function onScreenShotsExportFinished(moved, kept) {
            if (!fie.screenShotsExporting) return
            fie.screenShotsExporting = false; bwi.stop()
            fie.done(moved + kept === 0 ? qsTr("No screen-shots to export!") + tro.emptyStr
                     : kept === 0 ? qsTr("Screen-shots exported to flash drive!") + tro.emptyStr
                     : qsTr("Screen-shots: %1 exported, %2 kept on the cabinet.<br>Check the flash drive.")
                       .arg(moved).arg(kept) + tro.emptyStr)
        }
        function onNoUserInteraction() { if (!krtDisplay.ignoreNoUserInteraction) fie.closeButtonPressed() }
        function onMenuFilesExportFinished(ok) {
            if (!fie.menuExporting) return
            fie.menuExporting = false; bwi.stop()
            fie.done(ok ? qsTr("Menu files exported!") + tro.emptyStr
                        : qsTr("Menu files not exported.<br>Check the flash drive.") + tro.emptyStr)
        }
        function onMenuFilesImportFinished(ok) {
            if (!fie.menuImporting) return
            fie.menuImporting = false; bwi.stop()
            fie.done(ok ? qsTr("Menu files imported!") + tro.emptyStr
                        : qsTr("No menu file imported.<br>The cabinet's menu is unchanged.") + tro.emptyStr)
        }
        // The other exports end with what they wrote, or that they could not.
        function onKernelLogExportFinished(ok, files) {
            fie.exportDone(ok, files, QT_TR_NOOP("Kernel log exported!"), QT_TR_NOOP("The kernel log is empty: nothing to export."))
        }
        function onIotLogExportFinished(ok, files) {
            fie.exportDone(ok, files, QT_TR_NOOP("IoT logs exported: %1"), QT_TR_NOOP("No IoT log to export."))
        }
        function onFlashDriveChecked(mounted) {
            if (!fie.driveChecking) return
            fie.driveChecking = false
            fie.done(mounted ? qsTr("Flash drive found.") + tro.emptyStr
                             : qsTr("No flash drive found.") + tro.emptyStr)
        }
    }
    Rectangle {
        anchors.fill: parent; anchors.margins: 20; radius: 10
        color: uiSkin.dialogBackgroundColor
        Text {
            anchors.horizontalCenter: parent.horizontalCenter; y: 10
            font.pixelSize: 18; font.bold: true; color: uiSkin.servicePageTitleFontColor
            text: qsTr("Files Import/Export") + tro.emptyStr
        }
        Grid {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -10
            columns: fie.portrait ? 1 : 2; spacing: 10
            Repeater {
                model: [
                    { l: QT_TR_NOOP("Export Menu Files"), a: 0 }, { l: QT_TR_NOOP("Import Menu Files"), a: 1 },
                    { l: QT_TR_NOOP("Export Screen-shots"), a: 2 }, { l: QT_TR_NOOP("Export Wifi Logs"), a: 3 },
                    { l: QT_TR_NOOP("Export Kernel Log"), a: 4 }, { l: QT_TR_NOOP("Export Error Log"), a: 5 },
                    { l: QT_TR_NOOP("Export Holding Log"), a: 6 }, { l: QT_TR_NOOP("Export IoT Log"), a: 7 } ]
                NumericKeyboardButton {
                    objectName: "filesButton" + modelData.a
                    width: 270; height: 50; labelSize: 18; singleLine: true
                    label: qsTr(modelData.l) + tro.emptyStr
                    enabled: cabinetManager.flashDriveMounted && (modelData.a !== 6 || cabinetManager.haccpEnabled)
                    onClicked: fie.run(modelData.a)
                }
            }
        }
        NumericKeyboardButton {
            objectName: "checkFlashDriveButton"
            autoWidth: true; height: 60; labelSize: 18
            anchors.left: parent.left; anchors.bottom: parent.bottom; anchors.margins: 10; anchors.bottomMargin: 20
            label: qsTr("Check Flash Drive") + tro.emptyStr
            onClicked: { fie.driveChecking = true; cabinetManager.set_flashDriveMounted(cabinetManager.isFlashDriveMounted()) }
        }
        NumericKeyboardButton {
            objectName: "filesCloseButton"
            width: 120; height: 60; labelSize: 18
            anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 10; anchors.bottomMargin: 20
            visible: fie.showCloseButton
            label: qsTr("Close") + tro.emptyStr
            onClicked: { fie.visible = false; fie.closeButtonPressed() }
        }
    }
    function run(a) {
        switch (a) {
        case 0: menuExporting = true; bwi.start(120000); cabinetManager.exportMenuFiles(); break
        case 1: menuImporting = true; bwi.start(120000); cabinetManager.importMenuFiles(); break
        case 2: screenShotsExporting = true; bwi.start(120000); cabinetManager.exportScreenShots(); break
        case 3: wifiExporting = true; bwi.start(120000); wifiMon.exportWifiLogs(); break
        case 4: otherExporting = true; bwi.start(120000); cabinetManager.exportKernelLog(); break
        case 5: errorLogExporting = true; bwi.start(120000); krtErrorController.exportErrorLog(); break
        case 6: bwi.start(120000); haccpController.exportHaccpLog(); break
        case 7: otherExporting = true; bwi.start(120000); cabinetManager.exportIotLog(); break
        }
    }
}
