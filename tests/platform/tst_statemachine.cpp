/*
 * Builds a three-state machine with the Qz7StateMachine helpers and checks how guards, actions and
 * entry and exit slots behave. The tests set the guard flags, start the machine, wait for its
 * running notice, emit its signals and then read the current state and the log its slots have
 * written. Starting takes effect only in the event loop, so signals are sent after that notice. A
 * second, incomplete machine shows what the structure check reports.
 */
#include "guardedsignaltransition.h"
#include "qz7statemachine.h"

#include <QSignalSpy>
#include <QtTest>

// A small machine built with the toolkit helpers, exercising each rule.
class ProbeMachine : public Qz7StateMachine
{
    Q_OBJECT
public:
    bool guardA = false;
    bool guardB = false;
    int guardCalls = 0;
    QStringList log;

    // idle is the start; go() leads to busy or done, and back() returns from busy to idle.
    QState *idle;
    QState *busy;
    QState *done;
    QSignalTransition *tGo = nullptr;

    explicit ProbeMachine(const char *guardName = "guardIsA", bool withGuardObject = true)
    {
        // Quoted puts the quotation marks into the object name, while the entry and exit slots
        // still use plain idle.
        idle = newState("idle", nullptr, Quoted);
        busy = newState("busy");
        done = newState("done");
        setInitialState(idle);
        if (withGuardObject) {
            // Added before t_goB on the same signal, which decides the case where both guards
            // agree.
            tGo = newTransition(idle, busy, "t_goA", "this", this, SIGNAL(go()), guardName);
        } else {
            // Without a guard object the guard name has no effect and the transition fires even
            // while guardA is false. It is built by hand here, so target, name and trigger text
            // must be set by hand as well.
            tGo = new GuardedSignalTransition(this, SIGNAL(go()), nullptr, guardName);
            tGo->setTargetState(busy);
            idle->addTransition(tGo);
            tGo->setObjectName("t_goUnguarded");
            tGo->setProperty("trigSignal", "this::go()");
        }
        auto *tB = newTransition(idle, done, "t_goB", "this", this, SIGNAL(go()), "guardIsB");
        addSlotAction(tB, "this", this, SLOT(actionOne()));
        // Same signal, no guard: added after the guarded ones, so it only wins when both refuse.
        auto *tPlain = newTransition(idle, idle, "t_goPlain", "this", this, SIGNAL(other()));
        addSlotAction(tPlain, "this", this, SLOT(actionOne()));
        // With no target the machine stays in busy and runs only the actions, in the order they
        // were added.
        auto *tSelf = newTransition(busy, nullptr, "t_tick", "this", this, SIGNAL(tick(int)));
        addSlotAction(tSelf, "this", this, SLOT(actionOne()));
        addSlotAction(tSelf, "this", this, SLOT(actionTwo()));
        auto *tBack = newTransition(busy, idle, "t_back", "this", this, SIGNAL(back()));
        addSlotAction(tBack, "this", this, SLOT(actionOne()));
        addSignalAction(tBack, "this", this, SIGNAL(backed()));
    }

signals:
    void go();
    void other();
    void tick(int n);
    void back();
    void backed();

public slots:
    // Guards are found by slot name and must return bool. The counter shows whether this one was
    // asked at all.
    bool guardIsA() { ++guardCalls; return guardA; }
    bool guardIsB() { return guardB; }
    int notBool() { return 1; }
    void actionOne() { log << "one"; }
    void actionTwo() { log << "two"; }
    // Entry and exit slots are tied to a state by name, as <state>_onEntry and <state>_onExit;
    // renaming a state means renaming both.
    void idle_onEntry() { log << "idle+"; }
    void idle_onExit() { log << "idle-"; }
    void busy_onEntry() { log << "busy+"; }
    void busy_onExit() { log << "busy-"; }
    void done_onEntry() { log << "done+"; }
    void done_onExit() { log << "done-"; }
};

class TstStateMachine : public QObject
{
    Q_OBJECT
private slots:
    void guards_data();
    void guards();
    void otherSignalNeverCallsGuard();
    void targetlessRunsNoEntryOrExit();
    void texts();
    void runningChangedOnce();
    void structureCheckFindsMissingSlots();
};

void TstStateMachine::guards_data()
{
    QTest::addColumn<QByteArray>("guardName");
    QTest::addColumn<bool>("withGuardObject");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<QString>("expected");

    QTest::newRow("guard true") << QByteArray("guardIsA") << true << true << false << "busy";
    QTest::newRow("guard false, twin true") << QByteArray("guardIsA") << true << false << true << "done";
    QTest::newRow("both true: first added wins") << QByteArray("guardIsA") << true << true << true << "busy";
    QTest::newRow("both false: stays") << QByteArray("guardIsA") << true << false << false << "\"idle\"";
    QTest::newRow("no guard object fires") << QByteArray("guardIsA") << false << false << false << "busy";
    // A guard that can't be used, whether unknown or not returning bool, blocks its transition
    // instead of letting it through.
    QTest::newRow("unknown slot never fires") << QByteArray("noSuchGuard") << true << true << false << "\"idle\"";
    QTest::newRow("non-bool slot never fires") << QByteArray("notBool") << true << true << false << "\"idle\"";
}

