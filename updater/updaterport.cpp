/*
 * Opens the serial line to the boards with QSerialPort, sets it to 115200 baud, 8N1, no flow
 * control, and hands the port object to the caller even when opening failed, so a caller has to
 * check whether it is open. The RS-485 switch goes through a second descriptor on the same device.
 * The caller owns the port and gives it back through release, which deletes it; the options are
 * not used here.
 */
#include "updaterport.h"

#include "modbusserialport.h"
#include "updater.h"
#include "updateroptions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSerialPort>

#include <fcntl.h>

namespace UpdaterPort {

KrtSerialPort *open(const UpdaterOptions &)
{
    auto *port = new QSerialPort(ModbusSerialPort::devicePath());
    port->setObjectName(QStringLiteral("SerialPort"));
    if (!port->open(QIODevice::ReadWrite)) {
        // No line at all (a developer's machine) is no fault to warn of.
        const QString device = ModbusSerialPort::devicePath();
        if (!QFile::exists(device))
            qInfo().noquote() << "no RS-485 line at" << device << "(absent): no board is updated over it";
        else
            qWarning().noquote() << "SerialPort failed to open:" << device << port->errorString();
        return port;
    }
    // A second handle for the RS-485 switch, open for the life of the process.
    const int fd = ::open(QFile::encodeName(port->portName().startsWith(QLatin1Char('/'))
                                                ? port->portName()
                                                : QStringLiteral("/dev/") + port->portName())
                              .constData(),
                          O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // Without this handle the RS-485 switch is skipped, and the port is still configured and
    // returned.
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

void release(KrtSerialPort *port) { delete port; }

void applyOptions(Updater *, const UpdaterOptions &) {}

} // namespace UpdaterPort
