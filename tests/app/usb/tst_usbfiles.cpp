// The USB drive as the files page uses it, on the whole application object:
// menu files in and out, screenshots taken and moved to the drive, the kernel
// and IoT-agent logs copied. The drive is a folder under KRT_ROOT; in
// simulation that folder is the stick, plugged in while it exists.
#include "appfixture.h"
#include "configurationmanager.h"
#include "filethread.h"
#include "inprocess.h"
#include "usbdrive.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QRegularExpression>
#include <memory>

class TstUsbFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuFilesInAndOut();
    void screenshotsMoveToTheDrive();
    void screenshotsKeptUntilSynced_data();
    void screenshotsKeptUntilSynced();
    void logsCopied();
    void simulatedStickIsItsFolder_data();
    void simulatedStickIsItsFolder();
    void noFileWorkOnTheMainThread();
    void logExportsSayWhatTheyWrote();

private:
    QString drive(const QString &name = {}) const { return m_root->path("/media/sda1/") + name; }
    std::unique_ptr<AppFixture::PrivateBus> m_bus;
    std::unique_ptr<KrtTest::TempRoot> m_root;
    std::unique_ptr<KrtTest::ToolDir> m_tools;
    std::unique_ptr<CabinetManager> m_cabinet;
};

void TstUsbFiles::initTestCase()
{
    m_bus.reset(new AppFixture::PrivateBus);
    QVERIFY(!m_bus->address().isEmpty());
    m_root.reset(new KrtTest::TempRoot);
    m_tools.reset(new KrtTest::ToolDir);
    m_tools->addTool("sync");
    m_tools->addTool("dmesg", "echo '[    0.000000] Linux version 6.1'; echo '[    1.5] usb 1-1: new device'");
    QVERIFY(AppFixture::copySeed(*m_root, QStringLiteral(KRT_SEED_DIR)));
    QVERIFY(QDir().mkpath(drive()));
    AppFixture::useSeams(m_root->root(), m_tools->dir(), m_bus->address());
    m_cabinet.reset(new CabinetManager(7, 0, {"krtlfb", "-simulation", "-singledisplay"}));
    QTRY_VERIFY_WITH_TIMEOUT(!QGuiApplication::topLevelWindows().isEmpty(), 30000);
}

void TstUsbFiles::cleanupTestCase()
{
    AppFixture::endCabinet(m_cabinet);
}

void TstUsbFiles::menuFilesInAndOut()
{
    // Export: the drive gets the cabinet's files, replacing older ones.
    QVERIFY(m_root->write("/media/sda1/menu.json", "old"));
    m_cabinet->exportMenuFiles();
    QVERIFY(KrtTest::drainFileThread());
    QCOMPARE(m_root->read("/media/sda1/menu.json"), m_root->read("/root/menu.json"));
    QCOMPARE(m_root->read("/media/sda1/dayParts.json"), m_root->read("/root/dayParts.json"));

    // Import: a menu from the drive replaces the cabinet's and is reloaded.
    QByteArray menu = m_root->read("/root/menu.json");
    menu.replace("Beef Patty", "Beef Patty, \\\"Double\\\"");
    QVERIFY(m_root->write("/media/sda1/menu.json", menu));
    UsbDrive *usb = m_cabinet->findChild<UsbDrive *>("usbDrive");
    QVERIFY(usb);
    QSignalSpy reload(m_cabinet.get(), &CabinetManager::cvUpdateReloadFiles);
    QSignalSpy imported(usb, &UsbDrive::menuFilesImported);
    QVERIFY(m_cabinet->importMenuFiles());
    QVERIFY(imported.wait(30000));
    QCOMPARE(imported.at(0).at(0).toBool(), true);
    QCOMPARE(reload.count(), 1);
    QCOMPARE(m_root->read("/root/menu.json"), menu);
    QVERIFY(QFile::remove(drive("dayParts.json")));

    // A drive file the menu loader would refuse at the next start leaves the
    // cabinet's alone and is not sent on.
    for (const QByteArray &bad : {QByteArray("{ not json"), QByteArray(menu).replace("\"menuVersion\": 1", "\"menuVersion\": 2")}) {
        QVERIFY(bad != menu);
        QVERIFY(m_root->write("/media/sda1/menu.json", bad));
        imported.clear();
        m_cabinet->importMenuFiles();
        QVERIFY(imported.wait(30000));
        QCOMPARE(imported.at(0).at(0).toBool(), false);
        QCOMPARE(m_root->read("/root/menu.json"), menu);
    }
}

