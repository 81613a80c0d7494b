import QtQuick 2.15
import QtTest 1.15

ShellTestCase {
    name: "Passcodes"
    property var slv: null
    SignalSpy { id: entered; target: configManager; signalName: "passcodeEntered" }
    SignalSpy { id: exited; target: configManager; signalName: "programModeExited" }

    function openService() {
        slv = part("settingsPanel")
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
        configManager.passwdL1 = "1111"; configManager.passwdL2 = "2222"; configManager.passwdL3 = "3333"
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
        compare(entered.signalArguments[0][0], data.page)
        compare(entered.signalArguments[0][1], data.level > 0 ? data.level : p.lockLevel)
        compare(entered.signalArguments[0][2], data.level > 0)
        if (data.level > 0) {
            compare(p.unlockedLevel, data.level)
            verify(!part("numericInputPanel").visible)
        } else {
            compare(part("numericInputPanel").text, "ERROR")
            verify(part("numericInputPanel").visible, "entry starts again")
        }
        compare(part("messageDialog").visible, data.level === 3)
        if (data.level === 3) compare(part("messageDialog").theText, "All service panels unlocked!")
    }

    function test_lockOutAfterSixFailures() {
        openService()
        var nip = part("numericInputPanel")
        for (var i = 1; i <= 5; ++i) {
            enter("DateTimePanel", "9999")
            compare(slv.passcodeGate.failedCount, i)
            verify(nip.visible)
            nip.cancelled()
        }
        enter("DateTimePanel", "9999")
        verify(!nip.visible)
        verify(part("messageDialog").visible)
        compare(part("messageDialog").theText, "Too many failed attempts.\nCall service.")
        part("messageDialog").visible = false
        // The seventh request gets the message at once, and even the right code opens nothing.
        page("DateTimePanel").askForPinPad()
        verify(!nip.visible)
        verify(part("messageDialog").visible)
        compare(slv.passcodeGate.attempt("1111", 1, false), 0)
        verify(page("DateTimePanel").itemLocked)
    }

    function test_successClearsFailureCount() {
        openService()
        for (var i = 0; i < 5; ++i) { enter("DateTimePanel", "0000"); part("numericInputPanel").cancelled() }
        enter("DateTimePanel", "1111")
        compare(slv.passcodeGate.failedCount, 0)
        verify(!page("DateTimePanel").itemLocked)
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
}
