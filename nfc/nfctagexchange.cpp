// The network side of the tag registry: holding lists of tagged pans between
// cabinets on UDP port 55555, and the release of a pan another cabinet took.
#include "configurationmanager.h"
#include "krtaddress.h"
#include "krtclock.h"
#include "krtrefusallog.h"
#include "menulimits.h"
#include "nfcholdinglist.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

// Sets up one socket for sending and another for receiving, both owned by this object. The
// handlers are connected before bind(), so an error during binding also reaches
// networkErrorHandler().
bool NFCmanager::openTagExchange(const QHostAddress &bindAddress, quint16 port)
{
    if (m_holdListReceiver)
        return true;
    m_holdListSocket = new QUdpSocket(this);
    m_holdListSocket->setSocketOption(QAbstractSocket::LowDelayOption, true);
    m_holdListSocket->setSocketOption(QAbstractSocket::TypeOfServiceOption, 32);
    connect(m_holdListSocket, &QUdpSocket::errorOccurred, this, &NFCmanager::networkErrorHandler);
    m_holdListReceiver = new QUdpSocket(this);
    connect(m_holdListReceiver, &QUdpSocket::readyRead, this, &NFCmanager::processUdpDatagrams);
    connect(m_holdListReceiver, &QUdpSocket::errorOccurred, this, &NFCmanager::networkErrorHandler);
    if (!m_holdListReceiver->bind(bindAddress, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        qWarning().noquote() << "tag exchange: UDP port" << port << "not bound:" << m_holdListReceiver->errorString();
        return false;
    }
    return true;
}

// The port really bound, which matters when 0 was asked for and the system chose one. It is 0
// while there is no receiver.
quint16 NFCmanager::tagExchangePort() const
{
    return m_holdListReceiver ? m_holdListReceiver->localPort() : 0;
}

void NFCmanager::broadcastHoldingList()
{
    agePeerHoldingLists();
    if (!m_holdListSocket || m_broadcastAddr.isEmpty() || m_broadcastAddr == QLatin1String("255.255.255.255"))
        return;
    NfcHoldingList::List l;
    l.mac = configManager ? configManager->get_macAddress() : QString();
    l.orientationId = quint8(configManager ? configManager->orientationId() : 0);
    l.sendTimeMs = KrtClock::instance()->wallMs();
    for (const NfcTagItem2 *t : qAsConst(m_tagRegistry))
        l.records.append(*t);
    int leftOut = 0;
    const QByteArray d = NfcHoldingList::encode(l, &leftOut);
    // Warns only when the number changes: with 300 records at least 45 are left out, and further
    // broadcasts with the same number stay quiet.
    if (leftOut != m_lastLeftOut && leftOut > 0)
        qWarning().noquote() << QStringLiteral("tag exchange: %1 of %2 records left out of the holding list: "
                                               "one datagram holds at most %3 records and %4 bytes")
                                    .arg(leftOut).arg(l.records.size()).arg(int(NfcHoldingList::MaxRecords))
                                    .arg(int(NfcHoldingList::MaxDatagramBytes));
    m_lastLeftOut = leftOut;
    m_holdListSocket->writeDatagram(d, QHostAddress(m_broadcastAddr), m_sendPort);
}

void NFCmanager::processUdpDatagrams()
{
    // One readyRead() may stand for several datagrams, so the queue is emptied here.
    while (m_holdListReceiver && m_holdListReceiver->hasPendingDatagrams()) {
        // 65536 bytes is more than the 65507 a datagram can carry, so none is cut short.
        const QNetworkDatagram d = m_holdListReceiver->receiveDatagram(64 * 1024);
        const QByteArray data = d.data();
        const quint32 marker = NfcHoldingList::marker(data);
        if (marker == NfcHoldingList::Marker)
            processHoldingList(data, d.senderAddress());
        else if (marker != NfcHoldingList::IgnoredMarker || data.size() < 4)
            logNetworkRcvdMsg(QStringLiteral("NFCmanager: unknown msg:") + QString::fromLatin1(data.toHex()));
    }
}

// Takes in the list of another cabinet. It is decoded, checked for its sender, filtered by its
// times, moved to our clock and stored; only then are its claims on our own pans judged.
void NFCmanager::processHoldingList(const QByteArray &datagram, const QHostAddress &sender)
{
    NfcHoldingList::List l;
    QString err;
    if (!NfcHoldingList::decode(datagram, &l, &err)) {
        KrtRefusalLog::warn("tag-list-malformed", QStringLiteral("tag exchange: holding list from %1 refused: %2")
                                                      .arg(plainIPv4(sender).toString(), err));
        return;
    }
    // How far the sender's clock is ahead of ours, transit time included. A list stamped 1003000
    // and received at 1000000 gives 3000, so an activation at 1001000 there becomes 998000 here.
    const qint64 offset = l.sendTimeMs - KrtClock::instance()->wallMs();
    const QString ownMac = configManager ? configManager->get_macAddress() : QString();
    const quint8 ownOrientation = quint8(configManager ? configManager->orientationId() : 0);
    // Both values must match: a list with our MAC but another orientation id is handled as a
    // peer's.
    if (l.mac == ownMac && l.orientationId == ownOrientation)
        return; // our own broadcast
    const QString key = QStringLiteral("%1.%2").arg(plainIPv4(sender).toString()).arg(l.orientationId);
    const QString from = QStringLiteral("%1 (%2)").arg(key, l.mac.left(32));
    // Only a cabinet whose presence comes from this very address is listened
    // to: one datagram of anyone else neither stores pans nor takes ours.
    if (!m_access.knownCabinet || !m_access.knownCabinet(l.mac, sender)) {
        KrtRefusalLog::warn("tag-list-unheard",
                            QStringLiteral("tag exchange: holding list of %1 refused: sender not heard on the network")
                                .arg(from));
        return;
    }
    // The presence list is keyed by MAC text, so the MAC refreshes the sender there.
    emit notifyHoldListUpdateReceived(l.mac);
    // These copies belong to this method until storePeerList() takes them over.
    QList<NfcTagItem2 *> list;
    list.reserve(l.records.size());
    int ahead = 0, beyond = 0;
    for (const NfcTagItem2 &r : qAsConst(l.records)) {
        // On the sender's own clock: nothing is activated after the list was
        // sent, and no pan holds longer than any product can.
        if (r.getActivationTimeStamp() > l.sendTimeMs + MaxClaimAheadMs) {
            ++ahead;
            continue;
        }
        if (r.getExpTime() > l.sendTimeMs + MenuLimits::MaxSeconds * 1000 + MaxClaimAheadMs) {
            ++beyond;
            continue;
        }
        // The checks above used the sender's raw times. Only this copy is shifted, so that
        // takeOverClaim() can compare it with our own activation.
        auto *t = new NfcTagItem2(r);
        t->setActivationTimeStamp(r.getActivationTimeStamp() - offset);
        t->setExpTime(r.getExpTime() - offset);
        list.append(t);
    }
    if (ahead || beyond)
        KrtRefusalLog::warn("tag-list-times",
                            QStringLiteral("tag exchange: %1 of %2 records of %3 refused: %4 activated after the list "
                                           "was sent, %5 ending beyond any product's hold time")
                                .arg(ahead + beyond).arg(l.records.size()).arg(from).arg(ahead).arg(beyond));
    // UID and time are copied as plain values, because the records pass to storePeerList(), which
    // may delete them. Records with UID 0 make no claim.
    QList<QPair<quint64, qint64>> claims;
    for (const NfcTagItem2 *r : qAsConst(list))
        if (r->getUid() && m_tagRegistry.contains(r->getUid()))
            claims.append(qMakePair(r->getUid(), r->getActivationTimeStamp()));
    // A list that finds no room is not acted on either, so it cannot take a pan from us.
    if (!storePeerList(key, list))
        return;
    // A pan the other cabinet activated more than 500 ms after us may have gone there.
    for (const auto &c : qAsConst(claims))
        takeOverClaim(c.first, c.second, from, true);
}

// Owns the records of the list from the call on, whatever the result: they are stored, or deleted
// when false is returned. The list must not contain records already stored under the key, as those
// are deleted first.
bool NFCmanager::storePeerList(const QString &key, const QList<NfcTagItem2 *> &list)
{
    // Dropping old lists first may free a place for the new one.
    agePeerHoldingLists();
    // The limit holds for new keys only; with 64 lists stored, a known cabinet can still replace
    // its own.
    if (!m_peerHoldingLists.contains(key) && m_peerHoldingLists.size() >= MaxPeerLists) {
        KrtRefusalLog::warn("tag-list-full", QStringLiteral("tag exchange: holding list of %1 refused: already %2 cabinets' lists")
                       .arg(key.left(64)).arg(int(MaxPeerLists)));
        qDeleteAll(list);
        return false;
    }
    qDeleteAll(m_peerHoldingLists.take(key));
    m_peerHoldingLists.insert(key, list);
    // Monotonic time keeps a change of the wall clock from ageing the lists or making them last
    // longer.
    m_peerListMs.insert(key, KrtClock::instance()->monotonicMs());
    return true;
}

// Lists of cabinets gone quiet are dropped, so a silent or made-up sender
// holds no pan and no memory for long.
void NFCmanager::agePeerHoldingLists()
{
    const qint64 now = KrtClock::instance()->monotonicMs();
    for (auto it = m_peerListMs.begin(); it != m_peerListMs.end();) {
        // A list exactly 120000 ms old is kept. Its records and its time entry go together, so
        // both maps hold the same keys.
        if (now - it.value() > PeerListMaxAgeMs) {
            qDeleteAll(m_peerHoldingLists.take(it.key()));
            it = m_peerListMs.erase(it);
        } else {
            ++it;
        }
    }
}

// Searches the bins for the UID as the readers report it now. UID 0 stands for no pan and is ruled
// out first, or it would match an empty bin. Without access to the readers the answer is false.
bool NFCmanager::panReadInCabinet(quint64 uid) const
{
    if (!uid || !m_access.tagUidAtBin)
        return false;
    // A tray count above NumBins is capped, and without a count all 20 bins are searched.
    const int trays = m_access.traysPerCabinet ? qMin(int(NumBins), m_access.traysPerCabinet()) : int(NumBins);
    for (int b = 0; b < trays; ++b)
        if (m_access.tagUidAtBin(b) == uid)
            return true;
    return false;
}

// Checks the bins under the pan and refuses the stop if one of them still holds it. A reading
// blocks the stop only when it belongs to the hold there, so a foreign pan in the bin does not.
// With no bin in range or no reader access there is nothing to object to.
bool NFCmanager::outsideStopAllowed(int bin, const QString &sender, const QString &what) const
{
    if (bin < 0 || bin >= NumBins || !m_access.tagUidAtBin)
        return true;
    // A full-size pan lies over its even bin and the odd one after it.
    QList<int> bins{bin};
    // Bin 7 gives 6 and 7, and so does bin 6.
    if (m_access.panSizeOfBin && m_access.panSizeOfBin(bin) == 2)
        bins = {bin & ~1, bin | 1};
    for (int b : qAsConst(bins)) {
        // A tagged hold whose bin the readers have not read since start-up stays.
        if (!m_readsSettled && m_binTagUid[b]) {
            qWarning().noquote() << QStringLiteral("%1 from %2 refused: the readers have not read bin %3 yet")
                                        .arg(what, sender)
                                        .arg(b);
            return false;
        }
        const quint64 read = m_access.tagUidAtBin(b);
        if (!read)
            continue;
        const NfcTagItem2 *t = m_tagRegistry.value(read, nullptr);
        // Either the bin table or the position in the record ties the pan to this bin. The second
        // covers a bin whose table entry was cleared or changed.
        if (read == m_binTagUid[b] || (t && t->getPosition() == b)) {
            qWarning().noquote() << QStringLiteral("%1 from %2 refused: pan %3 is still read in bin %4")
                                        .arg(what, sender)
                                        .arg(read, 16, 16, QLatin1Char('0'))
                                        .arg(b);
            return false;
        }
    }
    return true;
}

// Decides whether another cabinet may have one of our pans, and gives it up if so. The first
// failing check sets the answer. NotOurs and NotNewer are returned without a log line, since
// peers' lists regularly contain such records.
NFCmanager::Claim NFCmanager::takeOverClaim(quint64 uid, qint64 claimActivationMs, const QString &sender,
                                            bool senderKnown)
{
    NfcTagItem2 *own = uid ? m_tagRegistry.value(uid, nullptr) : nullptr;
    if (!own)
        return Claim::NotOurs;
    // With our activation at 10000, a claim at 10500 is not newer and one at 10501 goes on to the
    // other checks.
    if (own->getActivationTimeStamp() + 500 >= claimActivationMs)
        return Claim::NotNewer;
    // Kept for the log and the signals, because the record is deleted before the last of them is
    // sent.
    const int bin = own->getPosition();
    Claim c = Claim::Taken;
    QString why;
    if (claimActivationMs > KrtClock::instance()->wallMs() + MaxClaimAheadMs) {
        c = Claim::AheadOfClock;
        why = QStringLiteral("its activation lies %1 ms ahead of our clock")
                  .arg(claimActivationMs - KrtClock::instance()->wallMs());
    } else if (!senderKnown) {
        c = Claim::UnknownSender;
        why = QStringLiteral("sender not heard on the network");
    } else if (!m_readsSettled) {
        c = Claim::ReadsNotSettled;
        why = QStringLiteral("this cabinet's readers have not settled yet");
    } else if (panReadInCabinet(uid)) {
        c = Claim::PanStillRead;
        why = QStringLiteral("the pan is still read in this cabinet");
    }
    const QString pan = QStringLiteral("%1").arg(uid, 16, 16, QLatin1Char('0'));
    // The default -1 is no Claim value, so the first refusal of a pan is logged, and so is one for
    // a new reason.
    if (c != Claim::Taken) {
        // A peer repeats its list after every read: one line per pan and reason.
        if (m_refusedClaims.value(uid, -1) != int(c)) {
            qWarning().noquote() << QStringLiteral("tag exchange: take-over of pan %1 of bin %2 by %3 refused: %4")
                                        .arg(pan).arg(bin).arg(sender, why);
            // Keeps the map from growing past 1024 pans. Later refusals are still returned and
            // logged, just not remembered.
            if (m_refusedClaims.size() < 1024)
                m_refusedClaims.insert(uid, int(c));
        }
        return c;
    }
    // Forgets the earlier refusal, so a later one for this pan is logged again.
    m_refusedClaims.remove(uid);
    qInfo().noquote() << QStringLiteral("tag exchange: pan %1 of bin %2 taken over by %3").arg(pan).arg(bin).arg(sender);
    // The same test that removeTagAndStopTimer() makes, taken before that call changes the table.
    // It ties stoppedFromOutside() to a timer that was really told to stop.
    const bool stops = bin < NumBins && (m_binTagUid[bin] == 0 || m_binTagUid[bin] == uid);
    // Called while the pan is still registered and its timer has not been told to stop.
    if (m_access.haccpTimerNfcTransfer)
        m_access.haccpTimerNfcTransfer(bin);
    removeTagAndStopTimer(uid);
    if (stops)
        emit stoppedFromOutside(bin, sender);
    return Claim::Taken;
}

void NFCmanager::replacePeerHoldingList(const QString &key, const QList<NfcTagItem2 *> &list)
{
    storePeerList(key, list);
}

// Copies the values into records of its own and passes them on, so the caller's list stays
// independent.
void NFCmanager::setOthersHoldingList(const QString &key, const QList<NfcTagItem2> &records)
{
    QList<NfcTagItem2 *> list;
    list.reserve(records.size());
    for (const NfcTagItem2 &r : records)
        list.append(new NfcTagItem2(r));
    replacePeerHoldingList(key, list);
}

QList<NfcTagItem2> NFCmanager::othersHoldingList(const QString &key) const
{
    QList<NfcTagItem2> out;
    // An unknown key yields an empty list.
    for (const NfcTagItem2 *t : m_peerHoldingLists.value(key))
        out.append(*t);
    return out;
}

// Searches the lists of all peers. When two records have the same activation time, the one found
// first is kept.
NfcTagItem2 *NFCmanager::getTagFromOthers(quint64 uid) const
{
    NfcTagItem2 *best = nullptr;
    for (const QList<NfcTagItem2 *> &list : m_peerHoldingLists)
        for (NfcTagItem2 *t : list)
            if (t->getUid() == uid && (!best || t->getActivationTimeStamp() > best->getActivationTimeStamp()))
                best = t;
    return best;
}

// Deletes the record from each list that has it, which ends the validity of a pointer from
// getTagFromOthers(). A list emptied this way stays under its key and still counts towards
// MaxPeerLists.
void NFCmanager::removeTagFromOthers(quint64 uid)
{
    for (QList<NfcTagItem2 *> &list : m_peerHoldingLists) {
        for (auto it = list.begin(); it != list.end();) {
            if ((*it)->getUid() == uid) {
                delete *it;
                it = list.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void NFCmanager::clearPeerHoldingLists()
{
    for (const QList<NfcTagItem2 *> &list : qAsConst(m_peerHoldingLists))
        qDeleteAll(list);
    m_peerHoldingLists.clear();
    m_peerListMs.clear();
}

void NFCmanager::networkErrorHandler(QAbstractSocket::SocketError socketError)
{
    if (socketError == QAbstractSocket::RemoteHostClosedError || socketError == QAbstractSocket::NetworkError)
        return;
    // Codes outside 0 to 22 are reported as -1.
    const int code = socketError >= 0 && socketError <= 22 ? int(socketError) : -1;
    emit logErrorSignal(6, code, 0, 0);
}

void NFCmanager::logNetworkRcvdMsg(QString msg)
{
    // Unknown traffic is dropped; a short trace only, so a flood cannot fill the log.
    qDebug().noquote() << msg.left(120);
}
