#include "krtsafefile.h"
#include "krttools.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
bool setErr(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return false;
}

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

void syncDir(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

bool KrtSafeFile::writeSynced(const QString &path, const QByteArray &data, QString *error)
{
    const QByteArray p = QFile::encodeName(path);
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return setErr(error, QStringLiteral("cannot open %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno))));
    if (!writeAllFd(fd, data)) {
        const int e = errno;
        ::close(fd);
        return setErr(error, QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(strerror(e))));
    }
    if (::fsync(fd) != 0) {
        const int e = errno;
        ::close(fd);
        return setErr(error, QStringLiteral("cannot sync %1: %2").arg(path, QString::fromLocal8Bit(strerror(e))));
    }
    if (::close(fd) != 0)
        return setErr(error, QStringLiteral("cannot close %1").arg(path));
    return true;
}

bool KrtSafeFile::writeAtomic(const QString &path, const QByteArray &data, QString *error)
{
    const QFileInfo fi(path);
    const QString tmp = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".tmp");
    if (!writeSynced(tmp, data, error)) {
        ::unlink(QFile::encodeName(tmp).constData());
        return false;
    }
    if (::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(path).constData()) != 0) {
        const int e = errno;
        ::unlink(QFile::encodeName(tmp).constData());
        return setErr(error, QStringLiteral("cannot rename to %1: %2").arg(path, QString::fromLocal8Bit(strerror(e))));
    }
    syncDir(fi.absolutePath());
    return true;
}

KrtFileSaver::KrtFileSaver(QObject *parent) : QObject(parent) {}
KrtFileSaver::~KrtFileSaver() = default;

bool KrtFileSaver::isBusy(const QString &path) const { return m_jobs.contains(path); }

void KrtFileSaver::save(const QString &path, const QByteArray &data, Done done)
{
    Job &job = m_jobs[path];
    if (!job.running) {
        job.running = true;
        job.current.data = data;
        if (done)
            job.current.callbacks << done;
        startNext(path);
        return;
    }
    // Coalesce: the newest data replaces what is still waiting.
    job.hasQueued = true;
    job.queued.data = data;
    if (done)
        job.queued.callbacks << done;
}

void KrtFileSaver::startNext(const QString &path)
{
    const QByteArray data = m_jobs[path].current.data;
    QPointer<KrtFileSaver> self(this);
    QThreadPool::globalInstance()->start([self, path, data]() {
        QString err;
        const bool ok = KrtSafeFile::writeSynced(path + QStringLiteral(".New"), data, &err);
        if (!self)
            return;
        QMetaObject::invokeMethod(self.data(), [self, path, ok, err]() {
            if (self)
                self->written(path, ok, err);
        }, Qt::QueuedConnection);
    });
}

void KrtFileSaver::written(const QString &path, bool ok, const QString &error)
{
    if (!ok) {
        complete(path, false, error);
        return;
    }
    runStep(path, 0);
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
    if (it->hasQueued) {
        it->current = it->queued;
        it->queued = Request();
        it->hasQueued = false;
    } else {
        m_jobs.erase(it);
    }
    if (!ok)
        qWarning().noquote() << "save of" << path << "failed:" << error;
    for (const Done &cb : callbacks)
        cb(ok, error);
    emit saved(path, ok, error);
    if (m_jobs.contains(path))
        startNext(path);
    else if (m_jobs.isEmpty())
        emit idle();
}
