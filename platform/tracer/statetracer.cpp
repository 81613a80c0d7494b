/*
 * Follows the states and transitions of Qt state machines, writes a trace line for their events
 * and shows them in a window of trees and a chart. A followed object has one Watch, which owns its
 * connections, its cached name and the counts that its rows share. Registering asks for lines and
 * viewing adds rows; both go through watch(), and either works without the other. Events then
 * arrive in hit(), which writes the lines, updates the counts and repaints rows if the window is
 * shown. The log slots serve signals connected from outside and depend on sender().
 */
#include "statetracer.h"
#include "statechartgraph.h"

#include <QAbstractTransition>
#include <QDateTime>
#include <QDebug>
#include <QMetaProperty>
#include <QSplitter>
#include <QLoggingCategory>
#include <QState>
#include <QStateMachine>
#include <QTreeWidget>
#include <algorithm>
#include <limits>

// ---- StateTreeItem ----

StateTreeItem::StateTreeItem(QTreeWidget *tree) : QTreeWidgetItem(tree) { flashTimer.setSingleShot(true); }
// Single shot in both constructors: one flash ends in one timeout, which viewObject connects to
// deHighlight.
StateTreeItem::StateTreeItem(StateTreeItem *parentRow) : QTreeWidgetItem(parentRow) { flashTimer.setSingleShot(true); }
StateTreeItem::~StateTreeItem() = default;

// Direct calls (the flash timer's end, a developer's connection): the row's
// own look. Events of the followed object go through StateTracer::hit.
void StateTreeItem::highlight()
{
    const bool shown = treeWidget() && treeWidget()->isVisible();
    // A transition's flash is only seen in a shown window; hidden (as "-trace"
    // leaves it) it would only wake the program after every trigger.
    counts->enter(KrtClock::instance()->wallMs(), isState || shown);
    if (!isState && shown)
        flashTimer.start(kFlashMs);
    refresh();
}

// The counts are shared with the object's other rows, but only this row is repainted here; the
// others have timers of their own.
void StateTreeItem::deHighlight()
{
    counts->leave();
    refresh();
}

// Nothing is lost by skipping a hidden tree: data() works out its answer when asked, so the view
// reads current values once it is shown.
void StateTreeItem::refresh()
{
    if (treeWidget() && treeWidget()->isVisible())
        emitDataChanged();
}

void StateTreeItem::showProperty(QObject *obj, int propertyIndex)
{
    m_source = obj;
    m_property = propertyIndex;
}

// Column 2 takes the live property first, then a value set by hand, then the item's ordinary text,
// which is how a transition's target name gets through. Columns 3 and 4 fall back to that text
// until the first hit. A row that was never lit keeps the view's own colour; later it is red while
// lit and black otherwise.
QVariant StateTreeItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == 2 && m_property >= 0 && m_source) {
            const QMetaProperty prop = m_source->metaObject()->property(m_property);
            const QVariant v = prop.read(m_source);
            switch (v.userType()) {
            case QMetaType::Bool:
                return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            case QMetaType::QTime:
                return v.toTime().toString(QStringLiteral("hh:mm:ss:zzz"));
            default:
                return v.toString();
            }
        }
        if (column == 2 && m_hasValue)
            return m_value;
        if (column == 3 && counts->hits > 0)
            return StateTracer::timeText(counts->lastHitMs);
        if (column == 4 && counts->hits > 0)
            return QString::number(counts->hits);
    }
    if (role == Qt::ForegroundRole && column == 0 && counts->litEver)
        return QBrush(counts->lit ? Qt::red : Qt::black);
    return QTreeWidgetItem::data(column, role);
}

