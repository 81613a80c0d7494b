/*
 * Supervises the wlan0 link with a state machine and restarts the interface when the link stays
 * broken. While Wi-Fi is on, two parallel regions run: one keeps checking the association, the
 * other goes from association to an address to pinging the gateway, or into the restart steps.
 * Each tool runs as a process whose wrap-up slot reads the result, emits the signals the
 * transitions wait for and sets the timer for another run. Checks that fail for too long reach
 * linkCheckFailed, which asks for a restart under a back-off that linkAnswered clears. The rows
 * gathered by the association checks can be saved as text, packed, limited in number and moved to
 * a USB stick.
 */
#include "wifimonitor.h"

#include "configurationmanager.h"
#include "ifupdownconfig.h"
#include "krtclock.h"
#include "krtnetwork.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krtstickexport.h"
#include "krttools.h"
#include "roleitemmodel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaMethod>
#include <QRegularExpression>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {
const QString kIface = QStringLiteral("wlan0");
const QString kNmcli = QStringLiteral("/usr/bin/nmcli");
// 30 s to start plus 30 s to finish, as the board's tools were given.
constexpr int kRestartStepTimeoutMs = 60000;
// A runaway file must not fill the stick.
constexpr qint64 kMaxLogExportSize = 64 * 1024 * 1024;

// Ends in a slash, as does usbDir, because callers append the bare file name directly.
QString logDir()
{
    return KrtPaths::path(QStringLiteral("/var/log")) + QLatin1Char('/');
}

QString usbDir()
{
    return KrtPaths::path(QStringLiteral("/media/sda1")) + QLatin1Char('/');
}
} // namespace

