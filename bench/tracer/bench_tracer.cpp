// What tracing costs: the simulated cabinet with every tray holding (counting
// down) and the Modbus master polling the simulated boards, without and with
// "-trace" of the CAN manager, the Modbus master and every tray. Each round
// runs one untraced and one traced cabinet side by side over the same window,
// so a change of the machine's load falls on both; the figure is the CPU of
// each whole process (every thread, from /proc) per wall second, its lines
// going to its standard output (a pipe read here). Prints each round, the
// medians, the spread and the paired difference, and the machine's load.
// First, in this process: CPU per traced event of a two-state machine whose
// lines go through the program's log handler to /dev/null and to a pipe.
// Usage: bench_tracer [seconds per run, 0: in-process figure only] [rounds] [krtlfb to run] [same]
// "same" runs both cabinets of each round untraced: what the pairing itself
// gives when nothing differs (it should be near 0).
#include "cabinetrun.h"
#include "krtlog.h"
#include "qz7statemachine.h"
#include "statetracer.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTimer>
#include <QElapsedTimer>
#include <QPair>
#include <QVector>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>

class PingPong : public Qz7StateMachine
{
    Q_OBJECT
public:
    PingPong()
    {
        setObjectName("pingPong");
        QState *a = newState("ping", this, Quoted);
        QState *b = newState("pong", this, Quoted);
        setInitialState(a);
        newTransition(a, b, "t_ping_pong", "this", this, SIGNAL(hit()));
        newTransition(b, a, "t_pong_ping", "this", this, SIGNAL(hit()));
    }
    // Entries and exits seen, so the bench can tell the machine really stepped;
    // the slots are there as in every machine of the program (newState wires them).
    int entries = 0;
    int exits = 0;
signals:
    void hit();
public slots:
    void ping_onEntry() { ++entries; }
    void ping_onExit() { ++exits; }
    void pong_onEntry() { ++entries; }
    void pong_onExit() { ++exits; }
};

static double cpuNow()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// CPU seconds per step (exit, trigger, entry) of the machine, traced or not.
static double stepCost(bool traced)
{
    PingPong m;
    StateTracer tracer;
    if (traced) {
        tracer.registerObject(&m);
        tracer.viewObject(&m);
        tracer.startTrace();
    }
    m.start();
    QCoreApplication::processEvents();
    const int steps = 20000;
    // Inside a running event loop, as in the program: one step per loop pass.
    QEventLoop loop;
    QTimer next;
    next.setInterval(0);
    int done = 0;
    QObject::connect(&next, &QTimer::timeout, &loop, [&] {
        if (done++ == steps)
            loop.quit();
        else
            emit m.hit();
    });
    const int entriesBefore = m.entries;
    next.start();
    const double c0 = cpuNow();
    loop.exec();
    const double cost = (cpuNow() - c0) / steps;
    if (m.entries - entriesBefore != steps || m.exits != steps)
        fprintf(stderr, "machine took %d of %d steps: figure not valid\n", m.entries - entriesBefore, steps);
    return cost;
}

namespace {

// CPU seconds of every thread of `pid`, by thread id (nanoseconds on a CPU,
// finer than the ticks of "stat").
QMap<QString, double> threadCpu(qint64 pid)
{
    QMap<QString, double> cpu;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &t : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile sched(tasks + "/" + t + "/schedstat");
        if (sched.open(QIODevice::ReadOnly))
            cpu.insert(t, double(sched.readAll().split(' ').first().toLongLong()) / 1e9);
    }
    return cpu;
}

struct Run
{
    bool ok = false;
    double share = 0;            // of one core over the window
    QMap<QString, double> byThread; // the same by thread name
    QMap<QString, qint64> lines; // trace lines in the window, by machine
    QString failure;             // why the run gave no figure
};

int traceLines(const QByteArray &chunk, QMap<QString, qint64> *byMachine)
{
    int n = 0;
    for (const QByteArray &l : chunk.split('\n')) {
        int at = l.indexOf(" - Entered   : ");
        if (at < 0)
            at = l.indexOf(" - Triggered : ");
        if (at < 0)
            at = l.indexOf(" - Exited    : ");
        if (at < 0)
            continue;
        // "cabinetManager.<machine>.<state>": the machine's name, digits dropped.
        const QList<QByteArray> parts = l.mid(at + 15).split('.');
        QByteArray machine = parts.value(1);
        while (!machine.isEmpty() && std::isdigit(uchar(machine.back())))
            machine.chop(1);
        (*byMachine)[QString::fromLatin1(machine)] += 1;
        ++n;
    }
    return n;
}

