import QtQuick 2.15

// NFC simulation window: drag tagged trays onto the bins of a drawing of the
// cabinet; each drop writes the tag into the simulated reader of that bin.
Rectangle {
    id: sim
    objectName: "krtNfcSim"
    width: 520; height: 360
    color: "#e8e8e8"

    // The application object goes before this window at shut-down.
    readonly property bool up: cabinetManager !== null && cabinetManager !== undefined
    readonly property int uiid: up ? cabinetManager.orientationId : 0
    // Cabinet ids of the presets (CabinetManager::UiId_enum).
    readonly property bool is5x4: uiid === 1 || uiid === 2
    readonly property bool is5x2: uiid === 32
    readonly property bool is4x2: uiid === 33
    readonly property bool is2x4: uiid === 9 || uiid === 10
    readonly property bool is2x2: uiid === 17 || uiid === 18
    // Another cabinet: the older board lays out one zone's trays per row.
    readonly property int columns: (is5x4 || is2x4) ? 4 : (is5x2 || is4x2 || is2x2) ? 2
                                   : !up ? 0 : cabinetManager.olderBoard ? cabinetManager.traysPerZone
                                   : cabinetManager.traysPerZone * cabinetManager.zonesPerRow
    readonly property int rows: up ? cabinetManager.numberOfRows : 0
    readonly property var binOrder: is5x4 ? [0, 1, 10, 11, 2, 3, 12, 13, 4, 5, 14, 15, 6, 7, 16, 17, 8, 9, 18, 19]
                                    : is5x2 ? [0, 1, 2, 3, 4, 5, 6, 7, 8, 9]
                                    : is2x4 ? [0, 1, 4, 5, 2, 3, 6, 7] : [0, 1, 2, 3]
    // Cells past the list keep their own index, so every bin can take a tray.
    function binAt(cell) { return cell < binOrder.length ? binOrder[cell] : cell }

    readonly property var productIds: [1, 1, 1, 2, 2, 2, 101, 101, 101, 6, 7, 8]

    // A tray dropped at (cx, cy) of the window: onto a bin, or back home.
    function placeTray(tray, cx, cy) {
        var target = -1
        for (var i = 0; i < blocks.count; ++i) {
            var b = blockAt(i)
            var p = b.mapFromItem(sim, cx, cy)
            if (p.x >= 0 && p.y >= 0 && p.x < b.width && p.y < b.height) { target = b.binNumber; break }
        }
        if (tray.bin >= 0 && tray.bin !== target)
            cabinetManager.setBinToTray(tray.bin, 0, 0)
        if (target >= 0) {
            cabinetManager.setBinToTray(target, tray.productId, tray.trayId)
            tray.bin = target
            var b2 = blockAt(indexOfBin(target))
            var home = b2.mapToItem(sim, (b2.width - tray.width) / 2, (b2.height - tray.height) / 2)
            tray.x = home.x; tray.y = home.y
        } else {
            tray.bin = -1
            tray.x = trayColumn.x; tray.y = sim.homeY(tray.trayId - 1)
        }
    }
    // Twelve trays in the window's height: they overlap by a few pixels.
    function homeY(i) { return 6 + i * (sim.height - 12 - 32) / 11 }
    // A bin's own properties, unknown to the repeater's item type.
    function blockAt(i) { return blocks.itemAt(i) }
    function indexOfBin(bin) {
        for (var i = 0; i < blocks.count; ++i) if (blockAt(i).binNumber === bin) return i
        return -1
    }

    // The cabinet: a body with a row of shelves behind the bins.
    Rectangle {
        id: cabinet
        x: 10; y: 10
        width: grid.width + 30; height: grid.height + 40
        radius: 6; color: "#b0b8c0"; border.color: "#505860"; border.width: 3
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom
                    anchors.bottomMargin: 6; width: parent.width * 0.5; height: 8; radius: 3; color: "#505860" }
        Grid {
            id: grid
            x: 15; y: 15
            columns: Math.max(1, sim.columns)
            spacing: 2
            Repeater {
                id: blocks
                model: Math.max(0, sim.rows * sim.columns)
                BinBlock { objectName: "bin" + index; binNumber: sim.binAt(index) }
            }
        }
    }

    Item { id: trayColumn; x: sim.width - 78 - 10; y: 6; width: 78; height: sim.height - 12 }
    Repeater {
        model: 12
        KrtTray {
            id: tray
            objectName: "simTray" + (index + 1)
            productId: sim.productIds[index]
            trayId: index + 1
            x: trayColumn.x; y: sim.homeY(index)
            onDropped: function(cx, cy) { sim.placeTray(tray, cx, cy) }
        }
    }
}
