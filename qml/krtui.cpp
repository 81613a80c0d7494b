#include "krtui.h"
#include "krtquick.h"

#include <QtGlobal>

// Generated from the module "KrtUi" (QML_NAMED_ELEMENT in the headers).
extern void qml_register_types_KrtUi();

// The pictures live in a static library: pulled in by name. The QML module's
// own files come with its object libraries.
static void initShellResources() { Q_INIT_RESOURCE(shellimages); }

void KrtUi::registerQmlTypes()
{
    initShellResources();
    KrtQuick::chooseRenderer();
    qml_register_types_KrtUi();
}
