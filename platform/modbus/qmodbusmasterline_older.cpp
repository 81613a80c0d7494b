// The master's tie to the older board's line: a QextSerialPort, and the low
// queue's stopwatch read as time of day, so a clock change moves it.
#include "qmodbusmaster.h"
#include "krtclock.h"
#include "qextserialport.h"

#include <QBuffer>

#include <ctime>
#include <limits>

namespace {
constexpr int DayMs = 24 * 60 * 60 * 1000;

// Local time of day as Qt 5's local QDateTime gives it (localtime_r after
// tzset), read at every queue choice, about 60 times a second here. Qt 5
// calls tzset, a stat of "/etc/localtime", for each conversion: the zone and
// the conversion are done once a wall-clock second instead, so a changed zone
// is noticed within that second.
int timeOfDayMs()
{
    static qint64 convertedSecs = std::numeric_limits<qint64>::min();
    static int secondStartMs = 0; // local time of day at the start of that second
    const qint64 wall = KrtClock::instance()->wallMs();
    const qint64 secs = wall >= 0 ? wall / 1000 : (wall - 999) / 1000;
    if (secs != convertedSecs) {
        tzset();
        const time_t t = time_t(secs);
        tm local{};
        secondStartMs = localtime_r(&t, &local)
            ? ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000
            : int((((secs * 1000) % DayMs) + DayMs) % DayMs);
        convertedSecs = secs;
    }
    return secondStartMs + int(wall - secs * 1000);
}
} // namespace

QModbusMaster::QModbusMaster(QextSerialPort *port, QObject *parent)
    : Qz7StateMachine(parent),
      m_port(port ? static_cast<QIODevice *>(port) : new QBuffer(this)),
      m_serial(port),
      m_request(ModbusFrames::MaxAdu, '\0'),
      m_reply(ModbusFrames::MaxAdu, '\0'),
      m_replyTimer(nullptr),
      m_finalDelayTimer(nullptr)
{
    if (m_serial) {
        m_serial->setFlowControl(QextSerialPort::FLOW_OFF);
        m_serial->setStopBits(QextSerialPort::STOP_1);
        m_serial->setParity(QextSerialPort::PAR_NONE);
    }
    m_replyTimer = new QModbusTimer(QStringLiteral("reply timer"), this);
    m_finalDelayTimer = new QModbusTimer(QStringLiteral("final delay timer"), this, true);
    buildMachine();
    connect(this, &QModbusMaster::dequeuePollRequest, this, &QModbusMaster::inThreadDequeuePollRequest,
            Qt::QueuedConnection);
}

int QModbusMaster::baudRate() const { return m_serial ? int(m_serial->baudRate()) : m_baud; }

void QModbusMaster::drainPort(bool lineRead)
{
    // After a pause the event loop has read all the line brought (the read
    // notifier stays on), so no flush of the driver's queue; a byte that came
    // in the last microseconds fails the reply check like line noise. An
    // exchange cut short (a time-out, a retry) may well leave late bytes.
    if (!lineRead && m_serial && m_serial->isOpen())
        m_serial->clearInput();
    if (m_port->isOpen() && m_port->bytesAvailable() > 0)
        m_rxBytes += quint64(m_port->readAll().size());
}

void QModbusMaster::writeFrame(const char *data, int length)
{
    m_port->write(data, length); // QextSerialPort writes at once, buffering only what the line refuses
}

qint64 QModbusMaster::lowWaitElapsedMs()
{
    // Started by the first choice: a stopwatch that stayed unstarted while
    // high requests keep coming would starve the low queue.
    if (m_lowWaitTod < 0) {
        restartLowWait();
        return 0;
    }
    int d = timeOfDayMs() - m_lowWaitTod;
    if (d < 0)
        d += DayMs;
    return d;
}

void QModbusMaster::restartLowWait() { m_lowWaitTod = timeOfDayMs(); }
