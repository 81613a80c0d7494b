#include "canthread.h"

#include <QDebug>
#include <QTimer>

CanThread::CanThread(QObject *parent) : QThread(parent)
{
    // The socket lives as long as the process, like the thread object.
    canSocket = CanTransport::createFromEnvironment(nullptr);
    canSocket->setObjectName(QStringLiteral("can0Socket"));
    m_openResult = canSocket->open(QStringLiteral("can0"));
    wire();
    if (m_openResult != 0) {
        const QString why = canSocket->lastError();
        qWarning() << "CAN link unavailable (" << m_openResult << "):" << why
                   << "- frames sent will be lost";
        // Queued so the owner can connect first.
        QTimer::singleShot(0, this, [this, why] { emit openFailed(m_openResult, why); });
    }
}

CanThread::CanThread(CanTransport *transport, QObject *parent) : QThread(parent), canSocket(transport)
{
    wire();
}

CanThread::~CanThread()
{
    qDeleteAll(frameQueue);
    frameQueue.clear();
}

void CanThread::wire()
{
    // Direct into the queue; frameEnqueued below is the one queued hop per frame.
    connect(canSocket, &CanTransport::rcvdCanFrame, this, &CanThread::enqueueFrame, Qt::DirectConnection);
    // Direct: the write report reaches the send machine in the same loop turn
    // as the write; one posted event less per frame sent.
    connect(canSocket, &CanTransport::readyWrite, this, &CanThread::readyWrite, Qt::DirectConnection);
    connect(this, &CanThread::frameEnqueued, this, &CanThread::getAframe, Qt::QueuedConnection);
    connect(canSocket, &CanTransport::canSend2Dbus, this, &CanThread::canSend2Dbus, Qt::QueuedConnection);
}

void CanThread::enqueueFrame(CanFrame *frame)
{
    if (!frame)
        return;
    frameQueue.enqueue(frame);
    emit frameEnqueued();
}

void CanThread::getAframe()
{
    if (frameQueue.isEmpty())
        return;
    emit dequeuedCanFrame(frameQueue.dequeue());
}

void CanThread::sendAMsg(uint id, QByteArray *data)
{
    canSocket->sendMsg(id, data);
}
