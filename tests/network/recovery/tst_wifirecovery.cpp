// A cabinet whose Wi-Fi does not come back by itself: the settings' periodic
// check, the NetworkManager side and the link supervisor together, as the
// application wires them, on recording stand-ins (nmcli answers its prompt
// from standard input, iwconfig says "Not-Associated") and the test clock.
#include "configurationmanager.h"
#include "networkinterfaces.h"
#include "systemnetworkmanager.h"
#include "testsupport.h"
#include "wifimonitor.h"

#include <QtTest>

namespace {
const QByteArray kNotAssociated = "wlan0     IEEE 802.11  ESSID:off/any\n"
                                  "          Mode:Managed  Access Point: Not-Associated   Tx-Power=31 dBm\n";
const QByteArray kIfconfigNoAddr = "wlan0: flags=4099<UP,BROADCAST,MULTICAST>  mtu 1500\n";
const QString kPass = QStringLiteral("stored pass phrase");
const QString kUuid = QStringLiteral("0f3c5a2e-1b2c-4d5e-8f90-a1b2c3d4e5f6");

CabinetProfile configured()
{
    CabinetProfile c;
    c.isConfigured = true;
    c.iAmMaster = true;
    return c;
}

KrtNetInterface wlan(bool address)
{
    KrtNetInterface i{QStringLiteral("wlan0"), QStringLiteral("00:11:22:33:44:02"), {}};
    if (address)
        i.addresses << KrtNetAddress{QStringLiteral("192.168.7.9"), QStringLiteral("255.255.255.0"),
                                     QStringLiteral("192.168.7.255"), true};
    return i;
}
} // namespace

