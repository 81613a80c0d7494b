#include "pinyintable.h"
#include "pinyindata.h"

PinyinTable::PinyinTable(QObject *parent) : QObject(parent)
{
    for (int i = 0; i < kPinyinRowCount; ++i)
        m_table.insert(QString::fromLatin1(kPinyinRows[i].key), QString::fromUtf8(kPinyinRows[i].value));
}

PinyinTable::~PinyinTable() = default;

QString PinyinTable::get(const QString &s) const
{
    const auto exact = m_table.constFind(s);
    if (exact != m_table.constEnd())
        return exact.value();
    QString out;
    // Keys with the prefix s are contiguous in the sorted map, from lowerBound(s).
    for (auto it = m_table.lowerBound(s); it != m_table.constEnd() && it.key().startsWith(s); ++it)
        out += it.value();
    return out;
}
