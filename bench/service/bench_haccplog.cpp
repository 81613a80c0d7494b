// Holding log figures with a year of entries: writes and bytes per holding
// cycle, time per whole-file write, load and export times.
// bench_haccplog [entries] [cycles]  (writes below a temporary data root, or
// below KRT_ROOT when it is set, to measure on another file system)
#include "filelogworker.h"
#include "krtpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? atoi(argv[1]) : 146000;
    const int cycles = argc > 2 ? atoi(argv[2]) : 50;
    QTemporaryDir tmp;
    if (KrtPaths::root().isEmpty())
        KrtPaths::setRoot(tmp.path());
    QDir().mkpath(QFileInfo(FileLogWorker::logPath()).absolutePath());
    QFile::remove(FileLogWorker::journalPath());
    {
        // A year of finished holds, written as the log holds them.
        QByteArray f = "{\"desc\":\"HACCP Data Log\",\"haccpInfo\":[";
        for (int i = 0; i < entries; ++i) {
            if (i)
                f += ',';
            f += "{\"b\":" + QByteArray::number(i % 20) + ",\"d\":\"2024/03/01\",\"e\":false,\"h\":\"00:30:00\","
                 "\"p\":\"Crispy Chicken\",\"t\":\"10:00:00\"}";
        }
        f += "]}";
        QFile out(FileLogWorker::logPath());
        if (!out.open(QIODevice::WriteOnly) || out.write(f) != f.size())
            return 1;
        std::printf("log of %d entries: %.1f MB\n", entries, f.size() / 1e6);
    }
    FileLogWorker w;
    QElapsedTimer t;
    t.start();
    w.retrieveAllHaccpData(FileLogWorker::loadBlock(4, 1, false)); // loads the file once
    std::printf("first load (parse) and 250 rows for the screen: %.0f ms\n", t.nsecsElapsed() / 1e6);

    const FileLogWorker::Stats s0 = w.stats();
    double startMs = 0, stopMs = 0, worstStopMs = 0;
    for (int c = 0; c < cycles; ++c) {
        HaccpData d{QStringLiteral("Crispy Chicken"), QStringLiteral("2025/03/01"), QStringLiteral("10:00:00"),
                    QStringLiteral("----"), false, c % 20};
        t.restart();
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(d));
        w.flushNow();
        startMs += t.nsecsElapsed() / 1e6;
        d.HoldDurationStr = QStringLiteral("00:30:00");
        t.restart();
        w.doRemoveHaccpDataLog(FileLogWorker::entryBlock(d));
        w.doAddHaccpDataLog(FileLogWorker::entryBlock(d));
        w.flushNow();
        const double ms = t.nsecsElapsed() / 1e6;
        stopMs += ms;
        worstStopMs = qMax(worstStopMs, ms);
    }
    const FileLogWorker::Stats s1 = w.stats();
    std::printf("%d holding cycles (start, then stop = removal + complete entry):\n", cycles);
    std::printf("  whole-file writes per cycle: %.2f\n", double(s1.fileWrites - s0.fileWrites) / cycles);
    std::printf("  journal appends per cycle:   %.2f\n", double(s1.journalWrites - s0.journalWrites) / cycles);
    std::printf("  bytes written per cycle:     %.1f MB\n", double(s1.bytes - s0.bytes) / cycles / 1e6);
    std::printf("  start (journal append + fsync): %.2f ms each\n", startMs / cycles);
    std::printf("  stop (whole-file write + fsync): %.1f ms each, worst %.1f ms\n", stopMs / cycles, worstStopMs);
    std::printf("  (the Part's three rewrites per cycle would write %.1f MB)\n",
                3.0 * QFileInfo(FileLogWorker::logPath()).size() / 1e6);

    QDir().mkpath(KrtPaths::path(QStringLiteral("/media/sda1")));
    t.restart();
    w.doHaccpFileExport(FileLogWorker::exportBlock(QStringLiteral("BENCH"), 4, 1));
    std::printf("CSV export of %d entries: %.0f ms\n", w.entryCount(), t.nsecsElapsed() / 1e6);
    t.restart();
    w.doRemoveOldHaccpDataLogs(FileLogWorker::cutOffBlock(QStringLiteral("2024/03/02"))); // drops the year
    w.flushNow();
    std::printf("purge of %d entries: %.0f ms\n", entries, t.nsecsElapsed() / 1e6);
    return 0;
}
