/*
 * Builds a complete state machine in its constructor, so a test only has to create it, call
 * start() and emit go, tick, back or heat to drive it. It begins in idle; go leads to busy, which
 * opens in warm, and heat moves on from there to hot. The slots do nothing or return a constant,
 * so a run shows only state changes and transitions.
 */
#pragma once
// A small machine in the system's shape for the tracer and chart tests:
// "heater" with a quoted state, a compound state and a targetless transition.
#include "qz7statemachine.h"

class ProbeMachine : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int level READ get_level WRITE set_level NOTIFY levelChanged)
    Q_PROPERTY(bool lit READ get_lit NOTIFY litChanged)
    Q_PROPERTY(double ratio READ get_ratio NOTIFY ratioChanged)
    Q_PROPERTY(int plain READ get_plain NOTIFY plainChanged)
public:
    QState *idle;
    QState *busy;
    QState *warm;
    QState *hot;
    QAbstractTransition *tGo;
    QAbstractTransition *tTick;
    QAbstractTransition *tBack;
    QAbstractTransition *tHot;

    explicit ProbeMachine(QObject *parent = nullptr) : Qz7StateMachine(parent)
    {
        setObjectName("heater");
        idle = newState("idle", nullptr, Quoted);
        busy = newState("busy");
        warm = newState("warm", busy);
        hot = newState("hot", busy);
        busy->setInitialState(warm);
        setInitialState(idle);
        tGo = newTransition(idle, busy, "t_go", "this", this, SIGNAL(go()), "mayGo");
        addSlotAction(tGo, "this", this, SLOT(work()));
        // The quotes are part of this name, while idle gets its quotes through the Quoted flag.
        // The null target means tick leaves busy and its active sub-state as they are.
        tTick = newTransition(busy, nullptr, "\"t_tick\"", "this", this, SIGNAL(tick()));
        tBack = newTransition(busy, idle, "t_back", "this", this, SIGNAL(back()));
        tHot = newTransition(warm, hot, "t_hot", "this", this, SIGNAL(heat()));
    }
    int get_level() const { return m_level; }
    // Emits on every call, even when the value stays the same, so one call is exactly one change
    // signal. The tests that count repaints rely on that.
    void set_level(int v) { m_level = v; emit levelChanged(v); }
    bool get_lit() const { return true; }
    double get_ratio() const { return 0.5; }
    int get_plain() const { return 3; }

signals:
    void go();
    void tick();
    void back();
    void heat();
    void levelChanged(int value);
    void litChanged(bool value);
    void ratioChanged(double value);
    // Carries no value, unlike the other three change signals; the tracer test expects no row for
    // this property.
    void plainChanged();

public slots:
    bool mayGo() { return true; }
    void work() {}
    void idle_onEntry() {}
    void idle_onExit() {}
    void busy_onEntry() {}
    void busy_onExit() {}
    void warm_onEntry() {}
    void warm_onExit() {}
    void hot_onEntry() {}
    void hot_onExit() {}

private:
    int m_level = 7;
};
