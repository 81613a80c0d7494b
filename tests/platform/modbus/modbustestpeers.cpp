/*
 * Gives the tests something to talk to: a pty handled in this process, a socat child joining two
 * ptys, and a child running the slave program. Bytes and process output arrive through Qt signal
 * handlers that fill buffers, so waiting goes through waitFor, which keeps the event loop turning.
 * The constructors report failure only through isValid(), so a test asks that before using the
 * object.
 */
#include "modbustestpeers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace ModbusTest {

// pred is tested before the deadline, so a condition that already holds succeeds even with a
// timeout of 0.
bool waitFor(const std::function<bool()> &pred, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

PtyPeer::PtyPeer()
{
    char name[128] = {};
    // Raw mode keeps the line from echoing or translating bytes of binary frames.
    termios raw {};
    cfmakeraw(&raw);
    if (::openpty(&m_fd, &m_slaveFd, name, &raw, nullptr) != 0) {
        m_fd = -1;
        return;
    }
    m_path = QString::fromLocal8Bit(name);
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
        char buf[512];
        // Drains until read() finds nothing; without O_NONBLOCK the read after the last byte would
        // block the event loop.
        for (;;) {
            const ssize_t n = ::read(m_fd, buf, sizeof buf);
            if (n <= 0)
                break;
            m_rx.append(buf, int(n));
        }
    });
}

PtyPeer::~PtyPeer()
{
    // The notifier goes before the descriptor it watches is closed.
    m_notifier.reset();
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool PtyPeer::write(const QByteArray &bytes)
{
    // A partial write counts as failure and the rest is not sent.
    return ::write(m_fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
}

// On time-out the result is empty and the bytes stay in m_rx; with 10 bytes there and len 8, two
// remain for the next call.
QByteArray PtyPeer::takeFrame(int len, int timeoutMs)
{
    if (!waitFor([&] { return m_rx.size() >= len; }, timeoutMs))
        return {};
    const QByteArray f = m_rx.left(len);
    m_rx.remove(0, len);
    return f;
}

SocatPair::SocatPair()
{
    const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
    if (socat.isEmpty() || !m_dir.isValid())
        return;
    m_socat.setProgram(socat);
    m_socat.setArguments({QStringLiteral("-d"), QStringLiteral("-d"),
                          QStringLiteral("pty,raw,echo=0,link=") + a(),
                          QStringLiteral("pty,raw,echo=0,link=") + b()});
    QByteArray err;
    QObject::connect(&m_socat, &QProcess::readyReadStandardError, [&] { err += m_socat.readAllStandardError(); });
    m_socat.start();
    m_ok = waitFor([&] { return err.contains("starting data transfer loop"); }, 60000);
    // The handler refers to the local err, so it must be cut off before the constructor returns.
    QObject::disconnect(&m_socat, &QProcess::readyReadStandardError, nullptr, nullptr);
}

SocatPair::~SocatPair()
{
    if (m_socat.state() != QProcess::NotRunning) {
        m_socat.terminate();
        if (!m_socat.waitForFinished(3000))
            m_socat.kill();
        m_socat.waitForFinished(3000);
    }
}

LibmodbusSlave::LibmodbusSlave(const QString &device, int slave, bool verbose)
{
    m_proc.setProgram(QStringLiteral(KRT_MODBUS_SERVER));
    QStringList args{device, QString::number(slave)};
    if (verbose)
        args << QStringLiteral("-v");
    m_proc.setArguments(args);
    m_proc.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Output may arrive in pieces: "rea" waits in m_partial until "dy\n" completes the line.
    QObject::connect(&m_proc, &QProcess::readyReadStandardOutput, [this] {
        m_partial += m_proc.readAllStandardOutput();
        int nl;
        while ((nl = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromLatin1(m_partial.left(nl));
            m_partial.remove(0, nl + 1);
        }
    });
    m_proc.start();
    // An early exit of the program also ends the wait, hence the second look for "ready".
    m_ok = waitFor([this] { return m_lines.contains(QStringLiteral("ready")) || m_proc.state() == QProcess::NotRunning; },
                   60000)
           && m_lines.contains(QStringLiteral("ready"));
    m_lines.removeAll(QStringLiteral("ready"));
}

LibmodbusSlave::~LibmodbusSlave()
{
    if (m_proc.state() != QProcess::NotRunning) {
        m_proc.kill();
        m_proc.waitForFinished(3000);
    }
}

} // namespace ModbusTest