WifiMonitor::WifiMonitor(ConfigurationManager *configManager, QObject *parent)
    : Qz7StateMachine(parent), m_wpaConnectionCheckProc(this), m_wifiIpCheckProc(this), m_pingWifiGwProc(this),
      m_wlan0IfupProc(this), m_wpaReconfigureProc(this), m_wlan0IfdownProc(this), m_wlan0SignalStrengthProc(this),
      m_configManager(configManager)
{
    setObjectName(QStringLiteral("wifiMon"));
    m_wifiStatsDataLog.setObjectName(QStringLiteral("wifiStatsDataLog"));

    // The timers are children of this object, so they need no deletion of their own. The last two,
    // which bound a restart step and hold back the next restart, are single-shot from the start;
    // the others get their mode where they are started.
    netWpaConnectionCheckTimer = new KrtTimer(this);
    wifiIpCheckTimer = new KrtTimer(this);
    pingWifiGwTimer = new KrtTimer(this);
    restartWifiStepTimer = new KrtTimer(this);
    restartStepTimeoutTimer = new KrtTimer(this);
    restartStepTimeoutTimer->setSingleShot(true);
    restartHoldTimer = new KrtTimer(this);
    restartHoldTimer->setSingleShot(true);

    QState *wifiNotEnabledState = newState("wifiNotEnabledState");
    QState *wifiEnabledState = newState("wifiEnabledState");
    // Parallel, so the association check goes on while the networking region waits for an address,
    // pings or restarts the interface. With exclusive children, the restart would silence the
    // check whose wpaConnected the networking region needs afterwards.
    wifiEnabledState->setChildMode(QState::ParallelStates);
    QState *wifiNetworkingState = newState("wifiNetworkingState", wifiEnabledState);
    QState *netWpaNotConnectedState = newState("netWpaNotConnectedState", wifiNetworkingState);
    QState *ipNotAcquiredState = newState("ipNotAcquiredState", wifiNetworkingState);
    QState *ipAcquiredState = newState("ipAcquiredState", wifiNetworkingState);
    QState *restartWifiState = newState("restartWifiState", wifiNetworkingState);
    QState *wlan0ifdownState = newState("wlan0ifdownState", restartWifiState);
    QState *wpaReconfigureState = newState("wpaReconfigureState", restartWifiState);
    QState *wlan0ifupState = newState("wlan0ifupState", restartWifiState);
    QState *wifiWpaConnectionCheckState = newState("wifiWpaConnectionCheckState", wifiEnabledState);
    QState *wifiWpaNotConnected = newState("wifiWpaNotConnected", wifiWpaConnectionCheckState);
    QState *wifiWpaConnected = newState("wifiWpaConnected", wifiWpaConnectionCheckState);
    m_wpaConnectionCheckState = wifiWpaConnectionCheckState;
    m_wifiNetworkingState = wifiNetworkingState;
    m_restartWifiState = restartWifiState;
    m_wifiWpaConnected = wifiWpaConnected;

    setInitialState(wifiNotEnabledState);
    wifiNetworkingState->setInitialState(netWpaNotConnectedState);
    restartWifiState->setInitialState(wlan0ifdownState);
    wifiWpaConnectionCheckState->setInitialState(wifiWpaNotConnected);

    newTransition(wifiNotEnabledState, wifiEnabledState, "t1_wifiEnabled", "this", this, SIGNAL(wifiEnabled()));
    newTransition(wifiEnabledState, wifiNotEnabledState, "t2_wifiDisabled", "this", this, SIGNAL(wifiDisabled()));
    // The same wpaConnected also moves the check region to wifiWpaConnected. There is no way back
    // on wpaDisconnected here: once past this state, the networking region returns to it only
    // through a restart or by Wi-Fi being switched off and on.
    newTransition(netWpaNotConnectedState, ipNotAcquiredState, "t_wpaConnected", "this", this,
                  SIGNAL(wpaConnected()));
    newTransition(ipNotAcquiredState, ipAcquiredState, "t_ipChecked", "this", this, SIGNAL(ipAcquired()));
    // No target state: the timeout only runs the slot, without leaving the state, so the entry
    // action does not run again and the time noted there keeps counting. The timeout has an effect
    // only while the source state is active.
    auto *t = newTransition(ipNotAcquiredState, nullptr, "t_ipChkTimer", "&wifiIpCheckTimer", wifiIpCheckTimer,
                            SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(wifiIpCheck()));
    t = newTransition(ipAcquiredState, nullptr, "t_pingGwTimer", "&pingWifiGwTimer", pingWifiGwTimer,
                      SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(pingWifiGw()));
    newTransition(restartWifiState, netWpaNotConnectedState, "t_restartWifiDone", "this", this,
                  SIGNAL(wlan0IfupOK()));
    // One timer serves all three restart steps; the step that is active decides which tool the
    // timeout starts again. Each step therefore has to stop the timer when it is left.
    t = newTransition(wlan0ifdownState, nullptr, "t_ifdownTimer", "&restartWifiStepTimer", restartWifiStepTimer,
                      SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(wlan0Ifdown()));
    newTransition(wlan0ifdownState, wpaReconfigureState, "t_ifdownDone", "this", this, SIGNAL(wlan0IfdownOK()));
    t = newTransition(wpaReconfigureState, nullptr, "t_wpaRcfgTimer", "&restartWifiStepTimer",
                      restartWifiStepTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(wpaReconfigure()));
    newTransition(wpaReconfigureState, wlan0ifupState, "t_wpaRcfg", "this", this, SIGNAL(wpaReconfigureOK()));
    t = newTransition(wlan0ifupState, nullptr, "t_ifupTimer", "&restartWifiStepTimer", restartWifiStepTimer,
                      SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(wlan0Ifup()));
    t = newTransition(wifiWpaConnectionCheckState, nullptr, "t_wpaChkTmr", "&netWpaConnectionCheckTimer",
                      netWpaConnectionCheckTimer, SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(wpaConnectionCheck()));
    newTransition(wifiWpaNotConnected, wifiWpaConnected, "t_wwpaCon", "this", this, SIGNAL(wpaConnected()));
    // Each failed check while already unassociated runs the time test. The first one after a good
    // association only changes the state through t_wwpaNotCon, whose entry action starts the
    // clock.
    t = newTransition(wifiWpaNotConnected, nullptr, "t_wwpaNotConEvalErr", "this", this,
                      SIGNAL(wpaDisconnected()));
    addSlotAction(t, "this", this, SLOT(evalWpaNotConnectedError()));
    newTransition(wifiWpaConnected, wifiWpaNotConnected, "t_wwpaNotCon", "this", this, SIGNAL(wpaDisconnected()));
    // The supervision's way into the restart steps and out of a failed one.
    newTransition(wifiNetworkingState, restartWifiState, "t_restartWifi", "this", this,
                  SIGNAL(restartWifiRequested()));
    newTransition(restartWifiState, netWpaNotConnectedState, "t_restartWifiFailed", "this", this,
                  SIGNAL(restartWifiFailed()));

    // The log lines about refused, failed and timed-out starts identify the process by these
    // names.
    m_wpaConnectionCheckProc.setObjectName(QStringLiteral("wpaConnectionCheck"));
    m_wifiIpCheckProc.setObjectName(QStringLiteral("wifiIpCheck"));
    m_pingWifiGwProc.setObjectName(QStringLiteral("pingWifiGw"));
    m_wlan0IfupProc.setObjectName(QStringLiteral("wlan0Ifup"));
    m_wpaReconfigureProc.setObjectName(QStringLiteral("wpaReconfigure"));
    m_wlan0IfdownProc.setObjectName(QStringLiteral("wlan0Ifdown"));
    m_wlan0SignalStrengthProc.setObjectName(QStringLiteral("wlan0SignalStrength"));
    connect(&m_wpaConnectionCheckProc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &WifiMonitor::processWrapUp_wpaConnectionCheck);
    connect(&m_wifiIpCheckProc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &WifiMonitor::processWrapUp_wifiIpCheck);
    connect(&m_pingWifiGwProc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &WifiMonitor::processWrapUp_pingWifiGw);
    connect(&m_wlan0IfupProc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &WifiMonitor::processWrapUp_wlan0Ifup);
    connect(&m_wpaReconfigureProc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &WifiMonitor::processWrapUp_wpaReconfigure);
    connect(&m_wlan0IfdownProc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &WifiMonitor::processWrapUp_wlan0Ifdown);
    connect(&m_wlan0SignalStrengthProc, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &WifiMonitor::processWrapUp_wlan0SignalStrength);

    // A restart step that cannot start is a failed run, retried as one.
    for (QProcess *p : {&m_wlan0IfdownProc, &m_wpaReconfigureProc, &m_wlan0IfupProc})
        connect(p, &QProcess::errorOccurred, this, [this, p](QProcess::ProcessError e) {
            // QProcess emits no finished signal when a program fails to start, so this is the only
            // notice of it. The other errors are left out here: a crash is followed by finished,
            // and handling both would count one run twice.
            if (e != QProcess::FailedToStart)
                return;
            qWarning().noquote() << "wifi restart:" << p->objectName() << "did not start";
            restartStepDone(QProcess::CrashExit, -1,
                            p == &m_wlan0IfdownProc ? &WifiMonitor::wlan0IfdownOK
                            : p == &m_wpaReconfigureProc ? &WifiMonitor::wpaReconfigureOK
                                                          : &WifiMonitor::wlan0IfupOK,
                            p == &m_wlan0IfdownProc ? &WifiMonitor::wlan0IfdownErr
                            : p == &m_wpaReconfigureProc ? &WifiMonitor::wpaReconfigureErr
                                                          : &WifiMonitor::wlan0IfupErr);
        });
    connect(restartStepTimeoutTimer, &KrtTimer::timeout, this, &WifiMonitor::restartStepTimedOut);
    // A failed check that came too early for a new restart left its wish in m_restartWanted; it is
    // carried out here unless it was withdrawn meanwhile.
    connect(restartHoldTimer, &KrtTimer::timeout, this, [this]() {
        if (m_restartWanted)
            requestRestart();
    });
    // Three ways to fail, one handler: each error signal is turned into the link state it stands
    // for, and linkCheckFailed decides on the restart.
    connect(this, &WifiMonitor::wpaDisconnectedError, this, [this]() { linkCheckFailed(QStringLiteral("noAccessPoint")); });
    connect(this, &WifiMonitor::ipNotAcquiredError, this, [this]() { linkCheckFailed(QStringLiteral("noAddress")); });
    connect(this, &WifiMonitor::pingWifiGwError, this, [this]() { linkCheckFailed(QStringLiteral("noGatewayReply")); });
    connect(this, &WifiMonitor::pingWifiGwOk, this, &WifiMonitor::linkAnswered);
    // Whichever step gives up, the whole restart ends through the one signal that
    // t_restartWifiFailed waits for. Leaving restartWifiState then sets the back-off, just as
    // after a successful restart.
    for (auto err : {&WifiMonitor::wlan0IfdownErr, &WifiMonitor::wpaReconfigureErr, &WifiMonitor::wlan0IfupErr})
        connect(this, err, this, [this]() {
            qWarning() << "wifi restart: a step still fails after its retries; given up until the next failed check";
            emit restartWifiFailed();
        });

    if (m_configManager) {
        connect(m_configManager, &ConfigurationManager::wifiEnabledChanged, this,
                &WifiMonitor::wifiEnabledChangedRelay, Qt::DirectConnection);
        // A network set or removed while the link waits changes what it waits for.
        connect(m_configManager, &ConfigurationManager::wifiSSIDChanged, this, [this]() {
            // Outside the networking region there is no waiting link to describe, and during a
            // restart restartWifiState_onExit works out the state from the new SSID itself.
            if (!configuration().contains(m_wifiNetworkingState) || configuration().contains(m_restartWifiState))
                return;
            if (!ssidConfigured()) {
                // Without an SSID a restart has nothing to join, so a held one is dropped together
                // with its timer.
                m_restartWanted = false;
                restartHoldTimer->stop();
                setLinkState(waitingState());
            } else if (m_linkState == QLatin1String("notConfigured")) {
                // Only the step from no network to some network is reported here. Changing one
                // SSID for another leaves the state alone until the checks judge the new network.
                setLinkState(waitingState());
            }
        });
    }
}

