#pragma once
// The holding-log records of hold starts and stops: the start is worked back
// from the product's hold time, so a pan that arrived part-used is logged
// from when its holding began.
#include "holdinglayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <functional>

struct HoldingLogRecord
{
    QString ProductName;
    QString DateStr;         // "yyyy/MM/dd", local time of the start
    QString TimeStr;         // "HH:mm:ss"
    QString HoldDurationStr; // "----" for an open entry
    bool IsExpired = false;
    int BinNumber = 0;

    bool operator==(const HoldingLogRecord &o) const
    {
        return ProductName == o.ProductName && DateStr == o.DateStr && TimeStr == o.TimeStr
               && HoldDurationStr == o.HoldDurationStr && IsExpired == o.IsExpired && BinNumber == o.BinNumber;
    }
};
Q_DECLARE_METATYPE(HoldingLogRecord)

namespace HoldingLogText {
// Seconds since the epoch to the cabinet's local time (adjustToLocalDateTime).
using LocalTime = std::function<QDateTime(qint64)>;

QString durationText(qint64 seconds); // 01:05:09, 100:00:00
HoldingLogRecord startRecord(const QString &productType, int bin, int holdTime, int trayRemaining, qint64 nowSecs,
                             const LocalTime &toLocal);
HoldingLogRecord stopRecord(const QString &productType, int bin, int holdTime, int timeRemaining, qint64 nowSecs,
                            const LocalTime &toLocal);
HoldingLogRecord openRecordOf(const QString &productName, int bin, int holdTime, qint64 expectedTimeMs,
                              const LocalTime &toLocal);

// Multi 30 / 29 to the mirror display (data-stream encoding, big-endian).
QByteArray startMessage(const QString &timestamp, const QString &productType, const QString &panID, int bin,
                        const QString &method);
QByteArray stopMessage(const QString &timestamp, const QString &productType, const QString &panID, int bin,
                       const QString &method, int timeRemaining);
} // namespace HoldingLogText

// Turns the trays' hold notices into records for the holding log.
class HoldingLogger : public QObject
{
    Q_OBJECT
public:
    struct Access
    {
        std::function<int(int)> productOfBin;      // getProductIDfromBinNumber
        std::function<int(int)> holdTime;          // getProductHoldTime (product id)
        std::function<QString(int)> productName;   // name in the current language
        std::function<bool(int, int *)> trayRemaining; // this display's tray of the bin: its remainingTime
        HoldingLogText::LocalTime toLocal;
    };
    HoldingLogger(const HoldingLayout &layout, const Access &access, QObject *parent = nullptr);

public slots:
    void logHaccpTimerStartInfo(QString timeStamp, QString productType, QString panID, int binNumber, QString method);
    void logHaccpTimerStopInfo(QString timeStamp, QString productType, QString panID, int binNumber, QString method,
                               int timeRemaining);
    void removeHaccpLogTimerStartInfo(int binNumber, int productId, qlonglong expectedTime);

signals:
    void logDataEntry(const HoldingLogRecord &record);
    void removeStartDataLogEntry(const HoldingLogRecord &record);

private:
    HoldingLayout m_layout;
    Access m_access;
};
