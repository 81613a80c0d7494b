/*
 * Chooses the serial device and sets up a QextSerialPort on it for the older board.
 */
#include "modbusserialport.h"
#include "qextserialport.h"

#include <QtGlobal>

namespace ModbusSerialPort {

QString devicePath()
{
    const QString env = qEnvironmentVariable("KRT_SERIAL_DEVICE");
    return env.isEmpty() ? QString::fromLatin1(KrtBoard::SerialDevice) : env;
}

bool open(QextSerialPort *port, const QString &device)
{
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite))
        return false;
    // The port stores the line and modem settings and applies them again when it reopens after a
    // loss. Their results are not looked at: true means only that the device opened.
    port->setBaudRate(QextSerialPort::BAUD115200);
    port->setParity(QextSerialPort::PAR_NONE);
    port->setDataBits(QextSerialPort::DATA_8);
    port->setStopBits(QextSerialPort::STOP_1);
    port->setFlowControl(QextSerialPort::FLOW_OFF);
    port->setRts(true);
    port->setDtr(false);
    port->setTextModeEnabled(false);
    port->setTimeout(20);
    return true;
}

void dropDriverInput(QextSerialPort *port) { port->clearInput(); }

} // namespace ModbusSerialPort
