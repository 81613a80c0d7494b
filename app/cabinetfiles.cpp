// Files of the display link and the data root's upkeep: files received from
// the other display or the updater, the program install the updater asks
// for, the old settings backups and the CJK font. Received files are written
// on the file thread under a temporary name and renamed into place whole; a
// reload request that follows a file runs once the file is in place.
#include "cabinetmanager.h"

#include "appinstall.h"
#include "canbusmanager.h"
#include "canlinkrules.h"
#include "configurationmanager.h"
#include "daypartmanager.h"
#include "menumanager.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QRawFont>

#include <memory>
#include <QImageReader>

namespace {
using CM = CanbusManager;

const char kFontSource[] = "/root/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
// Where the updater and the other display's file transfer leave the font.
const char kFontDelivered[] = "/root/NotoSansCJKtc-Regular.otf";
const char kFontFolder[] = "/usr/share/fonts/NotoSansCJK";
const char kFontTarget[] = "/usr/share/fonts/NotoSansCJK/NotoSansCJKtc-Regular.otf";
constexpr qint64 kMaxFontSize = 64 * 1024 * 1024;

KrtFileResult done(bool ok, const QString &error = QString())
{
    KrtFileResult r;
    r.ok = ok;
    r.error = error;
    return r;
}
} // namespace

QString CabinetManager::receivedFileProblem(const QString &name, const QByteArray &content) const
{
    // The checks of the same files from a USB stick or the menu tool.
    QString why;
    if (name == QLatin1String("menu.json")) {
        if (!m_menuManager || !m_menuManager->checkMenuFile(content, QStringLiteral("menu.json from the other display")))
            why = QStringLiteral("not a usable menu");
    } else if (name == QLatin1String("dayParts.json")) {
        if (!DayPartManager::checkDayPartsDocument(content, &why) && why.isEmpty())
            why = QStringLiteral("not usable day parts");
    } else if (name == QLatin1String("config.txt")) {
        ConfigurationManager::checkConfigFile(content, &why);
    }
    return why;
}

void CabinetManager::processFileMpm(int id)
{
    if (!m_canbusManager || !CanbusManager::isFileId(id) || !linkAccepts(true, id))
        return;
    const QByteArray record = m_canbusManager->getMpm(id);
    const int sender = m_canbusManager->get_receivedFrameSenderId();
    QString why;
    const QString name = CanLinkRules::receivedFileName(id, record, &why);
    const bool program = !name.isEmpty() && CanLinkRules::isProgramFileName(name);
    // A program comes only where its install request may come from.
    if (program && sender >= 0)
        why = CanLinkRules::multiRefusal(CM::KRT_MULTI_INSTALL_APP, sender, linkReceiver());
    const QByteArray content = record.mid(64);
    if (!name.isEmpty() && why.isEmpty())
        why = receivedFileProblem(name, content);
    if (name.isEmpty() || !why.isEmpty()) {
        qWarning().noquote() << QStringLiteral("File %1 %2 from node %3 refused: %4, %5 bytes; the stored file is kept")
                                    .arg(id)
                                    .arg(name)
                                    .arg(sender)
                                    .arg(why)
                                    .arg(record.size());
        return;
    }
    const QString root = KrtPaths::rootDir();
    const QString path = root + QLatin1Char('/') + name;
    const bool personality = name.endsWith(QLatin1String(".hcc"), Qt::CaseInsensitive);
    const bool splash = name == QLatin1String("splash-screen");
    // The mode of the program's own copy: the settings hold the Wi-Fi secret.
    const int mode = name == QLatin1String("config.txt") ? int(KrtSafeFile::OwnerOnly) : int(KrtSafeFile::DefaultMode);
    ++m_receivedFilesPending;
    KrtFileJobs::post(
        this,
        [=]() {
            QString error;
            // Checked as stored, before it replaces anything: a personality
            // must read as one (a program is checked by its own store).
            const KrtSafeFile::Check check = [personality, splash](const QString &tmp, QString *problem) {
                if (splash) {
                    // Decoded here, off the main thread: the screen must be able to show it.
                    QImageReader reader(tmp);
                    if (reader.read().isNull()) {
                        if (problem)
                            *problem = QStringLiteral("not an image (%1)").arg(reader.errorString());
                        return false;
                    }
                }
                return !personality || FileID::checkPersonalityFile(tmp, problem);
            };
            const bool ok = program ? KrtAppInstall::storeProgramFile(path, content, &error)
                                    : KrtSafeFile::writeChecked(path, content, check, &error, mode);
            if (ok && personality) {
                // The old personality files go once the new one is safely stored.
                const QStringList old = QDir(root).entryList({QStringLiteral("*.hcc")}, QDir::Files);
                for (const QString &f : old) {
                    if (f == name)
                        continue;
                    if (QFile::remove(root + QLatin1Char('/') + f))
                        qInfo().noquote() << "Removed old hcc: " + f;
                    else
                        qWarning().noquote() << "Unable to remove old hcc file: " + f;
                }
            }
            return done(ok, error);
        },
        [this, name, path, size = content.size()](const KrtFileResult &r) {
            --m_receivedFilesPending;
            if (!r.ok) {
                qWarning().noquote() << "file from the other display refused:" << name << r.error
                                     << "; the stored file is kept";
                return;
            }
            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
            qInfo().noquote() << "file from the other display stored:" << name << size << "bytes";
        });
}

