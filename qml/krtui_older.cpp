/*
 * Registers three helper types with QML by hand, after linking in the resources and choosing the
 * renderer, all once per process.
 */
#include "krtui.h"
#include "krtquick.h"
#include "shelltimer.h"
#include "timetext.h"
#include "uiskinstore.h"

#include <QtQml>

// The resources live in a static library: pulled in by name.
static void initShellResources()
{
    // Kept in a free function because Q_INIT_RESOURCE does not work inside a namespace.
    Q_INIT_RESOURCE(qml);
    Q_INIT_RESOURCE(shellimages);
}

void KrtUi::registerQmlTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    initShellResources();
    KrtQuick::chooseRenderer();
    qmlRegisterType<ShellTimer>("KrtUi", 1, 0, "ShellTimer");
    qmlRegisterType<TimeText>("KrtUi", 1, 0, "TimeText");
    qmlRegisterType<UiSkinStore>("KrtUi", 1, 0, "UiSkinStore");
}

void KrtUi::dropFileSelector(QQmlEngine *engine) { engine->setUrlInterceptor(nullptr); }
