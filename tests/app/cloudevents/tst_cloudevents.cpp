// The cloud documents of the running program as the cloud agent receives them
// on the bus, byte for byte against golden files: performance data at the set
// period on the test clock, and the operation events raised the way the
// cabinet, its boards and its screens raise them. The inputs are held fixed:
// the simulated I/O board's registers, the wall clock at each trigger, the
// cabinet's identity and the Wi-Fi tool's answer.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "daypartmanager.h"
#include "errorinfomodel.h"
#include "filethread.h"
#include "inprocess.h"
#include "krtdbusadapter.h"
#include "krterrorcontrollert.h"
#include "krtvesk.h"
#include "masteriomanager.h"
#include "masteriosimuilator.h"
#include "menumanager.h"
#include "traybarsc.h"
#include "translator.h"
#include "zonemanager.h"

#include <QApplication>
#include <QDir>
#include <QDBusConnection>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int Product = 1;
constexpr int Trays = 8; // the 4x2 cabinet
constexpr int ReadyState = 4;
constexpr int PreheatingState = 3;
// Every start of the program sees this wall time; each trigger of a row jumps
// it forward to a fixed second after it.
constexpr qint64 StartSecs = 1800000000;
constexpr qint64 PowerOnSecs = StartSecs + 1800;
constexpr qint64 EventSecs = StartSecs + 3600;
const char *const Uuid = "6f1c2a3e-0d4b-4c5a-9e8f-7a6b5c4d3e2f";
// iwconfig of an associated link at -61 dBm.
const char *const Iwconfig = "printf 'wlan0     IEEE 802.11  ESSID:\"krt\"\\n"
                             "          Mode:Managed  Frequency:2.437 GHz  Access Point: 00:11:22:33:44:55\\n"
                             "          Link Quality=49/70  Signal level=-61 dBm\\n'";

// "dayParts.json" with two day parts in use, `product` on every bin in both.
QByteArray twoDayParts()
{
    QJsonArray locations;
    for (int b = 0; b < Trays; ++b)
        locations.append(QJsonObject{{"bin", b + 1}, {"productId", Product}});
    QJsonArray layout;
    for (const char *name : {"Morning", "Lunch"})
        layout.append(QJsonObject{{"daypartName", QJsonObject{{"eng_USA", name}}},
                                  {"productLocations", locations},
                                  {"inUse", true}});
    return QJsonDocument(QJsonObject{{"dayPartVersion", 1}, {"layout", layout}}).toJson();
}

// A document that differs by board has its older-board copy in "older/": the
// board's own part number.
QString goldenPath(const QString &name)
{
    const QString older = QStringLiteral(KRT_GOLDEN_DIR "/older/") + name + ".json";
    if (KRT_BOARD_OLDER && QFile::exists(older))
        return older;
    return QStringLiteral(KRT_GOLDEN_DIR "/") + name + ".json";
}

QString fileName(QString tag)
{
    return tag.replace(QLatin1Char(' '), QLatin1Char('_'));
}
}

