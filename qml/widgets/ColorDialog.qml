import QtQuick 2.15

Item {
    id: cd
    property string title: "the title"
    property color colorToEdit: "gray"
    property color editedColor
    property real hueF: 0
    property real satF: 0
    property real valF: 0
    signal newColor(color theColor)
    signal closeButtonPressed()
    anchors.fill: parent
    readonly property color newSwatch: configManager.colorFromHsv(hueF, satF, valF)
    function load() {
        editedColor = colorToEdit
        hueF = Math.abs(configManager.colorGetHueF(colorToEdit))
        satF = configManager.colorGetSatF(colorToEdit)
        valF = configManager.colorGetLumF(colorToEdit)
        var h = hueF, sa = satF, v = valF
        hs.setSliderValueFraction(h); ss.setSliderValueFraction(sa); vs.setSliderValueFraction(v)
        hueF = h; satF = sa; valF = v
        bar.acceptEnabled = false
    }
    onColorToEditChanged: load()
    Component.onCompleted: load()
    Rectangle { anchors.fill: parent; color: "#80000000"; MouseArea { anchors.fill: parent } }
    ShadowBox {
        width: 450; height: 440; anchors.centerIn: parent; shadowGrow: 12
        Text {
            anchors.horizontalCenter: parent.horizontalCenter; y: 10
            font.pixelSize: 18; color: uiSkin.servicePageTitleFontColor; text: cd.title
        }
        Column {
            x: 20; anchors.verticalCenter: parent.verticalCenter; spacing: 20
            Row {
                spacing: 8; height: 40
                Text { width: 30; text: "H"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter; color: uiSkin.generalFontColor }
                HorizontalSlider {
                    id: hs; objectName: "sliderH"; width: 255; minVal: 0; maxVal: 359
                    anchors.verticalCenter: parent.verticalCenter
                    onNewValue: function(n) { hsText.text = n; cd.hueF = n / 359; bar.acceptEnabled = true }
                }
                Text { id: hsText; width: 35; horizontalAlignment: Text.AlignRight; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter; color: uiSkin.generalFontColor }
            }
            Row {
                spacing: 8; height: 40
                Text { width: 30; text: "S"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter; color: uiSkin.generalFontColor }
                HorizontalSlider {
                    id: ss; objectName: "sliderS"; width: 255; minVal: 0; maxVal: 100
                    anchors.verticalCenter: parent.verticalCenter
                    onNewValue: function(n) { ssText.text = n; cd.satF = n / 100; bar.acceptEnabled = true }
                }
                Text { id: ssText; width: 35; horizontalAlignment: Text.AlignRight; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter; color: uiSkin.generalFontColor }
            }
            Row {
                spacing: 8; height: 40
                Text { width: 30; text: "V"; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter; color: uiSkin.generalFontColor }
                HorizontalSlider {
                    id: vs; objectName: "sliderV"; width: 255; minVal: 0; maxVal: 100
                    anchors.verticalCenter: parent.verticalCenter
                    onNewValue: function(n) { vsText.text = n; cd.valF = n / 100; bar.acceptEnabled = true }
                }
                Text { id: vsText; width: 35; horizontalAlignment: Text.AlignRight; font.pixelSize: 18; anchors.verticalCenter: parent.verticalCenter; color: uiSkin.generalFontColor }
            }
        }
        Column {
            anchors.right: parent.right; anchors.rightMargin: 10; anchors.verticalCenter: parent.verticalCenter
            Rectangle { width: 60; height: 50; color: cd.editedColor; border.color: "gray" }
            Rectangle { objectName: "newColorSwatch"; width: 60; height: 50; color: cd.newSwatch; border.color: "gray" }
        }
        AcceptCancelItem {
            id: bar
            objectName: "colorAcceptCancel"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom; anchors.bottomMargin: 40
            onUserAccepted: { cd.newColor(cd.newSwatch); acceptEnabled = false; cd.visible = false; cd.closeButtonPressed() }
            onUserCancelled: { acceptEnabled = false; cd.visible = false; cd.closeButtonPressed() }
        }
    }
}
