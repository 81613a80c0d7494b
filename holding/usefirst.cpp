/*
 * Picks, for each product held, the pan that ends first, marks its bin and trades holding lists
 * with other cabinets. A scheduled update runs updateUseMap2, which reduces the records to one pan
 * per product, then updateAllUseMap2, which weighs those against the peers' lists and sends out
 * the marks. The broadcast timer sends this cabinet's list and drops silent peers, while
 * processReceivedHoldingInfo checks and stores what others send. Both schedule an update when they
 * change the shared m_peerLists.
 */
#include "usefirst.h"
#include "holdingrecords.h"
#include "krtrefusallog.h"
#include "menulimits.h"

#include <QDataStream>
#include <QIODevice>
#include <QDebug>

namespace {
// Reads by hand the layout QDataStream writes for a QString, so the length is checked before
// memory is reserved for it. On failure the reason goes to error, which must not be null, and out
// stays untouched.
bool readString(QDataStream &s, QString *out, QString *error)
{
    quint32 len = 0;
    s >> len;
    if (s.status() != QDataStream::Ok) {
        *error = QStringLiteral("ends before a string");
        return false;
    }
    // QDataStream writes a null QString as this length with no characters after it, so an encoded
    // null string comes back null.
    if (len == 0xFFFFFFFF) {
        *out = QString();
        return true;
    }
    // The length counts bytes and each code unit takes two, so an odd one cannot be right. With
    // the 256-byte cap the loop below runs 128 times at most.
    if (len % 2 != 0 || len > HoldingInfoDatagram::MaxStringBytes) {
        *error = QStringLiteral("string length %1 refused").arg(len);
        return false;
    }
    QString str;
    str.reserve(int(len / 2));
    for (quint32 i = 0; i < len / 2; ++i) {
        quint16 u = 0;
        s >> u;
        str.append(QChar(u));
    }
    // One test after the loop is enough: a read past the end sets the status, and later reads do
    // not clear it.
    if (s.status() != QDataStream::Ok) {
        *error = QStringLiteral("ends inside a string");
        return false;
    }
    *out = str;
    return true;
}

bool activeForUse(const trayInfo &t, qint64 nowMs)
{
    return t.holdActivity >= 2 && t.holdActivity <= 4 && t.expectedTime > nowMs;
}
} // namespace

QByteArray HoldingInfoDatagram::encode() const
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << quint16(Marker);
    s << mac;
    s << productsHash;
    // Written field by field, 1 + 4 + 4 + 8 = 17 bytes, which has to stay equal to EntryBytes or
    // decode would refuse the list. No count is sent; the reader gets it from the bytes left.
    for (const binUsageInfo_struct &e : entries)
        s << quint8(e.bin) << qint32(e.productId) << qint32(e.remainingTime) << qint64(e.expectedTime);
    return b;
}

bool HoldingInfoDatagram::decode(const QByteArray &datagram, HoldingInfoDatagram *out, QString *error)
{
    QString err;
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QDataStream s(datagram);
    s.setByteOrder(QDataStream::BigEndian);
    quint16 marker = 0;
    s >> marker;
    if (s.status() != QDataStream::Ok || marker != Marker)
        return fail(QStringLiteral("no holding-list marker"));
    // Everything is gathered in a local list, so a refusal halfway leaves the caller's out as it
    // was.
    HoldingInfoDatagram d;
    if (!readString(s, &d.mac, &err) || !readString(s, &d.productsHash, &err))
        return fail(err);
    // Whatever follows the strings must be whole entries: 34 bytes left make two, 35 are refused.
    // The count is also checked before the loop appends anything.
    const qint64 rest = datagram.size() - s.device()->pos();
    if (rest % EntryBytes != 0)
        return fail(QStringLiteral("cut short inside an entry (%1 bytes left)").arg(rest));
    if (rest / EntryBytes > MaxEntries)
        return fail(QStringLiteral("%1 entries, more than a cabinet has bins").arg(rest / EntryBytes));
    while (!s.atEnd()) {
        quint8 bin = 0;
        qint32 pid = 0, rem = 0;
        qint64 exp = 0;
        s >> bin >> pid >> rem >> exp;
        binUsageInfo_struct e;
        e.bin = bin;
        e.productId = pid;
        e.remainingTime = rem;
        e.expectedTime = exp;
        if (s.status() != QDataStream::Ok)
            return fail(QStringLiteral("ends inside an entry"));
        if (e.bin >= HoldingLayout::MaxBins)
            return fail(QStringLiteral("bin %1 out of range").arg(e.bin));
        d.entries.append(e);
    }
    *out = d;
    return true;
}

