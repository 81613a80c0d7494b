import QtQuick 2.15
import "widgets"

// A key of the menu editor: no typed character, service-page size.
NumericKeyboardButton {
    keycode: ""
    width: 120; height: 64
    radius: 6; labelSize: 20
}
