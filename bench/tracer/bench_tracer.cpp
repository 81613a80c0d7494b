// What tracing costs: the simulated cabinet with every tray holding (counting
// down) and the Modbus master polling the simulated boards, run alternately
// without and with "-trace" of the CAN manager, the Modbus master and every
// tray; CPU share of the process over the same wall time, several rounds.
// Usage: bench_tracer [seconds per run] [rounds]
#include "cabinetrun.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = app.arguments().value(1, "20").toInt();
    const int rounds = app.arguments().value(2, "3").toInt();
    QStringList names{"cbm", "mbm"};
    for (int bin = 0; bin < 8; ++bin)
        names << QStringLiteral("tbsc%1").arg(bin);
    const QString trace = QStringLiteral("-trace(%1)").arg(names.join(','));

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
            auto count = [&lines](const QByteArray &chunk) {
                lines += chunk.count(" - Entered   : ") + chunk.count(" - Triggered : ") + chunk.count(" - Exited    : ");
            };
            if (!CabinetRun::steadyState(QStringLiteral(KRTLFB_PATH), args,
                                         CabinetRun::environment(dir.path(), dir.path() + "/home"), seconds, &cpu,
                                         &rss, count)) {
                std::printf("krtlfb did not reach its first frame\n");
                return 1;
            }
            share[traced] += cpu / rounds;
            std::printf("round %d %s: %.2f %% of a core\n", round + 1, traced ? "traced  " : "untraced", 100 * cpu);
            std::fflush(stdout);
        }
    }
    std::printf("%s: %lld trace lines in %d runs\n", qPrintable(trace), lines, rounds);
    std::printf("CPU untraced %.2f %%, traced %.2f %% of a core: tracing adds %.1f %% (goal under 5 %%)\n",
                100 * share[0], 100 * share[1], 100 * (share[1] - share[0]) / share[0]);
    return 0;
}