// Stands for the cloud agent: every veskEvent document as text, and parsed.
class AgentSink : public QObject
{
    Q_OBJECT
public:
    QList<QJsonObject> docs;
    QStringList texts;
    void clear()
    {
        docs.clear();
        texts.clear();
    }
    // The texts of `event` documents that `match` accepts, in arrival order.
    QStringList of(const QString &event, const std::function<bool(const QJsonObject &)> &match = nullptr) const
    {
        QStringList out;
        for (int i = 0; i < docs.size(); ++i)
            if (docs.at(i).value("event").toString() == event && (!match || match(docs.at(i))))
                out << texts.at(i);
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
    void initTestCase();
    void init();
    void cleanup();
    void performanceDataAtPeriod_data();
    void performanceDataAtPeriod();
    void operationEvents_data();
    void operationEvents();
    void preheatComplete_data();
    void preheatComplete();
    void ecoModeSettings();
    void errorReachesTheCloud_data();
    void errorReachesTheCloud();

private:
    ConfigurationManager *settings() const { return m_app.cabinet->findChild<ConfigurationManager *>(); }
    MasterIOSimuilator *board() const { return m_app.cabinet->findChild<MasterIOSimuilator *>(); }
    bool waitFor(const std::function<bool()> &done, qint64 ms, int step = 100)
    {
        return m_app.runUntil(done, ms, step);
    }
    void idle(qint64 ms) { m_app.runUntil([]() { return false; }, ms, 100); }
    // The wall clock jumps to `secs` on the dot (half a second on for events
    // that cut the time rather than round it).
    void at(qint64 secs, int ms = 0) { m_app.clock->setWallMs(secs * 1000 + ms); }
    void start(bool coldBoard, const QString &route = QString());
    void holdBoardAtSetPoints();
    void freezeBoard();
    void setIdentity()
    {
        settings()->set_uuidNumber(QString::fromLatin1(Uuid));
        settings()->set_modelNumber(QStringLiteral("HC4X2-TEST"));
        settings()->set_serialNumber(QStringLiteral("K26010042"));
        settings()->set_storeNumber(QStringLiteral("Store 815"));
    }
    bool allTrays(int state) const;
    void compareGolden(const QString &name, const QString &text);

    AppFixture::InProcessCabinet m_app;
    std::unique_ptr<AgentSink> m_agent;
    int m_starts = 0;
};

void TstCloudEvents::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool(QStringLiteral("iwconfig"), QString::fromLatin1(Iwconfig));
    // A document waits for the holding state's save: its tool chain (sync,
    // mv, sync) ends before the clock moves on, as on the board it ends long
    // before its time-out. Stand-ins: the host's own sync flushes every disk.
    m_app.toolsTakeNoTime = true;
    m_app.tools->addTool(QStringLiteral("sync"));
    m_app.tools->addTool(QStringLiteral("mv"), QStringLiteral("exec /bin/mv \"$@\""));
}

void TstCloudEvents::compareGolden(const QString &name, const QString &text)
{
    QFile f(goldenPath(name));
    if (qEnvironmentVariableIsSet("KRT_GOLDEN_WRITE")) {
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return;
    }
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QString expected = QString::fromUtf8(f.readAll());
    if (text != expected)
        qWarning().noquote() << "Sent:\n" << text;
    QCOMPARE(text, expected);
}

bool TstCloudEvents::allTrays(int state) const
{
    for (int i = 0; i < Trays; ++i)
        if (m_app.cabinet->get_trayState(i) != state)
            return false;
    return true;
}

// The board no longer moves its temperatures; it still takes up the
// operating mode the cabinet commands, as the real board does.
void TstCloudEvents::freezeBoard()
{
    MasterIOSimuilator *b = board();
    b->setSimulationOnOff(false);
    connect(b, &ModbusFakeSlave::holdingRegisterUpdated, b, [b](int reg, uint16_t value) {
        if (reg == MasterIOSimuilator::RegOpModeCommand && value == 3)
            b->setHoldingRegister(MasterIOSimuilator::RegOpMode, 3);
    });
    if (b->getHoldingRegister(MasterIOSimuilator::RegOpModeCommand) == 3)
        b->setHoldingRegister(MasterIOSimuilator::RegOpMode, 3);
}

// Every tray at its product's temperature, read back by the cabinet.
void TstCloudEvents::holdBoardAtSetPoints()
{
    QVERIFY(waitFor([&]() { return allTrays(ReadyState); }, 600000));
    freezeBoard();
    MasterIOSimuilator *b = board();
    using S = MasterIOSimuilator;
    for (int i = 0; i < S::NumZones; ++i) {
        // A little under the set-point, each sensor its own value: a member
        // that takes the wrong figure shows.
        if (b->get_perChanelTemps()) {
            b->setHoldingRegister(S::RegTemp + i, b->getHoldingRegister(S::RegSetPoint + i) - 1);
            b->setHoldingRegister(S::RegTemp + S::NumZones + i, b->getHoldingRegister(S::RegUpperSetPoint + i) - 3);
        } else {
            b->setHoldingRegister(S::RegTemp + 2 * i, b->getHoldingRegister(S::RegSetPoint + i) - 1);
            b->setHoldingRegister(S::RegTemp + 2 * i + 1, b->getHoldingRegister(S::RegSetPoint + i) - 3);
        }
    }
    idle(3 * MasterIoManager::MonitorMs);
    QVERIFY(allTrays(ReadyState));
}

