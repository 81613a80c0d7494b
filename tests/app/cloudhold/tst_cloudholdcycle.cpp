// A whole holding cycle of a tagged pan in the simulated cabinet, as the
// cloud agent receives it on a private bus: the pan put into the simulated
// NFC reader, held, warned, expired and taken away. The program runs on the
// test clock; its polls still meet the event loop at slightly different moments
// from run to run, so the times a document carries are masked as <t> and
// checked against each other, and the rest is compared byte for byte with the
// golden files of both dialects. KRT_GOLDEN_WRITE=DIR writes what arrived there.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "etcCrc.h"
#include "inprocess.h"
#include "krtdbusadapter.h"
#include "krtvesk.h"
#include "masteriomanager.h"
#include "nfcreadersimulator.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {
constexpr int Nuggets = 7; // 360 s hold, warning at 60 s left
// Set when the reader is first read after start-up, so the run's times are the same every time.
constexpr qint64 WallAtFirstRead = 1800000000250LL;

quint64 simTag(int product, int tray)
{
    const quint64 low = (quint64(product) << 40) | quint64(tray);
    unsigned char b[6];
    for (int i = 0; i < 6; ++i)
        b[i] = uchar(low >> (8 * (5 - i)));
    return (quint64(etcCrc(b, 6)) << 48) | low;
}
QString eventOf(const QString &doc) { return QJsonDocument::fromJson(doc.toUtf8()).object().value("event").toString(); }
QJsonObject objectOf(const QString &doc) { return QJsonDocument::fromJson(doc.toUtf8()).object(); }
qint64 num(const QJsonValue &v) { return v.isString() ? v.toString().toLongLong() : v.toVariant().toLongLong(); }

// The document with its times as <t>: the seconds in cycle ids too, and the
// seconds left of a pan taken away or a hold stopped after its end.
QString masked(const QString &doc)
{
    QString t = doc;
    t.replace(QRegularExpression(QStringLiteral("(\"(?:timestamp|expiration|activationTS|start)\": \"?)-?\\d+")),
              QStringLiteral("\\1<t>"));
    t.replace(QRegularExpression(QStringLiteral("(\"(?:id|eventUuid)\": \"[0-9a-f]+[-:])\\d+\"")), QStringLiteral("\\1<t>\""));
    const QString e = eventOf(doc);
    if (e == QLatin1String("panRemoved") || e == QLatin1String("holdStop"))
        t.replace(QRegularExpression(QStringLiteral("(\"holdSecondsRemaining\": )-?\\d+")), QStringLiteral("\\1<t>"));
    return t;
}
} // namespace

class AgentSink : public QObject
{
    Q_OBJECT
public:
    QStringList texts;
    QStringList events(const QStringList &skip = {}) const
    {
        QStringList out;
        for (const QString &t : texts)
            if (!skip.contains(eventOf(t)))
                out << eventOf(t);
        return out;
    }
public slots:
    void onEvent(const QString &doc) { texts << doc; }
};

class TstCloudHoldCycle : public QObject
{
    Q_OBJECT
private slots:
    void wholeCycle_data();
    void wholeCycle();
    void restartCommand();
    // One bus for the test (the program's system bus is a process-wide connection), a root per row.
    void initTestCase()
    {
        QVERIFY(m_app.prepare());
        m_app.tools->addTool("sync");
        m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    }
    void cleanup()
    {
        AppFixture::endCabinet(m_app.cabinet);
        QDBusConnection::disconnectFromBus(QStringLiteral("agent"));
    }
    void cleanupTestCase() { m_app.end(); }

private:
    void startCabinet(const QString &route, AgentSink &agent);
    bool runUntil(const std::function<bool()> &done, qint64 ms, int step = 100) { return m_app.runUntil(done, ms, step); }
    AppFixture::InProcessCabinet m_app;
};

