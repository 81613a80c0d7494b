#pragma once
#include <QByteArray>
#include <cstddef>
#include <cstdint>

// CRC-32 (zlib/Ethernet). Backed by zlib, so an object costs nothing to build.
class Crc32
{
public:
    Crc32() = default;
    uint32_t calculateFromByteArray(const QByteArray &data) const;
    static uint32_t compute(const void *data, size_t count);
    // Continues a CRC; start with 0.
    static uint32_t update(uint32_t crc, const void *data, size_t count);
};