WifiMonitor::~WifiMonitor()
{
    // The running checks die with their process objects; their ends must not
    // reach the half-destroyed machine.
    for (QProcess *p : {&m_wpaConnectionCheckProc, &m_wifiIpCheckProc, &m_pingWifiGwProc, &m_wlan0IfupProc,
                        &m_wpaReconfigureProc, &m_wlan0IfdownProc, &m_wlan0SignalStrengthProc}) {
        // Disconnected before the kill, because waitForFinished would otherwise deliver finished
        // to a wrap-up slot during destruction. The wait is limited to 1 s for each process.
        p->disconnect(this);
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(1000);
        }
    }
}

// The elapsed-time tests and the back-off all use this clock, while row stamps and file names use
// wallMs. The two must not be mixed in one subtraction.
qint64 WifiMonitor::now() const
{
    return KrtClock::instance()->monotonicMs();
}

// A new period takes effect when the next check ends and starts the timer again; a countdown
// already running keeps its old length.
void WifiMonitor::set_wpaCheckPeriodSecs(int value)
{
    if (value == m_wpaCheckPeriodSecs)
        return;
    m_wpaCheckPeriodSecs = value;
    emit wpaCheckPeriodSecsChanged(value);
}

// A start during a running check is refused, not queued, so each process has at most one run, and
// its output belongs to one wrap-up.
void WifiMonitor::startTool(QProcess *p, const QString &tool, const QStringList &args)
{
    if (p->state() != QProcess::NotRunning) {
        qDebug().noquote() << p->objectName() << "still running: start refused";
        return;
    }
    p->start(KrtTools::program(tool), args);
}

// ---- checks ---------------------------------------------------------------

void WifiMonitor::wpaConnectionCheck()
{
    startTool(&m_wpaConnectionCheckProc, QStringLiteral("/sbin/iwconfig"), {kIface});
}

void WifiMonitor::wifiIpCheck()
{
    startTool(&m_wifiIpCheckProc, QStringLiteral("/sbin/ifconfig"), {kIface});
}

void WifiMonitor::pingWifiGw()
{
    if (m_wifiGateway.isEmpty()) {
        // Nothing to ping: counts as a failed run instead of a ping of "".
        processWrapUp_pingWifiGw(2, QProcess::NormalExit);
        return;
    }
    startTool(&m_pingWifiGwProc, QStringLiteral("/bin/ping"),
              {QStringLiteral("-c8"), QStringLiteral("-w4"), m_wifiGateway});
}

void WifiMonitor::wlan0Ifup()
{
    if (m_restartByNm)
        startRestartStep(&m_wlan0IfupProc, kNmcli, {QStringLiteral("device"), QStringLiteral("connect"), kIface});
    else
        startRestartStep(&m_wlan0IfupProc, QStringLiteral("/sbin/ifup"), {kIface});
}

void WifiMonitor::wpaReconfigure()
{
    if (m_restartByNm) {
        // NetworkManager runs the supplicant itself: no file of its own to reload.
        QMetaObject::invokeMethod(this, "wpaReconfigureOK", Qt::QueuedConnection);
        return;
    }
    startRestartStep(&m_wpaReconfigureProc, QStringLiteral("/usr/sbin/wpa_cli"), {QStringLiteral("reconfigure")});
}

