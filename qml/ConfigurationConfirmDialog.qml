import QtQuick 2.15
import "widgets"

// Confirms the configuration chosen at first start: model, serial number
// (when this display sets it), display count and side.
Item {
    id: ccd
    property string theText: ""
    property string serialNumber: ""
    property string modelNumber: ""
    property bool serialShown: true
    property int doubleSided: 0
    property int selectedDisaplySide: 0
    property string sideText: ""
    signal accepted()
    signal cancelled()
    anchors.fill: parent
    visible: false
    LazyBody { source: "ConfigurationConfirmDialogBody.qml" }
}
