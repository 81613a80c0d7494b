// A whole holding cycle of a tagged pan in the simulated cabinet, as the
// cloud agent receives it on a private bus: the pan put into the simulated
// NFC reader, held, warned, expired and taken away. The program runs on the
// test clock, which stands still while tools, the file thread and the worker
// threads work, so every run gives the same times: the documents are compared
// byte for byte with the golden files of both dialects, times included.
// KRT_GOLDEN_WRITE=DIR writes what arrived there.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "etcCrc.h"
#include "filethread.h"
#include "haccpcontroller.h"
#include "inprocess.h"
#include "krtdbusadapter.h"
#include "krterrorcontrollert.h"
#include "krtvesk.h"
#include "masteriomanager.h"
#include "nfcreadersimulator.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "systemnetworkmanager.h"
#include "testsupport.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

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
// A document that differs by board has its older-board copy in "older/" (the
// expiry and the removal are seen at the first read of the reader after them,
// should the boards' poll cycles put those reads elsewhere in time); none
// differs while every request of the line is made on the test clock.
QString goldenPath(const QString &name)
{
    const QString older = QStringLiteral(KRT_GOLDEN_DIR "/older/") + name + ".json";
    if (KRT_BOARD_OLDER && QFile::exists(older))
        return older;
    return QStringLiteral(KRT_GOLDEN_DIR "/") + name + ".json";
}

} // namespace

// Queued calls delivered on the main thread: the program's hops between its
// parts and the answers of its file jobs and workers. While they go on, the
// program is not quiet.
class QueuedCalls : public QObject
{
public:
    qint64 count() const { return m_count; }
protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MetaCall && QThread::currentThread() == thread())
            ++m_count;
        return false;
    }
private:
    qint64 m_count = 0;
};

// Waits, without polling, until each of `procs` has finished; false when `ms` ran out first.
static bool waitForFinished(const QList<QProcess *> &procs, int ms)
{
    QList<QPointer<QProcess>> watched;
    for (QProcess *p : procs)
        watched << p;
    const auto allDone = [&watched] {
        for (const QPointer<QProcess> &p : watched)
            if (p && p->state() != QProcess::NotRunning)
                return false;
        return true;
    };
    QEventLoop loop;
    const auto check = [&] {
        if (allDone())
            loop.quit();
    };
    QList<QMetaObject::Connection> links;
    for (QProcess *p : procs) {
        links << QObject::connect(p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &loop, check);
        links << QObject::connect(p, &QProcess::errorOccurred, &loop, check);
        links << QObject::connect(p, &QObject::destroyed, &loop, check);
    }
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(ms);
    if (!allDone())
        loop.exec();
    for (const QMetaObject::Connection &l : links)
        QObject::disconnect(l);
    return allDone();
}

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
    void holdCommands_data();
    void holdCommands();
    // One bus for the test (the program's system bus is a process-wide connection), a root per row.
    void initTestCase()
    {
        QVERIFY(m_app.prepare());
        QCoreApplication::instance()->installEventFilter(&m_calls);
        // One agent for the whole test: the cabinet's bus keeps the name's owner it saw.
        QDBusConnection bus = QDBusConnection::connectToBus(m_app.bus->address(), QStringLiteral("agent"));
        QVERIFY(bus.registerService(KrtVesk::cloudBridgeBusName()));
        m_app.tools->addTool("sync");
        m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    }
    // The command table's rows share one cabinet (its pans carry the state from row to row).
    void init()
    {
        if (m_app.cabinet && m_commandCabinet && QLatin1String(QTest::currentTestFunction()) == QLatin1String("holdCommands"))
            return;
        endCabinet();
    }
    void cleanupTestCase()
    {
        endCabinet();
        QDBusConnection::disconnectFromBus(QStringLiteral("agent"));
        m_app.end();
    }

private:
    void endCabinet()
    {
        AppFixture::endCabinet(m_app.cabinet);
        if (m_hooked)
            QDBusConnection(QStringLiteral("agent"))
                .disconnect(QString(), QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                            QString::fromLatin1(KrtDbusAdapter::InterfaceName), QStringLiteral("veskEvent"), m_hooked,
                            SLOT(onEvent(QString)));
        m_hooked = nullptr;
        m_commandCabinet = false;
    }
    void startCabinet(const QString &route, AgentSink &agent, const QList<int> &bins = {0});
    void quiesce();
    QueuedCalls m_calls;
    QList<QPointer<QThread>> m_workers; // the cabinet's worker threads
    bool runUntil(const std::function<bool()> &done, qint64 ms, int step = 100);
    void runFor(qint64 ms, int step = 100) { runUntil([] { return false; }, ms, step); }
    QStringList exchange(const QString &doc, bool object, AgentSink &sink);
    AppFixture::InProcessCabinet m_app;
    AgentSink m_sink; // the command table's agent
    int m_sentinels = 0;
    QString m_oldBatch1; // the cycle id bin 1 had before its restart
    QSet<QProcess *> m_lasting;
    QPointer<AgentSink> m_hooked; // the sink the agent's veskEvent goes to
    bool m_commandCabinet = false; // the cabinet is the command table's
};

