/*
 * Sends and receives messages over a CAN bus. Outgoing requests wait in one queue, and the state
 * machine set up by buildMachine takes them one at a time; its entry and exit handlers send either
 * a single frame or a long message cut into records of up to 64 eight-byte packets. Incoming
 * frames pass from receiveCanFrameSlot through processFrame to the rx handlers, which rebuild one
 * message per sending node and check its CRC. The send handlers share the current request, its
 * record buffer and its failure reason, so they depend on the order of the states.
 */
#include "canbusmanager.h"
#include "cansendmachine.h"
#include "canthread.h"
#include "crc32.h"
#include "krtclock.h"

#include <QDebug>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

// Setters: "every set" emits on each call, "on change" only when the value differs.
#define KRT_SET_EVERY(name, type)                                                                  \
    void CanbusManager::set_##name(type value)                                                     \
    {                                                                                              \
        name = value;                                                                              \
        emit name##Changed(name);                                                                  \
    }
#define KRT_SET_CHANGE(name, type)                                                                 \
    void CanbusManager::set_##name(type value)                                                     \
    {                                                                                              \
        if (name == value)                                                                         \
            return;                                                                                \
        name = value;                                                                              \
        emit name##Changed(name);                                                                  \
    }

// The choice of macro matters to listeners: two equal frames in a row still give two
// receivedFrameMsgId signals, while a repeated canId gives none.
KRT_SET_CHANGE(canId, uint)
KRT_SET_CHANGE(canIdRecError, bool)
KRT_SET_EVERY(senderIdBits, int)
KRT_SET_EVERY(msgIdPrioBits, int)
KRT_SET_EVERY(effEnabled, bool)
KRT_SET_EVERY(receivedFrameSenderId, int)
KRT_SET_EVERY(receivedFrameMsgId, int)
KRT_SET_EVERY(receivedFrameData, const QByteArray &)
KRT_SET_CHANGE(totalMissedPackets, uint)
KRT_SET_EVERY(fileTxfrActive, bool)
KRT_SET_EVERY(fileTxfrName, const QString &)
KRT_SET_EVERY(fileTxfrSize, int)
KRT_SET_EVERY(fileTxfrRcvd, int)
KRT_SET_CHANGE(canFileProgress, int)
KRT_SET_CHANGE(secsSinceLastRcvPkt, uint)
KRT_SET_CHANGE(sendQDepth, int)
KRT_SET_CHANGE(sendQWaterMark, int)

namespace {
// Rounds up, so a short last packet counts: 8 bytes make 1 packet, 9 make 2, and 0 make 0.
int packetsOf(int bytes) { return (bytes + 7) / 8; }
// There is no length check here; the array must hold four bytes from `at` on. For received frames
// processFrame ensures this by forcing the size to 8.
uint32_t be32(const QByteArray &d, int at) { return qFromBigEndian<quint32>(d.constData() + at); }
uint16_t be16(const QByteArray &d, int at) { return qFromBigEndian<quint16>(d.constData() + at); }
} // namespace

// A result of 0 means the id is of neither kind, and rxFileStart then refuses the message before
// reserving memory for it.
int CanbusManager::maxMessageSize(int id)
{
    if (isFileId(id))
        return kMaxFileSize;
    if (isDataMsgId(id))
        return kMaxDataMsgSize;
    return 0;
}

// Creates the timers but no connections and no state machine, so an object made this way does not
// send or receive by itself.
CanbusManager::CanbusManager() : Qz7StateMachine(nullptr)
{
    silenceTimer = new KrtTimer(this);
    recoverLockupTimer = new KrtTimer(this);
    writeGuardTimer = new KrtTimer(this);
    rcvSecondsTimer = new KrtTimer(this);
}

CanbusManager::CanbusManager(CanThread *thread, int nodeId, QObject *parent)
    : Qz7StateMachine(parent), m_canThread(thread), m_nodeId(nodeId)
{
    setObjectName(QStringLiteral("cbm"));
    computeIdMasks();

    rcvSecondsTimer = new KrtTimer(this);
    rcvSecondsTimer->setInterval(1000);
    rcvSecondsTimer->setSingleShot(true);
    connect(rcvSecondsTimer, &KrtTimer::timeout, this, &CanbusManager::rcvSecondsTick);

    recoverLockupTimer = new KrtTimer(this);
    recoverLockupTimer->setSingleShot(true);
    recoverLockupTimer->setInterval(kLockupMs);
    silenceTimer = new KrtTimer(this);
    silenceTimer->setSingleShot(true);
    silenceTimer->setInterval(0);
    // Bounds every wait for a write report that the lock-up guard does not cover.
    writeGuardTimer = new KrtTimer(this);
    writeGuardTimer->setSingleShot(true);
    writeGuardTimer->setInterval(kLockupMs);

    // Before the machine's transitions, so the outcome is known when they fire.
    connect(m_canThread, &CanThread::readyWrite, this, &CanbusManager::noteWriteResult, Qt::DirectConnection);
    buildMachine();

    // Direct: frames are written in the order emitted, without a posted event
    // each; the machine sees the write report after the current step.
    connect(this, &CanbusManager::sendCanPacket, m_canThread, &CanThread::sendAMsg, Qt::DirectConnection);
    // Direct as well: the hand-off object already gives every frame its own
    // queued event, so each is handled to the end before the next.
    connect(m_canThread, &CanThread::dequeuedCanFrame, this, &CanbusManager::receiveCanFrameSlot,
            Qt::DirectConnection);
}

