import QtQuick 2.15

FieldEditBase {
    id: fs
    property int maxLength: 32767
    input.maximumLength: maxLength
    input.wrapMode: TextInput.Wrap
    onEntered: function(t) { fs.newValue(t); fs.hideKeyboard() }
}
