import QtQuick 2.15
import QtTest 1.15
import "../shell"

// The holding screen inside the shell: zones with real trays, their panels,
// and the transfer window on the cabinet's transfer list.
ShellTestCase {
    name: "PressAndGo"
    when: windowShown
    property var zone: null

    function init() {
        failOnAnyWarning()
        resetMocks()
        configManager.tempUnit = 0
        zone = holdingRig.newZone(1)
        cabinetManager.zonesModelList = [zone]
        shell = createShell()
    }
    function cleanup() { destroyShell(); cabinetManager.zonesModelList = [] }
    function tap(item) { mouseClick(item, item.width / 2, item.height / 2) }
    // Repeater and list delegates hang off their views only in the item tree,
    // so they are looked up from the view down.
    function zoneView() {
        var z = findChild(part("pgMainGrid"), "zoneView0")
        verify(z !== null, "no zone view")
        return z
    }
    function offer(list) {
        cabinetManager.transferList = list
        cabinetManager.showProductTransferList()
        var w = part("transferWindow")
        if (w.visible) waitForItemPolished(part("transferRows"))
        return w
    }
    function rowsOf() { return part("transferRows") }
    readonly property var fourPans: [
        { name: "Patty", hold: 1800, warn: 300, remaining: 600 },
        { name: "Patty", hold: 1800, warn: 300, remaining: 45 },
        { name: "Patty", hold: 1800, warn: 300, remaining: 90000 },
        { name: "Patty", hold: 1800, warn: 300, remaining: 0 } ]

    function test_zoneShowsItsTrays() {
        var zv = zoneView()
        verify(zv.visible)
        compare(zv.trays.length, 2)
        var bars = []
        for (var i = 0; i < 2; ++i) bars.push(findChild(zv, "trayFace"))
        verify(bars[0] !== null)
        zone.traysListProperty[0].set_actualTemperature(160)
        holdingRig.settle()
        compare(zone.traysListProperty[0].trayState, 4)
    }

    // The home screen's trays in each state; pictures when KRT_SHOTS_DIR is set.
    function test_trayStatesOnHome_data() {
        return [
            { tag: "preheat-ready", go: function(t) { t[1].set_actualTemperature(t[1].holdTemperature) }, states: [3, 4] },
            { tag: "holding-warning", go: function(t) { ready(t); holdingRig.startHold(t[0], 1500); holdingRig.startHold(t[1], 100)
                                                         holdingRig.advance(2000, 1000) }, states: [6, 7] },
            { tag: "expired-holding", go: function(t) { ready(t); holdingRig.startHold(t[0], 2); holdingRig.startHold(t[1], 800)
                                                         holdingRig.advance(5000, 1000) }, states: [8, 6] },
            { tag: "off", go: function(t) { ready(t); zone.set_heatOffEnabled(true); holdingRig.settle() }, states: [10, 10] } ]
    }
    function ready(t) { for (var i = 0; i < t.length; ++i) t[i].set_actualTemperature(t[i].holdTemperature); holdingRig.settle() }
    function test_trayStatesOnHome(data) {
        var t = zone.traysListProperty
        data.go(t)
        holdingRig.settle()
        for (var i = 0; i < 2; ++i) compare(t[i].trayState, data.states[i], "tray " + i)
        var zv = zoneView()
        verify(findChild(zv, "trayFace").visible)
        if (shotsDir !== "") {
            waitForRendering(part("mainPanel"))
            grabImage(part("mainPanel")).save(shotsDir + "/home-trays-" + data.tag + ".png")
        }
    }

    // Panels nobody sees are not built; the exit question only once asked.
    function test_hiddenPanelsNotBuilt() {
        var zv = zoneView()
        var names = ["zoneTemps", "modePanel", "suggestPanel", "disabledCover"]
        for (var k = 0; k < names.length; ++k) {
            var p = findChild(zv, names[k])
            verify(p !== null, names[k])
            verify(!p.visible, names[k])
            compare(p.item, null, names[k])
        }
        compare(part("transferWindow").item, null)
        compare(findChild(shell, "trayNotice"), null)
        zone.set_ecoModeEnabled(true)
        var q = findChild(zv, "exitQuestion")
        verify(!q.visible)
        compare(findChild(q, "answerYes"), null)
        tap(findChild(zv, "modePanel"))
        verify(findChild(q, "answerYes") !== null)
    }

    // The rows in the cabinet's order (earliest end first), the first one
    // marked, times as h:mm with at least 0:01.
    function test_transferListRows() {
        var w = offer(fourPans)
        verify(w.visible)
        var rows = rowsOf()
        compare(rows.count, 4)
        var expect = ["-0:10", "-0:01", "-??:??", "-??:??"]
        for (var i = 0; i < 4; ++i) {
            var r = findChild(rows, "transferRow" + i)
            verify(r !== null, "row " + i)
            compare(findChild(r, "transferTime").text, "\u200e" + expect[i])
            compare(r.border.width, i === 0 ? 4 : 1, "use-first mark on the first row only")
        }
        if (shotsDir !== "") grabImage(part("mainPanel")).save(shotsDir + "/transfer-window.png")
    }

    function test_emptyListShowsNothing() {
        verify(!offer([]).visible)
    }

    // Closed after 5 s without a touch; every touch restarts the time.
    function test_transferIdleClose() {
        var w = offer(fourPans)
        testClock.advance(4000)
        verify(w.visible)
        tap(findChild(rowsOf(), "transferRow1"))
        testClock.advance(4999)
        verify(w.visible, "the touch restarted the time")
        testClock.advance(1)
        verify(!w.visible)
        compare(cabinetManager.count("doProductTransfer"), 0)
    }

    function test_transferChooseAndConfirm() {
        var w = offer(fourPans)
        var buttons = part("transferButtons")
        compare(buttons.acceptEnabled, false)
        tap(findChild(rowsOf(), "transferRow1"))
        compare(buttons.acceptEnabled, true)
        tap(findChild(buttons, "cancelButton"))
        compare(buttons.acceptEnabled, false, "the cross withdraws the choice")
        verify(w.visible)
        tap(findChild(rowsOf(), "transferRow2"))
        tap(findChild(buttons, "acceptButton"))
        compare(cabinetManager.last("doProductTransfer"), [2])
        verify(!w.visible)
    }

    function test_transferOutsideTouchCloses() {
        var w = offer(fourPans)
        mouseClick(part("transferOutside"), 5, 5)
        verify(!w.visible)
        compare(cabinetManager.count("doProductTransfer"), 0)
    }

    // Eco and heat-off panels ask before leaving; the suggestion asks before entering.
    function test_zonePanels_data() {
        return [
            { tag: "exit eco", set: "set_ecoModeEnabled", panel: "modePanel", label: "Eco Mode", ask: "Exit Eco Mode?", yes: true,
              after: { ecoModeEnabled: false }, call: "sendZoneEcoModeToRemoteDisplay", args: [0, false] },
            { tag: "stay in eco", set: "set_ecoModeEnabled", panel: "modePanel", label: "Eco Mode", ask: "Exit Eco Mode?", yes: false,
              after: { ecoModeEnabled: true }, call: "sendZoneEcoModeToRemoteDisplay", args: null },
            { tag: "power on", set: "set_heatOffEnabled", panel: "modePanel", label: "Off", ask: "Power On?", yes: true,
              after: { heatOffEnabled: false }, call: "sendZoneOffModeToRemoteDisplay", args: [0, false] },
            { tag: "take the suggestion", set: "set_suggestEcoModeEnable", panel: "suggestPanel", ask: "Enter Eco Mode?", yes: true,
              after: { ecoModeEnabled: true, suggestEcoModeEnable: false }, call: "sendZoneEcoModeToRemoteDisplay", args: [0, true] },
            { tag: "refuse the suggestion", set: "set_suggestEcoModeEnable", panel: "suggestPanel", ask: "Enter Eco Mode?", yes: false,
              after: { ecoModeEnabled: false, suggestEcoModeEnable: false }, call: "sendZoneEcoModeToRemoteDisplay", args: null } ]
    }
    function test_zonePanels(data) {
        var zv = zoneView()
        zone[data.set](true)
        var panel = findChild(zv, data.panel)
        verify(panel.visible)
        var q = findChild(zv, data.panel === "suggestPanel" ? "suggestQuestion" : "exitQuestion")
        if (data.label) { verify(!q.visible); tap(panel); }
        verify(q.visible)
        compare(q.question, data.ask)
        if (shotsDir !== "" && data.yes) grabImage(part("mainPanel")).save(shotsDir + "/zone-" + data.tag.replace(/ /g, "-") + ".png")
        tap(findChild(q, data.yes ? "answerYes" : "answerNo"))
        holdingRig.settle()
        for (var k in data.after) compare(zone[k], data.after[k], k)
        compare(cabinetManager.last(data.call), data.args)
    }

    function test_disabledZoneShowsReason() {
        zone.setErrorFlags(0x11)
        var cover = findChild(zoneView(), "disabledCover")
        verify(cover.visible)
        compare(findChild(cover, "disabledReason").text, "I/O board comm loss.")
        zone.clearErrorFlags(0x11)
        verify(!cover.visible)
    }

    function test_zoneTemperatures_data() {
        return [ { tag: "no reading", t: 0, unit: 0, text: "---" }, { tag: "over range", t: 3275, unit: 0, text: "+++" },
                 { tag: "fahrenheit", t: 160, unit: 0, text: "160°F" }, { tag: "celsius", t: 160, unit: 1, text: "71°C" },
                 { tag: "just under range", t: 3274, unit: 0, text: "3274°F" } ]
    }
    function test_zoneTemperatures(data) {
        configManager.tempUnit = data.unit
        masterIOmanager.binInfoList[0].actualTemp = data.t
        var temps = findChild(zoneView(), "zoneTemps")
        verify(!temps.visible)
        shell.toggleTempView() // what the temperatures button does
        verify(temps.visible)
        compare(findChild(temps, "zoneTemp0").text, data.text)
        if (shotsDir !== "" && data.tag === "fahrenheit") {
            var saved = false
            verify(part("mainPanel").grabToImage(function(r) { r.saveToFile(shotsDir + "/zone-temperatures.png"); saved = true }))
            tryVerify(function() { return saved })
        }
        testClock.advance(5000)
        verify(!temps.visible, "the temperature view ends by itself")
        masterIOmanager.binInfoList[0].actualTemp = 0
    }

    // The notice stands whole on the screen in either orientation.
    function test_preheatRefusalShown_data() {
        return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
    }
    function test_preheatRefusalShown(data) {
        if (data.portrait) {
            destroyShell()
            cabinetManager.orientationPortrait = true
            shell = createShell()
        }
        var tb = findChild(zoneView(), "trayTouch")
        tap(tb)
        var n = part("trayNotice")
        verify(n.visible)
        compare(n.theText, "Cannot start timers until preheat is complete")
        compare(zone.traysListProperty[0].trayState, 3)
        var main = part("mainPanel"), text = findChild(n, "messageText")
        var box = text.parent.mapToItem(main, 0, 0, text.parent.width, text.parent.height)
        verify(box.x >= 0 && box.y >= 0 && box.x + box.width <= main.width && box.y + box.height <= main.height,
               "the notice box " + JSON.stringify(box) + " leaves the screen")
        verify(text.contentHeight <= text.height && text.contentWidth <= text.width, "the notice text is cut")
        if (shotsDir === "") return
        var saved = false
        verify(main.grabToImage(function(r) { r.saveToFile(shotsDir + "/preheat-notice-" + data.tag + ".png"); saved = true }))
        tryVerify(function() { return saved })
    }

    // The power-cut question over the holding screen, answered by touch.
    function test_restoreKeepsOrClears_data() {
        return [ { tag: "keep", button: "restoreKeepButton", cleared: 0 },
                 { tag: "clear", button: "restoreClearButton", cleared: 1 } ]
    }
    function test_restoreKeepsOrClears(data) {
        cabinetManager.restoreHoldingFlag = true
        var d = part("restorHoldingDialog")
        verify(d.visible)
        if (shotsDir !== "" && data.cleared) grabImage(part("mainPanel")).save(shotsDir + "/power-interrupted.png")
        tap(findChild(d, data.button))
        verify(!d.visible)
        compare(cabinetManager.count("cancelAllHolding"), data.cleared)
        compare(cabinetManager.count("restoreNewDaypartIfo"), 1)
        compare(cabinetManager.last("sendRestorationDialogBlockEnable"), [false])
        verify(zoneView().visible)
    }

    // A hold cycle on the holding screen, for the record.
    function test_zz_holdCycleShots() {
        if (shotsDir === "") skip("no screenshot folder")
        var t0 = zone.traysListProperty[0], t1 = zone.traysListProperty[1]
        var main = part("mainPanel")
        waitForRendering(main)
        grabImage(main).save(shotsDir + "/cycle-1-preheating.png")
        t0.set_actualTemperature(160); t1.set_actualTemperature(160); holdingRig.settle()
        grabImage(main).save(shotsDir + "/cycle-2-ready.png")
        tap(findChild(zoneView(), "trayTouch")); holdingRig.settle()
        t0.set_useBin(true)
        grabImage(main).save(shotsDir + "/cycle-3-holding.png")
        holdingRig.advance(1500000, 60000)
        grabImage(main).save(shotsDir + "/cycle-4-warning.png")
        holdingRig.advance(310000, 10000)
        grabImage(main).save(shotsDir + "/cycle-5-discard.png")
    }
}
