/*
 * Carries single messages and multi-packet transfers over the CAN bus in both directions. Received
 * frames pass from receiveMsgSlot through the receivedFrame properties to processFrame, whose
 * handlers collect a transfer in mpmTable. Outgoing requests wait in sendQueue until the state
 * machine takes one as currentRequest and drives it through the entry, exit and test methods at
 * the end. A multi-packet payload travels in records with a CRC of their own, closed by a CRC over
 * the whole. The receiving side acknowledges a good record, and processCanMsg turns that answer
 * into canFileRecordSuccess.
 */
#include "canbusmanager.h"
#include "cansendmachine.h"
#include "canframe.h"
#include "canthread.h"
#include "crc32.h"
#include "krtclock.h"

#include <QDebug>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
quint32 crc32Of(const QByteArray &b) { return Crc32::compute(b.constData(), size_t(b.size())); }
} // namespace

// Without a CanThread there are just the masks and timers: no machine is built and no signal is
// connected.
CanbusManager::CanbusManager() : Qz7StateMachine(nullptr) { initMembers(); }

CanbusManager::CanbusManager(CanThread *canThread, QObject *parent) : Qz7StateMachine(parent), m_canThread(canThread)
{
    // Must come before buildMachine(), which passes the two timers created here on to the machine.
    initMembers();
    buildMachine();
    // Both directions are queued, so a frame is handled in the receiving object's own thread and
    // the emitter does not wait for it.
    connect(this, &CanbusManager::sendCanPacket, m_canThread, &CanThread::sendAMsg, Qt::QueuedConnection);
    connect(m_canThread, &CanThread::msgData, this, &CanbusManager::receiveMsgSlot, Qt::QueuedConnection);
    // First receiver: the acknowledgement is seen before the owner's slots run.
    connect(this, &CanbusManager::receivedSinglePacket, this, &CanbusManager::processCanMsg);
}

CanbusManager::~CanbusManager()
{
    // Requests still waiting, the one in progress and the received messages are owned here;
    // m_canThread is not.
    qDeleteAll(sendQueue);
    sendQueue.clear();
    delete currentRequest;
    currentRequest = nullptr;
    qDeleteAll(mpmTable);
    mpmTable.clear();
}

void CanbusManager::initMembers()
{
    computeIdMasks();
    recoverLockupTimer = new KrtTimer(this);
    recoverLockupTimer->setSingleShot(true);
    recoverLockupTimer->setInterval(kLockupMs);
    silenceTimer = new KrtTimer(this);
    silenceTimer->setSingleShot(true);
    silenceTimer->setInterval(0);
}

// Keeps the two widths adding up to a CAN identifier: 29 bits extended, 11 bits standard. Any
// other sum replaces both with the defaults. With 4 and 7 bits the masks become 0x00F for the
// sender and 0x7F0 for the message type, with a shift of 4.
void CanbusManager::computeIdMasks()
{
    if (effEnabled) {
        if (senderIdBits + msgIdPrioBits != 29) {
            senderIdBits = 5;
            msgIdPrioBits = 24;
        }
    } else if (senderIdBits + msgIdPrioBits != 11) {
        senderIdBits = 4;
        msgIdPrioBits = 7;
    }
    senderIdMask = (1u << senderIdBits) - 1u;
    msgIdMask = ((1u << msgIdPrioBits) - 1u) << senderIdBits;
    msgIdShift = senderIdBits;
}

quint32 CanbusManager::frameIdentifier(int sender, int msgType) const
{
    // Bits outside the masks are dropped. With the 4/7 split, sender 3 and message type 5 give
    // 0x053.
    return (quint32(sender) & senderIdMask) | ((quint32(msgType) << msgIdShift) & msgIdMask);
}

void CanbusManager::buildMachine()
{
    buildCanSendMachine(this, m_canThread, silenceTimer, recoverLockupTimer);
}

// ---- properties ---------------------------------------------------------------
// Setters store and report on every call.