CanbusManager::~CanbusManager()
{
    // Requests still waiting are freed without a sendRequestFailed signal, unlike in clearQueue.
    qDeleteAll(sendQueue);
    sendQueue.clear();
    delete currentRequest;
    currentRequest = nullptr;
    // Finished messages belong to the table and half-received ones to their channel. rxFileEnd
    // moves a message from one to the other, so none is deleted twice.
    qDeleteAll(mpmTable);
    for (RxChannel &ch : m_rx)
        delete ch.msg;
}

void CanbusManager::computeIdMasks()
{
    if (effEnabled) {
        // Any split that fills the identifier is kept, 29 bits extended or 11 standard; otherwise
        // the default split replaces it.
        if (senderIdBits + msgIdPrioBits != 29) {
            set_senderIdBits(5);
            set_msgIdPrioBits(24);
        }
    } else if (senderIdBits + msgIdPrioBits != 11) {
        set_senderIdBits(4);
        set_msgIdPrioBits(7);
    }
    // With 4 sender bits and 7 type bits the masks are 0x00F and 0x7F0, so identifier 0x123 splits
    // into sender 3 and type 0x12.
    senderIdMask = (1u << senderIdBits) - 1u;
    msgIdMask = ((1u << msgIdPrioBits) - 1u) << senderIdBits;
    msgIdShift = senderIdBits;
}

void CanbusManager::buildMachine()
{
    const CanSendStates st = buildCanSendMachine(this, m_canThread, silenceTimer, recoverLockupTimer);
    // Way out of any other state that waits for a write report.
    auto *guard = newTransition(st.sending, st.idle, "t_writeTimeout", "&writeGuardTimer", writeGuardTimer,
                                SIGNAL(timeout()));
    // The reason has to be set before idle_onEntry calls finishRequest, or the request would be
    // reported as sent.
    addSlotAction(guard, "this", this, SLOT(writeTimedOut()));
}

// ---- properties and helpers ------------------------------------------------

void CanbusManager::incSecsSinceLastPktRcvd() { set_secsSinceLastRcvPkt(secsSinceLastRcvPkt + 1); }

QByteArray CanbusManager::idAndValue(int id, uint32_t value) const
{
    // Byte 0 holds the id, bytes 1 to 3 stay zero and bytes 4 to 7 hold the value, high byte
    // first. Id 5 with value 1000 gives 05 00 00 00 00 00 03 E8.
    QByteArray d(8, '\0');
    d[0] = char(id);
    qToBigEndian<quint32>(value, d.data() + 4);
    return d;
}

void CanbusManager::emitFrame(int msgType, const QByteArray &data)
{
    // Frames of a queued request go out under the node number stored in that request, which may
    // differ from this node's canId.
    const int sender = currentRequest ? currentRequest->get_frameId() : int(canId);
    emit sendCanPacket(frameIdentifier(sender, msgType), new QByteArray(data));
}

QByteArray CanbusManager::getMpm(int id)
{
    // An id without an entry gives an empty array. An entry alone does not prove a good message,
    // because rxFileEnd stores it before it checks for missing packets and the CRC; the received
    // signals do.
    MultiPacketMsg *m = mpmTable.value(id);
    return m ? m->get_data() : QByteArray();
}

qint64 CanbusManager::rxBytesHeld() const
{
    qint64 n = 0;
    for (const MultiPacketMsg *m : mpmTable)
        n += m->bytesHeld();
    // The record buffer counts by capacity, not size, because rxRecordStart empties it without
    // giving its memory back.
    for (const RxChannel &ch : m_rx)
        n += (ch.msg ? ch.msg->bytesHeld() : 0) + ch.rxRecord.capacity();
    return n;
}

// ---- send queue ------------------------------------------------------------

void CanbusManager::failRequest(const CanSendRequest &r, const QString &why)
{
    // A single message is named by its first byte in the log, or by -1 when it has no data.
    qWarning() << "CAN send of" << (r.get_multi() ? "multi-packet message" : "single message")
               << (r.get_multi() ? r.get_multiId() : int(r.get_data().isEmpty() ? -1 : quint8(r.get_data().at(0))))
               << "from node" << r.get_frameId() << "failed:" << why;
    emit sendRequestFailed(r, why);
}

