import QtQuick 2.15
import "widgets"
import CabinetManagerDefs 1.0
import KrtUi 1.0

Rectangle {
    id: cp
    property int coolDownTemp: 250
    property bool coolDownDone: false
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property real barFraction: coolDownDone ? 1.0 : Math.min(1.0, CabmgrDefs.ZONE_CLEANING_MODE_TEMP / Math.max(1, coolDownTemp))
    anchors.fill: parent
    color: uiSkin.dockAreaBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }
    function refresh() {
        coolDownDone = cabinetManager.isCoolingDownDone()
        coolDownTemp = cabinetManager.getCoolingDownTemp()
    }
    function confirmUserExit() {
        acceptCancelDialog.accepted.connect(exitAccepted)
        acceptCancelDialog.cancelled.connect(exitCancelled)
        acceptCancelDialog.theTitle = ""
        acceptCancelDialog.theText = qsTr("Exit Cleaning Mode?") + tro.emptyStr
        acceptCancelDialog.visible = true
    }
    function dropExit() {
        acceptCancelDialog.accepted.disconnect(exitAccepted)
        acceptCancelDialog.cancelled.disconnect(exitCancelled)
    }
    function exitAccepted() {
        dropExit()
        cp.visible = false
        coolDownDone = false; coolDownTemp = 250
        cabinetManager.exitCleaningMode()
        cabinetManager.sendCleaningModeToRemoteDisplay(false)
    }
    function exitCancelled() { dropExit() }
    ShellTimer { interval: 500; repeat: true; running: cp.visible; onTriggered: cp.refresh() }

    LazyBody { source: "CleaningPanelBody.qml" }
}