void WifiMonitor::wlan0Ifdown()
{
    if (m_restartByNm)
        startRestartStep(&m_wlan0IfdownProc, kNmcli, {QStringLiteral("device"), QStringLiteral("disconnect"), kIface});
    else
        startRestartStep(&m_wlan0IfdownProc, QStringLiteral("/sbin/ifdown"), {kIface});
}

// Decides who drives wlan0 in a restart. A missing interfaces file, or one that readLimited does
// not deliver within its 256 KiB limit, counts as not declared, which leads to nmcli.
bool WifiMonitor::wlan0ByIfupdown()
{
    QByteArray text;
    const QString path = KrtPaths::path(QStringLiteral("/etc/network/interfaces"));
    if (!QFileInfo::exists(path) || !KrtSafeFile::readLimited(path, 256 * 1024, &text))
        return false;
    return KrtIfupdown::declaresInterface(text, kIface);
}

bool WifiMonitor::ssidConfigured() const
{
    return m_configManager && !m_configManager->get_wifiSSID().isEmpty();
}

// The state shown while no check has judged the link yet. It is worked out from the settings at
// each call, so it has to be set again when the SSID appears or disappears.
QString WifiMonitor::waitingState() const
{
    return ssidConfigured() ? QStringLiteral("checking") : QStringLiteral("notConfigured");
}

// Like startTool, but with a time limit. A refused start leaves the timer alone, so the run in
// progress keeps its own limit. The timer is started before the process, so that a failure
// reported from within start() can still stop it through restartStepDone.
void WifiMonitor::startRestartStep(QProcess *p, const QString &tool, const QStringList &args)
{
    if (p->state() != QProcess::NotRunning) {
        qDebug().noquote() << p->objectName() << "still running: start refused";
        return;
    }
    restartStepTimeoutTimer->start(kRestartStepTimeoutMs);
    // Off the board without a stand-in the step cannot start: the host's own
    // interfaces are not ours to take down.
    p->start(KrtTools::programFor(tool, args), args);
}

// The timer is shared by the steps and does not say which one it was started for, so all three
// processes are looked at; those not running are passed over.
void WifiMonitor::restartStepTimedOut()
{
    // Killed, it ends abnormally: retried within the step's time, else its error.
    for (QProcess *p : {&m_wlan0IfdownProc, &m_wpaReconfigureProc, &m_wlan0IfupProc}) {
        if (p->state() != QProcess::NotRunning) {
            qWarning().noquote() << "wifi restart:" << p->objectName() << "did not end in time; ended";
            p->kill();
        }
    }
}

// Reports a missing association at most once per 61 s, by starting the period again at each
// report. Whole seconds are compared: 60999 ms gives 60 and stays silent, 61000 ms gives 61 and
// reports. As it runs only at the end of a check, the report can come later than that by up to a
// check period and the check's own run time.
void WifiMonitor::evalWpaNotConnectedError()
{
    if ((now() - wpaNotConnectedSince) / 1000 >= 61) {
        wpaNotConnectedSince = now();
        emit wpaDisconnectedError();
    }
}

// Linear between the limits: -50 gives 100, -70 gives 60 and -95 gives 10. Below -95 the result
// drops straight from 10 to 0.
double WifiMonitor::dbmToPercent(double dbm)
{
    if (dbm > -50)
        return 100;
    if (dbm < -95)
        return 0;
    return 2 * (dbm + 100);
}

// Takes each value on its own and marks it with a has-flag, so a value absent from the output can
// be told from a real one and the caller keeps what it had. It touches no member, which leaves
// state changes to the wrap-up slot.
WifiMonitor::IwInfo WifiMonitor::parseIwconfig(const QString &out)
{
    // At least one character is required, so an ESSID reported as empty, or without quotes, counts
    // as absent. The pattern accepts any character, quotes and line breaks included, and being
    // greedy it runs to the last quote in the text.
    static const QRegularExpression essidRe(QStringLiteral("ESSID:\"([\\w\\W]+)\""));
    static const QRegularExpression apRe(
        QStringLiteral("Access Point: (\\w{2}:\\w{2}:\\w{2}:\\w{2}:\\w{2}:\\w{2})"));
    static const QRegularExpression qualityRe(QStringLiteral("Link Quality=(\\d+)/(\\d+)"));
    // Signal strength comes in two forms: a negative number in dBm, or a fraction such as 60/100.
    // fractionRe then tells them apart.
    static const QRegularExpression signalRe(QStringLiteral("Signal level=(\\-+\\d+|\\d+\\/\\d+)"));
    static const QRegularExpression fractionRe(QStringLiteral("^(\\d+)\\/(\\d+)$"));
    static const QRegularExpression freqRe(QStringLiteral("Frequency:(\\d\\.\\d+) GHz"));
    IwInfo r;
    QRegularExpressionMatch m = essidRe.match(out);
    if (m.hasMatch()) {
        r.hasEssid = true;
        r.essid = m.captured(1);
    }
    m = apRe.match(out);
    if (m.hasMatch()) {
        r.hasAccessPoint = true;
        r.accessPoint = m.captured(1);
    }
    m = qualityRe.match(out);
    if (m.hasMatch()) {
        const double den = m.captured(2).toDouble();
        if (den > 0) { // "0/0" would give no ratio at all
            r.hasQuality = true;
            // Rounded to three decimals: 55/70 is 0.78571..., times 1000 and rounded is 786, which
            // gives 0.786.
            r.linkQuality = std::round(m.captured(1).toDouble() / den * 1000) / 1000;
        }
    }
    m = signalRe.match(out);
    if (m.hasMatch()) {
        const QString s = m.captured(1);
        const QRegularExpressionMatch f = fractionRe.match(s);
        bool ok = true;
        if (f.hasMatch()) {
            r.signalFraction = true;
            // Only the numerator is used, taken as a level on a scale of 100. The decibel value
            // reverses dbmToPercent: 60/100 gives 60 / 2 - 100 = -70, and -70 gives 60 again.
            r.signalLevel = f.captured(1).toDouble();
            r.signalLevelDecibel = r.signalLevel / 2 - 100;
        } else {
            r.signalLevelDecibel = s.toDouble(&ok);
            r.signalLevel = dbmToPercent(r.signalLevelDecibel);
        }
        r.hasSignal = ok; // "--5" is matched but is no number
    }
    m = freqRe.match(out);
    if (m.hasMatch()) {
        r.hasFrequency = true;
        r.frequency = m.captured(1);
    }
    return r;
}

