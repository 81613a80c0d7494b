/*
 * Runs Modbus polls one at a time over a serial port or, in fake mode, through signals. The
 * request slots put descriptors into m_queue; the state machine takes one out, sends it, waits for
 * the reply or the time-out, and returns to idle for the next. The steps are slots hung on
 * transitions in buildMachine, and they share m_current, the request and reply buffers and the
 * reply timer. The caller learns the outcome from its QModbusPollInfo, while the counters and the
 * broken-link flag describe the line as a whole. Nothing is sent until the machine has been
 * started.
 */
#include "qmodbusmaster.h"
#include "krtclock.h"

#include <QDateTime>
#include <QDebug>
#include <QIODevice>
#include "krtserialport.h"
#include "modbusserialport.h"

#include <algorithm>

QModbusMaster::QModbusMaster(KrtSerialPort *port, QObject *parent)
    : Qz7StateMachine(parent), m_port(port), m_serial(port), m_request(ModbusFrames::MaxAdu, '\0'),
      m_reply(ModbusFrames::MaxAdu, '\0')
{
    lineSettings();
    // The timers have to exist before buildMachine runs, because it wires their timeout signals
    // into transitions.
    m_replyTimer = new KrtTimer(this);
    m_replyTimer->setObjectName(QStringLiteral("reply timer"));
    m_replyTimer->setSingleShot(true);
    m_replyTimer->setInterval(m_pollTimeOut);
    m_finalDelayTimer = new KrtTimer(this);
    m_finalDelayTimer->setObjectName(QStringLiteral("final delay timer"));
    m_finalDelayTimer->setSingleShot(true);
    m_finalDelayTimer->setInterval(m_pollDelay);
    m_startTimer = new KrtTimer(this);
    m_startTimer->setSingleShot(true);
    connect(this, &QModbusMaster::logData, this, &QModbusMaster::selfLog);
    connect(this, &QModbusMaster::startStateMachineSignal, this, [this] { start(); });
    buildMachine();
    relaySignals();
}

QModbusMaster::~QModbusMaster()
{
    // A descriptor is either in the queue or in m_current, since takeFirst removes it on the way,
    // so nothing is deleted twice. The callers' QModbusPollInfo objects are not deleted here.
    qDeleteAll(m_queue);
    delete m_current;
}

// Wires the cycle idle, process, final delay, idle. A cancelled or finally timed-out poll skips
// the delay state, while a complete or a hopeless reply passes through it so that the line rests
// before the next request.
void QModbusMaster::buildMachine()
{
    QState *initialState = newState("initialState", this, Quoted);
    QState *idleState = newState("idleState", this, Quoted);
    m_pollRequestProcess = newState("pollRequestProcess", this, Quoted);
    QState *finalDelayState = newState("finalDelayState", this, Quoted);
    setInitialState(initialState);

    const char *to = SIGNAL(timeout());
    newTransition(initialState, idleState, "t_move_on", "this", this, SIGNAL(moveOnSig()));
    newTransition(idleState, m_pollRequestProcess, "t_dequeueRequest", "this", this, SIGNAL(dequeuePollRequest()));
    newTransition(m_pollRequestProcess, idleState, "t1acanceled", "this", this, SIGNAL(pollRequestWasCancelled()));
    // Retries and received data have no target state, so pollRequestProcess is not entered again;
    // a new entry would run pollRequestProcessNext, which drops the current request and takes the
    // next one.
    auto *retry = newTransition(m_pollRequestProcess, nullptr, "tTO_retries", "replyTimer", m_replyTimer, to,
                                "attemptsRemainingNotZero");
    addSlotAction(retry, "this", this, SLOT(pollRequestSend()));
    addSlotAction(retry, "this", this, SLOT(incBrokenPolls()));
    // Listens to the same timer signal as the retry. The two guards are exact opposites, so one
    // time-out either retries or gives up.
    auto *last = newTransition(m_pollRequestProcess, idleState, "tTO_noRetries", "replyTimer", m_replyTimer, to,
                               "attemptsRemainingIsZero");
    addSlotAction(last, "this", this, SLOT(pollStatusSetToTimedOut()));
    addSlotAction(last, "this", this, SLOT(incBrokenPolls()));
    if (m_port) {
        auto *rx = newTransition(m_pollRequestProcess, nullptr, "tSerialDataRcvd", "port", m_port, SIGNAL(readyRead()));
        addSlotAction(rx, "this", this, SLOT(pollResponseCompleteness()));
    }
    auto *fake = newTransition(m_pollRequestProcess, nullptr, "t_fakeReceivedSig", "this", this,
                               SIGNAL(fakeResponseReceivedSignal()));
    addSlotAction(fake, "this", this, SLOT(pollResponseCompleteness()));
    // An exception reply takes this path too: the slave did answer, so the broken-poll count goes
    // down although the poll itself ends in an error.
    auto *done = newTransition(m_pollRequestProcess, finalDelayState, "tPollComplete", "this", this,
                               SIGNAL(sigProcessResponse()));
    addSlotAction(done, "this", this, SLOT(pollProcessResponse()));
    addSlotAction(done, "this", this, SLOT(decBrokenPolls()));
    newTransition(finalDelayState, idleState, "tFinalDelayTO", "finalDelayTimer", m_finalDelayTimer, to);
    auto *hopeless = newTransition(m_pollRequestProcess, finalDelayState, "tPollNoHope", "this", this,
                                   SIGNAL(sigResponseNoHope()));
    addSlotAction(hopeless, "this", this, SLOT(pollStatusSetToError()));
    addSlotAction(hopeless, "this", this, SLOT(incBrokenPolls()));
}

