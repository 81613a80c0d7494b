#pragma once
#include <QtGlobal>
#include <cstdint>
#include <functional>

// The I/O board's error registers (34 to 63): per probe k the thermocouple
// status in the low byte and the heater status in the high byte, then five
// thermocouple-reference and five cold-junction entries. Each change is
// raised or cleared once, as main code 2; a change straight from one fault
// to the other clears the old code before the new one is raised.
class IoBoardErrors
{
public:
    enum { Probes = 20, References = 5, ColdJunctions = 5, Registers = Probes + References + ColdJunctions };
    using Code = std::function<void(int mainCode, int subCode1, int subCode2, int subCode3)>;

    Code raise;
    Code clear;
    // A probe's thermocouple status changed (1 shorted, 2 open, else normal).
    std::function<void(quint16 probe, quint16 tcState)> tcUpdate;

    // `regs` holds Registers values in register order; only the probes of
    // `zones` zones (two each) are looked at.
    void decode(const uint16_t *regs, int zones);
    // The probes' last values back to 0 (every status reads as new again).
    void resetProbes();
    uint16_t last(int index) const { return index >= 0 && index < Registers ? m_last[index] : 0; }

private:
    void emitRaise(int s1, int s2) const;
    void emitClear(int s1, int s2) const;
    uint16_t m_last[Registers] = {};
};
