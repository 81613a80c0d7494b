#pragma once
// The fixed UTC offsets offered on the date-and-time screen, as a list model
// (role 257 "timeZoneId", role 258 "name").
#include <QAbstractListModel>
#include <QVariantMap>

class TimeZoneModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { TimeZoneIdRole = Qt::UserRole + 1, NameRole };

    explicit TimeZoneModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariantMap getModelData(int row) const;
    QString timeZoneId(int row) const; // empty when not a row
    QString name(int row) const;       // empty when not a row
    static int offsetSeconds(int row); // the row's offset from UTC

    void load(); // (re)fills the 34 rows

private:
    struct Row
    {
        QString id;
        QString name;
        int offsetSeconds;
    };
    QVector<Row> m_rows;
};