// ---- properties: every setter stores and reports ----------------------------------

void QModbusMaster::set_timeoutsCount(int v) { m_timeoutsCount = v; emit timeoutsCountChanged(v); }
void QModbusMaster::set_errorsCount(int v) { m_errorsCount = v; emit errorsCountChanged(v); }
// Only stores the flag; linkIsBroken is emitted by incBrokenPolls. As decBrokenPolls calls this
// after each answered poll, brokenLinkChanged(false) repeats on a healthy line.
void QModbusMaster::set_brokenLink(bool v) { m_brokenLink = v; emit brokenLinkChanged(v); }
void QModbusMaster::set_brokenPolls(int v) { m_brokenPolls = v; emit brokenPollsChanged(v); }
// The flag is looked at both when sending and when collecting the reply, so switching it during a
// poll also changes where that poll's reply is looked for.
void QModbusMaster::set_fakeModeOn(bool v) { m_fakeModeOn = v; emit fakeModeOnChanged(v); }
void QModbusMaster::set_lastErrorInfo(QString v) { m_lastErrorInfo = v; emit lastErrorInfoChanged(v); }

// ---- requests ---------------------------------------------------------------------

int8_t QModbusMaster::enqueue(uint8_t node, uint8_t fc, uint16_t start, uint16_t count, uint8_t retries,
                              QModbusPollInfo *info, bool override, bool front)
{
    // Returns 0 when the request was queued and -1 when it was refused; a refused request leaves
    // the poll info untouched and emits nothing.
    if (count == 0 || !info)
        return -1;
    // The reply must fit one frame; a larger count is refused rather than cut.
    if (count > ModbusFrames::maxCount(fc)) {
        qWarning() << "Modbus request of" << count << "items for function" << fc << "refused";
        return -1;
    }
    auto *d = new QModbusPollDesc_struct;
    d->slaveId = node;
    d->functionCode = fc;
    d->startAddress = start;
    d->count = count;
    // Counts the first send as well: 2 retries give 3 attempts. The cast to 16 bits leaves room
    // for 255 retries, which give 256.
    d->attemptsLeft = uint16_t(retries) + 1;
    d->pollInfo = info;
    d->sendOnPortInSimulation = override;
    // Requests put in front are served newest first among themselves, and the one already in
    // progress is not interrupted.
    if (front)
        m_queue.prepend(d);
    else
        m_queue.append(d);
    // This overwrites the previous outcome, so a poll info that was cancelled earlier can be used
    // again.
    info->pollResolved(QModbusPollInfo::QMBS_WAITING_IN_QUEUE);
    // Only idleState reacts to this signal. When a poll is running the request simply waits, and
    // idleState_onEntry emits the signal again for a queue that is not empty.
    emit dequeuePollRequest();
    return 0;
}

