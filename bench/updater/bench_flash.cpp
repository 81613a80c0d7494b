// Flashing time of the main I/O board: the sequencer on the real clock sends
// an image through a pty to a bootloader peer (its own thread) that answers
// every frame at once, or after the frame's wire time at 115200 baud.
// Printed against the protocol's own bound: segments x (20 ms gap + answer
// delay) + 3000 ms pre-wait + 100 ms before the application start.
// Usage: bench_flash [imageKB=256] [mode=both|now|wire]
#include "krtclock.h"
#include "krtpaths.h"
#include "updater.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

uint16_t crc16(const uint8_t *b, size_t n)
{
    uint16_t c = 0xFFFF;
    for (size_t k = 0; k < n; ++k) {
        c ^= b[k];
        for (int i = 0; i < 8; ++i)
            c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
    }
    return c;
}

qint64 nowUs()
{
    timespec t {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// The bootloader: a frame is complete at 136 bytes, or earlier when its
// CRC holds (the short last segment).
struct Peer
{
    int fd = -1;
    int delayUs = 0;
    std::atomic<bool> stop {false};
    std::atomic<int> writes {0};
    std::atomic<int> starts {0};
    std::atomic<qint64> bootAckUs {0};
    std::atomic<qint64> appStartUs {0};
    std::atomic<qint64> delaySumUs {0}; // time from a write frame's last byte read to its answer
    std::atomic<int> delayed {0};
    std::atomic<qint64> lastFrameUs {0};  // the last write frame complete at the peer
    std::atomic<qint64> lastAnswerUs {0}; // its answer written

    void run()
    {
        std::vector<uint8_t> buf;
        uint8_t chunk[512];
        while (!stop) {
            pollfd p {fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                continue;
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n <= 0)
                continue;
            buf.insert(buf.end(), chunk, chunk + n);
            while (buf.size() >= 4) {
                size_t len = 0;
                if (buf.size() >= 136)
                    len = 136;
                else if (crc16(buf.data(), buf.size() - 2) == uint16_t(buf[buf.size() - 1] << 8 | buf[buf.size() - 2]))
                    len = buf.size();
                if (!len)
                    break;
                answer(buf[0], buf[1], int(len));
                buf.erase(buf.begin(), buf.begin() + long(len));
            }
        }
    }
    void answer(uint8_t node, uint8_t letter, int len)
    {
        const qint64 t0 = nowUs();
        if (letter == 'W') {
            ++writes;
            lastFrameUs = t0;
        }
        if (delayUs > 0) {
            // The frame's own time on the line at 115200 baud, 10 bits a byte.
            const qint64 until = t0 + qint64(len) * delayUs / 136;
            timespec t {time_t(until / 1000000), long(until % 1000000) * 1000};
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
            }
        }
        uint8_t a[4] = {node, 'X', 0, 0};
        const uint16_t c = crc16(a, 2);
        a[2] = uint8_t(c & 0xFF);
        a[3] = uint8_t(c >> 8);
        if (::write(fd, a, 4) != 4)
            return;
        if (letter == 'W') {
            const qint64 t1 = nowUs();
            lastAnswerUs = t1;
            delaySumUs += t1 - t0;
            ++delayed;
        }
        if (letter == 'V') {
            ++starts;
            if (!bootAckUs)
                bootAckUs = nowUs();
        } else if (letter == 'U') {
            appStartUs = nowUs();
        }
    }
};

// The line alone: a 136-byte frame written to the pty and its answer read
// back, without the updater; what the kernel's pty and the peer add.
double ptyRoundTripMs(int fd, int rounds)
{
    uint8_t f[136] = {};
    f[1] = 'P';
    const uint16_t c = crc16(f, 134);
    f[134] = uint8_t(c & 0xFF);
    f[135] = uint8_t(c >> 8);
    qint64 total = 0;
    for (int i = 0; i < rounds; ++i) {
        const qint64 t0 = nowUs();
        if (::write(fd, f, sizeof f) != qint64(sizeof f))
            return -1;
        int got = 0;
        uint8_t a[16];
        while (got < 4) {
            pollfd p {fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0)
                return -1;
            const ssize_t n = ::read(fd, a, sizeof a);
            if (n > 0)
                got += int(n);
        }
        total += nowUs() - t0;
    }
    return total / 1000.0 / rounds;
}

// The event loop alone: how late a 20 ms precise timer fires, restarted
// from its own timeout as the updater restarts its gap timer.
double timerLatenessMs(QCoreApplication &app, int rounds)
{
    KrtTimer t;
    t.setSingleShot(true);
    int n = 0;
    qint64 start = 0, late = 0;
    QObject::connect(&t, &KrtTimer::timeout, &app, [&] {
        late += nowUs() - start - 20000;
        if (++n == rounds) {
            app.quit();
            return;
        }
        start = nowUs();
        t.start(20);
    });
    start = nowUs();
    t.start(20);
    app.exec();
    return late / 1000.0 / rounds;
}

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 2);
}

