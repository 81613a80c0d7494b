/*
 * Turns a File description into one byte array: an 18-byte header, a 26-byte configuration record,
 * a 134-byte record per product and two 82-byte day-part records. Integers are stored low byte
 * first. A record begins with a CRC-16 over its remaining bytes, so fields go in first and
 * sealRecord() comes last. build() places the parts, writes their offsets into the header and
 * hands them back in Layout, so a test can change a chosen byte and reseal that record.
 */
#pragma once
// Builds menu-tool ".krt" files byte by byte from the file layout, for the
// tests and the bench. Independent of the reader on purpose.
#include "etcCrc.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace KrtWriter {

struct Product
{
    char kind = 'p';
    quint32 id = 0;
    QByteArray name; // raw bytes; cut or zero-padded to 64
    quint32 holdingTime = 600;
    quint32 warningTime = 60;
    quint32 upperTemp = 170;
    quint32 lowerTemp = 150;
    quint8 lidType = 1;
    quint8 bottomType = 0;
    quint8 panSize = 1;
    quint8 defaultMember = 0;
    // The record has ten 4-byte slots, so ids after the tenth are dropped.
    QList<quint32> members;
    quint8 fanSpeed = 80;
    quint8 flags = 0;
};

struct File
{
    quint16 version = 5;
    quint8 language = 2;
    quint8 useFirst = 1, groupDots = 0, splitView = 1, individualDayParts = 1, labelFontSize = 14;
    QByteArray productsHash = QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QList<Product> products;
    quint32 dayParts[2][20] = {};
    bool dayPartsFirst = false; // records in another order than the usual one
};

// Where build() put each part.
struct Layout
{
    int header = 0;
    int configuration = 0;
    int products = 0;
    int dayParts = 0;
};

// b must already reach at + 1. Writing detaches a shared QByteArray, so a copy of a good file can
// be patched without changing the original.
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

// Stores the CRC-16 of bytes [at+2, at+size) at `at`.
inline void sealRecord(QByteArray &b, int at, int size)
{
    put16(b, at, etcCrc(b.constData() + at + 2, uint32_t(size - 2)));
}

inline QByteArray productRecord(const Product &p)
{
    // The zero fill pads a short name and leaves unused member slots at 0.
    QByteArray r(134, '\0');
    r[2] = p.kind;
    put32(r, 4, p.id);
    const QByteArray n = p.name.left(64);
    for (int i = 0; i < n.size(); ++i)
        r[8 + i] = n.at(i);
    put32(r, 72, p.holdingTime);
    put32(r, 76, p.warningTime);
    put32(r, 80, p.upperTemp);
    put32(r, 84, p.lowerTemp);
    r[88] = char(p.lidType);
    r[89] = char(p.bottomType);
    r[90] = char(p.panSize);
    r[91] = char(p.defaultMember);
    for (int i = 0; i < p.members.size() && i < 10; ++i)
        put32(r, 92 + 4 * i, p.members.at(i));
    r[132] = char(p.fanSpeed);
    r[133] = char(p.flags);
    sealRecord(r, 0, 134);
    return r;
}

inline QByteArray build(const File &f, Layout *layout = nullptr)
{
    Layout l;
    l.configuration = 18;
    const int productsLen = 134 * f.products.size();
    // With four products the product records take 536 bytes: in the usual order they start at 44
    // and the day parts at 580, otherwise the day parts start at 44 and the products at 208. The
    // total is 744 either way.
    if (f.dayPartsFirst) {
        l.dayParts = 18 + 26;
        l.products = l.dayParts + 2 * 82;
    } else {
        l.products = 18 + 26;
        l.dayParts = l.products + productsLen;
    }
    QByteArray b(18 + 26 + productsLen + 2 * 82, '\0');
    put16(b, 2, f.version);
    // One byte holds the count, so more than 255 products would wrap.
    b[4] = char(f.products.size());
    put32(b, 6, quint32(l.configuration));
    put32(b, 10, quint32(l.products));
    put32(b, 14, quint32(l.dayParts));
    sealRecord(b, 0, 18);

    const int c = l.configuration;
    b[c + 3] = char(f.language);
    b[c + 5] = char(f.useFirst);
    b[c + 6] = char(f.groupDots);
    b[c + 7] = char(f.splitView);
    b[c + 8] = char(f.individualDayParts);
    b[c + 9] = char(f.labelFontSize);
    for (int i = 0; i < 16 && i < f.productsHash.size(); ++i)
        b[c + 10 + i] = f.productsHash.at(i);
    sealRecord(b, c, 26);

    // The replaced range has the record's own length, so later offsets stay valid.
    for (int i = 0; i < f.products.size(); ++i)
        b.replace(l.products + 134 * i, 134, productRecord(f.products.at(i)));

    for (int k = 0; k < 2; ++k) {
        const int d = l.dayParts + 82 * k;
        for (int p = 0; p < 20; ++p)
            put32(b, d + 2 + 4 * p, f.dayParts[k][p]);
        sealRecord(b, d, 82);
    }
    if (layout)
        *layout = l;
    return b;
}

// A usual menu: a few products, a group and two layouts.
inline File sampleFile()
{
    File f;
    Product fries;
    fries.id = 12;
    fries.name = "Fries, large";
    fries.holdingTime = 600;
    fries.warningTime = 120;
    fries.panSize = 2;
    fries.fanSpeed = 90;
    Product nuggets;
    nuggets.id = 13;
    nuggets.name = QString::fromUtf8("\"Nuggets\" 鸡块").toUtf8();
    nuggets.lidType = 2;
    nuggets.bottomType = 1;
    nuggets.flags = 1;
    nuggets.fanSpeed = 60;
    Product patty;
    patty.id = 14;
    patty.name = QString::fromUtf8("Котлета").toUtf8();
    patty.lidType = 0;
    Product group;
    group.kind = 'g';
    group.id = 0x40000001;
    group.name = "Sides";
    group.upperTemp = 175;
    group.panSize = 1;
    group.lidType = 1;
    group.defaultMember = 1;
    // Out of numeric order, so a lost member order shows.
    group.members = {13, 12};
    f.products = {fries, nuggets, patty, group};
    // Position 3 of layout 0 gets 12 and position 19 of layout 1 gets 14, which krtImportsWhole
    // checks.
    for (int p = 0; p < 20; ++p) {
        f.dayParts[0][p] = (p % 3 == 0) ? 12 : 0;
        f.dayParts[1][p] = (p % 2 == 0) ? 13 : 14;
    }
    return f;
}

} // namespace KrtWriter
