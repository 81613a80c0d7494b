import QtQuick 2.15
import QtTest 1.15
import "warnings.js" as Warnings

// A fresh shell for every test function, on mocks set back to their defaults.
TestCase {
    id: tc
    property var shell: null
    property bool autoShell: true

    // Any warning fails the running test (Qt 5 and Qt 6 alike).
    function failOnAnyWarning() { Warnings.failOnAny(tc, qmlWarnings) }
    function part(name) {
        var o = findChild(shell, name)
        verify(o !== null, "no object " + name)
        return o
    }
    function resetMocks() {
        var cm = cabinetManager
        cm.orientationPortrait = false; cm.verticalFlip = false; cm.iAmMaster = true; cm.customerId = 1
        cm.activelyHolding = false; cm.restoreHoldingFlag = false; cm.configured = true; cm.haccpEnabled = true
        cm.advancedZoneOptionsEnable = false; cm.cleaningModeEnable = true; cm.viewZoneTemperatureEnable = false
        cm.systemDate = "2024-02-15"; cm.sysTime = new Date(2024, 1, 15, 13, 2, 3)
        configManager.refusals = 0; configManager.lockouts = 0; configManager.lockedUntil = 0
        cm.mirrorDisplay = false; cm.touchBasedTransfer = false; cm.transferList = []
        configManager.timeFormatAMPM = false; configManager.ntpOn = false; configManager.dstEnabled = false
        configManager.advancedZoneOptionsEnable = false; configManager.iotType = ""
        syncMgr.syncStatus = ""; syncMgr.showCloseButton = true
        krtErrorController.sibLinkBroken = false
        haccpController.haccpLoading = false; haccpController.haccpLogListCount = 3; haccpController.totalHaccpLogListCount = 3
        cm.startingShelfNumber = 0; cm.shelfNumberingOrder = 0; cm.traysPerZone = 2; cm.zonesPerRow = 1; cm.numberOfRows = 4
        cbm.canIdRecError = false; cbm.fileTxfrActive = false; cbm.fileTxfrName = ""
        krtIot.systemBackupActive = false; krtIot.forcedPackageActive = false
        tro.languageId = 0
        vki.typist = null
        var logs = [cabinetManager, configManager, cbm, tro, vki, daypartManager, menuManager, nfcm, syncMgr, krtnm,
                    eolTest, wifiMon, masterIOmanager, krtErrorController, haccpController, krtIot]
        for (var i = 0; i < logs.length; ++i) logs[i].reset()
    }
    // withoutLatePart: the menus and dialogs not made yet, as before the program's first frame.
    function createShell(withoutLatePart) {
        var c = Qt.createComponent(shellQmlRoot + "main.qml")
        verify(c.status === Component.Ready, c.errorString())
        var s = c.createObject(null)
        verify(s !== null)
        if (!withoutLatePart) s.makeOverlays() // as the program does after the first frame
        return s
    }
    function destroyShell() {
        if (shell) { shell.visible = false; shell.destroy(); shell = null }
        wait(0)
    }
    // The main panel saved as shotsDir/name.png (no folder: nothing).
    function saveShot(name) {
        if (shotsDir === "") return
        var done = false
        part("mainPanel").grabToImage(function(r) { r.saveToFile(shotsDir + "/" + name + ".png"); done = true })
        tryVerify(function() { return done }, 5000)
    }
    // Rows keyed by board ("older", "new"; none: both) for this build.
    function rowsForThisBoard(rows) {
        var board = cabinetManager.olderBoard ? "older" : "new"
        return rows.filter(function(r) { return r.board === undefined || r.board === board })
    }
    // Dialogs the shell creates at run time, by their text.
    function createdMessages(text) {
        var panel = part("mainPanel"), found = []
        for (var i = 0; i < panel.children.length; ++i) {
            var c = panel.children[i]
            if (c.objectName === "" && c.theText === text) found.push(c)
        }
        return found
    }
    function init() {
        resetMocks()
        if (autoShell) shell = createShell()
    }
    function cleanup() { destroyShell() }
}