// One association check from output to signals. Values that were not in the output keep their last
// reading, so the row added below can carry an older access point or quality next to a false
// connection flag. An abnormal end, such as the kill on leaving the check region, emits neither
// wpaConnected nor wpaDisconnected but still adds a row.
void WifiMonitor::processWrapUp_wpaConnectionCheck(int, QProcess::ExitStatus exitStatus)
{
    bool connected = false;
    if (exitStatus == QProcess::NormalExit) {
        const IwInfo info = parseIwconfig(QString::fromUtf8(m_wpaConnectionCheckProc.readAllStandardOutput()));
        if (info.hasEssid)
            set_essid(info.essid);
        if (info.hasAccessPoint)
            set_accessPoint(info.accessPoint);
        if (info.hasQuality)
            set_linkQuality(info.linkQuality);
        if (info.hasSignal) {
            // The value read comes first, the one worked out from it second.
            if (info.signalFraction) {
                set_signalLevel(info.signalLevel);
                set_signalLevelDecibel(info.signalLevelDecibel);
            } else {
                set_signalLevelDecibel(info.signalLevelDecibel);
                set_signalLevel(info.signalLevel);
            }
        }
        if (info.hasFrequency)
            set_frequency(info.frequency);
        const QString ssid = m_configManager ? m_configManager->get_wifiSSID() : QString();
        // Associated means joined to the configured network, with an access point address. Another
        // network's ESSID counts as not connected, and so does an empty setting, since a parsed
        // ESSID has at least one character.
        if (info.hasEssid && info.essid == ssid && !info.accessPoint.isEmpty()) {
            connected = true;
            emit wpaConnected();
            // The cabinet link is told of a connection only once the settings hold an address as
            // well; association alone reports false.
            reportApConnected(m_configManager && !m_configManager->get_wifiIpAddr().isEmpty());
        } else {
            reportApConnected(false);
            emit wpaDisconnected(); // the check region's association error counts on it
        }
    } else {
        // Read and thrown away, so that the remains of a broken run do not end up in front of the
        // next run's output.
        m_wpaConnectionCheckProc.readAllStandardOutput();
        qDebug() << "processWrapUp_wpaConnectionCheck... exit status not normal";
    }
    const QString stamp = QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs())
                              .toString(QStringLiteral("yy/MM/dd,HH:mm:ss"));
    m_wifiStatsDataLog.appendItem(connected, m_essid, m_accessPoint, m_linkQuality, m_signalLevel, stamp);
    emit newWifiStats();
    // After the check region was left (Wi-Fi switched off) the timer would
    // only fire into nothing, or into the next enabled period as a stray check.
    if (configuration().contains(m_wpaConnectionCheckState)) {
        // Single-shot and started at the end of a check, so the period counts from one check's end
        // to the next one's start and a slow check is not overtaken.
        netWpaConnectionCheckTimer->setSingleShot(true);
        netWpaConnectionCheckTimer->start(m_wpaCheckPeriodSecs * 1000);
    }
}

// Reads address, netmask and broadcast separately, but only the address decides: with it the
// networking region moves on to the gateway ping.
void WifiMonitor::processWrapUp_wifiIpCheck(int, QProcess::ExitStatus exitStatus)
{
    static const QRegularExpression inetRe(QStringLiteral("inet (\\d+\\.\\d+\\.\\d+\\.\\d+)"));
    static const QRegularExpression maskRe(QStringLiteral("netmask (\\d+\\.\\d+\\.\\d+\\.\\d+)"));
    static const QRegularExpression bcastRe(QStringLiteral("broadcast (\\d+\\.\\d+\\.\\d+\\.\\d+)"));
    bool acquired = false;
    const QString out = QString::fromUtf8(m_wifiIpCheckProc.readAllStandardOutput());
    if (exitStatus == QProcess::NormalExit) {
        const QRegularExpressionMatch inet = inetRe.match(out);
        const QRegularExpressionMatch mask = maskRe.match(out);
        const QRegularExpressionMatch bcast = bcastRe.match(out);
        if (inet.hasMatch())
            set_inet(inet.captured(1));
        if (mask.hasMatch())
            set_netmask(mask.captured(1));
        if (bcast.hasMatch())
            set_broadcast(bcast.captured(1));
        if (inet.hasMatch()) {
            acquired = true;
            emit ipAcquired();
        } else if (ipNotAcquiredSince >= 0 && now() - ipNotAcquiredSince > 60000) {
            // Unlike evalWpaNotConnectedError this does not restart its clock: once 60 s have
            // passed since the state was entered, each further failed check reports again.
            // linkCheckFailed absorbs the repeats.
            emit ipNotAcquiredError();
        }
    }
    if (!acquired) {
        // Starting a running timer sets it back, so the next look comes 10 s after the end of this
        // one. The exit action of ipNotAcquiredState stops it.
        wifiIpCheckTimer->setSingleShot(false);
        wifiIpCheckTimer->start(10000);
    }
}

