// Installs the applications given in turn, for ever, printing a line after
// every step, so that a test can kill it at any moment of an install.
#include "updaterfiles.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return 2;
    const QString target = a.at(1);
    for (int i = 0;; ++i) {
        const QString source = a.at(2 + i % (a.size() - 2));
        const UpdaterFiles::AppInstall r =
            UpdaterFiles::installApplication(source, target, QFileInfo(source).fileName(), [](const char *step) {
                std::printf("%s\n", step);
                std::fflush(stdout);
            });
        if (!r.ok) {
            std::printf("failed %s\n", qPrintable(r.error));
            std::fflush(stdout);
            return 1;
        }
    }
}