void TstUsbFiles::screenshotsMoveToTheDrive()
{
    QSignalSpy none(m_cabinet.get(), &CabinetManager::noScreenShotsToExport);
    QSignalSpy exported(m_cabinet.get(), &CabinetManager::screenshotsExported);
    QSignalSpy finished(m_cabinet.get(), &CabinetManager::screenShotsExportFinished);
    m_cabinet->exportScreenShots(); // no folder yet: nothing to export, and the screen hears so
    QCOMPARE(none.count(), 1);
    QCOMPARE(exported.count(), 0);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.takeFirst(), (QVariantList{0, 0}));

    QSignalSpy taken(m_cabinet.get(), &CabinetManager::screenshotTaken);
    m_cabinet->screenShot();
    QVERIFY(taken.wait(30000));
    QCOMPARE(taken.count(), 1);
    const QStringList shots = QDir(m_root->path("/root/screenshots")).entryList({"krt_*.png"}, QDir::Files);
    QCOMPARE(shots.size(), 1);
    const QImage shot(m_root->path("/root/screenshots/") + shots.first());
    QVERIFY(!shot.isNull());
    QVERIFY2(QRegularExpression("^serialNumber: .* \nmodelNumber: .*\nstoreNumber: .*\n$")
                 .match(shot.text("Description"))
                 .hasMatch(),
             qPrintable(shot.text("Description")));
    // The name carries the system clock's UTC time.
    QDateTime named = QDateTime::fromString(shots.first().mid(4, 13), "yyMMdd-HHmmss").addYears(100);
    named.setTimeZone(QTimeZone::utc());
    QVERIFY2(qAbs(named.secsTo(QDateTime::currentDateTimeUtc())) < 60, qPrintable(shots.first()));

    m_cabinet->exportScreenShots();
    QVERIFY(exported.wait(30000));
    QCOMPARE(exported.count(), 1);
    QVERIFY(QFile::exists(drive(shots.first())));
    QVERIFY(QDir(m_root->path("/root/screenshots")).entryList({"*.png"}, QDir::Files).isEmpty());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.takeFirst(), (QVariantList{1, 0}));
    m_cabinet->exportScreenShots();
    QCOMPARE(none.count(), 2);
}

// A picture leaves the cabinet only once its copy is in place on the stick
// and the stick synced; a sync that fails keeps every one and says so.
void TstUsbFiles::screenshotsKeptUntilSynced_data()
{
    QTest::addColumn<int>("syncRc");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("kept");
    QTest::newRow("synced") << 0 << 2 << 0;
    QTest::newRow("sync fails") << 1 << 0 << 2;
}

void TstUsbFiles::screenshotsKeptUntilSynced()
{
    QFETCH(int, syncRc);
    QFETCH(int, moved);
    QFETCH(int, kept);
    QVERIFY(m_root->write("/root/screenshots/krt_a.png", "a"));
    QVERIFY(m_root->write("/root/screenshots/krt_b.png", "b"));
    QVERIFY(m_root->write("/media/sda1/krt_b.png", "older picture of the same name"));
    m_tools->addTool("sync", QString("exit %1").arg(syncRc));
    const int syncs = m_tools->calls("sync").size();
    QSignalSpy finished(m_cabinet.get(), &CabinetManager::screenShotsExportFinished);
    m_cabinet->exportScreenShots();
    const bool ended = finished.wait(30000);
    m_tools->addTool("sync");
    QVERIFY(ended);
    QCOMPARE(finished.at(0).at(0).toInt(), moved);
    QCOMPARE(finished.at(0).at(1).toInt(), kept);
    QVERIFY(m_tools->calls("sync").size() > syncs);
    QCOMPARE(QDir(m_root->path("/root/screenshots")).entryList({"*.png"}, QDir::Files).size(), kept);
    QCOMPARE(m_root->read("/media/sda1/krt_a.png"), QByteArray("a"));
    QCOMPARE(m_root->read("/media/sda1/krt_b.png"), QByteArray("b"));
    for (const char *name : {"/root/screenshots/krt_a.png", "/root/screenshots/krt_b.png", "/media/sda1/krt_a.png",
                             "/media/sda1/krt_b.png"})
        QFile::remove(m_root->path(name));
}

