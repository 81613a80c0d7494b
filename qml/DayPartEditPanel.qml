import QtQuick 2.15
import "widgets"

// One day part of the day-part editor: every bin of the cabinet with the
// product or group the edit copy puts there. A touch assigns, a press and hold
// starts choosing bins to clear.
Item {
    id: dpe
    property int dayPart: 0
    property bool locked: true
    property var bins: []
    property bool removing: false
    property var selection: []
    property int reloads: 0
    signal unlockRequested()
    signal assignRequested(int dayPart, int zone, int bin, int lower, int upper, int fan, real space)
    signal removeRequested(var page)
    signal changed()
    readonly property int zones: cabinetManager.numberOfZones
    readonly property int trays: cabinetManager.traysPerZone
    readonly property int perRow: Math.max(1, cabinetManager.zonesPerRow)
    readonly property string title: {
        reloads
        var n = daypartManager.getDayPartName(dayPart) + tro.emptyStr
        if (n !== "") return n
        return dayPart === 0 ? qsTr("Breakfast") + tro.emptyStr : dayPart === 1 ? qsTr("Lunch/Dinner") + tro.emptyStr : "???"
    }
    Connections { target: daypartManager; function onDaypartsFileLoadDone() { dpe.reloads++ } }

    function entry(pid) {
        return { pid: pid, name: "" + menuManager.dayPartEditGetName(pid), lt: parseInt(menuManager.dayPartEditGetLowerTemp(pid)),
                 ut: parseInt(menuManager.dayPartEditGetUpperTemp(pid)), ps: "" + menuManager.dayPartEditGetPanSizeX(pid),
                 fs: parseInt(menuManager.dayPartEditGetFanSpeed(pid)) }
    }
    function loadDayPartData() {
        var l = new Array(20)
        for (var i = 0; i < 20; ++i) l[i] = { pid: 0, name: "", lt: 0, ut: 0, ps: "", fs: 100 }
        for (var z = 0; z < zones; ++z)
            for (var t = 0; t < trays; ++t) {
                var b = z * trays + t
                if (b < 20) l[b] = entry(daypartManager.dayPartEditGetProductId(dayPart, z, t))
            }
        bins = l
        reloads++
    }
    function zoneEntries(z) { return bins.slice(z * trays, z * trays + trays) }
    function binTouched(z, t) {
        if (locked) { unlockRequested(); return }
        var b = z * trays + t
        if (removing) {
            if (bins[b].pid === 0) return
            var s = selection.slice(), i = s.indexOf(b)
            if (i >= 0) s.splice(i, 1); else s.push(b)
            selection = s
            return
        }
        var zone = zoneEntries(z), first = -1, others = false
        for (var k = 0; k < zone.length; ++k) {
            if (zone[k].pid === 0) continue
            if (first < 0) first = k
            if (k !== t) others = true
        }
        var lt = first >= 0 ? zone[first].lt : 0, ut = first >= 0 ? zone[first].ut : 0, fs = first >= 0 ? zone[first].fs : 0
        var space = menuManager.zoneSpaceAvailable(zone, t, z, cabinetManager.singleBinZone === 1, perRow)
        if (!others) { lt = 0; ut = 0; fs = 0 }
        assignRequested(dayPart, z, t, lt, ut, fs, space)
    }
    function binHeld(z, t) {
        if (locked || removing || bins[z * trays + t].pid === 0) return
        removing = true
        selection = [z * trays + t]
    }
    function endRemoval() { removing = false; selection = [] }
    function clearSelection() {
        for (var i = 0; i < selection.length; ++i) {
            var b = selection[i]
            daypartManager.dayPartEditSetProductId(dayPart, Math.floor(b / trays), b % trays, 0)
        }
        endRemoval()
        changed()
    }
    // After a product or group changed: drops the assignments that no longer fit.
    function validateProductInDayParts(id, lower, upper, panSize, panSizeX, fan) {
        var removed = false
        for (var z = 0; z < zones; ++z) {
            var drop = menuManager.dayPartBinsToDrop(zoneEntries(z), id, lower, upper, panSize, panSizeX, fan, z,
                                                     cabinetManager.singleBinZone === 1, perRow, cabinetManager.hasFan)
            for (var i = 0; i < drop.length; ++i) {
                daypartManager.dayPartEditSetProductId(dayPart, z, drop[i], 0)
                removed = true
            }
        }
        if (removed) loadDayPartData()
        return removed
    }

    Text {
        id: titleText
        objectName: "dayPartTitle"
        visible: !dpe.removing
        width: parent.width; height: 40
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        font.pixelSize: 22; font.bold: true; color: uiSkin.servicePageTitleFontColor
        text: dpe.title
    }
    Grid {
        id: grid
        objectName: "dayPartBins"
        y: dpe.removing ? 70 : titleText.height + 6
        anchors.horizontalCenter: parent.horizontalCenter
        columns: cols; spacing: 8
        // Zones side by side when a column of them would make bins too low to touch.
        readonly property real availH: dpe.height - y
        readonly property int cols: {
            var c = dpe.perRow
            while (c < dpe.zones && Math.ceil(dpe.zones / c) * 68 > availH) c += dpe.perRow
            return c
        }
        readonly property int rows: Math.ceil(dpe.zones / cols)
        readonly property real binW: Math.floor((dpe.width - (cols - 1) * 8 - cols * (dpe.trays - 1) * 4) / (cols * dpe.trays))
        readonly property real binH: Math.min(90, Math.floor((availH - (rows - 1) * 8) / rows))
        Repeater {
            model: dpe.zones
            Row {
                id: zoneRow
                readonly property int zone: index
                spacing: 4
                Repeater {
                    model: dpe.trays
                    Rectangle {
                        readonly property int b: zoneRow.zone * dpe.trays + index
                        readonly property var e: dpe.bins.length > b ? dpe.bins[b] : ({ pid: 0, name: "" })
                        objectName: "bin" + b
                        width: grid.binW; height: grid.binH; radius: 6
                        color: dpe.selection.indexOf(b) >= 0 ? "#f0a0a0" : e.pid !== 0 ? "#e8eef8" : "#f4f4f4"
                        border.width: 2; border.color: dpe.selection.indexOf(b) >= 0 ? "#c00000" : "#909090"
                        Text {
                            objectName: "binName"
                            anchors.fill: parent; anchors.margins: 4
                            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                            font.pixelSize: 16; color: uiSkin.generalFontColor
                            text: parent.e.name
                        }
                        Text {
                            visible: cabinetManager.uiDebug
                            anchors.left: parent.left; anchors.top: parent.top; anchors.margins: 2
                            font.pixelSize: 16; color: "#a0a0a0"
                            text: "z:" + zoneRow.zone + " b:" + index
                        }
                        MouseArea2 {
                            anchors.fill: parent
                            onClicked: { vki.aKeyWasPressed(); dpe.binTouched(zoneRow.zone, index) }
                            onPressAndHold: dpe.binHeld(zoneRow.zone, index)
                        }
                    }
                }
            }
        }
    }
    AcceptCancelItem {
        objectName: "removalButtons"
        visible: dpe.removing
        anchors.horizontalCenter: parent.horizontalCenter; anchors.top: parent.top
        width: 300; height: 64; buttonsWidth: 120
        onUserAccepted: { if (dpe.selection.length > 0) dpe.removeRequested(dpe); else dpe.endRemoval() }
        onUserCancelled: dpe.endRemoval()
    }
}
