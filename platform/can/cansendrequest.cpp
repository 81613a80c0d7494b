/*
 * Collects a message that arrives in 8-byte packets into one buffer, with a received bit per
 * packet. initToSize comes first, because it sizes both; the setters ignore positions outside
 * them. Storing bytes does not mark their packet: that takes a separate setPacketReceived call, on
 * which the missing list and the time estimate rest.
 */
#include "cansendrequest.h"

#include <algorithm>

void MultiPacketMsg::initToSize(int s)
{
    size = std::max(s, 0);
    buffer = QByteArray(size, '\0');
    packetReceived = QBitArray((size + 7) / 8);
}

void MultiPacketMsg::setDataAt(qint64 offset, char byte)
{
    if (offset >= 0 && offset < size)
        buffer[int(offset)] = byte;
}

void MultiPacketMsg::setDataAt(qint64 offset, const char *bytes, int count)
{
    // Bytes outside the announced size are dropped.
    if (offset >= size || count <= 0)
        return;
    qint64 from = 0;
    // An offset of -3 with 8 bytes skips the first 3 and stores 5 at position 0.
    if (offset < 0) {
        from = -offset;
        offset = 0;
    }
    const qint64 n = std::min<qint64>(count - from, size - offset);
    if (n > 0)
        std::copy(bytes + from, bytes + from + n, buffer.data() + offset);
}

char MultiPacketMsg::getDataAt(qint64 offset) const
{
    return offset >= 0 && offset < buffer.size() ? buffer.at(int(offset)) : char(0);
}

void MultiPacketMsg::setPacketReceived(qint64 index)
{
    if (index >= 0 && index < packetReceived.size())
        packetReceived.setBit(int(index));
}

int MultiPacketMsg::countMissingPackets() const
{
    return int(packetReceived.size()) - int(packetReceived.count(true));
}

QList<int> MultiPacketMsg::missingPackets() const
{
    QList<int> out;
    for (int i = 0; i < packetReceived.size(); ++i)
        if (!packetReceived.testBit(i))
            out << i;
    return out;
}

// Seconds left at the average rate so far: 4 of 10 packets after 20 s give 20 * 10 / 4 - 20 = 30.
// No packet yet counts as one, which avoids dividing by zero.
int MultiPacketMsg::get_eta() const
{
    const qint64 received = std::max<qint64>(packetReceived.count(true), 1);
    const qint64 elapsed = startTime.msecsTo(QDateTime::currentDateTimeUtc()) / 1000;
    const qint64 total = packetReceived.size();
    return int(elapsed * total / received - elapsed);
}
