/*
 * Puts a received executable into service by switching a symlink in the data root, then deletes
 * versions no longer needed. Bytes are checked on a temporary file when stored, and install()
 * checks the stored file again, makes it executable and syncs it before it moves the link. Cleanup
 * comes last, so a failure before the switch leaves the link and the old files alone. Which
 * version is current is read from the link itself, not remembered here.
 */
#include "appinstall.h"

#include "canlinkrules.h"
#include "krtprogramfile.h"
#include "krtsafefile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace KrtAppInstall {

namespace {
const char kLink[] = "krtlfb";

QByteArray enc(const QString &p) { return QFile::encodeName(p); }

bool fsyncPath(const QString &path, int flags)
{
    const int fd = ::open(enc(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// The name the link in `dir` points at when that is a file of `dir`; else empty.
QString linkedName(const QString &dir)
{
    const QFileInfo link(dir + QLatin1Char('/') + QLatin1String(kLink));
    if (!link.isSymLink())
        return QString();
    const QFileInfo target(link.symLinkTarget());
    // Compares path text without resolving links: for /data, a target /data/krtlfb_2 gives
    // "krtlfb_2", while /opt/krtlfb_2 gives an empty name.
    if (target.absolutePath() != QFileInfo(dir).absoluteFilePath())
        return QString();
    return target.fileName();
}

void removeOthers(const QString &dir, const QStringList &keep)
{
    // The underscore in the pattern keeps the link "krtlfb" itself out of the deletion.
    const QStringList files =
        QDir(dir).entryList({QStringLiteral("krtlfb_*")}, QDir::Files | QDir::System | QDir::NoSymLinks);
    for (const QString &f : files) {
        // Empty entries in `keep` are harmless, as no listed name is empty.
        if (keep.contains(f))
            continue;
        if (QFile::remove(dir + QLatin1Char('/') + f))
            qDebug().noquote() << "Removed old executable file: " + f;
        else
            qDebug().noquote() << "Unable to remove old file: " + f;
    }
}
} // namespace

bool storeProgramFile(const QString &path, const QByteArray &data, QString *error)
{
    return KrtSafeFile::writeChecked(path, data, [](const QString &tmp, QString *why) {
        *why = KrtProgramFile::problem(tmp);
        return why->isEmpty();
    }, error, 0755);
}

bool install(const QString &rootDir, const QString &name, const QString &runningProgram)
{
    const QString plain = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (!CanLinkRules::isProgramFileName(plain)) {
        qWarning().noquote() << "program install refused: not a program file name";
        return false;
    }
    const QString dir = QFileInfo(rootDir).absoluteFilePath();
    const QString file = dir + QLatin1Char('/') + plain;
    struct stat st {};
    // lstat does not follow links, so a symlink bearing a program's name is refused.
    if (::lstat(enc(file).constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) {
        qWarning().noquote() << "program install refused: no received file " + plain;
        return false;
    }
    // Stored checked, but the file may have been put there some other way.
    const QString problem = KrtProgramFile::problem(file);
    if (!problem.isEmpty()) {
        qWarning().noquote() << "program install refused: " + plain + ": " + problem;
        return false;
    }
    // Mode first, then fsync, so both are on disk before the link can name the file.
    if (::chmod(enc(file).constData(), 0755) != 0 || !fsyncPath(file, O_RDONLY)) {
        qWarning().noquote() << "program install failed: " + plain + ": " + QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // Must be read before the switch; afterwards the link no longer tells which version to keep as
    // the previous one.
    const QString previous = linkedName(dir);
    // The new link is made beside the old one and renamed over it: at every
    // moment the link names the old program or the new one.
    QString why;
    if (!KrtSafeFile::switchSymlink(dir + QLatin1Char('/') + QLatin1String(kLink), file, &why)) {
        qWarning().noquote() << "program link not made: " + why;
        return false;
    }
    if (linkedName(dir) != plain)
        return false;
    const QFileInfo running(runningProgram);
    const QString runningHere =
        !runningProgram.isEmpty() && running.absolutePath() == dir ? running.fileName() : QString();
    // With krtlfb_1 to krtlfb_4 present, the link on 3, 2 running and 4 being installed, only
    // krtlfb_1 goes.
    removeOthers(dir, {plain, previous, runningHere});
    return true;
}

void removeSuperseded(const QString &rootDir, const QString &runningProgram)
{
    const QString dir = QFileInfo(rootDir).absoluteFilePath();
    const QString current = linkedName(dir);
    if (current.isEmpty())
        return;
    // Canonical paths resolve symlinks, so a program started through "krtlfb" matches its real
    // file. An empty result, as for a file that no longer exists, deletes nothing.
    const QString running = QFileInfo(runningProgram).canonicalFilePath();
    if (running.isEmpty() || running != QFileInfo(dir + QLatin1Char('/') + current).canonicalFilePath())
        return;
    removeOthers(dir, {current});
}

} // namespace KrtAppInstall
