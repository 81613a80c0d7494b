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

namespace {
constexpr int kFramesPerTurn = 64; // handed over per posted event
}

void CanThread::enqueueFrame(CanFrame *frame)
{
    if (!frame)
        return;
    frameQueue.enqueue(frame);
    // One posted event serves the frames queued behind it.
    if (frameQueue.size() == 1)
        emit frameEnqueued();
}

void CanThread::getAframe()
{
    // Each frame is handled to the end before the next is handed over; a
    // bounded batch per event keeps the loop turning under a busy bus.
    for (int i = 0; i < kFramesPerTurn && !frameQueue.isEmpty(); ++i)
        emit dequeuedCanFrame(frameQueue.dequeue());
    if (!frameQueue.isEmpty())
        emit frameEnqueued();
}

void CanThread::sendAMsg(uint id, QByteArray *data)
{
    canSocket->sendMsg(id, data);
}
