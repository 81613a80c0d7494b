#pragma once
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QQueue>
#include <QString>
#include <functional>

// The one way persistent files are written, so a power cut leaves the old or
// the new version, never an empty or mixed one.
namespace KrtSafeFile {
// In-process: temporary file beside the target, write, fsync, rename, fsync of
// the folder. Returns false (and the reason) on any failed step; the old file
// is then untouched.
bool writeAtomic(const QString &path, const QByteArray &data, QString *error = nullptr);
// Writes and fsyncs exactly `path` (used for the ".New" files).
bool writeSynced(const QString &path, const QByteArray &data, QString *error = nullptr);
} // namespace KrtSafeFile

// The save chain of the menu, day-part and holding-state files: write
// "<file>.New" (fsynced, off the main thread), then "/bin/sync", "/bin/mv"
// over the old file and "/bin/sync" again, each step's exit code checked.
// One save per file in flight; a newer request for the same file replaces a
// queued one (the newest data wins), so two saves never share a ".New" file.
class KrtFileSaver : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(bool ok, const QString &error)>;
    explicit KrtFileSaver(QObject *parent = nullptr);
    ~KrtFileSaver() override;

    void save(const QString &path, const QByteArray &data, Done done = {});
    bool isBusy(const QString &path) const;
    bool isIdle() const { return m_jobs.isEmpty(); }

signals:
    void saved(const QString &path, bool ok, const QString &error);
    void idle();

private:
    struct Request
    {
        QByteArray data;
        QList<Done> callbacks;
    };
    struct Job
    {
        bool running = false;
        Request current;
        bool hasQueued = false;
        Request queued;
    };
    void startNext(const QString &path);
    void written(const QString &path, bool ok, const QString &error);
    void runStep(const QString &path, int step);
    void complete(const QString &path, bool ok, const QString &error);

    QHash<QString, Job> m_jobs;
};
