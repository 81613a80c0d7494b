#pragma once
// Peers of the Modbus tests: a pty whose far end the test scripts, a socat
// pty pair, and the libmodbus slave program.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace ModbusTest {

// Runs the event loop until pred() holds or timeoutMs pass; no sleeping.
bool waitFor(const std::function<bool()> &pred, int timeoutMs = 60000);

// openpty(): the master's serial port opens path(); the test reads and
// writes the far end.
class PtyPeer
{
public:
    PtyPeer();
    ~PtyPeer();
    bool isValid() const { return m_fd >= 0; }
    QString path() const { return m_path; }
    QByteArray &received() { return m_rx; } // bytes the master sent, not yet taken
    bool write(const QByteArray &bytes);
    QByteArray takeFrame(int len, int timeoutMs = 60000); // waits for len bytes
private:
    int m_fd = -1;
    int m_slaveFd = -1;
    QString m_path;
    QByteArray m_rx;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// Two linked ptys made by socat.
class SocatPair
{
public:
    SocatPair();
    ~SocatPair();
    bool isValid() const { return m_ok; }
    QString a() const { return m_dir.filePath(QStringLiteral("a")); }
    QString b() const { return m_dir.filePath(QStringLiteral("b")); }
private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    bool m_ok = false;
};

// The libmodbus RTU slave on a pty; lines of its output in lines().
class LibmodbusSlave
{
public:
    LibmodbusSlave(const QString &device, int slave, bool verbose = false);
    ~LibmodbusSlave();
    bool isValid() const { return m_ok; }
    QStringList &lines() { return m_lines; }
    static uint16_t initialRegister(int i) { return uint16_t(0x1000 + i); }
private:
    QProcess m_proc;
    QStringList m_lines;
    QByteArray m_partial;
    bool m_ok = false;
};

} // namespace ModbusTest
