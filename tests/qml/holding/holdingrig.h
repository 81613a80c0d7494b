#pragma once
// Real trays for the screen tests: one zone of this display, its trays on the
// test clock, a small menu, and a stand-in for the day-part store's signals.
#include "krtclock.h"
#include "traybarsc.h"
#include "zonemanager.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

class RigDayParts : public QObject
{
    Q_OBJECT
signals:
    void nextDayPartChanged(int dayPart);
    void newDayPartDefinition(int dayPart);
};

class HoldingRig : public QObject
{
    Q_OBJECT
public:
    HoldingRig(TestClock *clock, QObject *parent = nullptr) : QObject(parent), m_clock(clock) {}

    // Day part 0: bin 0 "Patty" (hold 1800 s, warning 300 s, red timer), bin 1
    // the group "Breakfast" of Patty and Nuggets (default Nuggets).
    static HoldingMenu menu()
    {
        HoldingMenu m;
        m.rows << HoldingProduct();
        m.rows << product(11, "Patty", 1800, 300, 150, 170, "#ff0000", "white");
        m.rows << product(12, "Nuggets", 900, 120, 160, 160, "#0000ff", "white");
        HoldingProduct group = product(50, "Breakfast", 0, 0, 0, 0, "#fffffd", "");
        group.groupID = 50;
        group.productList = QStringList{QStringLiteral("11"), QStringLiteral("12")};
        group.defaultIndex = 1;
        m.rows << group;
        m.dayParts = {QVector<int>{11, 50}, QVector<int>{12, 11}};
        return m;
    }

    // A fresh zone 0 with two trays, started and assigned (trays preheating).
    Q_INVOKABLE QObject *newZone(int customerId, bool timerDecrement = false)
    {
        delete m_zone;
        HoldingConfig cfg;
        cfg.customerId = customerId;
        cfg.timerDecrementEnable = timerDecrement;
        m_zone = new ZoneManager(0, 2, &m_dp, 0, 0, false, cfg, this);
        m_zone->setObjectName(QStringLiteral("zone0"));
        m_zone->set_holdingMenu(menu());
        m_zone->start();
        for (TrayBarSc *t : m_zone->get_traysList()) {
            // The tag manager's answer to a manual start: the bin timer with the
            // shown preset under the decrement option, else the product's hold time.
            connect(t, qOverload<uchar>(&TrayBarSc::userRequestsManualTimerStart), t,
                    [t, timerDecrement](uchar) {
                        t->set_remainingTime(timerDecrement ? t->get_holdTimePreSet() : t->get_holdTime());
                        t->trayInserted();
                    }, Qt::QueuedConnection);
            t->start();
        }
        QCoreApplication::processEvents();
        m_clock->advance(2);
        emit m_dp.nextDayPartChanged(0);
        QCoreApplication::processEvents();
        return m_zone;
    }
    // Moves the test clock in steps, letting each step's events run.
    Q_INVOKABLE void advance(int ms, int step = 1000)
    {
        while (ms > 0) {
            const int d = qMin(ms, step);
            m_clock->advance(d);
            QCoreApplication::processEvents();
            ms -= d;
        }
        QCoreApplication::processEvents();
    }
    Q_INVOKABLE void settle() { QCoreApplication::processEvents(); }
    // What the bin-timer path does for a pan placed with time left.
    Q_INVOKABLE void startHold(QObject *tray, int seconds)
    {
        auto *t = qobject_cast<TrayBarSc *>(tray);
        if (!t)
            return;
        t->set_remainingTime(seconds);
        t->trayInserted();
        QCoreApplication::processEvents();
    }

private:
    static HoldingProduct product(int id, const char *name, int hold, int warn, int lower, int upper,
                                  const char *colour, const char *fore)
    {
        HoldingProduct p;
        p.id = id;
        p.name = QString::fromLatin1(name);
        p.namesList = QStringList{p.name};
        p.holdTime = hold;
        p.warningTime = warn;
        p.lowerTemp = lower;
        p.upperTemp = upper;
        p.timerColor = QString::fromLatin1(colour);
        p.timerForeColor = QString::fromLatin1(fore);
        return p;
    }
    TestClock *m_clock;
    RigDayParts m_dp;
    QPointer<ZoneManager> m_zone;
};
