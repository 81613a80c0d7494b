#pragma once
// Hand-off between the updater's CAN socket and its manager. A QThread whose
// thread never runs: received frames are queued and handed out one per
// event-loop turn.
#include <QByteArray>
#include <QQueue>
#include <QThread>

class QSocketCAN;

class CanThread : public QThread
{
    Q_OBJECT
public:
    // Creates the socket "can0Socket" and opens "can0".
    explicit CanThread(QObject *parent = nullptr);
    ~CanThread() override;

    QSocketCAN *socket() const { return m_socket; }
    int openResult() const { return m_openResult; }

protected:
    void run() override {}

public slots:
    void enqueueMsg(QByteArray frame);
    void getAmsg();
    void sendAMsg(quint32 identifier, QByteArray payload);

signals:
    void msgData(QByteArray frame);
    void readyWrite(int socket);
    void packetEnqueued();
    void canPacket(QByteArray packet);

private:
    QSocketCAN *m_socket;
    QQueue<QByteArray> m_queue;
    int m_openResult = 0;
};
