/*
 * Packs the holding record into its byte image and back, and implements the setters of the bin
 * object, which stay silent when nothing changes. Both directions must use the same offsets, or
 * displays misread each other's records. Temperature and fan changes go out twice, first as the
 * bare value, then with the bin number.
 */
#include "trayinfo.h"

#include <QtEndian>

QByteArray trayInfo::toBytes() const
{
    QByteArray b(ByteSize, '\0');
    uchar *p = reinterpret_cast<uchar *>(b.data());
    p[0] = binNumber;
    p[1] = holdActivity;
    p[2] = dayPart;
    p[3] = isGroup;
    // Each offset follows from the widths before it: groupId fills bytes 4 to 7, remainingTime 9
    // to 12 and expectedTime 13 to 20, which makes 21.
    qToLittleEndian<quint32>(groupId, p + 4);
    p[8] = groupIndex;
    qToLittleEndian<qint32>(remainingTime, p + 9);
    qToLittleEndian<qint64>(expectedTime, p + 13);
    return b;
}

bool trayInfo::fromBytes(const QByteArray &bytes, trayInfo *out)
{
    // Longer input is accepted and its tail ignored.
    if (!out || bytes.size() < ByteSize)
        return false;
    const uchar *p = reinterpret_cast<const uchar *>(bytes.constData());
    trayInfo ti;
    ti.binNumber = p[0];
    ti.holdActivity = p[1];
    ti.dayPart = p[2];
    ti.isGroup = p[3];
    ti.groupId = qFromLittleEndian<quint32>(p + 4);
    ti.groupIndex = p[8];
    ti.remainingTime = qFromLittleEndian<qint32>(p + 9);
    ti.expectedTime = qFromLittleEndian<qint64>(p + 13);
    *out = ti;
    return true;
}

void trayInfo::registerMetaType()
{
    // The static local registers the type once, however often this is called.
    static const int id = qRegisterMetaType<trayInfo>("trayInfo");
    Q_UNUSED(id)
}

BinInfo::BinInfo(QObject *parent) : QObject(parent) {}

void BinInfo::set_actualTemp(int v)
{
    if (v == m_actualTemp)
        return;
    // Stored before the signals, so a slot that calls the getter sees the new value.
    m_actualTemp = v;
    emit actualTempChanged(v);
    // Sends -1 as the bin until set_binNumber has run, so set the number first.
    emit actualTempChanged(m_binNumber, v);
}

void BinInfo::set_targetTemp(int v)
{
    if (v == m_targetTemp)
        return;
    m_targetTemp = v;
    emit targetTempChanged(v);
    emit targetTempChanged(m_binNumber, v);
}

void BinInfo::set_binNumber(int v)
{
    if (v == m_binNumber)
        return;
    m_binNumber = v;
    emit binNumberChanged(v);
}

void BinInfo::set_actualFanSpeed(int v)
{
    if (v == m_actualFanSpeed)
        return;
    m_actualFanSpeed = v;
    emit actualFanSpeedChanged(v);
    emit actualFanSpeedChanged(m_binNumber, v);
}

void BinInfo::set_targetFanSpeed(int v)
{
    // The field starts at 100, so a first call with 100 emits nothing.
    if (v == m_targetFanSpeed)
        return;
    m_targetFanSpeed = v;
    emit targetFanSpeedChanged(v);
    emit targetFanSpeedChanged(m_binNumber, v);
}

// Skips the equality test that would keep set_targetTemp silent for an unchanged value.
void BinInfo::forceTargetTempChangedSignal() { emit targetTempChanged(m_binNumber, m_targetTemp); }
