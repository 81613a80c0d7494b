// The RS-485 line of the older board: one QextSerialPort, opened and set up on
// the primary display only; no RS-485 call and no second port.
#include "cabinetmanager.h"
#include "modbusserialport.h"
#include "qextserialport.h"

#include <QDebug>

void CabinetManager::openRs485()
{
    const QString device = ModbusSerialPort::devicePath();
    m_modbusPort = new QextSerialPort(device, QextSerialPort::EventDriven, nullptr);
    m_modbusPort->setObjectName(QStringLiteral("ModbusSerialPort"));
    if (!m_iAmMaster)
        return;
    if (simulationWithoutLine(device))
        return;
    if (!ModbusSerialPort::open(m_modbusPort, device)) {
        return;
    }
    m_openedPort = m_modbusPort;
    qInfo().noquote() << QStringLiteral("RS-485 port %1 open (%2)").arg(device, m_openedPort->objectName());
}
