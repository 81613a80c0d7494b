import QtQuick 2.15
import KrtUi 1.0
import "../widgets"

// "Wifi Monitor": live Wi-Fi figures and the history of the statistics samples.
Item {
    id: smp
    property bool showCloseButton: true
    signal closeButtonPressed()
    readonly property bool portrait: cabinetManager.orientationPortrait
    property int selectedRow: -1
    anchors.fill: parent

    function close() {
        visible = false
        closeButtonPressed()
        wifiMon.wpaCheckPeriodSecs = 10
    }
    function selectAt(px) {
        var idx = graph.indexAt(px + graph.contentX, 100)
        var n = wifiStatsDataLog.rowCount()
        if (idx >= 0 && idx < n) {
            selectedRow = idx
            selConnected.value = String(wifiStatsDataLog.getApConnectionFlag(idx))
            selSsid.value = String(wifiStatsDataLog.getApEssid(idx))
            selMac.value = String(wifiStatsDataLog.getApMacAddress(idx))
            selQuality.value = String(wifiStatsDataLog.getApLinkQuality(idx))
            selSignal.value = Math.round(Number(wifiStatsDataLog.getApSignalLevel(idx))).toString()
            selTime.value = String(wifiStatsDataLog.getDateTimeStamp(idx))
        } else {
            selectedRow = -1
            console.log("Invalid index: " + idx + " at x=" + px + "; maxIndex: " + n)
        }
    }
    Component.onCompleted: console.log("Created System Monitor Panel")
    ShellTimer { objectName: "wlan0InfoTimer"; interval: 1000; repeat: true; running: true
                 onTriggered: krtnm.getSysWlan0Info() }
    Connections { target: cabinetManager; function onNoUserInteraction() { smp.close() } }

    Rectangle { anchors.fill: parent; color: "black"; opacity: 0.5 }
    MouseArea { anchors.fill: parent }
    Rectangle {
        id: content
        objectName: "sysmonContent"
        anchors.fill: parent; anchors.margins: 20
        color: "white"
        Text {
            id: title
            anchors.horizontalCenter: parent.horizontalCenter; y: 10
            text: qsTr("Wifi Monitor") + tro.emptyStr
            font.pixelSize: uiSkin.servicePageTitleFontSize; font.bold: true; color: uiSkin.servicePageTitleFontColor
        }
        Grid {
            id: live
            x: 20; y: title.y + title.height + 12
            columns: 3; rows: 2; flow: Grid.LeftToRight
            Repeater {
                model: [QT_TR_NOOP("Wifi quality: "), QT_TR_NOOP("signal level: "), QT_TR_NOOP("noise: ")]
                Text { width: 100; text: qsTr(modelData) + tro.emptyStr; font.pixelSize: 14; color: "black" }
            }
            Text { objectName: "liveQuality"; width: 100; text: String(wifiMon.linkQuality); font.pixelSize: 14; color: "black" }
            Text { objectName: "liveSignal"; width: 100; text: String(wifiMon.signalLevel || 0); font.pixelSize: 14; color: "black" }
            Text { width: 100; text: "---"; font.pixelSize: 14; color: "black" }
        }
        Grid {
            objectName: "selectedSample"
            visible: smp.selectedRow >= 0
            x: smp.portrait ? 20 : live.x + live.width + 20
            y: smp.portrait ? live.y + live.height + 8 : live.y
            columns: 2; columnSpacing: 12; rowSpacing: 2
            SelText { id: selConnected; caption: qsTr("connected: ") + tro.emptyStr }
            SelText { id: selSsid; caption: qsTr("ssid: ") + tro.emptyStr }
            SelText { id: selMac; caption: qsTr("mac addr: ") + tro.emptyStr }
            SelText { id: selQuality; caption: qsTr("quality: ") + tro.emptyStr }
            SelText { id: selSignal; caption: qsTr("signal: ") + tro.emptyStr }
            SelText { id: selTime; caption: qsTr("date-time: ") + tro.emptyStr }
        }
        Rectangle {
            id: rule
            anchors.horizontalCenter: parent.horizontalCenter
            y: (smp.portrait ? live.y + live.height + 60 : live.y + live.height + 24)
            width: 300; height: 1; color: "black"
        }
        Rectangle {
            id: graphBox
            objectName: "graphBox"
            x: 10; y: rule.y + 21
            width: content.width - 20; height: 230
            border.width: 1; border.color: "black"; color: "white"
            ListView {
                id: graph
                objectName: "statsGraph"
                anchors.fill: parent; anchors.margins: 1
                orientation: ListView.Horizontal
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                cacheBuffer: 3600
                model: wifiStatsModel
                delegate: Column {
                    width: 1
                    Item {
                        width: 1; height: 110
                        Rectangle { anchors.bottom: parent.bottom; width: 1; height: apLinkQuality * 100; color: "red" }
                    }
                    Item {
                        width: 1; height: 110
                        Rectangle { anchors.bottom: parent.bottom; width: 1; height: 100 - Math.abs(apSignalLevel); color: "blue" }
                    }
                }
            }
            Rectangle {
                id: marker
                objectName: "sampleMarker"
                width: 2; height: parent.height
                color: "transparent"; border.width: 1; border.color: "black"
                onXChanged: smp.selectAt(x)
                Rectangle {
                    width: 60; height: 60; radius: 30
                    anchors.centerIn: parent
                    color: "#80ffffff"; border.width: 1; border.color: "black"
                    MouseArea {
                        anchors.fill: parent
                        drag.target: marker; drag.axis: Drag.XAxis
                        drag.minimumX: 0; drag.maximumX: graphBox.width
                    }
                }
            }
        }
        Rectangle {
            objectName: "graphScrollBar"
            x: graphBox.x; y: graphBox.y + graphBox.height + 4
            width: graphBox.width; height: 10; radius: 5; color: "#80ffffff"
            border.width: 1; border.color: "#c0c0c0"
            Rectangle {
                height: 8; radius: 4; y: 1; color: "#a0000000"
                width: Math.max(8, parent.width * graph.visibleArea.widthRatio)
                x: parent.width * graph.visibleArea.xPosition
            }
        }
        NumericKeyboardButton {
            objectName: "sysmonSaveButton"
            anchors { left: parent.left; bottom: parent.bottom; margins: 20 }
            width: 120; height: 48; labelSize: 18
            label: qsTr("Save") + tro.emptyStr
            onClicked: { bwi.start(1500); wifiMon.saveWifiStats() }
        }
        NumericKeyboardButton {
            objectName: "sysmonCloseButton"
            visible: smp.showCloseButton
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
            width: 120; height: 48; labelSize: 18
            label: qsTr("Close") + tro.emptyStr
            onClicked: smp.close()
        }
        NumericKeyboardButton {
            objectName: "sysmonSaveModeButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
            height: 48; labelSize: 18; autoWidth: true
            label: (wifiMonitorLogTimer.running ? qsTr("Auto save") : qsTr("No save")) + tro.emptyStr
            onClicked: { if (wifiMonitorLogTimer.running) wifiMonitorLogTimer.stop(); else wifiMonitorLogTimer.start() }
        }
    }
    component SelText: Text {
        property string caption: ""
        property string value: ""
        text: caption + value + "  "
        font.pixelSize: 10; color: "black"
    }
}
