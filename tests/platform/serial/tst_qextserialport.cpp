// QextSerialPort on a pty: the test holds the pty's master end as the peer.
#include "qextserialport.h"
#include "testsupport.h"

#include <QSignalSpy>
#include <QSocketNotifier>
#include <QtTest>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <memory>
#include <termios.h>
#include <unistd.h>

namespace {
// The far end of the line. Reads wait on the descriptor (poll), never a timer.
struct Peer
{
    int fd = -1;
    int slave = -1; // keeps the line up while the port is closed
    QString path;
    Peer()
    {
        char name[128] = {};
        termios raw {};
        ::cfmakeraw(&raw);
        if (::openpty(&fd, &slave, name, &raw, nullptr) == 0)
            path = QString::fromLocal8Bit(name);
    }
    ~Peer()
    {
        if (fd >= 0)
            ::close(fd);
        if (slave >= 0)
            ::close(slave);
    }
    void hangUp()
    {
        ::close(fd);
        fd = -1;
        ::close(slave);
        slave = -1;
    }
    QByteArray read(int n)
    {
        QByteArray got;
        while (got.size() < n) {
            pollfd p {fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                break;
            char buf[512];
            const ssize_t r = ::read(fd, buf, sizeof buf);
            if (r <= 0)
                break;
            got.append(buf, int(r));
        }
        return got;
    }
    bool write(const QByteArray &b) { return ::write(fd, b.constData(), size_t(b.size())) == b.size(); }
};

QString line(const QextSerialPort &port)
{
    QextSerialPort::BaudRateType rate;
    QextSerialPort::DataBitsType bits;
    QextSerialPort::ParityType parity;
    QextSerialPort::StopBitsType stop;
    QextSerialPort::FlowType flow;
    if (!port.lineSettings(rate, bits, parity, stop, flow))
        return QStringLiteral("closed");
    return QStringLiteral("%1 %2%3%4 flow%5")
        .arg(int(rate))
        .arg(int(bits))
        .arg(QLatin1Char("NOE"[parity]))
        .arg(stop == QextSerialPort::STOP_2 ? 2 : 1)
        .arg(int(flow));
}
} // namespace

class TstQextSerialPort : public QObject
{
    Q_OBJECT
private slots:
    void settingsBeforeAndAfterOpen();
    void bytesBothWays();
    void modemLines();
    void openFailure();
    void lineLostAndBack();
};

void TstQextSerialPort::settingsBeforeAndAfterOpen()
{
    Peer peer;
    QVERIFY(!peer.path.isEmpty());
    QextSerialPort port(peer.path, QextSerialPort::EventDriven);
    QCOMPARE(port.queryMode(), QextSerialPort::EventDriven);
    // Made while closed: kept and applied by open. A pty refuses other
    // character sizes and parity, so those are only checked as kept.
    QVERIFY(port.setDataBits(QextSerialPort::DATA_7));
    QVERIFY(port.setParity(QextSerialPort::PAR_EVEN));
    QCOMPARE(port.dataBits(), QextSerialPort::DATA_7);
    QCOMPARE(port.parity(), QextSerialPort::PAR_EVEN);
    QVERIFY(port.setDataBits(QextSerialPort::DATA_8));
    QVERIFY(port.setParity(QextSerialPort::PAR_NONE));
    QVERIFY(port.setBaudRate(QextSerialPort::BAUD57600));
    QVERIFY(port.setStopBits(QextSerialPort::STOP_2));
    QVERIFY(port.setFlowControl(QextSerialPort::FLOW_HARDWARE));
    QCOMPARE(line(port), QStringLiteral("closed"));
    QVERIFY(port.open(QIODevice::ReadWrite));
    QCOMPARE(line(port), QStringLiteral("57600 8N2 flow1"));
    // Made while open: applied at once.
    QVERIFY(port.setBaudRate(QextSerialPort::BAUD115200));
    QVERIFY(port.setStopBits(QextSerialPort::STOP_1));
    QVERIFY(port.setFlowControl(QextSerialPort::FLOW_OFF));
    QVERIFY(port.setDataBits(QextSerialPort::DATA_8));
    QVERIFY(port.setParity(QextSerialPort::PAR_NONE));
    QCOMPARE(line(port), QStringLiteral("115200 8N1 flow0"));
    port.setTimeout(20);
    QCOMPARE(port.timeout(), 20L);
    // Raw line: nothing translated or echoed.
    termios t {};
    QCOMPARE(::tcgetattr(port.handle(), &t), 0);
    QCOMPARE(t.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    QCOMPARE(t.c_iflag & (ICRNL | IXON), tcflag_t(0));
    QCOMPARE(t.c_oflag & OPOST, tcflag_t(0));
}

void TstQextSerialPort::bytesBothWays()
{
    Peer peer;
    QextSerialPort port(peer.path);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QVERIFY(port.setBaudRate(QextSerialPort::BAUD115200));
    QByteArray out;
    for (int i = 0; i < 600; ++i)
        out.append(char(i * 7));
    out.append("\r\n\x11\x13\x00\xff", 6); // CR, LF, XON, XOFF, NUL pass untouched
    QCOMPARE(port.write(out), qint64(out.size()));
    QVERIFY(port.flush());
    QCOMPARE(peer.read(out.size()), out);

    QSignalSpy ready(&port, &QIODevice::readyRead);
    QVERIFY(peer.write(out));
    QByteArray in;
    while (in.size() < out.size() && port.isOpen() && (port.bytesAvailable() > 0 || ready.wait()))
        in += port.readAll();
    QCOMPARE(in, out);

    // Waiting input dropped on request (what the master does before a request).
    QVERIFY(peer.write("stale"));
    QVERIFY(port.waitForReadyRead(10000));
    port.clearInput();
    QCOMPARE(port.bytesAvailable(), qint64(0));
    QCOMPARE(port.readAll(), QByteArray());
}

// A pty has no modem lines: the values are kept, the refusal logged once.
void TstQextSerialPort::modemLines()
{
    Peer peer;
    QextSerialPort port(peer.path);
    QVERIFY(port.setRts(true)); // closed: kept for open
    QVERIFY(port.setDtr(false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("serial port .* has no modem lines"));
    QVERIFY(port.open(QIODevice::ReadWrite));
    QVERIFY(!port.setRts(false));
    QVERIFY(!port.setDtr(true));
    QCOMPARE(port.rts(), false);
    QCOMPARE(port.dtr(), true);
    QVERIFY(port.isOpen());
}

void TstQextSerialPort::openFailure()
{
    QextSerialPort port(QStringLiteral("/nonexistent/ttyO1"));
    QVERIFY(!port.open(QIODevice::ReadWrite));
    QVERIFY(!port.isOpen());
    QVERIFY(!port.errorString().isEmpty());
    QCOMPARE(port.handle(), -1);
    // Settings on a port that never opened are kept and harmless.
    QVERIFY(port.setParity(QextSerialPort::PAR_NONE));
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QextSerialPort): device not open");
    QCOMPARE(port.write("x"), qint64(-1));
}

// The line goes: the descriptor is dropped (nothing left to wake the event
// loop, nothing written), the port stays open for its owner and takes the
// device again by its name once it is back, waiting twice as long after each
// failed attempt. One log line each: the loss, the first failure, the return.
void TstQextSerialPort::lineLostAndBack()
{
    KrtTest::ClockScope clock;
    QTemporaryDir dir;
    const QString link = dir.filePath("ttyLine");
    auto peer = std::make_unique<Peer>();
    QVERIFY(!peer->path.isEmpty());
    QVERIFY(QFile::link(peer->path, link));
    QextSerialPort port(link);
    QVERIFY(port.open(QIODevice::ReadWrite));
    QSignalSpy finished(&port, &QIODevice::readChannelFinished);
    QSignalSpy ready(&port, &QIODevice::readyRead);
    QSignalSpy restored(&port, &QextSerialPort::lineRestored);
    QVERIFY(peer->write("last"));
    QVERIFY(ready.wait());
    QCOMPARE(port.readAll(), QByteArray("last"));

    KrtTest::LogCapture log;
    peer->hangUp();
    QVERIFY(finished.wait());
    QCOMPARE(finished.count(), 1);
    QVERIFY(port.isOpen());
    QVERIFY(port.lineLost());
    QCOMPARE(port.handle(), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(port.findChildren<QSocketNotifier *>().isEmpty());
    const int readies = ready.count();
    for (int i = 0; i < 100; ++i)
        QCoreApplication::processEvents();
    QCOMPARE(ready.count(), readies);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(port.write("x"), qint64(-1));

    // The device is not there: the first attempt fails, the next waits longer.
    // The link goes too: the freed pty number may be taken at once by another
    // program's new pty.
    QVERIFY(QFile::remove(link));
    clock->advance(QextSerialPort::ReopenFirstMs - 1);
    QVERIFY(port.lineLost());
    clock->advance(1);
    QVERIFY(port.lineLost());
    // The peer's new end behind the same name.
    Peer again;
    QVERIFY(!again.path.isEmpty());
    QVERIFY(QFile::link(again.path, link));
    clock->advance(2 * QextSerialPort::ReopenFirstMs - 1);
    QCOMPARE(restored.count(), 0);
    clock->advance(1);
    QCOMPARE(restored.count(), 1);
    QVERIFY(!port.lineLost());
    QVERIFY(port.handle() >= 0);
    QCOMPARE(line(port), QStringLiteral("115200 8N1 flow0"));
    QCOMPARE(port.write("ping"), qint64(4));
    QCOMPARE(again.read(4), QByteArray("ping"));
    QVERIFY(again.write("pong"));
    QVERIFY(ready.wait());
    QCOMPARE(port.readAll(), QByteArray("pong"));

    const QStringList lines = log.lines();
    QCOMPARE(lines.filter(QRegularExpression("serial port .* lost its line \\(.*\\); opening it again in 250 ms")).size(), 1);
    QCOMPARE(lines.filter("not back yet").size(), 1);
    QCOMPARE(lines.filter(QRegularExpression("serial port .* open again, attempt 2$")).size(), 1);

    // Closed by its owner: no attempt follows.
    port.close();
    clock->advance(QextSerialPort::ReopenCapMs);
    QVERIFY(!port.isOpen());
    QCOMPARE(port.handle(), -1);
}

QTEST_GUILESS_MAIN(TstQextSerialPort)
#include "tst_qextserialport.moc"
