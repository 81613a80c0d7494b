// The new board's worker reads no board registers: the I/O-board manager
// decodes them from its zone monitor.
#include "krterrorcontroller.h"

void KrtErrorController::prepareBoardSm(QState *enabled) { Q_UNUSED(enabled) }
