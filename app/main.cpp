#include "cabinetmanager.h"
#include "canframe.h"
#include "krtboard.h"
#include "krtproxy.h"
#include "krtsafefile.h"
#include "krtlog.h"
#include "programoptions.h"
#include "quskplusidreader.h"
#include "signalhandling.h"
#include "startupwarmup.h"
#include "trayinfo.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    KrtProxyFactory::install();
    StartupWarmUp::start();
    const QStringList args = app.arguments();
    const ProgramOptions options = ProgramOptions::parse(args);
    // Ctrl-C stops a simulation at a developer's terminal; a cabinet ignores it.
    SignalHandling signalHandling(options.simulationMask != 0);
    KrtLog::install();

    // Records that travel through queued connections.
    trayInfo::registerMetaType();
    qRegisterMetaType<can_frame_t>("can_frame_t");
    qRegisterMetaType<CanFrame>("CanFrame");

    QuskPlusIDReader idReader;

    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);
    // A board without an id reader takes the option's value.
    const int orientationId = KrtBoard::IdConnectorSetsOrientation && options.idConnectorGiven
                                  ? options.idConnectorValue()
                                  : idReader.get_orientationId();

    QCoreApplication::setOrganizationName(QStringLiteral("Brantov"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("brantov.com"));
    QCoreApplication::setApplicationName(QStringLiteral("KRT"));

    qInfo().noquote() << QStringLiteral("krtlfb starting, simulation mask %1, orientation id %2")
                             .arg(options.simulationMask)
                             .arg(orientationId);

    // First of the quit notices: pending saves are written while everything still runs.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] { KrtFileSaver::finishAll(10000); });
    CabinetManager cabinet(options.simulationMask, orientationId, args);
    app.installEventFilter(&cabinet);
    // A test's seam: a critical record as the framework logs one, once the
    // loop runs (the program's own code never logs one).
    const QString critical = qEnvironmentVariable("KRT_PROVOKE_CRITICAL");
    if (!critical.isEmpty())
        QTimer::singleShot(0, &app, [critical] {
            QMessageLogger(__FILE__, __LINE__, Q_FUNC_INFO).critical().noquote() << critical;
        });

    const int rc = app.exec();
    StartupWarmUp::finish();
    qInfo().noquote() << QStringLiteral("krtlfb stopped, exit code %1").arg(rc);
    return rc;
}
