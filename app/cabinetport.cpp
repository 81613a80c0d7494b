// The RS-485 line of the new board: a Qt serial port on the primary display,
// an idle second port drained on the others.
#include "cabinetmanager.h"
#include "modbusserialport.h"

#include <QDebug>
#include <QSerialPort>

void CabinetManager::openRs485()
{
    const QString device = ModbusSerialPort::devicePath();
    m_modbusPort = new QSerialPort(device, nullptr);
    m_modbusPort->setObjectName(QStringLiteral("ModbusSerialPort"));
    if (m_iAmMaster && simulationWithoutLine(device))
        return;
    if (m_iAmMaster) {
        if (!ModbusSerialPort::open(m_modbusPort, device)) {
            // The reason is already logged by the open.
            return;
        }
        m_openedPort = m_modbusPort;
    } else {
        m_slaveUiPort = new QSerialPort(device, nullptr);
        m_slaveUiPort->setObjectName(QStringLiteral("serialPortSlaveUi"));
        if (!ModbusSerialPort::open(m_slaveUiPort, device))
            return; // the reason is already logged by the open
        m_openedPort = m_slaveUiPort;
    }
    qInfo().noquote() << QStringLiteral("RS-485 port %1 open (%2)").arg(device, m_openedPort->objectName());
}