void TstUsbFiles::logsCopied()
{
    m_cabinet->exportKernelLog();
    QTRY_COMPARE_WITH_TIMEOUT(QDir(drive()).entryList({"kernelLog_*.txt"}, QDir::Files).size(), 1, 20000);
    const QString kernel = drive(QDir(drive()).entryList({"kernelLog_*.txt"}, QDir::Files).first());
    QTRY_VERIFY(QFile(kernel).size() > 0);
    QFile k(kernel);
    QVERIFY(k.open(QIODevice::ReadOnly));
    QCOMPARE(k.readAll(), QByteArray("[    0.000000] Linux version 6.1\n[    1.5] usb 1-1: new device\n"));

    QVERIFY(m_root->write("/tmp/iotAgent.log", "agent"));
    QVERIFY(m_root->write("/tmp/iotSdk.log", "sdk"));
    QVERIFY(m_root->write("/tmp/other.txt", "not a log"));
    m_cabinet->exportIotLog();
    QVERIFY(KrtTest::drainFileThread());
    QCOMPARE(m_root->read("/media/sda1/iotAgent.log"), QByteArray("agent"));
    QCOMPARE(m_root->read("/media/sda1/iotSdk.log"), QByteArray("sdk"));
    QVERIFY(!QFile::exists(drive("other.txt")));
}

void TstUsbFiles::noFileWorkOnTheMainThread()
{
    // With the file thread held up, every export, import, screenshot, the
    // settings save and the powered-minutes count return at once, the event
    // loop keeps serving timers, and nothing is written until it is free.
    QVERIFY(QDir().mkpath(m_root->path("/root/screenshots")));
    QVERIFY(m_root->write("/root/screenshots/krt_1.png", "png"));
    QVERIFY(m_root->write("/media/sda1/dayParts.json", m_root->read("/root/dayParts.json")));
    QVERIFY(QFile::remove(drive("menu.json")));
    const QByteArray minutes = m_root->read("/root/pluggedInMinutes.txt");
    // A settings save of the configured cabinet still on its way (its closing sync runs as a
    // process) ends before the hold: one more save queues behind it and answers after it.
    {
        auto *settings = m_cabinet->findChild<ConfigurationManager *>("configManager");
        QVERIFY(settings);
        QSignalSpy before(settings, &ConfigurationManager::configFileSaved);
        QVERIFY(settings->saveConfigFile());
        QTRY_VERIFY_WITH_TIMEOUT(before.count() >= 1, 30000);
    }
    // The settings on disk differ from the program's, so the save has something to write
    // (an unchanged file is not written again).
    QVERIFY(m_root->write("/root/config.txt", m_root->read("/root/config.txt") + "\n"));
    KrtTest::FileThreadHold hold;
    UsbDrive *usb = m_cabinet->findChild<UsbDrive *>("usbDrive");
    QSignalSpy imported(usb, &UsbDrive::menuFilesImported);
    QSignalSpy exported(m_cabinet.get(), &CabinetManager::screenshotsExported);
    QSignalSpy taken(m_cabinet.get(), &CabinetManager::screenshotTaken);
    auto *config = m_cabinet->findChild<ConfigurationManager *>("configManager");
    QVERIFY(config);
    QSignalSpy saved(config, &ConfigurationManager::configFileSaved);
    m_cabinet->exportMenuFiles();
    m_cabinet->importMenuFiles();
    m_cabinet->exportScreenShots();
    m_cabinet->screenShot();
    m_cabinet->exportIotLog();
    QVERIFY(config->saveConfigFile());
    {
        KrtTest::ClockScope tenthMinute(1700000400000LL); // 22:20:00 UTC
        m_cabinet->sysTimeUpdate();
    }
    KrtTest::TimerTicks ticks;
    QTRY_VERIFY(ticks.count() >= 5);
    QVERIFY(!QFile::exists(drive("menu.json")));
    QVERIFY(QFile::exists(m_root->path("/root/screenshots/krt_1.png")));
    QCOMPARE(m_root->read("/root/pluggedInMinutes.txt"), minutes);
    QCOMPARE(imported.count() + exported.count() + taken.count() + saved.count(), 0);
    hold.release();
    QVERIFY(imported.wait(30000));
    QTRY_COMPARE(exported.count() + taken.count() + saved.count(), 3);
    QVERIFY(QFile::exists(drive("menu.json")));
    QVERIFY(QFile::exists(drive("krt_1.png")));
    QVERIFY(!QFile::exists(m_root->path("/root/screenshots/krt_1.png")));
    QTRY_VERIFY(m_root->read("/root/pluggedInMinutes.txt") != minutes);
}

