/*
 * Holds the three kinds of item on the chart: state boxes, transition lines and a large pointer
 * that shows for a moment. A box sizes itself around its children and leaves rows for its
 * transitions; the lines are then routed between points the chart has set on them. determineShape
 * works out a line's path and its wider hit area once, and paint, boundingRect and shape only use
 * the result. Highlighting changes no geometry: it asks for repaints, with timers ending the flash
 * and hiding the pointer.
 */
#include "statechartitems.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <cmath>

namespace {
QFont chartFont(int pixelSize)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(pixelSize);
    return f;
}
} // namespace

// ---- StateNodeGraphicsItem ----

StateNodeGraphicsItem::StateNodeGraphicsItem(QGraphicsView *view) { Q_UNUSED(view) }
StateNodeGraphicsItem::~StateNodeGraphicsItem() = default;

// The margin of 10 takes in the outline's pen width. It also counts in childrenBoundingRect(), so
// changing it shifts the parent's width and the chart's transition rows.
QRectF StateNodeGraphicsItem::boundingRect() const { return QRectF(-10, -10, boxWidth + 20, boxHeight + 20); }

QPainterPath StateNodeGraphicsItem::shape() const
{
    QPainterPath p;
    p.addRoundedRect(QRectF(0, 0, boxWidth, boxHeight), 8, 8, Qt::AbsoluteSize);
    return p;
}

// Sizes the box from the inside out: each child is laid out first, because its height decides
// where the next one goes. The stack starts at 25, below the title line at 17.
void StateNodeGraphicsItem::reLayoutChildren()
{
    int y = 25;
    int width = boxWidth;
    for (QGraphicsItem *c : childItems()) {
        auto *n = qobject_cast<StateNodeGraphicsItem *>(c->toGraphicsObject());
        if (!n)
            continue;
        n->reLayoutChildren();
        n->setPos(20, y);
        y += n->boxHeight + 15;
        // A child 100 wide has bounds of 120, giving 140 here: 20 to the left of the child and 20
        // to its right. Without child boxes the width stays as it was.
        width = int(childrenBoundingRect().width() + 20);
    }
    // A box with two transitions and no children gets 25 + 15 * 3 = 70, enough for rows at 35 and
    // 50.
    const int height = y + 15 * (tranNum + 1);
    if (width != boxWidth || height != boxHeight) {
        // The scene has to hear of the change while the old size is still in place, or its index
        // and repaint area would go stale.
        prepareGeometryChange();
        boxWidth = width;
        boxHeight = height;
    }
}

void StateNodeGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor ink = active ? Qt::red : Qt::black;
    painter->setPen(QPen(ink, 2, Qt::SolidLine));
    // Idle boxes have a fully transparent fill, so the colour of an active parent shows through
    // them.
    painter->setBrush(active ? QColor(255, 255, 127, 128) : QColor(255, 255, 255, 0));
    painter->drawRoundedRect(QRectF(0, 0, boxWidth, boxHeight), 8, 8, Qt::AbsoluteSize);

    painter->setFont(chartFont(12));
    painter->setBrush(ink);
    painter->drawText(QRectF(0, 0, boxWidth, 17), Qt::AlignHCenter | Qt::AlignVCenter, objectName());
    painter->drawLine(QPointF(0, 17), QPointF(boxWidth, 17));

    // Marks the initial child with a dot and an arrow in the gap to the left of the children. For
    // a child at (20, 25) the line runs from (10, 23) down to (10, 37) and right to the arrow tip
    // at (20, 37).
    if (initialChild) {
        const qreal x = initialChild->pos().x();
        const qreal y = initialChild->pos().y();
        painter->drawEllipse(QPointF(10, 23), 3, 3);
        painter->drawLine(QPointF(10, 23), QPointF(10, y + 12));
        painter->drawLine(QPointF(10, y + 12), QPointF(x - 3, y + 12));
        // Width 0 is a cosmetic pen, one pixel at any zoom, which keeps the small arrowhead sharp.
        painter->setPen(QPen(ink, 0));
        const QPointF tri[3] = {QPointF(x, y + 12), QPointF(x - 5, y + 9), QPointF(x - 5, y + 15)};
        painter->drawPolygon(tri, 3);
    }
}

