#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <functional>

// The one way persistent files are written, so a power cut leaves the old or
// the new version, never an empty or mixed one.
namespace KrtSafeFile {
enum : int { DefaultMode = 0644, OwnerOnly = 0600 };
// In-process: temporary file beside the target, created new with `mode`
// before any byte is written, write, fsync, rename, fsync of the folder.
// Returns false (and the reason) on any failed step; the old file is then
// untouched. Blocks: call it on the file thread (KrtFileJobs), not the main one.
bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr, int mode = DefaultMode);
// Writes and fsyncs exactly `path` (used for the ".New" files).
bool writeSynced(const QString &path, const QByteArray &data, QString *error = nullptr, int mode = DefaultMode);
// Appends `line` to an append-only file and fsyncs it (the folder too when
// the file is new). A line cut by an earlier power loss is ended first, so a
// reader loses at most that torn line, never an earlier one.
bool appendSynced(const QString &path, const QByteArray &line, QString *error = nullptr, int mode = DefaultMode);
// Reads at most `maxSize` bytes; false when unreadable or larger.
bool readLimited(const QString &path, qint64 maxSize, QByteArray *data, QString *error = nullptr);
// fsync of a folder, so a rename or unlink in it is on the storage.
void syncDir(const QString &dir);
// Points the symbolic link `link` at `target`: a new link beside it
// (`link` + ".new") renamed over it, then the folder synced, so at every
// moment `link` names the old target or the new one.
bool switchSymlink(const QString &link, const QString &target, QString *error = nullptr);
// Copies `from` to `to` power-safely (copyChecked); with `removeSource` the
// source goes only once the copy is on the storage.
bool copySynced(const QString &from, const QString &to, qint64 maxSize, bool removeSource, QString *error = nullptr);
// Looks at the written, synced temporary file before it replaces the target;
// false (with the reason) keeps the old file.
using Check = std::function<bool(const QString &tmpPath, QString *why)>;
// writeAtomic that reads the temporary file back (it must hold `data`) and
// runs `check` on it before the rename.
bool writeChecked(const QString &path, const QByteArray &data, const Check &check, QString *error = nullptr,
                  int mode = DefaultMode);
// Copies the regular file `from` in pieces (memory stays small whatever the
// size) to a temporary file beside `to`, fsyncs it, compares its size with
// the source's, runs `check`, then renames it over `to`.
bool copyChecked(const QString &from, const QString &to, qint64 maxSize, int mode, const Check &check = {},
                 QString *error = nullptr);
} // namespace KrtSafeFile

struct KrtFileResult
{
    bool ok = false;
    QString error;
    QByteArray data;
};
Q_DECLARE_METATYPE(KrtFileResult)

// The program's file thread: blocking file work (writes with their fsyncs,
// reads and copies of the USB stick) runs there, one job after another in the
// order posted. The result comes back on the context's thread through a
// queued signal and is dropped when the context is gone first.
namespace KrtFileJobs {
using Work = std::function<KrtFileResult()>;
using Done = std::function<void(const KrtFileResult &)>;
void post(QObject *context, Work work, Done done = {});
// Jobs posted whose work has not yet ended (any thread may ask).
int inFlight();
} // namespace KrtFileJobs

// Saves of one file, one at a time, the newest data winning. Two ways:
// - ToolChain (menu, day-part and holding-state files): "<file>.New" written
//   and fsynced on the file thread, then "/bin/sync", "/bin/mv" over the old
//   file and "/bin/sync" again, each step's exit code checked;
// - InProcess (settings and counters): temporary file, fsync, rename and
//   folder fsync on the file thread, then "/bin/sync".
// A newer request for the same file replaces a queued one, so two saves never
// share a temporary file; a save asked from a Done callback or a saved slot
// is queued behind, never started twice.
class KrtFileSaver : public QObject
{
    Q_OBJECT
public:
    enum Mode { ToolChain, InProcess };
    using Done = std::function<void(bool ok, const QString &error)>;
    explicit KrtFileSaver(QObject *parent = nullptr);
    explicit KrtFileSaver(Mode mode, int fileMode = KrtSafeFile::DefaultMode, QObject *parent = nullptr);
    ~KrtFileSaver() override;

    void save(const QString &path, const QByteArray &data, Done done = {});
    bool isBusy(const QString &path) const;
    bool isIdle() const { return m_jobs.isEmpty(); }

    // The program is ending: every saver's owner is asked to start what it
    // still holds back (flushRequested), then the event loop runs until every
    // saver of the main thread is idle, or at most `maxWaitMs`. False when
    // something was still being written at the end of the wait.
    static bool finishAll(int maxWaitMs);

signals:
    void saved(const QString &path, bool ok, const QString &error);
    void idle();
    // Start now any save held back by a delay (see finishAll).
    void flushRequested();

private:
    struct Request
    {
        QByteArray data;
        QList<Done> callbacks;
    };
    struct Job
    {
        Request current;
        bool hasQueued = false;
        Request queued;
    };
    void startNext(const QString &path);
    void written(const QString &path, bool ok, const QString &error);
    void runStep(const QString &path, int step);
    void complete(const QString &path, bool ok, const QString &error);

    Mode m_mode = ToolChain;
    int m_fileMode = KrtSafeFile::DefaultMode;
    QHash<QString, Job> m_jobs;
};
