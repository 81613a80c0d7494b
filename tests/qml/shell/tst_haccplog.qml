import QtQuick 2.15
import QtTest 1.15

// The "Holding Log" service panel and the holding-log export on the mock controller.
ShellTestCase {
    name: "HaccpLog"

    function panel() {
        var slv = part("settingsPanel")
        var p = slv.pageAt(slv.pageIndex("HaccpLogPanel"))
        verify(p !== null && p.objectName === "haccpLogPanel")
        return p
    }
    function list(p) { var l = findChild(p, "haccpList"); l.forceLayout(); return l }

    function test_rows() {
        var l = list(panel())
        compare(l.count, 3)
        var first = l.itemAtIndex(0)
        compare(findChild(first, "nameText").text, "Chicken, \"fried\"")
        compare(findChild(first, "startText").text, "03/01 09:05")
        compare(findChild(first, "discardedText").text, "----")
        compare(findChild(first, "durationText").text, "----")
        var third = l.itemAtIndex(2)
        compare(findChild(third, "discardedText").text, "Yes")
        compare(findChild(third, "durationText").text, "26:15")
        compare(findChild(l.itemAtIndex(1), "discardedText").text, "No")
        verify(!panel().statusShown)
    }

    // 4 trays per zone, 1 zone per row, start 0, 5 rows: both numbering orders.
    function test_shelves_data() {
        return [ { tag: "ascending", order: 0, shelves: [1, 2, 2] },
                 { tag: "descending", order: 1, shelves: [5, 4, 4] } ]
    }
    function test_shelves(data) {
        cabinetManager.traysPerZone = 4; cabinetManager.zonesPerRow = 1; cabinetManager.numberOfRows = 5
        cabinetManager.shelfNumberingOrder = data.order
        var p = panel()
        compare(p.shelfOf(0), data.order ? 5 : 1)
        compare(p.shelfOf(3), data.order ? 5 : 1)
        var l = list(p)
        for (var i = 0; i < 3; ++i)
            compare(findChild(l.itemAtIndex(i), "shelfText").text, String(data.shelves[i]))
    }

    function test_statusWhenEmpty_data() {
        return [ { tag: "loading", loading: true, text: "Loading..." },
                 { tag: "no records", loading: false, text: "No records" } ]
    }
    function test_statusWhenEmpty(data) {
        var model = haccpController.haccpDataModel
        var rows = []
        for (var k = 0; k < model.count; ++k) {
            var r = model.get(k)
            rows.push({ name: r.name, date: r.date, time: r.time, duration: r.duration, expired: r.expired,
                        binNumber: r.binNumber })
        }
        model.clear()
        haccpController.haccpLoading = data.loading
        var p = panel()
        var s = findChild(p, "haccpStatus")
        verify(p.statusShown)
        compare(s.text, data.text)
        compare(findChild(p, "refreshButton").enabled, !data.loading)
        for (var j = 0; j < rows.length; ++j) model.append(rows[j])
        compare(model.count, 3)
        compare(list(p).count, 3)
        verify(!p.statusShown)
    }

    function test_showAllAndRefresh() {
        var p = panel()
        list(p)
        var showAll = findChild(p, "showAllButton")
        haccpController.totalHaccpLogListCount = 3
        verify(!p.showAllOffered)
        haccpController.totalHaccpLogListCount = 400
        verify(p.showAllOffered, "three rows fit: the list is at its end")
        haccpController.haccpLoading = true
        verify(!p.showAllOffered, "not while loading")
        haccpController.haccpLoading = false
        haccpController.reset()
        showAll.clicked()
        findChild(p, "refreshButton").clicked()
        compare(haccpController.calls.map(function(c) { return c.args[0] }), [true, false])
    }

    // Chosen with a finger from the page chooser, the panel loads the log.
    function test_choosingThePanelLoads() {
        wait(0) // the shell's navigation starts on the holding screen first
        var slv = part("settingsPanel")
        slv.visible = true
        slv.showPage(1)
        haccpController.reset()
        var dots = findChild(slv, "pageDotsArea")
        verify(dots && dots.visible)
        mouseClick(dots, dots.width / 2, dots.height / 2)
        var chooser = findChild(slv, "pageChooser")
        verify(chooser.visible)
        var button = null
        for (var i = 0; i < 40 && !button; ++i) {
            var b = findChild(chooser, "chooserButton" + i)
            if (b && b.label === "Holding Log") button = b
        }
        verify(button, "Holding Log offered")
        mouseClick(button, button.width / 2, button.height / 2)
        compare(slv.currentPage.itemName, "HaccpLogPanel")
        compare(haccpController.count("retrieveAllHaccpData"), 1)
        compare(haccpController.last("retrieveAllHaccpData"), [false])
    }

    // Opening the panel loads the log without a busy indicator.
    function test_openingLoads() {
        var slv = part("settingsPanel")
        haccpController.reset()
        slv.showPage(slv.pageIndex("HaccpLogPanel"))
        slv.pageChanged()
        compare(haccpController.last("retrieveAllHaccpData"), [false])
        verify(!part("bwi").visible)
    }

    // The log's rows not all on the storage, or no log at all: the panel says so.
    function test_storeWarning_data() {
        return [ { tag: "stored", state: 0, shown: false, text: "" },
                 { tag: "a write failed", state: 1, shown: true, text: "Records could not be stored" },
                 { tag: "cannot be used", state: 2, shown: true, text: "The holding log cannot be read or written" } ]
    }
    function test_storeWarning(data) {
        var slv = part("settingsPanel")
        slv.visible = true
        slv.showPage(slv.pageIndex("HaccpLogPanel"))
        var p = panel()
        haccpController.haccpLogState = data.state
        var w = findChild(p, "haccpStoreWarning")
        compare(w.visible, data.shown)
        if (data.shown) {
            verify(w.text.indexOf(data.text) === 0, w.text)
            var l = list(p)
            verify(l.y + l.height <= w.y, "the list ends above the warning")
        }
        haccpController.haccpLogState = 0
        verify(!w.visible)
    }

    function test_exportMessage_data() {
        return [ { tag: "ok", result: "OK", text: "Holding Log files exported!" },
                 { tag: "failed", result: "FAILED: no drive", text: "Holding Log export failed!" } ]
    }
    function test_exportMessage(data) {
        var slv = part("settingsPanel")
        var util = slv.pageAt(slv.pageIndex("UtilitiesPanel"))
        util.openFiles()
        haccpController.exportHaccpLogDone(data.result)
        var m = part("messageDialog")
        verify(m.visible)
        compare(m.theText, data.text)
        util.filesDialog.closeButtonPressed()
    }
}
