import QtQuick 2.15
import "widgets"

Rectangle {
    id: home
    signal showCookBook()
    signal showPressAndGo()
    signal showUpdatesListView()
    signal showSettingsPanel()
    readonly property bool portrait: cabinetManager.orientationPortrait
    width: portrait ? 480 : 800; height: portrait ? 800 : 480
    color: uiSkin.dockAreaBackgroundColor
    visible: false
    function tileTapped(i) {
        if (i === 0) { vki.aKeyWasPressed(); showPressAndGo() }
        else if (i === 1) {
            vki.aKeyWasPressed()
            daypartManager.dayPartEditInitialize()
            menuManager.initializeEditDataModels()
            productsListPanel.initializeProductEditView()
            showCookBook()
        } else if (i === 2) {
            if (cabinetManager.activelyHolding) {
                messageDialog.theText = qsTr("Carteva Import Unavailable<br>while timers are active!") + tro.emptyStr
                messageDialog.showCloseButton = true
                messageDialog.visible = true
            } else { vki.aKeyWasPressed(); showUpdatesListView() }
        } else { vki.aKeyWasPressed(); showSettingsPanel() }
    }
    LazyBody { source: "HomeScreenBody.qml" }
}
