/*
 * Streams a tag request, meaning the record plus the address and port to answer to, and prints it
 * for debugging.
 */
#include "nfctagitemrequest.h"

#include "nfctagitem.h"

#include <QDataStream>
#include <QDebug>

QDataStream &operator<<(QDataStream &s, NfcTagItemRequest &r)
{
    NfcTagItem none;
    // Port 50000 is written as -15536; the same two bytes read back unsigned give 50000 again.
    s << (r.getTagItem() ? *r.getTagItem() : none) << r.getHostAddress() << qint16(r.getHostPort());
    return s;
}

QDataStream &operator>>(QDataStream &s, NfcTagItemRequest &r)
{
    NfcTagItem record;
    QHostAddress address;
    quint16 port = 0;
    s >> record >> address >> port;
    if (s.status() != QDataStream::Ok)
        return s;
    // The pointer held before is replaced, not deleted.
    r.setTagItem(new NfcTagItem(record));
    r.setHostAddress(address);
    r.setHostPort(port);
    return s;
}

QDebug operator<<(QDebug d, NfcTagItemRequest &r)
{
    QDebugStateSaver saver(d);
    d.nospace() << static_cast<const void *>(r.getTagItem()) << "\nhostAddress: " << r.getHostAddress()
                << "\nhostport: " << r.getHostPort();
    return d;
}
