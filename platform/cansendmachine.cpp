/*
 * Builds the state graph that sends one queued message at a time. Write reports and timer timeouts
 * drive it: a single message goes from its first frame straight to the closing silence, while a
 * multi-packet one loops through records, each a run of paced packets followed by a wait for the
 * receiver's answer. Slots, guards and signals are bound by name, so a renamed one must be changed
 * here too.
 */
#include "cansendmachine.h"
#include "qz7statemachine.h"

CanSendStates buildCanSendMachine(Qz7StateMachine *m, const QObject *canThread, const QObject *silenceTimer,
                                  const QObject *recoverLockupTimer)
{
    using Q = Qz7StateMachine;
    m->newState("disabled", m, Q::Quoted); // never entered
    QState *enabled = m->newState("enabled", m, Q::Quoted);
    QState *idle = m->newState("idle", enabled, Q::Quoted);
    QState *sending = m->newState("sending", enabled, Q::Quoted);
    QState *sendingN = m->newState("sendingN", sending, Q::Quoted);
    QState *sendingRecordStart = m->newState("sendingRecordStart", sending, Q::Quoted);
    QState *sendingOne = m->newState("sendingOne", sending, Q::Quoted);
    QState *sendingGap = m->newState("sendingGap", sending, Q::Quoted);
    QState *sendingRecordEnd = m->newState("sendingRecordEnd", sending, Q::Quoted);
    QState *lastPacket = m->newState("lastPacket", enabled, Q::Quoted);
    QState *silenceGap = m->newState("silenceGap", enabled, Q::Quoted);
    m->setInitialState(enabled);
    enabled->setInitialState(idle);
    sending->setInitialState(sendingN);

    const char *rw = SIGNAL(readyWrite(int));
    const char *to = SIGNAL(timeout());
    m->newTransition(idle, sending, "t_msgEnqueued", "this", m, SIGNAL(canRequestEnqueued()));
    // Entering sending starts in sendingN, whose write report then picks the path. The two guards
    // there must stay opposites: if both were false, the report would pass and the machine would
    // stay in sendingN.
    m->newTransition(sendingN, silenceGap, "t_singleMsgSent", "m_canThread", canThread, rw, "currentSendNotMulti");
    m->newTransition(sendingN, sendingRecordStart, "t_multiMsgSent", "m_canThread", canThread, rw, "currentSendMulti");
    m->newTransition(sendingRecordStart, sendingGap, "t_startRecordSending", "m_canThread", canThread, rw);
    // silenceTimer also ends sendingRecordEnd and silenceGap; the active state decides what its
    // timeout means.
    m->newTransition(sendingGap, sendingOne, "t_gap2sendOne", "&silenceTimer", silenceTimer, to,
                     "isNotRecordSendComplete");
    m->newTransition(sendingGap, sendingRecordEnd, "t_gap2RecordEnd", "&silenceTimer", silenceTimer, to,
                     "isRecordSendComplete");
    m->newTransition(sendingOne, sendingGap, "t_sendOne2gap", "m_canThread", canThread, rw);
    // A confirmed record either starts the next one, with its send data set up by the action, or
    // leads to the last packet.
    auto *ack = m->newTransition(sendingRecordEnd, sendingRecordStart, "t_recordResRcvd", "this", m,
                                 SIGNAL(canFileRecordSuccess()), "isNotLastPacket");
    Q::addSlotAction(ack, "this", m, SLOT(initRecordSendData()));
    m->newTransition(sendingRecordEnd, lastPacket, "t_recordResRcvdMsgEnd", "this", m,
                     SIGNAL(canFileRecordSuccess()), "isLastPacket");
    // No answer in time: the same record starts again and the retry is counted, until the guard
    // refuses and the message goes on to lastPacket.
    auto *resend = m->newTransition(sendingRecordEnd, sendingRecordStart, "t_recordResNotRcvd", "&silenceTimer",
                                    silenceTimer, to, "isRecordRetryAllowed");
    Q::addSlotAction(resend, "this", m, SLOT(incRecordRetryCount()));
    m->newTransition(sendingRecordEnd, lastPacket, "t_recordResNotRcvdNoRetry", "&silenceTimer", silenceTimer, to,
                     "isNotRecordRetryAllowed");
    m->newTransition(lastPacket, silenceGap, "t_multiMsgLast", "m_canThread", canThread, rw);
    // The way out when the last frame's write report does not come.
    m->newTransition(lastPacket, idle, "t_multiMsgLast_tooLong", "&recoverLockupTimer", recoverLockupTimer, to);
    m->newTransition(silenceGap, idle, "t_silenceTo", "&silenceTimer", silenceTimer, to);
    return {idle, sending};
}
