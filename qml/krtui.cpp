#include "krtui.h"
#include "shelltimer.h"
#include "timetext.h"
#include "uiskinstore.h"

#include <QtQml>

static void initShellResources() { Q_INIT_RESOURCE(qml); }

void KrtUi::registerQmlTypes()
{
    initShellResources(); // the resources live in a static library
    qmlRegisterType<ShellTimer>("KrtUi", 1, 0, "ShellTimer");
    qmlRegisterType<TimeText>("KrtUi", 1, 0, "TimeText");
    qmlRegisterType<UiSkinStore>("KrtUi", 1, 0, "UiSkinStore");
}