// The clock stands still until the work the program gave to its file thread,
// its worker threads and tool processes is back and the queued answers have
// run: how long that takes in real time never shows in the program's times.
// Every wait ends on the awaited answer (no polling), so a step costs little.
void TstCloudHoldCycle::quiesce()
{
    const auto running = [this] {
        QList<QProcess *> out;
        for (QProcess *p : m_app.cabinet->findChildren<QProcess *>())
            if (p->state() != QProcess::NotRunning && !m_lasting.contains(p))
                out << p;
        return out;
    };
    // Rounds until one in which nothing was delivered but the drains' own answers
    // (chains of queued hops are longer than a fixed number of passes).
    for (int round = 0; round < 50; ++round) {
        const qint64 before = m_calls.count();
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
        int drains = 1;
        KrtTest::drainFileThread();
        for (QThread *t : qAsConst(m_workers))
            drains += t && t->isRunning() && KrtTest::drainThread(t) ? 1 : 0;
        const QList<QProcess *> tools = running();
        if (!tools.isEmpty() && !waitForFinished(tools, 30000)) {
            // A tool that runs on (a daemon) is not waited for again.
            for (QProcess *p : running()) {
                qWarning() << "tool still running:" << p->program();
                m_lasting.insert(p);
            }
        }
        if (tools.isEmpty() && m_calls.count() - before <= drains)
            return;
    }
    qWarning("the program did not become quiet");
}

// As the fixture's runUntil, with the program quiet before each step of the clock.
bool TstCloudHoldCycle::runUntil(const std::function<bool()> &done, qint64 maxMs, int stepMs)
{
    constexpr int SliceMs = 50;
    if (!m_app.cabinet)
        return m_app.runUntil(done, maxMs, stepMs);
    for (qint64 t = 0; t <= maxMs; t += stepMs) {
        quiesce();
        if (done())
            return true;
        for (int left = stepMs; left > 0; left -= SliceMs) {
            m_app.clock->advance(std::min(left, SliceMs));
            if (left > SliceMs)
                quiesce();
        }
    }
    quiesce();
    return done();
}

