// Runs holding cycles on the log as fast as it can until it is killed: the
// open entry of a start, then the stop (its removal and the complete entry,
// one write). Prints a line once each step is on the storage.
#include "filelogworker.h"

#include <cstdio>

int main()
{
    FileLogWorker w;
    for (int n = 0;; ++n) {
        HaccpData d{QStringLiteral("Patty, \"grilled\""), QStringLiteral("2024/03/01"), QStringLiteral("10:00:00"),
                    QStringLiteral("----"), false, n % 20};
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(d));
        w.flushNow();
        std::printf("start %d\n", n);
        std::fflush(stdout);
        d.HoldDurationStr = QStringLiteral("00:30:00");
        w.doRemoveHaccpDataLog(FileLogWorker::entryBlock(d));
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(d));
        w.flushNow();
        std::printf("stop %d\n", n);
        std::fflush(stdout);
    }
}
