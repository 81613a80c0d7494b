// The nmcli side of the network: the manager's sequence (apply, then the old profile deleted),
// its scan list, and the query worker on its real thread. An nmcli stand-in
// replays fixture output chosen by the exact argument vector and records
// every vector with its boundaries; one case runs Debian's own nmcli with no
// NetworkManager on a private bus.
#include "configurationmanager.h"
#include "krttools.h"
#include "networkinterfaces.h"
#include "systemnetworkmanager.h"
#include "filethread.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

namespace {
using Argvs = QList<QStringList>;

// The profile counts as configured in both cases, so the master flag is the one thing a row
// varies; with false, the sequence is expected to call nmcli not at all.
CabinetProfile cabinet(bool master)
{
    CabinetProfile c;
    c.isConfigured = true;
    c.iAmMaster = master;
    return c;
}

// nmcli stand-in: output, error text and exit code per argument vector; a
// gated vector waits until open() (a tool that takes its time).
class NmcliStandIn
{
public:
    // The fixture directory lies inside the tool directory and is made first, because the script
    // and write() both use it without creating it. It is named after the tool, so a second tool in
    // the same directory would keep its own replies.
    NmcliStandIn(KrtTest::ToolDir &tools, const QString &name = QStringLiteral("nmcli"))
        : m_tools(tools), m_dir(tools.dir() + "/" + name + ".fixtures")
    {
        QDir().mkpath(m_dir);
        // The script hashes its arguments and then its standard input, so it goes on only once the
        // caller has closed that input. After that come the gate, the output, the error text and
        // the exit code, in this order. A vector with no fixture prints nothing and exits 0, so an
        // unregistered call succeeds in silence. QString::arg() replaces just %1 here and leaves
        // %s for printf.
        m_tools.addTool(name, QStringLiteral("d='%1'\n"
                                             "key=$({ printf '%s\\n' \"$@\"; cat; } | md5sum | cut -c1-32)\n"
                                             "if [ -f \"$d/$key.gate\" ]; then while [ ! -f \"$d/open\" ]; do sleep 0.01; done; fi\n"
                                             "[ -f \"$d/$key.out\" ] && cat \"$d/$key.out\"\n"
                                             "[ -f \"$d/$key.err\" ] && cat \"$d/$key.err\" >&2\n"
                                             "[ -f \"$d/$key.rc\" ] && exit \"$(cat \"$d/$key.rc\")\"\n"
                                             "exit 0")
                                  .arg(m_dir));
    }
    // `input`: what the call gets on its standard input, part of its key.
    void reply(const QStringList &args, const QByteArray &out, int rc = 0, const QByteArray &err = {},
               const QByteArray &input = {})
    {
        // The output file is written even when empty, while exit code and error text get a file
        // only if there is something to tell; to the script a missing file means 0 and no text.
        write(key(args, input) + ".out", out);
        if (rc)
            write(key(args, input) + ".rc", QByteArray::number(rc));
        if (!err.isEmpty())
            write(key(args, input) + ".err", err);
    }
    // Only the presence of the file counts. The input has to be the bytes the call really gets, or
    // the key differs and the call runs straight through instead of waiting.
    void gate(const QStringList &args, const QByteArray &input = {}) { write(key(args, input) + ".gate", ""); }
    // Releases the gated vectors together and for the rest of the test: the file stays, so a later
    // call of a gated vector does not wait.
    void open() { write("open", ""); }

private:
    // Must build the same bytes as the script's printf and cat: one newline after each argument,
    // then the input as it is. For {"con", "up"} with the input "pw\n" that is "con\nup\npw\n". A
    // change on one side alone makes each lookup miss, and the script then answers with its silent
    // exit 0.
    static QString key(const QStringList &args, const QByteArray &input)
    {
        QByteArray data;
        for (const QString &a : args)
            data += a.toUtf8() + '\n';
        data += input;
        // toHex() gives 32 lower-case digits, the form md5sum prints and cut keeps.
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex());
    }
    void write(const QString &name, const QByteArray &data)
    {
        QFile f(m_dir + "/" + name);
        // QVERIFY returns from this helper only; the test is marked as failed, but its body runs
        // on.
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(data);
    }
    // A reference, so the tool directory has to outlive this object; cleanup() and the real nmcli
    // case drop m_nmcli before they touch m_tools.
    KrtTest::ToolDir &m_tools;
    QString m_dir;
};

// The order of the fields is the column order of the rows in scan_data(). With -t nmcli separates
// the fields by colons and puts a backslash before a colon or backslash inside a value.
const QStringList kScan{"-t", "-f", "bssid,ssid,signal,freq,chan,in-use", "device", "wifi", "list"};
// Long option and other word order than in kScan are part of the match: replies are found by the
// exact vector, so a different spelling with the same meaning would not be answered.
const QStringList kActive{"-t", "--fields", "name,device", "con", "show", "--active"};
// The name is one element of the vector, so one with spaces such as "Wired connection 1" needs no
// quoting.
QStringList showConnection(const QString &name) { return {"-t", "connection", "show", "id", name}; }
// Fixed when the test is built. Rows meant for the other board are skipped or left out, so
// covering both takes two builds.
const QString kBoard = KRT_BOARD_OLDER ? QStringLiteral("older") : QStringLiteral("new");
// The DHCP connect: the passphrase goes to nmcli's prompt on its input; the
// older board does not ask for hidden networks, the new one asks for none
// for an open network.
QStringList wifiConnect(const QString &ssid, const QString &pass)
{
    // The passphrase plays no part in this branch: --ask is there for an open network too, which
    // is why wifiSecret() then still expects a line.
    if (kBoard == "older")
        return {"--ask", "device", "wifi", "con", ssid};
    // For "Shop" with a passphrase this gives --ask device wifi con Shop hidden yes, and without
    // one the same vector minus --ask.
    return (pass.isEmpty() ? QStringList() : QStringList{"--ask"}) + QStringList{"device", "wifi", "con", ssid, "hidden", "yes"};
}
// What the DHCP connect gets on its standard input.
QByteArray wifiSecret(const QString &pass)
{
    // The condition groups as (older or passphrase present). An open network therefore gets a lone
    // newline on the older board, which answers the prompt with nothing, and no input at all on
    // the new one, where nothing is asked.
    return kBoard == "older" || !pass.isEmpty() ? pass.toUtf8() + '\n' : QByteArray();
}
// Adding a profile does not bring it up; a separate "con up" by UUID follows if nmcli's output
// named one. The passphrase is absent here, and a secured network shows only in the key-mgmt pair.
// The address carries /24 although sequence() sets the netmask 255.255.0.0.
QStringList staticAdd(const QString &ssid, bool secured)
{
    return QStringList{"con", "add", "con-name", ssid, "type", "wifi", "ifname", "wlan0", "ssid", ssid, "--"}
        + (secured ? QStringList{"wifi-sec.key-mgmt", "wpa-psk"} : QStringList())
        + QStringList{"ipv4.method", "manual", "ipv4.address", "10.0.0.5/24", "ipv4.dns", "8.8.8.8,8.8.4.4",
                      "ipv4.gateway", "10.0.0.1"};
}
// The parent of a process, from its "stat" line (the name in parentheses may hold spaces).
qint64 parentOf(qint64 pid)
{
    // For "123 (a b) S 45 ..." the last ')' plus 2 skips the bracket and the space, so the fields
    // begin with "S" and the parent 45 is at index 1. Searching from the end matters because the
    // name may itself hold a bracket. An empty read splits into one field and gives 0, which ends
    // the walk in ourDescendant().
    const QByteArray stat = KrtTest::readFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const QList<QByteArray> f = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return f.size() > 1 ? f.at(1).toLongLong() : 0;
}
// Walks up the parents until it meets this test process, which counts as its own descendant. The
// walk ends at pid 1 or 0, and the limit of 64 steps keeps it finite even if processes end and
// pids change meanwhile.
bool ourDescendant(qint64 pid)
{
    const qint64 self = QCoreApplication::applicationPid();
    for (int depth = 0; pid > 1 && depth < 64; ++depth, pid = parentOf(pid))
        if (pid == self)
            return true;
    return false;
}
// Deletion by name is expected where no UUID is known: with Wi-Fi switched off, and for a network
// from before a start that left no record.
QStringList deleteId(const QString &ssid) { return {"con", "delete", "id", ssid}; }
// The profiles listed before a profile of the same name is made again.
const QStringList kProfiles{"-t", "-f", "UUID,NAME", "connection", "show"};

