import QtQuick 2.15
import "widgets"

// The parts of the shell that import none of the modules registered just
// before the shell loads: the program compiles this file on the QML loader
// thread while the cabinet is being built. Nothing here is ever created.
QtObject {
    property list<Component> parts: [
        Component { PressAndGoView {} },
        Component { DockBar {} },
        Component { NavigationSm {} },
        Component { HomeScreen {} },
        Component { ProductsListPanel {} },
        Component { UpdatesListView {} },
        Component { WifiSettingsDialog {} },
        Component { HiddenTagsView {} },
        Component { ZoneAdvancedOptionsPanel {} },
        Component { SerialModelNumbersDialog {} },
        Component { ConfigurationDialog {} },
        Component { ConfigurationConfirmDialog {} },
        Component { NumericInputPanel {} },
        Component { KeyboardAlphaPanel {} },
        Component { OrientationDialog {} },
        Component { RestoreHoldingDialog {} },
        Component { LockScreen {} },
        Component { ScreenColorTestPanel {} },
        Component { DayPartSelectPanel {} },
        Component { CleaningOptionsPanel {} },
        Component { AcceptCancelDialog {} },
        Component { BusyWaitIndicator {} },
        Component { ProgressNotificationDialog {} },
        Component { VscrollMessageDialog {} },
        Component { NumericKeypad {} },
        Component { UiSkinItem {} },
        Component { MessageDialog {} }
    ]
}
