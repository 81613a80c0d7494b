// Twenty trays holding for an hour of test-clock time: what the countdown,
// the records and the zone supervision cost per simulated second.
#include "traybarsc.h"
#include "zonemanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

// Source of the day part signals for the zone managers; the bench itself emits only
// nextDayPartChanged, once. Q_OBJECT in a .cpp file needs the .moc include at the end.
class BenchDayParts : public QObject
{
    Q_OBJECT
signals:
    void nextDayPartChanged(int dayPart);
    void newDayPartDefinition(int dayPart);
};

// Row 0 is a default product with id 0; row 1 is product 11, which the single day part puts in
// each bin. The hold of 7200 s outlasts the 3600 s run and ends it with more than the 300 s of
// warningTime left, so the countdown never runs out.
static HoldingMenu benchMenu(int bins)
{
    HoldingMenu m;
    m.rows << HoldingProduct();
    m.rows.last().id = 0;
    HoldingProduct p;
    p.id = 11;
    p.name = QStringLiteral("Patty");
    p.holdTime = 7200;
    p.warningTime = 300;
    p.lowerTemp = 150;
    p.upperTemp = 170;
    p.targetFanSpeed = 50;
    m.rows << p;
    m.dayParts = {QVector<int>(bins, 11)};
    return m;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestClock clock;
    // Installed before the first zone is built, so that the zones and trays live on test time from
    // the start.
    KrtClock::setInstance(&clock);

    const int zones = 10, perZone = 2, seconds = 3600;
    BenchDayParts dp;
    HoldingConfig cfg;
    std::vector<std::unique_ptr<ZoneManager>> zoneList;
    qint64 records = 0;
    for (int z = 0; z < zones; ++z) {
        zoneList.emplace_back(new ZoneManager(z, perZone, &dp, 0, 0, false, cfg));
        ZoneManager *zm = zoneList.back().get();
        zm->set_holdingMenu(benchMenu(zones * perZone));
        zm->start();
        for (TrayBarSc *t : zm->get_traysList()) {
            // Connected before start(), so records from the set-up are in the total as well.
            QObject::connect(t, &TrayBarSc::holdingUpdateSignal, [&records] { ++records; });
            t->set_actualTemperature(160);
            t->start();
        }
    }
    QCoreApplication::processEvents();
    clock.advance(2);
    emit dp.nextDayPartChanged(0);
    QCoreApplication::processEvents();
    int holding = 0;
    for (auto &zm : zoneList) {
        for (TrayBarSc *t : zm->get_traysList()) {
            t->set_remainingTime(7200);
            t->trayInserted();
            // The state is read right after the insertion, with no event loop between; a tray that
            // is not yet in the standard state counts as not holding and fails the run.
            holding += t->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD;
        }
    }
    QCoreApplication::processEvents();

    // Connected only now, so the ticks leave out the set_remainingTime calls above.
    qint64 ticks = 0;
    for (auto &zm : zoneList)
        for (TrayBarSc *t : zm->get_traysList())
            QObject::connect(t, &TrayBarSc::remainingTimeChanged, [&ticks] { ++ticks; });

    // First half: the countdown alone (the idle cost of holding); second half:
    // with a probe reading per zone position every second, as the I/O poll brings them.
    QElapsedTimer wall;
    wall.start();
    double cpuUs[2] = {0, 0};
    for (int phase = 0; phase < 2; ++phase) {
        // Process CPU time, not wall time; the simulated clock has no influence on it.
        const std::clock_t cpu0 = std::clock();
        for (int s = 0; s < seconds / 2; ++s) {
            clock.advance(1000);
            if (phase == 1) {
                for (auto &zm : zoneList) {
                    // Both readings lie inside the product's 150 to 170 range.
                    zm->set_actualTempN(zm->get_zoneNumber(), 0, 160);
                    zm->set_actualTempN(zm->get_zoneNumber(), 1, 161);
                }
            }
            QCoreApplication::processEvents();
        }
        cpuUs[phase] = double(std::clock() - cpu0) * 1e6 / CLOCKS_PER_SEC;
    }
    const qint64 wallMs = wall.elapsed();

    int left = zoneList.front()->get_traysList().front()->get_remainingTime();
    std::printf("trays holding: %d of %d\n", holding, zones * perZone);
    std::printf("simulated seconds: %d, countdown ticks: %lld, records: %lld\n", seconds, ticks, records);
    std::printf("remaining after the hour: %d s (expected %d)\n", left, 7200 - seconds);
    // Each phase covers 1800 simulated seconds and 20 trays: 36000 us of CPU make 20 us a second,
    // 1 us per tray.
    for (int phase = 0; phase < 2; ++phase)
        std::printf("CPU per simulated second, %s: %.1f us (%.2f us per tray)\n",
                    phase ? "with zone readings" : "countdown only", cpuUs[phase] / (seconds / 2),
                    cpuUs[phase] / (seconds / 2) / (zones * perZone));
    std::printf("wall time for the run: %lld ms\n", wallMs);
    // The test clock is a local of main(), so it is taken out before it goes away.
    KrtClock::setInstance(nullptr);
    return left == 7200 - seconds && holding == zones * perZone ? 0 : 1;
}

#include "bench_holding.moc"