int8_t QModbusMaster::holdingRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity,
                                           uint8_t retryCount, QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode)
{
    return enqueue(nodeId, 3, startingReg, quantity, retryCount, retInfoPtr, l_overrideFakeMode, false);
}

int8_t QModbusMaster::holdingRegistersWrite(uint8_t nodeId, uint16_t startingReg, uint8_t quantity,
                                            uint8_t retryCount, QModbusPollInfo *retInfoPtr,
                                            bool l_overrideFakeMode, bool highPriority)
{
    // One register goes out as function 6 (write single register), more as function 16. The values
    // are not copied here: pollRequestSend hands info->registers to the frame builder at each
    // attempt, so later changes to them can still go out.
    return enqueue(nodeId, quantity == 1 ? 6 : 16, startingReg, quantity, retryCount, retInfoPtr,
                   l_overrideFakeMode, highPriority);
}

int8_t QModbusMaster::inputRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity,
                                         uint8_t retryCount, QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode)
{
    return enqueue(nodeId, 4, startingReg, quantity, retryCount, retInfoPtr, l_overrideFakeMode, false);
}

int8_t QModbusMaster::discreteInputsRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity,
                                         uint8_t retryCount, QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode)
{
    return enqueue(nodeId, 2, startingReg, quantity, retryCount, retInfoPtr, l_overrideFakeMode, false);
}

int8_t QModbusMaster::coilsRead(uint8_t nodeId, uint16_t startingCoil, uint16_t quantity, uint8_t retryCount,
                                QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode)
{
    return enqueue(nodeId, 1, startingCoil, quantity, retryCount, retInfoPtr, l_overrideFakeMode, false);
}

int8_t QModbusMaster::coilsWrite(uint8_t nodeId, uint16_t start, uint16_t num, uint8_t retryCount,
                                 QModbusPollInfo *retInfoPtr)
{
    return enqueue(nodeId, 15, start, num, retryCount, retInfoPtr, false, false);
}

int8_t QModbusMaster::fileRecordWrite(uint8_t nodeId, uint16_t fileNumber, uint8_t dataLength, uint16_t recordNumber,
                                      uint16_t recordLength, uint8_t retryCount, QModbusPollInfo *retInfoPtr)
{
    if (recordLength == 0 || !retInfoPtr)
        return -1;
    // The record length is passed as the item count, so enqueue checks it against the limit for
    // function 21.
    const int8_t rc = enqueue(nodeId, 21, 0, recordLength, retryCount, retInfoPtr, false, false);
    if (rc == 0) {
        QModbusPollDesc_struct *d = m_queue.last();
        d->fileRequestLength = dataLength;
        d->fileNumber = fileNumber;
        d->recordNumber = recordNumber;
        d->recordLength = recordLength;
    }
    return rc;
}

// Drops the request in progress but keeps the waiting ones and the error counters. The result is 1
// in every case.
int QModbusMaster::init()
{
    m_received = 0;
    delete m_current;
    m_current = nullptr;
    m_expectedSlave = 0;
    // These replace whatever was set before, so a caller's own delay and time-out must be set
    // after init().
    setPollDelay(20);
    setPollTimeOut(1000);
    m_startTimer->start(30);
    return 1;
}

void QModbusMaster::setPollDelay(uint16_t msec)
{
    m_pollDelay = msec;
    m_finalDelayTimer->setInterval(msec);
}

void QModbusMaster::setPollTimeOut(uint16_t msec)
{
    m_pollTimeOut = msec;
    m_replyTimer->setInterval(msec);
}

