/*
 * Moves CAN frames between a non-blocking socket and Qt signals on the event loop. sendMsg packs a
 * frame and writes it at once, or keeps it in m_held during a held burst or in m_pending while the
 * socket has no room. The retry timer or the write notifier then drains m_pending in order, and
 * the stall timer gives it up when nothing moves. A frame written or lost ends in one readyWrite,
 * which the send machine needs to go on. The read notifier fetches frames in batches, emits them
 * and then reports socketFramesRead. Two backends supply the socket through openSocket.
 */
#include "cantransport.h"
#include "krtclock.h"

#include <QDataStream>
#include <QDebug>
#include <QMetaMethod>
#include <QPointer>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <linux/can/raw.h>

namespace {
constexpr int kMaxPending = 1024;   // frames waiting for buffer space
constexpr int kRetryMs = 1;          // a full qdisc (ENOBUFS) is polled: 10 frames drain in ~1.25 ms at 1 Mbit/s
// Bounds one activation so that a busy bus cannot starve the event loop; frames left in the socket
// trigger the notifier again.
constexpr int kMaxDrain = 1024;      // frames read per notifier activation
} // namespace

CanTransport::CanTransport(QObject *parent) : QObject(parent)
{
    std::memset(&txFrame, 0, sizeof txFrame);
    // The kernel writes back only the lengths and flags: no set-up per read.
    std::memset(m_rxFrames, 0, sizeof m_rxFrames);
    std::memset(m_rxMsgs, 0, sizeof m_rxMsgs);
    // Each message header points for good at its own frame slot, so recvmmsg fills m_rxFrames[i]
    // with packet i.
    for (int i = 0; i < kReadBatch; ++i) {
        m_rxIov[i].iov_base = &m_rxFrames[i];
        m_rxIov[i].iov_len = sizeof(can_frame_t);
        m_rxMsgs[i].msg_hdr.msg_iov = &m_rxIov[i];
        m_rxMsgs[i].msg_hdr.msg_iovlen = 1;
    }
    connect(this, &CanTransport::canSocketRcvdByteArray, this, &CanTransport::baToRcvdCanFrame);
    m_retryTimer = new KrtTimer(this);
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(kRetryMs);
    connect(m_retryTimer, &KrtTimer::timeout, this, &CanTransport::flushPending);
    m_stallTimer = new KrtTimer(this);
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(kStallMs);
    connect(m_stallTimer, &KrtTimer::timeout, this, &CanTransport::giveUpBacklog);
}

CanTransport::~CanTransport() { close(); }

void CanTransport::set_portName(const QString &value)
{
    portName = value;
    emit portNameChanged(value);
}

// Replaces any link already open. openSocket returns a descriptor or a negative code, which is
// passed on to the caller. Failing to make the socket non-blocking is only logged.
int CanTransport::open(const QString &name)
{
    close();
    portName = name;
    const int fd = openSocket(name);
    if (fd < 0) {
        qWarning() << "CAN open of" << name << "via" << backendName() << "failed:" << fd << m_lastError;
        return fd;
    }
    socketFd = fd;
    const int flags = ::fcntl(socketFd, F_GETFL);
    if (flags < 0 || ::fcntl(socketFd, F_SETFL, flags | O_NONBLOCK) < 0)
        qWarning() << "CAN: cannot make" << name << "non-blocking:" << strerror(errno);
    const int rc = attachNotifiers();
    if (rc == 0)
        qInfo() << "CAN" << name << "open via" << backendName();
    return rc;
}

// Takes over a descriptor that is already connected: from here on close() closes it, so the caller
// must not.
int CanTransport::adopt(int fd, const QString &name)
{
    close();
    portName = name;
    socketFd = fd;
    const int flags = ::fcntl(socketFd, F_GETFL);
    if (flags >= 0)
        ::fcntl(socketFd, F_SETFL, flags | O_NONBLOCK);
    return attachNotifiers();
}

int CanTransport::attachNotifiers()
{
    readNotifier = new QSocketNotifier(socketFd, QSocketNotifier::Read, this);
    connect(readNotifier, &QSocketNotifier::activated, this,
            [this](QSocketDescriptor s) { readMsgFromSocket(int(s)); }, Qt::DirectConnection);
    writeNotifier = new QSocketNotifier(socketFd, QSocketNotifier::Write, this);
    connect(writeNotifier, &QSocketNotifier::activated, this,
            [this](QSocketDescriptor s) { writeWrapUp(int(s)); }, Qt::DirectConnection);
    // Off until a frame waits for room: a socket with free space is writable all the time and
    // would fire on every loop turn.
    writeNotifier->setEnabled(false);
    return OpenOk;
}

