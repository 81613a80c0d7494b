#include "startupwarmup.h"

#include <QFontDatabase>
#include <QImageReader>

#include <fontconfig/fontconfig.h>
#include <thread>

namespace {
std::thread g_warmUp;
}

void StartupWarmUp::start()
{
    if (g_warmUp.joinable())
        return;
    g_warmUp = std::thread([] {
        FcInit();                               // its configuration files: about 9 ms here
        QFontDatabase::families();              // the font list, under the database's lock
        QImageReader::supportedImageFormats();  // the image plugins' metadata, read once
    });
}

void StartupWarmUp::finish()
{
    if (g_warmUp.joinable())
        g_warmUp.join();
}
