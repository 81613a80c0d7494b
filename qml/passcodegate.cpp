/*
 * Turns a typed passcode into an access level by comparing it with texts held in the settings
 * object. attempt() is the counted way in: it asks levelFor(), which tries the stored passcodes
 * through matches(), then clears or raises the failure count. levelFor() alone changes nothing.
 */
#include "passcodegate.h"

#include <QCryptographicHash>
#include <QVariant>

PasscodeGate::PasscodeGate(QObject *parent) : QObject(parent) {}

void PasscodeGate::set_settings(QObject *s)
{
    if (s == m_settings)
        return;
    m_settings = s;
    emit settingsChanged(s);
}

void PasscodeGate::set_customerId(int id)
{
    if (id == m_customerId)
        return;
    m_customerId = id;
    emit customerIdChanged(id);
}

QString PasscodeGate::storedForm(const QString &code, int customerId)
{
    if (customerId == CustomerZor)
        return code;
    // The result is 32 characters of lower-case hex, so the stored passcode must have that same
    // form to match.
    return QString::fromLatin1(QCryptographicHash::hash(code.toUtf8(), QCryptographicHash::Md5).toHex());
}

// Compares in full length so the time does not tell how much matched.
static bool sameText(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8(), y = b.toUtf8();
    int diff = x.size() ^ y.size();
    const int n = qMax(x.size(), y.size());
    for (int i = 0; i < n; ++i)
        diff |= (i < x.size() ? x[i] : 0) ^ (i < y.size() ? y[i] : 0);
    return diff == 0;
}

bool PasscodeGate::matches(const char *prop, const QString &entry, bool plain) const
{
    if (!m_settings)
        return false;
    const QString stored = m_settings->property(prop).toString();
    if (stored.isEmpty())
        return false; // an unset passcode opens nothing
    return sameText(plain ? entry : storedForm(entry, m_customerId), stored);
}

int PasscodeGate::levelFor(const QString &entry, bool utilitiesPage) const
{
    if (entry.isEmpty())
        return 0;
    int level = 0;
    if (utilitiesPage) {
        if (matches("passwdZorVesk", entry, true))
            level = 6;
        else if (matches("passwdZorAccess", entry, true))
            level = 5;
    }
    // Tried from the highest down, so a text stored for both level 3 and level 1 grants 3.
    if (matches("passwdL3", entry, false))
        level = 3;
    else if (matches("passwdL2", entry, false))
        level = 2;
    else if (matches("passwdL1", entry, false))
        level = 1;
    return level;
}

int PasscodeGate::attempt(const QString &entry, int lockLevel, bool utilitiesPage)
{
    if (get_lockedOut())
        return 0;
    const int level = levelFor(entry, utilitiesPage);
    // Level 3 also opens a page of lockLevel 2.
    if (lockLevel > 0 && level >= lockLevel) {
        if (m_failed != 0) {
            m_failed = 0;
            emit failedCountChanged(0);
        }
        return level;
    }
    // Five failures still leave the gate open; the sixth makes 6 > 5 and locks it.
    ++m_failed;
    emit failedCountChanged(m_failed);
    return 0;
}