void CabinetManager::afterReceivedFiles(std::function<void()> reload)
{
    if (m_receivedFilesPending == 0) {
        reload();
        return;
    }
    // The file thread runs its jobs in order: this one's answer comes after
    // the answers of every file posted before it.
    KrtFileJobs::post(this, []() { return done(true); }, [reload](const KrtFileResult &) { reload(); });
}

bool CabinetManager::processFileLinkMpm(int id, const QByteArray &data)
{
    if (id != CM::KRT_MULTI_INSTALL_APP)
        return false;
    install_applicationUpdate(QString::fromUtf8(data.left(256)));
    return true;
}

void CabinetManager::install_applicationUpdate(QString newAppName)
{
    const QString root = KrtPaths::rootDir();
    const QString running = QCoreApplication::applicationFilePath();
    // Behind any file still being written: the install sees the whole file.
    ++m_receivedFilesPending;
    KrtFileJobs::post(
        this, [root, newAppName, running]() { return done(KrtAppInstall::install(root, newAppName, running)); },
        [this](const KrtFileResult &r) {
            --m_receivedFilesPending;
            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
            sendNewAppInstallSucess(r.ok);
        });
}

void CabinetManager::sendNewAppInstallSucess(bool successFlag)
{
    qDebug().noquote() << "**************** sending app installation success/failure flag " << successFlag;
    queueCan(CanLinkRules::raw(CM::KRTMSGSINGLE_APP_INSTALL_STATUS, {successFlag}));
}

void CabinetManager::removeOldBackups()
{
    const QString root = KrtPaths::rootDir();
    const QString running = QCoreApplication::applicationFilePath();
    KrtFileJobs::post(this, [root, running]() {
        if (!QFileInfo(root).isDir())
            return done(false);
        const QDir dir(root);
        for (const QString &name : dir.entryList({QStringLiteral("*.txt_*")}, QDir::Files)) {
            if (QFile::remove(dir.filePath(name)))
                qInfo().noquote() << "Removed old backup file: " + name;
            else
                qWarning().noquote() << "Unable to remove old backup file: " + name;
        }
        // Running from the program link: the version that ran before is no longer needed.
        KrtAppInstall::removeSuperseded(root, running);
        return done(true);
    });
}

namespace {
// A font file the platform's font database opens and that draws CJK text;
// `why` says what is wrong with one that does not. Opened as a raw font, so
// the application's font list is not touched (a font added and removed again
// would have it rebuilt). Main thread: the font database is the GUI's.
bool usableCjkFont(const QByteArray &data, QString *family, QString *why)
{
    const QRawFont raw(data, 12);
    *family = raw.isValid() ? raw.familyName() : QString();
    if (family->isEmpty()) {
        *why = QStringLiteral("the font database does not accept it");
        return false;
    }
    // The common ideograph "middle": any Chinese, Japanese or Korean face has it.
    if (!raw.supportsCharacter(QChar(0x4E2D))) {
        *why = QStringLiteral("it has no CJK characters (%1)").arg(*family);
        return false;
    }
    return true;
}

struct FontFiles
{
    QString source; // the delivered font, empty when none
    QByteArray sourceData, targetData;
    bool targetExists = false;
    QString error;
};
} // namespace