#define KRT_UPD_SETTER(name, type)                                                                 \
    void CanbusManager::set_##name(type v)                                                         \
    {                                                                                              \
        name = v;                                                                                  \
        emit name##Changed(v);                                                                     \
    }
KRT_UPD_SETTER(receivedFrameSenderId, int)
KRT_UPD_SETTER(receivedFrameMsgId, int)
KRT_UPD_SETTER(receivedFrameData, QByteArray)
KRT_UPD_SETTER(totalMissedPackets, uint)
KRT_UPD_SETTER(fileTxfrActive, bool)
KRT_UPD_SETTER(fileTxfrName, QString)
KRT_UPD_SETTER(fileTxfrSize, int)
KRT_UPD_SETTER(fileTxfrRcvd, int)
KRT_UPD_SETTER(canFileProgress, int)
#undef KRT_UPD_SETTER

void CanbusManager::set_senderIdBits(int v)
{
    // A width that breaks the sum is replaced at once: 5 sender bits beside 7 type bits make 12,
    // and both return to 4 and 7. The signal carries the value after that correction.
    senderIdBits = v;
    computeIdMasks();
    emit senderIdBitsChanged(senderIdBits);
}

void CanbusManager::set_msgIdPrioBits(int v)
{
    msgIdPrioBits = v;
    computeIdMasks();
    emit msgIdPrioBitsChanged(msgIdPrioBits);
}

void CanbusManager::set_effEnabled(bool v)
{
    // Switching the mode changes the required sum, so the widths valid until now fall back to the
    // new mode's defaults, for example 4/7 to 5/24.
    effEnabled = v;
    computeIdMasks();
    emit effEnabledChanged(v);
}

QByteArray CanbusManager::getMpm(int id)
{
    // An unknown id gives an empty array. The status is not checked, so the data of a transfer
    // still running is returned as it stands.
    MultiPacketMsg *m = mpmTable.value(id);
    return m ? m->get_data() : QByteArray();
}

// ---- reception ----------------------------------------------------------------

void CanbusManager::receiveMsgSlot(QByteArray frame)
{
    // Four bytes of identifier, high byte first, then eight bytes of payload.
    if (frame.size() != 12) {
        qDebug() << "CAN frame array of" << frame.size() << "bytes dropped";
        return;
    }
    const quint32 id = qFromBigEndian<quint32>(frame.constData());
    // The flags share the word with the identifier, so flagged frames are dropped before
    // getSenderId and getMsgId split it.
    if (id & CAN_EFF_FLAG) {
        qDebug() << "CAN Extended Header Received!!!!!!!!";
        if (id & CAN_ERR_FLAG)
            qDebug() << "CAN Extended Header Error Received!!!!!!!!";
        return;
    }
    if (id & CAN_ERR_FLAG) {
        qDebug() << "CAN Error Received!!!!!!!!";
        return;
    }
    if (id & CAN_RTR_FLAG) {
        qDebug() << "CAN Remote Transmit Request Received!!!!!!!!";
        return;
    }
    // Set before processFrame(), which reads these properties instead of arguments; processCanMsg
    // also relies on the sender id.
    set_receivedFrameSenderId(getSenderId(id));
    set_receivedFrameMsgId(getMsgId(id));
    set_receivedFrameData(frame.mid(4, 8));
    processFrame();
}

void CanbusManager::processFrame()
{
    // Exactly eight bytes from here on, so the handlers can index 0 to 7 without checking the
    // size.
    const QByteArray d = receivedFrameData.leftJustified(8, '\0', true);
    // Byte 0 is an id in the start and end frames; in a record start it belongs to the index, and
    // in a packet it is payload, so those handlers do not get it.
    const int id = quint8(d.at(0));
    switch (receivedFrameMsgId) {
    case KRTMSGTYPE_SINGLE:
        emit receivedSinglePacket(d);
        break;
    case KRTMSGTYPE_FILE_START:
        frameStart(d, id);
        break;
    case KRTMSGTYPE_FILE_RECORD_START:
        frameRecordStart(d);
        break;
    case KRTMSGTYPE_FILE_PACKET:
        framePacket(d);
        break;
    case KRTMSGTYPE_FILE_RECORD_END:
        frameRecordEnd(d, id);
        break;
    case KRTMSGTYPE_FILE_END:
        frameEnd(d, id);
        break;
    default:
        qDebug() << "CAN frame - Unkown message Id" << receivedFrameMsgId << "!!!!";
        break;
    }
}

