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
        Item {
            function loadFields() { sn.value = smn.theSerialNumber; mn.value = smn.theModelNumber; st.value = smn.theStoreNumber }
            ModalBackdrop {}
            ShadowBox {
                width: 460; height: 300; anchors.centerIn: parent
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter; y: 30; spacing: 14
                    FieldEditStr { id: sn; objectName: "serialField"; label: qsTr("Serial number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theSerialNumber; editable: smn.allowSerialModelEditing }
                    FieldEditStr { id: mn; objectName: "modelField"; label: qsTr("Model number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theModelNumber; editable: smn.allowSerialModelEditing }
                    FieldEditStr { id: st; objectName: "storeField"; label: qsTr("Store number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theStoreNumber }
                }
                AcceptCancelItem {
                    objectName: "serialModelButtons"
                    anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 20
                    onUserAccepted: { smn.visible = false; smn.accepted(sn.value, mn.value, st.value) }
                    onUserCancelled: { smn.visible = false; smn.allowSerialModelEditing = false; smn.cancelled() }
                }
            }
        }
    }
}
