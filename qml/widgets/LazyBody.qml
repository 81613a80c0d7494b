import QtQuick 2.15

// The body of a screen or dialog, made the first time its owner shows and
// kept from then on: what has never been on screen costs nothing at start-up.
// Its owner's functions that need the body call make(). A body given as a
// file (source: "XBody.qml") costs still less: its types are not even loaded
// until it is made. Such a body still sees its owner's ids and properties,
// and translates its texts in its owner's context (qsTranslate("X", ...)), so
// the translation tables keep one context per screen.
Loader {
    id: lazy
    default property Component body
    property Item owner: parent
    // Follows the owner until it first shows; the assignment then ends the
    // binding, so the body stays. One object per body, no watcher.
    property bool made: owner !== null && owner.visible
    onMadeChanged: if (made) made = true
    Component.onCompleted: if (made) made = true
    function make() { made = true; return item }
    anchors.fill: parent
    sourceComponent: body
    active: made
}