// The reply may come in several pieces: each is appended and triggers a new completeness check.
void QModbusMaster::fakeResponseReceive(QByteArray msg)
{
    m_fakeReply += msg;
    emit fakeResponseReceivedSignal();
}

void QModbusMaster::selfLog(QString msg) { qDebug().noquote() << msg; }

// ---- state machine steps -------------------------------------------------------------

bool QModbusMaster::attemptsRemainingNotZero() { return m_current && m_current->attemptsLeft != 0; }
// Also true without a current request, so a stray time-out leads back to idle instead of a resend.
bool QModbusMaster::attemptsRemainingIsZero() { return !attemptsRemainingNotZero(); }

// Ends the life of the finished descriptor and keeps the queue moving: each return to idle starts
// the next waiting request, if there is one.
void QModbusMaster::idleState_onEntry()
{
    delete m_current;
    m_current = nullptr;
    m_received = 0;
    m_expectedSlave = 0;
    if (!m_queue.isEmpty())
        emit dequeuePollRequest();
}

void QModbusMaster::finalDelayState_onEntry() { m_finalDelayTimer->start(m_pollDelay); }

// Moves the head of the queue into m_current, which then owns it. A cancelled request is never
// sent; the machine goes back to idle, which frees it and tries the next.
void QModbusMaster::pollRequestProcessNext()
{
    m_received = 0;
    delete m_current;
    m_current = nullptr;
    if (!m_queue.isEmpty())
        m_current = m_queue.takeFirst();
    if (m_current && m_current->pollInfo) {
        if (m_current->pollInfo->isCanceled())
            emit pollRequestWasCancelled();
        else
            pollRequestSend();
    } else {
        // Nothing to serve (a dequeue signal without a request): back to idle.
        emit pollRequestWasCancelled();
    }
}

// A request queued with the override flag uses the real port even while fake mode is on.
bool QModbusMaster::currentUsesPort() const
{
    return !m_fakeModeOn || (m_current && m_current->sendOnPortInSimulation);
}

QString QModbusMaster::now() const
{
    return QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs()).toString(QStringLiteral("hh:mm:ss:zzz"));
}

// Upper-case hex with spaces, limited to the first n bytes because the buffers are kept at full
// size: 0x01 0x0A gives "01 0A".
QString QModbusMaster::hexOf(const QByteArray &b, int n) const
{
    return QString::fromLatin1(b.left(n).toHex(' ').toUpper());
}

// Performs one attempt, the first or a retry. The frame is built anew each time and all receive
// state is reset, so bytes of a failed attempt cannot mix with the next reply.
void QModbusMaster::pollRequestSend()
{
    if (!m_current)
        return;
    QModbusPollInfo *info = m_current->pollInfo;
    const bool usePort = currentUsesPort();
    if (usePort && m_port && m_port->isOpen()) {
        // Stale bytes of an earlier exchange never reach this reply.
        if (m_serial)
            ModbusSerialPort::dropDriverInput(m_serial);
        if (m_port->bytesAvailable() > 0)
            m_port->readAll();
    }
    // Reset before the request leaves, because a slot connected to pollRequestMessage may deliver
    // its fake reply at once and that reply must not be wiped afterwards.
    m_received = 0;
    m_checkedUpTo = 0;
    m_fakeReply.clear();
    m_reply.fill('\0', ModbusFrames::MaxAdu);
    auto *buf = reinterpret_cast<uint8_t *>(m_request.data());
    m_requestLength = ModbusFrames::buildRequest(*m_current, info->registers, buf, ModbusFrames::MaxAdu);
    m_expectedSlave = m_current->slaveId;
    // With a closed port or an empty frame nothing is sent, yet the attempt is used up and the
    // timer started, so the poll still ends by time-out instead of hanging.
    if (m_requestLength > 0) {
        if (usePort) {
            if (m_port && m_port->isOpen())
                m_port->write(m_request.constData(), m_requestLength);
        } else {
            emit pollRequestMessage(QByteArray(m_request.constData(), m_requestLength));
        }
    }
    if (m_current->attemptsLeft > 0)
        --m_current->attemptsLeft;
    if (m_logOn)
        emit logData(now() + QStringLiteral(" > ") + hexOf(m_request, m_requestLength));
    info->pollResolved(QModbusPollInfo::QMBS_REQUEST_ISSUED);
    // Started once for each attempt and not extended by arriving bytes, so the whole reply has to
    // come within m_pollTimeOut.
    m_replyTimer->start(m_pollTimeOut);
    emit pollRequestSent();
}

