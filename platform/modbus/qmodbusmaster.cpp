/*
 * Sends Modbus RTU requests one at a time, over a port or as messages to a simulation, and hands
 * the outcome to the caller's poll info. The request methods put descriptors into a high- or a
 * low-priority queue; a state machine takes one, sends it, gathers and judges the reply, then
 * keeps a pause on the line before the next. Timers report an expiry first to a handler here,
 * which may take in late bytes or send the next frame early, and only then does the machine see
 * timeout(). The descriptor in flight is m_current, which the slots of an outcome may clear, so it
 * is tested again after them. The port must be stored before buildMachine runs, and a poll info
 * must outlive its request.
 */
#include "qmodbusmaster.h"
#include "etcCrc.h"
#include "krtclock.h"
#include "krtserialport.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#include <utility>

namespace {
// What a busy event loop may add between two bytes of one reply before they
// are seen; without it a UI frame would cut replies apart.
constexpr int EventLoopSlackMs = 10;

QString hex2(uint8_t b) { return QString::asprintf("%2.2X", b); }
} // namespace

// --- QModbusTimer ------------------------------------------------------------

QModbusTimer::QModbusTimer(const QString &name, QObject *parent, bool precise)
    : QObject(parent), m_timer(new KrtTimer(this)), m_testClock(KrtClock::instance()->isTestClock())
{
    setObjectName(name);
    // The millisecond timer is set up even when a precise one is wanted, because startFrom falls
    // back to it if the descriptor cannot be armed.
    m_timer->setSingleShot(true);
    m_timer->setInterval(m_interval);
    connect(m_timer, &KrtTimer::timeout, this, &QModbusTimer::onFired);
    // A kernel timer would not follow a test clock, so under one the descriptor is not created and
    // both clock and expiry come from KrtClock and KrtTimer.
    if (!precise || m_testClock)
        return;
    // Non-blocking, so that the read in onTimerFd returns at once when a re-arm or a stop has
    // already cleared the expiry.
    m_fd = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0) {
        qWarning().noquote() << "Modbus:" << name << "falls back to millisecond timers:" << std::strerror(errno);
        return;
    }
    m_fdNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_fdNotifier, &QSocketNotifier::activated, this, [this] { onTimerFd(); });
}

QModbusTimer::~QModbusTimer()
{
    if (m_fd >= 0) {
        delete m_fdNotifier; // before its descriptor goes
        ::close(m_fd);
    }
}

// Nanoseconds on the same monotonic clock that drives the timer descriptor, so a deadline worked
// out from this value can be armed as an absolute time. A test clock at 5 ms gives 5000000.
qint64 QModbusTimer::now() const
{
    if (m_testClock)
        return KrtClock::instance()->monotonicMs() * 1000000;
    timespec ts {};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

void QModbusTimer::start(int ms)
{
    if (m_fd >= 0) {
        startFrom(now(), qint64(ms) * 1000);
        return;
    }
    // A new generation for each start lets onReplyTimerExpired tell an expiry of this run from one
    // of an earlier run.
    ++m_generation;
    m_interval = ms;
    m_active = true;
    m_timer->start(ms);
}

// Runs once, us microseconds after originNs. The origin may lie in the past, so time already spent
// since then counts towards the wait; a deadline that has passed fires at once.
void QModbusTimer::startFrom(qint64 originNs, qint64 us)
{
    ++m_generation;
    // Kept in milliseconds, rounded up: 1750 us is stored as 2.
    m_interval = int((us + 999) / 1000);
    m_active = true;
    const qint64 deadline = originNs + us * 1000;
    if (m_fd >= 0) {
        itimerspec its {};
        const qint64 d = std::max<qint64>(deadline, 1); // all zero would disarm it
        its.it_value.tv_sec = time_t(d / 1000000000);
        its.it_value.tv_nsec = long(d % 1000000000);
        // The absolute deadline keeps the time between now() and this call from adding to the
        // wait. If arming fails, control drops through to the millisecond timer below.
        if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME, &its, nullptr) == 0) {
            m_fdArmed = true;
            m_deadlineNs = d;
            return;
        }
    }
    // Whole milliseconds, rounded up: never before the deadline.
    const qint64 left = std::max<qint64>(0, deadline - now());
    // With 1200000 ns left the timer gets 2 ms; rounding down to 1 would end a line pause too
    // early.
    m_timer->start(int((left + 999999) / 1000000));
}

// Raises the generation as well, so an expiry already under way no longer matches the timer's
// current run.
void QModbusTimer::stop()
{
    ++m_generation;
    m_active = false;
    m_timer->stop();
    if (m_fdArmed) {
        const itimerspec off {};
        ::timerfd_settime(m_fd, 0, &off, nullptr);
        m_fdArmed = false;
    }
}

void QModbusTimer::onTimerFd()
{
    // Due by the clock: the expiry is handled first and the descriptor read
    // after, so the next request is not held up by that system call. Not due:
    // it was re-armed or stopped after it became readable.
    const bool due = m_fdArmed && now() >= m_deadlineNs;
    if (due) {
        m_fdArmed = false;
        // Slots run inside onFired may delete this timer, so nothing of it may be touched
        // afterwards until the pointer has been checked.
        const QPointer<QModbusTimer> self(this);
        onFired();
        if (!self)
            return; // a slot of the expiry took the master down
    }
    quint64 expirations = 0;
    // The read clears the readable state, which would otherwise wake the notifier again and again.
    // EAGAIN is normal here: re-arming or stopping the timer during the expiry has reset the
    // count.
    if (::read(m_fd, &expirations, sizeof expirations) < 0 && errno != EAGAIN)
        qWarning().noquote() << "Modbus:" << objectName() << "read failed:" << std::strerror(errno);
}