// The simulated cabinet on a fresh root with Nuggets on `bins`, its power-on report sent.
void TstCloudHoldCycle::startCabinet(const QString &route, AgentSink &agent, const QList<int> &bins)
{
    m_lasting.clear();
    m_workers.clear();
    m_app.root.reset(new KrtTest::TempRoot);
    AppFixture::useSeams(m_app.root->root(), m_app.tools->dir(), m_app.bus->address());
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart(bins, Nuggets)));
    QDBusConnection bus(QStringLiteral("agent"));
    m_hooked = &agent;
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
    if (auto *w = c->findChild<HaccpController *>())
        m_workers << w->workerThread();
    if (auto *w = c->findChild<KrtErrorControllerT *>())
        m_workers << w->workerThread();
    if (auto *w = c->findChild<SystemNetworkManager *>())
        m_workers << w->workerThread();
    QVERIFY(m_workers.size() == 3);
    QObject *sync = c->findChild<QObject *>("syncMgr");
    QVERIFY(runUntil([&] { return sync->property("syncStatus").toString().isEmpty(); }, 120000));
    settings->set_ioBoardFirmwareVersion0(QStringLiteral("2.1"));
    settings->set_readerFirmwareVersion1(QStringLiteral("1.4"));
    // The clock waits on the program's own sending, then stands still while the
    // bus carries the report: how long the bus takes never moves the times.
    auto *adapter = qobject_cast<KrtDbusAdapter *>(c->wiringObject("krtdbus"));
    QVERIFY(adapter);
    bool powerOnSent = false;
    const QMetaObject::Connection onSend = connect(adapter, &KrtDbusAdapter::veskEvent, this, [&](const QString &doc) {
        powerOnSent = powerOnSent || eventOf(doc) == QLatin1String("powerOn");
    });
    QVERIFY(runUntil([&] { return powerOnSent; }, 60000));
    disconnect(onSend);
    QTRY_VERIFY_WITH_TIMEOUT(agent.events().contains("powerOn"), 30000);
    // The first scans after start-up only settle: a pan placed before would not start a hold.
    auto *io = qobject_cast<MasterIoManager *>(c->wiringObject("masterIoManager"));
    QVERIFY(io);
    runFor(10000); // a fixed pass of time: the golden documents' times count from here
    QVERIFY(io->tagScansSettled());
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
    // What left before is all in (a command's answer follows it), then forgotten.
    const QStringList flushed = exchange(QStringLiteral("{\"event\": \"flush\"}"), true, agent);
    QVERIFY2(flushed.filter(QRegularExpression(QStringLiteral("^(send failed|not handled|no sentinel reply)$"))).isEmpty(),
             qPrintable(flushed.join(' ')));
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
    runFor(3000);
    QVERIFY(QMetaObject::invokeMethod(reader, "setTagAt", Qt::DirectConnection, Q_RETURN_ARG(bool, placed), Q_ARG(int, 0),
                                      Q_ARG(quint64, quint64(0))));
    QVERIFY(runUntil([&] { return removed.count() == 1; }, 10000, 50));
    // The discarded tray keeps its timer until the crew taps it, as the screen does.
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_DISCARD));
    emit tray->userClicked();
    QVERIFY(runUntil([&] { return stopped.count() == 1; }, 10000, 50));
    runFor(3000);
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
            f.write(docs.at(i).toUtf8());
        }
    qInfo().noquote() << "documents:" << names.join(' ');
    QStringList expected = QDir(QStringLiteral(KRT_GOLDEN_DIR)).entryList({prefix + "_*.json"}, QDir::Files, QDir::Name);
    for (QString &e : expected)
        e.chop(5);
    QCOMPARE(names, expected);
    // The periodic holding list leaves at a moment of its own timer, which the
    // slices before the first read shift by some milliseconds: its send time is
    // checked against the hold's start below, not against the stored copy.
    static const QRegularExpression sentAt(QStringLiteral("\"timestamp\": [0-9]+"));
    for (int i = 0; i < docs.size(); ++i) {
        QFile f(goldenPath(names.at(i)));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString golden = QString::fromUtf8(f.readAll());
        QString doc = docs.at(i);
        if (eventOf(doc) == QLatin1String("holdingList")) {
            const QRegularExpressionMatch stored = sentAt.match(golden);
            QVERIFY(stored.hasMatch() && sentAt.match(doc).hasMatch());
            doc.replace(sentAt, stored.captured(0));
        }
        QCOMPARE(doc, golden);
    }
    // The times against each other: one cycle id from the start second, a 360 s hold.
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

// Sends `doc` as the cloud agent does and returns what came back before the
// answer to a sentinel sent after it. The clock stands still meanwhile, so the
// replies carry the moment of sending.
QStringList TstCloudHoldCycle::exchange(const QString &doc, bool object, AgentSink &sink)
{
    QDBusConnection bus(QStringLiteral("agent"));
    auto *vesk = qobject_cast<KrtVesk *>(m_app.cabinet->wiringObject("krtVesk"));
    const auto send = [&](const QString &text) {
        QDBusMessage sig = QDBusMessage::createSignal(QString::fromLatin1(KrtDbusAdapter::ObjectPath),
                                                      QString::fromLatin1(KrtDbusAdapter::InterfaceName),
                                                      QStringLiteral("veskCmd"));
        sig << text;
        const QDBusMessage ping = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
        return bus.send(sig) && bus.call(ping).type() == QDBusMessage::ReplyMessage;
    };
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            KrtTest::drainFileThread();
            QCoreApplication::processEvents();
        }
    };
    QSignalSpy handled(vesk, &KrtVesk::cloudCommandReceived);
    const int before = sink.texts.size();
    if (!send(doc))
        return {QStringLiteral("send failed")};
    if (object && !QTest::qWaitFor([&] { return handled.count() > 0; }, 30000))
        return {QStringLiteral("not handled")};
    settle();
    // An interval that is no number: answered, nothing changed.
    const QString token = QStringLiteral("sentinel-%1").arg(++m_sentinels);
    if (!send(QStringLiteral("{\"event\": \"command\", \"command\": \"updatePerformanceDataInterval\", "
                             "\"commandValue\": \"%1\"}").arg(token)))
        return {QStringLiteral("send failed")};
    int at = -1;
    const auto seen = [&] {
        for (int i = before; i < sink.texts.size(); ++i)
            if (objectOf(sink.texts.at(i)).value(QStringLiteral("commandValue")) == token) {
                at = i;
                return true;
            }
        return false;
    };
    if (!QTest::qWaitFor(seen, 30000))
        return {QStringLiteral("no sentinel reply")};
    return sink.texts.mid(before, at - before);
}

