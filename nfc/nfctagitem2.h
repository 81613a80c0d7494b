#pragma once
#include <QDataStream>
#include <QString>
#include <QtGlobal>

// The record of one tagged pan: UID, hold state, bin, expiry and product.
class NfcTagItem2
{
public:
    NfcTagItem2();
    NfcTagItem2(const NfcTagItem2 &other);
    NfcTagItem2 &operator=(const NfcTagItem2 &other) = default;

    quint64 getUid() const { return uid; }
    void setUid(quint64 v) { uid = v; }
    quint8 getHoldStatus() const { return holdStatus; }
    void setHoldStatus(quint8 v);
    bool getHoldExpired() const { return holdExpired; }
    void setHoldExpired(bool v) { holdExpired = v; }
    quint8 getPositionField() const { return positionField; }
    void setPositionField(quint8 v) { positionField = v; }
    quint8 getPosition() const { return positionField & 0x7f; }
    void setPosition(quint8 v) { positionField = quint8((positionField & 0x80) | (v & 0x7f)); }
    bool getSeenInCabinet() const { return positionField & 0x80; }
    void setSeenInCabinet(bool v) { positionField = quint8(v ? positionField | 0x80 : positionField & 0x7f); }
    qint64 getExpTime() const { return expTime; }
    void setExpTime(qint64 v) { expTime = v; }
    qint64 getActivationTimeStamp() const { return activationTimeStamp; }
    void setActivationTimeStamp(qint64 v) { activationTimeStamp = v; }
    quint32 getCrc32() const { return crc32; }
    void setCrc32(quint32 v) { crc32 = v; }
    QString getBatchId() const { return batchId; }
    void setBatchId(const QString &v) { batchId = v; }
    bool getRestartRequested() const { return restartRequested; }
    void setRestartRequested(bool v) { restartRequested = v; }
    qint64 getLastSeenTimeStamp() const { return lastSeenTimeStamp; }
    void setLastSeenTimeStamp(qint64 v) { lastSeenTimeStamp = v; }
    quint8 getProductId() const { return productId; }
    void setProductId(quint8 v) { productId = v; }

private:
    quint64 uid = 0;
    quint8 holdStatus = 0;
    bool holdExpired = false;
    quint8 positionField = 0;
    qint64 expTime = 0;
    qint64 activationTimeStamp = 0;
    quint32 crc32 = 0;
    QString batchId;
    bool restartRequested = false;
    qint64 lastSeenTimeStamp = 0;
    quint8 productId = 0;
};

// Stream form (35 + 2n bytes, big-endian): uid, status, position, expiry,
// activation, crc32, batch id as a QString, product id. The reader fails the
// stream (ReadCorruptData / ReadPastEnd) on a batch id longer than the data
// left, without allocating it.
QDataStream &operator<<(QDataStream &s, const NfcTagItem2 &t);
QDataStream &operator>>(QDataStream &s, NfcTagItem2 &t);