void CanbusManager::enqueueSendRequest(CanSendRequest *request)
{
    if (!request)
        return;
    // The queue owns its requests. When it is full the oldest one is reported as failed and freed,
    // so the new request still gets in.
    if (sendQueue.size() >= kSendQueueLimit) {
        CanSendRequest *oldest = sendQueue.dequeue();
        failRequest(*oldest, QStringLiteral("send queue full"));
        delete oldest;
    }
    sendQueue.enqueue(request);
    set_sendQDepth(int(sendQueue.size()));
    if (sendQueue.size() > sendQWaterMark)
        set_sendQWaterMark(int(sendQueue.size()));
    // Signalled after the request is in the queue, because sending_onEntry takes nothing from an
    // empty one.
    emit canRequestEnqueued();
}

void CanbusManager::queueMessage(int senderNode, const QByteArray &data, int multiId)
{
    auto *r = new CanSendRequest;
    r->set_frameId(senderNode);
    // A negative multiId means a single message; 0 already counts as a multi-packet id.
    if (multiId >= 0) {
        r->set_multi(true);
        r->set_multiId(multiId);
    }
    r->set_data(data);
    enqueueSendRequest(r);
}

void CanbusManager::clearQueue()
{
    // The request now being sent is not in the queue any more, so it carries on.
    while (!sendQueue.isEmpty()) {
        CanSendRequest *r = sendQueue.dequeue();
        failRequest(*r, QStringLiteral("queue cleared"));
        delete r;
    }
}

void CanbusManager::finishRequest()
{
    if (!currentRequest)
        return;
    // The request is copied and currentRequest cleared before the signal goes out, so a slot that
    // calls back in does not meet a request that is already over.
    CanSendRequest done = *currentRequest;
    delete currentRequest;
    currentRequest = nullptr;
    if (m_txFailReason.isEmpty())
        emit sendRequestSent(done);
    else
        failRequest(done, m_txFailReason);
    m_txFailReason.clear();
}

void CanbusManager::noteWriteResult(int socket)
{
    // Losses count only while a final write is under way, and the request fails once as many
    // frames are lost as copies were sent. One copy that gets through is enough.
    if (socket < 0 && m_finalWrite && ++m_finalLost >= m_finalCopies && m_txFailReason.isEmpty())
        m_txFailReason = QStringLiteral("frame not written");
}

void CanbusManager::writeTimedOut()
{
    // The first reason found is kept, as it lies closest to the cause.
    if (m_txFailReason.isEmpty())
        m_txFailReason = QStringLiteral("no write report within %1 ms").arg(kLockupMs);
}

// ---- frame senders ---------------------------------------------------------

void CanbusManager::sendPacket()
{
    if (!currentRequest)
        return;
    if (!currentRequest->get_multi()) {
        // The socket layer refuses more than 8 bytes and reports it as a lost frame.
        // Standard identifier only: stray high bits would turn it into an extended, remote or error frame.
        emit sendCanPacket(uint(currentRequest->get_frameId()) & (senderIdMask | msgIdMask),
                           new QByteArray(currentRequest->get_data()));
        return;
    }
    // A 20-byte record goes out as packets of 8, 8 and 4 bytes.
    emitFrame(KRTMSGTYPE_FILE_PACKET, txRecord.mid(txPacketInRecord * 8, 8));
    ++txPacketInRecord;
    const int n = currentRequest->numOfPackets();
    // The packet number already points past the loaded record, so progress moves by whole records.
    // With 200 packets the first record shows 65 * 100 / 200 = 32 percent; the last would give
    // 100.5 and is cut to 100. An empty message skips the division.
    if (n > 0)
        set_canFileProgress(qMin(100, int(std::trunc((currentRequest->get_currentPacketNum() + 1) * 100.0 / n))));
}

void CanbusManager::sendStartMpm()
{
    emitFrame(KRTMSGTYPE_FILE_START, idAndValue(currentRequest->get_multiId(), uint32_t(currentRequest->get_dataSize())));
}

void CanbusManager::sendFinishMpm()
{
    // This CRC covers the whole payload and was computed once in sendingN_onEntry; the record end
    // frame carries the CRC of its record alone.
    emitFrame(KRTMSGTYPE_FILE_END, idAndValue(currentRequest->get_multiId(), txPayloadCrc));
}

void CanbusManager::sendFileRecordSuccess()
{
    // Sent under canId directly, because emitFrame would take the node number of whatever request
    // is being sent at the moment. The frame names neither message nor record.
    emit sendCanPacket(canId, new QByteArray(1, char(KRTMSGSINGLE_FILE_RECORD_SUCCESS)));
}

void CanbusManager::sendRecordStartMpm()
{
    // Bytes 0 to 3 hold the record index and 6 to 7 its packet count. Bytes 4 and 5 stay zero,
    // which rxRecordStart checks. Index 2 with 20 bytes gives 00 00 00 02 00 00 00 03.
    QByteArray d(8, '\0');
    qToBigEndian<quint32>(quint32(txRecordIndex), d.data());
    qToBigEndian<quint16>(quint16(packetsOf(int(txRecord.size()))), d.data() + 6);
    emitFrame(KRTMSGTYPE_FILE_RECORD_START, d);
}

