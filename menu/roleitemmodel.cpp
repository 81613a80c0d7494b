/*
 * Turns one row of an item model into a map that QML can read by role name, using the role table
 * of the model passed in.
 */
#include "roleitemmodel.h"

#include <QDebug>

// Role names given here replace the standard ones, so a role missing from the hash never appears
// in a row map.
RoleItemModel::RoleItemModel(const QHash<int, QByteArray> &roleNames) : QStandardItemModel(nullptr)
{
    setItemRoleNames(roleNames);
}

RoleItemModel::~RoleItemModel() = default;

QVariantMap RoleItemModel::getModelData(const QAbstractItemModel *model, int row)
{
    QVariantMap out;
    // A null model gives a map without keys.
    if (!model)
        return out;
    const QHash<int, QByteArray> names = model->roleNames();
    const QModelIndex idx = model->index(row, 0);
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        out.insert(QString::fromUtf8(it.value()), idx.isValid() ? idx.data(it.key()) : QVariant());
    return out;
}

QVariantMap RoleItemModel::getXYZ(int row)
{
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.constBegin(); it != names.constEnd(); ++it)
        qDebug().noquote() << it.key() << ": " << QString::fromUtf8(it.value());
    return getModelData(this, row);
}