// Both kinds of timer end here. The active flag drops an expiry that comes after stop(), and it is
// cleared before the signal, so that a slot can start the timer again and the start holds.
void QModbusTimer::onFired()
{
    if (!m_active)
        return;
    m_active = false;
    emit expired(m_generation);
}

// --- QModbusMaster -----------------------------------------------------------

// The states and transitions; the board's constructor (qmodbusmasterline*.cpp)
// has stored the port.
void QModbusMaster::buildMachine()
{
    connect(this, &QModbusMaster::logData, this, &QModbusMaster::selfLog);
    // The handlers get expired() first and pass it on as timeout(), the signal the transitions
    // below wait for. Connecting a transition to expired() would bypass the last look for late
    // bytes and the early send.
    connect(m_replyTimer, &QModbusTimer::expired, this, &QModbusMaster::onReplyTimerExpired);
    connect(m_finalDelayTimer, &QModbusTimer::expired, this, &QModbusMaster::onFinalDelayExpired);
    // Connected before the machine's own transition on readyRead(), so the
    // stamp comes first: the reply's end is when its last bytes came in, not
    // when the machine got round to judging them.
    connect(m_port, &QIODevice::readyRead, this, [this] { m_readyReadNs = m_finalDelayTimer->now(); });

    m_initialState = newState("initialState", this, Quoted);
    m_idleState = newState("idleState", this, Quoted);
    m_pollRequestProcess = newState("pollRequestProcess", this, Quoted);
    m_finalDelayState = newState("finalDelayState", this, Quoted);
    setInitialState(m_initialState);
    setAnimated(false); // no property animations: skips their lookup at every step

    newTransition(m_initialState, m_idleState, "t_move_on", "this", this, SIGNAL(moveOnSig()));
    // The guard matters because idleState_onEntry emits this signal even when both queues are
    // empty.
    newTransition(m_idleState, m_pollRequestProcess, "t_dequeueRequest", "this", this,
                  SIGNAL(dequeuePollRequest()), "queuesNotEmpty");
    newTransition(m_pollRequestProcess, m_idleState, "t1acanceled", "this", this, SIGNAL(pollRequestWasCancelled()));
    // A high-priority request waiting behind a low one that timed out goes
    // first; the low one keeps its place and its remaining attempts.
    auto *t = newTransition(m_pollRequestProcess, m_idleState, "tTO_yield", "replyTimer", m_replyTimer,
                            SIGNAL(timeout()), "highRequestWaiting");
    // Must run before requeueCurrent, which clears m_current; without a current request the link
    // check does nothing.
    addSlotAction(t, "this", this, SLOT(incBrokenPolls()));
    addSlotAction(t, "this", this, SLOT(requeueCurrent()));
    // No target means the state is not left, so its entry action, which would fetch the next
    // request, does not run and the same descriptor is sent again.
    t = newTransition(m_pollRequestProcess, nullptr, "tTO_retries", "replyTimer", m_replyTimer,
                      SIGNAL(timeout()), "attemptsRemainingNotZero");
    addSlotAction(t, "this", this, SLOT(pollRequestSend()));
    addSlotAction(t, "this", this, SLOT(incBrokenPolls()));
    t = newTransition(m_pollRequestProcess, m_idleState, "tTO_noRetries", "replyTimer", m_replyTimer,
                      SIGNAL(timeout()), "attemptsRemainingIsZero");
    // The order counts: this step raises the slave's failure count, and incBrokenPolls then
    // compares the new count with the limit. The other way round, a broken link would be reported
    // one request late.
    addSlotAction(t, "this", this, SLOT(pollStatusSetToTimedOut()));
    addSlotAction(t, "this", this, SLOT(incBrokenPolls()));
    t = newTransition(m_pollRequestProcess, nullptr, "tSerialDataRcvd", "port", m_port, SIGNAL(readyRead()));
    addSlotAction(t, "this", this, SLOT(pollResponseCompleteness()));
    t = newTransition(m_pollRequestProcess, nullptr, "t_fakeReceivedSig", "this", this,
                      SIGNAL(fakeResponseReceivedSignal()));
    addSlotAction(t, "this", this, SLOT(pollResponseCompleteness()));
    t = newTransition(m_pollRequestProcess, m_finalDelayState, "tPollComplete", "this", this,
                      SIGNAL(sigProcessResponse()));
    // Hands the result to the user while m_current still holds the request; it is deleted on
    // entering idleState, after the pause.
    addSlotAction(t, "this", this, SLOT(pollProcessResponse()));
    addSlotAction(t, "this", this, SLOT(decBrokenPolls()));
    newTransition(m_finalDelayState, m_idleState, "tFinalDelayTO", "finalDelayTimer", m_finalDelayTimer,
                  SIGNAL(timeout()));
    t = newTransition(m_pollRequestProcess, m_finalDelayState, "tPollNoHope", "this", this,
                      SIGNAL(sigResponseNoHope()));
    // An unusable reply does not raise the failure count, since something did answer. The link
    // check after it judges by the time-outs counted so far.
    addSlotAction(t, "this", this, SLOT(pollStatusSetToError()));
    addSlotAction(t, "this", this, SLOT(incBrokenPolls()));
}

QModbusMaster::~QModbusMaster()
{
    // Requests still waiting end without an outcome; the poll infos are the users'.
    delete m_current;
    // Frees the descriptors of both queues, which the master owns from enqueue on.
    qDeleteAll(m_high);
    qDeleteAll(m_low);
}

