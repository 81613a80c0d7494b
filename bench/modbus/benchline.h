/*
 * Starts a socat process joining two ptys, then the slave program on end "b", and leaves end "a"
 * for the bench. Each start waits, with the event loop running, for a known text in the process
 * output. The slave is started only once both links exist, and a timeout leaves ok() false.
 */
#pragma once
// The line of the Modbus benches: a socat pty pair whose far end the
// libmodbus slave serves; the bench opens device().
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace BenchLine {

// Tests `pred` before the clock, so a condition that already holds returns true even with `ms` 0.
// Handling events here delivers the output signals that the predicates depend on.
inline bool waitFor(const std::function<bool()> &pred, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

class PtySlave
{
public:
    // Starts socat and the slave (address `slave`); ok() tells.
    explicit PtySlave(int slave)
    {
        QObject::connect(&m_socat, &QProcess::readyReadStandardError, [this] { m_socatErr += m_socat.readAllStandardError(); });
        m_socat.start(QStandardPaths::findExecutable("socat"), {"-d", "-d", "pty,raw,echo=0,link=" + m_dir.filePath("a"),
                                                                "pty,raw,echo=0,link=" + m_dir.filePath("b")});
        // socat prints this notice, enabled by the doubled -d, once both ptys are open.
        if (!waitFor([this] { return m_socatErr.contains("starting data transfer loop"); }, 10000)) {
            std::fprintf(stderr, "socat did not start\n");
            return;
        }
        QObject::connect(&server, &QProcess::readyReadStandardOutput, [this] { m_serverOut += server.readAllStandardOutput(); });
        server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server.start(KRT_MODBUS_SERVER, {m_dir.filePath("b"), QString::number(slave)});
        if (!waitFor([this] { return m_serverOut.contains("ready"); }, 10000)) {
            std::fprintf(stderr, "libmodbus slave did not start\n");
            return;
        }
        m_ok = true;
    }
    ~PtySlave()
    {
        server.kill();
        server.waitForFinished(2000);
        m_socat.terminate();
        m_socat.waitForFinished(2000);
    }
    bool ok() const { return m_ok; }
    QString device() const { return m_dir.filePath("a"); }
    QProcess server;

private:
    // Declared before m_socat, so the folder with the links is removed after that process object
    // is gone.
    QTemporaryDir m_dir;
    QProcess m_socat;
    QByteArray m_socatErr, m_serverOut;
    bool m_ok = false;
};

} // namespace BenchLine
