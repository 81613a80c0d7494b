import QtQuick 2.15
import "widgets"

// The updates list: menu files of the menu tool, from the USB stick or the
// local update folder, imported behind the menu-tool passcode level.
Rectangle {
    id: ulv
    signal close()
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property int lockLevel: configManager.menuToolUpdateLockLevel()
    property bool itemLocked: true
    property bool localSource: false
    property string chosen: ""
    readonly property int passcodeListUpdates: 2
    color: uiSkin.dockAreaBackgroundColor
    visible: false
    QtObject { id: accessItem; objectName: "updatesAccessItem" }

    function refresh() { chosen = ""; cvp.getCvImportDirList() }
    function toggleSource() {
        vki.aKeyWasPressed()
        localSource = !localSource
        cvp.set_importSource(localSource ? 1 : 0)
        refresh()
    }
    // ".krt" after the first character: the menu tool's binary file; anything else is a JSON menu.
    function importChosen() {
        if (chosen === "" || itemLocked) return
        vki.aKeyWasPressed()
        cvp.set_cvImportFilename(chosen)
        if (chosen.indexOf(".krt", 1) >= 1) cvp.importCartevaFile(chosen)
        else cvp.importCartevaJsonFile(chosen)
    }
    function showResult(prefix) {
        menuUpdateDialog.theText = prefix + cvp.cvImportFilename
        menuUpdateDialog.showCloseButton = true
        menuUpdateDialog.visible = true
    }
    onVisibleChanged: {
        if (visible) { refresh(); return }
        if (!itemLocked) configManager.programModeExited("CvUsbUpdateItem", unlockedLevel)
        itemLocked = true
        unlockedLevel = 0
        numericInputPanel.cancelled()
    }
    property int unlockedLevel: 0
    Connections {
        target: cvp
        ignoreUnknownSignals: true
        function onCartevaDataImported() { ulv.showResult(qsTr("Carteva file imported: ") + tro.emptyStr) }
        function onInvalidFileVersion() { ulv.showResult(qsTr("File version is not supported: ") + tro.emptyStr) }
        function onCartevaDataImportFailed() { ulv.showResult(qsTr("Carteva file import failed: ") + tro.emptyStr) }
    }

    // --- passcode ---
    function askForPin() {
        if (lockLevel <= 0 || !itemLocked) return
        vki.aKeyWasPressed()
        numericInputPanel.accepted.connect(pinAccepted)
        numericInputPanel.cancelled.connect(pinCancelled)
        numericInputPanel.input_text = qsTr("PIN #") + tro.emptyStr
        numericInputPanel.edited_item = accessItem
        numericInputPanel.inputTime_validation = false
        numericInputPanel.edit_started = false
        numericInputPanel.passwordInput = true
        numericInputPanel.validateIntInput = false
        numericInputPanel.visible = true
    }
    function dropPin() {
        numericInputPanel.accepted.disconnect(pinAccepted)
        numericInputPanel.cancelled.disconnect(pinCancelled)
    }
    // The settings object decides the level; this only opens what it granted.
    function pinAccepted() {
        if (numericInputPanel.edited_item !== accessItem) return
        var level = configManager.enterPasscode("CvUsbUpdateItem", passcodeListUpdates, lockLevel, numericInputPanel.input_text)
        if (level > 0) {
            itemLocked = false
            unlockedLevel = level
            numericInputPanel.visible = false
            dropPin()
            refresh() // the tap that asked for the PIN was most likely Refresh
        } else if (level < 0) {
            numericInputPanel.visible = false
            dropPin()
        } else {
            numericInputPanel.input_text = qsTr("ERROR") + tro.emptyStr
            numericInputPanel.edit_started = false
        }
    }
    function pinCancelled() { dropPin(); numericInputPanel.visible = false }

    LazyBody { source: "UpdatesListViewBody.qml" }
}