int QModbusMaster::interFrameDelayMs() const { return (interFrameDelayUs(baudRate()) + 999) / 1000; }

// One and a half character times rounded up to whole milliseconds, plus the slack. With 1000 us
// per character, 1500 us becomes 2 ms and the result is 12 ms.
int QModbusMaster::interByteTimeoutMs() const
{
    return (charTimeUs(baudRate()) * 3 / 2 + 999) / 1000 + EventLoopSlackMs;
}

// Raises a requested time-out that is shorter than the exchange itself takes on the wire. With 33
// bytes in both directions, 1000 us per character and a gap of 2000 us, the floor is 35 ms: a
// request for 20 gives 35, a request for 1000 stays 1000.
int QModbusMaster::responseTimeoutMs(const QModbusPollDesc_struct &d, int requested) const
{
    const qint64 wireUs = qint64(ModbusFrames::requestLength(d) + ModbusFrames::expectedReplyLength(d))
                              * charTimeUs(baudRate())
                          + interFrameDelayUs(baudRate());
    return std::max<int>(requested, int((wireUs + 999) / 1000));
}

// --- builders ----------------------------------------------------------------

QModbusPollDesc_struct *QModbusMaster::newDesc(uint8_t node, uint8_t fc, uint16_t start, uint16_t count,
                                               uint8_t retries, QModbusPollInfo *info) const
{
    auto *d = new QModbusPollDesc_struct;
    d->slaveId = node;
    d->functionCode = fc;
    d->startAddress = start;
    d->count = count;
    // The first send counts as an attempt too, so 2 retries allow 3 sends.
    d->attemptsLeft = uint16_t(retries) + 1;
    d->pollInfo = info;
    return d;
}

// Takes ownership of the descriptor. The dequeue signal starts the request only if the machine is
// idle; in other states nothing listens to it, and idleState_onEntry emits it again later.
int8_t QModbusMaster::enqueue(QModbusPollDesc_struct *d, bool high)
{
    (high ? m_high : m_low).enqueue(d);
    d->pollInfo->pollResolved(QModbusPollInfo::QMBS_WAITING_IN_QUEUE);
    // The new request is already in m_high at this point, which highRequestWaiting needs in order
    // to choose the yield.
    if (high)
        yieldSilentAttempt();
    emit dequeuePollRequest();
    return 0;
}

// A low-priority attempt to a slave whose last request went unanswered, with
// nothing received yet, gives the line up at once to a high-priority request.
// The attempt counts as spent, so the request still ends (as a time-out) and
// the link supervision still sees a dead slave; with attempts left it keeps
// its place in the queue.
void QModbusMaster::yieldSilentAttempt()
{
    if (!m_current || m_current->pollInfo->highPriority() || !m_replyTimer->isActive()
        || m_phase != Phase::Waiting || m_received != 0 || m_slaves.value(m_current->slaveId).failures == 0
        || !configuration().contains(m_pollRequestProcess))
        return;
    // The time-out guards accept only a stopped timer, so it has to be stopped before timeout() is
    // emitted by hand.
    m_replyTimer->stop();
    m_replyTimer->emitTimeout();
}

// One frame carries at most maxCount(fc) items; larger requests are refused.
static bool fits(const char *what, uint8_t fc, int count)
{
    // Only the upper limit is tested here; the callers refuse a zero quantity themselves before
    // asking.
    if (count <= ModbusFrames::maxCount(fc))
        return true;
    qWarning() << "Modbus request refused:" << what << "count" << count << "outside 1 ..." << ModbusFrames::maxCount(fc);
    return false;
}

// Returns 0 once the request is queued and -1 if it is refused. A refusal leaves the poll info
// untouched, so the caller must look at the return value and not wait for an outcome.
int8_t QModbusMaster::holdingRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity,
                                           uint8_t retryCount, QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode)
{
    if (!retInfoPtr || quantity == 0 || !fits("read holding registers", 3, quantity))
        return -1;
    auto *d = newDesc(nodeId, 3, startingReg, quantity, retryCount, retInfoPtr);
    // With this flag the request goes out on the real port even while simulation is on; see
    // usesPort.
    d->sendOnPortInSimulation = l_overrideFakeMode;
    return enqueue(d, retInfoPtr->highPriority());
}

int8_t QModbusMaster::holdingRegistersWrite(uint8_t nodeId, uint16_t startingReg, uint8_t quantity,
                                            uint8_t retryCount, QModbusPollInfo *retInfoPtr, bool l_overrideFakeMode)
{
    // A single register uses function 6, more use function 16, and the limit is checked against
    // the function chosen. The values are not copied here: the frame is built from the poll info's
    // registers when it is sent.
    const uint8_t fc = quantity == 1 ? 6 : 16;
    if (!retInfoPtr || quantity == 0 || !fits("write holding registers", fc, quantity))
        return -1;
    auto *d = newDesc(nodeId, fc, startingReg, quantity, retryCount, retInfoPtr);
    d->sendOnPortInSimulation = l_overrideFakeMode;
    return enqueue(d, retInfoPtr->highPriority());
}

int8_t QModbusMaster::inputRegistersRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                                         QModbusPollInfo *retInfoPtr)
{
    if (!retInfoPtr || quantity == 0 || !fits("read input registers", 4, quantity))
        return -1;
    // Goes to the low-priority queue whatever the poll info says; only the two holding register
    // calls follow its priority.
    return enqueue(newDesc(nodeId, 4, startingReg, quantity, retryCount, retInfoPtr), false);
}

