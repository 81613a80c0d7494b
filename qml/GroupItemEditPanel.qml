import QtQuick 2.15
import "widgets"

// The group dialog: the group's names, and its members picked from the
// products that may be held alike. Member changes go to the edit copy at once.
Rectangle {
    id: gie
    objectName: "groupItemEditPanel"
    signal productModified()
    signal hideMe()
    property int gid: 0
    property bool addGroup: false
    property alias nameList: nameField.nameList
    property alias nameLanguage: nameField.nameLanguage
    property alias nameText: nameField.nameText
    property var memberList: []
    property int memberDefault: 0
    property int pickedMember: -1
    property string message: ""
    property string question: ""
    readonly property bool portrait: cabinetManager.orientationPortrait
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }

    function groupRow() { return menuManager.getGroupEditIndex(gid) }
    function refresh() {
        var r = groupRow()
        memberList = menuManager.getGroupEditGroupPList(r)
        memberDefault = memberList.length > 0 ? menuManager.getGroupEditGroupsDefault(r) : 0
        if (pickedMember >= memberList.length) pickedMember = memberList.length - 1
    }
    function filtersFromGroup() {
        var r = groupRow()
        var lt = parseInt(menuManager.getGroupEditLowerTemp(r)), ut = parseInt(menuManager.getGroupEditUpperTemp(r))
        products.lowerTempFilter = lt ? "" + lt : ""
        products.upperTempFilter = ut ? "" + ut : ""
        products.lidTypeFilter = "" + menuManager.getGroupEditLidType(r)
        var ps = "" + menuManager.getGroupEditPanSizeX(r)
        products.panSizeFilter = ps === "" ? 0 : menuManager.panFractionBins(ps)
    }
    function loadGroupData(id, names, lower, upper, lid, pan, fan, isNew) {
        gid = id; addGroup = isNew
        nameField.load(names)
        message = ""; question = ""
        pickedMember = -1
        products.clearPick()
        products.fitMatching = false; products.tempRange = false
        products.fanSpeedFilter = 0
        filtersFromGroup()
        products.filtersActive = true
        refresh()
    }
    function addPicked() {
        if (memberList.length >= 8 || products.pickedRow < 0) return
        menuManager.groupEditAddProduct(gid, products.pickedRow)
        filtersFromGroup()
        products.fanSpeedFilter = parseInt(menuManager.getGroupEditFanSpeed(groupRow()))
        products.filtersActive = true
        products.clearPick()
        refresh()
    }
    function removePicked() {
        if (memberList.length === 0 || pickedMember < 0) return
        menuManager.groupEditRemoveProduct(gid, pickedMember)
        refresh()
        if (memberList.length === 0) { products.filtersActive = false; products.fanSpeedFilter = 0 }
    }
    function accept() {
        nameField.store()
        var check = menuManager.checkGroupEdit(gid, nameList)
        if (check !== 0) {
            var text = check === 1 ? qsTr("No products added to the group!") + tro.emptyStr
                                   : qsTr("Group has invalid name!") + tro.emptyStr
            if (addGroup) { question = text; cancelQuestion.visible = true }
            else message = text
            return false
        }
        menuManager.saveGroupEdit(gid, nameList, memberDefault)
        productModified()
        hideMe()
        return true
    }
    function confirmCancel() {
        // The new group goes again: it is the last row of the copy.
        question = ""
        menuManager.deleteGroupFromEdit(menuManager.getGroupEditRowCount() - 1)
        productModified()
        hideMe()
    }
    Text {
        x: 20; y: 8; width: parent.width - 40; height: 44
        verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        font.pixelSize: 24; font.bold: true; color: uiSkin.servicePageTitleFontColor
        text: (gie.addGroup ? qsTr("New group") : qsTr("Edit group")) + tro.emptyStr
    }
    MenuEditNameField {
        id: nameField
        inputName: "groupNameInput"
        x: 20; y: 56; width: parent.width - 40
    }
    // Products on the left (top in portrait), members on the right (below), keys between.
    readonly property int bodyTop: nameField.y + nameField.height + 10
    readonly property int bodyHeight: height - bodyTop - buttons.height - msg.height - 30
    Rectangle {
        id: productsBox
        x: 20; y: gie.bodyTop
        width: gie.portrait ? parent.width - 40 : (parent.width - 40 - keys.width - 20) / 2
        height: gie.portrait ? (gie.bodyHeight - keys.height - 20) / 2 : gie.bodyHeight
        border.width: 1; border.color: "#808080"; color: "white"
        ProductsListView {
            id: products
            objectName: "groupProductsList"
            anchors.fill: parent; anchors.margins: 2
            model: productsEditModel
        }
    }
    Item {
        id: keys
        width: gie.portrait ? parent.width - 40 : 130; height: gie.portrait ? 64 : 2 * 64 + 10
        x: gie.portrait ? 20 : productsBox.x + productsBox.width + 10
        y: gie.portrait ? productsBox.y + productsBox.height + 10 : productsBox.y + (productsBox.height - height) / 2
        MenuEditKey {
            objectName: "groupAddButton"
            width: gie.portrait ? (parent.width - 10) / 2 : parent.width
            label: qsTr("Add") + tro.emptyStr
            enabled: gie.memberList.length < 8 && products.pickedRow >= 0
            onClicked: gie.addPicked()
        }
        MenuEditKey {
            objectName: "groupRemoveButton"
            x: gie.portrait ? parent.width / 2 + 5 : 0; y: gie.portrait ? 0 : 74
            width: gie.portrait ? (parent.width - 10) / 2 : parent.width
            label: qsTr("Remove") + tro.emptyStr
            enabled: gie.memberList.length > 0 && gie.pickedMember >= 0
            onClicked: gie.removePicked()
        }
    }
    Rectangle {
        id: membersBox
        x: gie.portrait ? 20 : keys.x + keys.width + 10
        y: gie.portrait ? keys.y + keys.height + 10 : gie.bodyTop
        width: productsBox.width; height: productsBox.height
        border.width: 1; border.color: "#808080"; color: "white"
        ListView {
            id: members
            objectName: "groupMembersList"
            anchors.fill: parent; anchors.margins: 2; clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: gie.memberList
            delegate: Rectangle {
                objectName: "memberRow" + index
                width: members.width; height: 60
                color: gie.pickedMember === index ? uiSkin.keyboardButtonColor : "transparent"
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#c0c0c0" }
                Text {
                    anchors.fill: parent; anchors.leftMargin: 10; anchors.rightMargin: 10
                    verticalAlignment: Text.AlignVCenter; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                    font.pixelSize: 18; font.bold: index === gie.memberDefault
                    color: gie.pickedMember === index ? uiSkin.keyboardButtonTextColor : uiSkin.generalFontColor
                    text: modelData + ": " + menuManager.getProductEditName(menuManager.getGroupEditProductIndex(parseInt(modelData)))
                }
                MouseArea2 {
                    anchors.fill: parent
                    onClicked: { vki.aKeyWasPressed(); gie.pickedMember = index }
                    onPressAndHold: { menuManager.groupEditSetDefaultProd(gie.gid, index); gie.refresh() }
                }
            }
        }
    }
    Text {
        id: msg
        objectName: "groupDialogMessage"
        x: 20; width: parent.width - 40; height: gie.message === "" ? 0 : 40
        anchors.bottom: buttons.top; anchors.bottomMargin: 6
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; wrapMode: Text.WordWrap
        fontSizeMode: Text.Fit; minimumPixelSize: 16; font.pixelSize: 20; color: "#c00000"
        text: gie.message
    }
    AcceptCancelItem {
        id: buttons
        objectName: "groupDialogButtons"
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 10
        width: 130; height: 64; buttonsWidth: 130
        Component.onCompleted: { var c = findCancel(buttons); if (c) c.visible = false }
        function findCancel(p) {
            for (var i = 0; i < p.children.length; ++i) if (p.children[i].objectName === "cancelButton") return p.children[i]
            return null
        }
        onUserAccepted: { alphakb.visible = false; gie.accept() }
    }
    AcceptCancelDialog {
        id: cancelQuestion
        objectName: "groupCancelQuestion"
        z: 10
        theTitle: qsTr("Cancel?") + tro.emptyStr
        theText: gie.question
        onAccepted: gie.confirmCancel()
        onCancelled: gie.question = ""
    }
}
