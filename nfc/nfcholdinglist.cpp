/*
 * Turns a holding list into one big-endian datagram and back. encode() writes the head, sorts the
 * records so that the least useful ones come last, and appends them until the count or size limit
 * is reached. decode() checks the marker and the MAC length before it reads on, and fills the
 * caller's list only after the last counted record was read. marker() lets a receiver tell the
 * kind of message before decoding.
 */
#include "nfcholdinglist.h"

#include <QBuffer>
#include <QDataStream>
#include <QtEndian>
#include <algorithm>

namespace NfcHoldingList {

namespace {
// Sort key of encode(), lowest first. Status 4 is tested before expiry, so a released record that
// has also expired still goes last.
int rank(const NfcTagItem2 &t)
{
    if (t.getHoldStatus() == 4)
        return 2; // released
    return t.getHoldStatus() == 3 || t.getHoldExpired() ? 1 : 0;
}

QByteArray recordBytes(const NfcTagItem2 &t)
{
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::BigEndian);
    s << t;
    return b;
}
} // namespace

QByteArray encode(const List &list, int *leftOut)
{
    QByteArray head;
    {
        QDataStream s(&head, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::BigEndian);
        s << quint32(Marker) << list.mac << list.orientationId << list.sendTimeMs;
    }
    QList<NfcTagItem2> order = list.records;
    // The stable sort keeps the caller's order among records of equal rank.
    std::stable_sort(order.begin(), order.end(),
                     [](const NfcTagItem2 &a, const NfcTagItem2 &b) { return rank(a) < rank(b); });
    QByteArray body;
    int count = 0;
    for (const NfcTagItem2 &t : qAsConst(order)) {
        if (count == MaxRecords)
            break;
        const QByteArray r = recordBytes(t);
        // The 1 is the count byte between head and body. With a 30-byte head and 65400 bytes of
        // body, a record of 76 bytes still fits (65507) and one of 77 does not.
        if (head.size() + 1 + body.size() + r.size() > MaxDatagramBytes)
            break;
        body += r;
        ++count;
    }
    if (leftOut)
        *leftOut = order.size() - count;
    // The count is known only now, and MaxRecords keeps it within one byte.
    return head + char(quint8(count)) + body;
}

quint32 marker(const QByteArray &datagram)
{
    if (datagram.size() < 4)
        return 0;
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(datagram.constData()));
}

bool decode(const QByteArray &datagram, List *out, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QBuffer buf;
    buf.setData(datagram);
    buf.open(QIODevice::ReadOnly);
    QDataStream s(&buf);
    s.setByteOrder(QDataStream::BigEndian);
    quint32 m = 0, macBytes = 0;
    s >> m >> macBytes;
    if (s.status() != QDataStream::Ok || m != Marker)
        return fail(QStringLiteral("no holding-list marker"));
    if (macBytes == 0xFFFFFFFFu)
        macBytes = 0; // a null text
    // The length counts bytes, two for each UTF-16 unit, so 17 characters arrive as 34 and an odd
    // number is refused.
    if ((macBytes & 1) || macBytes > MaxMacBytes || macBytes > quint32(buf.bytesAvailable()))
        return fail(QStringLiteral("bad MAC text length %1").arg(macBytes));
    List l;
    const QByteArray raw = buf.read(macBytes);
    // Joins each pair high byte first: 0x00 0x41 becomes "A".
    for (int i = 0; i + 1 < raw.size(); i += 2)
        l.mac.append(QChar(ushort(uchar(raw.at(i)) << 8 | uchar(raw.at(i + 1)))));
    quint8 count = 0;
    // The stream reads from the same buffer, so it goes on right after the MAC bytes taken by
    // buf.read().
    s >> l.orientationId >> l.sendTimeMs >> count;
    if (s.status() != QDataStream::Ok)
        return fail(QStringLiteral("ends inside its head"));
    for (int i = 0; i < count; ++i) {
        NfcTagItem2 t;
        s >> t;
        if (s.status() != QDataStream::Ok)
            return fail(QStringLiteral("ends inside record %1 of %2").arg(i + 1).arg(count));
        l.records.append(t);
    }
    *out = l;
    return true;
}

} // namespace NfcHoldingList
