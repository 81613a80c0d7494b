import QtQuick 2.15

// One row of the error log.
Item {
    id: row
    objectName: "errorRow"
    property string date: ""
    property string time: ""
    property string codes: ""
    property string desc: ""
    height: 22
    Row {
        id: cells
        anchors.fill: parent
        Item {
            width: row.width / 3.5; height: row.height
            // Date and time share the cell (anchored, so a right-to-left
            // screen keeps them side by side inside it); a narrow cell shrinks them.
            Text {
                id: dateText
                objectName: "dateText"
                anchors.left: parent.left
                width: Math.min(90, parent.width * 0.47); height: parent.height
                horizontalAlignment: Text.AlignRight; verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9
                font.pixelSize: 12; text: row.date
            }
            Text {
                objectName: "timeText"
                anchors.left: dateText.right; anchors.leftMargin: 5
                width: Math.min(100, parent.width - dateText.width - 5); height: parent.height
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9
                font.pixelSize: 12; text: row.time
            }
        }
        Text {
            objectName: "codesText"
            width: row.width / 4.5; height: row.height; clip: true
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12; text: "  " + row.codes
        }
        Text {
            objectName: "descText"
            // About half the row: what the other two columns leave, so it ends inside the row.
            width: row.width - row.width / 3.5 - row.width / 4.5; height: row.height; clip: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft; verticalAlignment: Text.AlignVCenter
            font.pixelSize: 12; text: "  " + row.desc
        }
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#a0a0a0" }
}
