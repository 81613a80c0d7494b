// The IoT agent adapter against its peers: a private system-type bus with the
// project's policy, dbus-monitor as the listening agent, real settings, menu,
// day parts, translator and tag registry, and the cabinet manager's answers
// from a stand-in; menu packages built with Python's zipfile and unpacked by
// the real unzip.
#include "configurationmanager.h"
#include "daypartmanager.h"
#include "filethread.h"
#include "krtiotagentadapter.h"
#include "krtiotproxy.h"
#include "krtpaths.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "testsupport.h"
#include "translator.h"
#include "trayinfo.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
// The number above bit 40 is the same as the product id in the Rig's menu: 7 for Nuggets, 9 for
// Big Pan. In hex the two pans read 70000001001 and 90000002002, which is the panId text the tests
// pass in and look for, so changing a constant means changing those strings and the golden files
// too.
const quint64 T1 = (quint64(7) << 40) | 0x1001; // Nuggets pan on bin 1, running
const quint64 T2 = (quint64(9) << 40) | 0x2002; // Big Pan on bin 3, released

// Builds one entry of menu.json's "products". Names go in for three languages only;
// documentEffects relies on that when it expects fifteen in the document the adapter sends.
// resetTime and fanSpeed are the same for each product.
QJsonObject product(int id, const char *eng, const char *spa, const char *fra, int hold, int warn, int lower,
                    int upper, const char *lid, const char *bottom, const char *splits)
{
    return QJsonObject{{"productId", id},
                       {"productName", QJsonObject{{"eng_USA", eng}, {"spa", spa}, {"fra", fra}}},
                       {"holdingTime", hold}, {"warningTime", warn}, {"lowerTemp", lower}, {"upperTemp", upper},
                       {"lidType", lid}, {"bottomType", bottom}, {"zoneSplits", splits}, {"resetTime", 0},
                       {"fanSpeed", 100}};
}

// Builds one day part from a product id per bin, in bin order. An id may also be a group's: Lunch
// is {20, 20, 0, 0}, so its first two bins hold the Meats group and the last two product 0, the
// nameless entry in the menu.
QJsonObject dayPart(const char *eng, const char *spa, const char *fra, QList<int> products)
{
    QJsonArray locations;
    // The file numbers bins from 1 while the list, and the FakeCabinet's arrays, start at 0:
    // products.at(0) is written as bin 1.
    for (int b = 0; b < products.size(); ++b)
        locations.append(QJsonObject{{"bin", b + 1}, {"productId", products.at(b)}});
    return QJsonObject{{"daypartName", QJsonObject{{"eng_USA", eng}, {"spa", spa}, {"fra", fra}}},
                       {"productLocations", locations}, {"inUse", true}};
}
} // namespace

// The cabinet manager's slots and properties the adapter calls by name.
class FakeCabinet : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int customerId MEMBER customerId)
    Q_PROPERTY(int traysPerCabinet MEMBER trays)
    Q_PROPERTY(bool nfcEnabled MEMBER nfcOn)
public:
    // The default customer. documentEffects sets it to 1 to see the brand in the power-on document
    // change.
    int customerId = 3;
    int trays = 4;
    // Rows turn this off to reach the other branch of the hold documents: a stop of an unknown pan
    // sends nothing while it is on and a document while it is off.
    bool nfcOn = true;
    bool backup = false;
    // One record per bin, by the bin number from 0 to 3. The Rig's constructor fills them, and
    // rows may alter one before they call the adapter.
    trayInfo records[4];
    int states[4] = {6, 8, 5, 0};
    int products[4] = {7, 7, 9, 9};
    int panSizes[4] = {1, 1, 2, 2};
    QStringList calls;
public slots:
    // Like the other bin getters here, this answers a bin outside 0 to 3 with a default instead of
    // reading past the array. The Rig's I/O manager lists twenty bins, so a larger bin number is a
    // normal thing to be asked about.
    trayInfo getTrayInfo(int bin) const { return bin >= 0 && bin < 4 ? records[bin] : trayInfo(); }
    int get_trayState(int bin) const { return bin >= 0 && bin < 4 ? states[bin] : 0; }
    int getProductIDfromBinNumber(int bin) const { return bin >= 0 && bin < 4 ? products[bin] : 0; }
    int getProductPanSizeFromBinNumber(int bin) const { return bin >= 0 && bin < 4 ? panSizes[bin] : 0; }
    // Seconds, equal to holdingTime in the Rig's menu.json. The 1200 for product 7 is also what
    // documentEffects expects a restarted pan to be given, so the two places must stay in step.
    int getProductHoldTime(int productId) const { return productId == 7 ? 1200 : productId == 9 ? 900 : 0; }
    QString get_misMatchId(int bin) const { return QStringLiteral("mm-%1").arg(bin); }
    // Bin 2 alone reports a mismatched pan, 90000000abc in hex; the others answer 0.
    qlonglong get_misMatchedPanId(int bin) const { return bin == 2 ? qlonglong((quint64(9) << 40) | 0xabc) : 0; }
    // The slots that act on the cabinet only write a line to calls, in the order they come. The
    // tests compare the whole list, so an extra or repeated call fails as surely as one that is
    // left out.
    void stopBinTimer(quint8 bin) { calls << QStringLiteral("stopBinTimer %1").arg(bin); }
    void noteStoppedFromOutside(int bin, QString sender)
    {
        calls << QStringLiteral("stoppedFromOutside %1 %2").arg(bin).arg(sender);
    }
    // The uid is written in hex without a prefix, so that a recorded call shows the pan the way
    // the documents do: "holdStarted 1 70000001001 auto".
    void sendHoldStartedEventToDbus(quint8 bin, qulonglong uid, QString method)
    {
        calls << QStringLiteral("holdStarted %1 %2 %3").arg(bin).arg(uid, 0, 16).arg(method);
    }
    bool getSystemBackupInProgress() const { return backup; }
signals:
    // Nothing in this class emits it. The commands test connects to it and records what arrives as
    // "stopped".
    void event_holdStopped(QString timeStamp, QString productType, QString panId, int zone, QString method,
                           int remaining);
};

