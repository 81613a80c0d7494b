#pragma once
#include "krtboard.h"

#include <QString>

// The RS-485 line of the cabinet: device path, 115200 8N1, and the kernel's
// RS-485 direction control where the driver has it.
namespace ModbusSerialPort {

// KRT_SERIAL_DEVICE when set, else the board's UART.
QString devicePath();

#if KRT_BOARD_OLDER
// Opens the port and applies the older board's line: 115200 8N1, no flow
// control, RTS on, DTR off, text mode off, read time-out 20 ms. No RS-485
// call. Returns false, with nothing applied, when it does not open.
bool open(QextSerialPort *port, const QString &device = devicePath());
#else
// Opens and configures the port. A driver without RS-485 mode (a pty, a USB
// adapter) is logged and the port is used as it is. Returns false only when
// the device cannot be opened or configured.
bool open(QSerialPort *port, const QString &device = devicePath());
#endif

// Drops what the driver holds of the input (bytes already read stay).
void dropDriverInput(KrtSerialPort *port);

// Turns on the kernel's RS-485 mode (RTS high while sending) on an open tty
// (modbusrs485.cpp).
bool enableRs485(int fd);

} // namespace ModbusSerialPort
