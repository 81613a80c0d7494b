/*
 * Serves the rows to a view by role and announces each change around the edit itself.
 */
#include "tagbinmodel.h"

TagBinModel::~TagBinModel() = default;

int TagBinModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TagBinModel::data(const QModelIndex &index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const tagbin_struct &r = m_rows.at(index.row());
    switch (role) {
    case TagNumRole:
        // Lower-case hex without leading zeros: 0x04A1 shows as "4a1".
        return QString::number(r.tagUid, 16);
    case BinNumRole:
        return r.bin;
    case ProdNameRole:
        return r.productName;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TagBinModel::roleNames() const
{
    return {{TagNumRole, "tagnum"}, {BinNumRole, "binNum"}, {ProdNameRole, "prodName"}};
}

void TagBinModel::appendTag(quint64 uid, int bin, const QString &name)
{
    const int row = int(m_rows.size());
    // Views must hear of the new row before it is appended; first and last are equal for one row.
    beginInsertRows(QModelIndex(), row, row);
    m_rows.append({uid, bin, name});
    endInsertRows();
}

void TagBinModel::clear()
{
    // An empty list would announce the invalid range 0 to -1.
    if (m_rows.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
    m_rows.clear();
    endRemoveRows();
}