// The 40 s count from entering ipAcquiredState, not from the last reply. They are a grace period
// for a fresh address: a failed ping after 10 s is only repeated, while one after 5 minutes is an
// error at once.
void WifiMonitor::processWrapUp_pingWifiGw(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Judged by the exit code: ping exits 0 only when a reply came back.
    if (exitStatus == QProcess::NormalExit && exitCode == 0) {
        emit pingWifiGwOk();
    } else if (now() - ipAcquiredSince > 40000) {
        // Has to come before the test below: linkCheckFailed runs inside this emit and leaves
        // m_restartWanted set when the restart must wait, or cleared when it was requested
        // straight away.
        emit pingWifiGwError();
        // Pinging stops while a restart is under way; while one waits for its
        // back-off, or where the supervisor only reports, it goes on, so a
        // link that comes back is seen as good.
        if (repairsLink() && !m_restartWanted)
            return;
    }
    pingWifiGwTimer->setSingleShot(true);
    pingWifiGwTimer->start(10000);
}

// Common end of the three restart steps; `ok` and `err` are the signals of the step that ran. The
// exit code is not used: a normal end with any code goes on to the next step, while a crash, a
// kill or a failed start counts as a failure.
void WifiMonitor::restartStepDone(QProcess::ExitStatus st, int, void (WifiMonitor::*ok)(), void (WifiMonitor::*err)())
{
    restartStepTimeoutTimer->stop();
    if (st == QProcess::NormalExit) {
        emit(this->*ok)();
    } else if (now() - restartStepSince < 30001) {
        // Retries for about 30 s from the step's entry. A crash 5 s in is tried again 3 s later; a
        // first run killed by the 60 s limit is already past the window and goes straight to
        // `err`.
        restartWifiStepTimer->setSingleShot(true);
        restartWifiStepTimer->start(3000);
    } else {
        emit(this->*err)();
    }
}

void WifiMonitor::processWrapUp_wlan0Ifup(int exitCode, QProcess::ExitStatus exitStatus)
{
    restartStepDone(exitStatus, exitCode, &WifiMonitor::wlan0IfupOK, &WifiMonitor::wlan0IfupErr);
}

void WifiMonitor::processWrapUp_wpaReconfigure(int exitCode, QProcess::ExitStatus exitStatus)
{
    restartStepDone(exitStatus, exitCode, &WifiMonitor::wpaReconfigureOK, &WifiMonitor::wpaReconfigureErr);
}

void WifiMonitor::processWrapUp_wlan0Ifdown(int exitCode, QProcess::ExitStatus exitStatus)
{
    restartStepDone(exitStatus, exitCode, &WifiMonitor::wlan0IfdownOK, &WifiMonitor::wlan0IfdownErr);
}

// The transitions listen to two signals without arguments, so the setting's bool is split here.
void WifiMonitor::wifiEnabledChangedRelay(bool value)
{
    if (value)
        emit wifiEnabled();
    else
        emit wifiDisabled();
}

// Announces changes only, so callers may set the same state after each check without waking the
// listeners.
void WifiMonitor::setLinkState(const QString &state)
{
    if (state == m_linkState)
        return;
    m_linkState = state;
    emit linkStateChanged(state);
}

// Single entry for all failed checks, so that they share one restart and one back-off. Where
// repairsLink() is false it stops after reporting the state.
void WifiMonitor::linkCheckFailed(const QString &state)
{
    if (m_restartRequested || configuration().contains(m_restartWifiState))
        return; // never two restarts at once; the steps' own errors decide
    if (!ssidConfigured()) {
        // No network to join: not a broken link, nothing to restart.
        m_restartWanted = false;
        restartHoldTimer->stop();
        setLinkState(waitingState());
        return;
    }
    if (state != m_linkState)
        qInfo().noquote() << "wifi link:" << state;
    setLinkState(state);
    if (!repairsLink())
        return;
    m_restartWanted = true;
    // Negative means no back-off is in force. Otherwise, with a restart allowed at 100000 and
    // now() at 70000, the timer gets the remaining 30000 ms. A timer already running is left
    // alone, so repeated failures do not push the restart further away.
    const qint64 left = m_restartAllowedAt < 0 ? 0 : m_restartAllowedAt - now();
    if (left <= 0)
        requestRestart();
    else if (!restartHoldTimer->isActive())
        restartHoldTimer->start(int(left));
}

// Checks its conditions again, because a held request can come long after the failure that caused
// it, with Wi-Fi switched off or the SSID removed since.
void WifiMonitor::requestRestart()
{
    m_restartWanted = false;
    if (!configuration().contains(m_wifiNetworkingState) || !ssidConfigured())
        return;
    // Set before the emit, as entering restartWifiState clears it. Set afterwards, it could stay
    // on once the restart has begun and make linkCheckFailed ignore later failures.
    m_restartRequested = true;
    emit restartWifiRequested();
}

void WifiMonitor::linkAnswered()
{
    // Only an associated link that answers is good: a ping through another
    // way does not make a lost access point good.
    if (!configuration().contains(m_wifiWpaConnected))
        return;
    // A good link wipes out the history: the back-off starts small again, the next failure may
    // restart at once, and a held restart is dropped.
    m_restartBackoff.reset();
    m_restartAllowedAt = -1;
    m_restartWanted = false;
    restartHoldTimer->stop();
    setLinkState(QStringLiteral("good"));
}

