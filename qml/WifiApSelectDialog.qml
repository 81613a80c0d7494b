import QtQuick 2.15
import "widgets"

// The access points of the last scan ("Wifi SSIDs"); one is chosen for the SSID field.
Rectangle {
    id: aps
    property int selectedIndex: -1
    property string selectedSSIDString: ""
    property int activeCellInList: -1
    signal selectedSSID(string ssidname)
    signal closeButtonPressed()
    anchors.fill: parent
    color: "#4d000000"
    MouseArea { anchors.fill: parent }

    function loadWifiApModel() {
        bwi.stop()
        var list = []
        try { list = JSON.parse(configManager.wifiScanString) } catch (e) { list = [] }
        if (!Array.isArray(list)) list = []
        apModel.clear()
        for (var i = 0; i < list.length; ++i) {
            if (cabinetManager.olderBoard) console.log("wifi ap[" + i + "]")
            var e = list[i] || {}
            var inUse = e.inUse === "y"
            apModel.append({ cell: String(e.cell || ""), ssid: String(e.ssid || ""), macAddr: String(e.macAddr || ""),
                             signalLevel: String(e.signalLevel || ""), freq: String(e.freq || ""), inUse: inUse })
            if (inUse) { selectedIndex = i; selectedSSIDString = String(e.ssid || ""); activeCellInList = i }
        }
        if (selectedIndex >= 0) apList.positionViewAtIndex(selectedIndex, ListView.Contain)
    }
    Connections {
        target: cabinetManager
        function onNoUserInteraction() { if (!ignoreNoUserInteraction) { aps.visible = false; aps.closeButtonPressed() } }
    }
    ListModel { id: apModel }
    Rectangle {
        objectName: "apSelectBox"
        width: 460; height: 400
        anchors.centerIn: parent
        color: "white"; border.width: 2; border.color: "#404040"; radius: 6
        Text { x: 16; y: 10; text: qsTr("Wifi SSIDs") + tro.emptyStr; font.pixelSize: 22; font.bold: true; color: "black" }
        Row {
            id: heads
            x: 16; y: 46
            Repeater {
                model: [[QT_TR_NOOP("SSID"), 120], [QT_TR_NOOP("MacAddr"), 140], [QT_TR_NOOP("Signal"), 90], [QT_TR_NOOP("Freq(GHz)"), 50]]
                Text { width: modelData[1]; text: qsTr(modelData[0]) + tro.emptyStr; font.pixelSize: 14; font.bold: true; color: "black" }
            }
        }
        ListView {
            id: apList
            objectName: "apList"
            x: 16; y: 70; width: 400 + 15; height: 250
            clip: true
            model: apModel
            boundsBehavior: Flickable.StopAtBounds
            delegate: Rectangle {
                width: 400; height: 50
                color: index % 2 ? "#e0e0e0" : "white"
                border.width: index === aps.selectedIndex ? 3 : 0; border.color: "green"
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    Text { width: 120; text: ssid; elide: Text.ElideRight; font.pixelSize: 14; color: "black" }
                    Text { width: 140; text: macAddr; font.pixelSize: 12; color: "black" }
                    Text { width: 90; text: signalLevel; font.pixelSize: 14; color: "black" }
                    Text { width: 50; text: freq; font.pixelSize: 14; color: "black" }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { aps.selectedIndex = index; aps.selectedSSIDString = ssid }
                }
            }
            Rectangle {
                objectName: "apScrollBar"
                anchors.right: parent.right; width: 15; height: parent.height; color: "#f0f0f0"
                visible: apList.contentHeight > apList.height
                Rectangle {
                    width: parent.width; radius: 4; color: "#a0000000"
                    height: Math.max(20, parent.height * apList.height / Math.max(1, apList.contentHeight))
                    y: (parent.height - height) * (apList.contentY / Math.max(1, apList.contentHeight - apList.height))
                }
                MouseArea {
                    anchors.fill: parent
                    function go(y) { apList.contentY = Math.max(0, Math.min(1, y / height)) * Math.max(0, apList.contentHeight - apList.height) }
                    onPressed: function(m) { go(m.y) }
                    onPositionChanged: function(m) { go(m.y) }
                }
            }
        }
        // A scan that found nothing says so instead of an empty list.
        Text {
            objectName: "noNetworksText"
            x: 16; y: 70; width: 400; height: 250
            visible: apModel.count === 0
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            text: qsTr("No networks found") + tro.emptyStr
            font.pixelSize: 20; color: "#404040"
        }
        AcceptCancelItem {
            objectName: "apSelectButtons"
            anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
            height: 48
            onUserAccepted: { aps.visible = false; aps.selectedSSID(aps.selectedSSIDString); aps.closeButtonPressed() }
            onUserCancelled: { aps.visible = false; aps.closeButtonPressed() }
        }
    }
}
