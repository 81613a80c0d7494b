/*
 * Runs the application's D-Bus adaptor end to end against a throwaway dbus-daemon, so calls,
 * signals and introspection cross a real bus. initTestCase starts the daemon, makes it the system
 * bus and publishes the adaptor there; the test slots then act as outside clients through named
 * connections to the same address. The slots share one adaptor, one cabinet object and its timer,
 * so a slot that changes them must leave them fit for the next. The two slots that use a KrtVesk
 * cover the document traffic, one outwards as veskEvent, one inwards as veskCmd.
 */
#include "krtdbusadapter.h"
#include "krtvesk.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// A bus client that listens to the application's signals.
class Listener : public QObject
{
    Q_OBJECT
public:
    QStringList docs;
public slots:
    // Has to be a real slot with exactly this argument, since the bus connection is made with a
    // SLOT() string and matched at run time.
    void onVeskEvent(const QString &doc) { docs << doc; }
};

// The adaptor on a private bus daemon that stands in for the system bus;
// bus clients are further connections to that daemon.
class TstKrtDbusAdapter : public QObject
{
    Q_OBJECT

    QProcess m_daemon;
    // Printed by the daemon at start-up; client() is of no use before initTestCase has filled it.
    QString m_address;
    // Serves as XDG_CONFIG_HOME, so settings written by a test stay out of the user's own and
    // vanish with the test object.
    QTemporaryDir m_config;
    QObject m_cabinet; // the application object's stand-in for the methods
    // Child of m_cabinet, which deletes it. The adaptor is handed only the cabinet, never this
    // pointer.
    QTimer *m_perfTimer = nullptr;
    KrtDbusAdapter *m_adapter = nullptr;

    // Qt keeps connections by name: the first use of a name opens one, later uses return the same.
    // Two clients that must be distinct on the bus therefore need different names.
    QDBusConnection client(const QString &name) { return QDBusConnection::connectToBus(m_address, name); }

    // A bus method call from a client connection, waited for without blocking
    // the connection that serves it.
    QDBusMessage callOverBus(const QString &method, const QVariantList &args = {})
    {
        QDBusMessage msg = QDBusMessage::createMethodCall(QString::fromLatin1(KrtDbusAdapter::ServiceName),
                                                          QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                                                          QString::fromLatin1(KrtDbusAdapter::InterfaceName), method);
        msg.setArguments(args);
        QDBusPendingCall pending = client(QStringLiteral("caller")).asyncCall(msg);
        // The macro leaves with a plain return on failure, which a function returning a message
        // can't contain, hence the lambda. After a timeout the test is marked failed, but the
        // caller goes on with an invalid message. An error reply also counts as finished, so
        // callers that care must look at the type.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 10000); }();
        return pending.reply();
    }

    // The signal bears the adaptor's path and interface whichever connection sends it, so a
    // receiver can tell senders apart only by bus name. The blocking call at the end is harmless,
    // because the daemon answers it and not this thread. A failed check returns from this helper
    // only.
    static void sendVeskCmd(QDBusConnection from, const QString &doc)
    {
        QDBusMessage sig = QDBusMessage::createSignal(QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                                                      QString::fromLatin1(KrtDbusAdapter::InterfaceName),
                                                      QStringLiteral("veskCmd"));
        sig << doc;
        QVERIFY(from.send(sig));
        // A round trip to the daemon: everything this connection sent has been routed.
        QDBusMessage ping = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("/org/freedesktop/DBus"),
                                                           QStringLiteral("org.freedesktop.DBus"),
                                                           QStringLiteral("GetId"));
        QCOMPARE(from.call(ping).type(), QDBusMessage::ReplyMessage);
    }