int8_t QModbusMaster::discreteInputsRead(uint8_t nodeId, uint16_t startingReg, uint8_t quantity, uint8_t retryCount,
                                         QModbusPollInfo *retInfoPtr)
{
    if (!retInfoPtr || quantity == 0 || !fits("read discrete inputs", 2, quantity))
        return -1;
    return enqueue(newDesc(nodeId, 2, startingReg, quantity, retryCount, retInfoPtr), false);
}

int8_t QModbusMaster::coilsRead(uint8_t nodeId, uint16_t startingCoil, uint16_t quantity, uint8_t retryCount,
                                QModbusPollInfo *retInfoPtr)
{
    if (!retInfoPtr || quantity == 0 || !fits("read coils", 1, quantity))
        return -1;
    return enqueue(newDesc(nodeId, 1, startingCoil, quantity, retryCount, retInfoPtr), false);
}

int8_t QModbusMaster::coilsWrite(uint8_t nodeId, uint16_t start, uint16_t num, uint8_t retryCount,
                                 QModbusPollInfo *retInfoPtr)
{
    // One coil uses function 5, more use function 15; the choice comes first because the two have
    // different limits.
    const uint8_t fc = num == 1 ? 5 : 15;
    if (!retInfoPtr || num == 0 || !fits("write coils", fc, num))
        return -1;
    return enqueue(newDesc(nodeId, fc, start, num, retryCount, retInfoPtr), false);
}

int8_t QModbusMaster::fileRecordWrite(uint8_t nodeId, uint16_t fileNumber, uint8_t dataLength,
                                      uint16_t recordNumber, uint16_t recordLength, uint8_t retryCount,
                                      QModbusPollInfo *retInfoPtr)
{
    if (!retInfoPtr || dataLength == 0 || !fits("write file record", 21, recordLength))
        return -1;
    // Start address and count stay 0, because a file record is described by the fields set below
    // instead.
    auto *d = newDesc(nodeId, 21, 0, 0, retryCount, retInfoPtr);
    d->fileRequestLength = dataLength;
    d->fileReferenceType = 6;
    d->fileNumber = fileNumber;
    d->recordNumber = recordNumber;
    d->recordLength = recordLength;
    return enqueue(d, false);
}

// --- user slots --------------------------------------------------------------

void QModbusMaster::slaveStatusDataInit(int node, bool errorReportEnable)
{
    ModbusSlaveStatus_struct s;
    s.report = errorReportEnable;
    // Replaces an existing record for the node, so its failure count and armed flag go back to
    // their defaults. Slaves not registered here get a default record at their first outcome.
    m_slaves.insert(node, s);
}

void QModbusMaster::setPollDelay(uint16_t msec) { m_pollDelay = msec; }
void QModbusMaster::setPollTimeOut(uint16_t msec) { m_generalTimeout = msec; }

int QModbusMaster::init()
{
    m_received = 0;
    m_expectedSlave = 0;
    m_current = nullptr; // only ever called before the machine runs
    m_pollDelay = 20;
    m_generalTimeout = 1000;
    return 1;
}

void QModbusMaster::fakeResponseReceive(QByteArray msg)
{
    // The bytes are copied over the start of the reply buffer without growing it, so a longer
    // message has to be refused first.
    if (msg.size() > ModbusFrames::MaxAdu) {
        qWarning() << "Modbus: simulated reply of" << msg.size() << "bytes dropped (longer than a frame)";
        return;
    }
    if (m_current && currentUsesPort())
        return; // the request in flight is answered on the port
    std::copy(msg.cbegin(), msg.cend(), m_reply.begin());
    m_received = int(msg.size());
    // Forces a judgement of the new bytes. An empty message leaves both counters at 0 and is
    // treated as if nothing had come.
    m_checkedUpTo = 0;
    emit fakeResponseReceivedSignal();
}

void QModbusMaster::selfLog(QString msg) { qDebug() << msg; }

// --- guards ------------------------------------------------------------------

bool QModbusMaster::queuesNotEmpty() { return !m_high.isEmpty() || !m_low.isEmpty(); }
bool QModbusMaster::requestInQueue() { return !m_low.isEmpty(); }
// A time-out queued behind a reply that was handled first belongs to an
// earlier start of the timer: the generation tells, and it is dropped.
bool QModbusMaster::attemptsRemainingNotZero()
{
    // Of the three time-out guards at most one holds, so their order does not matter: no attempts
    // left ends the request, attempts left with a high-priority request waiting behind a low one
    // yields, and otherwise the request is sent again.
    return m_current && m_current->attemptsLeft != 0 && !m_replyTimer->isActive() && !highRequestWaiting();
}
bool QModbusMaster::highRequestWaiting()
{
    return m_current && m_current->attemptsLeft != 0 && !m_replyTimer->isActive() && !m_high.isEmpty()
           && !m_current->pollInfo->highPriority();
}
void QModbusMaster::requeueCurrent()
{
    if (!m_current)
        return;
    // Put at the front, so it is the next low-priority request. The descriptor carries its
    // remaining attempts with it.
    m_low.prepend(m_current);
    // Without this, entering idleState would delete a descriptor that is back in the queue.
    m_current = nullptr;
}
bool QModbusMaster::attemptsRemainingIsZero()
{
    return m_current && m_current->attemptsLeft == 0 && !m_replyTimer->isActive();
}

// --- machine actions ---------------------------------------------------------

void QModbusMaster::initialState_onEntry()
{
    m_sentAhead = nullptr;
    m_pausing = false;
    emit moveOnSig();
}
void QModbusMaster::initialState_onExit() {}

