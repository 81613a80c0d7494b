/*
 * Turns the raw bytes of a ".krt" file into the header, product and day-part structs, and gives
 * products readable text and a member list. The fromBytes functions pick fields at fixed byte
 * offsets and check neither length nor crc, so the caller must pass at least Size readable bytes
 * and judge the content itself.
 */
#include "cartevatags.h"

#include <QtEndian>

namespace {
// Goes through the Qt endian helper because packed records put integers at odd or unaligned
// addresses, where a plain pointer cast would not be portable.
quint16 le16(const uchar *p) { return qFromLittleEndian<quint16>(p); }
quint32 le32(const uchar *p) { return qFromLittleEndian<quint32>(p); }
} // namespace

HeaderTag HeaderTag::fromBytes(const uchar *p)
{
    HeaderTag h;
    h.crc = le16(p);
    h.version = le16(p + 2);
    h.productCount = p[4];
    h.reserved = p[5];
    h.configurationOffset = le32(p + 6);
    h.productsOffset = le32(p + 10);
    h.dayPartsOffset = le32(p + 14);
    return h;
}

ProductTag ProductTag::fromBytes(const uchar *p)
{
    ProductTag r;
    r.crc = le16(p);
    r.kind = p[2];
    r.reserved = p[3];
    r.id = le32(p + 4);
    for (int i = 0; i < NameSize; ++i)
        r.name[i] = p[8 + i];
    r.holdingTime = le32(p + 72);
    r.warningTime = le32(p + 76);
    r.upperTemp = le32(p + 80);
    r.lowerTemp = le32(p + 84);
    r.lidType = p[88];
    r.bottomType = p[89];
    r.panSize = p[90];
    r.defaultMember = p[91];
    // Ten 4-byte ids fill bytes 92 to 131, so fanSpeed follows at 132 and flags at 133, the last
    // of the 134 bytes.
    for (int i = 0; i < MaxMembers; ++i)
        r.members[i] = le32(p + 92 + 4 * i);
    r.fanSpeed = p[132];
    r.flags = p[133];
    return r;
}

ProductTag ProductTag::emptyProduct()
{
    ProductTag r;
    r.kind = 'p';
    r.lowerTemp = 185;
    r.panSize = 1;
    return r;
}

QString ProductTag::nameText() const
{
    int n = 0;
    while (n < NameSize && name[n] != 0)
        ++n;
    return QString::fromUtf8(reinterpret_cast<const char *>(name), n);
}

QString ProductTag::lidText() const
{
    switch (lidType) {
    case 1:
        return QStringLiteral("Solid");
    case 2:
        return QStringLiteral("Vented");
    default:
        return QStringLiteral("None");
    }
}

QString ProductTag::bottomText() const
{
    return bottomType == 1 ? QStringLiteral("False") : QStringLiteral("Normal");
}

QList<quint32> ProductTag::memberList() const
{
    // The first 0 ends the list: members 7, 9, 0, 4 give 7 and 9.
    QList<quint32> out;
    for (int i = 0; i < MaxMembers && members[i] != 0; ++i)
        out << members[i];
    return out;
}

DayPartTag DayPartTag::fromBytes(const uchar *p)
{
    DayPartTag d;
    d.crc = le16(p);
    for (int i = 0; i < Positions; ++i)
        d.position[i] = le32(p + 2 + 4 * i);
    return d;
}
