import QtQuick 2.15
import "widgets"
import "MenuEditText.js" as MenuText

// The menu editor: products, groups and day-part assignments, all on the
// edit copies until "Save changes?" writes them.
Rectangle {
    id: plp
    signal close()
    property bool saveBeforeExit: false
    property int productsCount: 0
    property int groupsCount: 0
    property int userUnlockLevel: 0
    property bool menuLocked: true   // products and groups
    property bool dayPartsLocked: true
    property int area: 0 // 0 products, 1 groups, 2 day parts
    property int selectedRow: -1
    property int refresh: 0
    property bool saving: false
    property int pendingDelete: -1
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property bool zor: cabinetManager.customerId === 3
    readonly property bool celsius: configManager.tempUnit === 1
    readonly property bool productsEditable: !zor || (cabinetManager.iAmMaster && configManager.productsEditEnabled)
    readonly property bool areaLocked: area === 2 ? dayPartsLocked : menuLocked
    readonly property bool areaHasLock: area !== 0 || productsEditable
    readonly property var model: area === 0 ? productsEditModel : groupsEditModel
    readonly property int rowCount: area === 0 ? productsCount : groupsCount
    color: uiSkin.generalPanelBackgroundColor
    visible: false

    function showMessage(text) { krtDisplay.showMessage(text, true) }
    function lockAll() {
        menuLocked = true; dayPartsLocked = true
    }
    // The screen's body is made the first time it is needed; these reach into it.
    function ui() { return lazy.make() }
    function initializeProductEditView() { ui().initializeProductEditView() }
    function showArea(a) { ui().showArea(a) }
    function lockTapped() { ui().lockTapped() }
    function deleteTapped() { ui().deleteTapped() }
    function counts() { productsCount = menuManager.getProductEditRowCount(); groupsCount = menuManager.getGroupEditRowCount() }
    // Holding starting: the editor locks, and open unsaved edits are dropped.
    function holdingStarted() {
        if (userUnlockLevel > 0) configManager.programModeExited("MenuEditPanel", userUnlockLevel)
        userUnlockLevel = 0
        lockAll()
        if (lazy.made) lazy.item.dropEditsForHolding()
    }
    Connections {
        target: cabinetManager
        function onActivelyHoldingChanged() { if (cabinetManager.activelyHolding) plp.holdingStarted() }
    }
    onVisibleChanged: if (!visible) { lockAll(); userUnlockLevel = 0 }

    LazyBody {
        id: lazy
        source: "ProductsListPanelBody.qml"
    }
}
