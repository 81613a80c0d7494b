#pragma once
#include "krtbackoff.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class KrtTimer;
class QSocketNotifier;

// The older board's serial port: a tty opened non-blocking and set raw with
// termios. Settings made before open() are kept and applied when it opens,
// settings made while open apply at once; until set, the line is 115200 8N1
// without flow control. In the event-driven mode input is
// read as soon as the main loop sees it and announced by readyRead().
// A line that goes away (the read ends or fails) loses its descriptor, not
// the port: readChannelFinished(), one log line, and the device is opened
// again by its name after a back-off (doubling up to ReopenCapMs) until it
// is back; meanwhile nothing is written and no dead descriptor wakes the loop.
class QextSerialPort : public QIODevice
{
    Q_OBJECT
public:
    enum QueryMode { Polling, EventDriven };
    enum BaudRateType {
        BAUD1200 = 1200,
        BAUD2400 = 2400,
        BAUD4800 = 4800,
        BAUD9600 = 9600,
        BAUD19200 = 19200,
        BAUD38400 = 38400,
        BAUD57600 = 57600,
        BAUD115200 = 115200,
        BAUD230400 = 230400
    };
    enum DataBitsType { DATA_5 = 5, DATA_6 = 6, DATA_7 = 7, DATA_8 = 8 };
    enum ParityType { PAR_NONE, PAR_ODD, PAR_EVEN };
    enum StopBitsType { STOP_1, STOP_2 };
    enum FlowType { FLOW_OFF, FLOW_HARDWARE, FLOW_XONXOFF };

    enum : int { ReopenFirstMs = 250, ReopenCapMs = 8000 };

    explicit QextSerialPort(const QString &name = QString(), QueryMode mode = EventDriven, QObject *parent = nullptr);
    ~QextSerialPort() override;

    QString portName() const { return m_name; }
    void setPortName(const QString &name) { m_name = name; }
    QueryMode queryMode() const { return m_mode; }

    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    qint64 bytesToWrite() const override { return m_out.size(); }
    bool waitForReadyRead(int msecs) override;
    bool waitForBytesWritten(int msecs) override;
    int handle() const { return m_fd; }
    // Open, but the descriptor was lost and the reopen is pending.
    bool lineLost() const { return isOpen() && m_fd < 0; }
    // Hands every waiting output byte to the line now; false if some wait.
    bool flush();
    // Drops input received and not yet read, here and in the tty.
    void clearInput();

    // Each setter reports whether the line took it (always true while closed).
    bool setBaudRate(BaudRateType rate);
    bool setDataBits(DataBitsType bits);
    bool setParity(ParityType parity);
    bool setStopBits(StopBitsType bits);
    bool setFlowControl(FlowType flow);
    // Modem lines; a line without them (a pty) keeps the value, logged once.
    bool setRts(bool on);
    bool setDtr(bool on);
    void setTimeout(long ms) { m_timeoutMs = ms; }

    BaudRateType baudRate() const { return m_baud; }
    DataBitsType dataBits() const { return m_dataBits; }
    ParityType parity() const { return m_parity; }
    StopBitsType stopBits() const { return m_stopBits; }
    FlowType flowControl() const { return m_flow; }
    bool rts() const { return m_rts; }
    bool dtr() const { return m_dtr; }
    long timeout() const { return m_timeoutMs; }
    // The line settings the tty holds now (read back with tcgetattr);
    // false while closed.
    bool lineSettings(BaudRateType &rate, DataBitsType &bits, ParityType &parity, StopBitsType &stop,
                      FlowType &flow) const;

signals:
    void lineRestored(); // the device is open again after a loss

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool openDescriptor(OpenMode mode);
    void dropDescriptor();
    void reopen();
    bool applyLine();
    bool applyModemLine(int bit, bool on);
    void onReadable();
    void onWritable();
    bool fillInput();
    void flushOutput();
    void peerGone(const QString &why);

    QString m_name;
    QueryMode m_mode;
    int m_fd = -1;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    KrtTimer *m_reopenTimer = nullptr;
    KrtBackoff m_reopenWait{ReopenFirstMs, ReopenCapMs};
    int m_reopenTries = 0;
    QByteArray m_in;
    QByteArray m_out;
    BaudRateType m_baud = BAUD115200; // the board's line until told otherwise
    DataBitsType m_dataBits = DATA_8;
    ParityType m_parity = PAR_NONE;
    StopBitsType m_stopBits = STOP_1;
    FlowType m_flow = FLOW_OFF;
    bool m_rts = false;
    bool m_dtr = false;
    bool m_rtsSet = false;
    bool m_dtrSet = false;
    bool m_modemLogged = false;
    long m_timeoutMs = 10;
};
