import QtQuick 2.15

// One row of the holding log.
Item {
    id: row
    property var widths: [0.28, 0.14, 0.22, 0.17, 0.19]
    property string name: ""
    property int shelf: 0
    property string start: ""
    property string discarded: ""
    property string duration: ""
    height: 44
    Row {
        anchors.fill: parent
        Text {
            objectName: "nameText"
            width: row.width * row.widths[0]; height: row.height; clip: true
            // Long names take a second line before they are shortened.
            leftPadding: 4; elide: Text.ElideRight; verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap; maximumLineCount: 2
            // Plain text: names come from menus made elsewhere.
            textFormat: Text.PlainText
            font.pixelSize: 16; text: row.name
        }
        Text {
            objectName: "shelfText"
            width: row.width * row.widths[1]; height: row.height
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16; text: row.shelf
        }
        Text {
            objectName: "startText"
            width: row.width * row.widths[2]; height: row.height
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16; text: row.start
        }
        Text {
            objectName: "discardedText"
            width: row.width * row.widths[3]; height: row.height
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16; text: row.discarded
        }
        Text {
            objectName: "durationText"
            width: row.width * row.widths[4]; height: row.height
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16; text: row.duration
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#a0a0a0" }
}
