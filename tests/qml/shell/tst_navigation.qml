import QtQuick 2.15
import QtTest 1.15
import "LayoutCheck.js" as LayoutCheck

ShellTestCase {
    name: "Navigation"

    function open(state) {
        tryCompare(shell.navigation, "currentState", "pressAndGoState")
        part("mainPanel").showHomeScreen()
        tryCompare(shell.navigation, "currentState", "homeState")
        var home = part("homeScreen")
        if (state === "cookbookState") home.showCookBook()
        else if (state === "fileupdateState") home.showUpdatesListView()
        else if (state === "serviceState") home.showSettingsPanel()
        tryCompare(shell.navigation, "currentState", state)
    }

    function test_inactivityReturnsToHolding_data() {
        return [
            { tag: "home", state: "homeState", screen: "homeScreen" },
            { tag: "product editor", state: "cookbookState", screen: "productsListPanel" },
            { tag: "update list", state: "fileupdateState", screen: "updatesListView" },
            { tag: "service", state: "serviceState", screen: "settingsPanel" } ]
    }
    function test_inactivityReturnsToHolding(data) {
        tryCompare(shell.navigation, "currentState", "pressAndGoState")
        open(data.state)
        verify(part(data.screen).visible)
        verify(!part("pgMainGrid").visible)
        part("serialModelNumbersDialog").visible = true

        shell.ignoreNoUserInteraction = true
        cabinetManager.noUserInteraction()
        wait(0)
        compare(shell.navigation.currentState, data.state, "a service test holds the view")
        verify(part(data.screen).visible)

        shell.ignoreNoUserInteraction = false
        cabinetManager.noUserInteraction()
        tryCompare(shell.navigation, "currentState", "pressAndGoState")
        verify(!part(data.screen).visible)
        verify(part("pgMainGrid").visible)
        if (data.state === "serviceState")
            verify(!part("serialModelNumbersDialog").visible)
    }

    function test_closeSignalsReturnHome_data() {
        return [
            { tag: "product editor", state: "cookbookState", screen: "productsListPanel" },
            { tag: "update list", state: "fileupdateState", screen: "updatesListView" },
            { tag: "service", state: "serviceState", screen: "settingsPanel" } ]
    }
    function test_closeSignalsReturnHome(data) {
        open(data.state)
        part(data.screen).close()
        tryCompare(shell.navigation, "currentState", "homeState")
        verify(part("homeScreen").visible)
        part("homeScreen").showPressAndGo()
        tryCompare(shell.navigation, "currentState", "pressAndGoState")
    }

    function test_activelyHoldingLeavesUpdateList() {
        open("fileupdateState")
        cabinetManager.activelyHolding = true
        tryCompare(shell.navigation, "currentState", "homeState")
        cabinetManager.activelyHolding = false
        wait(0)
        compare(shell.navigation.currentState, "homeState", "turning false does nothing")
    }

    function test_lockScreenCountsDownTenSeconds() {
        var lock = part("lockScreen")
        lock.visible = true
        compare(lock.visibleCount, 10)
        testClock.advance(9000)
        verify(lock.visible)
        compare(lock.visibleCount, 1)
        testClock.advance(1000)
        verify(!lock.visible)
        compare(lock.visibleCount, 0)
    }

    function test_languageAppliedOnceAfterLastTap() {
        for (var i = 0; i < 3; ++i) { shell.stepLanguage(); testClock.advance(500) }
        compare(shell.languageIdSelect, 3)
        compare(part("languageBadge").text, "Español(MX)")
        compare(tro.count("setLanguage"), 0)
        testClock.advance(300)
        compare(tro.count("setLanguage"), 1)
        compare(tro.last("setLanguage")[0], 3)
        compare(configManager.count("saveConfigFile"), 1)
        compare(cabinetManager.count("sendConfigSettingsData"), 0, "sole primary display sends nothing")
    }

    // Every language name fits its badge whole, in both docks.
    function test_languageBadgeShowsWholeName_data() {
        return [ { tag: "left dock", portrait: false }, { tag: "bottom dock", portrait: true } ]
    }
    function test_languageBadgeShowsWholeName(data) {
        cabinetManager.orientationPortrait = data.portrait
        destroyShell(); shell = createShell()
        var badge = findChild(part(data.portrait ? "dockAreaPortrait" : "footer"), "languageBadge")
        for (var id = 0; id < 15; ++id) {
            shell.languageIdSelect = id
            compare(badge.text, tro.getLanguageName(id))
            verify(!badge.truncated, badge.text + " is cut")
        }
    }

    // The cleaning menu's two keys keep their size and carry their names
    // below them, whole and readable, inside the menu, in both docks.
    function test_cleaningMenuLabels_data() {
        return [ { tag: "left dock", portrait: false }, { tag: "bottom dock", portrait: true } ]
    }
    function test_cleaningMenuLabels(data) {
        cabinetManager.orientationPortrait = data.portrait
        destroyShell(); shell = createShell()
        var dock = part(data.portrait ? "dockAreaPortrait" : "footer")
        var key = findChild(dock, "cleaningButton")
        mouseClick(key, key.width / 2, key.height / 2)
        var menu = part(data.portrait ? "cleaningSubMenuPanelPortrait" : "cleaningSubMenuPanel")
        verify(menu.visible)
        waitForRendering(menu)
        var pairs = [["startCleaningButton", "startCleaningLabel", "Cleaning Mode"], ["cleanScreenButton", "cleanScreenLabel", "Clean Screen"]]
        var below = -1
        for (var i = 0; i < pairs.length; ++i) {
            var b = findChild(menu, pairs[i][0]), l = findChild(menu, pairs[i][1])
            verify(b !== null && l !== null && l.visible, pairs[i][1])
            compare([b.width, b.height], [100, 70])
            compare(l.text, pairs[i][2])
            var bp = b.mapToItem(menu, 0, 0), lp = l.mapToItem(menu, 0, 0)
            verify(bp.y > below, pairs[i][0] + " below the label before it")
            verify(lp.y >= bp.y + b.height && lp.y < bp.y + b.height + 10, pairs[i][1] + " right under its key")
            verify(Math.abs(lp.x + l.width / 2 - bp.x - b.width / 2) < 2, pairs[i][1] + " centred under its key")
            below = lp.y + l.contentHeight
        }
        var body = findChild(menu, "cleaningMenuBody")
        compare(LayoutCheck.faults(body, {}), [])
        verify(body.mapToItem(menu, 0, 0).y + body.height >= below, "labels inside the menu")
        if (shotsDir !== "") {
            var saved = false
            verify(part("mainPanel").grabToImage(function(r) { r.saveToFile(shotsDir + "/cleaning-menu-" + (data.portrait ? "portrait" : "landscape") + ".png"); saved = true }))
            tryVerify(function() { return saved })
        }
    }

    function test_temperatureViewSwitchesItselfOff() {
        shell.toggleTempView()
        verify(shell.tempViewEnabled)
        testClock.advance(4999)
        verify(shell.tempViewEnabled)
        testClock.advance(1)
        verify(!shell.tempViewEnabled)
        shell.toggleTempView(); shell.toggleTempView()
        verify(!shell.tempViewEnabled, "a second tap switches it off at once")
        testClock.advance(5000)
        verify(!shell.tempViewEnabled)
    }

    function test_wifiPicture_data() {
        return [ { tag: "none yet", level: -1, pic: "WifiDisconnected" }, { tag: "76", level: 76, pic: "Wifi100" },
                 { tag: "75", level: 75, pic: "Wifi75" }, { tag: "51", level: 51, pic: "Wifi50" },
                 { tag: "31", level: 31, pic: "Wifi25" }, { tag: "30", level: 30, pic: "WifiDisconnected" } ]
    }
    function test_wifiPicture(data) {
        if (data.level >= 0) wifiMon.signalLevelChanged(data.level)
        compare(shell.wifiPicture, "images/" + data.pic + ".svg")
    }

    // Tapped as a finger does. The older board flips with portrait and keeps
    // the dialog up for half a second; the new one has a flip button.
    function test_orientationAndFlip_data() {
        return [ { tag: cabinetManager.olderBoard ? "older" : "new", older: cabinetManager.olderBoard } ]
    }
    function test_orientationAndFlip(data) {
        var rot = part("mainPanel").transform[0]
        var od = part("startUpOrientationDialog")
        compare(rot.angle, 0)
        od.visible = true
        var button = function(name) { var b = findChild(od, name); verify(b !== null, name); return b }
        mouseClick(button("portraitButton"))
        compare(cabinetManager.last("set_orientationPortrait")[0], true)
        verify(part("configurationDialog").visible)
        compare(rot.angle, data.older ? 450 : 270)
        compare(part("mainPanel").width, 480)
        if (data.older) {
            compare(cabinetManager.verticalFlip, true)
            verify(!button("flipButton").visible)
            verify(od.visible)
            saveShot("orientation-older-portrait-pressed")
            testClock.advance(499)
            verify(od.visible)
            testClock.advance(1)
            verify(!od.visible)
            od.visible = true
            mouseClick(button("landscapeButton"))
            compare(cabinetManager.orientationPortrait, false)
            compare(cabinetManager.verticalFlip, false)
            compare(rot.angle, 0)
            testClock.advance(500)
            verify(!od.visible)
        } else {
            verify(!od.visible)
            od.visible = true
            mouseClick(button("flipArea"))
            compare(cabinetManager.last("set_verticalFlip")[0], true)
            compare(rot.angle, 450)
        }
    }

    function test_importRefusedWhileHolding() {
        open("homeState")
        cabinetManager.activelyHolding = true
        part("homeScreen").tileTapped(2)
        verify(part("messageDialog").visible)
        compare(part("messageDialog").theText, "Carteva Import Unavailable<br>while timers are active!")
        wait(0)
        compare(shell.navigation.currentState, "homeState")
        cabinetManager.activelyHolding = false
        part("homeScreen").tileTapped(2)
        tryCompare(shell.navigation, "currentState", "fileupdateState")
    }

    function test_filesDialogClosesOnInactivity() {
        open("serviceState")
        var slv = part("settingsPanel")
        var util = slv.pageAt(slv.pageIndex("UtilitiesPanel"))
        util.openFiles()
        verify(util.filesDialog !== null)
        shell.ignoreNoUserInteraction = true
        cabinetManager.noUserInteraction()
        verify(util.filesDialog !== null)
        shell.ignoreNoUserInteraction = false
        cabinetManager.noUserInteraction()
        compare(util.filesDialog, null)
    }

    function test_unconfiguredCabinetAsksOrientation() {
        destroyShell()
        cabinetManager.configured = false
        shell = createShell()
        verify(part("startUpOrientationDialog").visible)
        tryCompare(shell.navigation, "currentState", "pressAndGoState")
    }
}
