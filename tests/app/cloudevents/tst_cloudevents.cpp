// The cloud documents of the running program as the cloud agent receives them
// on the bus: performance data at the set period on the test clock, and the
// operation events raised the way the cabinet and its screens raise them.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "inprocess.h"
#include "krtdbusadapter.h"
#include "krtvesk.h"
#include "masteriomanager.h"
#include "traybarsc.h"
#include "translator.h"
#include "zonemanager.h"

#include <QApplication>
#include <QDBusConnection>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int Product = 1;
constexpr int Trays = 8; // the 4x2 cabinet

QStringList keys(const QJsonObject &o)
{
    QStringList k = o.keys();
    k.sort();
    return k;
}
}

// Stands for the cloud agent: every veskEvent document, parsed.
class AgentSink : public QObject
{
    Q_OBJECT
public:
    QList<QJsonObject> docs;
    QStringList texts;
    QList<QJsonObject> of(const QString &event) const
    {
        QList<QJsonObject> out;
        for (const QJsonObject &d : docs)
            if (d.value("event").toString() == event)
                out << d;
        return out;
    }
public slots:
    void onEvent(const QString &doc)
    {
        texts << doc;
        docs << QJsonDocument::fromJson(doc.toUtf8()).object();
    }
};

class TstCloudEvents : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_app.prepare()); }
    void init();
    void cleanup();
    void performanceDataAtPeriod_data();
    void performanceDataAtPeriod();
    void operationEvents_data();
    void operationEvents();

private:
    ConfigurationManager *settings() const { return m_app.cabinet->findChild<ConfigurationManager *>(); }
    bool waitFor(const std::function<bool()> &done, qint64 ms) { return m_app.runUntil(done, ms, 100); }
    void idle(qint64 ms) { m_app.runUntil([]() { return false; }, ms, 100); }
    AppFixture::InProcessCabinet m_app;
    std::unique_ptr<AgentSink> m_agent;
    int m_starts = 0;
};

void TstCloudEvents::init()
{
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(AppFixture::soleDisplay())));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7}, Product)));
    m_agent.reset(new AgentSink);
    QDBusConnection bus = QDBusConnection::connectToBus(m_app.bus->address(), QStringLiteral("agent"));
    QVERIFY(bus.isConnected());
    QVERIFY(bus.connect(QString(), QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                        QString::fromLatin1(KrtDbusAdapter::InterfaceName), QStringLiteral("veskEvent"), m_agent.get(),
                        SLOT(onEvent(QString))));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    QVERIFY(waitFor([&]() { return m_app.cabinet->get_holdRestoreReady(); }, 60000));
    // The board versions as the I/O side stores them when it has read them: the power-on report follows.
    // Each start stores new ones, since the root and its settings outlive the rows.
    ++m_starts;
    settings()->set_ioBoardFirmwareVersion0(QStringLiteral("2.%1").arg(m_starts));
    settings()->set_readerFirmwareVersion1(QStringLiteral("1.%1").arg(m_starts));
    QVERIFY(waitFor([&]() { return !m_agent->of("powerOn").isEmpty(); }, 60000));
}

void TstCloudEvents::cleanup()
{
    AppFixture::endCabinet(m_app.cabinet);
    QDBusConnection::disconnectFromBus(QStringLiteral("agent"));
    m_agent.reset();
}

void TstCloudEvents::performanceDataAtPeriod_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("vesk") << "ZOR_VESK";
    QTest::newRow("drsaws") << "ZOR_DRSAWS";
}

