// Error log figures: cost of one raise (line + fsync) and of a full re-read.
// bench_errorlog [raises]  (writes below a temporary data root)
#include "krterrorcontroller.h"
#include "krtpaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int raises = argc > 1 ? atoi(argv[1]) : 2000;
    QTemporaryDir root;
    KrtPaths::setRoot(root.path());
    KrtErrorController w;
    w.prepareSm();
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < raises; ++i)
        w.errorCodesDataProcess(2, i % 4, i % 20, 0);
    const double raiseMs = double(t.nsecsElapsed()) / 1e6 / raises;
    w.clearErrorLogList();
    t.restart();
    w.retrieveAllErrorLogs();
    const double readMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("raise: %.3f ms each (%d raises)\nre-read of %lld lines: %.1f ms\n", raiseMs, raises,
                static_cast<long long>(w.errorsLogList().size()), readMs);
    return 0;
}
