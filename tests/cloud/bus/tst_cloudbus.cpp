/*
 * Checks, over two real bus daemons started for the run, which calls and signals pass between the
 * published adapter, the cloud agent and a process of another user. One daemon carries the policy
 * under test, the other lets method calls through so that the adapter's own check has to answer.
 * Documents go from a KrtVesk signal through m_adapter to the bus and come back on the agent's
 * stdout; a command goes the other way, from the agent's stdin. Daemons, adapters and agent are
 * shared by the cases, so a value set in one stays for the next. The adapters answer from this
 * process's event loop, so callers must be waited for without blocking it.
 */
#include "fakesource.h"
#include "krtdbusadapter.h"
#include "krtvesk.h"
#include "testsupport.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

// Private bus daemons with Debian's system policy: the service, a process of
// this binary standing for the cloud agent, and callers of another user.

namespace {
const QString Service = QString::fromLatin1(KrtDbusAdapter::ServiceName);
const QString Path = QString::fromLatin1(KrtDbusAdapter::ObjectPath);
const QString Iface = QString::fromLatin1(KrtDbusAdapter::InterfaceName);
const QString Agent = QString::fromLatin1(KrtVesk::DefaultCloudBridgeBusName);

// The agent: owns its name, writes every veskEvent NUL-ended to stdout; a
// line "cmd" on stdin makes it emit one veskCmd.
class AgentSink : public QObject
{
    Q_OBJECT
public:
    // QDBusConnection has no default constructor, so the member starts as a placeholder. runAgent
    // must assign the connected bus before onInput can send on it.
    QDBusConnection bus{QString()};
public slots:
    void onEvent(const QString &doc)
    {
        // The NUL is part of the byte array's size and so is written too. It marks the end of a
        // document whatever line breaks the text holds, and the unbuffered write lets the test see
        // it at once.
        const QByteArray out = doc.toUtf8() + '\0';
        ::write(1, out.constData(), size_t(out.size()));
    }
    // The text read is not looked at: each read that yields data, up to 64 bytes, leads to one
    // veskCmd. Two lines written close together could therefore arrive as one read and give a
    // single signal.
    void onInput()
    {
        char buf[64];
        const ssize_t n = ::read(0, buf, sizeof buf);
        // Zero is the end of input, which comes when cleanupTestCase closes the write channel.
        // Quitting here is how the agent normally ends.
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        // The signal leaves on the connection that owns the agent's name. Its "agent" event value
        // is what intruderCommandDropped looks for to recognise this command.
        QDBusMessage sig = QDBusMessage::createSignal(Path, Iface, QStringLiteral("veskCmd"));
        sig << QStringLiteral("{\"event\": \"agent\"}");
        bus.send(sig);
    }
};

// Takes the name, subscribes, and only then writes READY, so the test starts sending when the
// agent is already listening. The 6 bytes written are the five letters and the literal's closing
// NUL. Exit code 2 means the name was not granted, 3 that the subscription failed.
int runAgent(const QString &address)
{
    AgentSink sink;
    sink.bus = QDBusConnection::connectToBus(address, QStringLiteral("agent"));
    if (!sink.bus.registerService(Agent))
        return 2;
    // No sender is named, so the match is by path, interface and signal name alone.
    if (!sink.bus.connect(QString(), Path, Iface, QStringLiteral("veskEvent"), &sink, SLOT(onEvent(QString))))
        return 3;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &sink, &AgentSink::onInput);
    ::write(1, "READY", 6);
    return QCoreApplication::exec();
}
} // namespace

// Stands for the cabinet manager: the registered object with its bus context.
class TestApp : public QObject, public QDBusContext
{
    Q_OBJECT
};

