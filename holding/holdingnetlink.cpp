/*
 * Links cabinets over the network: UDP datagrams bring holding lists and presence notices, and TCP
 * carries transfer requests and their confirmations. An accepted holding list marks its sender as
 * heard, and only a host heard recently may open a TCP connection. Incoming connections are
 * counted per host and in total, gathered into one whole request, handed to the handler and then
 * confirmed or closed. Outgoing transfers run one at a time through m_client and normally finish
 * in endClient, which reports the result by signal. open() must come first for receiving and
 * broadcasting.
 */
#include "holdingnetlink.h"
#include "producttransfer.h"
#include "usefirst.h"
#include "krtrefusallog.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUdpSocket>

HoldingNetLink::HoldingNetLink(QObject *parent) : QObject(parent), m_answerTimer(this)
{
    m_answerTimer.setSingleShot(true);
    m_answerTimer.setInterval(AnswerTimeoutMs);
    connect(&m_answerTimer, &KrtTimer::timeout, this, [this]() { endClient(false, "no answer in time"); });
}

HoldingNetLink::~HoldingNetLink()
{
    if (m_client)
        m_client->abort();
}

// Port 0 lets the system choose, and udpPort() and tcpPort() then report the real one. If only the
// TCP part fails, the UDP socket stays bound and goes on delivering datagrams.
bool HoldingNetLink::open(const QHostAddress &bindAddress, quint16 udpPort, quint16 tcpPort)
{
    m_udp = new QUdpSocket(this);
    if (!m_udp->bind(bindAddress, udpPort, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint)) {
        qWarning().noquote() << "holding link: UDP port" << udpPort << "not bound:" << m_udp->errorString();
        return false;
    }
    connect(m_udp, &QUdpSocket::readyRead, this, &HoldingNetLink::readDatagrams);
    m_server = new QTcpServer(this);
    if (!m_server->listen(bindAddress, tcpPort)) {
        qWarning().noquote() << "holding link: TCP port" << tcpPort << "not open:" << m_server->errorString();
        return false;
    }
    connect(m_server, &QTcpServer::newConnection, this, &HoldingNetLink::acceptConnection);
    return true;
}

quint16 HoldingNetLink::udpPort() const { return m_udp ? m_udp->localPort() : 0; }
quint16 HoldingNetLink::tcpPort() const { return m_server ? m_server->serverPort() : 0; }

void HoldingNetLink::setBroadcastTarget(const QHostAddress &address, quint16 port)
{
    m_target = address;
    m_targetPort = port;
}

void HoldingNetLink::broadcastMessage(const QByteArray &data)
{
    if (!m_udp || m_target.isNull() || m_target == QHostAddress(QHostAddress::Broadcast))
        return;
    m_udp->writeDatagram(data, m_target, m_targetPort);
}

void HoldingNetLink::readDatagrams()
{
    // The loop must empty the queue, since readyRead is not emitted again while a datagram is left
    // unread.
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_udp->receiveDatagram(64 * 1024);
        const QByteArray data = d.data();
        if (data.size() < 2)
            continue;
        // The first two bytes form a big-endian marker: FA CE gives 0xFACE. The cast to uchar
        // matters because a signed char would spread its sign bit over the upper byte.
        const quint16 marker = quint16(uchar(data.at(0)) << 8 | uchar(data.at(1)));
        if (marker == 0xFACE) {
            // A refused list opens nothing.
            if (m_listHandler && m_listHandler(data, d.senderAddress()))
                noteHeard(d.senderAddress());
            // This goes out whether or not the handler accepted the list; only the entry in
            // m_heard depends on its answer.
            emit holdingInfoReceived(data, d.senderAddress());
        } else if (marker == 0xBEAD && data.size() == PresenceBytes) {
            // A presence notice does not mark its sender as heard, so it does not open the way for
            // a TCP connection.
            emit presenceReceived(data, d.senderAddress());
        }
    }
}


void HoldingNetLink::noteHeard(const QHostAddress &sender)
{
    // Monotonic time keeps the ages right when the wall clock is set.
    const qint64 now = KrtClock::instance()->monotonicMs();
    // Forget the long silent, so the table stays as small as the network.
    if (m_heard.size() > 64)
        for (auto it = m_heard.begin(); it != m_heard.end();)
            it = now - it.value() > HeardWithinMs ? m_heard.erase(it) : std::next(it);
    // Storing and looking up both go through plainIPv4, so the keys have the same form. A later
    // list from the same host replaces its old time.
    m_heard.insert(plainIPv4(sender), now);
}

bool HoldingNetLink::heardRecently(const QHostAddress &host) const
{
    const auto it = m_heard.constFind(plainIPv4(host));
    return it != m_heard.cend() && KrtClock::instance()->monotonicMs() - it.value() <= HeardWithinMs;
}

