/*
 * Builds RTU request frames, judges reply bytes and moves register values in and out of frames.
 * buildRequest sizes a frame with requestLength and closes it with appendCrc; checkReply judges
 * the received bytes against that request, and decodeReadReply relies on its byte count test
 * having passed. finishSlaveReply works for the other end of the line and closes a simulated
 * slave's reply. No state is kept here: it is all in the arguments.
 */
#include "modbusframes.h"
#include "etcCrc.h"

#include <cstring>

namespace ModbusFrames {

namespace {
void put16(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v >> 8);
    p[1] = uint8_t(v & 0xFF);
}
} // namespace

int maxCount(uint8_t fc)
{
    switch (fc) {
    case 1: case 2: return 2000;  // reply: 5 + 250 bytes
    case 3: case 4: return 125;   // reply: 5 + 250 bytes
    case 15: return 1968;         // request: 9 + 246 bytes
    case 16: return 123;          // request: 9 + 246 bytes
    case 21: return 122;          // request: 12 + 244 bytes
    default: return 1;
    }
}

int requestLength(const QModbusPollDesc_struct &d)
{
    switch (d.functionCode) {
    case 1: case 2: case 3: case 4: case 5: case 6: return 8;
    // Eight coils to a byte, rounded up: 10 coils give (10 + 7) / 8 = 2 data bytes and an 11-byte
    // frame.
    case 15: return 9 + (d.count + 7) / 8;
    case 16: return 9 + 2 * d.count;
    // Ten bytes stand before the record data and two CRC bytes after it; recordLength counts
    // 16-bit words.
    case 21: return 12 + 2 * d.recordLength;
    default: return 0;
    }
}

int expectedReplyLength(const QModbusPollDesc_struct &d)
{
    switch (d.functionCode) {
    case 1: case 2: return 5 + (d.count + 7) / 8;
    case 3: case 4: return 5 + 2 * d.count;
    case 5: case 6: case 15: case 16: return 8;
    case 21: return requestLength(d); // the reply echoes the request
    default: return 0;
    }
}

int appendCrc(uint8_t *buf, int len)
{
    // The buffer needs room for two bytes past len.
    const uint16_t crc = etcCrc(buf, uint32_t(len));
    buf[len] = uint8_t(crc & 0xFF);
    buf[len + 1] = uint8_t(crc >> 8);
    return len + 2;
}

bool crcMatches(const uint8_t *frame, int len)
{
    // With len below 2 the unsigned len - 2 would wrap to a huge length.
    if (len < 4)
        return false;
    const uint16_t crc = etcCrc(frame, uint32_t(len - 2));
    return frame[len - 2] == uint8_t(crc & 0xFF) && frame[len - 1] == uint8_t(crc >> 8);
}

int buildRequest(const QModbusPollDesc_struct &d, const QVector<uint16_t> &values, uint8_t *buf, int cap)
{
    const int len = requestLength(d);
    // The only size check: the writes below never look at cap again. The length already includes
    // the CRC.
    if (len == 0 || len > cap || len > MaxAdu)
        return 0;
    buf[0] = d.slaveId;
    buf[1] = d.functionCode;
    int n = 2;
    switch (d.functionCode) {
    case 1: case 2: case 3: case 4:
        put16(buf + 2, d.startAddress);
        put16(buf + 4, d.count);
        n = 6;
        break;
    case 5:
        put16(buf + 2, d.startAddress);
        // value() gives 0 past the end of the vector, so empty values switch the coil off; any
        // nonzero value switches it on.
        put16(buf + 4, values.value(0) ? 0xFF00 : 0x0000);
        n = 6;
        break;
    case 6:
        put16(buf + 2, d.startAddress);
        put16(buf + 4, values.value(0));
        n = 6;
        break;
    case 15: {
        put16(buf + 2, d.startAddress);
        put16(buf + 4, d.count);
        const int bytes = (d.count + 7) / 8;
        buf[6] = uint8_t(bytes);
        // Cleared first because the loop only sets bits; the unused bits of the last byte stay 0.
        std::memset(buf + 7, 0, size_t(bytes));
        for (int i = 0; i < d.count; ++i) {
            // Lowest bit first: i = 10 sets bit 2 of buf[8].
            if (values.value(i))
                buf[7 + i / 8] |= uint8_t(1u << (i % 8));
        }
        n = 7 + bytes;
        break;
    }
    case 16:
        put16(buf + 2, d.startAddress);
        put16(buf + 4, d.count);
        // Fits one byte because the length check lets at most 123 registers through, which is 246
        // bytes.
        buf[6] = uint8_t(2 * d.count);
        for (int i = 0; i < d.count; ++i)
            put16(buf + 7 + 2 * i, values.value(i));
        n = 7 + 2 * d.count;
        break;
    case 21:
        // Taken from the descriptor as it is, not derived from recordLength.
        buf[2] = d.fileRequestLength;
        buf[3] = d.fileReferenceType;
        put16(buf + 4, d.fileNumber);
        put16(buf + 6, d.recordNumber);
        put16(buf + 8, d.recordLength);
        for (int i = 0; i < d.recordLength; ++i)
            put16(buf + 10 + 2 * i, values.value(i));
        n = 10 + 2 * d.recordLength;
        break;
    }
    return appendCrc(buf, n);
}

namespace {
// Length of the normal reply to a request frame (0: unknown function).
int normalReplyLength(const uint8_t *req, int reqLen)
{
    // Reads up to req[5], so the caller must have checked for six request bytes.
    const int count = (req[4] << 8) | req[5];
    switch (req[1]) {
    case 1: case 2: return 5 + (count + 7) / 8;
    case 3: case 4: return 5 + 2 * count;
    case 5: case 6: case 15: case 16: return 8;
    case 21: return reqLen;
    default: return 0;
    }
}
} // namespace

