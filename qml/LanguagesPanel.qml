import QtQuick 2.15
import "widgets"
import KrtDefs 1.0

// The "Language" service page: which languages the cabinet offers and, for
// customer 3, which one is current.
GenericSettingsItem {
    id: lp
    lockLevel: 1
    itemLocked: true
    itemModified: changes
    readonly property bool zor: cabinetManager.customerId === KrtDefines.CUSTOMER_ID_ZOR
    property bool changes: false
    property int selectedLanguage: -1
    property int rev: 0 // bumps on every change of the marks
    // Local marks {languageId, used}, one per model item, in model order.
    ListModel { id: rows }

    function loadState() {
        for (var i = 0; i < rows.count; ++i)
            rows.setProperty(i, "used", configManager.getIsLanguageUsed(rows.get(i).languageId))
        rev++
        selectedLanguage = tro.getLanguageId(configManager.get_languageId())
        list.currentIndex = selectedLanguage
    }
    function rowUsed(index) { return index >= 0 && index < rows.count ? rows.get(index).used : false }
    function setUsed(index, used) {
        // The current language stays offered.
        if (!used && index === list.currentIndex) return
        rows.setProperty(index, "used", used)
        rev++
        changes = true
    }
    function accept() {
        if (!zor)
            for (var i = 0; i < rows.count; ++i)
                configManager.setLanguageIsUsed(rows.get(i).languageId, rows.get(i).used)
        tro.setLanguage(selectedLanguage)
        configManager.saveConfigFile()
        changes = false
        if (!cabinetManager.iAmMaster || cabinetManager.hasMirrorDisplay || cabinetManager.hasSecondaryDisplay)
            cabinetManager.sendLanguageSettingsData()
    }
    function cancel() {
        loadState() // the ticks as stored, not the discarded ones
        selectedLanguage = tro.getLanguage()
        list.currentIndex = selectedLanguage
        changes = false
    }
    Component.onCompleted: {
        var items = languagesModelNew.languageList
        for (var i = 0; i < items.length; ++i) rows.append({ languageId: items[i].id, used: false })
        loadState()
    }
    Connections {
        target: configManager
        function onUsedLanguagesChanged() { lp.loadState(); lp.changes = false }
        function onLanguageIdChanged() {
            lp.selectedLanguage = tro.getLanguageId(configManager.get_languageId())
            list.currentIndex = lp.selectedLanguage
            lp.changes = false
        }
    }

    Text {
        objectName: "languagesTitle"
        visible: lp.pageTitle === ""
        anchors.horizontalCenter: parent.horizontalCenter; y: 20
        text: qsTr("Language") + tro.emptyStr
        font.pixelSize: uiSkin.servicePageTitleFontSize; font.bold: true; color: uiSkin.servicePageTitleFontColor
    }
    ListView {
        id: list
        objectName: "languagesList"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60; width: 250
        height: parent.height - y - 110
        clip: true
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds
        highlightFollowsCurrentItem: true
        model: languagesModelNew.languageList
        delegate: Item {
            id: row
            objectName: "languageRow" + index
            width: 250; height: 50
            opacity: modelData.isAvailable ? 1.0 : 0.5
            readonly property bool used: lp.rev >= 0 && rows.count > index && rows.get(index).used
            CheckBox {
                id: box
                objectName: "languageCheck" + index
                visible: !lp.zor
                x: 4; anchors.verticalCenter: parent.verticalCenter
                height: 36
                is_checked: row.used
                onChecked: lp.setUsed(index, true)
                onUnchecked: lp.setUsed(index, false)
            }
            MouseArea2 {
                objectName: "languageName" + index
                x: lp.zor ? 0 : box.x + box.width
                width: parent.width - x; height: parent.height
                enabled: modelData.isAvailable
                onClicked: {
                    if (lp.zor) {
                        list.currentIndex = index
                        lp.selectedLanguage = index
                        lp.changes = true
                    } else if (index !== list.currentIndex) {
                        lp.setUsed(index, !row.used)
                    }
                }
                Text {
                    x: 10; anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    font.pixelSize: 18; color: uiSkin.generalFontColor
                }
            }
            Rectangle {
                anchors.fill: parent
                color: "transparent"; border.color: "green"; border.width: 3
                visible: index === list.currentIndex
            }
        }
    }
    Rectangle {
        objectName: "languagesScroll"
        z: 950 // above the page lock: scrolling works while locked
        visible: list.contentHeight > list.height
        x: list.x + list.width + 6; width: 15; radius: 5
        y: list.y + list.visibleArea.yPosition * list.height
        height: list.visibleArea.heightRatio * list.height
        color: handle.pressed ? "steelblue" : "gray"
        MouseArea {
            id: handle
            anchors.fill: parent; anchors.margins: -10
            property real startY: 0
            property real startContent: 0
            onPressed: function(m) { startY = mapToItem(lp, m.x, m.y).y; startContent = list.contentY; lp.scrollActive = true }
            onReleased: lp.scrollActive = false
            onCanceled: lp.scrollActive = false
            onPositionChanged: function(m) {
                var dy = mapToItem(lp, m.x, m.y).y - startY
                var maxY = list.contentHeight - list.height
                list.contentY = Math.max(0, Math.min(maxY, startContent + dy * list.contentHeight / list.height))
            }
        }
    }
    AcceptCancelItem {
        objectName: "languagesAcceptCancel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: 40
        width: 286; height: 60
        enabled: lp.changes && list.currentIndex >= 0
        acceptEnabled: enabled
        onUserAccepted: lp.accept()
        onUserCancelled: lp.cancel()
    }
}
