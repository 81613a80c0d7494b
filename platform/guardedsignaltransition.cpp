/*
 * Lets a signal transition fire only when a bool method without arguments on a guard object
 * returns true. The base class matches the signal first; the guard is asked only after that,
 * through a method index kept from the first lookup.
 */
#include "guardedsignaltransition.h"

#include <QMetaMethod>

GuardedSignalTransition::GuardedSignalTransition(const QObject *sender, const char *signal,
                                                 QObject *guard, const char *guardMethod,
                                                 QState *sourceState)
    : QSignalTransition(sender, signal, sourceState), m_guard(guard), m_guardMethod(guardMethod)
{
}

GuardedSignalTransition::~GuardedSignalTransition() = default;

bool GuardedSignalTransition::eventTest(QEvent *event)
{
    if (!QSignalTransition::eventTest(event))
        return false;
    // No guard object means no condition, but a guard object without a method name blocks the
    // transition.
    if (!m_guard)
        return true;
    if (!m_guardMethod)
        return false;
    // Looked up once: guards run for every event of busy machines.
    if (m_guardIndex == -2) {
        const QMetaObject *mo = m_guard->metaObject();
        const int i = mo->indexOfMethod(QMetaObject::normalizedSignature(QByteArray(m_guardMethod) + "()"));
        m_guardIndex = (i >= 0 && mo->method(i).returnType() == QMetaType::Bool) ? i : -1;
    }
    // A guard that cannot be invoked counts as false.
    if (m_guardIndex < 0)
        return false;
    bool result = false;
    // Entry 0 of the array is where the metacall stores the return value.
    void *args[] = {&result};
    QMetaObject::metacall(m_guard, QMetaObject::InvokeMetaMethod, m_guardIndex, args);
    return result;
}