void StateTreeItem::setValue(int value) { setValue(QString::number(value)); }
void StateTreeItem::setValue(uint value) { setValue(QString::number(value)); }
// The QStringLiteral matters: plain "true" is a pointer, which C++ converts to bool in preference
// to QString, so the call would pick this overload again and never end.
void StateTreeItem::setValue(bool value) { setValue(value ? QStringLiteral("true") : QStringLiteral("false")); }
void StateTreeItem::setValue(QTime value) { setValue(value.toString(QStringLiteral("hh:mm:ss:zzz"))); }
void StateTreeItem::setValue(QString value)
{
    m_value = value;
    m_hasValue = true;
    m_property = -1; // set by hand from now on
    refresh();
}

// ---- StateTracer ----

namespace {
QTreeWidget *newTree(const QStringList &labels)
{
    auto *t = new QTreeWidget;
    t->setHeaderLabels(labels);
    t->setAlternatingRowColors(true);
    t->setAnimated(true);
    t->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    t->setMinimumHeight(100);
    return t;
}
} // namespace

StateTracer::StateTracer(QObject *parent)
    : QObject(parent),
      stateTree(newTree({QStringLiteral("Name"), QStringLiteral("Type"), QStringLiteral("Target"),
                         QStringLiteral("Last time"), QStringLiteral("Count")})),
      windowSplitter(new QSplitter(Qt::Horizontal)),
      treeSplitter(new QSplitter(Qt::Vertical)),
      propertyTree(newTree({QStringLiteral("Property"), QStringLiteral("Type"), QStringLiteral("Value")})),
      graph(new StateChartGraph)
{
    // A splitter becomes the parent of what is added to it, so deleting windowSplitter also
    // deletes the trees and the graph.
    treeSplitter->addWidget(propertyTree);
    treeSplitter->addWidget(stateTree);
    windowSplitter->addWidget(treeSplitter);
    windowSplitter->addWidget(graph);
    windowSplitter->hide();
}

// The window has no parent widget: it goes with its tracer.
StateTracer::~StateTracer()
{
    // The connected lambdas hold this tracer and the Watch, and many have the sender as context,
    // so Qt would keep them after the tracer is gone. They must be cut before the watches are
    // deleted.
    for (Watch *w : std::as_const(watches))
        for (const QMetaObject::Connection &c : std::as_const(w->links))
            disconnect(c);
    qDeleteAll(watches);
    delete windowSplitter;
}

QWidget *StateTracer::window() const { return windowSplitter; }

QString StateTracer::timeText() { return timeText(KrtClock::instance()->wallMs()); }

QString StateTracer::timeText(qint64 ms)
{
    // Exactly "hh:mm:ss:zzz" with no terminating zero, hence the explicit length below.
    char text[12];
    writeTime(text, ms);
    return QString::fromLatin1(text, 12);
}

char *StateTracer::writeTime(char *out, qint64 ms)
{
    // The local "hh:mm:ss:" is worked out once a second: most lines share it.
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local char cachedHms[9];
    // Rounds down for times before 1970 as well, where plain division would round towards zero.
    // For ms = -1 this gives second -1 and, below, milli = -1 + 1000 = 999, so milli stays within
    // 0 to 999.
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (second != cachedSecond) {
        cachedSecond = second;
        QByteArray hms = QDateTime::fromMSecsSinceEpoch(second * 1000).time().toString(QStringLiteral("hh:mm:ss:")).toLatin1();
        if (hms.size() != 9) // the caller's buffer holds 12 characters
            hms = QByteArrayLiteral("00:00:00:");
        std::copy(hms.cbegin(), hms.cend(), cachedHms);
    }
    const int milli = int(ms - second * 1000);
    // Nine cached characters, then three digits with leading zeros: milli 47 becomes '0', '4',
    // '7'. The returned pointer is just past the last one.
    out = std::copy(cachedHms, cachedHms + 9, out);
    *out++ = char('0' + milli / 100);
    *out++ = char('0' + milli / 10 % 10);
    *out++ = char('0' + milli % 10);
    return out;
}

// Shared by all tracers. A writer that returns true has taken the line; on false, or with no
// writer set, the line goes to Qt's message output.
StateTracer::LineWriter StateTracer::lineWriter = nullptr;

