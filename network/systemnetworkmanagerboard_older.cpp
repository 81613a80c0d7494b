// The older board's shape of the network manager: a watcher of
// NetworkManager. It first asks for the active connections, then polls them
// every 10 s while idle; ifupdown, not NetworkManager, applies the settings.
#include "systemnetworkmanager.h"

namespace {
constexpr int kPollMs = 10000;
} // namespace

QState *SystemNetworkManager::newFirstState() { return newState("findActiveConnections"); }

void SystemNetworkManager::startIdlePolling()
{
    m_findActiveConnectionsTimer.setSingleShot(false);
    // A look at what NetworkManager has up, on the seconds counts' wake-up.
    m_findActiveConnectionsTimer.setTimerType(Qt::VeryCoarseTimer);
    m_findActiveConnectionsTimer.start(kPollMs);
}

QStringList SystemNetworkManager::dhcpConnectArguments(const QString &ssid, const QString &pass,
                                                       QByteArray *stdinData) const
{
    // The passphrase goes to nmcli's prompt on its input, never into an
    // argument list that every process can read.
    *stdinData = pass.toUtf8() + '\n';
    return {QStringLiteral("--ask"), QStringLiteral("device"), QStringLiteral("wifi"), QStringLiteral("con"), ssid};
}

void SystemNetworkManager::takeWifiConnectionName(const QString &name)
{
    // The name becomes the settings' SSID: only a connection NetworkManager
    // holds on wlan0 gives one. With ifupdown driving wlan0, NetworkManager
    // reports none, and that must not wipe the configured network.
    if (!name.isEmpty())
        set_wifiConnectionName(name);
}
