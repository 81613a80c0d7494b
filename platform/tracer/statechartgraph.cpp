/*
 * Draws a state machine as a zoomable chart that follows it while it runs. The chart is built in
 * three steps whose order matters: viewGraph makes a box per state, addTransitionsToGraph makes an
 * item per transition, and relayoutTransitions joins the two by state name, placing the lines and
 * adding the items to the scene. After that, signals from the states and transitions drive the
 * items directly. The second view class only adds pinch zoom to a scene it is given.
 */
#include "statechartgraph.h"
#include "statecharttouch.h"
#include "guardedsignaltransition.h"
#include "statechartitems.h"

#include <QAbstractTransition>
#include <QApplication>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineF>
#include <QScrollBar>
#include <QState>
#include <QTouchEvent>
#include <QWheelEvent>
#include <cmath>

// The cast selects the constructor that takes a widget; a bare nullptr would fit the one taking a
// scene as well.
StateChartGraph::StateChartGraph() : QGraphicsView(static_cast<QWidget *>(nullptr)), chartScene(new QGraphicsScene)
{
    setScene(chartScene);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setTransformationAnchor(AnchorUnderMouse);
    setResizeAnchor(AnchorViewCenter);
    setDragMode(RubberBandDrag);
    pointerItem = new BigPointerGraphicsWidget(this);
    pointerItem->hide();
    // Keeps the pointer above items left at the default z value of 0.
    pointerItem->setZValue(1000);
    chartScene->addItem(pointerItem);
}

// The scene has no parent: it goes with the view.
StateChartGraph::~StateChartGraph() { delete chartScene; }

// Works depth first through the object tree. Only QState objects get a box, so transitions,
// history states and final states return at the cast, while the machine, itself a QState, becomes
// the outermost box.
void StateChartGraph::viewGraph(QObject *obj, QGraphicsItem *parentItem)
{
    auto *state = qobject_cast<QState *>(obj);
    if (!state)
        return;
    auto *node = new StateNodeGraphicsItem(this);
    node->setName(state->objectName());
    nodeItems.append(node);
    // The default connection type queues these calls if the machine emits from another thread than
    // the node's, so the items are touched only in their own.
    connect(state, &QState::entered, node, &StateNodeGraphicsItem::activate);
    connect(state, &QState::exited, node, &StateNodeGraphicsItem::deactivate);
    if (followNodes)
        connect(node, &StateNodeGraphicsItem::followMe, this, &StateChartGraph::followActiveState);
    if (parentItem)
        node->setParentItem(parentItem);
    else
        chartScene->addItem(node);
    int transitions = 0;
    for (QObject *c : state->children())
        transitions += qobject_cast<QAbstractTransition *>(c) != nullptr;
    // Must be set before the layout below, which reserves one row of height per transition.
    node->set_tranNum(transitions);
    // Transitions are children too, so a state with transitions but no substates is still laid out
    // by this loop.
    for (QObject *c : state->children()) {
        viewGraph(c, node);
        node->reLayoutChildren();
    }
    // Nodes keep no pointer to their state, so the initial child is matched by name among the
    // direct child boxes. An initial state without a box leaves the marker unset.
    if (QAbstractState *initial = state->initialState()) {
        for (QGraphicsItem *c : node->childItems()) {
            auto *child = qobject_cast<StateNodeGraphicsItem *>(c->toGraphicsObject());
            if (child && child->getName() == initial->objectName())
                node->initialChild = child;
        }
    }
}

void StateChartGraph::addTransitionsToGraph(QObject *obj)
{
    if (auto *t = qobject_cast<QAbstractTransition *>(obj)) {
        auto *item = new TransitionGraphicsWidget(this);
        item->set_tname(t->objectName());
        const QString action = t->property("action").toString();
        if (!action.isEmpty())
            item->set_actionString(action);
        const QString trig = t->property("trigSignal").toString();
        if (!trig.isEmpty())
            item->set_fullText(trig);
        if (auto *g = dynamic_cast<GuardedSignalTransition *>(t)) {
            const QString guardName = g->guardObject() ? g->guardObject()->objectName() : QString();
            // For a guard object named "m1" and method "isReady" the text reads "m1->isReady()".
            item->set_guardString(guardName + QStringLiteral("->") + QString::fromLatin1(g->guardMethod())
                                  + QStringLiteral("()"));
        }
        // A targetless transition keeps an empty target name, which routeKind() later takes as the
        // sign for a short stub line.
        if (QAbstractState *target = t->targetState())
            item->set_targetNode(target->objectName());
        if (QState *source = t->sourceState())
            item->set_sourceNode(source->objectName());
        connect(t, &QAbstractTransition::triggered, item, &TransitionGraphicsWidget::highlight);
        connect(item, &TransitionGraphicsWidget::goToTarget, this, &StateChartGraph::recenterAt);
        connect(item, &TransitionGraphicsWidget::goToTarget, pointerItem, &BigPointerGraphicsWidget::showAt);
        transitionItems.append(item);
    } else if (qobject_cast<QState *>(obj)) {
        // Only a QState is descended into, so a history state's own default transition gets no
        // item.
        for (QObject *c : obj->children())
            addTransitionsToGraph(c);
    }
}

// The first match wins if names repeat. viewGraph appends a parent before its children, so that is
// the outer box.
StateNodeGraphicsItem *StateChartGraph::nodeNamed(const QString &name) const
{
    for (StateNodeGraphicsItem *n : nodeItems)
        if (n->getName() == name)
            return n;
    return nullptr;
}