void CanbusManager::sendRecordEndMpm()
{
    // The CRC covers the record's real bytes without padding, so the receiver has to cut its
    // buffer to the same length before comparing.
    emitFrame(KRTMSGTYPE_FILE_RECORD_END,
              idAndValue(currentRequest->get_multiId(), Crc32::compute(txRecord.constData(), size_t(txRecord.size()))));
}

// ---- guards and actions ----------------------------------------------------

bool CanbusManager::isNotLastPacket()
{
    // The packet number is the first packet not yet loaded into a record, so a lower value than
    // the total means another record follows. Without a request the answer is false, which
    // isLastPacket turns into true.
    return currentRequest && currentRequest->get_currentPacketNum() < currentRequest->numOfPackets();
}
bool CanbusManager::isLastPacket() { return !isNotLastPacket(); }
bool CanbusManager::isRecordSendComplete() { return txPacketInRecord >= packetsOf(int(txRecord.size())); }
bool CanbusManager::isNotRecordSendComplete() { return !isRecordSendComplete(); }
bool CanbusManager::isRecordRetryAllowed()
{
    if (!currentRequest)
        return false;
    const int id = currentRequest->get_multiId();
    // These two messages get no second try for a record, whatever the retry count.
    return id != KRT_MULTI_ZONEMONITORINFO && id != KRT_MULTI_BINS_REMAINING_TIME && txRecordRetries < kRecordRetries;
}
bool CanbusManager::isNotRecordRetryAllowed() { return !isRecordRetryAllowed(); }
bool CanbusManager::currentSendMulti() { return currentRequest && currentRequest->get_multi(); }
bool CanbusManager::currentSendNotMulti() { return !currentSendMulti(); }

void CanbusManager::initRecordSendData()
{
    txRecordRetries = 0;
    ++txRecordIndex;
    // The next (up to) 64 packets in one piece; the last one may be short.
    const int from = currentRequest->get_currentPacketNum();
    // A message of 150 packets yields records of 64, 64 and 22, starting at packets 0, 64 and 128.
    // An empty message yields one empty record.
    const int count = std::clamp(currentRequest->numOfPackets() - from, 0, int(kRecordPackets));
    txRecord = count > 0 ? currentRequest->get_data(from * 8, count * 8) : QByteArray();
    // The position moves on before anything is sent. A retry needs no rewind, since txRecord keeps
    // the bytes until the next record is loaded.
    currentRequest->set_currentPacketNum(from + count);
}

void CanbusManager::incRecordRetryCount() { ++txRecordRetries; }

// ---- states ----------------------------------------------------------------

void CanbusManager::enabled_onEntry()
{
    // Silence is counted from enabling, as if a frame had just arrived, not from an older time.
    m_rxPhaseMs = KrtClock::instance()->monotonicMs();
    armFirstSilentSecond(1000);
}

// The first second after a frame ends on the frame's own phase.
void CanbusManager::armFirstSilentSecond(int ms)
{
    rcvSecondsTimer->setTimerType(Qt::PreciseTimer);
    rcvSecondsTimer->setSingleShot(true);
    rcvSecondsTimer->start(ms);
    // The due time lets rcvSecondsTick measure how late the tick came.
    m_rxTickDueMs = KrtClock::instance()->monotonicMs() + ms;
}

void CanbusManager::rcvSecondsTick()
{
    const qint64 now = KrtClock::instance()->monotonicMs();
    // A tick this late means the program itself did not run (stopped, or its
    // loop stalled): the other display's frames may be waiting unread, so
    // that time is not its silence. The count goes on from before the stall.
    constexpr qint64 kStallMs = 5000;
    // If the last frame came at 9000, the tick was due at 10000 and it runs at 30000, the phase
    // moves by 20000 to 29000 and the count shows 1 second, not 21. The minimum keeps the phase
    // out of the future.
    if (now - m_rxTickDueMs > kStallMs)
        m_rxPhaseMs = qMin(now, m_rxPhaseMs + (now - m_rxTickDueMs));
    m_rxTickDueMs = now + 1000;
    // Seconds count from the last frame. Frames only note their time (no
    // timer restart per frame); a tick less than a second after it re-arms.
    const qint64 since = now - m_rxPhaseMs;
    // A frame 400 ms ago leaves 600 ms to wait, so the next tick falls one full second after it.
    if (since < 1000) {
        armFirstSilentSecond(int(1000 - since));
        return;
    }
    // Later seconds only feed the link-loss check (tens of seconds): the
    // count rides the shared coarse second and goes by the time since the
    // frame, however late its tick.
    if (rcvSecondsTimer->isSingleShot()) {
        rcvSecondsTimer->setTimerType(Qt::VeryCoarseTimer);
        rcvSecondsTimer->setSingleShot(false);
        rcvSecondsTimer->start(1000);
    }
    // Dividing elapsed time instead of counting ticks means a late tick costs no seconds: 3900 ms
    // gives 3.
    set_secsSinceLastRcvPkt(uint(since / 1000));
}
void CanbusManager::enabled_onExit() { rcvSecondsTimer->stop(); }

