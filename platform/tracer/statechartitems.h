/*
 * Lets the chart's parts be read and changed as Qt properties and hand themselves on through
 * signals. A box holds its active flag and counts; a transition holds its texts, its two end
 * points, its target box and two stored paths. followMe and goToTarget pass an item to whatever is
 * connected, and the pointer's showAt takes the same kind of argument as goToTarget. The flash and
 * the pointer use KrtTimer rather than a plain Qt timer.
 */
#pragma once
// The items of the state chart: a state's box, a transition's routed line and
// the pointer that marks a box for a moment.
#include "krtclock.h"

#include <QGraphicsObject>
#include <QGraphicsWidget>
#include <QPainterPath>

class QGraphicsView;

// Each property's notify signal is named after the property plus "Changed" and carries the
// property's own type, as in active and activeChanged(bool). StateTracer::viewObject finds signals
// by exactly that form, so a renamed signal or a changed argument type would silently lose the
// property its row.
class StateNodeGraphicsItem : public QGraphicsObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ get_active WRITE set_active NOTIFY activeChanged)
    Q_PROPERTY(int sourceCount READ get_sourceCount WRITE set_sourceCount NOTIFY sourceCountChanged)
    Q_PROPERTY(int destinationCount READ get_destinationCount WRITE set_destinationCount NOTIFY destinationCountChanged)
    Q_PROPERTY(int tranNum READ get_tranNum WRITE set_tranNum NOTIFY tranNumChanged)
public:
    explicit StateNodeGraphicsItem(QGraphicsView *view);
    ~StateNodeGraphicsItem() override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void setName(const QString &name) { setObjectName(name); }
    QString getName() const { return objectName(); }
    void reLayoutChildren();

    // Plain fields: writing them emits no signal and tells the scene nothing. Code that changes
    // the item's outline must call prepareGeometryChange() first, or the scene keeps stale bounds.
    int boxWidth = 200;
    int boxHeight = 80;
    // A raw pointer, null until set, that is not cleared when the item it points to is deleted.
    StateNodeGraphicsItem *initialChild = nullptr;

public slots:
    bool get_active() const { return active; }
    void set_active(bool value);
    int get_sourceCount() const { return sourceCount; }
    void set_sourceCount(int value);
    int get_destinationCount() const { return destinationCount; }
    void set_destinationCount(int value);
    int get_tranNum() const { return tranNum; }
    void set_tranNum(int value);
    void activate();
    void deactivate();

signals:
    void activeChanged(bool value);
    void sourceCountChanged(int value);
    void destinationCountChanged(int value);
    void tranNumChanged(int value);
    void followMe(StateNodeGraphicsItem *node);

protected:
    // Qt reports position changes here only if the item has the ItemSendsGeometryChanges flag set.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool active = false;
    int sourceCount = 0;
    int destinationCount = 0;
    int tranNum = 0;
};

// The texts and orders go through setters with notify signals, while the end points and the target
// are public fields that change without notice.
class TransitionGraphicsWidget : public QGraphicsWidget
{
    Q_OBJECT
    Q_PROPERTY(QString tname READ get_tname WRITE set_tname NOTIFY tnameChanged)
    Q_PROPERTY(QString actionString READ get_actionString WRITE set_actionString NOTIFY actionStringChanged)
    Q_PROPERTY(QString guardString READ get_guardString WRITE set_guardString NOTIFY guardStringChanged)
    Q_PROPERTY(QString fullText READ get_fullText WRITE set_fullText NOTIFY fullTextChanged)
    Q_PROPERTY(int sourceOrder READ get_sourceOrder WRITE set_sourceOrder NOTIFY sourceOrderChanged)
    Q_PROPERTY(int targetOrder READ get_targetOrder WRITE set_targetOrder NOTIFY targetOrderChanged)
    Q_PROPERTY(QString sourceNode READ get_sourceNode WRITE set_sourceNode NOTIFY sourceNodeChanged)
    Q_PROPERTY(QString targetNode READ get_targetNode WRITE set_targetNode NOTIFY targetNodeChanged)
    Q_PROPERTY(bool outlined READ get_outlined WRITE set_outlined NOTIFY outlinedChanged)
public:
    // Route of the line from its start to the side of its target box.
    enum RouteKind { NoTarget, UpLeft, UpRight, DownLeft, DownStraight, DownRight, SameRow };

