#pragma once
// File work of the updater: the package listing and the installs on this
// display. Everything here blocks (fsync); the sequencer runs it on the
// file thread.
#include <QString>
#include <QStringList>
#include <functional>

namespace UpdaterFiles {

// Names of the regular, not hidden files of `dir` (lstat: no links, folders
// or devices), with "." and ".." in front, sorted by UTF-16 code units.
// Empty when the folder cannot be read.
QStringList listing(const QString &dir);
// Sub-folders of `dir` (lstat: no links), "." and ".." included; empty when
// the folder cannot be read.
QStringList subFolders(const QString &dir);

// Copies one package file power-safely and in pieces: temporary name beside
// `to`, fsync, its size compared with the source's, rename over `to`, fsync
// of the folder. Only a regular `from` is copied; with `check`, only what it
// passes takes the name.
using FileCheck = std::function<bool(const QString &tmp, QString *why)>;
bool copyFile(const QString &from, const QString &to, int mode, QString *error, const FileCheck &check = {});
// A RIFF WAVE file, as the alarms are played from.
bool isWave(const QString &path, QString *why);

struct AppInstall
{
    bool ok = false;
    QString error;         // why it failed, for the dialog text
    bool copyFailed = false;
    QString installedPath; // targetDir + "/" + fileName
    QString previousTarget; // what the link named before, empty when none
    QStringList removed;   // old application files deleted afterwards
};

// Installs the application `fileName` from `source` into `targetDir`: copy
// (mode 0755; it must be a complete executable for this machine), then the "krtlfb" link switched in one rename, then every
// other "krtlfb_*" but the new file and the one the old link named deleted.
// Until the rename the old link and its file stay as they were. `step` is
// called after each step (tests kill the process there).
AppInstall installApplication(const QString &source, const QString &targetDir, const QString &fileName,
                              const std::function<void(const char *)> &step = {});
// Points the link back at `previousTarget` (an install's previousTarget) after
// a run that failed; false when there is nothing to go back to.
bool restoreLink(const QString &targetDir, const QString &previousTarget, QString *error = nullptr);

} // namespace UpdaterFiles