void TstStateMachine::guards()
{
    QFETCH(QByteArray, guardName);
    QFETCH(bool, withGuardObject);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(QString, expected);

    // Guard names must outlive the transition.
    static QList<QByteArray> keep;
    // The static list keeps each name until the program ends. When it grows, the byte arrays move
    // but their character data doesn't, so pointers handed out earlier stay valid.
    keep << guardName;
    ProbeMachine m(keep.last().constData(), withGuardObject);
    m.guardA = a;
    m.guardB = b;
    QSignalSpy running(&m, &Qz7StateMachine::isRunningChanged);
    m.start();
    QVERIFY(running.wait());
    emit m.go();
    QCoreApplication::processEvents();
    // The states aren't nested, so exactly one is active.
    QCOMPARE(m.configuration().size(), 1);
    QCOMPARE((*m.configuration().begin())->objectName(), expected);
    // Ending in idle isn't enough: leaving and entering it again would look the same, and only the
    // log shows the difference.
    if (expected == "\"idle\"")
        QVERIFY(!m.log.contains("idle-"));
}

void TstStateMachine::otherSignalNeverCallsGuard()
{
    ProbeMachine m;
    m.start();
    QSignalSpy running(&m, &Qz7StateMachine::isRunningChanged);
    QVERIFY(running.wait());
    // In idle, other() fires the unguarded transition and back() has nothing listening. The
    // guarded ones wait for go(), so their guards must not be asked.
    emit m.other();
    emit m.back();
    QCoreApplication::processEvents();
    QCOMPARE(m.guardCalls, 0);
}

void TstStateMachine::targetlessRunsNoEntryOrExit()
{
    ProbeMachine m;
    // go() has to reach busy first, since tick() and back() are handled only there.
    m.guardA = true;
    QSignalSpy running(&m, &Qz7StateMachine::isRunningChanged);
    m.start();
    QVERIFY(running.wait());
    emit m.go();
    QCoreApplication::processEvents();
    QVERIFY(m.configuration().contains(m.busy));
    // Drops the entries written on the way to busy, leaving only what tick() causes.
    m.log.clear();
    emit m.tick(3);
    QCoreApplication::processEvents();
    QCOMPARE(m.log, QStringList({"one", "two"}));

    // Exit, actions, then entry.
    QSignalSpy backed(&m, &ProbeMachine::backed);
    m.log.clear();
    emit m.back();
    QCoreApplication::processEvents();
    QCOMPARE(m.log, QStringList({"busy-", "one", "idle+"}));
    QCOMPARE(backed.count(), 1);
}

void TstStateMachine::texts()
{
    ProbeMachine m;
    auto find = [&m](const char *name) {
        return m.findChild<QAbstractTransition *>(QString::fromLatin1(name));
    };
    QCOMPARE(m.idle->objectName(), QString("\"idle\""));
    QCOMPARE(Qz7StateMachine::stateName(m.idle), QString("idle"));
    QCOMPARE(find("t_goA")->property("trigSignal").toString(), QString("this::go()"));
    QCOMPARE(find("t_tick")->property("trigSignal").toString(), QString("this::tick(int)"));
    // The action text exists only once an action has been added.
    QVERIFY(!find("t_goA")->property("action").isValid());
    QCOMPARE(find("t_tick")->property("action").toString(),
             QString("this->actionOne()\nthis->actionTwo()\n"));
    // t_back has a slot action and then a signal action, yet only the signal is shown: slot texts
    // are appended, a signal text replaces what was there.
    QCOMPARE(find("t_back")->property("action").toString(), QString("signal, this::backed()"));
    QVERIFY(dynamic_cast<GuardedSignalTransition *>(find("t_goA")));
    // newTransition() creates the guarded type only when a guard is given.
    QVERIFY(!dynamic_cast<GuardedSignalTransition *>(find("t_back")));
    QCOMPARE(m.structureProblems(), QStringList());
}

void TstStateMachine::runningChangedOnce()
{
    ProbeMachine m;
    QVERIFY(!m.get_isRunning());
    QSignalSpy running(&m, &Qz7StateMachine::isRunningChanged);
    bool runningDuringEntry = false;
    // Entering the first state must already find the flag set, so entry code can rely on it.
    connect(m.idle, &QState::entered, &m, [&]() { runningDuringEntry = m.get_isRunning(); });
    m.start();
    QVERIFY(running.wait());
    // A second, wrong notice would arrive here, before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(running.count(), 1);
    QCOMPARE(running.at(0).at(0).toBool(), true);
    QVERIFY(runningDuringEntry);
    QCOMPARE(m.log.first(), QString("idle+"));
    m.stop();
    // wait() needs a fresh emission, so stop() too must report from the event loop.
    QVERIFY(running.wait());
    QCOMPARE(running.count(), 2);
    QCOMPARE(running.at(1).at(0).toBool(), false);
}

class HalfMachine : public Qz7StateMachine
{
    Q_OBJECT
public:
    HalfMachine() { setInitialState(newState("lonely")); }
public slots:
    void lonely_onEntry() {}
};

void TstStateMachine::structureCheckFindsMissingSlots()
{
    HalfMachine m;
    // Only the absent exit slot is listed; the entry slot that exists causes no message.
    QCOMPARE(m.structureProblems(), QStringList({"missing slot lonely_onExit()"}));
}

QTEST_GUILESS_MAIN(TstStateMachine)
#include "tst_statemachine.moc"
