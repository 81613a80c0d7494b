import QtQuick 2.15
import QtTest 1.15

// The languages page on the settings mocks: offered languages, the current
// one, and what an accept stores and sends.
ShellTestCase {
    name: "Languages"
    when: windowShown
    autoShell: false

    function tap(item) { verify(item !== null); mouseClick(item, item.width / 2, item.height / 2) }
    function openPage(customer, mirror) {
        cabinetManager.customerId = customer
        cabinetManager.hasMirrorDisplay = mirror
        configManager.usedLanguages = 1 | (1 << 2)
        shell = createShell()
        var slv = part("settingsPanel")
        slv.visible = true
        slv.showPage(slv.pageIndex("LanguagePanel"))
        var page = slv.currentPage
        verify(page !== null && page.itemName === "LanguagePanel")
        compare(page.lockLevel, customer === 3 ? 0 : 1)
        page.itemLocked = false
        waitForItemPolished(findChild(page, "languagesList"))
        return page
    }
    function row(page, i) { return findChild(page, "languageRow" + i) }
    function checked(page, i) { return findChild(page, "languageCheck" + i).is_checked }

    function test_offeredLanguages_data() {
        return [ { tag: "sole display", mirror: false, sent: 0 },
                 { tag: "with a mirror display", mirror: true, sent: 1 } ]
    }
    function test_offeredLanguages(data) {
        var page = openPage(1, data.mirror)
        var bar = findChild(page, "languagesAcceptCancel")
        verify(!bar.enabled, "nothing changed yet")
        verify(checked(page, 0)); verify(!checked(page, 1)); verify(checked(page, 2))
        // The current language stays offered: neither its box nor its name unticks it.
        tap(findChild(page, "languageCheck0"))
        tap(findChild(page, "languageName0"))
        verify(checked(page, 0))
        tap(findChild(page, "languageName5"))
        tap(findChild(page, "languageCheck2"))
        verify(checked(page, 5)); verify(!checked(page, 2))
        verify(page.itemModified)
        verify(bar.enabled)
        configManager.reset(); tro.reset(); cabinetManager.reset()
        page.accept()
        compare(configManager.count("setLanguageIsUsed"), 15)
        var mask = 0
        for (var i = 0; i < configManager.calls.length; ++i) {
            var c = configManager.calls[i]
            if (c.name === "setLanguageIsUsed" && c.args[1]) mask |= 1 << c.args[0]
        }
        compare(mask, 1 | (1 << 5))
        compare(tro.last("setLanguage"), [0])
        compare(tro.languageId, 0, "no switch for this customer")
        compare(configManager.count("saveConfigFile"), 1)
        compare(cabinetManager.count("sendLanguageSettingsData"), data.sent)
        verify(!page.itemModified)
    }

    function test_customerThreePicksTheLanguage() {
        var page = openPage(3, true)
        verify(!findChild(page, "languageCheck1").visible)
        tap(findChild(page, "languageName1"))
        compare(findChild(page, "languagesList").currentIndex, 1)
        configManager.reset(); tro.reset(); cabinetManager.reset()
        page.accept()
        compare(tro.last("setLanguage"), [1])
        compare(configManager.count("setLanguageIsUsed"), 0)
        compare(configManager.count("saveConfigFile"), 1)
        compare(cabinetManager.count("sendLanguageSettingsData"), 1)
    }

    function test_unavailableRowIsDimmed() {
        var page = openPage(1, false)
        var list = findChild(page, "languagesList")
        list.positionViewAtEnd()
        waitForItemPolished(list)
        compare(row(page, 13).opacity, 0.5)
        compare(row(page, 12).opacity, 1.0)
        tap(findChild(page, "languageName13"))
        verify(!checked(page, 13), "its name ignores touches")
        tap(findChild(page, "languageCheck13"))
        verify(checked(page, 13), "its box still works")
    }

    function test_cancelShowsTheStoredTicks() {
        var page = openPage(1, false)
        tap(findChild(page, "languageName5"))
        tap(findChild(page, "languageCheck2"))
        verify(checked(page, 5)); verify(!checked(page, 2))
        configManager.reset()
        tap(findChild(findChild(page, "languagesAcceptCancel"), "cancelButton"))
        verify(checked(page, 0)); verify(!checked(page, 5)); verify(checked(page, 2))
        verify(!page.itemModified)
        compare(configManager.count("setLanguageIsUsed"), 0)
        compare(configManager.count("saveConfigFile"), 0)
    }

    function test_cancelGoesBackToTheCurrentLanguage() {
        var page = openPage(3, false)
        tap(findChild(page, "languageName2"))
        page.cancel()
        compare(findChild(page, "languagesList").currentIndex, 0)
        verify(!page.itemModified)
    }
}
