import QtQuick 2.15
import "widgets"

// Full-screen overlay of the one alphabetic keyboard ("alphakb"): the screens
// show and hide it and set its page and multilingual mode before showing.
// The keyboard itself is made the first time the overlay shows.
Item {
    id: kap
    property int kbmode: 0
    property bool multilingualSupport: false
    property int inputLanguageId: 0
    readonly property bool portrait: cabinetManager.orientationPortrait
    width: portrait ? 480 : 800
    height: portrait ? 800 : 480
    visible: false
    onVisibleChanged: {
        var kb = body.make().keyboard
        if (visible) {
            kb.keyboard_mode = kbmode
            kb.multilingualSupport = multilingualSupport
            kb.shown()
        } else {
            kb.hidden()
        }
    }

    LazyBody {
        id: body
        source: "KeyboardAlphaPanelBody.qml"
    }
}