void WifiMonitor::reportApConnected(bool value)
{
    // The cabinet-link object is a child of the application object, which is
    // the settings object's parent.
    QObject *app = m_configManager ? m_configManager->parent() : nullptr;
    // Looks among direct children only, at each call, so the link object may be created or removed
    // at any time; without one nothing is reported.
    if (KRTnetwork *link = app ? app->findChild<KRTnetwork *>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
        link->set_wifiApConnected(value);
}

// ---- state actions --------------------------------------------------------

void WifiMonitor::wifiNotEnabledState_onEntry()
{
    // Runs when the machine starts and at each switch-off. It clears the restart bookkeeping, so
    // the next enabled period starts without a held request or an old back-off. On a switch-off
    // during a restart, it also overrides what restartWifiState_onExit has just set.
    restartHoldTimer->stop();
    m_restartWanted = m_restartRequested = false;
    m_restartBackoff.reset();
    m_restartAllowedAt = -1;
    setLinkState(QStringLiteral("off"));
    // wifiEnabledChangedRelay only hears changes, so a setting that is already on when this state
    // is entered has to be picked up here.
    if (m_configManager && m_configManager->get_wifiEnabled())
        emit wifiEnabled();
}

void WifiMonitor::ipNotAcquiredState_onEntry()
{
    ipNotAcquiredSince = now();
    wifiIpCheck();
}

void WifiMonitor::ipNotAcquiredState_onExit()
{
    wifiIpCheckTimer->stop();
}

void WifiMonitor::ipAcquiredState_onEntry()
{
    // Has to be set before pingWifiGw: with no gateway known, that call runs the wrap-up directly,
    // and an old time would turn the very first run into an error.
    ipAcquiredSince = now();
    pingWifiGw();
}

void WifiMonitor::ipAcquiredState_onExit()
{
    pingWifiGwTimer->stop();
}

void WifiMonitor::wifiEnabledState_onEntry()
{
    setLinkState(waitingState());
}

void WifiMonitor::restartWifiState_onEntry()
{
    m_restartRequested = false;
    // Decided once per restart, before the first step is entered, so that taking down and bringing
    // up go through the same tool even if the interfaces file changes in between.
    m_restartByNm = !wlan0ByIfupdown();
    qInfo().noquote() << "wifi link: restarting wlan0 through"
                      << (m_restartByNm ? QStringLiteral("NetworkManager") : QStringLiteral("ifupdown"));
    setLinkState(QStringLiteral("restarting"));
}

void WifiMonitor::restartWifiState_onExit()
{
    // The next restart waits longer, counted from the end of this one.
    restartStepTimeoutTimer->stop();
    // Wait first, then grow: this restart uses the current wait and only the next one gets the
    // longer value. It applies after success and failure alike, until linkAnswered resets it.
    m_restartAllowedAt = now() + m_restartBackoff.wait();
    m_restartBackoff.grow();
    setLinkState(waitingState());
}

void WifiMonitor::wlan0ifdownState_onEntry()
{
    // Set on entry only, here and in the two steps after it. Retries by the timer call the tool's
    // slot without entering the state again, so the 30 s window covers all attempts of a step
    // together.
    restartStepSince = now();
    wlan0Ifdown();
}

void WifiMonitor::wlan0ifdownState_onExit()
{
    // Drops a retry still waiting. Otherwise the shared timer would fire in the next step and
    // start that step's tool a second time.
    restartWifiStepTimer->stop();
}

void WifiMonitor::wpaReconfigureState_onEntry()
{
    restartStepSince = now();
    wpaReconfigure();
}

void WifiMonitor::wpaReconfigureState_onExit()
{
    restartWifiStepTimer->stop();
}

void WifiMonitor::wlan0ifupState_onEntry()
{
    restartStepSince = now();
    wlan0Ifup();
}

void WifiMonitor::wlan0ifupState_onExit()
{
    restartWifiStepTimer->stop();
}

void WifiMonitor::wifiWpaConnectionCheckState_onEntry()
{
    wpaConnectionCheck();
}

void WifiMonitor::wifiWpaConnectionCheckState_onExit()
{
    netWpaConnectionCheckTimer->stop();
    // The kill takes effect later: finished then arrives with this region no longer active, and
    // the wrap-up does not start the timer. If Wi-Fi is on again by then, the wrap-up does start
    // it, which makes up for a first check refused while the old process was ending.
    if (m_wpaConnectionCheckProc.state() != QProcess::NotRunning)
        m_wpaConnectionCheckProc.kill();
    // No further check will lower the flag once this region is left, so it is done here.
    reportApConnected(false);
}

void WifiMonitor::wifiWpaNotConnected_onEntry()
{
    wpaNotConnectedSince = now();
}

// ---- log files ------------------------------------------------------------

void WifiMonitor::saveWifiStats()
{
    QObject *app = m_configManager ? m_configManager->parent() : nullptr;
    // The application object is known here only as a QObject, so the method is looked up by name
    // before it is called. During a backup the save is skipped altogether: it is not kept as
    // pending and wifiStatsSaved is not emitted.
    if (app && app->metaObject()->indexOfMethod("getSystemBackupInProgress()") >= 0) {
        bool busy = false;
        QMetaObject::invokeMethod(app, "getSystemBackupInProgress", Qt::DirectConnection, Q_RETURN_ARG(bool, busy));
        if (busy)
            return;
    }
    if (m_saveRunning) {
        // A flag, not a count: three calls during one save lead to a single further save.
        m_savePending = true; // one more once this one ends, with the table as it is then
        return;
    }
    m_saveRunning = true;
    // Year first and fixed widths, so that sorting by name sorts by time; limitNumberOfWifiLogs
    // relies on it to find the oldest.
    const QString name = QStringLiteral("wifiStatsLog_%1.txt")
                             .arg(QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs())
                                      .toString(QStringLiteral("yyMMdd-HHmmss")));
    const QString textPath = logDir() + name;
    // The table belongs to this thread: a copy of its rows goes to the file
    // thread, which makes the text and writes it power-safely.
    struct Row
    {
        bool flag;
        QString essid, mac;
        double quality, level;
        QString stamp;
    };
    QVector<Row> rows;
    rows.reserve(m_wifiStatsDataLog.rowCount());
    for (int row = 0; row < m_wifiStatsDataLog.rowCount(); ++row)
        rows.append({m_wifiStatsDataLog.getApConnectionFlag(row).toBool(), m_wifiStatsDataLog.getApEssid(row).toString(),
                     m_wifiStatsDataLog.getApMacAddress(row).toString(),
                     m_wifiStatsDataLog.getApLinkQuality(row).toDouble(),
                     m_wifiStatsDataLog.getApSignalLevel(row).toDouble(), m_wifiStatsDataLog.getDateTimeStamp(row).toString()});
    KrtFileJobs::post(
        this,
        [rows, textPath]() {
            QByteArray text;
            for (const Row &r : rows) {
                // One line per row, in the order of the table's columns. The shortest number
                // format that reads back as the same double is used, so 0.786 is written as 0.786
                // and not with a tail of digits.
                const QStringList fields{r.flag ? QStringLiteral("true") : QStringLiteral("false"), r.essid, r.mac,
                                         QString::number(r.quality, 'g', QLocale::FloatingPointShortest),
                                         QString::number(r.level, 'g', QLocale::FloatingPointShortest), r.stamp};
                text += fields.join(QLatin1Char(',')).toUtf8() + '\n';
            }
            KrtFileResult result;
            result.ok = KrtSafeFile::writeAtomic(textPath, text, &result.error);
            return result;
        },
        [this, name, textPath](const KrtFileResult &r) {
            if (!r.ok) {
                qDebug().noquote() << "Unable to Open File !!!" << textPath << r.error;
                finishSave(false);
                return;
            }
            packStats(name);
        });
}

