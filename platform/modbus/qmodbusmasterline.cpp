// The master's tie to the new board's line: a Qt serial port (or any
// QIODevice), and the low queue's stopwatch on the monotonic clock.
#include "qmodbusmaster.h"
#include "krtclock.h"

#include <QBuffer>
#include <QSerialPort>

QModbusMaster::QModbusMaster(QIODevice *port, QObject *parent)
    : Qz7StateMachine(parent),
      m_port(port ? port : new QBuffer(this)),
      m_serial(qobject_cast<QSerialPort *>(port)),
      m_request(ModbusFrames::MaxAdu, '\0'),
      m_reply(ModbusFrames::MaxAdu, '\0'),
      m_replyTimer(new QModbusTimer(QStringLiteral("reply timer"), this)),
      m_finalDelayTimer(new QModbusTimer(QStringLiteral("final delay timer"), this))
{
    buildMachine();
}

int QModbusMaster::baudRate() const
{
    if (m_serial && m_serial->baudRate() > 0)
        return m_serial->baudRate();
    return m_baud;
}

void QModbusMaster::drainPort()
{
    if (m_serial && m_serial->isOpen())
        m_serial->clear(QSerialPort::Input);
    if (m_port->isOpen() && m_port->bytesAvailable() > 0)
        m_rxBytes += quint64(m_port->readAll().size());
}

qint64 QModbusMaster::lowWaitElapsedMs()
{
    const qint64 now = KrtClock::instance()->monotonicMs();
    if (m_lowWaitStart < 0)
        m_lowWaitStart = now; // the first choice starts the starvation clock
    return now - m_lowWaitStart;
}

void QModbusMaster::restartLowWait() { m_lowWaitStart = KrtClock::instance()->monotonicMs(); }
