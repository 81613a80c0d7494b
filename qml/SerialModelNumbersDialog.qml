import QtQuick 2.15
import "widgets"

// Serial, model and store numbers of the cabinet.
Item {
    id: smn
    property string theSerialNumber: ""
    property string theModelNumber: ""
    property string theStoreNumber: ""
    property bool allowSerialModelEditing: false
    function loadData(s, m, st) { theSerialNumber = s; theModelNumber = m; theStoreNumber = st }
    signal accepted(string theSerialNumber, string theModelNumber, string theStoreNumber)
    signal cancelled()
    anchors.fill: parent
    visible: false
    ModalBackdrop {}
    ShadowBox {
        width: 460; height: 300; anchors.centerIn: parent
        Column {
            anchors.horizontalCenter: parent.horizontalCenter; y: 30; spacing: 14
            FieldEditStr { id: sn; label: qsTr("Serial number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theSerialNumber; editable: smn.allowSerialModelEditing }
            FieldEditStr { id: mn; label: qsTr("Model number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theModelNumber; editable: smn.allowSerialModelEditing }
            FieldEditStr { id: st; label: qsTr("Store number") + tro.emptyStr; labelFieldWidth: 160; inputFieldWidth: 220; value: smn.theStoreNumber; editable: smn.allowSerialModelEditing }
        }
        AcceptCancelItem {
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            onUserAccepted: { smn.visible = false; smn.accepted(sn.value, mn.value, st.value) }
            onUserCancelled: { smn.visible = false; smn.cancelled() }
        }
    }
}
