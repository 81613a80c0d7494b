import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml/widgets"

// The widgets on their own, with the skin of this file.
Item {
    id: root
    width: 800; height: 480
    UiSkin { id: uiSkin }

    HorizontalSlider { id: slider; width: 200; minVal: 0; maxVal: 100; knobSize: 20 }
    SignalSpy { id: sliderSpy; target: slider; signalName: "newValue" }
    ListModel { id: radios; ListElement { label: "A" } ListElement { label: "B" } ListElement { label: "C" } }
    FieldEditInt { id: intField; minVal: 50; maxVal: 100; precision: 0; units: "%"; label: "Level" }
    SignalSpy { id: restate; target: intField; signalName: "restateValue" }
    SignalSpy { id: newValue; target: intField; signalName: "newValue" }
    CheckBox { id: check; label: "NTP" }
    SignalSpy { id: checkedSpy; target: check; signalName: "checked" }
    BusyWaitIndicator { id: busy }
    Component { id: groupComp; RadioButtonGroup { model: radios; columns: 3; rows: 1 } }
    Component { id: colorComp; ColorDialog { } }

    TestCase {
        name: "Widgets"
        when: windowShown

        function test_sliderMapping_data() {
            return [ { tag: "0", v: 0, x: -10 }, { tag: "50", v: 50, x: 90 }, { tag: "100", v: 100, x: 190 },
                     { tag: "clamped", v: 150, x: 190 }, { tag: "below", v: -5, x: -10 } ]
        }
        function test_sliderMapping(data) {
            sliderSpy.clear()
            slider.setSliderPositionValue(data.v)
            compare(findChild(slider, "sliderKnob").x, data.x)
            compare(slider.value, Math.max(0, Math.min(100, data.v)))
            slider.setSliderValueFraction(0.255)
            compare(slider.value, 25.5)
            compare(sliderSpy.signalArguments[sliderSpy.count - 1][0], 25, "integer part")
        }

        function test_radioGroup_data() {
            return [ { tag: "default 1", def: 1, sel: [false, true, false] },
                     { tag: "default -1", def: -1, sel: [false, false, false] },
                     { tag: "beyond the rows", def: 7, sel: [false, false, false] } ]
        }
        function test_radioGroup(data) {
            var g = createTemporaryObject(groupComp, root, { default_index: data.def })
            for (var i = 0; i < 3; ++i) compare(findChild(g, "radio" + i).is_selected, data.sel[i])
            compare(g.selected_index, -1, "not touched at start")
            findChild(g, "radio2").clicked()
            compare(g.selected_index, 2)
            compare(findChild(g, "radio1").is_selected, false)
            g.setSelection(-1)
            for (i = 0; i < 3; ++i) verify(!findChild(g, "radio" + i).is_selected)
            compare(g.selected_index, 2, "setSelection(-1) leaves the index")
        }

        function test_fieldEditIntRestates() {
            compare(intField.labelText, "Level (%)")
            intField.value = "60"
            intField.fieldTapped()
            compare(intField.originalText, "60")
            intField.value = "49"
            intField.input.focus = false
            compare(restate.count, 1)
            compare(restate.signalArguments[0][0], "60")
            compare(newValue.count, 0)
            intField.value = "75"
            intField.fieldTapped()
            intField.fieldTapped()
            compare(newValue.count, 1)
            compare(newValue.signalArguments[0][0], "75")
        }

        function test_unitsText_data() {
            return [ { tag: "T f", u: "T", s: "f", t: "\u00B0F" }, { tag: "T c", u: "T", s: "c", t: "\u00B0C" },
                     { tag: "T k", u: "T", s: "k", t: "\u00B0K" }, { tag: "T other", u: "T", s: "x", t: "\u00B0C" },
                     { tag: "dT f", u: "dT", s: "f", t: "\u0394F" }, { tag: "plain", u: "min", s: "f", t: "min" } ]
        }
        function test_unitsText(data) {
            intField.units = data.u; intField.tscale = data.s
            compare(intField.unitText(), data.t)
            intField.units = "%"
        }

        function test_checkBoxLeavesStateToOwner() {
            checkedSpy.clear()
            check.is_checked = false
            mouseClick(check, 10, 10)
            compare(check.is_checked, false)
            compare(checkedSpy.count, 1)
            mouseClick(check, 10, 10)
            compare(checkedSpy.count, 2, "emits checked again on the next tap")
        }

        function test_busyIndicatorMaxTime() {
            busy.start(300)
            verify(busy.visible)
            testClock.advance(150 * 3)
            verify(!busy.visible)
            compare(busy.position, 0)
            busy.start(300)
            testClock.advance(200)
            busy.start(300)
            testClock.advance(200)
            verify(busy.visible, "start re-arms the maximum time")
            var pos = busy.position
            busy.stop()
            verify(!busy.visible)
            compare(busy.position, pos, "stop keeps the spinner position")
        }

        function test_colorDialogOnGray() {
            var d = createTemporaryObject(colorComp, root, { colorToEdit: "gray" })
            compare(findChild(d, "sliderH").value, 359)
            var bar = findChild(d, "colorAcceptCancel")
            verify(!bar.acceptEnabled)
            findChild(d, "sliderS").setSliderValueFraction(0.5)
            verify(bar.acceptEnabled)
            compare(d.satF, 0.5)
        }
    }
}
