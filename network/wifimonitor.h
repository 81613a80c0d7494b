#pragma once
#include "qz7statemachine.h"
#include "wifistatsdatalog.h"

#include <QHostAddress>
#include <QString>

class ConfigurationManager;

// Supervisor of the Wi-Fi link with its statistics table ("wifiMon").
// The association checks and the log files come with the Wi-Fi
// supervision; the machine idles until then.
class WifiMonitor : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(QString wifiGateway READ get_wifiGateway WRITE set_wifiGateway NOTIFY wifiGatewayChanged)
public:
    WifiMonitor(ConfigurationManager *configManager, QObject *parent = nullptr);
    ~WifiMonitor() override;

    WifiStatsDataLog *get_wifiStatsDataLog() { return &m_wifiStatsDataLog; }

public slots:
    QString get_wifiGateway() const { return m_wifiGateway; }
    void set_wifiGateway(QString value);
    void saveWifiStats();
    void exportWifiLogs();

    void idle_onEntry() {}
    void idle_onExit() {}

signals:
    void wifiGatewayChanged(QString value);
    void signalLevelChanged(double value);

private:
    ConfigurationManager *m_configManager;
    WifiStatsDataLog m_wifiStatsDataLog;
    QString m_wifiGateway;
};
