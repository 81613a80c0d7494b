// The agent's menu package: the first zip of the update folder, checked,
// unpacked into a fresh folder beside "menu/" and only then moved into it.
// Listing, checks and moves run on the file thread; unzip runs as an
// asynchronous process, so the main thread never waits.
#include "krtiotagentadapter.h"

#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {
const QString Unzip = QStringLiteral("/usr/bin/unzip");

// Shared by all steps of one run through a shared_ptr, which keeps it alive until the last
// callback is gone. The first file job fills in zip and temp; the later steps only read them.
struct Package
{
    QString dir;  // the update folder, with a trailing "/"
    QString zip;  // full path
    QString temp; // fresh folder for the unpacked files
};

// An empty reason is allowed: the first job uses it when there is no package at all.
KrtFileResult fail(const QString &why)
{
    KrtFileResult r;
    r.error = why;
    return r;
}

// Names as the archive lists them: absolute or climbing names are refused
// before anything is unpacked (Debian's unzip would only strip them).
QString badName(const QByteArray &listing)
{
    for (const QByteArray &line : listing.split('\n')) {
        // The listing ends with a line break, so the split leaves an empty last piece that is no
        // name.
        if (line.isEmpty())
            continue;
        const QString name = QString::fromUtf8(line);
        if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')))
            return QStringLiteral("absolute name \"%1\"").arg(name);
        // Splits at both kinds of slash and compares whole parts: "a/../b" is refused, while
        // "a..b/c" is an ordinary name and passes.
        for (const QString &part : name.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
            if (part == QLatin1String(".."))
                return QStringLiteral("name \"%1\" leaves its folder").arg(name);
    }
    return QString();
}

// Every entry must be a plain file or folder (lstat: links are not followed)
// and all files together within the cap.
QString checkTree(const QString &root, qint64 cap)
{
    qint64 total = 0;
    // Hidden and system entries are included, or dot files and special files would escape the
    // checks below.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return QStringLiteral("cannot inspect \"%1\"").arg(path.mid(root.size() + 1));
        if (S_ISDIR(st.st_mode))
            continue;
        // lstat describes a link itself, so a symbolic link fails here even if it points to a
        // plain file.
        if (!S_ISREG(st.st_mode))
            return QStringLiteral("\"%1\" is not a plain file or folder").arg(path.mid(root.size() + 1));
        total += st.st_size;
        // Tested after each file, so the walk ends as soon as the cap is passed. A total equal to
        // the cap is accepted.
        if (total > cap)
            return QStringLiteral("unpacked files over %1 bytes").arg(cap);
    }
    return QString();
}

// Moves every file of `from` to the same place under `to`, replacing files there.
QString moveTree(const QString &from, const QString &to)
{
    // Only files are visited. Their folders are made on the way, so an empty folder of the package
    // does not appear in the target.
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The cut-off part keeps its leading slash: with from "/u/.menu-ab", the file
        // "/u/.menu-ab/img/a.png" goes to `to` plus "/img/a.png". Neither folder may therefore end
        // in a slash.
        const QString target = to + path.mid(from.size());
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return QStringLiteral("cannot make the folder of \"%1\"").arg(target);
        // The system call replaces an existing target in one step, which QFile::rename() would
        // refuse to do. It works only within one file system, one more reason to keep the
        // temporary folder beside the menu folder.
        if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0)
            return QStringLiteral("cannot move \"%1\" into the menu folder").arg(path.mid(from.size() + 1));
    }
    KrtSafeFile::syncDir(to);
    return QString();
}
} // namespace

