#include "producttransfer.h"
#include "holdingrecords.h"
#include "usefirst.h"

#include <QDataStream>
#include <QIODevice>
#include <QDebug>
#include <algorithm>

QByteArray TransferRequest::confirmation() { return QByteArray("\xED\xAC", 2); }

QByteArray TransferRequest::encode(const TimerTransferInfo &t)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << quint16(Marker);
    s << quint32(t.MAC.size() * 2);
    for (const QChar c : t.MAC)
        s << quint16(c.unicode());
    s << t.bin << qint32(t.productId) << qint32(t.remaining) << qint64(t.expectedTime);
    return b;
}

int TransferRequest::expectedSize(const QByteArray &head)
{
    if (head.size() >= 2 && (uchar(head.at(0)) != 0xDE || uchar(head.at(1)) != 0xAD))
        return -1;
    if (head.size() < 6)
        return 0;
    const quint32 len = (quint32(uchar(head.at(2))) << 24) | (quint32(uchar(head.at(3))) << 16)
                        | (quint32(uchar(head.at(4))) << 8) | quint32(uchar(head.at(5)));
    if (len % 2 != 0 || len > MaxMacBytes)
        return -1;
    return int(FixedBytes + len);
}

bool TransferRequest::decode(const QByteArray &msg, TimerTransferInfo *out, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const int size = expectedSize(msg);
    if (size <= 0)
        return fail(QStringLiteral("bad request head"));
    if (msg.size() != size)
        return fail(QStringLiteral("request of %1 bytes, %2 expected").arg(msg.size()).arg(size));
    QDataStream s(msg);
    s.setByteOrder(QDataStream::BigEndian);
    quint16 marker = 0;
    quint32 len = 0;
    s >> marker >> len;
    TimerTransferInfo t;
    for (quint32 i = 0; i < len / 2; ++i) {
        quint16 u = 0;
        s >> u;
        t.MAC.append(QChar(u));
    }
    qint32 pid = 0, rem = 0;
    s >> t.bin >> pid >> rem >> t.expectedTime;
    if (s.status() != QDataStream::Ok)
        return fail(QStringLiteral("request cut short"));
    t.productId = pid;
    t.remaining = rem;
    *out = t;
    return true;
}

ProductTransfer::ProductTransfer(const HoldingRecords *records, const UseFirst *useFirst, QObject *parent)
    : QObject(parent), m_records(records), m_useFirst(useFirst), m_pendingTimer(this)
{
    qRegisterMetaType<TimerTransferInfo>("TimerTransferInfo");
    m_pendingTimer.setSingleShot(true);
    m_pendingTimer.setInterval(PendingTimeoutMs);
    connect(&m_pendingTimer, &KrtTimer::timeout, this, [this]() { dropPending("no confirmation in time"); });
}

void ProductTransfer::showProductTransferWindow(int binNumber, int groupIndex, int productId)
{
    Q_UNUSED(groupIndex)
    m_targetBin = binNumber;
    const qint64 nowMs = KrtClock::instance()->wallMs();
    const qint64 nowSecs = nowMs / 1000;
    m_list.clear();
    const QString own = m_useFirst->macAddress();
    for (const trayInfo &t : m_records->records()) {
        if (t.holdActivity < 2 || t.holdActivity > 4 || t.expectedTime <= nowMs)
            continue;
        const int pid = productOf(t.binNumber);
        if (pid != productId || t.binNumber == binNumber)
            continue;
        m_list.append({own, t.binNumber, pid, int(t.expectedTime / 1000 - nowSecs), t.expectedTime});
    }
    const auto &peers = m_useFirst->peerHoldingLists();
    for (auto it = peers.begin(); it != peers.end(); ++it)
        for (const binUsageInfo_struct &e : it.value())
            if (e.productId == productId)
                m_list.append({it.key(), e.bin, e.productId, int(e.expectedTime / 1000 - nowSecs), e.expectedTime});
    if (m_list.isEmpty())
        return;
    std::stable_sort(m_list.begin(), m_list.end(), &ProductTransfer::transferTimersLessThan);
    emit showProductTransferList();
}

QVariant ProductTransfer::getTransferTimerValue(int index, int valueId) const
{
    if (index < 0 || index >= m_list.size())
        return QVariant();
    const TimerTransferInfo &t = m_list.at(index);
    switch (valueId) {
    case 0:
        return m_info.name ? m_info.name(t.productId) : QString();
    case 1:
        return m_info.holdTime ? m_info.holdTime(t.productId) : 0;
    case 2:
        return m_info.warningTime ? m_info.warningTime(t.productId) : 0;
    case 3:
        return t.remaining;
    default:
        qDebug() << "No role selected! --" << index;
        return QVariant();
    }
}

