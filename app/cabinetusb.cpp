// The USB drive, screenshots and the files and reports that go to the other
// display over CAN.
#include "cabinetmanager.h"
#include "canbusmanager.h"
#include "configurationmanager.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtquick.h"
#include "krtsafefile.h"
#include "krtstickexport.h"
#include "krttools.h"
#include "usbdrive.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QtDebug>

// Asks the drive object for a check and returns the state known at that moment. A change reaches
// listeners through flashDriveMountedChanged, so they should not rely on this return value alone.
bool CabinetManager::isFlashDriveMounted()
{
    // The board's check ran "/bin/mount" and waited up to a minute on the
    // main thread; the drive object reads the mount table off it instead.
    if (m_usbDrive)
        m_usbDrive->isFlashDriveMounted();
    return get_flashDriveMounted();
}

QString CabinetManager::readFlashDrivePath() const { return UsbDrive::readFlashDrivePath(); }

namespace {
// Screenshots and logs are not bounded by any menu limit; this keeps a
// runaway file from filling the stick or the memory.
constexpr qint64 kMaxExportFileSize = 64 * 1024 * 1024;

} // namespace

// Copies both menu files to the stick and reports once for the pair: one failed file is enough to
// make menuFilesExportFinished carry false.
void CabinetManager::exportMenuFiles()
{
    QStringList sources;
    for (const QString &name : {QStringLiteral("menu.json"), QStringLiteral("dayParts.json")})
        sources << KrtPaths::path(QStringLiteral("/root/")) + name;
    KrtStickExport::run(this, sources, readFlashDrivePath(), KrtStickExport::Copy, KrtStickExport::ReplaceExisting,
                        UsbDrive::MaxMenuFileSize,
                        [this](const KrtStickExport::Result &r) { emit menuFilesExportFinished(r.failed == 0); });
}

bool CabinetManager::importMenuFiles() { return m_usbDrive ? m_usbDrive->importMenuFiles() : false; }

void CabinetManager::exportScreenShots()
{
    QDir dir(KrtPaths::path(QStringLiteral("/root/screenshots")));
    const QStringList names = dir.exists() ? dir.entryList({QStringLiteral("*.png")}, QDir::Files) : QStringList();
    if (names.isEmpty()) {
        // Both signals are sent, so a listener that waits only for the finish is released too,
        // with 0 done and 0 failed.
        emit noScreenShotsToExport();
        emit screenShotsExportFinished(0, 0);
        return;
    }
    QStringList sources;
    for (const QString &name : names)
        sources << dir.filePath(name);
    // A picture leaves the folder only once its copy is in place and the
    // stick synced; one that did not make it stays for the next try.
    KrtStickExport::run(this, sources, readFlashDrivePath(), KrtStickExport::Move, KrtStickExport::ReplaceExisting,
                        kMaxExportFileSize, [this](const KrtStickExport::Result &r) {
                            // Sent even when pictures failed; the counts in the next signal tell
                            // how many were moved and how many were not.
                            emit screenshotsExported();
                            emit screenShotsExportFinished(r.done, r.failed);
                        });
}

void CabinetManager::set_flashDriveMounted(bool value)
{
    // An unchanged value is dropped, so repeated checks of the drive do not signal again.
    if (m_flashDriveMounted == value)
        return;
    qDebug() << "Flash Drive Mounted = " << value;
    m_flashDriveMounted = value;
    emit flashDriveMountedChanged(value);
}

// Works in three steps: dmesg runs as a process, its output is written by a file job, and the
// result comes back as kernelLogExportFinished. The signal's pair reads as follows: true and 1 for
// a written log, false and 0 for a failed write, true and 0 when there was no log to write.
void CabinetManager::exportKernelLog()
{
    qDebug() << "CabinetManager::exportKernelLog() starting process /bin/dmesg ";
    KrtProcess::run(QStringLiteral("/bin/dmesg"), {}, this, [this](const KrtProcessResult &r) {
        qDebug().noquote() << "CabinetManager::exportKernelLogProcessWrapUp exitCode = " << r.exitCode
                           << " ; exitStatus = " << (r.crashed ? "CrashExit" : "NormalExit");
        if (!r.started || r.crashed || r.timedOut || r.exitCode != 0 || r.out.isEmpty()) {
            // No kernel log was read: no empty file, and the screen says so
            // (not the stick's fault).
            qDebug().noquote() << "Kernel log not exported: dmesg gave no log";
            emit kernelLogExportFinished(true, 0);
            return;
        }
        // The name carries UTC time down to the second, so two exports within one second get the
        // same name.
        const QString file = readFlashDrivePath()
            + QStringLiteral("kernelLog_%1.txt")
                  .arg(QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs(), Qt::UTC).toString(QStringLiteral("yyMMdd-HHmmss")));
        // The job captures its own copy of the text, because r is only a reference handed to this
        // callback.
        const QByteArray text = r.out;
        KrtFileJobs::post(
            this,
            [file, text]() {
                KrtFileResult w;
                w.ok = KrtSafeFile::writeSynced(file, text, &w.error);
                if (!w.ok)
                    qDebug().noquote() << "Unable to Open File !!!" << file << w.error;
                return w;
            },
            [this](const KrtFileResult &w) { emit kernelLogExportFinished(w.ok, w.ok ? 1 : 0); });
    });
}

