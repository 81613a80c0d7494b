import QtQuick 2.15
import "widgets"

// Serial, model and store numbers of the cabinet. Serial and model are
// editable only when asked for: missing numbers, or a service level.
Item {
    id: smn
    property string theSerialNumber: ""
    property string theModelNumber: ""
    property string theStoreNumber: ""
    property bool allowSerialModelEditing: false
    // Also into the fields: typing has cut their bindings.
    function loadData(s, m, store) {
        theSerialNumber = s; theModelNumber = m; theStoreNumber = store
        if (body.item) body.item.loadFields()
    }
    signal accepted(string theSerialNumber, string theModelNumber, string theStoreNumber)
    signal cancelled()
    anchors.fill: parent
    visible: false
    // Missing numbers are asked for with serial and model open to editing.
    Connections {
        target: configManager
        ignoreUnknownSignals: true
        function onShowSerialModelNumbersDialog() { smn.allowSerialModelEditing = true }
    }
    LazyBody {
        id: body
        source: "SerialModelNumbersDialogBody.qml"
    }
}
