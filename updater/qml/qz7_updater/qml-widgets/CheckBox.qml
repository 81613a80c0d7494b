import QtQuick 2.15

// A tick box picture, toggled by touch when enabled.
Image {
    id: box
    property bool isChecked: false
    property string uncheckedImage: ""
    property string checkedImage: ""
    signal checked()
    signal unchecked()
    source: isChecked ? checkedImage : uncheckedImage
    sourceSize.width: width
    sourceSize.height: height
    opacity: enabled ? 1.0 : 0.6

    MouseArea {
        anchors.fill: parent
        enabled: box.enabled
        onClicked: {
            box.isChecked = !box.isChecked
            if (box.isChecked)
                box.checked()
            else
                box.unchecked()
        }
    }
}
