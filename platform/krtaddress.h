#pragma once
// Peer addresses as the cabinet compares and logs them.
#include <QHostAddress>

// An IPv4 address as received on a dual-stack socket (::ffff:a.b.c.d), in
// its plain form, so one peer has one address and one text.
inline QHostAddress plainIPv4(const QHostAddress &a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : a;
}
