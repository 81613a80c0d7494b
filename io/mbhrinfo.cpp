/*
 * The setters store a register's fields and emit a change signal when the value differs, while
 * get_valueStr builds the text from value, signedness and format on each call.
 */
#include "mbhrinfo.h"

MbHrInfo::MbHrInfo(QObject *parent) : QObject(parent) {}

MbHrInfo::MbHrInfo(int regIdx, QString regName, int value, bool valueSigned, int format, QObject *parent)
    : QObject(parent), m_regIdx(regIdx), m_regName(regName), m_value(value), m_valueSigned(valueSigned),
      m_format(format)
{
}

MbHrInfo::~MbHrInfo() = default;

void MbHrInfo::set_regIdx(int v)
{
    if (v == m_regIdx)
        return;
    m_regIdx = v;
    emit regIdxChanged(v);
}

void MbHrInfo::set_regName(QString v)
{
    if (v == m_regName)
        return;
    m_regName = v;
    emit regNameChanged(v);
}

QString MbHrInfo::get_valueStr() const
{
    // A format other than MBHR_FORMAT_HEX reads as decimal.
    const int base = m_format == MBHR_FORMAT_HEX ? 16 : 10;
    // Sign and magnitude in every base: Qt 5 writes a negative number in
    // base 16 as its 64-bit two's complement.
    if (m_valueSigned && m_value < 0)
        return QLatin1Char('-') + QString::number(-qint64(m_value), base);
    if (m_valueSigned)
        return QString::number(m_value, base);
    // Just the low 16 bits count here: -1 gives 65535 or ffff, and 65536 gives 0.
    return QString::number(quint16(m_value), base);
}

void MbHrInfo::set_value(int v)
{
    if (v == m_value)
        return;
    m_value = v;
    // The signal carries the formatted text, so set signedness and format before the value if
    // listeners are to receive it in that form.
    emit valueChanged(get_valueStr());
}

void MbHrInfo::set_valueSigned(bool v)
{
    if (v == m_valueSigned)
        return;
    m_valueSigned = v;
    emit valueSignedChanged(v);
}

void MbHrInfo::set_format(int v)
{
    if (v == m_format)
        return;
    m_format = v;
    emit formatChanged(v);
}
