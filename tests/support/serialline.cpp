/*
 * Opens a QSerialPort through ModbusSerialPort::open and renders its settings as one comparable
 * text. The expected warning is announced to QtTest before the open, because ignoreMessage acts on
 * later messages only.
 */
#include "serialline.h"
#include "modbusserialport.h"

#include <QRegularExpression>
#include <QTest>

namespace KrtTest {

bool openSerialLine(QSerialPort &port, const QString &device)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^RS458 serial port enable failed"));
    return ModbusSerialPort::open(&port, device);
}

QString serialLineText(const QSerialPort &port)
{
    // Any parity other than none or even reads as O.
    const char parity = port.parity() == QSerialPort::NoParity ? 'N' : port.parity() == QSerialPort::EvenParity ? 'E' : 'O';
    return QStringLiteral("%1 %2%3%4 %5")
        .arg(port.baudRate())
        .arg(int(port.dataBits()))
        .arg(QLatin1Char(parity))
        .arg(port.stopBits() == QSerialPort::TwoStop ? 2 : 1)
        .arg(port.flowControl() == QSerialPort::NoFlowControl ? "noflow" : "flow");
}

} // namespace KrtTest
