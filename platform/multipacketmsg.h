#pragma once
// Reassembly record of one incoming multi-packet CAN message; both CAN
// managers (the application's and the updater's) keep their table of these.
#include <QBitArray>
#include <QByteArray>
#include <QDateTime>
#include <QList>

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
