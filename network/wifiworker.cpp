/*
 * Asks nmcli about the network in two steps and publishes the parsed answers as properties and
 * signals. findActiveConnections() stores the name of the active Wi-Fi profile, and
 * loadWifiNetworkConfig() then queries that profile, so it does nothing while no name is known.
 * Each query hands its result to a wrap-up method through a callback. The second wrap-up also
 * starts a lease renewal when the address data changed or new settings were applied.
 */
#include "wifiworker.h"
#include "krttools.h"
#include "networkinterfaces.h"
#include "nmcliparse.h"

#include <QDebug>

namespace {
const QString kNmcli = QStringLiteral("/usr/bin/nmcli");
constexpr int kQueryTimeoutMs = 30000;
} // namespace

WifiWorker::WifiWorker(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("wifiWorker"));
}

WifiWorker::~WifiWorker() = default;

void WifiWorker::findActiveConnections()
{
    // The MAC address does not come from nmcli, so it is refreshed even when the query below
    // fails.
    set_wifiMacAddr(KrtNetInterfaces::hardwareAddress(QStringLiteral("wlan0")));
    KrtProcess::run(kNmcli,
                    {QStringLiteral("-t"), QStringLiteral("--fields"), QStringLiteral("name,device"),
                     QStringLiteral("con"), QStringLiteral("show"), QStringLiteral("--active")},
                    this, [this](const KrtProcessResult &r) { findActiveConnectionsProcessWrapUp(r); },
                    kQueryTimeoutMs);
}

void WifiWorker::findActiveConnectionsProcessWrapUp(const KrtProcessResult &r)
{
    if (!r.started || r.crashed || r.timedOut)
        return; // no normal end: nothing is published
    const NmcliParse::ActiveConnections a = NmcliParse::activeConnections(r.out);
    // One link found is enough to publish both names, so an old name of the other link is replaced
    // too. With neither found the stored names stay.
    if (a.wifiFound || a.ethFound) {
        set_wifiConnectionName(a.wifiName);
        emit wifiConnection(a.wifiName);
        set_ethConnectionName(a.ethName);
        emit ethConnection(a.ethName);
    }
    if (!a.wifiFound)
        emit wifiConnectionStatus(false);
    emit findActiveConnectionsProcessFinished();
}

void WifiWorker::loadWifiNetworkConfig()
{
    if (m_wifiConnectionName.isEmpty())
        return;
    // "id": a profile name never reads as an option; no secrets are asked for.
    KrtProcess::run(kNmcli,
                    {QStringLiteral("-t"), QStringLiteral("connection"), QStringLiteral("show"), QStringLiteral("id"),
                     m_wifiConnectionName},
                    this, [this](const KrtProcessResult &r) { wifiInfoProcessWrapUp(r); }, kQueryTimeoutMs);
}

void WifiWorker::wifiInfoProcessWrapUp(const KrtProcessResult &r)
{
    if (!r.started)
        return;
    const NmcliParse::ConnectionData d = NmcliParse::connectionData(r.out, false);
    if (!d.name.isEmpty()) {
        // This has to run before the setters, which overwrite the very values it compares with.
        const bool changed =
            d.differs(m_wifiConnectionName, m_wifiIpAddr, m_wifiGateway, m_wifiNetmask, m_wifiBroadcastAddr);
        set_wifiConnectionName(d.name);
        set_wifiIpAddr(d.address);
        set_wifiGateway(d.gateway);
        set_wifiNetmask(d.netmask);
        set_wifiDhcpEnabled(true);
        set_wifiBroadcastAddr(d.broadcast);
        if (changed || m_networkSettingsUpdated) {
            emit refreshNetworkInfo();
            // Cleared only here, so a pending request survives a reply without a profile name and
            // takes effect with the next usable one.
            m_networkSettingsUpdated = false;
            renewLease();
        }
    }
    if (!d.address.isEmpty())
        emit wifiConnectionStatus(true);
}
