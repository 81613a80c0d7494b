/*
 * Turns a block of status registers into raise and clear calls by comparing it with m_last, the
 * copy from the previous decode. That copy starts at zero, so a fault in the first block is raised
 * at once.
 */
#include "ioboarderrors.h"

void IoBoardErrors::emitRaise(int s1, int s2) const
{
    if (raise)
        raise(2, s1, s2, 0);
}

void IoBoardErrors::emitClear(int s1, int s2) const
{
    if (clear)
        clear(2, s1, s2, 0);
}

void IoBoardErrors::resetProbes()
{
    // The reference and cold-junction entries keep their last values.
    for (int k = 0; k < Probes; ++k)
        m_last[k] = 0;
}

void IoBoardErrors::decode(const uint16_t *regs, int zones)
{
    // Status byte values: 1 and 2 are the two faults of a byte, with their
    // sub-code 1 at `first` and first + 1.
    auto byteChange = [this](int k, quint8 old, quint8 now, int first) {
        // Heater byte of probe 3 going from 1 to 2: clear(2, 2, 3, 0), then raise(2, 3, 3, 0).
        if (old == 1 || old == 2)
            emitClear(old == 1 ? first : first + 1, k);
        if (now == 1 || now == 2)
            emitRaise(now == 1 ? first : first + 1, k);
    };
    // The first bound keeps k among the probe entries when zones exceeds 10.
    for (int k = 0; k < Probes && k < 2 * zones; ++k) {
        const uint16_t v = regs[k], p = m_last[k];
        const quint8 lo = quint8(v & 0xff), oldLo = quint8(p & 0xff);
        const quint8 hi = quint8(v >> 8), oldHi = quint8(p >> 8);
        m_last[k] = v;
        if (lo != oldLo) {
            if (tcUpdate)
                tcUpdate(quint16(k), lo);
            byteChange(k, oldLo, lo, 0);
        }
        if (hi != oldHi)
            byteChange(k, oldHi, hi, 2);
    }
    // A value that stays non-zero (another reason) is the same error.
    for (int n = 0; n < References + ColdJunctions; ++n) {
        // n = 7 reads index 27 and gives the sub-codes 5 and 2.
        const int i = Probes + n;
        if (regs[i] == m_last[i])
            continue;
        const bool was = m_last[i] != 0;
        m_last[i] = regs[i];
        const int s1 = n < References ? 4 : 5, s2 = n < References ? n : n - References;
        if (regs[i] != 0 && !was)
            emitRaise(s1, s2);
        else if (regs[i] == 0)
            emitClear(s1, s2);
    }
}
