// The master's tie to the new board's line: a Qt serial port (or any
// QIODevice), and the low queue's stopwatch on the monotonic clock.
#include "qmodbusmaster.h"
#include "krtclock.h"

#include <QBuffer>
#include <QSerialPort>

#include <cerrno>
#include <unistd.h>

QModbusMaster::QModbusMaster(QIODevice *port, QObject *parent)
    : Qz7StateMachine(parent),
      m_port(port ? port : new QBuffer(this)),
      m_serial(qobject_cast<QSerialPort *>(port)),
      m_request(ModbusFrames::MaxAdu, '\0'),
      m_reply(ModbusFrames::MaxAdu, '\0'),
      m_replyTimer(new QModbusTimer(QStringLiteral("reply timer"), this)),
      m_finalDelayTimer(new QModbusTimer(QStringLiteral("final delay timer"), this, true))
{
    buildMachine();
}

int QModbusMaster::baudRate() const
{
    if (m_serial && m_serial->baudRate() > 0)
        return m_serial->baudRate();
    return m_baud;
}

void QModbusMaster::drainPort(bool lineRead)
{
    // After a pause the event loop has read all the line brought (the read
    // notifier stays on), so no flush of the driver's queue; a byte that came
    // in the last microseconds fails the reply check like line noise. An
    // exchange cut short (a time-out, a retry) may well leave late bytes.
    if (!lineRead && m_serial && m_serial->isOpen())
        m_serial->clear(QSerialPort::Input);
    if (m_port->isOpen() && m_port->bytesAvailable() > 0)
        m_rxBytes += quint64(m_port->readAll().size());
}

void QModbusMaster::writeFrame(const char *data, int length)
{
    // Straight onto the descriptor while the port buffers nothing: through
    // QSerialPort every request would switch its write notifier on and off,
    // two more event-loop rounds per transaction.
    if (m_serial && m_serial->isOpen() && m_serial->bytesToWrite() == 0 && m_serial->handle() >= 0) {
        ssize_t n;
        do {
            n = ::write(int(m_serial->handle()), data, size_t(length));
        } while (n < 0 && errno == EINTR);
        if (n == length)
            return;
        if (n > 0) {
            data += n;
            length -= int(n);
        }
        // A full line buffer or an error: the port takes the rest and reports
        // what goes wrong.
    }
    m_port->write(data, length);
    if (m_serial)
        m_serial->flush(); // out now rather than on the next loop pass
}

qint64 QModbusMaster::lowWaitElapsedMs()
{
    const qint64 now = KrtClock::instance()->monotonicMs();
    if (m_lowWaitStart < 0)
        m_lowWaitStart = now; // the first choice starts the starvation clock
    return now - m_lowWaitStart;
}

void QModbusMaster::restartLowWait() { m_lowWaitStart = KrtClock::instance()->monotonicMs(); }
