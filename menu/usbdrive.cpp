#include "usbdrive.h"

#include "daypartmanager.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QPointer>
#include <QThreadPool>

namespace {

// Mount tables write blanks, tabs, line feeds and backslashes as "\ooo".
QString unescapeMountField(const QByteArray &f)
{
    QByteArray out;
    out.reserve(f.size());
    for (int i = 0; i < f.size(); ++i) {
        if (f.at(i) == '\\' && i + 3 < f.size()) {
            const QByteArray oct = f.mid(i + 1, 3);
            bool ok = false;
            const int v = oct.toInt(&ok, 8);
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

QString UsbDrive::mountPoint() { return KrtPaths::path(QStringLiteral("/media/sda1")); }

QString UsbDrive::readFlashDrivePath()
{
    const QString p = KrtPaths::path(QStringLiteral("/media/sda1/"));
    qDebug().noquote() << "flashDrivePath" << p;
    return p;
}

bool UsbDrive::mountTableHasMountPoint(const QByteArray &table, const QString &mountPoint)
{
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
    const QString table = m_mountTable;
    const QString point = mountPoint();
    QPointer<UsbDrive> self(this);
    QThreadPool::globalInstance()->start([table, point, self]() {
        QFile f(table);
        QByteArray data;
        if (f.open(QIODevice::ReadOnly))
            data = f.readAll(); // proc files report size 0: read to the end
        else
            qWarning().noquote() << "Mount table" << table << "unreadable:" << f.errorString();
        const bool mounted = mountTableHasMountPoint(data, point);
        // Back to the main thread, where the pointer may be checked safely.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, mounted]() {
                if (self)
                    emit self->mountChecked(mounted);
            },
            Qt::QueuedConnection);
    });
}

bool UsbDrive::importMenuFiles()
{
    const QString drive = readFlashDrivePath();
    const QString rootDir = KrtPaths::path(QStringLiteral("/root/"));
    bool imported = false;
    for (const QString &name : {QStringLiteral("menu.json"), QStringLiteral("dayParts.json")}) {
        const QString from = drive + name;
        qDebug().noquote() << "Checking if " << from << " exists!";
        if (!QFileInfo(from).isFile())
            continue;
        qDebug().noquote() << "Copying " << from << " to " << rootDir;
        QFile f(from);
        if (!f.open(QIODevice::ReadOnly) || f.size() > MaxMenuFileSize) {
            qWarning().noquote() << "USB import of" << from << "refused: unreadable or too large";
            continue;
        }
        const QByteArray data = f.readAll();
        // A file that is no JSON object, or a day-part file the store would
        // refuse, must not replace the cabinet's own.
        QString why;
        const bool usable = name == QLatin1String("dayParts.json")
                                ? DayPartManager::checkDayPartsDocument(data, &why)
                                : QJsonDocument::fromJson(data).isObject();
        if (!usable) {
            qWarning().noquote() << "USB import of" << from << "refused:" << (why.isEmpty() ? QStringLiteral("not a JSON object") : why)
                                 << "; the cabinet's file stays";
            continue;
        }
        QString error;
        if (!KrtSafeFile::writeAtomic(rootDir + name, data, &error)) {
            qWarning().noquote() << "USB import of" << from << "failed:" << error << "; the cabinet's file stays";
            continue;
        }
        imported = true;
    }
    KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
    emit cvUpdateReloadFiles();
    if (imported) {
        emit sendFileViaCanbus(rootDir + QStringLiteral("menu.json"), MenuFileTransferId);
        emit sendFileViaCanbus(rootDir + QStringLiteral("dayParts.json"), DayPartsFileTransferId);
        emit sendCvUpdate();
    }
    return imported;
}
