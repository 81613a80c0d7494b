#pragma once
#include <QtGlobal>

// The wait before the next automatic repair of a link: `first` after the
// first repair, twice as long after each further one up to `cap`, and back
// to `first` once the link is good. The unit is the caller's (checks, ms).
class KrtBackoff
{
public:
    KrtBackoff(qint64 first, qint64 cap) : m_first(first), m_cap(cap), m_wait(first) {}

    qint64 wait() const { return m_wait; }
    void grow() { m_wait = qMin(m_wait * 2, m_cap); }
    void reset() { m_wait = m_first; }

private:
    qint64 m_first;
    qint64 m_cap;
    qint64 m_wait;
};
