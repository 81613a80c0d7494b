// The cabinet keeps holding when something breaks, in this process on the
// test clock: a shell whose late part fails to load (its messages and alarms
// still reach the screen) or that fails as a whole, sound files that cannot be copied
// (the data root's "resources" a plain file, as a full or read-only flash
// leaves it). A pan read on the 12th tray of a reader starts its hold.
#include "appfixture.h"
#include "errorinfomodel.h"
#include "inprocess.h"
#include "krterrorcontrollert.h"
#include "masteriomanager.h"
#include "masteriosimuilator.h"
#include "modbusfakeslave.h"
#include "soundmanager.h"
#include "traybarsc.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
constexpr int Nuggets = 7; // 6 minutes, warning for the last one
constexpr int NuggetsBin = 6;

// The 4x2 sole display grown to six zones of two trays, all on one reader.
QStringList twelveTrays()
{
    QStringList e = AppFixture::soleDisplay();
    QStringList bins, zones, temps, nfc, io;
    for (int b = 0; b < 12; ++b) {
        bins << QString::number(b);
        temps << QStringLiteral("150");
    }
    for (int z = 0; z < 6; ++z) {
        zones << QString::number(z);
        nfc << QStringLiteral("\"zone%1\": {\"zone\": %1, "
                              "\"left-bin\": {\"binIndex\": %2, \"address\": 2, \"channel\": %2, \"pollOrder\": 1}, "
                              "\"right-bin\": {\"binIndex\": %3, \"address\": 2, \"channel\": %3, \"pollOrder\": 1}}")
                   .arg(z).arg(2 * z).arg(2 * z + 1);
    }
    for (int i = 0; i < 3; ++i)
        io << QStringLiteral("\"io[%1]\": {\"firstZone\": %2, \"secondZone\": %3}").arg(i).arg(2 * i).arg(2 * i + 1);
    const QString list = QStringLiteral("[%1]");
    e << "numberOfZones=6" << "traysPerCabinet=12" << "numberOfRows=6" << "zones2handle=6" << "numOfTempProbes=12"
      << "numIOBoards=3" << "mio2uitmap=" + list.arg(bins.join(',')) << "productLocationMap=" + list.arg(bins.join(','))
      << "ui2mioZoneMap=" + list.arg(zones.join(',')) << "zoneMap=" + list.arg(zones.join(','))
      << "binTestTemps=" + list.arg(temps.join(',')) << "ioBoardToZoneMap={" + io.join(',') + "}"
      << "nfcMap={" + nfc.join(',') + "}";
    return e;
}
} // namespace

class TstKeepsHolding : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase() { m_app.end(); }
    void shellThatFailsToLoad();
    void shellThatFailsAsAWhole();
    void soundFilesNotCopied();
    void twelfthTrayOfAReader();

private:
    // The seed cabinet (or the given personality) with Nuggets on every bin.
    void start(const QByteArray &personality = QByteArray());
    bool synced();
    TrayBarSc *tray(int bin) const { return m_app.cabinet->getTrayPtr(bin); }
    // A tagged pan of `product` in `bin`, as the simulated reader reports it.
    void placePan(int bin, int product, int id) { m_app.cabinet->setBinToTray(bin, product, id); }
    // The pan's hold runs to its end: warned, then expired.
    void holdRunsItsCourse(TrayBarSc *t);

    // A finger's tap on the middle of an item of the shell.
    void tap(QQuickItem *item)
    {
        QVERIFY(item && item->isVisible());
        QTest::mouseClick(m_app.window(), Qt::LeftButton, {},
                          item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    }

    AppFixture::InProcessCabinet m_app;
};

void TstKeepsHolding::initTestCase()
{
    QVERIFY(m_app.prepare());
    m_app.tools->addTool("sync");
    m_app.tools->addTool("mv", "exec /bin/mv \"$@\"");
    m_app.tools->addTool("amixer");
    // The bytes a play reads on its standard input, counted.
    m_app.tools->addTool("aplay", QStringLiteral("[ \"$2\" = - ] && wc -c >> '%1/aplay.stdin'; exit 0")
                                      .arg(m_app.tools->dir()));
    MasterIoManager::numberOfScansToIgnore = 2;
}

