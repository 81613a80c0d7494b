import QtQuick 2.15
import "widgets"
import "MenuEditText.js" as MenuText

// The pick dialog of one bin: the products and groups that fit the zone,
// with the details of the picked one.
Rectangle {
    id: dpa
    objectName: "dayPartEditAssignItem"
    signal assigned()
    signal closed()
    property int dayPart: 0
    property int zone: 0
    property int bin: 0
    property int picked: -1
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property bool celsius: configManager.tempUnit === 1
    readonly property bool zor: cabinetManager.customerId === 3
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }

    function open(dp, z, b, lower, upper, fan, space) {
        dayPart = dp; zone = z; bin = b; picked = -1
        list.clearPick()
        list.fitMatching = true
        list.panSizeFilter = space
        list.lowerTempFilter = lower ? "" + lower : ""
        list.upperTempFilter = upper ? "" + upper : ""
        list.fanSpeedFilter = fan > 0 ? fan : 0
        list.lidTypeFilter = ""
        list.tempRange = cabinetManager.tempHandling === 1
        list.filtersActive = true
        list.positionViewAtBeginning()
        visible = true
    }
    function details(r) {
        if (r < 0) return ""
        var isGroup = parseInt(menuManager.dayPartModelGetGroupId(r)) > 0
        var t = "<b>" + qsTr("Name:") + "</b> " + menuManager.dayPartModelGetName(r) + "<br>"
        if (!isGroup) {
            t += "<b>" + qsTr("Hold time:") + "</b> " + MenuText.hms(menuManager.dayPartModelGetHoldTime(r)) + "<br>"
            t += "<b>" + qsTr("Warning time:") + "</b> " + MenuText.hms(menuManager.dayPartModelGetWarningTime(r)) + "<br>"
        }
        t += "<b>" + (zor ? qsTr("Hold Temp") : qsTr("Upper Temperature")) + ":</b> " + MenuText.temp(cabinetManager, menuManager.dayPartModelGetUpperTemp(r), celsius) + "<br>"
        t += "<b>" + (zor ? qsTr("Product temp") : qsTr("Lower Temperature")) + ":</b> " + MenuText.temp(cabinetManager, menuManager.dayPartModelGetLowerTemp(r), celsius) + "<br>"
        if (cabinetManager.hasFan)
            t += "<b>" + qsTr("Fan Speed:") + "</b> " + (isGroup ? 0 : menuManager.dayPartModelGetFanSpeed(r)) + "%<br>"
        if (!isGroup && cabinetManager.nfcEnabled && !zor)
            t += "<b>" + qsTr("Reset time:") + "</b> " + MenuText.hms(menuManager.dayPartModelGetResetTime(r)) + "<br>"
        var lid = "" + menuManager.dayPartModelGetLidType(r)
        t += "<b>" + qsTr("Lid type:") + "</b> " + (lid === "Solid" ? qsTr("Solid") : lid === "Vented" ? qsTr("Vented") : qsTr("None")) + "<br>"
        if (!isGroup)
            t += "<b>" + qsTr("Bottom type:") + "</b> " + (menuManager.dayPartModelGetBottomType(r) === "False" ? qsTr("False") : qsTr("Normal")) + "<br>"
        var id = parseInt(menuManager.dayPartModelGetId(r))
        t += "<b>" + qsTr("Zone splits:") + "</b> " + (isGroup ? menuManager.getGroupEditPanSizeX(menuManager.getGroupEditIndex(id))
                                                               : menuManager.dayPartModelGetPanSizeX(r)) + "<br>"
        if (isGroup) {
            var l = menuManager.dayPartModelGetGroupPList(r), d = parseInt(menuManager.dayPartModelGetGroupDefault(r))
            t += "<b>" + qsTr("Items:") + "</b><br>"
            for (var i = 0; i < l.length; ++i) {
                var n = menuManager.getProductEditName(menuManager.getGroupEditProductIndex(parseInt(l[i])))
                t += (i === d ? "<b>" + n + "</b>" : n) + "<br>"
            }
        }
        return t + tro.emptyStr
    }

    Text {
        objectName: "assignTitle"
        x: 20; y: 8; width: parent.width - 40; height: 44
        verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        font.pixelSize: 24; font.bold: true; color: uiSkin.servicePageTitleFontColor
        text: daypartManager.getDayPartName(dpa.dayPart) + " - " + qsTr("Zone") + " " + (dpa.zone + 1) + tro.emptyStr
    }
    readonly property int bodyHeight: height - 56 - buttons.height - 30
    Rectangle {
        id: listBox
        x: 20; y: 56
        width: dpa.portrait ? parent.width - 40 : (parent.width - 50) / 2
        height: dpa.portrait ? dpa.bodyHeight / 2 - 5 : dpa.bodyHeight
        color: "white"; border.width: 1; border.color: "#808080"
        ProductsListView {
            id: list
            objectName: "assignList"
            anchors.fill: parent; anchors.margins: 2
            model: dayPartsEditModel
            onRowPicked: function(row) { dpa.picked = row }
        }
    }
    Rectangle {
        x: dpa.portrait ? 20 : listBox.x + listBox.width + 10
        y: dpa.portrait ? listBox.y + listBox.height + 10 : 56
        width: listBox.width; height: listBox.height
        color: "white"; border.width: 1; border.color: "#808080"
        Flickable {
            anchors.fill: parent; anchors.margins: 8; clip: true
            contentHeight: info.contentHeight; boundsBehavior: Flickable.StopAtBounds
            Text {
                id: info
                objectName: "assignDetails"
                width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.StyledText
                font.pixelSize: 18; color: uiSkin.generalFontColor
                text: dpa.details(dpa.picked)
            }
        }
    }
    AcceptCancelItem {
        id: buttons
        objectName: "assignButtons"
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 10
        width: Math.min(parent.width - 40, 400); height: 64; buttonsWidth: 120
        acceptEnabled: dpa.picked >= 0
        onUserAccepted: {
            daypartManager.dayPartEditSetProductId(dpa.dayPart, dpa.zone, dpa.bin, menuManager.dayPartModelGetId(dpa.picked))
            dpa.visible = false
            dpa.assigned()
        }
        onUserCancelled: { dpa.visible = false; dpa.closed() }
    }
}
