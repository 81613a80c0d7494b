/*
 * Wraps a CanTransport for users who work with byte arrays: received frames are packed and passed
 * on as msgData, while opening, sending and descriptor events are handed down to the link.
 */
#include "qsocketcan.h"
#include "cantransport.h"

#include <QDebug>
#include <QtEndian>

QSocketCAN::QSocketCAN(QObject *parent) : QObject(parent)
{
    m_link = CanTransport::createFromEnvironment(this);
    // Direct connections run the slot inside the transport's call, so the frame reference is still
    // valid there.
    connect(m_link, &CanTransport::rcvdFrameImage, this, &QSocketCAN::frameRead, Qt::DirectConnection);
    connect(m_link, &CanTransport::readyWrite, this, &QSocketCAN::readyWrite, Qt::DirectConnection);
}

QSocketCAN::~QSocketCAN() = default;

int QSocketCAN::open(const QString &interfaceName)
{
    const int rc = m_link->open(interfaceName);
    // Maps each kind of failure to its own negative code; unlisted results become -1.
    switch (rc) {
    case CanTransport::OpenOk:
        qDebug() << "QSocketCAN: apparently OK!";
        return 0;
    case CanTransport::OpenBindFailed:
        qDebug() << "QSocketCAN: Error in socket bind";
        return -2;
    case CanTransport::OpenReadNotifierFailed:
        return -3;
    case CanTransport::OpenWriteNotifierFailed:
        return -4;
    default:
        qDebug() << "QSocketCAN: Error while opening socket";
        return -1;
    }
}

int QSocketCAN::sendMsg(quint32 identifier, const QByteArray &payload)
{
    // The transport retries a full transmit buffer and reports every frame,
    // written or lost, with one readyWrite, so the send machine never hangs.
    return m_link->sendMsg(identifier, new QByteArray(payload));
}

QByteArray QSocketCAN::frameArray(const can_frame_t &f)
{
    // Starts out all zero: with a length code of 3, bytes 4 to 6 are filled and 7 to 11 stay zero.
    QByteArray a(12, '\0');
    qToBigEndian<quint32>(f.can_id, a.data());
    // Limits a larger length code so that the copy stays inside both arrays.
    const int n = f.can_dlc > CanWire::MaxData ? CanWire::MaxData : f.can_dlc;
    for (int i = 0; i < n; ++i)
        a[4 + i] = char(f.data[i]);
    return a;
}

int QSocketCAN::pendingWrites() const { return m_link->pendingWrites(); }

void QSocketCAN::frameRead(const can_frame_t &f) { emit msgData(frameArray(f)); }

void QSocketCAN::readMsgFromSocket(int socket) { m_link->readMsgFromSocket(socket); }

void QSocketCAN::writeWrapUp(int socket) { m_link->writeWrapUp(socket); }

void QSocketCAN::set_portName(const QString &value)
{
    portName = value;
    emit portNameChanged(value);
}
