// qz7_updater: installs the update package of the working folder on this
// display and reports the result (exit code, D-Bus).
#include "canbusmanager.h"
#include "canthread.h"
#include "krtpaths.h"
#include "krtquick.h"
#include "updater.h"
#include "updateroptions.h"
#include "updaterport.h"
#include "statetracer.h"
#include "updatertrace.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QThread>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const UpdaterOptions opt = UpdaterOptions::parse(args);
    if (opt.help) {
        // Before the application object: no display needed.
        std::fputs(UpdaterOptions::helpText().toUtf8().constData(), stdout);
        return 0;
    }
    QApplication app(argc, argv);
    qInfo().noquote() << "Font set to: " + app.font().family();
    // The path the files go to, under the data root when one is set; a bare
    // data root (a fresh simulation) gets the folders the install writes into.
    const QString target = opt.targetPath.startsWith(QLatin1Char('/')) ? KrtPaths::path(opt.targetPath) : opt.targetPath;
    qInfo().noquote() << "Target Path = " + target;
    // mkpath also succeeds for a folder that exists; a failure is logged and the start goes on.
    for (const QString &dir : {target, KrtPaths::rootDir()}) {
        if (!QDir().mkpath(dir))
            qWarning().noquote() << "cannot create the folder" << dir;
    }
    // First guess from the connector id; readFileIdDisplayOrientation below can replace both
    // values.
    bool portrait = UpdaterOptions::portraitModel(opt.idConnector);
    bool secondary = UpdaterOptions::secondaryModel(opt.idConnector);

    // Has no parent, so it is deleted by hand at the end, after cbm, which keeps a pointer to it.
    auto *canThread = new CanThread();
    auto *cbm = new CanbusManager(canThread, &app);
    cbm->setObjectName(QStringLiteral("cbm"));

    KrtQuick::chooseRenderer();
    auto *engine = new QQmlApplicationEngine();
    // The deferred delete runs while exec() winds down, so the engine is gone before upd and cbm,
    // which its context refers to, are deleted.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, engine, &QObject::deleteLater);

    KrtSerialPort *port = UpdaterPort::open(opt);

    auto *upd = new Updater(port, cbm, opt.idConnector, &app);
    upd->setObjectName(QStringLiteral("upd"));
    upd->set_TargetPath(opt.targetPath);
    QObject::connect(upd, &Updater::quit, upd, &Updater::exitUpdateApp);
    UpdaterPort::applyOptions(upd, opt);
    // Context properties are set before engine->load(), so the screens' bindings find them on
    // first evaluation.
    engine->rootContext()->setContextProperty(QStringLiteral("upd"), upd);
    engine->rootContext()->setContextProperty(QStringLiteral("cbm"), cbm);

    bool verticalFlip = false;
    bool otherDisplay = false;
    int nfcBoards = 0;
    readFileIdDisplayOrientation(KrtPaths::path(QStringLiteral("/root")), portrait, verticalFlip, otherDisplay, nfcBoards, &secondary);
    upd->set_slaveUiNeeded(otherDisplay);
    upd->set_nfcBoardCount(nfcBoards);
    // The options are applied after the orientation read above and override it; with both given,
    // landscape wins because it is tested last.
    if (opt.portraitOption)
        portrait = true;
    if (opt.landscapeOption)
        portrait = false;
    // The start script of this display, also without GO (auto-install).
    upd->set_targetDisplaySelection(UpdaterOptions::displaySelection(portrait, secondary));
    upd->set_autoInstall(opt.autoInstall);
    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);

    engine->rootContext()->setContextProperty(QStringLiteral("uiscalingX"), qreal(opt.scaleX));
    engine->rootContext()->setContextProperty(QStringLiteral("uiscalingY"), qreal(opt.scaleY));
    engine->rootContext()->setContextProperty(QStringLiteral("appPortraitFlag"), portrait);
    engine->rootContext()->setContextProperty(QStringLiteral("appVerticalFlip"), verticalFlip);
    Updater::initScreenResources();
    const QString qml = QStringLiteral("qrc:///files/qml/qz7_updater/main.qml");
    // QFile takes the ":/" form of the resource path, the engine the "qrc:" URL. Without the
    // screens the machines are still started.
    if (QFile::exists(QStringLiteral(":/files/qml/qz7_updater/main.qml")))
        engine->load(QUrl(qml));
    else
        qInfo().noquote() << "no screens in this build:" << qml;

    // Set up before start(), so tracing is in place when the machines enter their first states.
    QList<StateTracer *> tracers;
    if (!opt.trace.isEmpty())
        tracers = UpdaterTrace::traceMachines(&app, opt.trace);

    upd->start();
    cbm->start();
    const int rc = app.exec();
    // Teardown goes from user to used: tracers before the machines, upd before the cbm it was
    // given, the port after upd. upd and cbm are children of app, but deleting a child removes it
    // from its parent, so app does not delete them again.
    qDeleteAll(tracers);
    delete upd;
    delete cbm;
    delete canThread;
    UpdaterPort::release(port);
    return rc;
}