// The notifiers go before the descriptor, so none is left watching a closed number that the system
// may hand out again. Frames in m_pending are dropped without a frameLost or readyWrite report.
// Harmless when nothing is open, which open() and adopt() rely on.
void CanTransport::close()
{
    delete readNotifier;
    readNotifier = nullptr;
    delete writeNotifier;
    writeNotifier = nullptr;
    if (m_retryTimer)
        m_retryTimer->stop();
    if (m_stallTimer)
        m_stallTimer->stop();
    m_pending.clear();
    if (socketFd >= 0)
        ::close(socketFd);
    socketFd = -1;
}

// Sorts the result of one write: NoRoom means try the same frame again later, Failed means it is
// lost. An interrupted call (EINTR) counts as NoRoom, and a partial write is reported as EMSGSIZE.
// *err is set only when the frame was not written.
CanTransport::WriteOutcome CanTransport::writeFrame(const can_frame_t &f, int *err)
{
    if (socketFd < 0) {
        *err = ENOTCONN;
        return Failed;
    }
    const ssize_t n = writeRaw(socketFd, &f, sizeof f);
    if (n == ssize_t(sizeof f))
        return Written;
    *err = n < 0 ? errno : EMSGSIZE;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == ENOBUFS || errno == EINTR))
        return NoRoom;
    return Failed;
}

// MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE that would
// end the process.
ssize_t CanTransport::writeRaw(int fd, const void *buf, size_t len)
{
    return ::send(fd, buf, len, MSG_NOSIGNAL);
}

// A lost frame still gives a write report, with -1 in place of the socket: the send machine waits
// for readyWrite and would otherwise stay in its state.
void CanTransport::loseFrame(uint id, const QString &why)
{
    qWarning() << "CAN frame" << Qt::hex << id << Qt::dec << "lost:" << why;
    emit frameLost(id, why);
    emit readyWrite(-1);
}

// Takes ownership of data and deletes it on every path. Returns 16 when the frame was written, 0
// when it was kept for later or its payload was refused, and -1 when it was lost. The outcome that
// matters to the sender comes through readyWrite, which may be emitted before this returns.
int CanTransport::sendMsg(uint id, QByteArray *data)
{
    if (!data) {
        loseFrame(id, QStringLiteral("no payload"));
        return 0;
    }
    if (data->size() > CanWire::MaxData) {
        const int n = int(data->size());
        delete data;
        loseFrame(id, QStringLiteral("payload of %1 bytes does not fit a frame").arg(n));
        return 0;
    }
    txFrame = CanWire::pack(id, data->constData(), int(data->size()));
    delete data;

    if (m_holdWrites) {
        // Held frames may join m_pending at the flush, so both count against the one limit.
        if (int(m_pending.size() + m_held.size()) >= kMaxPending) {
            loseFrame(id, QStringLiteral("transmit backlog full"));
            return -1;
        }
        m_held.push_back(txFrame);
        return 0;
    }
    if (!m_pending.isEmpty()) { // keep the order behind frames waiting for room
        if (m_pending.size() >= kMaxPending) {
            loseFrame(id, QStringLiteral("transmit backlog full"));
            return -1;
        }
        m_pending.enqueue(txFrame);
        return 0;
    }
    int err = 0;
    switch (writeFrame(txFrame, &err)) {
    case Written:
        emit readyWrite(socketFd);
        return CanWire::FrameBytes;
    case NoRoom:
        m_pending.enqueue(txFrame);
        // The time limit starts with the first frame that has to wait; later ones queue behind it
        // without restarting it.
        m_stallTimer->start();
        waitForRoom(err);
        return 0;
    case Failed:
        break;
    }
    loseFrame(id, QString::fromLocal8Bit(strerror(err)));
    return -1;
}

