import QtQuick 2.15
import "widgets"

// The body of NumericInputPanel, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    ModalBackdrop {}
    NumericInputEdit {
        id: edit
        objectName: "numericInputEdit"
        anchors.centerIn: parent
        sign_enabled: nip.signEnabled
        Component.onCompleted: nip.link(edit)
        onAccepted: { nip.acceptVal(); nip.accepted() }
        onCancelled: nip.cancelled()
    }
}