// Turns the verdict into a machine event. The timer is stopped first so that a decided poll cannot
// time out as well; on 2 it keeps running and the machine waits for more bytes.
void QModbusMaster::pollResponseCompleteness()
{
    const uint8_t v = packetResponseComplete();
    if (v == 1) {
        m_replyTimer->stop();
        emit sigProcessResponse();
    } else if (v == 3) {
        m_replyTimer->stop();
        emit sigResponseNoHope();
    }
}

// Collects new bytes behind those already in m_reply, then lets ModbusFrames judge everything
// received so far against the request.
uint8_t QModbusMaster::packetResponseComplete()
{
    if (!m_current)
        return 2;
    if (currentUsesPort()) {
        if (m_port && m_port->isOpen() && m_port->bytesAvailable() > 0) {
            // Asks for no more than the room left in the buffer, as m_received bytes are already
            // taken.
            const qint64 n = m_port->read(m_reply.data() + m_received, ModbusFrames::MaxAdu - m_received);
            if (n > 0)
                m_received += int(n);
        }
    } else if (!m_fakeReply.isEmpty()) {
        // Bytes beyond the end of the buffer are cut here and then discarded with the rest of
        // m_fakeReply.
        const int n = int(std::min<qsizetype>(m_fakeReply.size(), ModbusFrames::MaxAdu - m_received));
        std::copy(m_fakeReply.constData(), m_fakeReply.constData() + n, m_reply.data() + m_received);
        m_received += n;
        m_fakeReply.clear();
    }
    // Without new bytes the earlier verdict still stands. If 5 bytes were checked and the signal
    // comes again with none added, 5 equals 5 and the check is skipped.
    if (m_received == m_checkedUpTo)
        return 2;
    m_checkedUpTo = m_received;
    const auto check = ModbusFrames::checkReply(reinterpret_cast<const uint8_t *>(m_request.constData()),
                                                m_requestLength,
                                                reinterpret_cast<const uint8_t *>(m_reply.constData()), m_received);
    using V = ModbusFrames::Verdict;
    switch (check.verdict) {
    case V::Incomplete:
        // A full buffer that still does not make a frame will never make one.
        return m_received >= ModbusFrames::MaxAdu ? 3 : 2;
    // An exception is a valid frame, so it counts as complete; pollProcessResponse tells the two
    // apart by the function byte.
    case V::Exception:
    case V::Good:
        if (m_logOn)
            emit logData(QStringLiteral("GOOD! ") + now() + QStringLiteral(" < ") + hexOf(m_reply, m_received));
        return 1;
    default:
        reportHopeless(check.verdict);
        return 3;
    }
}