void QModbusMaster::idleState_onEntry()
{
    delete m_current;
    m_current = nullptr;
    m_received = 0;
    m_expectedSlave = 0;
    if (m_high.isEmpty() && m_low.isEmpty())
        m_pauseDone = false; // the next request comes later, from elsewhere
    // Emitted in every case; this picks up requests queued while the machine was busy, whose own
    // signal found no transition.
    emit dequeuePollRequest();
}
void QModbusMaster::idleState_onExit() {}

void QModbusMaster::pollRequestProcess_onEntry() { pollRequestProcessNext(); }
void QModbusMaster::pollRequestProcess_onExit() {}

void QModbusMaster::finalDelayState_onEntry()
{
    m_replyTimer->stop();
    m_pausing = true;
    m_sentAhead = nullptr;
    // Counted from the reply's end: the handling of the reply (the users'
    // outcome slots among it) does not lengthen the pause.
    const qint64 origin = m_replyEndNs >= 0 ? m_replyEndNs : m_finalDelayTimer->now();
    // Used up here, so that the next pause cannot start from an old reply's end.
    m_replyEndNs = -1;
    // The longer of the two waits wins. A poll delay of 20 ms against a gap of 1750 us gives 20000
    // us, while a delay of 0 still leaves the 1750 us the line needs.
    m_finalDelayTimer->startFrom(origin, std::max<qint64>(qint64(m_pollDelay) * 1000, interFrameDelayUs(baudRate())));
}
void QModbusMaster::finalDelayState_onExit()
{
    m_pausing = false;
    m_pauseDone = true;
}

void QModbusMaster::onFinalDelayExpired()
{
    // The machine's steps from the pause to the send run cold after a pause
    // and take longer than the frame needs: the frame goes first, chosen and
    // built as pollRequestProcessNext would a moment later, which then takes
    // that request and sends nothing more. What the slots of those steps
    // queue or change waits for the next request.
    if (m_pausing && !m_sentAhead && !(m_high.isEmpty() && m_low.isEmpty())) {
        // The request is only looked at and stays in its queue; pollRequestProcessNext removes it
        // later.
        const bool high = nextFromHigh();
        QModbusPollDesc_struct *next = high ? m_high.head() : m_low.head();
        // A simulated or cancelled request, or a closed port, sends nothing here and takes the
        // ordinary path through pollRequestSend.
        if (usesPort(next) && !next->pollInfo->isCanceled() && m_port->isOpen()) {
            auto *buf = reinterpret_cast<uint8_t *>(m_request.data());
            const int length = ModbusFrames::buildRequest(*next, next->pollInfo->registers, buf, ModbusFrames::MaxAdu);
            if (length > 0) {
                // Stale bytes have to go before the frame is written, because anything read
                // afterwards counts as its reply.
                drainPort(true);
                m_readyReadNs = -1; // what comes in now is this request's reply
                writeFrame(m_request.constData(), length);
                m_requestLength = length;
                // Queue and descriptor are both remembered, so that the choice stands even if a
                // high-priority request is queued before the machine gets to it.
                m_sentAhead = next;
                m_sentAheadFromHigh = high;
            }
        }
    }
    // Emitted whether or not a frame went out, since the machine leaves the pause only on this
    // signal.
    m_finalDelayTimer->emitTimeout();
}

// High-priority requests go first until the low queue has waited LowQueueWaitLimitMs; then one low
// request is let through, so a steady high load cannot starve it. With both queues empty the
// answer is false, so callers test for that first.
bool QModbusMaster::nextFromHigh()
{
    const bool lowDue = lowWaitElapsedMs() >= LowQueueWaitLimitMs;
    return !m_high.isEmpty() && (m_low.isEmpty() || !lowDue);
}

void QModbusMaster::pollRequestProcessNext()
{
    m_received = 0;
    delete m_current;
    m_current = nullptr;
    // Taken and cleared in one step, so a frame sent early is credited to one request only.
    QModbusPollDesc_struct *ahead = std::exchange(m_sentAhead, nullptr);
    if (m_high.isEmpty() && m_low.isEmpty())
        return;
    bool fromHigh;
    const QQueue<QModbusPollDesc_struct *> &aheadQueue = m_sentAheadFromHigh ? m_high : m_low;
    // The pointer is compared with the head and not followed. If they differ, the choice is made
    // afresh and the request is sent in the ordinary way.
    if (ahead && !aheadQueue.isEmpty() && aheadQueue.head() == ahead) {
        fromHigh = m_sentAheadFromHigh; // the frame sent at the pause's end fixed the choice
    } else {
        ahead = nullptr;
        fromHigh = nextFromHigh();
    }
    if (fromHigh) {
        m_current = m_high.dequeue();
        // With nothing waiting in the low queue its wait starts over; otherwise the next low
        // request would be charged for time in which none was waiting.
        if (m_low.isEmpty())
            restartLowWait();
    } else {
        // Taken before the dequeue, so the depth includes the request about to start.
        set_queueDepth(m_low.size());
        m_current = m_low.dequeue();
        restartLowWait();
    }
    if (m_current->pollInfo->isCanceled()) {
        if (ahead)
            m_pauseDone = false; // its reply may still come: the next send clears the line
        // Leads back to idleState, which deletes the descriptor and asks for the next one. The
        // cancelled request gets no outcome.
        emit pollRequestWasCancelled();
    } else {
        pollRequestSend(ahead == m_current);
    }
}

