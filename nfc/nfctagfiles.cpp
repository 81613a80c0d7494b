/*
 * Turns the tag registry and the bins' previous UIDs into byte images and back, and moves such
 * images to and from disk. Encoding and decoding work in memory alone: a caller builds the image
 * first, then hands the finished bytes to save or saveInBackground. What load returns is raw and
 * still has to go through the matching decoder, which copes with short or damaged data. No state
 * is kept between calls.
 */
#include "nfctagfiles.h"

#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"

#include <QBuffer>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>

QString NfcTagFiles::registryPath()
{
    return QDir(KrtPaths::rootDir()).filePath(QStringLiteral("SavedHash2.dat"));
}

QString NfcTagFiles::previousUidPath()
{
    return QDir(KrtPaths::rootDir()).filePath(QStringLiteral("previousUID.dat"));
}

QString NfcTagFiles::backupOf(const QString &datPath)
{
    QString p = datPath;
    // "SavedHash2.dat" becomes "SavedHash2.bak"; a path without the suffix just gets ".bak"
    // appended.
    if (p.endsWith(QLatin1String(".dat")))
        p.chop(4);
    return p + QStringLiteral(".bak");
}

QByteArray NfcTagFiles::encodePreviousUids(const quint64 (&uids)[NumBins])
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    for (quint64 u : uids)
        s << u;
    return out;
}

void NfcTagFiles::decodePreviousUids(const QByteArray &image, quint64 (&uids)[NumBins])
{
    QDataStream s(image);
    for (quint64 &u : uids) {
        quint64 v = 0;
        s >> v;
        // A stream that has failed stays failed, so a 24-byte image fills three UIDs and zeroes
        // the other 17.
        u = s.status() == QDataStream::Ok ? v : 0;
    }
}

QByteArray NfcTagFiles::encodeRegistry(const QMap<quint64, NfcTagItem2 *> &registry, const quint64 (&bins)[NumBins])
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    s << qint32(registry.size());
    // The map iterates in ascending key order, which fixes the record order in the file. Each
    // pointer is dereferenced, so none may be null.
    for (NfcTagItem2 *t : registry)
        s << *t;
    for (quint64 u : bins)
        s << u;
    return out;
}

NfcTagFiles::RegistryImage NfcTagFiles::decodeRegistry(const QByteArray &image)
{
    RegistryImage img;
    QBuffer buf;
    buf.setData(image);
    buf.open(QIODevice::ReadOnly);
    QDataStream s(&buf);
    qint32 count = 0;
    s >> count;
    // Each record takes at least 35 bytes: a count beyond that is a damaged file.
    const qint64 fits = (image.size() - 4) / RecordMinBytes;
    // An image of 390 bytes gives (390 - 4) / 35 = 11 records at most. A negative count passes
    // this test, but the loop below then reads no record.
    if (count > fits) {
        qWarning() << "SavedHash2: record count" << count << "exceeds the file; reading at most" << fits;
        img.countClamped = true;
        count = qint32(qMax<qint64>(0, fits));
    }
    for (qint32 i = 0; i < count && s.status() == QDataStream::Ok; ++i) {
        NfcTagItem2 t;
        s >> t;
        if (s.status() != QDataStream::Ok) {
            qWarning() << "SavedHash2: record" << i << "is damaged; the rest of the records is dropped";
            break;
        }
        img.records.append(t);
    }
    // After a damaged record the stream is still in error, so the bins stay 0 with binRead false,
    // which tells them from a stored 0.
    for (int b = 0; b < NumBins; ++b) {
        quint64 v = 0;
        s >> v;
        img.binRead[b] = s.status() == QDataStream::Ok;
        img.bins[b] = img.binRead[b] ? v : 0;
    }
    return img;
}

bool NfcTagFiles::save(const QString &datPath, const QByteArray &image)
{
    QString error;
    if (!KrtSafeFile::writeAtomic(datPath, image, &error)) {
        qWarning() << "NFC file not saved, the previous one stays:" << error;
        return false;
    }
    return true;
}

void NfcTagFiles::saveInBackground(QObject *owner, const QString &datPath, const QByteArray &image)
{
    // Every save is its own job on the one file thread: saves keep their
    // order, and those still waiting when the program ends are written
    // before it exits, even when the owner has gone.
    KrtFileJobs::post(
        owner,
        [datPath, image]() { return KrtFileResult{save(datPath, image), {}, {}}; },
        [](const KrtFileResult &r) {
            if (r.ok)
                KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
        });
}

bool NfcTagFiles::load(const QString &datPath, QByteArray *image)
{
    for (const QString &p : {datPath, backupOf(datPath)}) {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        if (f.size() > MaxFileBytes)
            qWarning() << p << "is larger than" << MaxFileBytes << "bytes; the rest is ignored";
        const QByteArray data = f.read(MaxFileBytes);
        // A read error moves on to the backup, but an empty file that opens counts as loaded.
        if (f.error() != QFileDevice::NoError) {
            qWarning() << p << "cannot be read:" << f.errorString();
            continue;
        }
        *image = data;
        return true;
    }
    return false;
}