// Writes frames in order and returns how many leading ones went out, with errno set if that is
// fewer than count. 100 frames take two calls, of 64 and 36; if the second sends only 10, the
// result is 74 and the caller carries on at frame 74.
int CanTransport::writeRawBatch(int fd, const can_frame_t *frames, int count)
{
    constexpr int kMax = 64;
    mmsghdr msgs[kMax];
    iovec iov[kMax];
    int done = 0;
    while (done < count) {
        const int n = std::min(kMax, count - done);
        std::memset(msgs, 0, sizeof(mmsghdr) * size_t(n));
        for (int i = 0; i < n; ++i) {
            iov[i].iov_base = const_cast<can_frame_t *>(frames + done + i);
            iov[i].iov_len = sizeof(can_frame_t);
            msgs[i].msg_hdr.msg_iov = &iov[i];
            msgs[i].msg_hdr.msg_iovlen = 1;
        }
        const int sent = ::sendmmsg(fd, msgs, unsigned(n), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent <= 0)
            return done; // errno from sendmmsg
        for (int i = 0; i < sent; ++i) {
            if (msgs[i].msg_len != sizeof(can_frame_t)) {
                errno = EMSGSIZE;
                return done + i;
            }
        }
        done += sent;
        if (sent < n) {
            errno = EAGAIN; // the rest did not fit: the next call tells why
            return done;
        }
    }
    return done;
}

// Ends a held burst and sends it with as few system calls as possible. The batch is tried only
// when nothing waits in m_pending, since it would overtake those frames. Reports still come one
// per frame.
void CanTransport::flushWrites()
{
    m_holdWrites = false;
    if (m_held.empty())
        return;
    std::vector<can_frame_t> frames;
    // Emptied before any signal goes out, so a slot that sends or holds frames again does not
    // touch the list being walked.
    frames.swap(m_held);
    int written = 0;
    if (m_pending.isEmpty() && socketFd >= 0)
        written = writeRawBatch(socketFd, frames.data(), int(frames.size()));
    const int fd = socketFd;
    for (int i = 0; i < written; ++i)
        emit readyWrite(fd);
    // The rest goes the way of a single frame: written, waiting for room (and
    // then everything behind it), or lost.
    for (int i = written; i < int(frames.size()); ++i) {
        if (!m_pending.isEmpty()) {
            m_pending.enqueue(frames[size_t(i)]);
            continue;
        }
        int err = 0;
        switch (writeFrame(frames[size_t(i)], &err)) {
        case Written:
            emit readyWrite(socketFd);
            break;
        case NoRoom:
            m_pending.enqueue(frames[size_t(i)]);
            m_stallTimer->start();
            waitForRoom(err);
            break;
        case Failed:
            loseFrame(frames[size_t(i)].can_id, QString::fromLocal8Bit(strerror(err)));
            break;
        }
    }
}

void CanTransport::waitForRoom(int err)
{
    m_noRoomErr = err;
    // A full qdisc (ENOBUFS) does not show as "not writable": poll it.
    if (err == ENOBUFS || err == EINTR || !writeNotifier)
        m_retryTimer->start();
    else
        writeNotifier->setEnabled(true);
}

// Writes waiting frames from the head until the queue is empty or the socket is full again. A
// frame without room stays at the head, which keeps the order; one that fails for another reason
// is dropped and reported, so it cannot block those behind it.
void CanTransport::flushPending()
{
    while (!m_pending.isEmpty()) {
        int err = 0;
        const WriteOutcome r = writeFrame(m_pending.head(), &err);
        if (r == Written) {
            // Removed before readyWrite is emitted: a slot that sends at once must find the queue
            // without this frame.
            m_pending.dequeue();
            m_stallTimer->start(); // progress: the time limit counts from here
            emit readyWrite(socketFd);
            continue;
        }
        if (r == NoRoom) {
            waitForRoom(err);
            return;
        }
        const uint id = m_pending.dequeue().can_id;
        loseFrame(id, QString::fromLocal8Bit(strerror(err)));
    }
    m_stallTimer->stop();
    m_retryTimer->stop();
}

// Runs when kStallMs pass without a waiting frame being written. The whole backlog is given up,
// with one loss report per frame, so that senders hear of a dead bus instead of waiting on it.
void CanTransport::giveUpBacklog()
{
    if (m_pending.isEmpty())
        return;
    m_retryTimer->stop();
    if (writeNotifier)
        writeNotifier->setEnabled(false);
    const QString why = (m_noRoomErr == ENOBUFS ? QStringLiteral("no buffer space for %1 ms")
                                                : QStringLiteral("socket not writable for %1 ms"))
                            .arg(kStallMs);
    // Taken out first: frames sent in reaction to the reports go the normal way.
    QQueue<can_frame_t> lost;
    lost.swap(m_pending);
    while (!lost.isEmpty())
        loseFrame(lost.dequeue().can_id, why);
}

