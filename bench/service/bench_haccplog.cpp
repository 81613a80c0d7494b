// Holding log figures with a year of entries: bytes written per holding
// cycle over a day of cycles (amortised with the whole-file rewrites the
// journal leads to), time per start and stop, load, export and purge times.
// bench_haccplog [entries] [cycles]  (writes below a temporary data root, or
// below KRT_ROOT when it is set, to measure on another file system)
#include "filelogworker.h"
#include "krtpaths.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const int PerDay = 400;
// Starting just after a leap day makes 365 days a full year: 2024/03/01 plus 365 days is
// 2025/03/01.
const QDate FirstDay(2024, 3, 1);

struct Cycle
{
    double startMs = 0, stopMs = 0;
};

// Times one hold through `w`, which must already have loaded the log. Each half ends in
// flushNow(), so the time includes the write and not just the queued change.
Cycle cycle(FileLogWorker &w, int n, const QString &day)
{
    QElapsedTimer t;
    Cycle c;
    HaccpData d{QStringLiteral("Crispy Chicken"), day, QStringLiteral("10:00:00"), QStringLiteral("----"), false,
                n % 20};
    t.start();
    w.doAddHaccpDataLog(FileLogWorker::entryBlock(d));
    w.flushNow();
    c.startMs = t.nsecsElapsed() / 1e6;
    d.HoldDurationStr = QStringLiteral("00:30:00");
    t.restart();
    // The stop replaces the open entry, whose duration is "----", by one with "00:30:00". A single
    // flush covers both calls, so stopMs is the cost of the pair.
    w.doRemoveHaccpDataLog(FileLogWorker::entryBlock(d));
    w.doAddHaccpDataLog(FileLogWorker::entryBlock(d));
    w.flushNow();
    c.stopMs = t.nsecsElapsed() / 1e6;
    return c;
}

