import QtQuick 2.15
import QtTest 1.15

ShellTestCase {
    name: "Passcodes"
    property var slv: null
    SignalSpy { id: entered; target: configManager; signalName: "passcodeEntered" }
    SignalSpy { id: exited; target: configManager; signalName: "programModeExited" }

    function openService() {
        slv = part("settingsPanel")
        compare(slv.pageAt(1).itemName, "Preferences") // the pages are made when first asked for
        entered.clear(); exited.clear()
    }
    function page(name) { return slv.pageAt(slv.pageIndex(name)) }
    function enter(pageName, code) {
        var p = page(pageName)
        slv.showPage(slv.pageIndex(pageName))
        p.askForPinPad()
        var nip = part("numericInputPanel")
        verify(nip.visible)
        compare(nip.passwordInput, true)
        nip.input_text = code
        nip.accepted()
    }
    function openNames() {
        var open = []
        for (var k = 0; k < 40; ++k) {
            var p = slv.pageAt(k)
            if (!p) break
            if (p.lockLevel !== 0 && !p.itemLocked) open.push(p.objectName)
        }
        return open.sort()
    }
    function zorCodes() {
        cabinetManager.customerId = 3
        destroyShell(); shell = createShell()
    }

    function test_levelsOpenTheirPages_data() {
        var all = ["cabinetSettingsItem", "dateTimeItem", "daypartsToUsePanel", "errorLogPanel", "heaterServicePanel",
                   "languagePanel", "networkingPanel", "passwordPanel", "systemInformationPanel", "utilitiesCopy", "utilitiesPanel"]
        return [
            { tag: "L1 on a level-1 page", page: "DateTimePanel", code: "1111", level: 1, open: ["dateTimeItem"] },
            { tag: "L2 on a level-1 page", page: "PasswordPanel", code: "2222", level: 2, open: ["passwordPanel"] },
            { tag: "L1 on a level-2 page", page: "NetworkingPanel", code: "1111", level: 0, open: [] },
            { tag: "L2 on a level-2 page", page: "ErrorsLogPanel", code: "2222", level: 2, open: ["errorLogPanel"] },
            { tag: "L3 opens every locked page", page: "LanguagePanel", code: "3333", level: 3,
              open: all.filter(function(n) { return n !== "cabinetSettingsItem" }) },
            { tag: "wrong code", page: "DateTimePanel", code: "1234", level: 0, open: [] },
            { tag: "empty code", page: "DateTimePanel", code: "", level: 0, open: [] },
            { tag: "ZOR access on utilities", zor: true, page: "UtilitiesPanel", code: "5555", level: 5, open: ["utilitiesPanel"] },
            { tag: "ZOR cloud on utilities", zor: true, page: "UtilitiesPanel", code: "6666", level: 6, open: ["utilitiesPanel"] },
            { tag: "ZOR access elsewhere", zor: true, page: "DateTimePanel", code: "5555", level: 0, open: [] },
            { tag: "ZOR plain L1", zor: true, page: "DateTimePanel", code: "1111", level: 1, open: ["dateTimeItem"] },
            { tag: "ZOR digest is no passcode", zor: true, page: "DateTimePanel", code: "b59c67bf196a4758191e42f76670ceba", level: 0, open: [] },
        ]
    }
    function test_levelsOpenTheirPages(data) {
        if (data.zor) zorCodes()
        openService()
        enter(data.page, data.code)
        compare(openNames(), data.open.sort())
        compare(entered.count, 1)
        var p = page(data.page)
        // The settings object gets the page, its list (utilities apart) and its lock level.
        var call = configManager.last("enterPasscode")
        compare(call[0], data.page)
        compare(call[1], data.page === "UtilitiesPanel" ? 1 : 0)
        compare(call[2], p.lockLevel)
        compare(call[3], data.code)
        compare(entered.signalArguments[0][0], data.page)
        compare(entered.signalArguments[0][1], data.level > 0 ? data.level : p.lockLevel)
        compare(entered.signalArguments[0][2], data.level > 0)
        if (data.level > 0) {
            compare(p.unlockedLevel, data.level)
            verify(!part("numericInputPanel").visible)
        } else {
            compare(part("numericInputPanel").input_text, "ERROR")
            verify(part("numericInputPanel").visible, "entry starts again")
        }
        compare(part("messageDialog").visible, data.level === 3)
        if (data.level === 3) compare(part("messageDialog").theText, "All service panels unlocked!")
    }

    SignalSpy { id: lockedOutSpy; target: configManager; signalName: "passcodeLockedOut" }
    function failSixTimes() {
        var nip = part("numericInputPanel")
        for (var i = 1; i <= 5; ++i) {
            enter("DateTimePanel", "9999")
            verify(nip.visible)
            compare(nip.input_text, "ERROR")
            nip.cancelled()
        }
        enter("DateTimePanel", "9999")
        verify(!nip.visible, "a locked-out list closes the pad")
        verify(part("messageDialog").visible)
        compare(part("messageDialog").theText, "Too many failed attempts.\nCall service.")
        part("messageDialog").visible = false
    }
    // Locked out, even the right code opens nothing and the pad closes again.
    function verifyLocked() {
        enter("DateTimePanel", "1111")
        verify(!part("numericInputPanel").visible)
        verify(page("DateTimePanel").itemLocked)
        compare(part("messageDialog").theText, "Too many failed attempts.\nCall service.")
        part("messageDialog").visible = false
    }

    // The sixth refusal locks the list for 60 s; the next lock-out lasts
    // twice as long; a right code afterwards clears the back-off.
    function test_lockOutBacksOff() {
        openService()
        lockedOutSpy.clear()
        failSixTimes()
        compare(lockedOutSpy.count, 1)
        verifyLocked()
        compare(lockedOutSpy.signalArguments[1][1], 60, "seconds left")
        testClock.advance(59000)
        verifyLocked()
        testClock.advance(1000)
        // Open again: six more refusals lock it for 120 s.
        failSixTimes()
        testClock.advance(60000)
        verifyLocked()
        testClock.advance(60000)
        enter("DateTimePanel", "1111")
        verify(!page("DateTimePanel").itemLocked, "the right code opens once the back-off has passed")
        compare(configManager.lockouts, 0)
        compare(configManager.refusals, 0)
    }

    function test_rightCodeAfterRefusalsOpens() {
        openService()
        for (var i = 0; i < 5; ++i) { enter("DateTimePanel", "0000"); part("numericInputPanel").cancelled() }
        enter("DateTimePanel", "1111")
        verify(!page("DateTimePanel").itemLocked)
        verify(!part("numericInputPanel").visible)
    }

    // The first PIN after start, typed on the pad's keys: the pad's body is
    // made as it first shows, and its field must take the keys at once.
    function test_firstPinTypedOnTheKeysOpens_data() {
        return [ { tag: "level 1", page: "DateTimePanel", code: "1111", level: 1 },
                 { tag: "level 2", page: "PasswordPanel", code: "2222", level: 2 } ]
    }
    function test_firstPinTypedOnTheKeysOpens(data) {
        vki.typist = typists.typistFor(shell)
        wait(0) // the shell's navigation starts on the holding screen first
        openService()
        slv.visible = true
        slv.showPage(slv.pageIndex(data.page))
        var p = page(data.page)
        var cover = findChild(p, "lockCover")
        verify(cover && cover.visible)
        mouseClick(cover, cover.width / 2, cover.height / 2)
        var nip = part("numericInputPanel")
        verify(nip.visible)
        compare(nip.input_text, "PIN #")
        var edit = findChild(nip, "numericInputEdit")
        verify(edit)
        for (var i = 0; i < data.code.length; ++i) {
            var key = findChild(edit, "numericKey" + data.code[i])
            mouseClick(key, key.width / 2, key.height / 2)
            wait(0) // the key press is posted, as on the board
        }
        compare(nip.input_text, data.code)
        var ok = findChild(edit, "numericAccept")
        mouseClick(ok, ok.width / 2, ok.height / 2)
        compare(p.unlockedLevel, data.level)
        verify(!p.itemLocked)
        verify(!nip.visible)
    }

    // More than 10 quick logo taps arm the manager PIN reset in the settings
    // object; its signal brings the pad up for a service code.
    function test_logoTapsAskForServiceCode() {
        openService()
        slv.visible = true
        var logo = part("serviceLogo")
        for (var i = 0; i < 11; ++i) logo.tapped()
        compare(configManager.count("logoTapped"), 11)
        configManager.managerPasscodeResetArmed()
        var nip = part("numericInputPanel")
        verify(nip.visible)
        compare(nip.passwordInput, true)
        nip.input_text = "2222"
        nip.accepted()
        verify(!nip.visible)
        compare(configManager.last("resetManagerPasscode"), ["2222"])
        compare(configManager.count("enterPasscode"), 0, "no page was opened by it")
    }

    // A 5 s press on the logo asks to reset the configuration; the typed
    // service code goes to the settings object, which decides.
    function test_logoHoldAsksToResetConfiguration_data() {
        return [ { tag: "refused", code: "1111", closes: false }, { tag: "accepted", code: "2222", closes: true } ]
    }
    function test_logoHoldAsksToResetConfiguration(data) {
        openService()
        slv.visible = true
        var d = slv.openResetConfirmation()
        verify(d.visible)
        for (var i = 0; i < data.code.length; ++i) d.key(data.code[i])
        var destroyed = false
        d.accepted.connect(function() { destroyed = true })
        d.confirm()
        compare(configManager.last("confirmResetConfiguration"), [data.code])
        compare(destroyed, data.closes)
        if (!data.closes) { compare(d.refused, true); compare(d.typed, ""); d.cancelled() }
    }

    function test_lockIconRelocks() {
        openService()
        enter("DateTimePanel", "2222")
        var p = page("DateTimePanel")
        p.itemModified = true
        slv.lockIconTapped()
        verify(!p.itemLocked)
        compare(part("messageDialog").theText, "Changes pending. Please accept or cancel before re-locking.")
        p.itemModified = false
        slv.lockIconTapped()
        verify(p.itemLocked)
        compare(exited.count, 1)
        compare(exited.signalArguments[0][0], "DateTimePanel")
        compare(exited.signalArguments[0][1], 2)
        compare(p.unlockedLevel, 0)
    }

    function test_otherDisplayCannotUnlock() {
        cabinetManager.iAmMaster = false
        destroyShell(); shell = createShell()
        openService()
        var p = page("DateTimePanel")
        compare(p.lockLevel, -1)
        verify(p.itemLocked)
        slv.visible = true
        slv.showPage(slv.pageIndex("DateTimePanel"))
        verify(!part("serviceLockIcon").enabled)
        p.askForPinPad()
        slv.lockIconTapped()
        verify(!part("numericInputPanel").visible)
    }

    function test_ringWrapsAround() {
        openService()
        var list = part("servicePages")
        compare(list.currentIndex, 1)
        compare(list.currentItem.itemName, "Preferences")
        var last = list.count - 1
        compare(slv.pageAt(0).itemName, "UtilitiesPanel")
        compare(slv.pageAt(last).itemName, "PreferencesEnd")
        list.currentIndex = last; list.movementEnded()
        compare(list.currentIndex, 1)
        list.currentIndex = 0; list.movementEnded()
        compare(list.currentItem.objectName, "utilitiesPanel")
    }

    function test_ecoPageFollowsSettings() {
        openService()
        verify(slv.pageIndex("EcoModeItem") < 0)
        cabinetManager.advancedZoneOptionsEnable = true
        configManager.advancedZoneOptionsEnable = true
        compare(slv.pageIndex("EcoModeItem"), slv.pageIndex("DaypartsToUsePanel") + 1)
        configManager.advancedZoneOptionsEnable = false
        compare(slv.pageIndex("EcoModeItem"), -1)
    }

    // The pages are made on the first way into the service screen, with the ring they had at start.
    function test_pagesMadeWhenServiceOpens() {
        verify(findChild(shell, "dateTimeItem") === null, "no service page at start-up")
        cabinetManager.haccpEnabled = false // read at start-up only
        tryCompare(shell.navigation, "currentState", "pressAndGoState")
        part("mainPanel").showHomeScreen()
        tryCompare(shell.navigation, "currentState", "homeState")
        verify(findChild(shell, "dateTimeItem") === null)
        part("homeScreen").showSettingsPanel()
        tryCompare(shell.navigation, "currentState", "serviceState")
        slv = part("settingsPanel")
        var list = part("servicePages")
        compare(list.currentIndex, 1)
        compare(list.currentItem.itemName, "Preferences")
        verify(list.currentItem.itemActive)
        verify(part("dateTimeItem").itemLocked)
        verify(slv.pageIndex("HaccpLogPanel") > 0, "the holding log page stays as it was at start")
        compare(slv.pageAt(slv.pageIndex("ErrorsLogPanel")).objectName, "errorLogPanel")
    }

    function test_ecoPageFollowsSettingsBeforePagesAreMade_data() {
        return [ { tag: "on", on: true }, { tag: "on then off", on: false } ]
    }
    function test_ecoPageFollowsSettingsBeforePagesAreMade(data) {
        cabinetManager.advancedZoneOptionsEnable = true
        configManager.advancedZoneOptionsEnable = true
        if (!data.on) configManager.advancedZoneOptionsEnable = false
        verify(findChild(shell, "dateTimeItem") === null)
        openService()
        if (data.on) {
            compare(slv.pageIndex("EcoModeItem"), slv.pageIndex("DaypartsToUsePanel") + 1)
            compare(slv.pageAt(slv.pageIndex("EcoModeItem")).objectName, "ecoModeItem")
        } else {
            compare(slv.pageIndex("EcoModeItem"), -1)
        }
        compare(slv.pageAt(0).itemName, "UtilitiesPanel")
        compare(slv.pageAt(part("servicePages").count - 1).itemName, "PreferencesEnd")
    }
}