void CanbusManager::idle_onEntry()
{
    // The finished request is reported before the queue is looked at. The signal is then repeated
    // for requests that were queued during the send, which would otherwise wait for the next one
    // to be added.
    finishRequest();
    if (!sendQueue.isEmpty())
        emit canRequestEnqueued();
}

void CanbusManager::sending_onEntry()
{
    if (sendQueue.isEmpty()) // cleared in between
        return;
    currentRequest = sendQueue.dequeue();
    // Cleared here as well, because finishRequest returns early without clearing when there was no
    // request.
    m_txFailReason.clear();
    set_sendQDepth(int(sendQueue.size()));
}

void CanbusManager::sending_onExit() { set_canFileProgress(0); }

void CanbusManager::sendingN_onEntry()
{
    // The guard starts ahead of the empty check: with nothing written no report can come, and the
    // time-out is the way back to idle.
    writeGuardTimer->start();
    if (!currentRequest) {
        m_txFailReason = QStringLiteral("nothing to send");
        return;
    }
    if (currentRequest->get_multi()) {
        // Starting at -1 lets initRecordSendData count up to 0 for the first record.
        txRecordIndex = -1;
        txPayloadCrc = Crc32::compute(currentRequest->get_data().constData(), size_t(currentRequest->get_dataSize()));
        initRecordSendData();
        sendStartMpm();
    } else {
        // Set before sending, since the frame is written through direct connections and
        // noteWriteResult may run before sendPacket returns.
        m_finalWrite = true;
        m_finalCopies = 1;
        m_finalLost = 0;
        // An oversized message is marked as failed but still handed on, so that a write report
        // arrives and the machine can move on.
        if (currentRequest->get_dataSize() > 8)
            m_txFailReason = QStringLiteral("single message of %1 bytes").arg(currentRequest->get_dataSize());
        sendPacket();
    }
}
void CanbusManager::sendingN_onExit()
{
    writeGuardTimer->stop();
    // From here on a lost frame belongs to a record, where the missing acknowledgement shows it,
    // and must not count as a lost final frame.
    m_finalWrite = false;
}

void CanbusManager::sendingRecordStart_onEntry()
{
    writeGuardTimer->start();
    // A retry sends the same txRecord again from its first packet.
    txPacketInRecord = 0;
    // No acknowledgement of the first record may mean the start frame was
    // lost: announce the message again; a receiver restarts it.
    if (txRecordIndex == 0 && txRecordRetries > 0)
        sendStartMpm();
    sendRecordStartMpm();
}
void CanbusManager::sendingRecordStart_onExit() { writeGuardTimer->stop(); }

void CanbusManager::sendingOne_onEntry()
{
    writeGuardTimer->start();
    // The rest of the record (at most 64 packets) goes to the transport in
    // one turn and out in one system call, and the machine gets one report
    // for all of them instead of one event each: the last packet's, once it
    // is written. Until then (no buffer space) the machine waits.
    m_canThread->holdWriteReports();
    CanTransport *link = m_canThread->socket();
    link->holdWrites();
    int handed = 0;
    // The body runs at least once, so even an empty record hands over a packet and gets a write
    // report. The receiver ignores that packet because the announced count is 0.
    do {
        sendPacket();
        ++handed;
    } while (currentSendMulti() && !isRecordSendComplete());
    link->flushWrites();
    // The counts match when each packet handed over has already been reported; a packet still
    // waiting for buffer space makes them differ.
    m_canThread->releaseWriteReports(m_canThread->heldWriteReports() == handed);
}
void CanbusManager::sendingOne_onExit() { writeGuardTimer->stop(); }

// A zero timeout returns to the event loop before the next step instead of adding a real delay.
void CanbusManager::sendingGap_onEntry() { silenceTimer->start(0); }

void CanbusManager::sendingRecordEnd_onEntry()
{
    // Reset for each record, so an acknowledgement of an earlier one cannot count for this one.
    m_lastRecordAcked = false;
    sendRecordEndMpm();
    silenceTimer->start(kAckWaitMs);
}
void CanbusManager::sendingRecordEnd_onExit()
{
    // Still running: left on the acknowledgement, not on the time-out.
    m_lastRecordAcked = silenceTimer->isActive();
    silenceTimer->stop();
}

void CanbusManager::lastPacket_onEntry()
{
    // The end frames go out even without the acknowledgement: just the reply may have been lost,
    // and the receiver checks the whole message itself.
    if (!m_lastRecordAcked && m_txFailReason.isEmpty())
        m_txFailReason = QStringLiteral("record %1 not acknowledged").arg(txRecordIndex);
    m_finalWrite = true;
    m_finalCopies = kEndFrameCopies;
    m_finalLost = 0;
    // Extra copies do no harm, since rxFileEnd empties the channel on the first one and ignores
    // those that follow.
    for (int i = 0; i < kEndFrameCopies; ++i)
        sendFinishMpm();
    recoverLockupTimer->start();
}
void CanbusManager::lastPacket_onExit()
{
    // A timer that no longer runs has fired, which means the state was left by time-out and not by
    // a write report.
    if (!recoverLockupTimer->isActive() && m_txFailReason.isEmpty())
        m_txFailReason = QStringLiteral("no write report for the end frame");
    recoverLockupTimer->stop();
    m_finalWrite = false;
}