// The host with the most connections still waiting for a whole request
// gives its oldest one up for a host that has fewer: a few hosts that never
// send a request cannot keep a heard cabinet's request out.
bool HoldingNetLink::makeRoomFor(const QHostAddress &peer)
{
    const int mine = m_perPeer.value(peer);
    QHostAddress busiest;
    // Starting at one above the newcomer's count means a host must hold at least two more to lose
    // one. For a newcomer with 0, a host with 1 is spared, while a host with 2 gives one up and
    // both end with 1.
    int most = mine + 1;
    for (auto it = m_perPeer.cbegin(); it != m_perPeer.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            busiest = it.key();
        }
    if (busiest.isNull())
        return false;
    // Connections are appended as they are accepted, so the first match is the oldest. One whose
    // request is already whole is passed over, as its answer may still be on the way.
    for (const QPointer<QTcpSocket> &c : qAsConst(m_connections)) {
        if (!c || !m_counted.contains(c.data()) || c->property("krtWhole").toBool()
            || c->property("krtPeer").toString() != busiest.toString())
            continue;
        KrtRefusalLog::warn("link-evicted", QStringLiteral("holding link: idle connection from %1 closed for one from %2")
                                                .arg(busiest.toString(), peer.toString()));
        // The count is lowered here because deletion comes later; when destroyed fires,
        // connectionGone finds the socket no longer counted and does nothing.
        connectionGone(c, busiest);
        c->abort();
        c->deleteLater();
        return true;
    }
    return false;
}

void HoldingNetLink::acceptConnection()
{
    while (QTcpSocket *sock = m_server->nextPendingConnection()) {
        const QHostAddress peer = plainIPv4(sock->peerAddress());
        // A refused socket has not been counted yet, so it needs no call to connectionGone.
        auto refuse = [sock](const char *kind, const QString &line) {
            KrtRefusalLog::warn(kind, line);
            sock->abort();
            sock->deleteLater();
        };
        if (!heardRecently(peer)) {
            refuse("link-unheard", QStringLiteral("holding link: connection from %1 refused: no holding list accepted from it")
                                       .arg(peer.toString()));
            continue;
        }
        if (m_perPeer.value(peer) >= MaxConnectionsPerPeer) {
            refuse("link-per-host",
                   QStringLiteral("holding link: connection from %1 refused: too many from that host").arg(peer.toString()));
            continue;
        }
        // This check comes last, so a host that is unheard or already at its own limit cannot cost
        // another host its connection.
        if (m_open >= MaxConnections && !makeRoomFor(peer)) {
            refuse("link-full",
                   QStringLiteral("holding link: connection from %1 refused: too many connections").arg(peer.toString()));
            continue;
        }
        // m_perPeer, m_open and m_counted rise together here and fall together in connectionGone;
        // a change to one must keep the others in step.
        ++m_perPeer[peer];
        ++m_open;
        m_counted.insert(sock);
        sock->setProperty("krtPeer", peer.toString());
        for (auto it = m_connections.begin(); it != m_connections.end();)
            it = it->isNull() ? m_connections.erase(it) : std::next(it);
        m_connections.append(QPointer<QTcpSocket>(sock));
        // By the time destroyed is emitted the object is no longer a QTcpSocket, so the peer is
        // captured beforehand and the pointer serves only as a key.
        connect(sock, &QObject::destroyed, this, [this, peer](QObject *o) { connectionGone(o, peer); });
        connect(sock, &QTcpSocket::disconnected, sock, &QObject::deleteLater);
        connect(sock, &QTcpSocket::readyRead, this, [this, sock]() { readRequest(sock); });
        // The timer belongs to the socket and goes with it. It is not restarted when bytes arrive,
        // so a sender that trickles its request is cut off as well.
        auto *deadline = new KrtTimer(sock);
        deadline->setSingleShot(true);
        connect(deadline, &KrtTimer::timeout, sock, [sock, peer]() {
            KrtRefusalLog::warn("link-timeout", QStringLiteral("holding link: no whole request from %1 in %2 ms; closed")
                                                    .arg(peer.toString()).arg(int(RequestTimeoutMs)));
            sock->abort();
            sock->deleteLater();
        });
        deadline->start(RequestTimeoutMs);
    }
}

void HoldingNetLink::connectionGone(QObject *sock, const QHostAddress &peer)
{
    // Once per connection: a closed idle one goes from the count at once.
    if (!m_counted.remove(sock))
        return;
    --m_open;
    // A host's entry is erased at zero, so the map holds only hosts with counted connections.
    auto it = m_perPeer.find(peer);
    if (it != m_perPeer.end() && --it.value() <= 0)
        m_perPeer.erase(it);
}