void WifiMonitor::packStats(const QString &name)
{
    // Packed into a hidden name (no log counts it), synced, then renamed into
    // place: a cut leaves the old archive or the new one, and the text stays
    // until its archive is on the storage.
    const QString textPath = logDir() + name;
    const QString archive = logDir() + name + QStringLiteral(".tgz");
    // A packer left running by an earlier process that died keeps its own
    // file, which goes here; this process's name is its own.
    for (const QString &old : QDir(logDir()).entryList({QStringLiteral(".wifiStatsLog*.part")}, QDir::Files | QDir::Hidden))
        QFile::remove(logDir() + old);
    const QString part = logDir() + QStringLiteral(".%1.tgz.%2.part").arg(name).arg(QCoreApplication::applicationPid());
    // With -C and a bare name, the archive holds the file without its directory path. The run is
    // limited to 60 s.
    KrtProcess::run(
        QStringLiteral("/bin/tar"), {QStringLiteral("-cvzf"), part, QStringLiteral("-C"), logDir(), name}, this,
        [this, textPath, archive, part](const KrtProcessResult &r) {
            // The file is checked as well as the result, since the copy below depends on it.
            if (!r.ok() || !QFileInfo::exists(part)) {
                qWarning().noquote() << "wifi stats: packing" << QFileInfo(archive).fileName() << r.describe()
                                     << "; text file kept";
                QFile::remove(part);
                finishSave(false);
                return;
            }
            KrtFileJobs::post(
                this,
                [textPath, archive, part, dir = logDir()]() {
                    KrtFileResult result;
                    result.ok = KrtSafeFile::copySynced(part, archive, kMaxLogExportSize, true, &result.error);
                    if (result.ok) {
                        // The text goes only after the copy has succeeded. If the copy failed, the
                        // text stays as the only record; its name still matches wifiLogsList, so
                        // it is exported and counted like an archive.
                        QFile::remove(textPath);
                        KrtSafeFile::syncDir(dir);
                    } else {
                        QFile::remove(part);
                    }
                    return result;
                },
                [this](const KrtFileResult &r) {
                    if (!r.ok)
                        qWarning().noquote() << "wifi stats:" << r.error << "; text file kept";
                    finishSave(r.ok);
                });
        },
        60000);
}

// Every way out of a save ends here, failed or not. A path that missed it would leave
// m_saveRunning set, and each later save would only be noted as pending.
void WifiMonitor::finishSave(bool packed)
{
    KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
    limitNumberOfWifiLogs(48);
    // Cleared before the signal, so a listener may start the next save from its slot.
    m_saveRunning = false;
    emit wifiStatsSaved(packed);
    if (m_savePending) {
        // Cleared before the call, since saveWifiStats may set it again.
        m_savePending = false;
        saveWifiStats();
    }
}

void WifiMonitor::wifiStatsLogClear()
{
    m_wifiStatsDataLog.model()->clear();
}

QStringList WifiMonitor::wifiLogsList()
{
    return QDir(logDir()).entryList({QStringLiteral("wifiStatsLog*")}, QDir::Files, QDir::Name);
}

void WifiMonitor::limitNumberOfWifiLogs(int numOfLogsLimit)
{
    const QStringList logs = wifiLogsList();
    // Deletes from the front of the sorted list, which is the oldest: 50 logs with a limit of 48
    // lose numbers 0 and 1. With fewer logs than the limit the bound is negative and nothing is
    // deleted; a negative limit counts as 0 and deletes all.
    for (int i = 0; i < logs.size() - qMax(0, numOfLogsLimit); ++i) {
        const QString path = logDir() + logs.at(i);
        if (QFileInfo::exists(path))
            QFile::remove(path);
    }
}

void WifiMonitor::exportWifiLogs()
{
    if (m_exportRunning) {
        qInfo() << "wifi logs: export already running";
        return;
    }
    // The list is fixed at this point: logs saved while the export runs wait for the next one.
    QStringList sources;
    for (const QString &name : wifiLogsList())
        sources << logDir() + name;
    m_exportRunning = true;
    // A log already on the stick is not overwritten; it stays here too.
    KrtStickExport::run(this, sources, usbDir(), KrtStickExport::Move, KrtStickExport::KeepExisting,
                        kMaxLogExportSize, [this](const KrtStickExport::Result &r) {
                            // Cleared before the signal, so that a listener can ask for another
                            // export at once.
                            m_exportRunning = false;
                            emit wifiLogsExported(r.done, r.failed);
                        });
}