void CanbusManager::silenceGap_onEntry() { silenceTimer->start(0); }

// ---- receiving -------------------------------------------------------------

void CanbusManager::receiveCanFrameSlot(CanFrame *frame)
{
    if (!frame)
        return;
    // Noted before the filters below, so even an error frame or one with this node's own number
    // ends the silence. The slot owns the frame and frees it on each way out.
    m_rxPhaseMs = KrtClock::instance()->monotonicMs();
    set_secsSinceLastRcvPkt(0);
    if (!rcvSecondsTimer->isActive())
        armFirstSilentSecond(1000);

    const uint32_t id = frame->id();
    if (id & CAN_EFF_FLAG) {
        qDebug() << "CAN Extended Header Received!!!!!!!!";
        if (id & CAN_ERR_FLAG)
            qDebug() << "CAN Extended Header Error Received!!!!!!!!";
        delete frame;
        return;
    }
    if (id & CAN_ERR_FLAG) {
        qDebug() << "CAN Error Received!!!!!!!!";
        delete frame;
        return;
    }
    if (id & CAN_RTR_FLAG) {
        qDebug() << "CAN Remote Transmit Request Received!!!!!!!!";
        delete frame;
        return;
    }
    const int sender = getSenderId(id);
    const int type = getMsgId(id);
    // A frame under this node's own number sets the error flag and is dropped, so its content
    // cannot mix with a peer's message. Later good frames do not clear the flag here.
    if (uint(sender) == canId) {
        set_canIdRecError(true);
        delete frame;
        return;
    }
    set_receivedFrameSenderId(sender);
    set_receivedFrameMsgId(type);
    // Written in place (a copy someone still holds is detached from, not
    // changed): no allocation per frame.
    receivedFrameData.resize(8);
    // A fixed 8 bytes are taken whatever the frame's length, because the handlers read fields up
    // to byte 7.
    std::memcpy(receivedFrameData.data(), frame->data(), 8);
    // The data was written past its setter, so the signal has to be sent by hand.
    emit receivedFrameDataChanged(receivedFrameData);
    delete frame;
    processFrame();
}

void CanbusManager::processFrame()
{
    if (receivedFrameData.size() != 8)
        receivedFrameData.resize(8); // set from outside: keep every read in range
    const int sender = receivedFrameSenderId;
    if (receivedFrameMsgId == KRTMSGTYPE_SINGLE) {
        emit receivedSinglePacket(new QByteArray(receivedFrameData));
        return;
    }
    // The sender number indexes m_rx for these types, so it is checked before the switch uses it.
    if (receivedFrameMsgId >= KRTMSGTYPE_FILE_START && receivedFrameMsgId <= KRTMSGTYPE_FILE_END
        && (sender < 0 || sender >= int(m_rx.size()))) { // set from outside
        qWarning() << "CAN frame of type" << receivedFrameMsgId << "from sender" << sender << "ignored: no such node";
        return;
    }
    switch (receivedFrameMsgId) {
    case KRTMSGTYPE_FILE_START:
        rxFileStart(m_rx[sender], sender);
        return;
    case KRTMSGTYPE_FILE_RECORD_START:
        rxRecordStart(m_rx[sender], sender);
        return;
    case KRTMSGTYPE_FILE_PACKET:
        rxPacket(m_rx[sender]);
        return;
    case KRTMSGTYPE_FILE_RECORD_END:
        rxRecordEnd(m_rx[sender], sender);
        return;
    case KRTMSGTYPE_FILE_END:
        rxFileEnd(m_rx[sender], sender);
        return;
    default:
        qDebug() << "CAN frame - Unkown message Id" << receivedFrameMsgId << "!!!!";
    }
}

void CanbusManager::abandon(RxChannel &ch, int sender, const QString &why)
{
    // The channel is emptied before any signal, so a slot finds it ready for a new message. With
    // no message under way just the record buffer is cleared and no failure is reported.
    MultiPacketMsg *m = ch.msg;
    ch.msg = nullptr;
    ch.recordOpen = false;
    ch.rxRecord.clear();
    if (!m)
        return;
    const int id = m->get_id();
    qWarning() << "CAN message" << id << "from node" << sender << "abandoned:" << why;
    // Ends the shown transfer only if it belongs to this sender; another node's file stays on
    // display.
    if (isFileId(id) && m_fileSender == sender) {
        set_fileTxfrActive(false);
        m_fileSender = -1;
        emit fileTxFailed(QStringLiteral("File transfer failed:<br>") + fileTxfrName + QStringLiteral("<br>") + why);
    }
    delete m;
    emit receivedFileFailedMpm(id);
}

