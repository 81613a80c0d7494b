// The network share of the settings object: address properties, the
// read-back from the interface seam and a replayed "route -n", the periodic
// Wi-Fi check, the cloud-mode Wi-Fi switch and the save-on-change rule.
#include "configurationmanager.h"
#include "networkinterfaces.h"
#include "testsupport.h"

#include <QtTest>
#include <sys/stat.h>

namespace {
// The board is fixed at build time by KRT_BOARD_OLDER. Data rows that name a board are compared
// with this string and skipped when they belong to the other one, so one build runs just its own
// half of such tables.
const QString kBoard = KRT_BOARD_OLDER ? QStringLiteral("older") : QStringLiteral("new");

CabinetProfile configured(bool master = true)
{
    CabinetProfile c;
    c.isConfigured = true;
    c.iAmMaster = master;
    return c;
}

KrtNetInterface iface(const QString &name, const QString &mac, const QString &ip = {}, const QString &mask = {},
                      const QString &bcast = {})
{
    KrtNetInterface i{name, mac, {}};
    i.addresses << KrtNetAddress{QStringLiteral("fe80::1"), QStringLiteral("ffff:ffff:ffff:ffff::"), QString(), false};
    if (!ip.isEmpty())
        i.addresses << KrtNetAddress{ip, mask, bcast, true};
    return i;
}

const QByteArray kRoutes = "Kernel IP routing table\n"
                           "Destination     Gateway         Genmask         Flags Metric Ref    Use Iface\n"
                           "0.0.0.0         10.0.0.1        0.0.0.0         UG    100    0        0 eth0\n"
                           "0.0.0.0         192.168.7.1     0.0.0.0         UG    600    0        0 wlan0\n"
                           "0.0.0.0         1.2.3.4\n"
                           "192.168.7.0     0.0.0.0         255.255.255.0   U     600    0        0 wlan0\n";

// Gives 0 when the file can't be examined, so a caller has to rule out 0 before comparing two
// results; two failures would otherwise look like the same file.
ino_t inode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
} // namespace

// Each test drives a real ConfigurationManager whose surroundings are replaced: interfaces come
// from m_ifaces, command-line tools are scripts in m_tools that record their arguments, and files
// live under m_root. Results are read from properties, signals, the recorded calls and the files
// written.
class TstNetworkSettings : public QObject
{
    Q_OBJECT
    // One application of the settings as the board makes it: a request to
    // the NetworkManager side, or on the older board ifdown of eth0 first.
    bool appliedOnce(const QSignalSpy &asked) const
    {
        // The count is taken without waiting, so the signal has to be out by the time the call
        // under test returns.
        if (kBoard == "new")
            return asked.count() == 1;
        // The tool runs as a process of its own, so its recorded call is waited for. Only calls
        // with "eth0" as the sole argument are counted; ifdown of another interface does not
        // matter here.
        return asked.isEmpty()
            && QTest::qWaitFor([this]() { return m_tools->argv("ifdown").count(QStringList{"eth0"}) == 1; });
    }

private slots:
    // Qt Test runs this before every test function and again for every data row, so tool calls
    // recorded by one row never count in the next.
    void init()
    {
        // cleanup() has emptied both pointers by now. Without that, reset() would build the new
        // object first and destroy the old one after it.
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        for (const char *t : {"sync", "ifdown", "ifup", "ifconfig", "wpa_cli"})
            m_tools->addTool(t);
        QVERIFY(m_root->write("/fixtures/route.txt", kRoutes));
        m_tools->addTool("route", "cat '" + m_root->path("/fixtures/route.txt") + "'");
        // The list is read at each query, not copied here, so a test can change m_ifaces while its
        // manager is running, as periodicCheck() does.
        KrtNetInterfaces::setSource([this]() { return m_ifaces; });
    }
    void cleanup()
    {
        // Undone in the reverse order of init(): the source that refers to this object goes first,
        // then the tools, and last the root that holds the file the "route" script prints.
        KrtNetInterfaces::setSource({});
        m_tools.reset();
        m_root.reset();
    }

