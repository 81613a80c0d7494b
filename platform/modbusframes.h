#pragma once
#include <QVector>
#include <cstdint>

class QModbusPollInfo;

// One queued request. Fields a function code does not use stay zero.
struct QModbusPollDesc_struct
{
    uint8_t slaveId = 0;
    uint8_t functionCode = 0;
    uint16_t startAddress = 0;
    uint16_t count = 0;
    uint8_t fileRequestLength = 0; // function 21: request-data-length byte
    uint8_t fileReferenceType = 6; // function 21
    uint16_t fileNumber = 0;
    uint16_t recordNumber = 0;
    uint16_t recordLength = 0;
    // retries + 1; 16 bits wide so that 255 retries still mean 256 attempts.
    uint16_t attemptsLeft = 0;
    QModbusPollInfo *pollInfo = nullptr;
    bool sendOnPortInSimulation = false;
};

// RTU framing shared by the master, the simulated slaves and the tests.
namespace ModbusFrames {

constexpr int MaxAdu = 256;

// Largest counts whose request and reply both fit one 256-byte frame.
int maxCount(uint8_t functionCode);

// Frame length of a request (0 for a function code the master does not build).
int requestLength(const QModbusPollDesc_struct &d);
// Length of the normal reply the request asks for.
int expectedReplyLength(const QModbusPollDesc_struct &d);

// Builds the request into buf (capacity cap) from the poll values; returns the
// frame length, or 0 when the function is unknown or the frame does not fit.
int buildRequest(const QModbusPollDesc_struct &d, const QVector<uint16_t> &values, uint8_t *buf, int cap);

// Appends the CRC (low byte first) after len bytes; returns len + 2.
int appendCrc(uint8_t *buf, int len);
bool crcMatches(const uint8_t *frame, int len);

enum class Verdict {
    Incomplete,   // more bytes needed
    Good,         // a normal reply that matches the request
    Exception,    // a well-formed exception reply to the request
    BadCrc,
    WrongNode,    // good CRC, other slave address
    BadFunction,  // unknown or other function code
    BadByteCount, // a read reply whose byte count differs from the request
    BadEcho,      // a write reply that does not echo the request
    TooLong,      // announced length beyond the 256-byte frame
};

struct Check
{
    Verdict verdict = Verdict::Incomplete;
    int frameLength = 0; // bytes of the reply frame once known, else 0
};

// Judges the reply bytes received so far against the request frame: the
// length comes from the reply's content (capped), then the CRC, then the
// address, function code, byte count or echo.
Check checkReply(const uint8_t *request, int requestLen, const uint8_t *reply, int received);

bool isHopeless(Verdict v);

// Faults a simulated slave can put into its next reply. Each is cleared
// when used, the time-out only when it is one-shot.
struct ReplyFaults
{
    bool badCrc = false;
    bool nack = false;
    bool wrongNode = false;
    bool timeout = false;
    bool timeoutOneShot = true;
};
// Finishes the reply of len bytes in buf: the exception bit (Nack), the CRC,
// then at most one of bad CRC, wrong node or silence. Returns the frame
// length, or 0 when the reply is to be kept back.
int finishSlaveReply(uint8_t *buf, int len, ReplyFaults &faults);

// Stores what a good read reply (functions 1 to 4) carries in values, no more
// than the request asked for and values holds; other functions store nothing.
void decodeReadReply(const QModbusPollDesc_struct &d, const uint8_t *reply, QVector<uint16_t> &values);

} // namespace ModbusFrames