// One cabinet of a pair: its own run folder, its output read by this bench.
struct Cabinet
{
    QTemporaryDir dir;
    QProcess p;
    QByteArray pending, tail;
    bool shown = false;
    bool measuring = false;
    QMap<QString, double> first, last;
    Run run;

    bool start(const QString &program, const QStringList &args, QEventLoop *loop)
    {
        if (!CabinetRun::seed(dir.path(), true))
            return false;
        p.setProcessEnvironment(CabinetRun::environment(dir.path(), dir.path() + "/home"));
        p.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&p, &QProcess::readyRead, [this, loop] {
            const QByteArray chunk = p.readAll();
            pending += chunk;
            tail = (tail + chunk).right(1500);
            const int end = pending.lastIndexOf('\n');
            if (end < 0)
                return;
            const QByteArray whole = pending.left(end + 1);
            pending.remove(0, end + 1);
            if (measuring)
                traceLines(whole, &run.lines);
            if (!shown && whole.contains("first frame shown")) {
                shown = true;
                loop->quit();
            }
        });
        QObject::connect(&p, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), loop, &QEventLoop::quit);
        p.start(program, args);
        return p.waitForStarted(30000);
    }
    void sample()
    {
        const QMap<QString, double> now = threadCpu(p.processId());
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            last.insert(it.key(), it.value());
    }
    bool fail(const char *why)
    {
        run.ok = false;
        run.failure = QStringLiteral("%1 (exit status %2, code %3); its last output:\n%4")
                          .arg(QLatin1String(why))
                          .arg(p.state() == QProcess::Running ? QStringLiteral("running") : QString::number(p.exitStatus()))
                          .arg(p.exitCode())
                          .arg(QString::fromUtf8(tail));
        return false;
    }
    void stop()
    {
        if (p.state() == QProcess::NotRunning)
            return;
        p.terminate();
        if (!p.waitForFinished(10000))
            p.kill();
        p.waitForFinished(5000);
    }
};