// Runs the steps as a chain of callbacks: find the zip, check its names, check its total size,
// unpack, check the real files, move them. Each step starts the next one or calls finish(). The
// lambdas are written in reverse order because each captures the one that follows it.
void KrtIotAgentAdapter::unpackMenuPackage()
{
    // Set before the first job is posted, so a second command cannot start a parallel run. Every
    // way out has to clear it: finish() does, and so does the branch for an empty folder.
    m_menuPackageBusy = true;
    const QString dir = KrtPaths::path(QString::fromLatin1(UpdatesDir));
    auto pkg = std::make_shared<Package>();
    pkg->dir = dir;

    // The end of every path: the zip and the temporary folder go, then the
    // result is reported.
    auto finish = [this, pkg](bool unpacked, const QString &why) {
        KrtFileJobs::post(
            this,
            [pkg]() {
                // The path is empty if the temporary folder could not be made. QDir("") would mean
                // the current directory, so the test must stay.
                if (!pkg->temp.isEmpty())
                    QDir(pkg->temp).removeRecursively();
                KrtFileResult r;
                // A zip that is already gone counts as deleted. Refused packages are removed as
                // well, or the next command would pick up the same one again.
                r.ok = QFile::remove(pkg->zip) || !QFile::exists(pkg->zip);
                KrtSafeFile::syncDir(pkg->dir);
                return r;
            },
            [this, pkg, unpacked, why](const KrtFileResult &r) {
                // Cleared only after the deletion job has ended, so a new command cannot find the
                // zip that was just handled. The signal below comes later still, and a receiver
                // may start the next package at once.
                m_menuPackageBusy = false;
                KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
                const QString name = QFileInfo(pkg->zip).fileName();
                if (!r.ok)
                    qWarning().noquote() << "IoT agent menu package" << name << "could not be deleted";
                if (unpacked)
                    qInfo().noquote() << "IoT agent menu package" << name << "unpacked into menu/";
                else
                    qWarning().noquote() << "IoT agent menu package" << name << "refused:" << why;
                emit menuPackageDone(name, unpacked, why);
            });
    };

    auto extract = [this, pkg, finish]() {
        // "-o" overwrites without asking. If the archive holds a name twice, unzip would otherwise
        // stop for an answer that nobody gives.
        KrtProcess::run(
            Unzip, {QStringLiteral("-o"), pkg->zip, QStringLiteral("-d"), pkg->temp}, this,
            [this, pkg, finish](const KrtProcessResult &res) {
                if (!res.ok()) {
                    finish(false, QStringLiteral("unzip: ") + res.describe());
                    return;
                }
                KrtFileJobs::post(
                    this,
                    [pkg]() {
                        // Measures what was really written, since the totals checked earlier are
                        // only what the archive says about itself. Nothing reaches the menu folder
                        // before this check has passed.
                        const QString bad = checkTree(pkg->temp, MenuPackageMaxBytes);
                        if (!bad.isEmpty())
                            return fail(bad);
                        const QString moved = moveTree(pkg->temp, pkg->dir + QStringLiteral("menu"));
                        if (!moved.isEmpty())
                            return fail(moved);
                        KrtFileResult r;
                        r.ok = true;
                        return r;
                    },
                    [finish](const KrtFileResult &r) { finish(r.ok, r.error); });
            },
            UnzipTimeoutMs);
    };

    // The archive's own totals before anything is written.
    auto checkTotals = [this, pkg, finish, extract]() {
        KrtProcess::run(
            Unzip, {QStringLiteral("-Zt"), pkg->zip}, this,
            [pkg, finish, extract](const KrtProcessResult &res) {
                // Takes the number from the summary line: "3 files, 5000 bytes uncompressed, 2000
                // bytes compressed" gives 5000.
                static const QRegularExpression total(QStringLiteral("(\\d+) bytes uncompressed"));
                const QRegularExpressionMatch m = total.match(QString::fromUtf8(res.out));
                bool ok = false;
                const qint64 bytes = m.hasMatch() ? m.captured(1).toLongLong(&ok) : 0;
                // ok remains false when the line is missing, and also when the number does not fit
                // 64 bits, so both are refused and not taken as 0 bytes.
                if (!res.ok() || !ok)
                    finish(false, QStringLiteral("no readable archive totals: ") + res.describe());
                else if (bytes > MenuPackageMaxBytes)
                    finish(false, QStringLiteral("%1 bytes unpacked, at most %2").arg(bytes).arg(MenuPackageMaxBytes));
                else
                    extract();
            },
            UnzipTimeoutMs);
    };

    auto checkNames = [this, pkg, finish, checkTotals]() {
        KrtProcess::run(
            Unzip, {QStringLiteral("-Z1"), pkg->zip}, this,
            [finish, checkTotals](const KrtProcessResult &res) {
                if (!res.ok()) {
                    finish(false, QStringLiteral("no readable archive listing: ") + res.describe());
                    return;
                }
                const QString bad = badName(res.out);
                if (!bad.isEmpty())
                    finish(false, bad);
                else
                    checkTotals();
            },
            UnzipTimeoutMs);
    };

    KrtFileJobs::post(
        this,
        [pkg]() {
            QDir d(pkg->dir);
            if (!d.exists())
                return fail(QString());
            // Sorted by name without regard to case, so with several packages waiting the first by
            // name is taken, one for each command. Symbolic links are left out.
            const QFileInfoList files =
                d.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo &f : files) {
                if (!f.fileName().endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
                    continue;
                // Stored before the temporary folder is tried: a filled zip tells the callback
                // below that a failure concerns a real package and must go through finish().
                pkg->zip = f.absoluteFilePath();
                QTemporaryDir temp(pkg->dir + QStringLiteral(".menu-XXXXXX"));
                if (!temp.isValid())
                    return fail(QStringLiteral("no temporary folder: ") + temp.errorString());
                // Otherwise the folder would be deleted when temp goes out of scope, before unzip
                // could fill it. From here on finish() is responsible for removing it.
                temp.setAutoRemove(false);
                pkg->temp = temp.path();
                KrtFileResult r;
                r.ok = true;
                return r;
            }
            return fail(QString());
        },
        [this, pkg, finish, checkNames](const KrtFileResult &r) {
            if (r.ok) {
                checkNames();
            } else if (!pkg->zip.isEmpty()) {
                // A package was found but could not be prepared, so it is deleted and reported
                // like any other refused one.
                finish(false, r.error);
            } else {
                m_menuPackageBusy = false; // no folder or no package: nothing to do
            }
        });
}
