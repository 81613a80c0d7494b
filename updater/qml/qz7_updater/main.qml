import QtQuick 2.15
import QtQuick.Window 2.15
import "update"

// The System Update Installer: one screen, turned for a portrait display.
Window {
    id: krtDisplayUpdate
    objectName: "krtDisplayUpdate"
    width: 800 * uiscalingX
    height: 480 * uiscalingY
    visible: true
    color: "white"

    Update {
        id: update
        objectName: "update"
        portrait: appPortraitFlag
        width: appPortraitFlag ? 480 : 800
        height: appPortraitFlag ? 800 : 480
        anchors.centerIn: parent
        rotation: appPortraitFlag ? (appVerticalFlip ? 90 : 270) : 0
        applicationUpdateAvailable: upd.applicationUpdateAvailable
        sibUpdateAvailable: upd.sibUpdateAvailable
        nfcAppUpdateAvailable: upd.nfcAppUpdateAvailable
        kernelUpdateAvailable: upd.kernelUpdateAvailable
        cleaningUpdateAvailable: upd.cleaningUpdateAvailable
        soundsUpdateAvailable: upd.soundsUpdateAvailable
        cookbookUpdateAvailable: upd.cookbookUpdateAvailable
        languagesUpdateAvailable: upd.languagesUpdateAvailable
        helpfilesUpdateAvailable: upd.helpfilesUpdateAvailable
        uiUpdateInfoTxt: upd.uiUpdateInfoTxt
        sibUpdateInfoTxt: upd.sibUpdateInfoTxt
        nfcUpdateInfoTxt: upd.nfcUpdateInfoTxt
        osUpdateInfoTxt: upd.osUpdateInfoTxt
        clUpdateInfoTxt: upd.clUpdateInfoTxt
        soundUpdateInfoTxt: upd.soundUpdateInfoTxt
        cbUpdateInfoTxt: upd.cbUpdateInfoTxt
        languageUpdateInfoTxt: upd.languageUpdateInfoTxt
        helpUpdateInfoTxt: upd.helpUpdateInfoTxt
    }
}
