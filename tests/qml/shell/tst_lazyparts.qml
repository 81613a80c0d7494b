import QtQuick 2.15
import QtTest 1.15

// What is not on screen is not built: the shell's screens and dialogs make
// their bodies when first shown and keep them; only the dock in use exists.
ShellTestCase {
    name: "LazyParts"

    function bodyOf(screen) {
        for (var i = 0; i < screen.children.length; ++i)
            if (screen.children[i].made !== undefined) return screen.children[i]
        return null
    }
    function show(screen, on) {
        if (screen.active !== undefined) screen.active = on
        else screen.visible = on
    }

    function test_screenBuiltWhenFirstShown_data() {
        var names = ["homeScreen", "settingsPanel", "cleaningPanel", "uiSkinPanel", "messageDialog",
                     "vscrollMessageDialog", "holdRestorationDialog", "menuUpdateDialog", "ambientTempAlarmDialog",
                     "configurationCyclePower", "configFileNotExist", "acceptCancelDialog", "lockScreen",
                     "numericInputPanel", "alphakb", "startUpOrientationDialog", "restorHoldingDialog",
                     "serialModelNumbersDialog", "configurationDialog", "configConfirmation", "bwi",
                     "productsListPanel", "updatesListView", "wifiNetworkConfig", "rowManagementPanel",
                     "tagsNotInCabinet", "screenColorTestPanel", "screenshotPanel", "dayPartItem",
                     "cleaningSubMenuPanel", "dayPartItemPortrait", "cleaningSubMenuPanelPortrait"]
        return names.map(function(n) { return { tag: n, screen: n } })
    }
    function test_screenBuiltWhenFirstShown(data) {
        var screen = part(data.screen)
        var body = bodyOf(screen)
        verify(body !== null, "no body")
        compare(body.item, null, "built before it was shown")
        show(screen, true)
        verify(screen.visible)
        verify(body.item !== null, "not built when shown")
        verify(body.item.visible)
        var made = body.item
        show(screen, false)
        verify(!screen.visible)
        compare(body.item, made, "kept once made")
        show(screen, true)
        compare(body.item, made)
    }

    // The parts of the dialogs that tests and the program reach by name are
    // there while the dialog shows, and not before.
    function test_namedPartsWithTheirDialog_data() {
        return [ { tag: "restore keep", screen: "restorHoldingDialog", name: "restoreKeepButton" },
                 { tag: "restore clear", screen: "restorHoldingDialog", name: "restoreClearButton" },
                 { tag: "message close", screen: "messageDialog", name: "messageCloseButton" },
                 { tag: "question buttons", screen: "acceptCancelDialog", name: "acceptCancelBar" },
                 { tag: "keypad", screen: "numericInputPanel", name: "numericAcceptCancel" },
                 { tag: "service chooser", screen: "settingsPanel", name: "pageChooser" },
                 { tag: "service lock icon", screen: "settingsPanel", name: "serviceLockIcon" },
                 { tag: "orientation flip", screen: "startUpOrientationDialog", name: "flipArea" },
                 { tag: "cleaning text", screen: "cleaningPanel", name: "cleaningText" },
                 { tag: "day parts", screen: "dayPartItem", name: "dayPartBox" } ]
    }
    function test_namedPartsWithTheirDialog(data) {
        compare(findChild(shell, data.name), null)
        show(part(data.screen), true)
        verify(findChild(part(data.screen), data.name) !== null)
    }

    function test_onlyTheDockInUse_data() {
        return [ { tag: "landscape", portrait: false, used: "footer", unused: "dockAreaPortrait" },
                 { tag: "portrait", portrait: true, used: "dockAreaPortrait", unused: "footer" } ]
    }
    function test_onlyTheDockInUse(data) {
        cabinetManager.orientationPortrait = data.portrait
        destroyShell(); shell = createShell()
        verify(findChild(part(data.used), "languageBadge") !== null)
        compare(findChild(part(data.unused), "languageBadge"), null)
        verify(!part(data.unused).visible)
        // The other dock still holds its place, so the holding screen keeps its size.
        var grid = part("pgMainGrid")
        compare(grid.width, data.portrait ? 480 - 10 : 800 - 90 - 10)
        compare(grid.height, data.portrait ? 800 - 90 - 10 : 480 - 10)
        cabinetManager.orientationPortrait = !data.portrait
        wait(0) // the dock out of use goes with the deferred deletes
        verify(findChild(part(data.unused), "languageBadge") !== null, "made when it comes into use")
        compare(findChild(part(data.used), "languageBadge"), null)
    }
}
