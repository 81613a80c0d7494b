/*
 * Refills a caller's log in place and builds, in the same loop, the text expected for those rows,
 * so table and text stay in step only while both use the same values.
 */
#pragma once
// The two tables the save-kill test switches between, and the text each
// saves as (one file name for both: the clock stands still).
#include "roleitemmodel.h"
#include "wifistatsdatalog.h"

#include <QByteArray>
#include <QString>

inline QByteArray fillWifiStats(WifiStatsDataLog *log, int variant)
{
    const QString essid = variant ? QStringLiteral("bravo") : QStringLiteral("alpha");
    QByteArray text;
    // Without this the rows of the previous variant would stay ahead of the new ones and the
    // returned text would no longer match the table.
    log->model()->removeRows(0, log->rowCount());
    for (int i = 0; i < 3601; ++i) {
        // One row per second: i = 3599 gives 00:59:59 and the last, i = 3600, gives 01:00:00.
        const QString stamp = QStringLiteral("26/07/03,%1:%2:%3")
                                  .arg(i / 3600, 2, 10, QLatin1Char('0'))
                                  .arg(i / 60 % 60, 2, 10, QLatin1Char('0'))
                                  .arg(i % 60, 2, 10, QLatin1Char('0'));
        // Every third row is down, shifted by the variant: rows 0, 3, 6 for 0 and rows 2, 5, 8 for
        // 1, so the tables differ in more than the name.
        const bool up = (i + variant) % 3 != 0;
        log->appendItem(up, essid, QStringLiteral("00:11:22:33:44:55"), up ? 0.757 : 0, up ? 86 : 0, stamp);
        text += QStringLiteral("%1,%2,00:11:22:33:44:55,%3,%4,%5\n")
                    .arg(up ? QStringLiteral("true") : QStringLiteral("false"), essid,
                         up ? QStringLiteral("0.757") : QStringLiteral("0"), up ? QStringLiteral("86") : QStringLiteral("0"),
                         stamp)
                    .toUtf8();
    }
    return text;
}