bool runOnce(QCoreApplication &app, int imageBytes, int delayUs)
{
    QTemporaryDir root, pkg;
    KrtPaths::setRoot(root.path());
    QDir().mkpath(root.filePath(QStringLiteral("root")));
    QDir().mkpath(pkg.filePath(QStringLiteral("sibfirmware")));
    QByteArray image(imageBytes, '\0');
    for (int i = 0; i < imageBytes; ++i)
        image[i] = char((i * 131 + 7) & 0xFF);
    const uint16_t c = crc16(reinterpret_cast<const uint8_t *>(image.constData()), size_t(image.size()));
    QFile f(pkg.filePath(QStringLiteral("sibfirmware/io.bin")));
    f.open(QIODevice::WriteOnly);
    f.write(image);
    f.putChar(char(c >> 8));
    f.putChar(char(c & 0xFF));
    f.close();
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(pkg.path());

    int master = -1, slave = -1;
    char name[128] = {};
    termios raw {};
    cfmakeraw(&raw);
    if (::openpty(&master, &slave, name, &raw, nullptr) != 0)
        return false;
    Peer peer;
    peer.fd = master;
    peer.delayUs = delayUs;
    std::thread th([&peer] { peer.run(); });
    const double rtt = ptyRoundTripMs(slave, 500);
    const double timerLate = timerLatenessMs(app, 200);
    const QString loadBefore = loadAverage();

    QSerialPort port(QString::fromLocal8Bit(name));
    port.open(QIODevice::ReadWrite);
    bool ok = false;
    {
        Updater upd(&port, nullptr, 25);
        upd.set_autoInstall(true);
        QObject::connect(&upd, &Updater::slavePhuUpdateFlagChanged, &app, [&](bool on) {
            if (on) {
                ok = true;
                app.quit();
            }
        });
        QObject::connect(&upd, &Updater::updaterDialogMsgChanged, &app, [&](const QString &m) {
            if (m.contains(QLatin1String("FAILED")) || m.contains(QLatin1String("Failed")))
                app.quit();
        });
        QObject::connect(&upd, &Updater::updatesDone, &app, &QCoreApplication::quit);
        // Each time-out against the peer's times: an answer written well
        // within 20 ms yet a time-out means the updater's thread came late.
        QStringList timeouts;
        QObject::connect(&upd, &Updater::totalTimeoutsChanged, &app, [&](int n) {
            if (n <= 0)
                return;
            const qint64 now = nowUs(), frame = peer.lastFrameUs, answer = peer.lastAnswerUs;
            timeouts << QStringLiteral("    time-out %1: the peer had the frame %2 ms before, %3\n")
                            .arg(n)
                            .arg((now - frame) / 1000.0, 0, 'f', 1)
                            .arg(answer >= frame ? QStringLiteral("answered it after %1 ms")
                                                       .arg((answer - frame) / 1000.0, 0, 'f', 1)
                                                 : QStringLiteral("had not answered yet"));
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &app, &QCoreApplication::quit);
        guard.start(300000);
        upd.start();
        app.exec();

        const int segments = (imageBytes + 127) / 128;
        const double bound = segments * (20.0 + delayUs / 1000.0) + 3000.0 + 100.0;
        const double took = (peer.appStartUs - peer.bootAckUs) / 1000.0;
        std::printf("image %d bytes, %d segments, answer delay %.1f ms; load average %s before, %s after\n",
                    imageBytes, segments, delayUs / 1000.0, qPrintable(loadBefore), qPrintable(loadAverage()));
        std::printf("  bootloader acknowledged -> application start: %.0f ms\n", took);
        std::printf("  protocol bound: %.0f ms; ratio %.3f (%+.1f %%)\n", bound, took / bound, (took / bound - 1) * 100);
        std::printf("  write frames %d (%s), start frames %d, time-outs %d, result %s\n", int(peer.writes),
                    peer.writes == segments ? "no repeats" : "REPEATS", int(peer.starts), upd.get_totalTimeouts(),
                    ok ? "flashed" : "FAILED");
        const double perSegment = (took - 3100.0) / segments;
        const double peerDelay = peer.delayed ? peer.delaySumUs / 1000.0 / peer.delayed : 0.0;
        std::printf("  per segment: %.2f ms = 20 ms gap + the parts below\n", perSegment);
        std::printf("    the line, frame and answer through the pty: %.2f ms (mean of 500), of which the peer's"
                    " delay %.2f ms (its target %.2f ms)\n", rtt, peerDelay, delayUs / 1000.0);
        std::printf("    a 20 ms precise timer alone fires late by %.2f ms (mean of 200, %s)\n", timerLate,
                    QAbstractEventDispatcher::instance()->metaObject()->className());
        std::printf("    the rest, the updater's own time: %.2f ms\n", perSegment - 20.0 - rtt - timerLate);
        for (const QString &line : qAsConst(timeouts))
            std::printf("%s", qPrintable(line));
        std::fflush(stdout);
    }
    peer.stop = true;
    th.join();
    port.close();
    ::close(slave);
    ::close(master);
    QDir::setCurrent(oldDir);
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int kb = args.value(1, QStringLiteral("256")).toInt();
    const QString mode = args.value(2, QStringLiteral("both"));
    bool ok = true;
    if (mode == QLatin1String("both") || mode == QLatin1String("now"))
        ok = runOnce(app, kb * 1024, 0) && ok;
    if (mode == QLatin1String("both") || mode == QLatin1String("wire"))
        ok = runOnce(app, kb * 1024, 11806) && ok; // 136 bytes x 10 bits at 115200 baud
    return ok ? 0 : 1;
}
