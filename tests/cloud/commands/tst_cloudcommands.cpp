// Cloud commands as the cloud agent sends them: `veskCmd` documents from a
// test agent on a private bus daemon, answered (or not) at the agent, with
// their effects on the real settings store, the identity files and the
// update files.
#include "configurationmanager.h"
#include "filethread.h"
#include "krtdbusadapter.h"
#include "krtpaths.h"
#include "krtvesk.h"
#include "krtveskcabinetsource.h"
#include "testsupport.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// Messages in both directions use this object path and interface: sendCmd() and the burst test
// send `veskCmd` on them, and the agent subscribes to `veskEvent` on them.
const QString Path = QString::fromLatin1(KrtDbusAdapter::ObjectPath);
const QString Iface = QString::fromLatin1(KrtDbusAdapter::InterfaceName);
const qint64 Now = 1700000000700LL; // rounds up, cuts down

CabinetProfile configured()
{
    CabinetProfile c;
    c.isConfigured = true;
    return c;
}

// Text that is not a JSON object yields an empty object, so a lookup on it finds nothing and a
// comparison with a real value simply fails.
QJsonObject parse(const QByteArray &text) { return QJsonDocument::fromJson(text).object(); }
} // namespace

// The agent's end: every veskEvent in arrival order.
class Agent : public QObject
{
    Q_OBJECT
public:
    // Grows for the whole run and is not cleared between tests. A test therefore has to note the
    // size before it sends and look only at entries from that index on.
    QStringList docs;
public slots:
    void onVeskEvent(const QString &doc) { docs << doc; }
};