// One complete cabinet around the adapter, built afresh for each test row so that no row sees
// another's changes. The constructor writes the JSON files, loads the managers from them,
// registers two pans and hands the managers to the adapter last. The golden files were made for
// exactly these values, so a changed setting here shows up in many documents at once.
struct Rig
{
    Rig()
    {
        // Product 0 has no names and zero limits and fills unused bins. Group 20 has temperatures
        // and a lid of its own (155 to 185, L3) that match neither of its members, so a document
        // that takes a member's values for the group's is told apart.
        root.write("/root/menu.json",
                   QJsonDocument(
                       QJsonObject{{"menuVersion", 1},
                                   {"products", QJsonArray{product(0, "", "", "", 0, 0, 0, 0, "", "", "1/4"),
                                                           product(7, "Nuggets", "Pepitas", "Pépites", 1200, 60, 150,
                                                                   180, "L1", "B1", "1/2"),
                                                           product(9, "Big Pan", "Bandeja", "Plateau", 900, 90, 160,
                                                                   190, "L2", "B2", "1/1")}},
                                   {"productGroups",
                                    QJsonArray{QJsonObject{{"groupId", 20},
                                                           {"groupName", QJsonObject{{"eng_USA", "Meats"},
                                                                                     {"spa", "Carnes"},
                                                                                     {"fra", "Viandes"}}},
                                                           {"lowerTemp", 155}, {"upperTemp", 185}, {"lidType", "L3"},
                                                           {"zoneSplits", "1/2"}, {"defaultProd", 7},
                                                           {"fanSpeed", 100},
                                                           {"products", QJsonArray{QJsonObject{{"productId", 7}},
                                                                                   QJsonObject{{"productId", 9}}}}}}}})
                       .toJson());
        // Has to be on disk before dayPartsLoadJsonDocFile below. Morning uses plain products in
        // each bin, Lunch a group and empty bins.
        root.write("/root/dayParts.json",
                   QJsonDocument(QJsonObject{{"dayPartVersion", 1},
                                             {"layout", QJsonArray{dayPart("Morning", "Mañana", "Matin", {7, 7, 9, 9}),
                                                                   dayPart("Lunch", "Almuerzo", "Déjeuner",
                                                                           {20, 20, 0, 0})}}})
                       .toJson());
        menu.set_traysPerZone(2);
        // The menu is loaded before the day part manager is built on it, since the day parts refer
        // to products and groups by id alone.
        menu.menuLoadJsonDocFile();
        dayParts.reset(new DayPartManager(2, 2, &menu));
        dayParts->dayPartsLoadJsonDocFile();
        dayParts->setCurrentLanguage(0);
        config.reset(new ConfigurationManager(nullptr, true, 0, CabinetProfile()));
        config->set_modelNumber("KRT-4X2");
        config->set_serialNumber("SN-0042");
        config->set_storeNumber("4711");
        config->set_uuidNumber("c0ffee-01");
        config->set_languageId("eng_USA");
        config->set_importedMenu("breakfast.krt");
        config->set_iotSoftwareVersion("iot-2.1");
        config->set_ioBoardFirmwareVersion0("io-3.0");
        config->set_readerFirmwareVersion1("nfc-1.4");
        // Wi-Fi and Ethernet both get a full set of addresses, each different from the other's, so
        // a document built from the wrong set cannot match its golden file. Rows switch between
        // them by changing the network mode alone.
        config->set_networkMode(ConfigurationManager::NETWORK_MODE_WIFI);
        config->set_wifiSSID("Kitchen");
        config->set_wifiPassword("secret-pass");
        config->set_wifiIdentity("cook@kitchen");
        config->set_wifiStaticIp(true);
        config->set_wifiIpAddr("192.168.5.20");
        config->set_wifiGateway("192.168.5.1");
        config->set_wifiBroadcast("192.168.5.255");
        config->set_wifiNetmask("255.255.255.0");
        // Separate from wifiStaticIp above. This is the flag the commands test watches as
        // "static"; as it starts out true, a Wi-Fi command that carries no address shows as
        // "static=0".
        config->set_staticIPEnabled(true);
        config->set_ipAddress("10.0.0.5");
        config->set_gateway("10.0.0.1");
        config->set_ethBroadcast("10.0.0.255");
        config->set_netmask("255.0.0.0");

        // End times in milliseconds against a clock at 1700000000500. Bin 0 has 89.5 s left and
        // holds 89, bin 1 is 89.5 s over and holds -90, so both are rounded down. Bins 2 and 3
        // share one end 399.5 s ahead but hold 300 and 0, so there the stored remaining time
        // cannot be worked out from the end time.
        const qint64 ends[4] = {1700000090000LL, 1699999911000LL, 1700000400000LL, 1700000400000LL};
        const quint32 groups[4] = {7, 7, 9, 0};
        const qint32 remaining[4] = {89, -90, 300, 0};
        for (int i = 0; i < 4; ++i) {
            cabinet.records[i].binNumber = quint8(i);
            cabinet.records[i].groupId = groups[i];
            cabinet.records[i].expectedTime = ends[i];
            cabinet.records[i].remainingTime = remaining[i];
        }
        nfc = new NFCmanager(nullptr, {}, &menu, &cabinet);
        // Set before any command runs, as the commands ask whether a pan is still read in its bin.
        nfc->setReadsSettled(true);
        NFCmanager::CabinetAccess access;
        // The lambda looks at reads each time it is called, so a row can add a pan after the Rig
        // is built. A bin without an entry yields 0, meaning no pan read. It holds this, so a Rig
        // must not be copied or moved.
        access.tagUidAtBin = [this](int bin) { return reads.value(bin); };
        nfc->set_cabinetAccess(access);
        // The running pan. It expires exactly 1200 s after it was activated, the hold time of
        // product 7. Its batch id is the pan id in hex, a colon and the activation time in whole
        // seconds.
        auto *t1 = new NfcTagItem2;
        t1->setUid(T1);
        t1->setPosition(1);
        t1->setSeenInCabinet(true);
        t1->setExpTime(1700000600000LL);
        t1->setActivationTimeStamp(1699999400000LL);
        t1->setCrc32(0xdeadbeefu);
        t1->setBatchId("70000001001:1699999400");
        nfc->registerTag2(t1);
        // The released pan, hold status 4. Its activation time has a 400 ms part, which a
        // conversion to seconds has to deal with, and its batch id lacks the usual colon and time,
        // so code that splits the id meets one that cannot be split.
        auto *t2 = new NfcTagItem2;
        t2->setUid(T2);
        t2->setPosition(3);
        t2->setHoldStatus(4);
        t2->setExpTime(1700000300000LL);
        t2->setActivationTimeStamp(1699999700400LL);
        t2->setCrc32(7);
        t2->setBatchId("nocolon");
        nfc->registerTag2(t2);
        // Only T1 is entered as the pan in its bin. T2 has position 3 but no such entry, which is
        // why a reset of T2 leaves the cabinet's list of calls empty while a restart of T1 stops a
        // bin timer.
        nfc->setUidInBin(1, T1);
        // The adapter is never handed this object or the I/O manager below. They are children of
        // the cabinet with fixed object names and plain dynamic properties, so the names and
        // property names are part of what is tested.
        auto *wifi = new QObject(&cabinet);
        wifi->setObjectName("wifiMon");
        wifi->setProperty("signalLevel", 55.5);
        auto *io = new QObject(&cabinet);
        io->setObjectName("masterIoManager");
        QList<QObject *> bins;
        // Target and actual temperature both rise by one per bin and stay 5 apart: bin 3 has 173
        // and 168. A document that mixes up bins, or the two readings, therefore differs from its
        // golden file.
        for (int i = 0; i < 20; ++i) {
            auto *b = new BinInfo(io);
            b->set_binNumber(i);
            b->set_targetTemp(170 + i);
            b->set_actualTemp(165 + i);
            bins << b;
        }
        io->setProperty("binInfoList", QVariant::fromValue(bins));

        // The adapter refuses its operations until the managers are set; the "managers not set"
        // row in documents_data shows what happens without these calls.
        adapter.set_cabinetManager(&cabinet);
        adapter.set_configManager(config.get());
        adapter.set_dayPartManager(dayParts.get());
        adapter.set_menuManager(&menu);
        adapter.set_translator(&translator);
    }
    // The body runs before any member is destroyed, so file work still queued finishes while the
    // temporary root and the managers exist. Without it a late write could land after the folder
    // is gone, or in the next row.
    ~Rig() { KrtTest::drainFileThread(); }

    // Members are built in this order and destroyed in reverse. The fixed clock and the temporary
    // root come first because the managers below read time and files, and the adapter comes last
    // because it holds pointers to nearly everything above it. The half second in the clock makes
    // a wrong conversion to seconds visible: documents are expected to say 1700000000.
    KrtTest::ClockScope clock{1700000000500LL};
    KrtTest::TempRoot root;
    MenuManager menu;
    std::unique_ptr<DayPartManager> dayParts;
    std::unique_ptr<ConfigurationManager> config;
    Translator translator;
    FakeCabinet cabinet;
    NFCmanager *nfc = nullptr;
    QMap<int, quint64> reads; // what the readers read, by bin (none unless a row says)
    KrtIotAgentAdapter adapter;
};

// Lets a test data column hold a function, so that a row can carry the adapter call it checks.
Q_DECLARE_METATYPE(std::function<void(Rig &)>)

