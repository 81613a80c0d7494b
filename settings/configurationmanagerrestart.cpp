// The interface-restart routines of the older board: ifupdown, wpa_cli and
// iwlist. Every step is an asynchronous child with a time-out, so the GUI
// thread never waits for a tool.
#include "configurationmanager.h"
#include "ifupdownconfig.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QDebug>
#include <QFile>

namespace {
// 30 s to start plus 30 s to finish, as the board's tools were given.
constexpr int kStepTimeoutMs = 60000;
// Pause between the end of wpa_cli and the start of ifup. The chain still counts as running
// meanwhile, so a restart asked for in these 15 s is merged, not started.
constexpr int kIfupDelayMs = 15000;
constexpr qint64 kMaxConfigSize = 64 * 1024;
const char *const kConf = "/etc/wpa_supplicant.conf";
const char *const kBackup = "/etc/wpa_supplicant.bak";

// Folds a time-out into CrashExit, so the process handlers need one test for both. A tool that
// ends by itself with a non-zero code is still NormalExit.
QProcess::ExitStatus status(const KrtProcessResult &r)
{
    return r.crashed || r.timedOut ? QProcess::CrashExit : QProcess::NormalExit;
}
} // namespace

// Starts the chain ifdown, wpa_cli reconfigure, 15 s wait, ifup. However many calls arrive while
// it runs, they add up to one further run: three calls during a chain give two chains in total,
// not four.
void ConfigurationManager::restartWifiIfupdown()
{
    if (m_restartRunning) {
        m_restartPending = true; // merged: one more run once this one ends
        return;
    }
    // Cleared only in endRestartChain(). A way out of the chain that skipped that method would
    // leave later requests waiting forever.
    m_restartRunning = true;
    runRestartStep(QStringLiteral("ifdownProcess"), QStringLiteral("/sbin/ifdown"), {QStringLiteral("wlan0")});
}

// Runs one tool of the chain. The step's name travels through m_endedRestartStep to
// processNetworkRestart(), which picks the next step from it.
void ConfigurationManager::runRestartStep(const QString &name, const QString &tool, const QStringList &args)
{
    KrtProcess::run(
        tool, args, this,
        [this, name](const KrtProcessResult &r) {
            // Without a start there is no exit status to judge, so the chain is closed here and a
            // merged request gets its turn.
            if (!r.started) {
                qWarning().noquote() << "Wi-Fi restart:" << name << "did not start";
                endRestartChain();
                return;
            }
            m_endedRestartStep = name;
            processNetworkRestart(r.exitCode, status(r));
        },
        kStepTimeoutMs);
}

void ConfigurationManager::processNetworkRestart(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode); // exit codes are not looked at: a failing ifdown still goes on
    // Taken and emptied in one go, so that one ended step moves the chain on only once.
    const QString name = std::exchange(m_endedRestartStep, QString());
    if (name.isEmpty())
        return; // not the end of a chain step
    if (exitStatus != QProcess::NormalExit) {
        qWarning().noquote() << "Wi-Fi restart:" << name << "crashed or timed out; chain stopped";
        endRestartChain();
        return;
    }
    if (name == QLatin1String("ifdownProcess")) {
        runRestartStep(QStringLiteral("wpa_cliProcess"), QStringLiteral("/usr/sbin/wpa_cli"),
                       {QStringLiteral("-i"), QStringLiteral("wlan0"), QStringLiteral("reconfigure")});
    } else if (name == QLatin1String("wpa_cliProcess")) {
        // Built on first use and then kept: connecting again on each run would make one time-out
        // call the slot several times.
        if (!m_ifupDelayTimer) {
            m_ifupDelayTimer = new KrtTimer(this);
            m_ifupDelayTimer->setSingleShot(true);
            connect(m_ifupDelayTimer, &KrtTimer::timeout, this, &ConfigurationManager::processIfupWifiStart);
        }
        m_ifupDelayArmed = true;
        m_ifupDelayTimer->start(kIfupDelayMs);
    } else {
        endRestartChain(); // ifup ended: the chain is complete
    }
}

void ConfigurationManager::processIfupWifiStart()
{
    if (!m_ifupDelayArmed)
        return; // only the chain's delay starts ifup
    m_ifupDelayArmed = false;
    runRestartStep(QStringLiteral("ifupProcess"), QStringLiteral("/sbin/ifup"), {QStringLiteral("wlan0")});
}

void ConfigurationManager::endRestartChain()
{
    // Must come before the restart below; otherwise restartWifiIfupdown() would still see a
    // running chain and only set the pending flag again.
    m_restartRunning = false;
    if (m_restartPending) {
        m_restartPending = false;
        restartWifiIfupdown();
    }
}

void ConfigurationManager::interfaceDown(const QString &iface, std::function<void()> then)
{
    KrtProcess::run(
        QStringLiteral("/sbin/ifdown"), {iface}, this,
        [this, iface, then](const KrtProcessResult &) {
            KrtProcess::run(
                QStringLiteral("/sbin/ifconfig"), {iface, QStringLiteral("0.0.0.0")}, this,
                [then](const KrtProcessResult &) {
                    if (then)
                        then();
                },
                kStepTimeoutMs);
        },
        kStepTimeoutMs);
}

void ConfigurationManager::ifdownWifi() { interfaceDown(QStringLiteral("wlan0")); }
void ConfigurationManager::ifdownEth0() { interfaceDown(QStringLiteral("eth0")); }

