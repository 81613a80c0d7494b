import QtQuick 2.15
import KrtUi 1.0

// The on-screen alphabetic keyboard: a letter page per input language, a
// number and symbol page, shift with caps lock, the language key, the English
// alternative, and Hangul and pinyin composition. Typed text reaches the
// focused item only as key events through vki.
Item {
    id: kb
    objectName: "keyboardAlpha"

    property int keyboard_mode: 0
    readonly property alias alphaKeysMode: alphaKeysModeState
    QtObject { id: alphaKeysModeState; property int theCase: 1 }
    property int inputLanguageId: 0
    property int inputLanguageIndex: 0
    property string inputLanguageName: ""
    property int systemLanguageId: 0
    property bool multilingualSupport: false
    property bool hangulEnabled: false
    property bool pinyinEnabled: false
    property bool altEngEnabled: false
    property string hangulInputString: ""
    property string hangulCharResult: ""
    property string pinyinInputString: ""
    property string pinyinCharResult: ""
    property bool portrait: cabinetManager.orientationPortrait
    property int keyWidth: !portrait ? 50
                          : keyboard_mode === 0 && (inputLanguageId === 10 || inputLanguageId === 11 || inputLanguageId === 14) ? 36
                          : keyboard_mode === 0 && (inputLanguageId === 5 || inputLanguageId === 6) ? 40 : 44
    property int keyHeight: 48
    property int keyLabelSize: 18
    readonly property int keySpacing: 4
    readonly property bool upperCase: alphaKeysMode.theCase !== 1
    readonly property bool composing: (hangulEnabled && hangulInputString !== "") || (pinyinEnabled && pinyinInputString !== "")
    readonly property bool engKeyShown: keyboard_mode === 0 && inputLanguageId >= 10 && inputLanguageId <= 14
    property ListModel languageList: ListModel {}
    property ListModel pinyinCandidates: ListModel {}

    readonly property var consonantKeys: ["ㅂ", "ㅈ", "ㄷ", "ㄱ", "ㅅ", "ㅃ", "ㅉ", "ㄸ", "ㄲ", "ㅆ", "ㅁ", "ㄴ", "ㅇ", "ㄹ", "ㅎ",
                                          "ㅋ", "ㅌ", "ㅊ", "ㅍ"]
    readonly property var markKeys: [",", ".", "<", ">"]

    // The layout of the shown page: name of its models in KeyboardAlphaModels.
    readonly property string letterLayout: {
        switch (inputLanguageId) {
        case 1: case 3: return "spaQwertyAlpha"
        case 2: case 4: return "fraQwertyAlpha"
        case 5: return "deuQwertyAlpha"
        case 6: return "itaQwertyAlpha"
        case 9: return "porQwertyAlpha"
        case 10: return altEngEnabled ? "rusEngQwertyAlpha" : "rusQwertyAlpha"
        case 11: return altEngEnabled ? "arabicEngQwertyAlpha" : "arabicQwertyAlpha"
        case 12: return altEngEnabled ? "korEngQwertyAlpha" : "korQwertyAlpha"
        case 13: return "zh_cnQwertyAlpha"
        case 14: return altEngEnabled ? "jpnEngQwertyAlpha" : "jpnQwertyAlpha"
        default: return "usaQwertyAlpha"
        }
    }
    function rowModel(r) {
        if (keyboard_mode !== 0)
            return r === 1 ? usaQwertyNums_r1 : r === 2 ? usaQwertyNums_r2 : r === 3 ? usaQwertyNums_r3 : null
        return models[letterLayout + "_r" + r] || null
    }
    readonly property ListModel row0: rowModel(0)
    readonly property ListModel row1: rowModel(1)
    readonly property ListModel row2: rowModel(2)
    readonly property ListModel row3: rowModel(3)
    readonly property int spaceUnits: (row1 ? row1.count : 10) - 5 - (engKeyShown ? 1 : 0)

    function unitsWidth(n) { return n * keyWidth + (n - 1) * keySpacing }
    function type(code) { vki.generateKeyInput(code, 0) }

    function clearComposition() {
        hangulInputString = ""; hangulCharResult = ""
        pinyinInputString = ""; pinyinCharResult = ""
        pinyinCandidates.clear()
    }
    function applyCompositionRule() {
        var letters = keyboard_mode === 0 && !altEngEnabled
        hangulEnabled = letters && inputLanguageId === 12
        pinyinEnabled = letters && inputLanguageId === 13
    }

    // Hangul: the typed jamo of one syllable in the buffer, its composition on the preview key.
    function createHangulCharInput(k) {
        var buf = hangulInputString
        var candidate = buf + k
        var result = vki.getHangulChar(candidate)
        if (result === k && buf !== "") {
            var last = buf.charAt(buf.length - 1)
            if (consonantKeys.indexOf(k) >= 0) {
                type(vki.getHangulChar(buf))
                buf = k
            } else if (consonantKeys.indexOf(last) >= 0 && markKeys.indexOf(k) < 0) {
                // The vowel takes the consonant into the next syllable.
                buf = buf.slice(0, -1)
                if (buf !== "") type(vki.getHangulChar(buf))
                buf = last + k
            } else {
                // A mark never takes a consonant: the syllable so far is typed first.
                type(vki.getHangulChar(buf))
                buf = k
            }
            hangulInputString = buf
            result = vki.getHangulChar(buf)
        } else {
            hangulInputString = candidate
        }
        hangulCharResult = result
    }

    // Pinyin: letters that lead to no candidate are ignored once something is typed.
    function createPinyinCharList(k) {
        var candidate = pinyinInputString + k.toLowerCase()
        var result = vki.getPinyinChar(candidate)
        if (result === "" && pinyinInputString !== "")
            result = vki.getPinyinChar(pinyinInputString)
        else
            pinyinInputString = candidate
        if (pinyinInputString === "") result = ""
        pinyinCharResult = result
        pinyinCandidates.clear()
        for (var i = 0; i < result.length; ++i)
            pinyinCandidates.append({ character: result.charAt(i) })
        pinyinListView.positionViewAtBeginning()
    }

    function keyTapped(code, row) {
        if (row !== 0 && (hangulEnabled || pinyinEnabled)) {
            if (hangulEnabled) createHangulCharInput(code)
            else createPinyinCharList(code)
            vki.aKeyWasPressed()
        } else if (code !== "") {
            type(code)
        } else {
            vki.aKeyWasPressed()
        }
    }
    function shiftTapped() {
        var running = capsLockTimer.running
        var c = alphaKeysMode.theCase
        alphaKeysMode.theCase = c === 1 ? (running ? 3 : 2) : c === 2 ? (running ? 3 : 1) : 1
        capsLockTimer.restart()
    }
    // On the older board a key that types nothing while composing still clicks.
    function silentKeyClick() { if (cabinetManager.olderBoard) type("") }
    function backTapped() {
        if (hangulEnabled && hangulInputString !== "") {
            hangulInputString = hangulInputString.slice(0, -1)
            if (hangulInputString !== "") createHangulCharInput("")
            else clearComposition()
            silentKeyClick()
        } else if (pinyinEnabled && pinyinInputString !== "") {
            pinyinInputString = pinyinInputString.slice(0, -1)
            if (pinyinInputString !== "") createPinyinCharList("")
            else clearComposition()
            silentKeyClick()
        } else {
            type("_back")
        }
    }
    // Space and return type the pending syllable, drop the pending pinyin.
    function endKeyTapped(code) {
        if (hangulEnabled && hangulInputString !== "") {
            type(hangulCharResult)
            clearComposition()
        } else if (pinyinEnabled && pinyinInputString !== "") {
            silentKeyClick()
            clearComposition()
        } else {
            type(code)
        }
    }
    function pageTapped() {
        vki.aKeyWasPressed()
        keyboard_mode = keyboard_mode === 0 ? 1 : 0
        clearComposition()
        applyCompositionRule()
    }
    function languageTapped() {
        if (!multilingualSupport || languageList.count === 0) return
        var i = (inputLanguageIndex + 1) % languageList.count
        setInputLanguage(i)
        altEngEnabled = false
        clearComposition()
        applyCompositionRule()
        setInputLangTimer.restart()
    }
    function engTapped() {
        vki.aKeyWasPressed()
        altEngEnabled = !altEngEnabled
        clearComposition()
        applyCompositionRule()
    }
    function setInputLanguage(i) {
        var e = languageList.get(i)
        inputLanguageIndex = i
        inputLanguageName = e.languageName
        inputLanguageId = e.languageId
    }
    function loadLanguagesList() {
        systemLanguageId = tro.getLanguage()
        languageList.clear()
        var n = tro.getNumOfUsedLanguages()
        var current = -1
        for (var id = 0; id < n; ++id) {
            if (!configManager.getIsLanguageUsed(id)) continue
            if (id === systemLanguageId) current = languageList.count
            languageList.append({ languageId: id, languageName: tro.getLanguageName(id) })
        }
        // Nothing marked as used: the current language stands alone.
        if (languageList.count === 0 && systemLanguageId >= 0 && systemLanguageId < n) {
            languageList.append({ languageId: systemLanguageId, languageName: tro.getLanguageName(systemLanguageId) })
            current = 0
        }
        if (languageList.count > 0) {
            setInputLanguage(current >= 0 ? current : 0)
        } else {
            inputLanguageIndex = 0; inputLanguageName = ""; inputLanguageId = 0
        }
    }
    function shown() {
        alphaKeysMode.theCase = 1
        keyboard_mode = 0
        altEngEnabled = false
        clearComposition()
        if (multilingualSupport) {
            loadLanguagesList()
        } else {
            inputLanguageIndex = 0; inputLanguageName = ""; inputLanguageId = 0
        }
        applyCompositionRule()
    }
    function hidden() {
        setInputLangTimer.stop()
        if (multilingualSupport) tro.setLanguage(systemLanguageId)
        multilingualSupport = false
        languageList.clear()
        clearComposition()
    }

    Connections {
        target: vki
        function onAKeyWasPressed() { if (kb.alphaKeysMode.theCase === 2) kb.alphaKeysMode.theCase = 1 }
    }
    ShellTimer { id: capsLockTimer; objectName: "capsLockTimer"; interval: 400 }
    ShellTimer { id: setInputLangTimer; objectName: "setInputLangTimer"; interval: 800
                 onTriggered: tro.setLanguage(kb.inputLanguageId) }

    KeyboardAlphaModels { id: models }
    // The number and symbol page, the same for every language.
    readonly property ListModel usaQwertyNums_r1: ListModel {
        ListElement { lower: "1"; upper: "!"; lowerCode: "1"; upperCode: "!"; h: 1; w: 1 }
        ListElement { lower: "2"; upper: "@"; lowerCode: "2"; upperCode: "@"; h: 1; w: 1 }
        ListElement { lower: "3"; upper: "#"; lowerCode: "3"; upperCode: "#"; h: 1; w: 1 }
        ListElement { lower: "4"; upper: "$"; lowerCode: "4"; upperCode: "$"; h: 1; w: 1 }
        ListElement { lower: "5"; upper: "%"; lowerCode: "5"; upperCode: "%"; h: 1; w: 1 }
        ListElement { lower: "6"; upper: "^"; lowerCode: "6"; upperCode: "^"; h: 1; w: 1 }
        ListElement { lower: "7"; upper: "&"; lowerCode: "7"; upperCode: "&"; h: 1; w: 1 }
        ListElement { lower: "8"; upper: "*"; lowerCode: "8"; upperCode: "*"; h: 1; w: 1 }
        ListElement { lower: "9"; upper: "("; lowerCode: "9"; upperCode: "("; h: 1; w: 1 }
        ListElement { lower: "0"; upper: ")"; lowerCode: "0"; upperCode: ")"; h: 1; w: 1 }
    }
    readonly property ListModel usaQwertyNums_r2: ListModel {
        ListElement { lower: "["; upper: "{"; lowerCode: "["; upperCode: "{"; h: 1; w: 1 }
        ListElement { lower: "]"; upper: "}"; lowerCode: "]"; upperCode: "}"; h: 1; w: 1 }
        ListElement { lower: "_"; upper: "-"; lowerCode: "_"; upperCode: "-"; h: 1; w: 1 }
        ListElement { lower: "/"; upper: "?"; lowerCode: "/"; upperCode: "?"; h: 1; w: 1 }
        ListElement { lower: "`"; upper: "~"; lowerCode: "`"; upperCode: "~"; h: 1; w: 1 }
        ListElement { lower: "-"; upper: "_"; lowerCode: "-"; upperCode: "_"; h: 1; w: 1 }
        ListElement { lower: "="; upper: "+"; lowerCode: "="; upperCode: "+"; h: 1; w: 1 }
        ListElement { lower: ";"; upper: ":"; lowerCode: ";"; upperCode: ":"; h: 1; w: 1 }
        ListElement { lower: "'"; upper: "\""; lowerCode: "'"; upperCode: "\""; h: 1; w: 1 }
    }
    readonly property ListModel usaQwertyNums_r3: ListModel {
        ListElement { lower: "!"; upper: ""; lowerCode: "!"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "@"; upper: ""; lowerCode: "@"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "("; upper: ""; lowerCode: "("; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ")"; upper: ""; lowerCode: ")"; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: "\\"; upper: "|"; lowerCode: "\\"; upperCode: "|"; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ""; upper: ""; lowerCode: ""; upperCode: ""; h: 1; w: 1 }
        ListElement { lower: ","; upper: ","; lowerCode: ","; upperCode: ","; h: 1; w: 1 }
        ListElement { lower: "."; upper: "."; lowerCode: "."; upperCode: "."; h: 1; w: 1 }
    }

    width: Math.max(unitsWidth(row0 ? row0.count : 0), unitsWidth(row1 ? row1.count : 0),
                    unitsWidth((row2 ? row2.count : 0) + 1), unitsWidth((row3 ? row3.count : 0) + 1))
    height: rows.implicitHeight

    component Key: NumericKeyboardButton {
        width: kb.keyWidth; height: kb.keyHeight
        radius: 4
        marginExtension: 2
        labelSize: kb.keyLabelSize
        reportVki: false
    }
    component ImageKey: Key {
        id: ik
        property string image: ""
        property string pressedImage: ""
        Image {
            anchors.centerIn: parent
            source: ik.pressed && ik.pressedImage !== "" ? ik.pressedImage : ik.image
            sourceSize.height: ik.height * 0.6
        }
    }
    component LetterRow: Row {
        id: lr
        property ListModel keys: null
        property int rowIndex: 1
        spacing: kb.keySpacing
        Repeater {
            model: lr.keys
            Key {
                objectName: "key_" + lr.rowIndex + "_" + index
                width: kb.unitsWidth(model.w); height: model.h * kb.keyHeight + (model.h - 1) * kb.keySpacing
                label: kb.upperCase ? model.upper : model.lower
                property string code: kb.upperCase ? model.upperCode : model.lowerCode
                onClicked: kb.keyTapped(code, lr.rowIndex)
            }
        }
    }

    Column {
        id: rows
        objectName: "rowsColumn"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: kb.keySpacing
        Column {
            id: pinyinRow
            objectName: "pinyinRow"
            visible: kb.pinyinEnabled && kb.pinyinInputString !== ""
            anchors.horizontalCenter: parent.horizontalCenter
            // The arrows say more candidates lie that way; they stand beside the list, never on a candidate.
            Item {
                width: kb.width - kb.keyWidth; height: kb.keyHeight
                ListView {
                    id: pinyinListView
                    objectName: "pinyinListView"
                    x: 26
                    width: parent.width - 52; height: kb.keyHeight
                    orientation: ListView.Horizontal
                    spacing: kb.keySpacing
                    clip: true
                    snapMode: ListView.SnapOneItem
                    boundsBehavior: Flickable.StopAtBounds
                    model: kb.pinyinCandidates
                    delegate: Key {
                        objectName: "candidate_" + index
                        label: model.character
                        onClicked: { kb.type(model.character); kb.clearComposition() }
                    }
                }
                Image { objectName: "pinyinMoreRight"; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                        visible: !pinyinListView.atXEnd; source: "../images/trayGroupRight.svg"; sourceSize.height: 24 }
                Image { objectName: "pinyinMoreLeft"; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter
                        visible: !pinyinListView.atXBeginning; source: "../images/trayGroupLeft.svg"; sourceSize.height: 24 }
            }
            Text {
                objectName: "pinyinTyped"
                x: 2
                height: 20
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
                color: uiSkin.keyboardButtonTextColor
                text: kb.pinyinInputString
            }
        }
        Key {
            id: hangulRectangleButton
            objectName: "hangulRectangleButton"
            visible: kb.hangulEnabled && kb.hangulInputString !== ""
            label: kb.hangulCharResult
            onClicked: { kb.type(kb.hangulCharResult); kb.clearComposition() }
        }
        LetterRow { objectName: "row0"; keys: kb.row0; rowIndex: 0; visible: kb.row0 !== null
                    anchors.horizontalCenter: parent.horizontalCenter }
        LetterRow { objectName: "row1"; keys: kb.row1; rowIndex: 1; anchors.horizontalCenter: parent.horizontalCenter }
        Row {
            objectName: "row2WithBack"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: kb.keySpacing
            LetterRow { objectName: "row2"; keys: kb.row2; rowIndex: 2 }
            ImageKey { objectName: "backKey"; image: "images/keyboard/backspace_symbol.svg"
                       pressedImage: "images/keyboard/backspace_symbol_pressed.svg"; onClicked: kb.backTapped() }
        }
        Row {
            objectName: "row3WithShift"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: kb.keySpacing
            ImageKey {
                objectName: "shiftKey"
                image: kb.alphaKeysMode.theCase === 3 ? "images/keyboard/shiftKey_symbol_capslock.svg"
                     : kb.alphaKeysMode.theCase === 2 ? "images/keyboard/shiftKey_symbol_shifted.svg"
                     : "images/keyboard/shiftKey_symbol.svg"
                pressedImage: "images/keyboard/shiftKey_symbol_pressed.svg"
                onClicked: kb.shiftTapped()
            }
            LetterRow { objectName: "row3"; keys: kb.row3; rowIndex: 3 }
        }
        Row {
            objectName: "bottomRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: kb.keySpacing
            Key { objectName: "pageKey"; label: "1#"; onClicked: kb.pageTapped() }
            Key {
                id: inputLangKey
                objectName: "inputLangKey"
                enabled: kb.multilingualSupport
                opacity: enabled ? 1.0 : 0.5
                onClicked: kb.languageTapped()
                Image {
                    anchors.centerIn: parent
                    visible: kb.multilingualSupport
                    source: "images/keyboard/kbLanguageSwitchBlack.svg"
                    sourceSize.width: kb.keyWidth - 10
                }
            }
            Key {
                id: altEngButton
                objectName: "altEngButton"
                visible: kb.engKeyShown
                label: "EN"
                color: kb.altEngEnabled ? Qt.darker(uiSkin.keyboardButtonColor, 1.5) : uiSkin.keyboardButtonColor
                onClicked: kb.engTapped()
            }
            Key {
                objectName: "spaceKey"
                width: kb.unitsWidth(kb.spaceUnits)
                label: kb.multilingualSupport ? kb.inputLanguageName : ""
                onClicked: kb.endKeyTapped("_space")
            }
            ImageKey { objectName: "leftKey"; reportVki: true; keycode: "_leftArrow"
                       image: "images/keyboard/leftKey_symbol.svg"; pressedImage: "images/keyboard/leftKey_symbol_pressed.svg" }
            ImageKey { objectName: "rightKey"; reportVki: true; keycode: "_rightArrow"
                       image: "images/keyboard/rightKey_symbol.svg"; pressedImage: "images/keyboard/rightKey_symbol_pressed.svg" }
            ImageKey { objectName: "returnKey"; image: "images/keyboard/returnKey_symbol.svg"
                       pressedImage: "images/keyboard/returnKey_symbol_pressed.svg"; onClicked: kb.endKeyTapped("_return") }
        }
    }
}