// Outside simulation every request uses the port; in simulation only one flagged for it does, and
// a null descriptor does not.
bool QModbusMaster::usesPort(const QModbusPollDesc_struct *d) const
{
    return !m_fakeModeOn || (d && d->sendOnPortInSimulation);
}

bool QModbusMaster::currentUsesPort() const { return usesPort(m_current); }

// Wall-clock time for log lines only; time-outs and pauses are measured on the monotonic clock.
QString QModbusMaster::now()
{
    return QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs()).toString(QStringLiteral("hh:mm:ss:zzz"));
}

QString QModbusMaster::requestText() const
{
    const auto *b = reinterpret_cast<const uint8_t *>(m_request.constData());
    QString s = QString::asprintf(" > %2.2X %2.2X ", b[0], b[1]);
    const int len = m_requestLength;
    if (len == 0)
        return s;
    const uint8_t fc = b[1];
    auto pair = [&](int i) { return hex2(b[i]) + hex2(b[i + 1]); };
    // These requests share one 8-byte layout: node, function, address, a count or value, and the
    // CRC, so fixed positions will do.
    if (fc >= 1 && fc <= 6) {
        s += pair(2) + QLatin1Char(' ') + pair(4) + QLatin1Char(' ') + pair(6);
    } else if (fc == 15 || fc == 16) {
        s += pair(2) + QLatin1Char(' ') + pair(4) + QLatin1Char(' ') + hex2(b[6]) + QLatin1Char(' ');
        if (fc == 15) {
            // The data starts after the byte count at index 6 and stops before the two CRC bytes.
            // Coil data is shown bytewise, register data below in pairs.
            for (int i = 7; i < len - 2; ++i)
                s += hex2(b[i]) + QLatin1Char(' ');
        } else {
            for (int i = 7; i < len - 2; i += 2)
                s += pair(i) + QLatin1Char(' ');
        }
        s += pair(len - 2);
    } else if (fc == 21) {
        s += hex2(b[2]) + QLatin1Char(' ') + hex2(b[3]) + QLatin1Char(' ') + pair(4) + QLatin1Char(' ') + pair(6)
             + QLatin1Char(' ') + pair(8) + QLatin1Char(' ');
        for (int i = 10; i < len - 2; i += 2)
            s += pair(i) + QLatin1Char(' ');
        s += pair(len - 2);
    }
    return s;
}

QString QModbusMaster::replyHex() const
{
    QString s;
    for (int i = 0; i < m_received; ++i)
        s += hex2(uint8_t(m_reply.at(i)));
    return s;
}

// The form the retry transition calls: it builds the frame anew and sends it.
void QModbusMaster::pollRequestSend() { pollRequestSend(false); }

// Starts one attempt. With alreadySent the frame went out at the end of the pause, so buffers and
// state are prepared but the port is neither drained nor written to again.
void QModbusMaster::pollRequestSend(bool alreadySent)
{
    if (!m_current)
        return;
    QString log;
    if (m_logOn)
        log = now();
    QModbusPollInfo *info = m_current->pollInfo;
    // A request can be cancelled between two attempts, so this is checked before each send and not
    // only when it leaves the queue.
    if (info->isCanceled()) {
        emit pollRequestWasCancelled();
        return;
    }
    const bool usePort = currentUsesPort();
    if (usePort && !alreadySent)
        drainPort(m_pauseDone); // stale bytes of an earlier exchange never reach this reply
    m_pauseDone = false;
    m_received = 0;
    m_checkedUpTo = 0;
    // A frame sent early may already have its first reply bytes in, and their time stamp must be
    // kept.
    if (!alreadySent)
        m_readyReadNs = -1;
    m_phase = Phase::Waiting;
    // Also brings the buffer to its full size, which the port read and the simulated reply rely on
    // when they write into it.
    m_reply.fill('\0', ModbusFrames::MaxAdu);

    auto *buf = reinterpret_cast<uint8_t *>(m_request.data());
    // Built for each attempt from the poll info's registers as they are now, so values changed
    // since queueing or since the last attempt go out with this one.
    if (!alreadySent)
        m_requestLength = ModbusFrames::buildRequest(*m_current, info->registers, buf, ModbusFrames::MaxAdu);
    m_expectedSlave = m_current->slaveId;
    if (m_requestLength > 0 && !alreadySent) { // a frame sent at the pause's end is on the line
        if (usePort && !(m_port && m_port->isOpen())) {
            // No line: the request times out like an unanswered one (a simulation has said so).
            if (!m_closedPortLogged && !m_fakeModeOn)
                qInfo() << "Modbus: the RS-485 port is not open; requests for the real line get no answer";
            m_closedPortLogged = true;
        } else if (usePort) {
            writeFrame(m_request.constData(), m_requestLength);
        } else
            emit pollRequestMessage(QByteArray(m_request.constData(), m_requestLength));
    }
    // Counted even when nothing could be written, so that a request on a closed port still runs
    // out of attempts and ends.
    if (m_current->attemptsLeft > 0)
        --m_current->attemptsLeft;
    if (m_logOn)
        emit logData(log + requestText());
    info->pollResolved(QModbusPollInfo::QMBS_REQUEST_ISSUED);
    // The user's slots have just run and may have ended the request.
    if (!m_current)
        return;
    // Only the real line needs the floor for transmission time; a simulated reply spends none.
    const int timeout = usePort ? responseTimeoutMs(*m_current, info->get_timeoutMs()) : info->get_timeoutMs();
    m_replyTimer->start(timeout);
    emit pollRequestSent();
}

