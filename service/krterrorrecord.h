#pragma once
#include "krtproperty.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// One error occurrence or one definition row: a main code and three sub-codes.
// A negative sub-code in a definition row matches any value there and in the
// later sub-codes.
class ErrorRecord : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString description READ get_description WRITE set_description NOTIFY descriptionChanged)
    Q_PROPERTY(int mainCode READ get_mainCode WRITE set_mainCode NOTIFY mainCodeChanged)
    Q_PROPERTY(int subCode1 READ get_subCode1 WRITE set_subCode1 NOTIFY subCode1Changed)
    Q_PROPERTY(int subCode2 READ get_subCode2 WRITE set_subCode2 NOTIFY subCode2Changed)
    Q_PROPERTY(int subCode3 READ get_subCode3 WRITE set_subCode3 NOTIFY subCode3Changed)
    Q_PROPERTY(QDateTime timestamp READ get_timestamp WRITE set_timestamp NOTIFY timestampChanged)
public:
    explicit ErrorRecord(QObject *parent = nullptr) : QObject(parent) {}
    ErrorRecord(int mainCode, int subCode1, int subCode2, int subCode3, QString description,
                QObject *parent = nullptr)
        : QObject(parent), m_description(std::move(description)), m_mainCode(mainCode), m_subCode1(subCode1),
          m_subCode2(subCode2), m_subCode3(subCode3)
    {
    }
    ~ErrorRecord() override;

    QString get_description() const { return m_description; }
    int get_mainCode() const { return m_mainCode; }
    int get_subCode1() const { return m_subCode1; }
    int get_subCode2() const { return m_subCode2; }
    int get_subCode3() const { return m_subCode3; }
    QDateTime get_timestamp() const { return m_timestamp; }
    KRT_ALWAYS_SETTER(QString, description)
    KRT_ALWAYS_SETTER(int, mainCode)
    KRT_ALWAYS_SETTER(int, subCode1)
    KRT_ALWAYS_SETTER(int, subCode2)
    KRT_ALWAYS_SETTER(int, subCode3)
    KRT_ALWAYS_SETTER(QDateTime, timestamp)

    void setCodes(int m, int s1, int s2, int s3)
    {
        set_mainCode(m);
        set_subCode1(s1);
        set_subCode2(s2);
        set_subCode3(s3);
    }
    // "m.s1.s2.s3" in decimal.
    QString codesString() const;
    // Definition-row match as the lookup walks it.
    bool matches(int m, int s1, int s2, int s3) const;

signals:
    void descriptionChanged(QString value);
    void mainCodeChanged(int value);
    void subCode1Changed(int value);
    void subCode2Changed(int value);
    void subCode3Changed(int value);
    void timestampChanged(QDateTime value);

private:
    QString m_description = QStringLiteral("undefined");
    int m_mainCode = -1;
    int m_subCode1 = -1;
    int m_subCode2 = -1;
    int m_subCode3 = -1;
    QDateTime m_timestamp;
};

// One line of the error log list.
class ErrorTextRecord : public ErrorRecord
{
    Q_OBJECT
    Q_PROPERTY(QString dateText READ get_dateText WRITE set_dateText NOTIFY dateTextChanged)
    Q_PROPERTY(QString timeText READ get_timeText WRITE set_timeText NOTIFY timeTextChanged)
    Q_PROPERTY(QString codesText READ get_codesText WRITE set_codesText NOTIFY codesTextChanged)
public:
    using ErrorRecord::ErrorRecord;
    ~ErrorTextRecord() override;

    QString get_dateText() const { return m_dateText; }
    QString get_timeText() const { return m_timeText; }
    QString get_codesText() const { return m_codesText; }
    KRT_ALWAYS_SETTER(QString, dateText)
    KRT_ALWAYS_SETTER(QString, timeText)
    KRT_ALWAYS_SETTER(QString, codesText)

signals:
    void dateTextChanged(QString value);
    void timeTextChanged(QString value);
    void codesTextChanged(QString value);

private:
    QString m_dateText;
    QString m_timeText;
    QString m_codesText;
};

// The 75 definition rows in table order: codes and English source text.
struct ErrorDefinition
{
    int mainCode, subCode1, subCode2, subCode3;
    const char *text;
};
namespace KrtErrorTable {
const ErrorDefinition *rows(int *count);
// The lookup: first matching row, placeholders \1..\4 replaced; "Undefined"
// when no row matches. `rowTexts` are the (translated) texts in row order.
QString describe(const QList<ErrorRecord *> &definitions, int m, int s1, int s2, int s3);
} // namespace KrtErrorTable
