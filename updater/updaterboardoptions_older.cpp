// Options of this board's updater: the serial device, the cloud flag, the
// scale of the display (logged only).
#include "updateroptions.h"

void UpdaterOptions::parseBoard(UpdaterOptions &o, const QStringList &args)
{
    QRegularExpressionMatch m = firstMatch(args, QStringLiteral("(-sp)(/*[\\w+/]+)"));
    if (m.hasMatch())
        o.serialDevice = m.captured(2);
    o.cloud = firstMatch(args, QStringLiteral("-cloud")).hasMatch();
    m = firstMatch(args, QStringLiteral("(-s)(\\d{1}\\.\\d+)"));
    if (m.hasMatch())
        o.scale = m.captured(2);
}

QString UpdaterOptions::boardHelpText()
{
    return QStringLiteral("  -spDEVICE         serial device of the I/O board (default /dev/ttyO1)\n"
                          "  -cloud            the update came from the cloud\n"
                          "  -sD.D             display scale (logged only)\n");
}
