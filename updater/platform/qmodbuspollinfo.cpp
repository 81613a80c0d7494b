/*
 * Keeps the state of one poll and translates each new state into its own signal, after the general
 * stateChanged.
 */
#include "qmodbuspollinfo.h"

// A negative count gives an empty register list.
QModbusPollInfo::QModbusPollInfo(int registerCount, QObject *parent)
    : QObject(parent), registers(registerCount > 0 ? registerCount : 0, 0)
{
}

void QModbusPollInfo::set_state(int value)
{
    m_state = value;
    emit stateChanged(value);
}

void QModbusPollInfo::pollResolved(QModbusPollInfo::QModbusPollStateEnum newState)
{
    // Stored first, so slots on the signals below already read the new state.
    set_state(newState);
    switch (newState) {
    case QMBS_REQUEST_ISSUED:
        emit pollRequestIssued();
        break;
    case QMBS_REPLY_TIMEDOUT:
        emit pollReplyTimedOut();
        break;
    case QMBS_ERROR_RETURNED:
        emit pollReplyError();
        break;
    case QMBS_GOOD_REPLY_FOUND:
        emit pollReplyGood();
        break;
    case QMBS_REQUEST_CANCELED:
        emit pollRequestCanceled();
        break;
    default:
        break;
    }
}
