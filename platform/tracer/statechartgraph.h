#pragma once
// A state machine drawn as nested boxes with routed transitions; the boxes
// light up with their states and the transitions flash when they fire.
#include <QGraphicsObject>
#include <QGraphicsView>
#include <QList>

class BigPointerGraphicsWidget;
class QGraphicsScene;
class StateNodeGraphicsItem;
class TransitionGraphicsWidget;

class StateChartGraph : public QGraphicsView
{
    Q_OBJECT
public:
    StateChartGraph();
    ~StateChartGraph() override;

    void viewGraph(QObject *obj, QGraphicsItem *parentItem = nullptr);
    // With it on, the view keeps each state node that becomes active in sight
    // (the updater's chart); set before viewGraph.
    void setFollowActiveState(bool on) { followNodes = on; }
    void addTransitionsToGraph(QObject *obj);
    void relayoutTransitions();
    void scaleView(double factor);
    // Named member of the chart's interface; the chart draws itself through
    // its items, so it does nothing.
    void drawGraph() {}
    // Ctrl+P: the chart through a print dialog where the board's build has
    // printing (statechartprint.cpp).
    void printGraph();

    QGraphicsScene *scene() const { return chartScene; }
    const QList<TransitionGraphicsWidget *> &transitions() const { return transitionItems; }
    const QList<StateNodeGraphicsItem *> &nodes() const { return nodeItems; }
    BigPointerGraphicsWidget *pointer() const { return pointerItem; }

public slots:
    void recenterAt(QGraphicsObject *obj);
    void followActiveState(StateNodeGraphicsItem *node);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    StateNodeGraphicsItem *nodeNamed(const QString &name) const;

    QGraphicsScene *chartScene;
    QList<TransitionGraphicsWidget *> transitionItems;
    QList<StateNodeGraphicsItem *> nodeItems;
    BigPointerGraphicsWidget *pointerItem;
    bool followNodes = false;
};

// A graphics view with two-finger pinch zoom, for touch screens.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    GraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~GraphicsView() override;

protected:
    bool viewportEvent(QEvent *event) override;

private:
    double totalScaleFactor = 1.0;
};