private slots:
    // The order matters: both environment variables must be set before the first use of QSettings
    // and of systemBus(), as Qt opens the system bus once and keeps that connection.
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        // With --nofork the daemon stays the direct child of m_daemon, so cleanupTestCase can end
        // it with kill().
        m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--print-address"),
                                                       QStringLiteral("--nofork")});
        QVERIFY(m_daemon.waitForStarted(10000));
        // The address may arrive in pieces, so wait until a whole line is there.
        while (!m_daemon.canReadLine())
            QVERIFY(m_daemon.waitForReadyRead(10000));
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        QVERIFY(!m_address.isEmpty());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toLocal8Bit());
        QVERIFY(QDBusConnection::systemBus().isConnected());

        m_cabinet.setProperty("flashDriveMounted", false);
        m_perfTimer = new QTimer(&m_cabinet);
        m_perfTimer->setObjectName(QStringLiteral("performanceDataTimer"));
        m_adapter = new KrtDbusAdapter(QCoreApplication::instance(), &m_cabinet);
        m_adapter->setObjectName(QStringLiteral("krtdbus"));
        // startUpValues and holdSignalForm rely on these start values.
        m_adapter->set_iotEventType(1);
        m_adapter->set_firmwareVersion(QStringLiteral("A7-8265"));
        QVERIFY(KrtDbusAdapter::publish(QDBusConnection::systemBus(), QCoreApplication::instance()));
    }

    void cleanupTestCase()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    void introspectionShowsTheInterface()
    {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"), {QStringLiteral("introspect"), QStringLiteral("--system"),
                                              QStringLiteral("--dest"), QStringLiteral("com.ostravel.DBus"),
                                              QStringLiteral("--object-path"), QStringLiteral("/KrtApplication")});
        // The spy's wait() runs the event loop, which this process needs to answer gdbus; a
        // blocking waitForFinished() would stall both until the timeout. If gdbus can't be
        // started, finished never comes and the wait fails after 15 s.
        QSignalSpy done(&gdbus, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
        QVERIFY(done.wait(15000));
        QCOMPARE(gdbus.exitCode(), 0);
        const QString out = QString::fromUtf8(gdbus.readAllStandardOutput());
        // The names are spelled out instead of taken from the adaptor's constants, so a changed
        // constant fails here.
        for (const char *needle : {"interface com.ostravel.DBus.KrtApplication", "veskEvent(s veskJsonString);",
                                   "veskCmd(s veskJsonString);", "takeScreenShot();", "performanceDataModeEnable(",
                                   "readwrite s firmwareVersion", "readwrite i iotEventType"})
            QVERIFY2(out.contains(QLatin1String(needle)), qPrintable(QLatin1String(needle) + QLatin1String(" not in:\n") + out));
    }

    void startUpValues()
    {
        QDBusMessage r = callOverBus(QStringLiteral("get_firmwareVersion"));
        QCOMPARE(r.arguments().value(0).toString(), QStringLiteral("A7-8265"));
        // No slot sets the model, so this is the adaptor's own default.
        r = callOverBus(QStringLiteral("get_model"));
        QCOMPARE(r.arguments().value(0).toString(), QStringLiteral("unknown"));
        r = callOverBus(QStringLiteral("rollCal"));
        // The reply holds a D-Bus variant, which arrives wrapped in QDBusVariant and has to be
        // unwrapped before the comparison.
        QCOMPARE(r.arguments().value(0).value<QDBusVariant>().variant(), QVariant(true));
    }

    void propertyWritesEmitOnChange()
    {
        QSignalSpy changed(m_adapter, &KrtDbusAdapter::serialNumberChanged);
        callOverBus(QStringLiteral("set_serialNumber"), {QStringLiteral("SN-1")});
        // The same value again must not emit, so two calls leave a count of 1. Each call waits for
        // its reply, so the count is settled when it is read.
        callOverBus(QStringLiteral("set_serialNumber"), {QStringLiteral("SN-1")});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("SN-1"));
        QCOMPARE(m_adapter->get_serialNumber(), QStringLiteral("SN-1"));
    }

    void flashDriveMethods()
    {
        // The property was preset to false, so true can only come from this call.
        callOverBus(QStringLiteral("flashDriveMounted"));
        QCOMPARE(m_cabinet.property("flashDriveMounted").toBool(), true);
        callOverBus(QStringLiteral("flashDriveNotMounted"));
        QCOMPARE(m_cabinet.property("flashDriveMounted").toBool(), false);
    }

    void screenShotRequest()
    {
        QSignalSpy requested(m_adapter, &KrtDbusAdapter::screenShotRequested);
        callOverBus(QStringLiteral("takeScreenShot"));
        QCOMPARE(requested.count(), 1);
    }

    void performanceDataPeriod_data()
    {
        QTest::addColumn<int>("periodSecs");
        QTest::addColumn<bool>("active");
        QTest::addColumn<int>("intervalMs");
        // A stopped QTimer keeps its interval, so the 5000 set before the call is still expected.
        QTest::newRow("zero stops") << 0 << false << 5000;
        QTest::newRow("negative stops") << -5 << false << 5000;
        QTest::newRow("60 s restarts") << 60 << true << 60000;
        // 86400 s times 1000 is 86400000 ms, which still fits the timer's int.
        QTest::newRow("one day, the bound") << 86400 << true << 86400000;
        // Longer than the settings file allows: the running timer is kept.
        QTest::newRow("above the bound refused") << 86401 << true << 5000;
    }
    void performanceDataPeriod()
    {
        QFETCH(int, periodSecs);
        QFETCH(bool, active);
        QFETCH(int, intervalMs);
        // Gives every row the same running timer, whatever the row before left behind.
        m_perfTimer->start(5000);
        const QDBusMessage r = callOverBus(QStringLiteral("performanceDataModeEnable"), {periodSecs});
        // Even the refused period gets a normal reply; the refusal shows only in the unchanged
        // timer.
        QCOMPARE(r.type(), QDBusMessage::ReplyMessage);
        QCOMPARE(m_perfTimer->isActive(), active);
        QCOMPARE(m_perfTimer->interval(), intervalMs);
        m_perfTimer->stop();
    }

    void holdSignalForm_data()
    {
        QTest::addColumn<int>("iotEventType");
        QTest::addColumn<bool>("withTimeStamp");
        QTest::newRow("ZOR1") << 0 << false;
        QTest::newRow("ZOR2") << 1 << true;
        QTest::newRow("ZOR3") << 2 << true;
        QTest::newRow("PANACIM") << 3 << false;
        // Values outside 0 to 3 are expected to take the form with the time stamp, as 1 and 2 do.
        QTest::newRow("negative") << -1 << true;
        QTest::newRow("above 3") << 4 << true;
    }
    void holdSignalForm()
    {
        QFETCH(int, iotEventType);
        QFETCH(bool, withTimeStamp);
        m_adapter->set_iotEventType(iotEventType);
        // The signals are overloaded, so each spy picks its form by the full signature string.
        // Exactly one of each pair may fire.
        QSignalSpy start5(m_adapter, SIGNAL(event_holdStart(QString,QString,QString,int,QString)));
        QSignalSpy start4(m_adapter, SIGNAL(event_holdStart(QString,QString,int,QString)));
        QSignalSpy stop6(m_adapter, SIGNAL(event_holdStop(QString,QString,QString,int,QString,int)));
        QSignalSpy stop5(m_adapter, SIGNAL(event_holdStop(QString,QString,int,QString,int)));
        m_adapter->handle_event_holdStart("1700000000", "Fries", "42", 3, "nfc");
        m_adapter->handle_event_holdStop("1700000000", "Fries", "42", 3, "nfc", 120);
        QCOMPARE(start5.count(), withTimeStamp ? 1 : 0);
        QCOMPARE(start4.count(), withTimeStamp ? 0 : 1);
        QCOMPARE(stop6.count(), withTimeStamp ? 1 : 0);
        QCOMPARE(stop5.count(), withTimeStamp ? 0 : 1);
        // The first argument proves the form: without the time stamp the others move up, and
        // "Fries" takes its place.
        if (withTimeStamp)
            QCOMPARE(start5.at(0).at(0).toString(), QStringLiteral("1700000000"));
        else
            QCOMPARE(start4.at(0).at(0).toString(), QStringLiteral("Fries"));
        // Puts back the value from initTestCase for the slots that follow.
        m_adapter->set_iotEventType(1);
    }

    // A cloud event document relayed to the adaptor leaves on the bus.
    void veskEventReachesBusClients()
    {
        Listener listener;
        QDBusConnection agent = client(QStringLiteral("listener"));
        // The empty service name accepts the signal from any sender.
        QVERIFY(agent.connect(QString(), QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                              QString::fromLatin1(KrtDbusAdapter::InterfaceName), QStringLiteral("veskEvent"),
                              &listener, SLOT(onVeskEvent(QString))));
        KrtVesk vesk;
        // Queued, so both emits return at once and the adaptor gets the documents when
        // QTRY_COMPARE below runs the event loop.
        connect(&vesk, &KrtVesk::sendVeskInfo, m_adapter, &KrtDbusAdapter::veskEvent, Qt::QueuedConnection);
        // A match rule takes effect once the daemon has it: a round trip first.
        sendVeskCmd(agent, QStringLiteral("{}"));
        emit vesk.sendVeskInfo(QStringLiteral("{\"event\":\"powerOn\"}"));
        emit vesk.sendVeskInfo(QStringLiteral("{\"event\":\"holdStart\"}"));
        QTRY_COMPARE_WITH_TIMEOUT(listener.docs.size(), 2, 10000);
        QCOMPARE(listener.docs, (QStringList{"{\"event\":\"powerOn\"}", "{\"event\":\"holdStart\"}"}));
    }

    void veskCmdOnlyFromTheCloudAgent()
    {
        const QString agentName = QStringLiteral("com.example.CloudAgent");
        // The temporary QSettings is destroyed at the end of the statement, which writes the value
        // out before it is read back.
        QSettings(QStringLiteral("Brantov"), QStringLiteral("KRT"))
            .setValue(QLatin1String(KrtVesk::CloudBridgeBusNameKey), agentName);
        QCOMPARE(KrtVesk::cloudBridgeBusName(), agentName);

        KrtVesk vesk;
        // Subscribed before any connection owns the agent's name, so the check also covers an
        // agent that appears later.
        QVERIFY(vesk.subscribeCloudCommands(QDBusConnection::systemBus()));
        QSignalSpy received(&vesk, &KrtVesk::cloudCommandReceived);

        QDBusConnection agent = client(QStringLiteral("agent"));
        QVERIFY(agent.registerService(agentName));
        QDBusConnection intruder = client(QStringLiteral("intruder"));
        QVERIFY(intruder.isConnected());

        sendVeskCmd(intruder, QStringLiteral("{\"event\":\"fromIntruder\"}"));
        sendVeskCmd(agent, QStringLiteral("{\"event\":"));           // malformed
        sendVeskCmd(agent, QStringLiteral("[\"event\"]"));           // not an object
        sendVeskCmd(agent, QStringLiteral("{\"event\":7}"));         // no event text: still an object
        sendVeskCmd(agent, QStringLiteral("{\"event\":\"fromAgent\"}"));
        // Of the five documents two count: the intruder's, the malformed one and the array are
        // dropped, while the number 7 gives an empty event text.
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 10000);
        QCOMPARE(received.at(0).at(0).toString(), QString());
        QCOMPARE(received.at(1).at(0).toString(), QStringLiteral("fromAgent"));
        // Nothing else was queued behind it.
        sendVeskCmd(agent, QStringLiteral("{\"event\":\"second\"}"));
        // A dropped document that was merely late would take index 2 here instead of "second".
        QTRY_COMPARE_WITH_TIMEOUT(received.count(), 3, 10000);
        QCOMPARE(received.at(2).at(0).toString(), QStringLiteral("second"));
    }
};

// Creates a QCoreApplication, so no display is needed. The moc include below is required because
// the Q_OBJECT classes live in a .cpp file.
QTEST_GUILESS_MAIN(TstKrtDbusAdapter)
#include "tst_krtdbusadapter.moc"
