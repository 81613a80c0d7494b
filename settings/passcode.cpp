/*
 * Hashes passcodes, decides from a rule table which panels a digest opens, and counts refusals per
 * list. decide() keeps no state and does not consult PasscodeLockout, so the caller joins them:
 * isLocked() before an attempt, refused() or accepted() after it.
 */
#include "passcode.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <algorithm>

namespace KrtPasscode {

QString digest(const QString &plain)
{
    return QString::fromLatin1(QCryptographicHash::hash(plain.toUtf8(), QCryptographicHash::Md5).toHex());
}

bool isDigest(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^[0-9a-f]{32}$"));
    return re.match(text).hasMatch();
}

namespace {
// One row: a code of `level` on `list` opens panels whose lock level lies in
// [minLock, maxLock] and is reported as `reported`. Rows are tried in order;
// the first matching code decides.
struct Rule
{
    PanelList list;
    int level;
    int minLock;
    int maxLock;
    int reported;
    bool unlocksAll;
};
const Rule kRules[] = {
    // service list: the highest matching level counts; level 3 opens every panel
    {ServiceList, 3, 0, 99, 3, true},
    {ServiceList, 2, 0, 2, 2, false},
    {ServiceList, 1, 0, 1, 1, false},
    // utilities panel: level 3/2/1 take precedence over the customer-3 codes
    {ServiceUtilities, 3, 0, 99, 3, true},
    {ServiceUtilities, 2, 0, 2, 2, false},
    {ServiceUtilities, 1, 0, 1, 1, false},
    {ServiceUtilities, 6, 0, 6, 6, false},
    {ServiceUtilities, 5, 0, 5, 5, false},
    // updates list: level 4 is reported but opens nothing
    {UpdatesList, 4, 1, 0, 4, false},
    {UpdatesList, 3, 0, 99, 3, true},
    {UpdatesList, 2, 1, 2, 2, false},
    {UpdatesList, 1, 1, 1, 1, false},
    // menu editor
    {MenuEdit, 3, 0, 99, 3, false},
    {MenuEdit, 2, 0, 99, 2, false},
    {MenuEdit, 1, 0, 99, 1, false},
    {MenuEditProducts, 2, 0, 99, 2, false},
};
} // namespace

Decision decide(PanelList list, int lockLevel, const QString &enteredDigest, const Codes &codes)
{
    Decision d;
    d.level = lockLevel;
    // The digest check also keeps an empty entry from matching a level that has no stored code.
    if (lockLevel < 0 || !isDigest(enteredDigest))
        return d;
    for (const Rule &r : kRules) {
        if (r.list != list || codes.byLevel[r.level] != enteredDigest)
            continue;
        // A row whose minLock exceeds its maxLock, such as 1 and 0, can never open a panel.
        if (lockLevel >= r.minLock && lockLevel <= r.maxLock) {
            d.opens = true;
            d.level = r.reported;
            d.unlocksAll = r.unlocksAll;
        }
        // A matching code ends the search even outside its range: the level 2 code on a service
        // list panel of lock level 3 stays refused and reports 3.
        return d;
    }
    return d;
}
} // namespace KrtPasscode

bool PasscodeLockout::isLocked(int list, qint64 nowMs) const
{
    // An unknown list yields a default State, whose end of 0 means not locked.
    return nowMs < m_state.value(list).lockedUntil;
}

bool PasscodeLockout::refused(int list, qint64 nowMs)
{
    State &s = m_state[list];
    // Five refusals pass; the sixth locks the list.
    if (++s.refusals <= kMaxRefusals)
        return false;
    // Gives 1, 2, 4 and 8 minutes, then 16 cut to 15. Limiting the shift to 8 keeps the product in
    // range for large counts.
    qint64 backoff = kFirstBackoffMs << qMin(s.lockouts, 8);
    backoff = qMin(backoff, kLongestBackoffMs);
    ++s.lockouts;
    // Counting starts afresh, but lockouts stays until accepted(), so the next lock-out is longer.
    s.refusals = 0;
    s.lockedUntil = nowMs + backoff;
    return true;
}

void PasscodeLockout::accepted(int list)
{
    State &s = m_state[list];
    s.refusals = 0;
    s.lockouts = 0;
    s.lockedUntil = 0;
}

QByteArray PasscodeLockout::toText(qint64 nowMs, qint64 wallNowMs) const
{
    QByteArray out;
    QList<int> lists = m_state.keys();
    // QHash has no fixed order; sorting makes equal states give equal text.
    std::sort(lists.begin(), lists.end());
    for (int list : lists) {
        const State &st = m_state.value(list);
        if (st.refusals == 0 && st.lockouts == 0 && st.lockedUntil <= nowMs)
            continue;
        // With 90000 ms left and a wall clock of 1000000, the line carries 1090000.
        const qint64 end = st.lockedUntil > nowMs ? wallNowMs + (st.lockedUntil - nowMs) : 0;
        out += QByteArray::number(list) + '=' + QByteArray::number(st.refusals) + ',' + QByteArray::number(st.lockouts)
               + ',' + QByteArray::number(end) + '\n';
    }
    return out;
}

void PasscodeLockout::fromText(const QByteArray &text, qint64 nowMs, qint64 wallNowMs)
{
    m_state.clear();
    for (const QByteArray &line : text.split('\n')) {
        const int eq = line.indexOf('=');
        const QList<QByteArray> f = line.mid(eq + 1).split(',');
        bool ok[4] = {};
        const int list = line.left(eq).toInt(&ok[0]);
        // Also drops the empty piece after the last line feed.
        if (eq <= 0 || f.size() != 3)
            continue;
        State st;
        st.refusals = f.at(0).toInt(&ok[1]);
        st.lockouts = f.at(1).toInt(&ok[2]);
        const qint64 end = f.at(2).toLongLong(&ok[3]);
        if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || list < 0 || list >= 16 || st.refusals < 0
            || st.refusals > kMaxRefusals || st.lockouts < 0 || st.lockouts > 64 || end < 0)
            continue;
        // An end already past leaves the list unlocked but keeps its counts.
        if (end > wallNowMs)
            st.lockedUntil = nowMs + qMin(end - wallNowMs, kLongestBackoffMs);
        m_state.insert(list, st);
    }
}
