/*
 * Converts 16-bit values between host and fixed byte orders and copies input bytes: the big-endian
 * pair swaps (0x1234 becomes 0x3412), the little-endian pair changes nothing.
 */
#pragma once
#include <cstdint>
#include <cstring>

// Byte-order helpers of the device-access unit; the boards are little-endian.
inline uint16_t etcBigEndianToHost16(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }
inline uint16_t etcHostToBigEndian16(uint16_t v) { return uint16_t((v >> 8) | (v << 8)); }
inline uint16_t etcLittleEndianToHost16(uint16_t v) { return v; }
inline uint16_t etcHostToLittleEndian16(uint16_t v) { return v; }
inline void etcDaPutInputs(void *dst, const void *src, uint8_t count)
{
    if (count)
        std::memcpy(dst, src, count);
}
