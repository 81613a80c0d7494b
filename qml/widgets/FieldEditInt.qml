import QtQuick 2.15

FieldEditBase {
    id: fi
    property real maxVal: 1000
    property real minVal: 0
    cursorOnFocusOnly: true
    function unitText() {
        var scale = tscale === "f" ? "F" : tscale === "k" ? "K" : "C"
        if (units === "T") return "\u00B0" + scale
        if (units === "dT") return "\u0394" + scale
        return units
    }
    labelText: units === "" ? label : label + " (" + unitText() + ")"
    input.validator: precision > 0 ? dblVal : intVal
    onEntered: function(t) { fi.value = t; fi.newValue(t); fi.hideKeyboard() }
    DoubleValidator {
        id: dblVal
        bottom: Number(fi.minVal.toFixed(fi.precision)); top: Number(fi.maxVal.toFixed(fi.precision))
        decimals: fi.precision; notation: DoubleValidator.StandardNotation
    }
    IntValidator { id: intVal; bottom: Math.round(fi.minVal); top: Math.round(fi.maxVal) }
}
