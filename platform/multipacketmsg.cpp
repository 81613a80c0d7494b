/*
 * Puts a message together from pieces that may come in any order and tracks which 8-byte packets
 * are in. initToSize sets the limits and drops earlier data. Storing bytes and marking packets are
 * separate steps, so a caller has to do both.
 */
#include "multipacketmsg.h"

#include <algorithm>
#include <cstring>

void MultiPacketMsg::initToSize(int s)
{
    // An announced size is only a promise: nothing is allocated for it here.
    size = std::max(s, 0);
    // Rounded up, in 64 bits because size + 7 could overflow an int: 20 bytes make 3 packets.
    packets = int((qint64(size) + 7) / 8);
    buffer = QByteArray();
    packetReceived = QBitArray();
}

void MultiPacketMsg::growTo(qint64 end)
{
    end = std::min<qint64>(end, size);
    const qint64 old = buffer.size();
    if (end <= old)
        return;
    if (end > buffer.capacity()) // doubling keeps in-order reception linear
        buffer.reserve(int(std::min<qint64>(size, std::max<qint64>(end, 2 * buffer.capacity()))));
    buffer.resize(int(end));
    // resize leaves new bytes undefined; zeroed, a gap before out-of-order data reads as 0.
    std::memset(buffer.data() + old, 0, size_t(end - old));
}

void MultiPacketMsg::setDataAt(qint64 offset, char byte)
{
    if (offset >= 0 && offset < size) {
        growTo(offset + 1);
        buffer[int(offset)] = byte;
    }
}

void MultiPacketMsg::setDataAt(qint64 offset, const char *bytes, int count)
{
    // Bytes outside the announced size are dropped.
    if (offset >= size || count <= 0)
        return;
    qint64 from = 0;
    if (offset < 0) {
        // Offset -3 with 8 bytes skips the first three and stores the other five from 0 on.
        from = -offset;
        offset = 0;
    }
    const qint64 n = std::min<qint64>(count - from, size - offset);
    if (n > 0) {
        growTo(offset + n);
        std::copy(bytes + from, bytes + from + n, buffer.data() + offset);
    }
}

char MultiPacketMsg::getDataAt(qint64 offset) const
{
    return offset >= 0 && offset < buffer.size() ? buffer.at(int(offset)) : char(0);
}

void MultiPacketMsg::setPacketReceived(qint64 index)
{
    if (index < 0 || index >= packets)
        return;
    // Starts at up to 512 bits and doubles, capped at packets: index 600 on a 512-bit map gives
    // 1024.
    if (index >= packetReceived.size())
        packetReceived.resize(int(std::min<qint64>(packets, std::max<qint64>({index + 1, 2 * packetReceived.size(), 512}))));
    packetReceived.setBit(int(index));
}

int MultiPacketMsg::countMissingPackets() const
{
    return packets - int(packetReceived.count(true));
}

QList<int> MultiPacketMsg::missingPackets() const
{
    QList<int> out;
    // Packets past the end of the map have not been marked yet, so they are missing too.
    for (int i = 0; i < packets; ++i)
        if (i >= packetReceived.size() || !packetReceived.testBit(i))
            out << i;
    return out;
}

int MultiPacketMsg::get_eta() const
{
    // At least 1, to avoid dividing by zero before the first packet.
    const qint64 received = std::max<qint64>(packetReceived.count(true), 1);
    const qint64 elapsed = startTime.msecsTo(QDateTime::currentDateTimeUtc()) / 1000;
    const qint64 total = packets;
    // Seconds left at the average pace: 25 of 100 packets after 10 s give 10 * 100 / 25 - 10 = 30.
    return int(elapsed * total / received - elapsed);
}