// The leading dash looks like an option, and the rest would be changed by a shell or by a
// printf-style format. The value can arrive unaltered as one argument only if neither touches it
// on the way.
const QString kHostileSsid = QStringLiteral("-my \"net\" 'x' $(reboot); %s\\ `id`");
// Starts like a long option for the same reason; it also gives the leak checks a text that will
// not turn up in a log or file by chance.
const QString kHostilePass = QStringLiteral("--pass word;rm -rf / %n \\\" $HOME");
// The UUID that replies report for the profile just applied; profiles from before carry other
// UUIDs, so a delete of the wrong one shows in the recorded vectors.
const QString kUuid = QStringLiteral("0f3c5a2e-1b2c-4d5e-8f90-a1b2c3d4e5f6");
} // namespace

// A case first registers nmcli's replies, then builds a Rig, waits for "idle", sends a request and
// compares the recorded vectors in order. The wait is needed since a state machine starts only
// when control is back in the event loop, and the older board first has to finish a query of its
// own.
class TstSystemNetworkManager : public QObject
{
    Q_OBJECT

    struct Rig
    {
        // Declared before the manager and so destroyed after it, because the manager holds a
        // pointer to these settings.
        ConfigurationManager settings;
        SystemNetworkManager snm;
        explicit Rig(bool master) : settings(nullptr, master, 0, cabinet(master))
        {
            // The settings are handed over before start(), so they are there when the first state
            // is entered.
            snm.set_configManager(&settings);
            snm.start();
        }
        // Asks the machine's set of active states. Before the machine runs the answer is false,
        // which lets the callers poll this right after construction.
        bool idle() const
        {
            QAbstractState *s = snm.findChild<QAbstractState *>("idle");
            return snm.isRunning() && snm.configuration().contains(s);
        }
        // States are found by object name. An unknown name finds a null pointer, which is in no
        // configuration, so a misspelled state reads as "not there" and not as an error.
        bool in(const char *state) const
        {
            return snm.configuration().contains(snm.findChild<QAbstractState *>(state));
        }
        // One request, then back in "idle".
        bool sequence()
        {
            // The spy exists before the request, so the signal cannot slip by. wait() counts only
            // emissions made after it began, and the second wait is needed because the signal
            // alone does not say that the machine has reached "idle". False means that one of the
            // two did not happen in time. Call it only while idle.
            QSignalSpy left(&snm, &SystemNetworkManager::networkSettingsUpdated);
            emit snm.reconfigureNetworkDevicesSignal();
            return left.wait(20000) && QTest::qWaitFor([this]() { return idle(); }, 5000);
        }
    };

    // nmcli's argument vectors but the active-connection queries, which the
    // older board also runs by itself.
    Argvs nmcliCalls() const
    {
        // The record grows over the whole test, so the result holds the calls since init(). A case
        // that needs one phase alone notes the size before it and cuts there with mid().
        Argvs out = m_tools->argv("nmcli");
        out.removeAll(kActive);
        return out;
    }

private slots:
    // QtTest runs this before each data row, not just each function, so replies, gates and
    // recorded calls do not carry over between rows. The empty "sync" and "dhclient" keep the real
    // programs from running and let their calls be counted.
    void init()
    {
        m_root.reset(new KrtTest::TempRoot);
        m_tools.reset(new KrtTest::ToolDir);
        m_tools->addTool("sync");
        m_tools->addTool("dhclient");
        m_nmcli.reset(new NmcliStandIn(*m_tools));
    }
    // The test's own Rig is a local and already gone here. m_nmcli refers to m_tools and therefore
    // goes first; the interface source is global and would otherwise reach into the next row.
    void cleanup()
    {
        KrtNetInterfaces::setSource({});
        m_nmcli.reset();
        m_tools.reset();
        m_root.reset();
    }

