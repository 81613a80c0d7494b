// The USB drive: the mount check off the main thread, matching the mount
// point exactly, and the copy of the menu files from the drive.
#include "daypartmanager.h"
#include "menumanager.h"
#include "testsupport.h"
#include "usbdrive.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

namespace {
// One line in the layout of /proc/self/mountinfo. The mount point is the fifth field; the "/"
// before it is the root within the mounted file system, and the optional fields end at the single
// dash.
QByteArray mountinfoLine(const QString &mountPoint)
{
    return QStringLiteral("36 29 8:1 / %1 rw,nosuid,nodev,relatime shared:21 - vfat /dev/sda1 rw,fmask=0022\n")
        .arg(mountPoint)
        .toUtf8();
}

// A layout with product 77 in bin 1 as its only entry. The version can be changed to make a file
// that is well formed but not accepted.
QByteArray dayPartsFile(int version = 1)
{
    const QJsonArray locs{QJsonObject{{"bin", 1}, {"productId", 77}}};
    const QJsonArray layout{QJsonObject{{"daypartName", QJsonObject()}, {"productLocations", locs}}};
    return QJsonDocument(QJsonObject{{"dayPartVersion", version}, {"layout", layout}}).toJson();
}
} // namespace

class TstUsbDrive : public QObject
{
    Q_OBJECT
private slots:
    void mountTable_data();
    void mountTable();
    void checkRunsOffTheMainThread_data();
    void checkRunsOffTheMainThread();
    void importMenuFiles_data();
    void importMenuFiles();
};

// Only the mount point field counts, compared as a whole. "/media/sda10" and "/media/sda1/sub"
// contain the wanted path but are other mount points.
void TstUsbDrive::mountTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<bool>("mounted");
    const QByteArray root = "22 1 254:1 / / rw,relatime shared:1 - ext4 /dev/root rw\n";
    QTest::newRow("mountinfo, mounted") << root + mountinfoLine("/media/sda1") << true;
    QTest::newRow("mountinfo, sda10") << root + mountinfoLine("/media/sda10") << false;
    QTest::newRow("mountinfo, below it") << root + mountinfoLine("/media/sda1/sub") << false;
    // The path appears here as the root field and as the source, while the mount point is /mnt.
    // Searching the line for the text would wrongly report a mounted stick.
    QTest::newRow("mountinfo, as a source") << QByteArray("40 22 0:50 /media/sda1 /mnt rw - bind /media/sda1 rw\n")
                                            << false;
    // Two optional fields before the dash move the later fields along, but the mount point stays
    // fifth.
    QTest::newRow("mountinfo, optional fields") << QByteArray("36 29 8:1 / /media/sda1 rw shared:2 master:1 - vfat "
                                                              "/dev/sda1 rw\n")
                                                << true;
    // In this older layout the mount point is the second field, so the same function has to tell
    // the two layouts apart.
    QTest::newRow("mounts layout") << QByteArray("/dev/root / ext4 rw 0 0\n/dev/sda1 /media/sda1 vfat rw 0 0\n")
                                   << true;
    // The table writes a blank as \040. Cutting the path there would leave exactly "/media/sda1"
    // and give a false match.
    QTest::newRow("mounts layout, path with a blank")
        << QByteArray("/dev/sda1 /media/sda1\\040old vfat rw 0 0\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // The length is given because the 12 bytes are the eleven characters and the literal's closing
    // zero; without it the array would end before the zero.
    QTest::newRow("garbage") << QByteArray("\x01\x02 - -\n\n  \n", 12) << false;
}

void TstUsbDrive::mountTable()
{
    QFETCH(QByteArray, table);
    QFETCH(bool, mounted);
    QCOMPARE(UsbDrive::mountTableHasMountPoint(table, "/media/sda1"), mounted);
}

// "<root>" is a placeholder, because the temporary folder does not exist yet when the rows are
// made; the test puts in the real path.
void TstUsbDrive::checkRunsOffTheMainThread_data()
{
    QTest::addColumn<QString>("mountPoint"); // "": no table file
    QTest::addColumn<bool>("mounted");
    QTest::newRow("stick mounted") << "<root>/media/sda1" << true;
    QTest::newRow("stick with a blank in the path") << "<root>/media/sda1\\040x" << false;
    QTest::newRow("other stick") << "<root>/media/sda2" << false;
    QTest::newRow("no mount table") << "" << false;
}

void TstUsbDrive::checkRunsOffTheMainThread()
{
    QFETCH(QString, mountPoint);
    QFETCH(bool, mounted);
    KrtTest::TempRoot root;
    UsbDrive drive;
    const QString table = root.path("/proc-mountinfo");
    // Without a mount point no file is written, and the path set below then leads to nothing. The
    // answer must still come, as false.
    if (!mountPoint.isEmpty())
        QVERIFY(root.write("/proc-mountinfo", mountinfoLine(mountPoint.replace("<root>", root.root()))));
    drive.setMountTablePath(table);
    QSignalSpy checked(&drive, &UsbDrive::mountChecked);
    drive.isFlashDriveMounted();
    // Checked before any event has run, so a signal sent from within the call would be caught
    // here.
    QCOMPARE(checked.count(), 0); // the answer comes later, from the event loop
    QVERIFY(checked.wait(5000));
    QCOMPARE(checked.count(), 1);
    QCOMPARE(checked.at(0).at(0).toBool(), mounted);
}

