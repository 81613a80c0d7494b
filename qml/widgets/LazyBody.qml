import QtQuick 2.15

// The body of a screen or dialog, made the first time its owner shows and
// kept from then on: what has never been on screen costs nothing at start-up.
// Its owner's functions that need the body call make().
Loader {
    id: lazy
    default property Component body
    property Item owner: parent
    property bool made: false
    function make() { made = true; return item }
    anchors.fill: parent
    sourceComponent: body
    active: made
    Component.onCompleted: if (owner && owner.visible) made = true
    Connections {
        target: lazy.owner
        function onVisibleChanged() { if (lazy.owner.visible) lazy.made = true }
    }
}
