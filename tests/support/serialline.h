#pragma once
// The board's RS-485 port in tests: opened on a pty as the cabinet opens it,
// and the base class of in-process lines handed to the Modbus master (which
// takes the board's serial-port class on the older board).
#include "krtserialport.h"

#include <QString>

namespace KrtTest {

#if KRT_BOARD_OLDER
using FakeLineBase = QextSerialPort; // never opened as a tty: QIODevice::open
#else
using FakeLineBase = QIODevice;
#endif

// ModbusSerialPort::open on a pty; what a pty lacks (RS-485 mode, modem
// lines) is expected and its log line ignored.
bool openSerialLine(KrtSerialPort &port, const QString &device);

// The line as the port holds it, e.g. "115200 8N1 noflow".
QString serialLineText(const KrtSerialPort &port);

} // namespace KrtTest
