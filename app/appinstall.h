#pragma once
// The application's program files in the data root: a received version is
// stored whole before anything points at it, and the program link "krtlfb"
// is switched by one rename, so it always names a complete executable file.
#include <QByteArray>
#include <QString>

namespace KrtAppInstall {
// A received program file: temporary name, mode 0755, fsync, read back and
// checked as a complete executable for this machine, then renamed into place.
bool storeProgramFile(const QString &path, const QByteArray &data, QString *error = nullptr);
// Points the link "krtlfb" in `rootDir` at the program file `name` (its last
// path component; it must be a complete executable for this machine); the
// old "krtlfb_*" files go, except the new one, the one the link named before and `runningProgram` (kept until the new one has
// started once). True when the link now names the new file.
bool install(const QString &rootDir, const QString &name, const QString &runningProgram = QString());
// At start: when `runningProgram` is the file the link names, the other
// "krtlfb_*" files go.
void removeSuperseded(const QString &rootDir, const QString &runningProgram);
} // namespace KrtAppInstall
