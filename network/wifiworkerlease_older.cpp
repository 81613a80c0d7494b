// On the older board ifupdown's udhcpc holds the Wi-Fi lease: a second
// DHCP client on wlan0 would fight it, so nothing runs here.
#include "wifiworker.h"

void WifiWorker::renewLease() {}
