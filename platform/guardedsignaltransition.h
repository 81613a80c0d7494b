#pragma once
#include <QPointer>
#include <QSignalTransition>

// A signal transition that fires only when a named bool slot of its guard
// object agrees. No meta-object of its own: tools tell it apart by dynamic_cast.
class GuardedSignalTransition : public QSignalTransition
{
public:
    GuardedSignalTransition(const QObject *sender, const char *signal, QObject *guard,
                            const char *guardMethod, QState *sourceState = nullptr);
    ~GuardedSignalTransition() override;

    QObject *guardObject() const { return m_guard; }
    const char *guardMethod() const { return m_guardMethod; }

protected:
    bool eventTest(QEvent *event) override;

private:
    QObject *m_guard;
    const char *m_guardMethod;
    int m_guardIndex = -2; // method index once looked up; -1: no such bool slot
};
