#pragma once
#include <cstdint>

// CRC-16/MODBUS (reflected 0xA001, start 0xFFFF, no final XOR). On the Modbus
// wire it travels low byte first.
uint16_t etcCrc(const void *data, uint32_t count);
uint16_t etcCrcUpdate(const void *data, uint32_t count, uint16_t crc);