// One start of the program on the root, up to its power-on report.
void TstCloudEvents::start(bool coldBoard, const QString &route)
{
    m_agent.reset(new AgentSink);
    QDBusConnection bus = QDBusConnection::connectToBus(m_app.bus->address(), QStringLiteral("agent"));
    QVERIFY(bus.isConnected());
    QVERIFY(bus.connect(QString(), QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                        QString::fromLatin1(KrtDbusAdapter::InterfaceName), QStringLiteral("veskEvent"), m_agent.get(),
                        SLOT(onEvent(QString))));
    // Every start at the same wall time: holds saved by an earlier start
    // would lie in the future and be cut.
    QFile::remove(m_app.root->root() + "/root/trayBarInfo.json");
    QFile::remove(m_app.root->root() + "/root/trayBarInfo.txt");
    at(StartSecs);
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    // Before the first step of the clock and the first queued report.
    setIdentity();
    if (!route.isEmpty())
        settings()->set_iotType(route);
    if (coldBoard)
        freezeBoard(); // the trays stay below their temperature
    QVERIFY(waitFor([&]() { return m_app.cabinet->get_holdRestoreReady(); }, 60000));
    QObject *wifi = m_app.cabinet->findChild<QObject *>(QStringLiteral("wifiMon"));
    QVERIFY(wifi);
    QVERIFY(waitFor([&]() { return wifi->property("signalLevelDecibel").toDouble() == -61; }, 120000));
    setIdentity(); // again, should the start have read other values meanwhile
    // The board versions as the I/O side stores them when it has read them: the power-on report follows.
    // Each start stores new ones, since the root and its settings outlive the rows.
    ++m_starts;
    if (!coldBoard) // a cold start's events keep the time of the start
        at(PowerOnSecs);
    settings()->set_ioBoardFirmwareVersion0(QStringLiteral("2.%1").arg(m_starts));
    settings()->set_readerFirmwareVersion1(QStringLiteral("1.%1").arg(m_starts));
    QVERIFY(waitFor([&]() { return !m_agent->of("powerOn").isEmpty(); }, 60000));
}

void TstCloudEvents::init()
{
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QStringList edits = AppFixture::soleDisplay();
    if (tag.contains(QLatin1String("customer 1")) || QTest::currentTestFunction() == QLatin1String("ecoModeSettings"))
        edits << QStringLiteral("customerId=1");
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", AppFixture::personality(edits)));
    QVERIFY(m_app.root->write("/root/dayParts.json", twoDayParts()));
    const bool cold = QTest::currentTestFunction() == QLatin1String("preheatComplete");
    const QString route = QString::fromLatin1(tag.startsWith(QLatin1String("vesk")) ? "ZOR_VESK" : "ZOR_DRSAWS");
    if (cold) {
        // The route stored first: the start reads the stored one after the
        // first reports of the trays are built.
        start(false);
        settings()->set_iotType(route);
        settings()->saveConfigFile();
        QVERIFY(KrtTest::drainFileThread());
        cleanup();
    }
    start(cold, cold ? route : QString());
    if (!cold && !QTest::currentTestFailed())
        holdBoardAtSetPoints();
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
    QTest::addColumn<int>("tempUnit");
    QTest::addColumn<QString>("golden");
    QTest::newRow("vesk") << "ZOR_VESK" << 0 << "vesk";
    QTest::newRow("drsaws") << "ZOR_DRSAWS" << 0 << "drsaws";
    // Shown in Celsius, reported in Fahrenheit all the same.
    QTest::newRow("vesk celsius") << "ZOR_VESK" << 1 << "vesk";
    QTest::newRow("drsaws celsius") << "ZOR_DRSAWS" << 1 << "drsaws";
    // Another customer: the heater figures come from the zone records.
    QTest::newRow("drsaws customer 1") << "ZOR_DRSAWS" << 0 << "drsaws_customer_1";
}