namespace {
constexpr int CommandBins = 4;
// The replies a row expects: a commandError and a commandStatus (Vesk dialect).
QString commandError(const QString &command, const QString &commandTs, const QString &batch, const QString &desc)
{
    return QStringLiteral("{\"event\": \"commandError\", \"timestamp\": {nowS}, \"commandTs\": %1, \"command\": \"%2\", "
                          "\"batch\": {\"id\": \"%3\"}, \"errorDesc\": \"%4\"}")
        .arg(commandTs, command, batch, desc);
}
QString commandStatus(const QString &command, const QString &value, const QString &status, const QString &details)
{
    return QStringLiteral("{\"event\": \"commandStatus\", \"timestamp\": {nowR}, \"modelNumber\": \"{model}\", "
                          "\"serialNumber\": \"{serial}\", \"location\": \"{store}\", \"command\": \"%1\", "
                          "\"commandValue\": %2, \"commandStatus\": \"%3\", \"commandStatusDetails\": \"%4\"}")
        .arg(command, value, status, details);
}
QString resetDoc(const QString &event, const QString &serial, const QString &uuid, const QString &batch,
                 const QString &pan, const QString &timestamp = QStringLiteral("1800000100"))
{
    return QStringLiteral("{\"event\": \"%1\", \"timestamp\": %2, \"cabinet\": {\"serialNumber\": %3, "
                          "\"cabinetUuid\": %4}, \"batch\": {\"id\": %5}, \"panId\": %6}")
        .arg(event, timestamp, serial, uuid, batch, pan);
}
QString listDoc(const QString &serial, const QString &store, const QString &timestamp, const QString &holdInfo)
{
    return QStringLiteral("{\"event\": \"holdingList\", \"serialNumber\": \"%1\", \"location\": \"%2\", "
                          "\"timestamp\": %3, \"holdInfo\": %4}")
        .arg(serial, store, timestamp, holdInfo);
}
// One of the other cabinet's records: the pan of bin 1, activated there 2 s after here.
QString laterRecord(int bin = 5, const QString &activation = QStringLiteral("{act1later}"))
{
    return QStringLiteral("{\"panId\": \"{pan1}\", \"status\": 0, \"bin\": %1, \"inCabinet\": true, \"crc32\": 7, "
                          "\"batch\": {\"id\": \"{pan1}-9\", \"expiration\": {exp1later}}, \"activationTS\": %2}")
        .arg(bin)
        .arg(activation);
}
} // namespace

