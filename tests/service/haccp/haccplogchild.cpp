// Runs holding cycles on the log as fast as it can until it is killed: the
// open entry of a start, then the stop (its removal and the complete entry,
// one journal line). Prints a line once each step is on the storage.
// haccplogchild [journal limit in bytes]: a small limit folds the journal
// into the file often.
#include "filelogworker.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc > 1)
        FileLogWorker::setJournalLimit(std::atoll(argv[1]));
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