class TstIotAgent : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_daemon, m_monitor;
    QString m_address;
    // What the monitor has printed since takeDocuments last emptied it. It is kept as raw bytes
    // because a read may end in the middle of a message, or of a UTF-8 character.
    QByteArray m_monitorOut;
    // Counts up for the whole run and is never reset, so a marker that arrives late cannot be
    // taken for a newer one.
    int m_marks = 0;

    // Debian's system bus configuration on our socket, with the project's
    // IoT-proxy policy in place of the host's policy folders.
    bool startDaemon()
    {
        // Fails when the host has no such file; initTestCase then stops the whole run.
        QFile sys(QStringLiteral("/usr/share/dbus-1/system.conf"));
        if (!sys.open(QIODevice::ReadOnly))
            return false;
        QString conf = QString::fromUtf8(sys.readAll());
        // Comments go first, because one may quote a tag that the expressions below would
        // otherwise match across real settings.
        conf.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
        // Dropping "user" keeps the daemon under the account that starts it, and dropping "listen"
        // leaves our socket as its only address. The include tags go so that no policy from the
        // host can change the result.
        for (const char *tag : {"user", "pidfile", "servicehelper", "includedir", "include", "listen"})
            conf.remove(QRegularExpression(QStringLiteral("<%1[^>]*>[^<]*</%1>").arg(QLatin1String(tag))));
        conf.remove(QRegularExpression(QStringLiteral("<(fork|syslog|standard_system_servicedirs)/>")));
        // Put in just before the closing tag, so the project's policy is read after the stock
        // rules. Among rules of the same kind the bus lets the later match win, so the order
        // matters.
        conf.replace(QStringLiteral("</busconfig>"),
                     QStringLiteral("<listen>unix:path=%1</listen>\n<include>%2</include>\n</busconfig>")
                         .arg(m_dir.filePath("bus"), QStringLiteral(KRT_IOT_POLICY)));
        QFile out(m_dir.filePath("bus.conf"));
        if (!out.open(QIODevice::WriteOnly) || out.write(conf.toUtf8()) < 0)
            return false;
        // Closing flushes the file; the daemon reads it as soon as it starts.
        out.close();
        // With --nofork the daemon stays the process QProcess knows, so cleanupTestCase can end
        // it. --print-address sends the address to standard output, where the loop below waits for
        // it.
        m_daemon.start("dbus-daemon", {"--config-file=" + out.fileName(), "--nofork", "--print-address"});
        if (!m_daemon.waitForStarted(10000))
            return false;
        // Output may come in pieces, so this waits for a complete line. Each wait gives up after
        // ten seconds, which covers a daemon that rejects its configuration and exits.
        while (!m_daemon.canReadLine())
            if (!m_daemon.waitForReadyRead(10000))
                return false;
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        return !m_address.isEmpty();
    }

    // Every IoT-proxy document dbus-monitor printed so far, in order.
    QStringList monitored()
    {
        // The whole buffer is parsed again on each call, not just the new bytes. A document that
        // was cut off by a partial read is thus found complete the next time.
        m_monitorOut += m_monitor.readAllStandardOutput();
        // The document is itself text with quotes and line breaks, and dbus-monitor prints it
        // unescaped. A quote at the end of a line therefore does not end it; the match ends only
        // where the next line starts a new message or is empty or the output stops. An indented
        // JSON line ending in a quote is passed over for that reason.
        static const QRegularExpression doc(
            QStringLiteral("^signal [^\\n]*interface=org\\.brantov\\.IoTProxy; member=iotproxy\\n   string \"(.*?)\"\\n"
                           "(?=signal |method |error |$)"),
            QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption);
        QStringList docs;
        auto it = doc.globalMatch(QString::fromUtf8(m_monitorOut));
        while (it.hasNext())
            docs << it.next().captured(1);
        return docs;
    }

    // The documents sent since the last call: a marker goes out on the same
    // connection after them, so once it is seen everything before it is too.
    QStringList takeDocuments()
    {
        // Messages from one connection keep their order on the bus. Waiting for the marker is what
        // makes "nothing was sent" a checked result and not just a short wait.
        const QString mark = QStringLiteral("MARK %1").arg(++m_marks);
        KrtIotProxy::writeDbusMessage(KrtIotProxy::path(), KrtIotProxy::interface(), KrtIotProxy::member(), mark);
        QStringList docs;
        // Up to 400 rounds of at most 100 ms, so about 40 seconds before it gives up. With data
        // coming in the rounds are far shorter.
        for (int i = 0; i < 400 && !(docs = monitored()).contains(mark); ++i)
            m_monitor.waitForReadyRead(100);
        const int at = docs.indexOf(mark);
        // Returning one odd string, not an empty list, makes the rows that expect no document fail
        // when the bus or the monitor has died.
        if (at < 0)
            return {QStringLiteral("no marker")};
        QStringList out;
        // initTestCase may have sent several READY messages before it saw the first, and the rest
        // can turn up here. They are skipped with any older marker.
        for (const QString &d : docs.mid(0, at))
            if (!d.startsWith(QLatin1String("MARK ")) && d != QLatin1String("READY"))
                out << d;
        // This also discards anything behind the marker, so the function relies on nothing being
        // sent while it waits. Waiting on the process runs no event loop for the test's own
        // objects.
        m_monitorOut.clear();
        return out;
    }

    // The expected bytes for one document. A file that cannot be opened gives a text with its name
    // in place of the content, so the comparison fails and says which file it was.
    static QByteArray golden(const QString &name)
    {
        QFile f(QStringLiteral(KRT_IOT_GOLDEN "/") + name + QStringLiteral(".json"));
        return f.open(QIODevice::ReadOnly) ? KrtTest::boardPartNumbers(f.readAll()) : QByteArray("missing golden " + name.toUtf8());
    }

