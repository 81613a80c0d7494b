import QtQuick 2.15
import KrtUi 1.0

Rectangle {
    id: cal
    property date selectedDate: new Date()
    property bool dateModified: false
    property int shownYear: 2000
    property int shownMonth: 1
    property int firstWeekday: 0
    property int selectedCell: -1
    property int framedCell: -1
    signal dateEdited()
    width: 470; height: 360
    // The page's colour; the parent's own property, unknown to its item type.
    readonly property var host: parent
    color: host && host.color !== undefined ? host.color : "white"
    readonly property var monthNames: [QT_TR_NOOP("January"), QT_TR_NOOP("February"), QT_TR_NOOP("March"), QT_TR_NOOP("April"),
        QT_TR_NOOP("May"), QT_TR_NOOP("June"), QT_TR_NOOP("July"), QT_TR_NOOP("August"), QT_TR_NOOP("September"),
        QT_TR_NOOP("October"), QT_TR_NOOP("November"), QT_TR_NOOP("December")]
    readonly property var dayNames: [QT_TR_NOOP("Su"), QT_TR_NOOP("Mo"), QT_TR_NOOP("Tu"), QT_TR_NOOP("We"),
        QT_TR_NOOP("Th"), QT_TR_NOOP("Fr"), QT_TR_NOOP("Sa")]
    TimeText { id: tt }
    function showMonth(y, m) {
        shownYear = y; shownMonth = m
        firstWeekday = tt.firstWeekday(y, m)
        framedCell = (selectedDate.getFullYear() === y && selectedDate.getMonth() + 1 === m) ? selectedCell : -1
    }
    function setToCurrentDate() {
        var p = String(cabinetManager.getSystemDateString()).split("-")
        var y = parseInt(p[0], 10), m = parseInt(p[1], 10), day = parseInt(p[2], 10)
        if (p.length !== 3 || isNaN(y) || isNaN(m) || isNaN(day) || m < 1 || m > 12 || day < 1 || day > 31) {
            var now = new Date()
            y = now.getFullYear(); m = now.getMonth() + 1; day = now.getDate()
        }
        selectedDate = new Date(y, m - 1, day, 12)
        firstWeekday = tt.firstWeekday(y, m)
        selectedCell = day + firstWeekday - 1
        dateModified = false
        showMonth(y, m)
    }
    function step(months) {
        var t = shownYear * 12 + (shownMonth - 1) + months
        showMonth(Math.floor(t / 12), t % 12 + 1)
        dateEdited()
    }
    function cellDay(i) { return tt.cellDay(shownYear, shownMonth, i) }
    function tapCell(i) {
        var d = cellDay(i)
        if (d === 0) return
        dateEdited()
        selectedDate = new Date(shownYear, shownMonth - 1, d, 12)
        selectedCell = i
        framedCell = i
    }
    Component.onCompleted: setToCurrentDate()

    Rectangle {
        id: header
        width: parent.width; height: 44
        color: "transparent"; border.color: "#606060"; border.width: 1
        Text {
            id: monthTitle
            objectName: "calendarTitle"
            anchors.centerIn: parent; width: 200
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit; minimumPixelSize: 16
            font.pixelSize: 30; font.family: "Arial"; color: uiSkin.generalFontColor
            text: qsTr(cal.monthNames[cal.shownMonth - 1]) + " " + cal.shownYear + tro.emptyStr
        }
        Repeater {
            model: [ { n: "yearBack", s: -12, l: true }, { n: "monthBack", s: -1, l: true },
                     { n: "monthOn", s: 1, l: false }, { n: "yearOn", s: 12, l: false } ]
            Rectangle {
                id: stepButton
                objectName: modelData.n
                // The inner Repeater has a modelData of its own.
                readonly property bool pointsLeft: modelData.l
                width: 50; height: 40; radius: 4; anchors.verticalCenter: parent.verticalCenter
                color: ma.pressed ? "#c0c0c0" : "transparent"
                x: modelData.s === -12 ? 5 : modelData.s === -1 ? monthTitle.x - 10 - width
                   : modelData.s === 1 ? monthTitle.x + monthTitle.width + 10 : header.width - 5 - width
                Row {
                    anchors.centerIn: parent; spacing: -7
                    Repeater {
                        model: Math.abs(modelData.s) === 12 ? 2 : 1
                        Image { objectName: "stepArrow"; source: stepButton.pointsLeft ? "../images/trayGroupLeft.svg" : "../images/trayGroupRight.svg"; sourceSize.height: 24 }
                    }
                }
                MouseArea2 { id: ma; anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); cal.step(modelData.s) } }
            }
        }
    }
    Rectangle {
        y: header.height + 5
        width: parent.width; height: 290
        color: "transparent"; border.color: "#606060"; border.width: 1
        Row {
            id: dayHeader
            x: 5; width: cal.width - 10; height: 30
            Repeater {
                model: 7
                Text {
                    objectName: "weekday" + index
                    width: (cal.width - 10) / 7; height: 30
                    horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                    font.pixelSize: tro.languageId === 11 ? 16 : 20; font.bold: true; font.family: "Arial"
                    color: uiSkin.generalFontColor
                    text: qsTr(cal.dayNames[index]) + tro.emptyStr
                }
            }
        }
        Rectangle { id: line; y: 30; x: 10; width: parent.width - 20; height: 2; color: "#606060" }
        Grid {
            id: grid
            objectName: "calendarGrid"
            x: 5; y: 34; columns: 7
            Repeater {
                id: cells
                model: 42
                Item {
                    objectName: "cell" + index
                    readonly property int day: cal.cellDay(index)
                    width: (cal.width - 10) / 7; height: 42
                    opacity: day > 0 ? 1.0 : 0.2
                    Text {
                        anchors.centerIn: parent
                        font.pixelSize: 24; font.bold: true; font.family: "Arial"; color: uiSkin.generalFontColor
                        text: parent.day > 0 ? parent.day : ""
                    }
                    Rectangle {
                        anchors.centerIn: parent; width: 45; height: parent.height
                        color: "transparent"; border.color: "green"; border.width: 2
                        visible: cal.framedCell === index
                    }
                    MouseArea2 { anchors.fill: parent; enabled: parent.day > 0; onClicked: { vki.aKeyWasPressed(); cal.tapCell(index) } }
                }
            }
        }
    }
}
