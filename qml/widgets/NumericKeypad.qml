import QtQuick 2.15

// Floating keypad without a display: its keys type into the focused field.
Item {
    id: kp
    property bool sign_enabled: true
    width: 250; height: 455
    visible: false
    function show() { visible = true }
    function hide() { visible = false }

    // Made the first time it shows.
    LazyBody {
        Item {
            opacity: grab.drag.active ? 0.7 : 1.0
            Rectangle {
                anchors.fill: parent; anchors.margins: -10
                radius: 17; color: "#3c3c3c"; border.color: "#202020"; border.width: 2
            }
            MouseArea { anchors.fill: parent } // touches stop here
            Column {
                x: 10; y: 10; width: kp.width - 28
                spacing: 10
                Rectangle {
                    objectName: "keypadGrabBar"
                    width: parent.width; height: 50; color: "transparent"
                    Column {
                        anchors.centerIn: parent; spacing: 6
                        Repeater { model: 3; Rectangle { width: 120; height: 4; radius: 2; color: "#a0a0a0" } }
                    }
                    MouseArea {
                        id: grab
                        anchors.fill: parent
                        drag.target: kp; drag.axis: Drag.XAxis
                    }
                }
                Grid {
                    columns: 3; spacing: 5
                    Repeater {
                        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "0", "C"]
                        NumericKeyboardButton {
                            objectName: "keypadKey" + modelData
                            visible: modelData !== "-" || kp.sign_enabled
                            width: 70; height: 64; marginExtension: 2
                            label: modelData
                            keycode: modelData === "C" ? "_back" : modelData
                        }
                    }
                }
                Item {
                    width: parent.width; height: 80
                    NumericKeyboardButton {
                        objectName: "keypadClose"
                        width: 80; height: 80; label: ""; keycode: ""; reportVki: false
                        color: "transparent"
                        Image { anchors.fill: parent; anchors.margins: 10; source: "images/xRed_noOutline.svg"; sourceSize.width: 60 }
                        onClicked: kp.hide()
                    }
                    NumericKeyboardButton {
                        id: ret
                        objectName: "keypadReturn"
                        anchors.right: parent.right
                        width: 80; height: 80; label: ""; keycode: "_return"
                        color: "transparent"
                        Image {
                            anchors.fill: parent; anchors.margins: 10; sourceSize.width: 60
                            source: ret.pressed ? "images/keyboard/returnKey_symbol_pressed.svg" : "images/keyboard/returnKey_symbol.svg"
                        }
                        onClicked: kp.hide()
                    }
                }
            }
        }
    }
}
