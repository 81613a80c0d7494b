#pragma once
// The NFC files: the registry "SavedHash2.dat" and the bins' previous tags
// "previousUID.dat". Images are built and parsed here; files go through the
// power-safe writer, and the ".bak" copy an older save may have left is read
// only when the ".dat" file cannot be opened.
#include "nfctagitem2.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

class QObject;

namespace NfcTagFiles {
constexpr int NumBins = 20;
constexpr int RecordMinBytes = 35;
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

QString registryPath();     // "SavedHash2.dat" in the data folder
QString previousUidPath();  // "previousUID.dat" in the data folder
QString backupOf(const QString &datPath); // the ".bak" twin

// 20 big-endian u64, 160 bytes.
QByteArray encodePreviousUids(const quint64 (&uids)[NumBins]);
// Values past the end of a short image read as 0; the rest is ignored.
void decodePreviousUids(const QByteArray &image, quint64 (&uids)[NumBins]);

// i32 count, the records, 20 big-endian u64 bin UIDs.
QByteArray encodeRegistry(const QMap<quint64, NfcTagItem2 *> &registry, const quint64 (&bins)[NumBins]);
struct RegistryImage
{
    QList<NfcTagItem2> records;   // as read, in file order
    quint64 bins[NumBins] = {};
    bool binRead[NumBins] = {};   // false: past the end of the image (0)
    bool countClamped = false;    // the count promised more records than the image can hold
};
// Never allocates more than the image can hold; stops at the first bad record.
RegistryImage decodeRegistry(const QByteArray &image);

// Writes atomically (temporary file, fsync, rename over the target, fsync of
// the folder); false leaves the old file untouched. Blocks: the program
// calls it only on the file thread, through saveInBackground.
bool save(const QString &datPath, const QByteArray &image);
// The same write on the program's file thread, so the caller (the main
// thread) does not wait for the storage; the image is made by the caller.
// Saves run one after another in the order asked, so the last state wins;
// the closing "/bin/sync" is started while `owner` lives.
void saveInBackground(QObject *owner, const QString &datPath, const QByteArray &image);
// The ".dat" file, else its ".bak"; false when neither opens.
bool load(const QString &datPath, QByteArray *image);
} // namespace NfcTagFiles