void StateTracer::setLineWriter(LineWriter writer) { lineWriter = writer; }

// Names are worked out again: a tree registered again may sit under other parents.
void StateTracer::registerObject(QObject *obj)
{
    forgetNames();
    registration(obj, true);
}

// Ends the lines for the object and the states and transitions below it. Objects that have a row
// are still followed, so their counts go on.
void StateTracer::deregisterObject(QObject *obj)
{
    forgetNames();
    registration(obj, false);
}

void StateTracer::setNameAncestry(bool mode)
{
    nameAncestry = mode;
    forgetNames();
}

void StateTracer::forgetNames()
{
    for (Watch *w : std::as_const(watches))
        w->named = false;
}

StateTracer::Watch *StateTracer::watch(QObject *obj, bool isState)
{
    // One Watch per object, whether registering or viewing comes first; isState counts only on
    // creation. w is a reference into the container, but the lambdas below capture a copy of the
    // pointer, so they stay valid when the container moves its entries.
    Watch *&w = watches[obj];
    if (w)
        return w;
    w = new Watch;
    w->obj = obj;
    w->isState = isState;
    // A freed sender's address may come back as another state.
    w->links << connect(obj, &QObject::destroyed, this, &StateTracer::forgetSender);
    w->links << connect(obj, &QObject::objectNameChanged, this, [w] { w->named = false; });
    // The sender is the connections' context: an event then touches the
    // emitting object, not this tracer's; the tracer removes them itself.
    if (auto *s = qobject_cast<QState *>(obj)) {
        // The event names are padded to one width, so that the object names line up in the log.
        w->links << connect(s, &QState::entered, s, [this, w] { hit(w, QLatin1String(" - Entered   : "), true); });
        w->links << connect(s, &QState::exited, s, [this, w] { hit(w, QLatin1String(" - Exited    : "), false); });
    } else if (auto *t = qobject_cast<QAbstractTransition *>(obj)) {
        w->links << connect(t, &QAbstractTransition::triggered, t,
                            [this, w] { hit(w, QLatin1String(" - Triggered : "), true); });
    }
    return w;
}

void StateTracer::hit(Watch *w, QLatin1String kind, bool entered)
{
    const qint64 now = KrtClock::instance()->wallMs();
    // One line for each time the object was registered, as repeated Qt connections would give; an
    // object that is only viewed has 0 lines and writes none.
    if (traceOn)
        for (int i = 0; i < w->lines; ++i)
            writeLine(kind, w, now);
    if (!w->row)
        return;
    TraceCounts &c = w->counts;
    const bool shown = viewShown && windowSplitter->isVisible();
    // A hidden transition passes false because no timer is started below that would later call
    // leave() for it. A state needs no timer, as its exit does that.
    if (entered)
        c.enter(now, w->isState || shown); // as StateTreeItem::highlight
    else
        c.leave();
    if (!shown)
        return;
    const auto show = [&](StateTreeItem *row) {
        if (entered && !w->isState)
            row->flashTimer.start(StateTreeItem::kFlashMs);
        row->refresh();
    };
    show(w->row);
    for (StateTreeItem *row : std::as_const(w->moreRows))
        show(row);
}

