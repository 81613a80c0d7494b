/*
 * Converts the configuration record between raw bytes and fields by explicit byte offsets, so
 * neither struct padding nor the host's byte order matters. Decoding checks only the length;
 * whether the content is intact is asked separately through crcOk(), which serialises the fields
 * again and compares the result with the stored crc.
 */
#include "importedconfig.h"
#include "etcCrc.h"

ConfigurationTag ConfigurationTag::fromBytes(const QByteArray &bytes, bool *ok)
{
    ConfigurationTag t;
    if (bytes.size() < kSize) {
        if (ok)
            *ok = false;
        return t;
    }
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    // Low byte first: the bytes 0x34, 0x12 give 0x1234. toBytes() must split it the same way.
    t.crc = quint16(b[0] | (b[1] << 8));
    t.reserved2 = b[2];
    t.language = b[3];
    t.reserved4 = b[4];
    t.useFirst = b[5];
    t.groupDots = b[6];
    t.splitView = b[7];
    t.individualDp = b[8];
    t.labelFontSize = b[9];
    for (int i = 0; i < kHashSize; ++i)
        t.productsHash[i] = b[10 + i];
    if (ok)
        *ok = true;
    return t;
}

QByteArray ConfigurationTag::toBytes() const
{
    QByteArray out(kSize, '\0');
    out[0] = char(crc & 0xff);
    out[1] = char(crc >> 8);
    out[2] = char(reserved2);
    out[3] = char(language);
    out[4] = char(reserved4);
    out[5] = char(useFirst);
    out[6] = char(groupDots);
    out[7] = char(splitView);
    out[8] = char(individualDp);
    out[9] = char(labelFontSize);
    for (int i = 0; i < kHashSize; ++i)
        out[10 + i] = char(productsHash[i]);
    return out;
}

quint16 ConfigurationTag::computeCrc() const
{
    const QByteArray b = toBytes();
    // The two leading crc bytes are skipped, so the stored crc cannot influence its own check.
    return etcCrc(reinterpret_cast<const unsigned char *>(b.constData()) + 2, kSize - 2);
}

QString ConfigurationTag::languageIdText() const
{
    switch (language) {
    case 1:
        return QStringLiteral("spa");
    case 2:
        return QStringLiteral("fra");
    default:
        return QStringLiteral("eng_USA");
    }
}

QString ConfigurationTag::productsHashText() const
{
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(productsHash), kHashSize).toHex());
}
