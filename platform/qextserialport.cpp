/*
 * Drives a POSIX tty as a Qt device with non-blocking reads and writes, and opens it again by
 * itself after the line is lost. Input passes through fillInput into m_in, from which readData
 * serves the caller; output waits in m_out until flushOutput has written it. On a loss peerGone
 * drops the descriptor but leaves the QIODevice open, and the timer calls reopen until
 * openDescriptor succeeds. Until then m_fd is -1 and setters only store their values, which the
 * next descriptor receives.
 */
#include "qextserialport.h"
#include "krtclock.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

speed_t speedOf(QextSerialPort::BaudRateType rate)
{
    switch (rate) {
    case QextSerialPort::BAUD1200: return B1200;
    case QextSerialPort::BAUD2400: return B2400;
    case QextSerialPort::BAUD4800: return B4800;
    case QextSerialPort::BAUD9600: return B9600;
    case QextSerialPort::BAUD19200: return B19200;
    case QextSerialPort::BAUD38400: return B38400;
    case QextSerialPort::BAUD57600: return B57600;
    case QextSerialPort::BAUD115200: return B115200;
    case QextSerialPort::BAUD230400: return B230400;
    }
    return B9600;
}

QextSerialPort::BaudRateType rateOf(speed_t s)
{
    switch (s) {
    case B1200: return QextSerialPort::BAUD1200;
    case B2400: return QextSerialPort::BAUD2400;
    case B4800: return QextSerialPort::BAUD4800;
    case B19200: return QextSerialPort::BAUD19200;
    case B38400: return QextSerialPort::BAUD38400;
    case B57600: return QextSerialPort::BAUD57600;
    case B115200: return QextSerialPort::BAUD115200;
    case B230400: return QextSerialPort::BAUD230400;
    // Covers B9600 itself and also speeds that have no enum value here.
    default: return QextSerialPort::BAUD9600;
    }
}

} // namespace

QextSerialPort::QextSerialPort(const QString &name, QueryMode mode, QObject *parent)
    : QIODevice(parent), m_name(name), m_mode(mode), m_reopenTimer(new KrtTimer(this))
{
    // Single shot, because reopen starts it again itself with a new wait after each failure.
    m_reopenTimer->setSingleShot(true);
    connect(m_reopenTimer, &KrtTimer::timeout, this, &QextSerialPort::reopen);
}

QextSerialPort::~QextSerialPort() { close(); }

bool QextSerialPort::open(OpenMode mode)
{
    // Also true while the line is lost, since the QIODevice stays open then; the mode passed in is
    // ignored.
    if (isOpen())
        return true;
    if (!openDescriptor(mode))
        return false;
    // Unbuffered because m_in is the buffer already; a second one in QIODevice would hold bytes
    // that clearInput does not reach.
    QIODevice::open(mode | Unbuffered);
    return true;
}