void StateTracer::registration(QObject *obj, bool on)
{
    if (!obj)
        return;
    // Final and history states derive from QAbstractState but not from QState, so they are passed
    // over here, as they are in watch() and viewObject.
    const bool isTransition = qobject_cast<QAbstractTransition *>(obj) != nullptr;
    auto *s = qobject_cast<QState *>(obj);
    if (!isTransition && !s)
        return;
    if (on) {
        ++watch(obj, s != nullptr)->lines;
    } else if (Watch *w = watches.value(obj)) {
        // Set to zero rather than counted down: one deregistration undoes any number of
        // registrations. A Watch without a row then has no use left and is dropped, with its
        // connections cut first because their lambdas hold it.
        w->lines = 0;
        if (!w->row) {
            for (const QMetaObject::Connection &c : std::as_const(w->links))
                disconnect(c);
            watches.remove(obj);
            delete w;
        }
    }
    if (isTransition) {
        // Also removes connections that outside code made from this object to the log slots.
        if (!on)
            disconnect(static_cast<QAbstractTransition *>(obj), &QAbstractTransition::triggered, this,
                       &StateTracer::logTransitionTrigger);
        return;
    }
    if (!on) {
        disconnect(s, &QState::entered, this, &StateTracer::logStateEntered);
        disconnect(s, &QState::exited, this, &StateTracer::logStateExited);
    }
    for (QObject *c : s->children())
        registration(c, on);
}

// Runs while the sender is in its QObject destructor, so a cast to QState would already fail; the
// address is used only as a key.
void StateTracer::forgetSender()
{
    // Qt drops the sender's connections itself; its rows keep what they showed.
    Watch *w = watches.take(sender());
    if (!w)
        return;
    // The rows point into the Watch's counts, so each takes its own copy before the Watch is
    // deleted. The first row is null if the object was registered but never viewed.
    for (StateTreeItem *row : w->moreRows + QList<StateTreeItem *>{w->row})
        if (row) {
            row->own = w->counts;
            row->counts = &row->own;
        }
    delete w;
}

// Walks up from the nearest parent and puts each name in front: for a state in machine "m" under
// "app" it gives "m." and then "app.m.". A parent without a name still adds its dot.
QString StateTracer::prefixOf(const QObject *obj) const
{
    QString prefix;
    if (nameAncestry)
        for (const QObject *p = obj->parent(); p; p = p->parent())
            prefix.prepend(p->objectName() + QLatin1Char('.'));
    return prefix;
}

void StateTracer::writeLine(QLatin1String kind, const QObject *from, bool isState)
{
    // The slots' way (sender() known): through the sender's record when it has one.
    if (Watch *w = watches.value(from)) {
        writeLine(kind, w, KrtClock::instance()->wallMs());
        return;
    }
    // A temporary record for a sender without a Watch: it has no connections, and its name is
    // worked out anew for each line.
    Watch once;
    once.obj = const_cast<QObject *>(from);
    once.isState = isState;
    writeLine(kind, &once, KrtClock::instance()->wallMs());
}

void StateTracer::writeLine(QLatin1String kind, Watch *w, qint64 now)
{
    if (!w->named) {
        const QString raw = w->obj->objectName();
        // Quotes are removed from the prefix and from a state's name, but a transition keeps its
        // own: a state a"b is written as ab, while a transition a"b fails the test below and goes
        // through qDebug, which escapes it.
        QString text = prefixOf(w->obj).remove(QLatin1Char('"'));
        text += w->isState ? QString(raw).remove(QLatin1Char('"')) : raw;
        // Plain means printable ASCII without quote or backslash, the characters a quoted debug
        // string shows unchanged, so the line built by hand below matches the streamed one. An
        // empty name passes too, and the line then ends after the kind.
        w->plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
        });
        w->text = text;
        w->ascii = w->plain ? text.toLatin1() : QByteArray();
        w->named = true;
    }
    if (!w->plain) {
        QString line = timeText(now);
        line += kind;
        line += w->text;
        qDebug() << line; // the stream escapes it
        return;
    }
