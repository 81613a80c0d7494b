// The Wi-Fi link supervisor on replayed iwconfig, ifconfig and ping output
// (stand-ins) and the test clock: parsing, the course of its two regions,
// the time thresholds, the restart steps and the supervision that drives them.
#include "configurationmanager.h"
#include "krtnetwork.h"
#include "networkinterfaces.h"
#include "testsupport.h"
#include "wifimonitor.h"

#include <QtTest>

namespace {
// The good link of these tests: 53/70 reads as a quality of 0.757 and -57 dBm as a level of 86.
const QByteArray kAssociated = "wlan0     IEEE 802.11  ESSID:\"kitchen\"\n"
                               "          Mode:Managed  Frequency:2.437 GHz  Access Point: 00:11:22:33:44:55\n"
                               "          Bit Rate=72.2 Mb/s   Tx-Power=31 dBm\n"
                               "          Power Management:on\n"
                               "          Link Quality=53/70  Signal level=-57 dBm\n"
                               "          Rx invalid nwid:0  Rx invalid crypt:0  Rx invalid frag:0\n";
// The ESSID has no quotes, the access point is a word and not an address, and there is no signal
// line, so a parser finds no value to take over.
const QByteArray kNotAssociated = "wlan0     IEEE 802.11  ESSID:off/any\n"
                                  "          Mode:Managed  Access Point: Not-Associated   Tx-Power=31 dBm\n"
                                  "          Power Management:on\n";
// The inet line is what makes this an acquired address; kIfconfigNoAddr below has the same address
// line for the hardware but no inet line.
const QByteArray kIfconfigUp = "wlan0: flags=4163<UP,BROADCAST,RUNNING,MULTICAST>  mtu 1500\n"
                               "        inet 192.168.7.9  netmask 255.255.255.0  broadcast 192.168.7.255\n"
                               "        ether 00:11:22:33:44:02  txqueuelen 1000  (Ethernet)\n";
const QByteArray kIfconfigNoAddr = "wlan0: flags=4099<UP,BROADCAST,MULTICAST>  mtu 1500\n"
                                   "        ether 00:11:22:33:44:02  txqueuelen 1000  (Ethernet)\n";
// What manages wlan0: an ifupdown stanza, or nothing there (NetworkManager).
const QByteArray kIfupdownWlan = "auto lo\niface lo inet loopback\n\nallow-hotplug wlan0\niface wlan0 inet dhcp\n";
// The stanza for wlan0 is commented out on purpose: code that searched for the text without
// minding the # would take wlan0 for ifupdown's.
const QByteArray kNmWlan = "auto lo\niface lo inet loopback\n#iface wlan0 inet dhcp\n";
const QStringList kNmDown{"device", "disconnect", "wlan0"};
const QStringList kNmUp{"device", "connect", "wlan0"};

CabinetProfile configured()
{
    CabinetProfile c;
    c.isConfigured = true;
    c.iAmMaster = true;
    return c;
}
} // namespace

