#include "modbusfakeslave.h"

// A request with a bad CRC is dropped without a word.
void ModbusFakeSlave::logFailedCrc(const uint8_t *, int) {}
