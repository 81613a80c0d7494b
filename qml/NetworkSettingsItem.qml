import QtQuick 2.15
import KrtUi 1.0
import "widgets"

// "Wi-Fi Networking": Wi-Fi on/off, SSID and passphrase (through the Wi-Fi
// settings dialog), DHCP or a static address. Edits stay pending until Accept.
GenericSettingsItem {
    id: nsi
    property bool changes: false
    itemModified: changes
    property bool staticIPEnabled: true
    property int networkMode: 1
    property string wifiSSID: ""
    property string wifiPassword: ""
    property string wifiIdentity: ""
    property bool wpaEnabled: false
    property bool wifiStaticIp: true
    property string wifiIpAddr: ""
    property string wifiNetmask: ""
    property string wifiGateway: ""
    property string ipAddress: ""
    property string netmask: ""
    property string gateway: ""
    property bool wifiEnabled: true
    property bool ethEnabled: false
    property var apSelectPanel: null
    readonly property bool portrait: cabinetManager.orientationPortrait

    function getAddressPart(addr, i) {
        var p = String(addr).split(".")
        return i < p.length ? p[i] : ""
    }
    function copySettings() {
        staticIPEnabled = configManager.staticIPEnabled
        wifiSSID = configManager.wifiSSID
        wifiPassword = configManager.wifiPassword
        wifiIdentity = configManager.wifiIdentity
        wpaEnabled = configManager.wpaEnabled
        wifiStaticIp = configManager.wifiStaticIp
        ethEnabled = configManager.ethEnabled
        wifiEnabled = configManager.wifiEnabled
    }
    function loadCurrentNetworkConfig() {
        configManager.reLoadNetworkDeviceConfig()
        // The other display's copy; only where the display link offers it.
        if (cabinetManager.iAmMaster && (cabinetManager.hasMirrorDisplay || cabinetManager.hasSecondaryDisplay)
                && typeof cabinetManager.sendNetworkConfiguration === "function")
            cabinetManager.sendNetworkConfiguration()
    }
    function processNetworkConfigData() {
        copySettings()
        changes = false
        ipAddress = configManager.ipAddress
        netmask = configManager.netmask
        gateway = configManager.gateway
        wifiIpAddr = configManager.wifiIpAddr
        wifiNetmask = configManager.wifiNetmask
        wifiGateway = configManager.wifiGateway
        refreshIpFields()
    }
    function octetRows() { return [ipRow, maskRow, gwRow] }
    function refreshIpFields() {
        var a = [wifiIpAddr, wifiNetmask, wifiGateway], rows = octetRows()
        for (var r = 0; r < 3; ++r) rows[r].setAddress(a[r])
    }
    function setSSID(name) { wifiNetworkConfig.ssidName = name }
    function linkStateText(s) {
        switch (s) {
        case "checking": return qsTr("Checking the link")
        case "good": return qsTr("Link good")
        case "noAccessPoint": return qsTr("No access point")
        case "noAddress": return qsTr("No IP address")
        case "noGatewayReply": return qsTr("Gateway not answering")
        case "restarting": return qsTr("Restarting Wi-Fi")
        case "notConfigured": return qsTr("No network configured")
        }
        return ""
    }
    function callWifiApSelectPanel() {
        if (apSelectPanel) apSelectPanel.destroy()
        var c = Qt.createComponent("WifiApSelectDialog.qml")
        var p = c.createObject(mainPanel, { z: 10000, objectName: "wifiApSelectDialog" })
        if (!p) { console.warn("WifiApSelectDialog:", c.errorString()); return }
        apSelectPanel = p
        p.selectedSSID.connect(nsi.setSSID)
        p.closeButtonPressed.connect(function() { if (nsi.apSelectPanel === p) nsi.apSelectPanel = null; p.destroy() })
        p.loadWifiApModel()
    }
    property bool awaitingDialog: false
    function onDialogAccepted(ssid, password, wpa, identity) {
        if (!awaitingDialog) return
        awaitingDialog = false
        // An empty passphrase keeps the stored one for the same network,
        // unless the dialog was told to clear it.
        if (wifiNetworkConfig.clearPassword) wifiPassword = ""
        else if (password !== "" || ssid !== wifiSSID) wifiPassword = password
        wifiSSID = ssid
        wpaEnabled = wpa
        wifiIdentity = identity
        changes = true
    }
    Connections {
        target: wifiNetworkConfig
        function onAccepted(ssid, password, wpa, identity) { nsi.onDialogAccepted(ssid, password, wpa, identity) }
        function onCancelled() { nsi.awaitingDialog = false }
    }
    function callGetWifiSettings() {
        awaitingDialog = true
        wifiNetworkConfig.ssidName = wifiSSID
        wifiNetworkConfig.password = ""
        wifiNetworkConfig.passwordStored = wifiPassword !== ""
        wifiNetworkConfig.clearPassword = false
        wifiNetworkConfig.identity = wifiIdentity
        wifiNetworkConfig.wpaEnabled = wpaEnabled
        wifiNetworkConfig.visible = true
    }
    function accept() {
        var c = configManager
        c.set_networkMode(1)
        c.set_wifiSSID(wifiSSID)
        c.set_wifiPassword(wifiPassword)
        c.set_wifiSSIDRestore(wifiSSID)
        c.set_wifiPasswordRestore(wifiPassword)
        c.set_wifiIdentity(wifiIdentity)
        c.set_wpaEnabled(wpaEnabled)
        if (wifiStaticIp) {
            c.set_wifiIpAddr(ipRow.joined())
            c.set_wifiNetmask(maskRow.joined())
            c.set_wifiGateway(gwRow.joined())
        } else {
            var rows = octetRows()
            for (var r = 0; r < 3; ++r) rows[r].setAddress("")
        }
        c.set_wifiStaticIp(wifiStaticIp)
        c.set_ethEnabled(false)
        c.set_wifiEnabled(wifiEnabled)
        c.saveConfigFile()
        c.reconfigureNetworkDevices()
        changes = false
        c.set_networkSettingsUpdated(true)
        // Off, or no network to join: no apply runs, so nothing would end one.
        applyAwaited = wifiEnabled && wifiSSID !== ""
        if (!wifiEnabled)
            krtDisplay.showMessage(qsTr("Wi-Fi settings saved.<br>Wi-Fi is off.") + tro.emptyStr, true)
        else if (wifiSSID === "")
            krtDisplay.showMessage(qsTr("Wi-Fi settings not applied:<br>no network chosen.") + tro.emptyStr, true)
        reloadTimer.start()
    }
    // Only an apply asked for here is reported here.
    property bool applyAwaited: false
    function cancel() {
        changes = false
        loadCurrentNetworkConfig()
    }

    Component.onCompleted: {
        if (!changes) copySettings()
        loadCurrentNetworkConfig()
    }
    onItemActiveChanged: if (itemActive) loadCurrentNetworkConfig()
    Component.onDestruction: if (apSelectPanel) apSelectPanel.destroy()
    ShellTimer { id: reloadTimer; objectName: "networkReloadTimer"; interval: 500; repeat: false
                 onTriggered: nsi.loadCurrentNetworkConfig() }
    ShellTimer { id: refreshTimer; objectName: "networkRefreshTimer"; interval: 500; repeat: false
                 onTriggered: if (!nsi.changes) nsi.processNetworkConfigData() }
    Connections {
        target: configManager
        function onNetworkInfoRefreshed() { if (!nsi.changes) nsi.processNetworkConfigData() }
        function onWifiScanStringChanged() { nsi.callWifiApSelectPanel() }
    }
    Connections {
        target: snm
        function onRefreshNetworkInfo() { if (!nsi.changes) refreshTimer.start() }
        function onWifiSettingsApplied(applied) {
            if (!nsi.applyAwaited) return
            nsi.applyAwaited = false
            krtDisplay.showMessage((applied ? qsTr("Wi-Fi settings applied.")
                                            : qsTr("Wi-Fi settings not applied.<br>The network in use is unchanged.")) + tro.emptyStr, true)
        }
    }

    Column {
        id: content
        objectName: "networkContent"
        enabled: !nsi.itemLocked
        x: 30; y: nsi.portrait ? 60 : 50; width: parent.width - 60
        spacing: nsi.portrait ? 14 : 4
        CheckBox {
            objectName: "wifiEnabledCheck"; height: 60
            label: qsTr("Enabled") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 20
            is_checked: nsi.wifiEnabled
            onChecked: { nsi.wifiEnabled = true; nsi.changes = true }
            onUnchecked: { nsi.wifiEnabled = false; nsi.changes = true }
        }
        Column {
            objectName: "wifiBlock"
            visible: nsi.networkMode === 1
            enabled: nsi.wifiEnabled
            opacity: nsi.wifiEnabled ? 1.0 : 0.5
            spacing: nsi.portrait ? 14 : 4
            width: parent.width
            Row {
                spacing: 10; height: 60
                Text { width: nsi.portrait ? 150 : 170; anchors.verticalCenter: parent.verticalCenter; text: qsTr("SSID") + tro.emptyStr
                       font.pixelSize: 20; color: uiSkin.generalFontColor }
                Rectangle {
                    objectName: "ssidRow"
                    width: nsi.portrait ? 200 : 240; height: 60; color: "white"; border.width: 1; border.color: "#808080"
                    Text { objectName: "ssidText"; anchors.fill: parent; anchors.margins: 8; verticalAlignment: Text.AlignVCenter
                           text: nsi.wifiSSID; font.pixelSize: 18; color: "black"; elide: Text.ElideRight }
                    MouseArea { anchors.fill: parent; onClicked: nsi.callGetWifiSettings() }
                }
                Image {
                    objectName: "linkImage"
                    anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32
                    source: krtnm.wifiApConnected ? "images/link.png" : "images/linkBroken.png"
                }
                Item { id: linkStateBeside; height: 60; width: Math.max(0, content.width - x) }
            }
            // What the Wi-Fi supervisor makes of the link: beside the SSID,
            // in portrait on a line of its own below it.
            Item { id: linkStateBelow; width: parent.width; height: nsi.portrait ? 24 : 0 }
            Text {
                objectName: "linkStateText"
                parent: nsi.portrait ? linkStateBelow : linkStateBeside
                width: parent.width; anchors.verticalCenter: parent.verticalCenter
                leftPadding: nsi.portrait ? 160 : 0; wrapMode: Text.Wrap
                text: nsi.linkStateText(wifiMon.linkState) + tro.emptyStr
                font.pixelSize: 16; color: uiSkin.generalFontColor
            }
            CheckBox {
                objectName: "dhcpCheck"; height: 60
                label: qsTr("DHCP") + tro.emptyStr; label_color: uiSkin.generalFontColor; label_font_size: 20
                is_checked: !nsi.wifiStaticIp
                onChecked: { nsi.wifiStaticIp = false; nsi.changes = true }
                onUnchecked: { nsi.wifiStaticIp = true; nsi.changes = true }
            }
            OctetRow { id: ipRow; objectName: "ipRow"; label: qsTr("IP Address") + tro.emptyStr }
            OctetRow { id: maskRow; objectName: "maskRow"; label: qsTr("Netmask") + tro.emptyStr }
            OctetRow { id: gwRow; objectName: "gwRow"; label: qsTr("Default Gateway") + tro.emptyStr }
        }
    }
    AcceptCancelItem {
        id: networkButtons
        objectName: "networkButtons"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 30; bottomMargin: nsi.portrait ? 40 : 30 }
        height: 60
        enabled: nsi.changes
        acceptEnabled: nsi.changes
        opacity: nsi.changes ? 1.0 : 0.4
        onUserAccepted: nsi.accept()
        onUserCancelled: nsi.cancel()
    }
    // Beside the buttons (above them in portrait), where it covers no field.
    Text {
        objectName: "networkLockHint"
        visible: nsi.itemLocked && nsi.lockLevel > 0
        anchors { left: parent.left; leftMargin: nsi.portrait ? 30 : 70
                  right: nsi.portrait ? parent.right : networkButtons.left; rightMargin: nsi.portrait ? 30 : 10
                  bottom: nsi.portrait ? networkButtons.top : undefined; bottomMargin: 20
                  verticalCenter: nsi.portrait ? undefined : networkButtons.verticalCenter }
        horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap; maximumLineCount: 2
        fontSizeMode: Text.Fit; minimumPixelSize: 14; height: 60
        font.pixelSize: 22; color: "#707070"
        text: qsTr("Tap to enter the PIN") + tro.emptyStr
    }

    component OctetRow: Row {
        id: orow
        property string label: ""
        // A box's own properties, unknown to the repeater's item type.
        function octetAt(i) { return rep.itemAt(i) }
        function setAddress(a) { for (var i = 0; i < 4; ++i) octetAt(i).field.text = nsi.getAddressPart(a, i) }
        function joined() {
            var p = new Array(4)
            for (var i = 0; i < 4; ++i) p[i] = octetAt(i).field.text
            return p.join(".")
        }
        spacing: 4; height: 44
        enabled: nsi.wifiStaticIp
        // A long label shrinks to its width instead of running under the first box.
        Text { width: nsi.portrait ? 150 : 170; anchors.verticalCenter: parent.verticalCenter; text: orow.label
               fontSizeMode: Text.HorizontalFit; minimumPixelSize: 12; elide: Text.ElideRight
               font.pixelSize: nsi.portrait ? 17 : 20; color: uiSkin.generalFontColor }
        Repeater {
            id: rep
            model: 4
            Row {
                property Item field: box
                spacing: 4
                IpFieldEditBox {
                    id: box
                    objectName: orow.objectName + "_" + index
                    warnUnacceptable: nsi.wifiStaticIp
                    onAccepted: nsi.changes = true
                }
                Text { visible: index < 3; text: "."; font.pixelSize: 20; anchors.bottom: parent.bottom; color: uiSkin.generalFontColor }
            }
        }
    }
}