// Brings an interface up and reloads its settings through processWrapUp(). If ifup cannot start,
// neither `up` nor the reload happens.
void ConfigurationManager::interfaceUp(const QString &iface, const QString &name, std::function<void(bool)> up)
{
    KrtProcess::run(
        QStringLiteral("/sbin/ifup"), {iface}, this,
        [this, name, up](const KrtProcessResult &r) {
            if (!r.started)
                return; // a step that cannot start never reports its end
            // The caller hears the result first, before the device settings are loaded again.
            if (up)
                up(r.ok());
            m_endedStartup = name;
            processWrapUp(r.exitCode, status(r));
        },
        kStepTimeoutMs);
}

void ConfigurationManager::ifupWifi() { interfaceUp(QStringLiteral("wlan0"), QStringLiteral("wlan0Startup")); }
void ConfigurationManager::ifupEth0() { interfaceUp(QStringLiteral("eth0"), QStringLiteral("eth0Startup")); }

// Looks only at the name left by interfaceUp(), so the settings are read again after a failed or
// timed-out ifup as well. An empty name loads nothing.
void ConfigurationManager::processWrapUp(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode);
    Q_UNUSED(exitStatus);
    const QString name = std::exchange(m_endedStartup, QString());
    if (name == QLatin1String("wlan0Startup"))
        loadNetworkDeviceConfig(NETWORK_MODE_WIFI);
    else if (name == QLatin1String("eth0Startup"))
        loadNetworkDeviceConfig(NETWORK_MODE_ETH);
}

void ConfigurationManager::wpaSupplicantReconfigure() { supplicantReconfigure({}); }

// `then` marks the end of the attempt, not its success: it also follows a wpa_cli that failed.
void ConfigurationManager::supplicantReconfigure(std::function<void()> then)
{
    KrtProcess::run(
        QStringLiteral("/usr/sbin/wpa_cli"), {QStringLiteral("reconfigure")}, this,
        [then](const KrtProcessResult &) {
            if (then)
                then();
        },
        kStepTimeoutMs);
}

void ConfigurationManager::wpaSupplicantUpdate() { updateSupplicant({}); }

// Writes the Wi-Fi credentials to the supplicant's file and has them loaded. The steps run in a
// fixed order: build the text, back up the old file, write the new one, run wpa_cli, call `then`.
void ConfigurationManager::updateSupplicant(std::function<void()> then)
{
    KrtIfupdown::WifiCredentials c;
    c.ssid = get_wifiSSID();
    c.password = get_wifiPassword();
    c.identity = get_wifiIdentity();
    c.wpaEnabled = get_wpaEnabled();
    QString why;
    const QByteArray text = KrtIfupdown::supplicantConfig(c, &why);
    if (text.isEmpty()) {
        // The file and the supplicant stay as they are.
        qWarning().noquote() << "wpa_supplicant configuration not written:" << why;
        // Refused credentials skip wpa_cli, but `then` still runs, so a caller that continues from
        // it is not left hanging.
        if (then)
            then();
        return;
    }
    const QString conf = KrtPaths::path(QLatin1String(kConf));
    const QString backup = KrtPaths::path(QLatin1String(kBackup));
    // The first function works on copies of the paths and the text and touches no member; only the
    // second, which gets the result, uses this object.
    KrtFileJobs::post(
        this,
        [conf, backup, text]() {
            KrtFileResult r;
            // The backup holds the old key too: owner-only as the file itself.
            QByteArray old;
            // The backup is a best effort. If there is no old file, or it cannot be read or
            // copied, the new configuration is written all the same; r.ok comes from that write
            // alone.
            if (QFile::exists(conf) && KrtSafeFile::readLimited(conf, kMaxConfigSize, &old, &r.error)
                && !KrtSafeFile::writeAtomic(backup, old, &r.error, KrtSafeFile::OwnerOnly))
                qWarning().noquote() << "wpa_supplicant backup not written:" << r.error;
            r.ok = KrtSafeFile::writeAtomic(conf, text, &r.error, KrtSafeFile::OwnerOnly);
            return r;
        },
        [this, then](const KrtFileResult &r) {
            // Has the new file flushed to storage, without making the reconfigure wait for it.
            if (r.ok)
                KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
            else
                qWarning().noquote() << "wpa_supplicant configuration not written:" << r.error;
            supplicantReconfigure(then); // in both cases
        });
}

// Passes the scan's name and output through members to processScanWiFi(); a scan that did not
// start leaves the list as it was.
void ConfigurationManager::scanWifiIwlist()
{
    KrtProcess::run(
        QStringLiteral("/sbin/iwlist"), {QStringLiteral("wlan0"), QStringLiteral("scan")}, this,
        [this](const KrtProcessResult &r) {
            if (!r.started)
                return;
            m_endedScan = QStringLiteral("wlan0Scan");
            m_scanOutput = r.out;
            processScanWiFi(r.exitCode, status(r));
        },
        kStepTimeoutMs);
}

void ConfigurationManager::processScanWiFi(int exitCode, QProcess::ExitStatus exitStatus)
{
    Q_UNUSED(exitCode);
    // Name and output are both emptied before the test below, so rejected output cannot turn up in
    // a later call. The exit code plays no part: what a normally ended iwlist printed is parsed
    // even if it reports an error.
    const QString name = std::exchange(m_endedScan, QString());
    const QByteArray out = std::exchange(m_scanOutput, QByteArray());
    if (exitStatus != QProcess::NormalExit || name != QLatin1String("wlan0Scan"))
        return; // a crashed scan leaves the list unchanged
    set_wifiScanString(KrtIfupdown::parseIwlistScan(out));
}
