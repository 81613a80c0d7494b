// The older board's line: no RS-485 call (the driver switches by itself) and
// no close at the end; "-sp" moves it to another device.
#include "updaterport.h"

#include "modbusserialport.h"
#include "qextserialport.h"
#include "updater.h"
#include "updateroptions.h"

#include <QDebug>
#include <QFile>

namespace UpdaterPort {

KrtSerialPort *open(const UpdaterOptions &opt)
{
    QString device = ModbusSerialPort::devicePath();
    if (!opt.serialDevice.isEmpty()) {
        device = opt.serialDevice;
        qDebug().noquote() << "Cmd line specified serial port: " + device;
    }
    auto *port = new QextSerialPort(device, QextSerialPort::EventDriven, nullptr);
    port->setObjectName(QStringLiteral("SerialPort"));
    // Settings made while closed are kept; the updater goes on without a line.
    if (!port->open(QIODevice::ReadWrite)) {
        // No line at all (a developer's machine) is no fault to warn of.
        if (!QFile::exists(device))
            qInfo().noquote() << "no RS-485 line at" << device << "(absent): no board is updated over it";
        else
            qWarning().noquote() << "SerialPort failed to open:" << device;
    }
    port->setBaudRate(QextSerialPort::BAUD115200);
    port->setParity(QextSerialPort::PAR_NONE);
    port->setDataBits(QextSerialPort::DATA_8);
    port->setStopBits(QextSerialPort::STOP_1);
    port->setFlowControl(QextSerialPort::FLOW_OFF);
    port->setRts(false);
    port->setDtr(false);
    port->setTextModeEnabled(false);
    port->setTimeout(5);
    port->readAll(); // what was waiting before the updater started
    return port;
}

// The line stays open until the process ends.
void release(KrtSerialPort *) {}

void applyOptions(Updater *upd, const UpdaterOptions &opt)
{
    upd->set_cloudUpdate(opt.cloud);
    qDebug().noquote() << " scale is " + opt.scale;
}

} // namespace UpdaterPort