class TstWifiMonitor : public QObject
{
    Q_OBJECT
signals:
    // Sent by restartSequence() alone, which ties it to a transition of its own to reach the
    // restart steps without waiting for a failure.
    void driveIntoRestart();

private:
    // A stand-in that prints fix/<name>.out, exits with fix/<name>.rc, or
    // kills itself while fix/<name>.crash exists.
    void addReplay(const QString &name)
    {
        const QString f = m_root->path("/fix/") + name;
        // A shell that kills itself with -9 is seen by QProcess as a crash, not as an exit code.
        // For a hang, exec puts sleep in place of the shell, so ending the process leaves no sleep
        // behind. Without an .rc file the exit code is 0.
        m_tools->addTool(name, QStringLiteral("f='%1'\n[ -f \"$f.crash\" ] && kill -9 $$\n"
                                              "[ -f \"$f.hang\" ] && exec sleep 60\n"
                                              "cat \"$f.out\" 2>/dev/null\nexit $(cat \"$f.rc\" 2>/dev/null || echo 0)")
                                   .arg(f));
    }
    // Sets what the tool does from its next run on; a run already going is not changed. mode is
    // the ending of a marker file, "crash" or "hang".
    void fixture(const QString &name, const QByteArray &out, int rc = 0, const char *mode = nullptr)
    {
        m_root->write("/fix/" + name + ".out", out);
        m_root->write("/fix/" + name + ".rc", QByteArray::number(rc));
        // The markers are removed first, so a call without a mode brings a crashing or hanging
        // tool back to normal.
        QFile::remove(m_root->path("/fix/") + name + ".crash");
        QFile::remove(m_root->path("/fix/") + name + ".hang");
        if (mode)
            m_root->write("/fix/" + name + "." + mode, "1");
    }
    int runs(const QString &tool) const { return m_tools->argv(tool).size(); }
    // wlan0 handed to ifupdown ("ifupdown") or left to NetworkManager ("nm").
    void manageBy(const QString &kind)
    {
        QVERIFY(m_root->write("/etc/network/interfaces", kind == "ifupdown" ? kIfupdownWlan : kNmWlan));
    }
    // The restart's steps as run: "down", "reconfigure", "up" of either kind.
    QStringList restartSteps() const
    {
        // The list is grouped by tool: nmcli's calls, then ifdown, wpa_cli and ifup, each group in
        // the order of its runs. It therefore does not show how runs of different tools followed
        // each other in time.
        QStringList steps;
        // An nmcli call other than the two expected ones is listed with its arguments, so it makes
        // a comparison fail instead of being passed over.
        for (const QStringList &a : m_tools->argv("nmcli"))
            steps << (a == kNmDown ? "nm down" : a == kNmUp ? "nm up" : "nm " + a.join(' '));
        for (const QString &t : {"ifdown", "wpa_cli", "ifup"})
            for (const QStringList &a : m_tools->argv(t))
                steps << t + " " + a.join(' ');
        return steps;
    }
    // Counts runs of the first step, whichever tool does it. A first step that is retried adds one
    // for each try, so the number equals the restarts only where that step ends normally.
    int restarts() const { return m_tools->argv("nmcli").count(kNmDown) + runs("ifdown"); }
    // Every run of the supervisor has ended and been handled.
    static bool settled(WifiMonitor &m, const QString &hung = QString())
    {
        // The supervisor's processes are found as its child objects, so new ones are covered
        // without a list here. hung is compared with the object name, such as wlan0Ifdown, not
        // with the tool's name.
        const auto procs = m.findChildren<QProcess *>();
        return std::all_of(procs.begin(), procs.end(), [&hung](QProcess *p) {
            return p->state() == QProcess::NotRunning || p->objectName() == hung;
        });
    }
    // Every run has ended and every result has reached the machine.
    // (A run named `hung` may go on.)
    static bool settle(WifiMonitor &m, const QString &hung = QString())
    {
        // One pass of the event loop is not enough, because the end of one process can lead to a
        // transition that starts the next. The rounds go on until nothing runs; a chain that does
        // not come to rest within 100 rounds, or a process that takes longer than 20 s, gives
        // false.
        for (int round = 0; round < 100; ++round) {
            QCoreApplication::processEvents();
            if (!settled(m, hung)) {
                if (!QTest::qWaitFor([&]() { return settled(m, hung); }, 20000))
                    return false;
                continue;
            }
            // Delivers what the last ended process left in the queue. If that started another run,
            // the check below fails and the loop goes round again.
            QCoreApplication::processEvents();
            if (settled(m, hung))
                return true;
        }
        return false;
    }
    // The test clock moved on second by second, each second's runs handled.
    bool runFor(WifiMonitor &m, qint64 ms, const QString &hung = QString())
    {
        // Moves in steps of one second because a single large jump would let timers pile up and
        // leave the machine no chance to react in between. A time that is not a whole number of
        // seconds is rounded up: 1500 ms makes two steps.
        for (qint64 t = 0; t < ms; t += 1000) {
            m_clock->clock()->advance(1000);
            if (!settle(m, hung))
                return false;
        }
        return true;
    }
    bool active(WifiMonitor &m, const char *state)
    {
        // Looks the state up by its object name. An unknown name gives false, just like an
        // inactive state, so a misspelled name would make a check for "not active" pass. Several
        // states can be active at once, as the machine has parallel regions.
        auto *s = m.findChild<QAbstractState *>(QString::fromLatin1(state));
        return s && m.configuration().contains(s);
    }

    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
    // Handed as the last constructor argument to both objects below. cleanup() resets this one and
    // deletes neither of them itself, so m_cm and m_link must not be used after it.
    std::unique_ptr<QObject> m_app;
    ConfigurationManager *m_cm = nullptr;
    KRTnetwork *m_link = nullptr;

private slots:
    // Starts each test with a good link: associated, with an address, the gateway answering and
    // wlan0 left to NetworkManager. Tests change just the fixtures they need.
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_clock.reset(new KrtTest::ClockScope);
        m_tools->addTool("sync");
        m_tools->addTool("route");
        // An empty interface list keeps the network cards of the host out of the results;
        // cleanup() takes the source away again.
        KrtNetInterfaces::setSource([]() { return QVector<KrtNetInterface>{}; });
        for (const char *t : {"iwconfig", "ifconfig", "ping", "ifdown", "ifup", "wpa_cli"})
            addReplay(t);
        // nmcli's fixtures by its step: fix/nmcli-disconnect, fix/nmcli-connect.
        const QString f = m_root->path("/fix/") + "nmcli-";
        // $2 is the second argument of the call, so "device disconnect wlan0" reads the files of
        // nmcli-disconnect. That lets one step crash or hang while the other works, although both
        // are the same tool.
        m_tools->addTool("nmcli", QStringLiteral("f=\"%1$2\"\n[ -f \"$f.crash\" ] && kill -9 $$\n"
                                                 "[ -f \"$f.hang\" ] && exec sleep 60\n"
                                                 "cat \"$f.out\" 2>/dev/null\nexit $(cat \"$f.rc\" 2>/dev/null || echo 0)")
                                      .arg(f));
        manageBy("nm");
        fixture("iwconfig", kAssociated);
        fixture("ifconfig", kIfconfigUp);
        fixture("ping", "8 packets transmitted, 8 received\n");
        m_app.reset(new QObject);
        m_app->setProperty("iAmMaster", true);
        m_cm = new ConfigurationManager(nullptr, true, 0, configured(), m_app.get());
        m_link = new KRTnetwork(m_cm, m_app.get());
        m_cm->set_wifiSSID("kitchen");
        m_cm->set_wifiEnabled(true);
        m_cm->set_wifiIpAddr("192.168.7.9");
    }
    void cleanup()
    {
        m_app.reset();
        KrtNetInterfaces::setSource({});
        m_clock.reset();
        m_tools.reset();
        m_root.reset();
    }

    // In the three number columns -1 stands for a value that must not be reported, except that dbm
    // is compared just when percent is not negative.
    void iwconfigParse_data()
    {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("essid");
        QTest::addColumn<QString>("ap");
        QTest::addColumn<double>("quality");
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("dbm");
        QTest::addColumn<QString>("freq");
        const QByteArray head = "wlan0  ESSID:\"kitchen\"\n  Frequency:2.437 GHz  Access Point: 00:11:22:33:44:55\n";
        // 53 / 70 = 0.75714 is expected as 0.757, cut to three decimals. The level follows 2 *
        // (dBm + 100): -57 gives 86.
        QTest::newRow("-57 dBm, 53/70") << kAssociated << "kitchen" << "00:11:22:33:44:55" << 0.757 << 86.0
                                        << -57.0 << "2.437";
        // The formula would give 2 * 51 = 102 here, so this row fixes the upper limit of 100; -50
        // below is the first value to reach it exactly.
        QTest::newRow("-49") << head + "Link Quality=70/70  Signal level=-49 dBm" << "kitchen"
                             << "00:11:22:33:44:55" << 1.0 << 100.0 << -49.0 << "2.437";
        QTest::newRow("-50") << head + "Signal level=-50 dBm" << "kitchen" << "00:11:22:33:44:55" << -1.0 << 100.0
                             << -50.0 << "2.437";
        QTest::newRow("-70") << head + "Signal level=-70 dBm" << "kitchen" << "00:11:22:33:44:55" << -1.0 << 60.0
                             << -70.0 << "2.437";
        QTest::newRow("-95") << head + "Signal level=-95 dBm" << "kitchen" << "00:11:22:33:44:55" << -1.0 << 10.0
                             << -95.0 << "2.437";
        // The other side of a step: -95 still gives 2 * 5 = 10, while -96 gives 0 and not the 8 of
        // the formula.
        QTest::newRow("-96") << head + "Signal level=-96 dBm" << "kitchen" << "00:11:22:33:44:55" << -1.0 << 0.0
                             << -96.0 << "2.437";
        // A level printed as a fraction is taken as the percentage, and the dBm value is worked
        // out backwards: 60 / 2 - 100 = -70.
        QTest::newRow("60/100") << head + "Link Quality=60/100  Signal level=60/100" << "kitchen"
                                << "00:11:22:33:44:55" << 0.6 << 60.0 << -70.0 << "2.437";
        // Of the fraction just the upper number is used: 45 stays 45 and is not scaled from 70 to
        // 100, and the dBm value becomes 45 / 2 - 100 = -77.5.
        QTest::newRow("45/70") << head + "Signal level=45/70" << "kitchen" << "00:11:22:33:44:55" << -1.0 << 45.0
                               << -77.5 << "2.437";
        // A nickname after the ESSID: the greedy group runs to its closing quote.
        QTest::newRow("nickname") << QByteArray("wlan0  ESSID:\"kitchen\"  Nickname:\"cab\"\n") << "kitchen\"  Nickname:\"cab"
                                  << "" << -1.0 << -1.0 << -1.0 << "";
        QTest::newRow("not associated") << kNotAssociated << "" << "" << -1.0 << -1.0 << -1.0 << "";
        // A lower number of 0 must not be divided by; the quality then counts as missing.
        QTest::newRow("0/0 quality") << QByteArray("Link Quality=0/0") << "" << "" << -1.0 << -1.0 << -1.0 << "";
    }
    void iwconfigParse()
    {
        QFETCH(QByteArray, out);
        QFETCH(QString, essid);
        QFETCH(QString, ap);
        QFETCH(double, quality);
        QFETCH(double, percent);
        QFETCH(double, dbm);
        QFETCH(QString, freq);
        const WifiMonitor::IwInfo i = WifiMonitor::parseIwconfig(QString::fromUtf8(out));
        QCOMPARE(i.essid, essid);
        QCOMPARE(i.hasEssid, !essid.isEmpty());
        QCOMPARE(i.accessPoint, ap);
        // The flags are checked for each row, the values only where a flag is expected, because a
        // missing value has no defined content to compare with.
        QCOMPARE(i.hasQuality, quality >= 0);
        if (quality >= 0)
            QCOMPARE(i.linkQuality, quality);
        QCOMPARE(i.hasSignal, percent >= 0);
        if (percent >= 0) {
            QCOMPARE(i.signalLevel, percent);
            QCOMPARE(i.signalLevelDecibel, dbm);
        }
        QCOMPARE(i.frequency, freq);
    }

    void structure()
    {
        WifiMonitor m(m_cm);
        QVERIFY2(m.structureProblems().isEmpty(), qPrintable(m.structureProblems().join("; ")));
        // The counts cover the whole tree below the monitor, so adding or removing a state or
        // transition means changing these numbers as well.
        QCOMPARE(m.findChildren<QState *>().size(), 13);
        QCOMPARE(m.findChildren<QAbstractTransition *>().size(), 18);
        auto *t = m.findChild<QAbstractTransition *>("t_ipChkTimer");
        QVERIFY(t);
        // The transition carries its trigger and its action as text, and the action ends in a line
        // break, so both have to match to the letter.
        QCOMPARE(t->property("trigSignal").toString(), QString("&wifiIpCheckTimer::timeout()"));
        QCOMPARE(t->property("action").toString(), QString("this->wifiIpCheck()\n"));
        QCOMPARE(m.get_wpaCheckPeriodSecs(), 10);
        QCOMPARE(m.get_signalLevel(), 0.0);
    }

    // The value iwconfig printed is notified first, the one worked out from it second.
    void signalNotifyOrder_data()
    {
        QTest::addColumn<QByteArray>("level");
        QTest::addColumn<QStringList>("order");
        // 60/100 gives the level first and then 60 / 2 - 100 = -70 dB. The other row prints the
        // dBm value, which comes first, and 2 * (100 - 67) = 66 follows.
        QTest::newRow("fraction") << QByteArray("60/100") << QStringList{"level 60", "dB -70"};
        QTest::newRow("dBm") << QByteArray("-67 dBm") << QStringList{"dB -67", "level 66"};
    }
    void signalNotifyOrder()
    {
        QFETCH(QByteArray, level);
        QFETCH(QStringList, order);
        QByteArray out = kAssociated;
        // Only the level changes and the rest of the output stays the same, so the two rows differ
        // in nothing but how the signal was printed.
        out.replace("-57 dBm", level);
        fixture("iwconfig", out);
        fixture("ifconfig", kIfconfigUp);
        WifiMonitor m(m_cm);
        QStringList seen;
        connect(&m, &WifiMonitor::signalLevelChanged, this, [&seen](double v) { seen << "level " + QString::number(v); });
        connect(&m, &WifiMonitor::signalLevelDecibelChanged, this,
                [&seen](double v) { seen << "dB " + QString::number(v); });
        QSignalSpy connected(&m, &WifiMonitor::wpaConnected);
        m.start();
        QVERIFY(connected.wait());
        // The comparison of the whole list also shows that each value was notified once and not
        // again before wpaConnected.
        QCOMPARE(seen, order);
    }

    // Association, then address checks every 10 s, then the gateway ping;
    // one statistics sample per association check.
    void course()
    {
        // The course starts with an access point but no address, and with a gateway that will not
        // answer once there is one.
        fixture("ifconfig", kIfconfigNoAddr);
        fixture("ping", "", 1); // no reply: exit code 1
        WifiMonitor m(m_cm);
        m.set_wifiGateway("192.168.7.1");
        QSignalSpy connected(&m, &WifiMonitor::wpaConnected);
        QSignalSpy acquired(&m, &WifiMonitor::ipAcquired);
        QSignalSpy pingOk(&m, &WifiMonitor::pingWifiGwOk);
        QSignalSpy pingErr(&m, &WifiMonitor::pingWifiGwError);
        m.start();
        QTRY_COMPARE(connected.count(), 1);
        QCOMPARE(m_tools->argv("iwconfig").value(0), QStringList{"wlan0"});
        QVERIFY(active(m, "wifiWpaConnected"));
        QTRY_VERIFY(active(m, "ipNotAcquiredState"));
        QCOMPARE(m.get_essid(), QString("kitchen"));
        QCOMPARE(m.get_accessPoint(), QString("00:11:22:33:44:55"));
        QCOMPARE(m.get_linkQuality(), 0.757);
        QCOMPARE(m.get_signalLevel(), 86.0);
        QCOMPARE(m.get_signalLevelDecibel(), -57.0);
        QCOMPARE(m.get_frequency(), QString("2.437"));
        QVERIFY(m_link->get_wifiApConnected());
        WifiStatsDataLog *log = m.get_wifiStatsDataLog();
        QCOMPARE(log->rowCount(), 1);
        QCOMPARE(log->getApConnectionFlag(0).toBool(), true);
        QCOMPARE(log->getApSignalLevel(0).toDouble(), 86.0);
        // 1700000000000 ms is the time the test clock starts at. The sample has to carry that time
        // and not the host's.
        QCOMPARE(log->getDateTimeStamp(0).toString(),
                 QDateTime::fromMSecsSinceEpoch(1700000000000LL).toString("yy/MM/dd,HH:mm:ss"));

        QTRY_COMPARE(runs("ifconfig"), 1);
        QTRY_VERIFY(settled(m));
        QCOMPARE(m_tools->argv("ifconfig").value(0), QStringList{"wlan0"});
        QTRY_COMPARE(m.findChild<QProcess *>("wifiIpCheck")->state(), QProcess::NotRunning); // no address
        // The fixtures are changed before the clock moves, because the next runs of both tools
        // read them as soon as the 10 s have passed.
        fixture("ifconfig", kIfconfigUp);
        fixture("iwconfig", kNotAssociated);
        // The next association check (10 s after the first ended) and the
        // second address check come together.
        m_clock->clock()->advance(10000);
        QTRY_COMPARE(acquired.count(), 1);
        QTRY_COMPARE(log->rowCount(), 2);
        QCOMPARE(log->getApConnectionFlag(1).toBool(), false);
        QCOMPARE(log->getApEssid(1).toString(), QString("kitchen")); // old values kept
        QVERIFY(!m_link->get_wifiApConnected());
        QVERIFY(active(m, "wifiWpaNotConnected")); // the access point is gone
        QCOMPARE(m.get_inet(), QString("192.168.7.9"));
        QCOMPARE(m.get_netmask(), QString("255.255.255.0"));
        QCOMPARE(m.get_broadcast(), QString("192.168.7.255"));
        QTRY_VERIFY(active(m, "ipAcquiredState"));

        // Failing pings (exit code 1) are failures; after 40 s in the state
        // the error comes (what follows it: supervision).
        QTRY_COMPARE(runs("ping"), 1);
        QTRY_VERIFY(settled(m));
        QCOMPARE(m_tools->argv("ping").value(0), (QStringList{"-c8", "-w4", "192.168.7.1"}));
        // The first ping ran on entering the state, so runs 2 to 5 come at 10, 20, 30 and 40 s. At
        // 40 s the limit is not yet passed; the sixth run at 50 s is the first one that brings the
        // error.
        for (int i = 2; i <= 5; ++i) {
            m_clock->clock()->advance(10000);
            QTRY_COMPARE(runs("ping"), i);
            QTRY_VERIFY(settled(m));
        }
        QTRY_COMPARE(pingErr.count(), 0);
        m_clock->clock()->advance(10000);
        QTRY_COMPARE(runs("ping"), 6);
        QTRY_VERIFY(settled(m));
        QTRY_COMPARE(pingErr.count(), 1);
        QCOMPARE(pingOk.count(), 0);
    }

    void pingSuccessByExitCode()
    {
        WifiMonitor m(m_cm);
        m.set_wifiGateway("192.168.7.1");
        QSignalSpy pingOk(&m, &WifiMonitor::pingWifiGwOk);
        m.start();
        QTRY_COMPARE(pingOk.count(), 1);
        // The good result is reported after each ping that succeeds, not just once on the first.
        m_clock->clock()->advance(10000);
        QTRY_COMPARE(pingOk.count(), 2);
    }

    // Without a gateway nothing is pinged and the run counts as failed.
    void emptyGatewayIsNoPing()
    {
        WifiMonitor m(m_cm);
        QSignalSpy pingOk(&m, &WifiMonitor::pingWifiGwOk);
        QSignalSpy pingErr(&m, &WifiMonitor::pingWifiGwError);
        m.start();
        QTRY_VERIFY(active(m, "ipAcquiredState"));
        // These are the checks at 10 to 50 s. As with a gateway that does not answer, just the
        // last lies beyond 40 s, hence one error.
        for (int i = 0; i < 5; ++i)
            m_clock->clock()->advance(10000);
        QTRY_COMPARE(pingErr.count(), 1);
        QCOMPARE(pingOk.count(), 0);
        QCOMPARE(runs("ping"), 0);
    }

    // The error repeats with every failing check; on the new board the first
    // one already restarts the link, which leaves the state.
    void ipNotAcquiredError_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("errors"); // after one more check
        QTest::addColumn<int>("restarts");
        // On the new board the first error starts a restart, so the next check adds no second
        // error. The older board stays in the state and reports again, without a restart.
        QTest::newRow("new") << "new" << 1 << 1;
        QTest::newRow("older") << "older" << 2 << 0;
    }
    void ipNotAcquiredError()
    {
        QFETCH(QString, board);
        QFETCH(int, errors);
        QFETCH(int, restarts);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        fixture("ifconfig", kIfconfigNoAddr);
        WifiMonitor m(m_cm);
        // The association is checked at the start and then not again within the 80 s of this test,
        // so nothing but the address checks moves the machine.
        m.set_wpaCheckPeriodSecs(100);
        QSignalSpy err(&m, &WifiMonitor::ipNotAcquiredError);
        m.start();
        QTRY_COMPARE(runs("ifconfig"), 1);
        QTRY_VERIFY(settled(m));
        // Run 7 falls on exactly 60 s, which is not yet more than 60 s, so no error may have come
        // by the end of the loop.
        for (int i = 2; i <= 7; ++i) { // checks at 10 .. 60 s after the entry
            m_clock->clock()->advance(10000);
            QTRY_COMPARE(runs("ifconfig"), i);
            QTRY_VERIFY(settled(m));
        }
        // Gives an error that should not come a little real time to arrive; comparing with 0 at
        // once would pass too early.
        QTest::qWait(20);
        QCOMPARE(err.count(), 0);
        m_clock->clock()->advance(10000); // 70 s: more than 60 s
        QTRY_COMPARE(err.count(), 1);
        QVERIFY(settle(m));
        m_clock->clock()->advance(10000);
        QVERIFY(settle(m));
        QCOMPARE(err.count(), errors);
        // this-> is needed here, since the local variable that QFETCH makes hides the method of
        // the same name.
        QCOMPARE(this->restarts(), restarts);
    }

    void disabledAtStartRunsNothing()
    {
        m_cm->set_wifiEnabled(false);
        WifiMonitor m(m_cm);
        m.start();
        QTRY_VERIFY(active(m, "wifiNotEnabledState"));
        // 30 s would be enough for three checks at the usual period of 10 s.
        m_clock->clock()->advance(30000);
        QTest::qWait(20);
        QCOMPARE(runs("iwconfig"), 0);
        m_cm->set_wifiEnabled(true);
        QTRY_COMPARE(runs("iwconfig"), 1);
        QTRY_VERIFY(settled(m));
        QVERIFY(active(m, "wifiEnabledState"));
    }

    // Disabling Wi-Fi kills a running check: one sample with the flag false,
    // no further check.
    void disableKillsTheCheck()
    {
        // The check has to be still running when Wi-Fi is switched off, and the hanging tool sees
        // to that.
        fixture("iwconfig", kAssociated, 0, "hang");
        WifiMonitor m(m_cm);
        m.start();
        QTRY_COMPARE(runs("iwconfig"), 1);
        // Set by hand because the hanging check never delivers a result. Without it, the later
        // check that the flag is cleared would pass with nothing done.
        m_link->set_wifiApConnected(true);
        QSignalSpy stats(&m, &WifiMonitor::newWifiStats);
        m_cm->set_wifiEnabled(false);
        QVERIFY(active(m, "wifiNotEnabledState"));
        QVERIFY(!m_link->get_wifiApConnected());
        // State and flag change within the call that disables Wi-Fi, but the sample follows when
        // the killed process has ended, so it has to be waited for.
        QVERIFY(stats.wait(10000));
        QCOMPARE(m.get_wifiStatsDataLog()->getApConnectionFlag(0).toBool(), false);
        m_clock->clock()->advance(20000);
        QTest::qWait(20);
        QCOMPARE(runs("iwconfig"), 1);
    }

    void periodTakesEffectAfterTheNextCheck()
    {
        fixture("iwconfig", kNotAssociated);
        WifiMonitor m(m_cm);
        QSignalSpy stats(&m, &WifiMonitor::newWifiStats);
        m.start();
        QTRY_COMPARE(stats.count(), 1);
        m.set_wpaCheckPeriodSecs(1); // the pending 10 s stay
        // One millisecond short of the old period no check may have run; the next millisecond
        // completes the 10 s. The check after that then comes with the new period of 1 s.
        m_clock->clock()->advance(9999);
        QTest::qWait(20);
        QCOMPARE(runs("iwconfig"), 1);
        m_clock->clock()->advance(1);
        QTRY_COMPARE(stats.count(), 2);
        m_clock->clock()->advance(1000);
        QTRY_COMPARE(stats.count(), 3);
    }

    void crashedCheckStillSamples()
    {
        fixture("iwconfig", kAssociated, 0, "crash");
        WifiMonitor m(m_cm);
        QSignalSpy stats(&m, &WifiMonitor::newWifiStats);
        QSignalSpy connected(&m, &WifiMonitor::wpaConnected);
        m.start();
        QTRY_COMPARE(stats.count(), 1);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(m.get_essid(), QString());
        fixture("iwconfig", kAssociated);
        m_clock->clock()->advance(10000);
        QTRY_COMPARE(connected.count(), 1);
    }

    void wpaDisconnectedErrorEvery61s()
    {
        fixture("iwconfig", kNotAssociated);
        WifiMonitor m(m_cm);
        // Keeps the supervisor's own checks out of the way, so that wpaDisconnected comes just
        // when the test sends it.
        m.set_wpaCheckPeriodSecs(1000);
        QSignalSpy err(&m, &WifiMonitor::wpaDisconnectedError);
        m.start();
        QTRY_VERIFY(active(m, "wifiWpaNotConnected"));
        // 60999 ms is still too early; the next millisecond makes it 61 s and brings the error.
        // Another loss 30 s later brings no second one.
        m_clock->clock()->advance(60999);
        emit m.wpaDisconnected();
        QTRY_COMPARE(err.count(), 0);
        m_clock->clock()->advance(1);
        emit m.wpaDisconnected();
        QTRY_COMPARE(err.count(), 1);
        m_clock->clock()->advance(30000);
        emit m.wpaDisconnected();
        QTest::qWait(20);
        QCOMPARE(err.count(), 1);
    }

    // The restart steps, when something drives the machine into them: each
    // advances on a normal end (whatever its exit code), a crashed step is
    // retried every 3 s for 30 s, then its error. They act on what manages
    // wlan0: nmcli's disconnect and connect, or ifdown, wpa_cli and ifup.
    void restartSequence_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("down"); // fixture names of the first and last step
        QTest::addColumn<QString>("up");
        QTest::addColumn<QStringList>("steps"); // as run up to the last step's first run
        QTest::newRow("NetworkManager") << "nm" << "nmcli-disconnect" << "nmcli-connect"
                                        << QStringList{"nm down", "nm up"};
        QTest::newRow("ifupdown") << "ifupdown" << "ifdown" << "ifup"
                                  << QStringList{"ifdown wlan0", "wpa_cli reconfigure", "ifup wlan0"};
    }
    void restartSequence()
    {
        QFETCH(QString, kind);
        QFETCH(QString, down);
        QFETCH(QString, up);
        QFETCH(QStringList, steps);
        manageBy(kind);
        fixture("iwconfig", kNotAssociated);
        // The first step ends with exit code 1 and must still lead on to the next, because it
        // ended normally.
        fixture(down, "", 1);
        // The last step crashes each time, so the machine stays in it and the retries can be
        // counted.
        fixture(up, "", 0, "crash");
        WifiMonitor m(m_cm);
        m.set_wpaCheckPeriodSecs(1000);
        auto *from = m.findChild<QState *>("netWpaNotConnectedState");
        auto *to = m.findChild<QState *>("wlan0ifdownState");
        // The extra transition is added before the machine starts. It makes the test independent
        // of what leads to a restart, which differs between the boards.
        from->addTransition(this, &TstWifiMonitor::driveIntoRestart, to);
        QSignalSpy ifupErr(&m, &WifiMonitor::wlan0IfupErr);
        QSignalSpy done(&m, &WifiMonitor::wlan0IfupOK);
        m.start();
        QTRY_VERIFY(active(m, "netWpaNotConnectedState"));
        emit driveIntoRestart();
        QTRY_VERIFY(active(m, "wlan0ifupState"));
        QTRY_COMPARE(restartSteps().size(), steps.size());
        QTRY_VERIFY(settled(m));
        QCOMPARE(restartSteps(), steps);
        // The first run of the last step is already in the list, so run i brings the total to
        // steps.size() - 1 + i: for NetworkManager 2 - 1 + 11 = 12 after the retry at 30 s.
        for (int i = 2; i <= 11; ++i) { // retries at 3 .. 30 s
            m_clock->clock()->advance(3000);
            QTRY_COMPARE(restartSteps().size(), steps.size() - 1 + i);
            QTRY_VERIFY(settled(m));
        }
        QTRY_COMPARE(ifupErr.count(), 0);
        m_clock->clock()->advance(3000);
        // The step runs once more at 33 s, and this crash is the first one beyond the 30 s limit.
        // That makes 1 first run and 11 retries, the 12 counted below.
        QTRY_COMPARE(restartSteps().size(), steps.size() + 11);
        QTRY_VERIFY(settled(m));
        QTRY_COMPARE(ifupErr.count(), 1); // 33 s: no more retries
        QCOMPARE(restartSteps().filter(steps.last()).size(), 12);
        // The restart is given up: back to waiting for the association.
        QTRY_VERIFY(active(m, "netWpaNotConnectedState"));
        // Another 10 s would bring three more retries if the timer of the given-up step were still
        // going.
        m_clock->clock()->advance(10000);
        QVERIFY(settle(m));
        QCOMPARE(restartSteps().size(), steps.size() + 11);
        QCOMPARE(done.count(), 0);
    }

    // The supervision on the new board: a failed check runs the restart
    // steps of what manages wlan0, each restart waits longer after the last
    // one (1, 2, 4 .. 16 min at most), a good link stops them and resets the
    // wait. The older board's settings object restarts the link itself: its
    // supervisor only reports.
    void supervision_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("iwconfig");
        QTest::addColumn<QByteArray>("ifconfig");
        QTest::addColumn<int>("pingRc");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<int>("seconds"); // of failing link
        QTest::addColumn<int>("restarts");
        const QByteArray up = kIfconfigUp;
        for (const QString board : {"new", "older"}) {
            const bool repairs = board == "new";
            // The waits of 1, 2 and 4 min put the fourth restart at least 420 s after the first.
            // The fifth needs 480 s more and falls beyond the 540 s, so 4 are expected.
            QTest::addRow("%s: no address", qPrintable(board))
                << board << "nm" << kAssociated << kIfconfigNoAddr << 0 << "noAddress" << 540 << (repairs ? 4 : 0);
            QTest::addRow("%s: lost access point", qPrintable(board))
                << board << "nm" << kNotAssociated << up << 0 << "noAccessPoint" << 540 << (repairs ? 4 : 0);
            QTest::addRow("%s: failing ping", qPrintable(board))
                << board << "nm" << kAssociated << up << 1 << "noGatewayReply" << 540 << (repairs ? 4 : 0);
            // In 2900 s there is room for six waits, 1 + 2 + 4 + 8 + 16 + 16 = 47 min or 2820 s,
            // so 7 restarts. The last two waits show the upper limit of 16 min.
            QTest::addRow("%s: failing ping for 48 minutes", qPrintable(board))
                << board << "nm" << kAssociated << up << 1 << "noGatewayReply" << 2900 << (repairs ? 7 : 0);
            QTest::addRow("%s: good link", qPrintable(board))
                << board << "nm" << kAssociated << up << 0 << "good" << 540 << 0;
        }
        QTest::newRow("new: ifupdown's wlan0, lost access point")
            << "new" << "ifupdown" << kNotAssociated << up << 0 << "noAccessPoint" << 540 << 4;
    }
    void supervision()
    {
        QFETCH(QString, board);
        QFETCH(QString, kind);
        QFETCH(QByteArray, iwconfig);
        QFETCH(QByteArray, ifconfig);
        QFETCH(int, pingRc);
        QFETCH(QString, failure);
        QFETCH(int, seconds);
        QFETCH(int, restarts);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        manageBy(kind);
        // Kept as a function because the link is broken twice: before the start and again after it
        // has recovered.
        auto breakLink = [&]() {
            fixture("iwconfig", iwconfig);
            fixture("ifconfig", ifconfig);
            fixture("ping", "", pingRc);
        };
        breakLink();
        WifiMonitor m(m_cm);
        m.set_wifiGateway("192.168.7.1");
        QList<qint64> starts;
        QStringList steps;
        int inRestart = 0, overlaps = 0;
        auto *restart = m.findChild<QState *>("restartWifiState");
        connect(restart, &QState::entered, this, [&]() {
            // Adds 1 just when a restart is entered while the one before has not been left.
            // inRestart goes up here and down on the exit.
            overlaps += inRestart++ > 0;
            starts << m_clock->clock()->monotonicMs();
        });
        connect(restart, &QState::exited, this, [&]() { --inRestart; });
        for (const char *step : {"wlan0ifdownState", "wpaReconfigureState", "wlan0ifupState"})
            connect(m.findChild<QState *>(step), &QState::entered, this, [&steps, step]() { steps << step; });
        QSignalSpy states(&m, &WifiMonitor::linkStateChanged);
        m.start();
        QVERIFY(settle(m));
        QVERIFY(runFor(m, seconds * 1000LL));

        QCOMPARE(starts.size(), restarts);
        QCOMPARE(overlaps, 0);
        for (int i = 1; i < starts.size(); ++i) {
            // Restart i waits 60000 ms doubled i - 1 times: 60 s, 120 s, 240 s, up to 960 s from i
            // = 5 on. The wait is a lower bound, as a restart begins with a failed check after it,
            // and 70 s are allowed for that check to come.
            const qint64 wait = qMin(60000LL << (i - 1), 960000LL), gap = starts.at(i) - starts.at(i - 1);
            QVERIFY2(gap >= wait && gap <= wait + 70000, qPrintable(QString("restart %1 after %2 ms").arg(i).arg(gap)));
        }
        // The machine goes through three states in each restart whatever manages wlan0. With
        // NetworkManager the middle one runs no tool, which is why just two commands are expected
        // below.
        QStringList order;
        for (int i = 0; i < restarts; ++i)
            order << "wlan0ifdownState" << "wpaReconfigureState" << "wlan0ifupState";
        QCOMPARE(steps, order);
        QStringList ran; // restartSteps() lists by tool
        const QStringList each = kind == "nm" ? QStringList{"nm down", "nm up"}
                                              : QStringList{"ifdown wlan0", "wpa_cli reconfigure", "ifup wlan0"};
        // Both of NetworkManager's commands come from one tool and so alternate in the list. For
        // ifupdown the list holds the runs of ifdown first, then those of wpa_cli, then those of
        // ifup.
        if (kind == "nm")
            for (int i = 0; i < restarts; ++i)
                ran << each;
        else
            for (const QString &step : each)
                for (int i = 0; i < restarts; ++i)
                    ran << step;
        QCOMPARE(restartSteps(), ran);
        QVERIFY(states.contains(QVariantList{failure}));
        QCOMPARE(states.contains(QVariantList{QString("restarting")}), restarts > 0);

        // A good link: no more restarts, and the wait starts again at its first.
        fixture("iwconfig", kAssociated);
        fixture("ifconfig", kIfconfigUp);
        fixture("ping", "");
        // In these 300 s of good link the failures have to be forgotten as well, which the part
        // below relies on.
        QVERIFY(runFor(m, 300000));
        QCOMPARE(starts.size(), restarts);
        QCOMPARE(m.get_linkState(), QString("good"));
        // Rows without a restart end here: no wait has grown, so there is none to see reset.
        if (!restarts)
            return;
        breakLink();
        fixture("ping", "", 1); // a link that lost its way also loses the gateway
        const qint64 broken = m_clock->clock()->monotonicMs();
        QVERIFY(runFor(m, 90000));
        QVERIFY(starts.size() > restarts);
        // The index restarts is the first restart after the break. After four restarts the next
        // wait would have been 8 min, so a start within 80 s shows that it began at its lowest
        // again.
        QVERIFY2(starts.at(restarts) - broken <= 80000, "the back-off was not reset");
        QCOMPARE(overlaps, 0);
    }

    // Without a stand-in the host's own tool never runs: the step cannot
    // start, is retried as a failed run, and the restart is given up.
    void noHostToolOffTheBoard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("next"); // the next step's stand-in, never run
        QTest::newRow("NetworkManager") << "nm" << "nmcli" << "";
        QTest::newRow("ifupdown") << "ifupdown" << "ifdown" << "wpa_cli";
    }
    void noHostToolOffTheBoard()
    {
        QFETCH(QString, kind);
        QFETCH(QString, tool);
        QFETCH(QString, next);
        if (!KrtTest::rowForThisBoard("new"))
            QSKIP("the older board's supervisor runs no restart steps");
        manageBy(kind);
        QVERIFY(QFile::remove(m_tools->dir() + "/" + tool));
        fixture("iwconfig", kNotAssociated);
        KrtTest::LogCapture log;
        WifiMonitor m(m_cm);
        QSignalSpy err(&m, &WifiMonitor::wlan0IfdownErr);
        m.start();
        QVERIFY(settle(m));
        // Checks come every 10 s, so the limit of 61 s without an access point is passed at 70 s.
        // The retries end 33 s later, at about 103 s, within the 110 s.
        QVERIFY(runFor(m, 110000));
        QCOMPARE(err.count(), 1);
        QVERIFY(active(m, "netWpaNotConnectedState"));
        // NetworkManager's row has no next tool to count, since its last step uses the nmcli that
        // was removed.
        if (!next.isEmpty())
            QCOMPARE(runs(next), 0);
        log.stop();
        const QString board = kind == "nm" ? "/usr/bin/nmcli" : "/sbin/ifdown";
        QVERIFY(log.lines().contains("tool " + board + " not run off the board (no stand-in)"));
    }

    // A step that never ends is ended at its time-out; still failing after
    // its retries, the restart is given up and the next failed check asks again.
    void hungStepIsEnded_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("down"); // the first step's fixture
        QTest::newRow("NetworkManager") << "nm" << "nmcli-disconnect";
        QTest::newRow("ifupdown") << "ifupdown" << "ifdown";
    }
    void hungStepIsEnded()
    {
        QFETCH(QString, kind);
        QFETCH(QString, down);
        if (!KrtTest::rowForThisBoard("new"))
            QSKIP("the older board's supervisor runs no restart steps");
        manageBy(kind);
        fixture("iwconfig", kNotAssociated);
        fixture(down, "", 0, "hang");
        WifiMonitor m(m_cm);
        QSignalSpy err(&m, &WifiMonitor::wlan0IfdownErr);
        m.start();
        QVERIFY(settle(m));
        // Named as the run that may go on; otherwise settle() would wait 20 s for the hanging
        // process and give false.
        QVERIFY(runFor(m, 70000, "wlan0Ifdown")); // no access point for more than 61 s
        QVERIFY(active(m, "wlan0ifdownState"));
        QTRY_COMPARE(restarts(), 1);
        // The time-out of the hanging run and the end of the restart both have to fall within
        // these 60 s of the test clock.
        QVERIFY(runFor(m, 60000, "wlan0Ifdown"));
        QCOMPARE(err.count(), 1);
        QVERIFY(active(m, "netWpaNotConnectedState"));
        // One entry in the list means that the hanging first step was started a single time and
        // that no later step ran after it was given up.
        QCOMPARE(restartSteps().size(), 1); // nothing after the first step
    }
};

QTEST_GUILESS_MAIN(TstWifiMonitor)
#include "tst_wifimonitor.moc"
