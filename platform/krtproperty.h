#pragma once
// The setter rule most properties follow: store and signal only on a change,
// the change signal carrying the new value. Members are named m_<name>.
#define KRT_CHANGE_SETTER(Type, name)                                                              \
    void set_##name(Type v)                                                                        \
    {                                                                                              \
        if (m_##name == v)                                                                         \
            return;                                                                                \
        m_##name = v;                                                                              \
        emit name##Changed(v);                                                                     \
    }

// The other rule: store and signal on every call, also when nothing changed
// (screens and peers that count on the signal).
#define KRT_ALWAYS_SETTER(Type, name)                                                              \
    void set_##name(Type v)                                                                        \
    {                                                                                              \
        m_##name = v;                                                                              \
        emit name##Changed(v);                                                                     \
    }
