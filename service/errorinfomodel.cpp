/*
 * Holds the rows of an error-log list behind a read-write lock, so one thread can copy them while
 * another fills them. updateModel() replaces the rows through clear() and an insert, and
 * updateFromModel() copies another instance's rows within a model reset. Change signals go out
 * with the lock released, because views answer them by calling rowCount() and data(), which take
 * it again.
 */
#include "errorinfomodel.h"

ErrorInfoModel::ErrorInfoModel(QObject *parent) : QAbstractListModel(parent) {}
ErrorInfoModel::~ErrorInfoModel() = default;

int ErrorInfoModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    QReadLocker lock(&m_lock);
    return int(m_rows.size());
}

QVariant ErrorInfoModel::field(const ErrorInfo &e, int role)
{
    switch (role) {
    case DateRole: return e.DateStr();
    case TimeRole: return e.TimeStr();
    case CodesRole: return e.CodesStr();
    case DescRole: return e.DescStr();
    default: return {};
    }
}

QVariant ErrorInfoModel::data(const QModelIndex &index, int role) const
{
    QReadLocker lock(&m_lock);
    if (index.row() < 0 || index.row() >= m_rows.size())
        return {};
    return field(m_rows.at(index.row()), role);
}

QHash<int, QByteArray> ErrorInfoModel::roleNames() const
{
    return {{DateRole, "date"}, {TimeRole, "time"}, {CodesRole, "codes"}, {DescRole, "desc"}};
}

QVariant ErrorInfoModel::getData(int index, int column) const
{
    QReadLocker lock(&m_lock);
    if (index < 0 || index >= m_rows.size() || column < 0 || column > 3)
        return {};
    // Columns 0 to 3 count up from DateRole, so column 2 gives CodesRole; the role enum must stay
    // consecutive and in this order.
    return field(m_rows.at(index), DateRole + column);
}

void ErrorInfoModel::clear()
{
    // Counted before the write lock below: rowCount() takes the read lock itself, and this lock is
    // not recursive.
    const int n = rowCount();
    if (n > 0)
        beginRemoveRows({}, 0, n - 1);
    {
        QWriteLocker lock(&m_lock);
        m_rows.clear();
    }
    if (n > 0)
        endRemoveRows();
}

void ErrorInfoModel::updateModel(const QList<ErrorInfo> &rows)
{
    clear();
    const int m = int(rows.size());
    if (m > 0)
        beginInsertRows({}, 0, m - 1);
    {
        QWriteLocker lock(&m_lock);
        m_rows.append(rows);
    }
    if (m > 0)
        endInsertRows();
}

void ErrorInfoModel::updateFromModel(ErrorInfoModel *source)
{
    if (!source || source == this)
        return;
    beginResetModel();
    {
        // Own lock first, then the source's: the worker never takes ours.
        QWriteLocker own(&m_lock);
        QReadLocker theirs(&source->m_lock);
        m_rows = source->m_rows;
    }
    endResetModel();
}

ErrorInfo ErrorInfoModel::rowItem(int row) const
{
    QReadLocker lock(&m_lock);
    // Out of range gives a default ErrorInfo: empty texts and main code 0.
    return m_rows.value(row);
}