// Both cabinets of a round side by side, so a change of the machine's load
// falls on both alike: start (in the order given), both first frames, 10 s to
// settle, then the same window for both. A thread's CPU counts from the
// window's start (or its birth) to its last sample (taken every 100 ms), so
// threads that end inside the window count too.
bool runPair(const QString &program, const QStringList args[2], bool tracedFirst, int seconds, Run out[2])
{
    Cabinet cab[2];
    QEventLoop loop;
    for (int k = 0; k < 2; ++k) {
        const int i = tracedFirst ? 1 - k : k;
        if (!cab[i].start(program, args[i], &loop)) {
            out[i].failure = QStringLiteral("could not start: %1").arg(cab[i].p.errorString());
            return false;
        }
    }
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(120000);
    const auto running = [&] { return cab[0].p.state() == QProcess::Running && cab[1].p.state() == QProcess::Running; };
    while (!(cab[0].shown && cab[1].shown) && running() && limit.isActive())
        loop.exec();
    bool ok = true;
    for (Cabinet &c : cab)
        if (!c.shown || c.p.state() != QProcess::Running)
            ok = c.fail(c.shown ? "ended after its first frame" : "no first frame within 120 s") && ok;
    if (ok) {
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        QCoreApplication::processEvents(); // the lines written before the window are not counted
        for (Cabinet &c : cab) {
            c.first = threadCpu(c.p.processId());
            c.last = c.first;
            c.measuring = true;
        }
        QElapsedTimer wall;
        wall.start();
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            for (Cabinet &c : cab)
                c.sample();
        });
        tick.start(100);
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        tick.stop();
        for (Cabinet &c : cab)
            c.sample();
        const double elapsed = double(wall.elapsed()) / 1000.0;
        QCoreApplication::processEvents();
        for (Cabinet &c : cab) {
            c.measuring = false;
            double cpu = 0;
            for (auto it = c.last.cbegin(); it != c.last.cend(); ++it) {
                const double used = it.value() - c.first.value(it.key(), 0.0);
                cpu += used;
                QFile comm(QStringLiteral("/proc/%1/task/%2/comm").arg(c.p.processId()).arg(it.key()));
                const QString name = comm.open(QIODevice::ReadOnly) ? QString::fromLatin1(comm.readAll().trimmed())
                                                                    : QStringLiteral("(ended)");
                c.run.byThread[name] += used / elapsed;
            }
            c.run.share = cpu / elapsed;
            c.run.ok = c.p.state() == QProcess::Running;
            if (!c.run.ok)
                ok = c.fail("ended inside the measured window") && ok;
        }
    }
    for (int i = 0; i < 2; ++i) {
        cab[i].stop();
        out[i] = cab[i].run;
    }
    return ok;
}

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    const int n = v.size();
    return n == 0 ? 0 : (n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

void meanSd(const QVector<double> &v, double *mean, double *sd)
{
    double s = 0, q = 0;
    for (double x : v)
        s += x;
    *mean = v.isEmpty() ? 0 : s / v.size();
    for (double x : v)
        q += (x - *mean) * (x - *mean);
    *sd = v.size() > 1 ? std::sqrt(q / (v.size() - 1)) : 0;
}

QString loadNow()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().trimmed()) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // the tracer's widgets need a platform
    QApplication app(argc, argv);
    const int devNull = ::open("/dev/null", O_WRONLY);
    KrtLog::setOutputFd(devNull);
    KrtLog::install();
    // Each figure the least of three, measured in turn: the machine's load only adds.
    double plain = 1, traced = 1, tracedPipe = 1;
    // The same lines into a pipe that a thread drains, as the program's
    // output goes to its parent.
    int pipeFds[2];
    const bool piped = ::pipe(pipeFds) == 0;
    std::thread drain;
    if (piped)
        drain = std::thread([fd = pipeFds[0]] {
            char buf[65536];
            while (::read(fd, buf, sizeof buf) > 0) {
            }
        });
    for (int i = 0; i < 3; ++i) {
        plain = std::min(plain, stepCost(false));
        traced = std::min(traced, stepCost(true));
        if (piped) {
            KrtLog::setOutputFd(pipeFds[1]);
            tracedPipe = std::min(tracedPipe, stepCost(true));
            KrtLog::setOutputFd(devNull);
        }
    }
    if (piped) {
        ::close(pipeFds[1]);
        drain.join();
        ::close(pipeFds[0]);
    } else {
        tracedPipe = traced;
    }
    qInstallMessageHandler(nullptr);
    StateTracer::setLineWriter(nullptr);
    ::close(devNull);
    const double perLine = (traced - plain) / 3;
    const double perLinePipe = (tracedPipe - plain) / 3;
    std::printf("machine step (exit, trigger, entry): %.2f us; traced %.2f us (%.2f us per trace line) to /dev/null, "
                "%.2f us (%.2f us per line) to a pipe\n",
                plain * 1e6, traced * 1e6, perLine * 1e6, tracedPipe * 1e6, perLinePipe * 1e6);
    const int seconds = app.arguments().value(1, "20").toInt();
    const int rounds = app.arguments().value(2, "12").toInt();
    const QString program = app.arguments().value(3, QStringLiteral(KRTLFB_PATH));
    QStringList names{"cbm", "mbm"};
    for (int bin = 0; bin < 8; ++bin)
        names << QStringLiteral("tbsc%1").arg(bin);
    const QString trace = QStringLiteral("-trace(%1)").arg(names.join(','));

    if (seconds <= 0)
        return 0;
    std::printf("%s: %d rounds of %d s; each round runs an untraced and a traced cabinet side by side over the "
                "same window (who starts first alternates). Figure: CPU of the whole process, all its threads "
                "(run time in /proc/<pid>/task/*/schedstat), per wall second; each writes its lines to its standard "
                "output, a pipe this bench reads. Load at start %s\n",
                qPrintable(program), rounds, seconds, qPrintable(loadNow()));
    QVector<double> share[2], added;
    QMap<QString, qint64> lines;
    QStringList args[2];
    args[0] = QStringList{"-simulation", "-singledisplay"};
    const bool same = app.arguments().value(4) == QLatin1String("same");
    args[1] = same ? args[0] : args[0] + QStringList{trace};
    if (same)
        std::printf("both cabinets untraced: the figures below show the pairing's own spread\n");
    for (int round = 0; round < rounds; ++round) {
        const bool tracedFirst = round % 2;
        Run r[2];
        bool ok = runPair(program, args, tracedFirst, seconds, r);
        for (int again = 0; !ok && again < 2; ++again) {
            std::printf("round %d: no figure, run again: %s\n", round + 1,
                        qPrintable(r[0].failure.isEmpty() ? r[1].failure : r[0].failure));
            ok = runPair(program, args, tracedFirst, seconds, r);
        }
        if (!ok) {
            std::printf("no figure: %s\n", qPrintable(r[0].failure.isEmpty() ? r[1].failure : r[0].failure));
            return 1;
        }
        QString said[2];
        for (int t = 0; t < 2; ++t) {
            qint64 n = 0;
            for (auto it = r[t].lines.cbegin(); it != r[t].lines.cend(); ++it) {
                n += it.value();
                if (t)
                    lines[it.key()] += it.value();
            }
            share[t] << r[t].share;
            QStringList threads;
            for (auto it = r[t].byThread.cbegin(); it != r[t].byThread.cend(); ++it)
                if (it.value() >= 0.0001)
                    threads << QStringLiteral("%1 %2").arg(it.key()).arg(100 * it.value(), 0, 'f', 3);
            said[t] = QStringLiteral("%1 %2 % (%3 trace lines; %4)")
                          .arg(QLatin1String(t ? "traced" : "untraced"))
                          .arg(100 * r[t].share, 0, 'f', 3)
                          .arg(n)
                          .arg(threads.join(", "));
        }
        added << (r[1].share - r[0].share) / r[0].share;
        std::printf("round %d (%s first): %s; %s; tracing adds %.1f %%; load %s\n", round + 1,
                    tracedFirst ? "traced" : "untraced", qPrintable(said[0]), qPrintable(said[1]), 100 * added.last(),
                    qPrintable(loadNow()));
        std::fflush(stdout);
    }
    qint64 all = 0;
    QStringList perMachine;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        all += it.value();
        perMachine << QStringLiteral("%1 %2").arg(it.key()).arg(double(it.value()) / (double(rounds) * seconds), 0, 'f', 1);
    }
    const double perSecond = double(all) / (double(rounds) * seconds);
    std::printf("%s: %.1f trace lines per second (%s)\n", qPrintable(trace), perSecond, qPrintable(perMachine.join(", ")));
    double m[2], sd[2], addedMean, addedSd;
    for (int t = 0; t < 2; ++t)
        meanSd(share[t], &m[t], &sd[t]);
    meanSd(added, &addedMean, &addedSd);
    std::printf("untraced: median %.3f %%, mean %.3f %% +- %.3f (sd), range %.3f .. %.3f %% of a core\n",
                100 * median(share[0]), 100 * m[0], 100 * sd[0],
                100 * *std::min_element(share[0].cbegin(), share[0].cend()),
                100 * *std::max_element(share[0].cbegin(), share[0].cend()));
    std::printf("traced:   median %.3f %%, mean %.3f %% +- %.3f (sd), range %.3f .. %.3f %% of a core\n",
                100 * median(share[1]), 100 * m[1], 100 * sd[1],
                100 * *std::min_element(share[1].cbegin(), share[1].cend()),
                100 * *std::max_element(share[1].cbegin(), share[1].cend()));
    std::printf("their in-process cost: %.4f %% of a core, %.1f %% of the untraced cabinet (%.4f %% through a pipe)\n",
                100 * perSecond * perLine, 100 * perSecond * perLine / m[0], 100 * perSecond * perLinePipe);
    const double halfWidth = added.size() > 1 ? 2 * addedSd / std::sqrt(double(added.size())) : 0;
    std::printf("tracing adds (paired by round): median %.1f %%, mean %.1f %% +- %.1f %% (2 standard errors), "
                "range %.1f .. %.1f %%; ratio of medians %.1f %% (goal under 5 %%)\n",
                100 * median(added), 100 * addedMean, 100 * halfWidth,
                100 * *std::min_element(added.cbegin(), added.cend()),
                100 * *std::max_element(added.cbegin(), added.cend()),
                100 * (median(share[1]) - median(share[0])) / median(share[0]));
    if (added.size() > 1 && !same)
        std::printf("%s: the mean plus 2 standard errors is %.1f %%\n",
                    addedMean + halfWidth < 0.05 ? "goal shown" : "goal not shown", 100 * (addedMean + halfWidth));
    std::printf("load at end %s\n", qPrintable(loadNow()));
    return 0;
}

#include "bench_tracer.moc"
