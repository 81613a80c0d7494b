// What tracing costs: the simulated cabinet with every tray holding (counting
// down) and the Modbus master polling the simulated boards, run alternately
// without and with "-trace" of the CAN manager, the Modbus master and every
// tray; CPU share of the process over the same wall time, several rounds.
// First, in this process: CPU per traced event of a two-state machine whose
// lines go through the program's log handler to /dev/null.
// Usage: bench_tracer [seconds per run, 0: in-process figure only] [rounds]
#include "cabinetrun.h"
#include "krtlog.h"
#include "qz7statemachine.h"
#include "statetracer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPair>
#include <QVector>
#include <QTemporaryDir>
#include <cstdio>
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
    const double c0 = cpuNow();
    const int entriesBefore = m.entries;
    for (int i = 0; i < steps; ++i) {
        emit m.hit();
        QCoreApplication::processEvents();
    }
    const double cost = (cpuNow() - c0) / steps;
    if (m.entries - entriesBefore != steps || m.exits != steps)
        fprintf(stderr, "machine took %d of %d steps: figure not valid\n", m.entries - entriesBefore, steps);
    return cost;
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // the tracer's widgets need a platform
    QApplication app(argc, argv);
    const int devNull = ::open("/dev/null", O_WRONLY);
    KrtLog::setOutputFd(devNull);
    KrtLog::install();
    const double plain = stepCost(false), traced = stepCost(true);
    qInstallMessageHandler(nullptr);
    ::close(devNull);
    const double perLine = (traced - plain) / 3;
    std::printf("machine step (exit, trigger, entry): %.1f us, traced %.1f us: %.1f us per trace line\n", plain * 1e6,
                traced * 1e6, perLine * 1e6);
    const int seconds = app.arguments().value(1, "20").toInt();
    const int rounds = app.arguments().value(2, "3").toInt();
    QStringList names{"cbm", "mbm"};
    for (int bin = 0; bin < 8; ++bin)
        names << QStringLiteral("tbsc%1").arg(bin);
    const QString trace = QStringLiteral("-trace(%1)").arg(names.join(','));

    if (seconds <= 0)
        return 0;
    double share[2] = {0, 0};
    qint64 lines = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int traced = 0; traced < 2; ++traced) {
            QTemporaryDir dir;
            if (!CabinetRun::seed(dir.path(), true)) {
                std::printf("cannot prepare a run folder\n");
                return 1;
            }
            QStringList args{"-simulation", "-singledisplay"};
            if (traced)
                args << trace;
            double cpu = 0;
            qint64 rss = 0;
            QElapsedTimer sinceStart;
            sinceStart.start();
            QVector<QPair<qint64, qint64>> arrivals; // ms since start, trace lines
            auto count = [&](const QByteArray &chunk) {
                arrivals.append({sinceStart.elapsed(), chunk.count(" - Entered   : ") + chunk.count(" - Triggered : ")
                                                           + chunk.count(" - Exited    : ")});
            };
            if (!CabinetRun::steadyState(QStringLiteral(KRTLFB_PATH), args,
                                         CabinetRun::environment(dir.path(), dir.path() + "/home"), seconds, &cpu,
                                         &rss, count)) {
                std::printf("krtlfb did not reach its first frame\n");
                return 1;
            }
            // The measured window is the last `seconds` before the program was told to stop.
            const qint64 windowStart = sinceStart.elapsed() - seconds * 1000;
            for (const auto &a : qAsConst(arrivals))
                if (a.first >= windowStart)
                    lines += a.second;
            share[traced] += cpu / rounds;
            std::printf("round %d %s: %.2f %% of a core\n", round + 1, traced ? "traced  " : "untraced", 100 * cpu);
            std::fflush(stdout);
        }
    }
    const double perSecond = double(lines) / (double(rounds) * seconds); // only the traced runs write them
    std::printf("%s: %.1f trace lines per second\n", qPrintable(trace), perSecond);
    std::printf("their in-process cost: %.3f %% of a core, %.1f %% of the untraced cabinet\n",
                100 * perSecond * perLine, 100 * perSecond * perLine / share[0]);
    std::printf("CPU untraced %.2f %%, traced %.2f %% of a core: tracing adds %.1f %% (goal under 5 %%)\n",
                100 * share[0], 100 * share[1], 100 * (share[1] - share[0]) / share[0]);
    return 0;
}

#include "bench_tracer.moc"
