#pragma once
#include "holdinglogrecords.h"

#include <QAbstractListModel>
#include <QList>

// One holding-log entry: the record the holding coordination builds.
using HaccpData = HoldingLogRecord;

// The list the holding-log screen reads, newest first. Changed on the main
// thread only; rows arrive in chunks while a load runs.
class HaccpDataModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { NameRole = 257, DateRole, TimeRole, DurationRole, ExpiredRole, BinNumberRole };
    explicit HaccpDataModel(QObject *parent = nullptr);
    ~HaccpDataModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariant getData(int index, int column) const;
    void clear();
    void addHaccpData(const HaccpData &entry);
    void addHaccpDataList(const QList<HaccpData> &entries);

private:
    QVariant field(int row, int role) const;
    QList<HaccpData> m_rows;
};
