// The older board: the settings object restarts the link through ifupdown
// with its own back-off; the supervisor only reports what it finds.
#include "wifimonitor.h"

bool WifiMonitor::repairsLink() { return false; }
