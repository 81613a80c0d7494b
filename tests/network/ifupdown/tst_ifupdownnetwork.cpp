// Applying and supervising the network settings, as each board does it: the
// older board writes the ifupdown file (checked by Debian's own ifquery),
// drives ifdown/wpa_cli/ifup/iwlist stand-ins and renews udhcpc's lease; the
// new board hands the work to the NetworkManager side. Rows name their board.
#include "configurationmanager.h"
#include "filethread.h"
#include "ifupdownconfig.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "networkinterfaces.h"
#include "systemnetworkmanager.h"
#include "settingsprofile.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDeadlineTimer>
#include <QtTest>

#include <csignal>

namespace {
// The board word of this build, in the spelling the data tables use. Rows carry "older" or "new"
// and a test skips a row that differs from it, so a misspelt word in a row would be skipped on
// both boards instead of failing.
const QString kBoard = KRT_BOARD_OLDER ? QStringLiteral("older") : QStringLiteral("new");
// Relative to the temporary root: m_root->read() and m_root->write() take it as it stands, but a
// real process or a QFile needs m_root->path(kInterfaces), or it would reach the machine's own
// file.
const QString kInterfaces = QStringLiteral("/etc/network/interfaces");

CabinetProfile configured() { return KrtTest::configuredCabinet(); }

// Every line of `block` commented out.
QByteArray commented(const QByteArray &block)
{
    QByteArray out;
    // Splitting text that ends in a newline leaves an empty last part. Skipping empty parts keeps
    // a lone '#' out of the result: "a\nb\n" becomes "#a\n#b\n". A blank line inside the block
    // would vanish as well, so callers add the blank line between two blocks themselves.
    for (const QByteArray &line : block.split('\n')) {
        if (!line.isEmpty())
            out += '#' + line + '\n';
    }
    return out;
}

// These blocks are compared byte for byte with the written file, so the blanks before some line
// ends are part of the expectation. An editor that strips trailing blanks inside the strings would
// break the tests.
const QByteArray kLo = "auto lo\niface lo inet loopback\n\n";
const QByteArray kEthDhcp = "auto eth0 \niface eth0 inet dhcp\n";
const QByteArray kEthStatic = "auto eth0 \niface eth0 inet static \n    address 10.0.0.5 \n    netmask 255.255.0.0 \n"
                              "    gateway 10.0.0.1 \n";
const QByteArray kWlanDhcp = "auto wlan0 \niface wlan0 inet dhcp\n";
const QByteArray kWlanStatic = "auto wlan0 \niface wlan0 inet static \n    address 192.168.1.50 \n"
                               "    netmask 255.255.255.0 \n    gateway 192.168.1.1 \n";

QByteArray cell(const QString &number, const QString &mac, const QString &essid, const QString &level)
{
    // The essid is %3 and the level %4, though the level comes first in the text. The
    // multi-argument arg() fills all places in one pass, so a '%' within a name is not expanded
    // again. Channel and frequency are fixed and have to agree with what entry() expects.
    return QStringLiteral("          Cell %1 - Address: %2\n"
                          "                    Channel:11\n"
                          "                    Frequency:2.462 GHz (Channel 11)\n"
                          "                    Quality=40/70  Signal level=%4\n"
                          "                    Encryption key:on\n"
                          "                    ESSID:\"%3\"\n")
        .arg(number, mac, essid, level)
        .toUtf8();
}

QJsonObject entry(int cell, const QString &mac, const QString &ssid, const QString &level)
{
    // The cell is a JSON number and everything else a string. The comparison in scan() tells the
    // two apart, so cell "02" of the listing has to arrive as 2.
    return {{"cell", cell}, {"macAddr", mac},     {"ssid", ssid},
            {"signalLevel", level}, {"freq", "2.462"}, {"chan", "11"}};
}

// A udhcpc stand-in: waits for SIGUSR1 or SIGTERM and prints which came.
const QByteArray kSignalWaiter = "#!/usr/bin/python3\n"
                                 "import signal\n"
                                 "s = {signal.SIGUSR1, signal.SIGTERM}\n"
                                 "signal.pthread_sigmask(signal.SIG_BLOCK, s)\n"
                                 "print('ready', flush=True)\n"
                                 "print('USR1' if signal.sigwait(s) == signal.SIGUSR1 else 'TERM', flush=True)\n";

// The writer of the killed-write case, run as a child of the test.
int writeLoop(const QString &path)
{
    QString error;
    QTextStream out(stdout);
    for (int n = 0;; ++n) {
        // Neighbouring writes differ in both interfaces, so a mixture of old and new bytes equals
        // neither text. The test that kills this process holds the same two texts as a and b; a
        // change here has to be made there too.
        const QByteArray text = n % 2 ? kLo + kEthDhcp + '\n' + kWlanStatic : kLo + kEthStatic + '\n' + kWlanDhcp;
        if (!KrtIfupdown::writeWithBackup(path, text, KrtSafeFile::DefaultMode, &error))
            return 1;
        // Printed after the write has returned, and flushed by endl, so each line the parent reads
        // stands for one completed write. Left in the buffer, the lines would reach the parent
        // late and in bulk.
        out << n << Qt::endl;
    }
}
} // namespace

