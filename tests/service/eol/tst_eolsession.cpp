// A whole end-of-line session on the simulated cabinet ("-simulation", the
// seed personality, its main view), in a network namespace of its own: the
// port stays closed without the gesture; holding the Wi-Fi icon for 5 s starts
// the announcement; a factory-station script finds the display, connects and
// runs every request against its golden answer, the heater test on the
// simulated I/O board included; the identity numbers are on the storage, the
// agents were stopped by name, the products' set-points come back and the
// port closes with the station. The colour test panel is looked at too.
// KRT_SHOTS_DIR keeps the pictures.
#include "appfixture.h"
#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "eolnetns.h"
#include "eoltesting.h"
#include "inprocess.h"
#include "krtboard.h"
#include "krtquick.h"
#include "masteriomanager.h"
#include "masteriosimuilator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTest>

namespace {
bool portRefused()
{
    QTcpSocket probe;
    probe.connectToHost(QStringLiteral("127.0.0.1"), EolTesting::ServerPort);
    return !probe.waitForConnected(5000) && probe.error() == QAbstractSocket::ConnectionRefusedError;
}
} // namespace

class TstEolSession : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void portClosedWithoutGesture();
    void colourTestPanel();
    void wholeSession();

private:
    QQuickItem *item(const char *name) const
    {
        return AppFixture::findItem(m_app.window()->contentItem(),
                                    [name](QQuickItem *i) { return i->objectName() == QLatin1String(name); });
    }
    void shot(const QString &name) const
    {
        const QByteArray dir = qgetenv("KRT_SHOTS_DIR");
        if (!dir.isEmpty())
            KrtQuick::grab(m_app.window()).save(QString::fromLocal8Bit(dir) + "/" + name + ".png");
    }
    QList<quint16> setPoints() const
    {
        QList<quint16> v;
        for (int r = MasterIOSimuilator::RegSetPoint; r < MasterIOSimuilator::RegSetPoint + 10; ++r)
            v << m_sim->getHoldingRegister(r);
        return v;
    }

    AppFixture::InProcessCabinet m_app;
    EolTesting *m_eol = nullptr;
    ConfigurationManager *m_config = nullptr;
    MasterIOSimuilator *m_sim = nullptr;
};

void TstEolSession::initTestCase()
{
    if (!EolNetns::setUp())
        QSKIP("needs root and unshare -n for a network namespace of its own");
    QVERIFY(m_app.prepare());
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    for (const char *tool : {"pkill", "route", "sync", "nmcli", "amixer", "aplay", "gst-launch-0.10"})
        m_app.tools->addTool(tool);
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QVERIFY(m_app.runUntil([this]() { return m_app.window() && m_app.window()->isVisible(); }, 30000));
    m_eol = m_app.cabinet->findChild<EolTesting *>("eolTest");
    m_config = m_app.cabinet->findChild<ConfigurationManager *>("configManager");
    m_sim = m_app.cabinet->findChild<MasterIOSimuilator *>();
    QVERIFY(m_eol && m_config && m_sim);
    QVERIFY(m_app.cabinet->get_isConfigured());
    QVERIFY(m_app.cabinet->get_iAmMaster());
    // The display's Wi-Fi, as the read-back of "wlan0" finds it.
    m_config->set_wifiEnabled(true);
    m_config->set_wifiIpAddr(EolNetns::WifiIp);
    m_config->set_wifiBroadcast(EolNetns::WifiBroadcast);
    m_app.runUntil([]() { return false; }, 3000); // start-up settles
}

void TstEolSession::cleanupTestCase() { m_app.end(); }

void TstEolSession::portClosedWithoutGesture()
{
    QVERIFY(!m_eol->isListening());
    QVERIFY(portRefused());
    QVERIFY(m_eol->isRunning());
}