// In the Discarding phase the late-byte check is skipped: there the timer measures silence, and
// its expiry means the line is quiet enough for the retry.
void QModbusMaster::onReplyTimerExpired(quint64 generation)
{
    // Bytes that arrived with the time-out still belong to this attempt:
    // take them first, and let the time-out stand only if nothing changed.
    if (m_current && m_phase != Phase::Discarding && currentUsesPort() && m_port->isOpen()
        && configuration().contains(m_pollRequestProcess)) {
        if (m_serial)
            m_serial->waitForReadyRead(0);
        else if (m_port->bytesAvailable() > 0)
            pollResponseCompleteness();
        // A changed generation or a running timer shows that the bytes just taken in have stopped
        // or restarted it, so this expiry no longer counts.
        if (generation != m_replyTimer->generation() || m_replyTimer->isActive())
            return;
    }
    m_replyTimer->emitTimeout();
}

// Runs whenever bytes come in and acts on the verdict of packetResponseComplete: 1 is a complete
// reply, 3 one that cannot become valid, and 2 means keep waiting.
void QModbusMaster::pollResponseCompleteness()
{
    if (!m_current)
        return;
    if (m_phase == Phase::Discarding) {
        // A garbled reply: wait for a quiet line before the retry.
        if (currentUsesPort())
            drainPort();
        // Each further byte restarts this wait, so the retry goes out only after a full gap
        // without traffic.
        m_replyTimer->start(interFrameDelayMs());
        return;
    }
    const int before = m_checkedUpTo;
    const uint8_t v = packetResponseComplete();
    if (v == 1) {
        // For the port this is the time the last bytes came in; a simulated reply has no such
        // stamp and takes the present time.
        m_replyEndNs = m_readyReadNs >= 0 && currentUsesPort() ? m_readyReadNs : m_finalDelayTimer->now();
        m_replyTimer->stop();
        // The failures are cleared as soon as the slave answers, and an exception reply counts as
        // an answer too.
        ModbusSlaveStatus_struct &s = m_slaves[m_current->slaveId];
        s.armed = true;
        s.failures = 0;
        emit sigProcessResponse();
    } else if (v == 3) {
        // With attempts left the user hears nothing yet: the rest of the garbled reply is thrown
        // away, and the timer's expiry then takes the ordinary retry transition.
        if (m_current->attemptsLeft > 0 && !m_current->pollInfo->isCanceled()) {
            m_phase = Phase::Discarding;
            if (currentUsesPort())
                drainPort();
            m_replyTimer->start(interFrameDelayMs());
        } else {
            // The last attempt has failed or the request was cancelled: the line pause is counted
            // from here, and the machine moves on without a retry.
            m_replyEndNs = m_readyReadNs >= 0 && currentUsesPort() ? m_readyReadNs : m_finalDelayTimer->now();
            m_replyTimer->stop();
            emit sigResponseNoHope();
        }
    } else if (m_received > before && currentUsesPort()) {
        // The reply has begun: from now on only the gap between bytes counts.
        m_phase = Phase::Receiving;
        // Replaces the longer response time-out, so a reply that breaks off midway is noticed
        // within a few characters.
        m_replyTimer->start(interByteTimeoutMs());
    }
}

// Appends what the port holds to the reply and judges the whole of it from its first byte against
// the request sent.
uint8_t QModbusMaster::packetResponseComplete()
{
    if (!m_current)
        return 2;
    if (currentUsesPort() && m_port->isOpen() && m_port->bytesAvailable() > 0) {
        // The limit shrinks as the buffer fills: with 10 bytes in, at most MaxAdu - 10 more are
        // read.
        const qint64 n = m_port->read(m_reply.data() + m_received, ModbusFrames::MaxAdu - m_received);
        if (n > 0) {
            m_received += int(n);
            m_rxBytes += quint64(n);
        }
    }
    // Bytes that were judged before are not judged again, which keeps one bad reply from being
    // counted and reported twice.
    if (m_received == m_checkedUpTo)
        return 2;
    m_checkedUpTo = m_received;
    const auto check = ModbusFrames::checkReply(reinterpret_cast<const uint8_t *>(m_request.constData()),
                                                m_requestLength,
                                                reinterpret_cast<const uint8_t *>(m_reply.constData()), m_received);
    m_lastVerdict = check.verdict;
    using V = ModbusFrames::Verdict;
    switch (check.verdict) {
    case V::Incomplete:
        return 2;
    // An exception is a complete, well-formed reply, so it ends the request without a retry;
    // pollProcessResponse then reports it as an error.
    case V::Exception:
        set_lastErrorInfo(tr("Nack: ") + QStringLiteral("%1, %2, %3")
                                             .arg(m_current->slaveId)
                                             .arg(m_current->functionCode)
                                             .arg(m_current->startAddress));
        set_errorsCount(m_errorsCount + 1);
        Q_FALLTHROUGH();
    case V::Good:
        if (m_logOn)
            emit logData(QStringLiteral("GOOD! ") + now() + QStringLiteral(" < ") + replyHex());
        return 1;
    default:
        reportHopeless(check.verdict);
        return 3;
    }
}

