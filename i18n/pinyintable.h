#pragma once
#include <QMap>
#include <QObject>
#include <QString>

// Pinyin syllable -> the GB 2312 level-1 characters read with it, for the
// candidate row of the on-screen keyboard. Built once, never changed.
class PinyinTable : public QObject
{
    Q_OBJECT
public:
    explicit PinyinTable(QObject *parent = nullptr);
    ~PinyinTable() override;

    // An exact key gives its own value only; otherwise the values of every
    // key starting with s, in key order. Case-sensitive.
    Q_INVOKABLE QString get(const QString &s) const;

private:
    QMap<QString, QString> m_table;
};
