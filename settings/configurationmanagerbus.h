#pragma once
// The Modbus side of the cabinet set-up as the settings see it: holding
// register reads and writes on a slave, resolved later through the poll
// object's pollReplyGood/pollReplyTimedOut/pollReplyError. QModbusMaster
// offers the same two calls; an adapter forwards them.
#include "qmodbuspollinfo.h"

#include <cstdint>

class ConfigurationManagerBus
{
public:
    virtual ~ConfigurationManagerBus() = default;
    virtual int8_t holdingRegistersRead(uint8_t slaveId, uint16_t firstRegister, uint8_t count, uint8_t retries,
                                        QModbusPollInfo *poll, bool sendWhenSimulated) = 0;
    virtual int8_t holdingRegistersWrite(uint8_t slaveId, uint16_t firstRegister, uint8_t count, uint8_t retries,
                                         QModbusPollInfo *poll, bool sendWhenSimulated) = 0;
};

// Forwards to any master class with the two calls of that signature.
template <class Master>
class ConfigurationManagerBusAdapter : public ConfigurationManagerBus
{
public:
    explicit ConfigurationManagerBusAdapter(Master *master) : m_master(master) {}
    int8_t holdingRegistersRead(uint8_t s, uint16_t r, uint8_t n, uint8_t t, QModbusPollInfo *p, bool f) override
    {
        return m_master ? m_master->holdingRegistersRead(s, r, n, t, p, f) : -1;
    }
    int8_t holdingRegistersWrite(uint8_t s, uint16_t r, uint8_t n, uint8_t t, QModbusPollInfo *p, bool f) override
    {
        return m_master ? m_master->holdingRegistersWrite(s, r, n, t, p, f) : -1;
    }

private:
    Master *m_master;
};