// Hold-cycle commands as the cloud agent sends them to the running cabinet:
// pans held on bins 0-3, each row's document, its exact replies (or none) and
// what it did to each tray. Effects per bin: u unchanged, s stopped, r
// restarted with a new cycle id, x released (taken over by another cabinet).
// Rows share the cabinet and run in order; the refusals come first.
void TstCloudHoldCycle::holdCommands_data()
{
    QTest::addColumn<QString>("doc");
    QTest::addColumn<bool>("object"); // parses as an object
    QTest::addColumn<QStringList>("replies");
    QTest::addColumn<QString>("effects");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("out"); // bins whose pans are taken out of the readers first
    const QString serial = QStringLiteral("\"{serial}\""), uuid = QStringLiteral("\"{uuid}\"");
    const QString batch0 = QStringLiteral("\"{batch0}\""), pan0 = QStringLiteral("\"{pan0}\"");
    const QString notFound = QStringLiteral("Hold record not found");
    auto refused = [&](const char *name, const QString &doc, const QString &reply, const QString &log = QString()) {
        QTest::newRow(name) << doc << true << QStringList{reply} << "uuuu" << log << "";
    };
    refused("reset, wrong batch", resetDoc("reset", serial, uuid, "\"{batch0}0\"", pan0),
            commandError("reset", "1800000100", "{batch0}0", notFound), "cloud reset refused: Hold record not found");
    refused("restart, batch of another pan", resetDoc("restart", serial, uuid, "\"{batch1}\"", pan0),
            commandError("restart", "1800000100", "{batch1}", notFound));
    refused("restart, wrong serial number", resetDoc("restart", "\"SIM0002\"", uuid, batch0, pan0),
            commandError("restart", "1800000100", "{batch0}", "Serial number error"));
    refused("reset, wrong cabinet UUID", resetDoc("reset", serial, "\"{uuid}x\"", batch0, pan0),
            commandError("reset", "1800000100", "{batch0}", "Cabinet UUID error"));
    refused("reset, serial number and UUID wrong", resetDoc("reset", "\"x\"", "\"y\"", batch0, pan0),
            commandError("reset", "1800000100", "{batch0}", "Serial number error"));
    refused("reset, unknown pan", resetDoc("reset", serial, uuid, batch0, "\"abcdef\""),
            commandError("reset", "1800000100", "{batch0}", notFound));
    refused("reset, pan id as number", resetDoc("reset", serial, uuid, batch0, "{pan0decimal}"),
            commandError("reset", "1800000100", "{batch0}", notFound));
    refused("reset, pan id not hexadecimal", resetDoc("reset", serial, uuid, batch0, "\"{pan0}g\""),
            commandError("reset", "1800000100", "{batch0}", notFound));
    refused("reset, batch id as number", resetDoc("reset", serial, uuid, "17", pan0),
            commandError("reset", "1800000100", "", notFound));
    refused("reset, batch as text",
            QStringLiteral("{\"event\": \"reset\", \"timestamp\": 5, \"cabinet\": {\"serialNumber\": \"{serial}\", "
                           "\"cabinetUuid\": \"{uuid}\"}, \"batch\": \"{batch0}\", \"panId\": \"{pan0}\"}"),
            commandError("reset", "5", "", notFound));
    refused("reset, cabinet as array",
            QStringLiteral("{\"event\": \"reset\", \"timestamp\": 5, \"cabinet\": [\"{serial}\", \"{uuid}\"], "
                           "\"batch\": {\"id\": \"{batch0}\"}, \"panId\": \"{pan0}\"}"),
            commandError("reset", "5", "{batch0}", "Serial number error"));
    refused("reset, timestamp above 32 bits", resetDoc("reset", "\"x\"", uuid, batch0, pan0, "2147483648"),
            commandError("reset", "0", "{batch0}", "Serial number error"));
    refused("reset, timestamp with a fraction", resetDoc("reset", "\"x\"", uuid, batch0, pan0, "1800000100.5"),
            commandError("reset", "0", "{batch0}", "Serial number error"));
    refused("reset, timestamp as text", resetDoc("reset", "\"x\"", uuid, batch0, pan0, "\"1800000100\""),
            commandError("reset", "0", "{batch0}", "Serial number error"));
    refused("reset, negative timestamp", resetDoc("reset", "\"x\"", uuid, batch0, pan0, "-2147483648"),
            commandError("reset", "-2147483648", "{batch0}", "Serial number error"));
    const QString huge(100000, QLatin1Char('b'));
    refused("reset, huge batch id", resetDoc("reset", serial, uuid, "\"" + huge + "\"", pan0),
            commandError("reset", "1800000100", huge, notFound));
    refused("reset, huge pan id", resetDoc("reset", serial, uuid, batch0, "\"" + QString(100000, QLatin1Char('f')) + "\""),
            commandError("reset", "1800000100", "{batch0}", notFound));
    QString deep = batch0;
    for (int i = 0; i < 500; ++i)
        deep = QStringLiteral("{\"id\": %1}").arg(deep);
    refused("reset, batch nested 500 deep", resetDoc("reset", serial, uuid, deep, pan0),
            commandError("reset", "1800000100", "", notFound));
    QString tooDeep = batch0;
    for (int i = 0; i < 5000; ++i)
        tooDeep = QStringLiteral("[%1]").arg(tooDeep);
    QTest::newRow("reset, nested beyond the parser")
        << resetDoc("reset", serial, uuid, tooDeep, pan0) << false << QStringList{} << "uuuu"
        << "VESK Received Document Error!!!" << "";
    QTest::newRow("Reset in capitals") << resetDoc("Reset", serial, uuid, batch0, pan0) << true << QStringList{}
                                       << "uuuu" << "" << "";
    const auto cycleCmd = [](const char *command, const QString &value) {
        return QStringLiteral("{\"event\": \"command\", \"command\": \"%1\", \"commandValue\": %2}")
            .arg(QLatin1String(command), value);
    };
    const QString noCycle = QStringLiteral("Cycle eventUuid not found");
    refused("resetCycle, unknown cycle", cycleCmd("resetCycle", "\"{pan0}-1\""),
            commandStatus("resetCycle", "\"{pan0}-1\"", "failure", noCycle));
    refused("restartCycle, DRSAWS form", cycleCmd("restartCycle", "\"{batch0colon}\""),
            commandStatus("restartCycle", "\"{batch0colon}\"", "failure", noCycle));
    refused("resetCycle, three parts", cycleCmd("resetCycle", "\"{batch0}-1\""),
            commandStatus("resetCycle", "\"{batch0}-1\"", "failure", noCycle));
    refused("resetCycle, tagless", cycleCmd("resetCycle", "\"0-1800000000\""),
            commandStatus("resetCycle", "\"0-1800000000\"", "failure", noCycle));
    refused("restartCycle, id as number", cycleCmd("restartCycle", "5"),
            commandStatus("restartCycle", "5", "failure", noCycle));
    refused("restartCycle, id in an object", cycleCmd("restartCycle", "{\"id\": \"{batch0}\"}"),
            commandStatus("restartCycle", "{\"id\": \"{batch0}\"}", "failure", noCycle));
    refused("holdingList from another store",
            listDoc("SIM0009", "{store}x", "{nowMs}", "[" + laterRecord() + "]"),
            commandError("holdingList", "{nowMs}", "", "Invalid location!"));
    refused("holdingList from another store, no clock", listDoc("SIM0009", "9", "\"now\"", "[]"),
            commandError("holdingList", "0", "", "Invalid location!"));
    auto silent = [&](const char *name, const QString &doc, const QString &log = QString()) {
        QTest::newRow(name) << doc << true << QStringList{} << "uuuu" << log << "";
    };
    silent("holdingList, own serial number", listDoc("{serial}", "{store}", "{nowMs}", "[" + laterRecord() + "]"));
    silent("holdingList, bin out of range", listDoc("SIM0009", "{store}", "{nowMs}", "[" + laterRecord(25) + "]"),
           "1 records out of range left out");
    silent("holdingList, activation an hour ahead",
           listDoc("SIM0009", "{store}", "{nowMs}", "[" + laterRecord(5, "{hourAhead}") + "]"),
           "1 records out of range left out");
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << laterRecord();
    silent("holdingList, 300 records", listDoc("SIM0009", "{store}", "{nowMs}", "[" + many.join(',') + "]"),
           "300 records, at most 255");
    silent("holdingList, no sender clock", listDoc("SIM0009", "{store}", "\"{nowMs}\"", "[" + laterRecord() + "]"),
           "no sender clock");
    silent("holdingList, holdInfo as object", listDoc("SIM0009", "{store}", "{nowMs}", laterRecord()));
    silent("holdingList, pan id as number",
           listDoc("SIM0009", "{store}", "{nowMs}", "[" + QString(laterRecord()).replace("\"{pan1}\"", "{pan1decimal}") + "]"));

    // Another cabinet's claim stops no hold whose pan is still read here.
    silent("holdingList, pan still in its bin", listDoc("SIM0009", "{store}", "{nowMs}", "[" + laterRecord() + "]"),
           "take-over of pan {pan1} of bin 1 by cloud list of SIM0009 refused: the pan is still read in this cabinet");

    // The cloud's own hold commands act with the pan still in its bin; each on a pan of its own.
    QTest::newRow("reset") << resetDoc("reset", serial, uuid, batch0, pan0) << true << QStringList{} << "suuu"
                           << "bin 0: hold stopped from outside by cloud reset" << "";
    QTest::newRow("restart") << resetDoc("restart", serial, uuid, "\"{batch1}\"", "\"{pan1}\"") << true
                             << QStringList{} << "uruu" << "bin 1: hold stopped from outside by cloud restart" << "";
    QTest::newRow("restart, the ended cycle's id") << resetDoc("restart", serial, uuid, "\"{oldBatch1}\"", "\"{pan1}\"")
                                                   << true
                                                   << QStringList{commandError("restart", "1800000100", "{oldBatch1}", notFound)}
                                                   << "uuuu" << "" << "";
    QTest::newRow("resetCycle") << cycleCmd("resetCycle", "\"{batch2}\"") << true
                                << QStringList{commandStatus("resetCycle", "\"{batch2}\"", "success", "Command executed")}
                                << "uusu" << "bin 2: hold stopped from outside by cloud resetCycle" << "";
    QTest::newRow("restartCycle") << cycleCmd("restartCycle", "\"{batch3}\"") << true
                                  << QStringList{commandStatus("restartCycle", "\"{batch3}\"", "success", "Command executed")}
                                  << "uuur" << "bin 3: hold stopped from outside by cloud restartCycle" << "";
    // Once its pan is out of the readers, the newer claim takes it.
    QTest::newRow("holdingList, a pan taken over")
        << listDoc("SIM0009", "{store}", "{nowMs}", "[" + laterRecord() + "]") << true << QStringList{} << "uxuu"
        << "pan {pan1} of bin 1 taken over by cloud list of SIM0009" << "1";
}

