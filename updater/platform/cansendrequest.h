#pragma once
// One outgoing CAN message of the updater. Every construction counts in the
// class-wide requestId; each request also keeps its own number, which is what
// requestServed reports.
#include <QByteArray>
#include <QtGlobal>

class CanSendRequest
{
public:
    CanSendRequest() : m_number(++requestId) {}

    // Created so far; read right after construction it is this request's number.
    static quint32 requestId;
    quint32 get_requestNumber() const { return m_number; }

    int get_frameId() const { return frameId; }
    void set_frameId(int v) { frameId = v; }
    int get_multiId() const { return multiId; }
    void set_multiId(int v) { multiId = v; }
    bool get_multi() const { return multi; }
    void set_multi(bool v) { multi = v; }
    int get_currentPacketNum() const { return currentPacketNum; }
    void set_currentPacketNum(int v) { currentPacketNum = v; }
    const QByteArray &get_data() const { return data; }
    int get_dataSize() const { return int(data.size()); }
    // A payload over 8 bytes needs the multi-packet form.
    void set_data(const QByteArray &d)
    {
        data = d;
        if (d.size() > 8)
            multi = true;
    }
    int numOfPackets() const { return multi ? int((data.size() + 7) / 8) : 1; }

private:
    quint32 m_number;
    int frameId = 0;
    int multiId = 0;
    bool multi = false;
    int currentPacketNum = 0;
    QByteArray data;
};
