/*
 * Logs the activity of Qt state machines by connecting to the entered signal of their states and
 * the triggered signal of their transitions. Registration walks an object tree once, and logTrace
 * then learns from sender() which object fired. Connections may exist while tracing is off; the
 * events are then dropped in logTrace.
 */
#include "statetracer.h"
#include "krtclock.h"
#include "statechartgraph.h"

#include <QAbstractTransition>
#include <QDateTime>
#include <QDebug>
#include <QState>
#include <QTreeWidget>

StateTracer::StateTracer(QObject *parent) : QObject(parent)
{
    m_tree = new QTreeWidget;
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabels({QStringLiteral("State")});
}

StateTracer::~StateTracer()
{
    // The tree has no parent widget, so it is deleted here; the QPointer reads null if the widget
    // was destroyed earlier, and deleting null does nothing.
    delete m_tree;
    delete m_graph;
}

void StateTracer::viewGraph(QObject *object)
{
    if (!m_graph) {
        m_graph = new StateChartGraph;
        m_graph->setFollowActiveState(true);
    }
    m_graph->viewGraph(object, nullptr);
    m_graph->addTransitionsToGraph(object);
    m_graph->relayoutTransitions();
    m_graph->show();
}

// Recurses through child states and their transitions. Objects added after the walk stay
// unconnected until it is repeated, and UniqueConnection keeps a repeat from doubling the log
// lines.
void StateTracer::objectRegistration(QObject *object, bool on)
{
    if (!object)
        return;
    if (auto *t = qobject_cast<QAbstractTransition *>(object)) {
        if (on)
            connect(t, &QAbstractTransition::triggered, this, &StateTracer::logTrace, Qt::UniqueConnection);
        else
            disconnect(t, &QAbstractTransition::triggered, this, &StateTracer::logTrace);
        return;
    }
    auto *s = qobject_cast<QState *>(object);
    // Final and history states are not QState objects, so their entry is not logged.
    if (!s)
        return;
    if (on)
        connect(s, &QState::entered, this, &StateTracer::logTrace, Qt::UniqueConnection);
    else
        disconnect(s, &QState::entered, this, &StateTracer::logTrace);
    const QObjectList children = s->children();
    for (QObject *child : children)
        objectRegistration(child, on);
}

void StateTracer::logTrace()
{
    QObject *from = sender();
    // sender() is null when the slot is called directly instead of through a signal.
    if (!from || !traceOn)
        return;
    QString prefix;
    // Prepending while climbing puts the outermost name first: state c inside b inside a is logged
    // as a.b.c.
    if (nameAncestry)
        for (QObject *p = from->parent(); p; p = p->parent())
            prefix.prepend(p->objectName() + QLatin1Char('.'));
    const QString time = QDateTime::fromMSecsSinceEpoch(KrtClock::instance()->wallMs())
                             .toString(QStringLiteral("hh:mm:ss:zzz"));
    if (qobject_cast<QAbstractState *>(from))
        qDebug().noquote() << time + QStringLiteral(" - Entered   - ") + prefix + from->objectName();
    else if (qobject_cast<QAbstractTransition *>(from))
        qDebug().noquote() << time + QStringLiteral(" - Triggered - ") + prefix + from->objectName();
}

void StateTracer::viewObject(QObject *object, QTreeWidgetItem *parentRow)
{
    auto *s = qobject_cast<QState *>(object);
    if (!s || !m_tree)
        return;
    auto *row = parentRow ? new QTreeWidgetItem(parentRow) : new QTreeWidgetItem(m_tree);
    row->setText(0, s->objectName());
    const QObjectList children = s->children();
    for (QObject *child : children)
        viewObject(child, row);
}

void StateTracer::showView()
{
    if (m_tree)
        m_tree->show();
}

void StateTracer::closeView()
{
    if (m_tree)
        m_tree->hide();
}

void StateTracer::toggleTraceView()
{
    if (m_tree)
        m_tree->setVisible(!m_tree->isVisible());
}
