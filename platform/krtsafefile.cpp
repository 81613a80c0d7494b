#include "krtsafefile.h"
#include "krttools.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool setErr(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return false;
}

QString sysErr(int e) { return QString::fromLocal8Bit(strerror(e)); }

bool writeAllFd(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qint64 left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Writes, fsyncs and closes an open descriptor.
bool finishFd(int fd, const QString &path, const QByteArray &data, QString *error)
{
    if (!writeAllFd(fd, data)) {
        const int e = errno;
        ::close(fd);
        return setErr(error, QStringLiteral("cannot write %1: %2").arg(path, sysErr(e)));
    }
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return setErr(error, QStringLiteral("cannot sync %1: %2").arg(path, sysErr(e)));
    }
    if (::close(fd) != 0)
        return setErr(error, QStringLiteral("cannot close %1").arg(path));
    return true;
}

// ---- the file thread ----

class FileJob : public QObject
{
    Q_OBJECT
public:
    explicit FileJob(KrtFileJobs::Work w) : work(std::move(w)) {}
    KrtFileJobs::Work work;
signals:
    void done(const KrtFileResult &result);
};

QThread *g_fileThread = nullptr;
std::atomic<int> g_inFlight {0};

void stopFileThread()
{
    if (!g_fileThread)
        return;
    // Queued behind every job still waiting, so those writes finish first.
    QThread *t = g_fileThread;
    g_fileThread = nullptr;
    QObject *stopper = new QObject;
    stopper->moveToThread(t);
    QMetaObject::invokeMethod(stopper, [stopper, t]() {
        delete stopper;
        t->quit();
    }, Qt::QueuedConnection);
    // A stick that hangs must not keep the program from ending.
    if (t->wait(QDeadlineTimer(30000)))
        delete t;
    else
        qWarning() << "file thread still busy at the end; left to the exit";
}

QThread *fileThread()
{
    if (!g_fileThread) {
        qRegisterMetaType<KrtFileResult>("KrtFileResult");
        g_fileThread = new QThread;
        g_fileThread->setObjectName(QStringLiteral("krtFileThread"));
        g_fileThread->start();
        qAddPostRoutine(stopFileThread);
    }
    return g_fileThread;
}
} // namespace

void KrtFileJobs::post(QObject *context, Work work, Done done)
{
    Q_ASSERT(context);
    auto *job = new FileJob(std::move(work));
    job->moveToThread(fileThread());
    // The connection goes with the context: a result for a context that is
    // gone is never delivered, and nothing on the file thread touches it.
    QObject::connect(job, &FileJob::done, context, [done](const KrtFileResult &r) {
        if (done)
            done(r);
    }, Qt::QueuedConnection);
    g_inFlight.fetch_add(1);
    QMetaObject::invokeMethod(job, [job]() {
        const KrtFileResult r = job->work();
        emit job->done(r);
        delete job;
        g_inFlight.fetch_sub(1); // its answer is on its way
    }, Qt::QueuedConnection);
}

int KrtFileJobs::inFlight() { return g_inFlight.load(); }

void KrtSafeFile::syncDir(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool KrtSafeFile::writeSynced(const QString &path, const QByteArray &data, QString *error, int mode)
{
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode_t(mode));
    if (fd < 0)
        return setErr(error, QStringLiteral("cannot open %1: %2").arg(path, sysErr(errno)));
    // An older file of that name keeps its mode through O_CREAT: set ours
    // before any content goes in.
    if (::fchmod(fd, mode_t(mode)) != 0) {
        const int e = errno;
        ::close(fd);
        return setErr(error, QStringLiteral("cannot set the mode of %1: %2").arg(path, sysErr(e)));
    }
    return finishFd(fd, path, data, error);
}

