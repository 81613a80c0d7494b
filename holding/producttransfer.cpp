/*
 * Moves a running hold to another bin, and answers other cabinets that want to take one from here.
 * showProductTransferWindow() must come first: it stores the target bin and builds the list that
 * doProductTransfer() indexes. A hold of this cabinet moves at once by a stop and a start signal;
 * one from a peer waits in a single pending slot until it is confirmed, refused or timed out. On
 * the giving side, handleTimerResetRequest() checks the request against its own records before it
 * stops the bin.
 */
#include "producttransfer.h"
#include "holdingrecords.h"
#include "usefirst.h"
#include "krtrefusallog.h"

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
    // The length counts bytes, two per UTF-16 unit: a MAC of 17 characters writes 34, and the
    // whole request is 23 + 34 = 57 bytes.
    s << quint32(t.MAC.size() * 2);
    for (const QChar c : t.MAC)
        s << quint16(c.unicode());
    s << t.bin << qint32(t.productId) << qint32(t.remaining) << qint64(t.expectedTime);
    return b;
}

// Can be called again as bytes arrive: one byte gives 0, two bytes with a wrong marker give -1 at
// once, and six are enough for the size.
int TransferRequest::expectedSize(const QByteArray &head)
{
    if (head.size() >= 2 && (uchar(head.at(0)) != 0xDE || uchar(head.at(1)) != 0xAD))
        return -1;
    if (head.size() < 6)
        return 0;
    const quint32 len = (quint32(uchar(head.at(2))) << 24) | (quint32(uchar(head.at(3))) << 16)
                        | (quint32(uchar(head.at(4))) << 8) | quint32(uchar(head.at(5)));
    // An odd length cannot hold whole UTF-16 units. The limit also keeps the sum small, at most 23
    // + 256 = 279 bytes, before it becomes an int.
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
        // The same activities, 2 to 4, that handleTimerResetRequest() accepts. A hold whose end
        // has passed is not offered.
        if (t.holdActivity < 2 || t.holdActivity > 4 || t.expectedTime <= nowMs)
            continue;
        const int pid = productOf(t.binNumber);
        if (pid != productId || t.binNumber == binNumber)
            continue;
        m_list.append({own, t.binNumber, pid, int(t.expectedTime / 1000 - nowSecs), t.expectedTime});
    }
    // Taken from the monotonic clock, so that productTransferConfirmed() can age the listed time
    // even if the wall clock is changed meanwhile.
    const qint64 mono = KrtClock::instance()->monotonicMs();
    for (TimerTransferInfo &t : m_list)
        t.listedMs = mono;
    const auto &peers = m_useFirst->peerHoldingLists();
    for (auto it = peers.begin(); it != peers.end(); ++it) {
        // Its remaining times are as of when its list came.
        const qint64 age = m_useFirst->peerListAgeMs(it.key()) / 1000;
        for (const binUsageInfo_struct &e : it.value())
            if (e.productId == productId) {
                // If the end leaves 900 s, the peer listed 700 s and its list is 20 s old, 680 s
                // remain; a hold time of 600 s here cuts that to 600 s.
                const qint64 left =
                    boundedRemaining(e.expectedTime / 1000 - nowSecs, e.remainingTime - age, e.productId);
                m_list.append({it.key(), e.bin, e.productId, int(left), e.expectedTime, mono});
            }
    }
    if (m_list.isEmpty())
        return;
    // Earliest end first; the stable sort keeps this cabinet's own bins ahead of peers with the
    // same end, as they were added first.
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
    // Counted afresh because time has passed since the list was built; an entry that ran out
    // meanwhile does nothing.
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
    // Kept apart from m_targetBin, so opening the window for another bin while waiting does not
    // redirect the confirmed hold.
    m_pendingTargetBin = m_targetBin;
    m_hasPending = true;
    if (!m_useFirst->hasPeerAddress(t.MAC)) {
        dropPending("no address for the cabinet");
        return;
    }
    m_pendingTimer.start(PendingTimeoutMs);
    emit tcpConnectToOtherCabinet(TransferRequest::encode(t), m_useFirst->peerAddress(t.MAC));
}

// Does nothing when no request waits, so a late refusal after a confirmation has no effect.
// m_pending keeps its old content; m_hasPending alone says whether it counts.
void ProductTransfer::dropPending(const char *why)
{
    if (!m_hasPending)
        return;
    qInfo() << "product transfer of bin" << m_pending.bin << "from" << m_pending.MAC << "dropped:" << why;
    m_hasPending = false;
    m_pendingTargetBin = -1;
    m_pendingTimer.stop();
}

