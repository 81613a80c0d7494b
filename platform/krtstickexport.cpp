/*
 * Copies files to a folder in one job on the file thread, then runs "/bin/sync" from the context's
 * thread, whose callback decides what counts as done. Two shared values, copied and failed, carry
 * the outcome from the job to that callback. The job's own result is always ok, since one bad file
 * does not stop the rest.
 */
#include "krtstickexport.h"

#include "krtsafefile.h"
#include "krttools.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <memory>

void KrtStickExport::run(QObject *context, const QStringList &sources, const QString &toDir, Mode mode,
                         Existing existing, qint64 maxSize, Done done)
{
    // run() returns before the job has ended, so these live on the heap. They need no lock: the
    // job is finished with them before its queued result lets the callbacks read them.
    auto copied = std::make_shared<QStringList>();
    auto failed = std::make_shared<int>(0);
    const QString dir = toDir.endsWith(QLatin1Char('/')) ? toDir : toDir + QLatin1Char('/');
    KrtFileJobs::post(
        context,
        [sources, dir, existing, maxSize, copied, failed]() {
            for (const QString &src : sources) {
                if (!QFileInfo::exists(src))
                    continue;
                const QString name = QFileInfo(src).fileName(), target = dir + name;
                QString error;
                bool ok = false;
                // A name already taken counts as a failure, so with Move that source stays too.
                if (existing == KeepExisting && QFileInfo::exists(target))
                    error = QStringLiteral("already on the stick");
                else
                    ok = KrtSafeFile::copyChecked(src, target, maxSize, KrtSafeFile::DefaultMode, {}, &error);
                if (ok) {
                    *copied << src;
                } else {
                    ++*failed;
                    qWarning().noquote() << "export of" << name << "failed:" << error << "; kept in place";
                }
            }
            return KrtFileResult{true, {}, {}};
        },
        [context, mode, copied, failed, done](const KrtFileResult &) {
            KrtProcess::run(QStringLiteral("/bin/sync"), {}, context,
                            [mode, copied, failed, done](const KrtProcessResult &r) {
                                Result res;
                                res.synced = r.ok();
                                if (!res.synced) {
                                    qWarning().noquote()
                                        << "export: the stick was not synced (" + r.describe() + "); every source kept";
                                    // Without the sync no copy counts: 3 copied and 1 failed give
                                    // failed 4, done 0.
                                    res.failed = *failed + copied->size();
                                } else {
                                    res.failed = *failed;
                                    for (const QString &src : qAsConst(*copied)) {
                                        // With Copy the test stops at its first half, so the
                                        // remove is not reached.
                                        if (mode == Copy || QFile::remove(src))
                                            ++res.done;
                                        else
                                            ++res.failed; // on the stick, but still here too
                                    }
                                }
                                if (done)
                                    done(res);
                            });
        });
}
