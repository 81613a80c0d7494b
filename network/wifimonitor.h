#pragma once
#include "krtbackoff.h"
#include "networkproperty.h"
#include "qz7statemachine.h"
#include "wifistatsdatalog.h"

#include <QPointer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

class ConfigurationManager;
class KRTnetwork;
class KrtTimer;

// Supervisor of the Wi-Fi link on "wlan0" ("wifiMon"): association, address
// and gateway checks with the standard tools, the restart steps, and the
// statistics table with its log files in "/var/log/".
class WifiMonitor : public Qz7StateMachine
{
    Q_OBJECT
    KRT_NET_PROP(QString, essid)
    KRT_NET_PROP(QString, accessPoint)
    KRT_NET_PROP(double, linkQuality)
    KRT_NET_PROP(double, signalLevel)
    KRT_NET_PROP(double, signalLevelDecibel)
    KRT_NET_PROP(QString, frequency)
    KRT_NET_PROP(QString, inet)
    KRT_NET_PROP(QString, netmask)
    KRT_NET_PROP(QString, broadcast)
    KRT_NET_PROP(QString, wifiGateway)
    Q_PROPERTY(int wpaCheckPeriodSecs READ get_wpaCheckPeriodSecs WRITE set_wpaCheckPeriodSecs NOTIFY
                   wpaCheckPeriodSecsChanged)
    // What the supervision makes of the link, for the network screen: "off",
    // "notConfigured" (no SSID), "checking", "good", "noAccessPoint",
    // "noAddress", "noGatewayReply", "restarting".
    Q_PROPERTY(QString linkState READ get_linkState NOTIFY linkStateChanged)
public:
    WifiMonitor(ConfigurationManager *configManager, QObject *parent = nullptr);
    ~WifiMonitor() override;

    WifiStatsDataLog *get_wifiStatsDataLog() { return &m_wifiStatsDataLog; }

    // Association figures from one iwconfig output (also used by tests).
    struct IwInfo
    {
        bool hasEssid = false, hasAccessPoint = false, hasQuality = false, hasSignal = false, hasFrequency = false;
        bool signalFraction = false; // "N/M" as some drivers print it, else dBm
        QString essid, accessPoint, frequency;
        double linkQuality = 0, signalLevel = 0, signalLevelDecibel = 0;
    };
    static IwInfo parseIwconfig(const QString &out);
    static double dbmToPercent(double dbm);

public slots:
    int get_wpaCheckPeriodSecs() const { return m_wpaCheckPeriodSecs; }
    void set_wpaCheckPeriodSecs(int value);
    QString get_linkState() const { return m_linkState; }

    // checks
    void wpaConnectionCheck();
    void wifiIpCheck();
    void pingWifiGw();
    void wlan0Ifup();
    void wpaReconfigure();
    void wlan0Ifdown();
    // The signal level comes with the iwconfig check; this step and its
    // wrap-up are kept in the chain and do nothing.
    void wlan0SignalStrength() {}
    void evalWpaNotConnectedError();

    void processWrapUp_wpaConnectionCheck(int exitCode, QProcess::ExitStatus exitStatus);
    void processWrapUp_wifiIpCheck(int exitCode, QProcess::ExitStatus exitStatus);
    void processWrapUp_pingWifiGw(int exitCode, QProcess::ExitStatus exitStatus);
    void processWrapUp_wlan0Ifup(int exitCode, QProcess::ExitStatus exitStatus);
    void processWrapUp_wpaReconfigure(int exitCode, QProcess::ExitStatus exitStatus);
    void processWrapUp_wlan0Ifdown(int exitCode, QProcess::ExitStatus exitStatus);
    void processWrapUp_wlan0SignalStrength(int, QProcess::ExitStatus) {}

    void wifiEnabledChangedRelay(bool value);

    // log files
    void saveWifiStats();
    void wifiStatsLogClear();
    QStringList wifiLogsList();
    void limitNumberOfWifiLogs(int numOfLogsLimit = 48);
    void exportWifiLogs();

