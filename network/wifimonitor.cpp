#include "wifimonitor.h"

WifiMonitor::WifiMonitor(ConfigurationManager *configManager, QObject *parent)
    : Qz7StateMachine(parent), m_configManager(configManager)
{
    setObjectName(QStringLiteral("wifiMon"));
    m_wifiStatsDataLog.setObjectName(QStringLiteral("wifiStatsDataLog"));
    QState *idle = newState("idle");
    setInitialState(idle);
}

WifiMonitor::~WifiMonitor() = default;

void WifiMonitor::set_wifiGateway(QString value)
{
    if (value == m_wifiGateway)
        return;
    m_wifiGateway = value;
    emit wifiGatewayChanged(value);
}

void WifiMonitor::saveWifiStats() {}

void WifiMonitor::exportWifiLogs() {}