// The two files are judged separately: a corrupt menu does not keep good day parts from being
// taken, and a file that is refused leaves the stored one in place.
void TstUsbDrive::importMenuFiles_data()
{
    QTest::addColumn<QByteArray>("menuOnDrive"); // empty: no file
    QTest::addColumn<QByteArray>("dayPartsOnDrive");
    QTest::addColumn<bool>("menuTaken");
    QTest::addColumn<bool>("dayPartsTaken");
    // The version is the only "1" in this text, so a row below can make a version 2 menu by
    // replacing that character.
    const QByteArray menu = "{\"menuVersion\": 1, \"products\": [], \"productGroups\": []}";
    QTest::newRow("menu only") << menu << QByteArray() << true << false;
    QTest::newRow("both") << menu << dayPartsFile() << true << true;
    QTest::newRow("neither") << QByteArray() << QByteArray() << false << false;
    QTest::newRow("day parts of another version") << QByteArray() << dayPartsFile(3) << false << false;
    QTest::newRow("corrupt menu, good day parts") << QByteArray("{\"menuVer") << dayPartsFile() << false << true;
    // The start-up loader takes only version 1: with 2 the cabinet would start without a menu.
    QTest::newRow("menu of version 2") << QByteArray(menu).replace("1", "2") << QByteArray() << false << false;
    QTest::newRow("menu as an array") << QByteArray("[1, 2]") << QByteArray() << false << false;
}

void TstUsbDrive::importMenuFiles()
{
    QFETCH(QByteArray, menuOnDrive);
    QFETCH(QByteArray, dayPartsOnDrive);
    QFETCH(bool, menuTaken);
    QFETCH(bool, dayPartsTaken);
    KrtTest::TempRoot root;
    KrtTest::ToolDir tools;
    tools.addTool("sync");
    // The "old" key makes this text differ from every menu on the drive, so the comparison at the
    // end tells which one is stored.
    const QByteArray oldMenu = "{\"menuVersion\": 1, \"old\": true}";
    const QByteArray oldDayParts = dayPartsFile();
    QVERIFY(root.write("/root/menu.json", oldMenu));
    QVERIFY(root.write("/root/dayParts.json", oldDayParts));
    // Made even when both files are missing, so that row tests an empty drive and not a missing
    // folder.
    QVERIFY(QDir().mkpath(root.path("/media/sda1")));
    if (!menuOnDrive.isEmpty())
        QVERIFY(root.write("/media/sda1/menu.json", menuOnDrive));
    if (!dayPartsOnDrive.isEmpty())
        QVERIFY(root.write("/media/sda1/dayParts.json", dayPartsOnDrive));

    UsbDrive drive;
    MenuManager menu;
    drive.setMenuManager(&menu);
    DayPartManager dayParts(5, 2);
    // Connected before the import, so the store reads dayParts.json again when the drive asks for
    // it.
    QObject::connect(&drive, &UsbDrive::cvUpdateReloadFiles, &dayParts, &DayPartManager::dayPartsLoadJsonDocFile);
    QSignalSpy reload(&drive, &UsbDrive::cvUpdateReloadFiles);
    QSignalSpy sent(&drive, &UsbDrive::sendFileViaCanbus);
    QSignalSpy update(&drive, &UsbDrive::sendCvUpdate);
    QSignalSpy imported(&drive, &UsbDrive::menuFilesImported);
    // True means that the copy was started. Which files were taken is known only when
    // menuFilesImported arrives.
    QVERIFY(drive.importMenuFiles());
    QVERIFY(imported.wait(30000));
    QCOMPARE(imported.at(0).at(0).toBool(), menuTaken || dayPartsTaken);
    QCOMPARE(reload.count(), 1); // also when nothing came
    QCOMPARE(root.read("/root/menu.json"), menuTaken ? menuOnDrive : oldMenu);
    QCOMPARE(root.read("/root/dayParts.json"), dayPartsTaken ? dayPartsOnDrive : oldDayParts);
    // The stored day parts and the ones on the drive both have 77 in bin 1, which is tray 0, so
    // the value holds in all rows, whether the file was replaced or kept.
    QCOMPARE(dayParts.getProdIdOnBin(0, 0), 77);
    if (menuTaken || dayPartsTaken) {
        // The menu goes first and the day parts second, with the paths of the stored files and not
        // those on the drive, and one update signal covers both.
        QCOMPARE(sent.count(), 2); // both files, even when one came
        QCOMPARE(sent.at(0), QVariantList({root.path("/root/menu.json"), 11}));
        QCOMPARE(sent.at(1), QVariantList({root.path("/root/dayParts.json"), 13}));
        QCOMPARE(update.count(), 1);
    } else {
        // With nothing taken the stored files are unchanged, so nothing is sent on; the reload
        // above still happens.
        QCOMPARE(sent.count(), 0);
        QCOMPARE(update.count(), 0);
    }
}

QTEST_GUILESS_MAIN(TstUsbDrive)
#include "tst_usbdrive.moc"
