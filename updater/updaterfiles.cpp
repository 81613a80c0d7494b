/*
 * Lists package folders, copies package files and swaps the application that the krtlfb link
 * names. Every path that matters passes lstatIs first, so a symbolic link is never taken for the
 * file or folder it names. installApplication hands back previousTarget, and restoreLink takes
 * that value to undo the switch after a later failure. Both rely on the program that was linked
 * before still being on the storage, which is why the cleanup spares it.
 */
#include "updaterfiles.h"

#include "krtprogramfile.h"
#include "krtsafefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An application or a package file is never larger than this.
constexpr qint64 kMaxPackageFile = 512LL * 1024 * 1024;

// A path that cannot be examined counts as the wrong type, so callers need no separate test for a
// missing file.
bool lstatIs(const QString &path, mode_t type)
{
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IFMT) == type;
}

// The two dot entries are added even when nothing matches, so an empty list means an unreadable
// folder and a list of two means nothing of that type inside. Hidden names are dropped for regular
// files only; hidden sub-folders stay in.
QStringList entries(const QString &dir, mode_t type)
{
    QDir d(dir);
    if (!d.exists() || !d.isReadable())
        return {};
    const QStringList names = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::NoSort);
    QStringList out;
    for (const QString &n : names) {
        if (type == S_IFREG && n.startsWith(QLatin1Char('.')))
            continue;
        if (lstatIs(dir + QLatin1Char('/') + n, type))
            out << n;
    }
    // Sorting comes before the dot entries are added: a name such as "-a" sorts ahead of "." and
    // would otherwise push them from the front.
    std::sort(out.begin(), out.end()); // QString's operator< compares UTF-16 code units
    out.prepend(QStringLiteral(".."));
    out.prepend(QStringLiteral("."));
    return out;
}

} // namespace

namespace UpdaterFiles {

QStringList listing(const QString &dir) { return entries(dir, S_IFREG); }
QStringList subFolders(const QString &dir) { return entries(dir, S_IFDIR); }

bool copyFile(const QString &from, const QString &to, int mode, QString *error, const FileCheck &check)
{
    if (!lstatIs(from, S_IFREG)) {
        if (error)
            *error = QStringLiteral("%1 is not a regular file").arg(from);
        return false;
    }
    return KrtSafeFile::copyChecked(from, to, kMaxPackageFile, mode, check, error);
}

bool isWave(const QString &path, QString *why)
{
    // Bytes 4 to 7 hold the RIFF size and are not compared. A file that cannot be opened or is
    // shorter than 12 bytes gets the same refusal, and `why` must then point to a string.
    QFile f(path);
    const QByteArray head = f.open(QIODevice::ReadOnly) ? f.read(12) : QByteArray();
    if (head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE")
        return true;
    *why = QStringLiteral("not a WAVE sound file");
    return false;
}

AppInstall installApplication(const QString &source, const QString &targetDir, const QString &fileName,
                              const std::function<void(const char *)> &step)
{
    auto mark = [&](const char *s) {
        if (step)
            step(s);
    };
    AppInstall r;
    r.installedPath = targetDir + QLatin1Char('/') + fileName;
    const QString link = targetDir + QStringLiteral("/krtlfb");
    // What the old link names stays until the new link is in place.
    r.previousTarget = QFileInfo(link).isSymLink() ? QFile::symLinkTarget(link) : QString();
    // Only the name is kept because the cleanup compares bare directory entries. Without an old
    // link it is empty and matches none of them.
    const QString oldTarget = QFileInfo(r.previousTarget).fileName();

    // A file named like the link would replace the link by itself.
    if (fileName == QLatin1String("krtlfb") || fileName.contains(QLatin1Char('/'))) {
        r.error = QStringLiteral("%1 cannot be an application file name").arg(fileName);
        r.copyFailed = true;
        return r;
    }
    // Nothing is linked to a file that would not run here: checked as a
    // complete executable before it takes the name.
    const KrtSafeFile::Check program = [](const QString &tmp, QString *why) {
        *why = KrtProgramFile::problem(tmp);
        return why->isEmpty();
    };
    if (!lstatIs(source, S_IFREG) || !KrtSafeFile::copyChecked(source, r.installedPath, kMaxPackageFile, 0755, program, &r.error)) {
        // The error is still empty when the lstatIs test failed, since copyChecked was then not
        // called.
        if (r.error.isEmpty())
            r.error = QStringLiteral("%1 is not a regular file").arg(source);
        r.copyFailed = true;
        return r;
    }
    mark("copied");

    // On failure here copyFailed stays false, which tells the caller that the new file was copied
    // but the link was not switched. Nothing has been deleted yet.
    if (!KrtSafeFile::switchSymlink(link, r.installedPath, &r.error))
        return r;
    mark("switched");

    const QStringList names = QDir(targetDir).entryList({QStringLiteral("krtlfb_*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &n : names) {
        // With krtlfb_3 installed over krtlfb_2, a leftover krtlfb_1 goes and the other two stay.
        // A file that cannot be deleted is just absent from `removed`; the install still succeeds.
        if (n == fileName || n == oldTarget || !lstatIs(targetDir + QLatin1Char('/') + n, S_IFREG))
            continue;
        if (QFile::remove(targetDir + QLatin1Char('/') + n))
            r.removed << n;
    }
    KrtSafeFile::syncDir(targetDir);
    mark("cleaned");
    r.ok = true;
    return r;
}

bool restoreLink(const QString &targetDir, const QString &previousTarget, QString *error)
{
    const QString link = targetDir + QStringLiteral("/krtlfb");
    // The old program must still exist as a regular file, or the link would end up naming nothing.
    if (previousTarget.isEmpty() || !lstatIs(previousTarget, S_IFREG)) {
        if (error)
            *error = QStringLiteral("no program linked before to go back to");
        return false;
    }
    // symLinkTarget gives an absolute path, so the other side is made absolute too. A link that is
    // already right is not rewritten.
    if (QFileInfo(link).isSymLink() && QFile::symLinkTarget(link) == QFileInfo(previousTarget).absoluteFilePath())
        return true;
    return KrtSafeFile::switchSymlink(link, previousTarget, error);
}

} // namespace UpdaterFiles
