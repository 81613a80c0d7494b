#include "krtrefusallog.h"
#include "krtclock.h"

#include <QDebug>
#include <QHash>
#include <QSet>

namespace {
struct Kind
{
    qint64 lastMs = 0;
    int quiet = 0;
    bool logged = false;
    const KrtClock *clock = nullptr; // the clock lastMs is on
};
QHash<QByteArray, Kind> &kinds()
{
    static QHash<QByteArray, Kind> k;
    return k;
}

// A test's clock takes its times with it when it goes: the next one may be
// made at the same address and start at the same time, and must not find a
// line "logged a moment ago". (The program's own clock lives as long as it.)
void forgetWhenGone(const KrtClock *clock)
{
    static QSet<const KrtClock *> watched;
    if (!clock->isTestClock() || watched.contains(clock))
        return;
    watched.insert(clock);
    QObject::connect(clock, &QObject::destroyed, [clock]() {
        watched.remove(clock);
        for (Kind &k : kinds())
            if (k.clock == clock)
                k.clock = nullptr;
    });
}
} // namespace

bool KrtRefusalLog::warn(const char *kind, const QString &line)
{
    // The kinds are fixed texts of the code: the table stays small.
    Kind &k = kinds()[QByteArray(kind)];
    const KrtClock *clock = KrtClock::instance();
    const qint64 now = clock->monotonicMs();
    if (k.logged && k.clock == clock && now - k.lastMs < 1000 && now >= k.lastMs) {
        ++k.quiet;
        return false;
    }
    if (k.quiet)
        qWarning().noquote() << line << QStringLiteral("(%1 more not logged)").arg(k.quiet);
    else
        qWarning().noquote() << line;
    k.lastMs = now;
    k.clock = clock;
    forgetWhenGone(clock);
    k.quiet = 0;
    k.logged = true;
    return true;
}

int KrtRefusalLog::leftOut(const char *kind)
{
    return kinds().value(QByteArray(kind)).quiet;
}
