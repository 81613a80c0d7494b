/*
 * Takes update announcements from the cloud to disk and turns what is later found there into
 * "updateStatus" reports. An accepted announcement becomes an info file, and a folder watcher adds
 * the checksum of the announced file to it once that file has arrived. After the update, the info
 * file and a second file with the outcome are read together, removed and sent as one report. Disk
 * work is posted through KrtFileJobs: the first lambda touches the files, the second handles the
 * outcome. Under the DRSAWS dialect "menuUpdated" and "firmwareUpdated" are built directly from
 * the event arguments instead.
 */
#include "krtvesk.h"

#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "krtvesksource.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonValue>
#include <functional>
#include <memory>

// Software-update reporting: the announcement files written for the Vesk
// dialect, the "updateStatus" reports read from them, and the DRSAWS
// "menuUpdated" and "firmwareUpdated" documents.

namespace {
// The paths below are passed through KrtPaths::path() before use, so they are not opened as
// written here.
const char *const FirmwareInfoFile = "/root/updates/firmwareUpdateInfo.txt";
const char *const MenuInfoFile = "/root/updates/menuUpdateInfo.txt";
const char *const MenuStatusFile = "/root/updates/menuUpdateStatus.txt";
const char *const FirmwareResultFile = "/root/updates/firmwareUpdateResult.txt";
const char *const FirmwareFolder = "/root/updates/firmware";
const char *const MenuFolder = "/root/updates/menu";
// Limits the small text files of keys and values; the announced firmware or menu file is hashed
// without this limit.
constexpr qint64 MaxUpdateFileBytes = 64 * 1024;
constexpr int MaxInfoValueChars = 1024;

// Adding half a second before the integer division rounds to the nearest second: 1499 ms gives 1,
// 1500 ms gives 2.
qint64 roundedSeconds() { return (KrtClock::instance()->wallMs() + 500) / 1000; }

QString textOf(const QJsonObject &o, const char *key)
{
    // A missing key and a value of another type, such as the number 5, both come back as an empty
    // string; nothing is converted.
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// "key=value" lines; a line with no or several "=" is skipped, a later line wins.
QHash<QString, QString> readValues(const QByteArray &data, const QStringList &keys)
{
    QHash<QString, QString> values;
    for (QByteArray line : data.split('\n')) {
        // Splitting at '\n' leaves the '\r' of a CRLF line behind, which would otherwise become
        // part of the value.
        if (line.endsWith('\r'))
            line.chop(1);
        // "fileName=" still has two parts and stores an empty value, which is not the same as a
        // missing key when the caller asks with a default. "fileName=a=b" has three parts and is
        // dropped.
        const QList<QByteArray> parts = line.split('=');
        if (parts.size() != 2)
            continue;
        const QString key = QString::fromUtf8(parts.at(0));
        if (keys.contains(key))
            values.insert(key, QString::fromUtf8(parts.at(1)));
    }
    return values;
}

// SHA-256 of the announced file in its update folder, lowercase hex; empty
// when the name is no plain file name or the file is not there.
QString checksumOf(const QString &folder, const QString &fileName)
{
    // The name comes from the announcement and is joined to the folder below, so anything that
    // could lead out of that folder is refused first.
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || fileName.contains(QLatin1Char('/')))
        return QString();
    QFile f(folder + QLatin1Char('/') + fileName);
    if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly))
        return QString();
    // The hash reads the open file to its end by itself, so a large image need not be held in
    // memory here.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// What a report read on the file thread.
struct UpdateReport
{
    // Decides whether the completion callback runs at all; secondRead only tells the callback
    // whether the outcome file could be read.
    bool infoRead = false;
    QString infoPath;
    QHash<QString, QString> info;
    bool secondRead = false; // the status (menu) or result (firmware) file
    QString secondPath;
    QHash<QString, QString> second;
};

const QStringList &infoKeys()
{
    // The order matters: writeUpdateInfo() pairs these keys by index with the values it takes from
    // the announcement.
    static const QStringList keys{QStringLiteral("fileName"), QStringLiteral("fileVersion"),
                                  QStringLiteral("attemptedAt"), QStringLiteral("checksumExpected")};
    return keys;
}

// The info file's keys with the sum of the file as it arrived, kept beside them.
const QStringList &storedInfoKeys()
{
    static const QStringList keys = infoKeys() + QStringList{QStringLiteral("checksumCalculated")};
    return keys;
}