void TstUsbFiles::simulatedStickIsItsFolder_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("folder there: plugged in") << true;
    QTest::newRow("folder gone: pulled out") << false;
}

void TstUsbFiles::simulatedStickIsItsFolder()
{
    QFETCH(bool, present);
    const QString away = m_root->path("/media/away");
    if (!present)
        QVERIFY(QDir().rename(drive(), away));
    QSignalSpy checked(m_cabinet.get(), &CabinetManager::flashDriveChecked);
    m_cabinet->isFlashDriveMounted();
    QVERIFY(checked.wait(10000));
    QCOMPARE(checked.first().first().toBool(), present);
    QCOMPARE(m_cabinet->get_flashDriveMounted(), present);
    if (!present)
        QVERIFY(QDir().rename(away, drive()));
}

// Last: its waits and its failing dmesg stand-in disturb no other case.
void TstUsbFiles::logExportsSayWhatTheyWrote()
{
    QSignalSpy kernelDone(m_cabinet.get(), &CabinetManager::kernelLogExportFinished);
    QSignalSpy iotDone(m_cabinet.get(), &CabinetManager::iotLogExportFinished);
    for (const QString &name : QDir(m_root->path("/tmp")).entryList({"*.log"}, QDir::Files))
        QVERIFY(QFile::remove(m_root->path("/tmp/" + name)));
    m_cabinet->exportIotLog();
    QCOMPARE(iotDone.takeFirst(), (QVariantList{true, 0}));
    QVERIFY(m_root->write("/tmp/iotAgent.log", "agent"));
    QVERIFY(m_root->write("/tmp/iotSdk.log", "sdk"));
    m_cabinet->exportIotLog();
    QVERIFY(iotDone.wait(20000));
    QCOMPARE(iotDone.takeFirst(), (QVariantList{true, 2}));
    m_cabinet->exportKernelLog();
    QVERIFY(kernelDone.wait(20000));
    QCOMPARE(kernelDone.takeFirst(), (QVariantList{true, 1}));
    // A dmesg that reads nothing (no permission) leaves no empty file and says so.
    m_tools->addTool("dmesg", "echo 'dmesg: read kernel buffer failed: Operation not permitted' >&2; exit 1");
    const int files = QDir(drive()).entryList({"kernelLog_*.txt"}, QDir::Files).size();
    m_cabinet->exportKernelLog();
    QVERIFY(kernelDone.wait(20000));
    QCOMPARE(kernelDone.takeFirst(), (QVariantList{true, 0}));
    QCOMPARE(QDir(drive()).entryList({"kernelLog_*.txt"}, QDir::Files).size(), files);
    // An empty kernel buffer is no fault of the stick either.
    m_tools->addTool("dmesg", "exit 0");
    m_cabinet->exportKernelLog();
    QVERIFY(kernelDone.wait(20000));
    QCOMPARE(kernelDone.takeFirst(), (QVariantList{true, 0}));
    QCOMPARE(QDir(drive()).entryList({"kernelLog_*.txt"}, QDir::Files).size(), files);
}

QTEST_MAIN(TstUsbFiles)
#include "tst_usbfiles.moc"