QVariant StateNodeGraphicsItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    if (change == ItemSelectedChange || change == ItemSelectedHasChanged)
        update(QRectF(0, 0, boxWidth, boxHeight));
    return QGraphicsObject::itemChange(change, value);
}

void StateNodeGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    update();
    QGraphicsObject::mousePressEvent(event);
}

void StateNodeGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
}

// Doesn't repaint by itself; activate() and deactivate() add the update(). followMe is sent on
// activation only, so the view doesn't scroll to a state being left.
void StateNodeGraphicsItem::set_active(bool value)
{
    active = value;
    emit activeChanged(value);
    if (value)
        emit followMe(this);
}
void StateNodeGraphicsItem::set_sourceCount(int value)
{
    sourceCount = value;
    emit sourceCountChanged(value);
}
void StateNodeGraphicsItem::set_destinationCount(int value)
{
    destinationCount = value;
    emit destinationCountChanged(value);
}
// Only stores the count; the box grows at the next reLayoutChildren().
void StateNodeGraphicsItem::set_tranNum(int value)
{
    tranNum = value;
    emit tranNumChanged(value);
}
void StateNodeGraphicsItem::activate()
{
    set_active(true);
    update();
}
void StateNodeGraphicsItem::deactivate()
{
    set_active(false);
    update();
}

// ---- TransitionGraphicsWidget ----

TransitionGraphicsWidget::TransitionGraphicsWidget(QGraphicsView *view)
{
    Q_UNUSED(view)
    flashTimer.setSingleShot(true);
    // Length of a flash in milliseconds.
    flashTimer.setInterval(333);
    connect(&flashTimer, &KrtTimer::timeout, this, &TransitionGraphicsWidget::dehighlight);
}
TransitionGraphicsWidget::~TransitionGraphicsWidget() = default;

// Sorts the line by where its end lies from its start, with y growing downwards.
TransitionGraphicsWidget::RouteKind TransitionGraphicsWidget::routeKind() const
{
    if (targetNode.isEmpty())
        return NoTarget;
    const qreal sx = startPoint.x(), sy = startPoint.y(), ex = endPoint.x(), ey = endPoint.y();
    // The 4 units of slack matter: an upward line starts at x 0 of its box and ends at x 1 of the
    // target's, so a sibling or the state itself lies 1 to the right and still goes round the left
    // side. A box nested one level deeper lies 21 to the right and gets UpRight.
    if (ey < sy)
        return ex <= sx + 4 ? UpLeft : UpRight;
    if (ey > sy) {
        if (ex < sx)
            return DownLeft;
        return ex == sx ? DownStraight : DownRight;
    }
    // Reached when the target has a name but no box, such as a named final state: the chart then
    // puts the end on the start's row.
    return SameRow;
}

