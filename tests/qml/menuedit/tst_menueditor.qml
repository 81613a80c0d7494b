import QtQuick 2.15
import QtTest 1.15
import "../shell/warnings.js" as Warnings

// The menu editor on the real menu and day-part stores: unlocking per area,
// the product, group and day-part pages, holding, and "Save changes?".
TestCase {
    id: tc
    name: "MenuEditor"
    when: windowShown
    property var shell: null
    property var panel: null

    // By object name among the visual children too (delegates of lists and repeaters).
    function child(root, n) {
        if (!root) return null
        if (root.objectName === n) return root
        var kids = root.children || []
        for (var i = 0; i < kids.length; ++i) { var f = child(kids[i], n); if (f) return f }
        if (root.contentItem && root.contentItem !== root) return child(root.contentItem, n)
        return null
    }
    function part(n) { var o = findChild(shell, n) || child(shell, n); verify(o !== null, "no object " + n); return o }
    function init() {
        Warnings.failOnAny(tc, qmlWarnings)
        var cm = cabinetManager
        cm.orientationPortrait = false; cm.iAmMaster = true; cm.customerId = 1; cm.activelyHolding = false
        cm.configured = true; cm.restoreHoldingFlag = false; cm.hasFan = false; cm.traysPerZone = 2; cm.numberOfZones = 8
        cm.zonesPerRow = 1; cm.nfcEnabled = true; cm.productIdDisplayEnable = false; cm.timerColorEnable = true
        configManager.refusals = 0; configManager.lockouts = 0; configManager.lockedUntil = 0
        configManager.tempUnit = 0; configManager.timerColorStatus = true; configManager.productsEditEnabled = false
        configManager.iotType = ""
        tro.languageId = 0
        var logs = [cabinetManager, configManager, cbm, tro, vki, nfcm, syncMgr, krtnm, eolTest, wifiMon, masterIOmanager,
                    krtErrorController, haccpController, krtIot]
        for (var i = 0; i < logs.length; ++i) logs[i].reset()
        menuRig.reset(8, 2, 1)
        var c = Qt.createComponent("qrc:///qml/main.qml")
        verify(c.status === Component.Ready, c.errorString())
        shell = c.createObject(null)
        verify(shell !== null)
        shell.makeOverlays() // as the program does after the first frame
    }
    function cleanup() {
        numericInputPanel().visible = false
        if (shell) { shell.visible = false; shell.destroy(); shell = null }
        wait(0)
    }
    // Answers a confirmation with its own keys.
    function answer(name, yes) {
        var d = part(name)
        verify(d.visible, name + " shown")
        tap(child(child(d, "acceptCancelBar"), yes ? "acceptButton" : "cancelButton"))
        verify(!d.visible)
    }
    function numericInputPanel() { return findChild(shell, "numericInputPanel") }
    // Long press: held until the page reacts, however late the loaded machine fires the hold timer.
    function holdUntilRemoving(page) {
        var bin = child(page, "bin0")
        mousePress(bin)
        tryVerify(function() { return page.removing }, 20000, "long press starts removal")
        mouseRelease(bin)
    }

    function tap(item) { verify(item !== null); verify(item.visible, "hidden: " + item.objectName); mouseClick(item, item.width / 2, item.height / 2) }
    // The editor as the home screen's menu icon opens it.
    function openEditor(portrait) {
        cabinetManager.orientationPortrait = portrait === true
        tryCompare(shell.navigation, "currentState", "pressAndGoState")
        part("mainPanel").showHomeScreen()
        tryCompare(shell.navigation, "currentState", "homeState")
        part("homeScreen").tileTapped(1)
        tryCompare(shell.navigation, "currentState", "cookbookState")
        panel = part("productsListPanel")
        verify(panel.visible)
        waitForRendering(panel)
        return panel
    }
    function unlock(code) {
        tap(part("menuEditLock"))
        var nip = numericInputPanel()
        verify(nip.visible, "the keypad opens")
        nip.input_text = code
        nip.accepted()
    }
    function shot(name) {
        if (shotsDir === "") return
        var saved = false
        verify(part("mainPanel").grabToImage(function(r) { r.saveToFile(shotsDir + "/" + name + ".png"); saved = true }))
        tryVerify(function() { return saved })
    }
    // What the settings pages are held to: every part inside the screen,
    // no text cut or spilling out of its box, every key big enough.
    function layoutFaults(root) {
        var faults = []
        function collect(it, clipTop, clipBottom, clipLeft, clipRight, sideways) {
            for (var i = 0; i < it.children.length; ++i) {
                var c = it.children[i]
                if (!c.visible || c.opacity === 0) continue
                var p = c.mapToItem(root, 0, 0)
                var top = clipTop, bottom = clipBottom, left = clipLeft, right = clipRight, side = sideways
                if (c.clip) {
                    top = Math.max(top, p.y); bottom = Math.min(bottom, p.y + c.height)
                    left = Math.max(left, p.x); right = Math.min(right, p.x + c.width)
                    side = c.contentWidth !== undefined && c.contentWidth > c.width + 1
                }
                // Only a list that scrolls sideways may cut a part at its side.
                if (!sideways && c.width > 0 && c.height > 0 && p.x < clipRight && p.x + c.width > clipLeft
                        && (p.x < clipLeft - 1 || p.x + c.width > clipRight + 1) && p.y < clipBottom && p.y + c.height > clipTop)
                    faults.push((c.objectName || c.toString()) + " cut at the side")
                // What a scrolling list clips away does not count.
                var shown = c.width > 0 && c.height > 0 && p.y >= clipTop && p.y + c.height <= clipBottom
                            && p.x >= clipLeft && p.x + c.width <= clipRight
                var isText = c.truncated !== undefined && c.text !== undefined && c.text !== ""
                if (shown && isText) {
                    if (c.truncated) faults.push("text cut short: " + c.text)
                    if (c.contentWidth > c.width + 1 && c.width > 0) faults.push("text wider than its box: " + c.text)
                    if (c.contentHeight > c.height + 1 && c.height > 0 && c.wrapMode !== Text.NoWrap && c.elide === Text.ElideNone
                            && !(c.parent && c.parent.contentHeight !== undefined))
                        faults.push("text taller than its box: " + c.text.substring(0, 30))
                    if (c.font.pixelSize < 16 && c.fontSizeMode === Text.FixedSize) faults.push("text below 16 px: " + c.text)
                    if (c.fontSizeMode !== Text.FixedSize && c.fontInfo.pixelSize < 16) faults.push("fitted text below 16 px: " + c.text)
                }
                if (shown && c.pressAndHoldInterval !== undefined && c.enabled && (c.width < 60 || c.height < 60))
                    faults.push("tap target " + c.width + "x" + c.height + " in " + (it.objectName || it.toString()))
                if (shown && (p.x < -1 || p.y < -1 || p.x + c.width > root.width + 1 || p.y + c.height > root.height + 1))
                    faults.push((c.objectName || c.toString()) + " outside the screen")
                if (right > left && bottom > top) collect(c, top, bottom, left, right, side)
            }
        }
        collect(root, -1e6, 1e6, -1e6, 1e6, false)
        return faults
    }
    function checkLayout(name) {
        waitForRendering(panel)
        compare(layoutFaults(panel), [], name)
        shot(name)
    }

    function test_unlockPerArea() {
        openEditor()
        verify(panel.menuLocked && panel.dayPartsLocked)
        verify(!part("menuAddButton").enabled)
        // Products: only the level-2 list.
        unlock("1111")
        compare(configManager.last("enterPasscode"), ["MenuEditPanel", 4, 1, "1111"])
        // The mock opens for level 1 here; the real rule is the settings object's.
        panel.showArea(1)
        compare(configManager.last("enterPasscode")[1], 4)
        panel.lockTapped()
        verify(panel.menuLocked)
        unlock("1111")
        compare(configManager.last("enterPasscode"), ["MenuEditPanel", 3, 1, "1111"])
        compare(panel.userUnlockLevel, 1)
        verify(!panel.menuLocked && !panel.dayPartsLocked, "groups and day parts open")
        tap(part("areaButton0"))
        verify(panel.menuLocked, "products need level 2")
        tap(part("areaButton2"))
        verify(!panel.dayPartsLocked)
        // The lock key locks both and leaves program mode.
        tap(part("menuEditLock"))
        verify(panel.menuLocked && panel.dayPartsLocked)
        compare(configManager.count("programModeExited"), 0) // a signal of the mock, not a recorded call
        compare(panel.userUnlockLevel, 0)
        // A wrong code keeps the keypad open with "ERROR".
        unlock("9999")
        verify(numericInputPanel().visible)
        compare(numericInputPanel().input_text, "ERROR")
        numericInputPanel().cancelled()
    }

    // Groups is the first tap after opening, still locked: the list and the
    // first group's details; with the last group deleted, the list says so
    // across the whole area (no empty details panel).
    function test_groupsTab_data() {
        var rows = []
        for (var p = 0; p < 2; ++p)
            for (var g = 0; g < 2; ++g)
                rows.push({ tag: (p ? "portrait" : "landscape") + (g ? " none" : " one"), portrait: p === 1, groups: 1 - g })
        return rows
    }
    function test_groupsTab(data) {
        openEditor(data.portrait)
        tap(part("areaButton1"))
        if (data.groups === 0) {
            unlock("1111")
            tap(part("menuDeleteButton"))
            answer("menuEditConfirm", true)
        }
        var list = part("menuEditList")
        list.forceLayout()
        compare(list.count, data.groups)
        compare(part("menuDetailsBox").visible, data.groups > 0)
        compare(part("menuNoRowsText").visible, data.groups === 0)
        if (data.groups > 0)
            verify(part("menuDetails").text.indexOf("Breakfast Meats") >= 0, part("menuDetails").text)
        else
            compare(part("menuNoRowsText").text, "No groups")
        checkLayout("menuedit-groups-" + data.tag.replace(" ", "-"))
    }

    function test_refusedWhileHolding() {
        openEditor()
        cabinetManager.activelyHolding = true
        tap(part("menuEditLock"))
        verify(!numericInputPanel().visible, "no passcode prompt while holding")
        compare(part("messageDialog").theText, "Product Editing Unavailable<br>while timers are active!")
        part("messageDialog").visible = false
        tap(part("areaButton2"))
        tap(part("menuEditLock"))
        compare(part("messageDialog").theText, "DayPart Editing Unavailable<br>while timers are active!")
    }

    function test_holdingCancelsUnsavedEdits() {
        openEditor()
        unlock("2222")
        panel.selectedRow = menuManager.getProductEditIndex(12)
        panel.deleteTapped()
        answer("menuEditConfirm", true)
        verify(panel.saveBeforeExit)
        cabinetManager.activelyHolding = true
        tryCompare(shell.navigation, "currentState", "homeState")
        compare(part("messageDialog").theText, "Products Editing Cancelled<br>due to active timers.")
        verify(!panel.saveBeforeExit && panel.menuLocked && panel.userUnlockLevel === 0)
        wait(50)
        verify(!menuRig.menuFileChanged() && !menuRig.dayPartsFileChanged(), "nothing saved")
    }

    function test_productDialog_data() {
        return [ { tag: "valid", hold: "00:06:00", warning: "00:01:00", name: "Hash Browns", upper: "200", message: "" },
                 { tag: "hold too short", hold: "00:05:59", warning: "00:01:00", name: "Hash Browns", upper: "200",
                   message: "Invalid hold time value!" },
                 { tag: "hold too long", hold: "04:15:01", warning: "00:01:00", name: "Hash Browns", upper: "200",
                   message: "Invalid hold time value!" },
                 { tag: "warning = hold", hold: "00:10:00", warning: "00:10:00", name: "Hash Browns", upper: "200",
                   message: "Invalid warning time value!" },
                 { tag: "blank name", hold: "00:10:00", warning: "00:01:00", name: "   ", upper: "200",
                   message: "Invalid product name!" },
                 { tag: "too hot", hold: "00:10:00", warning: "00:01:00", name: "Hash Browns", upper: "276",
                   message: "Invalid hold temperature!" } ]
    }
    function test_productDialog(data) {
        openEditor()
        unlock("2222")
        var before = menuManager.getProductEditRowCount()
        tap(part("menuAddButton"))
        var dlg = part("productItemEditPanel")
        verify(dlg.visible)
        dlg.nameText = data.name; dlg.holdText = data.hold; dlg.warningText = data.warning; dlg.upperText = data.upper
        tap(child(part("productDialogButtons"), "acceptButton"))
        if (data.message !== "") {
            verify(dlg.visible, "the dialog stays open")
            compare(dlg.message, data.message)
            compare(menuManager.getProductEditRowCount(), before)
            return
        }
        verify(!dlg.visible)
        compare(menuManager.getProductEditRowCount(), before + 1)
        compare(dlg.savedId, 1, "the smallest free id")
        compare(menuManager.getProductEditName(panel.selectedRow), "Hash Browns")
        verify(panel.saveBeforeExit)
    }

    function test_changedProductLeavesGroupAndBins() {
        openEditor()
        unlock("2222")
        panel.selectedRow = menuManager.getProductEditIndex(11)
        tap(part("menuEditButton"))
        var dlg = part("productItemEditPanel")
        dlg.upperText = "190"
        tap(child(part("productDialogButtons"), "acceptButton"))
        verify(!dlg.visible)
        var g = menuManager.getGroupEditIndex(0x40000001)
        compare(menuManager.getGroupEditGroupPList(g), ["14"], "Patty left the group")
        // Patty shared zone 0 with the group: its bin is cleared.
        compare(daypartManager.dayPartEditGetProductId(0, 0, 0), 0)
        compare(daypartManager.dayPartEditGetProductId(1, 0, 0), 12, "Nuggets stays")
        compare(part("messageDialog").theText,
                "Product will be removed from group(s)<br>products list<br>Product will be removed from day-part(s)<br>assignments")
    }

    function test_deletingLastMemberDeletesGroup() {
        openEditor()
        unlock("2222")
        for (var i = 0; i < 2; ++i) {
            panel.selectedRow = menuManager.getProductEditIndex(i === 0 ? 11 : 14)
            panel.deleteTapped()
            compare(part("menuEditConfirm").theText, i === 0 ? "Delete product \"Patty\"?" : "Delete product \"Sausage\"?")
            answer("menuEditConfirm", true)
        }
        compare(menuManager.getGroupEditRowCount(), 0)
        compare(daypartManager.dayPartEditGetProductId(0, 0, 1), 0, "the group's bin is cleared")
        compare(part("messageDialog").theText, "Empty groups are deleted")
    }

    function test_groupDialog() {
        openEditor()
        unlock("1111")
        tap(part("areaButton1"))
        verify(!panel.menuLocked)
        tap(part("menuAddButton"))
        var dlg = part("groupItemEditPanel")
        verify(dlg.visible)
        var list = part("groupProductsList")
        // With no member every product may be picked; then only alike ones.
        list.forceLayout()
        var fries = menuManager.getProductEditIndex(13)
        list.pickedRow = fries
        tap(part("groupAddButton"))
        compare(dlg.memberList, ["13"])
        list.forceLayout()
        var patty = child(list, "pickRow" + menuManager.getProductEditIndex(11))
        verify(patty !== null)
        verify(!patty.pickable, "Patty is held hotter than Fries' group")
        verify(child(list, "pickRow" + fries).pickable)
        // No name yet: a new group asks whether to drop it.
        tap(child(part("groupDialogButtons"), "acceptButton"))
        verify(part("groupCancelQuestion").visible)
        compare(part("groupCancelQuestion").theText, "Group has invalid name!")
        answer("groupCancelQuestion", false)
        dlg.nameText = "Sides"
        tap(child(part("groupDialogButtons"), "acceptButton"))
        verify(!dlg.visible)
        compare(menuManager.getGroupEditRowCount(), 2)
        compare(menuManager.getGroupEditName(panel.selectedRow), "Sides")
        verify(panel.saveBeforeExit)
    }

    function test_itemLimit() {
        openEditor()
        unlock("1111")
        tap(part("areaButton1"))
        // 6 rows already; fill up to 100.
        while (menuManager.canAddEditItem()) verify(menuManager.addNewEditGroup() > 0)
        panel.counts()
        tap(part("menuAddButton"))
        compare(part("messageDialog").theText, "Max products/groups reached. Can't add new products/groups!")
        verify(!part("groupItemEditPanel").visible)
    }

    function test_dayPartAssignAndRemove() {
        openEditor()
        unlock("1111")
        tap(part("areaButton2"))
        var pages = part("dayPartPageView")
        compare(pages.currentIndex, 1)
        var page = pages.currentItem
        compare(page.title, "Breakfast")
        // Zone 1 (bins 2, 3): Fries on bin 2; a touch on bin 3 offers 1-bin products at Fries' temperatures.
        tap(child(page, "bin3"))
        var dlg = part("dayPartEditAssignItem")
        verify(dlg.visible)
        var list = part("assignList")
        list.forceLayout()
        var friesRow = -1, pattyRow = -1
        for (var r = 0; r < list.count; ++r) {
            if (menuManager.dayPartModelGetId(r) === 13) friesRow = r
            if (menuManager.dayPartModelGetId(r) === 11) pattyRow = r
        }
        verify(child(list, "pickRow" + friesRow).pickable)
        verify(!child(list, "pickRow" + pattyRow).pickable)
        verify(!part("assignButtons").acceptEnabled, "nothing picked yet")
        tap(child(list, "pickRow" + friesRow))
        tap(child(part("assignButtons"), "acceptButton"))
        compare(daypartManager.dayPartEditGetProductId(0, 1, 1), 13)
        verify(panel.saveBeforeExit)
        // Press and hold starts a removal selection.
        holdUntilRemoving(page)
        verify(!pages.interactive && !part("dayPartDots").visible)
        tap(child(page, "bin2"))
        compare(page.selection.length, 2)
        tap(child(child(page, "removalButtons"), "acceptButton"))
        compare(part("menuEditConfirm").theText, "Remove Bins day-part assignments?")
        answer("menuEditConfirm", true)
        verify(!page.removing)
        compare(daypartManager.dayPartEditGetProductId(0, 0, 0), 0)
        compare(daypartManager.dayPartEditGetProductId(0, 1, 0), 0)
        compare(child(page, "bin3").e.name, "Fries")
    }

    function test_saveChanges_data() {
        return [ { tag: "confirmed", confirm: true }, { tag: "declined", confirm: false } ]
    }
    function test_saveChanges(data) {
        openEditor()
        unlock("2222")
        panel.selectedRow = menuManager.getProductEditIndex(13)
        panel.deleteTapped()
        answer("menuEditConfirm", true)
        tap(part("menuEditReturn"))
        var q = part("menuEditConfirm")
        verify(q.visible)
        compare(q.theText, "Save changes?")
        var spy = Qt.createQmlObject('import QtTest 1.15; SignalSpy { signalName: "menuEditsSaved" }', tc)
        spy.target = daypartManager
        if (!data.confirm) {
            answer("menuEditConfirm", false)
            tryCompare(shell.navigation, "currentState", "homeState")
            wait(50)
            verify(!menuRig.menuFileChanged() && !menuRig.dayPartsFileChanged(), "declining changes no file")
            return
        }
        answer("menuEditConfirm", true)
        verify(part("menuSaving").visible, "waits for the files")
        compare(shell.navigation.currentState, "cookbookState")
        spy.wait(10000)
        compare(spy.signalArguments[0][0], true)
        tryCompare(shell.navigation, "currentState", "homeState")
        verify(menuRig.menuFileChanged() && menuRig.dayPartsFileChanged())
        verify(menuRig.menuFile(true).indexOf("Fries") < 0)
        compare(menuRig.liveBin(0, 2), 0, "Fries left the live day part")
    }

    // Every page of the editor in both orientations, checked and photographed.
    function test_pagesLayout_data() {
        var rows = []
        var views = [ "products", "groups", "day parts", "product dialog", "group dialog", "assign dialog",
                      "removal", "product dialog fans celsius" ]
        for (var p = 0; p < 2; ++p)
            for (var i = 0; i < views.length; ++i)
                rows.push({ tag: (p ? "portrait " : "landscape ") + views[i], view: views[i], portrait: p === 1 })
        return rows
    }
    function test_pagesLayout(data) {
        if (data.view.indexOf("fans") >= 0) { cabinetManager.hasFan = true; configManager.tempUnit = 1 }
        cabinetManager.productIdDisplayEnable = true
        openEditor(data.portrait)
        unlock(data.view === "products" || data.view.indexOf("product dialog") === 0 ? "2222" : "1111")
        var v = data.view
        if (v === "groups" || v === "group dialog") {
            tap(part("areaButton1"))
            if (v === "group dialog") {
                panel.selectedRow = 0
                tap(part("menuEditButton"))
                child(part("groupProductsList"), "pickRow0")
            }
        } else if (v === "day parts" || v === "assign dialog" || v === "removal") {
            tap(part("areaButton2"))
            var page = part("dayPartPageView").currentItem
            if (v === "assign dialog") {
                tap(child(page, "bin6"))
                var list = part("assignList")
                list.forceLayout()
                tap(child(list, "pickRow0"))
            } else if (v === "removal") {
                holdUntilRemoving(page)
            }
        } else if (v.indexOf("product dialog") === 0) {
            panel.selectedRow = menuManager.getProductEditIndex(15)
            panel.refresh++
            tap(part("menuEditButton"))
        } else {
            panel.selectedRow = menuManager.getProductEditIndex(15)
            panel.refresh++
        }
        checkLayout("menuedit-" + data.tag.replace(/ /g, "-"))
        if (v.indexOf("product dialog") === 0) {
            var flick = part("productFieldsFlick")
            flick.contentY = Math.max(0, flick.contentHeight - flick.height)
            checkLayout("menuedit-" + data.tag.replace(/ /g, "-") + "-end")
        }
    }
}