class TstIfupdownNetwork : public QObject
{
    Q_OBJECT

    // The settings object and the NetworkManager side, linked as the
    // application object links them.
    struct Rig
    {
        // Declared before the network manager, which holds a pointer to it: members are destroyed
        // in reverse order, so the settings object outlives its user.
        ConfigurationManager m;
        SystemNetworkManager snm;
        Rig() : m(nullptr, true, 0, configured())
        {
            snm.set_configManager(&m);
            // Queued, so the network manager's part runs from the event loop after the emitting
            // call has returned. A spy on the settings object counts the request at once, while
            // the nmcli calls that follow from it have to be waited for. Both links are in place
            // before start().
            QObject::connect(&m, &ConfigurationManager::requestReconfigureNetworkDevices, &snm,
                             &SystemNetworkManager::reconfigureNetworkDevicesSignal, Qt::QueuedConnection);
            QObject::connect(&m, &ConfigurationManager::requestNmScanWifi, &snm, &SystemNetworkManager::scanWifi,
                             Qt::QueuedConnection);
            snm.start();
        }
    };

    // No tool of the settings object runs and no file job or its answer is
    // left (an answer may start the next tool, a tool's end the next job).
    static bool idle(ConfigurationManager &m)
    {
        // Bounded in time, not in rounds: on a loaded machine one save (its
        // fsync) can outlast many quick rounds.
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            // An upper bound only: a busy machine may start the stand-ins slowly.
            if (!QTest::qWaitFor([&m]() { return m.findChildren<KrtProcess *>().isEmpty(); }, 30000)
                || !KrtTest::drainFileThread())
                return false;
            // Looked at again after the drain, because an answer delivered meanwhile may have
            // started another tool. Both have to be at rest in the same round; otherwise the loop
            // goes round once more. Tools outside the settings object's children are not waited
            // for here.
            if (m.findChildren<KrtProcess *>().isEmpty() && KrtFileJobs::inFlight() == 0)
                return true;
            QTest::qWait(1);
        }
        return false;
    }

    // The stand-ins' calls in the order they came, as "tool arg ...".
    QStringList order() const
    {
        QStringList l;
        for (const QString &s : QString::fromUtf8(m_root->read("/fixtures/order")).split('\n', Qt::SkipEmptyParts)) {
            // Leaves out the queries and sync, whose number and moment the tests do not fix. Just
            // the exact "route -n" is dropped, so "route add default gw ..." stays. A tool called
            // without arguments is logged with a trailing blank, so a bare sync also matches "sync
            // ".
            if (s != "route -n" && !s.startsWith("nmcli ") && !s.startsWith("sync "))
                l << s;
        }
        return l;
    }
    // nmcli asked to connect to a network (queries are fine).
    int nmcliConnects() const
    {
        int n = 0;
        // Whole arguments are compared, so both "wifi" and "con" have to be present as separate
        // words; an argument such as "connection" does not count.
        for (const QStringList &a : m_tools->argv("nmcli"))
            n += a.contains("wifi") && a.contains("con") ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        // A fresh root, tool directory and clock for each data row, so no file, call record or
        // elapsed time passes from one row to the next. The root comes first because the log path
        // below is taken from it.
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_clock.reset(new KrtTest::ClockScope);
        const QString log = m_root->path("/fixtures/order");
        // Created empty, so a test in which no tool runs reads an empty list of calls.
        QVERIFY(m_root->write("/fixtures/order", ""));
        for (const char *t : {"sync", "ifdown", "ifup", "ifconfig", "wpa_cli", "route", "nmcli", "iwlist"})
            m_tools->addTool(t, QStringLiteral("printf '%s\\n' \"%1 $*\" >> '%2'").arg(t, log));
        // The lambda reads m_ifaces at each call, so a test changes what the next check finds by
        // assigning the member. It holds this object, which is why cleanup() takes the source away
        // again.
        KrtNetInterfaces::setSource([this]() { return m_ifaces; });
        // Both interfaces exist but carry no address, so to the Wi-Fi supervision wlan0 is down
        // unless a test adds one.
        m_ifaces = {{"eth0", "00:11:22:33:44:55", {}}, {"wlan0", "00:11:22:33:44:66", {}}};
        QVERIFY(QDir().mkpath(m_root->path("/etc")));
    }
    void cleanup()
    {
        // Also runs after a failed or skipped test. The source goes first, then the fixtures in
        // the reverse of the order in which init() made them.
        KrtNetInterfaces::setSource({});
        m_clock.reset();
        m_tools.reset();
        m_root.reset();
    }

    void interfacesFile_data()
    {
        QTest::addColumn<bool>("ethOn");
        QTest::addColumn<bool>("ethStatic");
        QTest::addColumn<bool>("wlanOn");
        QTest::addColumn<bool>("wlanStatic");
        QTest::addColumn<QString>("wlanAddress");
        QTest::addColumn<QByteArray>("expected");
        for (int i = 0; i < 16; ++i) {
            // The four bits of i give the 16 combinations. For i = 6 (binary 0110) Ethernet is off
            // but static and Wi-Fi is on with DHCP: the file then holds the static eth0 block
            // commented out, a blank line and the live wlan0 DHCP block. A disabled interface thus
            // keeps its settings in the file.
            const bool ethOn = i & 8, ethStatic = i & 4, wlanOn = i & 2, wlanStatic = i & 1;
            const QByteArray eth = ethStatic ? kEthStatic : kEthDhcp;
            const QByteArray wlan = wlanStatic ? kWlanStatic : kWlanDhcp;
            QTest::addRow("eth %s %s, wlan %s %s", ethOn ? "on" : "off", ethStatic ? "static" : "dhcp",
                          wlanOn ? "on" : "off", wlanStatic ? "static" : "dhcp")
                << ethOn << ethStatic << wlanOn << wlanStatic << "192.168.1.50"
                << kLo + (ethOn ? eth : commented(eth)) + '\n' + (wlanOn ? wlan : commented(wlan));
        }
        // ifupdown refuses an option without a value: that line alone is left out.
        QTest::newRow("wlan on static, empty address")
            << true << false << true << true << ""
            << kLo + kEthDhcp + "\nauto wlan0 \niface wlan0 inet static \n#    address  \n"
                                "    netmask 255.255.255.0 \n    gateway 192.168.1.1 \n";
        // In a block that is commented out as a whole, the line without a value still gets one
        // '#', not two. The two blanks after "address" are the places around the empty value.
        QTest::newRow("wlan off static, empty address")
            << true << false << false << true << ""
            << kLo + kEthDhcp + "\n#auto wlan0 \n#iface wlan0 inet static \n#    address  \n"
                                "#    netmask 255.255.255.0 \n#    gateway 192.168.1.1 \n";
    }
    void interfacesFile()
    {
        QFETCH(bool, ethOn);
        QFETCH(bool, ethStatic);
        QFETCH(bool, wlanOn);
        QFETCH(bool, wlanStatic);
        QFETCH(QString, wlanAddress);
        QFETCH(QByteArray, expected);
        if (kBoard != "older")
            QSKIP("the new board applies through NetworkManager (applyGoesTo)");
        Rig rig;
        ConfigurationManager &m = rig.m;
        m.set_ethEnabled(ethOn);
        m.set_staticIPEnabled(ethStatic);
        m.set_ipAddress("10.0.0.5");
        m.set_netmask("255.255.0.0");
        m.set_gateway("10.0.0.1");
        m.set_wifiEnabled(wlanOn);
        m.set_wifiStaticIp(wlanStatic);
        m.set_wifiIpAddr(wlanAddress);
        m.set_wifiNetmask("255.255.255.0");
        m.set_wifiGateway("192.168.1.1");
        m.set_wifiSSID("Shop");
        m.set_wifiPassword("correct horse");
        m.reconfigureNetworkDevices();
        // The apply returns before the file is written, so the comparison is retried. The tools
        // may still be running when it holds, hence the wait for idle before their calls are read.
        QTRY_COMPARE(m_root->read(kInterfaces), expected);
        QVERIFY(idle(m));
        QStringList ups; // started together: their ends come in any order
        if (ethOn)
            ups << "ifup eth0";
        if (wlanOn)
            ups << "ifup wlan0";
        QStringList ran = order();
        // The first five calls come strictly one after the other and are compared in order; what
        // follows is sorted, as the ifup calls run side by side. The expected list is already in
        // sorted order, and an extra call of any kind would make it differ.
        QStringList upsRan = ran.mid(5);
        upsRan.sort();
        QCOMPARE(ran.mid(0, 5), QStringList({"ifdown eth0", "ifconfig eth0 0.0.0.0", "ifdown wlan0",
                                             "ifconfig wlan0 0.0.0.0", "wpa_cli reconfigure"}));
        QCOMPARE(upsRan, ups);
        QVERIFY(!m_root->read("/etc/wpa_supplicant.conf").isEmpty());
        QCOMPARE(nmcliConnects(), 0);

        // Runs the real ifquery on the written file, so the text is judged by ifupdown's own
        // parser and not just by the strings above. The state directory also points into the
        // temporary root. Without ifquery installed, waitForFinished() returns false and the test
        // fails.
        QProcess ifquery;
        ifquery.start("ifquery", {"--interfaces=" + m_root->path(kInterfaces), "--state-dir=" + m_root->path("/run"),
                                  "--list"});
        QVERIFY(ifquery.waitForFinished());
        QCOMPARE(ifquery.readAllStandardError(), QByteArray());
        QCOMPARE(ifquery.exitCode(), 0);
        // The --list option prints the interfaces marked "auto". An interface that is switched off
        // has its auto line commented out, so it must not appear here.
        QStringList listed{"lo"};
        if (ethOn)
            listed << "eth0";
        if (wlanOn)
            listed << "wlan0";
        QCOMPARE(QString::fromUtf8(ifquery.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts), listed);
    }

    // Whether the file hands wlan0 to ifupdown (the Wi-Fi supervisor then
    // restarts it with ifdown and ifup, else through NetworkManager).
    void interfaceOwner_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ifupdown");
        // An Ethernet that is off, so in the rows built from it wlan0 can come from the Wi-Fi
        // settings alone.
        const KrtIfupdown::InterfaceSettings eth{false, false, {}, {}, {}};
        QString why;
        QTest::newRow("stanza") << QByteArray("auto lo\niface lo inet loopback\niface wlan0 inet dhcp\n") << true;
        QTest::newRow("hot-plug") << QByteArray("allow-hotplug wlan0\n") << true;
        QTest::newRow("in an auto list") << QByteArray("auto lo  wlan0\n") << true;
        QTest::newRow("commented out") << QByteArray("#iface wlan0 inet dhcp\n  # auto wlan0\n") << false;
        QTest::newRow("other interfaces") << QByteArray("iface wlan01 inet dhcp\nauto eth0\n") << false;
        QTest::newRow("an option naming it") << QByteArray("iface eth0 inet dhcp\n  pre-up echo wlan0\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
        // The last two rows feed the program's own writer into its reader, so a change of format
        // in one that the other does not follow shows up here. With Wi-Fi off the block is still
        // in the file, but as comments, and must not count as a declaration.
        QTest::newRow("this program's file, Wi-Fi on")
            << KrtIfupdown::interfacesText(eth, {true, false, {}, {}, {}}, &why) << true;
        QTest::newRow("this program's file, Wi-Fi off")
            << KrtIfupdown::interfacesText(eth, {false, false, {}, {}, {}}, &why) << false;
    }
    void interfaceOwner()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, ifupdown);
        QCOMPARE(KrtIfupdown::declaresInterface(text, "wlan0"), ifupdown);
    }

    // Follows the backup through three runs. After the first, the file holds the new text and the
    // backup "by hand". The second moves the first text into the backup. The third writes the same
    // text again, so file and backup end up equal, which they would not be had it been dropped.
    void secondApplyKeepsPrevious()
    {
        if (kBoard != "older")
            QSKIP("the new board applies through NetworkManager (applyGoesTo)");
        QVERIFY(m_root->write(kInterfaces, "by hand\n"));
        Rig rig;
        ConfigurationManager &m = rig.m;
        m.set_ethEnabled(true);
        m.set_staticIPEnabled(false);
        m.set_wifiEnabled(false);
        m.set_wifiStaticIp(false);
        m.reconfigureNetworkDevices();
        const QByteArray first = kLo + kEthDhcp + '\n' + commented(kWlanDhcp);
        QTRY_COMPARE(m_root->read(kInterfaces), first);
        QVERIFY(idle(m));
        QCOMPARE(m_root->read(kInterfaces + ".bak"), QByteArray("by hand\n"));
        m.set_wifiEnabled(true);
        m.reconfigureNetworkDevices();
        m.reconfigureNetworkDevices(); // asked again meanwhile: merged into one more run
        QTRY_COMPARE(m_root->read(kInterfaces), kLo + kEthDhcp + '\n' + kWlanDhcp);
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("ifdown").size(), 6); // three runs, eth0 and wlan0 each
        QCOMPARE(m_root->read(kInterfaces + ".bak"), m_root->read(kInterfaces)); // the third run's previous
    }

    // An address that is no dotted quad leaves file and interfaces alone.
    void refusedAddress()
    {
        if (kBoard != "older")
            QSKIP("the new board applies through NetworkManager (applyGoesTo)");
        QVERIFY(m_root->write(kInterfaces, "kept\n"));
        // Set up before the settings object, so that nothing it logs is missed.
        KrtTest::LogCapture log;
        Rig rig;
        ConfigurationManager &m = rig.m;
        m.set_staticIPEnabled(true);
        m.set_ethEnabled(true);
        m.set_ipAddress("fe80::1"); // an address, but none ifupdown's inet takes
        m.reconfigureNetworkDevices();
        QVERIFY(idle(m));
        QCOMPARE(m_root->read(kInterfaces), QByteArray("kept\n"));
        // No call at all: the addresses are judged before the first ifdown, so refused settings do
        // not take down an interface that is working. The refusal of one interface's address stops
        // the whole apply.
        QCOMPARE(order(), QStringList());
        QVERIFY(log.lines().join('\n').contains("network settings not applied: eth0: an address is no dotted quad"));
    }

    // Each apply with Wi-Fi on ends with its result for the screen: refused
    // settings, an ifup that fails and one that brings wlan0 up.
    void applyResult_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("ifupExit");
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QStringList>("ran");
        // Ethernet is off in these rows, yet eth0 is still taken down and cleared; it just gets no
        // ifup. A failing ifup changes the result but not the calls, so it is not tried a second
        // time within the same apply.
        const QStringList all{"ifdown eth0", "ifconfig eth0 0.0.0.0", "ifdown wlan0", "ifconfig wlan0 0.0.0.0",
                              "wpa_cli reconfigure", "ifup wlan0"};
        QTest::newRow("up") << "192.168.1.50" << 0 << true << all;
        QTest::newRow("ifup fails") << "192.168.1.50" << 1 << false << all;
        // Nothing runs for refused settings, but a result is still due; without it the screen
        // would wait for an answer that does not come.
        QTest::newRow("refused address") << "fe80::1" << 0 << false << QStringList();
    }
    void applyResult()
    {
        QFETCH(QString, address);
        QFETCH(int, ifupExit);
        QFETCH(bool, applied);
        QFETCH(QStringList, ran);
        if (kBoard != "older")
            QSKIP("the new board's network manager reports its own applies");
        m_tools->addTool("ifup", QStringLiteral("printf '%s\\n' \"ifup $*\" >> '%1'; exit %2")
                                     .arg(m_root->path("/fixtures/order")).arg(ifupExit));
        Rig rig;
        ConfigurationManager &m = rig.m;
        // The string form looks the signal up at run time, so this line compiles whether or not
        // the board's class has the signal.
        QSignalSpy said(&m, SIGNAL(wifiSettingsApplied(bool)));
        m.set_ethEnabled(false);
        m.set_wifiEnabled(true);
        m.set_wifiStaticIp(true);
        m.set_wifiIpAddr(address);
        m.set_wifiNetmask("255.255.255.0");
        m.set_wifiGateway("192.168.1.1");
        m.set_wifiSSID("Shop");
        m.reconfigureNetworkDevices();
        QVERIFY(idle(m));
        QCOMPARE(order(), ran);
        // Exactly one result for each apply, also when several tools ran for it.
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.at(0).at(0).toBool(), applied);

        m.set_wifiEnabled(false); // off: no apply of Wi-Fi to report
        m.reconfigureNetworkDevices();
        QVERIFY(idle(m));
        QCOMPARE(said.count(), 1);
    }

    // A writer killed at any point leaves the old or the new file, never a torn one.
    void killedWriteLeavesOldOrNew_data()
    {
        QTest::addColumn<int>("writes"); // completed before the kill
        // The kill comes after at least this many finished writes and falls somewhere in the work
        // after them. The first row can catch the moment when no backup exists yet; the others act
        // on a file and a backup that have already been replaced several times.
        QTest::newRow("first") << 1;
        QTest::newRow("some") << 7;
        QTest::newRow("many") << 40;
    }
    void killedWriteLeavesOldOrNew()
    {
        QFETCH(int, writes);
        const QString path = m_root->path(kInterfaces);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QProcess writer;
        // The test starts its own program a second time; main() recognises the option and runs
        // writeLoop() instead of the tests. The path is absolute, since the child knows nothing of
        // the temporary root.
        writer.start(QCoreApplication::applicationFilePath(), {"--write-loop", path});
        QVERIFY(writer.waitForStarted());
        int seen = 0;
        while (seen < writes) {
            QVERIFY(writer.waitForReadyRead());
            // One read may bring several lines, so all are taken before waiting again, and the
            // count may pass the wanted number. If the child ends early because a write failed,
            // waitForReadyRead() returns false and the test fails here.
            while (writer.canReadLine()) {
                writer.readLine();
                ++seen;
            }
        }
        ::kill(writer.processId(), SIGKILL);
        QVERIFY(writer.waitForFinished());
        const QByteArray a = kLo + kEthStatic + '\n' + kWlanDhcp, b = kLo + kEthDhcp + '\n' + kWlanStatic;
        for (const QString &p : {path, path + ".bak"}) {
            // A missing backup is accepted in the first row alone. After seven or more writes it
            // has to exist, and like the file itself it has to be one of the two complete texts.
            if (p != path && writes == 1 && !QFile::exists(p))
                continue; // the first write had no previous file to keep
            const QByteArray got = KrtTest::readFile(p);
            QVERIFY2(got == a || got == b, qPrintable(p + ": " + QString::fromUtf8(got)));
        }
    }

    // With Wi-Fi on and no Wi-Fi address: the older board restarts Wi-Fi
    // itself from the 6th check and backs off; the new board's third check
    // asks NetworkManager to apply the stored network again, the next one
    // a minute later (tst_wifirecovery).
    void automaticRestart_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("factoryTest");
        QTest::addColumn<bool>("wifiEnabled");
        QTest::addColumn<int>("addressAt"); // the one check that finds an address (0: none)
        QTest::addColumn<int>("checks");
        QTest::addColumn<QList<int>>("restarts"); // the checks that restart (older) or ask (new)
        // The gaps are 6, 12 and 24 checks, so the restarts fall on 6, 6 + 12 = 18 and 18 + 24 =
        // 42. The row ends on 42 to include the third one.
        QTest::newRow("older: 6th, then twice as many each time")
            << "older" << "ZOR_DRSAWS" << false << true << 0 << 42 << QList<int>{6, 18, 42};
        // Check 4 finds an address and clears the count. Counting starts anew with check 5, so the
        // sixth check without an address is number 10.
        QTest::newRow("older: an address resets the count")
            << "older" << "ZOR_DRSAWS" << false << true << 4 << 10 << QList<int>{10};
        QTest::newRow("older: wifi off") << "older" << "ZOR_DRSAWS" << false << false << 0 << 8 << QList<int>{};
        QTest::newRow("older: cloud agent route frozen")
            << "older" << "ZOR_VESK" << false << true << 0 << 12 << QList<int>{};
        QTest::newRow("older: cloud agent route in the factory test")
            << "older" << "ZOR_VESK" << true << true << 0 << 7 << QList<int>{6};
        // Checks are 20 seconds apart, so a repeat one minute after the third would come with the
        // sixth. Five checks therefore see one request.
        QTest::newRow("new: wifi on") << "new" << "ZOR_DRSAWS" << false << true << 0 << 5 << QList<int>{3};
        QTest::newRow("new: wifi off") << "new" << "ZOR_DRSAWS" << false << false << 0 << 5 << QList<int>{};
    }
    void automaticRestart()
    {
        QFETCH(QString, board);
        QFETCH(QString, route);
        QFETCH(bool, factoryTest);
        QFETCH(bool, wifiEnabled);
        QFETCH(int, addressAt);
        QFETCH(int, checks);
        QFETCH(QList<int>, restarts);
        if (board != kBoard)
            QSKIP("a row of the other board");
        Rig rig;
        ConfigurationManager &m = rig.m;
        m.set_iotType(route);
        m.set_wifiEnabled(wifiEnabled);
        m.set_wifiSSID("Shop");
        m.set_wifiPassword("correct horse");
        m.setFactoryTestActive([factoryTest]() { return factoryTest; });
        QSignalSpy asked(&m, &ConfigurationManager::requestReconfigureNetworkDevices);
        QList<int> got;
        for (int check = 1; check <= checks; ++check) {
            // Set afresh in each round, so the address given at one check is gone at the next.
            m_ifaces = {{"eth0", "00:11:22:33:44:55", {}}, {"wlan0", "00:11:22:33:44:66", {}}};
            if (check == addressAt)
                m_ifaces[1].addresses << KrtNetAddress{"192.168.7.9", "255.255.255.0", "192.168.7.255", true};
            // Counting before and after ties a restart to the check that caused it. The older
            // board is measured by its ifdown calls, the new one by the request signal.
            const int before = kBoard == "older" ? m_tools->argv("ifdown").size() : asked.count();
            // One check interval of 20 seconds. Waiting for idle in each round lets a restart
            // finish its tools before the next check and before the second count.
            m_clock->clock()->advance(20000);
            QVERIFY(idle(m));
            const int after = kBoard == "older" ? m_tools->argv("ifdown").size() : asked.count();
            if (after > before)
                got << check;
        }
        QCOMPARE(got, restarts);
        if (board == "new") {
            // The request was counted when it was emitted, but the network manager receives it
            // through the event loop and then starts nmcli as a process, so this has to be waited
            // for.
            if (!restarts.isEmpty())
                QTRY_VERIFY(nmcliConnects() > 0);
            return;
        }
        // A restart by the supervisor touches wlan0 alone, unlike a full apply, which also takes
        // eth0 down. A working Ethernet link is left as it is.
        QStringList one{"ifdown wlan0", "ifconfig wlan0 0.0.0.0", "wpa_cli reconfigure", "ifup wlan0"};
        QStringList all;
        for (int i = 0; i < restarts.size(); ++i)
            all += one;
        QCOMPARE(order(), all);
        QCOMPARE(asked.count(), 0);
        QCOMPARE(nmcliConnects(), 0);
    }

    // The settings keep the Wi-Fi hardware address through every check: a
    // change would be saved, twice each 20 s if eth0's came in between.
    void checksKeepTheWifiHardwareAddress()
    {
        Rig rig;
        ConfigurationManager &m = rig.m;
        QSignalSpy mac(&m, &ConfigurationManager::macAddressChanged);
        for (int check = 1; check <= 3; ++check) {
            m_clock->clock()->advance(20000);
            QVERIFY(idle(m));
        }
        // The one change is the first check replacing the configured address with that of wlan0.
        // The interface list names eth0 first, so code that took the first entry, or each in turn,
        // would give the wrong address or further signals.
        QCOMPARE(mac.count(), 1);
        QCOMPARE(m.get_macAddress(), QString("00:11:22:33:44:66"));
    }

    void scan_data()
    {
        QTest::addColumn<QString>("board");
        QTest::newRow("older: iwlist") << "older";
        QTest::newRow("new: NetworkManager") << "new";
    }
    void scan()
    {
        QFETCH(QString, board);
        if (board != kBoard)
            QSKIP("a row of the other board");
        const QString mac1 = "00:11:22:33:44:01", mac2 = "00:11:22:33:44:02", mac3 = "00:11:22:33:44:03";
        const QByteArray hundred = cell("100", "00:11:22:33:44:64", "Hundred", "-40 dBm");
        const QByteArray out = "wlan0     Scan completed :\n" + cell("01", mac1, "Shop", "-70 dBm")
                               + cell("02", mac2, "Shop", "-55 dBm") + cell("03", mac3, "Guest", "45/100")
                               + cell("04", mac1, "", "-80 dBm") + cell("98", mac2, "", "-75 dBm")
                               + cell("99", mac3, "Back", "-60 dBm") + hundred;
        QVERIFY(m_root->write("/fixtures/scan.txt", out));
        // This script prints the prepared listing and no longer writes to the shared log, so the
        // iwlist calls are read through argv() below.
        m_tools->addTool("iwlist", "cat '" + m_root->path("/fixtures/scan.txt") + "'");
        Rig rig;
        ConfigurationManager &m = rig.m;
        QSignalSpy changed(&m, &ConfigurationManager::wifiScanStringChanged);
        QSignalSpy nmScan(&m, &ConfigurationManager::requestNmScanWifi);
        m.scanWifi(); // the Wi-Fi dialog's scan button
        if (board == "new") {
            QCOMPARE(nmScan.count(), 1);
            QVERIFY(idle(m));
            QCOMPARE(m_tools->argv("iwlist"), QList<QStringList>());
            return;
        }
        QVERIFY(changed.wait());
        QCOMPARE(m_tools->argv("iwlist"), QList<QStringList>({{"wlan0", "scan"}}));
        // Cell 100 does not start a cell: its lines stay with cell 99, whose
        // name then runs to the last quote.
        const QString back = "Back\"\n" + QString::fromUtf8(hundred.left(hundred.lastIndexOf('"')));
        // Of several cells with one name the strongest stays: "Shop" is kept from cell 2 (-55
        // dBm), not cell 1 (-70 dBm). Cells without a name count as one network, kept from cell
        // 98. The levels fit 2 * (dBm + 100), so -55 gives 90 and -75 gives 50, while "45/100"
        // passes through unchanged. Cell 99 keeps its own first level, -60 dBm, as 80.
        const QJsonArray expected{entry(2, mac2, "Shop", "90/100"), entry(3, mac3, "Guest", "45/100"),
                                  entry(98, mac2, "--hidden--", "50/100"), entry(99, "00:11:22:33:44:03", back, "80/100")};
        QCOMPARE(QJsonDocument::fromJson(m.get_wifiScanString().toUtf8()).array(), expected);
        m.scanWifi();
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("iwlist").size(), 2);
        // The second scan did run, but its result equals the stored one, so no further change is
        // announced.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(nmScan.count(), 0);
    }

    // The lease renewal signals udhcpc only, and only through a process id
    // that names it.
    void leaseRenewal_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("pidFile"); // %1: the udhcpc stand-in, %2: another process; "-": no file
        QTest::addColumn<bool>("renewed");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("udhcpc") << "older" << "%1\n" << true << "";
        // The row holds a backslash and a zero as two characters, since a real NUL would end the
        // string literal; the test puts the byte in before writing the file. Blanks around the
        // number and everything after the NUL are to be ignored.
        QTest::newRow("udhcpc, blanks and NUL") << "older" << " %1 \n\\0junk" << true << "";
        // These numbers have a meaning of their own for kill(2): -1 addresses every process the
        // caller may signal, 0 the caller's process group, and 1 is the init process. They have to
        // be refused before any signal is sent.
        QTest::newRow("-1") << "older" << "-1" << false << "udhcpc PID file holds no process id";
        QTest::newRow("0") << "older" << "0" << false << "udhcpc PID file holds no process id";
        QTest::newRow("1") << "older" << "1\n" << false << "udhcpc PID file holds no process id";
        QTest::newRow("12x") << "older" << "12x" << false << "udhcpc PID file holds no process id";
        // A process id left in an old file may since have gone to another program. The number is
        // valid and the process exists, so the name alone can stop the signal.
        QTest::newRow("not udhcpc") << "older" << "%2\n" << false << "udhcpc PID file names no udhcpc process";
        QTest::newRow("no file") << "older" << "-" << false << "Unable to open udhcpc PID file";
        QTest::newRow("new: no such operation") << "new" << "%1\n" << false << "";
    }
    void leaseRenewal()
    {
        QFETCH(QString, board);
        QFETCH(QString, pidFile);
        QFETCH(bool, renewed);
        QFETCH(QString, logLine);
        if (board != kBoard)
            QSKIP("a row of the other board");
        QVERIFY(m_root->write("/standins/udhcpc", kSignalWaiter));
        QVERIFY(m_root->write("/standins/dhcpcd", kSignalWaiter));
        QProcess udhcpc, other;
        for (auto [p, name] : {std::pair{&udhcpc, "udhcpc"}, std::pair{&other, "dhcpcd"}}) {
            const QString exe = m_root->path(QStringLiteral("/standins/") + name);
            QVERIFY(QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            p->start(exe, QStringList());
            // The script prints "ready" after it has blocked its two signals. A signal sent
            // earlier would end it by default action, without the line that shows which one came.
            while (!p->canReadLine())
                QVERIFY(p->waitForReadyRead());
            QCOMPARE(p->readLine(), QByteArray("ready\n"));
        }
        if (pidFile != "-") {
            QString t = pidFile;
            t.replace("%1", QString::number(udhcpc.processId())).replace("%2", QString::number(other.processId()));
            QByteArray text = t.toUtf8();
            text.replace("\\0", QByteArray(1, '\0'));
            QVERIFY(m_root->write("/var/run/udhcpc.eth0.pid", text));
        }
        KrtTest::LogCapture log;
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_interfaceName("eth0");
        // Called by name, so the test compiles on both boards; invokeMethod() returns false where
        // the slot does not exist. The argument false asks for the DHCP path, true for the fixed
        // address as in staticAddress().
        const bool exists = QMetaObject::invokeMethod(&m, "reconfigureNetwork", Q_ARG(bool, false));
        QCOMPARE(exists, board == "older");
        QVERIFY(idle(m));
        log.stop();
        for (QProcess *p : {&udhcpc, &other}) {
            if (p->state() == QProcess::NotRunning)
                continue; // the renewal's signal already ended it
            p->terminate(); // what the renewal did not send, the test does
            QVERIFY(p->waitForFinished());
        }
        // A waiter reports one signal and ends. "TERM" therefore means that the renewal had sent
        // it nothing and the test's own terminate() was the first to arrive.
        QCOMPARE(udhcpc.readAll(), QByteArray(renewed ? "USR1\n" : "TERM\n"));
        QCOMPARE(other.readAll(), QByteArray("TERM\n"));
        if (!logLine.isEmpty())
            QVERIFY2(log.lines().join('\n').contains(logLine), qPrintable(log.lines().join('\n')));
        QCOMPARE(order(), QStringList()); // no tool at all: kill(2) itself
    }

    void staticAddress_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("older") << "older" << "reconfigureNetwork" << "10.0.0.1"
                               << QStringList{"ifconfig eth0 10.0.0.5 netmask 255.255.0.0",
                                              "route add default gw 10.0.0.1 eth0"};
        // Both slot names have to lead to the same two calls in the same order: the address first,
        // then the default route through it.
        QTest::newRow("older, the other name") << "older" << "processIPConfigChange" << "10.0.0.1"
                                               << QStringList{"ifconfig eth0 10.0.0.5 netmask 255.255.0.0",
                                                              "route add default gw 10.0.0.1 eth0"};
        // Without a gateway nothing is called, not even ifconfig, so the interface keeps the
        // address it had.
        QTest::newRow("older, no gateway") << "older" << "reconfigureNetwork" << "" << QStringList{};
        QTest::newRow("new: no such operation") << "new" << "reconfigureNetwork" << "10.0.0.1" << QStringList{};
    }
    void staticAddress()
    {
        QFETCH(QString, board);
        QFETCH(QString, slot);
        QFETCH(QString, gateway);
        QFETCH(QStringList, calls);
        if (board != kBoard)
            QSKIP("a row of the other board");
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_interfaceName("eth0");
        m.set_ipAddress("10.0.0.5");
        m.set_netmask("255.255.0.0");
        m.set_gateway(gateway);
        QCOMPARE(QMetaObject::invokeMethod(&m, slot.toLatin1().constData(), Q_ARG(bool, true)), board == "older");
        QVERIFY(idle(m));
        QCOMPARE(order(), calls);
        // This path sets the running interface directly; the ifupdown file is written by
        // reconfigureNetworkDevices() and must not appear here.
        QCOMPARE(QFile::exists(m_root->path(kInterfaces)), false);
    }

private:
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
    // What the interface source reports at the next check; init() resets it for each row.
    QVector<KrtNetInterface> m_ifaces;
};

int main(int argc, char **argv)
{
    // Decided before any Qt application object or test exists, so the child does nothing but
    // write. The exact argument count keeps ordinary test options from being taken for this mode.
    if (argc == 3 && qstrcmp(argv[1], "--write-loop") == 0)
        return writeLoop(QString::fromLocal8Bit(argv[2]));
    QCoreApplication app(argc, argv);
    TstIfupdownNetwork t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}
#include "tst_ifupdownnetwork.moc"