    // state actions
    void wifiNotEnabledState_onEntry();
    void wifiNotEnabledState_onExit() {}
    void wifiEnabledState_onEntry();
    void wifiEnabledState_onExit() {}
    void wifiNetworkingState_onEntry() {}
    void wifiNetworkingState_onExit() {}
    void netWpaNotConnectedState_onEntry() {}
    void netWpaNotConnectedState_onExit() {}
    void ipNotAcquiredState_onEntry();
    void ipNotAcquiredState_onExit();
    void ipAcquiredState_onEntry();
    void ipAcquiredState_onExit();
    void restartWifiState_onEntry();
    void restartWifiState_onExit();
    void wlan0ifdownState_onEntry();
    void wlan0ifdownState_onExit();
    void wpaReconfigureState_onEntry();
    void wpaReconfigureState_onExit();
    void wlan0ifupState_onEntry();
    void wlan0ifupState_onExit();
    void wifiWpaConnectionCheckState_onEntry();
    void wifiWpaConnectionCheckState_onExit();
    void wifiWpaNotConnected_onEntry();
    void wifiWpaNotConnected_onExit() {}
    void wifiWpaConnected_onEntry() {}
    void wifiWpaConnected_onExit() {}

signals:
    void wpaCheckPeriodSecsChanged(int value);
    void wifiEnabled();
    void wifiDisabled();
    void wpaConnected();
    void wpaDisconnected();
    void wpaDisconnectedError();
    void ipAcquired();
    void ipNotAcquired();
    void ipNotAcquiredError();
    void pingWifiGwOk();
    void pingWifiGwError();
    void wlan0IfdownOK();
    void wpaReconfigureOK();
    void wlan0IfupOK();
    void wlan0IfdownErr();
    void wpaReconfigureErr();
    void wlan0IfupErr();
    void newWifiStats();
    void linkStateChanged(QString value);
    // The supervision's own: into the restart steps, and out of them when a
    // step still fails after its retries.
    void restartWifiRequested();
    void restartWifiFailed();
    // The packing of one save and one export have ended (tests, busy screens).
    void wifiStatsSaved(bool ok);
    void wifiLogsExported(int moved, int failed);

private:
    void startTool(QProcess *p, const QString &tool, const QStringList &args);
    void restartStepDone(QProcess::ExitStatus st, int code, void (WifiMonitor::*ok)(),
                         void (WifiMonitor::*err)());
    void reportApConnected(bool value);
    void startRestartStep(QProcess *p, const QString &tool, const QStringList &args);
    void restartStepTimedOut();
    // Supervision: a failed check asks for the restart steps, paced by the
    // back-off; a good link resets it.
    void linkCheckFailed(const QString &state);
    void linkAnswered();
    void requestRestart();
    void setLinkState(const QString &state);
    // Whether this board's supervisor runs the restart steps itself.
    static bool repairsLink();
    // Whether "/etc/network/interfaces" hands wlan0 to ifupdown; otherwise
    // NetworkManager manages it and the restart goes through nmcli.
    static bool wlan0ByIfupdown();
    bool ssidConfigured() const;
    QString waitingState() const; // "checking", or "notConfigured" without an SSID
    void packStats(const QString &name);
    void finishSave(bool packed);
    qint64 now() const;

    WifiStatsDataLog m_wifiStatsDataLog;
    int m_wpaCheckPeriodSecs = 10;

    QProcess m_wpaConnectionCheckProc;
    QProcess m_wifiIpCheckProc;
    QProcess m_pingWifiGwProc;
    QProcess m_wlan0IfupProc;
    QProcess m_wpaReconfigureProc;
    QProcess m_wlan0IfdownProc;
    QProcess m_wlan0SignalStrengthProc;

    ConfigurationManager *m_configManager;

    KrtTimer *netWpaConnectionCheckTimer;
    KrtTimer *wifiIpCheckTimer;
    KrtTimer *pingWifiGwTimer;
    KrtTimer *restartWifiStepTimer;
    KrtTimer *restartStepTimeoutTimer; // a step that hangs is ended
    KrtTimer *restartHoldTimer;        // the back-off before the next restart

    // Monotonic ms on the clock seam; -1 until first set.
    qint64 ipNotAcquiredSince = -1;
    qint64 ipAcquiredSince = -1;
    qint64 restartStepSince = -1;
    qint64 wpaNotConnectedSince = -1;

    QState *m_wpaConnectionCheckState = nullptr;
    QState *m_wifiNetworkingState = nullptr;
    QState *m_restartWifiState = nullptr;
    QState *m_wifiWpaConnected = nullptr;
    QString m_linkState = QStringLiteral("off");
    // A minute after the first restart, doubling up to 16 minutes.
    KrtBackoff m_restartBackoff{60000, 960000};
    qint64 m_restartAllowedAt = -1; // monotonic ms; -1: at once
    bool m_restartWanted = false;    // waiting for the back-off
    bool m_restartRequested = false; // asked for, not yet entered
    bool m_pingStopped = false;
    bool m_restartByNm = false; // the restart under way: nmcli's steps
    bool m_exportRunning = false; // from the copies until the stick is synced
    bool m_saveRunning = false; // from the text's write until its archive is in place
    bool m_savePending = false;
};