// The notifier is switched off before the flush, not after: flushPending may switch it on again
// through waitForRoom, and that must last.
void CanTransport::writeWrapUp(int socket)
{
    Q_UNUSED(socket)
    if (writeNotifier)
        writeNotifier->setEnabled(false);
    flushPending();
}

void CanTransport::readMsgFromSocket(int socket)
{
    // All frames of the read are emitted before any is handled (through
    // socketFramesRead): a handler that turns the event loop finds the frames
    // read later behind them, not ahead.
    if (m_readingSocket) {
        // A slot of a frame turned the event loop: reading now would put the
        // newer frames ahead of the rest of this read and overwrite them.
        // The outer read's end looks at the socket again.
        m_nestedRead = true;
        if (readNotifier)
            readNotifier->setEnabled(false); // no busy loop meanwhile
        return;
    }
    QString error;
    m_readingSocket = true;
    const int frames = drainSocket(socket, &error);
    m_readingSocket = false;
    if (m_nestedRead) {
        m_nestedRead = false;
        if (readNotifier && error.isEmpty())
            readNotifier->setEnabled(true);
    }
    // A failed or closed socket stays readable, so a notifier left on would fire without end. Only
    // a new open() or adopt() brings reading back.
    if (!error.isEmpty() && readNotifier)
        readNotifier->setEnabled(false);
    // The frames came before the failure; a handler may delete this transport.
    QPointer<CanTransport> alive(this);
    if (frames > 0)
        emit socketFramesRead();
    if (alive && !error.isEmpty())
        emit transportError(error);
}

// Frames emitted; *error set when the link failed or was closed.
int CanTransport::drainSocket(int socket, QString *error)
{
    // Up to kReadBatch frames per system call: on a busy bus one call, not
    // one per frame, is what a wake-up costs.
    static const QMetaMethod frameSignal = QMetaMethod::fromSignal(&CanTransport::rcvdCanFrame);
    // Receivers own and delete the CanFrame, so none is allocated when nobody is connected: it
    // would leak.
    const bool wantFrames = isSignalConnected(frameSignal);
    static const QMetaMethod imageSignal = QMetaMethod::fromSignal(&CanTransport::rcvdFrameImage);
    const bool wantImages = isSignalConnected(imageSignal);
    int frames = 0;
    // With no more than kMaxDrain / kReadBatch rounds, each of up to kReadBatch frames, an
    // activation reads at most kMaxDrain. An interrupted call uses up a round too.
    for (int round = 0; round < kMaxDrain / kReadBatch; ++round) {
        // MSG_TRUNC: a packet longer than a frame reports its real length.
        const int got = ::recvmmsg(socket, m_rxMsgs, kReadBatch, MSG_DONTWAIT | MSG_TRUNC, nullptr);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                qWarning() << "CAN read failed on" << portName << strerror(errno);
                *error = QString::fromLocal8Bit(strerror(errno));
            }
            return frames;
        }
        for (int i = 0; i < got; ++i) {
            const ssize_t n = ssize_t(m_rxMsgs[i].msg_len);
            if (n == 0) { // the hub went away
                qWarning() << "CAN link" << portName << "closed by the peer";
                *error = QStringLiteral("closed by peer");
                return frames;
            }
            can_frame_t f;
            if (!CanWire::fromBytes(reinterpret_cast<const char *>(&m_rxFrames[i]), n, &f)) {
                qWarning() << "CAN: dropped a packet of" << n << "bytes (a frame is 16)";
                continue;
            }
            ++frames;
            if (wantImages)
                emit rcvdFrameImage(f);
            if (wantFrames)
                emit rcvdCanFrame(new CanFrame(f.can_id, f.data));
        }
        if (got == 0) { // end of stream
            qWarning() << "CAN link" << portName << "closed by the peer";
            *error = QStringLiteral("closed by peer");
            return frames;
        }
        // A batch that is not full means the socket had no more, which saves a further call just
        // to get EAGAIN.
        if (got < kReadBatch)
            return frames; // drained
    }
    return frames;
}

// Takes 4 bytes of id, high byte first, then 8 data bytes: 00 00 01 23 at the start gives id
// 0x123. CanFrame copies the data, so it does not depend on ba afterwards.
void CanTransport::baToRcvdCanFrame(QByteArray ba)
{
    if (ba.size() != 12) {
        qWarning() << "CAN: frame array of" << ba.size() << "bytes ignored (needs 12)";
        return;
    }
    QDataStream ds(ba);
    ds.setByteOrder(QDataStream::BigEndian);
    quint32 id = 0;
    ds >> id;
    emit rcvdCanFrame(new CanFrame(id, reinterpret_cast<const unsigned char *>(ba.constData() + 4)));
}

