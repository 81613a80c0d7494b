/*
 * Keeps the state, time-out and priority of a poll and reports them through Qt signals.
 * pollResolved stores the state before it emits the signal for that outcome, so receivers already
 * read the new state.
 */
#include "qmodbuspollinfo.h"

#include <algorithm>

QModbusPollInfo::QModbusPollInfo(int registerCount, QObject *parent)
    : QObject(parent), registers(std::max(registerCount, 0), 0)
{
}

QModbusPollInfo::~QModbusPollInfo() = default;

void QModbusPollInfo::set_state(int value)
{
    m_state = value;
    // Emitted even for an unchanged value, unlike in the other setters: two good replies in a row
    // give two signals.
    emit stateChanged(value);
}

void QModbusPollInfo::set_timeoutMs(int value)
{
    // Clamped before the comparison: after 5000 has become 1000, a second 5000 changes nothing and
    // emits nothing.
    value = std::clamp(value, 3, 1000);
    if (value == m_timeoutMs)
        return;
    m_timeoutMs = value;
    emit timeoutMsChanged(value);
}

void QModbusPollInfo::setHighPriority(bool value)
{
    if (value == m_highPriority)
        return;
    m_highPriority = value;
    emit highPriorityChanged(value);
}

void QModbusPollInfo::pollResolved(QModbusPollInfo::QModbusPollStateEnum newState)
{
    set_state(newState);
    switch (newState) {
    case QMBS_REQUEST_ISSUED: emit pollRequestIssued(); break;
    case QMBS_REPLY_TIMEDOUT: emit pollReplyTimedOut(); break;
    case QMBS_ERROR_RETURNED: emit pollReplyError(); break;
    case QMBS_GOOD_REPLY_FOUND: emit pollReplyGood(); break;
    case QMBS_REQUEST_CANCELED: emit pollRequestCanceled(); break;
    default: break;
    }
}
