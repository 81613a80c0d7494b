import QtQuick 2.15

Item {
    id: sl
    property real minVal: 0
    property real maxVal: 10
    property int marks: 0
    property real value: 0
    property int knobSize: 32
    signal newValue(int value)
    height: 10
    function emitFromKnob() { newValue(Math.floor(minVal + ((knob.x + knobSize / 2) / width) * (maxVal - minVal))) }
    function setSliderPositionValue(v) {
        v = Math.max(minVal, Math.min(maxVal, v))
        knob.x = ((v - minVal) / (maxVal - minVal)) * width - knobSize / 2
        value = v
    }
    function setSliderValueFraction(f) {
        knob.x = f * width - knobSize / 2
        value = minVal + f * (maxVal - minVal)
        newValue(Math.floor(value))
    }
    onWidthChanged: setSliderPositionValue(value)
    Rectangle { anchors.fill: parent; radius: height / 2; color: "#606060" }
    Repeater {
        model: sl.marks
        Item {
            x: (index + 1) * sl.width / (sl.marks + 1) - 1
            y: -9; width: 2; height: sl.height + 18
            Rectangle { width: 2; height: 4; color: "#606060" }
            Rectangle { width: 2; height: 4; y: parent.height - 4; color: "#606060" }
        }
    }
    Rectangle {
        id: knob
        objectName: "sliderKnob"
        width: sl.knobSize; height: width; radius: width / 2
        y: (sl.height - height) / 2
        opacity: 0.8; color: "white"; border.color: "#606060"; border.width: 2
        onXChanged: sl.emitFromKnob()
        MouseArea {
            anchors.fill: parent; anchors.margins: -20
            drag.target: knob; drag.axis: Drag.XAxis
            drag.minimumX: -sl.knobSize / 2; drag.maximumX: sl.width - sl.knobSize / 2
        }
    }
}
