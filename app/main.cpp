#include "krtlog.h"
#include "programoptions.h"
#include "quskplusidreader.h"
#include "signalhandling.h"

#include <QApplication>
#include <QThread>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    SignalHandling signalHandling;
    KrtLog::install();

    const QStringList args = app.arguments();
    QuskPlusIDReader idReader;
    const ProgramOptions options = ProgramOptions::parse(args);

    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);
    const int orientationId = idReader.get_orientationId();

    QCoreApplication::setOrganizationName(QStringLiteral("Brantov"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brantov.com"));
    QCoreApplication::setApplicationName(QStringLiteral("KRT"));

    qInfo().noquote() << QStringLiteral("krtlfb starting, simulation mask %1, orientation id %2")
                             .arg(options.simulationMask)
                             .arg(orientationId);

    const int rc = app.exec();
    qInfo().noquote() << QStringLiteral("krtlfb stopped, exit code %1").arg(rc);
    return rc;
}
