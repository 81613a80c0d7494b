import QtQuick 2.15
import KrtUi 1.0

Item {
    id: skinEditor
    anchors.fill: parent
    visible: false
    property string editedKey: ""
    property var colorDialog: null
    property var numericPanel: null
    property var entries: [
        { name: QT_TR_NOOP("Dock-area background color"), key: "uiSkin/dockAreaBackgroundColor", type: "color", value: "#003874" },
        { name: QT_TR_NOOP("Page-dots border color"), key: "uiSkin/pageDotsBorder", type: "color", value: "#003874" },
        { name: QT_TR_NOOP("Page-dots fill color"), key: "uiSkin/pageDotsFill", type: "color", value: "white" },
        { name: QT_TR_NOOP("Service Title font color"), key: "uiSkin/servicePageTitleFontColor", type: "color", value: "#303030" },
        { name: QT_TR_NOOP("Service Title font size"), key: "uiSkin/servicePageTitleFontSize", type: "int", value: "24" },
        { name: QT_TR_NOOP("General Panel background color"), key: "uiSkin/generalPanelBackgroundColor", type: "color", value: "white" },
        { name: QT_TR_NOOP("Keyboard Button color"), key: "uiSkin/keyboardButtonColor", type: "color", value: "#d2d2d2" },
        { name: QT_TR_NOOP("Keyboard Button text color"), key: "uiSkin/keyboardButtonTextColor", type: "color", value: "black" },
        { name: QT_TR_NOOP("Dialog background color"), key: "uiSkin/dialogBackgroundColor", type: "color", value: "white" },
        { name: QT_TR_NOOP("General font color"), key: "uiSkin/generalFontColor", type: "color", value: "black" }
    ]
    UiSkinStore { id: store }
    ListModel { id: skinModel }

    function retranslateLabels() {
        skinModel.clear()
        for (var i = 0; i < entries.length; ++i)
            skinModel.append({ label: qsTr(entries[i].name) + tro.emptyStr, key: entries[i].key,
                               type: entries[i].type, value: String(entries[i].value) })
    }
    function applyToSkin() {
        for (var i = 0; i < entries.length; ++i) {
            var prop = entries[i].key.substring(7)
            uiSkin[prop] = entries[i].type === "int" ? parseInt(entries[i].value) : entries[i].value
        }
    }
    // The stored skin wins over the defaults, so a restart keeps the choice.
    function initProperties() {
        for (var i = 0; i < entries.length; ++i)
            entries[i].value = String(store.value(entries[i].key, entries[i].value))
        retranslateLabels()
        applyToSkin()
    }
    function commitSkinChanges() {
        applyToSkin()
        for (var i = 0; i < entries.length; ++i)
            store.setValue(entries[i].key, entries[i].value)
        configManager.saveConfigFile()
    }
    function setEntry(key, v) {
        for (var i = 0; i < entries.length; ++i)
            if (entries[i].key === key) entries[i].value = String(v)
        retranslateLabels()
    }
    function setNewColor(theColor) { setEntry(editedKey, theColor) }
    function acceptNumericInput(theVal) {
        if (numericPanel) {
            numericPanel.visible = false
            var n = parseInt(numericPanel.input_text)
            if (!isNaN(n) && n >= 8 && n <= 72) setEntry(editedKey, n)
            numericPanel.destroy(); numericPanel = null
        }
    }
    function cancelNumericInput() {
        if (numericPanel) { numericPanel.visible = false; numericPanel.destroy(); numericPanel = null }
    }
    function editEntry(i) {
        var e = entries[i]
        editedKey = e.key
        if (e.type === "color") {
            var c = Qt.createComponent("ColorDialog.qml")
            colorDialog = c.createObject(skinEditor, { z: 1010, title: qsTr(e.name) + tro.emptyStr, colorToEdit: e.value })
            colorDialog.closeButtonPressed.connect(function() { colorDialog.destroy(); colorDialog = null })
            colorDialog.newColor.connect(setNewColor)
        } else {
            var n = Qt.createComponent("../NumericInputPanel.qml")
            numericPanel = n.createObject(skinEditor, { z: 1010, visible: true, input_text: e.value })
            numericPanel.acceptVal.connect(acceptNumericInput)
            numericPanel.cancelled.connect(cancelNumericInput)
        }
    }
    Component.onCompleted: retranslateLabels()
    Connections { target: tro; function onLanguageChanged() { skinEditor.retranslateLabels() } }

    LazyBody {
        Item {
            Rectangle { anchors.fill: parent; color: "black"; opacity: 0.5; MouseArea { anchors.fill: parent } }
            ShadowBox {
                id: panel
                anchors.fill: parent; anchors.margins: 50; shadowGrow: 12
                Text {
                    id: title
                    anchors.horizontalCenter: parent.horizontalCenter; y: 30
                    text: qsTr("UI customization") + tro.emptyStr
                    font.pixelSize: uiSkin.servicePageTitleFontSize; color: uiSkin.servicePageTitleFontColor
                }
                ListView {
                    id: list
                    objectName: "skinList"
                    anchors { top: title.bottom; topMargin: 30; left: parent.left; right: parent.right; leftMargin: 30; rightMargin: 30 }
                    // whole rows only, so no entry shows cut in half
                    height: Math.max(32, Math.floor((bar.y - 15 - y + 15) / 47) * 47 - 15)
                    clip: true; spacing: 15; boundsBehavior: Flickable.StopAtBounds
                    model: skinModel
                    delegate: Item {
                        width: list.width - 14; height: 32
                        Text { anchors.verticalCenter: parent.verticalCenter; text: model.label; font.pixelSize: 18; color: uiSkin.generalFontColor }
                        Rectangle {
                            visible: model.type === "color"
                            anchors.right: parent.right; width: 80; height: 32
                            color: model.value; border.color: "gray"; border.width: 2
                            MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); skinEditor.editEntry(index) } }
                        }
                        Text {
                            id: num
                            visible: model.type === "int"
                            anchors.right: parent.right; anchors.rightMargin: 20; anchors.verticalCenter: parent.verticalCenter
                            text: model.value; font.pixelSize: 18; font.bold: true; color: uiSkin.generalFontColor
                            MouseArea2 { anchors.fill: parent; anchors.leftMargin: -30; onClicked: { vki.aKeyWasPressed(); skinEditor.editEntry(index) } }
                        }
                    }
                }
                Rectangle {
                    anchors.left: list.right; anchors.leftMargin: -10; y: list.y + list.visibleArea.yPosition * list.height
                    width: 10; height: list.visibleArea.heightRatio * list.height; color: "gray"; radius: 4
                    visible: list.visibleArea.heightRatio < 0.98
                }
                AcceptCancelItem {
                    id: bar
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom; anchors.bottomMargin: 20
                    onUserAccepted: { skinEditor.visible = false; skinEditor.commitSkinChanges() }
                    onUserCancelled: skinEditor.visible = false
                }
            }
        }
    }
}
