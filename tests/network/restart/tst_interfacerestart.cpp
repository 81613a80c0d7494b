// The older board's interface restart: the ifdown / wpa_cli / ifup chain and
// the single steps on stand-ins, the wpa_supplicant file and the iwlist scan.
#include "configurationmanager.h"
#include "ifupdownconfig.h"
#include "krttools.h"
#include "networkinterfaces.h"
#include "settingsprofile.h"
#include "testsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <sys/stat.h>

namespace {
CabinetProfile configured() { return KrtTest::configuredCabinet(); }

// Permission bits of the file, the set-id and sticky bits included, or -1 when stat fails, so a
// missing file can't pass for 0600.
int fileMode(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Debian's own wpa_passphrase, the reference for the PSK.
QByteArray referencePsk(const QString &ssid, const QString &pass)
{
    QProcess p;
    p.start(QStringLiteral("wpa_passphrase"), {ssid, pass});
    // A program that can't be started ends up here too. The empty result then fails the length
    // check in supplicantTemplates instead of being compared as a key.
    if (!p.waitForFinished())
        return {};
    // Only white space may stand between the line start and "psk=", which skips the "#psk=" line
    // where wpa_passphrase repeats the plain passphrase.
    const QRegularExpression re(QStringLiteral("\\n\\s*psk=([0-9a-f]{64})\\n"));
    return re.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toLatin1();
}

// One cell as iwlist prints it. The first arg() fills %1 with two digits (1 becomes "01"), then
// the three-string arg() fills %2 to %4 in one pass, so a percent sign in an ESSID is not taken
// for a marker. The level is text, which lets a row pass "60/100" as well as "-60".
QByteArray cell(int n, const QString &mac, const QString &essid, const QString &level)
{
    return QStringLiteral("          Cell %1 - Address: %2\n"
                          "                    Channel:6\n"
                          "                    Frequency:2.437 GHz (Channel 6)\n"
                          "                    Quality=50/70  Signal level=%4 dBm\n"
                          "                    Encryption key:on\n"
                          "                    ESSID:\"%3\"\n")
        .arg(n, 2, 10, QLatin1Char('0'))
        .arg(mac, essid, level)
        .toUtf8();
}

const QByteArray kHeader = "wlan0     Scan completed :\n";
const QString kMac1 = QStringLiteral("00:11:22:33:44:01");
const QString kMac2 = QStringLiteral("00:11:22:33:44:02");
} // namespace

class TstInterfaceRestart : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each data row as well as before each plain test, so recorded calls,
    // files and clock start afresh for every row.
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_clock.reset(new KrtTest::ClockScope);
        for (const char *t : {"sync", "ifdown", "ifup", "ifconfig", "wpa_cli", "route"})
            m_tools->addTool(t);
        // Both interfaces exist but carry no address.
        KrtNetInterfaces::setSource([]() {
            return QVector<KrtNetInterface>{{"eth0", "00:11:22:33:44:55", {}}, {"wlan0", "00:11:22:33:44:66", {}}};
        });
        QVERIFY(QDir().mkpath(m_root->path("/etc")));
    }
    // Runs after a failed test as well. The interface source is not a member of this object, so it
    // has to be put back by hand or it would outlast the test.
    void cleanup()
    {
        KrtNetInterfaces::setSource({});
        m_clock.reset();
        m_tools.reset();
        m_root.reset();
    }

    // Waits until the settings object has no child process left.
    static bool idle(ConfigurationManager &m)
    {
        // Looks at whether process objects exist, not at their state, so a finished one counts
        // until it is deleted. A pause on the test clock has no child process, so this returns
        // true in the middle of a chain; the tests rely on that to check what has run before they
        // advance the clock.
        return QTest::qWaitFor([&m]() { return m.findChildren<KrtProcess *>().isEmpty(); });
    }

    void restartChain_data()
    {
        QTest::addColumn<QString>("ifdownBody");
        QTest::addColumn<QString>("wpaBody");
        QTest::addColumn<bool>("ifupRuns");
        QTest::newRow("all well") << "exit 0" << "exit 0" << true;
        QTest::newRow("ifdown fails, chain goes on") << "exit 1" << "exit 0" << true;
        // The shell kills itself, which is a crash and not an exit code. The row above shows that
        // a plain non-zero exit does not stop the chain.
        QTest::newRow("wpa_cli killed, no ifup") << "exit 0" << "kill -9 $$" << false;
    }
    void restartChain()
    {
        QFETCH(QString, ifdownBody);
        QFETCH(QString, wpaBody);
        QFETCH(bool, ifupRuns);
        m_tools->addTool("ifdown", ifdownBody);
        m_tools->addTool("wpa_cli", wpaBody);
        ConfigurationManager m(nullptr, true, 0, configured());
        m.restartWifiIfupdown();
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("ifdown"), (QList<QStringList>{{"wlan0"}}));
        // The chain names the interface; the single step wpaSupplicantReconfigure() calls wpa_cli
        // without "-i".
        QCOMPARE(m_tools->argv("wpa_cli"), (QList<QStringList>{{"-i", "wlan0", "reconfigure"}}));
        // One millisecond short of the 15 s pause, so ifup must not have run yet; the single
        // millisecond below completes it.
        m_clock->clock()->advance(14999);
        QVERIFY(idle(m));
        QVERIFY(m_tools->argv("ifup").isEmpty());
        m_clock->clock()->advance(1);
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("ifup"), ifupRuns ? QList<QStringList>{{"wlan0"}} : QList<QStringList>{});
        m.processIfupWifiStart(); // from outside the chain: nothing
        m.processNetworkRestart(0, QProcess::NormalExit);
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("ifup").size(), ifupRuns ? 1 : 0);
        QCOMPARE(m_tools->argv("ifdown").size(), 1);
    }

    // Five requests would be too many to follow one by one, so trace the chains: the first of the
    // four calls starts one, and the other three, before and during its pause, collapse into a
    // single follow-up. Hence two ifdown, two wpa_cli and, once both pauses are over, two ifup.
    void restartsDuringChainMerged()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        m.restartWifiIfupdown();
        m.restartWifiIfupdown();
        QVERIFY(idle(m));
        m.restartWifiIfupdown(); // during the 15 s pause
        m.restartWifiIfupdown();
        m_clock->clock()->advance(15000);
        QVERIFY(idle(m)); // ifup, then the merged second chain up to its pause
        QCOMPARE(m_tools->argv("ifdown").size(), 2);
        QCOMPARE(m_tools->argv("wpa_cli").size(), 2);
        QCOMPARE(m_tools->argv("ifup").size(), 1);
        m_clock->clock()->advance(15000);
        QVERIFY(idle(m));
        // Long enough for a third chain to show itself, if one had been queued.
        m_clock->clock()->advance(60000);
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("ifdown").size(), 2);
        QCOMPARE(m_tools->argv("ifup").size(), 2);
    }

    void hungStepTimesOut()
    {
        // exec puts sleep in the shell's place, so killing the process ends the sleep itself and
        // leaves no orphan behind.
        m_tools->addTool("ifdown", "exec sleep 600");
        ConfigurationManager m(nullptr, true, 0, configured());
        m.restartWifiIfupdown();
        QTRY_COMPARE(m_tools->argv("ifdown").size(), 1);
        m.restartWifiIfupdown(); // merged behind the hung chain
        m_tools->addTool("ifdown");
        m_clock->clock()->advance(60000); // the hung step is killed: that chain stops
        QTRY_COMPARE(m_tools->argv("ifdown").size(), 2);
        QVERIFY(idle(m));
        // Had the killed chain gone on to its next step, there would be two calls.
        QCOMPARE(m_tools->argv("wpa_cli").size(), 1); // the second chain's only
    }

    void singleSteps()
    {
        ConfigurationManager m(nullptr, true, 0, configured());
        // Waiting after each step fixes the order in which the calls are recorded, which the list
        // comparisons below depend on.
        m.ifdownWifi();
        QVERIFY(idle(m));
        m.ifdownEth0();
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("ifdown"), (QList<QStringList>{{"wlan0"}, {"eth0"}}));
        // Taking an interface down also clears its address through ifconfig.
        QCOMPARE(m_tools->argv("ifconfig"), (QList<QStringList>{{"wlan0", "0.0.0.0"}, {"eth0", "0.0.0.0"}}));
        m.wpaSupplicantReconfigure();
        QVERIFY(idle(m));
        QCOMPARE(m_tools->argv("wpa_cli"), (QList<QStringList>{{"reconfigure"}}));

        // Created before the first start so that its signal can't be missed; each wait() below
        // then needs a new emission.
        QSignalSpy refreshed(&m, &ConfigurationManager::networkInfoRefreshed);
        m.ifupWifi();
        QVERIFY(refreshed.wait());
        QVERIFY(idle(m));
        m.ifupEth0();
        QVERIFY(refreshed.wait());
        QCOMPARE(m_tools->argv("ifup"), (QList<QStringList>{{"wlan0"}, {"eth0"}}));
        QCOMPARE(m_tools->argv("route").size(), 2); // one read-back after each start
    }

    void supplicantTemplates_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("identity");
        QTest::addColumn<bool>("wpa");
        // An empty value means the input must be refused.
        QTest::addColumn<QByteArray>("expected"); // "PSK" stands for wpa_passphrase's key

        // Shared by the open and the passphrase rows; the enterprise template has a different head
        // and is spelled out in its own row.
        const QByteArray head = "ctrl_interface=/var/run/wpa_supplicant\nctrl_interface_group=0\neapol_version=1\n"
                                "ap_scan=1\nfast_reauth=1\n\ncountry=US\n\nnetwork={\n";
        // The SSID is written as the hex of its bytes: "Cafe" is 43 61 66 65.
        QTest::newRow("open, identity ignored")
            << "Cafe" << "" << "someone" << false
            << head + "  ssid=43616665\n  scan_ssid=1\n  key_mgmt=NONE\n}\n";
        // Hex needs no escaping, so the quotes in the name simply become 22.
        QTest::newRow("psk from a passphrase with quotes")
            << "My \"Net\"" << "pa\"ss\\word 1" << "" << false
            << head + "  ssid=4d7920224e657422\n  scan_ssid=1\n  psk=PSK\n  proto=RSN\n  key_mgmt=WPA-PSK\n}\n";
        // A WPA passphrase has at most 63 characters, so 64 hex digits can only be a finished key.
        // It is taken over in lower case, not hashed again.
        QTest::newRow("psk given as 64 hex")
            << "x" << QString(64, 'A') << "" << false
            << head + "  ssid=78\n  scan_ssid=1\n  psk=" + QByteArray(64, 'a') + "\n  proto=RSN\n  key_mgmt=WPA-PSK\n}\n";
        // Enterprise identity and password are written between quotes as they are, so a backslash,
        // quote, CR or LF in them is refused rather than escaped.
        QTest::newRow("enterprise identity backslash")
            << "Corp" << "s3cret pass" << "dom\\user" << true << QByteArray();
        QTest::newRow("enterprise ok")
            << "Corp" << "s3cret pass" << "user@dom" << true
            << QByteArray("ctrl_interface=/var/run/wpa_supplicant\nctrl_interface_group=0\nupdate_config=1\nap_scan=1\n"
                          "network={\n  ssid=436f7270\n  scan_ssid=1\n  key_mgmt=WPA-EAP\n  identity=\"user@dom\"\n"
                          "  password=\"s3cret pass\"\n  eap=PEAP\n  phase1=\"peaplabel=0\"\n"
                          "  phase2=\"auth=MSCHAPV2\"\n  proto=RSN\n}\n");
        QTest::newRow("enterprise password quote") << "Corp" << "a\"b" << "u" << true << QByteArray();
        QTest::newRow("enterprise password CR") << "Corp" << "a\rb" << "u" << true << QByteArray();
        QTest::newRow("enterprise identity LF") << "Corp" << "ab" << "u\nnetwork={" << true << QByteArray();
        // Seven characters; WPA asks for at least eight.
        QTest::newRow("passphrase too short") << "Net" << "1234567" << "" << false << QByteArray();
        QTest::newRow("no ssid") << "" << "" << "" << false << QByteArray();
    }
    void supplicantTemplates()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, password);
        QFETCH(QString, identity);
        QFETCH(bool, wpa);
        QFETCH(QByteArray, expected);
        // The key depends on both SSID and passphrase, so it is computed here from the row's own
        // values.
        if (expected.contains("psk=PSK")) {
            const QByteArray ref = referencePsk(ssid, password);
            QCOMPARE(ref.size(), 64);
            expected.replace("psk=PSK", "psk=" + ref);
        }
        QString why;
        const QByteArray text = KrtIfupdown::supplicantConfig({ssid, password, identity, wpa}, &why);
        QCOMPARE(text, expected);
        // A reason is given exactly when no text is returned.
        QCOMPARE(why.isEmpty(), !expected.isEmpty());
    }

    void supplicantFileWritten()
    {
        QVERIFY(m_root->write("/etc/wpa_supplicant.conf", "old key\n"));
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_wifiSSID("Cafe");
        m.set_wifiPassword("correct horse");
        m.set_wpaEnabled(false);
        m.wpaSupplicantUpdate();
        // Waiting for the reconfigure call is what makes it right to read the file next: the
        // supplicant is told only once the new file is in place.
        QTRY_COMPARE(m_tools->argv("wpa_cli"), (QList<QStringList>{{"reconfigure"}}));
        const QByteArray text = m_root->read("/etc/wpa_supplicant.conf");
        QVERIFY(text.contains("  psk=" + referencePsk("Cafe", "correct horse") + "\n"));
        QVERIFY(!text.contains("correct horse"));
        QCOMPARE(fileMode(m_root->path("/etc/wpa_supplicant.conf")), 0600);
        QCOMPARE(m_root->read("/etc/wpa_supplicant.bak"), QByteArray("old key\n"));
        QCOMPARE(fileMode(m_root->path("/etc/wpa_supplicant.bak")), 0600);
        QTRY_COMPARE(m_tools->argv("sync").size(), 1);

        // A refused value leaves file and supplicant alone.
        m.set_wpaEnabled(true);
        m.set_wifiIdentity("a\"b");
        m.wpaSupplicantUpdate();
        // A refused update produces nothing to wait for. The second wpa_cli call is this marker's;
        // the first came from the accepted update.
        m.wpaSupplicantReconfigure(); // a marker behind it
        QTRY_COMPARE(m_tools->argv("wpa_cli").size(), 2);
        QVERIFY(idle(m));
        QCOMPARE(m_root->read("/etc/wpa_supplicant.conf"), text);
    }

    void iwlistScan_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("expected"); // ssid:signal:mac entries joined by ", " or "false"
        // Networks of one name are merged: the entry keeps the place of its first cell but takes
        // level and address from the strongest. -70 dBm gives 60, in line with 2 * (dBm + 100).
        QTest::newRow("stronger later replaces in place")
            << kHeader + cell(1, kMac1, "A", "-60") + cell(2, kMac2, "A", "-40") + cell(3, kMac1, "B", "-70")
            << "A:100/100:" + kMac2 + ", B:60/100:" + kMac1;
        QTest::newRow("weaker later is dropped")
            << kHeader + cell(1, kMac1, "A", "-40") + cell(2, kMac2, "A", "-60") << "A:100/100:" + kMac1;
        // -50 already reaches 100 and -95 gives 10. At -96 the formula would still give 8, but the
        // result is cut to 0.
        QTest::newRow("bounds") << kHeader + cell(1, kMac1, "A", "-50") + cell(2, kMac1, "B", "-95")
                                       + cell(3, kMac1, "C", "-96")
                                << "A:100/100:" + kMac1 + ", B:10/100:" + kMac1 + ", C:0/100:" + kMac1;
        QTest::newRow("fraction kept") << kHeader + cell(1, kMac1, "A", "60/100").replace(" dBm", "")
                                       << "A:60/100:" + kMac1;
        // Empty names share one placeholder and so merge like any other name; the -70 cell wins
        // with 60.
        QTest::newRow("hidden merged") << kHeader + cell(1, kMac1, "", "-80") + cell(2, kMac2, "", "-70")
                                       << "--hidden--:60/100:" + kMac2;
        QTest::newRow("no cells") << QByteArray("wlan0     No scan results\n") << "false";
        // A cell without a level yields no entry, and with no entries left the result is the same
        // as for no cells at all.
        QTest::newRow("no signal level") << kHeader + cell(1, kMac1, "A", "-60").replace("Signal level", "Noise")
                                         << "false";
    }
    void iwlistScan()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, expected);
        // Goes through a file so that the quotes in the output need no shell escaping.
        QVERIFY(m_root->write("/fixtures/scan.txt", output));
        m_tools->addTool("iwlist", "cat '" + m_root->path("/fixtures/scan.txt") + "'");
        ConfigurationManager m(nullptr, true, 0, configured());
        // A value no scan produces, so that any result, "false" included, shows up as a change.
        m.set_wifiScanString("before");
        m.scanWifiIwlist();
        QTRY_VERIFY(m.get_wifiScanString() != QLatin1String("before"));
        QCOMPARE(m_tools->argv("iwlist"), (QList<QStringList>{{"wlan0", "scan"}}));
        const QString got = m.get_wifiScanString();
        if (expected == QLatin1String("false")) {
            QCOMPARE(got, expected);
            return;
        }
        QStringList entries;
        for (const QJsonValue &v : QJsonDocument::fromJson(got.toUtf8()).array()) {
            const QJsonObject o = v.toObject();
            // QJsonObject returns its keys sorted, so this checks the exact set of fields whatever
            // order they were written in.
            QCOMPARE(o.keys(), (QStringList{"cell", "chan", "freq", "macAddr", "signalLevel", "ssid"}));
            QCOMPARE(o.value("freq").toString(), QString("2.437"));
            QCOMPARE(o.value("chan").toString(), QString("6"));
            entries << o.value("ssid").toString() + ':' + o.value("signalLevel").toString() + ':'
                           + o.value("macAddr").toString();
        }
        QCOMPARE(entries.join(", "), expected);
    }

    // Unlike a scan that ends normally without cells, which sets "false", a killed one must leave
    // the previous list standing.
    void crashedScanKeepsList()
    {
        m_tools->addTool("iwlist", "kill -9 $$");
        ConfigurationManager m(nullptr, true, 0, configured());
        m.set_wifiScanString("before");
        m.scanWifiIwlist();
        QTRY_COMPARE(m_tools->argv("iwlist").size(), 1);
        QVERIFY(idle(m));
        QCOMPARE(m.get_wifiScanString(), QString("before"));
    }

private:
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
};

// Runs on a QCoreApplication: the event loop that processes and signals need, without a display.
QTEST_GUILESS_MAIN(TstInterfaceRestart)
#include "tst_interfacerestart.moc"
