#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QtGlobal>

// The first-version tag record, still the form of a tag request's record.
class NfcTagItem
{
public:
    enum : quint32 { ClassId = 0xDEADFACE };
    enum : quint8 { ClassRevision = 1 };

    quint64 uid = 0;
    quint8 position = 0;
    quint8 productId = 0;
    qint32 holdTime = 0;
    qint64 systemTime = 0;
    qint64 expiryTime = 0;
    QByteArray menuMd5 = QByteArray(16, '\0');

    bool operator==(const NfcTagItem &o) const
    {
        return uid == o.uid && position == o.position && productId == o.productId && holdTime == o.holdTime
               && systemTime == o.systemTime && expiryTime == o.expiryTime && menuMd5 == o.menuMd5;
    }
};

// Class id, class revision, then the fields in declaration order; the MD5 as
// 16 raw bytes. A record of another class or revision fails the stream.
QDataStream &operator<<(QDataStream &s, NfcTagItem &t);
QDataStream &operator>>(QDataStream &s, NfcTagItem &t);
