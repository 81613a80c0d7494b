// The new board's shape of the network manager: it starts idle, the query
// timer is not started, the DHCP connect asks for hidden networks too, and
// the Wi-Fi connection name follows NetworkManager, cleared included.
#include "systemnetworkmanager.h"

QState *SystemNetworkManager::newFirstState() { return nullptr; }

void SystemNetworkManager::startIdlePolling() {}

QStringList SystemNetworkManager::dhcpConnectArguments(const QString &ssid, const QString &pass,
                                                       QByteArray *stdinData) const
{
    Q_UNUSED(stdinData);
    return {QStringLiteral("device"), QStringLiteral("wifi"), QStringLiteral("con"), ssid,
            QStringLiteral("password"), pass, QStringLiteral("hidden"), QStringLiteral("yes")};
}

void SystemNetworkManager::takeWifiConnectionName(const QString &name) { set_wifiConnectionName(name); }
