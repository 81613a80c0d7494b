import QtQuick 2.15
import "widgets"

// The body of KeyboardAlphaPanel, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    property alias keyboard: keyboard
    Rectangle {
        id: area
        objectName: "keyboardArea"
        width: 710
        height: keyboard.height + 8
        anchors { right: parent.right; bottom: parent.bottom }
        color: "white"
        MouseArea { anchors.fill: parent } // touches that miss a key stop here
        Image {
            anchors { left: parent.left; right: parent.right; bottom: parent.top }
            source: "images/upperShadow.svg"
            sourceSize.width: width
            height: 8
        }
        KeyboardAlpha {
            id: keyboard
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: kap.portrait ? 115 : 0
            onKeyboard_modeChanged: kap.kbmode = keyboard_mode
            onMultilingualSupportChanged: kap.multilingualSupport = multilingualSupport
            onInputLanguageIdChanged: kap.inputLanguageId = inputLanguageId
        }
    }
}