void TstCloudEvents::performanceDataAtPeriod()
{
    QFETCH(QString, route);
    QFETCH(int, tempUnit);
    QFETCH(QString, golden);
    const bool vesk = route == QLatin1String("ZOR_VESK");
    const QString name = QStringLiteral("performanceData_") + golden;
    settings()->set_iotType(route);
    settings()->set_tempUnit(tempUnit);
    QCOMPARE(settings()->get_performanceDataInterval(), 0);
    m_agent->clear();
    idle(5000); // no timer while the period is 0
    QVERIFY(m_agent->of("performanceData").isEmpty());

    QSignalSpy built(m_app.cabinet->findChild<KrtVesk *>(), &KrtVesk::sendVeskInfo);
    auto builtReports = [&]() {
        int n = 0;
        for (const QList<QVariant> &args : built)
            n += args.at(0).toString().contains(QLatin1String("\"event\": \"performanceData\""));
        return n;
    };
    at(EventSecs);
    settings()->set_performanceDataInterval(30);
    // The bus delivers in its own time: the bound is generous, the timestamps tell the period.
    QVERIFY(waitFor([&]() { return m_agent->of("performanceData").size() >= 3; }, 300000));
    const QStringList reports = m_agent->of("performanceData");
    if (tempUnit == 0)
        compareGolden(name, reports.at(0));
    // The later reports differ in their time only.
    QFile f(goldenPath(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString first = QString::fromUtf8(f.readAll());
    const QString stamp = vesk ? QStringLiteral("\"timestamp\": %1") : QStringLiteral("\"timestamp\": \"%1\"");
    QVERIFY(first.contains(stamp.arg(EventSecs + 30)));
    for (int i = 1; i < 3; ++i)
        QCOMPARE(reports.at(i), QString(first).replace(stamp.arg(EventSecs + 30), stamp.arg(EventSecs + 30 * (i + 1))));

    // The period itself is reported in the DRSAWS dialect only.
    const QStringList interval = m_agent->of("performanceDataInterval");
    QCOMPARE(interval.size(), vesk ? 0 : 1);
    if (!vesk)
        compareGolden(QStringLiteral("performanceDataInterval_30"), interval.at(0));

    // 0 stops the reports.
    at(EventSecs + 3600);
    settings()->set_performanceDataInterval(0);
    idle(1000);
    const int count = builtReports();
    idle(95000);
    QCOMPARE(builtReports(), count);
    if (!vesk) {
        QVERIFY(waitFor([&]() { return m_agent->of("performanceDataInterval").size() == 2; }, 60000));
        compareGolden(QStringLiteral("performanceDataInterval_0"), m_agent->of("performanceDataInterval").at(1));
    }
    QCOMPARE(m_agent->of("performanceDataInterval").size(), vesk ? 0 : 2);
    settings()->set_tempUnit(0);
}

enum Event { Language, Passcode, WrongPasscode, ProgramExit, DayPart, CabinetPreheat, MenuEdit, Firmware };

void TstCloudEvents::operationEvents_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("name"); // event member
    QTest::addColumn<int>("count");    // documents expected; 0: none sent
    QTest::newRow("vesk day part") << "ZOR_VESK" << int(DayPart) << "settingChange" << 2;
    QTest::newRow("drsaws day part") << "ZOR_DRSAWS" << int(DayPart) << "daypartChange" << 2;
    QTest::newRow("vesk language") << "ZOR_VESK" << int(Language) << "settingChange" << 1;
    QTest::newRow("drsaws language") << "ZOR_DRSAWS" << int(Language) << "languageChange" << 1;
    QTest::newRow("vesk passcode") << "ZOR_VESK" << int(Passcode) << "settingChange" << 1;
    QTest::newRow("drsaws passcode") << "ZOR_DRSAWS" << int(Passcode) << "passcodeChange" << 1;
    QTest::newRow("vesk wrong passcode") << "ZOR_VESK" << int(WrongPasscode) << "programModeEnter" << 0;
    QTest::newRow("drsaws wrong passcode") << "ZOR_DRSAWS" << int(WrongPasscode) << "passcodeEntered" << 1;
    QTest::newRow("vesk program exit") << "ZOR_VESK" << int(ProgramExit) << "programModeExit" << 1;
    QTest::newRow("drsaws program exit") << "ZOR_DRSAWS" << int(ProgramExit) << "programModeExit" << 1;
    QTest::newRow("vesk cabinet preheat") << "ZOR_VESK" << int(CabinetPreheat) << "preheatStart" << 0;
    QTest::newRow("drsaws cabinet preheat") << "ZOR_DRSAWS" << int(CabinetPreheat) << "preheatStart" << 1;
    QTest::newRow("vesk menu edit") << "ZOR_VESK" << int(MenuEdit) << "menuUpdated" << 0;
    QTest::newRow("drsaws menu edit") << "ZOR_DRSAWS" << int(MenuEdit) << "menuUpdated" << 1;
    QTest::newRow("drsaws firmware updated") << "ZOR_DRSAWS" << int(Firmware) << "firmwareUpdated" << 1;
}

void TstCloudEvents::operationEvents()
{
    QFETCH(QString, route);
    QFETCH(int, event);
    QFETCH(QString, name);
    QFETCH(int, count);
    settings()->set_iotType(route);
    Translator *translator = m_app.cabinet->findChild<Translator *>();
    if (event == Language)
        translator->setLanguage(0); // the language before the change
    idle(500);
    m_agent->clear();
    at(EventSecs);
    switch (event) {
    case Language: translator->setLanguage(2); break;
    case Passcode: QVERIFY(settings()->changeManagerPasscode(QStringLiteral("4321"))); break;
    case WrongPasscode: settings()->enterPasscode(QStringLiteral("MenuEditPanel"), 0, 2, QStringLiteral("97531")); break;
    case ProgramExit: emit settings()->programModeExited(QStringLiteral("MenuEditPanel"), 2); break; // as the screen does
    case DayPart: {
        ZoneManager *zone = m_app.cabinet->findChild<ZoneManager *>(QStringLiteral("zone1"));
        zone->set_currentDayPart(zone->get_currentDayPart() == 0 ? 1 : 0);
        break;
    }
    // The I/O side's notice that the boards reached their operating mode.
    case CabinetPreheat: emit m_app.cabinet->findChild<MasterIoManager *>()->systemEnteredPreheat(QStringLiteral("1800000000")); break;
    case MenuEdit: {
        // The menu editor opened and saved; the report follows the write.
        MenuManager *menu = m_app.cabinet->findChild<MenuManager *>();
        menu->initializeEditDataModels();
        menu->saveEditModel();
        // Every write it leads to done before the clock moves on: the report
        // carries the second of the save.
        auto idle = [&]() {
            for (KrtFileSaver *s : m_app.cabinet->findChildren<KrtFileSaver *>())
                if (!s->isIdle())
                    return false;
            return true;
        };
        // Each save's file job and its tool steps end in real time while the clock stands still.
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 30000);
        break;
    }
    case Firmware: // a version stored by an older program, found by the check on the agent's "connected"
        settings()->set_firmwareVersion(QStringLiteral("A7-8264"));
        settings()->checkFirmwareUpdateDone();
        break;
    }
    // Trays heating up give their own preheatStart, with a bin number.
    auto match = [event](const QJsonObject &d) { return event != CabinetPreheat || !d.contains("zoneNumber"); };
    if (count == 0) {
        idle(2000);
        QCOMPARE(m_agent->of(name, match).size(), 0);
        return;
    }
    QVERIFY(waitFor([&]() { return m_agent->of(name, match).size() >= count; }, 60000)); // the bus in its own time
    idle(500);
    const QStringList docs = m_agent->of(name, match);
    QCOMPARE(docs.size(), count);
    compareGolden(fileName(QTest::currentDataTag()), docs.join(QString()));
    if (event == Passcode) // the passcode's digest never leaves the cabinet
        for (const QString &text : m_agent->texts)
            QVERIFY(!text.contains(settings()->encryptString(QStringLiteral("4321"))));
    if (event == Language)
        translator->setLanguage(0); // the day-part names of later rows are English ones
}

