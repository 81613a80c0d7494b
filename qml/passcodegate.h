#pragma once
#include <QObject>
#include <QPointer>

// Decides which level a passcode entry grants and keeps the failed-entry
// count. The stored passcodes stay here; QML only learns the level.
class PasscodeGate : public QObject
{
    Q_OBJECT
    // The settings object holding passwdL1..L3, passwdZorAccess, passwdZorVesk.
    Q_PROPERTY(QObject *settings READ get_settings WRITE set_settings NOTIFY settingsChanged)
    Q_PROPERTY(int customerId READ get_customerId WRITE set_customerId NOTIFY customerIdChanged)
    Q_PROPERTY(int failedCount READ get_failedCount NOTIFY failedCountChanged)
    Q_PROPERTY(bool lockedOut READ get_lockedOut NOTIFY failedCountChanged)
public:
    enum { CustomerZor = 3, MaxFailures = 5 };
    explicit PasscodeGate(QObject *parent = nullptr);

    QObject *get_settings() const { return m_settings; }
    void set_settings(QObject *s);
    int get_customerId() const { return m_customerId; }
    void set_customerId(int id);
    int get_failedCount() const { return m_failed; }
    bool get_lockedOut() const { return m_failed > MaxFailures; }

    // Level 0..6 the entry matches (6, 5 only on the utilities page).
    Q_INVOKABLE int levelFor(const QString &entry, bool utilitiesPage) const;
    // An entry for a page of lockLevel: the granted level on success (count
    // cleared), 0 on failure (count raised). Refused outright while locked out.
    Q_INVOKABLE int attempt(const QString &entry, int lockLevel, bool utilitiesPage);

    static QString storedForm(const QString &code, int customerId);

signals:
    void settingsChanged(QObject *value);
    void customerIdChanged(int value);
    void failedCountChanged(int value);

private:
    bool matches(const char *prop, const QString &entry, bool plain) const;
    QPointer<QObject> m_settings;
    int m_customerId = 1;
    int m_failed = 0;
};
