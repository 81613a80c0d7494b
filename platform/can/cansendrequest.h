/*
 * Keeps the ids, payload and packet position of a message together while it is sent. set_data
 * turns the multi-packet form on for a long payload, set_multi sets it either way, and
 * numOfPackets follows from both. The position moves only through its setter.
 */
#pragma once
// One outgoing message of the display link.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>

#include "multipacketmsg.h"

class CanSendRequest
{
public:
    CanSendRequest() = default;

    int get_frameId() const { return frameId; }
    void set_frameId(int v) { frameId = v; }
    int get_multiId() const { return multiId; }
    void set_multiId(int v) { multiId = v; }
    bool get_multi() const { return multi; }
    void set_multi(bool v) { multi = v; }
    int get_currentPacketNum() const { return currentPacketNum; }
    void set_currentPacketNum(int v) { currentPacketNum = v; }
    const QByteArray &get_data() const { return data; }
    QByteArray get_data(int pos, int len) const { return pos >= data.size() ? QByteArray() : data.mid(pos, len); }
    int get_dataSize() const { return int(data.size()); }
    // A payload over 8 bytes needs the multi-packet form; never switches it off.
    void set_data(const QByteArray &d)
    {
        data = d;
        if (d.size() > 8)
            multi = true;
    }
    // Rounds up: 20 bytes make (20 + 7) / 8 = 3 packets. An empty multi-packet payload gives 0; a
    // single message gives 1 whatever its size.
    int numOfPackets() const { return multi ? int((data.size() + 7) / 8) : 1; }

private:
    int frameId = 0;
    int multiId = 0;
    bool multi = false;
    int currentPacketNum = 0;
    QByteArray data;
};
Q_DECLARE_METATYPE(CanSendRequest)