    void addressProperty()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy ip(&m, &ConfigurationManager::ipAddressChanged);
        m.set_ipAddress("10.0.0.5");
        m.set_ipAddress("10.0.0.5");
        QCOMPARE(ip.count(), 1);
        QCOMPARE(ip.at(0).at(0).toString(), QString("10.0.0.5"));
        QSignalSpy wifi(&m, &ConfigurationManager::wifiIpAddrChanged);
        // Text that is no address still counts as a change, and the signal carries it as given,
        // but the getter and the property read back as empty.
        m.set_wifiIpAddr("abc");
        QCOMPARE(wifi.count(), 1);
        QCOMPARE(wifi.at(0).at(0).toString(), QString("abc"));
        QCOMPARE(m.get_wifiIpAddr(), QString());
        QCOMPARE(m.property("wifiIpAddr").toString(), QString());
        m.set_wifiIpAddr(""); // unset already: no change
        QCOMPARE(wifi.count(), 1);
    }

    void readBack_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ipv4");
        // The order must match the list built in readBack(), which is compared as a whole.
        QTest::addColumn<QStringList>("expected"); // ip, mask, gateway, name, broadcast, mac
        QTest::newRow("wifi") << 1 << true
                              << QStringList{"192.168.7.9", "255.255.255.0", "192.168.7.1", "wlan0", "192.168.7.255",
                                             "00:11:22:33:44:02"};
        QTest::newRow("ethernet") << 0 << true
                                  << QStringList{"10.0.0.5", "255.255.0.0", "10.0.0.1", "eth0", "10.0.255.255",
                                                 "00:11:22:33:44:01"};
        // Gateway, name and MAC do not depend on an IPv4 address, so they are still expected; only
        // address, mask and broadcast come back empty.
        QTest::newRow("wifi, IPv6 only") << 1 << false
                                         << QStringList{"", "", "192.168.7.1", "wlan0", "", "00:11:22:33:44:02"};
        QTest::newRow("ethernet, IPv6 only") << 0 << false
                                             << QStringList{"", "", "10.0.0.1", "eth0", "", "00:11:22:33:44:01"};
    }
    void readBack()
    {
        QFETCH(int, mode);
        QFETCH(bool, ipv4);
        QFETCH(QStringList, expected);
        // The loopback interface comes first in the list and has an address of its own, so picking
        // the first entry would give the wrong result in each row.
        m_ifaces = {iface("lo", "00:00:00:00:00:00", ipv4 ? "127.0.0.1" : "", "255.0.0.0"),
                    iface("eth0", "00:11:22:33:44:01", ipv4 ? "10.0.0.5" : "", "255.255.0.0", "10.0.255.255"),
                    iface("wlan0", "00:11:22:33:44:02", ipv4 ? "192.168.7.9" : "", "255.255.255.0",
                          "192.168.7.255")};
        ConfigurationManager m(nullptr, true, 0, configured());
        // Stale values are cleared by a read-back that finds none.
        m.set_wifiIpAddr("1.1.1.1");
        m.set_ipAddress("1.1.1.1");
        QSignalSpy done(&m, &ConfigurationManager::networkInfoRefreshed);
        m.loadNetworkDeviceConfig(mode);
        QVERIFY(done.wait(10000));
        // The two modes fill separate address properties but share one MAC property, so the
        // expected MAC also shows which interface was read last.
        const QStringList got = mode == 1
            ? QStringList{m.get_wifiIpAddr(), m.get_wifiNetmask(), m.get_wifiGateway(), m.get_wifiInterfaceName(),
                          m.get_wifiBroadcast(), m.get_macAddress()}
            : QStringList{m.get_ipAddress(), m.get_netmask(), m.get_gateway(), m.get_interfaceName(),
                          m.get_ethBroadcast(), m.get_macAddress()};
        QCOMPARE(got, expected);
        QCOMPARE(m_tools->argv("route"), QList<QStringList>{{"-n"}});
    }

    void readBackWithoutInterfaceChangesNothing()
    {
        m_ifaces = {iface("lo", "00:00:00:00:00:00", "127.0.0.1", "255.0.0.0")};
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_wifiIpAddr("192.168.7.9");
        QSignalSpy done(&m, &ConfigurationManager::networkInfoRefreshed);
        // With no wlan0 in the list the read-back stops before it runs "route", sends no signal
        // and keeps the old address. This differs from readBack(), where the interface exists but
        // has no IPv4 address and the old value is cleared.
        m.loadNetworkDeviceConfig(1);
        QCoreApplication::processEvents();
        QCOMPARE(done.count(), 0);
        QCOMPARE(m.get_wifiIpAddr(), QString("192.168.7.9"));
        QVERIFY(m_tools->argv("route").isEmpty());
    }

    // "route" that takes its time: the GUI thread goes on serving its timers.
    void readBackDoesNotBlock()
    {
        // Takes the place of the script from init(). It holds back its output until the test
        // creates "/open", so the ticks below are certain to fall while "route" is still running,
        // however fast the machine is.
        m_tools->addTool("route", "while [ ! -f '" + m_root->path("/open") + "' ]; do sleep 0.01; done; cat '"
                                      + m_root->path("/fixtures/route.txt") + "'");
        m_ifaces = {iface("wlan0", "00:11:22:33:44:02", "192.168.7.9", "255.255.255.0")};
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy done(&m, &ConfigurationManager::networkInfoRefreshed);
        int ticks = 0;
        QTimer ui;
        connect(&ui, &QTimer::timeout, [&ticks]() { ++ticks; });
        ui.start(5);
        m.reLoadNetworkDeviceConfig();
        QTRY_VERIFY(ticks >= 5);
        QCOMPARE(done.count(), 0);
        QVERIFY(m_root->write("/open", ""));
        QVERIFY(done.wait(10000));
        QCOMPARE(m.get_wifiGateway(), QString("192.168.7.1"));
    }

    void systemReadBackTakesFirstDefaultRoute()
    {
        // wlan0 is listed first on purpose: the result must follow the first default route, which
        // is eth0's, and not the order of the interfaces.
        m_ifaces = {iface("wlan0", "00:11:22:33:44:02", "192.168.7.9", "255.255.255.0"),
                    iface("eth0", "00:11:22:33:44:01", "10.0.0.5", "255.255.0.0")};
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy gw(&m, &ConfigurationManager::gatewayChanged);
        m.loadSystemNetworkConfig();
        QVERIFY(gw.wait(10000));
        QCOMPARE(m.get_gateway(), QString("10.0.0.1"));
        QCOMPARE(m.get_ipAddress(), QString("10.0.0.5"));
        QCOMPARE(m.get_interfaceName(), QString("eth0"));
        QCOMPARE(m.get_macAddress(), QString("00:11:22:33:44:01"));
    }

    // Checks at start-up and every 20 s: on the new board the third one in a
    // row without a Wi-Fi address asks for the stored network to be applied
    // again (the back-off's waits: tst_wifirecovery); without a network or
    // with Wi-Fi off nothing is asked. The older board restarts Wi-Fi itself
    // (tst_ifupdownnetwork).
    void periodicCheck_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("wifiEnabled");
        QTest::addColumn<QString>("ssid");
        // Running totals, as the spy is never cleared. For {0, 0, 1, 1, 1, 1}: check 3 asks, check
        // 4 still finds no address but is held by the back-off, and checks 5 and 6 find one and
        // add nothing.
        QTest::addColumn<QList<int>>("requests"); // after each of checks 1..6
        QTest::newRow("new: wifi on") << "new" << true << "Shop" << QList<int>{0, 0, 1, 1, 1, 1};
        QTest::newRow("new: no network configured") << "new" << true << "" << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("new: wifi off") << "new" << false << "Shop" << QList<int>{0, 0, 0, 0, 0, 0};
        QTest::newRow("older: wifi on") << "older" << true << "Shop" << QList<int>{0, 0, 0, 0, 0, 0};
    }
    void periodicCheck()
    {
        QFETCH(QString, board);
        QFETCH(bool, wifiEnabled);
        QFETCH(QString, ssid);
        QFETCH(QList<int>, requests);
        if (board != kBoard)
            QSKIP("a row of the other board");
        // Stands in for the real waits: the five advances of 20000 ms cover 100 s of checks. It is
        // set up before the manager so that the manager's whole life runs on it.
        KrtTest::ClockScope clock;
        // The link has to be present though it has no IPv4 address; with no wlan0 at all the
        // read-back would end early and networkInfoRefreshed would not come.
        m_ifaces = {iface("wlan0", "00:11:22:33:44:02")};
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_wifiEnabled(wifiEnabled);
        m.set_wifiSSID(ssid);
        QSignalSpy asked(&m, &ConfigurationManager::requestReconfigureNetworkDevices);
        QSignalSpy done(&m, &ConfigurationManager::networkInfoRefreshed);
        for (int check = 0; check < requests.size(); ++check) {
            if (check == 0)
                m.reLoadNetworkDeviceConfig(); // the one at the end of start-up
            else
                clock->advance(20000);
            // Each check reports once. Waiting for that report makes sure the check is finished
            // before its requests are counted and before the clock moves on.
            QTRY_COMPARE(done.count(), check + 1);
            if (check == 3) // an address appears before check 5
                m_ifaces = {iface("wlan0", "00:11:22:33:44:02", "192.168.7.9", "255.255.255.0")};
            QCOMPARE(asked.count(), requests.at(check));
        }
    }

    void cloudModeWifi_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("psk");
        QTest::newRow("quoted") << QByteArray("ssid=\"Shop net\"\npsk=\"pa ss\"\n") << "Shop net" << "pa ss";
        // Indented lines inside the block are read as well, and only the first "=" separates key
        // from value, so the passphrase "a=b" stays whole.
        QTest::newRow("wpa_supplicant block") << QByteArray("network={\n\tssid=\"Shop\"\n\tpsk=\"a=b\"\n}\n") << "Shop"
                                              << "a=b";
        QTest::newRow("bare hex psk kept whole")
            << QByteArray("ssid=\"Shop\"\npsk=0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\n")
            << "Shop" << "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
        // B replaces A, and "ssidx" must not pass for "ssid". With no psk line the passphrase set
        // before the call, "old", is kept.
        QTest::newRow("later lines win") << QByteArray("ssid=\"A\"\nssid=\"B\"\nssidx=\"C\"\n") << "B" << "old";
    }
    void cloudModeWifi()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, ssid);
        QFETCH(QString, psk);
        QVERIFY(m_root->write("/root/updates/wpa_supplicant.conf", file));
        QVERIFY(m_root->write("/creds.cfg", "x"));
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_wifiSSID("old");
        m.set_wifiPassword("old");
        // These three start out opposite to what the switch must leave behind, so the check
        // further down can't pass on untouched values.
        m.set_wifiStaticIp(true);
        m.set_ethEnabled(true);
        m.set_wifiEnabled(false);
        QSignalSpy asked(&m, &ConfigurationManager::requestReconfigureNetworkDevices);
        QSignalSpy refreshed(&m, &ConfigurationManager::networkInfoRefreshed);
        m.initializeVeskWifiConnection();
        QCOMPARE(m.get_wifiSSID(), ssid);
        QCOMPARE(m.get_wifiPassword(), psk);
        QVERIFY(!m.get_wifiStaticIp() && m.get_wifiEnabled() && !m.get_ethEnabled());
        QCOMPARE(refreshed.count(), 1);
        QVERIFY(appliedOnce(asked));
        QVERIFY(!QFile::exists(m_root->path("/creds.cfg")));
        QVERIFY(!QFile::exists(m_root->path("/root/updates/wpa_supplicant.conf")));
        // Saving happens on the file thread, so the file is polled. The trailing line break makes
        // the whole value match and not just its beginning.
        QTRY_VERIFY(m_root->read("/root/config.txt").contains("wifiSSID=" + ssid.toUtf8() + "\n"));
    }

    void cloudModeWifiWithoutFileStillSavesAndAsks()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_wifiSSID("kept");
        QSignalSpy asked(&m, &ConfigurationManager::requestReconfigureNetworkDevices);
        QSignalSpy refreshed(&m, &ConfigurationManager::networkInfoRefreshed);
        // Without a file the stored network stays and no refresh is signalled, yet the settings
        // are still applied and saved.
        m.initializeVeskWifiConnection();
        QCOMPARE(m.get_wifiSSID(), QString("kept"));
        QCOMPARE(refreshed.count(), 0);
        QVERIFY(appliedOnce(asked));
        QTRY_VERIFY(m_root->read("/root/config.txt").contains("wifiSSID=kept\n"));
    }

    // The new board only signals the NetworkManager side; the older board
    // runs its own tools and never signals.
    void resetAndScan_data()
    {
        QTest::addColumn<QString>("board");
        // One number serves for both signals: the reconfigure request and the scan request are
        // each expected this many times.
        QTest::addColumn<int>("requests");
        QTest::addColumn<QStringList>("tools"); // "tool arg ..." as run
        QTest::newRow("new") << "new" << 1 << QStringList{};
        QTest::newRow("older") << "older" << 0 << QStringList{"ifdown wlan0", "iwlist wlan0 scan"};
    }
    void resetAndScan()
    {
        QFETCH(QString, board);
        QFETCH(int, requests);
        QFETCH(QStringList, tools);
        if (board != kBoard)
            QSKIP("a row of the other board");
        m_tools->addTool("iwlist");
        ConfigurationManager m(nullptr, true, 0, configured());
        QSignalSpy asked(&m, &ConfigurationManager::requestReconfigureNetworkDevices);
        QSignalSpy scan(&m, &ConfigurationManager::requestNmScanWifi);
        m.resetartWifiNetwork();
        m.scanWifi();
        QCOMPARE(asked.count(), requests);
        QCOMPARE(scan.count(), requests);
        // The tools run as separate processes, so the test waits until the total is reached. On
        // the new board the expected total is 0 and this passes at once.
        QTRY_COMPARE(m_tools->calls("ifdown").size() + m_tools->calls("iwlist").size(), tools.size());
        QStringList ran;
        // Gathered tool by tool, so the list shows what was run but not which tool ran first.
        for (const QString &c : m_tools->calls("ifdown"))
            ran << "ifdown " + c;
        for (const QString &c : m_tools->calls("iwlist"))
            ran << "iwlist " + c;
        QCOMPARE(ran, tools);
    }

    // The file holds the passphrase: owner-only, and rewritten only on a change.
    void configFileWrittenOnlyOnChange()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        // save() below notes the count before it calls saveConfigFile(), because the report may
        // already be in when that returns; a plain wait() would then wait for a second one that
        // never comes.
        QSignalSpy written(&m, &ConfigurationManager::configFileSaved);
        // The write runs on the file thread; each save reports once.
        auto save = [&]() { const int n = written.count(); return m.saveConfigFile() && (written.count() > n || written.wait()); };
        m.set_wifiPassword("secret");
        QVERIFY(save());
        const QString path = m_root->path("/root/config.txt");
        const ino_t first = inode(path);
        // 0 would mean the file is missing, and the comparison after the next save would then
        // prove nothing.
        QVERIFY(first != 0);
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        // Nothing has changed since the last save, so the report still comes but the file must
        // stay the same one.
        QVERIFY(save());
        QCOMPARE(inode(path), first);
        m.set_wifiPassword("other");
        QVERIFY(save());
        // A changed value gives a new inode: the file is replaced by a new one, not overwritten in
        // place.
        QVERIFY(inode(path) != first);
        QVERIFY(m_root->read("/root/config.txt").contains("wifiPassword=other\n"));
    }

private:
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    // Not emptied between tests, so a test whose result depends on the interfaces has to fill it
    // before the manager reads them.
    QVector<KrtNetInterface> m_ifaces;
};

// Timers, processes and signal waits need an event loop but no display, so a core application
// without a GUI is enough.
QTEST_GUILESS_MAIN(TstNetworkSettings)
#include "tst_networksettings.moc"