// KRT_CAN selects the backend: "unix:/tmp/bus" gives a local bus on "/tmp/bus", the text after the
// 5-character prefix. Unset, empty or unknown values give SocketCAN. The caller gets a transport
// that is not open yet.
CanTransport *CanTransport::createFromEnvironment(QObject *parent)
{
    const QString sel = qEnvironmentVariable("KRT_CAN");
    if (sel.startsWith(QLatin1String("unix:")))
        return new CanLocalBus(sel.mid(5), parent);
    if (!sel.isEmpty())
        qWarning() << "KRT_CAN" << sel << "not understood; using SocketCAN";
    return new CanRawSocket(parent);
}

CanRawSocket::~CanRawSocket() = default;

// Returns a raw CAN socket bound to the one interface called name, or a negative code with the
// reason in setError. Each failure after socket() closes the descriptor, as the caller never gets
// to see it.
int CanRawSocket::openSocket(const QString &name)
{
    const int fd = ::socket(PF_CAN, SOCK_RAW | SOCK_CLOEXEC, CAN_RAW);
    if (fd < 0) {
        setError(QStringLiteral("socket(PF_CAN): ") + QString::fromLocal8Bit(strerror(errno)));
        return OpenSocketFailed;
    }
    struct ifreq ifr;
    std::memset(&ifr, 0, sizeof ifr);
    const QByteArray n = name.toLatin1();
    // The name must leave room for the terminating zero, which the memset above supplies: 15
    // characters fit the 16-byte field.
    if (n.isEmpty() || n.size() >= int(sizeof ifr.ifr_name)) {
        setError(QStringLiteral("bad interface name"));
        ::close(fd);
        return OpenNoInterface;
    }
    std::memcpy(ifr.ifr_name, n.constData(), size_t(n.size()));
    // Index 0 would bind to every CAN interface: refuse it.
    if (::ioctl(fd, SIOCGIFINDEX, &ifr) < 0 || ifr.ifr_ifindex == 0) {
        // The reason is read before close(), which may change errno.
        setError(QStringLiteral("no interface: ") + QString::fromLocal8Bit(strerror(errno)));
        ::close(fd);
        return OpenNoInterface;
    }
    // With loopback off, other sockets on this machine do not see the frames sent here. A failure
    // is logged and the link is used all the same.
    const int loopback = 0;
    if (::setsockopt(fd, SOL_CAN_RAW, CAN_RAW_LOOPBACK, &loopback, sizeof loopback) < 0)
        qWarning() << "CAN: cannot switch loopback off:" << strerror(errno);
    struct sockaddr_can addr;
    std::memset(&addr, 0, sizeof addr);
    addr.can_family = AF_CAN;
    addr.can_ifindex = ifr.ifr_ifindex;
    if (::bind(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) < 0) {
        setError(QStringLiteral("bind: ") + QString::fromLocal8Bit(strerror(errno)));
        ::close(fd);
        return OpenBindFailed;
    }
    return fd;
}

// Connects to the bus at m_path; the port name plays no part. SOCK_SEQPACKET keeps packet
// boundaries, so one send arrives as one 16-byte image, as on a raw CAN socket. A failed connect
// returns OpenBindFailed, like a failed bind in the other backend.
int CanLocalBus::openSocket(const QString &name)
{
    Q_UNUSED(name)
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        setError(QStringLiteral("socket(AF_UNIX): ") + QString::fromLocal8Bit(strerror(errno)));
        return OpenSocketFailed;
    }
    struct sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    const QByteArray p = m_path.toLocal8Bit();
    // As with the interface name, one byte of sun_path stays free for the terminating zero; a
    // longer path is refused rather than cut.
    if (p.isEmpty() || p.size() >= int(sizeof addr.sun_path)) {
        setError(QStringLiteral("bad bus path"));
        ::close(fd);
        return OpenBindFailed;
    }
    std::memcpy(addr.sun_path, p.constData(), size_t(p.size()));
    if (::connect(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) < 0) {
        setError(QStringLiteral("connect ") + m_path + QStringLiteral(": ")
                 + QString::fromLocal8Bit(strerror(errno)));
        ::close(fd);
        return OpenBindFailed;
    }
    return fd;
}
