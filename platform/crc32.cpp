/*
 * Computes CRC-32 through zlib, with update() doing the work for the other entry points.
 */
#include "crc32.h"
#include <zlib.h>

uint32_t Crc32::update(uint32_t crc, const void *data, size_t count)
{
    const auto *p = static_cast<const Bytef *>(data);
    // zlib takes uInt lengths; feed very large buffers in pieces.
    while (count > 0) {
        const uInt chunk = count > 0x40000000u ? 0x40000000u : uInt(count);
        crc = uint32_t(::crc32(crc, p, chunk));
        p += chunk;
        count -= chunk;
    }
    // An empty block gives crc back unchanged, whereas zlib itself would answer a null buffer with
    // 0.
    return crc;
}

uint32_t Crc32::compute(const void *data, size_t count) { return update(0, data, count); }

uint32_t Crc32::calculateFromByteArray(const QByteArray &data) const
{
    return compute(data.constData(), size_t(data.size()));
}
