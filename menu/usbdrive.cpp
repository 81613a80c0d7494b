/*
 * Answers whether the flash drive is mounted and imports the menu files from it, with all file
 * access posted to KrtFileJobs and the results coming back as signals. An import runs in stages:
 * importMenuFiles reads both files, installMenuFiles has each one judged and posts the writing,
 * and the last callback asks for the reload and the sending. The stages share the order of
 * menuFileNames(): entry i of the data and presence lists belongs to name i.
 */
#include "usbdrive.h"

#include "daypartmanager.h"
#include "menumanager.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <memory>

namespace {

// Mount tables write blanks, tabs, line feeds and backslashes as "\ooo".
QString unescapeMountField(const QByteArray &f)
{
    // Collects bytes and decodes UTF-8 only at the end, so a character spread over several escapes
    // comes out whole. "my\040stick" gives octal 040 = 32, a blank, hence "my stick".
    QByteArray out;
    out.reserve(f.size());
    for (int i = 0; i < f.size(); ++i) {
        if (f.at(i) == '\\' && i + 3 < f.size()) {
            const QByteArray oct = f.mid(i + 1, 3);
            bool ok = false;
            const int v = oct.toInt(&ok, 8);
            // A value that does not fit a byte is no escape: "\777" would be 511, so the backslash
            // is kept as text.
            if (ok && oct.size() == 3 && v < 256) {
                out.append(char(v));
                i += 3;
                continue;
            }
        }
        out.append(f.at(i));
    }
    return QString::fromUtf8(out);
}

} // namespace

UsbDrive::UsbDrive(QObject *parent)
    : QObject(parent), m_mountTable(QStringLiteral("/proc/self/mountinfo"))
{
}

void UsbDrive::setMenuManager(MenuManager *menu) { m_menu = menu; }

QString UsbDrive::mountPoint() { return KrtPaths::path(QStringLiteral("/media/sda1")); }

QString UsbDrive::readFlashDrivePath()
{
    const QString p = KrtPaths::path(QStringLiteral("/media/sda1/"));
    qDebug().noquote() << "flashDrivePath" << p;
    return p;
}

bool UsbDrive::mountTableHasMountPoint(const QByteArray &table, const QString &mountPoint)
{
    // Splitting comes before unescaping, or a blank inside a mount point would shift the fields.
    // "36 35 8:1 / /media/sda1 rw - vfat /dev/sda1 rw" holds " - ", so field 4 is compared;
    // "/dev/sda1 /media/sda1 vfat rw 0 0" does not, so field 1 is.
    for (const QByteArray &line : table.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // "mountinfo": id, parent, dev, root, mount point, ..., "-", type, source.
        // "mounts": source, mount point, type, ...
        const int at = line.contains(" - ") ? 4 : 1;
        if (fields.size() > at && unescapeMountField(fields.at(at)) == mountPoint)
            return true;
    }
    return false;
}

void UsbDrive::isFlashDriveMounted()
{
    // The job works on copies, so it never touches members from the file thread. An unreadable
    // table leaves the data empty and is reported as not mounted.
    const QString table = m_mountTable;
    const QString point = mountPoint();
    const bool simulated = m_simulatedStick;
    KrtFileJobs::post(
        this,
        [table, point, simulated]() {
            KrtFileResult r;
            if (simulated) {
                r.ok = QFileInfo(point).isDir();
                return r;
            }
            QFile f(table);
            if (f.open(QIODevice::ReadOnly))
                r.data = f.readAll(); // proc files report size 0: read to the end
            else
                qWarning().noquote() << "Mount table" << table << "unreadable:" << f.errorString();
            r.ok = mountTableHasMountPoint(r.data, point);
            return r;
        },
        [this](const KrtFileResult &r) { emit mountChecked(r.ok); });
}

namespace {
const QStringList &menuFileNames()
{
    // Used by the main code and by the file job alike; C++ makes the first initialisation of a
    // local static thread-safe.
    static const QStringList names = {QStringLiteral("menu.json"), QStringLiteral("dayParts.json")};
    return names;
}
} // namespace

