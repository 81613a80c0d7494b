// The board manager's steady poll plan on a pty (115200 8N1) against the
// libmodbus slave: per block the requests per second, the line time modelled
// from the bytes (86.8 us a byte plus t3.5 = 1.75 ms a frame; a pty does not
// pace bytes) and the measured period. Then the slave is stopped (SIGSTOP)
// and high-priority reader requests are queued: how long each waits for the
// line. Usage: bench_ioboard [steadySeconds] [deadRequests]
#include "benchline.h"
#include "masteriomanager.h"
#include "modbusframes.h"
#include "modbusserialport.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include "krtserialport.h"
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <vector>

namespace {
// A byte on the line is ten bits: start, eight data, stop. The t3.5 silence is a fixed 1750 us, as
// Modbus RTU recommends above 19200 baud, instead of being scaled from the byte time.
constexpr double ByteUs = 10.0 * 1e6 / 115200.0; // 8N1: 86.8 us
constexpr double T35Us = 1750.0;

// Time is checked only between processEvents() calls, so the wait can overrun ms; main() therefore
// divides by the elapsed time it measured, not by the time it asked for.
void runFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// Tally for one register block, filled by the two signal handlers in main() while measuring is
// set. sentMs yields the period, exchangeUs the time from request sent to good reply.
struct Block
{
    Block(const char *n, int p) : name(n), periodMs(p) {}
    const char *name;
    int periodMs; // of the poll plan, 0: on demand
    int count = 0;
    qint64 bytes = 0;
    std::vector<qint64> sentMs;
    std::vector<qint64> exchangeUs;
};
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int steadyS = app.arguments().value(1, "30").toInt();
    const int deadRequests = app.arguments().value(2, "40").toInt();

    BenchLine::PtySlave line(1);
    if (!line.ok())
        return 1;
    QProcess &server = line.server;

    KrtSerialPort port;
    if (!ModbusSerialPort::open(&port, line.device()))
        return 1;
    QModbusMaster master(&port);
    master.slaveStatusDataInit(1, true);
    MasterIoManager io(nullptr, &master, nullptr, 33, {}, {}, 0);
    MasterIoCabinet cab;
    cab.hasFan = true;
    cab.numberOfZones = 4;
    for (int i = 0; i < 20; ++i)
        cab.mio2uitMap << i;
    // The shift binds tighter than the comma, so both maps get the same ten entries.
    for (int i = 0; i < 10; ++i)
        cab.zoneMap << i, cab.ui2mioZoneMap << i;

    // The key is the start address of the request and must equal what the manager sends: a request
    // starting elsewhere is not counted and is missing from the modelled line use.
    std::map<int, Block> blocks{{13, {"monitor 13-63", 2000}},   {75, {"board status 75-79", 1500}},
                                {112, {"control temp 112-116", 1000}}, {90, {"fan actual 90-99", 1000}},
                                {1, {"system config 1", 0}},     {12, {"preheat exit 12", 0}},
                                {2, {"set-points 2-11", 0}},     {102, {"set-points 102-111", 0}},
                                {80, {"fan targets 80-89", 0}}};
    QElapsedTimer clock;
    clock.start();
    bool measuring = false;
    qint64 sentUs = 0;
    int lastStart = -1;
    QObject::connect(&master, &QModbusMaster::pollRequestSent, [&] {
        const QModbusPollDesc_struct *d = master.currentRequest();
        if (!d || d->slaveId != 1)
            return;
        // Kept up to date even while not measuring, so that a reply arriving just after measuring
        // begins is still timed against its own request.
        sentUs = clock.nsecsElapsed() / 1000;
        lastStart = d->startAddress;
        if (!measuring || !blocks.count(d->startAddress))
            return;
        Block &b = blocks.at(d->startAddress);
        ++b.count;
        // The reply counts with its expected length when the request goes out, whether or not it
        // arrives.
        b.bytes += ModbusFrames::requestLength(*d) + ModbusFrames::expectedReplyLength(*d);
        b.sentMs.push_back(clock.elapsed());
    });
    // All poll infos share this handler; the block is found from the last request sent, not from
    // p. Infos created after this loop are not connected.
    for (QModbusPollInfo *p : io.findChildren<QModbusPollInfo *>())
        QObject::connect(p, &QModbusPollInfo::pollReplyGood, [&] {
            if (measuring && blocks.count(lastStart))
                blocks.at(lastStart).exchangeUs.push_back(clock.nsecsElapsed() / 1000 - sentUs);
        });

