#pragma once
// What differs between the two display boards and is fixed when the program
// is built (KRT_BOARD_OLDER from CMake's KRT_BOARD).
#include <QtGlobal>

#ifndef KRT_BOARD_OLDER
#error "KRT_BOARD_OLDER must be defined by the build"
#endif

class QSerialPort;
class QextSerialPort;

namespace KrtBoard {
#if KRT_BOARD_OLDER
constexpr bool Older = true;
// The RS-485 line of the I/O board and the NFC readers.
constexpr const char *SerialDevice = "/dev/ttyO1";
// The user interface's software part number.
constexpr const char *UiPartNumber = "UX-7139";
// The board code a display answers the roll call with ("I4", 0x4934).
constexpr char BoardCode[2] = {'I', '4'};
// Reply time-out of a Modbus poll whose owner sets none.
constexpr int PollTimeoutMs = 1000;
// A display that is not the primary display opens a second, idle port on the
// RS-485 line.
constexpr bool OtherDisplaysOpenLine = false;
// "-idConnectorN" gives the orientation id (the board has no id reader).
constexpr bool IdConnectorSetsOrientation = true;
// The factory-test server runs on a display that is not configured as well.
constexpr bool EolOnUnconfiguredDisplay = false;
// I/O-board polls: the zone monitor carries no error registers, which the
// error controller reads itself.
constexpr int ZoneMonitorRegisters = 21;
constexpr bool ErrorControllerPollsIoBoard = true;
constexpr int IosGenStatusRetries = 0;
constexpr int TagInfoRetries = 3;
// A tag read asks only for the channels the cabinet uses.
constexpr bool TagReadFitsTrays = true;
// Time-server query slots within an open window, and the give-up line.
constexpr int NtpSlotSecs = 10;
constexpr bool NtpGiveUpLogged = false;
// A tray record from the other display is also announced by signal.
constexpr bool LinkHoldingSignals = true;
// A critical record of the framework is logged and the program goes on.
constexpr bool CriticalEndsProgram = false;
#else
constexpr bool Older = false;
constexpr const char *SerialDevice = "/dev/ttySTM2";
constexpr const char *UiPartNumber = "A7-8265";
constexpr char BoardCode[2] = {'A', '7'}; // 0x4137
constexpr int PollTimeoutMs = 200;
constexpr bool OtherDisplaysOpenLine = true;
constexpr bool IdConnectorSetsOrientation = false;
constexpr bool EolOnUnconfiguredDisplay = true;
constexpr int ZoneMonitorRegisters = 51;
constexpr bool ErrorControllerPollsIoBoard = false;
constexpr int IosGenStatusRetries = 3;
constexpr int TagInfoRetries = 1;
constexpr bool TagReadFitsTrays = false;
constexpr int NtpSlotSecs = 30;
constexpr bool NtpGiveUpLogged = true;
constexpr bool LinkHoldingSignals = false;
constexpr bool CriticalEndsProgram = true;
#endif
} // namespace KrtBoard

// The serial-port class of the board's RS-485 line.
#if KRT_BOARD_OLDER
using KrtSerialPort = QextSerialPort;
#else
using KrtSerialPort = QSerialPort;
#endif
