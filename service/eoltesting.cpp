#include "eoltesting.h"

EolTesting::EolTesting(QObject *parent) : Qz7StateMachine(parent)
{
    setObjectName(QStringLiteral("eolTest"));
    QState *idle = newState("idle");
    setInitialState(idle);
}

EolTesting::~EolTesting() = default;

void EolTesting::set_eolTestStarted(bool value)
{
    if (value == m_eolTestStarted)
        return;
    m_eolTestStarted = value;
    emit eolTestStartedChanged(value);
}
