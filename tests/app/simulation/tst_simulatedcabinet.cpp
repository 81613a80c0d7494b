// The real program in simulation, started as a developer starts it (the
// seed cabinet, stand-in tools) with a private bus as its system bus and
// this test as the cloud agent on it: the cabinet becomes configured, the
// cloud gets its power-on document within seconds, a pan given with
// "-simPan" starts a hold with nobody at the screen, and that pan's zone
// reaches the hold temperature.
#include "appfixture.h"
#include "inprocess.h"
#include "netns.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int StartMs = 60000; // an ASan build on a busy machine
// From 60 °F at 5 °F per 2 s board step the seed's zones need about 50 s.
constexpr int HeatMs = 180000;
constexpr int HoldTemperature = 180; // the seed menu's upper temperature (customer 3)
constexpr int NeighbourBin = 3;      // beside the pan's bin 2, in its zone
// The Vesk documents number the bins from 1 under "zoneNumber".
constexpr int NeighbourNumber = NeighbourBin + 1;
} // namespace

// The cloud agent: every document the cabinet publishes, parsed.
class CloudAgent : public QObject
{
    Q_OBJECT
public:
    QList<QJsonObject> docs;
    bool has(const QString &event, const std::function<bool(const QJsonObject &)> &also = {}) const
    {
        for (const QJsonObject &d : docs)
            if (d.value("event").toString() == event && (!also || also(d)))
                return true;
        return false;
    }
public slots:
    void veskEvent(const QString &text) { docs << QJsonDocument::fromJson(text.toUtf8()).object(); }
};

class TstSimulatedCabinet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsLikeARealCabinet();

private:
    bool logged(const QByteArray &text) const { return m_out.contains(text); }

    AppFixture::PrivateBus m_bus;
    KrtTest::TempRoot m_root;
    KrtTest::ToolDir m_tools;
    QProcess m_app;
    QByteArray m_out;
    CloudAgent m_agent;
};

void TstSimulatedCabinet::initTestCase()
{
    QVERIFY(!m_bus.address().isEmpty());
    QVERIFY(AppFixture::copySeed(m_root, QStringLiteral(KRT_SEED_DIR)));
    for (const char *t : {"sync", "mv", "date", "hwclock", "mount", "umount", "nmcli", "aplay", "amixer", "ping",
                          "iwconfig", "ifconfig"})
        m_tools.addTool(t, QStringLiteral("[ %1 = mv ] && exec /bin/mv \"$@\"; exit 0").arg(QLatin1String(t)));
    QDBusConnection agent = QDBusConnection::connectToBus(m_bus.address(), QStringLiteral("agent"));
    QVERIFY(agent.isConnected());
    QVERIFY(agent.connect(QString(), QStringLiteral("/KrtApplication"), QStringLiteral("com.ostravel.DBus.KrtApplication"),
                          QStringLiteral("veskEvent"), &m_agent, SLOT(veskEvent(QString))));
}

void TstSimulatedCabinet::cleanupTestCase()
{
    if (m_app.state() != QProcess::NotRunning) {
        m_app.terminate();
        m_app.waitForFinished(30000);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("agent"));
}

void TstSimulatedCabinet::startsLikeARealCabinet()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KRT_ROOT", m_root.root());
    env.insert("KRT_TOOL_DIR", m_tools.dir());
    env.insert("KRT_SERIAL_DEVICE", m_root.root() + "/ttyKRT"); // no line: the boards answer in-process
    env.insert("KRT_CAN", "unix:" + m_root.root() + "/can.sock");
    env.insert("DBUS_SYSTEM_BUS_ADDRESS", m_bus.address());
    env.insert("XDG_CACHE_HOME", m_root.root() + "/cache");
    env.insert("XDG_CONFIG_HOME", m_root.root() + "/config");
    m_app.setProcessEnvironment(env);
    m_app.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_app, &QProcess::readyRead, this, [this] { m_out += m_app.readAll(); });
    m_app.start(QStringLiteral(KRTLFB_PATH), {"-simulation", "-singledisplay", "-simPan=2:101:66"});
    QVERIFY(m_app.waitForStarted(10000));

    QTRY_VERIFY2_WITH_TIMEOUT(logged("first frame shown"), m_out.right(2000).constData(), StartMs);
    // The set-up's one write meant for the real line is answered too.
    QTRY_VERIFY2_WITH_TIMEOUT(logged("cabinet set-up: configured (configuration 7, I/O board firmware 1.7.2)"),
                              m_out.right(2000).constData(), 20000);
    QVERIFY(!logged("Configuration is disabled"));
    // The readers report a real firmware version, so the first document goes out.
    QTRY_VERIFY_WITH_TIMEOUT(m_agent.has("powerOn"), 20000);
    QCOMPARE(m_agent.docs.first().value("event").toString(), QStringLiteral("powerOn"));
    // The pan is seen as placed after start-up: its hold starts.
    QTRY_VERIFY2_WITH_TIMEOUT(m_agent.has("holdStart", [](const QJsonObject &d) {
                                  return d.value("panId").toString().mid(4) == QLatin1String("650000000042");
                              }),
                              m_out.right(3000).constData(), 30000);
    QVERIFY(logged("simulation: pan 101:66 placed on bin 2"));
    // The held pan's zone (bins 2 and 3) heats up: its other tray leaves
    // preheat at the hold temperature, long before the 15-minute limit.
    QTRY_VERIFY2_WITH_TIMEOUT(m_agent.has("preheatComplete", [](const QJsonObject &d) {
                                  return d.value("zoneNumber").toInt() == NeighbourNumber;
                              }),
                              m_out.right(3000).constData(), HeatMs);
    for (const QJsonObject &d : m_agent.docs) {
        if (d.value("event").toString() != QLatin1String("preheatComplete") || d.value("zoneNumber").toInt() != NeighbourNumber)
            continue;
        QVERIFY2(d.value("temperatureMeasured").toInt() >= HoldTemperature - 5, QJsonDocument(d).toJson().constData());
        QVERIFY2(d.value("heatTime").toInt() < 900, QJsonDocument(d).toJson().constData());
    }

    m_app.terminate();
    QVERIFY(m_app.waitForFinished(30000));
    QCOMPARE(m_app.exitCode(), 0);
}

// In a network namespace of its own (as root): the cabinet's datagrams and
// listening ports stay off the host's network, and runs side by side keep apart.
int main(int argc, char **argv)
{
    KrtTest::reRunInOwnNetns(argc, argv);
    QCoreApplication app(argc, argv);
    TstSimulatedCabinet t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_simulatedcabinet.moc"