#ifndef QT_NO_DEBUG_OUTPUT
    // As qDebug(): nothing while the default category's debug output is off.
    if (!QLoggingCategory::defaultCategory()->isDebugEnabled())
        return;
    // The record the debug stream would make of the line: it is written for
    // every event of a traced machine, so it is built without allocating.
    char time[14];
    // One quote, twelve time characters and the closing quote fill the 14 places. The parts join
    // to a line such as "12:34:56:789 - Entered   : app.m.s", quotes included.
    time[0] = '"';
    writeTime(time + 1, now);
    time[13] = '"';
    const QLatin1String open(time, 13);
    const QLatin1String close(time + 13, 1);
    const QLatin1String name(w->ascii.constData(), w->ascii.size());
    // The four parts point into this stack frame and the Watch's cached name, so a writer must
    // copy what it wants to keep.
    if (lineWriter && lineWriter({open, kind, name, close}))
        return;
    QString message;
    message.reserve(open.size() + kind.size() + name.size() + 1);
    message.append(open).append(kind).append(name).append(close);
    qt_message_output(QtDebugMsg, QMessageLogContext(), message);
#endif
}

void StateTracer::logTransitionTrigger()
{
    if (!traceOn)
        return;
    if (auto *t = qobject_cast<QAbstractTransition *>(sender()))
        writeLine(QLatin1String(" - Triggered : "), t, false);
}

void StateTracer::logStateEntered()
{
    if (!traceOn)
        return;
    // Wider than the QState used elsewhere, so a final state connected by hand is logged too.
    // Called directly instead of through a signal, the slot finds no sender and writes nothing.
    if (auto *s = qobject_cast<QAbstractState *>(sender()))
        writeLine(QLatin1String(" - Entered   : "), s, true);
}

void StateTracer::logStateExited()
{
    if (!traceOn)
        return;
    if (auto *s = qobject_cast<QAbstractState *>(sender()))
        writeLine(QLatin1String(" - Exited    : "), s, true);
}

// One slot for either kind of sender. It cannot tell which signal arrived, so a state is logged as
// entered even if its exited signal was connected.
void StateTracer::logTrace()
{
    QObject *from = sender();
    if (!from || !traceOn)
        return;
    if (auto *s = qobject_cast<QAbstractState *>(from))
        writeLine(QLatin1String(" - Entered : "), s, true);
    else if (auto *t = qobject_cast<QAbstractTransition *>(from))
        writeLine(QLatin1String(" - Triggered : "), t, false);
}

// Rows may point into the Watch because it is allocated on its own and does not move when the
// container grows.
void StateTracer::addRow(Watch *w, StateTreeItem *row)
{
    row->counts = &w->counts;
    if (!w->row)
        w->row = row;
    else
        w->moreRows << row;
}

void StateTracer::viewObject(QObject *obj, StateTreeItem *parentRow)
{
    if (!obj)
        return;
    if (!titleSet) {
        windowSplitter->setWindowTitle(obj->objectName());
        titleSet = true;
    }
    const QMetaObject *mo = obj->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        const QMetaProperty prop = mo->property(i);
        const QString type = QString::fromLatin1(prop.typeName());
        // The signal is found by naming convention, not through NOTIFY: an int property "level"
        // needs levelChanged(int). Properties without such a signal get no row.
        const QString signature = QString::fromLatin1(prop.name()) + QStringLiteral("Changed(") + type + QLatin1Char(')');
        const int signal = mo->indexOfSignal(signature.toLatin1().constData());
        if (signal < 0 || mo->method(signal).methodType() != QMetaMethod::Signal)
            continue;
        qDebug() << (type + QLatin1Char('\t') + obj->objectName() + QStringLiteral("::")
                     + QString::fromLatin1(prop.name()) + QLatin1Char(',') + signature);
        auto *row = new StateTreeItem(propertyTree);
        row->setText(0, QString::fromLatin1(prop.name()));
        row->setText(1, type);
        const QByteArray shown = type.toLatin1();
        // Other types keep a row with name and type but no value, and nothing is connected for
        // them.
        if (shown == "int" || shown == "uint" || shown == "bool" || shown == "QString" || shown == "QTime") {
            row->showProperty(obj, i);
            propertyRows << PropertyRow{row, obj, mo->method(signal)};
        }
    }

    auto newRow = [&]() { return parentRow ? new StateTreeItem(parentRow) : new StateTreeItem(stateTree); };
    if (auto *t = qobject_cast<QAbstractTransition *>(obj)) {
        StateTreeItem *row = newRow();
        row->setText(0, t->objectName());
        row->setText(1, QStringLiteral("Transition"));
        if (QAbstractState *target = t->targetState())
            row->setText(2, target->objectName());
        // Asking for the Watch also connects the object's signals, so a viewed object is counted
        // even if it was never registered.
        addRow(watch(t, false), row);
        connect(&row->flashTimer, &KrtTimer::timeout, row, &StateTreeItem::deHighlight);
    } else if (auto *s = qobject_cast<QState *>(obj)) {
        StateTreeItem *row = newRow();
        row->setText(0, s->objectName());
        row->setText(1, QStringLiteral("State"));
        row->isState = true;
        addRow(watch(s, true), row);
        connect(&row->flashTimer, &KrtTimer::timeout, row, &StateTreeItem::deHighlight);
        if (!s->children().isEmpty())
            row->setExpanded(true);
        // Passing the row as parent makes the tree mirror the machine's nesting, while the
        // properties of all levels share one flat list.
        for (QObject *c : s->children())
            viewObject(c, row);
    }
}

