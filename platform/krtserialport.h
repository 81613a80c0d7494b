#pragma once
// The full declaration of the board's serial-port class (KrtSerialPort).
#include "krtboard.h"

#if KRT_BOARD_OLDER
#include "qextserialport.h"
#else
#include <QSerialPort>
#endif