UseFirst::UseFirst(const HoldingRecords *records, QObject *parent)
    : QObject(parent), m_records(records), m_useFlags(HoldingLayout::MaxBins, false), m_updateTimer(this),
      m_broadcastTimer(this)
{
    m_updateTimer.setSingleShot(true);
    m_updateTimer.setInterval(UpdateDelayMs);
    connect(&m_updateTimer, &KrtTimer::timeout, this, &UseFirst::updateUseMap2);
    m_broadcastTimer.setInterval(BroadcastPeriodMs);
    connect(&m_broadcastTimer, &KrtTimer::timeout, this, &UseFirst::broadCastHodlingInfo);
}

void UseFirst::startBroadcastTimer()
{
    // The two switches are read only at this moment; their setters neither start nor stop the
    // timer, so set them before the call.
    if (m_linkedUseFirst || m_touchBasedTransfer)
        m_broadcastTimer.start(BroadcastPeriodMs);
}

// Rebuilds the product-to-pan map from the records, then hands over to updateAllUseMap2. If bins 1
// and 4 hold the same product with 300 s and 120 s to go, bin 4 replaces bin 1 in the map.
void UseFirst::updateUseMap2()
{
    m_useMap.clear();
    const qint64 now = KrtClock::instance()->wallMs();
    for (const trayInfo &t : m_records->records()) {
        if (!activeForUse(t, now))
            continue;
        binUsageInfo_struct e;
        e.bin = t.binNumber;
        e.productId = productOf(t.binNumber);
        e.remainingTime = t.remainingTime;
        e.expectedTime = t.expectedTime;
        const int key = e.productId; // a copy: the packed field cannot be bound
        auto it = m_useMap.find(key);
        if (it == m_useMap.end())
            m_useMap.insert(key, e);
        else if (e.expectedTime < qint64(it->expectedTime))
            *it = e; // ties keep the lower bin, met first
    }
    updateAllUseMap2();
}

// Works from m_useMap as it stands, so after a change in the records updateUseMap2 has to run
// first.
void UseFirst::updateAllUseMap2()
{
    const HoldingLayout &layout = m_records->layout();
    QVector<bool> marks(HoldingLayout::MaxBins, false);
    if (m_useFirstEnabled) {
        for (const binUsageInfo_struct &e : qAsConst(m_useMap)) {
            if (e.bin >= layout.traysPerCabinet || e.bin >= HoldingLayout::MaxBins)
                continue;
            bool mark = true;
            // One earlier end at a peer is enough to take the mark away. The comparison is strict,
            // so with equal ends both cabinets keep theirs.
            if (m_linkedUseFirst) {
                for (const QVector<binUsageInfo_struct> &list : qAsConst(m_peerLists))
                    for (const binUsageInfo_struct &p : list)
                        if (p.productId == e.productId && p.expectedTime < e.expectedTime)
                            mark = false;
            }
            marks[e.bin] = mark;
        }
    } else {
        // With use-first off nothing is compared: each pan in a hold activity above 1 other than 5
        // is marked, whatever its end time.
        for (const trayInfo &t : m_records->records())
            if (t.holdActivity > 1 && t.holdActivity != 5 && t.binNumber < HoldingLayout::MaxBins)
                marks[t.binNumber] = true;
    }
    quint32 mask = 0;
    // The signal goes out for unmarked bins too, which is what clears an old mark. Bin b is bit b
    // of the mask, so marks on bins 0 and 3 give 1 + 8 = 9.
    for (int b = 0; b < layout.traysPerCabinet && b < HoldingLayout::MaxBins; ++b) {
        emit useBinMark(b, marks.at(b));
        m_useFlags[b] = marks.at(b);
        if (marks.at(b))
            mask |= (1u << b);
    }
    m_mask = mask;
    if (layout.hasMirrorDisplay || layout.hasSecondaryDisplay)
        emit sendBinsToUse(mask);
}

HoldingInfoDatagram UseFirst::holdingList() const
{
    HoldingInfoDatagram d;
    d.mac = m_mac;
    d.productsHash = m_productsHash;
    const qint64 now = KrtClock::instance()->wallMs();
    for (const trayInfo &t : m_records->records()) {
        if (!activeForUse(t, now))
            continue;
        // The record's remaining time is that of its last change; what is left
        // now on our own clock is what a cabinet whose clock differs goes by.
        const qint32 left = qint32((t.expectedTime - now) / 1000);
        d.entries.append({t.binNumber, qint32(productOf(t.binNumber)), left, t.expectedTime});
    }
    return d;
}

