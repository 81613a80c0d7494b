#pragma once
#include "krtproperty.h"

#include <QObject>
#include <QString>

struct KrtProcessResult;

// The nmcli queries of the network manager, on "wifiWorkerThread": which
// connections are active and what IPv4 data the Wi-Fi one has. Renews the
// DHCP lease when that changed or settings were just applied.
class WifiWorker : public QObject
{
    Q_OBJECT
#define WIFI_WORKER_PROP(Type, name)                                                               \
    Q_PROPERTY(Type name READ get_##name WRITE set_##name NOTIFY name##Changed)                    \
public Q_SLOTS:                                                                                    \
    Type get_##name() const { return m_##name; }                                                   \
    KRT_CHANGE_SETTER(Type, name)                                                                  \
Q_SIGNALS:                                                                                         \
    void name##Changed(Type value);                                                                \
                                                                                                   \
private:                                                                                           \
    Type m_##name{};

    WIFI_WORKER_PROP(QString, wifiConnectionName)
    // Stays empty: secrets are never asked of nmcli.
    WIFI_WORKER_PROP(QString, wifiPassword)
    WIFI_WORKER_PROP(QString, ethConnectionName)
    WIFI_WORKER_PROP(QString, wifiDevice)
    WIFI_WORKER_PROP(QString, wifiIpAddr)
    WIFI_WORKER_PROP(bool, wifiDhcpEnabled)
    WIFI_WORKER_PROP(QString, wifiNetmask)
    WIFI_WORKER_PROP(QString, wifiBroadcastAddr)
    WIFI_WORKER_PROP(QString, wifiGateway)
    WIFI_WORKER_PROP(QString, wifiMacAddr)
#undef WIFI_WORKER_PROP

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

    bool m_networkSettingsUpdated = false;
    bool m_dhclientRunning = false;
};
