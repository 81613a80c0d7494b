#pragma once
// Bounds of the menu values that arrive from outside files (".krt", JSON
// menus). Wide enough for every menu the cabinet ships or the editor makes
// (the default menu holds products of 60 s at 150 °F); a value outside them
// cannot be a real product and refuses the whole import.
#include <QString>
#include <QtGlobal>

namespace MenuLimits {
constexpr qint64 MaxSeconds = 86400;   // hold, warning and reset times: a day at most
constexpr qint64 MaxTempF = 275;       // the product editor's highest temperature
constexpr qint64 MaxFanPercent = 100;

// Empty when `v` lies in [lo, hi]; else the log text naming the record.
inline QString outside(const QString &record, const char *what, qint64 v, qint64 lo, qint64 hi)
{
    if (v >= lo && v <= hi)
        return {};
    return QStringLiteral("%1: %2 %3 outside %4 to %5").arg(record, QLatin1String(what)).arg(v).arg(lo).arg(hi);
}
// The values of one product that must agree for it to be held safely:
// the lower temperature at most the upper, the warning at most the hold
// time. Empty when they do; else the log text naming the record.
inline QString pairsProblem(const QString &record, qint64 holdSeconds, qint64 warningSeconds, qint64 lowerTemp,
                            qint64 upperTemp)
{
    if (lowerTemp > upperTemp)
        return QStringLiteral("%1: lower temperature %2 above upper %3").arg(record).arg(lowerTemp).arg(upperTemp);
    if (warningSeconds > holdSeconds)
        return QStringLiteral("%1: warning time %2 above hold time %3").arg(record).arg(warningSeconds).arg(holdSeconds);
    return {};
}
} // namespace MenuLimits
