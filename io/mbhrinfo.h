/*
 * Exposes a register's fields as Qt properties, where value is read-only text and the raw number
 * goes through get_value and set_value.
 */
#pragma once
#include <QObject>
#include <QString>

// One raw I/O-board register with its name and its value as text.
class MbHrInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int regIdx READ get_regIdx WRITE set_regIdx NOTIFY regIdxChanged)
    Q_PROPERTY(QString regName READ get_regName WRITE set_regName NOTIFY regNameChanged)
    Q_PROPERTY(QString value READ get_valueStr NOTIFY valueChanged)
    Q_PROPERTY(bool valueSigned READ get_valueSigned WRITE set_valueSigned NOTIFY valueSignedChanged)
    Q_PROPERTY(int format READ get_format WRITE set_format NOTIFY formatChanged)
public:
    enum MBHR_FORMAT_tag { MBHR_FORMAT_DECIMAL = 0, MBHR_FORMAT_HEX = 1 };
    Q_ENUM(MBHR_FORMAT_tag)

    explicit MbHrInfo(QObject *parent = nullptr);
    // Fills the fields without emitting change signals.
    MbHrInfo(int regIdx, QString regName, int value, bool valueSigned, int format, QObject *parent = nullptr);
    ~MbHrInfo() override;

public slots:
    int get_regIdx() const { return m_regIdx; }
    void set_regIdx(int v);
    QString get_regName() const { return m_regName; }
    void set_regName(QString v);
    int get_value() const { return m_value; }
    QString get_valueStr() const;
    void set_value(int v);
    bool get_valueSigned() const { return m_valueSigned; }
    void set_valueSigned(bool v);
    int get_format() const { return m_format; }
    void set_format(int v);

signals:
    void regIdxChanged(int value);
    void regNameChanged(QString value);
    // Carries the text of get_valueStr, for example "-1f" for -31 as signed hex.
    void valueChanged(QString value);
    void valueSignedChanged(bool value);
    void formatChanged(int value);

private:
    int m_regIdx = 0;
    QString m_regName;
    int m_value = 0;
    // The signed form does not sign-extend 16 bits: a register word ffff meant as -1 must be
    // stored in m_value as -1, since 65535 would print as 65535.
    bool m_valueSigned = false;
    // Kept as a plain int, so set_format does not restrict it to the enum.
    int m_format = MBHR_FORMAT_DECIMAL;
};
