// A whole holding cycle of a tagged pan in the simulated cabinet, as the
// cloud agent receives it on a private bus: the pan put into the simulated
// NFC reader, held, warned, expired and taken away. The program runs on the
// test clock, so every document is compared byte for byte with its golden
// file, in both dialects. KRT_GOLDEN_WRITE=DIR writes what arrived there.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "etcCrc.h"
#include "inprocess.h"
#include "krtdbusadapter.h"
#include "masteriomanager.h"
#include "modbusfakeslave.h"
#include "nfcmanager.h"
#include "nfctagitem2.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDBusConnection>
#include <QJsonDocument>
#include <QJsonObject>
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
    void cleanup()
    {
        m_app.end();
        QDBusConnection::disconnectFromBus(QStringLiteral("agent"));
    }

private:
    bool runUntil(const std::function<bool()> &done, qint64 ms, int step = 100) { return m_app.runUntil(done, ms, step); }
    AppFixture::InProcessCabinet m_app;
};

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
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_app.root->write("/root/dayParts.json", AppFixture::oneDayPart({0}, Nuggets)));
    AgentSink agent;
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

    // The clock set at a read of the reader: from here on every time is the same on every run.
    bool aligned = false;
    QMetaObject::Connection onRead = QObject::connect(qobject_cast<ModbusFakeSlave *>(reader), &ModbusFakeSlave::pollResponse, reader, [&] {
        if (!aligned) {
            aligned = true;
            m_app.clock->setWallMs(WallAtFirstRead);
        }
    });
    QVERIFY(runUntil([&] { return aligned; }, 5000, 20));
    disconnect(onRead);
    agent.texts.clear();

    TrayBarSc *tray = c->getTrayPtr(0);
    const quint64 uid = simTag(Nuggets, 1);
    bool placed = false;
    QVERIFY(QMetaObject::invokeMethod(reader, "setTagAt", Qt::DirectConnection, Q_RETURN_ARG(bool, placed), Q_ARG(int, 0),
                                      Q_ARG(quint64, uid)));
    QVERIFY(placed);
    QVERIFY(runUntil([&] { return agent.events().contains("holdStart"); }, 10000));
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_STANDARD));
    QVERIFY(nfc->doWeOwnThisTag2(uid));
    QVERIFY(runUntil([&] { return tray->get_trayState() == TrayBarSc::TRAY_STATE_WARNING; }, 400000, 1000));
    QVERIFY(runUntil([&] { return agent.events().contains("holdExpired"); }, 120000, 1000));
    QCOMPARE(tray->get_trayState(), int(TrayBarSc::TRAY_STATE_DISCARD));
    QVERIFY(runUntil([] { return false; }, 3000) || true);
    QVERIFY(QMetaObject::invokeMethod(reader, "setTagAt", Qt::DirectConnection, Q_RETURN_ARG(bool, placed), Q_ARG(int, 0),
                                      Q_ARG(quint64, quint64(0))));
    QVERIFY(runUntil([&] { return agent.events().contains("holdStop"); }, 10000));
    QVERIFY(runUntil([] { return false; }, 3000) || true);

    // The holding list goes out with every change and every 5 s on the Vesk route: the first one compared.
    QStringList docs;
    bool listTaken = false;
    for (const QString &t : agent.texts) {
        const QString e = eventOf(t);
        if (e == QLatin1String("holdingList")) {
            if (listTaken)
                continue;
            listTaken = true;
        }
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
    for (int i = 0; i < docs.size(); ++i) {
        QFile f(QStringLiteral(KRT_GOLDEN_DIR "/") + names.at(i) + ".json");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(docs.at(i), QString::fromUtf8(f.readAll()));
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TstCloudHoldCycle test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_cloudholdcycle.moc"
