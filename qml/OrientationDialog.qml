import QtQuick 2.15
import "widgets"

Rectangle {
    id: od
    property string acceptIcon: "widgets/images/acceptCheckmark_noOutline.svg"
    property string arrowUpIcon: "images/ArrowUpBlack.svg"
    property color buttonBgColor: uiSkin.keyboardButtonColor
    property color buttonBgColorPressed: Qt.darker(buttonBgColor, 2.0)
    property bool verticalFlipEnable: false
    anchors.fill: parent
    color: uiSkin.dialogBackgroundColor
    visible: false
    function choose(portrait) {
        od.visible = false
        if (portrait) cabinetManager.set_orientationPortrait(true)
        configurationDialog.visible = true
        vki.aKeyWasPressed()
    }
    LazyBody { source: "OrientationDialogBody.qml" }
}
