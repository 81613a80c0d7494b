/*
 * Implements the pan record: its construction, the link between hold status and expired flag, and
 * its stream form. The reader takes the fields in the order the writer put them, with the
 * variable-length batch id checked by readBoundedString before memory is reserved for it.
 */
#include "nfctagitem2.h"

#include "krtclock.h"

#include <QIODevice>

NfcTagItem2::NfcTagItem2() : lastSeenTimeStamp(KrtClock::instance()->wallSecs()) {}

// A copy is a new sighting: the flags start clear and the last-seen time is now.
NfcTagItem2::NfcTagItem2(const NfcTagItem2 &o)
    : uid(o.uid),
      holdStatus(o.holdStatus),
      positionField(o.positionField),
      expTime(o.expTime),
      activationTimeStamp(o.activationTimeStamp),
      crc32(o.crc32),
      batchId(o.batchId),
      lastSeenTimeStamp(KrtClock::instance()->wallSecs()),
      productId(o.productId)
{
}

void NfcTagItem2::setHoldStatus(quint8 v)
{
    holdStatus = v;
    // A status of 0 to 2 clears the expired flag; 3 and above leave it as it was.
    if (v < 3)
        holdExpired = false;
}

QDataStream &operator<<(QDataStream &s, const NfcTagItem2 &t)
{
    s << t.getUid() << t.getHoldStatus() << t.getPositionField() << t.getExpTime() << t.getActivationTimeStamp()
      << t.getCrc32() << t.getBatchId() << t.getProductId();
    return s;
}

namespace {
constexpr quint32 NullString = 0xFFFFFFFFu;
constexpr quint32 MaxBatchIdBytes = 64 * 1024;

// A QString in stream form whose length is checked against what is left.
QString readBoundedString(QDataStream &s)
{
    quint32 bytes = 0;
    s >> bytes;
    // A null string comes back for a failed stream as well as for the null marker; the stream
    // status tells them apart.
    if (s.status() != QDataStream::Ok || bytes == NullString)
        return QString();
    QIODevice *dev = s.device();
    const bool knownSize = dev && !dev->isSequential();
    // UTF-16 text has an even byte count; the cap allows 32768 characters.
    if ((bytes & 1) || bytes > MaxBatchIdBytes) {
        s.setStatus(QDataStream::ReadCorruptData);
        return QString();
    }
    // A sequential device cannot tell its full size, so there the cap alone limits the allocation.
    if (knownSize && qint64(bytes) > dev->bytesAvailable()) {
        s.setStatus(QDataStream::ReadPastEnd);
        return QString();
    }
    if (bytes == 0)
        return QStringLiteral("");
    QByteArray raw(int(bytes), Qt::Uninitialized);
    if (s.readRawData(raw.data(), int(bytes)) != int(bytes)) {
        s.setStatus(QDataStream::ReadPastEnd);
        return QString();
    }
    QString out(int(bytes / 2), Qt::Uninitialized);
    const uchar *p = reinterpret_cast<const uchar *>(raw.constData());
    // Bytes pair up high first: 0x00 0x41 gives 0x0041, the letter A.
    for (quint32 i = 0; i < bytes / 2; ++i)
        out[int(i)] = QChar(ushort(p[2 * i] << 8 | p[2 * i + 1]));
    return out;
}
} // namespace

QDataStream &operator>>(QDataStream &s, NfcTagItem2 &t)
{
    quint64 uid = 0;
    quint8 status = 0, position = 0, product = 0;
    qint64 exp = 0, activation = 0;
    quint32 crc = 0;
    s >> uid >> status >> position >> exp >> activation >> crc;
    const QString batch = readBoundedString(s);
    s >> product;
    // The setters run even after a failed read, so a caller must check the stream status before
    // using the record.
    t.setUid(uid);
    t.setHoldStatus(status);
    t.setPositionField(position);
    t.setExpTime(exp);
    t.setActivationTimeStamp(activation);
    t.setCrc32(crc);
    t.setBatchId(batch);
    t.setProductId(product);
    return s;
}
