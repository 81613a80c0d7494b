// Applying and supervising the network settings on the older board: the
// program writes the ifupdown file and drives ifdown, ifup, wpa_cli, iwlist
// and udhcpc itself; NetworkManager is never asked to configure or scan.
// Every tool runs asynchronously with a time-out.
#include "configurationmanager.h"
#include "ifupdownconfig.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "networkinterfaces.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/types.h>

namespace {
constexpr int kStepTimeoutMs = 60000; // 30 s to start plus 30 s to finish, as the board's tools were given
const char *const kInterfaces = "/etc/network/interfaces";
} // namespace

void ConfigurationManager::reconfigureNetworkDevices()
{
    if (m_applyRunning) {
        m_applyPending = true; // merged: applied once more with the newest settings
        return;
    }
    m_applyRunning = true;
    applyInterfaces();
}

void ConfigurationManager::applyInterfaces()
{
    // The settings as they are now: read-backs while the interfaces are down
    // must not change what is written.
    const KrtIfupdown::InterfaceSettings eth{m_ethEnabled, m_staticIPEnabled, get_ipAddress(), get_netmask(),
                                             get_gateway()};
    const KrtIfupdown::InterfaceSettings wlan{m_wifiEnabled, m_wifiStaticIp, get_wifiIpAddr(), get_wifiNetmask(),
                                              get_wifiGateway()};
    QString why;
    const QByteArray text = KrtIfupdown::interfacesText(eth, wlan, &why);
    if (text.isEmpty()) {
        qWarning().noquote() << "network settings not applied:" << why;
        if (wlan.enabled)
            emit wifiSettingsApplied(false);
        endApply();
        return;
    }
    const QString path = KrtPaths::path(QLatin1String(kInterfaces));
    interfaceDown(QStringLiteral("eth0"), [this, path, text, eth, wlan]() {
        interfaceDown(QStringLiteral("wlan0"), [this, path, text, eth, wlan]() {
            updateSupplicant([this, path, text, eth, wlan]() {
                KrtFileJobs::post(
                    this,
                    [path, text]() {
                        KrtFileResult r;
                        QDir().mkpath(QFileInfo(path).absolutePath());
                        r.ok = KrtIfupdown::writeWithBackup(path, text, KrtSafeFile::DefaultMode, &r.error);
                        return r;
                    },
                    [this, eth, wlan](const KrtFileResult &r) {
                        if (r.ok)
                            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
                        else
                            qWarning().noquote() << "network interfaces file not written:" << r.error;
                        // Up in either case: with the old file when the new one failed,
                        // and then the new settings are not in use.
                        if (wlan.enabled)
                            interfaceUp(QStringLiteral("wlan0"), QStringLiteral("wlan0Startup"),
                                        [this, written = r.ok](bool up) { emit wifiSettingsApplied(written && up); });
                        if (eth.enabled)
                            ifupEth0();
                        endApply();
                    });
            });
        });
    });
}

void ConfigurationManager::endApply()
{
    m_applyRunning = false;
    if (m_applyPending) {
        m_applyPending = false;
        reconfigureNetworkDevices();
    }
}

void ConfigurationManager::resetartWifiNetwork()
{
    if (factoryTestActive())
        return;
    restartWifiIfupdown();
}

void ConfigurationManager::scanWifi() { scanWifiIwlist(); }

void ConfigurationManager::reLoadNetworkDeviceConfig()
{
    if (m_readBackRunning)
        return; // a stalled "route" is still within its time-out
    // The Wi-Fi read-back follows and its hardware address is the one kept:
    // taking eth0's in between would change (and save) the settings twice
    // every check.
    bool wlanFollows = false;
    for (const KrtNetInterface &i : KrtNetInterfaces::list())
        wlanFollows = wlanFollows || i.name.contains(QLatin1String("wlan"));
    readBackDevice(NETWORK_MODE_ETH, [this]() {
        readBackDevice(NETWORK_MODE_WIFI, [this]() {
            if (m_iotType == QLatin1String("ZOR_VESK") && !factoryTestActive())
                return; // the cloud agent looks after Wi-Fi on this route
            if (!m_wifiEnabled || !get_wifiIpAddr().isEmpty()) {
                m_noWifiAddressChecks = 0;
                m_restartChecks.reset();
                return;
            }
            if (++m_noWifiAddressChecks < m_restartChecks.wait())
                return;
            // A restart takes the link down for a while: the next one waits
            // twice as long, so a cabinet out of reach is not cut off every 20 s.
            m_noWifiAddressChecks = 0;
            m_restartChecks.grow();
            autoRestartWifi();
        });
    }, !wlanFollows);
}

void ConfigurationManager::autoRestartWifi()
{
    if (m_autoRestartRunning)
        return;
    m_autoRestartRunning = true;
    interfaceDown(QStringLiteral("wlan0"), [this]() {
        supplicantReconfigure([this]() {
            ifupWifi();
            m_autoRestartRunning = false;
        });
    });
}

void ConfigurationManager::processIPConfigChange(bool value) { reconfigureNetwork(value); }

void ConfigurationManager::reconfigureNetwork(bool value)
{
    emit requestNmReconfigure();
    const QString iface = get_interfaceName();
    if (!KrtIfupdown::isInterfaceName(iface)) {
        qWarning().noquote() << "network: no usable interface name; nothing changed";
        return;
    }
    if (value) {
        const QString ip = get_ipAddress(), mask = get_netmask(), gw = get_gateway();
        if (!KrtIfupdown::isDottedQuad(ip) || !KrtIfupdown::isDottedQuad(mask) || !KrtIfupdown::isDottedQuad(gw)) {
            qWarning().noquote() << "network: static address, netmask or gateway missing; nothing changed";
            return;
        }
        runAddressStep(QStringLiteral("/sbin/ifconfig"), {iface, ip, QStringLiteral("netmask"), mask}, [this, gw, iface]() {
            runAddressStep(QStringLiteral("/sbin/route"),
                           {QStringLiteral("add"), QStringLiteral("default"), QStringLiteral("gw"), gw, iface}, {});
        });
        return;
    }
    // The lease renewal: SIGUSR1 to udhcpc, but only to udhcpc. The file is
    // written by whoever can write there; "-1" or "0" would signal every process.
    QFile pidFile(KrtPaths::path(QStringLiteral("/var/run/udhcpc.%1.pid").arg(iface)));
    if (!pidFile.open(QIODevice::ReadOnly)) {
        qDebug() << "Unable to open udhcpc PID file";
        return;
    }
    const qint64 pid = KrtIfupdown::parsePidFile(pidFile.read(64));
    if (pid <= 1) {
        qWarning().noquote() << "udhcpc PID file holds no process id; lease not renewed";
        return;
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly) || comm.read(64).trimmed() != "udhcpc") {
        qWarning().noquote() << "udhcpc PID file names no udhcpc process; lease not renewed";
        return;
    }
    if (::kill(pid_t(pid), SIGUSR1) != 0)
        qWarning().noquote() << "udhcpc lease not renewed:" << std::strerror(errno);
}

void ConfigurationManager::runAddressStep(const QString &tool, const QStringList &args, std::function<void()> then)
{
    KrtProcess::run(
        tool, args, this,
        [then](const KrtProcessResult &) {
            if (then)
                then(); // results are not examined: the next read-back shows them
        },
        kStepTimeoutMs);
}