// Incomplete may still become a frame, and Good and Exception already are one; the other verdicts
// are refusals.
bool isHopeless(Verdict v) { return v != Verdict::Incomplete && v != Verdict::Good && v != Verdict::Exception; }

Check checkReply(const uint8_t *req, int reqLen, const uint8_t *reply, int received)
{
    Check c;
    // The length depends on the function code, so nothing is judged before two bytes are in.
    if (received < 2 || reqLen < 4)
        return c;
    const uint8_t fc = reply[1];
    int len = 0;
    if (fc & 0x80) {
        len = 5;
        // Besides the standard 5-byte form, a slave (the simulated one does)
        // may send the whole normal reply with the top bit set: take that
        // length when the short form's CRC fails and the content fits it.
        if (received >= 5 && !crcMatches(reply, 5) && reqLen >= 6 && (fc & 0x7F) == req[1]) {
            // For a read of 10 registers the normal reply has 5 + 20 = 25 bytes. If the first five
            // fail as a short exception and the byte count says 20, the frame is taken as 25 bytes
            // long.
            const int full = normalReplyLength(req, reqLen);
            const bool read = req[1] >= 1 && req[1] <= 4;
            if (full > 5 && full <= MaxAdu && (!read || reply[2] + 5 == full))
                len = full;
        }
    } else {
        switch (fc) {
        case 1: case 2: case 3: case 4: case 12: case 20: case 21: case 23:
            if (received < 3)
                return c;
            // Address, function code, byte count and CRC make the five extra bytes.
            len = reply[2] + 5;
            break;
        case 5: case 6: case 8: case 11: case 15: case 16:
            len = 8;
            break;
        case 7:
            len = 5;
            break;
        default:
            // No length can be known: the frame is garbage from here on.
            c.verdict = Verdict::BadFunction;
            return c;
        }
    }
    // A byte count of 255 would announce 260 bytes; frameLength stays 0 for such a reply.
    if (len > MaxAdu) {
        c.verdict = Verdict::TooLong;
        return c;
    }
    // Set before the wait, so the caller learns the expected length while the verdict is still
    // Incomplete.
    c.frameLength = len;
    if (received < len)
        return c;
    if (!crcMatches(reply, len)) {
        c.verdict = Verdict::BadCrc;
        return c;
    }
    // Compared only once the CRC holds, so an address byte damaged on the line counts as BadCrc,
    // not as WrongNode.
    if (reply[0] != req[0]) {
        c.verdict = Verdict::WrongNode;
        return c;
    }
    const uint8_t reqFc = req[1];
    if (fc == (reqFc | 0x80)) {
        c.verdict = Verdict::Exception;
        return c;
    }
    if (fc != reqFc) {
        c.verdict = Verdict::BadFunction;
        return c;
    }
    const uint16_t count = uint16_t((req[4] << 8) | req[5]);
    switch (fc) {
    case 1: case 2:
        c.verdict = reply[2] == (count + 7) / 8 ? Verdict::Good : Verdict::BadByteCount;
        break;
    case 3: case 4:
        c.verdict = reply[2] == 2 * count ? Verdict::Good : Verdict::BadByteCount;
        break;
    case 5: case 6: case 15: case 16:
        // Bytes 2 to 5 hold the address and then the count or the written value.
        c.verdict = std::memcmp(reply + 2, req + 2, 4) == 0 ? Verdict::Good : Verdict::BadEcho;
        break;
    case 21:
        c.verdict = (len == reqLen && std::memcmp(reply, req, size_t(len - 2)) == 0) ? Verdict::Good
                                                                                     : Verdict::BadEcho;
        break;
    default:
        // Codes with a known length but no content rule, such as 7 or 23, end here even when they
        // match the request.
        c.verdict = Verdict::BadFunction;
        break;
    }
    return c;
}

void decodeReadReply(const QModbusPollDesc_struct &d, const uint8_t *r, QVector<uint16_t> &values)
{
    switch (d.functionCode) {
    case 1:
    case 2:
        // The byte count was matched against the request by checkReply.
        for (int j = 0; j < r[2]; ++j) {
            for (int b = 0; b < 8; ++b) {
                const int idx = 8 * j + b;
                // The rest of the last byte is padding: with a count of 10, bits 2 to 7 of the
                // second byte are skipped.
                if (idx >= d.count)
                    break;
                if (idx < values.size())
                    values[idx] = (r[3 + j] >> b) & 1;
            }
        }
        break;
    case 3:
    case 4:
        for (int i = 0; i < r[2] / 2 && i < values.size(); ++i)
            values[i] = uint16_t((r[3 + 2 * i] << 8) | r[4 + 2 * i]);
        break;
    default:
        break;
    }
}

int finishSlaveReply(uint8_t *r, int len, ReplyFaults &f)
{
    // The bit goes in before the CRC, so the frame passes the CRC test and is recognised as an
    // exception. It keeps its full length, the long form that checkReply allows for.
    if (f.nack) {
        r[1] |= 0x80;
        f.nack = false;
    }
    len = appendCrc(r, len);
    // One of these faults per reply: with badCrc and timeout both set, this reply gets the bad CRC
    // and the next one is kept back.
    if (f.badCrc) {
        r[len - 1] = uint8_t(~r[len - 1]);
        f.badCrc = false;
    } else if (f.wrongNode) {
        r[0] ^= 0x7F;
        f.wrongNode = false;
    } else if (f.timeout) {
        if (f.timeoutOneShot)
            f.timeout = false;
        return 0;
    }
    return len;
}

} // namespace ModbusFrames
