import QtQuick 2.15
import QtTest 1.15

// The USB import/export dialog says what the file thread really did.
ShellTestCase {
    name: "UsbFilesScreen"

    function openDialog() {
        var slv = part("settingsPanel")
        var utilities = slv.pageAt(slv.pageIndex("UtilitiesPanel"))
        verify(utilities !== null)
        utilities.openFiles()
        verify(utilities.filesDialog !== null)
        return utilities.filesDialog
    }

    function test_result_data() {
        return [ { tag: "export ok", button: 0, call: "exportMenuFiles", signal: "menuFilesExportFinished", ok: true,
                   text: "Menu files exported!" },
                 { tag: "export failed", button: 0, call: "exportMenuFiles", signal: "menuFilesExportFinished", ok: false,
                   text: "Menu files not exported.<br>Check the flash drive." },
                 { tag: "import ok", button: 1, call: "importMenuFiles", signal: "menuFilesImportFinished", ok: true,
                   text: "Menu files imported!" },
                 { tag: "import refused", button: 1, call: "importMenuFiles", signal: "menuFilesImportFinished", ok: false,
                   text: "No menu file imported.<br>The cabinet's menu is unchanged." },
                 { tag: "screen-shots moved", button: 2, call: "exportScreenShots", signal: "screenShotsExportFinished",
                   args: [4, 0], text: "Screen-shots exported to flash drive!" },
                 { tag: "screen-shots kept (stick not synced)", button: 2, call: "exportScreenShots",
                   signal: "screenShotsExportFinished", args: [0, 4],
                   text: "Screen-shots: 0 exported, 4 kept on the cabinet.<br>Check the flash drive." },
                 { tag: "no screen-shots", button: 2, call: "exportScreenShots", signal: "screenShotsExportFinished",
                   args: [0, 0], text: "No screen-shots to export!" },
                 { tag: "wifi logs moved", button: 3, target: "wifiMon", call: "exportWifiLogs",
                   signal: "wifiLogsExported", args: [3, 0], text: "Wifi logs exported: 3" },
                 { tag: "wifi logs kept (stick not synced)", button: 3, target: "wifiMon", call: "exportWifiLogs",
                   signal: "wifiLogsExported", args: [0, 3],
                   text: "Wifi logs: 0 exported, 3 kept on the cabinet.<br>Check the flash drive." },
                 { tag: "kernel log written", button: 4, call: "exportKernelLog", signal: "kernelLogExportFinished",
                   args: [true, 1], text: "Kernel log exported!" },
                 { tag: "kernel log empty", button: 4, call: "exportKernelLog", signal: "kernelLogExportFinished",
                   args: [true, 0], text: "The kernel log is empty: nothing to export." },
                 { tag: "kernel log not written", button: 4, call: "exportKernelLog", signal: "kernelLogExportFinished",
                   args: [false, 0], text: "Export failed.<br>Check the flash drive." },
                 { tag: "error log written", button: 5, target: "krtErrorController", call: "exportErrorLog",
                   signal: "errorLogExported", args: [true, "/media/sda1/errorLog_1_260101-120000.txt"],
                   text: "Error log exported!" },
                 { tag: "error log not written", button: 5, target: "krtErrorController", call: "exportErrorLog",
                   signal: "errorLogExported", args: [false, "/media/sda1/errorLog_1_260101-120000.txt"],
                   text: "Export failed.<br>Check the flash drive." },
                 { tag: "iot logs copied", button: 7, call: "exportIotLog", signal: "iotLogExportFinished",
                   args: [true, 2], text: "IoT logs exported: 2" },
                 { tag: "no iot log", button: 7, call: "exportIotLog", signal: "iotLogExportFinished",
                   args: [true, 0], text: "No IoT log to export." } ]
    }
    function test_result(data) {
        var d = openDialog()
        var msg = part("messageDialog")
        var busy = part("bwi")
        var target = data.target === "wifiMon" ? wifiMon : data.target === "krtErrorController" ? krtErrorController : cabinetManager
        findChild(d, "filesButton" + data.button).clicked()
        compare(target.calls.map(function(c) { return c.name }).indexOf(data.call) >= 0, true)
        verify(!msg.visible, "no message before the file thread answers")
        verify(busy.visible)
        target[data.signal].apply(target, data.args !== undefined ? data.args : [data.ok])
        verify(msg.visible)
        compare(msg.theText, data.text)
        verify(!busy.visible, "the busy overlay ends with the work")
    }

    // An answer nobody on this screen asked for shows nothing.
    function test_unaskedAnswer() {
        openDialog()
        cabinetManager.menuFilesImportFinished(true)
        cabinetManager.flashDriveChecked(true)
        verify(!part("messageDialog").visible)
    }

    function test_checkDrive_data() {
        return [ { tag: "found", mounted: true, text: "Flash drive found." },
                 { tag: "missing", mounted: false, text: "No flash drive found." } ]
    }
    function test_checkDrive(data) {
        var d = openDialog()
        findChild(d, "checkFlashDriveButton").clicked()
        cabinetManager.flashDriveChecked(data.mounted)
        compare(part("messageDialog").theText, data.text)
        verify(part("messageDialog").visible)
    }
}
