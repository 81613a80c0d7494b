#include "startupwarmup.h"

#include <QFontDatabase>
#include <QStringList>

// Qt 6 documents every font database function as thread-safe.
void StartupWarmUp::readFontList() { QFontDatabase::families(); }
