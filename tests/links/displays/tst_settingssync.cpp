// A settings change on one display reaches the other: this test holds one
// display (the application object in this process, driven as its screens
// do) and a real krtlfb process is the other, both on the local CAN bus.
// Both directions: from a secondary to the primary (a change request, which
// the primary confirms) and from the primary to a secondary.
#include "displaypair.h"
#include "inprocess.h"

#include "cabinetmanager.h"
#include "configurationmanager.h"
#include "krtpaths.h"
#include "menumanager.h"
#include "traybarsc.h"
#include "trayinfo.h"

#include <QApplication>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using DisplayPair::DisplayProgram;

class TstSettingsSync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_here.prepare()); }
    void cleanupTestCase() { m_here.end(); }
    void settingsReachTheOther_data();
    void settingsReachTheOther();
    void holdOfTheSecondaryOnThePrimary();
    void menuSavedOnThePrimary();

private:
    // The bus, the other program and this display in the role given; this
    // display runs on the test clock, which pump() keeps in step with the
    // real one.
    bool startPair(DisplayProgram &other, bool hereIsPrimary);
    bool pump()
    {
        QCoreApplication::processEvents();
        m_here.clock->advance(m_real.restart());
        return true;
    }

    // One for the whole run: the process keeps its first system-bus connection.
    AppFixture::InProcessCabinet m_here;
    std::unique_ptr<QTemporaryDir> m_busDir;
    std::unique_ptr<DisplayPair::Hub> m_hub;
    QElapsedTimer m_real;
};

bool TstSettingsSync::startPair(DisplayProgram &other, bool hereIsPrimary)
{
    AppFixture::InProcessCabinet &here = m_here;
    KrtPaths::setRoot(here.root->root()); // a new root is the one this process uses: back to its own
    here.tools->addTool("date");
    here.tools->addTool("hwclock");
    QFile::remove(here.root->root() + "/root/config.txt");
    if (!AppFixture::copySeed(*here.root, QStringLiteral(KRT_SEED_DIR))
        || !here.root->write("/root/CFG_4x2.hcc", AppFixture::personality(hereIsPrimary ? DisplayPair::primaryEdits()
                                                                                      : DisplayPair::secondaryEdits())))
        return false;
    m_hub.reset();
    m_busDir.reset(new QTemporaryDir);
    m_hub.reset(new DisplayPair::Hub);
    if (!m_hub->start(m_busDir->path() + "/can.sock"))
        return false;
    qputenv("KRT_CAN", ("unix:" + m_hub->path()).toLocal8Bit());
    if (!other.start(m_hub->path()) || !other.waitFor("machines started:").hasMatch())
        return false;
    here.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    m_real.start();
    return here.cabinet->qmlLoaded();
}

void TstSettingsSync::settingsReachTheOther_data()
{
    QTest::addColumn<bool>("hereIsPrimary");
    QTest::newRow("secondary to primary") << false;
    QTest::newRow("primary to secondary") << true;
}

