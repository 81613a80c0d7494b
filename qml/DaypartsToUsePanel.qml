import QtQuick 2.15
import "widgets"

// Service page "Day-Parts": which of the defined day parts are in use. The
// next day part stays in use; the store keeps the choice.
GenericSettingsItem {
    id: dtu
    readonly property int nextDayPart: daypartManager.nextDayPart
    property bool changed: false
    readonly property bool anyChecked: {
        for (var i = 0; i < rows.count; ++i) if (rows.get(i).used) return true
        return false
    }
    itemModified: changed

    ListModel { id: rows }
    function reload() {
        rows.clear()
        var n = daypartManager.getDayPartsCount()
        for (var i = 0; i < n; ++i)
            rows.append({ name: String(daypartManager.getDayPartName(i)), used: daypartManager.getDayPartIsUsed(i) === true })
        changed = false
    }
    // The rows as they stand, written to the store in row order.
    function applyRows() {
        daypartManager.resetIsUsedDayPart()
        for (var i = 0; i < rows.count; ++i) daypartManager.setIsUsedDayPart(i, rows.get(i).used)
    }
    function toggle(i) {
        if (i === nextDayPart && rows.get(i).used) return
        rows.setProperty(i, "used", !rows.get(i).used)
        changed = true
    }
    function accept() {
        if (!changed || !anyChecked) return
        applyRows()
        daypartManager.saveDayPartsUsed()
        changed = false
    }
    function cancel() { reload() }
    function refresh() {
        if (rows.count === daypartManager.getDayPartsCount()) applyRows()
        reload()
    }
    Component.onCompleted: reload()
    Connections {
        target: daypartManager
        ignoreUnknownSignals: true
        function onDaypartsFileLoadDone() { dtu.refresh() }
        function onReloadDaypartsInUse() { dtu.reload() }
    }
    Connections { target: tro; ignoreUnknownSignals: true; function onLanguageChanged() { dtu.refresh() } }

    Grid {
        id: grid
        objectName: "dayPartRows"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        columns: cabinetManager.orientationPortrait ? 1 : 2
        columnSpacing: 30; rowSpacing: 8
        Repeater {
            model: rows
            Rectangle {
                objectName: "dayPartRow" + index
                readonly property bool current: index === dtu.nextDayPart
                width: 300; height: 56; radius: 6
                color: "transparent"
                border.width: current ? 3 : 0
                border.color: "#00a000"
                CheckBox {
                    objectName: "dayPartCheck"
                    x: 10; anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 20; height: 40
                    label: model.name
                    label_color: uiSkin.generalFontColor
                    label_font_size: 22
                    is_checked: model.used
                    onChecked: dtu.toggle(index)
                    onUnchecked: dtu.toggle(index)
                }
            }
        }
    }
    AcceptCancelItem {
        objectName: "dayPartsButtons"
        anchors.right: parent.right; anchors.rightMargin: 30
        anchors.bottom: parent.bottom; anchors.bottomMargin: 50
        acceptEnabled: dtu.changed && dtu.anyChecked
        opacity: dtu.changed ? 1.0 : 0.4
        onUserAccepted: dtu.accept()
        onUserCancelled: dtu.cancel()
    }
}
