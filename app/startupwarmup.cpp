#include "startupwarmup.h"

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
        readFontList();
        QImageReader::supportedImageFormats();  // the image plugins' metadata, read once
    });
}

void StartupWarmUp::finish()
{
    if (g_warmUp.joinable())
        g_warmUp.join();
}
