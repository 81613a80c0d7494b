#pragma once
#include "qz7statemachine.h"

#include <QString>

class ConfigurationManager;
class QThread;
class WifiWorker;

// Applies the network settings through nmcli. The nmcli work runs in a
// WifiWorker on "wifiWorkerThread", reached through queued signals.
class SystemNetworkManager : public Qz7StateMachine
{
    Q_OBJECT
public:
    explicit SystemNetworkManager(QObject *parent = nullptr);
    ~SystemNetworkManager() override;

    void set_configManager(ConfigurationManager *configManager) { m_configManager = configManager; }
    ConfigurationManager *get_configManager() const { return m_configManager; }
    WifiWorker *worker() const { return m_worker; }
    QThread *workerThread() const { return m_thread; }

public slots:
    void scanWifi();

    void idle_onEntry() {}
    void idle_onExit() {}

signals:
    void reconfigureNetworkDevicesSignal();
    void wifiScanString(QString json);
    void wifiMacAddrChanged(QString mac);
    void refreshNetworkInfo();
    void call_scanWifi();

private:
    ConfigurationManager *m_configManager = nullptr;
    QThread *m_thread;
    WifiWorker *m_worker;
};