bool UsbDrive::importMenuFiles()
{
    const QString drive = readFlashDrivePath();
    struct Read
    {
        QList<QByteArray> data;
        QList<bool> present;
    };
    // Shared by both lambdas: the job fills it, and the callback reads it after the job has ended.
    // The return value says only that the import was started.
    auto read = std::make_shared<Read>();
    for (const QString &name : menuFileNames())
        qDebug().noquote() << "Checking if " << drive + name << " exists!";
    // Up to 4 MiB each from a slow stick: read on the file thread.
    KrtFileJobs::post(
        this,
        [drive, read]() {
            for (const QString &name : menuFileNames()) {
                QByteArray data;
                // Declared inside the loop so that each file starts without an error; the presence
                // flag below relies on that.
                QString error;
                const bool there = QFileInfo(drive + name).isFile();
                if (there && !KrtSafeFile::readLimited(drive + name, MaxMenuFileSize, &data, &error))
                    qWarning().noquote() << "USB import refused:" << error;
                // A missing or refused file also adds an entry, otherwise the second file would
                // slip to index 0 and be judged as the first.
                read->data << data;
                read->present << (there && error.isEmpty());
            }
            return KrtFileResult{true, {}, {}};
        },
        [this, read](const KrtFileResult &) { installMenuFiles(read->data, read->present); });
    return true;
}

void UsbDrive::installMenuFiles(const QList<QByteArray> &read, const QList<bool> &present)
{
    const QString drive = readFlashDrivePath();
    const QString rootDir = KrtPaths::path(QStringLiteral("/root/"));
    QList<QPair<QString, QByteArray>> take;
    for (int i = 0; i < menuFileNames().size(); ++i) {
        const QString &name = menuFileNames().at(i);
        if (!present.value(i))
            continue;
        qDebug().noquote() << "Copying " << drive + name << " to " << rootDir;
        // A file the cabinet could not load at its next start must not
        // replace its own, nor go to the other display.
        QString why;
        // Day parts have a static check, while the menu needs a live MenuManager; the QPointer
        // turns null once that is deleted. checkMenuFile gives no reason text, so an empty `why`
        // gets the general wording below.
        bool usable = false;
        if (name == QLatin1String("dayParts.json"))
            usable = DayPartManager::checkDayPartsDocument(read.at(i), &why);
        else if (!m_menu)
            why = QStringLiteral("no menu store to judge it");
        else
            usable = m_menu->checkMenuFile(read.at(i), drive + name);
        if (!usable) {
            qWarning().noquote() << "USB import of" << drive + name << "refused:"
                                 << (why.isEmpty() ? QStringLiteral("the menu loader refuses it") : why)
                                 << "; the cabinet's file stays";
            continue;
        }
        take.append({rootDir + name, read.at(i)});
    }
    // Posted even when nothing was accepted, so that menuFilesImported(false) still ends the
    // import. Each written file adds one '1' to r.data: with the menu refused and the day parts
    // written it is "1", and r.ok is true.
    KrtFileJobs::post(
        this,
        [take]() {
            KrtFileResult r;
            for (const auto &f : take) {
                QString error;
                if (KrtSafeFile::writeAtomic(f.first, f.second, &error))
                    r.data += '1';
                else
                    qWarning().noquote() << "USB import to" << f.first << "failed:" << error << "; the cabinet's file stays";
            }
            r.ok = !r.data.isEmpty();
            return r;
        },
        [this, rootDir](const KrtFileResult &r) {
            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
            emit cvUpdateReloadFiles();
            // One replaced file is enough to send both; the other is then sent as it stands in
            // "/root/".
            if (r.ok) {
                emit sendFileViaCanbus(rootDir + QStringLiteral("menu.json"), MenuFileTransferId);
                emit sendFileViaCanbus(rootDir + QStringLiteral("dayParts.json"), DayPartsFileTransferId);
                emit sendCvUpdate();
            }
            emit menuFilesImported(r.ok);
        });
}
