import QtQuick 2.15
import QtTest 1.15
import "../../../qml/ShellMessages.js" as Msg

ShellTestCase {
    name: "EventDialogs"

    function accept(dialogName) { findChild(part(dialogName), "acceptCancelBar").userAccepted() }
    function cancel(dialogName) { findChild(part(dialogName), "acceptCancelBar").userCancelled() }

    function test_cleaningQuestion_data() {
        return [ { tag: "accepted", answer: "accept", started: 1 },
                 { tag: "cancelled", answer: "cancel", started: 0 },
                 { tag: "unanswered for 10 s", answer: "timeout", started: 0 } ]
    }
    function test_cleaningQuestion(data) {
        shell.confirmCleaningStart()
        var q = part("acceptCancelDialog")
        verify(q.visible)
        compare(q.theText, "Enter Cleaning Mode?")
        if (data.answer === "accept") accept("acceptCancelDialog")
        else if (data.answer === "cancel") cancel("acceptCancelDialog")
        else { testClock.advance(9999); verify(q.visible); testClock.advance(1) }
        verify(!q.visible)
        q.accepted()   // a later answer to someone else's question must not start cleaning
        compare(cabinetManager.count("startCleaningMode"), data.started)
        compare(cabinetManager.count("sendCleaningModeToRemoteDisplay"), data.started)
    }

    function test_screenCleanQuestion_data() {
        return [ { tag: "accepted", accept: true }, { tag: "cancelled", accept: false } ]
    }
    function test_screenCleanQuestion(data) {
        cabinetManager.screenCleaningTimeOutChanged()
        var q = part("acceptCancelDialog")
        verify(q.visible)
        compare(q.theText, "Clean Screen Now?")
        testClock.advance(60000)
        verify(q.visible, "no time-out")
        if (data.accept) accept("acceptCancelDialog"); else cancel("acceptCancelDialog")
        verify(!q.visible)
        compare(part("lockScreen").visible, data.accept)
        compare(cabinetManager.count("cancelSuggetCleanMode"), 1)
        if (data.accept) {
            compare(part("lockScreen").visibleCount, 10)
            testClock.advance(10000)
            verify(!part("lockScreen").visible)
        }
    }

    function test_powerCutQuestion_data() {
        return [ { tag: "keep", answer: "restoreKeepButton", cleared: 0 },
                 { tag: "clear", answer: "restoreClearButton", cleared: 1 },
                 { tag: "unanswered for an hour", answer: "", cleared: 1 } ]
    }
    function test_powerCutQuestion(data) {
        cabinetManager.restoreHoldingFlag = true
        var d = part("restorHoldingDialog")
        verify(d.visible)
        compare(d.theTitle, "Power Interrupted")
        compare(d.theAcceptText, "Keep active timers")
        compare(d.theCancelText, "Clear active timers")
        compare(cabinetManager.last("sendRestorationDialogBlockEnable")[0], true)
        if (data.answer !== "") findChild(d, data.answer).clicked()
        else { testClock.advance(3599999); verify(d.visible); testClock.advance(1) }
        verify(!d.visible)
        compare(cabinetManager.count("cancelAllHolding"), data.cleared)
        compare(cabinetManager.count("restoreNewDaypartIfo"), 1)
        compare(cabinetManager.last("sendRestorationDialogBlockEnable")[0], false)
        testClock.advance(3600000)
        compare(cabinetManager.count("cancelAllHolding"), data.cleared, "timer stopped with the answer")
    }

    // Raised before the menus and dialogs exist (between the holding screen's
    // load and the first frame): each waits and is shown, in the order raised.
    function test_eventsBeforeTheLatePart() {
        destroyShell()
        shell = createShell(true)
        verify(!shell.overlaysMade)
        compare(findChild(shell, "restorHoldingDialog"), null)
        cabinetManager.restoreHoldingFlag = true
        masterIOmanager.ambientTemperatureAlarm()
        syncMgr.displayErrorMsg("No partner display", false, true)
        syncMgr.displayErrorMsg("", true, false)
        configManager.invokeSimpleDialog("Saved.", true)
        shell.makeOverlays()
        verify(shell.overlaysMade)
        var d = part("restorHoldingDialog")
        verify(d.visible)
        compare(d.theTitle, "Power Interrupted")
        compare(d.theAcceptText, "Keep active timers")
        verify(part("ambientTempAlarmDialog").visible)
        var m = part("messageDialog")
        verify(m.visible)
        compare(m.theText, "Saved.")
        compare(m.showCloseButton, true)
        findChild(d, "restoreKeepButton").clicked()
        verify(!d.visible)
        compare(cabinetManager.count("cancelAllHolding"), 0)
        // From now on straight to the screens.
        configManager.invokeSimpleDialog("Board reset.", false)
        compare(m.theText, "Board reset.")
    }

    function test_otherDisplayWaitsForRestoration() {
        cabinetManager.iAmMaster = false
        cabinetManager.restoreHoldingFlag = true
        verify(!part("restorHoldingDialog").visible)
        cabinetManager.holdRestorationDialogBlockEnabled(true)
        var n = part("holdRestorationDialog")
        verify(n.visible)
        verify(!n.showCloseButton)
        verify(n.theText.indexOf("Waiting for hold") >= 0)
        cabinetManager.holdRestorationDialogBlockEnabled(false)
        verify(!n.visible)
    }

    // Events shown in the shared message box and how they end.
    function test_messages_data() {
        return [
            { tag: "I/O link lost", raise: function() { krtErrorController.sibLinkBroken = true },
              text: Msg.ioLinkLost, close: true, end: null },
            { tag: "simple dialog (settings)", raise: function() { configManager.invokeSimpleDialog("Saved.", true) },
              text: "Saved.", close: true, end: null },
            { tag: "simple dialog (I/O board)", raise: function() { masterIOmanager.invokeSimpleDialog("Board reset.", false) },
              text: "Board reset.", close: false, end: null },
            { tag: "display error message", raise: function() { syncMgr.displayErrorMsg("No partner display", false, true) },
              text: "No partner display", close: false, end: function() { syncMgr.displayErrorMsg("", true, false) } },
            { tag: "sync status", raise: function() { syncMgr.showCloseButton = false; syncMgr.syncStatus = "Synchronizing..." },
              text: "Synchronizing...", close: false, end: function() { syncMgr.syncStatus = "" } } ]
    }
    function test_messages(data) {
        var m = part("messageDialog")
        data.raise()
        verify(m.visible)
        compare(m.theText, data.text)
        compare(m.showCloseButton, data.close)
        if (data.end) { data.end(); verify(!m.visible) }
        else if (data.close) { findChild(m, "messageCloseButton").clicked(); verify(!m.visible) }
    }

    // The older board puts the text block above the box's middle, its lines
    // at the block's foot; the new one centres it above the buttons.
    function test_messageTextBlock_data() {
        return rowsForThisBoard([
            { tag: "new", board: "new", y: 20, height: 302, align: Text.AlignVCenter },
            { tag: "older", board: "older", y: 20, height: 180, align: Text.AlignBottom } ])
    }
    function test_messageTextBlock(data) {
        configManager.invokeSimpleDialog("The menu file was saved.<br>Cycle power to use it.", true)
        var m = part("messageDialog")
        verify(m.visible)
        var t = findChild(m, "messageText")
        verify(t !== null)
        compare([t.x, t.y, t.width, t.height], [40, data.y, 320, data.height])
        compare(t.parent.height, 400)
        compare(t.verticalAlignment, data.align)
        saveShot("message-dialog-" + data.tag)
    }

    function test_ioLinkBackLeavesTheDialog() {
        var m = part("messageDialog")
        krtErrorController.sibLinkBroken = true
        krtErrorController.sibLinkBroken = false
        verify(m.visible)
        compare(m.theText, "<b>System Error:</b><br>Modbus Link Broken.")
    }

    function test_emptySyncStatusHidesAnyMessage() {
        shell.showMessage("from another screen", true)
        syncMgr.syncStatus = "x"
        syncMgr.syncStatus = ""
        verify(!part("messageDialog").visible)
    }

    function test_ambientAlarm() {
        masterIOmanager.ambientTemperatureAlarm()
        var a = part("ambientTempAlarmDialog")
        verify(a.visible)
        compare(a.theText, Msg.ambientAlarm)
        findChild(a, "messageCloseButton").clicked()
        verify(!a.visible)
        compare(cabinetManager.count("sendClearAmbientTempAlarm"), 1)
        masterIOmanager.ambientTemperatureAlarm()
        verify(a.visible)
        cabinetManager.stopAmbientTempAlarm()   // cleared on the other display
        verify(!a.visible)
    }

    // The older board shows its own text, on a secondary display as well.
    function test_canRoleConflict_data() {
        return [ { tag: "configured", configured: true, primary: true, shown: 1 },
                 { tag: "configured secondary", configured: true, primary: false, shown: 1 },
                 { tag: "not configured", configured: false, primary: true, shown: 0 } ]
    }
    function test_canRoleConflict(data) {
        var text = cabinetManager.olderBoard ? Msg.canIdConflictOlder : Msg.canIdConflict
        cabinetManager.configured = data.configured
        cabinetManager.iAmMaster = data.primary
        cbm.canIdRecError = true
        var found = createdMessages(text)
        compare(found.length, data.shown)
        verify(part("resetUiConfiguration").visible)
        if (data.shown) {
            saveShot("sender-conflict-" + data.tag.replace(" ", "-"))
            verify(!found[0].showCloseButton)
            cbm.canIdRecError = false; cbm.canIdRecError = true
            compare(createdMessages(text).length, 1, "shown once")
        }
    }

    function test_fileTransferFailure_data() {
        return [ { tag: "with the link's text", msg: "File transfer failed:<br>menu.json<br>File CRC error!" },
                 { tag: "without text", msg: "" } ]
    }
    function test_fileTransferFailure(data) {
        cbm.fileTxFailed(data.msg)
        var text = data.msg !== "" ? data.msg : Msg.fileTransferFailed
        var found = createdMessages(text)
        compare(found.length, 1)
        verify(found[0].visible)
        findChild(found[0], "messageCloseButton").clicked()
        wait(0)
        compare(createdMessages(text).length, 0, "destroyed when closed")
    }

    function test_transferProgress_data() {
        return [ { tag: "program", name: "/root/krtlfb_2", text: "Firmware update in progress..." },
                 { tag: "menu", name: "menu.json", text: "Menu update in progress..." } ]
    }
    function test_transferProgress(data) {
        cbm.fileTxfrName = data.name; cbm.fileTxfrSize = 200; cbm.fileTxfrRcvd = 150
        cbm.fileTxfrActive = true
        var p = part("progressDialog")
        verify(p.visible)
        compare(p.theText, data.text)
        compare(p.percentComplete, 50)
        testClock.advance(1000)
        compare(p.percentComplete, 75)
        cbm.fileTxfrActive = false
        verify(!p.visible)
    }

    function test_systemBackupProgress() {
        var p = part("systemBackupProgressDialog")
        krtIot.systemBackupProgress = 40
        krtIot.systemBackupActive = true
        verify(p.visible)
        compare(p.percentComplete, 40)
        krtIot.forcedPackageActive = true
        verify(!p.visible)
    }

    function test_screenshotFlash() {
        cabinetManager.screenshotTaken()
        verify(part("screenshotPanel").visible)
        testClock.advance(299)
        verify(part("screenshotPanel").visible)
        testClock.advance(1)
        verify(!part("screenshotPanel").visible)
    }

    function test_cleaningScreen() {
        cabinetManager.cleaningStarted()
        var cp = part("cleaningPanel")
        verify(cp.visible)
        cabinetManager.coolingTemp = 125; cabinetManager.coolingDone = true
        testClock.advance(500)
        verify(cp.coolDownDone)
        compare(findChild(cp, "cleaningText").text, "Safe to Clean")
        verify(!findChild(cp, "coolingBar").visible)
        cp.confirmUserExit()
        accept("acceptCancelDialog")
        verify(!cp.visible)
        compare(cabinetManager.count("exitCleaningMode"), 1)
        compare(cabinetManager.last("sendCleaningModeToRemoteDisplay")[0], false)
        cabinetManager.coolingDone = false
    }

    function test_displayTest_data() {
        return [ { tag: "stop", start: cabinetManager, end: function() { cabinetManager.displayTestStop() } },
                 { tag: "sound test", start: eolTest, end: function() { eolTest.soundTestStart() } },
                 { tag: "heating test", start: eolTest, end: function() { eolTest.heatingTestCommand() } },
                 { tag: "nfc test", start: cabinetManager, end: function() { eolTest.nfcTestStart() } } ]
    }
    function test_displayTest(data) {
        data.start.displayTestStart()
        verify(part("screenColorTestPanel").visible)
        data.end()
        verify(!part("screenColorTestPanel").visible)
    }
}