    // The older board has one state and one transition more: "findActiveConnections" and the way
    // from it to "idle". A state added to the machine needs both rows adjusted.
    void machineShape_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("transitions");
        QTest::addColumn<QString>("initial");
        QTest::newRow("new") << "new" << 10 << 9 << "idle";
        QTest::newRow("older: first the active connections") << "older" << 11 << 10 << "findActiveConnections";
    }
    void machineShape()
    {
        QFETCH(QString, board);
        QFETCH(int, states);
        QFETCH(int, transitions);
        QFETCH(QString, initial);
        // Skips this row only; the remaining rows still run.
        if (board != kBoard)
            QSKIP("a row of the other board");
        Rig rig(true);
        QVERIFY(rig.snm.structureProblems().isEmpty());
        QCOMPARE(rig.snm.findChildren<QState *>().size(), states);
        QCOMPARE(rig.snm.findChildren<QAbstractTransition *>().size(), transitions);
        QCOMPARE(rig.snm.initialState()->objectName(), initial);
        // Found on a board that has the first query; elsewhere the block is passed over and the
        // counts above do the checking.
        if (auto *t = rig.snm.findChild<QAbstractTransition *>("fact1")) {
            QCOMPARE(t->sourceState()->objectName(), QString("findActiveConnections"));
            QCOMPARE(t->targetState()->objectName(), QString("idle"));
            QCOMPARE(t->property("trigSignal").toString(), QString("this::findActiveConnectionsProcessFinished()"));
        }
        // The check of the structure above works on a machine that has not yet run; from here on
        // the event loop has to turn.
        QTRY_VERIFY(rig.idle());
        QCOMPARE(rig.snm.workerThread()->objectName(), QString("wifiWorkerThread"));
        // These are looked up as strings in the meta object, so a renamed property is noticed at
        // run time by index -1, with its name as the failure message.
        for (const char *p : {"wifiConnectionName", "wifiPassword", "ethConnectionName", "wifiDevice", "wifiIpAddr",
                              "wifiDhcpEnabled", "wifiNetmask", "wifiBroadcastAddr", "wifiGateway", "wifiMacAddr"})
            QVERIFY2(rig.snm.metaObject()->indexOfProperty(p) >= 0, p);
    }

    // "cell" is the row's index in nmcli's output, not its place in the result. The frequency is
    // turned from MHz into GHz without trailing zeros: 2412 becomes 2.412 and 5180 becomes 5.18.
    void scan_data()
    {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QString>("expected"); // compact JSON, or "false"
        // An empty scan is the word false, not an empty array; a failed scan reads the same in
        // realNmcliWithoutNetworkManager().
        QTest::newRow("nothing") << QByteArray() << "false";
        QTest::newRow("one, in use")
            << QByteArray("AA\\:BB\\:CC\\:DD\\:EE\\:01:Shop:70:2412 MHz:1:*\n")
            << R"([{"cell":0,"chan":"1","freq":"2.412","inUse":"y","macAddr":"AA:BB:CC:DD:EE:01","signalLevel":"70/100","ssid":"Shop"}])";
        // Shop is seen at 40 in row 0 and at 70 in row 2. The entry stays first but carries the
        // data of row 2, address and channel included, hence "cell":2 ahead of "cell":1.
        QTest::newRow("stronger duplicate takes the first place")
            << QByteArray("AA\\:BB\\:CC\\:DD\\:EE\\:01:Shop:40:2412 MHz:1: \n"
                          "AA\\:BB\\:CC\\:DD\\:EE\\:02:Other:50:5180 MHz:36: \n"
                          "AA\\:BB\\:CC\\:DD\\:EE\\:03:Shop:70:5180 MHz:36: \n")
            << R"([{"cell":2,"chan":"36","freq":"5.18","inUse":"n","macAddr":"AA:BB:CC:DD:EE:03","signalLevel":"70/100","ssid":"Shop"},)"
               R"({"cell":1,"chan":"36","freq":"5.18","inUse":"n","macAddr":"AA:BB:CC:DD:EE:02","signalLevel":"50/100","ssid":"Other"}])";
        QTest::newRow("weaker duplicate dropped")
            << QByteArray("AA\\:BB\\:CC\\:DD\\:EE\\:01:Shop:70:2437 MHz:6: \nAA\\:BB\\:CC\\:DD\\:EE\\:03:Shop:40:2412 MHz:1: \n")
            << R"([{"cell":0,"chan":"6","freq":"2.437","inUse":"n","macAddr":"AA:BB:CC:DD:EE:01","signalLevel":"70/100","ssid":"Shop"}])";
        // Entries are merged by name, not by hardware address, so two hidden networks share the
        // empty name and the stronger one, 30 against 20, remains.
        QTest::newRow("two hidden, one entry")
            << QByteArray("AA\\:BB\\:CC\\:DD\\:EE\\:01::30:2412 MHz:1: \nAA\\:BB\\:CC\\:DD\\:EE\\:02::20:2412 MHz:1: \n")
            << R"([{"cell":0,"chan":"1","freq":"2.412","inUse":"n","macAddr":"AA:BB:CC:DD:EE:01","signalLevel":"30/100","ssid":""}])";
        // nmcli's bytes are a\:b\\c, that is the name a:b\c. The colon in a name comes out as a
        // dot while the backslash is kept; the colons of the hardware address are restored as
        // colons.
        QTest::newRow("colon and backslash in a name")
            << QByteArray("AA\\:BB\\:CC\\:DD\\:EE\\:01:a\\:b\\\\c:30:2412 MHz:1: \n")
            << R"([{"cell":0,"chan":"1","freq":"2.412","inUse":"n","macAddr":"AA:BB:CC:DD:EE:01","signalLevel":"30/100","ssid":"a.b\\c"}])";
    }
    void scan()
    {
        QFETCH(QByteArray, out);
        QFETCH(QString, expected);
        // Registered before the scan starts, because a call without a fixture would look like an
        // empty scan.
        m_nmcli->reply(kScan, out);
        Rig rig(true);
        QSignalSpy list(&rig.snm, &SystemNetworkManager::wifiScanString);
        rig.snm.scanWifi();
        QVERIFY(list.wait(10000));
        const QString text = list.at(0).at(0).toString();
        // The bare word is compared as text, since it is neither an object nor an array. The rest
        // is parsed and written again, so spacing and key order in the manager's text do not
        // matter; QJsonObject sorts its keys.
        if (expected == QLatin1String("false"))
            QCOMPARE(text, expected);
        else
            QCOMPARE(QString::fromUtf8(QJsonDocument::fromJson(text.toUtf8()).toJson(QJsonDocument::Compact)), expected);
        // One request costs exactly one nmcli call.
        QCOMPARE(nmcliCalls(), Argvs{kScan});
    }

    // No reply is registered for these rows, so nmcli succeeds without naming a UUID. That is why
    // the static row ends with the add: there is nothing to bring up by UUID, yet it is still
    // reported as applied.
    void sequence_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<bool>("wifiEnabled");
        QTest::addColumn<bool>("staticIp");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("pass");
        QTest::addColumn<Argvs>("expected");
        QTest::addColumn<int>("applied"); // how often the screen is told "applied"
        QTest::newRow("dhcp") << true << true << false << "Shop" << "pa ss"
                              << Argvs{kProfiles, wifiConnect("Shop", "pa ss")} << 1;
        QTest::newRow("dhcp, hostile values") << true << true << false << kHostileSsid << kHostilePass
                                              << Argvs{kProfiles, wifiConnect(kHostileSsid, kHostilePass)} << 1;
        QTest::newRow("static, prefix always 24")
            << true << true << true << kHostileSsid << kHostilePass
            << Argvs{kProfiles, staticAdd(kHostileSsid, true)} << 1;
        QTest::newRow("dhcp, open network") << true << true << false << "Shop" << ""
                                            << Argvs{kProfiles, wifiConnect("Shop", "")} << 1;
        // Goes by the name and without listing the profiles first. The screen is told nothing, as
        // no settings were applied.
        QTest::newRow("wifi disabled: own profile goes, nothing added")
            << true << false << false << "Shop" << "x" << Argvs{deleteId("Shop")} << 0;
        QTest::newRow("no SSID: nothing") << true << true << false << "" << "x" << Argvs{} << 0;
        QTest::newRow("other display: nothing") << false << true << false << "Shop" << "x" << Argvs{} << 0;
    }
    void sequence()
    {
        QFETCH(bool, master);
        QFETCH(bool, wifiEnabled);
        QFETCH(bool, staticIp);
        QFETCH(QString, ssid);
        QFETCH(QString, pass);
        QFETCH(Argvs, expected);
        QFETCH(int, applied);
        // Created before the Rig so that lines logged during construction and start are checked
        // too.
        KrtTest::LogCapture log;
        Rig rig(master);
        QSignalSpy said(&rig.snm, &SystemNetworkManager::wifiSettingsApplied);
        rig.settings.set_wifiEnabled(wifiEnabled);
        rig.settings.set_wifiStaticIp(staticIp);
        rig.settings.set_wifiSSID(ssid);
        rig.settings.set_wifiPassword(pass);
        rig.settings.set_wifiIpAddr("10.0.0.5");
        rig.settings.set_wifiNetmask("255.255.0.0");
        rig.settings.set_wifiGateway("10.0.0.1");
        // The values are in place before the request is sent; on the older board this also waits
        // out the first query.
        QTRY_VERIFY(rig.idle());
        QVERIFY(rig.sequence());
        QCOMPARE(nmcliCalls(), expected);
        QCOMPARE(said.count(), applied);
        // The argument is the success flag, so a count that matches through failures would not
        // pass.
        for (const QList<QVariant> &args : qAsConst(said))
            QVERIFY(args.at(0).toBool());
        // An empty passphrase is contained in each line and a single "x" in many, so the search
        // means something only from two characters on.
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(pass) || pass.size() < 2, qPrintable(line));
    }

    // The passphrase reaches nmcli only on its standard input: while nmcli
    // runs no process shows it, and neither the log nor any file holds it.
    void passphraseNeverInAnArgument_data()
    {
        QTest::addColumn<bool>("staticIp");
        QTest::addColumn<int>("upRc");
        QTest::addColumn<Argvs>("expected");
        // The static way needs this third call since the added profile is brought up separately,
        // and this is the one call there that asks for the passphrase.
        const QStringList up{"--ask", "con", "up", "uuid", kUuid};
        QTest::newRow("dhcp") << false << 0 << Argvs{kProfiles, wifiConnect(kHostileSsid, kHostilePass)};
        QTest::newRow("static") << true << 0 << Argvs{kProfiles, staticAdd(kHostileSsid, true), up};
        // If bringing it up fails, the profile just added is removed again by its UUID, so a
        // failed attempt leaves no extra profile behind.
        QTest::newRow("static, not up: the new profile goes")
            << true << 4 << Argvs{kProfiles, staticAdd(kHostileSsid, true), up, {"con", "delete", "uuid", kUuid}};
    }
    void passphraseNeverInAnArgument()
    {
        QFETCH(bool, staticIp);
        QFETCH(int, upRc);
        QFETCH(Argvs, expected);
        KrtTest::LogCapture log;
        Rig rig(true);
        rig.settings.set_wifiStaticIp(staticIp);
        rig.settings.set_wifiSSID(kHostileSsid);
        rig.settings.set_wifiPassword(kHostilePass);
        rig.settings.set_wifiIpAddr("10.0.0.5");
        rig.settings.set_wifiGateway("10.0.0.1");
        // The call that gets the passphrase: with a static address list, add, up put it at index
        // 2, with DHCP list, connect put it at index 1.
        const QStringList secretCall = expected.at(staticIp ? 2 : 1);
        // The UUID in this text is what the following "con up" uses; without it that call would
        // not come and the wait for the gated call would fail.
        if (staticIp)
            m_nmcli->reply(staticAdd(kHostileSsid, true), "Connection (" + kUuid.toUtf8() + ") successfully added.\n");
        // The newline ends the answer to nmcli's prompt. It is part of the key as well, so the
        // reply and the gate take hold only if the manager sends exactly these bytes.
        const QByteArray input = kHostilePass.toUtf8() + '\n';
        // The error text repeats the passphrase on purpose: it tests that nmcli's own words do not
        // carry it into the log.
        m_nmcli->reply(secretCall, "Device 'wlan0' successfully activated.\n", upRc, "Error: " + input, input);
        m_nmcli->gate(secretCall, input);
        QTRY_VERIFY(rig.idle());
        emit rig.snm.reconfigureNetworkDevicesSignal();
        // The script's call is recorded before it waits at the gate, so reaching this count (2
        // with DHCP, 3 with a static address) means it has been started and is held.
        QTRY_COMPARE(nmcliCalls().size(), expected.indexOf(secretCall) + 1); // the gated call runs
        const QByteArray secret = kHostilePass.toUtf8();
        int seen = 0;
        // One pass over /proc could miss a short-lived helper process, so the list is read twenty
        // times while the gate keeps nmcli running.
        for (int round = 0; round < 20; ++round) { // the process list while nmcli holds the secret
            for (const QString &pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                QFile f("/proc/" + pid + "/cmdline");
                // Entries without a leading digit are not processes, and a process may end between
                // the listing and the open; both are passed over.
                if (!pid.front().isDigit() || !f.open(QIODevice::ReadOnly))
                    continue;
                const QByteArray cmd = f.readAll();
                if (!ourDescendant(pid.toLongLong())) // other programs on this machine are not ours to judge
                    continue;
                // Counts the sightings of nmcli, so that the loop cannot pass merely because it
                // looked at no process of interest.
                seen += cmd.contains("nmcli");
                QVERIFY2(!cmd.contains(secret), cmd.constData());
            }
        }
        QVERIFY(seen > 0);
        // From here the held call finishes with upRc, and the calls after it, such as the delete
        // of the failed profile, can follow.
        m_nmcli->open();
        QTRY_COMPARE_WITH_TIMEOUT(nmcliCalls(), expected, 20000);
        QTRY_VERIFY(rig.idle());
        for (const QString &line : log.lines())
            QVERIFY2(!line.contains(kHostilePass), qPrintable(line));
        // Both trees are searched, hidden files included: the tool directory with its scripts and
        // records, and the root in which the settings and the profile record are written.
        for (const QString &root : {m_tools->dir(), m_root->root()}) {
            QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                if (file.contains("/nmcli.fixtures/")) // the stand-in's own replies (its error text echoes it)
                    continue;
                QVERIFY2(!KrtTest::readFile(file).contains(secret), qPrintable(file));
            }
        }
    }

    void reconnectOnlyWithANetwork_data()
    {
        QTest::addColumn<bool>("wifiEnabled");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<int>("asked");
        QTest::newRow("wifi off") << false << "Shop" << 0;
        QTest::newRow("no network configured") << true << "" << 0;
        QTest::newRow("a network") << true << "Shop" << 1;
    }
    // The count is read right after the call with no event loop in between, so the signal has to
    // come out of checkWifiReconnectNeeded() itself.
    void reconnectOnlyWithANetwork()
    {
        QFETCH(bool, wifiEnabled);
        QFETCH(QString, ssid);
        QFETCH(int, asked);
        Rig rig(true);
        QSignalSpy requests(&rig.snm, &SystemNetworkManager::reconfigureNetworkDevicesSignal);
        rig.settings.set_wifiEnabled(wifiEnabled);
        rig.settings.set_wifiSSID(ssid);
        rig.snm.checkWifiReconnectNeeded();
        QCOMPARE(requests.count(), asked);
    }

    // The first change after a start deletes the profile applied in the
    // earlier run, and only that one: by the UUID recorded then, or, from a
    // build that kept no record, by the name of the network the settings
    // held at the start.
    void firstChangeAfterStartDeletesTheOldProfile_data()
    {
        // Both rows expect one delete, after the new network is up; they differ in how the old
        // profile is named, "uuid" with a record and "id" without.
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QString>("logged");
        const QString oldUuid = "11111111-2222-4333-8444-555555555555";
        QTest::newRow("recorded in the earlier run") << true << QStringList{"con", "delete", "uuid", oldUuid}
                                                     << "previous Wi-Fi profile deleted: " + oldUuid;
        QTest::newRow("no record from before") << false << deleteId("OldNet")
                                               << QString("previous Wi-Fi profile deleted: (by its name)");
    }
    void firstChangeAfterStartDeletesTheOldProfile()
    {
        QFETCH(bool, recorded);
        QFETCH(QStringList, deleted);
        QFETCH(QString, logged);
        const QByteArray oldUuid = "11111111-2222-4333-8444-555555555555";
        // The old profile's UUID is reported here in the earlier run and so ends up in the record
        // file.
        m_nmcli->reply(wifiConnect("OldNet", "old-pass"), "Device 'wlan0' successfully activated with '" + oldUuid + "'.\n",
                       0, {}, wifiSecret("old-pass"));
        m_nmcli->reply(wifiConnect("NewNet", "new-pass"), "Device 'wlan0' successfully activated with '" + kUuid.toUtf8() + "'.\n",
                       0, {}, wifiSecret("new-pass"));
        // Guest and the wired profile must survive. The list is not asked for when NewNet is
        // applied, because its name differs from the one in use before.
        m_nmcli->reply(kProfiles, oldUuid + ":OldNet\n22222222-3333-4444-8555-666666666666:Guest\n"
                                  "33333333-4444-4555-8666-777777777777:Wired connection 1\n");
        if (recorded) { // the earlier run
            // This Rig ends with the block, so the second one is a new start; what links them is
            // the record file below m_root.
            Rig earlier(true);
            earlier.settings.set_wifiSSID("OldNet");
            earlier.settings.set_wifiPassword("old-pass");
            QTRY_VERIFY(earlier.idle());
            QVERIFY(earlier.sequence());
            // The record is written by a file job, and the next start can find it only once that
            // job is done.
            QVERIFY(KrtTest::finishFileJobs());
            QTRY_VERIFY(m_root->read("/root/wifiProfile.txt").contains(oldUuid));
        }
        // Cuts off the earlier run's calls, so the comparison below is the same for both rows.
        const int before = nmcliCalls().size();
        KrtTest::LogCapture log;
        Rig rig(true);
        // Set before the event loop first turns, which makes OldNet the network held at the start.
        // The wait for "idle" has to stay between this and NewNet, or the name to delete would be
        // lost.
        rig.settings.set_wifiSSID("OldNet"); // as the settings file had it at the start
        rig.settings.set_wifiPassword("old-pass");
        QTRY_VERIFY(rig.idle());
        rig.settings.set_wifiSSID("NewNet"); // the screen's Accept
        rig.settings.set_wifiPassword("new-pass");
        QVERIFY(rig.sequence());
        // The order is the point: connect first, delete afterwards.
        QCOMPARE(nmcliCalls().mid(before), (Argvs{wifiConnect("NewNet", "new-pass"), deleted}));
        const QStringList lines = log.lines();
        QVERIFY2(lines.contains("Wi-Fi settings applied: profile " + kUuid), qPrintable(lines.join('\n')));
        QVERIFY2(lines.contains(logged), qPrintable(lines.join('\n')));
        // The log was opened after the earlier run, so this counts the deletes of the second run
        // alone.
        QCOMPARE(lines.filter("deleted").size(), 1);
        QVERIFY(KrtTest::finishFileJobs());
        // The whole content is compared: the record is replaced, not extended, so the next start
        // knows just the profile now in use.
        QTRY_COMPARE(m_root->read("/root/wifiProfile.txt"), "uuid=" + kUuid.toUtf8() + "\nssid=NewNet\n");
    }

    // After an apply only the profile it made is deleted, by its UUID, and
    // only once the next one is up.
    void deletesOnlyWhatItApplied()
    {
        Rig rig(true);
        rig.settings.set_wifiSSID("Shop");
        rig.settings.set_wifiPassword("secret12");
        // Only Shop's reply names a UUID. Office has no fixture, so it succeeds without one and
        // leaves nothing to delete later.
        m_nmcli->reply(wifiConnect("Shop", "secret12"),
                       "Device 'wlan0' successfully activated with '" + kUuid.toUtf8() + "'.\n", 0, {},
                       wifiSecret("secret12"));
        QTRY_VERIFY(rig.idle());
        QVERIFY(rig.sequence());
        rig.settings.set_wifiSSID("Office");
        QVERIFY(rig.sequence());
        QVERIFY(rig.sequence()); // the first profile is gone; Office's was never reported
        // Shop is listed and applied. Office has another name, so no list is read, and Shop's
        // profile goes by its UUID once Office is up. The repeat of Office lists the profiles
        // again because the name is the same, finds none and deletes nothing.
        const Argvs expected{kProfiles, wifiConnect("Shop", "secret12"), wifiConnect("Office", "secret12"),
                             {"con", "delete", "uuid", kUuid}, kProfiles, wifiConnect("Office", "secret12")};
        QCOMPARE(nmcliCalls(), expected);
    }

    // A new profile that does not come up leaves the one in use alone.
    void oldProfileStaysUntilTheNewIsUp()
    {
        Rig rig(true);
        rig.settings.set_wifiSSID("Shop");
        rig.settings.set_wifiPassword("secret12");
        m_nmcli->reply(wifiConnect("Shop", "secret12"),
                       "Device 'wlan0' successfully activated with '" + kUuid.toUtf8() + "'.\n", 0, {},
                       wifiSecret("secret12"));
        // Exit code 4 with no output: the attempt failed, so Shop stays the profile to be replaced
        // and its UUID must not be forgotten.
        m_nmcli->reply(wifiConnect("Office", "wrong-one"), {}, 4, "Error: Connection activation failed.\n",
                       wifiSecret("wrong-one"));
        QTRY_VERIFY(rig.idle());
        QVERIFY(rig.sequence());
        rig.settings.set_wifiSSID("Office");
        rig.settings.set_wifiPassword("wrong-one");
        QVERIFY(rig.sequence());
        QCOMPARE(nmcliCalls(),
                 (Argvs{kProfiles, wifiConnect("Shop", "secret12"), wifiConnect("Office", "wrong-one")}));
        // The second attempt succeeds, and only now is Shop deleted. Its UUID is enough for that;
        // Office's own need not be reported, since the names differ.
        rig.settings.set_wifiPassword("right-one");
        QVERIFY(rig.sequence());
        QCOMPARE(nmcliCalls(),
                 (Argvs{kProfiles, wifiConnect("Shop", "secret12"), wifiConnect("Office", "wrong-one"),
                        wifiConnect("Office", "right-one"), {"con", "delete", "uuid", kUuid}}));
    }

    // A profile from before this start with the SSID applied again: the old
    // ones of that name go by their UUIDs once the new one is up, never the new one.
    void sameSsidOldProfileGoes_data()
    {
        QTest::addColumn<QByteArray>("profiles");
        QTest::addColumn<QByteArray>("applied"); // nmcli's output of the apply
        QTest::addColumn<int>("applyRc");
        QTest::addColumn<QStringList>("deleted"); // empty: no delete
        const QByteArray a = "11111111-2222-4333-8444-555555555555", b = "66666666-7777-4888-9999-aaaaaaaaaaaa";
        // Names close to Shop that must not match: "Sh\:op" is Sh:op after the escape is removed,
        // and "Shop 1" merely begins with it. The comparison has to be on the whole, unescaped
        // name.
        const QByteArray others = "bbbbbbbb-cccc-4ddd-8eee-ffffffffffff:Office\n"
                                  "cccccccc-dddd-4eee-8fff-000000000000:Sh\\:op\n"
                                  "dddddddd-eeee-4fff-8000-111111111111:Shop 1\n";
        const QByteArray up = "Device 'wlan0' successfully activated with '" + kUuid.toUtf8() + "'.\n";
        QTest::newRow("one old profile") << QByteArray(a + ":Shop\n" + others) << up << 0
                                         << QStringList{"con", "delete", "uuid", a};
        // Several old profiles go in a single call, one "uuid" pair each, in the order of the
        // list.
        QTest::newRow("duplicates from before") << QByteArray(a + ":Shop\n" + others + b + ":Shop\n") << up << 0
                                                << QStringList{"con", "delete", "uuid", a, "uuid", b};
        // nmcli reports a UUID that was in the list already, so it reused that profile; it is left
        // out of the delete and only the other one goes.
        QTest::newRow("nmcli took the old one up")
            << QByteArray(a + ":Shop\n" + kUuid.toUtf8() + ":Shop\n") << up << 0 << QStringList{"con", "delete", "uuid", a};
        // With equal names the reported UUID is the only thing that tells the new profile from the
        // old, so without it none is deleted.
        QTest::newRow("no UUID reported: nothing deleted") << QByteArray(a + ":Shop\n") << QByteArray("done\n") << 0
                                                           << QStringList{};
        QTest::newRow("not up: nothing deleted") << QByteArray(a + ":Shop\n") << QByteArray() << 4 << QStringList{};
        QTest::newRow("no other of that name") << others << up << 0 << QStringList{};
    }
    void sameSsidOldProfileGoes()
    {
        QFETCH(QByteArray, profiles);
        QFETCH(QByteArray, applied);
        QFETCH(int, applyRc);
        QFETCH(QStringList, deleted);
        Rig rig(true);
        rig.settings.set_wifiSSID("Shop"); // as the settings file had it at start
        rig.settings.set_wifiPassword("secret12");
        m_nmcli->reply(kProfiles, profiles);
        m_nmcli->reply(wifiConnect("Shop", "secret12"), applied, applyRc, {}, wifiSecret("secret12"));
        QTRY_VERIFY(rig.idle());
        QVERIFY(rig.sequence());
        Argvs expected{kProfiles, wifiConnect("Shop", "secret12")};
        // An empty row means no third call at all, not a call without arguments.
        if (!deleted.isEmpty())
            expected << deleted;
        QCOMPARE(nmcliCalls(), expected);
    }

    // Requests during a sequence merge into one more; the UI thread keeps
    // serving its timers while nmcli takes its time.
    void requestsDuringSequenceMergeAndNothingBlocks()
    {
        Rig rig(true);
        rig.settings.set_wifiSSID("Shop");
        rig.settings.set_wifiPassword("secret12");
        // Holds the first apply open, so that the following requests surely arrive in the middle
        // of a sequence.
        m_nmcli->gate(wifiConnect("Shop", "secret12"), wifiSecret("secret12"));
        QTRY_VERIFY(rig.idle());
        QSignalSpy said(&rig.snm, &SystemNetworkManager::wifiSettingsApplied);
        QSignalSpy left(&rig.snm, &SystemNetworkManager::networkSettingsUpdated);
        emit rig.snm.reconfigureNetworkDevicesSignal();
        // The state in which the DHCP connect runs; the two further requests must not be sent
        // before it is reached.
        QTRY_VERIFY(rig.in("wifiDhcp_b"));
        emit rig.snm.reconfigureNetworkDevicesSignal();
        emit rig.snm.reconfigureNetworkDevicesSignal();
        int ticks = 0;
        QTimer ui;
        QObject::connect(&ui, &QTimer::timeout, [&ticks]() { ++ticks; });
        // At 5 ms five ticks take about 25 ms of a running event loop. If the manager waited for
        // nmcli in this thread, none would come while the gate is shut.
        ui.start(5);
        QTRY_VERIFY(ticks >= 5);
        QVERIFY(rig.in("wifiDhcp_b")); // nmcli still running
        m_nmcli->open();
        // Three requests, two sequences: the first one, and one for the two that came during it.
        // The second connect does not wait, as the gate stays open.
        QTRY_COMPARE_WITH_TIMEOUT(left.count(), 2, 20000);
        QTRY_VERIFY(rig.idle());
        QCOMPARE(nmcliCalls().count(wifiConnect("Shop", "secret12")), 2);
        // Gives a wrongly queued third sequence a chance to show before the count is read again.
        QCoreApplication::processEvents();
        QCOMPARE(left.count(), 2);
    }

    // A hanging nmcli is ended by the time-out on the clock seam.
    void applyTimesOut()
    {
        // Installed before the Rig so that the manager's timers run on this clock, and removed
        // after it.
        KrtTest::ClockScope clock;
        KrtTest::LogCapture log;
        Rig rig(true);
        rig.settings.set_wifiSSID("Shop");
        rig.settings.set_wifiPassword("secret12");
        m_nmcli->gate(wifiConnect("Shop", "secret12"), wifiSecret("secret12"));
        QTRY_VERIFY(rig.idle());
        QSignalSpy said(&rig.snm, &SystemNetworkManager::wifiSettingsApplied);
        emit rig.snm.reconfigureNetworkDevicesSignal();
        QTRY_VERIFY(rig.in("wifiDhcp_b"));
        // nmcli must be running before the clock is moved, or the advance could pass before the
        // time-out has been started.
        QTRY_COMPARE(nmcliCalls().size(), 2); // the list, then the stand-in running; nothing deleted
        // After 119 s the state still holds; one more second makes 120 s and ends it. The pair
        // fixes the limit from both sides.
        clock->advance(119000);
        QCoreApplication::processEvents();
        QVERIFY(rig.in("wifiDhcp_b"));
        clock->advance(1000);
        QTRY_VERIFY(rig.idle());
        QVERIFY(log.lines().join('\n').contains("Wi-Fi settings not applied: nmcli timed out"));
        QCOMPARE(said.count(), 1);
        QCOMPARE(said.at(0).at(0).toBool(), false);
        // Lets the script's waiting loop end if it is still running.
        m_nmcli->open();
    }

    // The worker on its own thread: active connections, then the data of
    // the Wi-Fi one (reached from "idle" when the first query ends).
    void activeConnections_data()
    {
        // "names" are the two properties afterwards, "emitted" the signals in their order up to
        // the end of the first query.
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QStringList>("names"); // wifi, eth after the query
        QTest::addColumn<QStringList>("emitted");
        // No status is listed here, because with a Wi-Fi connection it follows only after the
        // second query has brought the details.
        QTest::newRow("wifi and wired") << QByteArray("Office:wlan0\nWired connection 1:eth0\n")
                                        << QStringList{"Office", "Wired connection 1"}
                                        << QStringList{"wifi Office", "eth Wired connection 1"};
        // Without a Wi-Fi connection the new board clears the name; the older
        // board, whose wlan0 ifupdown drives, keeps it (it becomes the SSID).
        if (kBoard == "new")
            QTest::newRow("new: wired only")
                << QByteArray("Wired connection 1:eth0\n") << QStringList{"", "Wired connection 1"}
                << QStringList{"wifi ", "eth Wired connection 1", "status false"};
        else
            QTest::newRow("older: wired only")
                << QByteArray("Wired connection 1:eth0\n") << QStringList{"keep", "Wired connection 1"}
                << QStringList{"wifi ", "eth Wired connection 1", "status false"};
        // The loopback device is neither Wi-Fi nor wired: no name is emitted, the properties keep
        // their values, and only the status says false.
        QTest::newRow("none: names kept") << QByteArray("lo:lo\n") << QStringList{"keep", "keep"}
                                          << QStringList{"status false"};
    }
    void activeConnections()
    {
        QFETCH(QByteArray, out);
        QFETCH(QStringList, names);
        QFETCH(QStringList, emitted);
        KrtNetInterfaces::setSource([]() {
            return QVector<KrtNetInterface>{{"wlan0", "00:11:22:33:44:02", {}}};
        });
        m_nmcli->reply(kActive, out);
        Rig rig(true);
        QTRY_VERIFY(rig.idle()); // the older board's own first query is over
        // Set after the first query is over, which on the older board might overwrite it; a
        // remaining "keep" then proves that the query under test left the name alone.
        rig.snm.set_wifiConnectionName("keep");
        rig.snm.set_ethConnectionName("keep");
        QStringList seen;
        QObject::connect(&rig.snm, &SystemNetworkManager::wifiConnection, [&](QString n) { seen << "wifi " + n; });
        QObject::connect(&rig.snm, &SystemNetworkManager::ethConnection, [&](QString n) { seen << "eth " + n; });
        QObject::connect(&rig.snm, &SystemNetworkManager::wifiConnectionStatus,
                         [&](bool v) { seen << (v ? "status true" : "status false"); });
        QSignalSpy finished(&rig.snm, &SystemNetworkManager::findActiveConnectionsProcessFinished);
        // Called directly, since the new board has no such state; the work is the same on both.
        rig.snm.findActiveConnections_onEntry();
        QVERIFY(finished.wait(10000));
        QCOMPARE(seen, emitted);
        QTRY_COMPARE(rig.snm.get_wifiMacAddr(), QString("00:11:22:33:44:02"));
        QCOMPARE(QStringList({rig.snm.get_wifiConnectionName(), rig.snm.get_ethConnectionName()}), names);
        // value() gives an empty vector if nothing was called, so the comparison fails cleanly
        // instead of reading past the end.
        QCOMPARE(m_tools->argv("nmcli").value(0), kActive);
    }

    void connectionData_data()
    {
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QStringList>("expected"); // address, netmask, broadcast, gateway
        const QByteArray head = "GENERAL.NAME:Office\nGENERAL.DEVICES:wlan0\nipv4.method:manual\nipv4.gateway:192.168.5.1\n"
                                "DHCP4.OPTION[1]:ip_address = 9.9.9.9\n";
        QTest::newRow("/24") << head + "ipv4.addresses:192.168.5.20/24\n"
                             << QStringList{"192.168.5.20", "255.255.255.0", "192.168.5.255", "192.168.5.1"};
        QTest::newRow("/16") << head + "ipv4.addresses:192.168.5.20/16\n"
                             << QStringList{"192.168.5.20", "255.255.0.0", "192.168.255.255", "192.168.5.1"};
        QTest::newRow("/32") << head + "ipv4.addresses:192.168.5.20/32\n"
                             << QStringList{"192.168.5.20", "255.255.255.255", "192.168.5.20", "192.168.5.1"};
        // The edge of the mask arithmetic: shifting a 32-bit value by 32 is undefined in C++, so
        // prefix 0 needs care to give 0.0.0.0. With /32 above there are no host bits and the
        // broadcast equals the address.
        QTest::newRow("/0") << head + "ipv4.addresses:192.168.5.20/0\n"
                            << QStringList{"192.168.5.20", "0.0.0.0", "255.255.255.255", "192.168.5.1"};
        // With "auto" the lease wins over the ipv4 lines. Option names have to match whole:
        // requested_subnet_mask contains subnet_mask and comes earlier, but its 1 is not a
        // netmask.
        QTest::newRow("dhcp lease")
            << QByteArray("GENERAL.NAME:Office\nipv4.method:auto\nipv4.addresses:1.2.3.4/8\nipv4.gateway:1.1.1.1\n"
                          "DHCP4.OPTION[1]:broadcast_address = 10.1.255.255\nDHCP4.OPTION[2]:ip_address = 10.1.2.3\n"
                          "DHCP4.OPTION[3]:requested_subnet_mask = 1\nDHCP4.OPTION[4]:routers = 10.1.0.1\n"
                          "DHCP4.OPTION[5]:subnet_mask = 255.255.0.0\n")
            << QStringList{"10.1.2.3", "255.255.0.0", "10.1.255.255", "10.1.0.1"};
    }
    void connectionData()
    {
        QFETCH(QByteArray, out);
        QFETCH(QStringList, expected);
        m_nmcli->reply(kActive, "Office:wlan0\n");
        m_nmcli->reply(showConnection("Office"), out);
        Rig rig(true);
        QSignalSpy status(&rig.snm, &SystemNetworkManager::wifiConnectionStatus);
        QTRY_VERIFY(rig.idle());
        rig.snm.findActiveConnections_onEntry();
        QVERIFY(status.wait(10000));
        QCOMPARE(status.at(0).at(0).toBool(), true);
        // The status may arrive before the properties are set, so the broadcast address is waited
        // for before the four are compared together.
        QTRY_COMPARE(rig.snm.get_wifiBroadcastAddr(), expected.at(2));
        QCOMPARE(QStringList({rig.snm.get_wifiIpAddr(), rig.snm.get_wifiNetmask(), rig.snm.get_wifiBroadcastAddr(),
                              rig.snm.get_wifiGateway()}),
                 expected);
        QVERIFY(rig.snm.get_wifiDhcpEnabled());
        // One details query per read-back; the active-connection query is filtered out by
        // nmcliCalls().
        QCOMPARE(nmcliCalls(), (Argvs{showConnection("Office")}));
        // The older board's lease belongs to ifupdown's udhcpc: no second client.
        QTRY_COMPARE(m_tools->argv("dhclient"), (kBoard == "older" ? Argvs{} : Argvs{{"wlan0"}}));
    }

    // An identical read-back publishes nothing; settings just applied force
    // one publication and one lease renewal.
    void repeatIsSilentUntilSettingsApplied()
    {
        m_nmcli->reply(kActive, "Office:wlan0\n");
        m_nmcli->reply(showConnection("Office"), "GENERAL.NAME:Office\nDHCP4.OPTION[2]:ip_address = 10.1.2.3\n");
        Rig rig(false); // the sequence applies nothing here, yet tells the worker
        QSignalSpy status(&rig.snm, &SystemNetworkManager::wifiConnectionStatus);
        QSignalSpy refresh(&rig.snm, &SystemNetworkManager::refreshNetworkInfo);
        QTRY_VERIFY(rig.idle());
        // The status is emitted for each read-back, changed or not, so its count shows that the
        // n-th one is through. refreshNetworkInfo is the publication and counts separately.
        auto readBack = [&](int n) {
            rig.snm.findActiveConnections_onEntry();
            return QTest::qWaitFor([&]() { return status.count() == n; }, 10000);
        };
        QVERIFY(readBack(1));
        QTRY_COMPARE(refresh.count(), 1);
        QVERIFY(readBack(2));
        // Delivers what the worker may still have queued, so that an unwanted publication would be
        // seen.
        QCoreApplication::processEvents();
        QCOMPARE(refresh.count(), 1);
        // Applies nothing, but marks the settings as just applied; the next identical read-back is
        // therefore published once, and the one after it is silent again.
        QVERIFY(rig.sequence());
        QVERIFY(readBack(3));
        QTRY_COMPARE(refresh.count(), 2);
        QVERIFY(readBack(4));
        QCOMPARE(refresh.count(), 2);
        QTRY_COMPARE(m_tools->argv("dhclient"), (kBoard == "older" ? Argvs{} : Argvs{{"wlan0"}, {"wlan0"}}));
    }

    // The older board watches NetworkManager: one query at the start, then
    // every 10 s while idle a query and the details of the Wi-Fi connection.
    void polling_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<bool>("crashes");
        QTest::newRow("older") << "older" << false;
        QTest::newRow("older: a crashing nmcli keeps it in the first state") << "older" << true;
        QTest::newRow("new: no polling") << "new" << false;
    }
    void polling()
    {
        QFETCH(QString, board);
        QFETCH(bool, crashes);
        if (board != kBoard)
            QSKIP("a row of the other board");
        KrtTest::ClockScope clock;
        KrtNetInterfaces::setSource([]() { return QVector<KrtNetInterface>{{"wlan0", "00:11:22:33:44:02", {}}}; });
        m_nmcli->reply(kActive, "Office:wlan0\n");
        m_nmcli->reply(showConnection("Office"), "GENERAL.NAME:Office\nDHCP4.OPTION[2]:ip_address = 10.1.2.3\n");
        // Holds the first query so that the state before "idle" can be observed; otherwise it
        // might be over before the first look.
        m_nmcli->gate(kActive);
        // Replaces the script by one that kills itself, so the process ends by a signal and not
        // with an exit code.
        if (crashes)
            m_tools->addTool("nmcli", "kill -9 $$");
        Rig rig(true);
        QSignalSpy finished(&rig.snm, &SystemNetworkManager::findActiveConnectionsProcessFinished);
        if (board == "new") {
            QTRY_VERIFY(rig.idle());
            // Three periods of the older board's polling pass without a call. Draining the worker
            // first makes sure that a query already queued would have been recorded.
            clock->advance(30000);
            QVERIFY(KrtTest::drainThread(rig.snm.workerThread()));
            QCOMPARE(m_tools->argv("nmcli"), Argvs{});
            return;
        }
        QTRY_VERIFY(rig.in("findActiveConnections"));
        QTRY_COMPARE(m_tools->argv("nmcli"), Argvs{kActive}); // held in the stand-in
        QVERIFY(!rig.idle());
        m_nmcli->open();
        if (crashes) {
            // The hardware address comes from the interface list and not from nmcli, so its
            // arrival shows that the worker has dealt with the crash.
            QTRY_COMPARE(rig.snm.get_wifiMacAddr(), QString("00:11:22:33:44:02"));
            // The transition to "idle" needs the finished signal, which a crash does not bring,
            // and polling belongs to "idle"; so no time that passes starts another query.
            clock->advance(30000);
            QVERIFY(KrtTest::drainThread(rig.snm.workerThread()));
            QVERIFY(rig.in("findActiveConnections"));
            QCOMPARE(m_tools->argv("nmcli"), Argvs{kActive});
            QCOMPARE(rig.snm.get_wifiConnectionName(), QString());
            QCOMPARE(rig.snm.get_wifiIpAddr(), QString());
            return;
        }
        QVERIFY(finished.wait());
        QTRY_VERIFY(rig.idle());
        QVERIFY(KrtTest::drainThread(rig.snm.workerThread()));
        QCOMPARE(m_tools->argv("nmcli"), Argvs{kActive}); // no details yet
        // One millisecond short of the period: still only the query from the start.
        clock->advance(9999);
        QVERIFY(KrtTest::drainThread(rig.snm.workerThread()));
        QCOMPARE(m_tools->argv("nmcli").size(), 1);
        // The first cycle adds the missing millisecond, the second a full period. Each adds two
        // calls, so the sizes are 3 and 5 and the new pairs begin at index 1 and 3.
        for (int cycle = 1; cycle <= 2; ++cycle) {
            clock->advance(cycle == 1 ? 1 : 10000);
            QTRY_COMPARE(m_tools->argv("nmcli").size(), 1 + 2 * cycle);
            QCOMPARE(m_tools->argv("nmcli").mid(1 + 2 * (cycle - 1)), (Argvs{kActive, showConnection("Office")}));
        }
        QTRY_COMPARE(rig.snm.get_wifiIpAddr(), QString("10.1.2.3"));
        QVERIFY(rig.idle());
    }

    // Debian's own nmcli with no NetworkManager on the bus: the failure is
    // logged (without the secrets) and the settings stay as they were.
    void realNmcliWithoutNetworkManager()
    {
        if (!QFile::exists("/usr/bin/nmcli"))
            QSKIP("network-manager is not installed (scripts/install-deps)");
        QProcess bus;
        // With --nofork the daemon stays this QProcess's child and can be ended below; its address
        // comes as one line on standard output.
        bus.start("dbus-daemon", {"--session", "--print-address", "--nofork"});
        QVERIFY(bus.waitForStarted(10000));
        QByteArray address;
        // The line may arrive in pieces, so reading goes on until the newline, or until nothing
        // has come for 10 s.
        while (!address.contains('\n') && bus.waitForReadyRead(10000))
            address += bus.readAllStandardOutput();
        const QByteArray before = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
        // Child processes inherit this, so nmcli looks for NetworkManager on the private bus,
        // where nobody answers. The address is trimmed of its newline first.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.trimmed());
        // The order matters: the nmcli object refers to the tool directory that the next line
        // replaces.
        m_nmcli.reset();
        m_tools.reset(new KrtTest::ToolDir); // no stand-in: the real program runs
        m_tools->addTool("sync");
        // Makes sure that the path leads to the installed program; otherwise the case could pass
        // against a script.
        QCOMPARE(KrtTools::program("/usr/bin/nmcli"), QString("/usr/bin/nmcli"));
        {
            KrtTest::LogCapture log;
            Rig rig(true);
            rig.settings.set_wifiSSID("Shop");
            rig.settings.set_wifiPassword("secret pass");
            QSignalSpy written(&rig.settings, &ConfigurationManager::configFileSaved);
            QVERIFY(rig.settings.saveConfigFile());
            // The save may have been reported already; wait() would then look for another
            // emission, so the count is checked first.
            QVERIFY(written.count() == 1 || written.wait());
            // The file as saved before the failing apply, to be compared byte for byte at the end.
            const QByteArray saved = m_root->read("/root/config.txt");
            QTRY_VERIFY(rig.idle());
            QVERIFY(rig.sequence());
            QSignalSpy list(&rig.snm, &SystemNetworkManager::wifiScanString);
            rig.snm.scanWifi();
            QVERIFY(list.wait(20000));
            QCOMPARE(list.at(0).at(0).toString(), QString("false"));
            const QString text = log.lines().join('\n');
            // The message joins nmcli's exit code and its error text, so the cause can be read
            // from the log alone.
            QVERIFY2(text.contains("Wi-Fi settings not applied: nmcli exit code 8: Error: NetworkManager is not running."),
                     qPrintable(text));
            QVERIFY(!text.contains("secret pass"));
            QCOMPARE(rig.settings.get_wifiSSID(), QString("Shop"));
            QCOMPARE(rig.settings.get_wifiPassword(), QString("secret pass"));
            QCOMPARE(m_root->read("/root/config.txt"), saved);
        }
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", before);
        // The Rig went with the inner block, so nothing of it still uses the bus. The wait
        // collects the daemon before the QProcess is destroyed.
        bus.terminate();
        bus.waitForFinished(5000);
    }

private:
    // Made by init() and dropped by cleanup() for each row; between rows they are null.
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<NmcliStandIn> m_nmcli;
};

// No display is needed, but an application object is: the state machine, timers and processes
// depend on its event loop. The class is declared in this source file with Q_OBJECT, so the
// generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TstSystemNetworkManager)
#include "tst_systemnetworkmanager.moc"
