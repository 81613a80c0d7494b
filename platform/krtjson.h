#pragma once
// Numbers read from outside JSON files: only an integral value inside the
// field's range is taken, so nothing later converts or adds out of range.
#include <QJsonValue>
#include <QtGlobal>

#include <cmath>

namespace KrtJson {
inline bool integer(const QJsonValue &v, double lo, double hi, qint64 *out)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (!std::isfinite(d) || std::trunc(d) != d || d < lo || d > hi)
        return false;
    *out = qint64(d);
    return true;
}
} // namespace KrtJson
