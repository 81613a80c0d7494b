import QtQuick 2.15
import QtTest 1.15
import "../shell"
import "../shell/LayoutCheck.js" as LayoutCheck

// The service pages and set-up dialogs on the settings object: what they
// show, and which setters and saves an accept leads to.
ShellTestCase {
    name: "SettingsPages"
    when: windowShown

    function init() {
        failOnAnyWarning()
        resetMocks()
        var c = configManager
        c.useFirstEnabled = true; c.splitViewEnabled = false; c.groupDotsEnabled = true; c.individualDPEnabled = false
        c.timerColorStatus = true; c.advancedZoneOptionsEnable = false; c.demoModeFlag = false
        c.labelFontSize = 24; c.tempUnit = 0; c.soundLevel = 50; c.screenCleanActive = 0; c.screenCleanTimeout = 30
        c.ecoShelfHeatMode = 0; c.ecoShelfHeatTemp = 125; c.ecoActivateMode = 0; c.ecoActivateTimeout = 60
        c.serialNumber = "SN1234"; c.modelNumber = "M-5"; c.storeNumber = "77"
        c.productDiscardFlash = false; c.productsEditEnabled = false; c.powerSource = 240; c.iotType = "ZOR_DRSAWS"
        c.wifiSSID = "store-net"; c.wifiPassword = "pw1"; c.wifiSSIDRestore = "old-net"; c.wifiPasswordRestore = "pw0"
        c.wifiStaticIp = true
        soundManager.reset(); platformInfo.reset(); cvp.reset()
        cvp.files = ["menu1.krt", "menu2.json"]; cvp.dirContent = []; cvp.numOfFiles = 0; cvp.cvImportFilename = ""
        c.menuToolLockLevel = 2
        daypartManager.names = ["Breakfast", "Lunch/Dinner", "Daypart 2", "Daypart 3"]
        daypartManager.inUse = [0, 1]
        daypartManager.nextDayPart = 0
        shell = createShell()
    }
    function tap(item) { verify(item !== null); mouseClick(item, item.width / 2, item.height / 2) }
    function showServicePage(name, level) {
        var slv = part("settingsPanel")
        slv.visible = true
        slv.showPage(slv.pageIndex(name))
        var page = slv.currentPage
        verify(page !== null && page.itemName === name, "no page " + name)
        page.itemLocked = false
        page.unlockedLevel = level
        waitForItemPolished(part("servicePages"))
        return page
    }
    // Scrolls a page's list until the item shows, then taps it.
    function tapIn(flick, item) {
        verify(item !== null)
        var p = item.mapToItem(flick.contentItem, 0, 0)
        flick.contentY = Math.max(0, Math.min(p.y, flick.contentHeight - flick.height))
        // A check box takes touches on its box and label, at the left.
        if (item.is_checked !== undefined) mouseClick(item, 10, item.height / 2)
        else tap(item)
    }
    function shot(name) { if (shotsDir !== "") grabImage(part("mainPanel")).save(shotsDir + "/" + name + ".png") }
    // The page alone and upright, whichever way the screen is turned.
    function pageShot(name, page) {
        if (shotsDir === "") return
        var saved = false
        verify(page.grabToImage(function(r) { r.saveToFile(shotsDir + "/" + name + ".png"); saved = true }))
        tryVerify(function() { return saved })
    }

    function test_preferencesAccept_data() {
        // Use first off, split view on, font 26, demo off, sound 50, °F, no cleaning reminder (30 min), timer colours.
        return [ { tag: "primary", master: true, request: null },
                 { tag: "other display", master: false, request: [false, false, true, false, 26, false, 50, 0, 0, 30, true] } ]
    }
    function test_preferencesAccept(data) {
        cabinetManager.iAmMaster = data.master
        var page = showServicePage("Preferences", 1)
        var buttons = findChild(page, "preferencesButtons")
        verify(!buttons.acceptEnabled)
        var flick = findChild(page, "preferencesFlick")
        tapIn(flick, findChild(page, "pref_splitViewEnabled"))
        tapIn(flick, findChild(page, "pref_useFirstEnabled"))
        tapIn(flick, findChild(page, "fontLarger"))
        compare(findChild(page, "fontSizeText").text, "26")
        verify(page.itemModified)
        verify(buttons.acceptEnabled)
        shot("preferences")
        compare(configManager.count("set_splitViewEnabled"), 0, "nothing is set before the accept")
        tap(findChild(buttons, "acceptButton"))
        compare(configManager.last("set_splitViewEnabled"), [true])
        compare(configManager.last("set_useFirstEnabled"), [false])
        compare(configManager.last("set_labelFontSize"), [26])
        compare(configManager.last("set_tempUnit"), [0])
        compare(configManager.count("saveConfigFile"), 1)
        compare(cabinetManager.count("sendConfigSettingsData"), data.master ? 1 : 0)
        compare(cabinetManager.last("sendConfigSettingsChangeRequest"), data.request)
        verify(!page.itemModified)
    }

    function test_preferencesCancelAndImport() {
        var page = showServicePage("Preferences", 1)
        tapIn(findChild(page, "preferencesFlick"), findChild(page, "unitC"))
        verify(page.itemModified)
        tap(findChild(findChild(page, "preferencesButtons"), "cancelButton"))
        verify(!page.itemModified)
        compare(configManager.count("set_tempUnit"), 0)
        configManager.soundLevel = 80
        configManager.newConfigImported()
        compare(findChild(page, "soundLevelText").text, "80", "an imported configuration reloads the page")
        verify(!page.itemModified)
        configManager.soundLevel = 60
        cabinetManager.configSettingsUpdated()
        compare(findChild(page, "soundLevelText").text, "60", "so do settings from the other display")
    }

    function test_ecoModeOptions_data() {
        return [ { tag: "fahrenheit", unit: 0, shown: "130°F", stored: 130 },
                 { tag: "celsius", unit: 1, shown: "57°C", stored: 135 } ]
    }
    function test_ecoModeOptions(data) {
        cabinetManager.advancedZoneOptionsEnable = true
        configManager.advancedZoneOptionsEnable = true
        configManager.advancedZoneOptionsEnableChanged()
        configManager.tempUnit = data.unit
        var page = showServicePage("EcoModeItem", 1)
        tap(findChild(page, "heatTo"))
        tap(findChild(page, "ecoTempUp"))
        compare(findChild(page, "ecoTempText").text, data.shown)
        tap(findChild(page, "activateAfter"))
        tap(findChild(page, "ecoTimeDown"))
        compare(findChild(page, "ecoTimeText").text, "55 min")
        shot("eco-options-" + data.tag)
        tap(findChild(findChild(page, "ecoButtons"), "acceptButton"))
        compare(configManager.last("set_ecoShelfHeatMode"), [1])
        compare(configManager.last("set_ecoShelfHeatTemp"), [data.stored])
        compare(configManager.last("set_ecoActivateMode"), [1])
        compare(configManager.last("set_ecoActivateTimeout"), [55])
        compare(configManager.count("saveConfigFile"), 1)
        compare(cabinetManager.count("sendEcoModeConfigToRemoteDisplay"), 1)
        verify(!page.itemModified)
        configManager.ecoActivateTimeout = 90
        cabinetManager.ecoModeSettingsUpdate()
        compare(findChild(page, "ecoTimeText").text, "90 min", "settings from the other display reload the page")
    }

    // The new PIN is typed twice; the settings object takes it only when both match.
    function test_managerPin_data() {
        return [ { tag: "matching", first: "4321", second: "4321", calls: 1, text: "Manager's PIN# was changed." },
                 { tag: "different", first: "4321", second: "4322", calls: 0, text: "PIN numbers do not match." },
                 { tag: "too short", first: "12", second: "12", calls: 1, text: "A PIN has 4 to 8 digits." } ]
    }
    function test_managerPin(data) {
        var page = showServicePage("PasswordPanel", 1)
        tap(findChild(page, "changePinButton"))
        var pad = part("numericInputPanel")
        verify(pad.visible)
        pad.input_text = data.first
        pad.accepted()
        verify(pad.visible, "asks again")
        pad.input_text = data.second
        pad.accepted()
        verify(!pad.visible)
        compare(configManager.count("changeManagerPasscode"), data.calls)
        if (data.calls) compare(configManager.last("changeManagerPasscode"), [data.first])
        compare(findChild(page, "pinResult").text, data.text)
    }

    // Only the boards the cabinet has, and "not reported" for one that never answered.
    function test_versionsListTheCabinetsBoards_data() {
        return [ { tag: "one I/O board, two readers", io: 1, nfc: true, readers: 2, rows: ["I/O board", "NFC reader #1", "NFC reader #2"] },
                 { tag: "three I/O boards, one reader", io: 3, nfc: true, readers: 1,
                   rows: ["I/O board", "I/O board #1", "I/O board #2", "NFC reader #1"] },
                 { tag: "no NFC", io: 1, nfc: false, readers: 2, rows: ["I/O board"] } ]
    }
    function test_versionsListTheCabinetsBoards(data) {
        cabinetManager.numIOBoards = data.io
        cabinetManager.nfcEnabled = data.nfc
        cabinetManager.readerCount = data.readers
        destroyShell(); shell = createShell()
        var page = showServicePage("SystemInformationPanel", 2)
        var shown = []
        for (var i = 2; i <= 8; ++i) {
            var row = findChild(page, "versionRow" + i)
            if (row.visible) shown.push(page.rows[i].label)
            else compare(row.height, 0, page.rows[i].label + " leaves no gap")
        }
        compare(shown, data.rows)
        compare(findChild(findChild(page, "versionRow2"), "versionValue").text, "1.2.3")
        if (data.io > 1) compare(findChild(findChild(page, "versionRow3"), "versionValue").text, "not reported")
        if (data.nfc) compare(findChild(findChild(page, "versionRow7"), "versionValue").text, "not reported")
        cabinetManager.numIOBoards = 1; cabinetManager.nfcEnabled = true; cabinetManager.readerCount = 2
    }

    // The versions page: the number rows open the identity dialog by level.
    function test_versionsOpenIdentity_data() {
        return [ { tag: "level 1, store row", level: 1, row: 15, opens: true, serialEdit: false },
                 { tag: "level 1, serial row", level: 1, row: 13, opens: false },
                 { tag: "level 2, serial row", level: 2, row: 13, opens: true, serialEdit: true } ]
    }
    function test_versionsOpenIdentity(data) {
        var page = showServicePage("SystemInformationPanel", data.level)
        compare(cabinetManager.count("sendFwInfoRequest"), 0, "the primary reads its own boards")
        compare(findChild(findChild(page, "versionRow2"), "versionValue").text, "1.2.3")
        compare(findChild(findChild(page, "versionRow15"), "versionValue").text, "77")
        shot("system-information")
        page.openIdentity(page.rows[data.row].edit)
        var d = part("serialModelNumbersDialog")
        compare(d.visible, data.opens)
        if (data.opens) {
            compare(d.allowSerialModelEditing, data.serialEdit)
            compare(findChild(d, "serialField").editable, data.serialEdit)
            compare(findChild(d, "storeField").value, "77")
        }
    }

    // Missing numbers: the dialog opens with serial and model editable, and
    // editing ends with the accept.
    function test_serialModelDialog() {
        configManager.showSerialModelNumbersDialog()
        var d = part("serialModelNumbersDialog")
        verify(d.visible)
        verify(findChild(d, "serialField").editable)
        verify(findChild(d, "modelField").editable)
        compare(findChild(d, "serialField").value, "SN1234")
        findChild(d, "serialField").value = "SN9"
        shot("serial-model-numbers")
        tap(findChild(findChild(d, "serialModelButtons"), "acceptButton"))
        verify(!d.visible)
        compare(configManager.last("set_serialNumber"), ["SN9"])
        compare(configManager.count("saveCabinetSerialModelNumbers"), 1)
        compare(configManager.count("saveConfigFile"), 1)
        verify(!d.allowSerialModelEditing)
    }

    // First start: model list, check, side, confirmation.
    function test_configurationChoice_data() {
        return [
            { tag: "single display", model: 2, armed: true, sides: [], side: -1, displays: 1, serialShown: true },
            { tag: "front display", model: 3, armed: true, sides: ["Front", "Back"], side: 0, displays: 2, serialShown: true },
            { tag: "back display", model: 3, armed: true, sides: ["Front", "Back"], side: 1, displays: 2, serialShown: false },
            { tag: "left and right", model: 6, armed: true, sides: ["Left", "Right"], side: 1, displays: 2, serialShown: false },
            { tag: "no preloaded file", model: 0, armed: false },
            { tag: "not a model form", model: -1, armed: false } ]
    }
    function test_configurationChoice(data) {
        var cfg = part("configurationDialog")
        cfg.visible = true
        var list = findChild(cfg, "modelList")
        waitForItemPolished(list)
        if (data.model >= 0) {
            list.positionViewAtIndex(data.model, ListView.Contain)
            waitForItemPolished(list)
            tap(findChild(list, "modelRow" + data.model))
        } else {
            compare(cfg.modelFormOk("FQR22SNT3T"), false)
            compare(cfg.modelFormOk("ZPMVRK3XP"), false)
            compare(cfg.modelFormOk("ZPMVRK3TP"), true)
            return
        }
        var check = findChild(cfg, "checkModelButton")
        compare(check.enabled, data.armed)
        tap(check)
        compare(cfg.armed, data.armed)
        compare(findChild(cfg, "configureButton").enabled, data.armed)
        if (!data.armed) return
        var sides = findChild(cfg, "sideChoice")
        compare(sides.visible, data.sides.length > 0)
        if (data.sides.length) {
            compare(findChild(sides, "side0").label, data.sides[0])
            compare(findChild(sides, "side1").label, data.sides[1])
            compare(cfg.side, 0, "preset to the first entry")
            if (data.side === 1) tap(findChild(sides, "side1"))
        }
        compare(findChild(cfg, "setupSerialField").editable, data.serialShown)
        shot("configuration-" + data.tag.replace(/ /g, "-"))
        tap(findChild(cfg, "configureButton"))
        var conf = part("configConfirmation")
        verify(conf.visible)
        compare(conf.modelNumber, cfg.models[data.model].model)
        compare(conf.doubleSided, data.displays)
        compare(conf.selectedDisaplySide, Math.max(0, data.side))
        compare(findChild(conf, "confirmSerial").visible, data.serialShown)
        compare(findChild(conf, "confirmSide").visible, data.sides.length > 0)
        tap(findChild(findChild(conf, "confirmButtons"), "acceptButton"))
        compare(configManager.last("set_modelNumber"), [cfg.models[data.model].model])
        compare(configManager.last("set_doubleSided"), [data.displays])
        compare(configManager.count("setConfigurationFile"), 1)
    }

    function test_configureWithoutCheckRefused() {
        var cfg = part("configurationDialog")
        cfg.visible = true
        cfg.choose(3)
        cfg.configure()
        verify(part("configFileNotExist").visible)
        compare(part("configFileNotExist").theText, "Invalid display selection")
        verify(!part("configConfirmation").visible)
    }

    // The utilities page by level: service tools for 2 to 4, the switches
    // also for the cloud customer's access code, the route also for its service code.
    function test_utilitiesByLevel_data() {
        return [ { tag: "service", level: 2, tools: true, switches: true, route: true },
                 { tag: "access code", level: 5, tools: false, switches: true, route: false },
                 { tag: "cloud service code", level: 6, tools: false, switches: false, route: true } ]
    }
    function test_utilitiesByLevel(data) {
        var page = showServicePage("UtilitiesPanel", data.level)
        compare(findChild(page, "filesImportExportButton").visible, data.tools)
        compare(findChild(page, "soundTestButton").visible, data.tools)
        compare(findChild(page, "demoModeCheck").visible, data.switches)
        compare(findChild(page, "veskRouteCheck").visible, data.route)
        if (data.level === 2) shot("utilities")
    }

    function test_utilitiesAccept_data() {
        return [ { tag: "primary", master: true }, { tag: "other display", master: false } ]
    }
    function test_utilitiesAccept(data) {
        cabinetManager.iAmMaster = data.master
        var page = showServicePage("UtilitiesPanel", 2)
        mouseClick(findChild(page, "demoModeCheck"), 10, 20)
        tap(findChild(page, "power208"))
        mouseClick(findChild(page, "veskRouteCheck"), 10, 20)
        verify(page.itemModified)
        compare(configManager.count("set_demoModeFlag"), 0)
        tap(findChild(findChild(page, "utilitiesButtons"), "acceptButton"))
        compare(configManager.last("set_demoModeFlag"), [true])
        compare(configManager.last("set_powerSource"), [208])
        compare(configManager.count("sendPowerSource"), 1)
        compare(configManager.last("set_iotType"), ["ZOR_VESK"])
        compare(configManager.wifiSSIDRestore, "store-net")
        compare(configManager.wifiPasswordRestore, "pw1")
        compare(configManager.count("initializeVeskWifiConnection"), 1)
        compare(configManager.count("reconfigureNetworkDevices"), 0)
        compare(configManager.count("saveConfigFile"), data.master ? 1 : 0)
        compare(cabinetManager.count("sendConfigSettingsData"), data.master ? 1 : 0)
        compare(configManager.count("readIotConfigFile"), data.master ? 1 : 0)
        verify(!page.itemModified)
        // Back to the other route: the saved network returns and is applied.
        mouseClick(findChild(page, "veskRouteCheck"), 10, 20)
        tap(findChild(findChild(page, "utilitiesButtons"), "acceptButton"))
        compare(configManager.last("set_iotType"), ["ZOR_DRSAWS"])
        compare(configManager.wifiSSID, "store-net")
        compare(configManager.last("set_wifiStaticIp"), [false])
        compare(configManager.count("reconfigureNetworkDevices"), data.master ? 1 : 0)
        compare(configManager.count("set_demoModeFlag"), 1, "unchanged switches are not set again")
    }

    function test_utilitiesTools() {
        var page = showServicePage("UtilitiesPanel", 3)
        tap(findChild(page, "soundTestButton"))
        compare(soundManager.count("playWarningAlarm"), 1)
        compare(vki.count("aKeyWasPressed"), 0, "no key click over the alarm")
        tap(findChild(page, "platformInfoButton"))
        var d = part("vscrollMessageDialog")
        verify(d.visible)
        compare(d.title, "Platform Info")
        compare(d.theText, "<b>Kernel:</b> Linux 6.1<br><br>BSP 2.0")
        d.visible = false
        tap(findChild(page, "skinEditorButton"))
        verify(part("uiSkinPanel").visible)
    }

    // The updates list: locked until the menu-tool level is entered; the
    // file kind chooses the import; the result shows with the file's name.
    function openUpdates() {
        var u = part("updatesListView")
        u.visible = true
        waitForItemPolished(findChild(u, "updateFiles"))
        return u
    }
    function test_updatesImport_data() {
        return [ { tag: "menu-tool file", row: 0, call: "importCartevaFile", result: "cartevaDataImported", text: "Carteva file imported: menu1.krt" },
                 { tag: "JSON menu", row: 1, call: "importCartevaJsonFile", result: "cartevaDataImportFailed", text: "Carteva file import failed: menu2.json" },
                 { tag: "old version", row: 0, call: "importCartevaFile", result: "invalidFileVersion", text: "File version is not supported: menu1.krt" } ]
    }
    function test_updatesImport(data) {
        var u = openUpdates()
        compare(cvp.count("getCvImportDirList"), 1, "listed on opening")
        verify(!findChild(u, "noFilesText").visible)
        verify(u.itemLocked)
        tap(findChild(u, "updateFile" + data.row))
        compare(u.chosen, "", "locked: nothing is chosen")
        tap(findChild(u, "updatesLockCover"))
        var pad = part("numericInputPanel")
        verify(pad.visible)
        pad.input_text = "2222"
        pad.accepted()
        compare(configManager.last("enterPasscode"), ["CvUsbUpdateItem", 2, 2, "2222"])
        verify(!u.itemLocked)
        var accept = findChild(u, "updateAcceptButton")
        verify(!accept.enabled)
        tap(findChild(u, "updateFile" + data.row))
        verify(accept.enabled)
        shot("updates-list")
        tap(accept)
        compare(cvp.last("set_cvImportFilename"), [cvp.files[data.row]])
        compare(cvp.last(data.call), [cvp.files[data.row]])
        cvp[data.result]()
        var d = part("menuUpdateDialog")
        verify(d.visible)
        verify(d.showCloseButton)
        compare(d.theText, data.text)
        u.visible = false
        verify(u.itemLocked, "locked again when left")
    }

    // A finger on Refresh of the locked list: the PIN is asked, typed on the
    // keys, and once it is accepted the list is read again.
    function test_updatesRefreshAfterPin() {
        vki.typist = typists.typistFor(shell)
        var u = openUpdates()
        compare(cvp.count("getCvImportDirList"), 1)
        tap(findChild(u, "refreshButton"))
        var pad = part("numericInputPanel")
        verify(pad.visible)
        compare(cvp.count("getCvImportDirList"), 1, "locked: no refresh yet")
        var edit = findChild(pad, "numericInputEdit")
        for (var i = 0; i < 4; ++i) {
            tap(findChild(edit, "numericKey2"))
            wait(0) // the key press is posted, as on the board
        }
        tap(findChild(edit, "numericAccept"))
        verify(!u.itemLocked)
        verify(!pad.visible)
        compare(cvp.count("getCvImportDirList"), 2, "refreshed once the PIN is accepted")
    }

    function test_updatesSourceAndEmpty() {
        cvp.files = []
        var u = openUpdates()
        verify(findChild(u, "noFilesText").visible)
        compare(findChild(u, "noFilesText").text, "No Carteva files found!")
        u.toggleSource()
        compare(cvp.last("set_importSource"), [1])
        compare(findChild(u, "refreshButton").border.color, "#ff0000")
        u.toggleSource()
        compare(cvp.last("set_importSource"), [0])
        compare(cvp.count("getCvImportDirList"), 3)
    }

    function test_updatesNotOnOtherDisplays() {
        configManager.menuToolLockLevel = -1
        var u = openUpdates()
        tap(findChild(u, "updatesLockCover"))
        verify(!part("numericInputPanel").visible, "no PIN pad where it cannot open")
        verify(u.itemLocked)
    }

    function test_versionsAskedOnOtherDisplays() {
        cabinetManager.iAmMaster = false
        var slv = part("settingsPanel")
        slv.visible = true
        compare(cabinetManager.count("sendFwInfoRequest"), 1, "asked when the page shows")
        slv.visible = false
        slv.visible = true
        compare(cabinetManager.count("sendFwInfoRequest"), 2)
    }

    // In both orientations the pages keep their parts apart, inside the page
    // and above the page dots, with no text cut short and every tap target
    // big enough for gloved fingers. Lists are checked at their top and end.
    function test_pageLayout_data() {
        var pages = [ { tag: "preferences", page: "Preferences", level: 1 }, { tag: "utilities", page: "UtilitiesPanel", level: 2 },
                      { tag: "utilities access code", page: "UtilitiesPanel", level: 5 },
                      { tag: "eco", page: "EcoModeItem", level: 1 }, { tag: "versions", page: "SystemInformationPanel", level: 2 },
                      { tag: "day parts", page: "DaypartsToUsePanel", level: 1 }, { tag: "password", page: "PasswordPanel", level: 1 },
                      { tag: "date and time", page: "DateTimePanel", level: 1 }, { tag: "language", page: "LanguagePanel", level: 1 },
                      { tag: "cabinet names", page: "CabinetNamesPanel", level: 1, zor: true },
                      { tag: "network", page: "NetworkingPanel", level: 2 },
                      { tag: "zone diagnostics", page: "ZoneDiagnosticsPanel", level: 2 },
                      { tag: "errors log", page: "ErrorsLogPanel", level: 2 }, { tag: "holding log", page: "HaccpLogPanel", level: 0 } ]
        var rows = []
        for (var i = 0; i < pages.length; ++i)
            for (var p = 0; p < 2; ++p)
                rows.push({ tag: (p ? "portrait " : "landscape ") + pages[i].tag, page: pages[i].page,
                            level: pages[i].level, portrait: p === 1, zor: pages[i].zor === true })
        // As many day parts as a store may have: the list scrolls.
        var ten = ["Breakfast", "Late Breakfast", "Brunch", "Lunch", "Afternoon", "Snack Time", "Dinner", "Evening",
                   "Late Night", "Overnight"]
        rows.push({ tag: "landscape ten day parts", page: "DaypartsToUsePanel", level: 1, portrait: false, names: ten })
        rows.push({ tag: "portrait ten day parts", page: "DaypartsToUsePanel", level: 1, portrait: true, names: ten })
        return rows
    }
    // Parts drawn at the sizes the cabinet's screens are built to, kept as they are.
    readonly property var sizesGiven: ({
        "languageRow*": "language rows 250 by 50 with their check box",
        "languageCheck*": "the check box inside a 50-high language row",
        "languagesScroll": "15-wide scroll handle beside a list that also flicks",
        "scrollHandle": "15-wide scroll handle beside a list that also flicks",
        "ipRow_*": "octet fields are 44-pixel boxes", "maskRow_*": "octet fields are 44-pixel boxes",
        "gwRow_*": "octet fields are 44-pixel boxes",
        "errorRow*": "error rows 22 high in 12-pixel text",
        "filesButton*": "the import and export keys are 270 by 50",
        "chooserButton*": "the page chooser's keys are 300 by 50",
        "timeBox": "the time 48 high over the 24h and AM/PM choices 40 high",
        "calendar": "the month calendar is 470 by 360 with 60 by 40 month keys",
        "ntpCheck": "date page check boxes are 32 high", "dstCheck": "date page check boxes are 32 high",
        "zoneBox": "the time-zone box is 220 by 34" })
    // The faults of the page as it shows now; the scrolling lists found go to flicks.
    function layoutFaults(page, flicks) {
        var faults = []
        var boxes = []
        function collect(it, clipTop, clipBottom) {
            for (var i = 0; i < it.children.length; ++i) {
                var c = it.children[i]
                if (!c.visible || c.opacity === 0) continue
                // Parts drawn at the sizes given are their own; only their place on the page counts.
                var given = LayoutCheck.isAllowed(c, sizesGiven)
                var p = c.mapToItem(page, 0, 0)
                var top = clipTop, bottom = clipBottom
                if (c.clip) { top = Math.max(top, p.y); bottom = Math.min(bottom, p.y + c.height) }
                if (c.contentY !== undefined && c.flickableDirection !== undefined && flicks.indexOf(c) < 0) flicks.push(c)
                // What a scrolling list clips away does not count.
                var shown = c.width > 0 && c.height > 0 && p.y >= clipTop && p.y + c.height <= clipBottom
                var isText = c.truncated !== undefined && c.text !== undefined
                if (shown && isText && c.truncated && c.objectName !== "versionValue")
                    faults.push("text cut short: " + c.text)
                if (shown && (c.objectName !== "" || (isText && c.text !== "")) && c.objectName.indexOf("Row") < 0
                        && c.objectName.indexOf("Flick") < 0 && c.objectName !== "versionValue"
                        && c.objectName !== "heatersDiagnostics") // the zone screen's frame: its parts count
                    // A text that does not fit its width runs over what is beside it.
                    boxes.push({ n: c.objectName || c.text, x: p.x, y: p.y,
                                 w: isText ? Math.max(c.width, c.contentWidth) : c.width,
                                 h: isText ? Math.max(c.height, c.contentHeight) : c.height })
                if (!given) collect(c, top, bottom)
            }
        }
        collect(page, -1e6, 1e6)
        for (var a = 0; a < boxes.length; ++a) {
            var b = boxes[a]
            if (b.x < 0 || b.x + b.w > page.width + 1) faults.push(b.n + " outside the page width")
            if (b.y < 0 || b.y + b.h > page.height - 30) faults.push(b.n + " not above the page dots")
            // The service screens' lock key sits over the page's bottom left corner.
            if (b.x < 70 && b.y + b.h > page.height - 80) faults.push(b.n + " under the lock key")
            for (var k = a + 1; k < boxes.length; ++k) {
                var o = boxes[k]
                var overlap = b.x < o.x + o.w - 0.5 && o.x < b.x + b.w - 0.5 && b.y < o.y + o.h - 0.5 && o.y < b.y + b.h - 0.5
                var nested = (o.x >= b.x && o.y >= b.y && o.x + o.w <= b.x + b.w && o.y + o.h <= b.y + b.h)
                          || (b.x >= o.x && b.y >= o.y && b.x + b.w <= o.x + o.w && b.y + b.h <= o.y + o.h)
                if (overlap && !nested) faults.push(b.n + " overlaps " + o.n)
            }
        }
        return faults
    }
    function test_pageLayout(data) {
        cabinetManager.advancedZoneOptionsEnable = true
        configManager.advancedZoneOptionsEnable = true
        configManager.advancedZoneOptionsEnableChanged()
        cabinetManager.orientationPortrait = data.portrait
        if (data.names) { daypartManager.names = data.names; daypartManager.reloadDaypartsInUse() }
        if (data.zor) { destroyShell(); cabinetManager.customerId = 3 /* ZOR */; shell = createShell() }
        var page = showServicePage(data.page, data.level)
        compare(page.width, data.portrait ? 480 : 710)
        if (data.names) compare(findChild(page, "dayPartRow9").visible, true)
        var flicks = []
        var name = "page-" + data.tag.replace(/ /g, "-")
        pageShot(name, page) // before the check, so a faulty page can be looked at
        compare(layoutFaults(page, flicks).concat(LayoutCheck.faults(page, sizesGiven)), [])
        for (var f = 0; f < flicks.length; ++f) {
            flicks[f].contentY = Math.max(0, flicks[f].contentHeight - flicks[f].height)
            compare(layoutFaults(page, []).concat(LayoutCheck.faults(page, sizesGiven)), [], "at the end of the list")
            pageShot(name + "-end", page)
            flicks[f].contentY = 0
        }
    }

    // The dialogs and views the service pages open, in both orientations.
    function test_serviceDialogLayout_data() {
        var views = ["files", "wifi settings", "page chooser", "raw registers"]
        var rows = []
        for (var p = 0; p < 2; ++p)
            for (var i = 0; i < views.length; ++i)
                rows.push({ tag: (p ? "portrait " : "landscape ") + views[i], view: views[i], portrait: p === 1 })
        return rows
    }
    function test_serviceDialogLayout(data) {
        cabinetManager.orientationPortrait = data.portrait
        cabinetManager.flashDriveMounted = true
        var root = part("mainPanel"), view = null
        if (data.view === "files") {
            tap(findChild(showServicePage("UtilitiesPanel", 2), "filesImportExportButton"))
            view = findChild(part("settingsPanel"), "checkFlashDriveButton").parent
            while (view.parent && view.parent !== part("settingsPanel")) view = view.parent
        } else if (data.view === "wifi settings") {
            showServicePage("NetworkingPanel", 2).callGetWifiSettings()
            part("wifiNetworkConfig").wpaEnabled = true
            view = part("wifiNetworkConfig")
        } else if (data.view === "page chooser") {
            showServicePage("Preferences", 1)
            view = part("pageChooser")
            view.visible = true
        } else {
            tap(findChild(showServicePage("ZoneDiagnosticsPanel", 2), "rawRegistersButton"))
            view = part("rawRegistersView")
        }
        verify(view.visible)
        waitForRendering(view)
        var name = "dialog-" + data.tag.replace(/ /g, "-")
        if (shotsDir !== "") {
            var saved = false
            verify(root.grabToImage(function(r) { r.saveToFile(shotsDir + "/" + name + ".png"); saved = true }))
            tryVerify(function() { return saved })
        }
        compare(LayoutCheck.faults(view, sizesGiven), [])
    }

    // With two columns of zones the four service controls stay on the page.
    function test_zoneDiagnosticsFooter_data() {
        return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
    }
    function test_zoneDiagnosticsFooter(data) {
        cabinetManager.orientationPortrait = data.portrait
        var page = showServicePage("ZoneDiagnosticsPanel", 2)
        var names = ["controlTempBox", "serviceTestButton", "rawRegistersButton", "cancelAllHoldingButton"]
        for (var i = 0; i < names.length; ++i) {
            var b = findChild(page, names[i])
            verify(b !== null && b.visible, names[i])
            var p = b.mapToItem(page, 0, 0)
            verify(p.x >= 0 && p.y >= 0 && p.x + b.width <= page.width && p.y + b.height <= page.height,
                   names[i] + " at " + p.x + "," + p.y)
        }
    }

    // The check itself: a part pushed below the page or under the lock key,
    // two parts on top of each other, a cut label and a small button are all found.
    function test_pageLayoutFindsFaults_data() {
        // Each change moves or resizes a tools button; y is given on the page.
        return [ { tag: "below the page", fault: "not above the page dots", y: 690 },
                 { tag: "lock key corner", fault: "under the lock key", x: 10, y: 600 },
                 { tag: "overlap", fault: "overlaps", y: 60 },
                 { tag: "cut label", fault: "text cut short", width: 40 },
                 { tag: "small button", fault: "tap target", height: 40 },
                 { tag: "key just under 60", fault: "tap target", height: 58 },
                 { tag: "small text", fault: "text below 16 px", labelSize: 14 } ]
    }
    function test_pageLayoutFindsFaults(data) {
        cabinetManager.orientationPortrait = true
        var page = showServicePage("UtilitiesPanel", 2)
        compare(layoutFaults(page, []).concat(LayoutCheck.faults(page, sizesGiven)), [])
        var b = findChild(page, "filesImportExportButton")
        if (data.x !== undefined) b.x = data.x - b.parent.x
        if (data.y !== undefined) b.y = data.y - b.parent.y
        if (data.width !== undefined) b.width = data.width
        if (data.height !== undefined) b.height = data.height
        if (data.labelSize !== undefined) b.labelSize = data.labelSize
        var faults = layoutFaults(page, []).concat(LayoutCheck.faults(page, sizesGiven))
        verify(faults.some(function(t) { return t.indexOf(data.fault) >= 0 }), data.fault + " in " + JSON.stringify(faults))
    }
}
