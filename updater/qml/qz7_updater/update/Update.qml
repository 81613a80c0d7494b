import QtQuick 2.15
import "../qml-widgets"

// The one screen of the updater: what the package holds, the display's role
// and orientation, GO, the run's messages and progress, and its end.
Rectangle {
    id: screen
    property bool portrait: false
    property bool applicationUpdateAvailable: false
    property bool sibUpdateAvailable: false
    property bool nfcAppUpdateAvailable: false
    property bool kernelUpdateAvailable: false
    property bool cleaningUpdateAvailable: false
    property bool soundsUpdateAvailable: false
    property bool cookbookUpdateAvailable: false
    property bool languagesUpdateAvailable: false
    property bool helpfilesUpdateAvailable: false
    property string uiUpdateInfoTxt: ""
    property string sibUpdateInfoTxt: ""
    property string nfcUpdateInfoTxt: ""
    property string osUpdateInfoTxt: ""
    property string clUpdateInfoTxt: ""
    property string soundUpdateInfoTxt: ""
    property string cbUpdateInfoTxt: ""
    property string languageUpdateInfoTxt: ""
    property string helpUpdateInfoTxt: ""
    function rowInfo(name) {
        switch (name) {
        case "sib": return { shown: sibUpdateAvailable, text: sibUpdateInfoTxt, ticked: upd.b1SibAutoDownload, touchable: true }
        case "ui": return { shown: applicationUpdateAvailable, text: uiUpdateInfoTxt, ticked: applicationUpdateAvailable, touchable: true }
        case "nfc": return { shown: nfcAppUpdateAvailable, text: nfcUpdateInfoTxt, ticked: nfcAppUpdateAvailable, touchable: true }
        case "os": return { shown: kernelUpdateAvailable, text: osUpdateInfoTxt, ticked: kernelUpdateAvailable, touchable: false }
        case "cleaning": return { shown: cleaningUpdateAvailable, text: clUpdateInfoTxt, ticked: cleaningUpdateAvailable, touchable: false }
        case "sounds": return { shown: soundsUpdateAvailable, text: soundUpdateInfoTxt, ticked: soundsUpdateAvailable, touchable: false }
        case "languages": return { shown: languagesUpdateAvailable, text: languageUpdateInfoTxt, ticked: languagesUpdateAvailable, touchable: false }
        case "menu": return { shown: cookbookUpdateAvailable, text: cbUpdateInfoTxt, ticked: cookbookUpdateAvailable, touchable: false }
        default: return { shown: helpfilesUpdateAvailable, text: helpUpdateInfoTxt, ticked: helpfilesUpdateAvailable, touchable: false }
        }
    }
    // The run has ended (the end text comes from the updater).
    readonly property bool ended: upd.endReportText !== ""
    color: "white"

    Footer {
        id: footer
        objectName: "footer"
        portrait: screen.portrait
        width: screen.portrait ? screen.width : 90
        height: screen.portrait ? 90 : screen.height
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        // Above the message and progress panels: Quit stays within reach.
        z: 4
        onReturnPressed: if (!screen.ended) quitDialog.visible = true
    }

    Item {
        id: content
        anchors.left: screen.portrait ? parent.left : footer.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: screen.portrait ? footer.top : parent.bottom

        Header {
            id: header
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            centreText: qsTr("System Update Installer")
        }

        Flickable {
            id: list
            objectName: "packageList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: header.bottom
            anchors.bottom: goBox.top
            clip: true
            contentHeight: column.height + 10
            opacity: screen.ended ? 0.25 : 1.0

            Column {
                id: column
                width: list.width
                spacing: 10

                Rectangle {
                    width: parent.width
                    height: 60
                    color: "#e8e8ff"
                    RadioButtonGroup {
                        id: roleGroup
                        objectName: "roleGroup"
                        anchors.fill: parent
                        model: [qsTr("Primary"), qsTr("Secondary")]
                        defaultIndex: upd.targetDisplaySelection % 2
                        enabled: !screen.ended
                        opacity: screen.ended ? 0.25 : 1.0
                    }
                }
                Rectangle {
                    width: parent.width
                    height: 60
                    color: "#e8e8ff"
                    RadioButtonGroup {
                        id: orientationGroup
                        objectName: "orientationGroup"
                        anchors.fill: parent
                        model: [qsTr("Portrait"), qsTr("Landscape")]
                        defaultIndex: Math.floor(upd.targetDisplaySelection / 2) % 2
                        enabled: !screen.ended
                        opacity: screen.ended ? 0.25 : 1.0
                    }
                }
                Repeater {
                    // The rows in their order; what each shows is looked up, so a
                    // change of the package does not make the rows again.
                    model: ["sib", "ui", "nfc", "os", "cleaning", "sounds", "languages", "menu", "help"]
                    UpdateItemInfo {
                        objectName: "row_" + modelData
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: column.width - 20
                        visible: screen.rowInfo(modelData).shown
                        description: screen.rowInfo(modelData).text
                        ticked: screen.rowInfo(modelData).ticked
                        touchable: screen.rowInfo(modelData).touchable
                        opacity: touchable ? 1.0 : 0.5
                    }
                }
            }
        }

        Rectangle {
            id: goBox
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 80
            color: "#e8e8ff"
            PushButton {
                id: goButton
                objectName: "goButton"
                width: 180
                height: 48
                anchors.centerIn: parent
                text: qsTr("GO")
                visible: !upd.autoInstall && !screen.ended
                // The updater takes GO only while the update waits to start.
                onClicked: upd.startFromScreen(2 * orientationGroup.selectedIndex + roleGroup.selectedIndex)
            }
        }

        Text {
            objectName: "versionText"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 4
            z: 10
            font.pixelSize: 16
            color: "#646464"
            text: upd.getUpdaterSwVersion()
        }
    }

    // The run's messages; each new text shows it again.
    Item {
        id: messageView
        objectName: "messageView"
        anchors.fill: content // beside the footer, which stays in reach
        visible: false
        z: 2
        Rectangle {
            anchors.fill: parent
            color: "#80000000"
        }
        MouseArea {
            anchors.fill: parent // swallows touches
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: 20
            color: "white"
            border.color: "red"
            border.width: 2
            Flickable {
                id: messageFlick
                anchors.fill: parent
                anchors.margins: 10
                clip: true
                contentHeight: Math.max(messageText.height, height)
                Text {
                    id: messageText
                    objectName: "messageText"
                    width: messageFlick.width
                    anchors.verticalCenter: messageText.height < messageFlick.height ? parent.verticalCenter : undefined
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.RichText
                    font.pixelSize: 18
                    font.bold: true
                }
            }
        }
    }

    MessageDialog {
        id: quitDialog
        objectName: "quitDialog"
        anchors.fill: parent
        z: 5
        text: qsTr("Exit installer?")
        optionA: qsTr("Quit")
        optionB: qsTr("Stay")
        onOptionASelected: {
            visible = false
            upd.quitFromScreen()
        }
        onOptionBSelected: visible = false
    }

    Rectangle {
        id: endPanel
        objectName: "endPanel"
        anchors.fill: parent
        anchors.margins: 20
        z: 6
        color: "white"
        visible: screen.ended
        MouseArea {
            anchors.fill: parent // swallows touches
        }
        Text {
            objectName: "endText"
            anchors.fill: parent
            anchors.margins: 10
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            // Green only for an update that needs nothing more than the reboot.
            color: upd.appExitCode === 0 && !upd.updateFailed ? "#008000" : "red"
            font.pixelSize: 24
            font.bold: true
            text: upd.endReportText
        }
    }

    Rectangle {
        id: transferPanel
        objectName: "transferPanel"
        anchors.fill: content
        z: 3
        color: "#a0000000"
        visible: !screen.ended && (upd.canFileXfrActive || upd.progressDialogVisible || upd.slavePhuUpdateFlag
                                   || upd.nfcProgressDialogVisible)
        MouseArea {
            anchors.fill: parent // swallows touches
        }
        Column {
            anchors.centerIn: parent
            width: parent.width - 20
            spacing: 1
            FwUpdateProgressDialog {
                id: ioPanel
                objectName: "ioProgress"
                width: parent.width
                visible: upd.progressDialogVisible
                title: qsTr("IO Firmware Update Progress...<br>IO Board: ") + 1
                progress: upd.fwUpdateProgress / 100
                barText: Math.round(upd.fwUpdateProgress) + "%"
                line: qsTr("Total timeouts: ") + upd.totalTimeouts
            }
            FwUpdateProgressDialog {
                id: slaveIoPanel
                objectName: "slaveIoProgress"
                width: parent.width
                visible: upd.slavePhuId >= 0 && upd.slavePhuId <= 4
                title: qsTr("IO Firmware Update Progress...<br>IO Board: ") + (upd.slavePhuId + 1)
                progress: upd.slaveUpdateProgress / 100
                barText: Math.round(upd.slaveUpdateProgress) + "%"
            }
            FwUpdateProgressDialog {
                id: nfcPanel
                objectName: "nfcProgress"
                width: parent.width
                visible: upd.nfcProgressDialogVisible
                title: qsTr("NFC Firmware Update Progress...<br>NFC Board: ") + upd.nfcBoardId
                progress: upd.nfcUpdateProgress / 100
                barText: Math.round(upd.nfcUpdateProgress) + "%"
                line: qsTr("Total timeouts: ") + upd.totalTimeouts
            }
            FwUpdateProgressDialog {
                objectName: "canProgress"
                width: parent.width
                visible: upd.canFileXfrActive && upd.slaveFound
                title: qsTr("Firmware Update Progress...")
                progress: cbm.canFileProgress / 100
                barText: Math.round(progress * 100) + "%"
            }
            FwUpdateProgressDialog {
                objectName: "searchProgress"
                width: parent.width
                visible: !ioPanel.visible && !slaveIoPanel.visible && !nfcPanel.visible && upd.canFileXfrActive
                         && !upd.slaveFound
                title: qsTr("Firmware Update Progress...")
                progress: upd.checkForSlaveUiProgress / 100
                barText: Math.round(progress * 100) + "%"
            }
        }
    }

    Connections {
        target: upd
        function onUpdaterDialogMsgChanged(value) {
            messageText.text = value
            if (!screen.ended)
                messageView.visible = true
        }
        function onFwupdate_succeeded() { messageView.visible = false }
        function onUpdatesDone() {
            quitDialog.visible = false
            messageView.visible = false
        }
        function onEndReportTextChanged(value) {
            quitDialog.visible = false
            messageView.visible = false
        }
    }
}