namespace {
using Fill = std::function<bool(int fd, const QString &tmp, QString *error)>;

// Temporary file beside `path`, created new with `mode` before any byte goes
// in, filled, fsynced, looked at by `check`, renamed over `path`, the folder
// fsynced. Any failure removes the temporary file and leaves `path` alone.
bool placeAtomic(const QString &path, int mode, const Fill &fill, const KrtSafeFile::Check &check, QString *error)
{
    const QFileInfo fi(path);
    const QString tmp = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".tmp");
    const QByteArray t = QFile::encodeName(tmp);
    // A leftover of a cut write goes; the new one is created with its final mode.
    ::unlink(t.constData());
    const int fd = ::open(t.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode_t(mode));
    if (fd < 0)
        return setErr(error, QStringLiteral("cannot create %1: %2").arg(tmp, sysErr(errno)));
    auto drop = [&](int fdToClose) {
        if (fdToClose >= 0)
            ::close(fdToClose);
        ::unlink(t.constData());
        return false;
    };
    // Exactly `mode`, whatever the umask.
    if (::fchmod(fd, mode_t(mode)) != 0) {
        setErr(error, QStringLiteral("cannot set the mode of %1: %2").arg(tmp, sysErr(errno)));
        return drop(fd);
    }
    if (!fill(fd, tmp, error))
        return drop(fd);
    if (::fsync(fd) != 0) {
        setErr(error, QStringLiteral("cannot sync %1: %2").arg(tmp, sysErr(errno)));
        return drop(fd);
    }
    if (::close(fd) != 0) {
        setErr(error, QStringLiteral("cannot close %1").arg(tmp));
        return drop(-1);
    }
    QString why;
    if (check && !check(tmp, &why)) {
        setErr(error, why);
        return drop(-1);
    }
    if (::rename(t.constData(), QFile::encodeName(path).constData()) != 0) {
        setErr(error, QStringLiteral("cannot rename to %1: %2").arg(path, sysErr(errno)));
        return drop(-1);
    }
    KrtSafeFile::syncDir(fi.absolutePath());
    return true;
}

Fill bytes(const QByteArray &data)
{
    return [data](int fd, const QString &tmp, QString *error) {
        if (writeAllFd(fd, data))
            return true;
        return setErr(error, QStringLiteral("cannot write %1: %2").arg(tmp, sysErr(errno)));
    };
}
} // namespace

bool KrtSafeFile::writeAtomic(const QString &path, const QByteArray &data, QString *error, int mode)
{
    return placeAtomic(path, mode, bytes(data), {}, error);
}

bool KrtSafeFile::writeChecked(const QString &path, const QByteArray &data, const Check &check, QString *error,
                               int mode)
{
    // Read back first: what the check passes is what came, not a short write.
    const Check readBack = [&](const QString &tmp, QString *why) {
        QByteArray back;
        if (!readLimited(tmp, data.size(), &back, why))
            return false;
        if (back != data)
            return setErr(why, QStringLiteral("%1 does not read back as written").arg(tmp));
        return !check || check(tmp, why);
    };
    return placeAtomic(path, mode, bytes(data), readBack, error);
}

