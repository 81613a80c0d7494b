import QtQuick 2.15
import QtTest 1.15
import "../shell"

// Row management on a real zone, the holding screen's day-part chooser and
// the service page of the day parts in use.
ShellTestCase {
    name: "ZoneOptions"
    when: windowShown
    property var zone: null

    function init() {
        failOnAnyWarning()
        resetMocks()
        daypartManager.names = ["Breakfast", "Lunch/Dinner", "Daypart 2", "Daypart 3"]
        daypartManager.inUse = [0, 1]
        daypartManager.nextDayPart = 0
        zone = holdingRig.newZone(1)
        cabinetManager.zonesModelList = [zone]
        shell = createShell()
    }
    function cleanup() { destroyShell(); cabinetManager.zonesModelList = [] }
    function tap(item) { mouseClick(item, item.width / 2, item.height / 2) }
    function openOptions() {
        var p = part("rowManagementPanel")
        p.visible = true
        var zo = findChild(p, "zoneOptions0")
        verify(zo !== null, "no zone options")
        waitForItemPolished(findChild(zo, "zoneDayPartList"))
        return zo
    }

    function test_ecoAndOffButtons() {
        var zo = openOptions()
        var eco = findChild(zo, "zoneEcoButton"), off = findChild(zo, "zoneOffButton")
        tap(eco)
        holdingRig.settle()
        verify(zone.ecoModeEnabled)
        compare(cabinetManager.last("sendZoneEcoModeToRemoteDisplay"), [0, true])
        compare(zone.traysListProperty[0].trayState, 10, "eco parks the trays")
        tap(off)
        verify(!zone.heatOffEnabled, "off is refused while in eco mode")
        compare(cabinetManager.count("sendZoneOffModeToRemoteDisplay"), 0)
        if (shotsDir !== "") grabImage(part("mainPanel")).save(shotsDir + "/zone-options-eco.png")
        tap(eco)
        holdingRig.settle()
        verify(!zone.ecoModeEnabled)
        compare(cabinetManager.last("sendZoneEcoModeToRemoteDisplay"), [0, false])
        tap(off)
        verify(zone.heatOffEnabled)
        compare(cabinetManager.last("sendZoneOffModeToRemoteDisplay"), [0, true])
        tap(eco)
        verify(!zone.ecoModeEnabled, "eco is refused while off")
    }

    function test_buttonsLockedWhileHolding() {
        var zo = openOptions()
        zone.set_activelyHolding(true)
        tap(findChild(zo, "zoneEcoButton"))
        tap(findChild(zo, "zoneOffButton"))
        verify(!zone.ecoModeEnabled)
        verify(!zone.heatOffEnabled)
        compare(cabinetManager.count("sendZoneEcoModeToRemoteDisplay"), 0)
    }

    // The swiped day part is taken 800 ms after the list stops: by the zone
    // on the primary display, as a request elsewhere.
    function test_dayPartChosenAfterTheListStops_data() {
        return [ { tag: "primary", master: true }, { tag: "other display", master: false } ]
    }
    function test_dayPartChosenAfterTheListStops(data) {
        cabinetManager.iAmMaster = data.master
        var zo = openOptions()
        var list = findChild(zo, "zoneDayPartList")
        compare(list.currentIndex, 0)
        list.currentIndex = 1
        list.movementEnded()
        testClock.advance(799)
        holdingRig.settle()
        compare(zone.nextDayPart, 0, "not before 800 ms")
        compare(cabinetManager.count("sendZoneDayPartRequest"), 0)
        testClock.advance(1)
        holdingRig.settle()
        if (data.master) {
            compare(zone.nextDayPart, 1)
            compare(cabinetManager.count("sendZoneDayPartRequest"), 0)
        } else {
            compare(zone.nextDayPart, 0)
            compare(cabinetManager.last("sendZoneDayPartRequest"), [0, 1])
        }
    }

    function test_listFollowsTheZone() {
        var zo = openOptions()
        var list = findChild(zo, "zoneDayPartList")
        zone.set_nextDayPart(1)
        compare(list.currentIndex, 1)
        list.movementEnded()
        zone.set_nextDayPart(0)
        compare(list.currentIndex, 0)
        testClock.advance(1000)
        holdingRig.settle()
        compare(zone.nextDayPart, 0, "a zone change withdraws a pending choice")
    }

    function test_returnShowsTheHoldingScreen() {
        openOptions()
        part("pgMainGrid").visible = false
        tap(part("zoneOptionsReturn"))
        verify(!part("rowManagementPanel").visible)
        verify(part("pgMainGrid").visible)
    }

    // The dock's chooser: day parts in use by name, the next one underlined.
    function test_dayPartChooser() {
        daypartManager.inUse = [0, 2]
        daypartManager.nextDayPart = 2
        var item = part("dayPartItem")
        item.active = true
        var panel = findChild(item, "dayPartBox")
        verify(panel.visible)
        tryCompare(panel.parent, "x", -4) // the 1 ms slide-in runs on the frame clock
        var r0 = findChild(panel, "dayPartRow0"), r1 = findChild(panel, "dayPartRow1")
        verify(r0 !== null && r1 !== null)
        verify(findChild(panel, "dayPartRow2") === null)
        compare(findChild(r0, "dayPartName").text, "Breakfast")
        compare(findChild(r1, "dayPartName").text, "Daypart 2")
        verify(!findChild(r0, "dayPartName").font.underline)
        verify(findChild(r1, "dayPartName").font.underline)
        daypartManager.inUse = [0, 1, 2]
        daypartManager.reloadDaypartsInUse()
        waitForItemPolished(findChild(panel, "dayPartColumn"))
        verify(findChild(panel, "dayPartRow2") !== null, "rebuilt on the store's notice")
        if (shotsDir !== "") grabImage(part("mainPanel")).save(shotsDir + "/day-part-chooser.png")
        tap(findChild(panel, "dayPartRow0"))
        compare(daypartManager.last("set_nextDayPart"), [0])
        verify(!item.active)
    }

    function showServicePage(name) {
        var slv = part("settingsPanel")
        slv.visible = true
        slv.showPage(slv.pageIndex(name))
        var page = slv.currentPage
        verify(page !== null && page.itemName === name, "no page " + name)
        page.itemLocked = false
        waitForItemPolished(part("servicePages"))
        return page
    }
    // "Day-Parts": the next day part stays checked; accept writes every row in order.
    function test_daypartsToUse() {
        daypartManager.nextDayPart = 1
        var page = showServicePage("DaypartsToUsePanel")
        var buttons = findChild(page, "dayPartsButtons")
        compare(findChild(findChild(page, "dayPartRow3"), "dayPartCheck").is_checked, false)
        verify(findChild(page, "dayPartRow1").border.width > 0, "the next day part is framed")
        verify(!buttons.acceptEnabled)
        page.toggle(1)
        verify(!page.itemModified, "the next day part cannot be unchecked")
        page.toggle(3)
        verify(page.itemModified)
        verify(buttons.acceptEnabled)
        if (shotsDir !== "") grabImage(part("mainPanel")).save(shotsDir + "/day-parts-in-use.png")
        tap(findChild(buttons, "acceptButton"))
        compare(daypartManager.count("resetIsUsedDayPart"), 1)
        var sets = []
        for (var i = 0; i < daypartManager.calls.length; ++i)
            if (daypartManager.calls[i].name === "setIsUsedDayPart") sets.push(daypartManager.calls[i].args)
        compare(sets, [[0, true], [1, true], [2, false], [3, true]])
        compare(daypartManager.count("saveDayPartsUsed"), 1)
        verify(!page.itemModified)
        // Cancel puts the rows back from the store.
        page.toggle(0)
        verify(page.itemModified)
        tap(findChild(buttons, "cancelButton"))
        verify(!page.itemModified)
    }

    function test_daypartsToUseNeedsOneChecked() {
        daypartManager.inUse = [0]
        daypartManager.nextDayPart = 5 // none of the rows
        var page = showServicePage("DaypartsToUsePanel")
        page.reload()
        page.toggle(0)
        verify(page.itemModified)
        verify(!findChild(page, "dayPartsButtons").acceptEnabled, "no day part left in use")
        page.accept()
        compare(daypartManager.count("saveDayPartsUsed"), 0)
    }
}
