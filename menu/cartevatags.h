#pragma once
// Records of the PC menu tool's binary ".krt" file, decoded into host order.
// On disk every integer is little-endian and records are packed.
// The configuration record belongs to the settings, which apply it.
#include "importedconfig.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <cstdint>

struct HeaderTag
{
    static constexpr int Size = 18;
    quint16 crc = 0;
    quint16 version = 0;
    quint8 productCount = 0;
    quint8 reserved = 0;
    quint32 configurationOffset = 0;
    quint32 productsOffset = 0;
    quint32 dayPartsOffset = 0;

    static HeaderTag fromBytes(const uchar *p);
};


struct ProductTag
{
    static constexpr int Size = 134;
    static constexpr int NameSize = 64;
    static constexpr int MaxMembers = 10;
    quint16 crc = 0;
    quint8 kind = 0; // 'p' or 'g'
    quint8 reserved = 0;
    quint32 id = 0;
    quint8 name[NameSize] = {};
    quint32 holdingTime = 0;
    quint32 warningTime = 0;
    quint32 upperTemp = 0;
    quint32 lowerTemp = 0;
    quint8 lidType = 0;    // 1 Solid, 2 Vented, else None
    quint8 bottomType = 0; // 1 False, else Normal
    quint8 panSize = 0;
    quint8 defaultMember = 0;
    quint32 members[MaxMembers] = {};
    quint8 fanSpeed = 0;
    quint8 flags = 0; // bit 0: not flex eligible

    static ProductTag fromBytes(const uchar *p);
    static ProductTag emptyProduct(); // the one the import puts first
    QString nameText() const;         // UTF-8 up to the first zero, never past the field
    QString lidText() const;
    QString bottomText() const;
    bool flexEligible() const { return !(flags & 0x01); }
    QList<quint32> memberList() const; // up to the first 0
};
using Product_t = ProductTag;

struct DayPartTag
{
    static constexpr int Size = 82;
    static constexpr int Positions = 20;
    quint16 crc = 0;
    quint32 position[Positions] = {}; // product-model ids of the tool's layout

    static DayPartTag fromBytes(const uchar *p);
};
using DayPart_t = DayPartTag;

Q_DECLARE_METATYPE(ProductTag)
Q_DECLARE_METATYPE(DayPartTag)