class TstWifiRecovery : public QObject
{
    Q_OBJECT
    // nmcli's calls as "arguments<TAB>what came on standard input".
    QStringList nmcliInputs() const
    {
        return QString::fromUtf8(KrtTest::readFile(m_tools->dir() + "/nmcli.input")).split('\n', Qt::SkipEmptyParts);
    }
    QList<QStringList> applies() const
    {
        QList<QStringList> out;
        for (const QStringList &a : m_tools->argv("nmcli"))
            if (a.contains("wifi") && a.contains("con"))
                out << a;
        return out;
    }
    int restarts() const
    {
        return m_tools->argv("nmcli").count(QStringList{"device", "disconnect", "wlan0"}) + m_tools->argv("ifdown").size();
    }
    bool settled() const
    {
        for (QObject *root : m_roots) {
            const auto procs = root->findChildren<QProcess *>();
            if (!std::all_of(procs.begin(), procs.end(), [](QProcess *p) { return p->state() == QProcess::NotRunning; }))
                return false;
        }
        return true;
    }
    // Every run has ended and its result has been handled.
    bool settle() const
    {
        for (int round = 0; round < 100; ++round) {
            QCoreApplication::processEvents();
            if (!settled()) {
                if (!QTest::qWaitFor([this]() { return settled(); }, 20000))
                    return false;
                continue;
            }
            QCoreApplication::processEvents();
            if (settled())
                return true;
        }
        return false;
    }
    bool runFor(qint64 ms)
    {
        for (qint64 t = 0; t < ms; t += 1000) {
            m_clock->clock()->advance(1000);
            if (!settle())
                return false;
        }
        return true;
    }

    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
    QList<QObject *> m_roots;
    bool m_address = false;

private slots:
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_clock.reset(new KrtTest::ClockScope);
        for (const char *t : {"sync", "route", "dhclient", "ping", "ifdown", "ifup", "wpa_cli", "udhcpc"})
            m_tools->addTool(t);
        QVERIFY(m_root->write("/fix/iwconfig.out", kNotAssociated));
        QVERIFY(m_root->write("/fix/ifconfig.out", kIfconfigNoAddr));
        for (const char *t : {"iwconfig", "ifconfig"})
            m_tools->addTool(t, QStringLiteral("cat '%1'").arg(m_root->path("/fix/") + t + ".out"));
        // Its prompt read from standard input, as nmcli's "--ask" does.
        m_tools->addTool("nmcli", QStringLiteral("input=''\n"
                                                 "[ \"$1\" = --ask ] && printf 'Password: ' && IFS= read -r input\n"
                                                 "printf '%s\\t%s\\n' \"$*\" \"$input\" >> '%1/nmcli.input'\n"
                                                 "case \" $* \" in *' wifi con '*) "
                                                 "echo \"Device 'wlan0' successfully activated with '%2'.\";; esac\n"
                                                 "exit 0")
                                      .arg(m_tools->dir(), kUuid));
        m_address = false;
        KrtNetInterfaces::setSource([this]() { return QVector<KrtNetInterface>{wlan(m_address)}; });
    }
    void cleanup()
    {
        m_roots.clear();
        KrtNetInterfaces::setSource({});
        m_clock.reset();
        m_tools.reset();
        m_root.reset();
    }

    // A stored network without an address: applied again from the third
    // check, then after 1, 2, 4, 8 and 16 minutes, its passphrase only on
    // nmcli's input; an address starts the counting over. The seed cabinet
    // (no network) and one with Wi-Fi off are left alone: no apply, no
    // restart. The older board's settings restart through ifupdown and
    // never ask nmcli to apply.
    void recovery_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<bool>("wifiEnabled");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QList<int>>("appliedAt"); // seconds after the start
        QTest::addColumn<QString>("linkState");
        QTest::newRow("new: stored network") << "new" << "OldNet" << true << 2000
                                             << QList<int>{40, 100, 220, 460, 940, 1900} << "";
        QTest::newRow("new: seed cabinet, no network") << "new" << "" << true << 1200 << QList<int>{}
                                                       << "notConfigured";
        QTest::newRow("new: wifi off") << "new" << "OldNet" << false << 1200 << QList<int>{} << "off";
        QTest::newRow("older: stored network") << "older" << "OldNet" << true << 300 << QList<int>{} << "";
    }
    void recovery()
    {
        QFETCH(QString, board);
        QFETCH(QString, ssid);
        QFETCH(bool, wifiEnabled);
        QFETCH(int, seconds);
        QFETCH(QList<int>, appliedAt);
        QFETCH(QString, linkState);
        if (!KrtTest::rowForThisBoard(board))
            QSKIP("a row of the other board");
        QObject app;
        auto *cm = new ConfigurationManager(nullptr, true, 0, configured(), &app);
        cm->set_wifiEnabled(wifiEnabled);
        cm->set_wifiSSID(ssid);
        cm->set_wifiPassword(kPass);
        SystemNetworkManager snm;
        snm.set_configManager(cm);
        connect(cm, &ConfigurationManager::requestReconfigureNetworkDevices, &snm,
                &SystemNetworkManager::reconfigureNetworkDevicesSignal, Qt::QueuedConnection);
        WifiMonitor mon(cm, &app);
        m_roots = {cm, &snm, &mon};
        QList<int> asked;
        connect(cm, &ConfigurationManager::requestReconfigureNetworkDevices, this,
                [&]() { asked << int(m_clock->clock()->monotonicMs() / 1000); });
        snm.start();
        mon.start();
        cm->reLoadNetworkDeviceConfig(); // the check at the end of the start-up
        QVERIFY(settle());
        QVERIFY(runFor(seconds * 1000LL));

        QCOMPARE(asked, appliedAt);
        QCOMPARE(applies().size(), appliedAt.size());
        for (const QStringList &a : applies())
            QCOMPARE(a, (QStringList{"--ask", "device", "wifi", "con", ssid, "hidden", "yes"}));
        for (const QString &line : nmcliInputs())
            if (line.contains(" wifi con "))
                QCOMPARE(line.section('\t', 1), kPass);
        for (const QString &tool : {"nmcli", "iwconfig", "ifconfig", "route", "ifdown", "ifup", "wpa_cli", "dhclient"})
            for (const QStringList &a : m_tools->argv(tool))
                QVERIFY2(!a.join(' ').contains(kPass), qPrintable(tool + " " + a.join(' ')));
        if (!linkState.isEmpty())
            QCOMPARE(mon.get_linkState(), linkState);
        if (appliedAt.isEmpty()) {
            if (board == "new")
                QCOMPARE(restarts(), 0);
            return;
        }
        QVERIFY(restarts() > 0); // the supervisor's own, through nmcli: wlan0 is NetworkManager's
        QCOMPARE(m_tools->argv("ifdown").size(), 0);

        // An address: the counting stops; lost again, it starts over, and
        // so does the wait.
        m_address = true;
        QVERIFY(runFor(60000));
        m_address = false;
        const int lost = int(m_clock->clock()->monotonicMs() / 1000);
        QVERIFY(runFor(130000));
        const QList<int> again = asked.mid(appliedAt.size());
        QCOMPARE(again.size(), 2);
        QVERIFY2(again.at(0) - lost <= 60 && again.at(0) - lost > 40, qPrintable(QString::number(again.at(0) - lost)));
        QCOMPARE(again.at(1) - again.at(0), 60);
        QCOMPARE(applies().size(), appliedAt.size() + 2);
    }
};

QTEST_GUILESS_MAIN(TstWifiRecovery)
#include "tst_wifirecovery.moc"
