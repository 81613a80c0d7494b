/*
 * Chooses the serial device and prepares a QSerialPort on it. A line setting that fails closes the
 * port again, while a failed RS-485 call leaves it open.
 */
#include "modbusserialport.h"

#include <QDebug>
#include <QSerialPort>
#include <QtGlobal>

namespace ModbusSerialPort {

QString devicePath()
{
    const QString env = qEnvironmentVariable("KRT_SERIAL_DEVICE");
    // A variable that is set but empty counts as unset.
    return env.isEmpty() ? QString::fromLatin1(KrtBoard::SerialDevice) : env;
}

void dropDriverInput(QSerialPort *port) { port->clear(QSerialPort::Input); }

bool open(QSerialPort *port, const QString &device)
{
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite)) {
        qWarning() << "Modbus serial port" << device << "could not be opened:" << port->errorString();
        return false;
    }
    // The chain stops at the first setter that fails, so the error logged below belongs to that
    // one.
    const bool ok = port->setBaudRate(QSerialPort::Baud115200) && port->setDataBits(QSerialPort::Data8)
                    && port->setParity(QSerialPort::NoParity) && port->setStopBits(QSerialPort::OneStop)
                    && port->setFlowControl(QSerialPort::NoFlowControl);
    if (!ok) {
        qWarning() << "Modbus serial port" << device << "could not be configured:" << port->errorString();
        port->close();
        return false;
    }
    enableRs485(int(port->handle()));
    return true;
}

} // namespace ModbusSerialPort
