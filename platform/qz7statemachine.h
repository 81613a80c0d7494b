#pragma once
// Base of every state machine of the system, plus the declaring helpers that
// give every machine the same shape: named states with "_onEntry"/"_onExit"
// slots, named transitions carrying the "trigSignal" and "action" texts.

#include <QHistoryState>
#include <QSignalTransition>
#include <QState>
#include <QStateMachine>
#include <QStringList>

class Qz7StateMachine : public QStateMachine
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ get_isRunning NOTIFY isRunningChanged)
public:
    enum NameForm { Plain, Quoted };

    explicit Qz7StateMachine(QObject *parent = nullptr);
    ~Qz7StateMachine() override;

    bool get_isRunning() const { return isRunning(); }

    // Declares a state: object name in the given form, entered()/exited() wired
    // directly to <name>_onEntry()/<name>_onExit() of this machine.
    QState *newState(const char *name, QState *parent = nullptr, NameForm form = Plain);
    // A state in parallel child mode: named, no entry or exit slots.
    QState *newParallelState(const char *name, QState *parent = nullptr, NameForm form = Plain);
    // A history state: neither name nor slots.
    QHistoryState *newHistoryState(QState *parent, QAbstractState *defaultState,
                                   QHistoryState::HistoryType type = QHistoryState::ShallowHistory);

    // Declares a transition from `from` to `to` (null: targetless) on `signal`
    // (a SIGNAL() string) of `sender`, which the code names `senderName`
    // ("this", "m_canThread", "&silenceTimer"). With `guard` set it is a
    // GuardedSignalTransition whose guard is a bool slot of this machine.
    QSignalTransition *newTransition(QState *from, QAbstractState *to, const char *name,
                                     const char *senderName, const QObject *sender,
                                     const char *signal, const char *guard = nullptr);

    // Slot action: appends "<receiverName>-><slot()>\n" to "action".
    static void addSlotAction(QAbstractTransition *t, const char *receiverName,
                              const QObject *receiver, const char *slot);
    // Signal action: re-emits `signal`; "action" becomes "signal, <receiverName>::<signal()>".
    static void addSignalAction(QAbstractTransition *t, const char *receiverName,
                                const QObject *receiver, const char *signal);

    // Structural check used by tests: every state named and wired, every
    // transition named with a "trigSignal" text. Returns the problems found.
    QStringList structureProblems() const;

    static QString stateName(const QAbstractState *s); // object name without quotes

signals:
    void isRunningChanged(bool value);

public slots:
    void set_isRunningTrue();
    void set_isRunningFalse();

private:
    QStringList m_missingSlots;
};
