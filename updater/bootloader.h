#pragma once
// The boards' bootloader protocol on the RS-485 line: the three request
// frames ("V" start the bootloader, "W" write a flash segment, "U" start the
// application), the "X" acknowledgement, and the firmware image file (raw
// bytes followed by their CRC-16, high byte first).
#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>

// CRC-16/MODBUS of frames and image files; one implementation with the
// library's etcCrc.
class Crc16 : public QObject
{
    Q_OBJECT
public:
    Crc16() = default;
    ~Crc16() override = default;
    static void crc16TableInit();
    static uint16_t crcCompute(const uint8_t *data, uint32_t length);
};

namespace Bootloader {

enum : uint8_t {
    NodeMasterIo = 1,
    NodeNfc1 = 2,
    NodeNfc2 = 3,
    StartBoot = 0x56,  // "V"
    WriteFlash = 0x57, // "W"
    StartApp = 0x55,   // "U"
    Ack = 0x58,        // "X"
};
constexpr int kFrameBytes = 136;
constexpr int kSegmentBytes = 128;
constexpr int kWriteHeaderBytes = 6; // node, "W", word address
// Frames of one request: at most 136 bytes, built in the caller's buffer.
constexpr int kAnswerBufferCap = 4096;
// Largest image file taken: the boards' flash is far smaller; anything
// larger is not an image for them.
constexpr int kMaxImageFileBytes = 2 * 1024 * 1024;

// The 136-byte start-bootloader ("V") or start-application ("U") frame.
void buildCommandFrame(uint8_t *frame, uint8_t node, uint8_t letter);
// count (1..128) image bytes from offset as a "W" frame for node at the word
// address; returns the frame length (count + 8).
int buildWriteFrame(uint8_t *frame, uint8_t node, const QByteArray &image, uint32_t address, uint32_t offset,
                    uint8_t count);

// The whole buffer is one acknowledgement of node: byte 0 the node, byte 1
// "X", the last two bytes the CRC-16 of the rest, low byte first.
enum class AnswerCheck { Incomplete, Acknowledged, Other };
AnswerCheck checkAnswer(const QByteArray &buffer, uint8_t node);

// One image file read: raw bytes with the stored CRC cut off.
struct Image
{
    enum Verdict { Good, BadCrc, WrongSize, Unreadable };
    Verdict verdict = Unreadable;
    QByteArray bytes; // the firmware without its CRC (Good only)
    QString detail;   // for the log
};
Image parseImage(const QByteArray &file);
// Reads the file (refusing one above kMaxImageFileBytes) and parses it.
// Blocking: for the file thread.
Image readImageFile(const QString &path);

} // namespace Bootloader