void TstSettingsSync::settingsReachTheOther()
{
    QFETCH(bool, hereIsPrimary);
    DisplayProgram other("other", hereIsPrimary ? DisplayPair::secondaryEdits() : DisplayPair::primaryEdits());
    AppFixture::InProcessCabinet &here = m_here;
    QVERIFY(startPair(other, hereIsPrimary));
    auto *c = qobject_cast<ConfigurationManager *>(here.contextObject("configManager"));
    QVERIFY(c);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && here.cabinet->get_holdRestoreReady(), 60000);

    // The screens' changes: Celsius, Spanish, time zone 7 without DST (on by default).
    c->set_tempUnit(1);
    c->set_languageId(QStringLiteral("spa"));
    if (hereIsPrimary)
        here.cabinet->sendConfigSettingsData();
    else
        here.cabinet->sendConfigSettingsChangeRequest(false, false, false, false, 24, false, 80, 1, 0, 30, false);
    here.cabinet->sendLanguageSettingsData();
    here.cabinet->sendCurrentDateTimeData(false, false, false, 7);

    auto saved = [&](const char *line) {
        return pump() && other.root.read("/root/config.txt").contains(line);
    };
    QTRY_VERIFY_WITH_TIMEOUT(saved("tempUnit=1"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(saved("languageId=spa"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(saved("timeZoneIndex=7"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(saved("dstEnabled=0"), 60000);
    if (!hereIsPrimary) {
        // The primary confirms what it took; this display keeps it.
        QTRY_VERIFY_WITH_TIMEOUT(pump() && c->get_labelFontSize() == 24 && c->get_soundLevel() == 80, 60000);
    }
    QVERIFY(!other.out.contains("dropped:"));
    other.stop();
    AppFixture::endCabinet(here.cabinet);
}

// A hold that runs on this secondary display's tray reaches the primary
// process as a holding record with the same remaining time, once the
// primary's update notice has come.
void TstSettingsSync::holdOfTheSecondaryOnThePrimary()
{
    DisplayProgram primary("primary", DisplayPair::primaryEdits());
    AppFixture::InProcessCabinet &here = m_here;
    QVERIFY(startPair(primary, false));
    // Found by the primary, and its files and update notice are in.
    QTRY_VERIFY_WITH_TIMEOUT(pump() && primary.out.contains(DisplayPair::primaryFinished()), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && !here.root->read("/root/dayParts.json").isEmpty()
                                 && primary.out.contains("sending file: /root/dayParts.json"), 60000);
    const int bin = 6, left = 900;
    TrayBarSc *tray = here.cabinet->getTrayPtr(bin);
    QVERIFY(tray);
    for (int i = 0; i < 50; ++i) // the notice follows the files
        pump(), QTest::qWait(10);
    trayInfo ti;
    ti.binNumber = bin;
    ti.holdActivity = 2;
    ti.groupId = 1;
    ti.remainingTime = left;
    ti.expectedTime = here.clock->wallMs() + left * 1000LL;
    tray->restoreTrayBarHoldingInfo(ti);
    auto record = [&]() {
        const QJsonArray recs =
            QJsonDocument::fromJson(primary.root.read("/root/trayBarInfo.json")).object().value("trayBarInfo").toArray();
        return recs.size() > bin ? recs.at(bin).toObject() : QJsonObject();
    };
    QTRY_VERIFY_WITH_TIMEOUT(pump() && record().value("holdActivity").toInt() >= 2, 60000);
    QVERIFY2(qAbs(record().value("remainingTime").toInt() - left) <= 3,
             qPrintable(QString::number(record().value("remainingTime").toInt())));
    QVERIFY(record().value("groupId").toInt() > 0); // the product the tray holds
    primary.stop();
    AppFixture::endCabinet(here.cabinet);
}

// A menu saved on this primary display after the start-up reaches the
// secondary process whole, and the secondary loads it.
void TstSettingsSync::menuSavedOnThePrimary()
{
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    AppFixture::InProcessCabinet &here = m_here;
    QVERIFY(startPair(secondary, true));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && secondary.out.contains(DisplayPair::secondaryFinished()), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && secondary.out.contains("stored: dayParts.json"), 60000);
    for (int i = 0; i < 50; ++i) // the start-up's update notice follows the files
        pump(), QTest::qWait(10);
    auto *menu = qobject_cast<MenuManager *>(here.contextObject("menuManager"));
    QVERIFY(menu);

    // The editor's change: a product with a new hold time, saved.
    QJsonObject doc = QJsonDocument::fromJson(here.root->read("/root/menu.json")).object();
    QJsonArray products = doc.value("products").toArray();
    QVERIFY(!products.isEmpty());
    QJsonObject first = products.at(1).toObject();
    first.insert("holdingTime", 4321);
    products.replace(1, first);
    doc.insert("products", products);
    QVERIFY(here.root->write("/root/menu.json", QJsonDocument(doc).toJson()));
    QVERIFY(menu->menuLoadJsonDocFile());
    const int mark = secondary.mark();
    QSignalSpy saved(menu, &MenuManager::menuSaveFinished);
    QVERIFY(menu->saveProductsMenuJson());
    QTRY_VERIFY_WITH_TIMEOUT(pump() && saved.count() == 1, 60000);
    QVERIFY(saved.at(0).at(0).toBool());
    const QByteArray sent = here.root->read("/root/menu.json");
    QVERIFY(sent.contains("4321"));

    // Whole on the secondary, then loaded from there on the notice that follows it.
    // (This display's sends run on the test clock: pump while waiting.)
    const QRegularExpression storedLine("stored: menu.json (\\d+) bytes");
    QRegularExpressionMatch stored;
    QTRY_VERIFY_WITH_TIMEOUT(pump() && (stored = storedLine.match(QString::fromUtf8(secondary.out.mid(mark)))).hasMatch(),
                             60000);
    QCOMPARE(stored.captured(1).toInt(), int(sent.size()));
    QCOMPARE(secondary.root.read("/root/menu.json"), sent);
    auto afterStore = [&]() {
        const QString log = QString::fromUtf8(secondary.out.mid(mark));
        return log.indexOf("menu loaded:", log.indexOf("stored: menu.json")) > 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(pump() && afterStore(), 60000);
    QVERIFY(!secondary.out.contains("dropped:"));
    secondary.stop();
    AppFixture::endCabinet(here.cabinet);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstSettingsSync t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_settingssync.moc"