private slots:
    void initTestCase()
    {
        // getTrayInfo returns a trayInfo from a slot that is called by name, and Qt can pass such
        // a value only when its type is registered.
        trayInfo::registerMetaType();
        QVERIFY(m_dir.isValid());
        // Another user reaches the bus socket; only the policy stops it.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                        | QFileDevice::ExeOther));
        // Checked by itself so that a wrong path fails here with a clear message, and not as a
        // daemon that will not start.
        QVERIFY(QFile::exists(QStringLiteral(KRT_IOT_POLICY)));
        QVERIFY(startDaemon());
        // The program's system bus is the private one (the bus seam).
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toUtf8());
        // Qt opens its system bus connection on first use and keeps it for the process. The
        // address must be in the environment by now, and nothing may ask for the system bus
        // earlier, or the tests would talk to the host's bus.
        QVERIFY(QDBusConnection::systemBus().isConnected());
        m_monitor.start("dbus-monitor", {"--address", m_address, "type='signal',interface='org.brantov.IoTProxy'"});
        QVERIFY(m_monitor.waitForStarted(10000));
        // The monitor is listening once a marker comes through.
        bool ready = false;
        // A signal sent before the monitor has attached is lost to it, so READY is sent again in
        // each round. 300 rounds of up to 100 ms allow about 30 seconds.
        for (int i = 0; i < 300 && !ready; ++i) {
            KrtIotProxy::writeDbusMessage(KrtIotProxy::path(), KrtIotProxy::interface(), KrtIotProxy::member(),
                                          QStringLiteral("READY"));
            m_monitor.waitForReadyRead(100);
            ready = monitored().contains(QStringLiteral("READY"));
        }
        QVERIFY(ready);
    }

    void cleanupTestCase()
    {
        // The monitor goes first, while its bus is still there; the daemon follows.
        m_monitor.terminate();
        m_monitor.waitForFinished(10000);
        m_daemon.terminate();
        m_daemon.waitForFinished(10000);
    }

    // Each row feeds a series of state texts to a new adapter and gives the end state together
    // with how often the active flag changed. The count catches a flag that flickers or is
    // announced again without a change.
    void backupState_data()
    {
        QTest::addColumn<QStringList>("states");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("progress");
        QTest::addColumn<int>("activeSignals");
        QTest::newRow("fresh") << QStringList() << false << 0 << 0;
        // The number is taken out of the text: "Backup 45% done" gives progress 45, and a progress
        // above zero makes the backup active.
        QTest::newRow("a percentage") << QStringList{"Backup 45% done"} << true << 45 << 1;
        QTest::newRow("backup started") << QStringList{"System Backup Started"} << true << 0 << 1;
        QTest::newRow("no digits") << QStringList{"Backup running"} << false << 0 << 0;
        // "80" turns the flag on and the start of the update turns it off, hence two signals. The
        // progress stays at 80.
        QTest::newRow("update after 80%") << QStringList{"80", "System Update Started"} << false << 80 << 2;
        // Zero does not end a backup that is under way; the flag was set once and stays.
        QTest::newRow("zero keeps active") << QStringList{"System Backup Started", "0 left"} << true << 0 << 1;
        QTest::newRow("same value twice") << QStringList{"45", "45"} << true << 45 << 1;
        // 99999999999 is above 2147483647, the largest int, so the conversion fails and the text
        // counts as one without a number.
        QTest::newRow("too big for an int") << QStringList{"99999999999"} << false << 0 << 0;
    }
    void backupState()
    {
        QFETCH(QStringList, states);
        QFETCH(bool, active);
        QFETCH(int, progress);
        QFETCH(int, activeSignals);
        // No managers are set, as the package state needs none.
        KrtIotAgentAdapter a;
        QSignalSpy activeSpy(&a, &KrtIotAgentAdapter::systemBackupActiveChanged);
        for (const QString &s : states)
            a.packageUpdateState("pkg", s);
        QCOMPARE(a.get_systemBackupActive(), active);
        QCOMPARE(a.get_systemBackupProgress(), progress);
        QCOMPARE(activeSpy.count(), activeSignals);
        // Shown to be false first, so that the check after the call proves the call changed it.
        QCOMPARE(a.get_forcedPackageActive(), false);
        a.forcedPackageChecked("pkg", false); // whatever the flag says
        QCOMPARE(a.get_forcedPackageActive(), true);
    }

    // One signal per builder call, byte-identical to its golden file; none
    // where nothing is to be sent.
    void documents_data()
    {
        using Call = std::function<void(Rig &)>;
        // The call is a function run against a fresh Rig, and expected names the golden files in
        // the order the documents should come. An empty list means that nothing may be sent.
        QTest::addColumn<Call>("call");
        QTest::addColumn<QStringList>("expected");
        // The rows run long after this function has returned, so the lambdas must capture this
        // text, and the wifi helper below, by value.
        const QString desc = QStringLiteral("Zone 2 lower heater open circuit detected");
        // The document goes out only when the updated flag is set, as the "flag clear" row shows,
        // so the helper sets it first. The other network rows change the settings and then call
        // this.
        auto wifi = [](Rig &r) { r.config->set_networkSettingsUpdated(true); r.adapter.sendNetworkSettings(); };
        QTest::newRow("networkSettings, Wi-Fi with a pass phrase") << Call(wifi) << QStringList{"networkSettings_wifi_psk"};
        QTest::newRow("networkSettings, flag clear") << Call([](Rig &r) { r.adapter.sendNetworkSettings(); }) << QStringList();
        QTest::newRow("networkSettings, WPA enterprise") << Call([wifi](Rig &r) {
            r.config->set_wpaEnabled(true);
            r.config->set_wifiStaticIp(false);
            wifi(r);
        }) << QStringList{"networkSettings_wifi_eap"};
        // Changes the mode alone; the static Ethernet addresses are already in the Rig's settings.
        QTest::newRow("networkSettings, Ethernet static") << Call([wifi](Rig &r) {
            r.config->set_networkMode(ConfigurationManager::NETWORK_MODE_ETH);
            wifi(r);
        }) << QStringList{"networkSettings_ethernet"};
        QTest::newRow("powerOn") << Call([](Rig &r) { r.adapter.sendPowerOn(); }) << QStringList{"powerOn"};
        QTest::newRow("preheatStart") << Call([](Rig &r) { r.adapter.sendPreheatStarted("42"); }) << QStringList{"preheatStart"};
        QTest::newRow("preheatComplete") << Call([](Rig &r) { r.adapter.sendPreheatCompleted("42", 2, 99); })
                                         << QStringList{"preheatComplete"};
        QTest::newRow("daypartChange") << Call([](Rig &r) { r.adapter.sendDaypartChanged("42", 1, 1, 0); })
                                       << QStringList{"daypartChange"};
        QTest::newRow("languageChange") << Call([](Rig &r) { r.adapter.sendLanguageChanged(2); }) << QStringList{"languageChange"};
        QTest::newRow("passcodeChange") << Call([](Rig &r) { r.adapter.sendPasscodeChanged("1234"); })
                                        << QStringList{"passcodeChange"};
        QTest::newRow("passcodeEntered") << Call([](Rig &r) { r.adapter.sendPasscodeEntered("ServiceUtilitiesPanel", 2, true); })
                                         << QStringList{"passcodeEntered"};
        QTest::newRow("binMisMatchAlert") << Call([](Rig &r) {
            r.adapter.sendBinMismatchAlert("1700000123", "Fries", "1", 2, "Big Pan");
        }) << QStringList{"binMisMatchAlert"};
        QTest::newRow("binMisMatchClear") << Call([](Rig &r) {
            r.adapter.sendBinMismatchClear("1700000123", "Fries", "1", 2, "Big Pan");
        }) << QStringList{"binMisMatchClear"};
        QTest::newRow("error") << Call([desc](Rig &r) { r.adapter.sendError("1700000123", "2.1.0.0", desc, " "); })
                               << QStringList{"error"};
        QTest::newRow("errorClear") << Call([desc](Rig &r) { r.adapter.sendErrorClear("1700000123", "2.1.0.0", desc, " "); })
                                    << QStringList{"errorClear"};
        QTest::newRow("error 6, 8 and 06 dropped") << Call([](Rig &r) {
            r.adapter.sendError("1", "6.1.0.0", "x", " ");
            r.adapter.sendErrorClear("1", "8.2.3.0", "x", " ");
            r.adapter.sendError("1", "06.1.0.0", "x", " ");
        }) << QStringList();
        QTest::newRow("restaurantNumberUpdated") << Call([](Rig &r) { r.adapter.sendRestaurantNumberUpdated("4712", "4711"); })
                                                 << QStringList{"restaurantNumberUpdated"};
        QTest::newRow("menuUpdated") << Call([](Rig &r) { r.adapter.sendMenuUpdated("1700000123", 2, true); })
                                     << QStringList{"menuUpdated"};
        QTest::newRow("Updated") << Call([](Rig &r) { r.adapter.sendSystemUpdated("1700000123", false); })
                                 << QStringList{"Updated"};
        QTest::newRow("firmwareUpdated") << Call([](Rig &r) {
            r.adapter.sendFirmwareUpdated("1700000123", "A7-8266", "A7-8265", 0, true);
        }) << QStringList{"firmwareUpdated"};
        QTest::newRow("performanceDataInterval") << Call([](Rig &r) { r.adapter.sendPerformanceDataInterval(60); })
                                                 << QStringList{"performanceDataInterval"};
        QTest::newRow("performanceData") << Call([](Rig &r) { r.adapter.sendPerformanceData(); })
                                         << QStringList{"performanceData"};
        QTest::newRow("holdingList") << Call([](Rig &r) { r.adapter.sendHoldingList("1700000200"); })
                                     << QStringList{"holdingList"};
        // With both pans gone the list is still sent; its golden file shows the empty form.
        QTest::newRow("holdingList, empty registry") << Call([](Rig &r) {
            r.nfc->removeTag2(T1);
            r.nfc->removeTag2(T2);
            r.adapter.sendHoldingList("1700000200");
        }) << QStringList{"holdingList_empty"};
        QTest::newRow("holdStart, known pan") << Call([](Rig &r) {
            r.adapter.sendHoldStart("1700000300", "Nuggets", "70000001001", 1, "auto");
        }) << QStringList{"holdStart_known"};
        // 0xabc is not registered. Bin 3 has pan size 2 in the FakeCabinet, which makes this a pan
        // over two bins. The same call is made again with NFC off and has another golden file.
        QTest::newRow("holdStart, unknown two-bin pan, NFC on") << Call([](Rig &r) {
            r.adapter.sendHoldStart("1700000300", "Big Pan", "abc", 3, "manual");
        }) << QStringList{"holdStart_unknown_nfc"};
        QTest::newRow("holdStart, unknown two-bin pan, NFC off") << Call([](Rig &r) {
            r.cabinet.nfcOn = false;
            r.adapter.sendHoldStart("1700000300", "Big Pan", "abc", 3, "manual");
        }) << QStringList{"holdStart_unknown_nonfc"};
        // A stop of a pan the registry does not know is held back while NFC is on, as is one whose
        // id is no hex number. The expiry of an unknown pan, further down, is sent all the same.
        QTest::newRow("holdStop, unknown pan, NFC on") << Call([](Rig &r) {
            r.adapter.sendHoldStop("1700000300", "Nuggets", "abc", 0, "manual", 0);
            r.adapter.sendHoldStop("1700000300", "Nuggets", "not hex", 0, "manual", 0);
        }) << QStringList();
        QTest::newRow("holdStop, NFC off") << Call([](Rig &r) {
            r.cabinet.nfcOn = false;
            r.adapter.sendHoldStop("1700000300", "Nuggets", "ABC", 0, "manual", 0);
        }) << QStringList{"holdStop_nonfc"};
        QTest::newRow("holdStop, known pan") << Call([](Rig &r) {
            r.adapter.sendHoldStop("1700000300", "Nuggets", "70000001001", 1, "manual", 0);
        }) << QStringList{"holdStop_known"};
        // Turns bin 2's record into one for the Meats group: the flag says that groupId 20 names a
        // group and not a product.
        QTest::newRow("holdStop, group record") << Call([](Rig &r) {
            r.cabinet.nfcOn = false;
            r.cabinet.records[2].isGroup = 1;
            r.cabinet.records[2].groupId = 20;
            r.adapter.sendHoldStop("1700000300", "Big Pan", "abc", 2, "manual", 0);
        }) << QStringList{"holdStop_group"};
        QTest::newRow("holdExpired, unknown pan") << Call([](Rig &r) {
            r.adapter.sendHoldExpired("1700000300", "Nuggets", "abc", 0);
        }) << QStringList{"holdExpired_unknown"};
        // This row and the next stand on either side of the half second. Rounded to the nearest
        // second 1700000300499 becomes 1700000300 and 1700000300500 becomes 1700000301; cut off,
        // both give 1700000300. The golden files fix which it is.
        QTest::newRow("panRemoved, 499 ms") << Call([](Rig &r) { r.adapter.sendPanRemoved(1700000300499LL, 1, T1); })
                                            << QStringList{"panRemoved_known"};
        QTest::newRow("panRemoved, 500 ms, released") << Call([](Rig &r) { r.adapter.sendPanRemoved(1700000300500LL, 3, T2); })
                                                      << QStringList{"panRemoved_released"};
        QTest::newRow("panReturned, released") << Call([](Rig &r) { r.adapter.sendPanReturned(1700000300500LL, 3, T2); })
                                               << QStringList{"panReturned_released"};
        QTest::newRow("transfer, unknown pan") << Call([](Rig &r) { r.adapter.sendTransfer(1700000300000LL, 0, 0x123); })
                                               << QStringList{"transfer_unknown"};
        QTest::newRow("commandError") << Call([](Rig &r) {
            r.adapter.sendCommandError("reset", 1700000111, "b-1", "Hold record not found");
        }) << QStringList{"commandError"};
        // The second power-on call adds no log line, so four calls leave three: one each for
        // power-on, hold start and the received command. A QCOMPARE that fails in a lambda leaves
        // only the lambda, but the test is still marked as failed.
        QTest::newRow("managers not set") << Call([](Rig &) {
            KrtTest::LogCapture log;
            KrtIotAgentAdapter bare;
            bare.sendPowerOn();
            bare.sendPowerOn();
            bare.sendHoldStart("1", "x", "abc", 0, "auto");
            bare.handleReceivedIoTInfo("{\"event\": \"reset\"}");
            QCOMPARE(log.lines().filter("managers not set").size(), 3); // once per operation
        }) << QStringList();
    }
    void documents()
    {
        using Call = std::function<void(Rig &)>;
        QFETCH(Call, call);
        QFETCH(QStringList, expected);
        Rig rig;
        // Empties the buffer of whatever building the Rig may have sent, so that just the row's
        // own documents are compared.
        takeDocuments();
        call(rig);
        const QStringList docs = takeDocuments();
        // Compared first, so that the loop cannot index past the expected names.
        QCOMPARE(docs.size(), expected.size());
        for (int i = 0; i < docs.size(); ++i)
            QCOMPARE(docs.at(i).toUtf8(), golden(expected.at(i)));
    }

    void documentEffects()
    {
        Rig rig;
        // The flag is consumed: one change signal, one document.
        QSignalSpy flag(rig.config.get(), &ConfigurationManager::networkSettingsUpdatedChanged);
        // Two changes are expected in all: this one to true, and one back to false by the first
        // send. The second send finds the flag clear and leaves it alone.
        rig.config->set_networkSettingsUpdated(true);
        rig.adapter.sendNetworkSettings();
        rig.adapter.sendNetworkSettings();
        QCOMPARE(flag.count(), 2);
        QCOMPARE(rig.config->get_networkSettingsUpdated(), false);
        // A hold start gives a known pan its batch id.
        rig.adapter.sendHoldStart("1700000300", "Nuggets", "70000001001", 1, "auto");
        // The part after the colon follows the new start time. It was 1699999400 from the Rig.
        QCOMPARE(rig.nfc->viewTagInfo2(T1)->getBatchId(), QString("70000001001:1700000300"));
        // A stop of a pan whose restart was asked for starts it again.
        QSignalSpy starts(rig.nfc, &NFCmanager::startBinTimer);
        // Status 4 together with the restart flag is the state the "restart" command leaves
        // behind, as the first restart row in commands_data shows. The hold stop that follows is
        // what starts the pan again.
        rig.nfc->viewTagInfo2(T1)->setRestartRequested(true);
        rig.nfc->viewTagInfo2(T1)->setHoldStatus(4);
        rig.adapter.sendHoldStop("1700000300", "Nuggets", "70000001001", 1, "manual", 0);
        const NfcTagItem2 *t = rig.nfc->viewTagInfo2(T1);
        QCOMPARE(int(t->getHoldStatus()), 0);
        // The new hold counts from the fixed clock and not from the timestamp in the call:
        // 1700000000500 plus 1200 s is 1700001200500.
        QCOMPARE(t->getExpTime(), 1700000000500LL + 1200 * 1000);
        QCOMPARE(t->getActivationTimeStamp(), 1700000000500LL);
        QCOMPARE(t->getRestartRequested(), false);
        QCOMPARE(starts.count(), 1);
        QCOMPARE(starts.at(0).at(0).value<quint8>(), quint8(1));
        QCOMPARE(starts.at(0).at(1).toInt(), 1200);
        QCOMPARE(starts.at(0).at(2).value<quint64>(), T1);
        // One entry for the whole sequence, so the hold start and the restart together announce a
        // started hold to the cabinet once.
        QCOMPARE(rig.cabinet.calls, QStringList{"holdStarted 1 70000001001 auto"});
        // Customer 1 is the only one with its own brand.
        rig.cabinet.customerId = 1;
        // Clears the documents of the calls above, so that the power-on document is the only one
        // left to look at.
        takeDocuments();
        rig.adapter.sendPowerOn();
        QStringList docs = takeDocuments();
        QCOMPARE(docs.size(), 1);
        const QJsonObject powerOn = QJsonDocument::fromJson(docs.at(0).toUtf8()).object();
        QCOMPARE(powerOn.value("brandId").toString(), QString("HARVENKO-ZPMVRK"));
        // The menu file names this product in three languages, yet the document carries fifteen
        // entries.
        QCOMPARE(powerOn.value("products").toArray().at(1).toObject().value("productName").toObject().size(), 15);
    }

    // The agent's commands: effects and "commandError" answers.
    void commands_data()
    {
        // Each row is one message from the agent. What it changed is listed in the sort order of
        // the state keys, where capitals come first: T1, then calls, then stopped. A row with
        // several changes has to keep that order.
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QStringList>("changes"); // state keys that changed, "key=value"
        QTest::addColumn<QStringList>("answer");  // command, commandTs, batch id, errorDesc; empty: none
        QTest::newRow("not JSON") << "{oops" << QStringList() << QStringList();
        QTest::newRow("an array") << "[1, 2]" << QStringList() << QStringList();
        QTest::newRow("locationUpdate, empty") << R"({"event": "locationUpdate", "value": ""})" << QStringList() << QStringList();
        QTest::newRow("locationUpdate") << R"({"event": "locationUpdate", "value": "5000"})" << QStringList{"store=5000"}
                                        << QStringList();
        // The interval comes under the key "command", not "event". The next row sends the same
        // name as an event and is answered as unknown.
        QTest::newRow("performanceDataIntervalCmd") << R"({"command": "performanceDataIntervalCmd", "value": 60})"
                                                    << QStringList{"interval=60"} << QStringList();
        QTest::newRow("performanceDataIntervalCmd as event")
            << R"({"event": "performanceDataIntervalCmd", "timestamp": 17, "value": 60})" << QStringList()
            << QStringList{"performanceDataIntervalCmd", "17", "", "Unkown IoT Event"};
        // A timestamp sent as text is not converted, so the answer reports 0. The batch id is
        // passed back even though the command means nothing to the adapter.
        QTest::newRow("unknown, string timestamp, batch")
            << R"({"event": "dance", "timestamp": "17", "batch": {"id": "b-9"}})" << QStringList()
            << QStringList{"dance", "0", "b-9", "Unkown IoT Event"};
        QTest::newRow("iotSwVersion") << R"({"event": "iotSwVersion", "value": "iot-3.0"})"
                                      << QStringList{"iotSw=iot-3.0"} << QStringList();
        QTest::newRow("IoTConnectionStatus") << R"({"event": "IoTConnectionStatus", "status": "connected"})"
                                             << QStringList{"connected=1"} << QStringList();
        // Known but without effect: no setting changes and no "commandError" goes back, unlike an
        // unknown event.
        QTest::newRow("firmwareUpdateAvailable") << R"({"event": "firmwareUpdateAvailable"})" << QStringList() << QStringList();
        // The code must be text and one that is listed to give its own numbers. The same -2210 as
        // a JSON number ends up as 8,0,0,0, just like a code that is not listed.
        QTest::newRow("sdkError -2210") << R"({"event": "sdkError", "errorCode": "-2210"})"
                                        << QStringList{"sdk=8,3,7,0"} << QStringList();
        QTest::newRow("sdkError -9999") << R"({"event": "sdkError", "errorCode": "-9999"})"
                                        << QStringList{"sdk=8,4,5,0"} << QStringList();
        QTest::newRow("sdkError as a number") << R"({"event": "sdkError", "errorCode": -2210})"
                                              << QStringList{"sdk=8,0,0,0"} << QStringList();
        QTest::newRow("sdkError not listed") << R"({"event": "sdkError", "errorCode": "-167"})"
                                             << QStringList{"sdk=8,0,0,0"} << QStringList();
        QTest::newRow("networkSettings wifi")
            << R"({"event": "networkSettings", "networkMode": "wifi", "SSID": "Back", "password": "pw-2"})"
            << QStringList{"pass=pw-2", "ssid=Back", "static=0"} << QStringList();
        QTest::newRow("networkSettings ethernet") << R"({"event": "networkSettings", "timestamp": 5, "networkMode": "ethernet"})"
                                                  << QStringList() << QStringList{"networkSettings", "5", "", "Invalid network mode!"};
        // 33 characters, one more than a Wi-Fi network name may have. The settings stay as they
        // were and no answer is sent, whereas a wrong network mode is answered.
        QTest::newRow("networkSettings, SSID too long")
            << R"({"event": "networkSettings", "networkMode": "wifi", "SSID": "123456789012345678901234567890123"})"
            << QStringList() << QStringList();
        // The Rig's cabinet has serial number SN-0042 and UUID c0ffee-01. Each refusal row spoils
        // one or more of the five fields, and the answer gives the first check that failed.
        const QString reset = QStringLiteral(R"({"event": "%1", "timestamp": 1700000111, "panId": "%2",
            "cabinet": {"serialNumber": "%3", "cabinetUuid": "%4"}, "batch": {"id": "%5"}})");
        QTest::newRow("reset, wrong serial") << reset.arg("reset", "70000001001", "SN-9", "c0ffee-01", "70000001001:1699999400")
                                             << QStringList() << QStringList{"reset", "1700000111", "70000001001:1699999400", "Serial number error"};
        // The batch id is wrong here as well, yet the answer names the UUID, so the cabinet is
        // checked before the hold record.
        QTest::newRow("reset, wrong UUID") << reset.arg("reset", "70000001001", "SN-0042", "x", "b")
                                           << QStringList() << QStringList{"reset", "1700000111", "b", "Cabinet UUID error"};
        QTest::newRow("reset, unknown pan") << reset.arg("reset", "abc", "SN-0042", "c0ffee-01", "b-1")
                                            << QStringList() << QStringList{"reset", "1700000111", "b-1", "Hold record not found"};
        // The pan is known, but the batch belongs to another hold. The answer is the same as for
        // an unknown pan, so an old command cannot stop a newer hold.
        QTest::newRow("reset, other batch") << reset.arg("reset", "70000001001", "SN-0042", "c0ffee-01", "b-1")
                                            << QStringList() << QStringList{"reset", "1700000111", "b-1", "Hold record not found"};
        // T1 is recorded for bin 1 but no reader reports it. The pan gets status 4, the current
        // time and the restart flag, the bin's timer is stopped, and the stop is announced with
        // 1700000000, the clock in whole seconds.
        QTest::newRow("restart, pan recorded for its bin, taken out")
            << reset.arg("restart", "70000001001", "SN-0042", "c0ffee-01", "70000001001:1699999400")
            << QStringList{"T1=4,1700000000500,restart", "calls=stopBinTimer 1;stoppedFromOutside 1 IoT agent restart",
                           "stopped=1700000000,Nuggets,70000001001,1,auto,0"}
            << QStringList();
        // Food still in its bin keeps its timer.
        QTest::newRow("restart, pan still read in its bin")
            << reset.arg("restart", "70000001001", "SN-0042", "c0ffee-01", "70000001001:1699999400")
            << QStringList() << QStringList{"restart", "1700000111", "70000001001:1699999400", "Pan still in its bin"};
        // T2 has no bin entry, so no timer is stopped and calls stays empty. Its status was 4
        // already; the changed time is what shows. The restart part stays blank because this is a
        // reset.
        QTest::newRow("reset, pan no longer in its bin")
            << reset.arg("reset", "90000002002", "SN-0042", "c0ffee-01", "nocolon")
            << QStringList{"T2=4,1700000000500,", "stopped=1700000000,Big Pan,90000002002,3,auto,0"} << QStringList();
        // The location has to equal the store number, 4711, before the rest of the list counts.
        QTest::newRow("holdingList, wrong location")
            << R"({"event": "holdingList", "timestamp": 9, "cabinet": {"location": "1", "cabinetUuid": "x"}, "holdInfo": []})"
            << QStringList() << QStringList{"holdingList", "9", "", "Invalid location!"};
        // Right store, but this cabinet's own UUID: its own list coming back. The entry has a far
        // later activation time and would otherwise take T1 away, so T1 staying unchanged is the
        // point.
        QTest::newRow("holdingList, own list")
            << R"({"event": "holdingList", "cabinet": {"location": "4711", "cabinetUuid": "c0ffee-01"},
                  "holdInfo": [{"panId": "70000001001", "activationTS": 1800000000, "bin": 1, "status": 0,
                                "batch": {"expiration": 1800000000}}]})"
            << QStringList() << QStringList();
        // The same message as the "locationUpdate" row, which changes the store number there. The
        // test body turns the backup flag on by this row's name.
        QTest::newRow("backup in progress") << R"({"event": "locationUpdate", "value": "5000"})"
                                            << QStringList() << QStringList();
    }
    void commands()
    {
        QFETCH(QString, doc);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, answer);
        Rig rig;
        // This and the next condition pick rows by name; renaming one of them in commands_data
        // quietly takes its setup away.
        rig.cabinet.backup = QByteArray(QTest::currentDataTag()) == "backup in progress";
        if (QByteArray(QTest::currentDataTag()) == "restart, pan still read in its bin")
            rig.reads.insert(1, T1);
        QStringList sdk, stopped;
        connect(&rig.adapter, &KrtIotAgentAdapter::iotSdkErrorInfo, this,
                [&sdk](int a, int b, int c, int d) { sdk << QStringLiteral("%1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d); });
        connect(&rig.cabinet, &FakeCabinet::event_holdStopped, this,
                [&stopped](QString ts, QString name, QString pan, int bin, QString method, int left) {
                    stopped << QStringLiteral("%1,%2,%3,%4,%5,%6").arg(ts, name, pan).arg(bin).arg(method).arg(left);
                });
        // Puts a pan into one comparable string: status, activation time in milliseconds, and
        // "restart" if one was asked for. A pan that has left the registry reads "gone".
        auto tag = [&rig](quint64 uid) {
            const NfcTagItem2 *t = rig.nfc->viewTagInfo2(uid);
            return t ? QStringLiteral("%1,%2,%3").arg(t->getHoldStatus()).arg(t->getActivationTimeStamp())
                           .arg(t->getRestartRequested() ? "restart" : "")
                     : QStringLiteral("gone");
        };
        // Everything a command is allowed to touch, as text. It is taken before and after the
        // command and compared key by key, so a side effect on any of these shows even if the row
        // does not mention it.
        auto state = [&]() {
            return QMap<QString, QString>{{"store", rig.config->get_storeNumber()},
                                          {"interval", QString::number(rig.config->get_performanceDataInterval())},
                                          {"iotSw", rig.config->get_iotSoftwareVersion()},
                                          {"connected", QString::number(rig.config->get_iotConnected())},
                                          {"ssid", rig.config->get_wifiSSID()},
                                          {"pass", rig.config->get_wifiPassword()},
                                          {"static", QString::number(rig.config->get_staticIPEnabled())},
                                          {"T1", tag(T1)},
                                          {"T2", tag(T2)},
                                          {"calls", rig.cabinet.calls.join(';')},
                                          {"sdk", sdk.join(';')},
                                          {"stopped", stopped.join(';')}};
        };
        const auto before = state();
        // Clears what came before the command, so that a later document can only be its answer.
        takeDocuments();
        KrtTest::LogCapture log;
        rig.adapter.handleReceivedIoTInfo(doc);
        log.stop();
        QCOMPARE(log.lines().filter("pw-2"), QStringList()); // a pass phrase is never logged
        // The message is still logged, with the pass phrase blanked. Without this check a log that
        // dropped the whole message would pass as well.
        if (doc.contains("pw-2"))
            QVERIFY(log.lines().join('\n').contains("\"password\": \"\""));
        const QStringList docs = takeDocuments();
        const auto after = state();
        // QMap walks its keys in sorted order, which gives the list the fixed order the rows are
        // written in.
        QStringList changed;
        for (auto it = after.begin(); it != after.end(); ++it)
            if (before.value(it.key()) != it.value())
                changed << it.key() + QLatin1Char('=') + it.value();
        QCOMPARE(changed, changes);
        if (answer.isEmpty()) {
            QCOMPARE(docs, QStringList());
            return;
        }
        QCOMPARE(docs.size(), 1);
        const QJsonObject o = QJsonDocument::fromJson(docs.at(0).toUtf8()).object();
        QCOMPARE(o.value("event").toString(), QString("commandError"));
        QCOMPARE(o.value("timestamp").toString(), QString("1700000000"));
        // commandTs is read through a variant, so a number and a number in text form both count.
        // The timestamp above is the adapter's own clock in seconds, while this one repeats the
        // command's.
        QCOMPARE(QStringList({o.value("command").toString(), QString::number(o.value("commandTs").toVariant().toLongLong()),
                              o.value("batch").toObject().value("id").toString(), o.value("errorDesc").toString()}),
                 answer);
    }

    // Another cabinet's list through the agent: stored, checked, and a pan
    // it took more than 500 ms after this cabinet leaves this one.
    void holdingListCommand_data()
    {
        // How much later than this cabinet the other one activated the pan. 500 ms still counts as
        // the same moment; the pan leaves only beyond that.
        QTest::addColumn<qint64>("laterMs");
        QTest::addColumn<bool>("stays");
        QTest::newRow("400 ms later") << qint64(400) << true;
        QTest::newRow("500 ms later") << qint64(500) << true;
        QTest::newRow("1000 ms later") << qint64(1000) << false;
    }
    void holdingListCommand()
    {
        QFETCH(qint64, laterMs);
        QFETCH(bool, stays);
        Rig rig;
        // On whole seconds, as the list carries seconds.
        rig.nfc->viewTagInfo2(T1)->setActivationTimeStamp(1699999400000LL - laterMs);
        // Connected before the list is handled, since the signal comes while the pan is being
        // given up.
        QSignalSpy stops(rig.nfc, &NFCmanager::stopBinTimer);
        QJsonArray items;
        // The one acceptable entry. Its times are in seconds and are stored in milliseconds, so
        // 1700000600 becomes 1700000600000. The checksum is above the largest signed int and has
        // to survive as an unsigned value.
        items.append(QJsonObject{{"panId", "70000001001"}, {"status", 0}, {"bin", 5}, {"inCabinet", true},
                                 {"crc32", 4000000000.0}, {"activationTS", 1699999400},
                                 {"batch", QJsonObject{{"id", "70000001001:1699999400"}, {"expiration", 1700000600}}}});
        // "bad" is itself a valid hex number. What this entry lacks compared with the good one is
        // the batch with its expiration.
        items.append(QJsonObject{{"panId", "bad"}, {"status", 0}, {"bin", 1}, {"activationTS", 1}});
        // Bin numbers start at 0, so with twenty bins 19 is the last and 20 is just outside.
        items.append(QJsonObject{{"panId", "123"}, {"status", 0}, {"bin", 20}, {"activationTS", 1},
                                 {"batch", QJsonObject{{"expiration", 1}}}});
        // 300 does not fit into a byte; cut down, it would turn into 44.
        items.append(QJsonObject{{"panId", "124"}, {"status", 300}, {"bin", 1}, {"activationTS", 1},
                                 {"batch", QJsonObject{{"expiration", 1}}}});
        // Far beyond what a 64-bit integer can hold, so it must be refused before it is converted.
        items.append(QJsonObject{{"panId", "125"}, {"status", 0}, {"bin", 1}, {"activationTS", 1e300},
                                 {"batch", QJsonObject{{"expiration", 1}}}});
        // The store is ours but the UUID is not, which makes this a neighbour's list.
        const QJsonObject doc{{"event", "holdingList"},
                              {"cabinet", QJsonObject{{"location", "4711"}, {"cabinetUuid", "other"}}},
                              {"holdInfo", items}};
        KrtTest::LogCapture log;
        rig.adapter.handleReceivedIoTInfo(QString::fromUtf8(QJsonDocument(doc).toJson()));
        QCOMPARE(rig.nfc->peerListCount(), 1);
        const NfcTagItem2 *peer = rig.nfc->getTagFromOthers(T1);
        QVERIFY(peer);
        QCOMPARE(int(peer->getPosition()), 5);
        QCOMPARE(peer->getSeenInCabinet(), true);
        QCOMPARE(peer->getCrc32(), 4000000000u);
        QCOMPARE(peer->getExpTime(), 1700000600000LL);
        QCOMPARE(peer->getActivationTimeStamp(), 1699999400000LL);
        QVERIFY(!rig.nfc->getTagFromOthers(0x123) && !rig.nfc->getTagFromOthers(0x124) && !rig.nfc->getTagFromOthers(0x125));
        QCOMPARE(log.lines().filter("4 of 5 entries refused").size(), 1);
        // The own copy of the pan goes only in the 1000 ms row, and then its bin timer is stopped
        // exactly once.
        QCOMPARE(rig.nfc->doWeOwnThisTag2(T1), stays);
        QCOMPARE(stops.count(), stays ? 0 : 1);
        // A second list from the same cabinet replaces the first.
        rig.adapter.handleReceivedIoTInfo(QString::fromUtf8(QJsonDocument(QJsonObject{
            {"event", "holdingList"}, {"cabinet", QJsonObject{{"location", "4711"}, {"cabinetUuid", "other"}}},
            {"holdInfo", QJsonArray()}}).toJson()));
        // Lists are kept per cabinet, so the count stays at one and the empty list takes the pan
        // away with it. Adding to the old list would have left a pan there that the other cabinet
        // no longer has.
        QCOMPARE(rig.nfc->peerListCount(), 1);
        QVERIFY(!rig.nfc->getTagFromOthers(T1));
    }

    void holdingListCapped()
    {
        Rig rig;
        QJsonArray items;
        // Ten entries too many, each valid by itself, with ids counting up from 0x1001. The ones
        // that come first are kept, so the last one stored is 0x1000 + MaxHoldInfo.
        for (int i = 1; i <= KrtIotAgentAdapter::MaxHoldInfo + 10; ++i)
            items.append(QJsonObject{{"panId", QString::number(0x1000 + i, 16)}, {"status", 0}, {"bin", 1},
                                     {"activationTS", 1}, {"batch", QJsonObject{{"expiration", 1}}}});
        KrtTest::LogCapture log;
        rig.adapter.handleHoldingListCommand(QJsonObject{
            {"cabinet", QJsonObject{{"location", "4711"}, {"cabinetUuid", "other"}}}, {"holdInfo", items}});
        QVERIFY(rig.nfc->getTagFromOthers(0x1000 + KrtIotAgentAdapter::MaxHoldInfo));
        QVERIFY(!rig.nfc->getTagFromOthers(0x1000 + KrtIotAgentAdapter::MaxHoldInfo + 1));
        // 266 is MaxHoldInfo plus ten, so a new limit needs a new text here.
        QCOMPARE(log.lines().filter("10 of 266 entries refused").size(), 1);
    }

    // Menu packages: real unzip; a hostile package is refused and nothing is
    // written outside the package's temporary folder.
    void menuPackage_data()
    {
        // kind tells the Python script which package to build. why is a part of the reason the
        // adapter has to give; the empty text of the good row is contained in any reason and so
        // checks nothing.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("unpacked");
        QTest::addColumn<QString>("why");
        QTest::newRow("good") << "good" << true << "";
        QTest::newRow("symbolic link") << "link" << false << "is not a plain file or folder";
        QTest::newRow("write through a link") << "linkwrite" << false << "unzip:";
        QTest::newRow("../ entry") << "dotdot" << false << "leaves its folder";
        QTest::newRow("absolute path") << "absolute" << false << "absolute name";
        // 1073741824 is 1024 cubed. The reason names the unpacked size, which a small zip file
        // does not show by its own length.
        QTest::newRow("1 GB bomb") << "bomb" << false << "1073741824 bytes unpacked";
    }
    void menuPackage()
    {
        QFETCH(QString, kind);
        QFETCH(bool, unpacked);
        QFETCH(QString, why);
        Rig rig;
        QTemporaryDir outside; // where the hostile entries aim
        const QString updates = rig.root.path("/home/brantov/updates");
        QVERIFY(QDir().mkpath(updates + "/menu"));
        // An older file in the menu folder. It has to survive a refused package and an accepted
        // one alike, as unpacking adds to the folder and does not replace it.
        QVERIFY(rig.root.write("/home/brantov/updates/menu/old.json", "old\n"));
        // The absolute name points straight at a file; the link rows get a path to aim their link
        // at. Both lie in the outside folder, which must still be empty at the end.
        const QString target = kind == "absolute" ? outside.filePath("abs.txt") : outside.filePath("aim");
        QProcess py;
        py.start("/usr/bin/python3", {QStringLiteral(KRT_IOT_MAKEZIP), updates + "/pkg.zip", kind, target});
        // Five minutes, as the script also has to write the gigabyte package.
        QVERIFY(py.waitForFinished(300000));
        QCOMPARE(py.exitCode(), 0);
        QSignalSpy done(&rig.adapter, &KrtIotAgentAdapter::menuPackageDone);
        rig.adapter.handleReceivedIoTInfo(R"({"event": "UpdateAvailable"})");
        // The work is done on another thread; wait runs the event loop until the signal is
        // delivered here.
        QVERIFY(done.wait(120000));
        QCOMPARE(done.at(0).at(0).toString(), QString("pkg.zip"));
        QCOMPARE(done.at(0).at(1).toBool(), unpacked);
        QVERIFY2(done.at(0).at(2).toString().contains(why), qPrintable(done.at(0).at(2).toString()));
        // The result may be announced before the last file job is done, so the queue is emptied
        // before the disk is looked at.
        QVERIFY(KrtTest::drainFileThread());
        // Whatever happened: the zip and the temporary folder are gone.
        QStringList tree;
        // Hidden and System are needed to see dot files and links that lead nowhere, which a plain
        // listing leaves out.
        QDirIterator it(rig.root.root(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            if (p.startsWith(updates + "/"))
                tree << p.mid(updates.size() + 1);
        }
        // The iterator gives no fixed order.
        tree.sort();
        const QStringList expected = unpacked ? QStringList{"menu", "menu/menu.json", "menu/old.json", "menu/pictures",
                                                            "menu/pictures/nuggets.png"}
                                              : QStringList{"menu", "menu/old.json"};
        QCOMPARE(tree, expected);
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList());
        // Where "../escape.txt" would land one and two folders above the updates folder.
        QVERIFY(!QFile::exists(rig.root.path("/home/brantov/escape.txt")));
        QVERIFY(!QFile::exists(rig.root.path("/home/escape.txt")));
        if (unpacked)
            QCOMPARE(rig.root.read("/home/brantov/updates/menu/menu.json"), QByteArray("{\"menuVersion\": 7}\n"));
    }

    // The first zip in name order, letter case ignored; the next waits.
    void menuPackageOrder()
    {
        Rig rig;
        const QString updates = rig.root.path("/home/brantov/updates");
        QVERIFY(QDir().mkpath(updates));
        // b is made first, so taking the oldest package instead of the first by name would show.
        // Its capital ending checks that letter case does not matter.
        for (const char *name : {"b.ZIP", "a.zip"}) {
            QProcess py;
            py.start("/usr/bin/python3", {QStringLiteral(KRT_IOT_MAKEZIP), updates + "/" + name, "good"});
            QVERIFY(py.waitForFinished(60000));
        }
        // Its name would sort ahead of a.zip, and its content is no zip at all. Being left where
        // it is proves that hidden files are passed over.
        QVERIFY(rig.root.write("/home/brantov/updates/.hidden.zip", "x"));
        QSignalSpy done(&rig.adapter, &KrtIotAgentAdapter::menuPackageDone);
        rig.adapter.handleReceivedIoTInfo(R"({"event": "UpdateAvailable"})");
        rig.adapter.handleReceivedIoTInfo(R"({"event": "UpdateAvailable"})"); // one at a time
        QVERIFY(done.wait(60000));
        QCOMPARE(done.at(0).at(0).toString(), QString("a.zip"));
        // The second message came while the first package was being handled and was not queued:
        // b.ZIP is still waiting and needs a message of its own.
        QVERIFY(!QFile::exists(updates + "/a.zip") && QFile::exists(updates + "/b.ZIP"));
        rig.adapter.handleReceivedIoTInfo(R"({"event": "UpdateAvailable"})");
        QVERIFY(done.wait(60000));
        QCOMPARE(done.count(), 2);
        QCOMPARE(done.at(1).at(0).toString(), QString("b.ZIP"));
        QCOMPARE(done.at(1).at(1).toBool(), true);
        QVERIFY(QFile::exists(updates + "/.hidden.zip"));
    }

    // Only root may send on the interface; a listener of the signal (as the
    // agent is) receives root's and never another user's. (A bus monitor
    // sees every message before the policy, so a plain listener judges.)
    void policyRefusesOtherSenders()
    {
        // A connection of its own, so that the signals come to it through the bus and its policy
        // as they would to any other client.
        QDBusConnection listener = QDBusConnection::connectToBus(m_address, QStringLiteral("listener"));
        QVERIFY(listener.isConnected());
        // An empty service name accepts any sender, so it is left to the policy alone to keep the
        // forged signal away.
        QVERIFY(listener.connect(QString(), KrtIotProxy::path(), KrtIotProxy::interface(), KrtIotProxy::member(), this,
                                 SLOT(listened(QString))));
        m_listened.clear();
        // The listener's match rule is in place once it hears root.
        QTRY_VERIFY_WITH_TIMEOUT((KrtIotProxy::writeDbusMessage(KrtIotProxy::path(), KrtIotProxy::interface(),
                                                                KrtIotProxy::member(), QStringLiteral("hello")),
                                  m_listened.contains(QStringLiteral("hello"))),
                                 30000);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_address);
        QProcess p;
        p.setProcessEnvironment(env);
        // Sends as the unprivileged user 65534. Switching users this way takes root, so the test
        // has to run as root.
        p.start("setpriv", {"--reuid=65534", "--regid=65534", "--clear-groups", "dbus-send", "--system",
                            "--type=signal", "/iotproxy", "org.brantov.IoTProxy.iotproxy", "string:forged"});
        QVERIFY(p.waitForFinished(30000));
        const QByteArray err = p.readAllStandardError();
        // A sender that never reached the bus would make the check below pass without trying the
        // policy. The folder permissions set in initTestCase are what let this user in.
        QVERIFY2(!err.contains("Failed to open connection"), err.constData()); // it did reach the bus
        QProcess q;
        q.setProcessEnvironment(env);
        // The same command without the change of user. It starts after the forged sender has
        // ended, so once "genuine" has been heard the forged one would have been heard too.
        q.start("dbus-send", {"--system", "--type=signal", "/iotproxy", "org.brantov.IoTProxy.iotproxy", "string:genuine"});
        QVERIFY(q.waitForFinished(30000));
        QTRY_VERIFY_WITH_TIMEOUT(m_listened.contains(QStringLiteral("genuine")), 30000);
        QVERIFY(!m_listened.contains(QStringLiteral("forged")));
        // The named connection outlives this function unless it is dropped, and would go on
        // delivering to the slot.
        listener.disconnect(QString(), KrtIotProxy::path(), KrtIotProxy::interface(), KrtIotProxy::member(), this,
                            SLOT(listened(QString)));
        QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
    }

public slots: // not a test function
    // Qt Test runs the private slots as tests, so this one is public. It also has to stay a slot,
    // because the bus connection finds it by its signature.
    void listened(const QString &doc) { m_listened << doc; }

private:
    QStringList m_listened;
};

// Supplies an application object without a GUI, which the signals, timers and process waits need,
// so no display is required.
QTEST_GUILESS_MAIN(TstIotAgent)
#include "tst_iotagent.moc"
