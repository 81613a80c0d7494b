#pragma once
// The send machine both CAN managers (the application's and the updater's)
// run: the same states and transitions on the same slot and signal names.
class QObject;
class QState;
class Qz7StateMachine;

struct CanSendStates
{
    QState *idle = nullptr;
    QState *sending = nullptr;
};

// Builds the states and transitions into `m`, whose class has the entry and
// exit slots, guards, actions and the canRequestEnqueued and
// canFileRecordSuccess signals; `canThread` reports readyWrite(int).
CanSendStates buildCanSendMachine(Qz7StateMachine *m, const QObject *canThread, const QObject *silenceTimer,
                                  const QObject *recoverLockupTimer);
