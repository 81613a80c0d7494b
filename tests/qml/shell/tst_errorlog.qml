import QtQuick 2.15
import QtTest 1.15

// The "Errors Log" service panel on the mock controller.
ShellTestCase {
    name: "ErrorLog"

    function panel(unlocked) {
        var slv = part("settingsPanel")
        var p = slv.pageAt(slv.pageIndex("ErrorsLogPanel"))
        verify(p !== null && p.objectName === "errorLogPanel")
        p.itemLocked = !unlocked
        return p
    }

    function test_rowsNewestFirst() {
        var p = panel(true)
        var list = findChild(p, "errorList")
        list.forceLayout()
        compare(list.count, 6)
        var first = list.itemAtIndex(0)
        compare(findChild(first, "dateText").text, "2024/03/11")
        compare(findChild(first, "timeText").text, "14:05:09")
        compare(findChild(first, "codesText").text, "  2.0.7.0")
        compare(findChild(first, "descText").text, "  Temperature sensor 7 shorted.")
    }

    function test_buttons_data() {
        return [ { tag: "unlocked, records", unlocked: true, count: 3, refresh: true, clear: true },
                 { tag: "unlocked, empty", unlocked: true, count: 0, refresh: true, clear: false },
                 { tag: "locked", unlocked: false, count: 3, refresh: false, clear: false } ]
    }
    function test_buttons(data) {
        krtErrorController.errorsLogListCount = data.count
        var p = panel(data.unlocked)
        compare(findChild(p, "refreshButton").enabled, data.refresh)
        compare(findChild(p, "clearAllButton").enabled, data.clear)
        compare(findChild(p, "recordCount").text, "Number of records: " + data.count)
    }

    function test_refreshAndClearAll() {
        krtErrorController.errorsLogListCount = 2
        var p = panel(true)
        krtErrorController.reset()
        p.refresh()
        compare(krtErrorController.calls.map(function(c) { return c.name }),
                ["clearErrorLogList", "retrieveAllErrorLogs"])
        krtErrorController.reset()
        p.askClearAll()
        var dlg = part("acceptCancelDialog")
        verify(dlg.visible)
        compare(dlg.theTitle, "Clearing All Error Logs")
        compare(dlg.theText, "Continue or Cancel")
        dlg.cancelled(); dlg.visible = false
        compare(krtErrorController.calls.length, 0, "cancel does nothing")
        p.askClearAll()
        dlg.accepted(); dlg.visible = false
        compare(krtErrorController.calls.map(function(c) { return c.name }),
                ["deleteAllErrorLogs", "clearErrorLogList"])
        p.askClearAll()
        dlg.cancelled(); dlg.visible = false
        compare(krtErrorController.calls.length, 2, "one accept, one run")
    }

    // Right-to-left languages mirror the columns.
    function test_rightToLeft() {
        tro.languageId = 11
        destroyShell(); shell = createShell()
        var list = findChild(panel(true), "errorList")
        list.forceLayout()
        var row = list.itemAtIndex(0)
        verify(findChild(row, "descText").mapToItem(row, 0, 0).x < findChild(row, "codesText").mapToItem(row, 0, 0).x)
    }
}
