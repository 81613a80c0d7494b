/*
 * Checks the table behind the Wi-Fi statistics. A row appended with six values must read back
 * through the column getters, two role numbers must give their names, and a row index past the end
 * or below zero must give an invalid QVariant. The second test overfills the table and expects the
 * oldest rows to go. Each test builds its own log, so no state passes between them.
 */
#include "roleitemmodel.h"
#include "wifistatsdatalog.h"

#include <QtTest>

class TstWifiStatsDataLog : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndRoles()
    {
        WifiStatsDataLog log;
        log.appendItem(true, QStringLiteral("kitchen"), QStringLiteral("00:11:22:33:44:55"), 0.757, 56,
                       QStringLiteral("26/12/16,21:00:00"));
        QCOMPARE(log.rowCount(), 1);
        QCOMPARE(log.getApConnectionFlag(0).toBool(), true);
        QCOMPARE(log.getApEssid(0).toString(), QStringLiteral("kitchen"));
        QCOMPARE(log.getApMacAddress(0).toString(), QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(log.getApLinkQuality(0).toDouble(), 0.757);
        QCOMPARE(log.getApSignalLevel(0).toDouble(), 56.0);
        QCOMPARE(log.getDateTimeStamp(0).toString(), QStringLiteral("26/12/16,21:00:00"));
        const QHash<int, QByteArray> roles = log.model()->roleNames();
        QCOMPARE(roles.value(258), QByteArray("apConnectedFlag"));
        QCOMPARE(roles.value(263), QByteArray("dateTimeStamp"));
        // Rows outside the table read as nothing.
        QVERIFY(!log.getApEssid(1).isValid());
        QVERIFY(!log.getApEssid(-1).isValid());
    }

    void keepsTheNewest3601()
    {
        WifiStatsDataLog log;
        // 3603 appends are two more than the table keeps, so the rows named 0 and 1 must go: index
        // 0 then holds "2" and index 3600 holds "3602".
        for (int i = 0; i < 3603; ++i)
            log.appendItem(false, QString::number(i), QString(), 0, 0, QString());
        QCOMPARE(log.rowCount(), 3601);
        QCOMPARE(log.getApEssid(0).toString(), QStringLiteral("2"));
        QCOMPARE(log.getApEssid(3600).toString(), QStringLiteral("3602"));
    }
};

QTEST_GUILESS_MAIN(TstWifiStatsDataLog)
#include "tst_wifistatsdatalog.moc"
