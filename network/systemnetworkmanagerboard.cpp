// The new board's shape of the network manager: it starts idle, the query
// timer is not started, the DHCP connect asks for hidden networks too, and
// the Wi-Fi connection name follows NetworkManager, cleared included.
#include "systemnetworkmanager.h"

QState *SystemNetworkManager::newFirstState() { return nullptr; }

void SystemNetworkManager::startIdlePolling() {}

QStringList SystemNetworkManager::dhcpConnectArguments(const QString &ssid, const QString &pass,
                                                       QByteArray *stdinData) const
{
    // The passphrase goes to nmcli's prompt on its input, never into an
    // argument list that every process can read; an open network has none.
    const QStringList tail{QStringLiteral("device"), QStringLiteral("wifi"), QStringLiteral("con"), ssid,
                           QStringLiteral("hidden"), QStringLiteral("yes")};
    if (pass.isEmpty())
        return tail;
    *stdinData = pass.toUtf8() + '\n';
    return QStringList{QStringLiteral("--ask")} + tail;
}

void SystemNetworkManager::takeWifiConnectionName(const QString &name) { set_wifiConnectionName(name); }
