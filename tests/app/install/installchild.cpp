// Receives program versions and installs each, without end, telling each
// install on a line: the test kills it with SIGKILL at random moments.
#include "appinstall.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    QFile exe(QStringLiteral("/bin/true"));
    if (!exe.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray executable = exe.readAll();
    for (long i = std::atol(argv[2]);; ++i) {
        const QByteArray v = QByteArray::number(qlonglong(i));
        // A program that runs, with a tail naming its version, long enough
        // that writing it takes a while.
        const QByteArray program = executable + "\n#v" + v + QByteArray(256 * 1024, 'p') + "\n#END\n";
        const QString name = QStringLiteral("krtlfb_v") + QString::fromLatin1(v);
        if (!KrtAppInstall::storeProgramFile(root + QLatin1Char('/') + name, program)
            || !KrtAppInstall::install(root, name))
            std::printf("failed %ld\n", i);
        else
            std::printf("installed %ld\n", i);
        std::fflush(stdout);
    }
}
