import QtQuick 2.15

FieldEditBase {
    id: ft
    readonly property Item valueBox: ft.input
    input.inputMask: "99:99:99"
    onEntered: function(t) { ft.newValue(t); ft.hideKeyboard() }
}