void CanbusManager::frameStart(const QByteArray &d, int id)
{
    // Packets and record starts carry no message id; they go to the message announced last.
    rxMpmId = id;
    // A repeated start for the same id discards what was collected under it.
    if (MultiPacketMsg *old = mpmTable.take(id)) {
        qDebug() << "Delete item =" << id;
        delete old;
    }
    const qint32 size = qFromBigEndian<qint32>(d.constData() + 4);
    auto *m = new MultiPacketMsg;
    m->set_id(id);
    m->initToSize(size);
    // Status 1 is announced, 2 receiving, 3 ended; the other handlers accept or refuse frames by
    // it.
    m->set_status(1);
    mpmTable.insert(id, m);
    rxRecordIndex = 0;
    if (isFileId(id)) {
        set_fileTxfrActive(true);
        set_fileTxfrSize(size);
        set_fileTxfrRcvd(0);
        set_fileTxfrName(QString());
    } else if (isMpmId(id)) {
        rxMsgSize = size;
    }
    logTransferStart(size, d, id);
}

void CanbusManager::frameRecordStart(const QByteArray &d)
{
    MultiPacketMsg *m = mpmTable.value(rxMpmId);
    if (!m || (m->get_status() != 1 && m->get_status() != 2))
        return;
    // sendRecordStartMpm leaves these two bytes zero.
    if (d.at(4) != 0 || d.at(5) != 0) {
        qDebug() << "File record start simple checksum failed !!!!!";
        return;
    }
    const qint64 index = qFromBigEndian<quint32>(d.constData());
    // The current index is accepted again because the sender repeats a record that was not
    // acknowledged. After record 3, both 3 and 4 pass, while 5 is refused.
    if (index != rxRecordIndex && index != rxRecordIndex + 1) {
        qDebug() << QStringLiteral("File record start index is not expected. Expecting %1 or %2. Received %3 !!!!!")
                        .arg(rxRecordIndex)
                        .arg(rxRecordIndex + 1)
                        .arg(index);
        return;
    }
    rxRecordIndex = index;
    m->set_status(2);
    rxRecordPackets = qFromBigEndian<quint16>(d.constData() + 6);
    // Counting restarts, so the packets of a repeated record overwrite the same places in the
    // message.
    rxRecordReceived = 0;
    rxRecordBuffer.clear();
}

void CanbusManager::framePacket(const QByteArray &d)
{
    MultiPacketMsg *m = mpmTable.value(rxMpmId);
    if (!m)
        return;
    if (m->get_status() == 3) {
        qDebug() << QStringLiteral("MPM %1 error: received packet but status is finished. ").arg(rxMpmId);
        return;
    }
    if (m->get_status() != 1 && m->get_status() != 2)
        return;
    m->set_status(2);
    // The position follows from the count of packets received, as a packet has no number of its
    // own. With 64 packets to a record, packet 3 of record 2 lands at (2 * 64 + 3) * 8 = 1048.
    const qint64 offset = (rxRecordIndex * kRecordPackets + rxRecordReceived) * 8;
    // Packets beyond the number announced in the record start are ignored.
    if (rxRecordReceived >= rxRecordPackets)
        return;
    m->setDataAt(offset, d.constData(), 8);
    m->setPacketReceived(offset / 8);
    ++rxRecordReceived;
    rxRecordBuffer.append(d);
    if (fileTxfrActive) {
        // Counts whole packets, so a padded last packet can take this past the file size. The name
        // is looked for in the first 64 bytes once more than 64 have arrived, that is, from the
        // ninth packet on.
        set_fileTxfrRcvd(int(std::min<qint64>(offset + 8, INT_MAX)));
        if (fileTxfrName.isEmpty() && fileTxfrRcvd > 64)
            set_fileTxfrName(receivedFileName(m->get_data().left(64)));
    }
}