void TstKeepsHolding::cleanup()
{
    AppFixture::endCabinet(m_app.cabinet);
    m_app.toolsTakeNoTime = false;
    qunsetenv("QML_IMPORT_PATH");
    qunsetenv("QML2_IMPORT_PATH");
    qunsetenv("KRT_SHELL_QML");
    QFile::remove(m_app.root->path("/root/resources"));
    QDir(m_app.root->path("/root")).removeRecursively();
}

void TstKeepsHolding::start(const QByteArray &personality)
{
    QVERIFY(AppFixture::copySeed(*m_app.root, QStringLiteral(KRT_SEED_DIR)));
    if (!personality.isEmpty())
        QVERIFY(m_app.root->write("/root/CFG_4x2.hcc", personality));
    QVERIFY(m_app.root->write("/root/dayParts.json",
                              AppFixture::oneDayPart({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, Nuggets)));
    m_app.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
}

bool TstKeepsHolding::synced()
{
    QObject *sync = m_app.cabinet->findChild<QObject *>("syncMgr");
    auto *io = qobject_cast<MasterIoManager *>(m_app.cabinet->wiringObject("masterIoManager"));
    return sync && io && m_app.runUntil([&] { return sync->property("syncStatus").toString().isEmpty(); }, 120000, 100)
           // the first reads after start-up only settle
           && m_app.runUntil([io] { return io->tagScansSettled(); }, 10000, 100);
}

void TstKeepsHolding::holdRunsItsCourse(TrayBarSc *t)
{
    QVERIFY2(m_app.runUntil([&] { return t->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; }, 10000),
             qPrintable(QStringLiteral("state %1").arg(t->get_trayState())));
    QVERIFY(qAbs(t->get_remainingTime() - 360) <= 2);
    QVERIFY(m_app.runUntil([&] { return t->get_trayState() == TrayBarSc::TRAY_STATE_WARNING; }, 310000, 1000));
    QVERIFY(m_app.runUntil([&] { return t->get_trayState() == TrayBarSc::TRAY_STATE_DISCARD; }, 70000, 1000));
}

// No menus or dialogs: the holding screen, the managers, the board's poll and
// the holding timers go on, and nothing waits for the missing part.
void TstKeepsHolding::shellThatFailsToLoad()
{
    QTemporaryDir imports;
    QVERIFY(AppFixture::writeBrokenShellModule(imports.path()));
    qputenv("QML_IMPORT_PATH", imports.path().toLocal8Bit());
    qputenv("QML2_IMPORT_PATH", imports.path().toLocal8Bit()); // Qt 5's name of it
    KrtTest::LogCapture log;
    start();
    QVERIFY(m_app.cabinet->qmlLoaded());
    QObject *shell = m_app.window();
    QVERIFY(shell);
    QVERIFY(m_app.runUntil([shell] { return shell->property("overlaysBroken").toBool(); }, 10000));
    QCOMPARE(log.lines().filter("ShellOverlays.qml failed to load; the holding screen goes on without its menus and dialogs").size(), 1);
    QVERIFY(m_app.window()->findChild<QObject *>("pgMainGrid"));
    QVERIFY(synced());
    // The start-up's messages for the missing part were dropped, not kept.
    QCOMPARE(shell->property("overlaysWaiting").value<QJSValue>().property("length").toInt(), 0);
    QCOMPARE(log.lines().filter("shell: the messages, the alarm and the power-cut question show on dialogs of their own").size(), 1);
    // A lost I/O link and too hot surroundings still reach the crew, each
    // closed by a finger.
    auto *errors = m_app.cabinet->findChild<KrtErrorControllerT *>();
    QVERIFY(errors);
    errors->set_sibLinkBroken(true);
    auto *message = qobject_cast<QQuickItem *>(m_app.shellObject("messageDialog"));
    QVERIFY(message);
    QVERIFY(m_app.runUntil([&] { return message->isVisible(); }, 2000));
    auto *text = message->findChild<QQuickItem *>("messageText");
    QVERIFY(text);
    QCOMPARE(text->property("text").toString(), QStringLiteral("<b>System Error:</b><br>Modbus Link Broken."));
    tap(message->findChild<QQuickItem *>("messageCloseButton"));
    QVERIFY(m_app.runUntil([&] { return !message->isVisible(); }, 2000));
    errors->set_sibLinkBroken(false);
    auto *io = m_app.cabinet->wiringObject("masterIoManager");
    QVERIFY(io && QMetaObject::invokeMethod(io, "ambientTemperatureAlarm"));
    auto *alarm = qobject_cast<QQuickItem *>(m_app.shellObject("ambientTempAlarmDialog"));
    QVERIFY(alarm);
    QVERIFY(m_app.runUntil([&] { return alarm->isVisible(); }, 2000));
    QVERIFY(alarm->findChild<QQuickItem *>("messageText")->property("text").toString().contains("Ambient temperature too high"));
    tap(alarm->findChild<QQuickItem *>("messageCloseButton"));
    QVERIFY(m_app.runUntil([&] { return !alarm->isVisible(); }, 2000));
    // The simulated board is polled: its requests keep coming.
    auto *board = m_app.cabinet->findChild<MasterIOSimuilator *>();
    QVERIFY(board);
    QSignalSpy polled(board, &ModbusFakeSlave::pollResponse);
    QVERIFY(m_app.runUntil([&] { return polled.count() >= 10; }, 10000));
    placePan(NuggetsBin, Nuggets, 61);
    holdRunsItsCourse(tray(NuggetsBin));
    const int before = polled.count();
    QVERIFY(m_app.runUntil([&] { return polled.count() > before + 10; }, 10000));
}

// No screen at all: the managers hold, poll the board and save the holds
// without one.
void TstKeepsHolding::shellThatFailsAsAWhole()
{
    QTemporaryDir dir;
    QFile main(dir.filePath("main.qml"));
    QVERIFY(main.open(QIODevice::WriteOnly) && main.write("import QtQuick 2.15\nWindow { this is not qml\n") > 0);
    main.close();
    qputenv("KRT_SHELL_QML", main.fileName().toLocal8Bit());
    KrtTest::LogCapture log;
    start();
    QVERIFY(!m_app.cabinet->qmlLoaded());
    QVERIFY(!m_app.window());
    QCOMPARE(log.lines().filter(main.fileName() + " failed to load; no user interface, the cabinet goes on without it").size(), 1);
    QVERIFY(synced());
    auto *board = m_app.cabinet->findChild<MasterIOSimuilator *>();
    QVERIFY(board);
    QSignalSpy polled(board, &ModbusFakeSlave::pollResponse);
    QVERIFY(m_app.runUntil([&] { return polled.count() >= 10; }, 10000));
    QFile::remove(m_app.root->path("/root/trayBarInfo.json"));
    placePan(NuggetsBin, Nuggets, 63);
    QVERIFY(m_app.runUntil([&] { return tray(NuggetsBin)->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; }, 10000));
    // The hold is saved as with a screen.
    const auto savedLeft = [&] {
        const QJsonArray bins = QJsonDocument::fromJson(m_app.root->read("/root/trayBarInfo.json"))
                                    .object().value("trayBarInfo").toArray();
        for (const QJsonValue &b : bins)
            if (b.toObject().value("binNumber").toInt() == NuggetsBin)
                return b.toObject().value("remainingTime").toInt();
        return 0;
    };
    // By the periodic save at the latest (the remaining times of a record
    // follow their own timer).
    QVERIFY(m_app.runUntil([&] { return savedLeft() > 0; }, 320000, 1000));
    // Warned, then expired.
    QVERIFY(m_app.runUntil([&] { return tray(NuggetsBin)->get_trayState() == TrayBarSc::TRAY_STATE_WARNING; }, 310000, 1000));
    QVERIFY(m_app.runUntil([&] { return tray(NuggetsBin)->get_trayState() == TrayBarSc::TRAY_STATE_DISCARD; }, 70000, 1000));
    const int before = polled.count();
    QVERIFY(m_app.runUntil([&] { return polled.count() > before + 10; }, 10000));
}

// "resources" a plain file: the alarms play from the program's own files, the
// error list says so once, and a whole hold runs with its alarms.
void TstKeepsHolding::soundFilesNotCopied()
{
    QVERIFY(m_app.root->write("/root/resources", "a plain file"));
    QFile::remove(m_app.tools->dir() + "/aplay.stdin");
    QFile::remove(m_app.tools->dir() + "/aplay.argv");
    QFile::remove(m_app.tools->dir() + "/aplay.calls");
    start();
    QVERIFY(m_app.cabinet->qmlLoaded());
    QVERIFY(synced());
    // Each alarm's aplay ends before the test clock moves on: on a loaded
    // machine a stand-in still starting would otherwise outlive the wait.
    m_app.toolsTakeNoTime = true;
    placePan(NuggetsBin, Nuggets, 62);
    holdRunsItsCourse(tray(NuggetsBin));
    // Warned and expired: the warning and the discard alarm sounded, each
    // read from the program's resources.
    QFile warning(":/resources/warning3.wav"), discard(":/resources/discardAlarm2.wav");
    QVERIFY(warning.open(QIODevice::ReadOnly) && discard.open(QIODevice::ReadOnly));
    const auto readBytes = [&] {
        QFile f(m_app.tools->dir() + "/aplay.stdin");
        return f.open(QIODevice::ReadOnly) ? f.readAll().split('\n') : QList<QByteArray>();
    };
    QVERIFY(m_app.runUntil([&] {
        const QList<QByteArray> sizes = readBytes();
        return sizes.contains(QByteArray::number(warning.size())) && sizes.contains(QByteArray::number(discard.size()));
    }, 20000));
    for (const QStringList &argv : m_app.tools->argv("aplay"))
        QCOMPARE(argv, (QStringList{"-q", "-"}));
    // Shown once on the error list.
    auto *errors = m_app.cabinet->findChild<KrtErrorControllerT *>();
    QVERIFY(errors);
    ErrorInfoModel *list = errors->get_errorInfoModel();
    int shown = 0;
    for (int r = 0; r < list->rowCount(); ++r)
        shown += list->rowItem(r).DescStr().startsWith(QLatin1String("Sound files not copied")) ? 1 : 0;
    QCOMPARE(shown, 1);
}

// A reader with 12 trays: its 12th slot is read, and a pan there starts a
// hold. The NFC reading is started once.
void TstKeepsHolding::twelfthTrayOfAReader()
{
    start(AppFixture::personality(twelveTrays()));
    QVERIFY(m_app.cabinet->qmlLoaded());
    QCOMPARE(m_app.cabinet->get_traysPerCabinet(), 12);
    auto *io = qobject_cast<MasterIoManager *>(m_app.cabinet->wiringObject("masterIoManager"));
    QVERIFY(io);
    QSignalSpy nfcStarts(io, &MasterIoManager::nfcReadingStart);
    QVERIFY(synced());
    QCOMPARE(nfcStarts.count(), 1);
    QCOMPARE(io->get_numOfNfcBoards(), 1);
    placePan(11, Nuggets, 63);
    TrayBarSc *t = tray(11);
    QVERIFY(t);
    QVERIFY2(m_app.runUntil([&] { return t->get_trayState() == TrayBarSc::TRAY_STATE_STANDARD; }, 10000),
             qPrintable(QStringLiteral("state %1, current %2").arg(t->get_trayState()).arg(io->get_currentUID(11), 0, 16)));
    QVERIFY(qAbs(t->get_remainingTime() - 360) <= 2);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication a(argc, argv);
    TstKeepsHolding t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_keepsholding.moc"
