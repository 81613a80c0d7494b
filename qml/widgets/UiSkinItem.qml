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

    LazyBody { source: "UiSkinItemBody.qml" }
}
