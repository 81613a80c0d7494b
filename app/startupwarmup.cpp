#include "startupwarmup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QStringList>

#include <fontconfig/fontconfig.h>
#include <thread>

namespace {
std::thread g_warmUp;

// Qt documents every font database function as thread-safe (Qt 5 as well as
// Qt 6), and font metrics as reentrant. A first text measure asks fontconfig
// for the default family's fallbacks, which Qt keeps for every thread.
void readFontList()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QFontDatabase::families();
#else
    QFontDatabase().families();
#endif
    QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("0"));
}
} // namespace

void StartupWarmUp::start()
{
    if (g_warmUp.joinable())
        return;
    g_warmUp = std::thread([] {
        FcInit();                               // its configuration files: about 9 ms here
        readFontList();
        QImageReader::supportedImageFormats();  // the image plugins' metadata, read once
    });
}

void StartupWarmUp::finish()
{
    if (g_warmUp.joinable())
        g_warmUp.join();
}
