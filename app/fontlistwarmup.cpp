#include "startupwarmup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

// Qt 6 documents every font database function as thread-safe, and font
// metrics as reentrant. A first text measure asks fontconfig for the default
// family's fallbacks, which Qt keeps for every thread.
void StartupWarmUp::readFontList()
{
    QFontDatabase::families();
    QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("0"));
}