qint64 ProductTransfer::boundedRemaining(qint64 byEnd, qint64 listed, int productId) const
{
    qint64 left = qMin(byEnd, listed);
    const int hold = m_info.holdTime ? m_info.holdTime(productId) : 0;
    if (hold > 0)
        left = qMin(left, qint64(hold));
    return left;
}

void ProductTransfer::productTransferConfirmed()
{
    // The first confirmation empties the slot, so a second one, or one after the timeout, starts
    // nothing.
    if (!m_hasPending) {
        qWarning() << "product transfer confirmation without a pending transfer ignored";
        return;
    }
    const int target = m_pendingTargetBin;
    const TimerTransferInfo t = m_pending;
    const qint64 byEnd = t.expectedTime / 1000 - KrtClock::instance()->wallMs() / 1000;
    // What the list gave, aged on our own clock since: the other cabinet
    // counted it on its clock, so it holds whatever that clock says.
    const qint64 listed = t.remaining - (KrtClock::instance()->monotonicMs() - t.listedMs) / 1000;
    const qint64 remaining = boundedRemaining(byEnd, listed, t.productId);
    if (byEnd > listed + SkewSecs)
        qWarning().noquote() << QStringLiteral("product transfer from %1: its expected end leaves %2 s, more than "
                                               "the %3 s it listed (its clock is off); bin %4 gets %5 s")
                                    .arg(t.MAC.left(32)).arg(byEnd).arg(listed).arg(target).arg(remaining);
    // Emptied before the signal, so a new transfer begun from a connected slot is not wiped out.
    m_hasPending = false;
    m_pendingTargetBin = -1;
    m_pendingTimer.stop();
    emit startBinTimer(target, int(remaining), 0);
}

void ProductTransfer::productTransferNotConfirmed() { dropPending("not confirmed"); }

// The checks all come before the first signal, so a refused request stops no bin and removes no
// log entry.
bool ProductTransfer::handleTimerResetRequest(const QByteArray &requestMsg, const QHostAddress &sender)
{
    const QString host = plainIPv4(sender).toString();
    auto refuse = [&host](const char *kind, const QString &why) {
        KrtRefusalLog::warn(kind, QStringLiteral("transfer request from %1 refused: %2").arg(host, why));
        return false;
    };
    TimerTransferInfo t;
    QString err;
    if (!TransferRequest::decode(requestMsg, &t, &err))
        return refuse("transfer-malformed", err);
    // The test for empty matters while this cabinet has no address: a request with an empty MAC
    // would match otherwise.
    if (t.MAC != m_useFirst->macAddress() || m_useFirst->macAddress().isEmpty())
        return refuse("transfer-other-cabinet", QStringLiteral("it is for cabinet %1").arg(t.MAC.left(32)));
    const QString peer = m_useFirst->peerAt(sender);
    if (peer.isEmpty())
        return refuse("transfer-unheard", QStringLiteral("no holding list of that host accepted"));
    if (!m_records->layout().validBin(t.bin))
        return refuse("transfer-bin", QStringLiteral("bin %1 out of range").arg(t.bin));
    const trayInfo rec = m_records->getTrayInfo(t.bin);
    if (rec.holdActivity < 2 || rec.holdActivity > 4 || productOf(t.bin) != t.productId)
        return refuse("transfer-product", QStringLiteral("bin %1 does not hold product %2").arg(t.bin).arg(t.productId));
    // The time left as this cabinet counts it: the requester had it from our list.
    if (qAbs(t.expectedTime - rec.expectedTime) > MatchToleranceMs)
        return refuse("transfer-end",
                      QStringLiteral("bin %1 ends at %2 not %3").arg(t.bin).arg(rec.expectedTime).arg(t.expectedTime));
    const QString from = QStringLiteral("%1 (%2)").arg(host, peer.left(32));
    // Asked last, about requests that match in all else; its false ends the call without an entry
    // in the refusal log here.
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
    // With a pan size of 2 the lowest bit is cleared, so the entry removed is that of the even bin
    // of the pair: 5 becomes 4, 4 stays 4. Product and end still come from the bin passed in.
    if (layout.nfcEnabled && m_panSizeOfBin && m_panSizeOfBin(binNumber) == 2)
        bin &= ~1;
    emit removeHaccpLogTimerStartInfo(bin, pid, rec.expectedTime);
}
