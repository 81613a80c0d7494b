// The application install of the updater with a large program: prints the
// time it takes and the peak resident memory of the process, which must stay
// far below the program's size (the copy goes in pieces).
//   bench_appinstall [MEGABYTES]   (500 by default)
#include "updaterfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 mb = app.arguments().size() > 1 ? app.arguments().at(1).toLongLong() : 500;
    QTemporaryDir dir;
    const QString pkg = dir.filePath(QStringLiteral("krtlfb_big"));
    const QString target = dir.filePath(QStringLiteral("root"));
    {
        // A real executable with a tail of zeros: still a whole program.
        QFile exe(QStringLiteral("/bin/true"));
        QFile out(pkg);
        if (!exe.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly) || !dir.isValid())
            return 2;
        out.write(exe.readAll());
        out.resize(mb * 1024 * 1024);
    }
    if (!QDir().mkpath(target))
        return 2;
    struct rusage before {};
    getrusage(RUSAGE_SELF, &before);
    QElapsedTimer t;
    t.start();
    const UpdaterFiles::AppInstall r = UpdaterFiles::installApplication(pkg, target, QStringLiteral("krtlfb_big"));
    const qint64 ms = t.elapsed();
    struct rusage after {};
    getrusage(RUSAGE_SELF, &after);
    std::printf("install of %lld MB: %s in %lld ms; peak resident %ld MB (before the install %ld MB)\n", mb,
                r.ok ? "ok" : qPrintable(r.error), ms, after.ru_maxrss / 1024, before.ru_maxrss / 1024);
    return r.ok ? 0 : 1;
}