// Adds the sum of the announced file to its info file while the file is
// there: an import consumes the file before the report is sent. A sum once
// noted is kept; a new announcement writes the info file anew.
void noteArrivedFile(const QString &infoPath, const QString &folder)
{
    QByteArray data;
    if (!KrtSafeFile::readLimited(infoPath, MaxUpdateFileBytes, &data))
        return;
    const QHash<QString, QString> info = readValues(data, storedInfoKeys());
    // Leaving here spares hashing the file again on each later change in the folders.
    if (!info.value(QStringLiteral("checksumCalculated")).isEmpty())
        return;
    const QString sum = checksumOf(folder, info.value(QStringLiteral("fileName")));
    if (sum.isEmpty())
        return;
    // Without this line end, "checksumExpected=ab" would grow into
    // "checksumExpected=abchecksumCalculated=...", which has two "=", so readValues() would skip
    // it and both sums would be lost.
    if (!data.isEmpty() && !data.endsWith('\n'))
        data += '\n';
    data += "checksumCalculated=" + sum.toLatin1() + '\n';
    QString error;
    if (!KrtSafeFile::writeAtomic(infoPath, data, &error))
        qWarning().noquote() << "Unable to write" << infoPath << error;
}

// Reads the info file and the second file, removes both, sums the named file.
void readReport(UpdateReport *r, const QStringList &secondKeys, const QString &folder)
{
    QByteArray data;
    // Without a readable info file nothing is removed, so an outcome file already written stays
    // where it is.
    if (!KrtSafeFile::readLimited(r->infoPath, MaxUpdateFileBytes, &data))
        return;
    r->infoRead = true;
    r->info = readValues(data, storedInfoKeys());
    // Removing the info file makes the report a single one: a later call finds no announcement and
    // sends nothing.
    QFile::remove(r->infoPath);
    if (KrtSafeFile::readLimited(r->secondPath, MaxUpdateFileBytes, &data)) {
        r->secondRead = true;
        r->second = readValues(data, secondKeys);
    }
    // Removed even when it could not be read, so that an old outcome is not paired with the next
    // announcement.
    QFile::remove(r->secondPath);
    KrtSafeFile::syncDir(QFileInfo(r->infoPath).absolutePath());
    // Noted when the file arrived, else the file as it is now.
    if (r->info.value(QStringLiteral("checksumCalculated")).isEmpty())
        r->info.insert(QStringLiteral("checksumCalculated"),
                       checksumOf(folder, r->info.value(QStringLiteral("fileName"))));
}

// The firmware and the menu report: the files read and removed on the file
// thread; `done` runs on the context's thread when there was an info file.
void readUpdateReport(QObject *context, const char *infoFile, const char *secondFile, const char *folder,
                      const QStringList &secondKeys, const std::function<void(const UpdateReport &)> &done)
{
    // Shared by both lambdas: the file job fills it and the completion reads it, so it must
    // outlive this function.
    auto report = std::make_shared<UpdateReport>();
    report->infoPath = KrtPaths::path(QLatin1String(infoFile));
    report->secondPath = KrtPaths::path(QLatin1String(secondFile));
    const QString dir = KrtPaths::path(QLatin1String(folder));
    KrtFileJobs::post(context, [report, secondKeys, dir] {
        readReport(report.get(), secondKeys, dir);
        KrtFileResult r;
        // Says only that the job ran; whether there was anything to report travels in infoRead.
        r.ok = true;
        return r;
    }, [report, done](const KrtFileResult &) {
        if (!report->infoRead) {
            qInfo().noquote() << "Unable to Open File !!!" << report->infoPath;
            return;
        }
        KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
        done(*report);
    });
}
} // namespace

void KrtVesk::watchUpdateArrivals()
{
    // May be called repeatedly: the watcher is made once, and later calls only add folders that
    // have appeared since.
    if (!m_updateWatcher) {
        m_updateWatcher = new QFileSystemWatcher(this);
        connect(m_updateWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { noteUpdateArrivals(); });
    }
    for (const char *folder : {FirmwareFolder, MenuFolder}) {
        const QString dir = KrtPaths::path(QLatin1String(folder));
        // QFileSystemWatcher cannot watch a path that does not exist and drops a folder that is
        // deleted, so the list is checked anew on each call.
        if (QFileInfo(dir).isDir() && !m_updateWatcher->directories().contains(dir))
            m_updateWatcher->addPath(dir);
    }
    // The watcher signals only later changes, so files already in the folders need this pass.
    noteUpdateArrivals();
}

