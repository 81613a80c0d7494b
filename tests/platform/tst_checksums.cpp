/*
 * Runs the CRC-16, CRC-32 and byte-order helpers on small known inputs, then runs both CRCs on
 * random buffers where independent calculations give the expected result. The two bitwise
 * reference functions share no code with the helpers, and zlib confirms the CRC-32 one. Each
 * random buffer is also cut in two, to show that a checksum continued over the second part equals
 * the one taken in a single pass.
 */
#include "crc32.h"
#include "etcCrc.h"
#include "etcDaApi.h"

#include <QRandomGenerator>
#include <QtTest>
#include <zlib.h>

// Bit-by-bit reference CRC-32, independent of any table.
static uint32_t referenceCrc32(const QByteArray &d)
{
    // Starting from all ones and inverting at the end makes empty input give 0, as the "empty" row
    // expects.
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : d) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    }
    return ~c;
}

static uint16_t referenceCrc16(const QByteArray &d)
{
    // Same start as the CRC-32 but no final inversion, so empty input returns 0xFFFF.
    uint16_t c = 0xFFFF;
    for (unsigned char b : d) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
    }
    return c;
}

class TstChecksums : public QObject
{
    Q_OBJECT
private slots:
    void checkValues_data();
    void checkValues();
    void randomBuffers();
    void byteOrder();
};

void TstChecksums::checkValues_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<uint>("crc16");
    QTest::addColumn<uint>("crc32");
    QTest::newRow("check string") << QByteArray("123456789") << 0x4B37u << 0xCBF43926u;
    QTest::newRow("empty") << QByteArray() << 0xFFFFu << 0u;
    // A Modbus frame carries this CRC low byte first, so 0xCDC5 travels as C5 CD.
    QTest::newRow("modbus read request") << QByteArray::fromHex("01030000000A") << 0xCDC5u
                                         << referenceCrc32(QByteArray::fromHex("01030000000A"));
}

void TstChecksums::checkValues()
{
    QFETCH(QByteArray, data);
    QFETCH(uint, crc16);
    QFETCH(uint, crc32);
    QCOMPARE(uint(etcCrc(data.constData(), uint32_t(data.size()))), crc16);
    QCOMPARE(uint(Crc32().calculateFromByteArray(data)), crc32);
}

void TstChecksums::randomBuffers()
{
    // The fixed seed gives every run the same buffers and cuts, so a failure can be repeated.
    QRandomGenerator rng(12345);
    for (int i = 0; i < 200; ++i) {
        QByteArray buf(int(rng.bounded(0, 5000)), Qt::Uninitialized);
        for (char &c : buf)
            c = char(rng.bounded(256));
        const uint32_t z = uint32_t(::crc32(0, reinterpret_cast<const Bytef *>(buf.constData()), uInt(buf.size())));
        QCOMPARE(Crc32::compute(buf.constData(), size_t(buf.size())), z);
        QCOMPARE(referenceCrc32(buf), z);
        // Cuts fall in 0 to size - 1: the first part may be empty, the second only if the buffer
        // is.
        const int cut = buf.isEmpty() ? 0 : int(rng.bounded(buf.size()));
        QCOMPARE(Crc32::update(Crc32::compute(buf.constData(), size_t(cut)), buf.constData() + cut,
                               size_t(buf.size() - cut)), z);
        const uint16_t whole = etcCrc(buf.constData(), uint32_t(buf.size()));
        QCOMPARE(whole, referenceCrc16(buf));
        QCOMPARE(etcCrcUpdate(buf.constData() + cut, uint32_t(buf.size() - cut),
                              etcCrc(buf.constData(), uint32_t(cut))), whole);
    }
}

void TstChecksums::byteOrder()
{
    // The expected values hold on a little-endian host, where only the big-endian helpers swap
    // bytes.
    QCOMPARE(etcBigEndianToHost16(0x1234), uint16_t(0x3412));
    QCOMPARE(etcHostToBigEndian16(0x1234), uint16_t(0x3412));
    QCOMPARE(etcLittleEndianToHost16(0x1234), uint16_t(0x1234));
    char dst[2] = {'x', 'y'};
    // Length 0 must leave the destination untouched, so 'x' survives.
    etcDaPutInputs(dst, "ab", 0);
    QCOMPARE(dst[0], 'x');
    etcDaPutInputs(dst, "ab", 2);
    QCOMPARE(dst[1], 'b');
}

QTEST_GUILESS_MAIN(TstChecksums)
#include "tst_checksums.moc"