    explicit TransitionGraphicsWidget(QGraphicsView *view);
    ~TransitionGraphicsWidget() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

    void determineShape();
    // Opens the protected Qt call to code outside the class. It has to run before the bounds
    // change, because the scene still needs the old rectangle to clear and re-index the item.
    void prepareGeometry() { prepareGeometryChange(); }
    RouteKind routeKind() const;
    // The running timer is itself the lit state; there is no separate flag that could disagree
    // with it.
    bool isLit() const { return flashTimer.isActive(); }
    // Both getters return references into this widget: copy the path if it must outlive the widget
    // or a later change of its shape.
    const QPainterPath &getLinePath() const { return linePath; }
    const QPainterPath &getHitPath() const { return hitPath; }

    QPointF startPoint;
    QPointF endPoint;
    StateNodeGraphicsItem *targetItem = nullptr;

public slots:
    QString get_tname() const { return tname; }
    void set_tname(const QString &value);
    QString get_actionString() const { return actionString; }
    void set_actionString(const QString &value);
    QString get_guardString() const { return guardString; }
    void set_guardString(const QString &value);
    QString get_fullText() const { return fullText; }
    void set_fullText(const QString &value);
    int get_sourceOrder() const { return sourceOrder; }
    void set_sourceOrder(int value);
    int get_targetOrder() const { return targetOrder; }
    void set_targetOrder(int value);
    QString get_sourceNode() const { return sourceNode; }
    void set_sourceNode(const QString &value);
    QString get_targetNode() const { return targetNode; }
    void set_targetNode(const QString &value);
    bool get_outlined() const { return outlined; }
    void set_outlined(bool value);
    void highlight();
    void dehighlight();

signals:
    void tnameChanged(QString value);
    void actionStringChanged(QString value);
    void guardStringChanged(QString value);
    void fullTextChanged(QString value);
    void sourceOrderChanged(int value);
    void targetOrderChanged(int value);
    void sourceNodeChanged(QString value);
    void targetNodeChanged(QString value);
    void outlinedChanged(bool value);
    // Takes the same argument type as BigPointerGraphicsWidget::showAt, so the two can be
    // connected directly.
    void goToTarget(QGraphicsObject *obj);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QString tname;
    QString actionString;
    QString guardString;
    QString fullText;
    // An order that was not set reads -1, which stays distinct from order 0.
    int sourceOrder = -1;
    int targetOrder = -1;
    QString sourceNode;
    QString targetNode;
    bool outlined = false;
    KrtTimer flashTimer; // on the clock seam, so tests can step the flash
    QPainterPath linePath;
    QPainterPath hitPath;
};

class BigPointerGraphicsWidget : public QGraphicsWidget
{
    Q_OBJECT
public:
    explicit BigPointerGraphicsWidget(QGraphicsView *view);
    ~BigPointerGraphicsWidget() override;

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QRectF boundingRect() const override;
    QPainterPath shape() const override;

public slots:
    void showAt(QGraphicsObject *obj);
    void goInvisible();

private:
    KrtTimer hideTimer;
    // The arrow points right, with its tip at (0, 2). The head's corners lie 25 above and 25 below
    // that height, at y -23 and 27, and the shaft stops 4 short of the tip. Together the points
    // span 60 by 50, before any pen width, which the bounds have to include.
    QPointF shaft[2] = {QPointF(-4, 2), QPointF(-60, 2)};
    QPointF head[3] = {QPointF(0, 2), QPointF(-25, -23), QPointF(-25, 27)};
    QPainterPath pointerShape;
    QRectF pointerBounds;
};