double firstLoadMs()
{
    // A new worker for each call has nothing in memory, so the time covers reading the log and
    // whatever journal lies beside it at that moment.
    FileLogWorker w;
    QElapsedTimer t;
    t.start();
    w.retrieveAllHaccpData(FileLogWorker::loadBlock(4, 1, false)); // loads the file once
    return t.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int entries = argc > 1 ? atoi(argv[1]) : PerDay * 365;
    const int cycles = argc > 2 ? atoi(argv[2]) : PerDay;
    QTemporaryDir tmp;
    // A root that is already set is kept. Otherwise the temporary folder serves, and it lives
    // until main returns, after the workers.
    if (KrtPaths::root().isEmpty())
        KrtPaths::setRoot(tmp.path());
    QDir().mkpath(QFileInfo(FileLogWorker::logPath()).absolutePath());
    // A kept root may still hold the journal of an earlier run, which would be loaded on top of
    // the log generated below.
    QFile::remove(FileLogWorker::journalPath());
    // With the default 146000 entries this is day 365, 2025/03/01, while the last entry, 145999,
    // falls on day 364. The cycles therefore fill a new day.
    const QDate today = FirstDay.addDays(entries / PerDay);
    {
        // A year of finished holds, a day's worth each day, newest first as the log holds them.
        QByteArray f = "{\"desc\":\"HACCP Data Log\",\"haccpInfo\":[";
        for (int i = entries - 1; i >= 0; --i) {
            f += "{\"b\":" + QByteArray::number(i % 20) + ",\"d\":\""
                 + FirstDay.addDays(i / PerDay).toString(QStringLiteral("yyyy/MM/dd")).toLatin1()
                 + "\",\"e\":false,\"h\":\"00:30:00\",\"p\":\"Crispy Chicken\",\"t\":\"10:00:00\"}";
            // The index runs down to 0, so the last object written gets no comma and the array
            // stays valid JSON.
            if (i)
                f += ',';
        }
        f += "]}";
        // Closed at the end of this block, so the data has left its buffer before the first load
        // reads the file.
        QFile out(FileLogWorker::logPath());
        if (!out.open(QIODevice::WriteOnly) || out.write(f) != f.size())
            return 1;
        std::printf("log of %d entries: %.1f MB\n", entries, f.size() / 1e6);
    }
    std::printf("first load (parse) and 250 rows for the screen: %.0f ms\n", firstLoadMs());

    FileLogWorker w;
    // Loads the log ahead of the first snapshot, so neither the parse nor anything it writes
    // counts towards the cycles.
    w.retrieveAllHaccpData(FileLogWorker::loadBlock(4, 1, false));
    const QString day = today.toString(QStringLiteral("yyyy/MM/dd"));
    const FileLogWorker::Stats s0 = w.stats();
    double startMs = 0, stopMs = 0, worstStartMs = 0, worstStopMs = 0;
    for (int c = 0; c < cycles; ++c) {
        const Cycle t = cycle(w, c, day);
        startMs += t.startMs;
        stopMs += t.stopMs;
        worstStartMs = qMax(worstStartMs, t.startMs);
        worstStopMs = qMax(worstStopMs, t.stopMs);
    }
    // The day's purge drops the oldest day.
    QElapsedTimer t;
    t.start();
    // For 2025/03/01 the cut-off is 2024/03/02, which leaves only the entries of 2024/03/01 to
    // drop.
    w.doRemoveOldHaccpDataLogs(
        FileLogWorker::cutOffBlock(today.addYears(-1).addDays(1).toString(QStringLiteral("yyyy/MM/dd"))));
    w.flushNow();
    const double purgeMs = t.nsecsElapsed() / 1e6;
    // Taken after the purge, so the differences from s0 include its write as well as those of the
    // cycles.
    const FileLogWorker::Stats s1 = w.stats();
    const qint64 fileBytes = QFileInfo(FileLogWorker::logPath()).size();
    const double journalPerCycle = double(w.journalBytes()) / cycles;
    std::printf("%d holding cycles (start, then stop = removal + complete entry) and the day's purge:\n", cycles);
    std::printf("  whole-file writes: %d, journal appends: %d\n", s1.fileWrites - s0.fileWrites,
                s1.journalWrites - s0.journalWrites);
    std::printf("  bytes written per cycle, measured: %.0f B\n", double(s1.bytes - s0.bytes) / cycles);
    // Cycles needed to fill the journal once. With a limit of 1000000 B and 500 B per cycle it is
    // 2000 cycles, or 5 days of 400; a 10 MB file then adds 5000 B to each cycle, 5500 B in all.
    const double cyclesPerFold = w.journalLimit() / journalPerCycle;
    std::printf("  journal limit %.2f MB: a whole-file rewrite (%.1f MB) at the purge every %.0f cycles (%.1f days of %d)\n",
                w.journalLimit() / 1e6, fileBytes / 1e6, cyclesPerFold, cyclesPerFold / PerDay, PerDay);
    std::printf("  bytes written per cycle, amortised with the rewrites: %.0f B (goal: at most 4096)\n",
                journalPerCycle + fileBytes / cyclesPerFold);
    std::printf("  start (journal append + fsync): %.2f ms each, worst %.2f ms\n", startMs / cycles, worstStartMs);
    std::printf("  stop (journal append + fsync): %.2f ms each, worst %.2f ms\n", stopMs / cycles, worstStopMs);
    std::printf("  day's purge (journal append + fsync): %.1f ms\n", purgeMs);
    // Three stands for the start entry, the removal and the complete entry, each costing a full
    // write if there were no journal.
    std::printf("  (three whole-file rewrites per cycle would write %.1f MB)\n", 3.0 * fileBytes / 1e6);
    std::printf("first load with the day's journal: %.0f ms\n", firstLoadMs());

    // The purge after the journal passed its limit folds it into the file;
    // without purges a stop past twice the limit does.
    FileLogWorker::setJournalLimit(1);
    // The limit of 1 byte puts the journal of the cycles past it. The cut-off is the same as
    // before, so no further day is dropped and the time is mainly that of the rewrite.
    t.restart();
    w.doRemoveOldHaccpDataLogs(
        FileLogWorker::cutOffBlock(today.addYears(-1).addDays(1).toString(QStringLiteral("yyyy/MM/dd"))));
    w.flushNow();
    std::printf("purge that rewrites the whole file (write + fsync + rename): %.1f ms\n", t.nsecsElapsed() / 1e6);
    // Runs with the limit still at 1, so a few bytes of journal are already past twice the limit.
    // Only the stop time is reported.
    const Cycle fold = cycle(w, cycles, day);
    // Must come before journalLimit() is read below: with 1 still in force the loop there would
    // build nothing, as 0 < 1 - 512 is false.
    FileLogWorker::setJournalLimit(0);
    std::printf("stop past twice the limit, without purges (whole-file rewrite): %.1f ms\n", fold.stopMs);

    // A journal just below its limit, as the writer leaves it, for the slowest first load.
    {
        const qint64 limit = w.journalLimit();
        QByteArray j;
        // Each pass writes numbers 2s and 2s + 1, so they rise without a repeat: after 800 journal
        // writes the first two are 2001600 and 2001601. A pass adds about 230 bytes, so stopping
        // 512 short of the limit keeps the journal below it.
        for (qint64 s = w.stats().journalWrites + 1000000; j.size() < limit - 512; ++s) {
            const QByteArray e = "{\"b\":" + QByteArray::number(s % 20) + ",\"d\":\"" + day.toLatin1()
                                 + "\",\"e\":false,\"h\":\"";
            j += "{\"s\":" + QByteArray::number(2 * s) + ",\"o\":[{\"a\":" + e
                 + "----\",\"p\":\"Crispy Chicken\",\"t\":\"10:00:00\"}}]}\n";
            // A stop is one line with two operations, the removal first and then the complete
            // entry, matching the second half of cycle().
            j += "{\"s\":" + QByteArray::number(2 * s + 1) + ",\"o\":[{\"r\":" + QByteArray::number(s % 20)
                 + "},{\"a\":" + e + "00:30:00\",\"p\":\"Crispy Chicken\",\"t\":\"10:00:00\"}}]}\n";
        }
        // Replaces any journal on disk. `w` is not reloaded; the new workers below are the ones
        // that read this file.
        QFile out(FileLogWorker::journalPath());
        if (!out.open(QIODevice::WriteOnly) || out.write(j) != j.size())
            return 1;
        std::printf("first load with a journal at its limit (%.2f MB): %.0f ms\n", j.size() / 1e6, firstLoadMs());
        // The start-up: the same load, then the journal folded into the file.
        FileLogWorker start;
        QElapsedTimer s;
        s.start();
        start.doOpenHaccpLog();
        start.flushNow();
        std::printf("start-up with that journal: load and fold (one rewrite of %.1f MB, fsync, rename): %.0f ms\n",
                    QFileInfo(FileLogWorker::logPath()).size() / 1e6, s.nsecsElapsed() / 1e6);
        // Starts after the fold above, so the printed rewrite count shows whether a start without
        // a journal writes the log at all.
        FileLogWorker again;
        s.restart();
        again.doOpenHaccpLog();
        again.flushNow();
        std::printf("start-up with no journal (load only): %.0f ms, %d rewrites\n", s.nsecsElapsed() / 1e6,
                    again.stats().fileWrites);
        // Leaves no generated records behind for the export and the last purge, which go on with
        // `w`.
        QFile::remove(FileLogWorker::journalPath());
    }

    QDir().mkpath(KrtPaths::path(QStringLiteral("/media/sda1")));
    t.restart();
    w.doHaccpFileExport(FileLogWorker::exportBlock(QStringLiteral("BENCH"), 4, 1));
    std::printf("CSV export of %d entries: %.0f ms\n", w.entryCount(), t.nsecsElapsed() / 1e6);
    t.restart();
    // The day after today lies beyond every date in the log, including those of the cycles, so
    // nothing is kept.
    w.doRemoveOldHaccpDataLogs(FileLogWorker::cutOffBlock(today.addDays(1).toString(QStringLiteral("yyyy/MM/dd"))));
    w.flushNow();
    std::printf("purge of all %d entries: %.0f ms\n", entries, t.nsecsElapsed() / 1e6);
    return 0;
}
