#pragma once
// The updater's CAN socket: frames go up as 12-byte arrays (identifier word
// most significant byte first, then the 8 data bytes) and down as identifier
// plus payload. The descriptor work is the shared frame transport, chosen by
// KRT_CAN (SocketCAN or the local bus).
#include <QByteArray>
#include <QObject>
#include <QString>

#include "canframe.h"

class CanTransport;

class QSocketCAN : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ get_portName WRITE set_portName NOTIFY portNameChanged)
public:
    explicit QSocketCAN(QObject *parent = nullptr);
    ~QSocketCAN() override;

    // 0 when open, a negative value when not (the reason is logged).
    int open(const QString &interfaceName);
    // Writes one frame of at most 8 bytes; returns what the write returned.
    int sendMsg(quint32 identifier, const QByteArray &payload);

    // The received-frame array of one frame: bytes past the length code are zero.
    static QByteArray frameArray(const can_frame_t &f);
    // Frames waiting for transmit-buffer space (retried by the transport).
    int pendingWrites() const;

public slots:
    void readMsgFromSocket(int socket);
    void writeWrapUp(int socket);
    QString get_portName() const { return portName; }
    void set_portName(const QString &value);

signals:
    void msgData(QByteArray frame);
    void readyWrite(int socket);
    void portNameChanged(QString value);

private:
    void frameRead(const can_frame_t &f);

    CanTransport *m_link;
    QString portName;
};
