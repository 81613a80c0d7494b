#pragma once
// A zone of two trays on the test clock, with a small menu and a stand-in
// day-part store.
#include "testsupport.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>

class FakeDayParts : public QObject
{
    Q_OBJECT
signals:
    void nextDayPartChanged(int dayPart);
    void newDayPartDefinition(int dayPart);
};

namespace HoldingFixture {

inline HoldingProduct product(int id, const char *name, int hold, int warn, int lower, int upper, int fan)
{
    HoldingProduct p;
    p.id = id;
    p.name = QString::fromLatin1(name);
    p.namesList = QStringList{p.name, QStringLiteral("es-") + p.name};
    p.abreviation = p.name.left(3);
    p.holdTime = hold;
    p.warningTime = warn;
    p.lowerTemp = lower;
    p.upperTemp = upper;
    p.targetFanSpeed = fan;
    p.lidType = QStringLiteral("Solid");
    p.bottomType = QStringLiteral("Normal");
    p.timerColor = QStringLiteral("#ff0000");
    p.timerForeColor = QStringLiteral("white");
    return p;
}

// Day part 0: bin 0 Patty, bin 1 Fries. Day part 1: bin 0 Nuggets, bin 1 the
// Breakfast group. Day part 2: bin 0 empty, bin 1 Fries.
inline HoldingMenu menu()
{
    HoldingMenu m;
    HoldingProduct empty;
    empty.id = 0;
    m.rows << empty;
    m.rows << product(11, "Patty", 1800, 300, 150, 170, 50);
    m.rows << product(12, "Nuggets", 900, 120, 160, 160, 70);
    m.rows << product(13, "Fries", 600, 0, 140, 150, 60);
    HoldingProduct group = product(50, "Breakfast", 0, 0, 0, 0, -1);
    group.groupID = 50;
    group.productList = QStringList{QStringLiteral("11"), QStringLiteral("12")};
    group.defaultIndex = 1;
    m.rows << group;
    m.dayParts = {QVector<int>{11, 13}, QVector<int>{12, 50}, QVector<int>{0, 13}};
    return m;
}

inline HoldingConfig config(int customerId, bool decrement = false)
{
    HoldingConfig c;
    c.customerId = customerId;
    c.timerDecrementEnable = decrement;
    return c;
}

struct Zone
{
    KrtTest::ClockScope clock; // before the objects: their timers bind to it
    FakeDayParts dp;
    std::unique_ptr<ZoneManager> zone;

    explicit Zone(const HoldingConfig &cfg, int tempHandling = 0, int tempLayout = 0, int trays = 2)
    {
        zone.reset(new ZoneManager(0, trays, &dp, tempHandling, tempLayout, false, cfg));
        zone->set_holdingMenu(menu());
    }
    TrayBarSc *tray(int i = 0) const { return zone->get_traysList().at(i); }

    // Starts the zone (it settles on its day part) and, unless told not to,
    // the trays' machines; the day-part store then assigns the trays.
    void start(bool trays = true, bool assign = true)
    {
        zone->start();
        if (trays) {
            for (TrayBarSc *t : zone->get_traysList())
                t->start();
        }
        QCoreApplication::processEvents();
        clock->advance(2);
        if (trays && assign)
            emit dp.nextDayPartChanged(0);
        QCoreApplication::processEvents();
    }
    // Brings tray i to ready-to-hold through its at-target reading.
    void makeReady(int i = 0)
    {
        tray(i)->set_actualTemperature(tray(i)->get_holdTemperature());
        QCoreApplication::processEvents();
    }
    // What the bin-timer path does when it answers a start request.
    void startHold(int i, int seconds, qulonglong panId = 0)
    {
        tray(i)->set_panId(panId);
        tray(i)->set_remainingTime(seconds);
        tray(i)->trayInserted();
        QCoreApplication::processEvents();
    }
};

} // namespace HoldingFixture
