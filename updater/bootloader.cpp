/*
 * Builds the request frames for the boards, judges the bytes that come back and loads firmware
 * images, with the same CRC over all of them. putCrc closes each outgoing frame, checkAnswer tests
 * the bytes collected so far, and readImageFile hands its data to parseImage. No state is kept
 * between calls, so sending, collecting and waiting are left to the caller.
 */
#include "bootloader.h"

#include "etcCrc.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

void Crc16::crc16TableInit() {}

uint16_t Crc16::crcCompute(const uint8_t *data, uint32_t length)
{
    // An empty range gives 0xFFFF, the CRC-16/MODBUS start value, without calling etcCrc.
    return length == 0 ? uint16_t(0xFFFF) : etcCrc(data, length);
}

namespace Bootloader {

namespace {
void putCrc(uint8_t *frame, int covered)
{
    // frame needs room for covered + 2 bytes; a CRC of 0x1234 is stored as 0x34, 0x12.
    const uint16_t c = Crc16::crcCompute(frame, uint32_t(covered));
    frame[covered] = uint8_t(c & 0xFF);
    frame[covered + 1] = uint8_t(c >> 8);
}
} // namespace

void buildCommandFrame(uint8_t *frame, uint8_t node, uint8_t letter)
{
    std::memset(frame, 0, kFrameBytes);
    frame[0] = node;
    frame[1] = letter;
    putCrc(frame, kFrameBytes - 2);
}

int buildWriteFrame(uint8_t *frame, uint8_t node, const QByteArray &image, uint32_t address, uint32_t offset,
                    uint8_t count)
{
    // For a 300-byte image, offset 256 and count 128 leave 44 bytes, so the frame is 52 bytes
    // long.
    if (count > kSegmentBytes)
        count = kSegmentBytes;
    // Never past the image: a short image gives a short frame.
    if (offset >= uint32_t(image.size()))
        count = 0;
    else if (offset + count > uint32_t(image.size()))
        count = uint8_t(uint32_t(image.size()) - offset);
    frame[0] = node;
    frame[1] = WriteFlash;
    for (int i = 0; i < 4; ++i)
        frame[2 + i] = uint8_t(address >> (8 * i));
    if (count)
        std::memcpy(frame + kWriteHeaderBytes, image.constData() + offset, count);
    putCrc(frame, kWriteHeaderBytes + count);
    return count + 8;
}

AnswerCheck checkAnswer(const QByteArray &buffer, uint8_t node)
{
    const int n = int(buffer.size());
    if (n <= 3)
        return AnswerCheck::Incomplete;
    const auto *b = reinterpret_cast<const uint8_t *>(buffer.constData());
    const uint16_t received = uint16_t(b[n - 1] << 8 | b[n - 2]);
    // A damaged answer also ends as Incomplete, so the caller can't tell it from one still
    // arriving.
    if (Crc16::crcCompute(b, uint32_t(n - 2)) != received)
        return AnswerCheck::Incomplete; // more bytes may complete it
    return b[0] == node && b[1] == Ack ? AnswerCheck::Acknowledged : AnswerCheck::Other;
}

Image parseImage(const QByteArray &file)
{
    Image r;
    const int n = int(file.size());
    if (n <= 4 || n > kMaxImageFileBytes) {
        r.verdict = Image::WrongSize;
        r.detail = QStringLiteral("%1 bytes").arg(n);
        return r;
    }
    const auto *b = reinterpret_cast<const uint8_t *>(file.constData());
    // The byte order is the reverse of checkAnswer's; swapping it would turn good files into
    // BadCrc.
    const uint16_t stored = uint16_t(b[n - 2] << 8 | b[n - 1]);
    const uint16_t computed = Crc16::crcCompute(b, uint32_t(n - 2));
    if (stored != computed) {
        r.verdict = Image::BadCrc;
        r.detail = QStringLiteral("stored CRC %1, computed %2")
                       .arg(stored, 4, 16, QLatin1Char('0'))
                       .arg(computed, 4, 16, QLatin1Char('0'));
        return r;
    }
    r.verdict = Image::Good;
    r.bytes = file.left(n - 2);
    return r;
}

Image readImageFile(const QString &path)
{
    Image r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.detail = f.errorString();
        return r;
    }
    // One byte more than the cap tells an oversized file without reading it all.
    const QByteArray data = f.read(qint64(kMaxImageFileBytes) + 1);
    // Checked before parsing, so a failed read stays Unreadable instead of passing as a short or
    // damaged file.
    if (f.error() != QFileDevice::NoError) {
        r.detail = f.errorString();
        return r;
    }
    return parseImage(data);
}

} // namespace Bootloader