    master.start();
    io.set_cabinet(cab);
    io.start();
    runFor(3000); // configuration, mode, first cycles
    measuring = true;
    const qint64 t0 = clock.elapsed();
    runFor(steadyS * 1000);
    const double seconds = double(clock.elapsed() - t0) / 1000.0;
    measuring = false;

    std::printf("steady poll plan, %.1f s, 115200 8N1 on a pty (model: %.1f us a byte, %.2f ms t3.5 a frame)\n",
                seconds, ByteUs, T35Us / 1000);
    std::printf("%-22s %7s %9s %12s %12s %12s %10s %8s\n", "block", "req/s", "bytes/req", "model ms/s",
                "period ms", "measured ms", "pty us", "within");
    double totalModel = 0;
    for (auto &[start, b] : blocks) {
        if (b.count == 0)
            continue;
        // Two silences, one each for request and reply. At 23 bytes: 23 * 86.8 + 3500 = about 5497
        // us.
        const double perReqUs = double(b.bytes) / b.count * ByteUs + 2 * T35Us;
        const double modelMsPerS = b.count / seconds * perReqUs / 1000;
        totalModel += modelMsPerS;
        double measured = 0;
        // The gaps between sends add up to last minus first, so this is their mean. A single send
        // leaves 0, which a periodic block reports as NO.
        if (b.sentMs.size() > 1)
            measured = double(b.sentMs.back() - b.sentMs.front()) / double(b.sentMs.size() - 1);
        std::vector<qint64> ex = b.exchangeUs;
        std::sort(ex.begin(), ex.end());
        const double pty = ex.empty() ? 0 : double(ex[ex.size() / 2]);
        // The period on the line: the poll plan's period plus the exchange itself
        // (each cycle restarts its timer at the reply).
        const double expected = b.periodMs + perReqUs / 1000;
        const bool ok = b.periodMs == 0 || std::abs(measured - expected) <= 0.10 * expected;
        std::printf("%-22s %7.2f %9.1f %12.2f %12d %12.1f %10.0f %8s\n", b.name, b.count / seconds,
                    double(b.bytes) / b.count, modelMsPerS, b.periodMs, measured, pty,
                    b.periodMs ? (ok ? "yes" : "NO") : "-");
    }
    // Milliseconds per second divided by ten is percent: 50 ms per second is 5 %.
    std::printf("modelled line use: %.1f ms per second (%.1f %%)\n", totalModel, totalModel / 10);

    // The board stops answering; reader requests (slave 2, high priority)
    // are queued at odd moments.
    ::kill(pid_t(server.processId()), SIGSTOP);
    // A stopped slave keeps its end open but answers nothing, so requests run into their timeouts.
    runFor(3000);
    QModbusPollInfo reader(43);
    reader.setHighPriority(true);
    std::vector<qint64> waits;
    // -1 means no request is being timed, so each queued request adds at most one wait.
    qint64 queuedAt = -1;
    QObject::connect(&reader, &QModbusPollInfo::pollRequestIssued, [&] {
        if (queuedAt >= 0) {
            waits.push_back(clock.nsecsElapsed() / 1000 - queuedAt);
            queuedAt = -1;
        }
    });
    for (int i = 0; i < deadRequests; ++i) {
        // Pauses run from 97 to 346 ms and do not repeat within 250 requests, which spreads the
        // queueing moments over the master's timeout cycle.
        runFor(97 + (i * 37) % 250);
        // A request still pending uses up this turn, so there can be fewer waits than
        // deadRequests.
        if (reader.get_state() == QModbusPollInfo::QMBS_WAITING_IN_QUEUE
            || reader.get_state() == QModbusPollInfo::QMBS_REQUEST_ISSUED)
            continue;
        // Stamped before the call, so an issue signalled from within it is timed too.
        queuedAt = clock.nsecsElapsed() / 1000;
        master.holdingRegistersRead(2, 0, 43, 0, &reader, true);
    }
    runFor(500);
    ::kill(pid_t(server.processId()), SIGCONT);
    std::sort(waits.begin(), waits.end());
    if (!waits.empty())
        std::printf("high-priority request behind a dead board: %zu requests, wait for the line us: median %lld  "
                    "p90 %lld  max %lld (goal: at most 200 ms)\n",
                    waits.size(), (long long)waits[waits.size() / 2], (long long)waits[waits.size() * 9 / 10],
                    (long long)waits.back());
    // No events are processed after the slave resumes, so this is still the state from the dead
    // phase.
    std::printf("link broken reported: %s\n", master.get_brokenLink() ? "yes" : "no");

    port.close();
    // The exit status does not reflect a NO in the table or a missed goal.
    return 0;
}
