/*
 * Holds the holding-log entries in a list that views read by role and scripts by row and column.
 * Both ways end in field(), which answers an index out of range with an empty QVariant. Changes
 * are wrapped in begin/end calls so that attached views follow them.
 */
#include "haccpdatamodel.h"

#include <QDebug>

HaccpDataModel::HaccpDataModel(QObject *parent) : QAbstractListModel(parent) {}
HaccpDataModel::~HaccpDataModel() = default;

int HaccpDataModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant HaccpDataModel::field(int row, int role) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const HaccpData &d = m_rows.at(row);
    switch (role) {
    case NameRole: return d.ProductName;
    case DateRole: return d.DateStr;
    case TimeRole: return d.TimeStr;
    case DurationRole: return d.HoldDurationStr;
    case ExpiredRole: return d.IsExpired;
    case BinNumberRole: return d.BinNumber;
    default: qDebug() << "No role selected! --" << role; return {};
    }
}

QVariant HaccpDataModel::data(const QModelIndex &index, int role) const
{
    return index.isValid() ? field(index.row(), role) : QVariant();
}

QHash<int, QByteArray> HaccpDataModel::roleNames() const
{
    return {{NameRole, "name"},         {DateRole, "date"},       {TimeRole, "time"},
            {DurationRole, "duration"}, {ExpiredRole, "expired"}, {BinNumberRole, "binNumber"}};
}

QVariant HaccpDataModel::getData(int index, int column) const
{
    // Columns 0 to 5 follow the order of the Roles enum from 257 on: column 3 becomes 260,
    // DurationRole. Reordering the enum would change what callers get.
    if (column < 0 || column > 5)
        return {};
    return field(index, NameRole + column);
}

void HaccpDataModel::clear()
{
    if (m_rows.isEmpty())
        return;
    // The last index is inclusive, so an empty list would give -1; hence the return above.
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}

void HaccpDataModel::addHaccpData(const HaccpData &entry) { addHaccpDataList({entry}); }

void HaccpDataModel::addHaccpDataList(const QList<HaccpData> &entries)
{
    if (entries.isEmpty())
        return;
    const int first = int(m_rows.size());
    // Three entries added to ten rows are announced as rows 10 to 12.
    beginInsertRows(QModelIndex(), first, first + int(entries.size()) - 1);
    m_rows.append(entries);
    endInsertRows();
}
