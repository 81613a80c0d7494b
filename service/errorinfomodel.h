#pragma once
#include <QAbstractListModel>
#include <QList>
#include <QReadWriteLock>
#include <QString>

// One row of the error-log screens.
class ErrorInfo
{
public:
    ErrorInfo() = default;
    ErrorInfo(QString date, QString time, QString codes, QString desc, int mainCode)
        : m_date(std::move(date)), m_time(std::move(time)), m_codes(std::move(codes)), m_desc(std::move(desc)),
          m_mainCode(mainCode)
    {
    }
    QString DateStr() const { return m_date; }
    QString TimeStr() const { return m_time; }
    QString CodesStr() const { return m_codes; }
    QString DescStr() const { return m_desc; }
    int MainCode() const { return m_mainCode; }

private:
    QString m_date, m_time, m_codes, m_desc;
    int m_mainCode = 0;
};

// The worker fills its instance on its thread; the proxy copies it into its
// own (the one QML shows) under the rows' read-write lock.
class ErrorInfoModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { DateRole = Qt::UserRole + 1, TimeRole, CodesRole, DescRole };
    explicit ErrorInfoModel(QObject *parent = nullptr);
    ~ErrorInfoModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Q_INVOKABLE QVariant getData(int index, int column) const;
    void clear();
    void updateModel(const QList<ErrorInfo> &rows);
    void updateFromModel(ErrorInfoModel *source);
    ErrorInfo rowItem(int row) const;

private:
    static QVariant field(const ErrorInfo &e, int role);
    QList<ErrorInfo> m_rows;
    mutable QReadWriteLock m_lock;
};