void TstCloudEvents::preheatComplete_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("vesk preheat") << "ZOR_VESK";
    QTest::newRow("drsaws preheat") << "ZOR_DRSAWS";
}

// The board stays cold from the start: the trays start heating up at once and
// leave their preheat when its time limit runs out, on the test clock.
void TstCloudEvents::preheatComplete()
{
    QFETCH(QString, route);
    const bool vesk = route == QLatin1String("ZOR_VESK");
    QCOMPARE(settings()->get_iotType(), route);
    auto third = [](const QJsonObject &d) { return d.value("zoneNumber").toInt() + d.value("bin").toInt() == 3; };
    QVERIFY(waitFor([&]() { return !m_agent->of("preheatComplete", third).isEmpty(); }, 1000000, 500));
    idle(500);
    // Tray 3 heated up from the start of the program.
    if (vesk)
        compareGolden(fileName(QTest::currentDataTag()) + "_start", m_agent->of("preheatStart", third).join(QString()));
    else
        QVERIFY(m_agent->of("preheatStart", third).isEmpty());
    compareGolden(fileName(QTest::currentDataTag()) + "_complete", m_agent->of("preheatComplete", third).join(QString()));
}

// The eco options set and saved as their service page does; the next start's
// power-on report is followed by them.
void TstCloudEvents::ecoModeSettings()
{
    ConfigurationManager *c = settings();
    c->set_ecoShelfHeatMode(1);
    c->set_ecoShelfHeatTemp(140);
    c->set_ecoActivateMode(1);
    c->set_ecoActivateTimeout(45);
    c->saveConfigFile();
    QVERIFY(KrtTest::drainFileThread());
    cleanup();
    start(false);
    QVERIFY(waitFor([&]() { return !m_agent->of("ecoModeSettings").isEmpty(); }, 60000));
    idle(500);
    compareGolden(QStringLiteral("ecoModeSettings"), m_agent->of("ecoModeSettings").join(QString()));
}