// The simulated cabinet on a fresh root with Nuggets on bin 0, its power-on report sent.
void TstCloudHoldCycle::startCabinet(const QString &route, AgentSink &agent)
{
    m_app.root.reset(new KrtTest::TempRoot);
    AppFixture::useSeams(m_app.root->root(), m_app.tools->dir(), m_app.bus->address());
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({0}, Nuggets)));
    QDBusConnection bus = QDBusConnection::connectToBus(m_app.bus->address(), QStringLiteral("agent"));
    QVERIFY(bus.connect(QString(), QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                        QString::fromLatin1(KrtDbusAdapter::InterfaceName), QStringLiteral("veskEvent"), &agent,
                        SLOT(onEvent(QString))));
    MasterIoManager::numberOfScansToIgnore = 2;
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    CabinetManager *c = m_app.cabinet.get();
    auto *settings = c->findChild<ConfigurationManager *>();
    auto *nfc = qobject_cast<NFCmanager *>(c->wiringObject("nfcManager"));
    QObject *reader = c->wiringObject("nfcSim1");
    QVERIFY(settings && nfc && reader);
    settings->set_iotType(route);
    QObject *sync = c->findChild<QObject *>("syncMgr");
    QVERIFY(runUntil([&] { return sync->property("syncStatus").toString().isEmpty(); }, 120000));
    settings->set_ioBoardFirmwareVersion0(QStringLiteral("2.1"));
    settings->set_readerFirmwareVersion1(QStringLiteral("1.4"));
    QVERIFY(runUntil([&] { return agent.events().contains("powerOn"); }, 60000));
    QVERIFY(runUntil([] { return false; }, 10000) || true); // the first reads only settle
}

void TstCloudHoldCycle::wholeCycle_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("vesk") << "ZOR_VESK" << "vesk";
    QTest::newRow("drsaws") << "ZOR_DRSAWS" << "drsaws";
}

