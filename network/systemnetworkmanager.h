#pragma once
#include "krtclock.h"
#include "networkproperty.h"
#include "qz7statemachine.h"

#include <QString>
#include <QStringList>
#include <QThread>

class ConfigurationManager;
class KrtFileSaver;
struct KrtProcessResult;

// Applies the Wi-Fi settings through nmcli (main thread, every process
// asynchronous), scans for access points, and mirrors what its query worker
// (WifiWorker on "wifiWorkerThread") reads back.
class SystemNetworkManager : public Qz7StateMachine
{
    Q_OBJECT
    KRT_WIFI_QUERY_PROPERTIES

public:
    explicit SystemNetworkManager(QObject *parent = nullptr);
    ~SystemNetworkManager() override;

    ConfigurationManager *get_configManager() const { return m_configManager; }
    // The DNS servers of a static profile, as nmcli takes them.
    QString dnsServers() const { return m_dnsServers; }
    void setDnsServers(const QString &pair) { m_dnsServers = pair; }
    QThread *workerThread() { return &m_thread; }

public slots:
    void set_configManager(ConfigurationManager *configManager);
    void scanWifi();
    void removeAllNetworkConnections();
    void reconfigureNetworkDevices();
    void checkWifiReconnectNeeded();
    // main-thread variants of the worker's queries (meta-object callers only)
    void findActiveConnections();
    void loadWifiNetworkConfig();

    void idle_onEntry();
    void idle_onExit() { m_findActiveConnectionsTimer.stop(); }
    void busy_onEntry() {}
    void busy_onExit() {}
    void busy_a_onEntry() {}
    void busy_a_onExit() {}
    void wifiDhcp_onEntry() {}
    void wifiDhcp_onExit() { emit networkSettingsUpdated(); }
    void wifiDhcp_a_onEntry() { removeAllNetworkConnections(); }
    void wifiDhcp_a_onExit() {}
    void wifiDhcp_b_onEntry() { reconfigureNetworkDevices(); }
    void wifiDhcp_b_onExit() {}
    void wifiStatic_onEntry() {}
    void wifiStatic_onExit() {}
    void wifiStatic_a_onEntry() { removeAllNetworkConnections(); }
    void wifiStatic_a_onExit() {}
    void wifiStatic_b_onEntry() {}
    void wifiStatic_b_onExit() {}
    void wifiStatic_c_onEntry() {}
    void wifiStatic_c_onExit() {}
    void findActiveConnections_onEntry() { emit workerFindActiveConnections(); }
    void findActiveConnections_onExit() {}

signals:
    void noNetworkConnection();
    void wifiConnection(QString wifiConnectionName);
    void ethConnection(QString ethConnectionName);
    void wifiConnectionStatus(bool value);
    void findActiveConnectionsProcessFinished();
    void wifiScanString(QString wifiInfo);
    void refreshNetworkInfo();
    void reconfigureNetworkDevicesSignal();
    void setWifiStaticSignal();
    void nextStep();
    void finishedNetworkConfig();
    void workerFindActiveConnections();
    void workerLoadWifiNetworkConfig();
    void networkSettingsUpdated();
    // The end of one apply of the Wi-Fi settings, for the screen to say.
    void wifiSettingsApplied(bool applied);

private:
    void noteRequest();
    bool mayApply() const;
    bool willApply() const;
    // Deletes the profile noted before an apply, unless it is the new one;
    // a null `newSsid`: no apply runs, the sequence goes on with nextStep.
    void deletePrevious(const QString &newUuid, const QString &newSsid);
    // Notes the UUIDs of the profiles called `name`, then nextStep.
    void findProfilesNamed(const QString &name);
    void removeAllNetworkConnectionsProcessWrapUp(const KrtProcessResult &r, bool afterApply);
    void reconfNetworkProcessWrapUp(const KrtProcessResult &r, const QString &ssid, const QString &secret);
    void buildMachine();
    // Board differences: the older board starts in "findActiveConnections"
    // (null here otherwise), polls while idle, and connects without "hidden".
    QState *newFirstState();
    void startIdlePolling();
    QStringList dhcpConnectArguments(const QString &ssid, const QString &pass, QByteArray *stdinData) const;
    void takeWifiConnectionName(const QString &name); // the worker's Wi-Fi connection name
    // The applied profile across a start: read at construction, written on
    // each change. Without a record (a build before it), the network the
    // settings named first is taken as the one applied.
    void loadAppliedProfile();
    void saveAppliedProfile();
    void takeStartSsid(const QString &ssid);

    QThread m_thread;
    KrtTimer m_findActiveConnectionsTimer; // runs while idle on the older board only
    ConfigurationManager *m_configManager = nullptr;
    QString m_dnsServers = QStringLiteral("8.8.8.8,8.8.4.4");
    // The profile this program applied last: the only one it ever deletes.
    QString m_appliedUuid;
    QString m_appliedSsid;
    bool m_appliedKnown = false; // from the record, or a sequence has run
    QMetaObject::Connection m_startSsidWatch;
    KrtFileSaver *m_profileSaver = nullptr;
    // The profile in use when a sequence began, deleted once the new one is up.
    QString m_previousUuid;
    QString m_previousSsid;
    // Profiles applied before this start with the SSID now applied again.
    QStringList m_sameNameUuids;
    bool m_noSsidLogged = false;
    bool m_requestTaken = false; // a request is on its way into, or in, a sequence
    bool m_requestPending = false; // one more arrived meanwhile (later ones merge into it)
};
