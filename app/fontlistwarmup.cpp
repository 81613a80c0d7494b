#include "startupwarmup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

// Qt documents every font database function as thread-safe (Qt 5 as well as
// Qt 6), and font metrics as reentrant. A first text measure asks fontconfig
// for the default family's fallbacks, which Qt keeps for every thread.
void StartupWarmUp::readFontList()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QFontDatabase::families();
#else
    QFontDatabase().families();
#endif
    QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("0"));
}
