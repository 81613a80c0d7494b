#include "modbusserialport.h"

#include <QDebug>
#include <QSerialPort>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>
#include <cstdint>

namespace {
// Linux ABI of the RS-485 ioctl (linux/serial.h, asm-generic/ioctls.h).
constexpr unsigned long KrtTiocsRs485 = 0x542F;
constexpr uint32_t KrtRs485Enabled = 1u << 0;
constexpr uint32_t KrtRs485RtsOnSend = 1u << 1;
struct KrtSerialRs485
{
    uint32_t flags;
    uint32_t delayRtsBeforeSend;
    uint32_t delayRtsAfterSend;
    uint32_t padding[5];
};
} // namespace

namespace ModbusSerialPort {

QString devicePath()
{
    const QString env = qEnvironmentVariable("KRT_SERIAL_DEVICE");
    return env.isEmpty() ? QStringLiteral("/dev/ttySTM2") : env;
}

bool enableRs485(int fd)
{
    KrtSerialRs485 rs {};
    rs.flags = KrtRs485Enabled | KrtRs485RtsOnSend;
    if (::ioctl(fd, KrtTiocsRs485, &rs) < 0) {
        qWarning() << "RS458 serial port enable failed" << std::strerror(errno);
        return false;
    }
    return true;
}

bool open(QSerialPort *port, const QString &device)
{
    port->setPortName(device);
    if (!port->open(QIODevice::ReadWrite)) {
        qWarning() << "Modbus serial port" << device << "could not be opened:" << port->errorString();
        return false;
    }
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