void HoldingNetLink::readRequest(QTcpSocket *sock)
{
    // TCP may deliver a request in pieces, so earlier bytes are kept in a property of the socket
    // and joined with the new ones.
    QByteArray buf = sock->property("krtBuf").toByteArray() + sock->readAll();
    // A negative size means the bytes cannot be a request, 0 that the size is not known yet, and a
    // larger value is the full length to wait for.
    const int need = TransferRequest::expectedSize(buf);
    if (need < 0 || buf.size() > MaxRequestBytes) {
        KrtRefusalLog::warn("link-malformed", QStringLiteral("holding link: unknown or malformed request from %1")
                                                  .arg(plainIPv4(sock->peerAddress()).toString()));
        sock->abort();
        return;
    }
    if (need == 0 || buf.size() < need) {
        sock->setProperty("krtBuf", buf);
        return;
    }
    sock->setProperty("krtBuf", QByteArray());
    // Set before the handler runs, so makeRoomFor no longer treats this connection as idle.
    sock->setProperty("krtWhole", true);
    // Without a handler the request counts as refused. The connection then closes with no answer,
    // which the sending code here takes as not confirmed.
    const bool done = m_handler && m_handler(buf.left(need), sock->peerAddress());
    if (!done) {
        sock->disconnectFromHost();
        return;
    }
    // The request is whole: no more waiting for its bytes.
    for (KrtTimer *t : sock->findChildren<KrtTimer *>(QString(), Qt::FindDirectChildrenOnly))
        t->stop();
    // The gate may keep confirm and call it later, when the socket may already be deleted; the
    // guarded pointer then turns the call into nothing.
    QPointer<QTcpSocket> guard(sock);
    auto confirm = [guard]() {
        if (!guard)
            return;
        guard->write(TransferRequest::confirmation());
        guard->flush();
        // Unlike abort, this lets bytes still waiting be written before the connection closes.
        guard->disconnectFromHost();
    };
    if (m_confirmGate)
        m_confirmGate(confirm);
    else
        confirm();
}

void HoldingNetLink::tcpConnectToOtherCabinet(const QByteArray &message, const QHostAddress &address)
{
    if (m_client) {
        QTcpSocket *old = m_client;
        // Clearing m_client and cutting the signals before abort keeps the old connection from
        // ending the new transfer. The replaced transfer is dropped without either result signal.
        m_client = nullptr;
        old->disconnect(this);
        old->abort();
        old->deleteLater();
    }
    m_clientMessage = message;
    QTcpSocket *c = new QTcpSocket(this);
    m_client = c;
    connect(c, &QTcpSocket::connected, this, [this, c]() {
        if (c == m_client)
            c->write(m_clientMessage);
    });
    connect(c, &QTcpSocket::readyRead, this, &HoldingNetLink::readAnswer);
    connect(c, &QTcpSocket::disconnected, this, [this, c]() {
        // Bytes still unread may be the confirmation, so the decision is left to readAnswer. If
        // too few arrived for that, the answer timer ends the transfer.
        if (c == m_client && c->bytesAvailable() == 0)
            endClient(false, "closed without confirmation");
    });
    connect(c, &QTcpSocket::errorOccurred, this, [this, c](QAbstractSocket::SocketError) {
        if (c == m_client && c->bytesAvailable() == 0 && c->state() != QAbstractSocket::ConnectedState)
            endClient(false, "connection failed");
    });
    // Started before connecting, so the limit covers the connection attempt as well as the wait
    // for an answer.
    m_answerTimer.start(AnswerTimeoutMs);
    c->connectToHost(address, m_peerTcpPort);
}

void HoldingNetLink::readAnswer()
{
    if (!m_client || m_client->bytesAvailable() < 2)
        return;
    const QByteArray answer = m_client->readAll();
    // The whole read must equal the confirmation; extra bytes in the same read make it an unknown
    // answer.
    if (answer == TransferRequest::confirmation()) {
        endClient(true, nullptr);
    } else {
        qWarning() << "Unknown Ack message! confirmation =" << answer.toHex();
        endClient(false, "unknown answer");
    }
}

void HoldingNetLink::endClient(bool confirmed, const char *why)
{
    // Several events can report the end of one transfer; the first clears m_client and later ones
    // stop here, so one result is signalled.
    if (!m_client)
        return;
    QTcpSocket *c = m_client;
    m_client = nullptr;
    m_answerTimer.stop();
    c->disconnect(this);
    c->abort();
    c->deleteLater();
    // The signals come last, when m_client is clear and the timer stopped, so a slot may start the
    // next transfer at once. why is read only on failure and may be null otherwise.
    if (confirmed) {
        emit transferConfirmed();
    } else {
        qInfo() << "holding link: transfer not confirmed:" << why;
        emit transferNotConfirmed();
    }
}
