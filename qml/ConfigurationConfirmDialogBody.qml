import QtQuick 2.15
import "widgets"

// The body of ConfigurationConfirmDialog, in a file of its own so that its types load only
// when it is first made (see LazyBody).
Item {
    ModalBackdrop {}
    ShadowBox {
        width: 420; height: 330; anchors.centerIn: parent
        Text {
            id: question
            width: 360; anchors.horizontalCenter: parent.horizontalCenter; y: 24
            horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
            font.pixelSize: 22; font.bold: true; color: uiSkin.servicePageTitleFontColor; text: ccd.theText
        }
        Column {
            objectName: "confirmDetails"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: question.bottom; anchors.topMargin: 16
            spacing: 6
            Text { objectName: "confirmModel"; font.pixelSize: 18; color: uiSkin.generalFontColor
                   text: qsTranslate("ConfigurationConfirmDialog", "Model number") + tro.emptyStr + ": " + ccd.modelNumber }
            Text { objectName: "confirmSerial"; visible: ccd.serialShown; font.pixelSize: 18; color: uiSkin.generalFontColor
                   text: qsTranslate("ConfigurationConfirmDialog", "Serial number") + tro.emptyStr + ": " + ccd.serialNumber }
            Text { objectName: "confirmDisplays"; font.pixelSize: 18; color: uiSkin.generalFontColor
                   text: qsTranslate("ConfigurationConfirmDialog", "Displays") + tro.emptyStr + ": " + ccd.doubleSided }
            Text { objectName: "confirmSide"; visible: ccd.sideText !== ""; font.pixelSize: 18; color: uiSkin.generalFontColor
                   text: qsTranslate("ConfigurationConfirmDialog", "Touchscreen location") + tro.emptyStr + ": " + ccd.sideText }
        }
        AcceptCancelItem {
            objectName: "confirmButtons"
            anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 20
            onUserAccepted: { ccd.visible = false; ccd.accepted() }
            onUserCancelled: { ccd.visible = false; ccd.cancelled() }
        }
    }
}
