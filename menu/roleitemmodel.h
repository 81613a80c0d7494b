#pragma once
// A standard item model whose columns QML addresses by role name.
#include <QHash>
#include <QStandardItemModel>
#include <QVariantMap>

class RoleItemModel : public QStandardItemModel
{
public:
    explicit RoleItemModel(const QHash<int, QByteArray> &roleNames);
    ~RoleItemModel() override;

    // One row of any item model as role name -> value (column 0). A row
    // outside the model gives every role name with an invalid value.
    static QVariantMap getModelData(const QAbstractItemModel *model, int row);
    QVariantMap getXYZ(int row);
};