void TstCloudEvents::performanceDataAtPeriod()
{
    QFETCH(QString, route);
    const bool vesk = route == QLatin1String("ZOR_VESK");
    settings()->set_iotType(route);
    QCOMPARE(settings()->get_performanceDataInterval(), 0);
    m_agent->docs.clear();
    idle(5000); // no timer while the period is 0
    QVERIFY(m_agent->of("performanceData").isEmpty());

    // Set on a whole second, so that the reports' rounded seconds are the timer's.
    m_app.clock->advance(1000 - KrtClock::instance()->wallMs() % 1000);
    const qint64 setAt = KrtClock::instance()->wallMs() / 1000;
    QSignalSpy built(m_app.cabinet->findChild<KrtVesk *>(), &KrtVesk::sendVeskInfo);
    auto builtReports = [&]() {
        int n = 0;
        for (const QList<QVariant> &args : built)
            n += args.at(0).toString().contains(QLatin1String("\"event\": \"performanceData\""));
        return n;
    };
    settings()->set_performanceDataInterval(30);
    // The bus delivers in its own time: the bound is generous, the timestamps tell the period.
    QVERIFY(waitFor([&]() { return m_agent->of("performanceData").size() >= 3; }, 300000));
    const QList<QJsonObject> reports = m_agent->of("performanceData");
    QCOMPARE(reports.at(0).value("timestamp").toVariant().toLongLong(), setAt + 30);
    for (int i = 1; i < 3; ++i)
        QCOMPARE(reports.at(i).value("timestamp").toVariant().toLongLong()
                     - reports.at(i - 1).value("timestamp").toVariant().toLongLong(),
                 30);
    // The period itself is reported in the DRSAWS dialect only.
    const QList<QJsonObject> interval = m_agent->of("performanceDataInterval");
    QCOMPARE(interval.size(), vesk ? 0 : 1);
    if (!vesk)
        QCOMPARE(interval.at(0).value("performanceDataInterval").toString(), QStringLiteral("30"));

    const QJsonObject r = reports.at(0);
    if (vesk) {
        QCOMPARE(keys(r), (QStringList{"daypart", "event", "location", "modelNumber", "serialNumber",
                                       "signalStrength", "timestamp", "zone"}));
        QVERIFY(r.value("timestamp").isDouble());
        const QJsonArray zones = r.value("zone").toArray();
        QCOMPARE(zones.size(), Trays);
        for (int i = 0; i < Trays; ++i) {
            const QJsonObject z = zones.at(i).toObject();
            QCOMPARE(keys(z), (QStringList{"eventUuid", "holdSecondsRemaining", "panSize", "productId",
                                           "productName", "state", "temperatureMeasured", "temperatureSetpoint",
                                           "timerMode", "zoneNumber"}));
            QCOMPARE(z.value("zoneNumber").toInt(), i + 1);
        }
    } else {
        QCOMPARE(keys(r), (QStringList{"cabinetUuid", "daypart", "event", "heater", "language", "location",
                                       "modelNumber", "serialNumber", "timer", "timestamp", "wifiLevel"}));
        QVERIFY(r.value("timestamp").isString());
        QCOMPARE(r.value("heater").toArray().size(), Trays);
        const QJsonArray timers = r.value("timer").toArray();
        QCOMPARE(timers.size(), Trays);
        for (int i = 0; i < Trays; ++i)
            QCOMPARE(keys(timers.at(i).toObject()),
                     (QStringList{"bin", "mode", "panSize", "productId", "timeRemaining"}));
    }
    QCOMPARE(r.value("daypart").toString(), QStringLiteral("Morning"));

    // 0 stops the reports.
    settings()->set_performanceDataInterval(0);
    idle(1000);
    const int count = builtReports();
    idle(95000);
    QCOMPARE(builtReports(), count);
    if (!vesk)
        QVERIFY(waitFor([&]() { return m_agent->of("performanceDataInterval").size() == 2; }, 60000));
    QCOMPARE(m_agent->of("performanceDataInterval").size(), vesk ? 0 : 2);
}

void TstCloudEvents::operationEvents_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("name");          // event member; empty: nothing sent
    QTest::addColumn<QStringList>("members");   // beyond event, modelNumber, serialNumber, location
    const QStringList drsaws{"cabinetUuid", "timestamp"};
    const QStringList setting{"setting", "settingValue", "settingValuePrev", "timestamp", "zoneNumber"};
    QTest::newRow("vesk language") << "ZOR_VESK" << 0 << "settingChange" << setting;
    QTest::newRow("drsaws language") << "ZOR_DRSAWS" << 0 << "languageChange" << (drsaws + QStringList{"language"});
    QTest::newRow("vesk passcode") << "ZOR_VESK" << 1 << "settingChange" << setting;
    QTest::newRow("drsaws passcode") << "ZOR_DRSAWS" << 1 << "passcodeChange" << (drsaws + QStringList{"passcode"});
    QTest::newRow("vesk wrong passcode") << "ZOR_VESK" << 2 << "" << QStringList();
    QTest::newRow("drsaws wrong passcode") << "ZOR_DRSAWS" << 2 << "passcodeEntered"
                                           << (drsaws + QStringList{"authenticated", "screen", "userType"});
    QTest::newRow("vesk program exit") << "ZOR_VESK" << 3 << "programModeExit"
                                       << QStringList{"programLevel", "programScreen", "timestamp"};
    QTest::newRow("vesk day part") << "ZOR_VESK" << 4 << "settingChange" << setting;
    QTest::newRow("drsaws day part") << "ZOR_DRSAWS" << 4 << "daypartChange" << (drsaws + QStringList{"daypart"});
    QTest::newRow("vesk cabinet preheat") << "ZOR_VESK" << 5 << "" << QStringList();
    QTest::newRow("drsaws cabinet preheat") << "ZOR_DRSAWS" << 5 << "preheatStart" << (drsaws + QStringList{"daypart"});
    QTest::newRow("vesk preheat complete") << "ZOR_VESK" << 6 << "preheatComplete"
                                           << QStringList{"daypart", "heatTime", "state", "temperatureMeasured",
                                                          "temperatureSetpoint", "timestamp", "zoneNumber"};
    QTest::newRow("drsaws preheat complete") << "ZOR_DRSAWS" << 6 << "preheatComplete"
                                             << (drsaws + QStringList{"bin"});
    QTest::newRow("drsaws firmware updated") << "ZOR_DRSAWS" << 7 << "firmwareUpdated"
                                             << (drsaws + QStringList{"firmware", "method", "success"});
}