// Holds one set of daemons, adapters and agent for the whole run. m_adapter sits on the policy bus
// and m_openAdapter on the open one; both are given the same m_cabinet, under which
// objectPropertyRead hangs its named objects.
class TstCloudBus : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and so destroyed before it: the folder with the sockets and
    // configurations outlives the processes that use it.
    QProcess m_daemon, m_openDaemon, m_agent;
    QString m_address, m_openAddress;
    // Raw agent output since the last clear. A document may be only partly here, so read it
    // through agentDocs.
    QByteArray m_agentOut;
    TestApp m_app, m_openApp;
    QObject m_cabinet;
    KrtDbusAdapter *m_adapter = nullptr;
    KrtDbusAdapter *m_openAdapter = nullptr;
    FakeSource m_source;
    KrtVesk *m_vesk = nullptr;

    // Debian's system bus configuration, on our socket, with `policy` in place
    // of the host's policy folders.
    bool startDaemon(QProcess &daemon, QString *address, const QString &name, const QString &policy)
    {
        // The installed configuration is the starting point, so its default rules are tested
        // together with ours. Without that file the daemon is not started and initTestCase fails.
        QFile sys(QStringLiteral("/usr/share/dbus-1/system.conf"));
        if (!sys.open(QIODevice::ReadOnly))
            return false;
        QString conf = QString::fromUtf8(sys.readAll());
        // Comments go first, so that the element patterns below cannot match tags quoted inside
        // them. The match is lazy and spans lines, so each one ends at its own closing mark.
        conf.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
        // Each pattern removes an element with its text: for "listen" it is
        // <listen[^>]*>[^<]*</listen>. This drops the host's socket, pid file and included rules,
        // and the change to the daemon's usual user. An <includedir> is not caught by "include",
        // since the closing tag must match as well.
        for (const char *tag : {"user", "pidfile", "servicehelper", "includedir", "include", "listen"})
            conf.remove(QRegularExpression(QStringLiteral("<%1[^>]*>[^<]*</%1>").arg(QLatin1String(tag))));
        // Without these the daemon stays in the foreground, does not log to the system log and
        // does not look up the host's startable services.
        conf.remove(QRegularExpression(QStringLiteral("<(fork|syslog|standard_system_servicedirs)/>")));
        const QString socket = m_dir.filePath(name);
        // The policy goes in just before the closing tag, after the configuration's own rules. In
        // a bus policy the last matching rule of a context decides, so these can override the
        // defaults above them.
        conf.replace(QStringLiteral("</busconfig>"), QStringLiteral("<listen>unix:path=%1</listen>\n%2\n</busconfig>")
                                                         .arg(socket, policy));
        QFile out(m_dir.filePath(name + QStringLiteral(".conf")));
        if (!out.open(QIODevice::WriteOnly) || out.write(conf.toUtf8()) < 0)
            return false;
        // Closed before the daemon starts, so that the buffered text is on disk when it reads the
        // file.
        out.close();
        // With --nofork the child of this QProcess is the daemon itself, so the later terminate()
        // reaches it.
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + out.fileName(),
                                                    QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon.waitForStarted(10000))
            return false;
        // The address is printed once the daemon has its socket, so a complete line also means
        // that clients can connect. canReadLine keeps a half-received address from being used.
        while (!daemon.canReadLine())
            if (!daemon.waitForReadyRead(10000))
                return false;
        *address = QString::fromUtf8(daemon.readLine()).trimmed();
        return !address->isEmpty();
    }

    // A program run as uid/gid 65534, waited for with the event loop running.
    QProcess *runAsNobody(const QString &program, const QStringList &args)
    {
        // The process belongs to the test object, so callers do not delete it. The wait has to run
        // the event loop: the service being called lives in this thread, and waitForFinished would
        // hold it up until the caller gave up.
        auto *p = new QProcess(this);
        // Changing user and group needs root, so the suite has to run as root. Clearing the groups
        // keeps root's supplementary ones from matching a group rule in the policy.
        p->start(QStringLiteral("setpriv"), QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                                       QStringLiteral("--clear-groups"), program} + args);
        QSignalSpy done(p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        // A timeout is only logged and the process is still returned; the caller's checks on exit
        // code and output decide the case.
        if (!done.wait(20000))
            qWarning() << "no end of" << program << args;
        return p;
    }

    // Returns every complete document since m_agentOut was last cleared, not just the new ones, so
    // it can be polled until a count is reached.
    QStringList agentDocs()
    {
        m_agentOut += m_agent.readAllStandardOutput();
        // Split before decoding: Qt 5 ends a QByteArray's text at its first NUL.
        QList<QByteArray> parts = m_agentOut.split('\0');
        // The last part is empty or an unfinished document: "a\0b\0c" gives a, b, c and c is held
        // back until its NUL arrives. An empty buffer still splits into one empty part, so there
        // is always something to remove.
        parts.removeLast(); // after the last NUL
        QStringList docs;
        for (const QByteArray &part : parts)
            docs << QString::fromUtf8(part);
        return docs;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // objectPropertyRead asks for the cabinet by this object name.
        m_cabinet.setObjectName(QStringLiteral("cabinetManager"));
        // QTemporaryDir makes its folder for the owner only. Other users need to pass through it
        // to reach the sockets; otherwise their calls would fail at connecting and not at the
        // policy.
        QVERIFY(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                        | QFileDevice::ExeOther));
        QVERIFY(QFile::exists(QStringLiteral(KRT_DBUS_POLICY)));
        QVERIFY(startDaemon(m_daemon, &m_address, QStringLiteral("bus"),
                            QStringLiteral("<include>" KRT_DBUS_POLICY "</include>")));
        // The same daemon with every call let through: the program's own check.
        QVERIFY(startDaemon(m_openDaemon, &m_openAddress, QStringLiteral("open"),
                            QStringLiteral("<policy context=\"default\"><allow own=\"*\"/>"
                                           "<allow send_type=\"method_call\"/></policy>")));

        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("app"));
        QVERIFY(bus.isConnected());
        // The adapter is attached before publish, so the object already carries its interface when
        // it appears on the bus.
        m_adapter = new KrtDbusAdapter(&m_app, &m_cabinet);
        QVERIFY(KrtDbusAdapter::publish(bus, &m_app)); // root owns the service name
        QDBusConnection open = QDBusConnection::connectToBus(m_openAddress, QStringLiteral("openapp"));
        m_openAdapter = new KrtDbusAdapter(&m_openApp, &m_cabinet);
        QVERIFY(KrtDbusAdapter::publish(open, &m_openApp));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Set only in the child's environment. It makes main take the agent's role there, while
        // this process goes on as the test.
        env.insert(QStringLiteral("KRT_AGENT_ADDRESS"), m_address);
        m_agent.setProcessEnvironment(env);
        m_agent.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(m_agent.waitForStarted(10000));
        // Each try appends what has arrived, so a marker split over two reads is still found.
        QTRY_VERIFY_WITH_TIMEOUT((m_agentOut += m_agent.readAllStandardOutput()).contains(QByteArray("READY", 6)),
                                 10000); // root owns the agent's name
        // Cuts through the marker and its NUL, so the first document begins at offset 0; anything
        // already received after it is kept.
        m_agentOut.remove(0, m_agentOut.indexOf(QByteArray("READY", 6)) + 6);

        m_vesk = new KrtVesk(&m_cabinet);
        m_vesk->setSource(&m_source);
        QVERIFY(m_vesk->subscribeCloudCommands(bus));
        // Queued, so a document is sent from the event loop after the KrtVesk handler has
        // returned.
        connect(m_vesk, &KrtVesk::sendVeskInfo, m_adapter, &KrtDbusAdapter::veskEvent, Qt::QueuedConnection);
    }

    void cleanupTestCase()
    {
        // End of input makes the agent quit by itself while its daemon is still running; the
        // daemons are stopped after it.
        m_agent.closeWriteChannel();
        m_agent.waitForFinished(10000);
        for (QProcess *d : {&m_daemon, &m_openDaemon}) {
            d->terminate();
            d->waitForFinished(10000);
        }
    }

    // Power-on with its snapshots, then the held-back error, then a later error.
    void documentsReachAgent_data()
    {
        // The expected column names golden files in order of arrival. Both routes list their error
        // file twice, because the held-back error and the later one must give the same document.
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("customer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("vesk") << "ZOR_VESK" << 3
                              << QStringList{"vesk_iotSettings", "vesk_powerOn", "vesk_error", "vesk_error"};
        QTest::newRow("drsaws") << "ZOR_DRSAWS" << 2
                                << QStringList{"drsaws_iotSettings", "drsaws_powerOn", "drsaws_error",
                                               "drsaws_ecoModeSettings", "drsaws_error"};
    }
    void documentsReachAgent()
    {
        QFETCH(QString, route);
        QFETCH(int, customer);
        QFETCH(QStringList, expected);
        // Set before the KrtVesk is built, so its run begins at this time. The wall clock is moved
        // on by 60,001 ms before power-on.
        KrtTest::ClockScope clock(1700000000499LL);
        m_source.route = route;
        m_source.customer = customer;
        KrtVesk vesk(&m_cabinet); // a fresh run
        vesk.setSource(&m_source);
        connect(&vesk, &KrtVesk::sendVeskInfo, m_adapter, &KrtDbusAdapter::veskEvent, Qt::QueuedConnection);
        // The time passed in is fixed, so both calls report the same event however far the test
        // clock has moved.
        const auto error = [&] {
            vesk.handle_event_error(QStringLiteral("1700000000"), QStringLiteral("2.0.1.0"),
                                    QStringLiteral("Sensor 2 shorted"), QStringLiteral(" "));
        };
        // Drops the previous row's documents, since agentDocs counts from the start of the buffer.
        m_agentOut.clear();
        error();
        vesk.handle_event_iotSettings(route);
        clock->setWallMs(1700000060500LL);
        vesk.handle_event_powerOn();
        // All but the last document must be there before the second error is raised: 3 of 4 for
        // vesk, 4 of 5 for drsaws. This proves that the first error was released by power-on and
        // not by the later one.
        QTRY_COMPARE_WITH_TIMEOUT(agentDocs().size(), expected.size() - 1, 10000);
        error();
        QTRY_COMPARE_WITH_TIMEOUT(agentDocs().size(), expected.size(), 10000);
        const QStringList docs = agentDocs();
        for (int i = 0; i < expected.size(); ++i) {
            QFile f(QStringLiteral(KRT_GOLDEN_DIR "/") + expected.at(i) + QStringLiteral(".json"));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Compared byte for byte, so a change in key order or spacing fails as well.
            QCOMPARE(docs.at(i).toUtf8(), KrtTest::boardPartNumbers(f.readAll()));
        }
    }

    // Every state-changing call of another user is refused by the bus policy;
    // reading and introspection work.
    void strangerRefused_data()
    {
        // A row holds the method followed by its arguments in dbus-send's type:value form. A
        // method that changes state and is newly put on the bus needs a row here.
        QTest::addColumn<QStringList>("call");
        const QString m = Iface + QLatin1Char('.');
        const QString s = QStringLiteral("string:x");
        QTest::newRow("set_serialNumber") << QStringList{m + "set_serialNumber", s};
        QTest::newRow("set_model") << QStringList{m + "set_model", s};
        QTest::newRow("set_retaurantNumber") << QStringList{m + "set_retaurantNumber", s};
        QTest::newRow("set_modelNumber") << QStringList{m + "set_modelNumber", s};
        QTest::newRow("set_machineID") << QStringList{m + "set_machineID", s};
        QTest::newRow("set_firmwareVersion") << QStringList{m + "set_firmwareVersion", s};
        QTest::newRow("set_menuVersion") << QStringList{m + "set_menuVersion", s};
        QTest::newRow("set_iotEventType") << QStringList{m + "set_iotEventType", QStringLiteral("int32:3")};
        QTest::newRow("notifyTrayInfo") << QStringList{m + "notifyTrayInfo"};
        QTest::newRow("processActivelyHolding") << QStringList{m + "processActivelyHolding", QStringLiteral("boolean:true")};
        QTest::newRow("processZoneEnterPreheatSignal") << QStringList{m + "processZoneEnterPreheatSignal"};
        QTest::newRow("processZoneExitPreheatSignal") << QStringList{m + "processZoneExitPreheatSignal"};
        QTest::newRow("flashDriveMounted") << QStringList{m + "flashDriveMounted"};
        QTest::newRow("flashDriveNotMounted") << QStringList{m + "flashDriveNotMounted"};
        QTest::newRow("performanceDataModeEnable") << QStringList{m + "performanceDataModeEnable", QStringLiteral("int32:5")};
        QTest::newRow("handle_event_holdStart") << QStringList{m + "handle_event_holdStart", s, s, s, QStringLiteral("int32:1"), s};
        QTest::newRow("handle_event_holdStop") << QStringList{m + "handle_event_holdStop", s, s, s, QStringLiteral("int32:1"), s, QStringLiteral("int32:1")};
        QTest::newRow("takeScreenShot") << QStringList{m + "takeScreenShot"};
        QTest::newRow("iotCmdCall") << QStringList{m + "iotCmdCall", s};
        // The standard property interface is a second way to write a value, past the set_ methods,
        // and needs its own refusal.
        QTest::newRow("Properties.Set")
            << QStringList{QStringLiteral("org.freedesktop.DBus.Properties.Set"), QStringLiteral("string:") + Iface,
                           QStringLiteral("string:serialNumber"), QStringLiteral("variant:string:x")};
    }
    void strangerRefused()
    {
        QFETCH(QStringList, call);
        QSignalSpy shots(m_adapter, &KrtDbusAdapter::screenShotRequested);
        const QString serial = m_adapter->get_serialNumber();
        // --print-reply makes dbus-send wait for the answer; without it the refusal would not show
        // in its exit code or output.
        QProcess *p = runAsNobody(QStringLiteral("dbus-send"),
                                  QStringList{QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                                              QStringLiteral("--dest=") + Service, Path} + call);
        QVERIFY(p->exitCode() != 0);
        // The error name tells a refusal from other failures, such as a mistyped method. The
        // serial number and the screenshot count then show that nothing took effect.
        QVERIFY2(p->readAllStandardError().contains("AccessDenied"), qPrintable(call.first()));
        QCOMPARE(m_adapter->get_serialNumber(), serial);
        QCOMPARE(shots.count(), 0);
    }

    void strangerReads()
    {
        // Set directly in this process, so the reply can be checked against a known value without
        // a write over the bus.
        m_adapter->set_serialNumber(QStringLiteral("SN9"));
        QProcess *intro = runAsNobody(QStringLiteral("gdbus"),
                                      {QStringLiteral("introspect"), QStringLiteral("--address"), m_address,
                                       QStringLiteral("--dest"), Service, QStringLiteral("--object-path"), Path});
        QCOMPARE(intro->exitCode(), 0);
        QVERIFY(intro->readAllStandardOutput().contains("veskEvent"));
        QProcess *get = runAsNobody(QStringLiteral("dbus-send"),
                                    {QStringLiteral("--bus=") + m_address, QStringLiteral("--print-reply"),
                                     QStringLiteral("--dest=") + Service, Path, Iface + QStringLiteral(".get_serialNumber")});
        QCOMPARE(get->exitCode(), 0);
        QVERIFY(get->readAllStandardOutput().contains("SN9"));
    }

    // Where the bus lets a call through, the program still refuses it.
    void programChecksCaller()
    {
        KrtTest::LogCapture log;
        const QString serial = m_openAdapter->get_serialNumber();
        QProcess *p = runAsNobody(QStringLiteral("dbus-send"),
                                  {QStringLiteral("--bus=") + m_openAddress, QStringLiteral("--print-reply"),
                                   QStringLiteral("--dest=") + Service, Path, Iface + QStringLiteral(".set_serialNumber"),
                                   QStringLiteral("string:x")});
        QVERIFY(p->exitCode() != 0);
        QVERIFY(p->readAllStandardError().contains("AccessDenied"));
        QCOMPARE(m_openAdapter->get_serialNumber(), serial);
        QVERIFY(!log.lines().filter(QStringLiteral("D-Bus call refused")).isEmpty());

        // Root is let through.
        QDBusConnection root = QDBusConnection::connectToBus(m_openAddress, QStringLiteral("rootcaller"));
        QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Iface, QStringLiteral("set_serialNumber"));
        call << QStringLiteral("SN-root");
        QDBusPendingCall pending = root.asyncCall(call);
        QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 10000);
        // A pending call also counts as finished when it ends in an error, so the reply type has
        // to be checked.
        QCOMPARE(pending.reply().type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_openAdapter->get_serialNumber(), QStringLiteral("SN-root"));
    }

    // Reading a property of a named object: root only, and never a secret.
    // The open daemon lets every user through, so the program's check answers.
    void objectPropertyRead_data()
    {
        QTest::addColumn<bool>("nobody");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        const QString missing = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
        // gdbus prints strings in single quotes, so a quoted value stands for a successful read
        // and a bare name for an error. On the newer board each row expects the unknown method, as
        // the reader is not offered there.
        QTest::newRow("root serial") << false << "configManager" << "serialNumber" << "'SN-42'" << missing;
        QTest::newRow("root cabinet manager") << false << "cabinetManager" << "layout" << "'2x3'" << missing;
        QTest::newRow("nobody") << true << "configManager" << "serialNumber"
                                << "org.freedesktop.DBus.Error.AccessDenied" << missing;
        QTest::newRow("secret") << false << "configManager" << "passwdL1"
                                << "com.ostravel.DBus.KrtApplication.Error.SecretProperty" << missing;
        QTest::newRow("no object") << false << "noSuchManager" << "serialNumber"
                                   << "org.freedesktop.DBus.Error.UnknownObject" << missing;
        QTest::newRow("no property") << false << "configManager" << "noSuchProperty"
                                     << "org.freedesktop.DBus.Error.UnknownProperty" << missing;
        QTest::newRow("object value") << false << "configManager" << "menu"
                                      << "org.freedesktop.DBus.Error.NotSupported" << missing;
    }
    void objectPropertyRead()
    {
        QFETCH(bool, nobody);
        QFETCH(QString, object);
        QFETCH(QString, property);
        QFETCH(QString, older);
        QFETCH(QString, newer);
        const QString expected = KRT_BOARD_OLDER ? older : newer;
        // A child of m_cabinet for this row only; leaving the scope destroys it and takes it off
        // its parent again. Its values are dynamic properties, and "menu" holds an object pointer
        // to show that such a value is not handed out.
        QObject config(&m_cabinet);
        config.setObjectName(QStringLiteral("configManager"));
        config.setProperty("serialNumber", QStringLiteral("SN-42"));
        config.setProperty("passwdL1", QStringLiteral("4711"));
        config.setProperty("menu", QVariant::fromValue<QObject *>(&m_cabinet));
        m_cabinet.setProperty("layout", QStringLiteral("2x3"));
        const QStringList args{QStringLiteral("call"), QStringLiteral("--address"), m_openAddress,
                               QStringLiteral("--dest"), Service, QStringLiteral("--object-path"), Path,
                               QStringLiteral("--method"), Iface + QStringLiteral(".getObjectPropertyValue"),
                               object, property};
        QProcess *p;
        if (nobody) {
            p = runAsNobody(QStringLiteral("gdbus"), args);
        } else {
            p = new QProcess(this);
            p->start(QStringLiteral("gdbus"), args);
            // The end of the process is reported through the event loop, so a spy made after
            // start() still sees it.
            QSignalSpy done(p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
            QVERIFY(done.wait(20000));
        }
        const QString out = QString::fromUtf8(p->readAllStandardOutput() + p->readAllStandardError());
        QVERIFY2(out.contains(expected), qPrintable(out));
        // Checked for every row, so the passwdL1 value may not turn up in an error text either.
        QVERIFY2(!out.contains(QStringLiteral("4711")), qPrintable(out));
        // Success and a quoted value must go together: 'SN-42' requires exit code 0, an error name
        // a non-zero one.
        QCOMPARE(p->exitCode() == 0, expected.startsWith(QLatin1Char('\'')));
    }

    // The property writer stays off the bus on both boards; the reader is the
    // older board's only.
    void objectPropertyMethodsOffered()
    {
        QProcess *intro = runAsNobody(QStringLiteral("gdbus"),
                                      {QStringLiteral("introspect"), QStringLiteral("--address"), m_address,
                                       QStringLiteral("--dest"), Service, QStringLiteral("--object-path"), Path});
        QCOMPARE(intro->exitCode(), 0);
        const QByteArray xml = intro->readAllStandardOutput();
        // A method known to be offered must be listed first; otherwise an empty listing would pass
        // the checks for absent names.
        QVERIFY(xml.contains("processZoneExitPreheatSignal"));
        QCOMPARE(xml.contains("getObjectPropertyValue"), bool(KRT_BOARD_OLDER));
        QVERIFY(!xml.contains("setObjectPropertyValue"));
        QVERIFY(!xml.contains("processHoldingStartedSignal"));
    }

    // Screenshots over the bus: at most one per ten seconds.
    void screenShotRateLimited()
    {
        // The limit is measured on the test clock, so the ten seconds pass through advance()
        // without waiting.
        KrtTest::ClockScope clock;
        QSignalSpy shots(m_openAdapter, &KrtDbusAdapter::screenShotRequested);
        QDBusConnection root = QDBusConnection::connectToBus(m_openAddress, QStringLiteral("rootcaller"));
        const auto shoot = [&] {
            QDBusPendingCall pending =
                root.asyncCall(QDBusMessage::createMethodCall(Service, Path, Iface, QStringLiteral("takeScreenShot")));
            // The call is complete once answered, so the spy's count can be read straight
            // afterwards, whether the shot was taken or refused.
            QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 10000);
        };
        shoot();
        shoot();
        QCOMPARE(shots.count(), 1);
        // The calls fall at 0, 0, 9999 and 10000 ms, and the first and last are accepted. The
        // refused call at 9999 does not restart the interval, or the one a millisecond later would
        // fail too.
        clock->advance(9999);
        shoot();
        QCOMPARE(shots.count(), 1);
        clock->advance(1);
        shoot();
        QCOMPARE(shots.count(), 2);
    }

    // Another user can neither own the agent's name nor deliver a veskCmd.
    void intruderCommandDropped()
    {
        // The spy is in place before the intruder runs, so a command of its own that got through
        // would be counted.
        QSignalSpy commands(m_vesk, &KrtVesk::cloudCommandReceived);
        QProcess *p = runAsNobody(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KRT_INTRUDER), m_address});
        QCOMPARE(p->exitCode(), 0);
        QVERIFY(p->readAllStandardOutput().startsWith("refused org.freedesktop.DBus.Error.AccessDenied"));
        // A genuine command follows, which shows that the subscription works and that the silence
        // before it was not a dead link.
        m_agent.write("cmd\n");
        QVERIFY(commands.wait(10000));
        // wait() returns at the first command; this delivers whatever is still queued, so that a
        // second one would raise the count to 2.
        QCoreApplication::processEvents();
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.at(0).at(0).toString(), QStringLiteral("agent"));
    }
};

// Written out instead of using a QtTest macro because the binary has two roles. The application
// object comes first, as both need its event loop, and the test object is made only after the
// agent's branch, so the agent sets up no folder or adapters of its own.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KRT_AGENT_ADDRESS"))
        return runAgent(qEnvironmentVariable("KRT_AGENT_ADDRESS"));
    TstCloudBus test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cloudbus.moc"
