import QtQuick 2.15
import "widgets"
import KrtUi 1.0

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
    // The older board: portrait always flips, landscape never; the pressed
    // arrow stays in sight for half a second.
    readonly property bool flipWithPortrait: cabinetManager.olderBoard
    function choose(portrait) {
        if (flipWithPortrait) {
            cabinetManager.set_orientationPortrait(portrait)
            cabinetManager.set_verticalFlip(portrait)
            hideTimer.restart()
        } else {
            od.visible = false
            if (portrait) cabinetManager.set_orientationPortrait(true)
        }
        configurationDialog.visible = true
        vki.aKeyWasPressed()
    }
    ShellTimer { id: hideTimer; interval: 500; onTriggered: od.visible = false }
    LazyBody { source: "OrientationDialogBody.qml" }
}
