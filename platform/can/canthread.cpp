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
    // Direct into the queue. Frames read from the socket are handed over
    // when the whole read is queued; others take the queued frameEnqueued hop.
    connect(canSocket, &CanTransport::rcvdCanFrame, this, &CanThread::enqueueFrame, Qt::DirectConnection);
    connect(canSocket, &CanTransport::socketFramesRead, this, &CanThread::getAframe, Qt::DirectConnection);
    // Direct: the write report reaches the send machine in the same loop turn
    // as the write; one posted event less per frame sent.
    connect(canSocket, &CanTransport::readyWrite, this, &CanThread::relayWriteReport, Qt::DirectConnection);
    connect(this, &CanThread::frameEnqueued, this, &CanThread::getAframe, Qt::QueuedConnection);
    connect(canSocket, &CanTransport::canSend2Dbus, this, &CanThread::canSend2Dbus, Qt::QueuedConnection);
}

namespace {
constexpr int kFramesPerTurn = 64; // handed over per call
}

void CanThread::enqueueFrame(CanFrame *frame)
{
    if (!frame)
        return;
    frameQueue.enqueue(frame);
    // A socket read hands its frames over itself (no posted event per
    // wake-up); otherwise one posted event serves the frames queued behind it.
    if (frameQueue.size() == 1 && !canSocket->isReadingSocket())
        emit frameEnqueued();
}

void CanThread::getAframe()
{
    // Always from the head: a handler that turns the event loop (and so
    // reaches this again) keeps the order. A bounded batch per call keeps
    // the loop turning under a busy bus.
    for (int i = 0; i < kFramesPerTurn && !frameQueue.isEmpty(); ++i)
        emit dequeuedCanFrame(frameQueue.dequeue());
    if (!frameQueue.isEmpty())
        emit frameEnqueued();
}

void CanThread::holdWriteReports()
{
    m_holdReports = true;
    m_heldReports = 0;
}

void CanThread::releaseWriteReports(bool relayLast)
{
    m_holdReports = false;
    const bool relay = relayLast && m_heldReports > 0;
    m_heldReports = 0;
    if (relay)
        emit readyWrite(m_lastReport);
}

void CanThread::relayWriteReport(int socket)
{
    if (m_holdReports) {
        ++m_heldReports;
        m_lastReport = socket;
        return;
    }
    emit readyWrite(socket);
}

void CanThread::sendAMsg(uint id, QByteArray *data)
{
    canSocket->sendMsg(id, data);
}