void StateChartGraph::relayoutTransitions()
{
    for (TransitionGraphicsWidget *item : qAsConst(transitionItems)) {
        if (!item->scene())
            chartScene->addItem(item);
        StateNodeGraphicsItem *source = nodeNamed(item->get_sourceNode());
        if (!source) // only for an item not built from this chart's machine
            continue;
        // Transition rows start below the child boxes, or at 35 if there are none. One child 40
        // high at y 25 has bounds from 15 to 75 with its margin, so the first row is at 90 and the
        // next at 105.
        const QRectF r = source->childrenBoundingRect();
        const int firstRow = r.height() < 10 ? 35 : int(r.top() + r.height() + 15);
        const int k = source->get_sourceCount();
        item->prepareGeometry();
        // The row comes from the source's running count, so transitions from the same state don't
        // overlap.
        item->startPoint = source->mapToScene(QPointF(0, firstRow + 15 * k));
        source->set_sourceCount(k + 1);
        item->set_sourceOrder(k + 1);

        StateNodeGraphicsItem *target = item->get_targetNode().isEmpty() ? nullptr : nodeNamed(item->get_targetNode());
        item->targetItem = target;
        item->prepareGeometry();
        if (target) {
            // y 18 is just below the target's title line. A target lower down is entered at its
            // right edge, one higher up at its left; a self-transition ends above its own row and
            // so takes the left.
            QPointF end = target->mapToScene(QPointF(target->boxWidth, 18));
            if (end.y() < item->startPoint.y())
                end = target->mapToScene(QPointF(1, 18));
            item->endPoint = end;
            item->set_targetOrder(target->get_destinationCount() + 1);
            target->set_destinationCount(target->get_destinationCount() + 1);
        } else {
            // No box to aim at: the line ends on its own row, at x 66 in a box 100 wide.
            item->endPoint = source->mapToScene(QPointF(source->boxWidth * 0.66, firstRow + 15 * k));
        }

        QString tip = QStringLiteral("name: ") + item->get_tname() + QLatin1Char('\n');
        if (!item->get_fullText().isEmpty())
            tip += QStringLiteral("trigger: ") + item->get_fullText();
        if (!item->get_guardString().isEmpty())
            tip += QStringLiteral("\nguard: ") + item->get_guardString();
        if (target)
            tip += QStringLiteral("\ntarget: ") + item->get_targetNode();
        if (!item->get_actionString().isEmpty())
            tip += QStringLiteral("\naction: ") + item->get_actionString();
        item->setToolTip(tip);
        // Needs both end points and all texts in place, since the path, the marks and the
        // clickable area are worked out from them.
        item->determineShape();
        item->update();
    }
}

void StateChartGraph::scaleView(double factor)
{
    // Tries the step on a copy of the transform by mapping a unit square. At scale 90 a factor of
    // 1.2 would give 108, so the step is dropped whole and the scale stays 90.
    const qreal w = transform().scale(factor, factor).mapRect(QRectF(0, 0, 1, 1)).width();
    if (w < 0.07 || w > 100)
        return;
    scale(factor, factor);
}

// A null object is expected: a clicked transition without a target sends one.
void StateChartGraph::recenterAt(QGraphicsObject *obj)
{
    if (obj)
        centerOn(obj->mapToScene(QPointF(0, 0)));
}

void StateChartGraph::followActiveState(StateNodeGraphicsItem *node)
{
    if (node)
        ensureVisible(node, 50, 50);
}

void StateChartGraph::wheelEvent(QWheelEvent *event)
{
    const Qt::KeyboardModifiers mods = QApplication::keyboardModifiers();
    const int dy = event->angleDelta().y();
    if (mods == Qt::ControlModifier) {
        // The exponent makes opposite turns cancel out. A notch of 120 gives 2^0.24, about 1.18.
        scaleView(std::pow(2.0, dy / 500.0));
    } else {
        QScrollBar *bar = mods == Qt::ShiftModifier ? horizontalScrollBar() : verticalScrollBar();
        bar->triggerAction(dy < 0 ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    }
    event->accept();
}

void StateChartGraph::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
        // Swallowed on purpose of the switch: the key doesn't reach the base class.
        break;
    case Qt::Key_Escape:
        fitInView(QRectF(-70, -45, 580, 395), Qt::KeepAspectRatio);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        scaleView(1.2);
        break;
    case Qt::Key_Minus:
        scaleView(1 / 1.2);
        break;
    case Qt::Key_1:
        resetTransform();
        break;
    case Qt::Key_P:
        if (event->modifiers() & Qt::ControlModifier)
            printGraph();
        break;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

GraphicsView::GraphicsView(QGraphicsScene *scene, QWidget *parent) : QGraphicsView(scene, parent)
{
    // Touch events arrive at the viewport, not at the view, so the attribute has to be set there.
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    setDragMode(ScrollHandDrag);
}
GraphicsView::~GraphicsView() = default;

bool GraphicsView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        QLineF pressed, now;
        bool released = false;
        if (statechartPinch(touch, pressed, now, released)) {
            const qreal start = pressed.length();
            // Fingers that started on the same point give length 0; the ratio is then 1 instead of
            // a division by zero.
            qreal current = start > 0 ? now.length() / start : 1.0;
            if (released) {
                totalScaleFactor *= current;
                current = 1;
            }
            // Sets an absolute scale, because the ratio is measured from the first touch and would
            // compound if applied at each update. With a total of 2 and fingers going from 100 to
            // 150 apart the scale is 3; on release the total becomes 3 and the ratio 1, so the
            // view doesn't jump.
            setTransform(QTransform::fromScale(totalScaleFactor * current, totalScaleFactor * current));
        } else {
            QGraphicsView::viewportEvent(event);
        }
        // A touch begin that isn't accepted brings no updates after it, so the event counts as
        // handled even when it was no pinch.
        return true;
    }
    default:
        return QGraphicsView::viewportEvent(event);
    }
}