void CanbusManager::frameRecordEnd(const QByteArray &d, int id)
{
    const quint32 expected = qFromBigEndian<quint32>(d.constData() + 4);
    // Only the message's last record is shorter than 512 bytes: cut it to
    // what the announced size leaves for it.
    if (isMpmId(id) || isFileId(id)) {
        // For 1001 announced bytes, record 1 starts at 512 and has 489 left; its 62 packets bring
        // 496, and the 7 padding bytes are cut. The sender computes its CRC without padding, so
        // the check would fail with them.
        const qint64 announced = isFileId(id) ? qint64(fileTxfrSize) : rxMsgSize;
        const qint64 left = std::max<qint64>(0, announced - rxRecordIndex * kRecordPackets * 8);
        if (rxRecordBuffer.size() > left) {
            rxRecordBuffer.truncate(int(left));
            logRecordCut(id);
        }
    }
    const quint32 crc = crc32Of(rxRecordBuffer);
    // Neither failure sends anything back: the missing acknowledgement is what tells the sender
    // that the record did not arrive whole.
    if (rxRecordReceived != rxRecordPackets) {
        qDebug() << "Missing Packets Error. File record index =" << rxRecordIndex << ". RecordIndex ="
                 << rxRecordReceived << "- RecordPacketsCount =" << rxRecordPackets;
    } else if (crc == expected) {
        sendFileRecordSuccess();
    } else {
        qDebug() << "CRC Error. "
                 << "File record index =" << rxRecordIndex << ". RecordIndex =" << rxRecordReceived
                 << "- RecordPacketsCount =" << rxRecordPackets;
    }
}

void CanbusManager::frameEnd(const QByteArray &d, int id)
{
    const quint32 expected = qFromBigEndian<quint32>(d.constData() + 4);
    MultiPacketMsg *m = mpmTable.value(id);
    if (!m)
        return;
    // Status 2 needs a record start or a packet after the announcement; a second end frame finds 3
    // and stops here, so a message is not reported twice.
    if (m->get_status() != 2) {
        qDebug() << "Multipacket END without RECEIVING: " << id << "  !!!!!!!!!!!";
        return;
    }
    m->set_status(3);
    set_fileTxfrActive(false);
    const int missing = m->countMissingPackets();
    if (missing == 0) {
        // Covers the whole message, in addition to the CRC of each record.
        const bool good = crc32Of(m->get_data()) == expected;
        // For a file the signal carries just the id, and getMpm gives the data; a message is
        // passed along with its signal. Either stays in mpmTable until the next start with that
        // id.
        if (isFileId(id)) {
            if (good) {
                emit receivedFileMpm(id);
                qDebug() << "KRTMSGTYPE_FILE_END: File Transfer Successful!!!!";
            } else {
                qDebug() << "File transfer CRC32 error!!!!";
            }
        } else if (isMpmId(id)) {
            if (good) {
                emit receivedMpm(id, m->get_data());
                qDebug() << "KRTMSGTYPE_FILE_END: MPM Successful!!!!";
            } else {
                qDebug() << "Multi packet transfer CRC32 error!!!!";
            }
        }
        return;
    }
    logMissingPackets(m->missingPackets());
    qDebug() << "CBM - MPM:" << id << ", # of packets missed = " << missing;
    // Adds up over transfers; nothing here sets it back.
    set_totalMissedPackets(totalMissedPackets + uint(missing));
    qDebug() << "KRTMSGTYPE_FILE_END: Failed, missing packets!!!!";
}

void CanbusManager::processCanMsg(QByteArray data)
{
    if (data.isEmpty() || quint8(data.at(0)) != KRTMSGSINGLE_FILE_RECORD_SUCCESS)
        return;
    // Only a display may acknowledge, and only the one being sent to.
    const int from = receivedFrameSenderId;
    // A peer node of 0 accepts any display. The sender id still belongs to this frame because
    // receiveMsgSlot set it just before the signal.
    if (!isDisplayNode(from) || (m_peerNode != 0 && from != m_peerNode)) {
        qDebug() << "Record acknowledgement from node" << from << "ignored";
        return;
    }
    emit canFileRecordSuccess();
}

