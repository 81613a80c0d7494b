#pragma once
// The 26-byte configuration record of a menu-tool ".krt" file: little-endian,
// packed, led by a CRC-16/MODBUS over the 24 bytes that follow it.
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

struct ConfigurationTag
{
    static constexpr int kSize = 26;
    static constexpr int kHashSize = 16;

    quint16 crc = 0;
    quint8 reserved2 = 0;
    quint8 language = 0;   // 1 "spa", 2 "fra", else "eng_USA"
    quint8 reserved4 = 0;
    quint8 useFirst = 0;
    quint8 groupDots = 0;
    quint8 splitView = 0;
    quint8 individualDp = 0;
    quint8 labelFontSize = 0;
    quint8 productsHash[kHashSize] = {};

    // False (and `ok` false) when `bytes` is shorter than the record.
    static ConfigurationTag fromBytes(const QByteArray &bytes, bool *ok = nullptr);
    QByteArray toBytes() const;       // with the stored crc
    quint16 computeCrc() const;       // CRC over bytes 2 to 25
    bool crcOk() const { return crc == computeCrc(); }

    QString languageIdText() const;   // the language id string applied
    QString productsHashText() const; // 32 lower-case hexadecimal digits
};
using Configuration_t = ConfigurationTag;
Q_DECLARE_METATYPE(ConfigurationTag)
