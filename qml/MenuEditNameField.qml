import QtQuick 2.15
import "widgets"

// The name of a product or group in every language: the box shows the name
// of the keyboard's input language; a typed name fills the languages still empty.
Item {
    id: nf
    property var nameList: []
    property int nameLanguage: tro.languageId
    property string nameText: ""
    property alias inputName: nameInput.objectName
    property real labelWidth: width * 0.45
    width: parent ? parent.width : 300
    height: 64
    function load(names) {
        var l = []
        for (var i = 0; i < 15; ++i) l.push(names && i < names.length ? "" + names[i] : "")
        nameList = l
        nameLanguage = tro.languageId
        nameText = l[nameLanguage]
    }
    // Stores the box for `lang`; a name fills every language left empty.
    function storeName(lang) {
        var l = nameList.slice()
        l[lang] = nameText
        if (nameText.trim() !== "")
            for (var i = 0; i < l.length; ++i) if (l[i] === "") l[i] = nameText
        nameList = l
    }
    function store() { storeName(nameLanguage) }
    Connections {
        target: alphakb
        enabled: nf.visible && nameInput.activeFocus
        function onInputLanguageIdChanged() {
            nf.storeName(nf.nameLanguage)
            nf.nameLanguage = alphakb.inputLanguageId
            nf.nameText = nf.nameList[nf.nameLanguage]
        }
        function onVisibleChanged() {
            if (alphakb.visible) return
            nf.storeName(nf.nameLanguage)
            nf.nameLanguage = tro.languageId
            nf.nameText = nf.nameList[nf.nameLanguage]
            nameInput.focus = false
        }
    }
    Text {
        width: nf.labelWidth - 10; height: parent.height; verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap; maximumLineCount: 2
        fontSizeMode: Text.Fit; minimumPixelSize: 16; font.pixelSize: 20; color: uiSkin.servicePageTitleFontColor
        text: qsTr("Name") + " (" + tro.getLanguageName(nf.nameLanguage) + ")" + tro.emptyStr
    }
    Rectangle {
        x: nf.labelWidth; width: parent.width - nf.labelWidth; height: 60; anchors.verticalCenter: parent.verticalCenter
        radius: 6; color: "white"; border.width: 2; border.color: nameInput.activeFocus ? "#2060c0" : "#808080"
        TextInput {
            id: nameInput
            anchors.fill: parent; anchors.margins: 8; verticalAlignment: TextInput.AlignVCenter
            font.pixelSize: 20; color: "black"; clip: true; maximumLength: 32
            text: nf.nameText
            onTextEdited: nf.nameText = text
            Keys.onReturnPressed: alphakb.visible = false
            Keys.onEnterPressed: alphakb.visible = false
        }
        MouseArea {
            anchors.fill: parent
            onClicked: { vki.aKeyWasPressed(); nameInput.forceActiveFocus(); alphakb.kbmode = 0
                         alphakb.multilingualSupport = true; alphakb.visible = true }
        }
    }
}
