// The new board: the supervisor runs the restart steps itself.
#include "wifimonitor.h"

bool WifiMonitor::repairsLink() { return true; }
