/*
 * Opens a QextSerialPort through ModbusSerialPort::open and describes the line from what
 * lineSettings reports. The expected warning is announced to QtTest before the open, as
 * ignoreMessage acts on later messages only.
 */
#include "serialline.h"
#include "modbusserialport.h"

#include <QRegularExpression>
#include <QTest>

namespace KrtTest {

bool openSerialLine(QextSerialPort &port, const QString &device)
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has no modem lines"));
    return ModbusSerialPort::open(&port, device);
}

// Read back from the tty, not from what the port object remembers.
QString serialLineText(const QextSerialPort &port)
{
    QextSerialPort::BaudRateType rate;
    QextSerialPort::DataBitsType bits;
    QextSerialPort::ParityType parity;
    QextSerialPort::StopBitsType stop;
    QextSerialPort::FlowType flow;
    // The five variables start uninitialised, so nothing may read them unless this call succeeds.
    if (!port.lineSettings(rate, bits, parity, stop, flow))
        return QStringLiteral("closed");
    const char p = parity == QextSerialPort::PAR_NONE ? 'N' : parity == QextSerialPort::PAR_EVEN ? 'E' : 'O';
    // Rate and data bits print as their enumerators' numeric values.
    return QStringLiteral("%1 %2%3%4 %5")
        .arg(int(rate))
        .arg(int(bits))
        .arg(QLatin1Char(p))
        .arg(stop == QextSerialPort::STOP_2 ? 2 : 1)
        .arg(flow == QextSerialPort::FLOW_OFF ? "noflow" : "flow");
}

} // namespace KrtTest
