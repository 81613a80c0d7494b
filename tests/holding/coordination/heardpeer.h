#pragma once
// The transfer server takes requests only from a host whose holding list it
// accepted lately: a well-formed list from `source` to the link's UDP port
// makes it heard, when the link's list handler accepts it.
#include "holdingnetlink.h"
#include "usefirst.h"

#include <QSignalSpy>
#include <QUdpSocket>

// For a link on its own: every well-formed list with a MAC is accepted.
inline void acceptWellFormedLists(HoldingNetLink &link)
{
    link.setHoldingListHandler([](const QByteArray &d, const QHostAddress &) {
        HoldingInfoDatagram l;
        return HoldingInfoDatagram::decode(d, &l) && !l.mac.isEmpty();
    });
}

inline bool sendList(HoldingNetLink &link, const QByteArray &datagram, const char *source)
{
    QSignalSpy got(&link, &HoldingNetLink::holdingInfoReceived);
    QUdpSocket s;
    if (!s.bind(QHostAddress(QString::fromLatin1(source)), 0))
        return false;
    s.writeDatagram(datagram, QHostAddress::LocalHost, link.udpPort());
    return got.wait(5000);
}

inline bool hearFrom(HoldingNetLink &link, const char *source = "127.0.0.1", const QString &mac = QStringLiteral("cc"))
{
    HoldingInfoDatagram d;
    d.mac = mac;
    return sendList(link, d.encode(), source) && link.heardRecently(QHostAddress(QString::fromLatin1(source)));
}
