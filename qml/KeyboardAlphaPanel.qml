import QtQuick 2.15
import "widgets"

// Full-screen overlay of the one alphabetic keyboard ("alphakb"): the screens
// show and hide it and set its page and multilingual mode.
Item {
    id: kap
    property alias kbmode: keyboard.keyboard_mode
    property alias multilingualSupport: keyboard.multilingualSupport
    property alias inputLanguageId: keyboard.inputLanguageId
    readonly property bool portrait: cabinetManager.orientationPortrait
    width: portrait ? 480 : 800
    height: portrait ? 800 : 480
    visible: false
    onVisibleChanged: visible ? keyboard.shown() : keyboard.hidden()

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
        }
    }
}