void TstCloudHoldCycle::holdCommands()
{
    QFETCH(QString, doc);
    QFETCH(bool, object);
    QFETCH(QStringList, replies);
    QFETCH(QString, effects);
    QFETCH(QString, log);
    QFETCH(QString, out);
    QVERIFY(effects.size() == CommandBins);
    if (!m_app.cabinet) {
        m_sink.texts.clear();
        startCabinet(QStringLiteral("ZOR_VESK"), m_sink, {0, 1, 2, 3});
        if (QTest::currentTestFailed())
            return;
        m_commandCabinet = true;
        QSignalSpy started(m_app.cabinet.get(), &CabinetManager::event_holdStarted);
        for (int bin = 0; bin < CommandBins; ++bin)
            m_app.cabinet->setBinToTray(bin, Nuggets, bin + 1);
        auto *nfc = qobject_cast<NFCmanager *>(m_app.cabinet->wiringObject("nfcManager"));
        QVERIFY(runUntil([&] {
            for (int bin = 0; bin < CommandBins; ++bin) {
                const NfcTagItem2 *rec = nfc->viewTagInfo2(simTag(Nuggets, bin + 1));
                if (!rec || rec->getBatchId().isEmpty())
                    return false;
            }
            return true;
        }, 20000, 50));
        QCOMPARE(started.count(), CommandBins);
        // 100 s into the holds: a new cycle's id (its start second) differs from the old one's.
        runFor(100000, 1000);
    }
    CabinetManager *c = m_app.cabinet.get();
    QVERIFY(c);
    auto *settings = c->findChild<ConfigurationManager *>();
    auto *nfc = qobject_cast<NFCmanager *>(c->wiringObject("nfcManager"));
    // The crew takes the row's pans out; their trays keep their timers.
    for (const QChar b : out) {
        const int bin = b.digitValue();
        c->setBinToTray(bin, 0, 0);
        QVERIFY(runUntil([&] { return c->getTagUidAtBin(quint8(bin)) == 0; }, 10000, 50));
    }

    struct Tray
    {
        quint64 uid;
        bool owned;
        QString batch;
        int holdStatus;
        int state;
        int remaining;
        bool movedOut;
    };
    const auto snapshot = [&] {
        QVector<Tray> out;
        for (int bin = 0; bin < CommandBins; ++bin) {
            const quint64 uid = simTag(Nuggets, bin + 1);
            const NfcTagItem2 *rec = nfc->viewTagInfo2(uid);
            TrayBarSc *tray = c->getTrayPtr(bin);
            out.append({uid, rec != nullptr, rec ? rec->getBatchId() : QString(), rec ? int(rec->getHoldStatus()) : -1,
                        tray->get_trayState(), tray->get_remainingTime(), tray->get_movedOut()});
        }
        return out;
    };
    const QVector<Tray> before = snapshot();
    for (int bin = 0; bin < CommandBins; ++bin)
        if (effects.at(bin) != QLatin1Char('u'))
            QVERIFY2(before.at(bin).owned && before.at(bin).state == TrayBarSc::TRAY_STATE_STANDARD,
                     "the pan a row acts on is held");

    // The row's values: this cabinet's identity, its pans and their cycles, the time.
    QHash<QString, QString> vars;
    const qint64 nowMs = m_app.clock->wallMs();
    vars["serial"] = settings->get_serialNumber();
    vars["uuid"] = settings->get_uuidNumber();
    vars["store"] = settings->get_storeNumber();
    vars["model"] = settings->get_modelNumber();
    vars["nowMs"] = QString::number(nowMs);
    vars["nowS"] = QString::number(nowMs / 1000);
    vars["nowR"] = QString::number((nowMs + 500) / 1000);
    vars["hourAhead"] = QString::number(nowMs / 1000 + 3600);
    vars["oldBatch1"] = m_oldBatch1;
    for (int bin = 0; bin < CommandBins; ++bin) {
        const QString n = QString::number(bin);
        vars["pan" + n] = QString::number(before.at(bin).uid, 16);
        vars["pan" + n + "decimal"] = QString::number(before.at(bin).uid);
        vars["batch" + n] = before.at(bin).batch;
    }
    vars["batch0colon"] = QString(before.at(0).batch).replace(QLatin1Char('-'), QLatin1Char(':'));
    if (const NfcTagItem2 *rec = nfc->viewTagInfo2(before.at(1).uid)) {
        vars["act1later"] = QString::number(rec->getActivationTimeStamp() / 1000 + 2);
        vars["exp1later"] = QString::number(rec->getActivationTimeStamp() / 1000 + 362);
    }
    const auto fill = [&](QString t) {
        for (auto it = vars.constBegin(); it != vars.constEnd(); ++it)
            t.replace("{" + it.key() + "}", it.value());
        return t;
    };
    QVERIFY(!vars["serial"].isEmpty());

    QSignalSpy started(c, &CabinetManager::event_holdStarted);
    QSignalSpy stopped(c, &CabinetManager::event_holdStopped);
    const int docsBefore = m_sink.texts.size();
    KrtTest::LogCapture capture;
    const QStringList got = exchange(fill(doc), object, m_sink);
    capture.stop();

    // The replies, byte for byte; the hold documents of the acting rows are looked at below.
    QStringList answers;
    for (const QString &t : got)
        if (eventOf(t) == QLatin1String("commandError") || eventOf(t) == QLatin1String("commandStatus"))
            answers << t;
    QCOMPARE(answers.size(), replies.size());
    for (int i = 0; i < replies.size(); ++i) {
        QJsonParseError error;
        const QJsonDocument want = QJsonDocument::fromJson(fill(replies.at(i)).toUtf8(), &error);
        QVERIFY2(want.isObject(), qPrintable(error.errorString()));
        QCOMPARE(answers.at(i), KrtVesk::serialise(want.object()));
    }
    if (!log.isEmpty())
        QVERIFY2(!capture.lines().filter(fill(log)).isEmpty(), qPrintable(capture.lines().join('\n').left(4000)));

    // A restart's new cycle starts from the queued hold-stop handling, on the clock.
    const int restarts = effects.count(QLatin1Char('r'));
    if (restarts)
        QVERIFY(runUntil([&] { return started.count() >= restarts; }, 10000, 50));
    const QVector<Tray> after = snapshot();
    const auto stopsOf = [&](const QString &pan) {
        QStringList methods;
        for (const QList<QVariant> &s : stopped)
            if (s.at(2).toString() == pan)
                methods << s.at(4).toString();
        return methods;
    };
    const auto docOf = [&](const char *event, const QString &cycle) {
        for (int i = docsBefore; i < m_sink.texts.size(); ++i)
            if (eventOf(m_sink.texts.at(i)) == QLatin1String(event)
                && objectOf(m_sink.texts.at(i)).value("eventUuid").toString() == cycle)
                return true;
        return false;
    };
    for (int bin = 0; bin < CommandBins; ++bin) {
        const Tray &b = before.at(bin), &a = after.at(bin);
        const QString pan = QString::number(b.uid, 16);
        const QByteArray where = "bin " + QByteArray::number(bin);
        // A command acts on a pan its reader still reads.
        if ((effects.at(bin) == QLatin1Char('s') || effects.at(bin) == QLatin1Char('r'))
            && !out.contains(QChar('0' + bin)))
            QVERIFY2(c->getTagUidAtBin(quint8(bin)) == b.uid, where.constData());
        switch (effects.at(bin).toLatin1()) {
        case 'u':
            QVERIFY2(a.owned == b.owned && a.batch == b.batch && a.holdStatus == b.holdStatus && a.state == b.state,
                     where.constData());
            if (!restarts)
                QVERIFY2(a.remaining == b.remaining, where.constData());
            QVERIFY2(stopsOf(pan).isEmpty(), where.constData());
            break;
        case 's':
            // The stopped tray reports its own end, then the command its "auto" one.
            QCOMPARE(stopsOf(pan).join(QLatin1Char(',')), QStringLiteral("removed,auto"));
            QVERIFY2(a.owned && a.batch == b.batch && a.holdStatus == 4, where.constData());
            QVERIFY2(a.state != TrayBarSc::TRAY_STATE_STANDARD && a.state != TrayBarSc::TRAY_STATE_WARNING,
                     where.constData());
            QVERIFY2(a.movedOut, where.constData()); // the tray says the hold was ended from outside
            QTRY_VERIFY_WITH_TIMEOUT(docOf("holdStop", b.batch), 30000);
            break;
        case 'r': {
            // The stopped tray reports its own end, then the command its "auto" one.
            QCOMPARE(stopsOf(pan).join(QLatin1Char(',')), QStringLiteral("removed,auto"));
            QCOMPARE(started.count(), 1);
            QCOMPARE(started.at(0).at(2).toString(), pan);
            QCOMPARE(started.at(0).at(4).toString(), QStringLiteral("auto"));
            QVERIFY2(a.owned && !a.batch.isEmpty() && a.batch != b.batch && a.holdStatus == 0,
                     qPrintable(QStringLiteral("%1 %2 %3 %4").arg(a.owned).arg(a.batch, b.batch).arg(a.holdStatus)));
            QVERIFY(!nfc->viewTagInfo2(b.uid)->getRestartRequested());
            QCOMPARE(a.state, int(TrayBarSc::TRAY_STATE_STANDARD));
            QVERIFY(b.remaining < 300 && a.remaining >= 355);
            QTRY_VERIFY_WITH_TIMEOUT(docOf("holdStop", b.batch) && docOf("holdStart", a.batch), 30000);
            if (bin == 1)
                m_oldBatch1 = b.batch;
            break;
        }
        case 'x':
            QVERIFY2(!a.owned, where.constData());
            QVERIFY2(a.state != TrayBarSc::TRAY_STATE_STANDARD && a.state != TrayBarSc::TRAY_STATE_WARNING,
                     where.constData());
            break;
        }
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstCloudHoldCycle test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cloudholdcycle.moc"
