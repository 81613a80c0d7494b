/*
 * Computes a reflected 16-bit CRC one byte at a time from a 256-entry table, which the first call
 * of etcCrcUpdate builds. Passing a result back in as crc continues it over the next block.
 */
#include "etcCrc.h"

namespace {
uint16_t crc16TableData[256];
uint8_t crc16TableInitializedFlag = 0;

void crc16TableInit()
{
    for (unsigned n = 0; n < 256; ++n) {
        uint16_t c = 0;
        uint16_t d = uint16_t(n);
        for (int k = 0; k < 8; ++k) {
            // For n = 1 the first step gives 0xA001 and the eighth leaves 0xC0C1.
            c = ((c ^ d) & 1) ? uint16_t((c >> 1) ^ 0xA001) : uint16_t(c >> 1);
            d >>= 1;
        }
        crc16TableData[n] = c;
    }
    // Racing builders write identical values, so no lock.
    crc16TableInitializedFlag = 1;
}
} // namespace

uint16_t etcCrcUpdate(const void *data, uint32_t count, uint16_t crc)
{
    if (!crc16TableInitializedFlag)
        crc16TableInit();
    const auto *p = static_cast<const uint8_t *>(data);
    for (uint32_t i = 0; i < count; ++i)
        crc = uint16_t(crc16TableData[(crc ^ p[i]) & 0xFF] ^ (crc >> 8));
    return crc;
}

uint16_t etcCrc(const void *data, uint32_t count)
{
    return etcCrcUpdate(data, count, 0xFFFF);
}
