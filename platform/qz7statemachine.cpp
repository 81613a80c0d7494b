/*
 * Gives state machines one way to declare states and transitions, wires them to slots found by
 * name, and keeps texts that describe the wiring. newState looks a state's slots up in the
 * machine's meta-object and notes the names it can't find. newTransition and the two action
 * helpers leave the trigger and action texts as dynamic properties on the transition, where the
 * chart view reads them. structureProblems goes over the result once the machine is built. States
 * must exist before their transitions, and a transition before its actions.
 */
#include "qz7statemachine.h"
#include "guardedsignaltransition.h"

#include <QHash>
#include <QMetaMethod>

namespace {
// Turns "2changed( int )" into "changed(int)": the code digit is dropped and the rest normalised,
// which is the form the meta-object lookups need. Null or empty text gives an empty array.
QByteArray signatureOf(const char *macroText)
{
    // SIGNAL()/SLOT() strings carry a one-character code in front.
    if (!macroText || !*macroText)
        return {};
    const char *p = macroText;
    if (*p >= '0' && *p <= '9')
        ++p;
    // Every tray, zone and probe builds its machine from the same texts:
    // each is normalised once (per thread, as machines are built in several).
    thread_local QHash<QByteArray, QByteArray> normalised;
    // The lookup key only borrows the caller's characters, which saves a copy on a hit. The insert
    // below takes an owned copy, because a borrowed key would dangle once the text is gone.
    QHash<QByteArray, QByteArray>::const_iterator it = normalised.constFind(QByteArray::fromRawData(p, int(qstrlen(p))));
    if (it == normalised.constEnd())
        it = normalised.insert(QByteArray(p), QMetaObject::normalizedSignature(p));
    return it.value();
}

// A state's and a transition's own signals, looked up once.
const QMetaMethod &enteredSignal()
{
    static const QMetaMethod m = QMetaMethod::fromSignal(&QAbstractState::entered);
    return m;
}
const QMetaMethod &exitedSignal()
{
    static const QMetaMethod m = QMetaMethod::fromSignal(&QAbstractState::exited);
    return m;
}
const QMetaMethod &triggeredSignal()
{
    static const QMetaMethod m = QMetaMethod::fromSignal(&QAbstractTransition::triggered);
    return m;
}
} // namespace

Qz7StateMachine::Qz7StateMachine(QObject *parent) : QStateMachine(parent)
{
    connect(this, &QStateMachine::started, this, &Qz7StateMachine::set_isRunningTrue);
    connect(this, &QStateMachine::stopped, this, &Qz7StateMachine::set_isRunningFalse);
}

Qz7StateMachine::~Qz7StateMachine() = default;

// These two only pass the change on; the property reads isRunning(), so no flag is kept here.
void Qz7StateMachine::set_isRunningTrue() { emit isRunningChanged(true); }
void Qz7StateMachine::set_isRunningFalse() { emit isRunningChanged(false); }

QString Qz7StateMachine::stateName(const QAbstractState *s)
{
    QString n = s ? s->objectName() : QString();
    n.remove(QLatin1Char('"'));
    return n;
}

static QString formName(const char *name, Qz7StateMachine::NameForm form)
{
    const QString n = QString::fromLatin1(name);
    return form == Qz7StateMachine::Quoted ? QLatin1Char('"') + n + QLatin1Char('"') : n;
}

// metaObject() is virtual and, during construction, answers for the class whose constructor is
// running. A derived machine's slots are therefore found from its own constructor body on, not
// from a base class constructor.
QState *Qz7StateMachine::newState(const char *name, QState *parent, NameForm form)
{
    auto *s = new QState(parent ? parent : static_cast<QState *>(this));
    s->setObjectName(formName(name, form));
    const QByteArray base(name);
    // The slot names use the bare name in both forms: Idle looks for Idle_onEntry() even when the
    // object name carries quotes.
    const QByteArray entry = base + "_onEntry()";
    const QByteArray exit = base + "_onExit()";
    const QMetaObject *mo = metaObject();
    // Check first so a missing slot is listed once instead of a connect warning
    // per start; connect by the slot found, not by its text again.
    const int entryIndex = mo->indexOfSlot(entry.constData());
    // The direct connection runs the slot inside the signal's emission, so entry work is finished
    // before the machine goes on.
    if (entryIndex >= 0)
        connect(s, enteredSignal(), this, mo->method(entryIndex), Qt::DirectConnection);
    else
        m_missingSlots << QString::fromLatin1(entry);
    const int exitIndex = mo->indexOfSlot(exit.constData());
    if (exitIndex >= 0)
        connect(s, exitedSignal(), this, mo->method(exitIndex), Qt::DirectConnection);
    else
        m_missingSlots << QString::fromLatin1(exit);
    return s;
}

