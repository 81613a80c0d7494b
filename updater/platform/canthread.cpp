/*
 * Queues frames from the can0 socket and passes them on singly through msgData, while outgoing
 * frames go straight to the socket.
 */
#include "canthread.h"
#include "qsocketcan.h"

CanThread::CanThread(QObject *parent) : QThread(parent)
{
    // Lives as long as the program, like this object.
    m_socket = new QSocketCAN(nullptr);
    m_socket->setObjectName(QStringLiteral("can0Socket"));
    m_openResult = m_socket->open(QStringLiteral("can0"));
    connect(m_socket, &QSocketCAN::msgData, this, &CanThread::enqueueMsg, Qt::DirectConnection);
    connect(m_socket, &QSocketCAN::readyWrite, this, &CanThread::readyWrite);
    // Queued, so getAmsg runs on a later event-loop turn instead of calling itself through its own
    // signal.
    connect(this, &CanThread::packetEnqueued, this, &CanThread::getAmsg, Qt::QueuedConnection);
}

CanThread::~CanThread() { delete m_socket; }

void CanThread::enqueueMsg(QByteArray frame)
{
    m_queue.enqueue(frame);
    emit packetEnqueued();
}

void CanThread::getAmsg()
{
    // Two quick frames post three turns, and the last finds nothing.
    if (m_queue.isEmpty())
        return;
    emit msgData(m_queue.dequeue());
    if (!m_queue.isEmpty())
        emit packetEnqueued();
}

void CanThread::sendAMsg(quint32 identifier, QByteArray payload) { m_socket->sendMsg(identifier, payload); }
