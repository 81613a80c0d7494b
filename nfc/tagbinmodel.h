/*
 * Declares a flat list model whose rows are added at the end and removed all at once, with three
 * named roles for a QML view.
 */
#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QString>

// The hidden tags: registered pans that lie in no bin of the cabinet.
class TagBinModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // Starting above Qt::UserRole keeps these numbers clear of Qt's own roles.
    enum Roles { TagNumRole = Qt::UserRole + 1, BinNumRole, ProdNameRole };
    struct tagbin_struct
    {
        quint64 tagUid = 0;
        int bin = 0;
        QString productName;
    };

    explicit TagBinModel(QObject *parent = nullptr) : QAbstractListModel(parent) {}
    ~TagBinModel() override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void appendTag(quint64 uid, int bin, const QString &name);
    void clear();

private:
    QList<tagbin_struct> m_rows;
};
