import QtQuick 2.15
import KrtUi 1.0
import "widgets"

// One tray (bin) of a zone: shows its holding state and turns touches into
// the tray's triggers. All decisions stay in the tray object.
Item {
    id: tb
    property var trayObject: null
    // Values bound from the tray.
    readonly property int trayState: trayObject ? trayObject.trayState : 0
    readonly property int productId: trayObject ? trayObject.productId : 0
    readonly property int binNumber: trayObject ? trayObject.binNumber : 0
    readonly property int holdTime: trayObject ? trayObject.holdTime : 0
    readonly property int holdTimePreSet: trayObject ? trayObject.holdTimePreSet : 0
    readonly property int holdTemperature: trayObject ? trayObject.holdTemperature : 0
    readonly property int remainingTime: trayObject ? trayObject.remainingTime : 0
    readonly property string productName: trayObject ? trayObject.productName : ""
    readonly property int actualTemperature: trayObject ? trayObject.actualTemperature : 0
    readonly property bool useBin: trayObject ? trayObject.useBin : false
    readonly property int groupID: trayObject ? trayObject.groupID : 0
    readonly property int groupIndex: trayObject ? trayObject.groupIndex : 0
    readonly property var groupPList: trayObject && trayObject.groupPList ? trayObject.groupPList : []
    readonly property int warningReason: trayObject ? trayObject.warningReason : 0
    readonly property int tempWarning: trayObject && trayObject.tempWarning ? trayObject.tempWarning : 0
    readonly property bool movedOut: trayObject ? trayObject.movedOut === true : false
    readonly property string timerBackColor: trayObject ? trayObject.timerBackColor : "#fffffd"
    readonly property string timerForeColor: trayObject ? trayObject.timerForeColor : ""

    // Tray states (TrayBarSc::TrayState_enum).
    readonly property int sPreheating: 3
    readonly property int sReady: 4
    readonly property int sHolding: 5
    readonly property int sStandard: 6
    readonly property int sWarning: 7
    readonly property int sDiscard: 8
    readonly property int sWaiting: 9
    readonly property int sHoldingOff: 10

    readonly property bool mirror: cabinetManager.mirrorDisplay === true
    readonly property bool isGroup: groupID > 0 && groupPList.length > 1
    readonly property bool holdingNow: trayState === sHolding || trayState === sStandard || trayState === sWarning
    readonly property bool splitView: configManager.splitViewEnabled === true && isGroup && groupPList.length === 2
    // What a ready group tray shows instead of its name; built only while shown.
    readonly property bool showMembers: trayState === sReady && isGroup && !splitView && holdTimePreSet <= 0
    readonly property bool showSplit: trayState === sReady && splitView && holdTimePreSet <= 0
    property bool groupSelectionLocked: false
    property bool cancelPanelOpen: false
    property bool flashOn: false
    property bool discardFlashRed: true
    readonly property int labelFontSize: configManager.labelFontSize > 0 ? configManager.labelFontSize : 24

    // Timer colours apply only when the cabinet and the settings both want them.
    readonly property bool timerColoursOn: cabinetManager.timerColorEnable === true && configManager.timerColorStatus === true
                                           && timerBackColor !== "#fffffd"
    readonly property color timerColour: timerColoursOn ? timerBackColor : "#00ff00"
    readonly property color timerTextColour: timerColoursOn && timerForeColor !== "" ? timerForeColor : "black"

    signal notice(string text)

    visible: productId !== 0

    // m:ss under 10 minutes, h:mm from there, "??:??" from a day on; no sign.
    function timeText(seconds) {
        var s = Math.abs(seconds)
        if (s >= 86400) return "??:??"
        if (s < 600) {
            var m = Math.floor(s / 60), r = s % 60
            return m + ":" + (r < 10 ? "0" : "") + r
        }
        var h = Math.floor(s / 3600), mm = Math.floor((s % 3600) / 60)
        return h + ":" + (mm < 10 ? "0" : "") + mm
    }
    function shortName(n) {
        var len = configManager.prodNameLength > 0 ? configManager.prodNameLength : 8
        // A cut name ends in an ellipsis, within the same length.
        return n.length > len ? n.substring(0, len - 1).replace(/\s+$/, "") + "\u2026" : n
    }
    function memberName(i) {
        if (i < 0 || i >= groupPList.length) return ""
        var id = parseInt(groupPList[i])
        // A member without a name in this language shows its English one.
        return menuManager.getProductName(id) || menuManager.getProductName(0, id)
    }
    readonly property color backColour: {
        switch (trayState) {
        case sPreheating: return "#ffe000"
        case sWarning: return "#ffe000"
        case sDiscard: return discardFlashing && !discardFlashRed ? "#808080" : "#e00000"
        case sWaiting: return "black"
        case sHoldingOff: return "#a0a0a0"
        case sReady: return "#e8e8e8"
        default: return "white"
        }
    }
    readonly property bool discardFlashing: trayState === sDiscard && configManager.productDiscardFlash === true
    readonly property real barFraction: {
        if (trayState === sPreheating)
            return holdTemperature > 0 ? Math.max(0, Math.min(1, actualTemperature / holdTemperature)) : 0
        if (holdingNow)
            return holdTime > 0 ? Math.max(0, Math.min(1, remainingTime / holdTime)) : 0
        return 0
    }
    readonly property color barColour: trayState === sPreheating ? "#c08000" : (useBin ? timerColour : "#606060")
    readonly property color nameColour: {
        if (trayState === sStandard || trayState === sHolding) return useBin ? timerTextColour : "black"
        if (trayState === sWarning) return timerTextColour
        if (trayState === sDiscard || trayState === sWaiting) return "white"
        return "black"
    }
    // Light text gets a dark rim where the shrinking bar leaves the light face behind it.
    readonly property bool needsRim: (holdingNow || trayState === sPreheating) && Qt.colorEqual(nameColour, "white")
    readonly property string mainText: {
        if (trayState === sWaiting) return qsTr("Waiting") + tro.emptyStr
        if (trayState === sDiscard && discardFlashing) return qsTr("DISCARD!") + tro.emptyStr
        // The hold was ended from outside (taken by another cabinet, the cloud).
        if (trayState === sReady && movedOut) return qsTr("Moved out") + tro.emptyStr
        if (trayState === sReady && holdTimePreSet > 0) return timeText(holdTimePreSet)
        return shortName(productName)
    }
    // The mark keeps the sign before the digits in a right-to-left language,
    // as the other display shows it.
    readonly property string timeLabel: {
        if (holdingNow) return "\u200e-" + timeText(remainingTime)
        if (trayState === sDiscard) return "\u200e+" + timeText(remainingTime)
        return ""
    }

    // --- actions ---
    function touched() {
        vki.aKeyWasPressed()
        if (trayState === sStandard || trayState === sWarning) {
            cancelPanelOpen = true
            cancelTimer.restart()
            return
        }
        if (trayState === sPreheating && cabinetManager.customerId !== 3 && cabinetManager.customerId !== 2) {
            tb.notice(qsTr("Cannot start timers until preheat is complete") + tro.emptyStr)
            return
        }
        if (mirror) trayObject.mirrorClicked(); else trayObject.userClicked()
    }
    function confirmCancel() {
        vki.aKeyWasPressed()
        closeCancelPanel()
        if (mirror) trayObject.mirrorCancelHolding()
        trayObject.cancelHolding()
    }
    function closeCancelPanel() { cancelPanelOpen = false; cancelTimer.stop() }
    function chooseMember(i) {
        if (i === groupIndex || i < 0 || i >= groupPList.length || groupSelectionLocked) return
        if (mirror) trayObject.mirrorSelectSubProduct(i)
        else { trayObject.loadSubProduct(i); trayObject.holdingActivityUpdate(1) }
    }
    function pressHeld(onMemberList) {
        if (trayState !== sReady) return
        if (!onMemberList && cabinetManager.touchBasedTransfer !== true) return
        vki.aKeyWasPressed()
        cabinetManager.showProductTransferWindow(binNumber, groupIndex, productId)
    }

    ShellTimer { id: cancelTimer; objectName: "cancelTimer"; interval: 3000; onTriggered: tb.cancelPanelOpen = false }
    ShellTimer { id: flashTimer; objectName: "flashTimer"; interval: 125; repeat: true; onTriggered: tb.flashOn = !tb.flashOn }
    ShellTimer { id: discardTimer; objectName: "discardFlashTimer"; interval: 500; repeat: true; running: tb.discardFlashing
                 onTriggered: tb.discardFlashRed = !tb.discardFlashRed
                 onRunningChanged: tb.discardFlashRed = true }
    Connections {
        target: tb.trayObject
        ignoreUnknownSignals: true
        function onCloseCancelPanel() { tb.closeCancelPanel() }
        function onDisableGroupSelectionSignal() { tb.groupSelectionLocked = true }
        function onGoToHold() { tb.groupSelectionLocked = false }
        function onFlashBackground() { tb.flashOn = true; flashTimer.restart() }
        function onCancelFlashBackground() { flashTimer.stop(); tb.flashOn = false }
        function onTrayStateChanged() { if (tb.trayState !== tb.sStandard && tb.trayState !== tb.sWarning) tb.closeCancelPanel() }
    }

    // What covers the face, one at a time: the "Reset?" question over all,
    // then a mismatch, then the group members of a ready group tray.
    readonly property string overlay: cancelPanelOpen ? "cancel" : warningReason > 0 ? "mismatch"
                                      : showSplit ? "split" : showMembers ? "members" : ""

    // A few items whose look follows the state; the overlays are made when shown.
    // An empty bin is not drawn: its face is made when the bin first gets a product.
    LazyBody {
        Item {
            Rectangle {
                id: face
                objectName: "trayFace"
                anchors.fill: parent
                radius: 6
                color: tb.flashOn ? "black" : tb.backColour
                border.color: tb.useBin && tb.holdingNow ? tb.timerColour : "#707070"
                border.width: tb.useBin && tb.holdingNow ? 4 : 1
                clip: true

                Rectangle {
                    id: bar
                    objectName: "trayBar"
                    visible: (tb.trayState === tb.sPreheating || tb.holdingNow) && !tb.flashOn
                    // Full height behind the texts, which are drawn in the timer text colour.
                    x: 4; y: 4; height: parent.height - 8
                    // Whole pixels: the bar is redrawn only when it visibly moves,
                    // not on every second of a long hold.
                    width: Math.round((parent.width - 8) * tb.barFraction)
                    radius: 3
                    color: tb.barColour
                }
                Text {
                    id: nameText
                    objectName: "trayName"
                    visible: !(tb.trayState === tb.sReady && tb.isGroup && tb.holdTimePreSet <= 0) && !tb.flashOn
                    anchors.left: parent.left; anchors.leftMargin: 10
                    anchors.right: timeLbl.visible ? timeLbl.left : parent.right; anchors.rightMargin: 6
                    anchors.verticalCenter: parent.verticalCenter
                    // Above the zone's warning band while it shows, not half under it.
                    anchors.verticalCenterOffset: tempBand.visible ? -(tempBand.height + tempBand.anchors.margins) / 2 : 0
                    horizontalAlignment: timeLbl.visible ? Text.AlignLeft : Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: tb.labelFontSize; font.bold: true
                    color: tb.nameColour
                    style: tb.needsRim ? Text.Outline : Text.Normal; styleColor: "#404040"
                    text: tb.mainText
                }
                Text {
                    id: timeLbl
                    objectName: "trayTime"
                    visible: tb.timeLabel !== "" && !tb.flashOn
                    anchors.right: parent.right; anchors.rightMargin: 10
                    anchors.verticalCenter: nameText.verticalCenter
                    font.pixelSize: tb.labelFontSize + 4; font.bold: true
                    color: tb.nameColour
                    style: tb.needsRim ? Text.Outline : Text.Normal; styleColor: "#404040"
                    text: tb.timeLabel
                }
                // A hold in a zone out of its band says so on the bin itself.
                Rectangle {
                    id: tempBand
                    objectName: "trayTempWarning"
                    visible: tb.tempWarning > 0 && tb.holdingNow && !tb.flashOn
                    anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
                    anchors.margins: 4
                    height: Math.max(18, Math.round(parent.height * 0.32))
                    radius: 3
                    color: tb.tempWarning === 1 ? "#3060ff" : "#ff3030"
                    Text {
                        objectName: "trayTempWarningText"
                        anchors.fill: parent; anchors.leftMargin: 6; anchors.rightMargin: 6
                        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WordWrap; maximumLineCount: 2; elide: Text.ElideRight
                        fontSizeMode: Text.Fit; minimumPixelSize: 9
                        font.pixelSize: 16; font.bold: true; color: "white"
                        text: (tb.tempWarning === 1 ? qsTranslate("ZoneManager", "Zone error: temperature too low.")
                               : qsTranslate("ZoneManager", "Zone error: temperature too high")) + tro.emptyStr
                    }
                }
            }
            // Over the face, except where the member list or the split halves take the touch.
            MouseArea2 {
                objectName: "trayTouch"
                anchors.fill: parent
                visible: tb.overlay !== "members" && tb.overlay !== "split" && tb.overlay !== "cancel"
                onClicked: tb.touched()
                onPressAndHold: tb.pressHeld(false)
            }
            Loader {
                id: overlayLoader
                objectName: "trayOverlay"
                anchors.fill: parent
                active: tb.overlay !== ""
                visible: active && !tb.flashOn
                sourceComponent: tb.overlay === "cancel" ? cancelComponent : tb.overlay === "mismatch" ? mismatchComponent
                                 : tb.overlay === "split" ? splitComponent : tb.overlay === "members" ? membersComponent : null
            }
        }
    }

    // Group members swiped one at a time, with arrows and dots.
    Component {
        id: membersComponent
        Item {
            objectName: "memberPanel"
            ListView {
                id: memberView
                objectName: "memberList"
                anchors.fill: parent
                anchors.bottomMargin: configManager.groupDotsEnabled === true ? 14 : 0
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                boundsBehavior: Flickable.StopAtBounds
                highlightMoveDuration: 0
                interactive: !tb.groupSelectionLocked
                clip: true
                model: tb.groupPList.length
                currentIndex: tb.groupIndex
                onMovementEnded: tb.chooseMember(currentIndex)
                // The list shows the tray's member also when it was built or sized after the choice.
                function syncToGroup() {
                    if (count <= 0) return
                    currentIndex = tb.groupIndex
                    positionViewAtIndex(tb.groupIndex, ListView.Beginning)
                }
                onCountChanged: syncToGroup()
                onWidthChanged: syncToGroup()
                Connections { target: tb; function onGroupIndexChanged() { memberView.syncToGroup() } }
                delegate: Item {
                    width: memberView.width; height: memberView.height
                    Text {
                        anchors.centerIn: parent; width: parent.width - 40
                        horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                        font.pixelSize: tb.labelFontSize; font.bold: true; color: "black"
                        text: tb.shortName(tb.memberName(index))
                    }
                    MouseArea2 {
                        objectName: "memberArea"
                        anchors.fill: parent
                        onClicked: tb.touched()
                        onPressAndHold: tb.pressHeld(true)
                    }
                }
            }
            Image { objectName: "groupArrowLeft"; visible: tb.groupIndex > 0; source: "images/trayGroupLeft.svg"; sourceSize.height: 24
                    anchors.left: parent.left; anchors.leftMargin: 4; anchors.verticalCenter: memberView.verticalCenter }
            Image { objectName: "groupArrowRight"; visible: tb.groupIndex < tb.groupPList.length - 1; source: "images/trayGroupRight.svg"
                    sourceSize.height: 24
                    anchors.right: parent.right; anchors.rightMargin: 4; anchors.verticalCenter: memberView.verticalCenter }
            Row {
                objectName: "groupDots"
                visible: configManager.groupDotsEnabled === true
                spacing: 6
                anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 4
                Repeater {
                    model: configManager.groupDotsEnabled === true ? tb.groupPList.length : 0
                    Rectangle { width: 8; height: 8; radius: 4; color: index === tb.groupIndex ? "#303030" : "#b0b0b0" }
                }
            }
        }
    }
    // Both members of a two-product group side by side.
    Component {
        id: splitComponent
        Item {
            id: splitHalves
            objectName: "splitView"
            Repeater {
                model: 2
                Rectangle {
                    objectName: "splitHalf" + index
                    x: index * splitHalves.width / 2
                    width: splitHalves.width / 2; height: splitHalves.height
                    color: index === tb.groupIndex ? "white" : "transparent"
                    border.color: "#707070"; radius: 6
                    Text {
                        anchors.centerIn: parent; width: parent.width - 10
                        horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight
                        font.pixelSize: tb.labelFontSize - 4; font.bold: true; color: "black"
                        text: tb.shortName(tb.memberName(index))
                    }
                    MouseArea2 {
                        anchors.fill: parent
                        onClicked: { if (index !== tb.groupIndex) tb.chooseMember(index); else tb.touched() }
                        onPressAndHold: tb.pressHeld(true)
                    }
                }
            }
        }
    }
    // Product mismatch and menu problems; touches go on to the tray.
    Component {
        id: mismatchComponent
        Rectangle {
            objectName: "mismatchPanel"
            color: "#ff8000"; radius: 6
            Text {
                objectName: "mismatchText"
                anchors.centerIn: parent; width: parent.width - 12
                horizontalAlignment: Text.AlignHCenter; wrapMode: Text.WordWrap
                font.pixelSize: 20; font.bold: true; color: "black"
                text: (tb.warningReason === 1 ? qsTr("Product Mismatch") : tb.warningReason === 2 ? qsTr("Menu Mismatch")
                       : qsTr("Invalid product definition")) + tro.emptyStr
            }
        }
    }
    // "Reset?" confirmation over the tray, gone after 3 s.
    Component {
        id: cancelComponent
        Rectangle {
            id: cancelPanel
            objectName: "cancelPanel"
            radius: 6
            color: "#303030"
            MouseArea { anchors.fill: parent }
            Text {
                anchors.left: parent.left; anchors.leftMargin: 12; anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 26; font.bold: true; color: "white"
                text: qsTr("Reset?") + tro.emptyStr
            }
            // Anchored, not in a positioner: the buttons are where they look from the first touch on.
            Rectangle {
                id: noButton
                objectName: "cancelNo"
                anchors.right: yesButton.left; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter
                width: Math.min(80, cancelPanel.height - 10); height: width; radius: 6; color: "#d2d2d2"
                Image { anchors.centerIn: parent; source: "images/xRed_noOutline.svg"; sourceSize.height: parent.height * 0.6 }
                MouseArea2 { anchors.fill: parent; onClicked: { vki.aKeyWasPressed(); tb.closeCancelPanel() } }
            }
            Rectangle {
                id: yesButton
                objectName: "cancelYes"
                anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter
                width: noButton.width; height: width; radius: 6; color: "#d2d2d2"
                Image { anchors.centerIn: parent; source: "images/acceptCheckmark_noOutline.svg"; sourceSize.height: parent.height * 0.6 }
                MouseArea2 { anchors.fill: parent; onClicked: tb.confirmCancel() }
            }
        }
    }
}
