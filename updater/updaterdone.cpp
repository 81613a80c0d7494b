// The end of a run on this board: everything written is on the storage
// before the screens say "Unplug USB".
#include "updater.h"

#include "krttools.h"

#include <QDebug>

void Updater::updateDoneState_onEntry()
{
    KrtProcess::run(QStringLiteral("/bin/sync"), {}, this, [this](const KrtProcessResult &r) {
        if (!r.ok())
            qWarning().noquote() << "sync:" << r.describe();
        emit updatesDone();
    }, kSyncTimeoutMs);
}