void TstCloudEvents::operationEvents()
{
    QFETCH(QString, route);
    QFETCH(int, event);
    QFETCH(QString, name);
    QFETCH(QStringList, members);
    settings()->set_iotType(route);
    idle(500);
    m_agent->docs.clear();
    QString prevName;
    switch (event) {
    case 0: m_app.cabinet->findChild<Translator *>()->setLanguage(2); break;
    case 1: QVERIFY(settings()->changeManagerPasscode(QStringLiteral("4321"))); break;
    case 2: settings()->enterPasscode(QStringLiteral("MenuEditPanel"), 0, 2, QStringLiteral("97531")); break;
    case 3: emit settings()->programModeExited(QStringLiteral("MenuEditPanel"), 2); break; // as the screen does
    case 4: {
        // The root outlives the rows, and with it the zone's stored day part.
        ZoneManager *zone = m_app.cabinet->findChild<ZoneManager *>(QStringLiteral("zone1"));
        const bool fromMorning = zone->get_currentDayPart() == 0;
        prevName = fromMorning ? QStringLiteral("Morning") : QString();
        zone->set_currentDayPart(fromMorning ? 1 : 0);
        break;
    }
    // The I/O side's notice that the boards reached their operating mode.
    case 5: emit m_app.cabinet->findChild<MasterIoManager *>()->systemEnteredPreheat(QStringLiteral("1800000000")); break;
    case 6: emit m_app.cabinet->trays().at(2)->exitPreheat(); break; // the tray's own notice
    case 7: // a version stored by an older program, found by the start-up check
        settings()->set_firmwareVersion(QStringLiteral("A7-8264"));
        settings()->checkFirmwareUpdateDone();
        break;
    }
    auto sent = [&]() {
        QList<QJsonObject> out;
        for (const QJsonObject &d : m_agent->docs) {
            // The simulated trays heat up meanwhile and report on their own.
            if (d.value("event").toString() != name
                || (event == 5 && d.value("timestamp").toVariant().toLongLong() != 1800000000)
                || (event == 6 && d.value("zoneNumber").toInt() + d.value("bin").toInt() != 3))
                continue;
            out << d;
        }
        return out;
    };
    if (name.isEmpty()) {
        idle(2000);
        for (const QJsonObject &d : m_agent->docs)
            // Trays heating up give their own preheatStart, with a bin number.
            QVERIFY2(d.value("event").toString() != QLatin1String(event == 5 ? "preheatStart" : "programModeEnter")
                         || d.contains("zoneNumber"),
                     qPrintable(keys(d).join(',')));
        return;
    }
    const int expected = event == 4 ? 2 : 1; // zone 1's two trays: bins 3 and 4
    QVERIFY(waitFor([&]() { return sent().size() >= expected; }, 60000)); // the bus in its own time
    idle(500);
    const QList<QJsonObject> docs = sent();
    QCOMPARE(docs.size(), expected);
    QStringList all = members + QStringList{"event", "location", "modelNumber", "serialNumber"};
    all.sort();
    QCOMPARE(keys(docs.at(0)), all);
    QCOMPARE(docs.at(0).value("serialNumber").toString(), settings()->get_serialNumber());
    QCOMPARE(docs.at(0).value("location").toString(), settings()->get_storeNumber());
    switch (event) {
    case 0:
        if (route == QLatin1String("ZOR_VESK")) {
            QCOMPARE(docs.at(0).value("settingValue").toString(), QStringLiteral("fra"));
            QCOMPARE(docs.at(0).value("zoneNumber").toInt(), -1);
        } else {
            QCOMPARE(docs.at(0).value("language").toInt(), 2);
        }
        break;
    case 1: // the passcode's digest never leaves the cabinet
        for (const QString &text : m_agent->texts)
            QVERIFY(!text.contains(settings()->encryptString(QStringLiteral("4321"))));
        QCOMPARE(docs.at(0).value(route == QLatin1String("ZOR_VESK") ? "settingValue" : "passcode").toString(),
                 QString());
        break;
    case 2:
        QCOMPARE(docs.at(0).value("authenticated").toBool(true), false);
        QCOMPARE(docs.at(0).value("userType").toInt(), 2);
        break;
    case 5:
        QCOMPARE(docs.at(0).value("timestamp").toVariant().toLongLong(), 1800000000);
        break;
    case 6:
        QCOMPARE(docs.at(0).value(route == QLatin1String("ZOR_VESK") ? "zoneNumber" : "bin").toInt(), 3);
        break;
    case 7:
        QCOMPARE(docs.at(0).value("firmware").toObject(),
                 (QJsonObject{{"new", settings()->get_firmwareVersion()}, {"prev", "A7-8264"}}));
        break;
    case 4:
        for (int i = 0; i < 2; ++i) {
            const QJsonObject d = docs.at(i);
            if (route == QLatin1String("ZOR_VESK")) {
                QCOMPARE(d.value("zoneNumber").toInt(), 3 + i);
                QCOMPARE(d.value("settingValuePrev").toString(), prevName);
            } else {
                QCOMPARE(d.value("daypart").toObject().value("zone").toInt(), 3 + i);
                QCOMPARE(d.value("daypart").toObject().value("prev").toString(), prevName);
            }
        }
        break;
    }
}

QTEST_MAIN(TstCloudEvents)
#include "tst_cloudevents.moc"
