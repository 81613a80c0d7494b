import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/widgets"

// Key-sequence tables through the real key path: button -> vki -> posted key
// press -> the focused field's key handling.
Item {
    id: top
    width: 800; height: 480
    UiSkin { id: uiSkin }
    QtObject { id: cabinetManager; property bool uiDebug: false; readonly property bool olderBoard: olderBoardBuild }
    QtObject { id: messageDialog; property string theText: ""; property bool showCloseButton: false; property bool visible: false }
    NumericInputEdit { id: edit; x: 20; y: 15; visible: false }
    NumericKeypad { id: keypad; x: 400; y: 15 }
    TextInput { id: target; x: 700; width: 90; height: 30 }
    NumericKeyboardButton { id: plain; x: 700; y: 380 } // no key name set

    TestCase {
        name: "NumericEntry"
        when: windowShown
        SignalSpy { id: accepted; target: edit; signalName: "accepted" }
        SignalSpy { id: cancelled; target: edit; signalName: "cancelled" }
        SignalSpy { id: clicks; target: vki; signalName: "aKeyWasPressed" }

        function initTestCase() { keyRoute.attach(top) }
        function cleanupTestCase() { keyRoute.detach(top.parent) }
        function press(name) {
            var b = findChild(edit, name === "OK" ? "numericAccept" : name === "X" ? "numericCancel" : "numericKey" + name)
            verify(b !== null && b.visible, "no key " + name)
            mouseClick(b, b.width / 2, b.height / 2)
            keyRoute.flush()
        }
        function open(d) {
            edit.visible = false
            edit.inputTime_validation = !!d.time
            edit.passwordInput = !!d.pass
            edit.validateIntInput = d.min !== undefined
            edit.minIntValue = d.min !== undefined ? d.min : 0
            edit.maxIntValue = d.max !== undefined ? d.max : 1000000000
            edit.ampm24hr = d.format !== undefined ? d.format : 2
            edit.input_text = d.start
            edit.edit_started = !!d.started
            edit.digitMemory = ""
            edit.visible = true
            tryVerify(function() { return findChild(edit, "numericField").activeFocus })
            waitForItemPolished(findChild(edit, "numericGrid")) // keys in their places before a touch
            accepted.clear(); cancelled.clear(); clicks.clear(); messageDialog.visible = false
        }

        function test_sequences_data() {
            return [
                { tag: "first digit replaces", start: "120", keys: ["5"], text: "5" },
                { tag: "appends once started", start: "120", keys: ["5", "7", "0"], text: "570" },
                { tag: "0 on 0 stays", start: "0", keys: ["0", "0"], text: "0" },
                { tag: "digit replaces 0", start: "0", started: true, keys: ["7"], text: "7" },
                { tag: "clear then digit", start: "42", started: true, keys: ["C", "3"], text: "3" },
                { tag: "clear shows 0", start: "42", started: true, keys: ["C"], text: "0", started_after: false },
                { tag: "minus with default minimum", start: "20", started: true, keys: ["-"], text: "20" },
                { tag: "minus adds sign", start: "20", started: true, min: -50, keys: ["-"], text: "-20" },
                { tag: "minus removes sign", start: "-20", started: true, min: -50, keys: ["-"], text: "20" },
                { tag: "minus below minimum", start: "60", started: true, min: -50, keys: ["-"], text: "60" },
                { tag: "minus on 0", start: "0", started: true, min: -50, keys: ["-"], text: "0" },
                { tag: "range: short is red", start: "0", min: 6, max: 255, keys: ["3", "OK"], text: "3", red: true, ok: 0 },
                { tag: "range: 30 accepted", start: "0", min: 6, max: 255, keys: ["3", "0", "OK"], text: "30", ok: 1 },
                { tag: "range: 4th digit refused", start: "0", min: 6, max: 255, keys: ["2", "5", "5", "5"], text: "255" },
                { tag: "passcode keeps zeros", start: "PIN #", pass: true, keys: ["0", "0", "1", "2", "OK"], text: "0012", ok: 1, masked: true },
                { tag: "passcode prompt is red", start: "PIN #", pass: true, keys: ["OK"], text: "PIN #", red: true, ok: 0 },
                { tag: "passcode cancel", start: "PIN #", pass: true, keys: ["1", "X"], text: "1", ok: 0, cancel: 1 },
                { tag: "time right-aligned", time: true, start: "00:00:00", keys: ["5"], text: "00:00:05" },
                { tag: "time four digits", time: true, start: "00:00:00", keys: ["1", "2", "3", "4"], text: "00:12:34" },
                { tag: "time 24h accepted", time: true, start: "00:00:00", keys: ["1", "4", "3", "0", "0", "0", "OK"], text: "14:30:00", ok: 1 },
                { tag: "time seventh digit", time: true, start: "00:00:00", keys: ["1", "4", "3", "0", "0", "0", "9"], text: "00:00:09" },
                { tag: "time AM 12 rejected", time: true, format: 0, start: "00:00:00", keys: ["1", "2", "0", "0", "0", "0", "OK"], text: "12:00:00", ok: 0, invalid: true },
                { tag: "time 24h 24 rejected", time: true, start: "00:00:00", keys: ["2", "4", "0", "0", "0", "0", "OK"], text: "24:00:00", ok: 0, invalid: true },
                { tag: "time minutes 60 rejected", time: true, start: "00:00:00", keys: ["0", "1", "6", "0", "0", "0", "OK"], text: "01:60:00", ok: 0, invalid: true },
                { tag: "time clear", time: true, start: "00:00:00", keys: ["1", "2", "C", "3"], text: "00:00:03" },
                { tag: "time AM to PM", time: true, format: 0, start: "01:00:00", keys: ["AMPM"], text: "01:00:00", format_after: 1 },
                { tag: "time 24h stays", time: true, format: 2, start: "01:00:00", keys: ["AMPM"], text: "01:00:00", format_after: 2 },
            ]
        }
        function test_sequences(d) {
            open(d)
            for (var i = 0; i < d.keys.length; ++i) press(d.keys[i])
            compare(edit.input_text, d.text)
            var field = findChild(edit, "numericField")
            compare(Qt.colorEqual(field.color, "red"), !!d.red)
            if (d.ok !== undefined) compare(accepted.count, d.ok)
            compare(cancelled.count, d.cancel || 0)
            compare(messageDialog.visible, !!d.invalid)
            if (d.invalid) compare(messageDialog.theText, "Invalid time value")
            if (d.masked) verify(field.displayText !== d.text && field.displayText.length === d.text.length)
            if (d.started_after !== undefined) compare(edit.edit_started, d.started_after)
            if (d.format_after !== undefined) compare(edit.ampm24hr, d.format_after)
            compare(clicks.count, d.keys.length, "every touch clicks")
        }

        // The default key name is a space, which neither check lets in.
        function test_plainButtonTypesNothingButClicks_data() {
            return [ { tag: "number", time: false, start: "42" }, { tag: "time", time: true, start: "01:02:03" } ]
        }
        function test_plainButtonTypesNothingButClicks(d) {
            open({ time: d.time, start: d.start, started: true })
            compare(plain.keycode, " ")
            mouseClick(plain, plain.width / 2, plain.height / 2)
            keyRoute.flush()
            compare(edit.input_text, d.start)
            compare(clicks.count, 1)
        }

        // Rows with a board run on that board only: the older board fills a
        // plain integer's row with a blank key before "0".
        function test_keysShownByMode_data() {
            var board = cabinetManager.olderBoard ? "older" : "new"
            return [ { tag: "number", time: false, sign: true, minus: true, ampm: false, blank: false, zeroUnder: "8" },
                     { tag: "plain integer", board: "new", time: false, sign: false, minus: false, ampm: false, blank: false, zeroUnder: "7" },
                     { tag: "plain integer", board: "older", time: false, sign: false, minus: false, ampm: false, blank: true, zeroUnder: "8" },
                     { tag: "time", time: true, sign: true, minus: false, ampm: true, blank: false, zeroUnder: "8" } ]
                   .filter(function(r) { return r.board === undefined || r.board === board })
        }
        function test_keysShownByMode(d) {
            edit.sign_enabled = d.sign
            open({ time: d.time, start: d.time ? "01:02:03" : "42", started: true, min: d.time ? undefined : 0, max: 255 })
            compare(findChild(edit, "numericKey-").visible, d.minus)
            compare(findChild(edit, "numericKeyAMPM").visible, d.ampm)
            var blank = findChild(edit, "NumericInputEdit-blank")
            compare(blank.visible, d.blank)
            // Hidden keys leave no gap: "0" moves up into the minus key's place.
            var zero = findChild(edit, "numericKey0"), seven = findChild(edit, "numericKey7")
            compare(zero.y > seven.y, true)
            compare(zero.x, findChild(edit, "numericKey" + d.zeroUnder).x)
            if (d.blank) {
                compare([blank.x, blank.y], [seven.x, zero.y])
                compare(blank.label, "")
                shot("numeric-input-blank-key")
                mouseClick(blank, blank.width / 2, blank.height / 2)
                keyRoute.flush()
                compare(edit.input_text, "42")
                compare(clicks.count, 1)
            }
            edit.sign_enabled = true
        }
        function shot(name) {
            if (shotsDir === "") return
            var done = false
            top.grabToImage(function(r) { r.saveToFile(shotsDir + "/" + name + ".png"); done = true })
            tryVerify(function() { return done }, 5000)
        }
    }

    TestCase {
        name: "FloatingKeypad"
        when: windowShown
        SignalSpy { id: kclicks; target: vki; signalName: "aKeyWasPressed" }
        function initTestCase() { keyRoute.attach(top) }
        function tapKey(name) {
            var b = findChild(keypad, name)
            verify(b !== null && b.visible, "no key " + name)
            mouseClick(b, b.width / 2, b.height / 2)
            keyRoute.flush()
        }
        function test_typesIntoTheFocusedField() {
            edit.visible = false
            keypad.show()
            waitForRendering(keypad)
            target.text = ""
            target.forceActiveFocus()
            kclicks.clear()
            var keys = ["keypadKey1", "keypadKey2", "keypadKey-", "keypadKey3", "keypadKeyC", "keypadKey9"]
            for (var i = 0; i < keys.length; ++i) tapKey(keys[i])
            compare(target.text, "12-9")
            compare(kclicks.count, keys.length)
            var returned = 0
            target.accepted.connect(function() { ++returned })
            tapKey("keypadReturn")
            compare(returned, 1)
            verify(!keypad.visible, "return hides it")
            keypad.show()
            kclicks.clear()
            tapKey("keypadClose")
            verify(!keypad.visible)
            compare(kclicks.count, 0, "close neither types nor clicks")
        }
        function test_signKeyOptional() {
            keypad.sign_enabled = false
            keypad.show()
            verify(!findChild(keypad, "keypadKey-").visible)
            keypad.sign_enabled = true
            keypad.hide()
        }
    }
}
