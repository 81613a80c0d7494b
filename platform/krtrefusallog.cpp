#include "krtrefusallog.h"
#include "krtclock.h"

#include <QDebug>
#include <QHash>
#include <QPointer>

namespace {
struct Kind
{
    qint64 lastMs = 0;
    int quiet = 0;
    // The clock lastMs is on; none until a line is logged. A test's clock that goes takes its times with
    // it: the next one may be made at the same address and start at the same
    // time, and must not find a line "logged a moment ago".
    QPointer<const KrtClock> clock;
};
QHash<QByteArray, Kind> &kinds()
{
    static QHash<QByteArray, Kind> k;
    return k;
}
} // namespace

bool KrtRefusalLog::warn(const char *kind, const QString &line)
{
    // The kinds are fixed texts of the code: the table stays small.
    Kind &k = kinds()[QByteArray(kind)];
    const KrtClock *clock = KrtClock::instance();
    const qint64 now = clock->monotonicMs();
    if (k.clock == clock && now - k.lastMs < 1000 && now >= k.lastMs) {
        ++k.quiet;
        return false;
    }
    if (k.quiet)
        qWarning().noquote() << line << QStringLiteral("(%1 more not logged)").arg(k.quiet);
    else
        qWarning().noquote() << line;
    k.lastMs = now;
    k.clock = clock;
    k.quiet = 0;
    return true;
}

int KrtRefusalLog::leftOut(const char *kind)
{
    return kinds().value(QByteArray(kind)).quiet;
}
