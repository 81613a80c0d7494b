// The USB drive, screenshots and the files and reports that go to the other
// display over CAN.
#include "cabinetmanager.h"
#include "canbusmanager.h"
#include "cansendrequest.h"
#include "configurationmanager.h"
#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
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

bool CabinetManager::isFlashDriveMounted()
{
    // The board's check ran "/bin/mount" and waited up to a minute on the
    // main thread; the drive object reads the mount table off it instead.
    if (m_usbDrive)
        m_usbDrive->isFlashDriveMounted();
    return get_flashDriveMounted();
}

QString CabinetManager::readFlashDrivePath() const { return UsbDrive::readFlashDrivePath(); }

void CabinetManager::exportMenuFiles()
{
    const QString drive = readFlashDrivePath();
    for (const QString &name : {QStringLiteral("menu.json"), QStringLiteral("dayParts.json")}) {
        QFile from(KrtPaths::path(QStringLiteral("/root/")) + name);
        if (!from.exists())
            continue;
        if (from.size() > UsbDrive::MaxMenuFileSize || !from.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "Menu export of" << from.fileName() << "skipped: unreadable or too large";
            continue;
        }
        QString error;
        if (!KrtSafeFile::writeAtomic(drive + name, from.readAll(), &error))
            qWarning().noquote() << "Menu export to" << drive + name << "failed:" << error;
    }
    KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
}

bool CabinetManager::importMenuFiles() { return m_usbDrive ? m_usbDrive->importMenuFiles() : false; }

void CabinetManager::exportScreenShots()
{
    QDir dir(KrtPaths::path(QStringLiteral("/root/screenshots")));
    if (!dir.exists())
        return;
    const QStringList files = dir.entryList({QStringLiteral("*.png")}, QDir::Files);
    if (files.isEmpty()) {
        emit noScreenShotsToExport();
        return;
    }
    const QString drive = readFlashDrivePath();
    for (const QString &name : files) {
        const QString from = dir.filePath(name);
        if (!QFileInfo::exists(from))
            continue;
        QFile::remove(drive + name);
        // A picture whose copy failed stays for the next try.
        if (QFile::copy(from, drive + name))
            QFile::remove(from);
        else
            qWarning().noquote() << "Screenshot" << from << "not copied to" << drive;
    }
    KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
    emit screenshotsExported();
}

void CabinetManager::set_flashDriveMounted(bool value)
{
    if (m_flashDriveMounted == value)
        return;
    qDebug() << "Flash Drive Mounted = " << value;
    m_flashDriveMounted = value;
    emit flashDriveMountedChanged(value);
}

void CabinetManager::exportKernelLog()
{
    qDebug() << "CabinetManager::exportKernelLog() starting process /bin/dmesg ";
    KrtProcess::run(QStringLiteral("/bin/dmesg"), {}, this, [this](const KrtProcessResult &r) {
        qDebug().noquote() << "CabinetManager::exportKernelLogProcessWrapUp exitCode = " << r.exitCode
                           << " ; exitStatus = " << (r.crashed ? "CrashExit" : "NormalExit");
        if (!r.started || r.crashed || r.timedOut)
            return; // a crashed dmesg writes no file
        const QString file = readFlashDrivePath()
            + QStringLiteral("kernelLog_%1.txt")
                  .arg(QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs(), Qt::UTC).toString(QStringLiteral("yyMMdd-HHmmss")));
        QString error;
        if (!KrtSafeFile::writeSynced(file, r.out, &error))
            qDebug().noquote() << "Unable to Open File !!!" << file << error;
    });
}

void CabinetManager::exportIotLog()
{
    QDir tmp(KrtPaths::path(QStringLiteral("/tmp")));
    const QString drive = readFlashDrivePath();
    for (const QString &name : tmp.entryList({QStringLiteral("*.log")}, QDir::Files, QDir::Name)) {
        const QString from = tmp.filePath(name);
        if (!QFileInfo::exists(from))
            continue;
        QFile::remove(drive + name);
        if (!QFile::copy(from, drive + name))
            qWarning().noquote() << "IoT log" << from << "not copied to" << drive;
    }
}

void CabinetManager::screenShot()
{
    QQuickWindow *window = nullptr;
    if (m_engine && !m_engine->rootObjects().isEmpty())
        window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    const QString dirPath = KrtPaths::path(QStringLiteral("/root/screenshots"));
    if (QImageWriter(QStringLiteral("dummy.png")).supportsOption(QImageIOHandler::Description))
        qDebug() << "Png supports embedded text";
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
    QImage image = window->grabWindow();
    if (m_configManager)
        image.setText(QStringLiteral("Description"),
                      QStringLiteral("serialNumber: %1 \nmodelNumber: %2\nstoreNumber: %3\n")
                          .arg(m_configManager->get_serialNumber(), m_configManager->get_modelNumber(),
                               m_configManager->get_storeNumber()));
    const QString file = dir.filePath(QStringLiteral("krt_%1.png").arg(
        QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs(), Qt::UTC).toString(QStringLiteral("yyMMdd-HHmmss"))));
    if (!image.isNull() && image.save(file, "PNG"))
        qInfo().noquote() << "Saved screenshot " << file;
    else
        qWarning().noquote() << "Failed to save " << file;
    emit screenshotTaken();
}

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
    if (!m_canbusManager)
        return;
    QFile f(KrtPaths::path(QStringLiteral("/root/")) + name);
    if (f.size() > CanbusManager::kMaxFileSize || !f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "File" << f.fileName() << "not sent to the other display: unreadable or too large";
        return;
    }
    auto *r = new CanSendRequest;
    r->set_frameId(int(m_canbusManager->get_canId()));
    r->set_multi(true);
    r->set_multiId(fileId);
    r->set_data(f.readAll());
    m_canbusManager->enqueueSendRequest(r);
}

void CabinetManager::queueCanMultiPacket(int senderNode, int multiId, QByteArray payload)
{
    if (!m_canbusManager)
        return;
    auto *r = new CanSendRequest;
    r->set_frameId(senderNode);
    r->set_multi(true);
    r->set_multiId(multiId);
    r->set_data(payload);
    m_canbusManager->enqueueSendRequest(r);
}