void CanbusManager::rxFileStart(RxChannel &ch, int sender)
{
    const int id = quint8(receivedFrameData.at(0));
    const quint32 size = be32(receivedFrameData, 4);
    // Id, size and record 0 must match for a restart. Once record 1 has begun, the same
    // announcement abandons the old message and reports it as failed.
    if (ch.msg && ch.msg->get_id() == id && quint32(ch.msg->get_size()) == size && ch.rxRecordIndex == 0) {
        // The sender announces again when its first record went unanswered
        // (lost or not acknowledged): a restart, not a new message.
        qDebug() << "CAN message" << id << "from node" << sender << "restarted";
        delete ch.msg;
        ch.msg = nullptr;
        ch.rxRecord.clear();
    } else if (ch.msg) {
        abandon(ch, sender, QStringLiteral("a new message started"));
    }
    ch.rxMpmId = id;
    ch.rxLastPacketIndex = 0;
    ch.rxRecordIndex = 0;
    ch.recordOpen = false;
    const int cap = maxMessageSize(id);
    // Compared unsigned and before the cast to int: a size of 0xFFFFFFFF is refused here instead
    // of turning into -1.
    if (cap == 0 || size > quint32(cap)) {
        qWarning() << "CAN message" << id << "from node" << sender << "refused: announced size" << size
                   << "exceeds" << cap;
        if (isFileId(id))
            emit fileTxFailed(QStringLiteral("File transfer failed:<br><br>File too large!"));
        emit receivedFileFailedMpm(id);
        return;
    }
    auto *m = new MultiPacketMsg;
    m->set_id(id);
    m->initToSize(int(size));
    // The status runs from 1 (announced) through 2 (records arriving) to 3 (ended); the handlers
    // ignore frames that do not fit it.
    m->set_status(1);
    ch.msg = m;
    if (isFileId(id)) {
        // There is one set of display fields for files, so the latest file to start takes them
        // over. An earlier one from another node still arrives on its own channel.
        m_fileSender = sender;
        set_fileTxfrActive(true);
        set_fileTxfrSize(int(size));
        set_fileTxfrRcvd(0);
        set_fileTxfrName(QString());
    } else {
        ch.rxDataMsgSize = int(size);
    }
}

void CanbusManager::rxRecordStart(RxChannel &ch, int sender)
{
    MultiPacketMsg *m = ch.msg;
    if (!m || (m->get_status() != 1 && m->get_status() != 2))
        return;
    if (be16(receivedFrameData, 4) != 0) {
        qDebug() << "File record start simple checksum failed !!!!!";
        return;
    }
    const quint32 index = be32(receivedFrameData, 0);
    // At index 3 both 3 (the sender repeats a record) and 4 (it goes on) are accepted. A skipped
    // record is let through when just one behind and shows up as missing packets in rxFileEnd.
    const quint32 expectA = quint32(ch.rxRecordIndex);
    const quint32 expectB = expectA + 1;
    if (index != expectA && index != expectB) {
        qDebug() << QStringLiteral("File record start index is not expected. Expecting %1 or %2. Received %3 !!!!!")
                        .arg(expectA)
                        .arg(expectB)
                        .arg(index);
        return;
    }
    const int count = be16(receivedFrameData, 6);
    // Rounds up: with 512-byte records a 1000-byte message has two, indexes 0 and 1. An empty
    // message still has one, matching what the sender does.
    const qint64 recordsInMsg = std::max<qint64>(1, (qint64(m->get_size()) + kRecordBytes - 1) / kRecordBytes);
    if (count > kRecordPackets || qint64(index) >= recordsInMsg) {
        qWarning() << "CAN record" << index << "of" << count << "packets from node" << sender
                   << "does not fit message" << m->get_id() << "of" << m->get_size() << "bytes";
        return;
    }
    ch.rxRecordIndex = int(index);
    m->set_status(2);
    ch.rxRecordPacketCount = count;
    // A repeated record starts again at packet 0 and overwrites the same part of the message.
    ch.rxRecordPacketsRcvd = 0;
    ch.rxRecord.resize(0); // the buffer (at most a record) serves the next record too
    ch.recordOpen = true;
}

void CanbusManager::rxPacket(RxChannel &ch)
{
    MultiPacketMsg *m = ch.msg;
    if (!m || (m->get_status() != 1 && m->get_status() != 2) || !ch.recordOpen)
        return;
    m->set_status(2);
    if (ch.rxRecordPacketsRcvd >= ch.rxRecordPacketCount)
        return;
    // Packets carry no number, so arrival order sets their place: packet 5 of record 2 lands at (2
    // * 64 + 5) * 8 = 1064. A lost packet shifts those behind it, which the count check in
    // rxRecordEnd catches before the record is acknowledged.
    const qint64 offset = (qint64(ch.rxRecordIndex) * kRecordPackets + ch.rxRecordPacketsRcvd) * 8;
    m->setDataAt(offset, receivedFrameData.constData(), 8);
    ch.rxLastPacketIndex = int(offset / 8);
    m->setPacketReceived(offset / 8);
    ++ch.rxRecordPacketsRcvd;
    ch.rxRecord += receivedFrameData;
    if (fileTxfrActive && m_fileSender == receivedFrameSenderId && isFileId(m->get_id())) {
        set_fileTxfrRcvd(int(offset + 8));
        // The name comes from the first 64 bytes, so it is read when the ninth packet brings the
        // total to 72.
        if (fileTxfrName.isEmpty() && fileTxfrRcvd > 64)
            set_fileTxfrName(QString::fromUtf8(m->data().left(64)));
    }
}

