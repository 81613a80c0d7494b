#pragma once
// One outgoing message of the display link and the reassembly record of one
// incoming multi-packet message.
#include <QBitArray>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>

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
    int numOfPackets() const { return multi ? int((data.size() + 7) / 8) : 1; }

private:
    int frameId = 0;
    int multiId = 0;
    bool multi = false;
    int currentPacketNum = 0;
    QByteArray data;
};
Q_DECLARE_METATYPE(CanSendRequest)

class MultiPacketMsg
{
public:
    MultiPacketMsg() : startTime(QDateTime::currentDateTimeUtc()) {}

    int get_id() const { return id; }
    void set_id(int v) { id = v; }
    int get_size() const { return size; }
    void set_size(int v) { size = v; }
    int get_status() const { return status; }
    void set_status(int v) { status = v; }
    QByteArray get_data() const { return buffer; }
    QByteArray &data() { return buffer; }
    void set_data(const QByteArray &d) { buffer = d; }
    QDateTime get_startTime() const { return startTime; }
    void set_startTime(const QDateTime &t) { startTime = t; }

    // Stores the size only: the buffer and the packet map grow as data arrives.
    void initToSize(int s);
    void setDataAt(qint64 offset, char byte);
    void setDataAt(qint64 offset, const char *bytes, int count);
    char getDataAt(qint64 offset) const;
    int getPacketSize() const { return packets; }
    // Bytes allocated by this record.
    qint64 bytesHeld() const { return buffer.capacity() + (packetReceived.size() + 7) / 8; }
    void setPacketReceived(qint64 index);
    int countMissingPackets() const;
    QList<int> missingPackets() const;
    int get_eta() const;

private:
    int id = -1;
    int size = 0;
    int status = -1;
    int packets = 0;
    QByteArray buffer;
    QBitArray packetReceived;
    QDateTime startTime;

    void growTo(qint64 end);
};
