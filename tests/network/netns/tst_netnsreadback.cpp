// The read-back of the Wi-Fi address, mask and gateway, and the supervisor's
// address check, from the real interface list, "route -n" and "ifconfig" of
// a network namespace of its own, whose veth end is named "wlan0".
#include "configurationmanager.h"
#include "krtnetwork.h"
#include "networkinterfaces.h"
#include "netns.h"
#include "testsupport.h"
#include "wifimonitor.h"

#include <QtTest>

namespace {
bool run(const QStringList &cmd)
{
    QProcess p;
    p.start(cmd.first(), cmd.mid(1));
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << cmd.join(' ') << "failed:" << p.readAllStandardError();
        return false;
    }
    return true;
}
} // namespace

class TstNetnsReadback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!KrtTest::inOwnNetns())
            QSKIP("needs its own network namespace (run through main)");
        QVERIFY(run({"ip", "link", "set", "lo", "up"}));
        QVERIFY(run({"ip", "link", "add", "wlan0", "type", "veth", "peer", "name", "peer0"}));
        QVERIFY(run({"ip", "addr", "add", "192.168.7.9/24", "broadcast", "192.168.7.255", "dev", "wlan0"}));
        QVERIFY(run({"ip", "link", "set", "wlan0", "up"}));
        QVERIFY(run({"ip", "link", "set", "peer0", "up"}));
        QVERIFY(run({"ip", "route", "add", "default", "via", "192.168.7.1", "dev", "wlan0"}));
    }

    void readBack()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools; // only "sync" stands in; "route" is the real one
        tools.addTool("sync");
        KrtNetInterfaces::setSource({});
        CabinetProfile cab;
        cab.isConfigured = true;
        cab.iAmMaster = true;
        ConfigurationManager m(nullptr, true, 0, cab);
        QSignalSpy done(&m, &ConfigurationManager::networkInfoRefreshed);
        m.reLoadNetworkDeviceConfig();
        QVERIFY(done.wait(60000));
        QCOMPARE(m.get_wifiInterfaceName(), QString("wlan0"));
        QCOMPARE(m.get_wifiIpAddr(), QString("192.168.7.9"));
        QCOMPARE(m.get_wifiNetmask(), QString("255.255.255.0"));
        QCOMPARE(m.get_wifiGateway(), QString("192.168.7.1"));
    }

    // The supervisor's address check on the real "ifconfig wlan0".
    void addressCheck()
    {
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        KrtTest::ClockScope clock;
        tools.addTool("sync");
        tools.addTool("route");
        tools.addTool("iwconfig", "printf 'wlan0  ESSID:\"kitchen\"\\n  Access Point: 00:11:22:33:44:55\\n'");
        QObject app;
        CabinetProfile cab;
        cab.isConfigured = true;
        cab.iAmMaster = true;
        auto *cm = new ConfigurationManager(nullptr, true, 0, cab, &app);
        cm->set_wifiSSID("kitchen");
        cm->set_wifiEnabled(true);
        WifiMonitor mon(cm);
        QSignalSpy acquired(&mon, &WifiMonitor::ipAcquired);
        mon.start();
        QVERIFY(acquired.wait(30000));
        QCOMPARE(mon.get_inet(), QString("192.168.7.9"));
        QCOMPARE(mon.get_netmask(), QString("255.255.255.0"));
        QCOMPARE(mon.get_broadcast(), QString("192.168.7.255"));
    }

    // The presence tick's look-up by name, on the namespace's own links: it
    // follows a link that comes and goes, and a longer name is not cut to
    // one that exists (15 characters is the longest a link's name can be).
    void interfaceByName()
    {
        KrtNetInterfaces::setSource({});
        const QString longest = QStringLiteral("lan-0123456789a");
        QVERIFY(KrtNetInterfaces::exists("wlan0"));
        QVERIFY(!KrtNetInterfaces::exists("wlan1"));
        QVERIFY(!KrtNetInterfaces::exists(""));
        QVERIFY(!KrtNetInterfaces::exists(longest));
        QVERIFY(run({"ip", "link", "add", longest, "type", "veth", "peer", "name", "peer7"}));
        QVERIFY(KrtNetInterfaces::exists(longest));
        QVERIFY(!KrtNetInterfaces::exists(longest + "b"));
        QVERIFY(run({"ip", "link", "del", longest}));
        QVERIFY(!KrtNetInterfaces::exists(longest));
        QVERIFY(!KrtNetInterfaces::exists("peer7"));
    }
};

int main(int argc, char **argv)
{
    KrtTest::reRunInOwnNetns(argc, argv);
    QCoreApplication app(argc, argv);
    TstNetnsReadback t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_netnsreadback.moc"
