#include "modbusserialport.h"

#include <QDebug>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/ioctl.h>

namespace {
// Linux ABI of the RS-485 ioctl (linux/serial.h, asm-generic/ioctls.h).
constexpr unsigned long KrtTiocsRs485 = 0x542F;
constexpr uint32_t KrtRs485Enabled = 1u << 0;
constexpr uint32_t KrtRs485RtsOnSend = 1u << 1;
struct KrtSerialRs485
{
    uint32_t flags;
    uint32_t delayRtsBeforeSend;
    uint32_t delayRtsAfterSend;
    uint32_t padding[5];
};
} // namespace

namespace ModbusSerialPort {

bool enableRs485(int fd)
{
    KrtSerialRs485 rs {};
    rs.flags = KrtRs485Enabled | KrtRs485RtsOnSend;
    if (::ioctl(fd, KrtTiocsRs485, &rs) < 0) {
        qWarning() << "RS458 serial port enable failed" << std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace ModbusSerialPort