void KrtVesk::noteUpdateArrivals()
{
    const QString firmwareInfo = KrtPaths::path(QLatin1String(FirmwareInfoFile));
    const QString firmwareDir = KrtPaths::path(QLatin1String(FirmwareFolder));
    const QString menuInfo = KrtPaths::path(QLatin1String(MenuInfoFile));
    const QString menuDir = KrtPaths::path(QLatin1String(MenuFolder));
    // The signal's folder is not looked at; both pairs are checked, and the one with nothing new
    // returns early. The paths are captured by value because the job runs after this method has
    // returned.
    KrtFileJobs::post(this, [=] {
        noteArrivedFile(firmwareInfo, firmwareDir);
        noteArrivedFile(menuInfo, menuDir);
        KrtFileResult r;
        r.ok = true;
        return r;
    });
}

void KrtVesk::handle_event_firmwareUpdateInfo(QJsonObject veskObject)
{
    writeUpdateInfo(veskObject, FirmwareFolder, FirmwareInfoFile);
}

void KrtVesk::handle_event_menuUpdateInfo(QJsonObject veskObject)
{
    writeUpdateInfo(veskObject, MenuFolder, MenuInfoFile);
}

void KrtVesk::writeUpdateInfo(const QJsonObject &veskObject, const char *folder, const char *file)
{
    // Same order as infoKeys(), though the names differ: "version" is stored as fileVersion and
    // "noEarlierThan" as attemptedAt.
    const QString values[] = {textOf(veskObject, "fileName"), textOf(veskObject, "version"),
                              textOf(veskObject, "noEarlierThan"), textOf(veskObject, "checksum")};
    QByteArray data;
    for (int i = 0; i < 4; ++i) {
        // A line break would add lines of its own to the file.
        if (!plainTextAccepted(values[i], MaxInfoValueChars)) {
            qInfo().noquote() << "Update announcement refused:" << infoKeys().at(i)
                              << "holds a control character or more than" << MaxInfoValueChars << "characters";
            // One refused value drops the whole announcement before any job is posted, so an
            // earlier info file stays unchanged.
            return;
        }
        data += infoKeys().at(i).toLatin1() + '=' + values[i].toUtf8() + '\n';
    }
    const QString dir = KrtPaths::path(QLatin1String(folder));
    const QString path = KrtPaths::path(QLatin1String(file));
    const QString missing = QStringLiteral("updates/%1 directory is missing!").arg(QFileInfo(dir).fileName());
    KrtFileJobs::post(this, [dir, path, data] {
        KrtFileResult r;
        if (!QFileInfo(dir).isDir())
            return r;
        // A mark for the completion: empty data means the folder was missing, while "tried" with
        // ok false means the write failed.
        r.data = "tried";
        r.ok = KrtSafeFile::writeAtomic(path, data, &r.error);
        return r;
    }, [missing, path](const KrtFileResult &r) {
        if (r.data.isEmpty()) {
            qInfo().noquote() << missing;
            return;
        }
        if (!r.ok)
            qWarning().noquote() << "Unable to write" << path << r.error;
        KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
    });
    // The file may be there already, or arrive later in a folder just made.
    watchUpdateArrivals();
}

// For Vesk the result is only written to the status file, which checkMenuUpdateDone() reads later;
// timeStamp and method go unused there. Otherwise the document is sent at once.
void KrtVesk::handle_event_menuUpdated(QString timeStamp, int method, bool result)
{
    if (!m_source)
        return;
    if (isVesk()) {
        const QString dir = KrtPaths::path(QLatin1String(MenuFolder));
        const QString path = KrtPaths::path(QLatin1String(MenuStatusFile));
        // The keys must match those checkMenuUpdateDone() asks for, since readValues() drops
        // others.
        const QByteArray data = result ? QByteArray("status=updated\nstatusDetail=updated\n")
                                       : QByteArray("status=update failed\nstatusDetail=Invalid menu file\n");
        KrtFileJobs::post(this, [dir, path, data] {
            KrtFileResult r;
            if (!QFileInfo(dir).isDir())
                return r;
            r.data = "tried";
            r.ok = KrtSafeFile::writeAtomic(path, data, &r.error);
            return r;
        }, [path](const KrtFileResult &r) {
            // A missing menu folder ends the job without a log line, unlike in writeUpdateInfo().
            if (r.data.isEmpty())
                return;
            if (!r.ok)
                qWarning().noquote() << "Unable to write" << path << r.error;
            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
        });
        return;
    }
    QJsonObject doc = drsawsEvent("menuUpdated", timeStamp);
    doc.insert("success", result);
    doc.insert("method", method);
    doc.insert("menu", QJsonObject{{"new", QString()}, {"prev", QString()}});
    doc.insert("menuVersion", "0");
    doc.insert("layout", getHoldingLayout());
    doc.insert("products", getProducts());
    doc.insert("groups", getGroups());
    send(doc, true);
}

