#pragma once

namespace KrtUi {
// Registers the shell's helper types (module "KrtUi" 1.0) and chooses the
// renderer (KrtQuick::chooseRenderer); call before the first window and before
// loading "qrc:///qml/main.qml".
void registerQmlTypes();
}
