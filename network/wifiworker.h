#pragma once
#include "networkproperty.h"

#include <QObject>
#include <QString>

struct KrtProcessResult;

// The nmcli queries of the network manager, on "wifiWorkerThread": which
// connections are active and what IPv4 data the Wi-Fi one has. Renews the
// DHCP lease when that changed or settings were just applied.
class WifiWorker : public QObject
{
    Q_OBJECT
    KRT_WIFI_QUERY_PROPERTIES

public:
    explicit WifiWorker(QObject *parent = nullptr);
    ~WifiWorker() override;

public slots:
    void findActiveConnections();
    void loadWifiNetworkConfig();
    void setNetworkSettingsUpdated() { m_networkSettingsUpdated = true; }

signals:
    void noNetworkConnection(); // declared for the manager; nothing here emits it
    void wifiConnection(QString wifiConnectionName);
    void ethConnection(QString ethConnectionName);
    void wifiConnectionStatus(bool value);
    void findActiveConnectionsProcessFinished();
    void refreshNetworkInfo();

private:
    void findActiveConnectionsProcessWrapUp(const KrtProcessResult &r);
    void wifiInfoProcessWrapUp(const KrtProcessResult &r);
    void renewLease(); // the board's DHCP client, when the link data changed

    bool m_networkSettingsUpdated = false;
    bool m_dhclientRunning = false;
};
