#include "holdingnetlink.h"
#include "producttransfer.h"
#include "usefirst.h"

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
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram d = m_udp->receiveDatagram(64 * 1024);
        const QByteArray data = d.data();
        if (data.size() < 2)
            continue;
        const quint16 marker = quint16(uchar(data.at(0)) << 8 | uchar(data.at(1)));
        if (marker == 0xFACE) {
            // A refused list opens nothing.
            if (m_listHandler && m_listHandler(data, d.senderAddress()))
                noteHeard(d.senderAddress());
            emit holdingInfoReceived(data, d.senderAddress());
        } else if (marker == 0xBEAD && data.size() == PresenceBytes) {
            emit presenceReceived(data, d.senderAddress());
        }
    }
}


void HoldingNetLink::noteHeard(const QHostAddress &sender)
{
    const qint64 now = KrtClock::instance()->monotonicMs();
    // Forget the long silent, so the table stays as small as the network.
    if (m_heard.size() > 64)
        for (auto it = m_heard.begin(); it != m_heard.end();)
            it = now - it.value() > HeardWithinMs ? m_heard.erase(it) : std::next(it);
    m_heard.insert(plainIPv4(sender), now);
}

bool HoldingNetLink::heardRecently(const QHostAddress &host) const
{
    const auto it = m_heard.constFind(plainIPv4(host));
    return it != m_heard.cend() && KrtClock::instance()->monotonicMs() - it.value() <= HeardWithinMs;
}

void HoldingNetLink::acceptConnection()
{
    while (QTcpSocket *sock = m_server->nextPendingConnection()) {
        const QHostAddress peer = sock->peerAddress();
        if (!heardRecently(peer)) {
            qWarning().noquote() << "holding link: connection from" << plainIPv4(peer).toString()
                                 << "refused: no holding list accepted from it";
            sock->abort();
            sock->deleteLater();
            continue;
        }
        int &fromPeer = m_perPeer[peer];
        if (fromPeer >= MaxConnectionsPerPeer || m_open >= MaxConnections) {
            if (fromPeer == MaxConnectionsPerPeer || m_open == MaxConnections)
                qWarning().noquote() << "holding link: connection from" << peer.toString() << "refused:"
                                     << (m_open >= MaxConnections ? "too many connections" : "too many from that host");
            if (fromPeer == 0)
                m_perPeer.remove(peer);
            sock->abort();
            sock->deleteLater();
            continue;
        }
        ++fromPeer;
        ++m_open;
        // The rest wait in the kernel's queue, holding no descriptor of ours.
        if (m_open >= MaxConnections)
            m_server->pauseAccepting();
        connect(sock, &QObject::destroyed, this, [this, peer]() { connectionGone(peer); });
        connect(sock, &QTcpSocket::disconnected, sock, &QObject::deleteLater);
        connect(sock, &QTcpSocket::readyRead, this, [this, sock]() { readRequest(sock); });
        auto *deadline = new KrtTimer(sock);
        deadline->setSingleShot(true);
        connect(deadline, &KrtTimer::timeout, sock, [sock, peer]() {
            qWarning().noquote() << "holding link: no whole request from" << peer.toString() << "in"
                                 << RequestTimeoutMs << "ms; closed";
            sock->abort();
            sock->deleteLater();
        });
        deadline->start(RequestTimeoutMs);
    }
}

void HoldingNetLink::connectionGone(const QHostAddress &peer)
{
    --m_open;
    auto it = m_perPeer.find(peer);
    if (it != m_perPeer.end() && --it.value() <= 0)
        m_perPeer.erase(it);
    if (m_server && m_open < MaxConnections)
        m_server->resumeAccepting();
}

void HoldingNetLink::readRequest(QTcpSocket *sock)
{
    QByteArray buf = sock->property("krtBuf").toByteArray() + sock->readAll();
    const int need = TransferRequest::expectedSize(buf);
    if (need < 0 || buf.size() > MaxRequestBytes) {
        qWarning() << "holding link: unknown or malformed request from" << sock->peerAddress().toString();
        sock->abort();
        return;
    }
    if (need == 0 || buf.size() < need) {
        sock->setProperty("krtBuf", buf);
        return;
    }
    sock->setProperty("krtBuf", QByteArray());
    const bool done = m_handler && m_handler(buf.left(need), sock->peerAddress());
    if (!done) {
        sock->disconnectFromHost();
        return;
    }
    // The request is whole: no more waiting for its bytes.
    for (KrtTimer *t : sock->findChildren<KrtTimer *>(QString(), Qt::FindDirectChildrenOnly))
        t->stop();
    QPointer<QTcpSocket> guard(sock);
    auto confirm = [guard]() {
        if (!guard)
            return;
        guard->write(TransferRequest::confirmation());
        guard->flush();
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
        if (c == m_client && c->bytesAvailable() == 0)
            endClient(false, "closed without confirmation");
    });
    connect(c, &QTcpSocket::errorOccurred, this, [this, c](QAbstractSocket::SocketError) {
        if (c == m_client && c->bytesAvailable() == 0 && c->state() != QAbstractSocket::ConnectedState)
            endClient(false, "connection failed");
    });
    m_answerTimer.start(AnswerTimeoutMs);
    c->connectToHost(address, m_peerTcpPort);
}

void HoldingNetLink::readAnswer()
{
    if (!m_client || m_client->bytesAvailable() < 2)
        return;
    const QByteArray answer = m_client->readAll();
    if (answer == TransferRequest::confirmation()) {
        endClient(true, nullptr);
    } else {
        qWarning() << "Unknown Ack message! confirmation =" << answer.toHex();
        endClient(false, "unknown answer");
    }
}

void HoldingNetLink::endClient(bool confirmed, const char *why)
{
    if (!m_client)
        return;
    QTcpSocket *c = m_client;
    m_client = nullptr;
    m_answerTimer.stop();
    c->disconnect(this);
    c->abort();
    c->deleteLater();
    if (confirmed) {
        emit transferConfirmed();
    } else {
        qInfo() << "holding link: transfer not confirmed:" << why;
        emit transferNotConfirmed();
    }
}
