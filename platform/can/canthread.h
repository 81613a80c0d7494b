#pragma once
// Owner of the frame transport on behalf of the protocol manager. Despite
// the name it never runs a thread: everything is served by the main loop.
#include "cantransport.h"

// The application's name for the raw SocketCAN backend.
using QSocketCAN = CanRawSocket;

#include <QQueue>
#include <QThread>

class CanThread : public QThread
{
    Q_OBJECT
public:
    // Opens "can0" on the transport KRT_CAN selects.
    explicit CanThread(QObject *parent = nullptr);
    // Takes an already opened (or to be opened) transport; for tests and tools.
    explicit CanThread(CanTransport *transport, QObject *parent = nullptr);
    ~CanThread() override;

    CanTransport *socket() const { return canSocket; }
    int openResult() const { return m_openResult; }
    int queuedFrames() const { return int(frameQueue.size()); }

    // Write reports of a burst of frames: while held they are counted, not
    // relayed; the release relays the last one, or none when the burst's last
    // frame is still waiting (its own report follows).
    void holdWriteReports();
    void releaseWriteReports(bool relayLast);
    int heldWriteReports() const { return m_heldReports; }

protected:
    void run() override {}

public slots:
    void enqueueFrame(CanFrame *frame);
    void getAframe();
    void sendAMsg(uint id, QByteArray *data);

signals:
    void dequeuedCanFrame(CanFrame *frame);
    void readyWrite(int socket);
    void frameEnqueued();
    void canSend2Dbus(uint id, QByteArray data);
    void canPacket(QByteArray packet);
    void msgData(QByteArray data);
    void packetEnqueued();
    // The transport could not be opened; the reason is in the log too.
    void openFailed(int result, QString reason);

private slots:
    void relayWriteReport(int socket);

private:
    void wire();

    CanTransport *canSocket = nullptr;
    QQueue<CanFrame *> frameQueue;
    int m_openResult = 0;
    bool m_holdReports = false;
    int m_heldReports = 0;
    int m_lastReport = 0;
};
