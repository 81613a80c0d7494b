// The end of a run on this board: the report, then the result file that the
// main program reads (and deletes) at its next start, then a sync.
#include "updater.h"

#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

void Updater::updateDoneState_onEntry()
{
    emit updatesDone();
    const QByteArray text = m_updateFailed
                                ? QByteArrayLiteral("updateResult=failed\nresultDetail=update is failed\n")
                                : QByteArrayLiteral("updateResult=successful\nresultDetail=update complete successfully\n");
    const QString path = KrtPaths::path(QLatin1String(kResultFile));
    // Old text replaced whole, also across a power cut; the exit waits for it.
    holdExit();
    KrtFileJobs::post(this, [path, text] {
        KrtFileResult r;
        const QString dir = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(dir)) {
            r.error = QStringLiteral("cannot create ") + dir;
            return r;
        }
        r.ok = KrtSafeFile::writeAtomic(path, text, &r.error);
        return r;
    }, [this, path](const KrtFileResult &r) {
        if (!r.ok)
            qWarning().noquote() << "update result not written:" << path << r.error;
        if (!KrtProcess::startDetached(QStringLiteral("/bin/sync"), {}))
            qWarning() << "sync not started";
        releaseExit();
    });
}
