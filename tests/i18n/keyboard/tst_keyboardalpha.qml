import QtQuick 2.15
import QtTest 1.15
import "qrc:/qml"
import "qrc:/qml/widgets"

// The alphabetic keyboard driven by key-sequence tables: layouts, shift and
// caps lock, Hangul preview, pinyin candidates, the language and EN keys.
Item {
    id: root
    width: 800; height: 800
    UiSkin { id: uiSkin }
    Component { id: panelComp; KeyboardAlphaPanel { } }
    SignalSpy { id: clicks; target: vki; signalName: "aKeyWasPressed" }

    TestCase {
        id: tc
        name: "KeyboardAlpha"
        when: windowShown
        property var panel: null
        property var kb: null
        readonly property int eng: 1
        readonly property int deu: 1 << 5
        readonly property int kor: 1 << 12
        readonly property int zh: 1 << 13

        function init() {
            vki.composer = realVki
            cabinetManager.orientationPortrait = false
        }
        // Shows a fresh keyboard; o.lang is the interface language, o.used the used mask.
        function open(o) {
            cabinetManager.orientationPortrait = !!o.portrait
            tro.languageId = o.lang !== undefined ? o.lang : 0
            configManager.usedLanguages = o.used !== undefined ? o.used : eng
            panel = createTemporaryObject(panelComp, root)
            panel.multilingualSupport = !!o.multi
            panel.visible = true
            kb = findChild(panel, "keyboardAlpha")
            tro.reset(); vki.reset(); clicks.clear()
        }
        function typed() {
            var t = []
            for (var i = 0; i < vki.calls.length; ++i)
                if (vki.calls[i].name === "generateKeyInput") t.push(vki.calls[i].args[0])
            return t
        }
        function letterKeys() {
            var keys = []
            for (var r = 0; r <= 3; ++r)
                for (var i = 0; ; ++i) {
                    var k = findChild(kb, "key_" + r + "_" + i)
                    if (!k) break
                    if (k.visible) keys.push(k)
                }
            return keys
        }
        function keyLabelled(label) {
            var keys = letterKeys()
            for (var i = 0; i < keys.length; ++i) if (keys[i].label === label) return keys[i]
            return null
        }
        readonly property var named: ({ SHIFT: "shiftKey", BACK: "backKey", SPACE: "spaceKey", RET: "returnKey",
                                        PAGE: "pageKey", LANG: "inputLangKey", EN: "altEngButton", LEFT: "leftKey",
                                        PREVIEW: "hangulRectangleButton", CAND0: "candidate_0" })
        // A key by label or name; a number moves the test clock; CLICK is
        // another keypad's key click.
        function press(k) {
            if (typeof k === "number") { testClock.advance(k); return }
            if (k === "CLICK") { vki.aKeyWasPressed(); return }
            layout()
            var item = named[k] ? findChild(kb, named[k]) : keyLabelled(k)
            verify(item !== null && item.visible, "no key " + k)
            mouseClick(item)
        }
        // Positioners place their keys at the next frame; place them now.
        function layout() {
            var names = ["row0", "row1", "row2", "row3", "row2WithBack", "row3WithShift", "bottomRow", "pinyinRow", "rowsColumn"]
            for (var i = 0; i < names.length; ++i) findChild(kb, names[i]).forceLayout()
        }
        function pressAll(keys) { for (var i = 0; i < keys.length; ++i) press(keys[i]) }

        // Rows with a board run on that board only; a key that types nothing
        // while composing clicks through an empty key press on the older one.
        function test_sequences_data() {
            var board = cabinetManager.olderBoard ? "older" : "new"
            return sequenceRows().filter(function(r) { return r.board === undefined || r.board === board })
        }
        function sequenceRows() {
            var ko = { multi: true, used: eng | kor, lang: 12 }
            var cn = { multi: true, used: eng | zh, lang: 13 }
            var en = {}
            return [
                { tag: "shift types one capital", open: en, keys: ["SHIFT", "A", "a"], typed: ["A", "a"], theCase: 1, clicks: 2 },
                { tag: "two shifts within 400 ms lock", open: en, keys: ["SHIFT", 399, "SHIFT", "A", "A"], typed: ["A", "A"], theCase: 3 },
                { tag: "third shift unlocks", open: en, keys: ["SHIFT", "SHIFT", "SHIFT", "a"], typed: ["a"], theCase: 1 },
                { tag: "late second shift back to lower", open: en, keys: ["SHIFT", 400, "SHIFT"], typed: [], theCase: 1, clicks: 0 },
                { tag: "late shift from lower", open: en, keys: ["SHIFT", "SHIFT", "SHIFT", 400, "SHIFT"], typed: [], theCase: 2 },
                { tag: "keypad click ends upper case", open: en, keys: ["SHIFT", "CLICK"], typed: [], theCase: 1 },
                { tag: "shifted blank only clicks", open: { multi: true, used: 1 << 14, lang: 14 }, keys: ["SHIFT", ""],
                  typed: [], theCase: 1, clicks: 1 },
                { tag: "arrows and return", open: en, keys: ["LEFT", "RET", "SPACE", "BACK"], typed: ["_leftArrow", "_return", "_space", "_back"] },
                { tag: "symbols", open: en, keys: ["PAGE", "1", "SHIFT", "!"], typed: ["1", "!"], clicks: 3 },

                { tag: "ko ga", open: ko, keys: ["ㄱ", "ㅏ"], typed: [], preview: "가", clicks: 2 },
                { tag: "ko gan", open: ko, keys: ["ㄱ", "ㅏ", "ㄴ"], typed: [], preview: "간" },
                { tag: "ko vowel takes the consonant", open: ko, keys: ["ㄱ", "ㅏ", "ㄴ", "ㅏ"], typed: ["가"], preview: "나" },
                { tag: "ko space types the syllable", open: ko, keys: ["ㄱ", "ㅏ", "ㄴ", "ㅏ", "SPACE"], typed: ["가", "나"], preview: "" },
                { tag: "ko second space", open: ko, keys: ["ㄱ", "ㅏ", "ㄴ", "ㅏ", "SPACE", "SPACE"], typed: ["가", "나", "_space"] },
                { tag: "ko two consonants", open: ko, keys: ["ㄱ", "ㄴ"], typed: ["ㄱ"], preview: "ㄴ" },
                { tag: "ko two vowels", open: ko, keys: ["ㅏ", "ㅏ"], typed: ["ㅏ"], preview: "ㅏ" },
                { tag: "ko compound vowel", open: ko, keys: ["ㄱ", "ㅗ", "ㅏ"], typed: [], preview: "과" },
                { tag: "ko compound final then vowel", open: ko, keys: ["ㄷ", "ㅏ", "ㄹ", "ㄱ", "ㅏ"], typed: ["달"], preview: "가" },
                { tag: "ko backspace", board: "new", open: ko, keys: ["ㄱ", "ㅏ", "ㄴ", "BACK"], typed: [], preview: "가", clicks: 3 },
                { tag: "ko backspace", board: "older", open: ko, keys: ["ㄱ", "ㅏ", "ㄴ", "BACK"], typed: [""], preview: "가", clicks: 4 },
                { tag: "ko backspace to empty", board: "new", open: ko, keys: ["ㄱ", "BACK", "BACK"], typed: ["_back"], preview: "" },
                { tag: "ko backspace to empty", board: "older", open: ko, keys: ["ㄱ", "BACK", "BACK"], typed: ["", "_back"], preview: "" },
                { tag: "ko return types the syllable", open: ko, keys: ["ㄱ", "ㅏ", "RET"], typed: ["가"], preview: "" },
                { tag: "ko preview key", open: ko, keys: ["ㅎ", "ㅏ", "ㄴ", "PREVIEW"], typed: ["한"], preview: "" },
                { tag: "ko doubled on shift", open: ko, keys: ["SHIFT", "ㅃ", "ㅏ"], typed: [], preview: "빠", theCase: 1 },
                { tag: "ko shifted vowel", open: ko, keys: ["ㄱ", "SHIFT", "ㅒ", "SHIFT"], typed: [], preview: "걔" },
                { tag: "ko full stop after a consonant", open: ko, keys: ["ㄱ", "ㅏ", "ㄱ", "."], typed: ["각"], preview: "." },
                { tag: "ko full stop after a vowel", open: ko, keys: ["ㄱ", "ㅏ", ".", "SPACE"], typed: ["가", "."] },
                { tag: "ko page key drops the syllable", open: ko, keys: ["ㄱ", "ㅏ", "PAGE", "1"], typed: ["1"], preview: "" },
                { tag: "ko symbols never compose", open: ko, keys: ["PAGE", "PAGE", "PAGE", ","], typed: [","] },
                { tag: "ko english alternative", open: ko, keys: ["ㄱ", "EN", "k", "EN", "ㄱ", "ㅏ"], typed: ["k"], preview: "가" },
                { tag: "ko arrows leave the syllable", open: ko, keys: ["ㄱ", "ㅏ", "LEFT"], typed: ["_leftArrow"], preview: "가" },

                { tag: "zh candidates", open: cn, keys: ["n", "i"], typed: [], pinyin: "ni", cands: realVki.getPinyinChar("ni") },
                { tag: "zh tap a candidate", open: cn, keys: ["n", "i", "CAND0"], typed: [realVki.getPinyinChar("ni").charAt(0)], pinyin: "" },
                { tag: "zh dead letter ignored", open: cn, keys: ["n", "i", "x"], typed: [], pinyin: "ni", cands: realVki.getPinyinChar("ni") },
                { tag: "zh space drops", board: "new", open: cn, keys: ["n", "i", "SPACE"], typed: [], pinyin: "", clicks: 2 },
                { tag: "zh space drops", board: "older", open: cn, keys: ["n", "i", "SPACE"], typed: [""], pinyin: "", clicks: 3 },
                { tag: "zh return drops", board: "new", open: cn, keys: ["n", "i", "RET"], typed: [], pinyin: "", clicks: 2 },
                { tag: "zh return drops", board: "older", open: cn, keys: ["n", "i", "RET"], typed: [""], pinyin: "", clicks: 3 },
                { tag: "zh space with nothing pending", open: cn, keys: ["SPACE"], typed: ["_space"], clicks: 1 },
                { tag: "zh shifted letter lowered", open: cn, keys: ["SHIFT", "S"], typed: [], pinyin: "s" },
                { tag: "zh first letter without candidates", open: cn, keys: ["v", "a"], typed: [], pinyin: "v", cands: "" },
                { tag: "zh backspace removes it", board: "new", open: cn, keys: ["v", "BACK"], typed: [], pinyin: "", clicks: 1 },
                { tag: "zh backspace removes it", board: "older", open: cn, keys: ["v", "BACK"], typed: [""], pinyin: "", clicks: 2 },
                { tag: "zh backspace shorter pinyin", board: "new", open: cn, keys: ["z", "h", "u", "BACK"], typed: [], pinyin: "zh",
                  cands: realVki.getPinyinChar("zh"), clicks: 3 },
                { tag: "zh backspace shorter pinyin", board: "older", open: cn, keys: ["z", "h", "u", "BACK"], typed: [""], pinyin: "zh",
                  cands: realVki.getPinyinChar("zh"), clicks: 4 },
                { tag: "zh english alternative types", open: cn, keys: ["n", "EN", "n"], typed: ["n"], pinyin: "" },
                { tag: "zh empty backspace types", open: cn, keys: ["BACK"], typed: ["_back"] },
            ]
        }
        function test_sequences(data) {
            open(data.open)
            pressAll(data.keys)
            compare(typed(), data.typed)
            if (data.preview !== undefined) {
                compare(kb.hangulCharResult, data.preview)
                var prev = findChild(kb, "hangulRectangleButton")
                compare(prev.visible, data.preview !== "")
                if (data.preview !== "") compare(prev.label, data.preview)
            }
            if (data.pinyin !== undefined) {
                compare(kb.pinyinInputString, data.pinyin)
                compare(findChild(kb, "pinyinRow").visible, data.pinyin !== "")
                compare(findChild(kb, "pinyinTyped").text, data.pinyin)
            }
            if (data.cands !== undefined) {
                var list = findChild(kb, "pinyinListView")
                compare(list.count, data.cands.length)
                compare(kb.pinyinCharResult, data.cands)
                if (data.cands.length > 0) compare(list.model.get(0).character, data.cands.charAt(0))
            }
            if (data.theCase !== undefined) compare(kb.alphaKeysMode.theCase, data.theCase)
            if (data.clicks !== undefined) compare(clicks.count, data.clicks)
        }

        // Every layout typed key by key, in lower case and under caps lock.
        function test_layouts_data() {
            var engL = "qwertyuiopasdfghjklzxcvbnm,.", engU = "QWERTYUIOPASDFGHJKLZXCVBNM<>"
            return [
                { tag: "English", lang: 0, rows: [0, 10, 9, 9], lower: engL, upper: engU, kw: 44 },
                { tag: "Dutch", lang: 7, rows: [0, 10, 9, 9], lower: engL, upper: engU, kw: 44 },
                { tag: "Polish", lang: 8, rows: [0, 10, 9, 9], lower: engL, upper: engU, kw: 44 },
                { tag: "Spanish", lang: 1, rows: [0, 10, 9, 9], lower: "qwertyuiopasdfghjklzxcvbnmñç",
                  upper: "QWERTYUIOPASDFGHJKLZXCVBNMÑÇ", kw: 44 },
                { tag: "Mexican Spanish", lang: 3, rows: [0, 10, 9, 9], lower: "qwertyuiopasdfghjklzxcvbnmñç",
                  upper: "QWERTYUIOPASDFGHJKLZXCVBNMÑÇ", kw: 44 },
                { tag: "Portuguese", lang: 9, rows: [0, 10, 9, 9], lower: "qwertyuiopasdfghjklzxcvbnmç.",
                  upper: "QWERTYUIOPASDFGHJKLZXCVBNMÇ>", kw: 44 },
                { tag: "French", lang: 2, rows: [0, 10, 9, 9], lower: "azertyuiopqsdfghjklwxcvbnmù.",
                  upper: "AZERTYUIOPQSDFGHJKLWXCVBNMù>", kw: 44 },
                { tag: "Canadian French", lang: 4, rows: [0, 10, 9, 9], lower: "azertyuiopqsdfghjklwxcvbnmù.",
                  upper: "AZERTYUIOPQSDFGHJKLWXCVBNMù>", kw: 44 },
                { tag: "German", lang: 5, rows: [0, 11, 10, 10], lower: "qwertzuiopüasdfghjklöyxcvbnmä,ß",
                  upper: "QWERTZUIOPÜASDFGHJKLÖYXCVBNMÄ<>", kw: 40 },
                { tag: "Italian", lang: 6, rows: [0, 11, 10, 9], lower: "qwertyuiopèasdfghjklòzxcvbnmàù",
                  upper: "QWERTYUIOPéASDFGHJKLçZXCVBNMàù", kw: 40 },
                { tag: "Russian", lang: 10, rows: [0, 12, 11, 11], lower: "йцукенгшщзхъфывапролджэячсмитьбюё.",
                  upper: "ЙЦУКЕНГШЩЗХЪФЫВАПРОЛДЖЭЯЧСМИТЬБЮЁ,", kw: 36 },
                { tag: "Russian EN", lang: 10, alt: true, rows: [0, 12, 11, 11], lower: engL, upper: engU, kw: 36 },
                { tag: "Arabic", lang: 11, rows: [0, 12, 11, 11], lower: "ضصثقفغعهخحجدشسيبلاتنمكطئءؤرلاىةوزظذ",
                  upper: "\u064E\u064B\u064F\u064Cإ\u0650\u064Dلأأ،\u0652لآآ\u0651", kw: 36 },
                { tag: "Arabic EN", lang: 11, alt: true, rows: [0, 12, 11, 11], lower: engL, upper: engU, kw: 36 },
                { tag: "Korean", lang: 12, rows: [0, 10, 9, 9], labels: true, lower: "ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔㅁㄴㅇㄹㅎㅗㅓㅏㅣㅋㅌㅊㅍㅠㅜㅡ,.",
                  upper: "ㅃㅉㄸㄲㅆㅒㅖ<>", kw: 44 },
                { tag: "Korean EN", lang: 12, alt: true, rows: [0, 10, 9, 9], lower: engL, upper: engU, kw: 44 },
                { tag: "Chinese", lang: 13, rows: [0, 10, 9, 9], labels: true, lower: engL, upper: engU, kw: 44 },
                { tag: "Chinese EN", lang: 13, alt: true, rows: [0, 10, 9, 9], lower: engL, upper: engU, kw: 44 },
                { tag: "Japanese", lang: 14, rows: [12, 12, 11, 11],
                  lower: "ろぬふあうえおやゆよわほたていすかんなにらせむへちとしはきくまのりれけむつさそひこみもねるめ",
                  upper: "ぁぅぇぉゃゅょをーぃっ゛゜「」", kw: 36 },
                { tag: "Japanese EN", lang: 14, alt: true, rows: [0, 12, 11, 11], lower: engL, upper: engU, kw: 36 },
                { tag: "symbols", lang: 0, page: true, rows: [0, 10, 9, 9], lower: "1234567890[]_/`-=;'!@()\\,.",
                  upper: "!@#$%^&*(){}-?~_+:\"|,.", kw: 44 },
                { tag: "Russian symbols", lang: 10, page: true, rows: [0, 10, 9, 9], lower: "1234567890[]_/`-=;'!@()\\,.",
                  upper: "!@#$%^&*(){}-?~_+:\"|,.", kw: 44 },
            ]
        }
        function rowCounts() {
            var n = []
            for (var r = 0; r <= 3; ++r) {
                var c = 0
                while (findChild(kb, "key_" + r + "_" + c)) ++c
                n.push(r === 0 && !findChild(kb, "row0").visible ? 0 : c)
            }
            return n
        }
        function typeAll() {
            layout()
            var keys = letterKeys(), labels = ""
            for (var i = 0; i < keys.length; ++i) { labels += keys[i].label; mouseClick(keys[i]) }
            return labels
        }
        function test_layouts(data) {
            for (var portrait = 0; portrait < 2; ++portrait) {
                open({ multi: true, used: 1 << data.lang, lang: data.lang, portrait: portrait === 1 })
                if (data.alt) press("EN")
                if (data.page) press("PAGE")
                layout()
                vki.reset()
                compare(rowCounts(), data.rows)
                compare(kb.keyWidth, portrait ? data.kw : 50)
                var row1 = findChild(kb, "row1"), bottom = findChild(kb, "bottomRow")
                compare(row1.width, data.rows[1] * kb.keyWidth + (data.rows[1] - 1) * 4)
                compare(bottom.width, row1.width, "bottom row as wide as row 1")
                compare(findChild(kb, "altEngButton").visible, data.lang >= 10 && !data.page)
                compare(kb.width, row1.width, "as wide as its widest row")
                var lower = typeAll()
                press("SHIFT"); press("SHIFT")
                var upper = typeAll()
                if (data.labels) {
                    compare(lower, data.lower)
                    compare(upper, data.upper)
                    verify(kb.hangulEnabled || kb.pinyinEnabled)
                } else {
                    compare(typed().join(""), data.lower + data.upper)
                    verify(!kb.hangulEnabled && !kb.pinyinEnabled)
                }
            }
        }

        function test_language_key() {
            open({ multi: true, used: eng | deu | kor, lang: 5 })
            compare(kb.inputLanguageId, 5)
            compare(kb.inputLanguageIndex, 1)
            compare(findChild(kb, "spaceKey").label, "Deutsch")
            press("LANG")
            compare(kb.inputLanguageId, 12)
            compare(kb.inputLanguageName, "한국어")
            verify(kb.hangulEnabled)
            compare(clicks.count, 0, "the language key does not click")
            press(799)
            compare(tro.count("setLanguage"), 0)
            press(1)
            compare(tro.last("setLanguage"), [12])
            press("LANG")
            compare(kb.inputLanguageId, 0, "last entry wraps to the first")
            press(800)
            compare(tro.last("setLanguage"), [0])
            panel.visible = false
            compare(tro.last("setLanguage"), [5], "hiding restores the language")
            verify(!panel.multilingualSupport)
        }
        function test_hide_cancels_switch() {
            open({ multi: true, used: eng | deu, lang: 0 })
            press("LANG")
            press(500)
            panel.visible = false
            press(1000)
            compare(tro.count("setLanguage"), 1)
            compare(tro.last("setLanguage"), [0])
        }
        function test_language_list_data() {
            return [
                { tag: "one used language", used: deu, lang: 5, first: 5, after: 5 },
                { tag: "current not used", used: eng | zh, lang: 5, first: 0, after: 13 },
                { tag: "opens composing", used: eng | zh, lang: 13, first: 13, after: 0 },
                { tag: "none used", used: 0, lang: 6, first: 6, after: 6 },
            ]
        }
        function test_language_list(data) {
            open({ multi: true, used: data.used, lang: data.lang })
            compare(kb.inputLanguageId, data.first)
            compare(kb.pinyinEnabled, data.first === 13)
            press("LANG")
            compare(kb.inputLanguageId, data.after)
        }
        function test_without_multilingual() {
            open({ used: kor, lang: 12 })
            compare(kb.inputLanguageId, 0)
            verify(!kb.hangulEnabled)
            var lang = findChild(kb, "inputLangKey")
            verify(!lang.enabled)
            compare(lang.opacity, 0.5)
            compare(findChild(kb, "spaceKey").label, "")
            press("LANG")
            compare(kb.inputLanguageId, 0)
        }
        function test_show_resets() {
            open({ multi: true, used: eng | kor, lang: 12 })
            pressAll(["ㄱ", "SHIFT", "SHIFT", "EN"])
            panel.visible = false
            panel.multilingualSupport = true
            panel.visible = true
            compare(kb.alphaKeysMode.theCase, 1)
            compare(kb.hangulInputString, "")
            verify(!kb.altEngEnabled)
            verify(kb.hangulEnabled)
            compare(kb.keyboard_mode, 0)
        }
        function test_panel_geometry_data() {
            return [ { tag: "landscape", portrait: false, w: 800, h: 480, offset: 0 },
                     { tag: "portrait", portrait: true, w: 480, h: 800, offset: 115 } ]
        }
        function test_panel_geometry(data) {
            open({ multi: true, used: eng | kor, lang: 12, portrait: data.portrait })
            layout()
            compare(panel.width, data.w)
            compare(panel.height, data.h)
            var area = findChild(panel, "keyboardArea")
            compare(area.width, 710)
            compare(area.height, kb.height + 8)
            compare(area.x + area.width, panel.width)
            compare(area.y + area.height, panel.height)
            compare(kb.x + kb.width / 2, area.width / 2 + data.offset)
        }

        // More candidates than fit: the arrows stand beside the list, so no
        // candidate lies under one; a flick brings the left arrow.
        function test_pinyin_arrows_beside_candidates() {
            open({ multi: true, used: eng | zh, lang: 13 })
            pressAll(["y", "i"])
            layout()
            var list = findChild(kb, "pinyinListView")
            var right = findChild(kb, "pinyinMoreRight"), left = findChild(kb, "pinyinMoreLeft")
            verify(list.contentWidth > list.width, "the syllable must offer more than fit")
            verify(right.visible)
            verify(!left.visible)
            var l = list.mapToItem(kb, 0, 0), r = right.mapToItem(kb, 0, 0)
            verify(r.x >= l.x + list.width, "the right arrow is beside the list")
            var c0 = findChild(kb, "candidate_0").mapToItem(kb, 0, 0)
            verify(c0.x >= left.mapToItem(kb, 0, 0).x + left.width, "the first candidate is clear of the left arrow")
            list.positionViewAtEnd()
            verify(left.visible && !right.visible)
        }

        // Screenshots of the Korean and Chinese pages while composing.
        function test_screenshots_data() {
            return [ { tag: "korean", lang: 12, keys: ["ㅎ", "ㅏ", "ㄴ"] },
                     { tag: "korean-shifted", lang: 12, keys: ["ㄱ", "SHIFT"] },
                     { tag: "chinese", lang: 13, keys: ["z", "h"] },
                     { tag: "korean-portrait", lang: 12, keys: ["ㄱ", "ㅗ", "ㅏ"], portrait: true },
                     { tag: "chinese-portrait", lang: 13, keys: ["n", "i"], portrait: true },
                     { tag: "arabic-shifted", lang: 11, keys: ["SHIFT"] },
                     { tag: "japanese", lang: 14, keys: [] } ]
        }
        function test_screenshots(data) {
            if (shotsDir === "") skip("KRT_SHOTS_DIR not set")
            open({ multi: true, used: eng | (1 << data.lang), lang: data.lang, portrait: data.portrait })
            pressAll(data.keys)
            // grabToImage: Qt 5's grabImage gives an empty image offscreen.
            var done = false
            panel.grabToImage(function(r) { r.saveToFile(shotsDir + "/keyboard-" + data.tag + ".png"); done = true })
            tryVerify(function() { return done }, 5000)
        }
    }
}