void TstCloudHoldCycle::wholeCycle()
{
    QFETCH(QString, route);
    QFETCH(QString, prefix);
    AgentSink agent;
    startCabinet(route, agent);
    if (QTest::currentTestFailed())
        return;
    CabinetManager *c = m_app.cabinet.get();
    auto *nfc = qobject_cast<NFCmanager *>(c->wiringObject("nfcManager"));
    QObject *reader = c->wiringObject("nfcSim1");

    // The clock set at a read of the reader, so the run's times stay near the same values.
    bool aligned = false;
    QMetaObject::Connection onRead = QObject::connect(qobject_cast<ModbusFakeSlave *>(reader), &ModbusFakeSlave::pollResponse, reader, [&] {
        if (!aligned) {
            aligned = true;
            m_app.clock->setWallMs(WallAtFirstRead);
        }
    });
    QVERIFY(runUntil([&] { return aligned; }, 5000, 50));
    disconnect(onRead);
    agent.texts.clear();

    // From here the clock moves in whole slices and every wait ends on the program's own
    // signals, never on the bus: the run is the same every time. The agent is waited for at the end.
    QSignalSpy started(c, &CabinetManager::event_holdStarted);
    QSignalSpy expired(c, &CabinetManager::event_holdExpired);
    QSignalSpy stopped(c, &CabinetManager::event_holdStopped);
    QSignalSpy removed(nfc, &NFCmanager::panRemoved);
    TrayBarSc *tray = c->getTrayPtr(0);
    const quint64 uid = simTag(Nuggets, 1);
    bool placed = false;
    QVERIFY(QMetaObject::invokeMethod(reader, "setTagAt", Qt::DirectConnection, Q_RETURN_ARG(bool, placed), Q_ARG(int, 0),
                                      Q_ARG(quint64, uid)));
    QVERIFY(placed);
    QVERIFY(runUntil([&] { return started.count() == 1; }, 10000, 50));
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_STANDARD));
    QVERIFY(nfc->doWeOwnThisTag2(uid));
    QVERIFY(runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_WARNING; }, 400000, 1000));
    QVERIFY(runUntil([&] { return expired.count() == 1; }, 120000, 1000));
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_DISCARD));
    QVERIFY(runUntil([] { return false; }, 3000) || true);
    QVERIFY(QMetaObject::invokeMethod(reader, "setTagAt", Qt::DirectConnection, Q_RETURN_ARG(bool, placed), Q_ARG(int, 0),
                                      Q_ARG(quint64, quint64(0))));
    QVERIFY(runUntil([&] { return removed.count() == 1; }, 10000, 50));
    // The discarded tray keeps its timer until the crew taps it, as the screen does.
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_DISCARD));
    emit tray->userClicked();
    QVERIFY(runUntil([&] { return stopped.count() == 1; }, 10000, 50));
    QVERIFY(runUntil([] { return false; }, 3000) || true);
    QTRY_VERIFY_WITH_TIMEOUT(agent.events().contains("holdStop"), 30000);

    // The holding cycle's documents; the zones' own reports (preheat) left aside. The
    // holding list goes out with every change and every 5 s on the Vesk route: the first one compared.
    const QStringList cycle{"holdStart", "holdStop", "holdExpired", "holdingList", "alarm", "alarmCleared",
                            "binMisMatchAlert", "binMisMatchClear", "panRemoved", "panReturned", "panTransfer",
                            "transfer"};
    QStringList docs;
    bool listTaken = false;
    for (const QString &t : agent.texts) {
        const QString e = eventOf(t);
        if (!cycle.contains(e) || (e == QLatin1String("holdingList") && listTaken))
            continue;
        listTaken = listTaken || e == QLatin1String("holdingList");
        docs << t;
    }
    const QByteArray write = qgetenv("KRT_GOLDEN_WRITE");
    QStringList names;
    for (int i = 0; i < docs.size(); ++i)
        names << QStringLiteral("%1_%2_%3").arg(prefix).arg(i + 1, 2, 10, QLatin1Char('0')).arg(eventOf(docs.at(i)));
    if (!write.isEmpty())
        for (int i = 0; i < docs.size(); ++i) {
            QFile f(QString::fromLocal8Bit(write) + "/" + names.at(i) + ".json");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(masked(docs.at(i)).toUtf8());
        }
    qInfo().noquote() << "documents:" << names.join(' ');
    QStringList expected = QDir(QStringLiteral(KRT_GOLDEN_DIR)).entryList({prefix + "_*.json"}, QDir::Files, QDir::Name);
    for (QString &e : expected)
        e.chop(5);
    QCOMPARE(names, expected);
    for (int i = 0; i < docs.size(); ++i) {
        QFile f(QStringLiteral(KRT_GOLDEN_DIR "/") + names.at(i) + ".json");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(masked(docs.at(i)), QString::fromUtf8(f.readAll()));
    }
    // The masked times against each other: one cycle id from the start second, a 360 s hold.
    const bool vesk = prefix == QLatin1String("vesk");
    auto batchOf = [&](const QJsonObject &d) { return vesk ? d.value("eventUuid").toString() : d.value("batch").toObject().value("id").toString(); };
    const QJsonObject start = objectOf(docs.first());
    const qint64 s0 = num(start.value("timestamp"));
    const QString cycleId = QString::number(uid, 16) + (vesk ? "-" : ":") + QString::number(s0);
    qint64 end = vesk ? 0 : num(start.value("batch").toObject().value("expiration"));
    for (const QString &d : docs)
        if (vesk && eventOf(d) == QLatin1String("holdingList"))
            end = num(objectOf(d).value("holdInfo").toArray().at(0).toObject().value("batch").toObject().value("expiration"));
    QVERIFY(qAbs(end - (s0 + 360)) <= 1);
    for (const QString &d : docs) {
        const QJsonObject o = objectOf(d);
        const QString e = eventOf(d);
        const qint64 at = num(o.value("timestamp"));
        if (e == QLatin1String("holdingList")) {
            QVERIFY(qAbs(at - s0 * 1000) <= 1000);
            const QJsonObject rec = o.value("holdInfo").toArray().at(0).toObject();
            QCOMPARE(num(rec.value("activationTS")), s0);
            QCOMPARE(rec.value("batch").toObject().value("id").toString(), cycleId);
            QCOMPARE(num(rec.value("batch").toObject().value("start")), s0);
            QCOMPARE(num(rec.value("batch").toObject().value("expiration")), end);
            continue;
        }
        QCOMPARE(batchOf(o), cycleId);
        if (!vesk)
            QCOMPARE(num(o.value("batch").toObject().value("expiration")), end);
        if (e == QLatin1String("holdExpired"))
            QVERIFY(qAbs(at - end) <= 1);
        if (e == QLatin1String("panRemoved") || e == QLatin1String("holdStop")) {
            QVERIFY(at >= end && at <= end + 10);
            if (vesk && e == QLatin1String("panRemoved"))
                QVERIFY(qAbs(o.value("holdSecondsRemaining").toInt() - (end - at)) <= 1);
        }
    }
}

