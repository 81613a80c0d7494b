#pragma once
// The cabinet-to-cabinet transport of the holding code: holding lists as UDP
// datagrams (first bytes 0xFA 0xCE) and transfer requests over TCP (0xDE 0xAD),
// answered with 0xED 0xAC only when the request was carried out.
#include "krtclock.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QSet>
#include <QObject>
#include <QPointer>
#include <functional>

class QTcpServer;
class QTcpSocket;
class QUdpSocket;

class HoldingNetLink : public QObject
{
    Q_OBJECT
public:
    enum : quint16 { Port = 25252 };
    enum { AnswerTimeoutMs = 5000, MaxRequestBytes = 1024 };
    // The request server: a peer gets this long for its whole request, and
    // only so many connections are open at once (from one host, and in all),
    // so idle or half-sent connections never take the descriptors the
    // program needs for its own files. When all are taken, the host with the
    // most idle ones gives one up to a host with fewer.
    enum { RequestTimeoutMs = 5000, MaxConnectionsPerPeer = 4, MaxConnections = 16 };
    // Transfer requests come only from a host whose well-formed holding list
    // was accepted this recently (a peer's list ages out after as long).
    enum { HeardWithinMs = 21000, PresenceBytes = 66 };

    explicit HoldingNetLink(QObject *parent = nullptr);
    ~HoldingNetLink() override;

    // Board: Any, 25252, 25252. Tests bind 127.0.0.1 with ports of their own (0: any).
    bool open(const QHostAddress &bindAddress, quint16 udpPort = Port, quint16 tcpPort = Port);
    quint16 udpPort() const;
    quint16 tcpPort() const;
    int openConnections() const { return m_open; }
    bool heardRecently(const QHostAddress &host) const;

    // Where holding lists go; nothing is sent while it is null or 255.255.255.255.
    void setBroadcastTarget(const QHostAddress &address, quint16 port = Port);
    // TCP port of the other cabinets' request servers.
    void setPeerTransferPort(quint16 port) { m_peerTcpPort = port; }
    // Runs a received transfer request; true lets the answer confirm it.
    void setTransferHandler(std::function<bool(const QByteArray &, const QHostAddress &)> handler)
    {
        m_handler = std::move(handler);
    }
    // Takes a received holding list; true (the list was accepted) admits its sender.
    void setHoldingListHandler(std::function<bool(const QByteArray &, const QHostAddress &)> handler)
    {
        m_listHandler = std::move(handler);
    }
    // Runs between a handled request and its answer; the answer goes when
    // the gate calls `confirm` (the stop saved first).
    using ConfirmGate = std::function<void(std::function<void()> confirm)>;
    void setConfirmGate(ConfirmGate gate) { m_confirmGate = std::move(gate); }

public slots:
    void broadcastMessage(const QByteArray &data);
    void tcpConnectToOtherCabinet(const QByteArray &message, const QHostAddress &address);

signals:
    void holdingInfoReceived(const QByteArray &datagram, const QHostAddress &sender);
    // A datagram whose first bytes are 0xBE 0xAD (cabinet presence).
    void presenceReceived(const QByteArray &datagram, const QHostAddress &sender);
    void transferConfirmed();
    void transferNotConfirmed();

private:
    void readDatagrams();
    void noteHeard(const QHostAddress &sender);
    void acceptConnection();
    void readRequest(QTcpSocket *sock);
    void connectionGone(QObject *sock, const QHostAddress &peer);
    bool makeRoomFor(const QHostAddress &peer);
    void readAnswer();
    void endClient(bool confirmed, const char *why);

    QUdpSocket *m_udp = nullptr;
    QTcpServer *m_server = nullptr;
    QPointer<QTcpSocket> m_client;
    QByteArray m_clientMessage;
    QHostAddress m_target;
    quint16 m_targetPort = Port;
    quint16 m_peerTcpPort = Port;
    std::function<bool(const QByteArray &, const QHostAddress &)> m_handler;
    std::function<bool(const QByteArray &, const QHostAddress &)> m_listHandler;
    ConfirmGate m_confirmGate;
    KrtTimer m_answerTimer;
    QHash<QHostAddress, int> m_perPeer;
    QList<QPointer<QTcpSocket>> m_connections; // accepted, oldest first
    QSet<QObject *> m_counted;                 // those in m_open
    QHash<QHostAddress, qint64> m_heard; // sender -> monotonic ms of its last accepted list
    int m_open = 0;
};