void CabinetManager::checkNotoSansCjkFont()
{
    const QStringList sources = {KrtPaths::path(QLatin1String(kFontSource)),
                                 KrtPaths::path(QLatin1String(kFontDelivered))};
    const QString folder = KrtPaths::path(QLatin1String(kFontFolder));
    const QString target = KrtPaths::path(QLatin1String(kFontTarget));
    const QString fonts = KrtPaths::path(QStringLiteral("/root/fonts"));
    // The delivered file goes only once the font is in place, with a line that says so.
    const auto removeSource = [sources, fonts](const QString &source) {
        return source == sources.first() ? QDir(fonts).removeRecursively() : QFile::remove(source);
    };
    // Read on the file thread (a font of many megabytes would hold up the
    // start); judged on this one by the font database; copied power-safely
    // on the file thread again.
    auto files = std::make_shared<FontFiles>();
    KrtFileJobs::post(this, [=]() {
        for (const QString &s : sources)
            if (files->source.isEmpty() && QFileInfo::exists(s))
                files->source = s;
        if (files->source.isEmpty())
            return done(true);
        if (!KrtSafeFile::readLimited(files->source, kMaxFontSize, &files->sourceData, &files->error))
            return done(false);
        files->targetExists = QFileInfo::exists(target);
        if (files->targetExists)
            KrtSafeFile::readLimited(target, kMaxFontSize, &files->targetData);
        return done(true);
    }, [=](const KrtFileResult &read) {
        if (files->source.isEmpty())
            return; // nothing delivered
        if (!read.ok) {
            qWarning().noquote() << "CJK font not installed:" << files->source + QStringLiteral(": ") + files->error
                                 << "; the file stays, the next start tries again";
            return;
        }
        QString family;
        QString why;
        if (!usableCjkFont(files->sourceData, &family, &why)) {
            // Kept: an update that delivers a good font replaces it.
            qWarning().noquote() << "CJK font not installed:" << files->source << "refused," << why
                                 << (files->targetExists ? "; the installed font stays" : "");
            return;
        }
        QString installed;
        QString installedWhy;
        if (files->targetExists && usableCjkFont(files->targetData, &installed, &installedWhy)) {
            // An installed font that works is never overwritten.
            const QString source = files->source;
            KrtFileJobs::post(this, [=]() { return done(removeSource(source)); }, [source](const KrtFileResult &r) {
                if (r.ok)
                    qInfo().noquote() << "CJK font already installed; the delivered copy is removed:" << source;
                else
                    qWarning().noquote() << "CJK font already installed; cannot remove the delivered copy:" << source;
                KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
            });
            return;
        }
        if (files->targetExists)
            qWarning().noquote() << "CJK font installed before is replaced:" << target << installedWhy;
        const QByteArray data = files->sourceData;
        const QString source = files->source;
        files->sourceData.clear();
        files->targetData.clear();
        KrtFileJobs::post(this, [=]() {
            QString error;
            if (!QDir().mkpath(folder))
                return done(false, QStringLiteral("cannot create ") + folder);
            if (!KrtSafeFile::writeChecked(target, data, {}, &error))
                return done(false, target + QStringLiteral(": ") + error);
            KrtFileResult r = done(true);
            if (!removeSource(source))
                r.error = QStringLiteral("cannot remove ") + source;
            return r;
        }, [=](const KrtFileResult &r) {
            if (!r.ok) {
                qWarning().noquote() << "CJK font not installed:" << r.error << "; the delivered file stays";
                return;
            }
            // The font list was read before the copy landed: the font
            // database is told of the new file, so this start already shows CJK text.
            const int id = QFontDatabase::addApplicationFont(target);
            if (id < 0)
                qWarning().noquote() << "CJK font installed:" << target << "; the font database takes it at the next start";
            else
                qInfo().noquote() << "CJK font installed:" << target << "families"
                                  << QFontDatabase::applicationFontFamilies(id).join(QStringLiteral(", "));
            if (r.error.isEmpty())
                qInfo().noquote() << "CJK font: the delivered file is removed, its font installed:" << source;
            else
                qWarning().noquote() << "CJK font:" << r.error;
            KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
        });
    });
}