void TstEolSession::colourTestPanel()
{
    QObject *panel = m_app.shellObject("screenColorTestPanel");
    QVERIFY(panel);
    QVERIFY(!panel->property("visible").toBool());
    emit m_eol->displayTestStart();
    QVERIFY(m_app.runUntil([&]() { return panel->property("visible").toBool() && item("screenColorTestPictures"); }, 1000));
    QQuickItem *pictures = item("screenColorTestPictures");
    QCOMPARE(pictures->property("currentIndex").toInt(), 0);
    for (int expected : {1, 2, 0}) {
        m_app.runUntil([]() { return false; }, 400); // the view settles on its picture
        shot(QStringLiteral("eol-colour-panel-%1").arg(pictures->property("currentIndex").toInt()));
        QVERIFY(m_app.runUntil([&]() { return pictures->property("currentIndex").toInt() == expected; }, 10000));
    }
    // The pictures are there: each shot shows many colours.
    const QImage frame = KrtQuick::grab(m_app.window());
    QSet<QRgb> colours;
    for (int y = 0; y < frame.height(); y += 4)
        for (int x = 0; x < frame.width(); x += 4)
            colours.insert(frame.pixel(x, y));
    QVERIFY2(colours.size() > 50, "the panel shows no picture");
    // A test signal hides it; so does the close mark.
    emit m_eol->heatingTestCommand();
    QVERIFY(m_app.runUntil([&]() { return !panel->property("visible").toBool(); }, 1000));
    emit m_eol->displayTestStart();
    QVERIFY(m_app.runUntil([&]() { return panel->property("visible").toBool(); }, 1000));
    QCOMPARE(pictures->property("currentIndex").toInt(), 0); // shown again from the first picture
    QQuickItem *close = item("screenColorTestClose");
    QVERIFY(close);
    QCOMPARE(close->position(), QPointF(15, 15));
    const QPoint at = close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint();
    QTest::mouseClick(m_app.window(), Qt::LeftButton, {}, at);
    QVERIFY(m_app.runUntil([&]() { return !panel->property("visible").toBool(); }, 1000));
}

