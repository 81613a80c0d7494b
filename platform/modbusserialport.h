#pragma once
#include <QString>

class QSerialPort;

// The RS-485 line of the cabinet: device path, 115200 8N1, and the kernel's
// RS-485 direction control where the driver has it.
namespace ModbusSerialPort {

// KRT_SERIAL_DEVICE when set, else the board's UART.
QString devicePath();

// Opens and configures the port. A driver without RS-485 mode (a pty, a USB
// adapter) is logged and the port is used as it is. Returns false only when
// the device cannot be opened or configured.
bool open(QSerialPort *port, const QString &device = devicePath());

// Turns on the kernel's RS-485 mode (RTS high while sending) on an open tty.
bool enableRs485(int fd);

} // namespace ModbusSerialPort
