// qz7_updater: installs the update package of the working folder on this
// display and reports the result (exit code, D-Bus).
#include "canbusmanager.h"
#include "canthread.h"
#include "krtpaths.h"
#include "krtquick.h"
#include "modbusserialport.h"
#include "updater.h"
#include "updateroptions.h"
#include "statetracer.h"
#include "updatertrace.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSerialPort>
#include <QThread>

#include <cstdio>
#include <fcntl.h>

namespace {

QSerialPort *openSerialPort()
{
    auto *port = new QSerialPort(ModbusSerialPort::devicePath());
    port->setObjectName(QStringLiteral("SerialPort"));
    if (!port->open(QIODevice::ReadWrite)) {
        qWarning() << "SerialPort failed to open";
        return port;
    }
    // A second handle for the RS-485 switch, open for the life of the process.
    const int fd = ::open(QFile::encodeName(port->portName().startsWith(QLatin1Char('/'))
                                                ? port->portName()
                                                : QStringLiteral("/dev/") + port->portName())
                              .constData(),
                          O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0)
        ModbusSerialPort::enableRs485(fd);
    port->setBaudRate(QSerialPort::Baud115200);
    port->setParity(QSerialPort::NoParity);
    port->setDataBits(QSerialPort::Data8);
    port->setStopBits(QSerialPort::OneStop);
    port->setFlowControl(QSerialPort::NoFlowControl);
    port->setRequestToSend(false);
    port->setDataTerminalReady(false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, port, &QSerialPort::close);
    return port;
}

} // namespace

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
    qInfo().noquote() << "Target Path = " + opt.targetPath;
    bool portrait = UpdaterOptions::portraitModel(opt.idConnector);

    auto *canThread = new CanThread();
    auto *cbm = new CanbusManager(canThread, &app);
    cbm->setObjectName(QStringLiteral("cbm"));

    KrtQuick::chooseRenderer();
    auto *engine = new QQmlApplicationEngine();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, engine, &QObject::deleteLater);

    QSerialPort *port = openSerialPort();

    auto *upd = new Updater(port, cbm, opt.idConnector, &app);
    upd->setObjectName(QStringLiteral("upd"));
    upd->set_TargetPath(opt.targetPath);
    QObject::connect(upd, &Updater::quit, upd, &Updater::exitUpdateApp);
    engine->rootContext()->setContextProperty(QStringLiteral("upd"), upd);
    engine->rootContext()->setContextProperty(QStringLiteral("cbm"), cbm);

    bool verticalFlip = false;
    bool otherDisplay = false;
    int nfcBoards = 0;
    readFileIdDisplayOrientation(KrtPaths::path(QStringLiteral("/root")), portrait, verticalFlip, otherDisplay, nfcBoards);
    upd->set_slaveUiNeeded(otherDisplay);
    upd->set_nfcBoardCount(nfcBoards);
    if (opt.portraitOption)
        portrait = true;
    if (opt.landscapeOption)
        portrait = false;
    upd->set_autoInstall(opt.autoInstall);
    QThread::currentThread()->setPriority(QThread::TimeCriticalPriority);

    engine->rootContext()->setContextProperty(QStringLiteral("uiscalingX"), qreal(opt.scaleX));
    engine->rootContext()->setContextProperty(QStringLiteral("uiscalingY"), qreal(opt.scaleY));
    engine->rootContext()->setContextProperty(QStringLiteral("appPortraitFlag"), portrait);
    engine->rootContext()->setContextProperty(QStringLiteral("appVerticalFlip"), verticalFlip);
    Updater::initScreenResources();
    const QString qml = QStringLiteral("qrc:///files/qml/qz7_updater/main.qml");
    if (QFile::exists(QStringLiteral(":/files/qml/qz7_updater/main.qml")))
        engine->load(QUrl(qml));
    else
        qInfo().noquote() << "no screens in this build:" << qml;

    QList<StateTracer *> tracers;
    if (!opt.trace.isEmpty())
        tracers = UpdaterTrace::traceMachines(&app, opt.trace);

    upd->start();
    cbm->start();
    const int rc = app.exec();
    qDeleteAll(tracers);
    delete upd;
    delete cbm;
    delete canThread;
    delete port;
    return rc;
}
