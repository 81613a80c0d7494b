import QtQuick 2.15
import "widgets"

// Stand-in for the numeric keypad of the field editors.
Rectangle {
    width: 300; height: 300
    color: uiSkin.dockAreaBackgroundColor
    visible: false
}
