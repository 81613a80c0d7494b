// Applying and supervising the network settings on the new board: the work
// goes to the NetworkManager side by signals.
#include "configurationmanager.h"
#include "krtclock.h"

#include <QDebug>

namespace {
// Checks without an address before the stored profile is applied again.
constexpr int kChecksBeforeReapply = 3;
} // namespace

void ConfigurationManager::reconfigureNetworkDevices() { emit requestReconfigureNetworkDevices(); }
void ConfigurationManager::resetartWifiNetwork() { emit requestReconfigureNetworkDevices(); }
void ConfigurationManager::scanWifi() { emit requestNmScanWifi(); }

void ConfigurationManager::reLoadNetworkDeviceConfig()
{
    if (m_readBackRunning)
        return; // a stalled "route" is still within its time-out
    readBackDevice(NETWORK_MODE_WIFI, [this]() { judgeWifiAddress(); });
}

void ConfigurationManager::judgeWifiAddress()
{
    // Nothing to apply without a network or with Wi-Fi off: no request then.
    if (!m_wifiEnabled || m_wifiSSID.isEmpty() || !get_wifiIpAddr().isEmpty()) {
        m_noWifiAddressChecks = 0;
        m_reapplyBackoff.reset();
        m_reapplyAllowedAt = -1;
        return;
    }
    if (++m_noWifiAddressChecks < kChecksBeforeReapply || !m_cabinet.iAmMaster)
        return;
    // The profile may be gone (a reset store, settings from the other
    // display, an apply that failed while the access point was down); an
    // apply takes the link down for a while, so the next one waits longer.
    const qint64 now = KrtClock::instance()->monotonicMs();
    if (m_reapplyAllowedAt >= 0 && now < m_reapplyAllowedAt)
        return;
    m_reapplyAllowedAt = now + m_reapplyBackoff.wait();
    m_reapplyBackoff.grow();
    qInfo().noquote() << QStringLiteral("Wi-Fi without an address for %1 checks: the stored network is applied again")
                             .arg(m_noWifiAddressChecks);
    emit requestReconfigureNetworkDevices();
}
