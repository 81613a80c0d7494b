#pragma once

namespace KrtUi {
// Registers the shell's helper types (module "KrtUi" 1.0); call before
// loading "qrc:///qml/main.qml".
void registerQmlTypes();
}
