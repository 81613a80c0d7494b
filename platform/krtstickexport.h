#pragma once
// Files to the USB stick: each copy written beside its name, fsynced and
// renamed into place off the GUI thread, then the stick synced with
// "/bin/sync". A moved source is removed only after that sync succeeded, so
// a full or pulled stick loses nothing.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace KrtStickExport {
enum Mode { Copy, Move };
enum Existing { ReplaceExisting, KeepExisting };
struct Result
{
    int done = 0;   // on the stick (and, moving, gone from here)
    int failed = 0; // not surely on the stick; every such source stays
    bool synced = false;
};
using Done = std::function<void(const Result &)>;
// Sources that no longer exist are left out. `done` runs on the context's
// thread, dropped when the context is gone.
void run(QObject *context, const QStringList &sources, const QString &toDir, Mode mode, Existing existing,
         qint64 maxSize, Done done);
} // namespace KrtStickExport
