import QtQuick 2.15
import "widgets"
import QtQml.StateMachine 1.0 as DSM

// Top-level navigation: holding screen, home menu and the screens behind it.
DSM.StateMachine {
    id: nav
    initialState: pressAndGoState
    running: true
    readonly property string currentState: pressAndGoState.active ? "pressAndGoState"
        : homeState.active ? "homeState" : cookbookState.active ? "cookbookState"
        : fileupdateState.active ? "fileupdateState" : serviceState.active ? "serviceState" : ""

    function hideEditors() {
        screenColorTestPanel.visible = false
        productsListPanel.visible = false
        alphakb.visible = false
        numericInputPanel.visible = false
        uiSkinPanel.visible = false
        wifiNetworkConfig.visible = false
    }

    DSM.State {
        id: pressAndGoState
        onEntered: { pgMainGrid.visible = true; nav.hideEditors() }
        onExited: pgMainGrid.visible = false
        DSM.SignalTransition { targetState: homeState; signal: mainPanel.showHomeScreen }
    }
    DSM.State {
        id: homeStateGroup
        initialState: homeState
        DSM.State {
            id: homeState
            onEntered: homeScreen.visible = true
            onExited: { homeScreen.visible = false; nav.hideEditors(); serialModelNumbersDialog.visible = false }
            DSM.SignalTransition { targetState: pressAndGoState; signal: homeScreen.showPressAndGo }
            DSM.SignalTransition { targetState: cookbookState; signal: homeScreen.showCookBook }
            DSM.SignalTransition { targetState: fileupdateState; signal: homeScreen.showUpdatesListView }
            DSM.SignalTransition { targetState: serviceState; signal: homeScreen.showSettingsPanel }
            DSM.SignalTransition {
                targetState: pressAndGoState; signal: cabinetManager.noUserInteraction
                guard: !krtDisplay.ignoreNoUserInteraction
            }
        }
        DSM.State {
            id: cookbookState
            onEntered: productsListPanel.visible = true
            onExited: productsListPanel.visible = false
            DSM.SignalTransition { targetState: homeState; signal: productsListPanel.close }
            DSM.SignalTransition {
                targetState: pressAndGoState; signal: cabinetManager.noUserInteraction
                guard: !krtDisplay.ignoreNoUserInteraction
            }
        }
        DSM.State {
            id: fileupdateState
            onEntered: updatesListView.visible = true
            onExited: updatesListView.visible = false
            DSM.SignalTransition {
                targetState: homeState; signal: cabinetManager.activelyHoldingChanged
                guard: cabinetManager.activelyHolding
            }
            DSM.SignalTransition { targetState: homeState; signal: updatesListView.close }
            DSM.SignalTransition {
                targetState: pressAndGoState; signal: cabinetManager.noUserInteraction
                guard: !krtDisplay.ignoreNoUserInteraction
            }
        }
        DSM.State {
            id: serviceState
            onEntered: settingsPanel.visible = true
            onExited: settingsPanel.visible = false
            DSM.SignalTransition { targetState: homeState; signal: settingsPanel.close }
            DSM.SignalTransition {
                targetState: pressAndGoState; signal: cabinetManager.noUserInteraction
                guard: !krtDisplay.ignoreNoUserInteraction
                onTriggered: serialModelNumbersDialog.visible = false
            }
        }
    }
}
