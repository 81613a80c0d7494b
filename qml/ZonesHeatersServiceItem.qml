import QtQuick 2.15
import "widgets"

// The "Zone Diagnostics" service page; its screen works only while unlocked.
GenericSettingsItem {
    id: panel
    HeatersDiagnosticsItem {
        id: diag
        objectName: "heatersDiagnostics"
        panel: panel
        anchors.fill: parent; anchors.topMargin: 50; anchors.bottomMargin: 30 // above the page dots
        enabled: !panel.itemLocked
    }
    Connections {
        target: cabinetManager
        function onActivelyHoldingChanged() {
            if (!cabinetManager.activelyHolding) return
            if (panel.itemModified) {
                diag.cancelTest()
                krtDisplay.showMessage(qsTr("Tests cancelled. Active timers.") + tro.emptyStr, true)
            }
            if (panel.lockLevel > 0) panel.itemLocked = true
        }
    }
}
