import QtQuick 2.15

// Colours and title font of every screen; the skin editor fills it.
QtObject {
    property color dockAreaBackgroundColor: "#003874"
    property color pageDotsBorder: "#003874"
    property color pageDotsFill: "white"
    property color servicePageTitleFontColor: "#303030"
    property int servicePageTitleFontSize: 24
    property color generalPanelBackgroundColor: "white"
    property color keyboardButtonColor: "#d2d2d2"
    property color keyboardButtonTextColor: "black"
    property color dialogBackgroundColor: "white"
    property color generalFontColor: "black"
}
