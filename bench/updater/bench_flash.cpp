// Flashing time of the main I/O board: the sequencer on the real clock sends
// an image through a pty to a bootloader peer (its own thread) that answers
// every frame at once, or after the frame's wire time at 115200 baud.
// Printed against the protocol's own bound: segments x (20 ms gap + answer
// delay) + 3000 ms pre-wait + 100 ms before the application start. The
// median segment cycle gives the design's own cost; what the total adds
// beyond it are stalls of a loaded machine, which the line alone and a timer
// alone, measured beside it, show as well.
// Usage: bench_flash [imageKB=256] [mode=both|now|wire]
#include "krtclock.h"
#include "krtpaths.h"
#include "krtserialport.h"
#include "updater.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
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
    std::vector<qint64> frameUs;          // each write frame's arrival; read after the thread ended

    std::atomic<bool> realTime {false};

    void run()
    {
        // A board answers on its own hardware, whatever the display's load:
        // real-time where allowed, so the host's load stays on the updater's side.
        sched_param sp {};
        sp.sched_priority = 10;
        realTime = pthread_setschedparam(pthread_self(), SCHED_FIFO, &sp) == 0;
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
            frameUs.push_back(t0);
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

struct Stats
{
    double median = 0, mean = 0, p99 = 0, max = 0;
    int over20 = 0;
};
Stats statsOf(std::vector<double> v)
{
    Stats st;
    if (v.empty())
        return st;
    std::sort(v.begin(), v.end());
    for (double x : v) {
        st.mean += x;
        if (x > 20.0)
            ++st.over20;
    }
    st.mean /= double(v.size());
    st.median = v[v.size() / 2];
    st.p99 = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    st.max = v.back();
    return st;
}

// The line alone: a 136-byte frame written to the pty and its answer read
// back, without the updater, 20 ms apart as the segments go; what the
// kernel's pty and the peer add, and how often that alone passes 20 ms.
Stats ptyRoundTrip(int fd, int rounds)
{
    uint8_t f[136] = {};
    f[1] = 'P';
    const uint16_t c = crc16(f, 134);
    f[134] = uint8_t(c & 0xFF);
    f[135] = uint8_t(c >> 8);
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i) {
        const qint64 t0 = nowUs();
        if (::write(fd, f, sizeof f) != qint64(sizeof f))
            break;
        int got = 0;
        uint8_t a[16];
        while (got < 4) {
            pollfd p {fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0)
                return statsOf(ms);
            const ssize_t n = ::read(fd, a, sizeof a);
            if (n > 0)
                got += int(n);
        }
        ms.push_back((nowUs() - t0) / 1000.0);
        timespec gap {0, 20000000};
        nanosleep(&gap, nullptr);
    }
    return statsOf(ms);
}

// The event loop alone: how late a 20 ms precise timer fires, restarted
// from its own timeout as the updater restarts its gap timer.
Stats timerLateness(QCoreApplication &app, int rounds)
{
    KrtTimer t;
    t.setSingleShot(true);
    std::vector<double> late;
    qint64 start = 0;
    QObject::connect(&t, &KrtTimer::timeout, &app, [&] {
        late.push_back((nowUs() - start - 20000) / 1000.0);
        if (int(late.size()) == rounds) {
            app.quit();
            return;
        }
        start = nowUs();
        t.start(20);
    });
    start = nowUs();
    t.start(20);
    app.exec();
    return statsOf(late);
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
    const int segments = (imageBytes + 127) / 128;
    // As many exchanges as the image has segments: time-out counts compare.
    const Stats line = ptyRoundTrip(slave, segments);
    const Stats timer = timerLateness(app, 500);
    const QString loadBefore = loadAverage();

    KrtSerialPort port(QString::fromLocal8Bit(name));
    port.open(QIODevice::ReadWrite);
    bool ok = false;
    int timeoutCount = 0;
    QStringList timeouts;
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

        timeoutCount = upd.get_totalTimeouts();
    }
    peer.stop = true;
    th.join();
    port.close();
    ::close(slave);
    ::close(master);

    const double delayMs = delayUs / 1000.0;
    const double bound = segments * (20.0 + delayMs) + 3000.0 + 100.0;
    const double took = (peer.appStartUs - peer.bootAckUs) / 1000.0;
    std::vector<double> cycles;
    for (size_t i = 1; i < peer.frameUs.size(); ++i)
        cycles.push_back((peer.frameUs[i] - peer.frameUs[i - 1]) / 1000.0);
    const Stats cycle = statsOf(cycles);
    const double peerDelay = peer.delayed ? peer.delaySumUs / 1000.0 / peer.delayed : 0.0;
    // The typical cycle beyond gap and answer delay is the design's cost;
    // what the total adds beyond that came from stalls of a loaded machine.
    const double design = segments * (cycle.median - 20.0 - delayMs);
    const double stalls = took - bound - design;
    std::printf("image %d bytes, %d segments, answer delay %.1f ms; load average %s before, %s after\n", imageBytes,
                segments, delayMs, qPrintable(loadBefore), qPrintable(loadAverage()));
    std::printf("  bootloader acknowledged -> application start: %.0f ms\n", took);
    std::printf("  protocol bound: %.0f ms; ratio %.3f (%+.1f %%)\n", bound, took / bound, (took / bound - 1) * 100);
    std::printf("  write frames %d (%s), start frames %d, time-outs %d, result %s\n", int(peer.writes),
                peer.writes == segments ? "no repeats" : "REPEATS", int(peer.starts), timeoutCount,
                ok ? "flashed" : "FAILED");
    std::printf("  segment cycle at the peer (one write frame to the next): median %.2f ms, mean %.2f, 99th"
                " percentile %.2f, longest %.1f\n", cycle.median, cycle.mean, cycle.p99, cycle.max);
    std::printf("    beyond the 20 ms gap and the %.2f ms answer delay: %.2f ms a segment (median), %.0f ms in all"
                " (%+.1f %% of the bound); stalls of the loaded machine add %.0f ms (%+.1f %%)\n", delayMs,
                cycle.median - 20.0 - delayMs, design, design / bound * 100, stalls, stalls / bound * 100);
    std::printf("    the peer's answer delay: mean %.2f ms (its target %.2f); its thread %s\n", peerDelay, delayMs,
                peer.realTime ? "real-time (SCHED_FIFO 10)" : "at normal priority (no permission for real-time)");
    std::printf("  the line alone, frame and answer through the pty, 20 ms apart, no updater: median %.2f ms, mean"
                " %.2f, longest %.1f; %d of %d over 20 ms\n", line.median, line.mean, line.max, line.over20,
                segments);
    std::printf("  a 20 ms precise timer alone (%s): late by median %.2f ms, mean %.2f, longest %.1f\n",
                QAbstractEventDispatcher::instance()->metaObject()->className(), timer.median, timer.mean,
                timer.max);
    for (const QString &t : qAsConst(timeouts))
        std::printf("%s", qPrintable(t));
    std::fflush(stdout);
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