void CanbusManager::sendFileRecordSuccess()
{
    // Answers with a single message whose first byte is the code processCanMsg looks for on the
    // sending side.
    emit sendCanPacket(frameIdentifier(kUpdaterNodeId, KRTMSGTYPE_SINGLE),
                       QByteArray(1, char(KRTMSGSINGLE_FILE_RECORD_SUCCESS)));
}

// ---- sending ------------------------------------------------------------------

void CanbusManager::enqueueSendRequest(CanSendRequest *request)
{
    if (!request)
        return;
    // The queue takes ownership of the request. A machine that is busy can miss the signal, so
    // idle_onEntry repeats it.
    sendQueue.enqueue(request);
    emit canRequestEnqueued();
}

void CanbusManager::emitFrame(int msgType, const QByteArray &data)
{
    // Needs a currentRequest. For a multi-packet request the frame id is the sender part of the
    // identifier; for a single one sendPacket uses it as the complete identifier.
    emit sendCanPacket(frameIdentifier(currentRequest->get_frameId(), msgType), data);
}

QByteArray CanbusManager::idAndValue(int id, quint32 value) const
{
    // Id 5 with value 1000 gives 05 00 00 00 00 00 03 E8.
    QByteArray d(8, '\0');
    d[0] = char(id);
    qToBigEndian<quint32>(value, d.data() + 4);
    return d;
}

void CanbusManager::sendPacket()
{
    if (!currentRequest)
        return;
    if (!currentRequest->get_multi()) {
        emit sendCanPacket(quint32(currentRequest->get_frameId()), currentRequest->get_data());
        return;
    }
    // The last packet of a payload can be shorter than eight bytes; it is not padded here.
    emitFrame(KRTMSGTYPE_FILE_PACKET, txRecordBuffer.mid(txRecordPacketsSent * 8, 8));
    ++txRecordPacketsSent;
    const int total = currentRequest->numOfPackets();
    if (total > 0)
        set_canFileProgress(int(std::trunc((currentRequest->get_currentPacketNum() + 1) * 100.0 / total)));
}

void CanbusManager::sendStartMpm()
{
    emitFrame(KRTMSGTYPE_FILE_START, idAndValue(currentRequest->get_multiId() & 0xFF,
                                                quint32(currentRequest->get_dataSize())));
}

void CanbusManager::sendRecordStartMpm()
{
    QByteArray d(8, '\0');
    qToBigEndian<quint32>(quint32(txRecordIndex), d.data());
    // Rounded up, so 489 bytes are announced as 62 packets.
    qToBigEndian<quint16>(quint16((txRecordBuffer.size() + 7) / 8), d.data() + 6);
    emitFrame(KRTMSGTYPE_FILE_RECORD_START, d);
}

void CanbusManager::sendRecordEndMpm()
{
    emitFrame(KRTMSGTYPE_FILE_RECORD_END, idAndValue(currentRequest->get_multiId() & 0xFF, crc32Of(txRecordBuffer)));
}

void CanbusManager::sendFinishMpm()
{
    emitFrame(KRTMSGTYPE_FILE_END,
              idAndValue(currentRequest->get_multiId() & 0xFF, crc32Of(currentRequest->get_data())));
}

// Cuts the next record out of the payload and clears the retry count. The request's packet number
// advances here, not on sending, so a repeat can resend txRecordBuffer unchanged. A request of 126
// packets gives 64 in record 0 and 62 in record 1.
void CanbusManager::initRecordSendData()
{
    txRecordRetry = 0;
    ++txRecordIndex;
    txRecordBuffer.clear();
    if (!currentRequest)
        return;
    const QByteArray &payload = currentRequest->get_data();
    const int total = currentRequest->numOfPackets();
    for (int i = 0; i < kRecordPackets && currentRequest->get_currentPacketNum() < total; ++i) {
        const int p = currentRequest->get_currentPacketNum();
        txRecordBuffer.append(payload.mid(p * 8, 8));
        currentRequest->set_currentPacketNum(p + 1);
    }
}