void StateTracer::viewGraph(QObject *obj)
{
    graph->viewGraph(obj, nullptr);
    graph->addTransitionsToGraph(obj);
    graph->relayoutTransitions();
    graph->show();
}

void StateTracer::setWindowTitle(const QString &title) { windowSplitter->setWindowTitle(title); }
void StateTracer::showView()
{
    // Names, types and targets whole: the default columns cut most of them.
    for (QTreeWidget *tree : {propertyTree, stateTree})
        for (int c = 0; c < tree->columnCount(); ++c)
            tree->resizeColumnToContents(c);
    // Property rows follow their properties only while the window is shown.
    if (!viewShown) {
        // The signal is known only at run time, so the connection is made between meta-methods.
        // refresh() must therefore remain a slot under this exact name; it takes no arguments, and
        // the signal's value is dropped.
        const int refresh = StateTreeItem::staticMetaObject.indexOfSlot("refresh()");
        for (const PropertyRow &p : std::as_const(propertyRows))
            if (p.obj)
                shownLinks << connect(p.obj, p.changed, p.row, StateTreeItem::staticMetaObject.method(refresh));
    }
    viewShown = true;
    windowSplitter->show();
}

// Only the property rows are disconnected. The watches stay connected, so states and transitions
// are still counted while the window is hidden.
void StateTracer::closeView()
{
    for (const QMetaObject::Connection &c : std::as_const(shownLinks))
        disconnect(c);
    shownLinks.clear();
    viewShown = false;
    windowSplitter->hide();
}

void StateTracer::toggleTraceView()
{
    // The trace flag decides, not whether the window is visible.
    if (traceOn) {
        closeView();
        stopTrace();
    } else {
        showView();
        startTrace();
    }
}

// Makes one tracer for each machine found below root; root itself is not searched. Machines that
// share a name get one each, and a name listed twice gives its machines two. The list is empty if
// root is null or nothing matches.
QList<StateTracer *> StateTracer::attachTracers(QObject *root, const QStringList &names)
{
    static auto *lifetime = new QList<StateTracer *>; // tracers end with the process
    QList<StateTracer *> made;
    if (!root)
        return made;
    for (const QString &name : names) {
        const QList<QStateMachine *> machines = root->findChildren<QStateMachine *>(name, Qt::FindChildrenRecursively);
        for (QStateMachine *m : machines) {
            auto *tracer = new StateTracer(nullptr);
            tracer->registerObject(m);
            tracer->setNameAncestry(true);
            tracer->viewObject(m, nullptr);
            tracer->startTrace();
            tracer->setWindowTitle(m->objectName());
            made << tracer;
        }
    }
    *lifetime << made;
    return made;
}
