#pragma once
// What the updater's start-up does differently on each board: the serial
// port to the I/O and NFC boards, and the options only one board has.
#include "krtboard.h"

class Updater;
struct UpdaterOptions;

namespace UpdaterPort {
// Creates the port "SerialPort" on the board's device, opens and configures
// it; a port that does not open is returned all the same (logged).
KrtSerialPort *open(const UpdaterOptions &opt);
// At the end of the program.
void release(KrtSerialPort *port);
// The board's own options, once the updater exists.
void applyOptions(Updater *upd, const UpdaterOptions &opt);
} // namespace UpdaterPort
