import QtQuick 2.15
import "widgets"
import "MenuEditText.js" as MenuText

// The body of ProductsListPanel, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    id: body
    function initializeProductEditView() {
        saveBeforeExit = false
        menuManager.sortProductEditModel()
        menuManager.sortGroupEditModel()
        counts()
        area = 0
        selectedRow = productsCount > 0 ? 0 : -1
        lockAll(); userUnlockLevel = 0
        productDialog.visible = false; groupDialog.visible = false; assignDialog.visible = false
        saving = false
        pages.build()
        menuManager.initializeDayPartEditModel()
        pages.reloadAll()
        pages.showFirst()
        refresh++
    }
    function showArea(a) {
        area = a
        if (a === 0) menuLocked = userUnlockLevel !== 2
        else { var unlock = userUnlockLevel >= 1; menuLocked = !unlock; dayPartsLocked = !unlock }
        selectedRow = rowCount > 0 ? 0 : -1
        list.positionViewAtBeginning()
        refresh++
    }
    // --- access ---
    function lockTapped() {
        if (!areaLocked) {
            lockAll()
            configManager.programModeExited("MenuEditPanel", userUnlockLevel)
            userUnlockLevel = 0
            return
        }
        askForPin()
    }
    function askForPin() {
        if (cabinetManager.activelyHolding) {
            showMessage(area === 2 ? qsTranslate("ProductsListPanel", "DayPart Editing Unavailable<br>while timers are active!") + tro.emptyStr
                                   : qsTranslate("ProductsListPanel", "Product Editing Unavailable<br>while timers are active!") + tro.emptyStr)
            return
        }
        numericInputPanel.input_text = qsTranslate("ProductsListPanel", "PIN #") + tro.emptyStr
        numericInputPanel.edited_item = plp
        numericInputPanel.inputTime_validation = false
        numericInputPanel.edit_started = false
        numericInputPanel.passwordInput = true
        numericInputPanel.validateIntInput = false
        pinOpen = true
        numericInputPanel.visible = true
    }
    property bool pinOpen: false
    function pinTyped(typed) {
        // The settings object compares the digests and counts the refusals.
        var list = area === 0 ? 4 : 3
        var level = configManager.enterPasscode("MenuEditPanel", list, 1, typed)
        if (level > 0) {
            menuLocked = false; dayPartsLocked = false
            userUnlockLevel = level
            pinOpen = false
            numericInputPanel.visible = false
        } else if (level < 0) {
            pinOpen = false
            numericInputPanel.visible = false
        } else {
            numericInputPanel.input_text = qsTranslate("ProductsListPanel", "ERROR") + tro.emptyStr
            numericInputPanel.edit_started = false
        }
    }
    Connections {
        target: numericInputPanel
        function onAccepted() { if (body.pinOpen && numericInputPanel.edited_item === plp) body.pinTyped(numericInputPanel.input_text) }
        function onCancelled() { if (body.pinOpen && numericInputPanel.edited_item === plp) { body.pinOpen = false; numericInputPanel.visible = false } }
    }
    // --- adding, editing, deleting ---
    function addTapped() {
        if (areaLocked || area === 2) return
        if (area === 1 && productsCount === 0) return
        if (!menuManager.canAddEditItem()) {
            showMessage(qsTranslate("ProductsListPanel", "Max products/groups reached. Can't add new products/groups!") + tro.emptyStr)
            return
        }
        if (area === 0) {
            productDialog.loadNewProduct()
            productDialog.visible = true
        } else {
            var gid = menuManager.addNewEditGroup()
            if (gid === 0) return
            counts()
            selectedRow = groupsCount - 1
            groupDialog.loadGroupData(gid, [], 0, 0, "", "", 100, true)
            groupDialog.visible = true
        }
    }
    function editTapped() {
        if (areaLocked || area === 2 || selectedRow < 0 || rowCount === 0) return
        var r = selectedRow
        if (area === 0) {
            productDialog.loadProductData(menuManager.getProductEditId(r), menuManager.getProductEditNameList(r),
                menuManager.getProductEditHoldTime(r), menuManager.getProductEditWarningTime(r),
                menuManager.getProductEditLowerTemp(r), menuManager.getProductEditUpperTemp(r),
                menuManager.getProductEditResetTime(r), menuManager.getProductEditLidType(r),
                menuManager.getProductEditBottomType(r), menuManager.getProductEditPanSizeX(r),
                parseInt(menuManager.getProductEditFanSpeed(r)), menuManager.getProductEditTimerColor(r),
                menuManager.getProductEditFlexEligible(r))
            productDialog.visible = true
        } else {
            groupDialog.loadGroupData(menuManager.getGroupEditId(r), menuManager.getGroupEditNameList(r),
                menuManager.getGroupEditLowerTemp(r), menuManager.getGroupEditUpperTemp(r),
                menuManager.getGroupEditLidType(r), menuManager.getGroupEditPanSizeX(r), 0, false)
            groupDialog.visible = true
        }
    }
    function deleteTapped() {
        if (areaLocked || area === 2 || selectedRow < 0 || rowCount === 0) return
        var name = area === 0 ? menuManager.getProductEditName(selectedRow) : menuManager.getGroupEditName(selectedRow)
        pendingDelete = selectedRow
        confirm.purpose = "delete"
        confirm.theTitle = qsTranslate("ProductsListPanel", "Delete") + tro.emptyStr
        confirm.theText = (area === 0 ? qsTranslate("ProductsListPanel", "Delete product") : qsTranslate("ProductsListPanel", "Delete group")) + " \"" + name + "\"?" + tro.emptyStr
        confirm.visible = true
    }
    function deleteConfirmed() {
        var r = pendingDelete
        if (area === 0) {
            daypartManager.deleteProductGroupFromDayParts(parseInt(menuManager.getProductEditId(r)))
            menuManager.deleteProductFromEdit(r)
            if (deleteEmptyGroups()) showMessage(qsTranslate("ProductsListPanel", "Empty groups are deleted") + tro.emptyStr)
        } else {
            daypartManager.deleteProductGroupFromDayParts(parseInt(menuManager.getGroupEditId(r)))
            menuManager.deleteGroupFromEdit(r)
        }
        menuManager.initializeDayPartEditModel()
        pages.reloadAll()
        saveBeforeExit = true
        counts()
        if (selectedRow >= rowCount) selectedRow = rowCount - 1
        refresh++
    }
    function deleteEmptyGroups() {
        var any = false
        for (var r = 0; r < menuManager.getGroupEditRowCount(); ++r) {
            if (!menuManager.groupEditIsEmptyGroup(r)) continue
            daypartManager.deleteProductGroupFromDayParts(parseInt(menuManager.getGroupEditId(r)))
            menuManager.deleteGroupFromEdit(r)
            pages.reloadAll()
            any = true
            r = -1
        }
        counts()
        return any
    }
    function productAccepted() {
        var id = productDialog.savedId
        var text = productDialog.message
        menuManager.sortProductEditModel()
        counts()
        area = 0
        selectedRow = menuManager.getProductEditIndex(id)
        productDialog.visible = false; alphakb.visible = false
        if (deleteEmptyGroups()) text = text === "" ? qsTranslate("ProductsListPanel", "Empty groups are deleted") + tro.emptyStr
                                                    : text + "<br>" + qsTranslate("ProductsListPanel", "Empty groups are deleted") + tro.emptyStr
        menuManager.initializeDayPartEditModel()
        var r = menuManager.getProductEditIndex(id)
        if (pages.validate(id, parseInt(menuManager.getProductEditLowerTemp(r)), parseInt(menuManager.getProductEditUpperTemp(r)),
                           parseInt(menuManager.getProductEditPanSize(r)), "" + menuManager.getProductEditPanSizeX(r),
                           parseInt(menuManager.getProductEditFanSpeed(r)))) {
            var more = qsTranslate("ProductsListPanel", "Product will be removed from day-part(s)<br>assignments") + tro.emptyStr
            text = text === "" ? more : text + "<br>" + more
        }
        pages.reloadAll()
        if (text !== "") showMessage(text)
        refresh++
    }
    function groupClosed() {
        var gid = groupDialog.gid
        menuManager.sortGroupEditModel()
        counts()
        groupDialog.visible = false; alphakb.visible = false
        var r = menuManager.getGroupEditIndex(gid)
        selectedRow = groupsCount > 0 ? r : -1
        menuManager.initializeDayPartEditModel()
        if (groupsCount > 0 && pages.validate(parseInt(menuManager.getGroupEditProductGroupId(r)),
                parseInt(menuManager.getGroupEditLowerTemp(r)), parseInt(menuManager.getGroupEditUpperTemp(r)),
                parseInt(menuManager.getGroupEditPanSize(r)) || 1, "" + menuManager.getGroupEditPanSizeX(r),
                parseInt(menuManager.getGroupEditFanSpeed(r))))
            showMessage(qsTranslate("ProductsListPanel", "Group will be removed from day-part(s)<br>assignments") + tro.emptyStr)
        pages.reloadAll()
        refresh++
    }
    // --- leaving ---
    function returnTapped() {
        if (!saveBeforeExit) { leave(); return }
        if (cabinetManager.activelyHolding) { plp.holdingStarted(); return }
        confirm.purpose = "save"
        confirm.theTitle = qsTranslate("ProductsListPanel", "Save") + tro.emptyStr
        confirm.theText = qsTranslate("ProductsListPanel", "Save changes?") + tro.emptyStr
        confirm.visible = true
    }
    function saveConfirmed() {
        // Closes only once both files are really written.
        saving = true
        daypartManager.saveMenuEdits()
    }
    Connections {
        target: daypartManager
        enabled: plp.saving
        function onMenuEditsSaved(ok) {
            plp.saving = false
            if (!ok) plp.showMessage(qsTranslate("ProductsListPanel", "Changes could not be saved!") + tro.emptyStr)
            body.leave()
        }
    }
    function leave() {
        if (userUnlockLevel > 0) configManager.programModeExited("MenuEditPanel", userUnlockLevel)
        lockAll(); userUnlockLevel = 0
        confirm.visible = false
        productDialog.visible = false; groupDialog.visible = false; assignDialog.visible = false
        alphakb.visible = false
        pages.showFirst()
        close()
    }
    function dropEditsForHolding() {
        if (!plp.visible || !saveBeforeExit || saving) return
        confirm.visible = false
        saveBeforeExit = false
        productDialog.visible = false; groupDialog.visible = false; assignDialog.visible = false
        alphakb.visible = false
        pages.showFirst()
        close()
        showMessage(qsTranslate("ProductsListPanel", "Products Editing Cancelled<br>due to active timers.") + tro.emptyStr)
    }

    function detailsText(r) {
        if (r < 0 || rowCount === 0) return ""
        var m = menuManager, t = "", p = area === 0
        var id = p ? m.getProductEditId(r) : m.getGroupEditId(r)
        if (cabinetManager.productIdDisplayEnable) t += "<b>" + qsTranslate("ProductsListPanel", "id:") + "</b> " + id + "<br>"
        t += "<b>" + qsTranslate("ProductsListPanel", "Name:") + "</b> " + (p ? m.getProductEditName(r) : m.getGroupEditName(r)) + "<br>"
        t += "<b>" + (zor ? qsTranslate("ProductsListPanel", "Hold Temp") : qsTranslate("ProductsListPanel", "Upper Temperature")) + ":</b> " + MenuText.temp(cabinetManager, p ? m.getProductEditUpperTemp(r) : m.getGroupEditUpperTemp(r), celsius) + "<br>"
        t += "<b>" + (zor ? qsTranslate("ProductsListPanel", "Product temp") : qsTranslate("ProductsListPanel", "Lower Temperature")) + ":</b> " + MenuText.temp(cabinetManager, p ? m.getProductEditLowerTemp(r) : m.getGroupEditLowerTemp(r), celsius) + "<br>"
        if (p) {
            t += "<b>" + qsTranslate("ProductsListPanel", "Hold time:") + "</b> " + MenuText.hms(m.getProductEditHoldTime(r)) + "<br>"
            t += "<b>" + qsTranslate("ProductsListPanel", "Warning time:") + "</b> " + MenuText.hms(m.getProductEditWarningTime(r)) + "<br>"
            if (cabinetManager.nfcEnabled && !zor) t += "<b>" + qsTranslate("ProductsListPanel", "Reset time:") + "</b> " + MenuText.hms(m.getProductEditResetTime(r)) + "<br>"
            t += "<b>" + qsTranslate("ProductsListPanel", "Bottom type:") + "</b> " + (m.getProductEditBottomType(r) === "False" ? qsTranslate("ProductsListPanel", "False") : qsTranslate("ProductsListPanel", "Normal")) + "<br>"
        }
        if (cabinetManager.hasFan) t += "<b>" + qsTranslate("ProductsListPanel", "Fan Speed:") + "</b> " + (p ? m.getProductEditFanSpeed(r) : 0) + "%<br>"
        var lid = "" + (p ? m.getProductEditLidType(r) : m.getGroupEditLidType(r))
        t += "<b>" + qsTranslate("ProductsListPanel", "Lid type:") + "</b> " + (lid === "Solid" ? qsTranslate("ProductsListPanel", "Solid") : lid === "Vented" ? qsTranslate("ProductsListPanel", "Vented") : qsTranslate("ProductsListPanel", "None")) + "<br>"
        t += "<b>" + qsTranslate("ProductsListPanel", "Zone splits:") + "</b> " + (p ? m.getProductEditPanSizeX(r) : m.getGroupEditPanSizeX(r)) + "<br>"
        if (p && cabinetManager.timerColorEnable && configManager.timerColorStatus) {
            var c = "" + m.getProductEditTimerColor(r)
            t += "<b>" + qsTranslate("ProductsListPanel", "Color:") + "</b> " + (c === "#fffffd" || c === "" ? qsTranslate("ProductsListPanel", "None") : "<font color=\"" + c + "\">\u25a0\u25a0\u25a0</font>") + "<br>"
        }
        if (!p) {
            var l = m.getGroupEditGroupPList(r), d = parseInt(m.getGroupEditGroupsDefault(r))
            t += "<b>" + qsTranslate("ProductsListPanel", "Items:") + "</b><br>"
            for (var i = 0; i < l.length; ++i) {
                var n = m.getProductEditName(m.getGroupEditProductIndex(parseInt(l[i])))
                t += "&nbsp;&nbsp;" + (i === d ? "<b>" + n + "</b>" : n) + "<br>"
            }
        }
        return t + tro.emptyStr
    }

    MouseArea { anchors.fill: parent }
    // --- header: return, the three areas, the lock ---
    Item {
        id: header
        width: parent.width; height: 76
        MenuEditKey {
            id: returnKey
            objectName: "menuEditReturn"
            x: 6; y: 6; width: 76
            label: ""
            Image { anchors.centerIn: parent; source: "images/homeClear.svg"; sourceSize.height: 40 }
            onClicked: body.returnTapped()
        }
        Row {
            id: tabs
            x: returnKey.x + returnKey.width + 8; y: 6; spacing: 4
            readonly property real tabWidth: (header.width - returnKey.width - lockKey.width - 12 - 16 - 8) / 3
            Repeater {
                model: [QT_TRANSLATE_NOOP("ProductsListPanel", "Products"), QT_TRANSLATE_NOOP("ProductsListPanel", "Groups"), QT_TRANSLATE_NOOP("ProductsListPanel", "Day-Parts")]
                MenuEditKey {
                    objectName: "areaButton" + index
                    width: tabs.tabWidth
                    labelSize: plp.portrait ? 18 : 20
                    color: plp.area === index ? "#2060c0" : uiSkin.keyboardButtonColor
                    textColor: plp.area === index ? "white" : uiSkin.keyboardButtonTextColor
                    label: qsTranslate("ProductsListPanel", modelData) + tro.emptyStr
                    onClicked: body.showArea(index)
                }
            }
        }
        MenuEditKey {
            id: lockKey
            objectName: "menuEditLock"
            anchors.right: parent.right; anchors.rightMargin: 6; y: 6; width: 76
            label: ""
            visible: plp.areaHasLock
            Image { anchors.centerIn: parent; sourceSize.height: 40
                    source: plp.areaLocked ? "images/lockSmallClosed.svg" : "images/lockSmallOpen.svg" }
            onClicked: body.lockTapped()
        }
    }
    // --- products and groups ---
    Item {
        id: listArea
        objectName: "menuListArea"
        visible: plp.area !== 2
        x: 6; y: header.height; width: parent.width - 12; height: parent.height - y - 6
        Rectangle {
            id: listBox
            // No groups, no details: the list and its "none" text take the whole area.
            readonly property bool alone: plp.area === 1 && plp.rowCount === 0
            width: plp.portrait || alone ? parent.width : parent.width * 0.45
            height: alone ? parent.height - keys.height - 8
                    : plp.portrait ? (parent.height - keys.height - 16) * 0.45 : parent.height - keys.height - 8
            color: "white"; border.width: 1; border.color: "#808080"
            ListView {
                id: list
                objectName: "menuEditList"
                anchors.fill: parent; anchors.margins: 2; clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: plp.model
                delegate: Rectangle {
                    objectName: "menuRow" + index
                    width: list.width; height: 60
                    color: plp.selectedRow === index ? uiSkin.keyboardButtonColor : "transparent"
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#c0c0c0" }
                    Text {
                        objectName: "menuRowName"
                        anchors.fill: parent; anchors.leftMargin: 10; anchors.rightMargin: 10
                        verticalAlignment: Text.AlignVCenter; wrapMode: Text.Wrap; maximumLineCount: 2
                        elide: Text.ElideRight; font.pixelSize: 18
                        color: plp.selectedRow === index ? uiSkin.keyboardButtonTextColor : uiSkin.generalFontColor
                        text: (index + 1) + ". " + model.name
                    }
                    MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); plp.selectedRow = index; plp.refresh++ } }
                }
            }
            Text {
                objectName: "menuNoRowsText"
                anchors.centerIn: parent; visible: plp.rowCount === 0
                font.pixelSize: 20; color: "#909090"
                text: (plp.area === 0 ? qsTranslate("ProductsListPanel", "No products") : qsTranslate("ProductsListPanel", "No groups")) + tro.emptyStr
            }
        }
        Rectangle {
            id: detailsBox
            objectName: "menuDetailsBox"
            visible: !listBox.alone
            x: plp.portrait ? 0 : listBox.width + 8; y: plp.portrait ? listBox.height + 8 : 0
            width: plp.portrait ? parent.width : parent.width - listBox.width - 8
            height: plp.portrait ? parent.height - listBox.height - keys.height - 16 : listBox.height
            color: "white"; border.width: 1; border.color: "#808080"
            Flickable {
                anchors.fill: parent; anchors.margins: 10; clip: true
                contentHeight: details.contentHeight; boundsBehavior: Flickable.StopAtBounds
                Text {
                    id: details
                    objectName: "menuDetails"
                    width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.StyledText
                    font.pixelSize: 18; color: uiSkin.generalFontColor
                    text: { plp.refresh; return body.detailsText(plp.selectedRow) }
                }
            }
        }
        Row {
            id: keys
            anchors.bottom: parent.bottom; anchors.right: parent.right; spacing: 8
            height: 64
            visible: plp.area === 1 || plp.productsEditable
            readonly property real keyWidth: Math.min(180, (listArea.width - 16) / 3)
            MenuEditKey {
                objectName: "menuAddButton"; width: keys.keyWidth
                label: qsTranslate("ProductsListPanel", "Add") + tro.emptyStr
                enabled: !plp.areaLocked && (plp.area === 0 || plp.productsCount > 0)
                onClicked: body.addTapped()
            }
            MenuEditKey {
                objectName: "menuEditButton"; width: keys.keyWidth
                label: qsTranslate("ProductsListPanel", "Edit") + tro.emptyStr
                enabled: !plp.areaLocked && plp.rowCount > 0 && plp.selectedRow >= 0
                onClicked: body.editTapped()
            }
            MenuEditKey {
                objectName: "menuDeleteButton"; width: keys.keyWidth
                label: qsTranslate("ProductsListPanel", "Delete") + tro.emptyStr
                enabled: !plp.areaLocked && plp.rowCount > 0 && plp.selectedRow >= 0
                onClicked: body.deleteTapped()
            }
        }
    }
    // --- day parts: one page each, wrapping round ---
    Item {
        id: pages
        objectName: "dayPartPages"
        visible: plp.area === 2
        x: 6; y: header.height; width: parent.width - 12; height: parent.height - y - 6
        property var dayParts: []
        function build() {
            var l = []
            for (var i = 0; i < daypartManager.getDayPartsToUseCount(); ++i) l.push(daypartManager.getDayPartToUse(i))
            if (l.length === 0) l.push(0)
            // A copy of the last page in front and of the first at the end.
            dayParts = [l[l.length - 1]].concat(l).concat([l[0]])
        }
        function page(i) { return pageView.itemAtIndex(i) }
        function forEachPage(f) {
            for (var i = 0; i < pageView.count; ++i) { var p = page(i); if (p) f(p) }
        }
        function reloadAll() { forEachPage(function(p) { p.loadDayPartData() }) }
        function validate(id, lt, ut, ps, psx, fs) {
            var removed = false
            forEachPage(function(p) { if (p.validateProductInDayParts(id, lt, ut, ps, psx, fs)) removed = true })
            return removed
        }
        function showFirst() { pageView.positionViewAtIndex(dayParts.length > 2 ? 1 : 0, ListView.Beginning); pageView.currentIndex = dayParts.length > 2 ? 1 : 0 }
        readonly property var current: pageView.currentItem
        ListView {
            id: pageView
            objectName: "dayPartPageView"
            width: parent.width; height: parent.height - 30
            orientation: ListView.Horizontal; snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            boundsBehavior: Flickable.StopAtBounds
            // The page's own properties, unknown to the list's item type.
            readonly property var currentPage: currentItem
            interactive: !(currentPage && currentPage.removing)
            clip: true; cacheBuffer: 20000
            model: pages.dayParts
            onMovementEnded: {
                var n = pages.dayParts.length
                if (n > 2 && currentIndex === 0) { positionViewAtIndex(n - 2, ListView.Beginning); currentIndex = n - 2 }
                else if (n > 2 && currentIndex === n - 1) { positionViewAtIndex(1, ListView.Beginning); currentIndex = 1 }
            }
            delegate: DayPartEditPanel {
                objectName: "dayPartPage" + index
                width: pageView.width; height: pageView.height
                dayPart: modelData
                locked: plp.dayPartsLocked
                Component.onCompleted: loadDayPartData()
                onUnlockRequested: body.askForPin()
                onAssignRequested: function(dp, z, b, lt, ut, fs, space) { assignDialog.open(dp, z, b, lt, ut, fs, space) }
                onRemoveRequested: function(p) {
                    confirm.purpose = "remove"; confirm.page = p
                    confirm.theTitle = qsTranslate("ProductsListPanel", "Remove") + tro.emptyStr
                    confirm.theText = qsTranslate("ProductsListPanel", "Remove Bins day-part assignments?") + tro.emptyStr
                    confirm.visible = true
                }
                onChanged: { pages.reloadAll(); plp.saveBeforeExit = true }
            }
        }
        Row {
            id: dots
            objectName: "dayPartDots"
            visible: !(pageView.currentPage && pageView.currentPage.removing)
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 8
            spacing: 10
            Repeater {
                model: Math.max(0, pages.dayParts.length - 2)
                Rectangle {
                    width: 12; height: 12; radius: 6
                    color: pageView.currentIndex === index + 1 ? "#2060c0" : "#c0c0c0"
                }
            }
        }
    }
    ProductItemEditPanel {
        id: productDialog
        anchors.fill: parent
        onEditAccepted: body.productAccepted()
        onEditCancelled: { productDialog.visible = false; alphakb.visible = false }
        onProductModified: function(isNew) { plp.saveBeforeExit = true; if (isNew) plp.counts() }
    }
    GroupItemEditPanel {
        id: groupDialog
        anchors.fill: parent
        onProductModified: { plp.saveBeforeExit = true; plp.counts() }
        onHideMe: body.groupClosed()
    }
    DayPartEditAssignItem {
        id: assignDialog
        anchors.fill: parent
        onAssigned: { pages.reloadAll(); plp.saveBeforeExit = true }
    }
    AcceptCancelDialog {
        id: confirm
        objectName: "menuEditConfirm"
        property string purpose: ""
        property var page: null
        z: 20
        onAccepted: {
            if (purpose === "delete") body.deleteConfirmed()
            else if (purpose === "save") body.saveConfirmed()
            else if (purpose === "remove" && page) { page.clearSelection() }
        }
        onCancelled: {
            if (purpose === "save") body.leave()
            else if (purpose === "remove" && page) page.endRemoval()
        }
    }
    Rectangle {
        objectName: "menuSaving"
        anchors.fill: parent; z: 30; visible: plp.saving; color: "#80000000"
        MouseArea { anchors.fill: parent }
        ShadowBox {
            anchors.centerIn: parent; width: 300; height: 100
            Text {
                anchors.fill: parent; anchors.margins: 10
                horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap
                font.pixelSize: 20; color: uiSkin.servicePageTitleFontColor
                text: qsTranslate("ProductsListPanel", "Saving...") + tro.emptyStr
            }
        }
    }

}