bool KrtSafeFile::copyChecked(const QString &from, const QString &to, qint64 maxSize, int mode, const Check &check,
                              QString *error)
{
    // Non-blocking open: a FIFO in its place must not hang the file thread.
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0)
        return setErr(error, QStringLiteral("cannot open %1: %2").arg(from, sysErr(errno)));
    struct stat st {};
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(in);
        return setErr(error, QStringLiteral("%1 is not a regular file").arg(from));
    }
    if (st.st_size > maxSize) {
        ::close(in);
        return setErr(error, QStringLiteral("%1 is larger than %2 bytes").arg(from).arg(maxSize));
    }
    const qint64 size = st.st_size;
    const Fill pieces = [in, size, &from](int fd, const QString &tmp, QString *err) {
        // A piece at a time: a program of hundreds of megabytes never sits in memory.
        QByteArray piece(1 << 20, Qt::Uninitialized);
        qint64 copied = 0;
        for (;;) {
            const ssize_t n = ::read(in, piece.data(), size_t(piece.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return setErr(err, QStringLiteral("cannot read %1: %2").arg(from, sysErr(errno)));
            if (n == 0)
                break;
            if (!writeAllFd(fd, QByteArray::fromRawData(piece.constData(), int(n))))
                return setErr(err, QStringLiteral("cannot write %1: %2").arg(tmp, sysErr(errno)));
            copied += n;
        }
        struct stat out {};
        if (copied != size || ::fstat(fd, &out) != 0 || out.st_size != size)
            return setErr(err, QStringLiteral("%1: %2 of %3 bytes copied").arg(from).arg(copied).arg(size));
        return true;
    };
    const bool ok = placeAtomic(to, mode, pieces, check, error);
    ::close(in);
    return ok;
}

bool KrtSafeFile::appendSynced(const QString &path, const QByteArray &line, QString *error, int mode)
{
    const QByteArray p = QFile::encodeName(path);
    const bool existed = ::access(p.constData(), F_OK) == 0;
    const int fd = ::open(p.constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode_t(mode));
    if (fd < 0)
        return setErr(error, QStringLiteral("cannot open %1: %2").arg(path, sysErr(errno)));
    QByteArray out;
    const off_t size = ::lseek(fd, 0, SEEK_END);
    char last = '\n';
    if (size > 0 && ::pread(fd, &last, 1, size - 1) == 1 && last != '\n')
        out += '\n';
    out += line;
    if (!finishFd(fd, path, out, error))
        return false;
    if (!existed)
        syncDir(QFileInfo(path).absolutePath());
    return true;
}

bool KrtSafeFile::readLimited(const QString &path, qint64 maxSize, QByteArray *data, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return setErr(error, QStringLiteral("cannot open %1: %2").arg(path, f.errorString()));
    const auto tooLarge = [&] {
        return setErr(error, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxSize));
    };
    // A plain file's size is checked first and is the buffer: no reservation
    // of the whole limit. The size of a special file says nothing, so the
    // reading stops one chunk past the limit at most.
    QByteArray d;
    if (!f.isSequential() && f.size() > 0) {
        if (f.size() > maxSize)
            return tooLarge();
        d.reserve(int(f.size()));
    }
    char chunk[64 * 1024];
    for (;;) {
        const qint64 n = f.read(chunk, qint64(sizeof chunk));
        if (n < 0)
            return setErr(error, QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
        if (n == 0)
            break;
        d.append(chunk, int(n));
        if (d.size() > maxSize)
            return tooLarge();
    }
    *data = d;
    return true;
}

bool KrtSafeFile::copySynced(const QString &from, const QString &to, qint64 maxSize, bool removeSource, QString *error)
{
    if (!copyChecked(from, to, maxSize, DefaultMode, {}, error))
        return false;
    if (removeSource && !QFile::remove(from))
        return setErr(error, QStringLiteral("copied, but cannot remove %1").arg(from));
    return true;
}

// ---- KrtFileSaver ----

namespace {
// The savers of the main thread, for the flush at the end.
QList<KrtFileSaver *> &liveSavers()
{
    static QList<KrtFileSaver *> savers;
    return savers;
}

void registerSaver(KrtFileSaver *s)
{
    if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        liveSavers().append(s);
}
} // namespace

KrtFileSaver::KrtFileSaver(QObject *parent) : QObject(parent) { registerSaver(this); }
KrtFileSaver::KrtFileSaver(Mode mode, int fileMode, QObject *parent)
    : QObject(parent), m_mode(mode), m_fileMode(fileMode)
{
    registerSaver(this);
}
KrtFileSaver::~KrtFileSaver() { liveSavers().removeAll(this); }

bool KrtFileSaver::finishAll(int maxWaitMs)
{
    const auto allIdle = [] {
        for (KrtFileSaver *s : qAsConst(liveSavers()))
            if (!s->isIdle())
                return false;
        return true;
    };
    QDeadlineTimer deadline(maxWaitMs);
    int rounds = 0;
    for (;;) {
        // Changes already posted (a tray's record) reach their owners first.
        QCoreApplication::sendPostedEvents();
        const QList<KrtFileSaver *> savers = liveSavers();
        for (KrtFileSaver *s : savers)
            if (liveSavers().contains(s))
                emit s->flushRequested();
        if (allIdle())
            break;
        if (deadline.hasExpired()) {
            qWarning() << "saves still running at the end; left to the exit";
            return false;
        }
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        for (KrtFileSaver *s : qAsConst(liveSavers()))
            QObject::connect(s, &KrtFileSaver::idle, &loop, [&loop, allIdle] {
                if (allIdle())
                    loop.quit();
            });
        guard.start(int(qMax<qint64>(1, deadline.remainingTime())));
        ++rounds;
        // -1: the application's exit refuses new loops; nothing more can run.
        if (loop.exec() < 0)
            return allIdle();
    }
    if (rounds > 0)
        qInfo() << "pending saves written before the end";
    return true;
}

bool KrtFileSaver::isBusy(const QString &path) const { return m_jobs.contains(path); }

void KrtFileSaver::save(const QString &path, const QByteArray &data, Done done)
{
    auto it = m_jobs.find(path);
    if (it == m_jobs.end()) {
        Job &job = m_jobs[path];
        job.current.data = data;
        if (done)
            job.current.callbacks << done;
        startNext(path);
        return;
    }
    // Coalesce: the newest data replaces what is still waiting.
    it->hasQueued = true;
    it->queued.data = data;
    if (done)
        it->queued.callbacks << done;
}

void KrtFileSaver::startNext(const QString &path)
{
    const QByteArray data = m_jobs.value(path).current.data;
    const bool atomic = m_mode == InProcess;
    const int mode = m_fileMode;
    KrtFileJobs::post(
        this,
        [path, data, atomic, mode]() {
            KrtFileResult r;
            r.ok = atomic ? KrtSafeFile::writeAtomic(path, data, &r.error, mode)
                          : KrtSafeFile::writeSynced(path + QStringLiteral(".New"), data, &r.error, mode);
            return r;
        },
        [this, path](const KrtFileResult &r) { written(path, r.ok, r.error); });
}

void KrtFileSaver::written(const QString &path, bool ok, const QString &error)
{
    if (!ok) {
        complete(path, false, error);
        return;
    }
    // In process the file is in place: only the closing "/bin/sync" is left.
    runStep(path, m_mode == InProcess ? 2 : 0);
}

void KrtFileSaver::runStep(const QString &path, int step)
{
    QString tool;
    QStringList args;
    switch (step) {
    case 0:
    case 2:
        tool = QStringLiteral("/bin/sync");
        break;
    case 1:
        tool = QStringLiteral("/bin/mv");
        args << path + QStringLiteral(".New") << path;
        break;
    default:
        complete(path, true, {});
        return;
    }
    KrtProcess::run(tool, args, this, [this, path, step, tool](const KrtProcessResult &r) {
        if (!r.ok()) {
            complete(path, false, QStringLiteral("%1 %2").arg(tool, r.describe()));
            return;
        }
        runStep(path, step + 1);
    });
}

void KrtFileSaver::complete(const QString &path, bool ok, const QString &error)
{
    auto it = m_jobs.find(path);
    if (it == m_jobs.end())
        return;
    const QList<Done> callbacks = it->current.callbacks;
    // Decided before anyone hears of the result: a save asked from a callback
    // or a saved slot then joins the queue of a job that goes on, or starts a
    // job of its own, and is never started a second time from here.
    const bool goOn = it->hasQueued;
    if (goOn) {
        it->current = it->queued;
        it->queued = Request();
        it->hasQueued = false;
    } else {
        m_jobs.erase(it);
    }
    if (!ok)
        qWarning().noquote() << "save of" << path << "failed:" << error;
    QPointer<KrtFileSaver> self(this);
    for (const Done &cb : callbacks) {
        cb(ok, error);
        if (!self)
            return;
    }
    emit saved(path, ok, error);
    if (!self)
        return;
    if (goOn)
        startNext(path);
    else if (m_jobs.isEmpty())
        emit idle();
}

#include "krtsafefile.moc"

bool KrtSafeFile::switchSymlink(const QString &link, const QString &target, QString *error)
{
    const QByteArray l = QFile::encodeName(link);
    const QByteArray tmp = QFile::encodeName(link + QStringLiteral(".new"));
    ::unlink(tmp.constData()); // a leftover of a cut switch
    if (::symlink(QFile::encodeName(target).constData(), tmp.constData()) != 0
        || ::rename(tmp.constData(), l.constData()) != 0) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        ::unlink(tmp.constData());
        return false;
    }
    syncDir(QFileInfo(link).absolutePath());
    return true;
}
