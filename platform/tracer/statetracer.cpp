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
StateTreeItem::StateTreeItem(StateTreeItem *parentRow) : QTreeWidgetItem(parentRow) { flashTimer.setSingleShot(true); }
StateTreeItem::~StateTreeItem() = default;

void StateTreeItem::highlight()
{
    ++hitCount;
    m_lastHitMs = KrtClock::instance()->wallMs();
    const bool shown = treeWidget() && treeWidget()->isVisible();
    // A transition's flash is only seen in a shown window; hidden (as "-trace"
    // leaves it) it would only wake the program 200 ms after every trigger.
    if (isState || shown)
        m_lit = m_litEver = true;
    if (!isState && shown)
        flashTimer.start(200);
    changed();
}

void StateTreeItem::deHighlight()
{
    m_lit = false;
    m_litEver = true;
    changed();
}

void StateTreeItem::changed()
{
    if (treeWidget() && treeWidget()->isVisible())
        emitDataChanged();
}

QVariant StateTreeItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == 2 && m_hasValue)
            return m_value;
        if (column == 3 && hitCount > 0)
            return StateTracer::timeText(m_lastHitMs);
        if (column == 4 && hitCount > 0)
            return QString::number(hitCount);
    }
    if (role == Qt::ForegroundRole && column == 0 && m_litEver)
        return QBrush(m_lit ? Qt::red : Qt::black);
    return QTreeWidgetItem::data(column, role);
}

void StateTreeItem::setValue(int value) { setValue(QString::number(value)); }
void StateTreeItem::setValue(uint value) { setValue(QString::number(value)); }
void StateTreeItem::setValue(bool value) { setValue(value ? QStringLiteral("true") : QStringLiteral("false")); }
void StateTreeItem::setValue(QTime value) { setValue(value.toString(QStringLiteral("hh:mm:ss:zzz"))); }
void StateTreeItem::setValue(QString value)
{
    m_value = value;
    m_hasValue = true;
    changed();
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
    treeSplitter->addWidget(propertyTree);
    treeSplitter->addWidget(stateTree);
    windowSplitter->addWidget(treeSplitter);
    windowSplitter->addWidget(graph);
    windowSplitter->hide();
}

// The window has no parent widget: it goes with its tracer.
StateTracer::~StateTracer() { delete windowSplitter; }

QWidget *StateTracer::window() const { return windowSplitter; }

QString StateTracer::timeText() { return timeText(KrtClock::instance()->wallMs()); }

QString StateTracer::timeText(qint64 ms)
{
    QString out(12, Qt::Uninitialized);
    writeTime(out.data(), ms);
    return out;
}

QChar *StateTracer::writeTime(QChar *out, qint64 ms)
{
    // The local "hh:mm:ss:" is worked out once a second: most lines share it.
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local QString cachedHms;
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (second != cachedSecond) {
        cachedSecond = second;
        cachedHms = QDateTime::fromMSecsSinceEpoch(second * 1000).time().toString(QStringLiteral("hh:mm:ss:"));
        if (cachedHms.size() != 9) // the caller's buffer holds 12 characters
            cachedHms = QStringLiteral("00:00:00:");
    }
    const int milli = int(ms - second * 1000);
    out = std::copy(cachedHms.cbegin(), cachedHms.cend(), out);
    *out++ = QLatin1Char(char('0' + milli / 100));
    *out++ = QLatin1Char(char('0' + milli / 10 % 10));
    *out++ = QLatin1Char(char('0' + milli % 10));
    return out;
}

void StateTracer::registerObject(QObject *obj) { registration(obj, true); }
void StateTracer::deregisterObject(QObject *obj) { registration(obj, false); }

void StateTracer::registration(QObject *obj, bool on)
{
    if (!obj)
        return;
    lineNames.clear(); // a tree registered again may sit under other parents
    // Each connection knows its sender: sender() would walk the list of every
    // connection to this tracer for each line.
    const auto unlink = [this](QObject *from) {
        for (const QMetaObject::Connection &c : links.values(from))
            disconnect(c);
        links.remove(from);
    };
    if (auto *t = qobject_cast<QAbstractTransition *>(obj)) {
        if (on) {
            links.insert(t, connect(
                                t, &QAbstractTransition::triggered, this,
                                [this, t] {
                                    if (traceOn)
                                        writeLine(QLatin1String(" - Triggered : "), t, false);
                                },
                                Qt::DirectConnection));
        } else {
            unlink(t);
            disconnect(t, &QAbstractTransition::triggered, this, &StateTracer::logTransitionTrigger);
        }
        return;
    }
    auto *s = qobject_cast<QState *>(obj);
    if (!s)
        return;
    // A freed sender's address may come back as another state.
    connect(s, &QObject::destroyed, this, &StateTracer::forgetSender, Qt::UniqueConnection);
    if (on) {
        links.insert(s, connect(
                            s, &QState::entered, this,
                            [this, s] {
                                if (traceOn)
                                    writeLine(QLatin1String(" - Entered   : "), s, true);
                            },
                            Qt::DirectConnection));
        links.insert(s, connect(
                            s, &QState::exited, this,
                            [this, s] {
                                if (traceOn)
                                    writeLine(QLatin1String(" - Exited    : "), s, true);
                            },
                            Qt::DirectConnection));
    } else {
        unlink(s);
        disconnect(s, &QState::entered, this, &StateTracer::logStateEntered);
        disconnect(s, &QState::exited, this, &StateTracer::logStateExited);
    }
    for (QObject *c : s->children())
        registration(c, on);
}

