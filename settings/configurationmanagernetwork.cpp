// Applying and supervising the network settings on the new board: the work
// goes to the NetworkManager side by signals.
#include "configurationmanager.h"

void ConfigurationManager::reconfigureNetworkDevices() { emit requestReconfigureNetworkDevices(); }
void ConfigurationManager::resetartWifiNetwork() { emit requestReconfigureNetworkDevices(); }
void ConfigurationManager::scanWifi() { emit requestNmScanWifi(); }

void ConfigurationManager::reLoadNetworkDeviceConfig()
{
    if (m_readBackRunning)
        return; // a stalled "route" is still within its time-out
    // A link without an address is repaired by the Wi-Fi supervisor with its
    // back-off; applying the profile again on every check cut it off for good.
    readBackDevice(NETWORK_MODE_WIFI, nullptr);
}
