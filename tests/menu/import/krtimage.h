#pragma once
// Menu-tool ".krt" images for the import tests, laid out byte by byte:
// header, configuration record, product records, two day-part records,
// little-endian, every record led by its CRC-16.
#include "etcCrc.h"

#include <QByteArray>
#include <QList>

namespace KrtImage {

inline void put16(QByteArray &b, int at, quint16 v)
{
    b[at] = char(v & 0xff);
    b[at + 1] = char(v >> 8);
}

inline void put32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xff);
}

inline void seal(QByteArray &b, int at, int size)
{
    put16(b, at, etcCrc(b.constData() + at + 2, uint32_t(size - 2)));
}

// One product (id 12, "Fries") and the two layouts pos0/pos1 (20 ids each).
inline QByteArray build(const QList<quint32> &pos0, const QList<quint32> &pos1, quint16 version = 5)
{
    const int header = 18, config = 26, product = 134, dayPart = 82;
    QByteArray b(header + config + product + 2 * dayPart, '\0');
    put16(b, 2, version);
    b[4] = 1;
    put32(b, 6, header);
    put32(b, 10, header + config);
    put32(b, 14, header + config + product);
    seal(b, 0, header);
    b[header + 9] = 14;
    seal(b, header, config);
    const int p = header + config;
    b[p + 2] = 'p';
    put32(b, p + 4, 12);
    b.replace(p + 8, 5, "Fries");
    put32(b, p + 72, 600);
    put32(b, p + 76, 60);
    put32(b, p + 80, 170);
    put32(b, p + 84, 150);
    b[p + 90] = 1;
    b[p + 132] = char(80);
    seal(b, p, product);
    for (int k = 0; k < 2; ++k) {
        const int d = p + product + dayPart * k;
        const QList<quint32> &pos = k == 0 ? pos0 : pos1;
        for (int i = 0; i < 20 && i < pos.size(); ++i)
            put32(b, d + 2 + 4 * i, pos.at(i));
        seal(b, d, dayPart);
    }
    return b;
}

inline QList<quint32> positions(quint32 base)
{
    QList<quint32> l;
    for (quint32 i = 0; i < 20; ++i)
        l << base + i;
    return l;
}

} // namespace KrtImage