// The points are scene coordinates used as item coordinates, which holds while the item has no
// parent and stays at (0, 0). Set the points, name, guard and action before the call.
void TransitionGraphicsWidget::determineShape()
{
    const qreal sx = startPoint.x(), sy = startPoint.y(), ex = endPoint.x(), ey = endPoint.y();
    const QPointF S = startPoint, E = endPoint;
    QPainterPath p;
    p.addEllipse(S, 1, 1);
    // A second, larger ring at the start marks a guarded transition.
    if (!guardString.isEmpty())
        p.addEllipse(S, 3, 3);

    const RouteKind kind = routeKind();
    if (kind == NoTarget) {
        p.moveTo(S);
        p.lineTo(E);
        p.addRect(QRectF(ex - 2, ey - 2, 4, 4));
    } else if (kind != SameRow) {
        // A small upright tick marks an action, on the side where the line leaves the start.
        if (!actionString.isEmpty()) {
            const qreal d = (kind == UpLeft || kind == DownLeft) ? -4 : 4;
            p.moveTo(sx + d, sy - 3);
            p.lineTo(sx + d, sy + 3);
        }
        p.moveTo(S);
        switch (kind) {
        // Goes up in a channel 10 to the left of the target. From (20, 90) to (21, 43) it runs
        // left to (16, 90), curves to (11, 85), climbs to (11, 48), curves to (16, 43) and enters
        // from the left.
        case UpLeft:
            p.lineTo(ex - 5, sy);
            p.arcTo(QRectF(ex - 10, sy - 10, 10, 10), -90, -90);
            p.lineTo(ex - 10, ey + 5);
            p.arcTo(QRectF(ex - 10, ey, 10, 10), 180, -90);
            p.lineTo(E);
            break;
        // The target lies further right, so the channel is 10 to the right of the start: from (20,
        // 90) to (41, 43) the line climbs at x 30.
        case UpRight:
            p.lineTo(sx + 5, sy);
            p.arcTo(QRectF(sx, sy - 10, 10, 10), -90, 90);
            p.lineTo(sx + 10, ey + 5);
            p.arcTo(QRectF(sx + 10, ey, 10, 10), 180, -90);
            p.lineTo(E);
            break;
        case DownLeft:
            p.lineTo(sx - 5, sy);
            p.arcTo(QRectF(sx - 10, sy, 10, 10), 90, 90);
            p.lineTo(sx - 10, ey - 5);
            // The arc begins at (ex + 10, ey - 5), away from the current point; arcTo() joins the
            // two with a straight line, which forms the crossing to the target.
            p.arcTo(QRectF(ex, ey - 10, 10, 10), 0, -90);
            p.lineTo(E);
            break;
        case DownStraight:
            p.lineTo(sx + 5, sy);
            p.arcTo(QRectF(sx, sy, 10, 10), 90, -90);
            p.lineTo(sx + 10, ey - 5);
            p.arcTo(QRectF(sx, ey - 10, 10, 10), 0, -90);
            p.lineTo(E);
            break;
        // The channel is 10 beyond the target's right edge, so the line enters from the right:
        // from (20, 35) to (120, 98) it drops at x 130.
        case DownRight:
            p.lineTo(ex + 5, sy);
            p.arcTo(QRectF(ex, sy, 10, 10), 90, -90);
            p.lineTo(ex + 10, ey - 5);
            p.arcTo(QRectF(ex, ey - 10, 10, 10), 0, -90);
            p.lineTo(E);
            break;
        default:
            break;
        }
        // The arrowhead's base lies on the side the line comes from, left for upward routes and
        // right for downward ones. paint() repeats this rule for the filled head.
        const qreal back = (kind == UpLeft || kind == UpRight) ? -5 : 5;
        p.moveTo(E);
        p.lineTo(ex + back, ey - 3);
        p.lineTo(ex + back, ey + 3);
        p.lineTo(E);
    }
    linePath = p;

    // Widens the thin line to 5 so that it can be hit with the mouse.
    QPainterPathStroker stroker;
    stroker.setWidth(5);
    stroker.setJoinStyle(Qt::RoundJoin);
    hitPath = stroker.createStroke(p);
    const QRectF text = QFontMetricsF(chartFont(9)).boundingRect(tname);
    // The name's box is moved to where paint() draws the text, in the same font size. Change the
    // two together, or the name is clipped, because boundingRect() comes from this path.
    hitPath.addRect(text.translated(sx + 5, sy - 1));
}

void TransitionGraphicsWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const bool lit = isLit();
    if (outlined)
        painter->fillPath(hitPath, QColor(0, 255, 0, 190));

    painter->setPen(QPen(lit ? QColor(Qt::red) : QColor(0, 0, 255, 192), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(linePath);

    const QPen markPen(lit ? Qt::red : Qt::blue, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter->setPen(markPen);
    painter->setBrush(lit ? Qt::yellow : Qt::white);
    const qreal ex = endPoint.x(), ey = endPoint.y();
    if (targetNode.isEmpty()) {
        painter->drawRect(QRectF(std::trunc(ex - 2), std::trunc(ey - 2), 4, 4));
    } else {
        const qreal back = ey > startPoint.y() ? 5 : -5;
        const QPointF tri[3] = {endPoint, QPointF(ex + back, ey - 3), QPointF(ex + back, ey + 3)};
        painter->drawPolygon(tri, 3);
    }
    painter->setFont(chartFont(9));
    painter->drawText(QPointF(std::trunc(startPoint.x() + 5), std::trunc(startPoint.y() - 1)), tname);
}

// Empty until determineShape() has run.
QRectF TransitionGraphicsWidget::boundingRect() const { return hitPath.boundingRect(); }
QPainterPath TransitionGraphicsWidget::shape() const { return hitPath; }

void TransitionGraphicsWidget::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Ctrl and left click jumps to the target. targetItem may be null, which both receivers in the
    // chart check for.
    if ((event->modifiers() & Qt::ControlModifier) && event->button() == Qt::LeftButton) {
        emit goToTarget(targetItem);
        highlight();
    } else if (event->button() == Qt::LeftButton) {
        set_outlined(!outlined);
        update();
    } else if (event->button() == Qt::NoButton) {
        set_outlined(false);
        update();
    }
    update();
    QGraphicsWidget::mousePressEvent(event);
}

void TransitionGraphicsWidget::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Clears the outline whichever button was released.
    set_outlined(false);
    update();
    QGraphicsWidget::mouseReleaseEvent(event);
}

void TransitionGraphicsWidget::highlight()
{
    flashTimer.start();
    update();
}
void TransitionGraphicsWidget::dehighlight() { update(); }

// Each setter stores the value and emits its Changed signal, even if the value is the same. None
// of them redraws or reroutes, so a new name, guard or action shows up in the geometry only after
// determineShape().
#define KRT_CHART_SETTER(type, name)                                                                                   \
    void TransitionGraphicsWidget::set_##name(type value)                                                              \
    {                                                                                                                  \
        name = value;                                                                                                  \
        emit name##Changed(value);                                                                                     \
    }
KRT_CHART_SETTER(const QString &, tname)
KRT_CHART_SETTER(const QString &, actionString)
KRT_CHART_SETTER(const QString &, guardString)
KRT_CHART_SETTER(const QString &, fullText)
KRT_CHART_SETTER(int, sourceOrder)
KRT_CHART_SETTER(int, targetOrder)
KRT_CHART_SETTER(const QString &, sourceNode)
KRT_CHART_SETTER(const QString &, targetNode)
KRT_CHART_SETTER(bool, outlined)
#undef KRT_CHART_SETTER

// ---- BigPointerGraphicsWidget ----

BigPointerGraphicsWidget::BigPointerGraphicsWidget(QGraphicsView *view)
{
    Q_UNUSED(view)
    hideTimer.setSingleShot(true);
    hideTimer.setInterval(1800);
    connect(&hideTimer, &KrtTimer::timeout, this, &BigPointerGraphicsWidget::goInvisible);
    // Shape and bounds are built once, since the pointer moves by its position and its outline
    // stays the same.
    QPainterPath outline;
    outline.addRect(QRectF(-61, 0, 63, 5));
    outline.addPolygon(QPolygonF({head[0], head[1], head[2], head[0]}));
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    pointerShape = stroker.createStroke(outline);
    pointerBounds = pointerShape.boundingRect();
}
BigPointerGraphicsWidget::~BigPointerGraphicsWidget() = default;

void BigPointerGraphicsWidget::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QColor green(0, 128, 0, 255);
    painter->setPen(QPen(green, 3, Qt::SolidLine));
    painter->setBrush(green);
    painter->drawLine(shaft[0], shaft[1]);
    QPen thin = painter->pen();
    // The head is filled, so a hairline edge keeps the thick shaft pen from blunting its tip.
    thin.setWidthF(0.1);
    painter->setPen(thin);
    painter->drawPolygon(head, 3, Qt::OddEvenFill);
}

QRectF BigPointerGraphicsWidget::boundingRect() const { return pointerBounds; }
QPainterPath BigPointerGraphicsWidget::shape() const { return pointerShape; }

// Puts the pointer's origin on the object's top left corner; a transition without a target passes
// null and leaves the pointer as it is.
void BigPointerGraphicsWidget::showAt(QGraphicsObject *obj)
{
    if (!obj)
        return;
    setPos(obj->mapToScene(QPointF(0, 0)));
    setVisible(true);
    hideTimer.start();
    update();
}

void BigPointerGraphicsWidget::goInvisible() { hide(); }
