// A menu edited on the primary display reaches the secondary's trays: this
// test holds the primary (the application object in this process, edited
// through the menu editor's models as its pages do) and a real krtlfb
// process is the secondary, both on the local CAN bus. A new product is put
// on one of the secondary's bins and saved with "Save changes?"; once both
// files are on the secondary, a hold started for that bin runs on the
// secondary's tray with the new product and its hold time.
#include "displaypair.h"
#include "inprocess.h"

#include "cabinetmanager.h"
#include "daypartmanager.h"
#include "krtpaths.h"
#include "menumanager.h"
#include "nfcmanager.h"
#include "traybarsc.h"
#include "trayinfo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

using DisplayPair::DisplayProgram;

class TstEditedMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_here.prepare()); }
    void cleanupTestCase() { m_here.end(); }
    void newProductOnTheSecondarysTray();

private:
    bool pump()
    {
        QCoreApplication::processEvents();
        m_here.clock->advance(m_real.restart());
        return true;
    }

    AppFixture::InProcessCabinet m_here;
    QElapsedTimer m_real;
};

void TstEditedMenu::newProductOnTheSecondarysTray()
{
    QTemporaryDir busDir;
    DisplayPair::Hub hub;
    QVERIFY(hub.start(busDir.path() + "/can.sock"));
    DisplayProgram secondary("secondary", DisplayPair::secondaryEdits());
    KrtPaths::setRoot(m_here.root->root());
    m_here.tools->addTool("date");
    m_here.tools->addTool("hwclock");
    m_here.tools->addTool("sync");
    QVERIFY(AppFixture::copySeed(*m_here.root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(m_here.root->write("/root/CFG_4x2.hcc", AppFixture::personality(DisplayPair::primaryEdits())));
    qputenv("KRT_CAN", ("unix:" + hub.path()).toLocal8Bit());
    QVERIFY(secondary.start(hub.path()));
    QVERIFY(secondary.waitFor("machines started:").hasMatch());
    m_here.cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation"}));
    m_real.start();
    QVERIFY(m_here.cabinet->qmlLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(pump() && secondary.out.contains(DisplayPair::secondaryFinished()), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && secondary.out.contains("stored: dayParts.json"), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(pump() && m_here.cabinet->get_holdRestoreReady(), 60000);
    for (int i = 0; i < 50; ++i) // the start-up's update notice follows the files
        pump(), QTest::qWait(10);

    auto *menu = qobject_cast<MenuManager *>(m_here.contextObject("menuManager"));
    auto *dayParts = qobject_cast<DayPartManager *>(m_here.contextObject("daypartManager"));
    auto *nfc = qobject_cast<NFCmanager *>(m_here.contextObject("nfcm"));
    QVERIFY(menu && dayParts && nfc);

    // The editor opens on copies of the menu and the day parts.
    const int bin = 6, zone = 3, pan = 0; // the secondary's zones are 2 and 3
    const int dayPart = 0;
    menu->initializeEditDataModels();
    dayParts->dayPartEditInitialize();
    const int oldId = dayParts->getProdIdOnBin(dayPart, bin);
    const int row = menu->getProductEditIndex(oldId);
    QVERIFY2(oldId > 0 && row >= 0, qPrintable(QString::number(oldId)));

    // A new product with the old one's temperatures and pan (the zone's other
    // bin keeps its product), a hold time of its own, on that bin in every day part.
    const int hold = 4321;
    const int id = menu->saveProductEdit(
        0, QStringList{QStringLiteral("Edited Wings")}, hold, 120, menu->getProductEditLowerTemp(row).toInt(),
        menu->getProductEditUpperTemp(row).toInt(), menu->getProductEditResetTime(row).toInt(),
        menu->getProductEditLidType(row).toString(), menu->getProductEditBottomType(row).toString(),
        menu->getProductEditPanSizeX(row).toString(), menu->getProductEditFanSpeed(row).toInt(),
        menu->getProductEditTimerColor(row), menu->getProductEditFlexEligible(row).toBool());
    QVERIFY(id > 0);
    QVERIFY(id != oldId);
    for (int d = 0; d < 10; ++d)
        dayParts->dayPartEditSetProductId(d, zone, pan, id);

    // "Save changes?" answered yes.
    const int mark = secondary.mark();
    QSignalSpy saved(dayParts, &DayPartManager::menuEditsSaved);
    dayParts->saveMenuEdits();
    QTRY_VERIFY_WITH_TIMEOUT(pump() && saved.count() == 1, 60000);
    QVERIFY(saved.at(0).at(0).toBool());

    // Both files whole on the secondary, and the menu loaded there after them.
    auto logSince = [&]() { return QString::fromUtf8(secondary.out.mid(mark)); };
    QTRY_VERIFY_WITH_TIMEOUT(pump() && logSince().contains("stored: menu.json")
                                 && logSince().contains("stored: dayParts.json"),
                             60000);
    QCOMPARE(secondary.root.read("/root/menu.json"), m_here.root->read("/root/menu.json"));
    QCOMPARE(secondary.root.read("/root/dayParts.json"), m_here.root->read("/root/dayParts.json"));
    QVERIFY(secondary.root.read("/root/menu.json").contains("Edited Wings"));
    QTRY_VERIFY_WITH_TIMEOUT(pump() && logSince().indexOf("menu loaded:", logSince().indexOf("stored: menu.json")) > 0,
                             60000);
    for (int i = 0; i < 50; ++i) // the day-part reload follows the menu's
        pump(), QTest::qWait(10);

    // A hold for the bin, as a touch on the secondary asks for it: the
    // secondary's tray holds the new product, and its holding record (the
    // primary keeps what a secondary's tray sends for its bins) comes back
    // with that product and its hold time.
    // (The tray waits for its zone's temperature first; the secondary reports its state.)
    QTRY_VERIFY_WITH_TIMEOUT(pump() && m_here.cabinet->get_trayState(bin) == TrayBarSc::TRAY_STATE_READY2HOLD, 180000);
    nfc->userRequestsManualTimerStart(quint8(bin));
    auto record = [&]() {
        for (const trayInfo &t : m_here.cabinet->holdingRecords())
            if (t.binNumber == bin)
                return t;
        return trayInfo();
    };
    QTRY_VERIFY_WITH_TIMEOUT(pump() && record().holdActivity >= 2 && record().groupId == quint32(id), 60000);
    QVERIFY2(qAbs(record().remainingTime - hold) <= 5, qPrintable(QString::number(record().remainingTime)));
    QVERIFY(!secondary.out.contains("dropped:"));
    secondary.stop();
    AppFixture::endCabinet(m_here.cabinet);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TstEditedMenu t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_editedmenu.moc"