void KrtVesk::handle_event_firmwareUpdated(QString timeStamp, QString newVersion, QString prevVersion, int method,
                                           bool result)
{
    if (!m_source)
        return;
    // Only this branch uses the arguments; the Vesk report below takes version and outcome from
    // the files.
    if (!isVesk()) {
        QJsonObject doc = drsawsEvent("firmwareUpdated", timeStamp);
        doc.insert("success", result);
        doc.insert("method", method);
        doc.insert("firmware", QJsonObject{{"new", newVersion}, {"prev", prevVersion}});
        send(doc);
        return;
    }
    readUpdateReport(this, FirmwareInfoFile, FirmwareResultFile, FirmwareFolder,
                     {QStringLiteral("updateResult"), QStringLiteral("resultDetail")}, [this](const UpdateReport &report) {
        if (!report.secondRead)
            qInfo().noquote() << "Unable to Open File !!!" << report.secondPath;
        // The match is exact: a missing file, a missing key or "Successful" with a capital all
        // count as failed.
        const bool success = report.second.value(QStringLiteral("updateResult")) == QLatin1String("successful");
        // The default text stands in only when the key is absent; an empty "resultDetail=" gives
        // an empty detail.
        const QString detail = report.second.value(QStringLiteral("resultDetail"),
                                                   QStringLiteral("Firmware update did not start"));
        sendUpdateStatus(report.info, "firmware", success ? QStringLiteral("updated") : QStringLiteral("update failed"),
                         detail, true);
    });
}

void KrtVesk::checkMenuUpdateDone()
{
    if (!m_source)
        return;
    readUpdateReport(this, MenuInfoFile, MenuStatusFile, MenuFolder,
                     {QStringLiteral("status"), QStringLiteral("statusDetail")}, [this](const UpdateReport &report) {
        // These texts stay only when the status file could not be read. Once it was, its values
        // replace both, and a key it lacks becomes empty.
        QString status = QStringLiteral("update failed"), detail = QStringLiteral("Menu update did not start");
        if (report.secondRead) {
            status = report.second.value(QStringLiteral("status"));
            detail = report.second.value(QStringLiteral("statusDetail"));
        }
        const QString version = report.info.value(QStringLiteral("fileVersion"));
        // The version comes back from a file, so it is checked again before it enters the
        // settings. A refused one leaves the settings alone, but the report is still sent.
        if (plainTextAccepted(version, MaxInfoValueChars)) {
            m_source->setImportedMenu(version);
            m_source->saveConfigFile();
        }
        sendUpdateStatus(report.info, "menu", status, detail, isVesk());
    });
}

// Needs m_source for the serial number; both callers test it before they start the file job.
void KrtVesk::sendUpdateStatus(const QHash<QString, QString> &values, const char *updateType, const QString &status,
                               const QString &detail, bool numericTime)
{
    QJsonObject doc = identity("updateStatus");
    const qint64 now = roundedSeconds();
    // The same moment goes out either as the number 1700000000 or as the string "1700000000";
    // firmware reports always use the number, menu reports only for Vesk.
    if (numericTime)
        doc.insert(QStringLiteral("timestamp"), now);
    else
        doc.insert(QStringLiteral("timestamp"), QString::number(now));
    const QString fileName = values.value(QStringLiteral("fileName"));
    const QString version = values.value(QStringLiteral("fileVersion"));
    doc.insert(QStringLiteral("fileName"), fileName);
    doc.insert(QStringLiteral("version"), version);
    doc.insert(QStringLiteral("checksumExpected"), values.value(QStringLiteral("checksumExpected")));
    // Both sums are sent side by side and not compared here, so a mismatch does not change the
    // status.
    doc.insert(QStringLiteral("checksumCalculated"), values.value(QStringLiteral("checksumCalculated")));
    doc.insert(QStringLiteral("updateType"), QLatin1String(updateType));
    // Joined without separators: "m.zip", "7", serial "S1" and "100" give "m.zip7S1100". The same
    // announcement on the same cabinet therefore yields the same id, and an absent value adds
    // nothing.
    doc.insert(QStringLiteral("updateEventId"),
               fileName + version + m_source->serialNumber() + values.value(QStringLiteral("attemptedAt")));
    doc.insert(QStringLiteral("status"), status);
    doc.insert(QStringLiteral("statusDetail"), detail);
    send(doc);
}
