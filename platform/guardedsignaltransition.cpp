#include "guardedsignaltransition.h"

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
    if (!m_guard)
        return true;
    if (!m_guardMethod)
        return false;
    bool result = false;
    // A guard that cannot be invoked counts as false.
    if (!QMetaObject::invokeMethod(m_guard, m_guardMethod, Qt::DirectConnection,
                                   Q_RETURN_ARG(bool, result)))
        return false;
    return result;
}
