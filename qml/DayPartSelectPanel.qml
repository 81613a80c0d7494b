import QtQuick 2.15
import "widgets"

// The day-part chooser of the holding screen: the day parts in use by name,
// the next one underlined. The shell decides where a choice goes.
Item {
    id: dps
    property bool portrait: false
    property int stemHeight: 40
    signal dayPartSelectedSignal(int aValue)
    readonly property int rowHeight: 60
    readonly property int nextDayPart: daypartManager.nextDayPart
    width: 430
    height: box.height + (portrait ? stemHeight : 0)

    ListModel { id: dayParts }
    function reload() {
        dayParts.clear()
        var n = daypartManager.getDayPartsToUseCount()
        for (var i = 0; i < n; ++i) {
            var dp = daypartManager.getDayPartToUse(i)
            if (dp >= 0) dayParts.append({ dayPart: dp, name: String(daypartManager.getDayPartName(dp)) })
        }
    }
    Component.onCompleted: reload()
    onVisibleChanged: if (visible) reload()
    Connections {
        target: daypartManager
        ignoreUnknownSignals: true
        function onDaypartsFileLoadDone() { dps.reload() }
        function onReloadDaypartsInUse() { dps.reload() }
    }
    Connections { target: tro; ignoreUnknownSignals: true; function onLanguageChanged() { dps.reload() } }

    // The stem points at the dock button: left in landscape, down in portrait.
    Rectangle {
        visible: !dps.portrait
        width: 28; height: 28; rotation: 45
        x: -10; y: 30
        color: uiSkin.dialogBackgroundColor
    }
    Rectangle {
        visible: dps.portrait
        width: 4; height: dps.stemHeight
        anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom
        color: uiSkin.dialogBackgroundColor
    }
    Rectangle {
        id: box
        objectName: "dayPartBox"
        width: parent.width
        height: Math.max(1, dayParts.count) * dps.rowHeight + 20
        radius: 8
        color: uiSkin.dialogBackgroundColor
        border.color: "#606060"
        MouseArea { anchors.fill: parent }
        Column {
            objectName: "dayPartColumn"
            x: 10; y: 10
            width: parent.width - 20
            Repeater {
                model: dayParts
                Item {
                    objectName: "dayPartRow" + index
                    property bool current: model.dayPart === dps.nextDayPart
                    width: parent.width; height: dps.rowHeight
                    Text {
                        id: label
                        objectName: "dayPartName"
                        anchors.centerIn: parent
                        width: parent.width - 20
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        font.pixelSize: 28; font.bold: parent.current
                        font.underline: parent.current
                        color: uiSkin.generalFontColor
                        text: model.name
                    }
                    MouseArea2 {
                        anchors.fill: parent
                        onClicked: { vki.aKeyWasPressed(); dps.dayPartSelectedSignal(model.dayPart) }
                    }
                }
            }
        }
    }
}
