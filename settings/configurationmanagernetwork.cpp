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
    readBackDevice(NETWORK_MODE_WIFI, [this]() {
        if (m_wifiEnabled && get_wifiIpAddr().isEmpty()) {
            if (++m_noWifiAddressChecks > 2)
                emit requestReconfigureNetworkDevices();
        } else {
            m_noWifiAddressChecks = 0;
        }
    });
}
