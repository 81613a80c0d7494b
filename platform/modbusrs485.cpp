/*
 * Asks the Linux serial driver for RS-485 mode and logs a refusal.
 */
#include "modbusserialport.h"

#include <QDebug>

#include <cerrno>
#include <cstring>
#include <linux/serial.h>
#include <sys/ioctl.h>

namespace ModbusSerialPort {

bool enableRs485(int fd)
{
    struct serial_rs485 rs;
    // Zeroing also leaves both RTS delays at 0 ms.
    std::memset(&rs, 0, sizeof rs);
    rs.flags = SER_RS485_ENABLED | SER_RS485_RTS_ON_SEND;
    if (::ioctl(fd, TIOCSRS485, &rs) < 0) {
        qWarning() << "RS458 serial port enable failed" << std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace ModbusSerialPort
