import QtQuick 2.15
import "widgets"

// Modal overlay holding one entry box; every screen borrows it for a value,
// a passcode or a time. Its settings last from one use to the next.
Item {
    id: nip
    property string input_text: "00:00:00"
    property bool edit_started: false
    property var edited_item: null
    property bool inputTime_validation: false
    property int ampm24hr: 0
    property bool validateIntInput: false
    property int minIntValue: 0
    property int maxIntValue: 1000000000
    property bool passwordInput: false
    property bool signEnabled: true
    signal acceptVal()
    signal accepted()
    signal cancelled()
    anchors.fill: parent
    visible: false
    // Shared with the box, both ways, once it is made.
    readonly property var shared: ["input_text", "edit_started", "edited_item", "inputTime_validation", "ampm24hr",
                                   "validateIntInput", "minIntValue", "maxIntValue", "passwordInput"]
    function link(box) {
        shared.forEach(function(n) {
            box[n] = nip[n]
            nip[n + "Changed"].connect(function() { if (box[n] !== nip[n]) box[n] = nip[n] })
            box[n + "Changed"].connect(function() { if (nip[n] !== box[n]) nip[n] = box[n] })
        })
    }
    LazyBody { source: "NumericInputPanelBody.qml" }
}