void UseFirst::broadCastHodlingInfo()
{
    emit broadcastMessage(holdingList().encode());
    const qint64 nowSecs = KrtClock::instance()->wallMs() / 1000;
    bool dropped = false;
    // A list goes after 21 s without news, so four broadcasts 5 s apart can be missed. The other
    // two hashes are cleared before the erase, as it.key() is gone afterwards.
    for (auto it = m_peerLastSeen.begin(); it != m_peerLastSeen.end();) {
        if (nowSecs - it.value() >= PeerSilenceSecs) {
            qInfo().noquote() << "use-first: cabinet" << it.key() << "silent, its holding list dropped";
            m_peerLists.remove(it.key());
            m_peerListMonoMs.remove(it.key());
            it = m_peerLastSeen.erase(it);
            dropped = true;
        } else {
            ++it;
        }
    }
    if (dropped)
        scheduleUpdate();
}

bool UseFirst::processReceivedHoldingInfo(const QByteArray &datagram, const QHostAddress &ipAddress)
{
    const QString host = plainIPv4(ipAddress).toString();
    HoldingInfoDatagram d;
    QString err;
    if (!HoldingInfoDatagram::decode(datagram, &d, &err)) {
        KrtRefusalLog::warn("holding-list-malformed", QStringLiteral("holding list from %1 refused: %2").arg(host, err));
        return false;
    }
    // Our own broadcast coming back, an own MAC not yet set and switched-off features end here
    // without a log entry.
    if (m_mac.isEmpty() || d.mac == m_mac || (!m_linkedUseFirst && !m_touchBasedTransfer))
        return false;
    if (d.mac.isEmpty()) {
        KrtRefusalLog::warn("holding-list-nomac", QStringLiteral("holding list from %1 refused: no MAC address").arg(host));
        return false;
    }
    // Only a cabinet whose presence comes from this address: a forged or
    // replayed list changes no mark, no transfer list and no peer's address.
    if (!m_heard || !m_heard(d.mac, ipAddress)) {
        KrtRefusalLog::warn("holding-list-unheard",
                            QStringLiteral("holding list of cabinet %1 from %2 refused: sender not heard on the network")
                                .arg(d.mac.left(32), host));
        return false;
    }
    if (!m_peerLists.contains(d.mac) && m_peerLists.size() >= MaxPeers) {
        KrtRefusalLog::warn("holding-list-full", QStringLiteral("holding list from %1 refused: too many cabinets").arg(host));
        return false;
    }
    // Pans no product could hold: already over, or ending beyond the longest hold.
    const qint64 now = KrtClock::instance()->wallMs();
    const qint64 latest = now + MenuLimits::MaxSeconds * 1000 + SkewMs;
    int dropped = 0;
    for (auto it = d.entries.begin(); it != d.entries.end();) {
        const qint64 end = it->expectedTime;
        const qint32 left = it->remainingTime;
        // Pans are dropped one by one and the rest of the list is kept, even if none remain. The 5
        // s of skew widens the window for the end time, but not for the remaining seconds.
        if (end < now - SkewMs || end > latest || left < 0 || left > MenuLimits::MaxSeconds) {
            it = d.entries.erase(it);
            ++dropped;
        } else {
            ++it;
        }
    }
    if (dropped)
        KrtRefusalLog::warn("holding-list-times",
                            QStringLiteral("holding list of cabinet %1 from %2: %3 pans with ends no product can have dropped")
                                .arg(d.mac.left(32), host).arg(dropped));
    const auto before = m_peerLists.constFind(d.mac);
    if (before == m_peerLists.cend() || before->size() != d.entries.size())
        qInfo().noquote() << "holding list of cabinet" << d.mac << "from" << host << ":" << d.entries.size() << "pans";
    m_peerLists.insert(d.mac, d.entries);
    m_peerListMonoMs.insert(d.mac, KrtClock::instance()->monotonicMs());
    scheduleUpdate();
    m_peerLastSeen.insert(d.mac, now / 1000);
    // Addresses outlive their lists, but not without bound.
    if (!m_peerAddresses.contains(d.mac) && m_peerAddresses.size() >= 4 * MaxPeers)
        for (auto it = m_peerAddresses.begin(); it != m_peerAddresses.end();)
            it = m_peerLists.contains(it.key()) ? std::next(it) : m_peerAddresses.erase(it);
    m_peerAddresses.insert(d.mac, ipAddress);
    return true;
}

QString UseFirst::peerAt(const QHostAddress &address) const
{
    if (address.isNull())
        return QString();
    const QHostAddress want = plainIPv4(address);
    const qint64 nowSecs = KrtClock::instance()->wallMs() / 1000;
    // The age is tested here again because silent lists leave only on a broadcast tick. Both
    // addresses go through plainIPv4, so they are compared in the same form.
    for (auto it = m_peerLastSeen.cbegin(); it != m_peerLastSeen.cend(); ++it)
        if (nowSecs - it.value() < PeerSilenceSecs && m_peerLists.contains(it.key())
            && plainIPv4(m_peerAddresses.value(it.key())) == want)
            return it.key();
    return QString();
}
