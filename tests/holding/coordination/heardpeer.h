#pragma once
// The transfer server takes requests only from a cabinet it heard lately:
// a presence datagram from `source` to the link's UDP port makes it heard.
#include "holdingnetlink.h"

#include <QSignalSpy>
#include <QUdpSocket>

inline bool hearFrom(HoldingNetLink &link, const char *source = "127.0.0.1")
{
    QSignalSpy heard(&link, &HoldingNetLink::presenceReceived);
    QUdpSocket s;
    if (!s.bind(QHostAddress(QString::fromLatin1(source)), 0))
        return false;
    QByteArray d(HoldingNetLink::PresenceBytes, '\0');
    d[0] = char(0xBE);
    d[1] = char(0xAD);
    s.writeDatagram(d, QHostAddress::LocalHost, link.udpPort());
    return heard.wait(5000) && link.heardRecently(QHostAddress(QString::fromLatin1(source)));
}