// Copies the .log files of the temporary folder and leaves the originals there. Finding none
// counts as success with 0 files.
void CabinetManager::exportIotLog()
{
    QDir tmp(KrtPaths::path(QStringLiteral("/tmp")));
    QStringList sources;
    for (const QString &name : tmp.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name))
        sources << tmp.filePath(name);
    if (sources.isEmpty()) {
        emit iotLogExportFinished(true, 0);
        return;
    }
    // The count is taken before the copy and is the number of logs found, not of logs copied:
    // three logs with one failure report false and 3.
    KrtStickExport::run(this, sources, readFlashDrivePath(), KrtStickExport::Copy, KrtStickExport::ReplaceExisting,
                        kMaxExportFileSize, [this, n = int(sources.size())](const KrtStickExport::Result &r) {
                            emit iotLogExportFinished(r.failed == 0, n);
                        });
}

// Grabs the first root object of the engine when it is a window, then leaves encoding and saving
// to a file job. screenshotTaken follows the job whether or not the save worked, but is not sent
// when there is no window.
void CabinetManager::screenShot()
{
    QQuickWindow *window = nullptr;
    if (m_engine && !m_engine->rootObjects().isEmpty())
        window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    const QString dirPath = KrtPaths::path(QStringLiteral("/root/screenshots"));
    // Only logged; the result does not change how the picture is saved.
    if (QImageWriter(QStringLiteral("dummy.png")).supportsOption(QImageIOHandler::Description))
        qDebug() << "Png supports embedded text";
    // A folder that cannot be created does not stop the method; the save then fails and is logged
    // there.
    QDir dir(dirPath);
    if (dir.exists())
        qDebug() << "screenshots dir found!";
    else if (QDir().mkpath(dirPath))
        qDebug() << "Created screenshots directory";
    else
        qDebug() << "Failed to create screenshots directory";
    if (!window) {
        qDebug() << "Active window is null!!!!!";
        return;
    }
    QImage image = KrtQuick::grab(window);
    if (m_configManager)
        image.setText(QStringLiteral("Description"),
                      QStringLiteral("serialNumber: %1 \nmodelNumber: %2\nstoreNumber: %3\n")
                          .arg(m_configManager->get_serialNumber(), m_configManager->get_modelNumber(),
                               m_configManager->get_storeNumber()));
    const QString file = dir.filePath(QStringLiteral("krt_%1.png").arg(
        QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs(), Qt::UTC).toString(QStringLiteral("yyMMdd-HHmmss"))));
    // The grab needs the main thread; encoding and writing do not.
    KrtFileJobs::post(
        this,
        [image, file]() {
            KrtFileResult r;
            // An empty grab is caught here, in the job, so it ends in the same warning as a failed
            // write.
            r.ok = !image.isNull() && image.save(file, "PNG");
            if (r.ok)
                qInfo().noquote() << "Saved screenshot " << file;
            else
                qWarning().noquote() << "Failed to save " << file;
            return r;
        },
        [this](const KrtFileResult &) { emit screenshotTaken(); });
}

// Sends one of four fixed files to the other display. The id picks the file and also goes to
// queueCan as the message id; the path argument has no effect.
void CabinetManager::sendFileViaCanbus(QString, int fileId)
{
    // Only these fixed files travel; the path the signal carries is not trusted.
    QString name;
    switch (fileId) {
    case 11: name = QStringLiteral("menu.json"); break;
    case 12: name = QStringLiteral("config.txt"); break;
    case 13: name = QStringLiteral("dayParts.json"); break;
    case 15: name = QStringLiteral("ui_id.hcc"); break;
    default:
        qWarning() << "File transfer id" << fileId << "ignored";
        return;
    }
    // Role 0 sends nothing, and neither does a display without a CAN manager.
    if (!m_canbusManager || m_uiRole == 0)
        return;
    const QString path = QStringLiteral("/root/") + name;
    QFile f(KrtPaths::path(path));
    if (!f.exists()) {
        qDebug().noquote() << "sendFileViaCanbus()... file " + path + " not found!";
        return;
    }
    // The 64 bytes kept free are for the name in front of the content, so that the whole record
    // stays within kMaxFileSize.
    if (f.size() > CanbusManager::kMaxFileSize - 64 || !f.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << "sendFileViaCanbus()... Unable to open " + path + " for reading";
        return;
    }
    // The file record: the name zero-padded to 64 bytes, then the file.
    QByteArray record = path.toUtf8().left(64);
    // For /root/menu.json, 15 bytes long, 49 zeros follow, so the content always begins at byte
    // 64. The record carries the plain path, not the one KrtPaths::path returned.
    record.append(QByteArray(64 - record.size(), '\0'));
    record += f.readAll();
    queueCan(record, fileId);
    qInfo().noquote() << QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs()).toString("HH:mm:ss.zzz")
                             + " - cabinetManager... sending file: " + path;
}

