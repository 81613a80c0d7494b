import QtQuick 2.15
import QtTest 1.15
import KrtUi 1.0

ShellTestCase {
    name: "Skin"

    function skin() { return part("uiSkin") }
    function editor() { return part("uiSkinPanel") }

    function test_choiceSurvivesRestart() {
        compare(skin().dockAreaBackgroundColor, "#003874")
        editor().editedKey = "uiSkin/dockAreaBackgroundColor"
        editor().setNewColor("#aa2200")
        editor().editedKey = "uiSkin/servicePageTitleFontSize"
        editor().setNewColor(30)
        editor().commitSkinChanges()
        compare(skin().dockAreaBackgroundColor, "#aa2200")
        compare(configManager.count("saveConfigFile"), 1)

        destroyShell()
        shell = createShell()
        compare(skin().dockAreaBackgroundColor, "#aa2200")
        compare(skin().servicePageTitleFontSize, 30)
        compare(skin().pageDotsFill, "#ffffff", "untouched entries keep their defaults")

        // back to the defaults for the other tests
        editor().editedKey = "uiSkin/dockAreaBackgroundColor"; editor().setNewColor("#003874")
        editor().editedKey = "uiSkin/servicePageTitleFontSize"; editor().setNewColor(24)
        editor().commitSkinChanges()
    }

    function test_cancelKeepsScreensUnchanged() {
        editor().visible = true
        editor().editedKey = "uiSkin/generalFontColor"
        editor().setNewColor("#123456")
        findChild(editor(), "skinList")  // the list shows the edit
        editor().visible = false          // cancel
        compare(skin().generalFontColor, "#000000")
        editor().editedKey = "uiSkin/pageDotsFill"
        editor().setNewColor("#00ff00")
        editor().commitSkinChanges()
        compare(skin().generalFontColor, "#123456", "the earlier edit is applied by the next accept")
        compare(skin().pageDotsFill, "#00ff00")
        editor().editedKey = "uiSkin/generalFontColor"; editor().setNewColor("black")
        editor().editedKey = "uiSkin/pageDotsFill"; editor().setNewColor("white")
        editor().commitSkinChanges()
    }

    UiSkinStore { id: store }
    function test_unusableStoredValuesFallBack_data() {
        return [ { tag: "colour", key: "uiSkin/dockAreaBackgroundColor", bad: "not-a-colour", prop: "dockAreaBackgroundColor", dflt: "#003874" },
                 { tag: "font size", key: "uiSkin/servicePageTitleFontSize", bad: "900", prop: "servicePageTitleFontSize", dflt: 24 },
                 { tag: "font size text", key: "uiSkin/servicePageTitleFontSize", bad: "big", prop: "servicePageTitleFontSize", dflt: 24 } ]
    }
    function test_unusableStoredValuesFallBack(data) {
        store.setValue(data.key, data.bad)
        destroyShell()
        shell = createShell()
        compare(skin()[data.prop], data.dflt)
        store.setValue(data.key, String(data.dflt))
    }

    function test_badFontSizeRejected() {
        editor().editedKey = "uiSkin/servicePageTitleFontSize"
        editor().numericPanel = null
        editor().editEntry(4)
        var panel = editor().numericPanel
        verify(panel !== null)
        panel.input_text = "500"
        panel.acceptVal()
        editor().commitSkinChanges()
        compare(skin().servicePageTitleFontSize, 24)
    }
}
