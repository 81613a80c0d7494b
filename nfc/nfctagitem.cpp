/*
 * Writes and reads the tag record as a fixed 51 bytes.
 */
#include "nfctagitem.h"

QDataStream &operator<<(QDataStream &s, NfcTagItem &t)
{
    // Cut or zero-padded to exactly 16 bytes, the length the reader expects: a 10-byte value gains
    // six zeros.
    QByteArray md5 = t.menuMd5.left(16);
    md5.append(QByteArray(16 - md5.size(), '\0'));
    s << quint32(NfcTagItem::ClassId) << quint8(NfcTagItem::ClassRevision) << t.uid << t.position << t.productId
      << t.holdTime << t.systemTime << t.expiryTime;
    s.writeRawData(md5.constData(), 16);
    return s;
}

QDataStream &operator>>(QDataStream &s, NfcTagItem &t)
{
    quint32 classId = 0;
    quint8 revision = 0;
    s >> classId >> revision;
    if (s.status() == QDataStream::Ok && (classId != NfcTagItem::ClassId || revision != NfcTagItem::ClassRevision))
        s.setStatus(QDataStream::ReadCorruptData);
    if (s.status() != QDataStream::Ok)
        return s;
    // Reading into a local record keeps the caller's record unchanged when the stream turns out
    // short.
    NfcTagItem r;
    s >> r.uid >> r.position >> r.productId >> r.holdTime >> r.systemTime >> r.expiryTime;
    r.menuMd5.resize(16);
    if (s.readRawData(r.menuMd5.data(), 16) != 16)
        s.setStatus(QDataStream::ReadPastEnd);
    if (s.status() == QDataStream::Ok)
        t = r;
    return s;
}
