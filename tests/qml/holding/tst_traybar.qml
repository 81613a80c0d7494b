import QtQuick 2.15
import QtTest 1.15
import "../shell/warnings.js" as Warnings

// A tray item on a real tray: what it shows in each state and what touches do.
TestCase {
    id: tc
    name: "TrayBar"
    when: windowShown
    visible: true // TestCase items start hidden; the trays must take touches
    width: 800; height: 480
    property var zone: null
    property var bar: null
    property var groupBar: null
    SignalSpy { id: noticeSpy; signalName: "notice" }

    function tray(i) { return zone.traysListProperty[i] }
    function part(item, name) { var o = findChild(item, name); verify(o !== null, "no " + name); return o }
    // An overlay exists only while it shows.
    function shown(item, name) { var o = findChild(item, name); return o !== null && o.visible }
    function init() {
        Warnings.failOnAny(tc, qmlWarnings)
        cabinetManager.customerId = 1; cabinetManager.mirrorDisplay = false; cabinetManager.touchBasedTransfer = false
        cabinetManager.timerColorEnable = true; configManager.timerColorStatus = true
        configManager.productDiscardFlash = false; configManager.splitViewEnabled = false
        cabinetManager.reset(); vki.reset()
        zone = holdingRig.newZone(1)
        var c = Qt.createComponent("qrc:///qml/TrayBar.qml")
        verify(c.status === Component.Ready, c.errorString())
        bar = c.createObject(tc, { x: 10, y: 10, width: 340, height: 90, trayObject: tray(0) })
        groupBar = c.createObject(tc, { x: 10, y: 110, width: 340, height: 90, trayObject: tray(1) })
        noticeSpy.target = bar; noticeSpy.clear()
    }
    function cleanup() { bar.destroy(); groupBar.destroy(); bar = null; groupBar = null }
    function tap(item) { mouseClick(item, item.width / 2, item.height / 2) }
    function ready(i) { tray(i).set_actualTemperature(tray(i).holdTemperature); holdingRig.settle() }
    function holdFromTouch() { ready(0); tap(bar); holdingRig.settle(); compare(tray(0).trayState, 6) }

    function test_timeText_data() {
        return [
            { tag: "zero", s: 0, t: "0:00" }, { tag: "59 s", s: 59, t: "0:59" }, { tag: "9:59", s: 599, t: "9:59" },
            { tag: "ten minutes", s: 600, t: "0:10" }, { tag: "59 min", s: 3599, t: "0:59" }, { tag: "an hour", s: 3600, t: "1:00" },
            { tag: "last second of a day", s: 86399, t: "23:59" }, { tag: "a day", s: 86400, t: "??:??" },
            { tag: "past expiry drops the sign", s: -65, t: "1:05" }, { tag: "long past", s: -90000, t: "??:??" } ]
    }
    function test_timeText(data) { compare(bar.timeText(data.s), data.t) }

    // A name longer than the set length is cut with an ellipsis, never mid-word without one.
    function test_longNameEllipsis_data() {
        return [ { tag: "fits", length: 16, name: "Pechuga de Pollo", shown: "Pechuga de Pollo" },
                 { tag: "one too long", length: 16, name: "Pechugas de Pollo", shown: "Pechugas de Pol\u2026" },
                 { tag: "cut before a space", length: 8, name: "Pechuga de Pollo", shown: "Pechuga\u2026" } ]
    }
    function test_longNameEllipsis(data) {
        configManager.prodNameLength = data.length
        ready(0)
        tray(0).set_productName(data.name) // as a menu in another language names it
        compare(part(bar, "trayName").text, data.shown)
        configManager.prodNameLength = 8
        if (shotsDir === "") return
        var saved = false // grabToImage: Qt 5's grabImage gives an empty image offscreen
        verify(bar.grabToImage(function(r) { r.saveToFile(shotsDir + "/tray-name-" + data.tag.replace(/ /g, "-") + ".png"); saved = true }))
        tryVerify(function() { return saved })
    }

    // Each state as the tray reaches it, with colour, texts and bar.
    function test_statesShow_data() {
        return [
            { tag: "preheating", go: function() { tray(0).set_actualTemperature(80); holdingRig.settle() },
              state: 3, face: "#ffe000", name: "Patty", time: "", bar: 80 / 160 },
            { tag: "ready to hold", go: function() { ready(0) }, state: 4, face: "#e8e8e8", name: "Patty", time: "", bar: -1 },
            { tag: "standard", go: function() { holdFromTouch() }, state: 6, face: "#ffffff", name: "Patty", time: "-0:30", bar: 1 },
            { tag: "warning", go: function() { holdFromTouch(); holdingRig.advance(1500000, 60000) },
              state: 7, face: "#ffe000", name: "Patty", time: "-5:00", bar: 300 / 1800 },
            { tag: "discard", go: function() { holdFromTouch(); holdingRig.advance(1805000, 60000) },
              state: 8, face: "#e00000", name: "Patty", time: "+0:05", bar: -1 },
            { tag: "discard flashing", flash: true, go: function() { holdFromTouch(); holdingRig.advance(1805000, 60000) },
              state: 8, face: "#e00000", name: "DISCARD!", time: "+0:05", bar: -1 },
            { tag: "waiting", go: function() { ready(0); zone.set_nextDayPart(1); holdingRig.settle() },
              state: 9, face: "#000000", name: "Waiting", time: "", bar: -1 } ]
    }
    function test_statesShow(data) {
        configManager.productDiscardFlash = data.flash === true
        data.go()
        compare(tray(0).trayState, data.state)
        compare(String(part(bar, "trayFace").color), data.face)
        compare(part(bar, "trayName").text, data.name)
        compare(part(bar, "trayTime").visible, data.time !== "")
        if (data.time !== "") compare(part(bar, "trayTime").text, "\u200e" + data.time, "the sign before the digits in every language")
        var b = part(bar, "trayBar")
        compare(b.visible, data.bar >= 0)
        if (data.bar >= 0) fuzzyCompare(b.width, (part(bar, "trayFace").width - 8) * data.bar, 1)
        if (data.flash) {
            holdingRig.advance(500, 500)
            compare(String(part(bar, "trayFace").color), "#808080", "the discard flash turns grey")
            holdingRig.advance(500, 500)
            compare(String(part(bar, "trayFace").color), "#e00000")
        }
        if (shotsDir !== "") grabImage(bar).save(shotsDir + "/tray-" + data.tag.replace(/ /g, "-") + ".png")
    }

    // The countdown turns on each second of the test clock, not a millisecond
    // early; the texts and the bar change only when what they show changes.
    function test_countdownTurns_data() {
        return [ { tag: "m:ss in the last ten minutes", start: 130, seconds: 12 },
                 { tag: "h:mm of a long hold", start: 1800, seconds: 130 } ]
    }
    function test_countdownTurns(data) {
        ready(0)
        holdingRig.startHold(tray(0), data.start)
        verify(bar.holdingNow)
        var time = part(bar, "trayTime"), b = part(bar, "trayBar")
        var textSpy = createTemporaryObject(sigSpy, tc, { target: time, signalName: "textChanged" })
        var widthSpy = createTemporaryObject(sigSpy, tc, { target: b, signalName: "widthChanged" })
        var firstWidth = b.width, texts = 0, last = time.text
        for (var k = 1; k <= data.seconds; ++k) {
            holdingRig.advance(999, 999)
            compare(time.text, last, "not before second " + k)
            holdingRig.advance(1, 1)
            compare(time.text, "\u200e-" + bar.timeText(data.start - k), "on second " + k)
            if (time.text !== last) ++texts
            last = time.text
        }
        compare(textSpy.count, texts)
        // One change per pixel the bar moved, not one per second.
        verify(widthSpy.count <= Math.ceil(firstWidth - b.width) + 1,
               widthSpy.count + " changes for " + (firstWidth - b.width) + " px")
    }
    Component { id: sigSpy; SignalSpy {} }

    // Use-first draws the bar in the timer colour and the texts in its text colour.
    function test_useFirstColours_data() {
        return [ { tag: "use first", use: true, bar: "#ff0000", text: "#ffffff" },
                 { tag: "not first", use: false, bar: "#606060", text: "#000000" },
                 { tag: "timer colours off", use: true, off: true, bar: "#00ff00", text: "#000000" } ]
    }
    function test_useFirstColours(data) {
        configManager.timerColorStatus = !data.off
        holdFromTouch()
        tray(0).set_useBin(data.use)
        compare(String(part(bar, "trayBar").color), data.bar)
        compare(String(part(bar, "trayName").color), data.text)
        holdingRig.advance(1500000, 60000)
        compare(tray(0).trayState, 7)
        compare(String(part(bar, "trayName").color), data.off ? "#000000" : "#ffffff", "warning always uses the timer text colour")
        if (shotsDir !== "" && !data.off) grabImage(bar).save(shotsDir + "/tray-warning-" + data.tag.replace(/ /g, "-") + ".png")
    }

    // A hold ended from outside (the bin router's stop and mark) says so on
    // the ready tray until the crew holds there again.
    function test_movedOut() {
        holdFromTouch()
        tray(0).trayRemoved(); tray(0).set_movedOut(true); holdingRig.settle()
        compare(tray(0).trayState, 4)
        compare(part(bar, "trayName").text, "Moved out")
        tap(bar); holdingRig.settle()
        compare(tray(0).trayState, 6)
        compare(part(bar, "trayName").text, "Patty")
    }

    // The zone's warning band takes the bottom of the bin: the product's name
    // moves up out of its way, whole.
    function test_zoneWarningLeavesTheNameWhole_data() {
        return [ { tag: "too low", status: 2 }, { tag: "too high", status: 4 } ]
    }
    function test_zoneWarningLeavesTheNameWhole(data) {
        holdFromTouch()
        zone.tempStatus = data.status
        holdingRig.settle()
        var band = part(bar, "trayTempWarning"), name = part(bar, "trayName")
        verify(band.visible)
        var nameBottom = name.mapToItem(bar, 0, 0).y + name.height
        verify(nameBottom <= band.mapToItem(bar, 0, 0).y, "name ends at " + nameBottom)
        verify(name.mapToItem(bar, 0, 0).y >= 0)
        zone.tempStatus = 1
        holdingRig.settle()
        verify(!band.visible)
        fuzzyCompare(name.mapToItem(bar, 0, name.height / 2).y, bar.height / 2, 1, "centred again")
    }

    function test_tapOnReadyStartsHolding() {
        ready(0)
        tap(bar)
        holdingRig.settle()
        compare(tray(0).trayState, 6)
        compare(tray(0).remainingTime, 1800)
    }

    // "Reset?" stays 3 s; confirming cancels the hold.
    function test_resetPanel() {
        holdFromTouch()
        tap(bar)
        verify(shown(bar, "cancelPanel"))
        holdingRig.advance(2999, 2999)
        verify(shown(bar, "cancelPanel"))
        holdingRig.advance(1, 1)
        verify(!shown(bar, "cancelPanel"), "gone after 3 s")
        compare(tray(0).trayState, 6, "a touch alone cancels nothing")
        tap(bar)
        tap(part(bar, "cancelNo"))
        holdingRig.settle()
        verify(!shown(bar, "cancelPanel"))
        compare(tray(0).trayState, 6)
        tap(bar)
        tap(part(bar, "cancelYes"))
        holdingRig.settle()
        verify(!shown(bar, "cancelPanel"))
        compare(tray(0).trayState, 4, "cancelled back to ready to hold")
        if (shotsDir !== "") { holdFromTouch(); tap(bar); grabImage(bar).save(shotsDir + "/tray-reset-question.png") }
    }

    // Under the decrement option the first touch shows the full hold time, each
    // further touch within 2 s takes 5 minutes off, and 2 s after the last one
    // the tray holds with the shown time.
    function test_holdTimePreset_data() {
        return [ { tag: "single product", i: 0, shown: ["0:30", "0:25", "0:20"], held: 1200, name: "Patty" },
                 { tag: "group member", i: 1, shown: ["0:15", "0:10"], held: 600, name: "Nuggets" } ]
    }
    function test_holdTimePreset(data) {
        zone = holdingRig.newZone(1, true)
        var item = data.i === 0 ? bar : groupBar
        item.trayObject = tray(data.i)
        ready(data.i)
        var name = part(item, "trayName")
        for (var k = 0; k < data.shown.length; ++k) {
            tap(item)
            holdingRig.settle()
            compare(tray(data.i).trayState, 4)
            verify(name.visible)
            compare(name.text, data.shown[k])
            verify(!part(item, "trayTime").visible)
            if (data.i === 1) verify(!shown(item, "memberList"), "the preset covers the member list")
            holdingRig.advance(1000, 1000)
        }
        if (shotsDir !== "") grabImage(item).save(shotsDir + "/tray-preset-" + data.tag.replace(/ /g, "-") + ".png")
        holdingRig.advance(999, 999)
        compare(tray(data.i).trayState, 4, "2 s after the last touch, not before")
        holdingRig.advance(1, 1)
        compare(tray(data.i).trayState, 6)
        compare(tray(data.i).remainingTime, data.held)
        compare(name.text, data.name)
        compare(part(item, "trayTime").text, "\u200e-" + item.timeText(data.held))
    }

    // Taking the preset to zero withdraws the start; the next touch begins again.
    function test_holdTimePresetToZero() {
        zone = holdingRig.newZone(1, true)
        bar.trayObject = tray(0)
        ready(0)
        for (var k = 0; k < 7; ++k) { tap(bar); holdingRig.settle() }
        compare(tray(0).holdTimePreSet, 0)
        compare(part(bar, "trayName").text, "Patty")
        holdingRig.advance(5000, 1000)
        compare(tray(0).trayState, 4, "nothing starts")
        tap(bar)
        holdingRig.settle()
        compare(part(bar, "trayName").text, "0:30")
    }

    // Heat-off parks the tray grey without time or bar; power on preheats again.
    function test_heatOff_data() {
        // At its temperature the tray passes preheating straight back to ready.
        return [ { tag: "from ready", back: 4, face: "#e8e8e8" }, { tag: "while preheating", preheat: true, back: 3, face: "#ffe000" } ]
    }
    function test_heatOff(data) {
        if (!data.preheat) ready(0)
        zone.set_heatOffEnabled(true)
        holdingRig.settle()
        compare(tray(0).trayState, 10)
        compare(String(part(bar, "trayFace").color), "#a0a0a0")
        compare(part(bar, "trayName").text, "Patty")
        verify(!part(bar, "trayTime").visible)
        verify(!part(bar, "trayBar").visible)
        tap(bar)
        holdingRig.settle()
        compare(tray(0).trayState, 10, "a touch starts nothing while off")
        compare(noticeSpy.count, 0)
        if (shotsDir !== "") grabImage(bar).save(shotsDir + "/tray-heat-off.png")
        zone.set_heatOffEnabled(false)
        holdingRig.settle()
        compare(tray(0).trayState, data.back)
        compare(String(part(bar, "trayFace").color), data.face)
    }

    function test_closeCancelPanelSignal() {
        holdFromTouch()
        tap(bar)
        tray(0).closeCancelPanel()
        verify(!shown(bar, "cancelPanel"))
    }

    function test_discardTapAcknowledges() {
        holdFromTouch()
        holdingRig.advance(1805000, 60000)
        compare(tray(0).trayState, 8)
        tap(bar)
        holdingRig.settle()
        compare(tray(0).trayState, 4)
    }

    // Only customers 2 and 3 may leave preheating by a touch.
    function test_touchWhilePreheating_data() {
        return [ { tag: "customer 1", customer: 1, refused: true, state: 3 },
                 { tag: "customer 2", customer: 2, refused: false, state: 4 },
                 { tag: "customer 3", customer: 3, refused: false, state: 4 } ]
    }
    function test_touchWhilePreheating(data) {
        cabinetManager.customerId = data.customer
        zone = holdingRig.newZone(data.customer)
        bar.trayObject = tray(0)
        compare(tray(0).trayState, 3)
        tap(bar)
        holdingRig.settle()
        compare(noticeSpy.count, data.refused ? 1 : 0)
        if (data.refused) compare(noticeSpy.signalArguments[0][0], "Cannot start timers until preheat is complete")
        compare(tray(0).trayState, data.state)
    }

    function test_mirrorTouchGoesToPrimary() {
        cabinetManager.mirrorDisplay = true
        ready(0)
        var spy = createTemporaryObject(spyComp, tc, { target: tray(0), signalName: "mirrorClicked" })
        tap(bar)
        compare(spy.count, 1)
        compare(tray(0).trayState, 4, "a mirror runs no tray machine")
    }
    Component { id: spyComp; SignalSpy {} }

    // Swiping the member list loads the member and reports the product change.
    function test_memberSwipe() {
        ready(1)
        compare(tray(1).groupID, 50)
        compare(tray(1).groupIndex, 1)
        compare(tray(1).productId, 12)
        verify(shown(groupBar, "memberList"))
        var list = part(groupBar, "memberList")
        waitForItemPolished(list)
        fuzzyCompare(list.contentX, list.width, 1, "the default member is in view")
        compare(list.currentItem.children[0].text, "Nuggets")
        var spy = createTemporaryObject(spyComp, tc, { target: tray(1), signalName: "holdingUpdateSignal" })
        tray(1).updateTrayInfo()
        list.currentIndex = 0
        list.movementEnded()
        holdingRig.settle()
        compare(tray(1).groupIndex, 0)
        compare(tray(1).productId, 11)
        compare(tray(1).productName, "Patty")
        verify(spy.count >= 1, "the product change leaves as a record")
        if (shotsDir !== "") grabImage(groupBar).save(shotsDir + "/tray-group-members.png")
        // Locked by the other display until the next hold.
        tray(1).disableGroupSelectionSignal()
        verify(!list.interactive)
        list.currentIndex = 1; list.movementEnded()
        compare(tray(1).groupIndex, 0)
    }

    function test_splitViewChoosesHalf() {
        configManager.splitViewEnabled = true
        ready(1)
        var half = part(groupBar, "splitHalf0")
        verify(half.visible)
        tap(half)
        holdingRig.settle()
        compare(tray(1).groupIndex, 0)
        compare(tray(1).productId, 11)
        compare(tray(1).trayState, 4, "choosing a half does not start the timer")
        if (shotsDir !== "") grabImage(groupBar).save(shotsDir + "/tray-split-view.png")
    }

    // Press and hold opens the transfer window: on a single product only with
    // touch transfer, on the member list always, never while holding.
    function test_pressAndHoldTransfer_data() {
        return [ { tag: "single, touch transfer off", group: false, touch: false, calls: 0 },
                 { tag: "single, touch transfer on", group: false, touch: true, calls: 1 },
                 { tag: "member list", group: true, touch: false, calls: 1 },
                 { tag: "holding", group: false, touch: true, holding: true, calls: 0 } ]
    }
    function test_pressAndHoldTransfer(data) {
        cabinetManager.touchBasedTransfer = data.touch
        var item = data.group ? groupBar : bar
        var i = data.group ? 1 : 0
        if (data.holding) holdFromTouch(); else ready(i)
        // The platform's long-press timer is not on the test clock: the area's own signal stands in.
        part(item, data.group ? "memberArea" : "trayTouch").pressAndHold(null)
        compare(cabinetManager.count("showProductTransferWindow"), data.calls)
        if (data.calls) compare(cabinetManager.last("showProductTransferWindow"), [tray(i).binNumber, tray(i).groupIndex, tray(i).productId])
    }

    function test_flashBackground() {
        ready(0)
        var face = part(bar, "trayFace"), name = part(bar, "trayName")
        // Flashed: a black face without its name.
        function flashed() { return String(face.color) === "#000000" && !name.visible }
        tray(0).flashBackground()
        verify(flashed())
        holdingRig.advance(125, 125)
        verify(!flashed())
        compare(String(face.color), "#e8e8e8")
        holdingRig.advance(125, 125)
        verify(flashed())
        tray(0).cancelFlashBackground()
        verify(!flashed())
        holdingRig.advance(250, 125)
        verify(!flashed())
    }

    function test_mismatchPanel_data() {
        return [ { tag: "product", r: 1, t: "Product Mismatch" }, { tag: "menu", r: 2, t: "Menu Mismatch" },
                 { tag: "definition", r: 3, t: "Invalid product definition" } ]
    }
    function test_mismatchPanel(data) {
        ready(0)
        tray(0).set_warningReason(data.r)
        verify(shown(bar, "mismatchPanel"))
        compare(part(bar, "mismatchText").text, data.t)
        tray(0).set_warningReason(0)
        verify(!shown(bar, "mismatchPanel"))
    }

    // What a tray does not show is not built, and goes again once hidden.
    function test_hiddenPartsNotBuilt_data() {
        return [ { tag: "preheating", i: 0, go: function() {}, shown: [] },
                 { tag: "ready group", i: 1, go: function() { ready(1) }, shown: ["memberList", "groupDots"] },
                 { tag: "split view", i: 1, go: function() { configManager.splitViewEnabled = true; ready(1) }, shown: ["splitView"] },
                 { tag: "mismatch", i: 0, go: function() { tray(0).set_warningReason(1) }, shown: ["mismatchPanel"] },
                 { tag: "reset question", i: 0, go: function() { holdFromTouch(); tap(bar) }, shown: ["cancelPanel"] } ]
    }
    function test_hiddenPartsNotBuilt(data) {
        var item = data.i === 0 ? bar : groupBar
        var parts = ["memberList", "groupDots", "splitView", "mismatchPanel", "cancelPanel"]
        data.go()
        for (var k = 0; k < parts.length; ++k) {
            var on = data.shown.indexOf(parts[k]) >= 0
            compare(findChild(item, parts[k]) !== null, on, parts[k] + " built")
            if (on) verify(part(item, parts[k]).visible, parts[k])
        }
        if (data.tag !== "reset question") return
        holdingRig.advance(3000, 3000)
        compare(part(bar, "trayOverlay").item, null, "dropped when gone")
    }

    function test_hiddenWithoutProduct() {
        verify(bar.visible)
        tray(0).set_productId(0)
        verify(!bar.visible)
    }
}
