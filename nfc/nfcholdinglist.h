#pragma once
// The holding list of tagged pans between cabinets (UDP port 55555),
// big-endian: 0x0BADCAFE, the MAC text as a QString, the orientation id,
// the send time (ms), a record count and the records in their stream form.
#include "nfctagitem2.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace NfcHoldingList {
enum : quint32 { Marker = 0x0BADCAFEu, IgnoredMarker = 0xDEADFACEu };
// One datagram: a receiver replaces the sender's whole list with it.
enum { MaxRecords = 255, MaxDatagramBytes = 65507, MaxMacBytes = 64 };

struct List
{
    QString mac;
    quint8 orientationId = 0;
    qint64 sendTimeMs = 0;
    QList<NfcTagItem2> records;
};

// Active records first, then expired, then released; as many as fit in
// one datagram. `leftOut` gets the number of records that did not fit.
QByteArray encode(const List &list, int *leftOut = nullptr);
// Refuses (with the reason) a datagram that ends before its last record or
// whose MAC text is not a short even-length string; bytes after the counted
// records are ignored.
bool decode(const QByteArray &datagram, List *out, QString *error = nullptr);
// The first 32-bit word, big-endian; 0 when shorter.
quint32 marker(const QByteArray &datagram);
} // namespace NfcHoldingList
