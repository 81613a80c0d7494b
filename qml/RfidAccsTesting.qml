import QtQuick 2.15
import "widgets"

// NFC accessory test: the tag on bin 0 as its product; tray detection rests
// while this screen is up.
Rectangle {
    id: rat
    objectName: "rfidAccsTesting"
    anchors.fill: parent
    color: "#c0000000"
    property int code: 0

    readonly property var colours: ({
        1: ["#000000", "#BF9474"], 2: ["#D19871", "#B86125"], 3: ["#AAB1B6", "#7C878E"],
        4: ["#000000", "#FFFFFF"], 6: ["#000000", "#FFFFFF"], 8: ["#000000", "#FFFFFF"],
        11: ["#000000", "#FFFFFF"], 13: ["#000000", "#FFFFFF"], 15: ["#000000", "#FFFFFF"],
        5: ["#777472", "#2D2926"], 7: ["#598DA3", "#004F71"], 9: ["#000000", "#3EB1C8"],
        10: ["#9EA370", "#693F23"], 12: ["#8F9194", "#53565A"], 14: ["#000000", "#FF9E1B"],
        16: ["#000000", "#E4002B"]
    })
    readonly property var pair: colours[code] !== undefined ? colours[code] : ["black", "transparent"]

    function close() {
        if (masterIOmanager)
            masterIOmanager.nfcAccsTestEnabled = false
        rat.destroy()
    }

    MouseArea { anchors.fill: parent }
    Connections {
        target: masterIOmanager
        function onNfcAccsTestUpdate() { rat.code = masterIOmanager.getFirstChannel() }
    }
    Connections {
        target: cabinetManager
        function onNoUserInteraction() { rat.close() }
    }

    Text {
        objectName: "rfidTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 120
        font.pixelSize: 28; font.bold: true; color: "white"
        text: qsTr("RFID Accessory Testing") + tro.emptyStr
    }
    Rectangle {
        objectName: "rfidTagField"
        anchors.centerIn: parent
        width: 440; height: 80
        color: rat.pair[1]
        border.color: "#808080"; border.width: 1
        Text {
            objectName: "rfidTagText"
            anchors.centerIn: parent
            font.pixelSize: 30; font.bold: true
            color: rat.pair[0]
            text: rat.code === 101 ? qsTr("Universal Tag") + tro.emptyStr
                                   : (menuManager ? menuManager.getProductName(rat.code) : "")
        }
    }
    NumericKeyboardButton {
        objectName: "rfidCloseButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 80
        width: 180; height: 56; labelSize: 20
        label: qsTr("Close") + tro.emptyStr
        onClicked: rat.close()
    }
}
