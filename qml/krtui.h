#pragma once

class QQmlEngine;

namespace KrtUi {
// Registers the shell's helper types (module "KrtUi" 1.0) and chooses the
// renderer (KrtQuick::chooseRenderer); call before the first window and before
// loading "qrc:///qml/main.qml". A second call does nothing.
void registerQmlTypes();
// Takes the file selector off the shell's engine: the shell has no selector
// folders, and the selector would look every file and picture up again.
void dropFileSelector(QQmlEngine *engine);
}
