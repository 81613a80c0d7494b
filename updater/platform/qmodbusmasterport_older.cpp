// The older board's master sets the framing once more itself (baud rate and
// data bits stay the opener's), and relays each dequeue request through the
// event loop of its thread.
#include "qextserialport.h"
#include "qmodbusmaster.h"

void QModbusMaster::lineSettings()
{
    if (!m_serial)
        return;
    m_serial->setFlowControl(QextSerialPort::FLOW_OFF);
    m_serial->setStopBits(QextSerialPort::STOP_1);
    m_serial->setParity(QextSerialPort::PAR_NONE);
}

void QModbusMaster::relaySignals()
{
    connect(this, &QModbusMaster::dequeuePollRequest, this, &QModbusMaster::inThreadDequeuePollRequest,
            Qt::QueuedConnection);
}
