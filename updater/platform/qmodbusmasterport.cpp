// This board's master leaves the line as the opener set it.
#include "qmodbusmaster.h"

void QModbusMaster::lineSettings() {}
void QModbusMaster::relaySignals() {}