void CanbusManager::incRecordRetryCount() { ++txRecordRetry; }

// Tells whether payload is left for a further record, not whether packets of the present record
// are unsent. Without a request it is false, so isLastPacket() is true.
bool CanbusManager::isNotLastPacket()
{
    return currentRequest && currentRequest->get_currentPacketNum() < currentRequest->numOfPackets();
}
bool CanbusManager::isLastPacket() { return !isNotLastPacket(); }
bool CanbusManager::isRecordSendComplete() { return txRecordPacketsSent >= (txRecordBuffer.size() + 7) / 8; }
bool CanbusManager::isNotRecordSendComplete() { return !isRecordSendComplete(); }
// With a limit of 3, counts 0, 1 and 2 pass and 3 does not.
bool CanbusManager::isRecordRetryAllowed() { return txRecordRetry <= kRecordRetries - 1; }
bool CanbusManager::isNotRecordRetryAllowed() { return !isRecordRetryAllowed(); }
bool CanbusManager::currentSendMulti() { return currentRequest && currentRequest->get_multi(); }
bool CanbusManager::currentSendNotMulti() { return !currentSendMulti(); }

void CanbusManager::idle_onEntry()
{
    // Picks up requests that were enqueued while the machine was busy; without this they would
    // wait for the next enqueue.
    if (!sendQueue.isEmpty())
        emit canRequestEnqueued();
}

void CanbusManager::sending_onEntry()
{
    delete currentRequest;
    // Ownership moves from the queue to currentRequest, which is null if nothing was waiting.
    currentRequest = sendQueue.isEmpty() ? nullptr : sendQueue.dequeue();
}

void CanbusManager::sending_onExit()
{
    // lastPacket_onExit and silenceGap_onExit clear currentRequest, so it can be null here; the
    // static requestId is reported then.
    emit requestServed(currentRequest ? currentRequest->get_requestNumber() : CanSendRequest::requestId);
    set_canFileProgress(0);
}

void CanbusManager::sendingN_onEntry()
{
    if (!currentRequest)
        return;
    if (currentRequest->get_multi()) {
        // initRecordSendData() increments the index first, so -1 makes the first record number 0.
        txRecordIndex = -1;
        initRecordSendData();
        sendStartMpm();
    } else {
        sendPacket();
    }
}

void CanbusManager::sendingRecordStart_onEntry()
{
    // Back to the first packet of the buffer, for a new record as well as a repeated one.
    txRecordPacketsSent = 0;
    sendRecordStartMpm();
}

void CanbusManager::sendingOne_onEntry() { sendPacket(); }

void CanbusManager::sendingGap_onEntry() { silenceTimer->start(0); }

void CanbusManager::sendingRecordEnd_onEntry()
{
    sendRecordEndMpm();
    // silenceTimer is shared: here it limits the wait for the acknowledgement, while sendingGap
    // and silenceGap start it with their own times.
    silenceTimer->start(kAckWaitMs);
}

// Stopped so that a leftover acknowledgement timeout cannot fire in a later state.
void CanbusManager::sendingRecordEnd_onExit() { silenceTimer->stop(); }

void CanbusManager::lastPacket_onEntry()
{
    sendFinishMpm();
    // Runs for kLockupMs, set in initMembers(), unless leaving the state stops it first.
    recoverLockupTimer->start();
}

void CanbusManager::lastPacket_onExit()
{
    recoverLockupTimer->stop();
    delete currentRequest;
    currentRequest = nullptr;
}

void CanbusManager::silenceGap_onEntry() { silenceTimer->start(kSilenceMs); }

void CanbusManager::silenceGap_onExit()
{
    // The request ends here; clearing the pointer keeps sending_onEntry and the destructor from
    // deleting it again.
    delete currentRequest;
    currentRequest = nullptr;
}
