import QtQuick 2.15
import QtTest 1.15
import KrtUi 1.0

ShellTestCase {
    name: "DateTime"
    TimeText { id: tt }
    SignalSpy { id: edited; signalName: "dateEdited" }

    function test_to24Hour_data() {
        return [ { tag: "1 PM", t: "PM 01:02:03", r: "13:02:03" }, { tag: "noon", t: "PM 12:00:00", r: "12:00:00" },
                 { tag: "midnight", t: "AM 12:30:00", r: "00:30:00" }, { tag: "11 AM", t: "AM 11:59:59", r: "11:59:59" },
                 { tag: "11 PM", t: "PM 11:00:00", r: "23:00:00" }, { tag: "no marker", t: "01:02:03", r: "" },
                 { tag: "hour 13", t: "PM 13:00:00", r: "" }, { tag: "minute 60", t: "AM 01:60:00", r: "" } ]
    }
    function test_to24Hour(data) { compare(tt.to24Hour(data.t), data.r) }

    function test_to12Hour_data() {
        return [ { tag: "0", t: "00:05:00", r: "AM 12:05:00" }, { tag: "11", t: "11:00:00", r: "AM 11:00:00" },
                 { tag: "12", t: "12:00:00", r: "PM 12:00:00" }, { tag: "13", t: "13:02:03", r: "PM 01:02:03" },
                 { tag: "23", t: "23:59:59", r: "PM 11:59:59" }, { tag: "24", t: "24:00:00", r: "" },
                 { tag: "garbage", t: "ab:cd:ef", r: "" } ]
    }
    function test_to12Hour(data) {
        compare(tt.to12Hour(data.t), data.r)
        if (data.r !== "") compare(tt.to24Hour(data.r), data.t, "round trip")
    }

    function calendar() {
        var slv = part("settingsPanel") // the calendar's page is made when asked for
        var c = findChild(slv.pageAt(slv.pageIndex("DateTimePanel")), "calendar")
        verify(c !== null, "no calendar")
        edited.target = c
        edited.clear()
        return c
    }
    function days(c) {
        var d = []
        for (var i = 0; i < 42; ++i) d.push(findChild(c, "cell" + i).day)
        return d
    }
    function test_calendarMonths_data() {
        return [
            { tag: "February 2024 (leap, Thursday)", date: "2024-02-10", first: 4, last: 32, title: "February 2024" },
            { tag: "March 2025 (31 days, Saturday)", date: "2025-03-01", first: 6, last: 36, title: "March 2025" },
            { tag: "February 2023", date: "2023-02-28", first: 3, last: 30, title: "February 2023" },
            { tag: "September 2024 (Sunday)", date: "2024-09-30", first: 0, last: 29, title: "September 2024" } ]
    }
    function test_calendarMonths(data) {
        cabinetManager.systemDate = data.date
        var c = calendar()
        c.setToCurrentDate()
        compare(findChild(c, "calendarTitle").text, data.title)
        var d = days(c)
        for (var i = 0; i < 42; ++i) {
            var expect = (i >= data.first && i <= data.last) ? i - data.first + 1 : 0
            compare(d[i], expect, "cell " + i)
            compare(findChild(c, "cell" + i).opacity, expect > 0 ? 1.0 : 0.2)
        }
        var day = parseInt(data.date.split("-")[2], 10)
        compare(c.framedCell, data.first + day - 1)
        compare(c.dateModified, false)
    }

    // Backward steps point left, forward steps right; the weekday names
    // stand over their columns.
    function test_calendarStepsAndColumns_data() {
        return [ { tag: "landscape", portrait: false }, { tag: "portrait", portrait: true } ]
    }
    function test_calendarStepsAndColumns(data) {
        cabinetManager.orientationPortrait = data.portrait
        destroyShell(); shell = createShell()
        var c = calendar()
        var steps = { yearBack: "Left", monthBack: "Left", monthOn: "Right", yearOn: "Right" }
        for (var n in steps) {
            var arrow = findChild(findChild(c, n), "stepArrow")
            verify(String(arrow.source).indexOf("trayGroup" + steps[n] + ".svg") >= 0, n + ": " + arrow.source)
        }
        var first = findChild(c, "cell0"), head = findChild(c, "weekday0")
        compare(head.mapToItem(c, 0, 0).x, first.mapToItem(c, 0, 0).x)
        compare(head.width, first.width)
    }

    function test_calendarPagingAndTaps() {
        cabinetManager.systemDate = "2024-02-15"
        var c = calendar()
        c.setToCurrentDate()
        var framed = c.framedCell
        c.step(1)
        compare(findChild(c, "calendarTitle").text, "March 2024")
        compare(c.framedCell, -1)
        c.step(-1)
        compare(edited.count, 2, "paging counts as an edit")
        compare(c.framedCell, framed, "the selected day is framed again")
        c.step(-12); c.step(-1)
        compare(findChild(c, "calendarTitle").text, "January 2023")
        c.step(12); c.step(12)
        compare(findChild(c, "calendarTitle").text, "January 2025")
        c.tapCell(0)   // January 2025 starts on a Wednesday: cell 0 is blank
        compare(edited.count, 6)
        c.tapCell(3)
        compare(edited.count, 7)
        compare(c.selectedDate.getFullYear(), 2025); compare(c.selectedDate.getMonth(), 0); compare(c.selectedDate.getDate(), 1)
        compare(c.framedCell, 3)
    }

    function openPage() {
        var slv = part("settingsPanel")
        var p = slv.pageAt(slv.pageIndex("DateTimePanel"))
        p.itemLocked = false
        return p
    }
    function test_editedTimeFollowsFormatSwitch() {
        configManager.timeFormatAMPM = true
        var p = openPage()
        compare(findChild(p, "timeText").text, "PM 01:02:03")
        p.editTime()
        var nip = part("numericInputPanel")
        verify(nip.visible)
        compare(nip.ampm24hr, 1)
        compare(nip.input_text, "01:02:03")
        nip.ampm24hr = 1; nip.input_text = "01:02:03"
        nip.accepted()
        verify(!nip.visible)
        compare(p.editedTime, "PM 01:02:03")
        verify(p.itemModified)
        p.setFormat(false)
        compare(p.editedTime, "13:02:03")
        p.accept()
        compare(cabinetManager.last("setSysTimeFromString"), ["13:02:03", "hh:mm:ss", "15022024", "ddMMyyyy"])
        compare(configManager.last("set_timeFormatAMPM")[0], false)
        compare(cabinetManager.count("sendCurrentDateTimeData"), 1)
        compare(configManager.count("saveConfigFile"), 1)
        verify(!p.itemModified)
    }
    function test_ntpKeepsClock() {
        configManager.ntpOn = true
        var p = openPage()
        var c = findChild(p, "calendar")
        c.tapCell(20)
        verify(p.itemModified)
        p.accept()
        compare(cabinetManager.count("setSysTimeFromString"), 0)
        compare(c.selectedDate.getDate(), 15, "calendar back to today")
    }
    // A time typed while the time server keeps the clock: not applied, and said
    // why; the box unticks where the customer may set the clock by hand.
    function test_typedTimeWithTimeServer_data() {
        return [ { tag: "time server may be switched off", customer: 1, untick: true,
                   text: "The time server sets the clock.<br>Untick \"Use NTP\" to set the date and time by hand." },
                 { tag: "ZOR keeps the time server", customer: 3, untick: false,
                   text: "The time server sets the clock.<br>The date and time cannot be set by hand on this cabinet." } ]
    }
    function test_typedTimeWithTimeServer(data) {
        cabinetManager.customerId = data.customer
        configManager.ntpOn = true
        destroyShell(); shell = createShell()
        var p = openPage()
        part("settingsPanel").visible = true
        part("settingsPanel").showPage(part("settingsPanel").pageIndex("DateTimePanel"))
        waitForItemPolished(p)
        function tap(item) {
            verify(item !== null && item.visible, item ? item.objectName + " hidden" : "nothing to tap")
            mouseClick(item, item.width / 2, item.height / 2)
        }
        tap(findChild(p, "timeText"))
        var nip = part("numericInputPanel")
        verify(nip.visible)
        nip.input_text = "09:30:00" // typing on the pad is tested with the pad
        tap(findChild(nip, "numericAccept"))
        verify(!nip.visible)
        compare(p.editedTime, "09:30:00")
        tap(findChild(findChild(p, "dateTimeAcceptCancel"), "acceptButton"))
        compare(cabinetManager.count("setSysTimeFromString"), 0)
        var msg = part("messageDialog")
        verify(msg.visible)
        compare(msg.theText, data.text)
        tap(findChild(msg, "messageCloseButton"))
        verify(!msg.visible)
        var ntp = findChild(p, "ntpCheck")
        tap(ntp)
        compare(p.showNtp, !data.untick)
        if (!data.untick) return
        tap(findChild(findChild(p, "dateTimeAcceptCancel"), "acceptButton"))
        compare(configManager.last("set_ntpOn"), [false])
    }
    function test_cancelRestoresSettings() {
        var p = openPage()
        p.setFormat(true)
        p.showDst = true; p.dstChanged = true
        verify(p.itemModified)
        p.cancel()
        compare(p.showAmPm, false)
        compare(p.showDst, false)
        verify(!p.itemModified)
        compare(configManager.count("set_dstEnabled"), 0)
    }
}