// One bus daemon and three connections to it (app, agent, intruder) last for the whole run, while
// settings, bridge, root directory, tools and clock are built anew for each test row. A test calls
// startCabinet(), usually sends through exchange(), and then compares the replies, the properties
// of m_config and the files under m_root.
class TstCloudCommands : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    QString m_address;
    QTemporaryDir m_home;
    QObject m_app;
    QObject m_cabinet;
    QObject m_errors;
    KrtDbusAdapter *m_adapter = nullptr;
    // QDBusConnection has no default constructor, so the three connections begin with a
    // placeholder name. initTestCase() assigns the real ones once the daemon has printed its
    // address.
    QDBusConnection m_appBus{QString()};
    QDBusConnection m_agentBus{QString()};
    QDBusConnection m_intruderBus{QString()};
    Agent m_agent;
    // Counts over the whole run, so no two sentinels share a token and a late answer to an earlier
    // one cannot end a later exchange.
    int m_sentinels = 0;

    // The order of these members matters at destruction, which runs from the last to the first:
    // m_vesk goes before the m_config its source points to, and the temporary root goes last.
    // cleanup() follows the same order explicitly.
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<KrtTest::ClockScope> m_clock;
    std::unique_ptr<ConfigurationManager> m_config;
    std::unique_ptr<KrtVesk> m_vesk;

    // The daemon handles the messages of one connection in order, so its reply to this blocking
    // call shows that it has already processed whatever the connection sent before, be it a signal
    // or a match rule.
    static bool roundTrip(QDBusConnection bus)
    {
        const QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
        return bus.call(ping).type() == QDBusMessage::ReplyMessage;
    }

    // A true result means the daemon has taken the signal and passed it on. It does not mean the
    // bridge has handled it; that needs the event loop, which the blocking call does not run for
    // the receiver.
    static bool sendCmd(QDBusConnection from, const QString &doc)
    {
        QDBusMessage sig = QDBusMessage::createSignal(Path, Iface, QStringLiteral("veskCmd"));
        sig << doc;
        return from.send(sig) && roundTrip(from);
    }

    // Every file job, its answer and what that answer queued have run.
    static void settle()
    {
        // A drained job may post its answer to this thread, and handling that answer may queue
        // another job. One pass would stop after the first link of such a chain, hence the
        // repeats.
        for (int i = 0; i < 3; ++i) {
            KrtTest::drainFileThread();
            QCoreApplication::processEvents();
        }
    }

    // Sends `doc` from the agent; returns the documents that came back
    // before the reply to a sentinel sent after it.
    QStringList exchange(const QString &doc, bool object)
    {
        // The spy has to exist before the command is sent, or an emission could be missed. The
        // wait below is skipped for callers that pass `object` as false, whose text may never
        // reach the point where this signal is emitted.
        QSignalSpy handled(m_vesk.get(), &KrtVesk::cloudCommandReceived);
        // A problem on the way is returned as a one-entry list holding a description instead of a
        // document, so a caller that expects no replies fails on it.
        const int before = m_agent.docs.size();
        if (!sendCmd(m_agentBus, doc))
            return {QStringLiteral("send failed")};
        if (object && !handled.wait(10000))
            return {QStringLiteral("not handled")};
        // Replies that depend on file jobs have to be out before the sentinel is sent. Otherwise
        // they could arrive behind its answer and be left out of the result.
        settle();
        // An interval that is no number: answered, nothing changed.
        const QString token = QStringLiteral("sentinel-%1").arg(++m_sentinels);
        if (!sendCmd(m_agentBus, QStringLiteral("{\"event\": \"command\", \"command\": "
                                                "\"updatePerformanceDataInterval\", \"commandValue\": \"%1\"}")
                                     .arg(token)))
            return {QStringLiteral("send failed")};
        int at = -1;
        // Searches only the documents that arrived since the start of this exchange and keeps the
        // index of the match in `at`, which the return statement uses as the end of the range.
        const auto sentinelSeen = [&] {
            for (int i = before; i < m_agent.docs.size(); ++i) {
                if (parse(m_agent.docs.at(i).toUtf8()).value(QStringLiteral("commandValue")) == token) {
                    at = i;
                    return true;
                }
            }
            return false;
        };
        if (!QTest::qWaitFor(sentinelSeen, 10000))
            return {QStringLiteral("no sentinel reply")};
        // With before = 5 and the sentinel's answer at 7, this returns documents 5 and 6. If the
        // answer is at 5 the list is empty, which is how "no reply" is recognised without waiting
        // for a timeout.
        return m_agent.docs.mid(before, at - before);
    }

    // Identity and time as every commandStatus, pingResponse and updateStatus carries them.
    static QJsonObject completed(QJsonObject reply, bool vesk)
    {
        // An expected document that brings its own timestamp is taken as complete and left
        // untouched, so a fixture can spell out all the identity members itself.
        if (reply.contains(QStringLiteral("timestamp")))
            return reply;
        // 1700000000700 ms rounds to 1700000001 s. The ZOR_VESK route carries it as a JSON number,
        // the other routes as a string, and the later text comparison notices the difference.
        reply.insert(QStringLiteral("timestamp"), vesk ? QJsonValue(qint64(1700000001)) : QJsonValue("1700000001"));
        reply.insert(QStringLiteral("modelNumber"), QStringLiteral("LFB-20"));
        reply.insert(QStringLiteral("serialNumber"), QStringLiteral("SN123"));
        reply.insert(QStringLiteral("location"), QStringLiteral("4711"));
        return reply;
    }

    // The bridge of a freshly started cabinet, subscribed on the app's bus.
    void startCabinet(const QString &route)
    {
        // The setters run before the signals are connected further down, so these starting values
        // do not reach the bridge as changes. Moving the connects up would let set_storeNumber()
        // trigger a store number event in every test.
        m_config = std::make_unique<ConfigurationManager>(nullptr, true, 0, configured());
        m_config->set_iotType(route);
        m_config->set_modelNumber(QStringLiteral("LFB-20"));
        m_config->set_serialNumber(QStringLiteral("SN123"));
        m_config->set_storeNumber(QStringLiteral("4711"));
        m_config->set_uuidNumber(QStringLiteral("uuid-1"));
        m_config->set_macAddress(QStringLiteral("00:11:22:33:44:55"));
        m_config->set_iotSdkVersion(QStringLiteral("1.9"));
        m_config->set_iotSoftwareVersion(QStringLiteral("3.0"));
        m_config->set_ioBoardFirmwareVersion0(QStringLiteral("2.1"));
        m_config->set_readerFirmwareVersion1(QStringLiteral("1.4"));
        m_config->set_importedMenu(QStringLiteral("Breakfast.json"));
        m_config->set_firmwareVersion(ConfigurationManager::softwarePartNumber());
        m_config->set_wifiSSID(QString());
        m_config->set_wifiPassword(QString());
        m_vesk = std::make_unique<KrtVesk>(&m_cabinet);
        // The bridge takes ownership of the source, but the source only gets a raw pointer to the
        // settings. m_config must therefore outlive m_vesk, also when a test starts the cabinet a
        // second time.
        m_vesk->adoptSource(std::make_unique<KrtVeskCabinetSource>(&m_cabinet, m_config.get(), nullptr, nullptr,
                                                                   nullptr, nullptr, &m_errors));
        // As the cabinet wires them on the primary display.
        connect(m_vesk.get(), &KrtVesk::sendVeskInfo, m_adapter, &KrtDbusAdapter::veskEvent, Qt::QueuedConnection);
        // Queued, like the other two connections: the receiving slot runs only when the event loop
        // turns, so an effect is not visible right after the emitting call.
        connect(m_config.get(), &ConfigurationManager::notifyFirmwareUpdateDone, m_vesk.get(),
                &KrtVesk::handle_event_firmwareUpdated, Qt::QueuedConnection);
        connect(m_config.get(), &ConfigurationManager::storeNumberChanged, m_vesk.get(),
                &KrtVesk::handle_event_restaurantNumberUpdated, Qt::QueuedConnection);
        QVERIFY(m_vesk->subscribeCloudCommands(m_appBus));
        QVERIFY(roundTrip(m_appBus)); // the match rule is in place
    }

    QStringList rootListing() const
    {
        // One entry per path with the content in hex, so a file holding "abc" ends in ":616263".
        // Directories cannot be opened for reading and get an empty content, yet a new or removed
        // one still changes the list.
        QStringList files;
        QDirIterator it(m_root->root(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            files << p + QLatin1Char(':') + (f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex()) : QString());
        }
        // QDirIterator promises no order, so two listings can be compared only after sorting.
        files.sort();
        return files;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Has to be set before cloudBridgeBusName() is asked for below, and it keeps the user's
        // own configuration out of the run.
        qputenv("XDG_CONFIG_HOME", m_home.path().toLocal8Bit()); // the agent's bus name: the default
        // `--nofork` keeps the daemon a direct child, so that cleanupTestCase() can end it through
        // m_daemon. `--print-address` is the way its otherwise unknown address gets here.
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                                       QStringLiteral("--nofork")});
        QVERIFY(m_daemon.waitForStarted(10000));
        // The address may arrive in pieces, so this waits for a whole line. On a timeout QVERIFY
        // leaves the function, which also ends the loop.
        while (!m_daemon.canReadLine())
            QVERIFY(m_daemon.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());

        m_appBus = QDBusConnection::connectToBus(m_address, QStringLiteral("app"));
        m_adapter = new KrtDbusAdapter(&m_app, &m_cabinet);
        QVERIFY(KrtDbusAdapter::publish(m_appBus, &m_app));

        m_agentBus = QDBusConnection::connectToBus(m_address, QStringLiteral("agent"));
        // Owning this name is what makes the connection the cloud agent; the intruder connection
        // below sends the same signals without it.
        QVERIFY(m_agentBus.registerService(KrtVesk::cloudBridgeBusName()));
        // The empty service name accepts `veskEvent` from any sender on this private bus, so the
        // app connection needs no well-known name for the agent to hear it.
        QVERIFY(m_agentBus.connect(QString(), Path, Iface, QStringLiteral("veskEvent"), &m_agent,
                                   SLOT(onVeskEvent(QString))));
        QVERIFY(roundTrip(m_agentBus));
        m_intruderBus = QDBusConnection::connectToBus(m_address, QStringLiteral("intruder"));
        QVERIFY(m_intruderBus.isConnected());

        // These are plain QObjects, so setProperty() creates dynamic properties, and code that
        // reads them by name finds them without the real cabinet or error list classes.
        m_cabinet.setProperty("customerId", 3);
        m_errors.setProperty("errorsLogListCount", 4);
    }

    void cleanupTestCase()
    {
        // Waiting after the kill reaps the child; a QProcess destroyed while its process still
        // runs prints a warning and blocks.
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void init()
    {
        // Runs before each data row, so no file, recorded tool call or clock change carries over
        // from one row to the next.
        m_root = std::make_unique<KrtTest::TempRoot>();
        m_tools = std::make_unique<KrtTest::ToolDir>();
        // These commands are replaced by recorded ones: the tests count the `sync` calls and read
        // the arguments of `ifdown`, and the host's network is left alone.
        for (const char *t : {"sync", "ifdown", "ifup", "ifconfig", "wpa_cli"})
            m_tools->addTool(QString::fromLatin1(t));
        m_clock = std::make_unique<KrtTest::ClockScope>(Now);
    }

    void cleanup()
    {
        // The bridge goes first because its source points into m_config. settle() then lets
        // outstanding file jobs finish while the settings, the tools and the temporary root still
        // exist; those are released only afterwards.
        m_vesk.reset();
        settle();
        m_config.reset();
        m_clock.reset();
        m_tools.reset();
        m_root.reset();
    }

    // The fixture table: a document in, replies and effects out.
    void commands_data()
    {
        QTest::addColumn<QJsonObject>("row");
        QFile f(QStringLiteral(KRT_FIXTURE_DIR "/commands.json"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QJsonArray rows = QJsonDocument::fromJson(f.readAll()).array();
        // A fixture file that is empty or does not parse gives an empty array, and the test would
        // have no rows to run. The lower bound turns that into a failure.
        QVERIFY(rows.size() > 50);
        for (const QJsonValue &r : rows)
            QTest::newRow(qPrintable(r.toObject().value(QStringLiteral("name")).toString())) << r.toObject();
    }
    void commands()
    {
        QFETCH(QJsonObject, row);
        // A row without a "route" runs as ZOR_VESK, which also decides the timestamp type its
        // expected replies are completed with.
        const QString route = row.value(QStringLiteral("route")).toString(QStringLiteral("ZOR_VESK"));
        startCabinet(route);
        const QJsonObject given = row.value(QStringLiteral("given")).toObject();
        const QJsonObject givenSettings = given.value(QStringLiteral("settings")).toObject();
        // setProperty() returns false for a name the class does not declare, so a misspelled
        // setting in the fixture fails here instead of becoming an unused dynamic property.
        for (auto it = givenSettings.begin(); it != givenSettings.end(); ++it)
            QVERIFY(m_config->setProperty(qPrintable(it.key()), it.value().toVariant()));
        for (const QJsonValue &d : given.value(QStringLiteral("dirs")).toArray())
            QVERIFY(QDir().mkpath(m_root->path(d.toString())));
        const QJsonObject givenFiles = given.value(QStringLiteral("files")).toObject();
        for (auto it = givenFiles.begin(); it != givenFiles.end(); ++it) {
            QByteArray content = it.value().toString().toUtf8();
            // A content that starts with '@' names another fixture file: "@x.txt" loads x.txt from
            // the fixture folder. Anything else is written as it stands.
            if (content.startsWith('@')) {
                QFile fixture(QStringLiteral(KRT_FIXTURE_DIR "/") + QString::fromUtf8(content.mid(1)));
                QVERIFY(fixture.open(QIODevice::ReadOnly));
                content = fixture.readAll();
            }
            QVERIFY(m_root->write(it.key(), content));
        }
        // The spies and the sync count begin after the given state is in place, so emissions and
        // calls made while preparing the row are not counted as effects of the command.
        QSignalSpy reconfigures(m_config.get(), &ConfigurationManager::requestReconfigureNetworkDevices);
        QSignalSpy sdkErrors(m_vesk.get(), &KrtVesk::veskSdkErrorInfo);
        const int syncsBefore = m_tools->calls(QStringLiteral("sync")).size();

        // A row with "text" sends that string verbatim, which allows input that is no JSON object
        // at all. In that case exchange() is told not to wait for cloudCommandReceived; the
        // sentinel alone marks the end.
        const bool raw = row.contains(QStringLiteral("text"));
        const QString doc = raw ? row.value(QStringLiteral("text")).toString()
                                : QString::fromUtf8(QJsonDocument(row.value(QStringLiteral("send")).toObject()).toJson());
        KrtTest::LogCapture log;
        const QStringList replies = exchange(doc, !raw);
        log.stop();

        const QJsonArray expected = row.value(QStringLiteral("replies")).toArray();
        // A row without "replies" yields an empty array here and so asserts that nothing was
        // answered. The same holds for "sdkErrors" below, whereas "reconfigures", "syncs" and
        // "log" are checked only if the row names them.
        QCOMPARE(replies.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const QJsonObject want = completed(expected.at(i).toObject(), route == QLatin1String("ZOR_VESK"));
            QCOMPARE(replies.at(i), KrtTest::boardPartNumbers(KrtVesk::serialise(want))); // members, types and the sorted indented form
        }
        const QJsonObject settings = row.value(QStringLiteral("settings")).toObject();
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            const QVariant have = m_config->property(qPrintable(it.key()));
            // An unknown property gives an invalid QVariant, which converts to 0, false or an
            // empty string and could match the fixture by chance. The validity check rules that
            // out.
            QVERIFY2(have.isValid(), qPrintable(it.key()));
            if (it.value().isBool())
                QCOMPARE(have.toBool(), it.value().toBool());
            else if (it.value().isDouble())
                QCOMPARE(have.toDouble(), it.value().toDouble());
            else
                QCOMPARE(have.toString(), it.value().toString());
        }
        const QJsonObject files = row.value(QStringLiteral("files")).toObject();
        for (auto it = files.begin(); it != files.end(); ++it) {
            // JSON null in "files" means the path must not exist, which is different from an empty
            // string, where the read content must be empty.
            if (it.value().isNull())
                QVERIFY2(!QFile::exists(m_root->path(it.key())), qPrintable(it.key()));
            else
                QCOMPARE(QString::fromUtf8(m_root->read(it.key())), it.value().toString());
        }
        const QString configText = QString::fromUtf8(m_root->read(QStringLiteral("/root/config.txt")));
        // Whole lines are compared, so an expected "a=1" is not satisfied by a line "a=10".
        for (const QJsonValue &line : row.value(QStringLiteral("configLines")).toArray())
            QVERIFY2(configText.split(QLatin1Char('\n')).contains(line.toString()), qPrintable(line.toString()));
        if (row.contains(QStringLiteral("reconfigures"))) {
            // The new board asks its NetworkManager side; the older board
            // takes wlan0 down itself (settings applied or Wi-Fi restarted).
            const int want = row.value(QStringLiteral("reconfigures")).toInt();
            if (KRT_BOARD_OLDER) {
                QCOMPARE(reconfigures.size(), 0);
                // Only calls whose complete argument list is just "wlan0" count. The count is
                // polled because the tool runs as a separate process and may record its call after
                // the exchange has ended.
                QTRY_COMPARE(m_tools->argv(QStringLiteral("ifdown")).count(QStringList{QStringLiteral("wlan0")}), want);
            } else {
                QCOMPARE(reconfigures.size(), want);
            }
        }
        const QJsonArray errors = row.value(QStringLiteral("sdkErrors")).toArray();
        QCOMPARE(sdkErrors.size(), errors.size());
        for (int i = 0; i < errors.size(); ++i) {
            // Each emission carries four integers, and the fixture lists them in the same order as
            // the signal's arguments.
            for (int k = 0; k < 4; ++k)
                QCOMPARE(sdkErrors.at(i).at(k).toInt(), errors.at(i).toArray().at(k).toInt());
        }
        if (row.contains(QStringLiteral("syncs")))
            QCOMPARE(m_tools->calls(QStringLiteral("sync")).size() - syncsBefore, row.value(QStringLiteral("syncs")).toInt());
        if (row.contains(QStringLiteral("log"))) {
            const QString want = row.value(QStringLiteral("log")).toString();
            QVERIFY2(!log.lines().filter(want).isEmpty(), qPrintable(log.lines().join(QLatin1Char('\n'))));
        }
    }

    // A successful update reported after the import or install consumed its
    // file: the sum is the one of the file as it arrived, before or after its
    // announcement, and matches the announced one.
    void updateReportAfterConsume_data()
    {
        QTest::addColumn<QString>("kind"); // "menu" or "firmware"
        QTest::addColumn<bool>("fileFirst"); // the file is there before the announcement
        QTest::newRow("menu, file before the announcement") << "menu" << true;
        QTest::newRow("menu, file after the announcement") << "menu" << false;
        QTest::newRow("firmware, file before the announcement") << "firmware" << true;
        QTest::newRow("firmware, file after the announcement") << "firmware" << false;
    }
    void updateReportAfterConsume()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fileFirst);
        const bool menu = kind == QLatin1String("menu");
        const QString dir = menu ? QStringLiteral("/root/updates/menu") : QStringLiteral("/root/updates/firmware");
        const QString name = menu ? QStringLiteral("menu_12.json") : QStringLiteral("krtlfb_9.tar");
        const QString info = menu ? QStringLiteral("/root/updates/menuUpdateInfo.txt")
                                  : QStringLiteral("/root/updates/firmwareUpdateInfo.txt");
        const QByteArray content("abc");
        // Computed here from the same bytes that are written to the file, so the announced sum is
        // right by construction and a mismatch can only come from the bridge's own calculation.
        const QString sum = QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex());
        QVERIFY(QDir().mkpath(m_root->path(dir)));
        startCabinet(QStringLiteral("ZOR_VESK"));
        // Written after the start but before the announcement. In the other rows the file appears
        // only once the announcement has been handled, so its sum must be calculated later,
        // without a further command.
        if (fileFirst)
            QVERIFY(m_root->write(dir + "/" + name, content));
        const QJsonObject announce{{"event", menu ? "menuUpdateAvailable" : "firmwareUpdateAvailable"},
                                   {"fileName", name}, {"version", menu ? "12" : "9"}, {"noEarlierThan", "1712"},
                                   {"checksum", sum}};
        QVERIFY(exchange(QString::fromUtf8(QJsonDocument(announce).toJson()), true).isEmpty());
        if (!fileFirst)
            QVERIFY(m_root->write(dir + "/" + name, content));
        // Noted once the file is there; the import (or install) then takes it away.
        QTRY_VERIFY_WITH_TIMEOUT(m_root->read(info).contains("checksumCalculated=" + sum.toLatin1()), 10000);
        // The file may go only after its checksum stands in the info file. From here on the sum
        // cannot be calculated again, so the report has to take it from there.
        QVERIFY(QFile::remove(m_root->path(dir + "/" + name)));
        // The result reaches the bridge through a file: a status file for a menu, the updater's
        // result file for firmware. Either must be in place before the connection event below asks
        // for the report.
        if (menu)
            QVERIFY(m_root->write("/root/updates/menuUpdateStatus.txt", "status=updated\nstatusDetail=updated\n"));
        else
            QVERIFY(m_root->write("/root/updates/firmwareUpdateResult.txt",
                                  KrtTest::readFile(QStringLiteral(KRT_FIXTURE_DIR "/firmwareUpdateResult_successful.txt"))));
        // The "connected" event is what triggers the pending report; it is expected as the only
        // document before the sentinel's answer.
        const QStringList replies = exchange(
            QStringLiteral("{\"event\": \"veskConnectionStatus\", \"settings\": \"connected\"}"), true);
        QCOMPARE(replies.size(), 1);
        QFile golden(QStringLiteral(KRT_FIXTURE_DIR "/updateStatus_%1.json").arg(kind));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QJsonObject want = completed(QJsonDocument::fromJson(golden.readAll()).object(), true);
        QCOMPARE(replies.at(0), KrtVesk::serialise(want));
        // Checks the golden file itself. Together with the comparison above, this proves that the
        // report shows equal calculated and expected sums and not merely the text somebody stored.
        QCOMPARE(want.value("checksumCalculated"), want.value("checksumExpected"));
        // Once the report is out, the info file is gone, so the same update leaves nothing behind
        // to be reported again.
        QVERIFY(!QFile::exists(m_root->path(info)));
    }

    // The older updater's result files are the ones read above.
    void olderUpdaterResultFiles()
    {
        // The sizes are in bytes, so an editor that appends a final newline or converts line
        // endings in these fixtures is noticed here.
        QCOMPARE(QFileInfo(QStringLiteral(KRT_FIXTURE_DIR "/firmwareUpdateResult_successful.txt")).size(), 66);
        QCOMPARE(QFileInfo(QStringLiteral(KRT_FIXTURE_DIR "/firmwareUpdateResult_failed.txt")).size(), 50);
    }

    // Documents meant to break the dispatcher: nothing changes, nothing is
    // written, at most the one answer a command event always gets.
    void hostile_data()
    {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<int>("replies");
        QString deep;
        // The 5000 objects are opened but never closed, so the text is both very deep and
        // incomplete. It yields no answer although it begins like a command event.
        for (int i = 0; i < 5000; ++i)
            deep += QStringLiteral("{\"a\":");
        QTest::newRow("deep nesting") << QStringLiteral("{\"event\":\"command\",\"x\":") + deep << 0;
        QString deepClosed = QStringLiteral("{\"event\":\"locationUpdate\",\"value\":\"9\",\"x\":");
        // Here every bracket is closed, so only the 3000 levels of nesting set the document apart
        // from an ordinary locationUpdate.
        for (int i = 0; i < 3000; ++i)
            deepClosed += QStringLiteral("[");
        for (int i = 0; i < 3000; ++i)
            deepClosed += QStringLiteral("]");
        QTest::newRow("deep arrays") << deepClosed + QStringLiteral("}") << 0;
        // 2 * 1024 * 1024 gives 2,097,152 digits in a document that is otherwise well formed, so
        // its size is the only unusual thing about it.
        QTest::newRow("two megabytes") << QStringLiteral("{\"event\":\"locationUpdate\",\"value\":\"%1\"}")
                                              .arg(QString(2 * 1024 * 1024, QLatin1Char('7')))
                                       << 0;
        QTest::newRow("huge store number") << QStringLiteral("{\"event\":\"locationUpdate\",\"value\":\"%1\"}")
                                                  .arg(QString(100000, QLatin1Char('7')))
                                           << 0;
        QTest::newRow("huge serial number")
            << QStringLiteral("{\"event\":\"command\",\"command\":\"updateSerialNumber\",\"commandValue\":\"%1\"}")
                   .arg(QString(100000, QLatin1Char('A')))
            << 1;
        // arg() replaces both occurrences of %1, so the network name and the password are each
        // 100,000 characters long.
        QTest::newRow("huge Wi-Fi") << QStringLiteral("{\"event\":\"wifiSettings\",\"ssid\":\"%1\",\"password\":\"%1\"}")
                                           .arg(QString(100000, QLatin1Char('w')))
                                    << 0;
        QTest::newRow("huge announcement")
            << QStringLiteral("{\"event\":\"menuUpdateAvailable\",\"fileName\":\"%1\",\"version\":\"1\"}")
                   .arg(QString(100000, QLatin1Char('m')))
            << 0;
        QTest::newRow("event as array") << QStringLiteral("{\"event\":[\"locationUpdate\"],\"value\":\"9\"}") << 0;
        QTest::newRow("event as object") << QStringLiteral("{\"event\":{\"command\":1},\"command\":\"x\"}") << 0;
        // The event itself is a valid "command", so an answer is due even though the command's
        // type is wrong; compare the rows above, where the event is no string and nothing is
        // answered.
        QTest::newRow("command as number") << QStringLiteral("{\"event\":\"command\",\"command\":7,\"commandValue\":\"on\"}") << 1;
        // Twenty nines exceed the 64-bit range, whose unsigned limit is about 1.8e19, so a
        // conversion to an integer must report a failure and not wrap round to some usable
        // interval.
        QTest::newRow("interval as huge text")
            << QStringLiteral("{\"event\":\"command\",\"command\":\"updatePerformanceDataInterval\","
                              "\"commandValue\":\"99999999999999999999\"}")
            << 1;
        // The doubled backslashes leave JSON escapes in the text. The BEL and ESC characters come
        // into being only when the document is parsed, so looking at the raw text would not find
        // them.
        QTest::newRow("control characters") << QStringLiteral("{\"event\":\"locationUpdate\",\"value\":\"\\u0007\\u001b[2J\"}") << 0;
        QTest::newRow("unknown command") << QStringLiteral("{\"event\":\"formatDisk\",\"value\":\"now\"}") << 0;
        QTest::newRow("null document") << QStringLiteral("null") << 0;
    }
    void hostile()
    {
        QFETCH(QString, doc);
        QFETCH(int, replies);
        startCabinet(QStringLiteral("ZOR_DRSAWS"));
        // A known interval makes a change visible: both the tested document and the sentinel that
        // exchange() sends must leave it as it is.
        m_config->set_performanceDataInterval(45);
        // Saving and settling first brings the files on disk up to date. A write still outstanding
        // at the snapshot would show up later as a change and be blamed on the document.
        QVERIFY(m_config->saveConfigFile());
        settle();
        const QByteArray configBefore = m_config->configFileContent();
        const QStringList filesBefore = rootListing();
        QSignalSpy reconfigures(m_config.get(), &ConfigurationManager::requestReconfigureNetworkDevices);
        QSignalSpy sdkErrors(m_vesk.get(), &KrtVesk::veskSdkErrorInfo);
        KrtTest::LogCapture log;
        const QStringList got = exchange(doc, false);
        // exchange() settles before it sends its sentinel, so this second round also covers jobs
        // started after that, before the files are compared.
        settle();
        log.stop();
        QCOMPARE(got.size(), replies);
        for (const QString &r : got)
            QCOMPARE(parse(r.toUtf8()).value(QStringLiteral("commandStatus")).toString(), QStringLiteral("failure"));
        QCOMPARE(m_config->configFileContent(), configBefore);
        QCOMPARE(rootListing(), filesBefore);
        QCOMPARE(reconfigures.size(), 0);
        QCOMPARE(sdkErrors.size(), 0);
    }

    // Only the cloud agent's bus name is heard.
    void intruderIgnored()
    {
        startCabinet(QStringLiteral("ZOR_VESK"));
        QSignalSpy handled(m_vesk.get(), &KrtVesk::cloudCommandReceived);
        // sendCmd() returns after the daemon has routed the signal, so both foreign commands are
        // ahead of the agent's ping. When the ping is answered, they would already have been
        // handled if they were heard at all.
        QVERIFY(sendCmd(m_intruderBus, QStringLiteral("{\"event\":\"locationUpdate\",\"value\":\"666\"}")));
        QVERIFY(sendCmd(m_intruderBus, QStringLiteral("{\"event\":\"ping\"}")));
        const QStringList got = exchange(QStringLiteral("{\"event\":\"ping\"}"), true);
        QCOMPARE(got.size(), 1); // the agent's own ping only
        QCOMPARE(parse(got.at(0).toUtf8()).value(QStringLiteral("event")).toString(), QStringLiteral("pingResponse"));
        // If the foreign commands had been let through, this would count four, and the store
        // number would read 666.
        QCOMPARE(handled.size(), 2); // the ping and the sentinel
        QCOMPARE(m_config->get_storeNumber(), QStringLiteral("4711"));
    }

    // One raise per error-table code per minute, on the test clock.
    void sdkErrorFloodLimited()
    {
        startCabinet(QStringLiteral("ZOR_VESK"));
        QSignalSpy raised(m_vesk.get(), &KrtVesk::veskSdkErrorInfo);
        const QString e161 = QStringLiteral("{\"event\":\"sdkError\",\"errorCode\":\"-161\"}");
        const QString e200 = QStringLiteral("{\"event\":\"sdkError\",\"errorCode\":\"-200\"}");
        // Twenty equal errors at one clock reading give one raise, and the different code after
        // the loop gives its own, which makes the two expected below.
        for (int i = 0; i < 20; ++i)
            QVERIFY(exchange(e161, true).isEmpty());
        QVERIFY(exchange(e200, true).isEmpty());
        QCOMPARE(raised.size(), 2);
        (*m_clock)->advance(59999);
        // At 59,999 ms the minute is one millisecond short, so the error is still held back.
        QVERIFY(exchange(e161, true).isEmpty());
        QCOMPARE(raised.size(), 2);
        (*m_clock)->advance(1);
        // Now exactly 60,000 ms have passed since the first raise, so the limit is inclusive. The
        // attempts suppressed in between did not restart the minute, or this one would be
        // suppressed too.
        QVERIFY(exchange(e161, true).isEmpty());
        QCOMPARE(raised.size(), 3);
        QCOMPARE(raised.at(2), (QList<QVariant>{8, 1, 4, 0}));
    }

    // A "commandError" as the hold-cycle commands send it.
    void commandErrorDocument_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("timestamp");
        // Here the time is cut to 1700000000, unlike the rounded 1700000001 in the command
        // replies. The type depends on the route: a number for one, a string for the other.
        QTest::newRow("vesk") << "ZOR_VESK" << QJsonValue(qint64(1700000000));
        QTest::newRow("drsaws") << "ZOR_DRSAWS" << QJsonValue("1700000000");
    }
    void commandErrorDocument()
    {
        QFETCH(QString, route);
        QFETCH(QJsonValue, timestamp);
        startCabinet(route);
        QSignalSpy sent(m_vesk.get(), &KrtVesk::sendVeskInfo);
        // Called directly, without the bus. The spy is read straight afterwards with no event loop
        // in between, so the signal has to be emitted within this call.
        m_vesk->handle_event_commandError(QStringLiteral("reset"), 1699999990, QStringLiteral("b1"),
                                          QStringLiteral("Hold record not found"));
        QCOMPARE(sent.size(), 1);
        const QJsonObject want{{"event", "commandError"}, {"timestamp", timestamp}, {"commandTs", qint64(1699999990)},
                               {"command", "reset"}, {"batch", QJsonObject{{"id", "b1"}}},
                               {"errorDesc", "Hold record not found"}};
        QCOMPARE(sent.at(0).at(0).toString(), KrtVesk::serialise(want));
    }

    // Pending identity files at the next start: model first, then serial,
    // "/creds.cfg" removed once, the files gone only after the identity file holds them.
    void pendingIdentityAtStart_data()
    {
        QTest::addColumn<QByteArray>("model");  // null: no file; "dir": a file that cannot be read
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<QString>("wantModel");
        QTest::addColumn<QString>("wantSerial");
        QTest::addColumn<bool>("credsRemoved");
        QTest::addColumn<QStringList>("left");
        // A null array and QByteArray("") are different here: place() creates no file for the
        // first and an empty file for the second.
        const QByteArray none;
        QTest::newRow("both") << QByteArray("modelNumber=FQR52SNT1T\n") << QByteArray("serialNumber=KRT-77\n")
                              << "FQR52SNT1T" << "KRT-77" << true << QStringList{};
        QTest::newRow("neither") << none << none << "LFB-20" << "SN123" << false << QStringList{};
        // The third line has a second '=' and is skipped, so the second line is the last valid one
        // and FQR24SNT2T wins over FQR22SNL1T.
        QTest::newRow("last valid line wins")
            << QByteArray("modelNumber=FQR22SNL1T\nmodelNumber=FQR24SNT2T\nmodelNumber=a=b\n") << none << "FQR24SNT2T"
            << "SN123" << true << QStringList{};
        // The value is rejected for its second '=' and the old serial stays. The pending file is
        // still removed, but as no number was applied, "/creds.cfg" is kept.
        QTest::newRow("serial with two =") << none << QByteArray("serialNumber=KRT=77\n") << "LFB-20" << "SN123"
                                           << false << QStringList{};
        QTest::newRow("empty serial file") << none << QByteArray("") << "LFB-20" << "SN123" << false << QStringList{};
        // The model comes first, and failing to read it stops the whole step: a perfectly valid
        // serial is not applied and both entries remain for a later start.
        QTest::newRow("unreadable model file blocks the rest")
            << QByteArray("dir") << QByteArray("serialNumber=KRT-77\n") << "LFB-20" << "SN123" << false
            << QStringList{"/root/newModelInfo.txt", "/root/newSerialInfo.txt"};
        // The model is applied with its "\r\n" stripped and its file removed, but the unreadable
        // serial keeps "/creds.cfg" in place although one number has changed.
        QTest::newRow("unreadable serial file keeps the creds")
            << QByteArray("modelNumber=FQR52SNT1T\r\n") << QByteArray("dir") << "FQR52SNT1T" << "SN123" << false
            << QStringList{"/root/newSerialInfo.txt"};
    }
    void pendingIdentityAtStart()
    {
        QFETCH(QByteArray, model);
        QFETCH(QByteArray, serial);
        QFETCH(QString, wantModel);
        QFETCH(QString, wantSerial);
        QFETCH(bool, credsRemoved);
        QFETCH(QStringList, left);
        // "dir" creates a directory under the file's name: it exists, but opening it as a file
        // fails. This works for any user, whereas file permissions would not stop root.
        const auto place = [&](const char *file, const QByteArray &content) {
            if (content == "dir")
                QDir().mkpath(m_root->path(QLatin1String(file)));
            else if (!content.isNull())
                m_root->write(QLatin1String(file), content);
        };
        place("/root/newModelInfo.txt", model);
        place("/root/newSerialInfo.txt", serial);
        // Present in every row, so that its absence at the end can only come from the code under
        // test.
        QVERIFY(m_root->write(QStringLiteral("/creds.cfg"), "ssid=x\n"));
        startCabinet(QStringLiteral("ZOR_VESK"));
        m_vesk->checkModelSerialUpdates();
        QCOMPARE(m_config->get_modelNumber(), wantModel);
        QCOMPARE(m_config->get_serialNumber(), wantSerial);
        // The removal follows the identity file's write and its "/bin/sync" process.
        const auto pending = [&] {
            // Collects the names in the same fixed order as the "left" column, because the lists
            // are compared element by element.
            QStringList out;
            for (const char *f : {"/root/newModelInfo.txt", "/root/newSerialInfo.txt"})
                if (QFile::exists(m_root->path(QLatin1String(f))))
                    out << QLatin1String(f);
            return out;
        };
        // In rows where files should remain, this can succeed at once. The settling and the second
        // comparison after it catch a removal that comes late.
        QTRY_COMPARE_WITH_TIMEOUT(pending(), left, 20000);
        settle();
        QCOMPARE(pending(), left);
        QCOMPARE(!QFile::exists(m_root->path(QStringLiteral("/creds.cfg"))), credsRemoved);
        // Rows that change a number must find both in the identity file, the new one and the one
        // left unchanged.
        if (wantModel != QLatin1String("LFB-20") || wantSerial != QLatin1String("SN123")) {
            const QString identity = QString::fromUtf8(m_root->read(QStringLiteral("/root/serialModelNums.txt")));
            QVERIFY2(identity.contains(QStringLiteral("modelNumber=") + wantModel), qPrintable(identity));
            QVERIFY2(identity.contains(QStringLiteral("serialNumber=") + wantSerial), qPrintable(identity));
        }
    }

    // A pending number written by a command is applied by the next start.
    void commandThenRestart()
    {
        startCabinet(QStringLiteral("ZOR_VESK"));
        // The second command arrives while the first number is still pending and replaces it; each
        // of them gets its own answer.
        for (const char *serial : {"FIRST-1", "SECOND-2"})
            QCOMPARE(exchange(QStringLiteral("{\"event\":\"command\",\"command\":\"updateSerialNumber\","
                                             "\"commandValue\":\"%1\"}").arg(QLatin1String(serial)), true).size(), 1);
        QCOMPARE(m_config->get_serialNumber(), QStringLiteral("SN123")); // not before the restart
        // The old bridge must be gone before startCabinet() replaces m_config, which its source
        // still points to. Settling then finishes the write of the pending file before the next
        // start reads it.
        m_vesk.reset();
        settle();
        // startCabinet() sets the serial to SN123 again, so SECOND-2 can come only from the
        // pending file.
        startCabinet(QStringLiteral("ZOR_VESK"));
        m_vesk->checkModelSerialUpdates();
        QCOMPARE(m_config->get_serialNumber(), QStringLiteral("SECOND-2"));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(m_root->path(QStringLiteral("/root/newSerialInfo.txt"))), 20000);
    }

    // A burst of identity commands while the storage is slow: every one is
    // answered meanwhile, and the file is written twice, the first value and
    // then the last, whatever came in between.
    void identityBurstCoalesces()
    {
        startCabinet(QStringLiteral("ZOR_VESK"));
        const int n = 1000;
        const int before = m_agent.docs.size();
        {
            // Holds the file thread until the end of this block. exchange() and settle() must not
            // be used inside it, because draining the thread would wait for the hold to end.
            KrtTest::FileThreadHold slowStorage;
            for (int i = 0; i < n; ++i) {
                // Sent without the round trip of sendCmd(), so the commands arrive as a dense
                // burst and not one at a time.
                QDBusMessage sig = QDBusMessage::createSignal(Path, Iface, QStringLiteral("veskCmd"));
                sig << QStringLiteral("{\"event\":\"command\",\"command\":\"updateSerialNumber\","
                                      "\"commandValue\":\"SN-%1\"}").arg(i);
                QVERIFY(m_agentBus.send(sig));
            }
            QVERIFY(QTest::qWaitFor([&] { return m_agent.docs.size() - before >= n; }, 120000));
            // All the answers are in, yet no write has reached its sync, which shows that
            // answering does not depend on the storage.
            QCOMPARE(m_tools->calls(QStringLiteral("sync")).size(), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_root->read(QStringLiteral("/root/newSerialInfo.txt")),
                                  QByteArray("serialNumber=SN-999\n"), 30000);
        settle();
        // One sync per write: the first value had already been handed to the file thread when the
        // rest came in, and of those only the last, SN-999, is still written.
        QTRY_COMPARE_WITH_TIMEOUT(m_tools->calls(QStringLiteral("sync")).size(), 2, 30000);
        // The answers keep the order of the commands, so the one at index before + n - 1 belongs
        // to the last command.
        QCOMPARE(parse(m_agent.docs.at(before + n - 1).toUtf8()).value(QStringLiteral("commandValue")).toString(),
                 QStringLiteral("SN-999"));
    }

    // The Vesk menu import leaves the status file a later report reads.
    void menuImportStatusFile_data()
    {
        QTest::addColumn<bool>("result");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("updated") << true << QByteArray("status=updated\nstatusDetail=updated\n");
        QTest::newRow("failed") << false << QByteArray("status=update failed\nstatusDetail=Invalid menu file\n");
    }
    void menuImportStatusFile()
    {
        QFETCH(bool, result);
        QFETCH(QByteArray, content);
        startCabinet(QStringLiteral("ZOR_VESK"));
        QSignalSpy sent(m_vesk.get(), &KrtVesk::sendVeskInfo);
        // The first call runs without the menu folder and must write nothing; the second, after
        // mkpath, is otherwise the same, so the folder alone makes the difference.
        m_vesk->handle_event_menuUpdated(QStringLiteral("1700000000"), 0, result);
        settle();
        QVERIFY(!QFile::exists(m_root->path(QStringLiteral("/root/updates/menuUpdateStatus.txt")))); // no folder
        QVERIFY(QDir().mkpath(m_root->path(QStringLiteral("/root/updates/menu"))));
        m_vesk->handle_event_menuUpdated(QStringLiteral("1700000000"), 0, result);
        settle();
        QCOMPARE(m_root->read(QStringLiteral("/root/updates/menuUpdateStatus.txt")), content);
        // The import itself sends no report in either call; it only leaves the file for a later
        // one.
        QCOMPARE(sent.size(), 0);
    }
};

int main(int argc, char **argv)
{
    // The application object has to exist before the event loop, the processes and the D-Bus
    // connections are used, and being declared first it also outlives the test object and its
    // connections.
    QCoreApplication app(argc, argv);
    TstCloudCommands test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cloudcommands.moc"