void TstEolSession::wholeSession()
{
    CabinetManager *cab = m_app.cabinet.get();
    const QList<quint16> productSetPoints = setPoints();
    QSignalSpy announced(m_eol, &EolTesting::udpBroadcastStarted);
    QSignalSpy screen(m_eol, &EolTesting::displayTestStart);
    QSignalSpy sound(m_eol, &EolTesting::soundTestStart);
    QSignalSpy heating(m_eol, &EolTesting::heatingTestCommand);
    QSignalSpy tags(m_eol, &EolTesting::nfcTestStart);
    QSignalSpy sysInfo(m_eol, &EolTesting::systemInfoTestStart);
    // The bins' heater targets as each heater request left them.
    auto *io = cab->findChild<MasterIoManager *>();
    QVERIFY(io);
    QList<QList<int>> targets;
    connect(m_eol, &EolTesting::heatingTestCommand, this, [&]() {
        QList<int> t;
        for (QObject *b : io->get_binInfoList())
            t << b->property("targetTemp").toInt();
        targets << t.mid(0, cab->get_traysPerCabinet());
    });

    // What the station must hear: the cabinet's shape and version list.
    const int zpr = cab->get_zonesPerRow();
    const int tpz = cab->get_traysPerZone();
    const int traysPerRow = zpr != 1 ? zpr * tpz : (cab->get_singleColumnUnit() ? tpz : tpz * 2);
    QStringList versions{"UI1-" + QLatin1String(KrtBoard::UiPartNumber), "IoT-" + m_config->get_iotSoftwareVersion(),
                         "IO1-" + m_config->get_ioBoardFirmwareVersion0()};
    QVERIFY(!cab->get_hasSecondaryDisplay() && !cab->get_hasMirrorDisplay());
    QVERIFY(!(QList<int>{1, 9, 17, 32}.contains(cab->get_orientationId())));
    for (int n = 2; n <= cab->get_numIOBoards() && n <= 5; ++n)
        versions << QStringLiteral("IO%1-").arg(n)
                        + m_config->property(QStringLiteral("ioBoardFirmwareVersion%1").arg(n - 1).toLatin1()).toString();
    if (cab->get_nfcEnabled())
        versions << "NFC1-" + m_config->get_readerFirmwareVersion1();
    const QString serial = "SN-EOL-0042";
    const QString model = "KRT-4X2-EOL";

    QProcess station;
    station.setProcessChannelMode(QProcess::MergedChannels);
    station.start("/usr/bin/python3", {QStringLiteral(KRT_STATION), QString::number(cab->get_numberOfRows()),
                                       QString::number(traysPerRow), QString::number(cab->get_numberOfZones()),
                                       QString::number(cab->get_traysPerCabinet()), versions.join(','), serial, model});
    QVERIFY(station.waitForStarted(10000));
    QByteArray log;
    while (!log.contains("listening") && station.waitForReadyRead(30000))
        log += station.readAll();
    QVERIFY2(log.contains("listening"), log.constData());

    // The 5 s hold of the footer's Wi-Fi icon; 4.9 s is not enough.
    QQuickItem *wifi = item("wifiButton");
    QVERIFY(wifi && wifi->isVisible());
    const QPoint at = wifi->mapToScene(QPointF(wifi->width() / 2, wifi->height() / 2)).toPoint();
    QTest::mousePress(m_app.window(), Qt::LeftButton, {}, at);
    m_app.runUntil([]() { return false; }, 4900);
    QCOMPARE(announced.count(), 0);
    QVERIFY(m_app.runUntil([&]() { return announced.count() == 1; }, 200));
    QTest::mouseRelease(m_app.window(), Qt::LeftButton, {}, at);
    QVERIFY(m_eol->isListening());
    shot("eol-announcement-dialog");

    // The station runs the session while the cabinet's time goes on.
    // The station runs in real time, the cabinet on the test clock: the clock
    // is paced at 20 times the station's time, so the station's requests
    // meet the cabinet's states as they would at the factory, only faster.
    QElapsedTimer real;
    real.start();
    qint64 advanced = 0;
    while (station.state() != QProcess::NotRunning && advanced < 3600000) {
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
        log += station.readAll();
        if (advanced < real.elapsed() * 20) {
            m_app.clock->advance(20);
            advanced += 20;
        } else {
            QTest::qWait(1); // events of the sockets and the station go on
        }
    }
    QVERIFY2(station.state() == QProcess::NotRunning, log.constData());
    station.waitForFinished(10000);
    log += station.readAll();
    QVERIFY2(station.exitStatus() == QProcess::NormalExit && station.exitCode() == 0, log.constData());
    QVERIFY2(log.contains("station: session done"), log.constData());

    // Effects on this display, once each.
    QCOMPARE(screen.count(), 1);
    QCOMPARE(sound.count(), 1);
    QCOMPARE(heating.count(), 3); // all off, one heater, all on
    const int bins = cab->get_traysPerCabinet();
    QCOMPARE(targets.value(0), QVector<int>(bins, 0).toList());
    QList<int> one = QVector<int>(bins, 0).toList();
    // Zone 1 of the test is the first zone as the cabinet numbers them
    // (the last one when numbered from the top); averaged: both its bins.
    const int first = m_app.cabinet->get_zoneNumberingOrder() == 1 ? bins - 2 : 0;
    one[first] = one[first + 1] = 300;
    QCOMPARE(targets.value(1), one);
    QCOMPARE(targets.value(2), QVector<int>(bins, 300).toList());
    QCOMPARE(tags.count(), 1);
    QCOMPARE(sysInfo.count(), 2); // identity and versions

    // The numbers are in the identity file, written whole and synced.
    QVERIFY(m_app.runUntil([&]() { return m_app.root->read("/root/serialModelNums.txt").contains(serial.toUtf8()); }, 5000));
    const QByteArray identity = m_app.root->read("/root/serialModelNums.txt");
    QVERIFY2(identity.startsWith("serialNumber=" + serial.toUtf8() + "\nmodelNumber=" + model.toUtf8() + "\n"),
             identity.constData());
    QCOMPARE(m_config->get_serialNumber(), serial);
    QVERIFY(!m_app.tools->calls("sync").isEmpty());
    const QStringList left = QDir(m_app.root->path("/root")).entryList(QDir::Files);
    for (const QString &f : left)
        QVERIFY2(!f.contains("serialModelNums.txt."), qPrintable(f)); // no temporary file stays

    // The agents were stopped by name, once, on the accepted start.
    QList<QStringList> pkill = m_app.tools->argv("pkill");
    std::sort(pkill.begin(), pkill.end());
    QCOMPARE(pkill, (QList<QStringList>{{"-x", "krt_iotselect"}, {"-x", "krt_vesk"}}));

    // The test-run stop gave the heaters back to the products held.
    QVERIFY(m_app.runUntil([&]() { return setPoints() == productSetPoints; }, 5000));

    // The station is gone: the port is closed again.
    QVERIFY(m_app.runUntil([&]() { return !m_eol->getEolTestActive(); }, 2000));
    QVERIFY(!m_eol->getEolTestStarted());
    QVERIFY(!m_eol->isListening());
    QVERIFY(portRefused());
}

int main(int argc, char **argv)
{
    EolNetns::enter(argc, argv);
    QApplication app(argc, argv);
    TstEolSession t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_eolsession.moc"
