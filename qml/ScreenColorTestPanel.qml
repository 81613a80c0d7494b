import QtQuick 2.15
import KrtUi 1.0
import "widgets"

// Screen colour test of the factory test: three test pictures, one after
// the other every 10 s, or swiped by hand.
Rectangle {
    id: sct
    color: "black"
    visible: false
    LazyBody { source: "ScreenColorTestPanelBody.qml" }
}
