/*
 * Builds holding-log records and the byte messages that carry the same notices. HoldingLogText
 * does the arithmetic and formatting from plain values, while HoldingLogger collects those values
 * through its Access callbacks and the clock, then emits the record. A start gives an open entry;
 * a stop first asks for the open entry to be removed and then logs the finished one.
 */
#include "holdinglogrecords.h"
#include "krtclock.h"

#include <QDataStream>
#include <QIODevice>

namespace {
QString two(qint64 v) { return v <= 9 ? QStringLiteral("0") + QString::number(v) : QString::number(v); }

// startSecs is the start of the hold, not the moment of logging. Without a toLocal function the
// system's own time zone is used.
HoldingLogRecord make(const QString &name, qint64 startSecs, const QString &duration, bool expired, int bin,
                      const HoldingLogText::LocalTime &toLocal)
{
    const QDateTime t = toLocal ? toLocal(startSecs) : QDateTime::fromSecsSinceEpoch(startSecs);
    HoldingLogRecord r;
    r.ProductName = name;
    r.DateStr = t.toString(QStringLiteral("yyyy/MM/dd"));
    r.TimeStr = t.toString(QStringLiteral("HH:mm:ss"));
    r.HoldDurationStr = duration;
    r.IsExpired = expired;
    r.BinNumber = bin;
    return r;
}

} // namespace

QString HoldingLogText::durationText(qint64 seconds)
{
    // A pan that arrived with more than the product's hold time left has held no time yet.
    const qint64 d = qMax<qint64>(0, seconds);
    // 3909 seconds give 1 hour, 65 % 60 = 5 minutes and 9 seconds. Hours are not wrapped at 24, so
    // a long hold stays readable.
    return two(d / 3600) + QLatin1Char(':') + two((d / 60) % 60) + QLatin1Char(':') + two(d % 60);
}

HoldingLogRecord HoldingLogText::startRecord(const QString &productType, int bin, int holdTime, int trayRemaining,
                                             qint64 nowSecs, const LocalTime &toLocal)
{
    // A hold never starts in the future, whatever time the pan came with.
    const qint64 used = qMax<qint64>(0, qint64(holdTime) - trayRemaining);
    // With a hold time of 1800 and 1500 left, 300 seconds are used and the start lies 300 seconds
    // back. With 2000 left, used is 0 and the start is now.
    return make(productType, nowSecs - used, QStringLiteral("----"), false, bin, toLocal);
}

HoldingLogRecord HoldingLogText::stopRecord(const QString &productType, int bin, int holdTime, int timeRemaining,
                                            qint64 nowSecs, const LocalTime &toLocal)
{
    // A hold of 1800 stopped at -60 lasted 1860 seconds, logged as 00:31:00 and expired. Stopping
    // at exactly 0 does not count as expired.
    const qint64 duration = qint64(holdTime) - timeRemaining;
    return make(productType, nowSecs - qMax<qint64>(0, duration), durationText(duration), timeRemaining < 0, bin, toLocal);
}

HoldingLogRecord HoldingLogText::openRecordOf(const QString &productName, int bin, int holdTime, qint64 expectedTimeMs,
                                              const LocalTime &toLocal)
{
    // The expected end, cut to whole seconds, less the hold time gives the start: 10000000 ms and
    // a hold of 1800 give second 8200. Date, time and name must come out as in the open entry for
    // the two records to compare equal.
    return make(productName, expectedTimeMs / 1000 - holdTime, QStringLiteral("----"), false, bin, toLocal);
}

QByteArray HoldingLogText::startMessage(const QString &timestamp, const QString &productType, const QString &panID,
                                        int bin, const QString &method)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    // The order of these fields is the message format, so a reader must take them out in the same
    // order.
    s << timestamp;
    s << productType;
    s << panID;
    s << qint32(bin);
    s << method;
    return b;
}

QByteArray HoldingLogText::stopMessage(const QString &timestamp, const QString &productType, const QString &panID,
                                       int bin, const QString &method, int timeRemaining)
{
    QByteArray b = startMessage(timestamp, productType, panID, bin, method);
    // Append puts the remaining time after the start fields; without it the stream would not begin
    // at the end of b.
    QDataStream s(&b, QIODevice::WriteOnly | QIODevice::Append);
    s.setByteOrder(QDataStream::BigEndian);
    s << qint32(timeRemaining);
    return b;
}

HoldingLogger::HoldingLogger(const HoldingLayout &layout, const Access &access, QObject *parent)
    : QObject(parent), m_layout(layout), m_access(access)
{
    // Registration lets the record travel through queued signal connections, which copy their
    // arguments by type name.
    qRegisterMetaType<HoldingLogRecord>("HoldingLogRecord");
}

void HoldingLogger::logHaccpTimerStartInfo(QString timeStamp, QString productType, QString panID, int binNumber,
                                           QString method)
{
    Q_UNUSED(timeStamp) Q_UNUSED(panID) Q_UNUSED(method)
    if (binNumber < 0 || binNumber >= m_layout.traysPerCabinet)
        return;
    int remaining = 0;
    if (!m_access.trayRemaining || !m_access.trayRemaining(binNumber, &remaining))
        return; // no tray of this bin here
    // A callback that is not set counts as 0. With a hold time of 0 and time left on the tray, the
    // start is logged as now.
    const int pid = m_access.productOfBin ? m_access.productOfBin(binNumber) : 0;
    const int hold = m_access.holdTime ? m_access.holdTime(pid) : 0;
    emit logDataEntry(HoldingLogText::startRecord(productType, binNumber, hold, remaining,
                                                  KrtClock::instance()->wallMs() / 1000, m_access.toLocal));
}

void HoldingLogger::logHaccpTimerStopInfo(QString timeStamp, QString productType, QString panID, int binNumber,
                                          QString method, int timeRemaining)
{
    Q_UNUSED(timeStamp) Q_UNUSED(panID)
    if (binNumber < 0 || binNumber >= m_layout.traysPerCabinet)
        return;
    const int pid = m_access.productOfBin ? m_access.productOfBin(binNumber) : 0;
    const int hold = m_access.holdTime ? m_access.holdTime(pid) : 0;
    HoldingLogRecord r = HoldingLogText::stopRecord(productType, binNumber, hold, timeRemaining,
                                                    KrtClock::instance()->wallMs() / 1000, m_access.toLocal);
    // A hold the zone's supervision ended (out of its band too long) is food thrown away.
    if (method == QLatin1String("error"))
        r.IsExpired = true;
    // The removal must come before the new entry, or a receiver could drop the entry just logged.
    // Both signals carry the finished record, with its real duration and not "----".
    emit removeStartDataLogEntry(r);
    emit logDataEntry(r);
}

void HoldingLogger::removeHaccpLogTimerStartInfo(int binNumber, int productId, qlonglong expectedTime)
{
    if (binNumber < 0 || binNumber >= m_layout.traysPerCabinet)
        return;
    // The product comes from the caller and not from the bin, so the open entry can still be named
    // after the bin's product has changed.
    const int hold = m_access.holdTime ? m_access.holdTime(productId) : 0;
    const QString name = m_access.productName ? m_access.productName(productId) : QString();
    emit removeStartDataLogEntry(HoldingLogText::openRecordOf(name, binNumber, hold, expectedTime, m_access.toLocal));
}
