import QtQuick 2.15
import QtTest 1.15

// The Wi-Fi Networking panel, the Wi-Fi settings dialog, the access-point
// list and the Wifi Monitor panel, on the mock settings object.
ShellTestCase {
    name: "NetworkScreens"
    function resetNet() {
        var c = configManager
        c.wifiSSID = "store-net"; c.wifiPassword = "pw1"; c.wifiIdentity = ""; c.wpaEnabled = false
        c.wifiStaticIp = true; c.wifiEnabled = true; c.ethEnabled = false; c.networkMode = 1
        c.wifiIpAddr = "192.168.1.40"; c.wifiNetmask = "255.255.255.0"; c.wifiGateway = "192.168.1.1"
        c.wifiScanString = "false"; c.networkSettingsUpdated = false
        cabinetManager.hasMirrorDisplay = false; cabinetManager.hasSecondaryDisplay = false
        wifiMon.wpaCheckPeriodSecs = 10; krtnm.reset(); snm.reset()
    }
    function init() {
        resetMocks(); resetNet()
        shell = createShell()
    }
    function panel(unlock) {
        var slv = part("settingsPanel")
        var i = slv.pageIndex("NetworkingPanel")
        var p = slv.pageAt(i)
        verify(p !== null)
        slv.visible = true
        slv.showPage(i)
        if (unlock) p.itemLocked = false
        return p
    }
    function octets(p, row) {
        var r = []
        for (var i = 0; i < 4; ++i) r.push(findChild(p, row + "_" + i).text)
        return r.join(".")
    }
    function names(log, from) {
        var n = []
        for (var i = from; i < log.calls.length; ++i) n.push(log.calls[i].name)
        return n
    }
    function shot(name) {
        if (shotsDir === "") return
        var done = false
        part("mainPanel").grabToImage(function(r) { r.saveToFile(shotsDir + "/" + name + ".png"); done = true })
        tryVerify(function() { return done }, 5000)
    }

    function test_lockLevel_data() {
        return [ { tag: "primary", route: "", master: true, level: 2 },
                 { tag: "ZOR_VESK", route: "ZOR_VESK", master: true, level: -1 },
                 { tag: "secondary", route: "", master: false, level: -1 } ]
    }
    function test_lockLevel(data) {
        configManager.iotType = data.route; cabinetManager.iAmMaster = data.master
        destroyShell(); shell = createShell()
        var p = panel(false)
        compare(p.lockLevel, data.level)
        verify(p.itemLocked)
        verify(!findChild(p, "networkContent").enabled)
        var asked = 0
        p.askForPinPad.connect(function() { ++asked })
        mouseClick(findChild(p, "lockCover"), 100, 100)
        compare(asked, data.level > 0 ? 1 : 0) // at -1 no passcode is asked: read-only
        // The hint covers no field.
        var hint = findChild(p, "networkLockHint")
        compare(hint.visible, data.level > 0)
        var h = hint.mapToItem(p, 0, 0)
        var rows = ["ssidRow", "ipRow", "maskRow", "gwRow"]
        for (var i = 0; i < rows.length; ++i) {
            var r = findChild(p, rows[i]), q = r.mapToItem(p, 0, 0)
            verify(h.y >= q.y + r.height || q.y >= h.y + hint.height || h.x >= q.x + r.width || q.x >= h.x + hint.width,
                   "the lock hint over " + rows[i])
        }
    }

    // The dialog starts with an empty passphrase field; left empty, the
    // stored passphrase stays; a new one replaces it.
    function test_passphraseNeverShown() {
        var p = panel(true)
        p.callGetWifiSettings()
        var d = part("wifiNetworkConfig")
        verify(d.visible)
        compare(d.ssidName, "store-net")
        compare(d.password, "")
        var field = findChild(findChild(d, "passwordField"), "textInput")
        compare(field.text, "")
        compare(field.echoMode, TextInput.Password)
        findChild(d, "wifiSettingsButtons").userAccepted()
        verify(!d.visible)
        verify(p.changes)
        compare(p.wifiPassword, "pw1")
        p.callGetWifiSettings()
        compare(field.text, "")
        d.password = "n3w pass"
        compare(field.displayText, "********")
        findChild(d, "wifiSettingsButtons").userAccepted()
        compare(p.wifiPassword, "n3w pass")
        // Another network with the field left empty: no passphrase.
        p.callGetWifiSettings()
        d.ssidName = "open-net"
        findChild(d, "wifiSettingsButtons").userAccepted()
        compare(p.wifiSSID, "open-net"); compare(p.wifiPassword, "")
    }

    // "Clear" is the way to an open network on the same name; a field left
    // empty keeps the stored passphrase.
    function test_clearPassphrase_data() {
        return [ { tag: "left empty", clear: false, stored: "pw1", hint: "(unchanged)" },
                 { tag: "cleared", clear: true, stored: "", hint: "(none)" } ]
    }
    function test_clearPassphrase(data) {
        var p = panel(true)
        mouseClick(findChild(p, "ssidRow"))
        var d = part("wifiNetworkConfig")
        verify(d.visible)
        if (data.clear) mouseClick(findChild(d, "clearPasswordButton"))
        var hint = findChild(d, "passwordField").hint
        compare(hint, data.hint)
        mouseClick(findChild(findChild(d, "wifiSettingsButtons"), "acceptButton"))
        verify(!d.visible)
        compare(p.wifiSSID, "store-net")
        mouseClick(findChild(findChild(p, "networkButtons"), "acceptButton"))
        compare(configManager.last("set_wifiPassword")[0], data.stored)
        compare(configManager.last("set_wifiPasswordRestore")[0], data.stored)
        // The next opening starts again from "keep".
        mouseClick(findChild(p, "ssidRow"))
        verify(!d.clearPassword)
        findChild(d, "wifiSettingsButtons").userCancelled()
    }

    // Accept on the panel starts the apply; its end is said on screen, and an
    // apply this panel did not ask for says nothing.
    function test_applyResultShown_data() {
        return [ { tag: "applied", accept: true, applied: true, text: "Wi-Fi settings applied." },
                 { tag: "failed", accept: true, applied: false, text: "Wi-Fi settings not applied.<br>The network in use is unchanged." },
                 { tag: "not asked here", accept: false, applied: true, text: "" } ]
    }
    function test_applyResultShown(data) {
        var p = panel(true)
        var d = part("wifiNetworkConfig")
        mouseClick(findChild(p, "ssidRow"))
        mouseClick(findChild(findChild(d, "wifiSettingsButtons"), "acceptButton"))
        if (data.accept) mouseClick(findChild(findChild(p, "networkButtons"), "acceptButton"))
        var m = part("messageDialog")
        verify(!m.visible, "nothing said before the apply ends")
        snm.wifiSettingsApplied(data.applied)
        compare(m.visible, data.text !== "")
        if (data.text !== "") compare(m.theText, data.text)
        shot("network-apply-" + data.tag.replace(/ /g, "-"))
        snm.wifiSettingsApplied(!data.applied)
        if (data.text !== "") compare(m.theText, data.text, "one apply, one message")
    }

    // Accept with Wi-Fi off or no network runs no apply: the page says so at
    // once, and a later apply's end is not taken for this one.
    function test_noApplySaysSo_data() {
        return [ { tag: "wifi off", ssid: "store-net", off: true, text: "Wi-Fi settings saved.<br>Wi-Fi is off." },
                 { tag: "no network", ssid: "", off: false, text: "Wi-Fi settings not applied:<br>no network chosen." } ]
    }
    function test_noApplySaysSo(data) {
        configManager.wifiSSID = data.ssid
        var p = panel(true)
        if (data.off) {
            mouseClick(findChild(p, "wifiEnabledCheck"))
            verify(!p.wifiEnabled)
        } else {
            mouseClick(findChild(p, "ssidRow"))
            mouseClick(findChild(findChild(part("wifiNetworkConfig"), "wifiSettingsButtons"), "acceptButton"))
        }
        verify(p.changes)
        var m = part("messageDialog")
        verify(!m.visible)
        mouseClick(findChild(findChild(p, "networkButtons"), "acceptButton"))
        verify(m.visible)
        compare(m.theText, data.text)
        shot("network-no-apply-" + data.tag.replace(/ /g, "-"))
        snm.wifiSettingsApplied(true)
        compare(m.theText, data.text)
    }

    // The supervisor's view of the link, in words beside the SSID.
    function test_linkState_data() {
        return [ { tag: "off", state: "off", text: "" },
                 { tag: "good", state: "good", text: "Link good" },
                 { tag: "no access point", state: "noAccessPoint", text: "No access point" },
                 { tag: "no address", state: "noAddress", text: "No IP address" },
                 { tag: "no gateway", state: "noGatewayReply", text: "Gateway not answering" },
                 { tag: "restarting", state: "restarting", text: "Restarting Wi-Fi" },
                 { tag: "no network configured", state: "notConfigured", text: "No network configured" } ]
    }
    function test_linkState(data) {
        var p = panel(false)
        wifiMon.linkState = data.state
        compare(findChild(p, "linkStateText").text, data.text)
        wifiMon.linkState = "off"
    }

    function test_acceptOrder() {
        var p = panel(true)
        configManager.networkInfoRefreshed()
        compare(octets(p, "ipRow"), "192.168.1.40")
        compare(octets(p, "gwRow"), "192.168.1.1")
        findChild(p, "ipRow_3").text = "77"
        findChild(p, "ipRow_3").accepted()
        verify(p.changes)
        var from = configManager.calls.length
        p.accept()
        compare(names(configManager, from),
                ["set_networkMode", "set_wifiSSID", "set_wifiPassword", "set_wifiSSIDRestore", "set_wifiPasswordRestore",
                 "set_wifiIdentity", "set_wpaEnabled", "set_wifiIpAddr", "set_wifiNetmask", "set_wifiGateway",
                 "set_wifiStaticIp", "set_ethEnabled", "set_wifiEnabled", "saveConfigFile", "reconfigureNetworkDevices",
                 "set_networkSettingsUpdated"])
        compare(configManager.last("set_wifiIpAddr")[0], "192.168.1.77")
        compare(configManager.last("set_wifiPasswordRestore")[0], "pw1")
        verify(!p.changes)
        var reloads = configManager.count("reLoadNetworkDeviceConfig")
        testClock.advance(499)
        compare(configManager.count("reLoadNetworkDeviceConfig"), reloads)
        testClock.advance(1)
        compare(configManager.count("reLoadNetworkDeviceConfig"), reloads + 1)
        compare(configManager.count("reconfigureNetworkDevices"), 1)
    }

    function test_emptyOctetWarnsAndJoinsAsTyped() {
        var p = panel(true)
        configManager.networkInfoRefreshed()
        var f = findChild(p, "maskRow_2")
        f.text = ""
        verify(findChild(f, "invalidMark").visible)
        p.changes = true
        p.accept()
        compare(configManager.last("set_wifiNetmask")[0], "255.255..0")
    }

    function test_dhcpAcceptLeavesAddresses() {
        var p = panel(true)
        configManager.networkInfoRefreshed()
        findChild(p, "dhcpCheck").checked()
        compare(p.wifiStaticIp, false)
        verify(p.changes)
        verify(!findChild(p, "ipRow_0").enabled)
        verify(!findChild(findChild(p, "ipRow_0"), "invalidMark").visible)
        p.accept()
        compare(configManager.count("set_wifiIpAddr"), 0)
        compare(configManager.last("set_wifiStaticIp")[0], false)
        compare(octets(p, "ipRow"), "...")
        compare(configManager.wifiIpAddr, "192.168.1.40")
    }

    function test_refreshDuringEditIsIgnored() {
        var p = panel(true)
        findChild(p, "wifiEnabledCheck").unchecked()
        verify(p.changes)
        compare(p.wifiEnabled, false)
        configManager.wifiSSID = "elsewhere"
        configManager.networkInfoRefreshed()
        snm.refreshNetworkInfo()
        testClock.advance(500)
        compare(p.wifiSSID, "store-net")
        compare(p.wifiEnabled, false)
        p.cancel()
        configManager.networkInfoRefreshed()
        compare(p.wifiSSID, "elsewhere")
        compare(p.wifiEnabled, true)
    }

    function test_reloadSendsToTheOtherDisplay_data() {
        return [ { tag: "single", mirror: false, sent: 0 }, { tag: "mirror", mirror: true, sent: 1 } ]
    }
    function test_reloadSendsToTheOtherDisplay(data) {
        var p = panel(true)
        cabinetManager.hasMirrorDisplay = data.mirror
        var before = cabinetManager.count("sendNetworkConfiguration")
        p.loadCurrentNetworkConfig()
        compare(cabinetManager.count("sendNetworkConfiguration") - before, data.sent)
    }

    function apDialog() {
        var panelItem = part("mainPanel")
        for (var i = 0; i < panelItem.children.length; ++i)
            if (panelItem.children[i].objectName === "wifiApSelectDialog") return panelItem.children[i]
        return null
    }
    function test_scanList_data() {
        var two = [{ cell: "01", macAddr: "00:11:22:33:44:55", ssid: "store-net", signalLevel: "80/100", freq: "2.412", chan: "1", inUse: "n" },
                   { cell: "02", macAddr: "00:11:22:33:44:66", ssid: "back-office", signalLevel: "60/100", freq: "5.18", chan: "36", inUse: "y" }]
        var noUse = [{ cell: "01", macAddr: "00:11:22:33:44:55", ssid: "store-net", signalLevel: "80/100", freq: "2.412", chan: "1" }]
        return [ { tag: "in use", list: JSON.stringify(two), rows: 2, selected: 1, ssid: "back-office" },
                 { tag: "no inUse key", list: JSON.stringify(noUse), rows: 1, selected: -1, ssid: "" },
                 { tag: "none found", list: "[]", rows: 0, selected: -1, ssid: "" } ]
    }
    function test_scanList(data) {
        var p = panel(true)
        p.callGetWifiSettings()
        mouseClick(findChild(part("wifiNetworkConfig"), "scanButton"))
        compare(configManager.count("scanWifi"), 1)
        configManager.wifiScanString = data.list
        var dlg = apDialog()
        verify(dlg !== null)
        compare(findChild(dlg, "apList").count, data.rows)
        compare(dlg.selectedIndex, data.selected)
        compare(findChild(dlg, "noNetworksText").visible, data.rows === 0)
        shot("wifi-ap-list-" + (data.rows === 0 ? "empty-" : "") + (cabinetManager.orientationPortrait ? "portrait" : "landscape"))
        findChild(dlg, "apSelectButtons").userAccepted()
        compare(part("wifiNetworkConfig").ssidName, data.ssid)
        tryVerify(function() { return apDialog() === null })
    }
    // The older board logs each listed access point by its index.
    function test_scanListLogsEachEntry_data() {
        return rowsForThisBoard([ { tag: "older", board: "older", lines: ["wifi ap[0]", "wifi ap[1]", "wifi ap[2]"] },
                                  { tag: "new", board: "new", lines: [] } ])
    }
    function test_scanListLogsEachEntry(data) {
        var p = panel(true)
        p.callGetWifiSettings()
        mouseClick(findChild(part("wifiNetworkConfig"), "scanButton"))
        var three = []
        for (var n = 0; n < 3; ++n) three.push({ cell: "0" + n, macAddr: "00:11:22:33:44:5" + n, ssid: "net" + n, signalLevel: "70/100", freq: "2.412" })
        qmlLog.listen()
        configManager.wifiScanString = JSON.stringify(three)
        compare(findChild(apDialog(), "apList").count, 3)
        compare(qmlLog.lines().filter(function(l) { return l.indexOf("wifi ap[") === 0 }), data.lines)
    }
    function test_sameScanOpensNoList() {
        panel(true)
        configManager.wifiScanString = "false" // unchanged
        compare(apDialog(), null)
    }

    function test_wifiMonitorPanel() {
        var slv = part("settingsPanel")
        var i = slv.pageIndex("SystemInformationPanel")
        var u = slv.pageAt(i)
        u.itemLocked = false
        slv.visible = true
        slv.showPage(i)
        mouseClick(findChild(u, "wifiMonitorButton"))
        compare(wifiMon.wpaCheckPeriodSecs, 1)
        var sm = findChild(slv, "systemMonitorPanel")
        verify(sm !== null)
        testClock.advance(1000)
        compare(krtnm.count("getSysWlan0Info"), 1)
        tryVerify(function() { return findChild(sm, "statsGraph").count === 400 && findChild(sm, "statsGraph").contentWidth > 0 })
        wait(20)
        var marker = findChild(sm, "sampleMarker")
        marker.x = 120
        verify(findChild(sm, "selectedSample").visible)
        compare(sm.selectedRow, 120)
        shot("wifi-monitor-" + (cabinetManager.orientationPortrait ? "portrait" : "landscape"))
        marker.x = 640 // beyond the 400 samples
        verify(!findChild(sm, "selectedSample").visible)
        cabinetManager.noUserInteraction()
        compare(wifiMon.wpaCheckPeriodSecs, 10)
        tryVerify(function() { return findChild(slv, "systemMonitorPanel") === null })
    }

    function test_screens_data() {
        return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
    }
    function test_screens(data) {
        cabinetManager.orientationPortrait = data.portrait
        destroyShell(); shell = createShell()
        var p = panel(true)
        configManager.networkInfoRefreshed()
        findChild(p, "gwRow_3").text = ""
        wait(50)
        var o = data.portrait ? "portrait" : "landscape"
        shot("network-panel-" + o)
        // Everything of the panel lies inside it.
        var c = findChild(p, "networkContent")
        verify(c.x + c.width <= p.width && c.y + c.height <= p.height, "content " + c.width + "x" + c.height)
        p.callGetWifiSettings()
        part("wifiNetworkConfig").wpaEnabled = true
        wait(50)
        shot("wifi-settings-" + o)
        var box = findChild(part("wifiNetworkConfig"), "wifiSettingsBox")
        verify(box.x >= 0 && box.y >= 0 && box.x + box.width <= part("mainPanel").width)
        test_scanList(test_scanList_data()[0])
        findChild(part("wifiNetworkConfig"), "wifiSettingsButtons").userCancelled()
        test_wifiMonitorPanel()
    }
}
