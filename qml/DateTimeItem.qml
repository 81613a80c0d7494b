import QtQuick 2.15
import KrtDefs 1.0
import KrtUi 1.0
import "widgets"

GenericSettingsItem {
    id: dt
    lockLevel: 1
    itemLocked: true
    property bool showAmPm: configManager.timeFormatAMPM
    property bool showDst: configManager.dstEnabled
    property bool showNtp: configManager.ntpOn
    property int showZone: configManager.timeZoneIndex
    property string editedTime: ""
    property bool formatChanged: false
    property bool dstChanged: false
    property bool ntpChanged: false
    property bool zoneChanged: false
    property bool timeChanged: false
    property bool dateChanged: calendar.dateModified
    readonly property bool portrait: cabinetManager.orientationPortrait
    readonly property string clockText: editedTime !== "" ? editedTime : tt.formatClock(cabinetManager.sysTime, showAmPm)
    itemModified: formatChanged || dstChanged || ntpChanged || zoneChanged || timeChanged || dateChanged
    TimeText { id: tt }

    function loadFromSettings() {
        showAmPm = configManager.timeFormatAMPM
        showDst = configManager.dstEnabled
        showNtp = configManager.ntpOn
        showZone = configManager.timeZoneIndex
    }
    function clearChanged() { formatChanged = dstChanged = ntpChanged = zoneChanged = timeChanged = false; calendar.dateModified = false }
    function setFormat(twelve) {
        if (twelve === showAmPm) return
        if (editedTime !== "") editedTime = twelve ? tt.to12Hour(editedTime) : tt.to24Hour(editedTime)
        showAmPm = twelve
        formatChanged = true
    }
    function editTime() {
        var t = editedTime !== "" ? editedTime : tt.formatClock(cabinetManager.sysTime, showAmPm)
        numericInputPanel.accepted.connect(timeAccepted)
        numericInputPanel.cancelled.connect(timeCancelled)
        numericInputPanel.edited_item = dt
        numericInputPanel.inputTime_validation = true
        numericInputPanel.passwordInput = false
        numericInputPanel.validateIntInput = false
        numericInputPanel.edit_started = false
        numericInputPanel.ampm24hr = tt.hourForm(t, showAmPm)
        numericInputPanel.input_text = tt.clockPart(t)
        numericInputPanel.visible = true
    }
    function dropTime() {
        numericInputPanel.accepted.disconnect(timeAccepted)
        numericInputPanel.cancelled.disconnect(timeCancelled)
    }
    function timeAccepted() {
        var f = numericInputPanel.ampm24hr
        editedTime = f === 2 ? numericInputPanel.input_text : (f === 1 ? "PM " : "AM ") + numericInputPanel.input_text
        timeChanged = true
        numericInputPanel.visible = false
        dropTime()
    }
    function timeCancelled() { dropTime(); numericInputPanel.visible = false }
    function accept() {
        configManager.set_dstEnabled(showDst)
        configManager.set_timeFormatAMPM(showAmPm)
        configManager.set_ntpOn(showNtp)
        configManager.set_timeZoneIndex(showZone)
        if (!showNtp && (timeChanged || calendar.dateModified)) {
            var t = editedTime !== "" ? editedTime : tt.formatClock(cabinetManager.sysTime, showAmPm)
            cabinetManager.setSysTimeFromString(t, showAmPm ? "AP hh:mm:ss" : "hh:mm:ss",
                                                tt.dateText(calendar.selectedDate, "ddMMyyyy"), "ddMMyyyy")
        } else if (timeChanged || calendar.dateModified) {
            // The time server keeps the clock: a typed time or date is not applied.
            calendar.setToCurrentDate()
            krtDisplay.showMessage((cabinetManager.customerId === KrtDefines.CUSTOMER_ID_ZOR
                                    ? qsTr("The time server sets the clock.<br>The date and time cannot be set by hand on this cabinet.")
                                    : qsTr("The time server sets the clock.<br>Untick \"Use NTP\" to set the date and time by hand."))
                                   + tro.emptyStr, true)
        }
        configManager.saveConfigFile()
        cabinetManager.sendCurrentDateTimeData(showAmPm, showDst, showNtp, showZone)
        editedTime = ""
        clearChanged()
    }
    function cancel() {
        editedTime = ""
        calendar.setToCurrentDate()
        loadFromSettings()
        clearChanged()
    }
    Connections {
        target: cabinetManager
        function onDateTimeUpdated() { dt.cancel() }
        // date refused the new time: the clock and every timer stay as they were.
        function onDateTimeSetFailed() {
            krtDisplay.showMessage(qsTr("The clock could not be set.\nDate and time are unchanged.") + tro.emptyStr, true)
        }
        function onSysTimeChanged() { if (!calendar.dateModified) calendar.setToCurrentDate() }
    }
    Connections {
        target: configManager
        function onTimeFormatAMPMChanged() { dt.showAmPm = configManager.timeFormatAMPM }
        function onDstEnabledChanged() { dt.showDst = configManager.dstEnabled }
        function onTimeZoneIndexChanged() { dt.showZone = configManager.timeZoneIndex }
    }

    CalendarWidget {
        id: calendar
        objectName: "calendar"
        x: 10; y: dt.portrait ? timeBox.y + timeBox.height + 10 : 10
        width: dt.portrait ? dt.width - 20 : 470
        color: dt.color
        onDateEdited: dateModified = true
    }
    Rectangle {
        id: timeBox
        objectName: "timeBox"
        x: dt.portrait ? 10 : dt.width - width - 10; y: 10
        width: dt.portrait ? calendar.width : 210; height: dt.portrait ? 50 : 98
        color: "transparent"; border.color: "#606060"; border.width: 1
        Text {
            id: timeText
            objectName: "timeText"
            width: dt.portrait ? parent.width / 2 : parent.width; height: dt.portrait ? parent.height : 48
            horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
            font.pixelSize: 18; font.bold: true; color: uiSkin.generalFontColor
            text: dt.clockText
            MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); dt.editTime() } }
        }
        Rectangle {
            x: dt.portrait ? parent.width / 2 : 0; y: dt.portrait ? 0 : 48
            width: dt.portrait ? 1 : parent.width; height: dt.portrait ? parent.height : 1; color: "#606060"
        }
        Row {
            x: dt.portrait ? parent.width / 2 + 5 : 5; y: dt.portrait ? 5 : 53
            width: (dt.portrait ? parent.width / 2 : parent.width) - 10; height: 40
            Repeater {
                model: [ { l: "24h", twelve: false }, { l: "AM/PM", twelve: true } ]
                Rectangle {
                    objectName: modelData.twelve ? "ampmChoice" : "h24Choice"
                    width: parent.width / 2; height: 40; color: "transparent"
                    border.color: "green"; border.width: dt.showAmPm === modelData.twelve ? 2 : 0
                    Text { anchors.centerIn: parent; font.pixelSize: 18; color: uiSkin.generalFontColor; text: modelData.l }
                    MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); dt.setFormat(modelData.twelve) } }
                }
            }
        }
    }
    Column {
        id: zoneCol
        x: dt.portrait ? 10 : timeBox.x
        y: dt.portrait ? calendar.y + calendar.height + 20 + checks.boxHeight + 20 : timeBox.y + timeBox.height + 10
        spacing: 4
        Text { font.pixelSize: 18; color: uiSkin.generalFontColor; text: qsTr("Time zone:") + tro.emptyStr }
        Rectangle {
            objectName: "zoneBox"
            width: dt.portrait ? calendar.width : 210; height: 34
            color: "transparent"; border.color: "black"; border.width: 1
            Text {
                anchors.verticalCenter: parent.verticalCenter; x: 6; width: parent.width - 34
                elide: Text.ElideRight; font.pixelSize: 18; color: uiSkin.generalFontColor
                text: configManager.getTimeZoneName(dt.showZone) + tro.emptyStr
            }
            Image { anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; source: "images/downBlackTriangle.svg"; sourceSize.height: 20 }
            MouseArea2 {
                anchors.fill: parent
                onClicked: {
                    vki.aKeyWasPressed()
                    zoneList.theSelectedIndex = dt.showZone
                    zoneList.visible = true
                    zoneList.updateListViewIndex()
                    dt.zoneChanged = true
                }
            }
        }
    }
    Grid {
        id: checks
        // Room for a label of two lines ("DST enabled" in Russian).
        readonly property int boxHeight: 40
        columns: dt.portrait ? 2 : 1
        spacing: 16
        x: dt.portrait ? 10 : timeBox.x
        y: dt.portrait ? calendar.y + calendar.height + 20 : timeBox.y + timeBox.height + 10 + 60 + 20
        CheckBox {
            objectName: "ntpCheck"
            height: checks.boxHeight; width: 210; label_font_size: 18; label_color: uiSkin.generalFontColor
            label: qsTr("Use NTP") + tro.emptyStr
            is_checked: dt.showNtp
            enabled: cabinetManager.customerId !== KrtDefines.CUSTOMER_ID_ZOR
            onChecked: { dt.showNtp = true; dt.ntpChanged = true }
            onUnchecked: { dt.showNtp = false; dt.ntpChanged = true }
        }
        CheckBox {
            objectName: "dstCheck"
            height: checks.boxHeight; width: 210; label_font_size: 18; label_color: uiSkin.generalFontColor
            label: qsTr("DST enabled") + tro.emptyStr
            is_checked: dt.showDst
            onChecked: { dt.showDst = true; dt.dstChanged = true }
            onUnchecked: { dt.showDst = false; dt.dstChanged = true }
        }
    }
    AcceptCancelItem {
        objectName: "dateTimeAcceptCancel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom; anchors.bottomMargin: dt.portrait ? 40 : 35
        anchors.horizontalCenterOffset: dt.portrait ? 0 : 0
        height: 60
        enabled: dt.itemModified
        onUserAccepted: dt.accept()
        onUserCancelled: dt.cancel()
    }
    DropListView {
        id: zoneList
        objectName: "zoneList"
        z: 1000
        visible: false
        theModel: timeZonesModel
        onSelectedIndex: function(i) { dt.showZone = i; zoneCloser.restart() }
    }
    ShellTimer { id: zoneCloser; interval: 500; onTriggered: zoneList.visible = false }
    Rectangle {
        objectName: "holdingCover"
        anchors.fill: parent; z: 950
        color: "transparent"
        visible: cabinetManager.activelyHolding
        MouseArea2 {
            anchors.fill: parent
            onClicked: krtDisplay.showMessage(qsTr("Adjustments not allowed\nwhile actively holding.") + tro.emptyStr, true)
        }
    }
}
