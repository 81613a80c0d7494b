// Holds and saves as fast as it can until it is killed: argv[1] is the
// expected end (ms since the epoch) of the hold on bin 0. Prints one line per
// save asked for and per save done, so the test can kill it anywhere.
#include "holdingrecords.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 expected = argc > 1 ? QByteArray(argv[1]).toLongLong() : 0;
    HoldingLayout layout;
    layout.traysPerCabinet = 2;
    layout.numberOfZones = 1;
    HoldingRecords records(layout);
    records.set_holdRestoreReady(true);
    int n = 0;
    auto step = [&]() {
        trayInfo t;
        t.binNumber = 0;
        t.holdActivity = 2;
        t.groupId = 11;
        t.expectedTime = expected;
        t.remainingTime = int((expected - KrtClock::instance()->wallMs()) / 1000);
        records.updateTrayBarHoldingInfo(t);
        trayInfo other = t;
        other.binNumber = 1;
        other.holdActivity = quint8(1 + (n % 2)); // changes every save
        records.updateTrayBarHoldingInfo(other);
        // Two requests back to back: one runs, one waits behind it.
        records.writeTrayBarHoldingInfo();
        records.writeTrayBarHoldingInfo();
        std::printf("asked %d\n", ++n);
        std::fflush(stdout);
    };
    bool scheduled = false;
    QObject::connect(&records, &HoldingRecords::saveFinished, &app, [&](bool ok, const QString &) {
        std::printf("saved %d %s\n", n, ok ? "ok" : "failed");
        std::fflush(stdout);
        if (scheduled)
            return;
        scheduled = true;
        QTimer::singleShot(0, &app, [&]() {
            scheduled = false;
            step();
        });
    });
    step();
    return app.exec();
}