bool QextSerialPort::openDescriptor(OpenMode mode)
{
    // O_NOCTTY keeps the tty from becoming the controlling terminal, O_NONBLOCK makes an empty or
    // full line answer EAGAIN, and O_CLOEXEC keeps the descriptor out of programs started later.
    int flags = O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    // ReadWrite is two bits, so a plain & would also hold for ReadOnly or WriteOnly alone.
    if ((mode & ReadWrite) == ReadWrite)
        flags |= O_RDWR;
    else if (mode & WriteOnly)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    const QByteArray path = m_name.toLocal8Bit();
    const int fd = ::open(path.constData(), flags);
    if (fd < 0) {
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // applyLine works on m_fd, so it is set before the call and taken back on failure.
    m_fd = fd;
    if (!applyLine()) {
        // errno is read before ::close, which may overwrite it.
        setErrorString(QString::fromLocal8Bit(std::strerror(errno)));
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    // Only modem lines the caller has set are touched. A failure does not fail the open, as a pty
    // has no such lines.
    if (m_rtsSet)
        applyModemLine(TIOCM_RTS, m_rts);
    if (m_dtrSet)
        applyModemLine(TIOCM_DTR, m_dtr);
    // Bytes that peerGone kept stay readable only until this point.
    m_in.clear();
    m_out.clear();
    // In Polling mode there is no read notifier; readData fetches from the line itself.
    if (m_mode == EventDriven && (mode & ReadOnly)) {
        m_readNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_readNotifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
    }
    m_writeNotifier = new QSocketNotifier(m_fd, QSocketNotifier::Write, this);
    // An idle line nearly always has room, so an enabled notifier would fire without end;
    // flushOutput enables it only while bytes are left over.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, [this] { onWritable(); });
    return true;
}

void QextSerialPort::close()
{
    // Stopped first, so that a port closed during a loss is not opened again.
    m_reopenTimer->stop();
    if (isOpen())
        QIODevice::close(); // aboutToClose() while the line is still there
    dropDescriptor();
    m_in.clear();
    m_out.clear();
}

void QextSerialPort::dropDescriptor()
{
    if (m_fd < 0)
        return;
    // Possibly inside a notifier's own signal: disabled now, deleted later.
    for (QSocketNotifier *n : {m_readNotifier, m_writeNotifier}) {
        if (n) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
    // The objects live on until the event loop deletes them; the null pointers keep flushOutput
    // from using them.
    m_readNotifier = nullptr;
    m_writeNotifier = nullptr;
    ::close(m_fd);
    m_fd = -1;
}

// The device comes back by its name (a new tty, a peer's new pty behind the
// same link); each failure doubles the wait up to the cap.
void QextSerialPort::reopen()
{
    // The port may have been closed, or have a line again, since the timer was started.
    if (!isOpen() || m_fd >= 0)
        return;
    ++m_reopenTries;
    if (openDescriptor(openMode() & ~Unbuffered)) {
        qInfo().noquote() << "serial port" << m_name << "open again, attempt" << m_reopenTries;
        m_reopenWait.reset();
        m_reopenTries = 0;
        emit lineRestored();
        return;
    }
    m_reopenWait.grow();
    if (m_reopenTries == 1) // one line per loss, not one per attempt
        qInfo().noquote() << "serial port" << m_name << "not back yet (" + errorString() + "); trying again, at most every"
                          << ReopenCapMs << "ms";
    m_reopenTimer->start(int(m_reopenWait.wait()));
}

// Raw 8-bit line: no echo, no line editing, no translation of CR/NL, no
// signals from the line; reads return what is there.
bool QextSerialPort::applyLine()
{
    // Counts as success: the values are in the members, and openDescriptor applies them later.
    if (m_fd < 0)
        return true;
    termios t {};
    if (::tcgetattr(m_fd, &t) != 0)
        return false;
    ::cfmakeraw(&t);
    // CREAD turns the receiver on; CLOCAL ignores the carrier signal, which a plain serial line
    // may not have.
    t.c_cflag |= CREAD | CLOCAL;
    // CS5 to CS8 share the CSIZE field, and parity, stop bits and flow control may be left over
    // from an earlier user of the tty, so all are cleared before the chosen ones are set.
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    switch (m_dataBits) {
    case DATA_5: t.c_cflag |= CS5; break;
    case DATA_6: t.c_cflag |= CS6; break;
    case DATA_7: t.c_cflag |= CS7; break;
    case DATA_8: t.c_cflag |= CS8; break;
    }
    if (m_parity == PAR_EVEN)
        t.c_cflag |= PARENB;
    else if (m_parity == PAR_ODD)
        t.c_cflag |= PARENB | PARODD;
    if (m_stopBits == STOP_2)
        t.c_cflag |= CSTOPB;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    if (m_flow == FLOW_HARDWARE)
        t.c_cflag |= CRTSCTS;
    else if (m_flow == FLOW_XONXOFF)
        t.c_iflag |= IXON | IXOFF;
    // VMIN 1: an empty line reads as EAGAIN (non-blocking), so a read of 0
    // bytes means the peer hung up.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, speedOf(m_baud));
    ::cfsetospeed(&t, speedOf(m_baud));
    // tcsetattr succeeds if it could make any of the changes; lineSettings shows what the driver
    // really took.
    return ::tcsetattr(m_fd, TCSANOW, &t) == 0;
}

bool QextSerialPort::lineSettings(BaudRateType &rate, DataBitsType &bits, ParityType &parity, StopBitsType &stop,
                                  FlowType &flow) const
{
    // Asks the driver instead of the members; on false the caller's variables stay untouched.
    termios t {};
    if (m_fd < 0 || ::tcgetattr(m_fd, &t) != 0)
        return false;
    rate = rateOf(::cfgetospeed(&t));
    switch (t.c_cflag & CSIZE) {
    case CS5: bits = DATA_5; break;
    case CS6: bits = DATA_6; break;
    case CS7: bits = DATA_7; break;
    default: bits = DATA_8; break;
    }
    parity = !(t.c_cflag & PARENB) ? PAR_NONE : (t.c_cflag & PARODD) ? PAR_ODD : PAR_EVEN;
    stop = (t.c_cflag & CSTOPB) ? STOP_2 : STOP_1;
    flow = (t.c_cflag & CRTSCTS) ? FLOW_HARDWARE : (t.c_iflag & IXON) ? FLOW_XONXOFF : FLOW_OFF;
    return true;
}

bool QextSerialPort::setBaudRate(BaudRateType rate)
{
    m_baud = rate;
    return applyLine();
}

bool QextSerialPort::setDataBits(DataBitsType bits)
{
    m_dataBits = bits;
    return applyLine();
}

bool QextSerialPort::setParity(ParityType parity)
{
    m_parity = parity;
    return applyLine();
}

bool QextSerialPort::setStopBits(StopBitsType bits)
{
    m_stopBits = bits;
    return applyLine();
}

bool QextSerialPort::setFlowControl(FlowType flow)
{
    m_flow = flow;
    return applyLine();
}

bool QextSerialPort::applyModemLine(int bit, bool on)
{
    if (m_fd < 0)
        return true;
    // These requests set or clear just the given bit, so RTS and DTR do not disturb each other.
    if (::ioctl(m_fd, on ? TIOCMBIS : TIOCMBIC, &bit) == 0)
        return true;
    // Logged once per object, or each reopening would repeat it.
    if (!m_modemLogged) {
        m_modemLogged = true;
        qWarning().noquote() << "serial port" << m_name << "has no modem lines:" << std::strerror(errno);
    }
    return false;
}

bool QextSerialPort::setRts(bool on)
{
    m_rts = on;
    // Marks the value as asked for, so that a new descriptor gets it too.
    m_rtsSet = true;
    return applyModemLine(TIOCM_RTS, on);
}

bool QextSerialPort::setDtr(bool on)
{
    m_dtr = on;
    m_dtrSet = true;
    return applyModemLine(TIOCM_DTR, on);
}

// The base class adds bytes it holds itself, such as those put back with ungetChar.
qint64 QextSerialPort::bytesAvailable() const { return m_in.size() + QIODevice::bytesAvailable(); }

// Reads everything the line holds. False when the peer is gone (the port is
// then closed).
bool QextSerialPort::fillInput()
{
    char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0) {
            m_in.append(buf, int(n));
            continue;
        }
        if (n == 0) {
            peerGone(QStringLiteral("end of input"));
            return false;
        }
        // A signal interrupted the read before any data came; the line is still good.
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return true;
        peerGone(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
}

void QextSerialPort::onReadable()
{
    const int before = m_in.size();
    const bool alive = fillInput();
    // Sizes are compared because data may arrive together with the hang-up: it is announced first,
    // then the end of the channel.
    if (m_in.size() > before)
        emit readyRead();
    if (!alive)
        emit readChannelFinished();
}

void QextSerialPort::peerGone(const QString &why)
{
    setErrorString(why);
    const QByteArray keep = m_in; // what arrived before the end can still be read
    dropDescriptor();
    // Unsent output goes with the line, so the rest of a half-sent frame does not come out on the
    // next one.
    m_out.clear();
    m_in = keep;
    m_reopenWait.reset();
    m_reopenTries = 0;
    qWarning().noquote() << "serial port" << m_name << "lost its line (" + why + "); opening it again in"
                         << m_reopenWait.wait() << "ms";
    m_reopenTimer->start(int(m_reopenWait.wait()));
}

qint64 QextSerialPort::readData(char *data, qint64 maxSize)
{
    // While the line is lost this is skipped, and only bytes already in m_in are handed out.
    if (m_fd >= 0 && m_mode == Polling && !fillInput())
        emit readChannelFinished();
    const qint64 n = qMin<qint64>(maxSize, m_in.size());
    std::memcpy(data, m_in.constData(), size_t(n));
    m_in.remove(0, int(n));
    // 0 rather than -1 when nothing is there: an empty line is no error.
    return n;
}

qint64 QextSerialPort::writeData(const char *data, qint64 size)
{
    // Refused during a loss, although the device still counts as open.
    if (m_fd < 0)
        return -1;
    m_out.append(data, int(size));
    // Tries to send at once; what the driver does not take stays in m_out for the write notifier.
    flushOutput();
    return size;
}

void QextSerialPort::flushOutput()
{
    // m_fd is tested on each round because a receiver of bytesWritten may close the port.
    while (!m_out.isEmpty() && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, m_out.constData(), size_t(m_out.size()));
        if (n > 0) {
            // The driver may take only a part: if it accepts 100 of 256 bytes, 156 stay for the
            // next round.
            m_out.remove(0, int(n));
            emit bytesWritten(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        peerGone(QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Null here when a receiver closed the port during the loop.
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_out.isEmpty());
}

void QextSerialPort::onWritable() { flushOutput(); }

bool QextSerialPort::flush()
{
    // A single attempt without waiting; false means bytes are still queued.
    flushOutput();
    return m_out.isEmpty();
}

void QextSerialPort::clearInput()
{
    // Old input sits in two places, m_in and the kernel's queue; clearing only one would let stale
    // bytes through.
    m_in.clear();
    if (m_fd >= 0)
        ::tcflush(m_fd, TCIFLUSH);
}

bool QextSerialPort::waitForReadyRead(int msecs)
{
    if (m_fd < 0)
        return false;
    pollfd p {m_fd, POLLIN, 0};
    int r;
    do {
        // After a signal the wait starts over with the full msecs; a negative value waits without
        // limit.
        r = ::poll(&p, 1, msecs);
    } while (r < 0 && errno == EINTR);
    if (r <= 0)
        return false;
    const int before = m_in.size();
    const bool alive = fillInput();
    // Taken before the signals, since a receiver of readyRead may empty m_in. A hang-up without
    // data also ends the poll and gives false.
    const bool got = m_in.size() > before;
    if (got)
        emit readyRead();
    if (!alive)
        emit readChannelFinished();
    return got;
}

bool QextSerialPort::waitForBytesWritten(int msecs)
{
    if (m_fd < 0 || m_out.isEmpty())
        return false;
    pollfd p {m_fd, POLLOUT, 0};
    if (::poll(&p, 1, msecs) <= 0)
        return false;
    flushOutput();
    // True means the line had room; part of m_out may still be waiting.
    return true;
}