void QModbusMaster::reportHopeless(ModbusFrames::Verdict v)
{
    using V = ModbusFrames::Verdict;
    const auto *r = reinterpret_cast<const uint8_t *>(m_reply.constData());
    const QString req = QStringLiteral("%1, %2, %3")
                            .arg(m_current->slaveId)
                            .arg(m_current->functionCode)
                            .arg(m_current->startAddress);
    QString info;
    switch (v) {
    case V::WrongNode:
        info = tr("IC: ") + QString::number(r[0]);
        break;
    case V::BadCrc: {
        // Judged again just for the frame length. The CRC shown is the one calculated over the
        // bytes before the CRC field: a 7-byte frame covers 5. The bounds keep the length within
        // what was received and above zero.
        const int len = std::min(ModbusFrames::checkReply(reinterpret_cast<const uint8_t *>(m_request.constData()),
                                                          m_requestLength, r, m_received)
                                     .frameLength,
                                 m_received);
        info = tr("Bad CRC: ") + req + QLatin1Char(',')
               + QString::number(etcCrc(r, uint32_t(std::max(len - 2, 0))), 16);
        break;
    }
    case V::BadFunction:
        info = tr("Bad function: ") + req + QStringLiteral(", ") + QString::number(r[1]);
        break;
    case V::BadByteCount:
        info = tr("Bad byte count: ") + req + QStringLiteral(", ") + QString::number(r[2]);
        break;
    case V::BadEcho:
        info = tr("Bad echo: ") + req;
        break;
    default:
        info = tr("Bad length: ") + req + QStringLiteral(", ") + QString::number(r[2]);
        break;
    }
    set_lastErrorInfo(info);
    set_errorsCount(m_errorsCount + 1);
    QString report;
    if (m_logOn) {
        const QModbusPollInfo *pi = m_current->pollInfo;
        QStringList data;
        // Shows only the low byte of each register, so 0x1234 appears as 34, and stops at the
        // shorter of the count and the registers present.
        for (int i = 0; i < std::min<int>(m_current->count, pi->registers.size()); ++i)
            data << hex2(uint8_t(pi->registers.at(i) & 0xFF));
        report = QStringLiteral("Modbus Error:\n") + info + QStringLiteral(";  ") + now() + QStringLiteral(" < ")
                 + replyHex() + QStringLiteral("\nPoll Request Info:") + QStringLiteral("\nFunction: ")
                 + QString::number(m_current->functionCode) + QStringLiteral("\nAddress: ")
                 + QString::number(m_current->startAddress) + QStringLiteral("\nQuantity Regs: ")
                 + QString::number(m_current->count) + QStringLiteral("\nData : ") + data.join(QStringLiteral(", "));
    }
    // Emitted for each hopeless reply, but with an empty text when logging is off.
    emit modbusErrorInfoStr(report);
    if (m_logOn)
        emit logData(report);
}

void QModbusMaster::pollProcessResponse()
{
    if (!m_current)
        return;
    QModbusPollInfo *info = m_current->pollInfo;
    if (info->isCanceled())
        return;
    const auto *r = reinterpret_cast<const uint8_t *>(m_reply.constData());
    // A slave marks an exception by setting the top bit of the function code: 0x83 answers
    // function 3.
    if (r[1] & 0x80) {
        set_lastErrorInfo(tr("NACK; Func: ") + QString::number(m_current->functionCode) + tr(", StartReg#: ")
                          + QString::number(m_current->startAddress));
        set_errorsCount(m_errorsCount + 1);
        info->pollResolved(QModbusPollInfo::QMBS_ERROR_RETURNED);
        return;
    }
    // The values must be in place before the outcome is announced, because the user's slots read
    // them from there.
    ModbusFrames::decodeReadReply(*m_current, r, info->registers);
    info->pollResolved(QModbusPollInfo::QMBS_GOOD_REPLY_FOUND);
}

// Runs once the last attempt has gone unanswered, so the failure count rises by one per request,
// not per attempt.
void QModbusMaster::pollStatusSetToTimedOut()
{
    if (!m_current || !m_current->pollInfo || m_current->pollInfo->isCanceled())
        return;
    m_current->pollInfo->pollResolved(QModbusPollInfo::QMBS_REPLY_TIMEDOUT);
    if (!m_current)
        return;
    ModbusSlaveStatus_struct &s = m_slaves[m_current->slaveId];
    // Stops at the limit. With a limit of 3, the third unanswered request in a row reaches it and
    // incBrokenPolls reports the link.
    if (s.failures < s.limit)
        ++s.failures;
}

void QModbusMaster::pollStatusSetToError()
{
    if (m_current && m_current->pollInfo && !m_current->pollInfo->isCanceled())
        m_current->pollInfo->pollResolved(QModbusPollInfo::QMBS_ERROR_RETURNED);
}

// Reports a silent slave once: the armed flag is cleared with the report and set again by the next
// reply, so further time-outs stay quiet.
void QModbusMaster::incBrokenPolls()
{
    if (!m_current)
        return;
    auto it = m_slaves.find(m_current->slaveId);
    // Looked up with find, so no record is created for a slave that has none.
    if (it == m_slaves.end() || it->failures < it->limit || !it->armed)
        return;
    it->armed = false;
    if (it->report) {
        set_brokenLink(true);
        emit linkIsBroken(m_current->slaveId);
    }
}

// Runs after exception replies too, since a slave that refuses a request is still reachable.
void QModbusMaster::decBrokenPolls()
{
    if (!m_current)
        return;
    ModbusSlaveStatus_struct &s = m_slaves[m_current->slaveId];
    s.failures = 0;
    s.armed = true;
    if (s.report)
        set_brokenLink(false);
}

bool QModbusMaster::pollResponseComplete()
{
    // A received count is never negative, so -1 always differs from it and defeats the check for
    // unchanged bytes.
    m_checkedUpTo = -1; // judge again what is in
    return packetResponseComplete() == 1;
}

// Judging again has its side effects again: new bytes are read from the port, and a hopeless reply
// is counted and reported once more.
bool QModbusMaster::pollResponseNoHope()
{
    m_checkedUpTo = -1;
    return packetResponseComplete() == 3;
}