// Records why a reply was rejected and counts the error. The poll's own status is set later, by
// pollStatusSetToError on the transition to the final delay.
void QModbusMaster::reportHopeless(ModbusFrames::Verdict v)
{
    using V = ModbusFrames::Verdict;
    const auto *r = reinterpret_cast<const uint8_t *>(m_reply.constData());
    // Node, function and start address of the request: node 5, function 3 and address 100 give "5,
    // 3, 100". Some verdicts add the offending reply byte behind it.
    const QString req =
        QStringLiteral("%1, %2, %3").arg(m_current->slaveId).arg(m_current->functionCode).arg(m_current->startAddress);
    QString info;
    switch (v) {
    case V::WrongNode:
        info = QStringLiteral("IC: ") + QString::number(r[0]);
        break;
    case V::BadCrc:
        info = QStringLiteral("Bad CRC: ") + req;
        break;
    case V::BadFunction:
        info = QStringLiteral("Bad function: ") + req + QStringLiteral(", ") + QString::number(r[1]);
        break;
    case V::BadByteCount:
        info = QStringLiteral("Bad byte count: ") + req + QStringLiteral(", ") + QString::number(r[2]);
        break;
    case V::BadEcho:
        info = QStringLiteral("Bad echo: ") + req;
        break;
    default:
        info = QStringLiteral("Bad length: ") + req;
        break;
    }
    // The text is stored before the counter changes, so a slot on errorsCountChanged already reads
    // the matching reason.
    set_lastErrorInfo(info);
    set_errorsCount(m_errorsCount + 1);
    const QString report = QStringLiteral("Modbus Error:\n") + info + QStringLiteral(";  ") + now()
                           + QStringLiteral(" < ") + hexOf(m_reply, m_received);
    // Sent even when logging is off; only the logData copy depends on m_logOn.
    emit modbusErrorInfoStr(report);
    if (m_logOn)
        emit logData(report);
}

// Runs on the way to finalDelayState, while m_current still exists; idleState_onEntry deletes it
// later.
void QModbusMaster::pollProcessResponse()
{
    if (!m_current)
        return;
    QModbusPollInfo *info = m_current->pollInfo;
    // A poll cancelled while its reply was under way keeps its cancelled state, and its registers
    // are not overwritten.
    if (info->isCanceled())
        return;
    const auto *r = reinterpret_cast<const uint8_t *>(m_reply.constData());
    // A slave reports an exception by setting the top bit of the function code: a refused function
    // 3 comes back as 0x83. Such a poll is not retried.
    if (r[1] & 0x80) {
        set_lastErrorInfo(QStringLiteral("NACK; Func: ") + QString::number(m_current->functionCode)
                          + QStringLiteral(", StartReg#: ") + QString::number(m_current->startAddress));
        set_errorsCount(m_errorsCount + 1);
        info->pollResolved(QModbusPollInfo::QMBS_ERROR_RETURNED);
        return;
    }
    // Decoding comes first so that slots on pollReplyGood find the new values in the registers.
    ModbusFrames::decodeReadReply(*m_current, r, info->registers);
    info->pollResolved(QModbusPollInfo::QMBS_GOOD_REPLY_FOUND);
}

// Reached only when the last attempt has run out, so m_timeoutsCount counts lost polls and not
// single time-outs. A poll with 2 retries on a silent line adds 1 here but 3 to m_brokenPolls.
void QModbusMaster::pollStatusSetToTimedOut()
{
    if (!m_current || m_current->pollInfo->isCanceled())
        return;
    m_current->pollInfo->pollResolved(QModbusPollInfo::QMBS_REPLY_TIMEDOUT);
    set_timeoutsCount(m_timeoutsCount + 1);
}

// Leaves a cancelled poll as it is, although reportHopeless has already counted the bad reply.
void QModbusMaster::pollStatusSetToError()
{
    if (!m_current || m_current->pollInfo->isCanceled())
        return;
    m_current->pollInfo->pollResolved(QModbusPollInfo::QMBS_ERROR_RETURNED);
}

// Counts each failed attempt up to the ceiling: 31 still becomes 32, and at 32 nothing changes any
// more.
void QModbusMaster::incBrokenPolls()
{
    if (m_brokenPolls <= kMaxBrokenPolls - 1) {
        set_brokenPolls(m_brokenPolls + 1);
        // Equality makes linkIsBroken fire on the step from 29 to 30 and not again at 31 and 32.
        if (m_brokenPolls == kBrokenAt) {
            set_brokenLink(true);
            emit linkIsBroken();
        }
    }
}

// One answered poll clears the broken flag at once, while the count falls by just one and stops at
// 0.
void QModbusMaster::decBrokenPolls()
{
    if (m_brokenPolls > 0)
        set_brokenPolls(m_brokenPolls - 1);
    set_brokenLink(false);
}
