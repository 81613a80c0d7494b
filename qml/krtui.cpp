#include "krtui.h"
#include "krtquick.h"

#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QtGlobal>

// Generated from the module "KrtUi" (QML_NAMED_ELEMENT in the headers).
extern void qml_register_types_KrtUi();
// From the worker-script QML library. Named here only so that the library is
// linked: the implicit "import QtQml.WorkerScript" then registers its types
// from it instead of loading the module's plugin.
extern void qml_register_types_QtQml_WorkerScript();

// The pictures live in a static library: pulled in by name. The QML module's
// own files come with its object libraries.
static void initShellResources() { Q_INIT_RESOURCE(shellimages); }

void KrtUi::registerQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    initShellResources();
    KrtQuick::chooseRenderer();
    qml_register_types_KrtUi();
    void (*volatile linked)() = &qml_register_types_QtQml_WorkerScript;
    Q_UNUSED(linked)
}

void KrtUi::dropFileSelector(QQmlEngine *engine)
{
    // The application engine makes its selector on first use; asking for it
    // makes it now, and deleting it takes it off the engine.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    delete QQmlFileSelector::get(engine);
    QT_WARNING_POP
}
