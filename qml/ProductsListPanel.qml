import QtQuick 2.15
import "widgets"

// Stand-in for the product editor of the menu subsystem.
Rectangle {
    id: plp
    signal close()
    function initializeProductEditView() {}
    color: uiSkin.generalPanelBackgroundColor
    visible: false
    LazyBody {
        Item {
            MouseArea { anchors.fill: parent }
            Text { anchors.centerIn: parent; font.pixelSize: 20; color: uiSkin.generalFontColor; text: qsTr("Products") + tro.emptyStr }
            NumericKeyboardButton { anchors.right: parent.right; anchors.bottom: parent.bottom; anchors.margins: 20; label: qsTr("Close") + tro.emptyStr; onClicked: plp.close() }
        }
    }
}
