// The network side of the tag registry: holding lists of tagged pans between
// cabinets on UDP port 55555, and the release of a pan another cabinet took.
#include "configurationmanager.h"
#include "krtclock.h"
#include "nfcholdinglist.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QUdpSocket>

namespace {
// Refused datagrams are logged, but a flood of them is not: one line a second
// at most, with the count of those not logged.
void logRefused(const QString &line)
{
    static qint64 lastMs = -1000000;
    static int quiet = 0;
    const qint64 now = KrtClock::instance()->monotonicMs();
    if (now - lastMs < 1000) {
        ++quiet;
        return;
    }
    qWarning().noquote() << line << (quiet ? QStringLiteral("(%1 more not logged)").arg(quiet) : QString());
    lastMs = now;
    quiet = 0;
}

QString hostText(const QHostAddress &a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4).toString() : a.toString();
}
} // namespace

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

quint16 NFCmanager::tagExchangePort() const
{
    return m_holdListReceiver ? m_holdListReceiver->localPort() : 0;
}

void NFCmanager::broadcastHoldingList()
{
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
    while (m_holdListReceiver && m_holdListReceiver->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_holdListReceiver->receiveDatagram(64 * 1024);
        const QByteArray data = d.data();
        const quint32 marker = NfcHoldingList::marker(data);
        if (marker == NfcHoldingList::Marker)
            processHoldingList(data, d.senderAddress());
        else if (marker != NfcHoldingList::IgnoredMarker || data.size() < 4)
            logNetworkRcvdMsg(QStringLiteral("NFCmanager: unknown msg:") + QString::fromLatin1(data.toHex()));
    }
}

void NFCmanager::processHoldingList(const QByteArray &datagram, const QHostAddress &sender)
{
    NfcHoldingList::List l;
    QString err;
    if (!NfcHoldingList::decode(datagram, &l, &err)) {
        logRefused(QStringLiteral("tag exchange: holding list from %1 refused: %2").arg(hostText(sender), err));
        return;
    }
    const qint64 offset = l.sendTimeMs - KrtClock::instance()->wallMs();
    const QString ownMac = configManager ? configManager->get_macAddress() : QString();
    const quint8 ownOrientation = quint8(configManager ? configManager->orientationId() : 0);
    if (l.mac == ownMac && l.orientationId == ownOrientation)
        return; // our own broadcast
    // The presence list is keyed by MAC text, so the MAC refreshes the sender there.
    emit notifyHoldListUpdateReceived(l.mac);
    const QString key = QStringLiteral("%1.%2").arg(hostText(sender)).arg(l.orientationId);
    qDeleteAll(m_peerHoldingLists.take(key));
    QList<NfcTagItem2 *> list;
    list.reserve(l.records.size());
    for (const NfcTagItem2 &r : qAsConst(l.records)) {
        auto *t = new NfcTagItem2(r);
        t->setActivationTimeStamp(r.getActivationTimeStamp() - offset);
        t->setExpTime(r.getExpTime() - offset);
        list.append(t);
    }
    m_peerHoldingLists.insert(key, list);
    // A pan the other cabinet activated more than 500 ms after us has gone there.
    QList<quint64> gone;
    for (const NfcTagItem2 *r : qAsConst(list)) {
        const NfcTagItem2 *own = r->getUid() ? m_tagRegistry.value(r->getUid(), nullptr) : nullptr;
        if (own && own->getActivationTimeStamp() + 500 < r->getActivationTimeStamp() && !gone.contains(r->getUid()))
            gone.append(r->getUid());
    }
    for (quint64 uid : qAsConst(gone)) {
        const NfcTagItem2 *own = m_tagRegistry.value(uid, nullptr);
        if (!own)
            continue;
        qInfo().noquote() << QStringLiteral("tag exchange: pan %1 of bin %2 taken over by %3")
                                 .arg(uid, 16, 16, QLatin1Char('0')).arg(own->getPosition()).arg(key);
        if (m_access.haccpTimerNfcTransfer)
            m_access.haccpTimerNfcTransfer(own->getPosition());
        removeTagAndStopTimer(uid);
    }
}

void NFCmanager::replacePeerHoldingList(const QString &key, const QList<NfcTagItem2 *> &list)
{
    qDeleteAll(m_peerHoldingLists.take(key));
    m_peerHoldingLists.insert(key, list);
}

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
    for (const NfcTagItem2 *t : m_peerHoldingLists.value(key))
        out.append(*t);
    return out;
}

NfcTagItem2 *NFCmanager::getTagFromOthers(quint64 uid) const
{
    NfcTagItem2 *best = nullptr;
    for (const QList<NfcTagItem2 *> &list : m_peerHoldingLists)
        for (NfcTagItem2 *t : list)
            if (t->getUid() == uid && (!best || t->getActivationTimeStamp() > best->getActivationTimeStamp()))
                best = t;
    return best;
}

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
}

void NFCmanager::networkErrorHandler(QAbstractSocket::SocketError socketError)
{
    if (socketError == QAbstractSocket::RemoteHostClosedError || socketError == QAbstractSocket::NetworkError)
        return;
    const int code = socketError >= 0 && socketError <= 22 ? int(socketError) : -1;
    emit logErrorSignal(6, code, 0, 0);
}

void NFCmanager::logNetworkRcvdMsg(QString msg)
{
    // Unknown traffic is dropped; a short trace only, so a flood cannot fill the log.
    qDebug().noquote() << msg.left(120);
}