QTEST_MAIN(TstCloudEvents)
#include "tst_cloudevents.moc"
void TstCloudEvents::errorReachesTheCloud_data()
{
    QTest::addColumn<bool>("logWritable");
    QTest::newRow("drsaws error, log written") << true;
    // A full or failing flash: the remote report matters most then.
    QTest::newRow("drsaws error, log folder not writable") << false;
}

// A raised error reaches the cloud agent on the bus whether or not its line
// reached the error log; a failed write is itself shown on the error list.
void TstCloudEvents::errorReachesTheCloud()
{
    QFETCH(bool, logWritable);
    settings()->set_iotType(QStringLiteral("ZOR_DRSAWS"));
    const QString dir = m_app.root->path("/root/errorLogs");
    QDir(dir).removeRecursively();
    QFile::remove(dir);
    if (!logWritable)
        QVERIFY(m_app.root->write("/root/errorLogs", "not a folder"));
    idle(500);
    m_agent->clear();
    auto *errors = m_app.cabinet->findChild<KrtErrorControllerT *>();
    QVERIFY(errors);
    errors->errorCodesDataProcess(2, 0, 7, 0);
    QVERIFY(waitFor([&]() { return !m_agent->of("error").isEmpty(); }, 60000));
    const QJsonObject doc = m_agent->docs.at(m_agent->texts.indexOf(m_agent->of("error").first()));
    QCOMPARE(doc.value("error").toObject().value("errorCode").toString(), QStringLiteral("2.0.7.0"));
    QCOMPARE(doc.value("error").toObject().value("errorDesc").toString(), QStringLiteral("Temperature sensor 7 shorted."));
    ErrorInfoModel *list = errors->get_errorInfoModel();
    const auto notice = [&]() {
        return list->rowCount() > 0 && list->rowItem(0).DescStr().startsWith(QLatin1String("Error log not written"));
    };
    if (logWritable) {
        idle(500);
        QVERIFY(!notice());
    } else {
        QVERIFY(waitFor(notice, 10000));
    }
    QFile::remove(dir);
}
