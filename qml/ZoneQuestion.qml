import QtQuick 2.15
import "widgets"

// A yes/no question across a zone.
Rectangle {
    id: zq
    property string question: ""
    signal answered(bool yes)
    radius: 6
    color: "#303030"
    // The text and buttons are made while the question is shown.
    Loader {
        anchors.fill: parent
        active: zq.visible
        sourceComponent: Item {
            MouseArea { anchors.fill: parent }
            Text {
                anchors.left: parent.left; anchors.leftMargin: 16; anchors.right: buttons.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 26; font.bold: true; color: "white"
                text: zq.question
            }
            Item {
                id: buttons
                readonly property int side: Math.min(90, zq.height - 10)
                anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
                width: side * 2 + 8; height: side
                Repeater {
                    model: [ { n: "answerNo", img: "images/xRed_noOutline.svg", yes: false },
                             { n: "answerYes", img: "images/acceptCheckmark_noOutline.svg", yes: true } ]
                    Rectangle {
                        objectName: modelData.n
                        x: index * (buttons.side + 8)
                        width: buttons.side; height: width; radius: 6
                        color: ma.pressed ? "#909090" : "#d2d2d2"
                        Image { anchors.centerIn: parent; source: modelData.img; sourceSize.height: parent.height * 0.6 }
                        MouseArea2 { id: ma; anchors.fill: parent; onClicked: zq.answered(modelData.yes) }
                    }
                }
            }
        }
    }
}
