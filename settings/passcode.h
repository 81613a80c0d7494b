#pragma once
// Passcode digests, which level a code opens on which list, and the lock-out
// after repeated refusals. Comparison happens here, never in QML.
#include <QByteArray>
#include <QHash>
#include <QString>

namespace KrtPasscode {
// Lower-case hexadecimal MD5 of the UTF-8 text (the stored form).
QString digest(const QString &plain);
bool isDigest(const QString &text); // 32 lower-case hexadecimal characters

// The lists with locked panels, each with its own opening rule.
enum PanelList {
    ServiceList = 0,     // service list panels
    ServiceUtilities,    // the utilities panel of the service list (customer-3 codes too)
    UpdatesList,         // updates list panels
    MenuEdit,            // menu editor: groups and day parts
    MenuEditProducts,    // menu editor: products tab
    PanelListCount
};

// The stored digests of one display, by level (1-6).
struct Codes
{
    QString byLevel[7];
};

struct Decision
{
    bool opens = false;
    int level = 0;        // level reported with the entry (the lock level when refused)
    bool unlocksAll = false; // level 3 opens every locked panel of the list
};

// Which level a digest reaches on a list for a panel of `lockLevel`
// (-1: no access at all).
Decision decide(PanelList list, int lockLevel, const QString &enteredDigest, const Codes &codes);
} // namespace KrtPasscode

// Counts refusals per list; after more than `kMaxRefusals` in a row the list
// stays locked for a back-off that doubles with every further lock-out.
class PasscodeLockout
{
public:
    static constexpr int kMaxRefusals = 5;
    static constexpr qint64 kFirstBackoffMs = 60 * 1000;
    static constexpr qint64 kLongestBackoffMs = 15 * 60 * 1000;

    bool isLocked(int list, qint64 nowMs) const;
    qint64 lockedUntil(int list) const { return m_state.value(list).lockedUntil; }
    // Returns true when this refusal locks the list.
    bool refused(int list, qint64 nowMs);
    void accepted(int list);
    int refusals(int list) const { return m_state.value(list).refusals; }

    // The state as "list=refusals,lock-outs,end" lines, the end of a lock-out
    // in wall-clock ms (the monotonic clock starts again with the program).
    QByteArray toText(qint64 nowMs, qint64 wallNowMs) const;
    // Takes such lines back; a lock-out ends no later than the longest one
    // from now, whatever the wall clock did meanwhile. Bad lines are skipped.
    void fromText(const QByteArray &text, qint64 nowMs, qint64 wallNowMs);

private:
    struct State
    {
        int refusals = 0;
        int lockouts = 0;
        qint64 lockedUntil = 0;
    };
    QHash<int, State> m_state;
};