void StateTracer::forgetSender()
{
    lineNames.clear();
    links.remove(sender());
}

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
    // The ancestry of a sender is walked once; each line then only adds the time.
    const QString raw = from->objectName();
    auto it = lineNames.constFind(from);
    if (it == lineNames.cend() || it->raw != raw) {
        LineName n;
        n.raw = raw;
        n.text = prefixOf(from).remove(QLatin1Char('"'));
        n.text += isState ? QString(raw).remove(QLatin1Char('"')) : raw;
        // Text the debug stream would write unchanged inside its quotes.
        n.plain = std::all_of(n.text.cbegin(), n.text.cend(), [](QChar c) {
            return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != QLatin1Char('"') && c != QLatin1Char('\\');
        });
        it = lineNames.insert(from, n);
    }
    const qint64 now = KrtClock::instance()->wallMs();
    if (!it->plain) {
        QString line = timeText(now);
        line += kind;
        line += it->text;
        qDebug() << line; // the stream escapes it
        return;
    }
#ifndef QT_NO_DEBUG_OUTPUT
    // As qDebug(): nothing while the default category's debug output is off.
    if (!QLoggingCategory::defaultCategory()->isDebugEnabled())
        return;
    // The record the debug stream would make of the line as one string,
    // built here directly: it is written for every event of a traced machine.
    // One buffer for every line: its memory is reused, no allocation per line.
    thread_local QString message;
    message.resize(1 + 12 + int(kind.size()) + int(it->text.size()) + 1);
    QChar *out = message.data();
    *out++ = QLatin1Char('"');
    out = writeTime(out, now);
    for (const char c : kind)
        *out++ = QLatin1Char(c);
    out = std::copy(it->text.cbegin(), it->text.cend(), out);
    *out = QLatin1Char('"');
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
        const QString signature = QString::fromLatin1(prop.name()) + QStringLiteral("Changed(") + type + QLatin1Char(')');
        const int signal = mo->indexOfSignal(signature.toLatin1().constData());
        if (signal < 0 || mo->method(signal).methodType() != QMetaMethod::Signal)
            continue;
        qDebug() << (type + QLatin1Char('\t') + obj->objectName() + QStringLiteral("::")
                     + QString::fromLatin1(prop.name()) + QLatin1Char(',') + signature);
        auto *row = new StateTreeItem(propertyTree);
        row->setText(0, QString::fromLatin1(prop.name()));
        row->setText(1, type);
        const QVariant v = prop.read(obj);
        const QMetaMethod changed = mo->method(signal);
        const char *slot = nullptr;
        if (type == QLatin1String("int")) {
            slot = "setValue(int)";
            row->setValue(v.toInt());
        } else if (type == QLatin1String("uint")) {
            slot = "setValue(uint)";
            row->setValue(v.toUInt());
        } else if (type == QLatin1String("bool")) {
            slot = "setValue(bool)";
            row->setValue(v.toBool());
        } else if (type == QLatin1String("QString")) {
            slot = "setValue(QString)";
            row->setValue(v.toString());
        } else if (type == QLatin1String("QTime")) {
            slot = "setValue(QTime)";
            row->setValue(v.toTime());
        }
        if (slot)
            connect(obj, changed, row, row->metaObject()->method(row->metaObject()->indexOfSlot(slot)));
    }

    auto newRow = [&]() { return parentRow ? new StateTreeItem(parentRow) : new StateTreeItem(stateTree); };
    if (auto *t = qobject_cast<QAbstractTransition *>(obj)) {
        StateTreeItem *row = newRow();
        row->setText(0, t->objectName());
        row->setText(1, QStringLiteral("Transition"));
        if (QAbstractState *target = t->targetState())
            row->setText(2, target->objectName());
        connect(t, &QAbstractTransition::triggered, row, &StateTreeItem::highlight);
        connect(&row->flashTimer, &KrtTimer::timeout, row, &StateTreeItem::deHighlight);
    } else if (auto *s = qobject_cast<QState *>(obj)) {
        StateTreeItem *row = newRow();
        row->setText(0, s->objectName());
        row->setText(1, QStringLiteral("State"));
        row->isState = true;
        connect(s, &QState::entered, row, &StateTreeItem::highlight);
        connect(s, &QState::exited, row, &StateTreeItem::deHighlight);
        connect(&row->flashTimer, &KrtTimer::timeout, row, &StateTreeItem::deHighlight);
        if (!s->children().isEmpty())
            row->setExpanded(true);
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
    windowSplitter->show();
}
void StateTracer::closeView() { windowSplitter->hide(); }

void StateTracer::toggleTraceView()
{
    if (traceOn) {
        closeView();
        stopTrace();
    } else {
        showView();
        startTrace();
    }
}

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
