// The new board renews the Wi-Fi lease with dhclient, one run at a time.
#include "krttools.h"
#include "wifiworker.h"

#include <QDebug>

namespace {
constexpr int kDhclientTimeoutMs = 60000; // 30 s to start and 30 s to finish, as one limit
} // namespace

void WifiWorker::renewLease()
{
    if (m_dhclientRunning)
        return;
    m_dhclientRunning = true;
    KrtProcess::run(
        QStringLiteral("/sbin/dhclient"), {QStringLiteral("wlan0")}, this,
        [this](const KrtProcessResult &c) {
            m_dhclientRunning = false;
            if (!c.ok())
                qInfo().noquote() << "DHCP lease renewal:" << c.describe();
        },
        kDhclientTimeoutMs);
}
