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

    // Up to ten day parts: the list scrolls above the buttons when they do not all fit.
    Flickable {
        id: flick
        objectName: "dayPartsFlick"
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 56; bottom: buttons.top; bottomMargin: 8 }
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: dtu.scrollActive = true
        onMovementEnded: dtu.scrollActive = false
        Grid {
            id: grid
            objectName: "dayPartRows"
            anchors.horizontalCenter: parent.horizontalCenter
            columns: cabinetManager.orientationPortrait ? 1 : 2
            columnSpacing: 30; rowSpacing: 6
            Repeater {
                model: rows
                Rectangle {
                    objectName: "dayPartRow" + index
                    readonly property bool current: index === dtu.nextDayPart
                    width: 300; height: 66; radius: 6
                    color: "transparent"
                    border.width: current ? 3 : 0
                    border.color: "#00a000"
                    CheckBox {
                        objectName: "dayPartCheck"
                        x: 8; anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 16; height: 60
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
    }
    // Shows that the list goes on.
    Rectangle {
        visible: flick.contentHeight > flick.height
        x: flick.width - 16; width: 6; radius: 3
        y: flick.y + flick.visibleArea.yPosition * flick.height
        height: flick.visibleArea.heightRatio * flick.height
        color: "#a0a0a0"
    }
    AcceptCancelItem {
        id: buttons
        objectName: "dayPartsButtons"
        anchors.right: parent.right; anchors.rightMargin: 30
        anchors.bottom: parent.bottom; anchors.bottomMargin: 40
        acceptEnabled: dtu.changed && dtu.anyChecked
        opacity: dtu.changed ? 1.0 : 0.4
        onUserAccepted: dtu.accept()
        onUserCancelled: dtu.cancel()
    }
}
