import QtQuick 2.15
import "widgets"

// The body of SerialModelNumbersDialog, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    function loadFields() { sn.value = smn.theSerialNumber; mn.value = smn.theModelNumber; st.value = smn.theStoreNumber }
    ModalBackdrop {}
    ShadowBox {
        width: 460; height: 300; anchors.centerIn: parent
        Column {
            anchors.horizontalCenter: parent.horizontalCenter; y: 30; spacing: 14
            FieldEditStr { id: sn; objectName: "serialField"; label: qsTranslate("SerialModelNumbersDialog", "Serial number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theSerialNumber; editable: smn.allowSerialModelEditing }
            FieldEditStr { id: mn; objectName: "modelField"; label: qsTranslate("SerialModelNumbersDialog", "Model number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theModelNumber; editable: smn.allowSerialModelEditing }
            FieldEditStr { id: st; objectName: "storeField"; label: qsTranslate("SerialModelNumbersDialog", "Store number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theStoreNumber }
        }
        AcceptCancelItem {
            objectName: "serialModelButtons"
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            onUserAccepted: { smn.visible = false; smn.accepted(sn.value, mn.value, st.value) }
            onUserCancelled: { smn.visible = false; smn.allowSerialModelEditing = false; smn.cancelled() }
        }
    }
}
