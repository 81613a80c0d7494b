#pragma once
#include "haccpdatamodel.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

// The holding log's file work, on "HaccpWorkerThread": "haccpLog.json" in
// "haccpLogs" under the data root, loaded once and kept in memory.
// Every change (an added entry, the removal of an open entry, a purge) is an
// operation of the append-only, synced "haccpLog.journal" beside it; the
// requests queued together (the removal and complete entry of a stop) share
// one journal line, so a cut never parts them. The whole file is rewritten
// through the power-safe writer only at the day's purge once the journal has
// passed a quarter of the file (a few hundred KB at least), or at a change
// past twice that, so a cycle writes its records and a small share of one
// rewrite. "seq" in the file says which journal lines it already holds.
// At start-up the journal is folded in once, so "haccpLog.json" alone holds
// every record after each restart (for a copy of it, or an earlier release).
class FileLogWorker : public QObject
{
    Q_OBJECT
public:
    explicit FileLogWorker(QObject *parent = nullptr);
    ~FileLogWorker() override;

    static QString logPath();
    static QString journalPath();

    // Parameter blocks of the requests (data stream, big-endian).
    static QByteArray entryBlock(const HaccpData &d);
    static QByteArray cutOffBlock(const QString &cutOff);
    static QByteArray loadBlock(int traysPerZone, int zonesPerRow, bool retrieveAll);
    // localStamp: the cabinet's local time for the file name; empty: this process's clock.
    // The shelf numbering (rows, first number, 1 = downwards) is the screen's, so a
    // cycle has one shelf number on the bins, the screen and the file.
    static QByteArray exportBlock(const QString &serialNumber, int traysPerZone, int zonesPerRow,
                                  const QString &localStamp = QString(), int numberOfRows = 0,
                                  int startingShelfNumber = 0, int shelfNumberingOrder = 0);
    static int shelfNumber(int bin, int traysPerZone, int zonesPerRow, int numberOfRows, int startingShelfNumber,
                           int shelfNumberingOrder);
    static bool decodeEntry(const QByteArray &block, HaccpData *d);

    // Screen and CSV forms of the logged texts.
    static QString screenDate(const QString &d);     // "yyyy/MM/dd" -> "MM/dd"
    static QString screenTime(const QString &t);     // "HH:mm:ss" -> "HH:mm"
    static QString screenDuration(const QString &h); // "HHH:mm:ss" -> "HHH:mm", "----" stays
    static QByteArray csvField(const QString &text, bool neutralise);
    static QByteArray csv(const QList<HaccpData> &newestFirst, int traysPerZone, int zonesPerRow,
                          int numberOfRows = 0, int startingShelfNumber = 0, int shelfNumberingOrder = 0);

    // Figures for the bench: whole-file writes, journal appends, bytes written.
    struct Stats
    {
        int fileWrites = 0;
        int journalWrites = 0;
        qint64 bytes = 0;
        qint64 lastWriteNs = 0;
    };
    Stats stats() const { return m_stats; }
    int entryCount() const { return int(m_entries.size()); }
    // The journal size beyond which the day's purge folds it into the file.
    qint64 journalLimit() const;
    qint64 journalBytes() const { return m_journalBytes; }
    // The entries as stored (the file and the journal's changes), newest first.
    static QJsonArray storedEntries();
    // A fixed limit in place of the one from the file's size (0: from the size).
    static void setJournalLimit(qint64 bytes);
    // What logStateChanged reports.
    enum LogState { Stored = 0, NotStored = 1, Unusable = 2 };
    // Runs the coalesced write now (tests and the bench call it directly).
    void flushNow();

public slots:
    void doAddHaccpDataLog(QByteArray block);
    void doRemoveHaccpDataLog(QByteArray block);
    void doRemoveOldHaccpDataLogs(QByteArray block);
    void retrieveAllHaccpData(QByteArray block);
    void doHaccpFileExport(QByteArray block);
    // Start-up, and a retry after a failure: loads the log and folds what
    // the journal or a failed write left into the file.
    void doOpenHaccpLog();

signals:
    void addHaccpDone(QString result);
    void removeHaccpDone(QString result);
    void removeOldDataDone(QString result);
    // A load: the start (the model empties), the rows newest first in chunks,
    // then the end with the number of entries in the log.
    void retrieveHaccpDataStarted();
    void haccpDataRows(QList<HaccpData> rows);
    void retrievAllHaccpDataDone(QString result, int totalCount);
    void fileExportComplete(QString result);
    void openHaccpLogDone(QString result);
    // After every request that loads or writes: whether what the log holds is
    // on the storage (a LogState) and, when not, why.
    void logStateChanged(int state, QString why);

private:
    struct Entry
    {
        QByteArray json; // the entry as written, compact
        int bin = 0;
        int date = -1; // Julian day; -1 without "d", 0 when it does not parse
        bool open = false;
        bool complete = false; // has "d", "t" and "b"
    };
    enum Pending { Added, Removed, Purged, Opened };

    bool ensureLoaded();
    void moveAside(const QString &why);
    void loadJournal();
    void applyOps(const QJsonArray &ops);
    bool removeOpen(int bin);
    bool purgeBefore(int julianDay);
    static Entry fromJson(const QJsonObject &o);
    static Entry fromData(const HaccpData &d);
    static HaccpData toData(const Entry &e);
    QByteArray wholeFile() const;
    void schedule(Pending kind, const QByteArray &op);
    QList<HaccpData> newestFirst(int limit) const;
    void reportState(const QString &why);

    QVector<Entry> m_entries; // oldest first: the newest is appended
    QJsonObject m_otherKeys; // root keys besides "desc", "haccpInfo", "seq", kept as they are
    bool m_loaded = false;
    bool m_usable = true;  // false when a bad file could not be moved aside
    QString m_loadError;
    bool m_retryLoad = false; // the folder could not be made: tried again at the next request
    int m_replayed = 0;       // journal lines the file does not hold yet
    QString m_writeError;     // of the last failed write, logged once
    qint64 m_seq = 0;      // the last journal line the file holds
    qint64 m_nextSeq = 1;
    QByteArray m_journalOps; // operations not yet on storage, comma-separated
    bool m_rewrite = false; // a failed write: the next one is a whole-file write
    bool m_fileExists = false;
    bool m_flushPosted = false;
    qint64 m_journalBytes = 0;
    qint64 m_fileBytes = 0;
    QList<Pending> m_pending;
    Stats m_stats;
};