// A "restart" from the cloud for the pan on bin 0: a wrong batch changes nothing; the
// right one stops the hold and starts a new cycle on the tray with the full hold time.
void TstCloudHoldCycle::restartCommand()
{
    AgentSink agent;
    startCabinet(QStringLiteral("ZOR_VESK"), agent);
    if (QTest::currentTestFailed())
        return;
    CabinetManager *c = m_app.cabinet.get();
    auto *settings = c->findChild<ConfigurationManager *>();
    auto *nfc = qobject_cast<NFCmanager *>(c->wiringObject("nfcManager"));
    auto *vesk = qobject_cast<KrtVesk *>(c->wiringObject("krtVesk"));
    QObject *reader = c->wiringObject("nfcSim1");
    QVERIFY(vesk);
    QSignalSpy started(c, &CabinetManager::event_holdStarted);
    TrayBarSc *tray = c->getTrayPtr(0);
    const quint64 uid = simTag(Nuggets, 1);
    bool placed = false;
    QVERIFY(QMetaObject::invokeMethod(reader, "setTagAt", Qt::DirectConnection, Q_RETURN_ARG(bool, placed), Q_ARG(int, 0),
                                      Q_ARG(quint64, uid)));
    QVERIFY(runUntil([&] { return started.count() == 1 && !nfc->viewTagInfo2(uid)->getBatchId().isEmpty(); }, 10000, 50));
    QVERIFY(runUntil([] { return false; }, 100000, 1000) || true); // 100 s into the hold
    const QString batch = nfc->viewTagInfo2(uid)->getBatchId();
    const int left = tray->get_remainingTime();
    QVERIFY(left < 300);
    auto restart = [&](const QString &id) {
        vesk->handle_event_resetHoldCycle(QJsonObject{
            {"event", "restart"},
            {"timestamp", 1800000100},
            {"cabinet", QJsonObject{{"serialNumber", settings->get_serialNumber()}, {"cabinetUuid", settings->get_uuidNumber()}}},
            {"batch", QJsonObject{{"id", id}}},
            {"panId", QString::number(uid, 16)}});
    };
    QSignalSpy stopped(c, &CabinetManager::event_holdStopped);
    restart(batch + "0");
    QVERIFY(runUntil([] { return false; }, 2000) || true);
    QCOMPARE(stopped.count(), 0);
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_STANDARD));
    QVERIFY(tray->get_remainingTime() <= left);
    restart(batch);
    QVERIFY(runUntil([&] { return started.count() == 2; }, 10000, 50));
    QVERIFY(stopped.count() >= 1);
    QCOMPARE(stopped.last().at(4).toString(), QStringLiteral("auto"));
    QCOMPARE(started.last().at(4).toString(), QStringLiteral("auto"));
    QVERIFY(runUntil([] { return false; }, 2000) || true);
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_STANDARD));
    QVERIFY(tray->get_remainingTime() >= 355);
    const NfcTagItem2 *rec = nfc->viewTagInfo2(uid);
    QCOMPARE(int(rec->getHoldStatus()), 0);
    QVERIFY(!rec->getRestartRequested());
    QVERIFY(rec->getBatchId() != batch);
    // At the agent: the old cycle's stop, then the new cycle's start.
    QTRY_VERIFY_WITH_TIMEOUT(agent.events().count("holdStart") == 2, 30000);
    const QStringList order = agent.events({"holdingList", "preheatComplete", "powerOn", "iotSettings"});
    QCOMPARE(order.mid(order.indexOf("holdStop")).filter("hold").last(), QStringLiteral("holdStart"));
    QJsonObject newStart;
    for (const QString &t : agent.texts)
        if (eventOf(t) == QLatin1String("holdStart"))
            newStart = objectOf(t);
    QCOMPARE(newStart.value("eventUuid").toString(), rec->getBatchId());
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstCloudHoldCycle test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cloudholdcycle.moc"
