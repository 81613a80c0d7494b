// Saves "config.txt" and "serialModelNums.txt" as fast as it can until it is
// killed, switching between two versions (see fillVariant). Prints a line per
// save asked for and per save done, so the test can kill it anywhere.
#include "configurationmanager.h"
#include "networkinterfaces.h"
#include "powersafefill.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The host's own interfaces would be read back into the file and make it
    // neither of the two versions.
    KrtNetInterfaces::setSource([]() { return QVector<KrtNetInterface>{{"lo", "00:00:00:00:00:00", {}}}; });
    CabinetProfile c;
    c.isConfigured = true;
    ConfigurationManager m(nullptr, true, 0, c);
    int n = 0;
    auto step = [&]() {
        fillVariant(m, n % 2);
        std::printf("asked %d\n", ++n);
        std::fflush(stdout);
        m.saveCabinetSerialModelNumbers();
        m.saveConfigFile();
    };
    QObject::connect(&m, &ConfigurationManager::configFileSaved, &app, [&](bool ok, const QString &) {
        std::printf("saved %d %s\n", n, ok ? "ok" : "failed");
        std::fflush(stdout);
        QTimer::singleShot(0, &app, step);
    });
    step();
    return app.exec();
}