QState *Qz7StateMachine::newParallelState(const char *name, QState *parent, NameForm form)
{
    auto *s = new QState(QState::ParallelStates, parent ? parent : static_cast<QState *>(this));
    s->setObjectName(formName(name, form));
    return s;
}

// A null parent is passed on as it is here, not replaced by the machine as in the two helpers
// above.
QHistoryState *Qz7StateMachine::newHistoryState(QState *parent, QAbstractState *defaultState,
                                                QHistoryState::HistoryType type)
{
    auto *h = new QHistoryState(type, parent);
    h->setDefaultState(defaultState);
    return h;
}

QSignalTransition *Qz7StateMachine::newTransition(QState *from, QAbstractState *to, const char *name,
                                                  const char *senderName, const QObject *sender,
                                                  const char *signal, const char *guard)
{
    QSignalTransition *t = guard ? new GuardedSignalTransition(sender, signal, this, guard)
                                 : new QSignalTransition(sender, signal);
    // Without a target the transition still fires and runs its actions, but no state is left or
    // entered.
    if (to)
        t->setTargetState(to);
    // addTransition() makes the source state the transition's parent, which is how the chart and
    // structureProblems reach it.
    from->addTransition(t);
    t->setObjectName(QString::fromLatin1(name));
    // With sender name "m_canThread" and signal "2replied(int)" the text becomes
    // "m_canThread::replied(int)".
    t->setProperty("trigSignal", QString::fromLatin1(senderName) + QStringLiteral("::")
                                     + QString::fromLatin1(signatureOf(signal)));
    return t;
}

// Can be called several times for one transition. Qt calls slots in the order they were connected,
// so the lines of the "action" text also give the order in which the actions run.
void Qz7StateMachine::addSlotAction(QAbstractTransition *t, const char *receiverName,
                                    const QObject *receiver, const char *slot)
{
    const QByteArray signature = signatureOf(slot);
    // SLOT() text names a slot, SIGNAL() text a signal: look up only that kind.
    const QMetaObject *rmo = receiver ? receiver->metaObject() : nullptr;
    // A null receiver or slot, or text with another code in front, also ends at -1 and takes the
    // text connect.
    const int index = !rmo || !slot ? -1
        : *slot == '1' ? rmo->indexOfSlot(signature.constData())
        : *slot == '2' ? rmo->indexOfSignal(signature.constData()) : -1;
    if (index >= 0)
        QObject::connect(t, triggeredSignal(), receiver, rmo->method(index), Qt::DirectConnection);
    else // the text form, for its warning
        QObject::connect(t, SIGNAL(triggered()), receiver, slot, Qt::DirectConnection);
    const QString prev = t->property("action").toString();
    t->setProperty("action", prev + QString::fromLatin1(receiverName) + QStringLiteral("->")
                                 + QString::fromLatin1(signature) + QLatin1Char('\n'));
}

// Replaces an "action" text set earlier, while connections made by earlier calls stay in force.
void Qz7StateMachine::addSignalAction(QAbstractTransition *t, const char *receiverName,
                                      const QObject *receiver, const char *signal)
{
    QObject::connect(t, SIGNAL(triggered()), receiver, signal, Qt::DirectConnection);
    t->setProperty("action", QStringLiteral("signal, ") + QString::fromLatin1(receiverName)
                                 + QStringLiteral("::") + QString::fromLatin1(signatureOf(signal)));
}

QStringList Qz7StateMachine::structureProblems() const
{
    QStringList problems;
    for (const QString &s : m_missingSlots)
        problems << QStringLiteral("missing slot ") + s;
    // findChildren() searches the whole tree, so nested states are checked too; the machine itself
    // is not among its own children.
    const auto states = findChildren<QAbstractState *>();
    for (const QAbstractState *s : states) {
        if (!qobject_cast<const QHistoryState *>(s) && s->objectName().isEmpty())
            problems << QStringLiteral("unnamed state");
    }
    const auto transitions = findChildren<QAbstractTransition *>();
    for (const QAbstractTransition *t : transitions) {
        if (qobject_cast<const QHistoryState *>(t->parent()))
            continue; // a history state's own transition to its default state
        if (t->objectName().isEmpty())
            problems << QStringLiteral("unnamed transition from ") + stateName(t->sourceState());
        // newTransition sets this text, so a transition made directly with Qt's classes and left
        // without the property is listed here.
        if (t->property("trigSignal").toString().isEmpty())
            problems << QStringLiteral("no trigSignal on ") + t->objectName();
    }
    return problems;
}