void ProductTransfer::doProductTransfer(int index)
{
    if (index < 0 || index >= m_list.size())
        return;
    const TimerTransferInfo t = m_list.at(index);
    const qint64 remaining = t.expectedTime / 1000 - KrtClock::instance()->wallMs() / 1000;
    if (remaining <= 0)
        return;
    if (t.MAC == m_useFirst->macAddress()) {
        emit stopBinTimer(t.bin);
        emit startBinTimer(m_targetBin, int(remaining), 0);
        if (m_haccpEnabled)
            emit removeHaccpLogTimerStartInfo(t.bin, t.productId, t.expectedTime);
        return;
    }
    // One request at a time: a newer one replaces the one still waiting.
    m_pending = t;
    m_pendingTargetBin = m_targetBin;
    m_hasPending = true;
    if (!m_useFirst->hasPeerAddress(t.MAC)) {
        dropPending("no address for the cabinet");
        return;
    }
    m_pendingTimer.start(PendingTimeoutMs);
    emit tcpConnectToOtherCabinet(TransferRequest::encode(t), m_useFirst->peerAddress(t.MAC));
}

void ProductTransfer::dropPending(const char *why)
{
    if (!m_hasPending)
        return;
    qInfo() << "product transfer of bin" << m_pending.bin << "from" << m_pending.MAC << "dropped:" << why;
    m_hasPending = false;
    m_pendingTargetBin = -1;
    m_pendingTimer.stop();
}

void ProductTransfer::productTransferConfirmed()
{
    if (!m_hasPending) {
        qWarning() << "product transfer confirmation without a pending transfer ignored";
        return;
    }
    const int target = m_pendingTargetBin;
    const qint64 remaining = m_pending.expectedTime / 1000 - KrtClock::instance()->wallMs() / 1000;
    m_hasPending = false;
    m_pendingTargetBin = -1;
    m_pendingTimer.stop();
    emit startBinTimer(target, int(remaining), 0);
}

void ProductTransfer::productTransferNotConfirmed() { dropPending("not confirmed"); }

bool ProductTransfer::handleTimerResetRequest(const QByteArray &requestMsg, const QHostAddress &sender)
{
    const QString host = plainIPv4(sender).toString();
    TimerTransferInfo t;
    QString err;
    if (!TransferRequest::decode(requestMsg, &t, &err)) {
        qWarning().noquote() << "transfer request from" << host << "refused:" << err;
        return false;
    }
    if (t.MAC != m_useFirst->macAddress() || m_useFirst->macAddress().isEmpty()) {
        qInfo().noquote() << "transfer request from" << host << "for cabinet" << t.MAC.left(32)
                          << "is not for this cabinet";
        return false;
    }
    const QString peer = m_useFirst->peerAt(sender);
    if (peer.isEmpty()) {
        qWarning().noquote() << "transfer request from" << host << "refused: no holding list of that host accepted";
        return false;
    }
    if (!m_records->layout().validBin(t.bin)) {
        qWarning() << "transfer request from" << host << "refused: bin" << t.bin << "out of range";
        return false;
    }
    const trayInfo rec = m_records->getTrayInfo(t.bin);
    if (rec.holdActivity < 2 || rec.holdActivity > 4 || productOf(t.bin) != t.productId) {
        qWarning().noquote() << "transfer request from" << host << "refused: bin" << t.bin << "does not hold product"
                             << t.productId;
        return false;
    }
    // The time left as this cabinet counts it: the requester had it from our list.
    if (qAbs(t.expectedTime - rec.expectedTime) > MatchToleranceMs) {
        qWarning().noquote() << "transfer request from" << host << "refused: bin" << t.bin << "ends at"
                             << rec.expectedTime << "not" << t.expectedTime;
        return false;
    }
    const QString from = QStringLiteral("%1 (%2)").arg(host, peer.left(32));
    if (m_outsideStopAllowed && !m_outsideStopAllowed(t.bin, from, QStringLiteral("transfer request")))
        return false;
    emit stopBinTimer(t.bin);
    emit transferredAway(t.bin);
    if (m_haccpEnabled)
        emit removeHaccpLogTimerStartInfo(t.bin, t.productId, t.expectedTime);
    emit stoppedFromOutside(t.bin, QStringLiteral("transfer request from %1").arg(from));
    return true;
}

void ProductTransfer::handleHaccpTimerNfcTransfer(int binNumber)
{
    const HoldingLayout &layout = m_records->layout();
    if (!layout.iAmMaster || !m_haccpEnabled || !layout.validBin(binNumber))
        return;
    const trayInfo rec = m_records->getTrayInfo(binNumber);
    const int pid = productOf(binNumber);
    int bin = binNumber;
    if (layout.nfcEnabled && m_panSizeOfBin && m_panSizeOfBin(binNumber) == 2)
        bin &= ~1;
    emit removeHaccpLogTimerStartInfo(bin, pid, rec.expectedTime);
}