void CanbusManager::rxRecordEnd(RxChannel &ch, int sender)
{
    MultiPacketMsg *m = ch.msg;
    if (!m || m->get_status() != 2 || !ch.recordOpen)
        return;
    const int id = quint8(receivedFrameData.at(0));
    const quint32 crc = be32(receivedFrameData, 4);
    if (id != m->get_id()) {
        qWarning() << "CAN record end for message" << id << "from node" << sender << "while receiving" << m->get_id();
        return;
    }
    // Only the last record of a message is short: cut the padding of its last packet.
    const qint64 covered = std::clamp<qint64>(qint64(m->get_size()) - qint64(ch.rxRecordIndex) * kRecordBytes, 0,
                                              kRecordBytes);
    // With 512-byte records, record 1 of a 530-byte message covers 18 bytes. Its three packets
    // bring 24, and the 6 bytes of padding must go before the CRC is compared.
    if (ch.rxRecord.size() > covered) {
        ch.rxRecord.truncate(int(covered));
        if (isFileId(id))
            qDebug() << "New record size =" << ch.rxRecord.size();
    }
    // No reply is sent here or on a CRC mismatch: the sender's wait runs out, and that silence is
    // what tells it the record failed.
    if (ch.rxRecordPacketsRcvd != ch.rxRecordPacketCount) {
        qDebug() << "Missing Packets Error. File record index =" << ch.rxRecordIndex << ". RecordIndex ="
                 << ch.rxRecordPacketsRcvd << "- RecordPacketsCount =" << ch.rxRecordPacketCount;
        return;
    }
    if (Crc32::compute(ch.rxRecord.constData(), size_t(ch.rxRecord.size())) == crc) {
        sendFileRecordSuccess();
        return;
    }
    qDebug() << "CRC Error. " << "File record index =" << ch.rxRecordIndex << ". RecordIndex ="
             << ch.rxRecordPacketsRcvd << "- RecordPacketsCount =" << ch.rxRecordPacketCount;
}

void CanbusManager::rxFileEnd(RxChannel &ch, int sender)
{
    const int id = quint8(receivedFrameData.at(0));
    const quint32 crc = be32(receivedFrameData, 4);
    MultiPacketMsg *m = ch.msg;
    // A message without any record, or a further copy of the end frame, stops here.
    if (!m || m->get_id() != id || m->get_status() != 2)
        return;
    m->set_status(3);
    ch.msg = nullptr;
    ch.recordOpen = false;
    ch.rxRecord.clear();
    // The table keeps one message per id, whichever node sent it, so the previous one is freed and
    // pointers to it end here.
    delete mpmTable.take(id);
    mpmTable.insert(id, m);
    const bool file = isFileId(id);
    if (file && m_fileSender == sender) {
        set_fileTxfrActive(false);
        m_fileSender = -1;
    }
    const int missing = m->countMissingPackets();
    if (missing > 0) {
        qDebug() << "CBM - MPM:" << id << ", # of packets missed = " << missing;
        set_totalMissedPackets(totalMissedPackets + uint(missing));
        if (file)
            emit fileTxFailed(QStringLiteral("File transfer failed:<br>") + fileTxfrName
                              + QStringLiteral("<br>Missing packets error!"));
        emit receivedFileFailedMpm(id);
        return;
    }
    const bool good = Crc32::compute(m->data().constData(), size_t(m->data().size())) == crc;
    if (file) {
        if (good) {
            // Just the id is passed on for a file; its bytes stay in the table, where getMpm finds
            // them.
            emit receivedFileMpm(id);
        } else {
            // Shown on the screen; the log says it too.
            qWarning().noquote() << QStringLiteral("CAN file %1 from node %2 refused: CRC error").arg(id).arg(sender);
            emit fileTxFailed(QStringLiteral("File transfer failed:<br>") + fileTxfrName
                              + QStringLiteral("<br>File CRC error!"));
            emit receivedFileFailedMpm(id);
        }
    } else if (isDataMsgId(id)) {
        if (good) {
            // The listener gets its own array, so a later message with the same id does not change
            // what it holds.
            emit receivedMpm(id, new QByteArray(m->get_data()));
        } else {
            qDebug() << "Multi packet transfer CRC32 error!!!!";
            emit receivedFileFailedMpm(id); // reported, unlike before: the caller sees the loss
        }
    }
}
