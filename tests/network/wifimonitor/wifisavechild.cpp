// Saves the Wi-Fi statistics as fast as it can until it is killed,
// switching between two full tables (see fillWifiStats); the clock stands
// still, so every save replaces the same files. Prints a line per save, and
// a "tick" line every millisecond between, so a kill after a number of
// lines falls anywhere in a save (the writes run on the file thread and in
// tar, not in this loop).
#include "krtclock.h"
#include "wifimonitor.h"
#include "wifisavefill.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestClock clock(QDateTime(QDate(2026, 7, 3), QTime(14, 5, 9)).toMSecsSinceEpoch());
    KrtClock::setInstance(&clock);
    WifiMonitor m(nullptr);
    int n = 0;
    auto step = [&]() {
        fillWifiStats(m.get_wifiStatsDataLog(), n % 2);
        m.saveWifiStats();
    };
    QObject::connect(&m, &WifiMonitor::wifiStatsSaved, &app, [&](bool ok) {
        std::printf("saved %d %s\n", ++n, ok ? "ok" : "failed");
        std::fflush(stdout);
        QTimer::singleShot(0, &app, step);
    });
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &app, []() {
        std::printf("tick\n");
        std::fflush(stdout);
    });
    ticks.start(1);
    step();
    const int rc = app.exec();
    KrtClock::setInstance(nullptr);
    return rc;
}
