#pragma once
// CAN frame transport shared by both programs' CAN managers. Two backends
// share one descriptor loop: the SocketCAN raw socket (CanRawSocket) and the
// project's local bus (CanLocalBus, a Unix SOCK_SEQPACKET client of krt_canhub).
#include "canframe.h"

#include <QByteArray>
#include <QObject>
#include <QQueue>
#include <QString>

#include <sys/socket.h>
#include <sys/types.h>
#include <vector>

class QSocketNotifier;
class KrtTimer;

class CanTransport : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString portName READ get_portName WRITE set_portName NOTIFY portNameChanged)
public:
    // open() results besides 0 (success).
    enum OpenResult {
        OpenOk = 0,
        OpenSocketFailed = -1,
        OpenBindFailed = -2,     // bind (raw socket) or connect (local bus)
        OpenReadNotifierFailed = -3,
        OpenWriteNotifierFailed = -4,
        OpenNoInterface = -5,    // interface lookup failed
    };

    explicit CanTransport(QObject *parent = nullptr);
    ~CanTransport() override;

    // Opens the descriptor and its notifiers; 0 or an OpenResult.
    int open(const QString &name);
    bool isOpen() const { return socketFd >= 0; }
    int get_socketFd() const { return socketFd; }
    QString lastError() const { return m_lastError; }
    virtual QString backendName() const = 0;

    // Writes one frame of at most 8 bytes and takes the array in every case.
    // Returns 16 when written at once, 0 when refused or waiting for buffer
    // space (written later), -1 when lost. Every call ends with exactly one
    // readyWrite: the descriptor when the frame was written, -1 when not.
    virtual int sendMsg(uint id, QByteArray *data);
    // Frames sent between holdWrites and flushWrites go out in one system
    // call at the flush, in order, each still ending with one readyWrite
    // (then, not at sendMsg). For a burst of frames.
    void holdWrites() { m_holdWrites = true; }
    void flushWrites();
    // Adopts an already connected descriptor (tests, socketpair).
    int adopt(int fd, const QString &name);
    void close();

    int pendingWrites() const { return int(m_pending.size()); }
    // True while the frames of a socket read are being emitted; they are
    // followed by one socketFramesRead.
    bool isReadingSocket() const { return m_readingSocket; }
    // A backlog that makes no progress for this long is given up and reported.
    static constexpr int kStallMs = 1000;

    // Selected by KRT_CAN: "unix:PATH" for the local bus, else SocketCAN.
    static CanTransport *createFromEnvironment(QObject *parent = nullptr);

public slots:
    QString get_portName() const { return portName; }
    void set_portName(const QString &value);
    void readMsgFromSocket(int socket);
    void writeWrapUp(int socket);
    void baToRcvdCanFrame(QByteArray ba);

signals:
    // Emitted only while something is connected to it (the receiver owns the frame).
    void rcvdCanFrame(CanFrame *frame);
    // Every frame read, length code kept (emitted only while something is connected).
    void rcvdFrameImage(can_frame_t frame);
    void readyWrite(int socket);
    void canSocketRcvdByteArray(QByteArray frame);
    void canSend2Dbus(uint id, QByteArray data);
    void portNameChanged(QString value);
    // A frame could not be written (refused, buffer full too long, link down).
    void frameLost(uint id, QString reason);
    // The peer closed the link (local bus) or the socket failed.
    void transportError(QString reason);
    // The frames of one socket read have all been emitted.
    void socketFramesRead();

protected:
    // Creates and binds/connects the descriptor; fd >= 0 or an OpenResult.
    virtual int openSocket(const QString &name) = 0;
    // The one system call that writes a frame; a seam for tests of a full
    // transmit queue. Returns what send(2) returns, with errno set.
    virtual ssize_t writeRaw(int fd, const void *buf, size_t len);
    // Several frames in one call; returns how many were written (sendmmsg),
    // with errno set when not all were.
    virtual int writeRawBatch(int fd, const can_frame_t *frames, int count);
    void setError(const QString &text) { m_lastError = text; }

    QString portName;
    int socketFd = -1;
    can_frame_t txFrame;
    QSocketNotifier *readNotifier = nullptr;
    QSocketNotifier *writeNotifier = nullptr;

private:
    int attachNotifiers();
    enum WriteOutcome { Written, NoRoom, Failed };
    WriteOutcome writeFrame(const can_frame_t &f, int *err);
    void flushPending();
    void waitForRoom(int err);
    void giveUpBacklog();
    void loseFrame(uint id, const QString &why);
    int drainSocket(int socket, QString *error);

    QQueue<can_frame_t> m_pending;
    KrtTimer *m_retryTimer = nullptr;
    KrtTimer *m_stallTimer = nullptr; // no progress on the backlog: give up
    int m_noRoomErr = 0;
    bool m_readingSocket = false;
    bool m_nestedRead = false; // a read was asked for while one was emitting
    // One system call's worth of frames, read in place; set up once.
    static constexpr int kReadBatch = 32;
    can_frame_t m_rxFrames[kReadBatch];
    iovec m_rxIov[kReadBatch];
    mmsghdr m_rxMsgs[kReadBatch];
    bool m_holdWrites = false;
    std::vector<can_frame_t> m_held; // frames waiting for flushWrites
    QString m_lastError;
};

// The raw SocketCAN socket: standard ids, no loopback, non-blocking.
class CanRawSocket : public CanTransport
{
    Q_OBJECT
public:
    explicit CanRawSocket(QObject *parent = nullptr) : CanTransport(parent) {}
    ~CanRawSocket() override;
    QString backendName() const override { return QStringLiteral("socketcan"); }
protected:
    int openSocket(const QString &name) override;
};

// The local bus: one 16-byte frame image per SOCK_SEQPACKET packet.
class CanLocalBus : public CanTransport
{
    Q_OBJECT
public:
    explicit CanLocalBus(const QString &path, QObject *parent = nullptr)
        : CanTransport(parent), m_path(path) {}
    QString backendName() const override { return QStringLiteral("unix:") + m_path; }
protected:
    int openSocket(const QString &name) override;
private:
    QString m_path;
};
