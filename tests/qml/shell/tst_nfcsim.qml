import QtQuick 2.15
import QtTest 1.15

// The NFC simulation window: the bins of the cabinet drawing and trays
// dropped on them, each drop passed on as the tag of that bin.
TestCase {
    id: tc
    name: "NfcSim"
    property var sim: null
    function init() {
        cabinetManager.reset()
        cabinetManager.orientationId = 33; cabinetManager.numberOfRows = 4; cabinetManager.traysPerZone = 2
        cabinetManager.zonesPerRow = 1
    }
    function cleanup() { if (sim) { sim.destroy(); sim = null } }
    function make() {
        var c = Qt.createComponent("qrc:///qml/simulation/KrtNfcSim.qml")
        verify(c.status === Component.Ready, c.errorString())
        sim = c.createObject(tc)
        verify(sim)
        return sim
    }
    function binsShown() {
        var bins = []
        for (var i = 0; i < 40; ++i) {
            var b = findChild(sim, "bin" + i)
            if (b) bins.push(b.binNumber)
        }
        return bins
    }
    function centreOf(item) { return item.mapToItem(sim, item.width / 2, item.height / 2) }
    function drop(tray, at) {
        tray.x = at.x - tray.width / 2; tray.y = at.y - tray.height / 2
        sim.placeTray(tray, at.x, at.y)
    }

    // A cabinet without a layout of its own: the older board lays out one
    // zone's trays per row, the new one a whole row of zones.
    function test_binsOfEachCabinet_data() {
        var board = cabinetManager.olderBoard ? "older" : "new"
        return [
            { tag: "other cabinet", board: "new", id: 25, rows: 2, perZone: 2, perRow: 2, bins: [0, 1, 2, 3, 4, 5, 6, 7] },
            { tag: "other cabinet", board: "older", id: 25, rows: 2, perZone: 2, perRow: 2, bins: [0, 1, 2, 3] },
            { tag: "4x2", id: 33, rows: 4, perZone: 2, perRow: 1, bins: [0, 1, 2, 3, 4, 5, 6, 7] },
            { tag: "2x4", id: 9, rows: 2, perZone: 2, perRow: 2, bins: [0, 1, 4, 5, 2, 3, 6, 7] },
            { tag: "5x4", id: 1, rows: 5, perZone: 2, perRow: 2,
              bins: [0, 1, 10, 11, 2, 3, 12, 13, 4, 5, 14, 15, 6, 7, 16, 17, 8, 9, 18, 19] },
            { tag: "2x2 mirror", id: 18, rows: 2, perZone: 2, perRow: 1, bins: [0, 1, 2, 3] },
        ].filter(function(r) { return r.board === undefined || r.board === board })
    }
    function test_binsOfEachCabinet(data) {
        cabinetManager.orientationId = data.id; cabinetManager.numberOfRows = data.rows
        cabinetManager.traysPerZone = data.perZone; cabinetManager.zonesPerRow = data.perRow
        make()
        compare(binsShown(), data.bins)
        // Everything lies inside the window.
        for (var i = 0; i < data.bins.length; ++i) {
            var p = findChild(sim, "bin" + i).mapToItem(sim, 0, 0)
            verify(p.x >= 0 && p.y >= 0 && p.x + 80 <= sim.width && p.y + 46 <= sim.height, "bin " + i)
        }
    }

    function test_trayMovesBetweenBins() {
        make()
        var t = findChild(sim, "simTray4")
        compare(t.productId, 2)
        drop(t, centreOf(findChild(sim, "bin3")))
        compare(cabinetManager.last("setBinToTray"), [3, 2, 4])
        compare(t.bin, 3)
        // Onto another bin: the first one is emptied, then the tag is read there.
        drop(t, centreOf(findChild(sim, "bin5")))
        compare(cabinetManager.count("setBinToTray"), 3)
        compare(cabinetManager.calls[1].args, [3, 0, 0])
        compare(cabinetManager.last("setBinToTray"), [5, 2, 4])
        // Dropped beside the cabinet: back home, the bin emptied.
        drop(t, Qt.point(sim.width - 200, sim.height - 10))
        compare(cabinetManager.last("setBinToTray"), [5, 0, 0])
        compare(t.bin, -1)
        compare(t.x, sim.width - 78 - 10)
    }
}
