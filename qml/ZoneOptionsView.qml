import QtQuick 2.15
import KrtUi 1.0
import "widgets"

// Options of one zone: its day part (swiped, taken 800 ms after the list
// stops), eco mode and heat-off. The zone object keeps the state.
Rectangle {
    id: zo
    property var zoneObject: null
    readonly property int zoneNumber: zoneObject ? zoneObject.zoneNumber : 0
    readonly property int nextDayPart: zoneObject ? zoneObject.nextDayPart : 0
    readonly property bool ecoModeEnabled: zoneObject ? zoneObject.ecoModeEnabled : false
    readonly property bool heatOffEnabled: zoneObject ? zoneObject.heatOffEnabled : false
    readonly property bool activelyHolding: zoneObject ? zoneObject.activelyHolding : false
    readonly property bool ecoEnabled: !heatOffEnabled && !activelyHolding
    readonly property bool offEnabled: !ecoModeEnabled && !activelyHolding
    objectName: "zoneOptions" + zoneNumber
    color: "#c8d0d8"
    radius: 6
    border.color: "#8090a0"

    ListModel { id: dayParts }
    function indexOfDayPart(dp) {
        for (var i = 0; i < dayParts.count; ++i) if (dayParts.get(i).dayPart === dp) return i
        return 0
    }
    function reload() {
        dayParts.clear()
        var n = daypartManager.getDayPartsToUseCount()
        for (var i = 0; i < n; ++i) {
            var dp = daypartManager.getDayPartToUse(i)
            if (dp >= 0) dayParts.append({ dayPart: dp, name: String(daypartManager.getDayPartName(dp)) })
        }
        follow()
    }
    function follow() {
        chooseTimer.stop()
        dpList.currentIndex = indexOfDayPart(nextDayPart)
        dpList.positionViewAtIndex(dpList.currentIndex, ListView.Beginning)
    }
    function chooseCurrent() {
        if (!zoneObject || dpList.currentIndex < 0 || dpList.currentIndex >= dayParts.count) return
        var dp = dayParts.get(dpList.currentIndex).dayPart
        if (dp === nextDayPart) return
        if (cabinetManager.iAmMaster) zoneObject.set_nextDayPart(dp)
        else cabinetManager.sendZoneDayPartRequest(zoneNumber, dp)
    }
    function toggleEco() {
        if (!ecoEnabled || !zoneObject) return
        vki.aKeyWasPressed()
        var on = !ecoModeEnabled
        zoneObject.set_ecoModeEnabled(on)
        cabinetManager.sendZoneEcoModeToRemoteDisplay(zoneNumber, on)
    }
    function toggleOff() {
        if (!offEnabled || !zoneObject) return
        vki.aKeyWasPressed()
        var on = !heatOffEnabled
        zoneObject.set_heatOffEnabled(on)
        cabinetManager.sendZoneOffModeToRemoteDisplay(zoneNumber, on)
    }
    Component.onCompleted: reload()
    onZoneObjectChanged: follow()
    Connections {
        target: zo.zoneObject
        ignoreUnknownSignals: true
        function onNextDayPartChanged() { zo.follow() }
    }
    Connections {
        target: daypartManager
        ignoreUnknownSignals: true
        function onDaypartsFileLoadDone() { zo.reload() }
        function onReloadDaypartsInUse() { zo.reload() }
    }
    Connections { target: tro; ignoreUnknownSignals: true; function onLanguageChanged() { zo.reload() } }
    ShellTimer { id: chooseTimer; objectName: "dayPartChooseTimer"; interval: 800; onTriggered: zo.chooseCurrent() }

    readonly property int buttonSide: Math.max(40, Math.min(90, height - 16))
    Rectangle {
        id: dpBox
        anchors { left: parent.left; leftMargin: 8; right: ecoButton.left; rightMargin: 8
                  verticalCenter: parent.verticalCenter }
        height: zo.buttonSide
        radius: 6
        color: "white"
        border.color: "#707070"
        ListView {
            id: dpList
            objectName: "zoneDayPartList"
            anchors.fill: parent; anchors.leftMargin: 30; anchors.rightMargin: 30
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            clip: true
            model: dayParts
            onMovementStarted: chooseTimer.stop()
            onMovementEnded: { vki.aKeyWasPressed(); chooseTimer.restart() }
            delegate: Item {
                width: dpList.width; height: dpList.height
                Text {
                    anchors.centerIn: parent; width: parent.width - 10
                    horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                    font.pixelSize: 24; font.bold: true; color: "black"
                    text: model.name
                }
            }
        }
        Image { visible: dpList.currentIndex > 0; source: "images/trayGroupLeft.svg"; sourceSize.height: 24
                anchors.left: parent.left; anchors.leftMargin: 4; anchors.verticalCenter: parent.verticalCenter }
        Image { visible: dpList.currentIndex < dayParts.count - 1; source: "images/trayGroupRight.svg"; sourceSize.height: 24
                anchors.right: parent.right; anchors.rightMargin: 4; anchors.verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        id: ecoButton
        objectName: "zoneEcoButton"
        anchors.right: offButton.left; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
        width: zo.buttonSide * 1.4; height: zo.buttonSide; radius: 6
        color: zo.ecoModeEnabled ? "#2e7d32" : uiSkin.keyboardButtonColor
        opacity: zo.ecoEnabled ? 1.0 : 0.4
        Text {
            anchors.centerIn: parent; width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            font.pixelSize: 20; font.bold: true
            color: zo.ecoModeEnabled ? "white" : uiSkin.keyboardButtonTextColor
            text: qsTr("Eco Mode") + tro.emptyStr
        }
        MouseArea2 { anchors.fill: parent; enabled: zo.ecoEnabled; onClicked: zo.toggleEco() }
    }
    Rectangle {
        id: offButton
        objectName: "zoneOffButton"
        anchors.right: parent.right; anchors.rightMargin: 8; anchors.verticalCenter: parent.verticalCenter
        width: zo.buttonSide * 1.4; height: zo.buttonSide; radius: 6
        color: zo.heatOffEnabled ? "#404040" : uiSkin.keyboardButtonColor
        opacity: zo.offEnabled ? 1.0 : 0.4
        Text {
            anchors.centerIn: parent; width: parent.width - 6
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            font.pixelSize: 20; font.bold: true
            color: zo.heatOffEnabled ? "white" : uiSkin.keyboardButtonTextColor
            text: qsTr("Off") + tro.emptyStr
        }
        MouseArea2 { anchors.fill: parent; enabled: zo.offEnabled; onClicked: zo.toggleOff() }
    }
}
