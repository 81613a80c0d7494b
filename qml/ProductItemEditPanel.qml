import QtQuick 2.15
import "widgets"
import "MenuEditText.js" as MenuText

// The product dialog of the menu editor: every value of one product of the
// edit copy. menuManager checks the values; the dialog shows the outcome.
Rectangle {
    id: pie
    objectName: "productItemEditPanel"
    signal productModified(bool isNew)
    signal editAccepted()
    signal editCancelled()
    property int pid: 0
    property int savedId: 0
    property alias nameList: nameField.nameList
    property alias nameLanguage: nameField.nameLanguage
    property alias nameText: nameField.nameText
    property string upperText: ""
    property string lowerText: ""
    property string holdText: "00:30:00"
    property string warningText: "00:05:00"
    property string resetText: "00:05:00"
    property string lidType: "None"
    property string bottomType: "Normal"
    property string panSizeX: ""
    property int fanSpeed: 100
    property string timerColor: "#fffffd"
    property bool flexEligible: true
    property string message: ""
    readonly property bool zor: cabinetManager.customerId === 3
    readonly property bool celsius: configManager.tempUnit === 1
    readonly property bool showReset: cabinetManager.nfcEnabled && !zor
    readonly property bool showColor: cabinetManager.timerColorEnable && configManager.timerColorStatus
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property var fractions: cabinetManager.traysPerZone === 3 ? ["1/3", "1/2", "2/3", "1/1"]
                                   : cabinetManager.traysPerZone === 4 ? ["1/4", "1/2", "3/4", "1/1"] : ["1/2", "1/1"]
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    MouseArea { anchors.fill: parent }

    function shownTemp(f) { return "" + (celsius ? cabinetManager.convertToCelsius(parseInt(f)) : parseInt(f)) }
    function tempF(t) { var v = parseInt(t); return isNaN(v) ? 0 : (celsius ? cabinetManager.convertToFahrenheit(v) : v) }
    function loadProductData(id, names, hold, warning, lower, upper, reset, lid, bottom, pan, fan, colour, flex) {
        pid = id
        nameField.load(names)
        holdText = MenuText.hms(hold); warningText = MenuText.hms(warning); resetText = MenuText.hms(reset)
        lowerText = shownTemp(lower); upperText = shownTemp(upper)
        lidType = lid === "Solid" || lid === "Vented" ? lid : "None"
        bottomType = bottom === "False" ? "False" : "Normal"
        panSizeX = fractions.indexOf(pan) >= 0 ? pan : fractions[0]
        fanSpeed = cabinetManager.hasFan ? (fan >= 50 && fan <= 100 ? fan : 100) : 0
        timerColor = colour ? "" + colour : "#fffffd"
        flexEligible = flex
        message = ""
        flick.contentY = 0
    }
    function loadNewProduct() {
        loadProductData(0, [], 1800, 300, 200, 200, 300, "None", "Normal", "", 100, "#fffffd", true)
    }
    function accept() {
        var lower = tempF(lowerText), upper = tempF(upperText)
        var fan = cabinetManager.hasFan ? fanSpeed : 0
        message = ""
        if (menuManager.checkProductInGroups(pid, lower, upper, lidType, panSizeX, fan))
            message = qsTr("Product will be removed from group(s)<br>products list") + tro.emptyStr
        nameField.store()
        var hold = menuManager.editTimeSeconds(holdText), warning = menuManager.editTimeSeconds(warningText)
        var reset = menuManager.editTimeSeconds(resetText)
        var check = menuManager.checkProductEdit(nameList, hold, warning, lower, upper, reset, fan, cabinetManager.hasFan)
        if (check !== 0) {
            message = [ "", qsTr("Invalid hold time value!"), qsTr("Invalid warning time value!"), qsTr("Invalid product name!"),
                        qsTr("Invalid reset time value!"), qsTr("Invalid hold temperature!"),
                        qsTr("Invalid fan speed!") ][check] + tro.emptyStr
            return false
        }
        var id = menuManager.saveProductEdit(pid, nameList, hold, warning, lower, upper, reset, lidType, bottomType,
                                             panSizeX, fan, timerColor, flexEligible)
        if (id === 0) { message = qsTr("Invalid product name!") + tro.emptyStr; return false }
        savedId = id
        productModified(pid === 0)
        editAccepted()
        return true
    }
    function editNumber(target, min, max) {
        numericInputPanel.input_text = pie[target]
        numericInputPanel.edited_item = pie
        numericInputPanel.inputTime_validation = false
        numericInputPanel.passwordInput = false
        numericInputPanel.validateIntInput = true
        numericInputPanel.minIntValue = min
        numericInputPanel.maxIntValue = max
        numericInputPanel.edit_started = false
        keypadTarget = target
        numericInputPanel.visible = true
    }
    function editTime(target) {
        numericInputPanel.input_text = pie[target]
        numericInputPanel.edited_item = pie
        numericInputPanel.inputTime_validation = false
        numericInputPanel.passwordInput = false
        numericInputPanel.validateIntInput = false
        numericInputPanel.edit_started = false
        keypadTarget = target
        numericInputPanel.visible = true
    }
    property string keypadTarget: ""
    Connections {
        target: numericInputPanel
        function onAccepted() {
            if (numericInputPanel.edited_item !== pie || pie.keypadTarget === "") return
            if (pie.keypadTarget === "fanSpeed") pie.fanSpeed = parseInt(numericInputPanel.input_text)
            else pie[pie.keypadTarget] = numericInputPanel.input_text
            pie.keypadTarget = ""
            numericInputPanel.visible = false
        }
        function onCancelled() {
            if (numericInputPanel.edited_item !== pie) return
            pie.keypadTarget = ""
            numericInputPanel.visible = false
        }
    }
    Text {
        id: title
        objectName: "productDialogTitle"
        x: 20; y: 8; width: parent.width - 40; height: 44
        verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight
        font.pixelSize: 24; font.bold: true; color: uiSkin.servicePageTitleFontColor
        text: (pie.pid === 0 ? qsTr("New product") : qsTr("Edit product")) + tro.emptyStr
    }
    Flickable {
        id: flick
        objectName: "productFieldsFlick"
        x: 20; y: 56; width: parent.width - 40
        height: parent.height - y - buttons.height - msg.height - 24
        contentHeight: fields.height; clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: fields
            width: flick.width; spacing: 6
            MenuEditNameField { id: nameField; inputName: "productNameInput" }
            MenuEditField {
                objectName: "upperTempField"
                label: (pie.zor ? qsTr("Hold Temp") : qsTr("Upper temperature")) + " (°" + (pie.celsius ? "C" : "F") + ")" + tro.emptyStr
                value: pie.upperText
                onTapped: pie.editNumber("upperText", pie.celsius ? 32 : 90, pie.celsius ? 135 : 275)
            }
            MenuEditField {
                objectName: "lowerTempField"
                label: (pie.zor ? qsTr("Product temp") : qsTr("Lower temperature")) + " (°" + (pie.celsius ? "C" : "F") + ")" + tro.emptyStr
                value: pie.lowerText
                onTapped: pie.editNumber("lowerText", pie.celsius ? 32 : 90, pie.celsius ? 135 : 275)
            }
            MenuEditField {
                objectName: "holdTimeField"
                label: qsTr("Holding time") + tro.emptyStr; value: pie.holdText
                onTapped: pie.editTime("holdText")
            }
            MenuEditField {
                objectName: "warningTimeField"
                label: qsTr("Cook more alert time") + tro.emptyStr; value: pie.warningText
                onTapped: pie.editTime("warningText")
            }
            MenuEditField {
                objectName: "resetTimeField"; visible: pie.showReset
                label: qsTr("Reset time") + tro.emptyStr; value: pie.resetText
                onTapped: pie.editTime("resetText")
            }
            MenuEditField {
                objectName: "fanSpeedField"; visible: cabinetManager.hasFan
                label: qsTr("Fan speed") + " (%)" + tro.emptyStr; value: "" + pie.fanSpeed
                onTapped: pie.editNumber("fanSpeed", 50, 100)
            }
            MenuEditChoice {
                objectName: "panSizeChoice"
                label: qsTr("Zone splits:") + tro.emptyStr
                choices: pie.fractions; value: pie.panSizeX
                onValueChanged: pie.panSizeX = value
            }
            MenuEditChoice {
                objectName: "lidChoice"
                label: qsTr("Lid type:") + tro.emptyStr
                choices: ["None", "Solid", "Vented"]
                shownChoices: [qsTr("None") + tro.emptyStr, qsTr("Solid") + tro.emptyStr, qsTr("Vented") + tro.emptyStr]
                value: pie.lidType
                onValueChanged: pie.lidType = value
            }
            MenuEditChoice {
                objectName: "bottomChoice"
                label: qsTr("Bottom type:") + tro.emptyStr
                choices: ["Normal", "False"]
                shownChoices: [qsTr("Normal") + tro.emptyStr, qsTr("False") + tro.emptyStr]
                value: pie.bottomType
                onValueChanged: pie.bottomType = value
            }
            Item {
                width: parent.width; height: visible ? colourGrid.height + 40 : 0; visible: pie.showColor
                Text {
                    width: parent.width; height: 32; verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 20; color: uiSkin.servicePageTitleFontColor
                    text: qsTr("Color:") + tro.emptyStr
                }
                Grid {
                    id: colourGrid
                    // Nine columns where keys of 60 px fit across, else as many as fit.
                    y: 36; columns: Math.min(9, Math.floor((parent.width + 4) / 64)); spacing: 4
                    readonly property int cell: Math.min(70, Math.floor((parent.width - (columns - 1) * 4) / columns))
                    Repeater {
                        model: menuManager.timerColorsDataList
                        Rectangle {
                            objectName: "colourCell" + index
                            width: colourGrid.cell; height: colourGrid.cell; radius: 4
                            color: modelData.backColor
                            border.width: pie.timerColor === modelData.backColor ? 4 : 1
                            border.color: pie.timerColor === modelData.backColor ? "#2060c0" : "#808080"
                            MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); pie.timerColor = modelData.backColor } }
                        }
                    }
                }
            }
        }
    }
    Text {
        id: msg
        objectName: "productDialogMessage"
        x: 20; width: parent.width - 40; height: pie.message === "" ? 0 : 56
        anchors.bottom: buttons.top; anchors.bottomMargin: 6
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap; textFormat: Text.StyledText
        fontSizeMode: Text.Fit; minimumPixelSize: 16; font.pixelSize: 20; color: "#c00000"
        text: pie.message
    }
    AcceptCancelItem {
        id: buttons
        objectName: "productDialogButtons"
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 10
        width: Math.min(parent.width - 40, 400); height: 64; buttonsWidth: 120
        onUserAccepted: { alphakb.visible = false; pie.accept() }
        onUserCancelled: { alphakb.visible = false; pie.editCancelled() }
    }
}
