// The state chart: box sizes, transition rows and end points, route kinds,
// tooltips, zoom limits, keys, the jump to a target with its pointer, and the
// tracer window rendered offscreen.
#include "probemachine.h"
#include "statechartgraph.h"
#include "statechartitems.h"
#include "statetracer.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSignalTransition>
#include <QtTest>
#include <cmath>

namespace {
// Linear search by the name the box shows, so a quoted state must be asked for with its quotes, as
// in "\"idle\"". Returns the first match, or null when there is none.
StateNodeGraphicsItem *box(const StateChartGraph &g, const QString &name)
{
    for (StateNodeGraphicsItem *n : g.nodes())
        if (n->getName() == name)
            return n;
    return nullptr;
}
// The same search over the transition lines. The name is compared exactly, so "\"t_tick\"" needs
// its quotes too.
TransitionGraphicsWidget *line(const StateChartGraph &g, const QString &name)
{
    for (TransitionGraphicsWidget *t : g.transitions())
        if (t->get_tname() == name)
            return t;
    return nullptr;
}
// Runs the three steps that give a full chart: boxes, then lines, then the end points of the
// lines. boxSizes calls viewGraph alone because it looks at boxes only.
void build(StateChartGraph &g, QObject *machine)
{
    g.viewGraph(machine, nullptr);
    g.addTransitionsToGraph(machine);
    g.relayoutTransitions();
}
// Sends a left press straight to the scene, so the position is in scene coordinates and neither
// the view's zoom nor its scrolling matters. sendEvent returns after the handling is done, so
// callers can check the effect on the next line. No release event follows.
bool press(QGraphicsScene *scene, QPointF at, Qt::KeyboardModifiers mods)
{
    QGraphicsSceneMouseEvent ev(QEvent::GraphicsSceneMousePress);
    ev.setScenePos(at);
    ev.setButton(Qt::LeftButton);
    ev.setButtons(Qt::LeftButton);
    ev.setModifiers(mods);
    QApplication::sendEvent(scene, &ev);
    return ev.isAccepted();
}
} // namespace

// Qt Test runs each slot once per row of its _data partner, or just once if it has none. The class
// has no fields: every test builds its own machine and chart, so no row depends on an earlier one.
class TstStateChart : public QObject
{
    Q_OBJECT
private slots:
    void boxSizes_data();
    void boxSizes();
    void routeKind_data();
    void routeKind();
    void transitionsOfAMachine();
    void zoomLimitsAndKeys_data();
    void zoomLimitsAndKeys();
    void wheel_data();
    void wheel();
    void ctrlClickJumpsToTarget_data();
    void ctrlClickJumpsToTarget();
    void rendersOffscreen();
};

void TstStateChart::boxSizes_data()
{
    QTest::addColumn<int>("subStates");
    QTest::addColumn<int>("transitions");
    QTest::addColumn<QSize>("size");
    // A leaf is 40 high plus 15 for each transition: 40 + 2 * 15 = 70.
    QTest::newRow("leaf, two transitions") << 0 << 2 << QSize(200, 70);
    // A parent is 20 wider than its sub-state on either side, 200 + 2 * 20 = 240. Its height is 25
    // above the sub-state, 40 for the sub-state, 15 below it and 15 * (transitions + 1), here 25 +
    // 40 + 15 + 15 = 95.
    QTest::newRow("one sub-state, no transitions") << 1 << 0 << QSize(240, 95);
}

// Works on a bare QState that belongs to no machine and is never started, since the layout depends
// only on the object tree.
void TstStateChart::boxSizes()
{
    QFETCH(int, subStates);
    QFETCH(int, transitions);
    QFETCH(QSize, size);
    QState outer;
    outer.setObjectName("outer");
    for (int i = 0; i < subStates; ++i)
        (new QState(&outer))->setObjectName(QString("sub%1").arg(i));
    // The last argument makes outer the source state and the owner. No target is set, yet each
    // transition must still get its row in the box.
    for (int i = 0; i < transitions; ++i)
        new QSignalTransition(&outer, SIGNAL(entered()), &outer);
    StateChartGraph g;
    g.viewGraph(&outer);
    StateNodeGraphicsItem *b = box(g, "outer");
    QCOMPARE(QSize(b->boxWidth, b->boxHeight), size);
    if (subStates) {
        StateNodeGraphicsItem *sub = box(g, "sub0");
        QCOMPARE(sub->parentItem(), b);
        QCOMPARE(sub->pos(), QPointF(20, 25));
        QCOMPARE(QSize(sub->boxWidth, sub->boxHeight), QSize(200, 40));
    }
}

void TstStateChart::routeKind_data()
{
    QTest::addColumn<QPointF>("end"); // start is (100, 100)
    QTest::addColumn<bool>("hasTarget");
    QTest::addColumn<int>("kind");
    using T = TransitionGraphicsWidget;
    // This row and the next pin the border between the two upward routes: an end up to 4 px right
    // of the start still counts as left, and from 5 px on it counts as right.
    QTest::newRow("above, 4 px right: up-left") << QPointF(104, 50) << true << int(T::UpLeft);
    QTest::newRow("above, 5 px right: up-right") << QPointF(105, 50) << true << int(T::UpRight);
    QTest::newRow("below, left") << QPointF(60, 150) << true << int(T::DownLeft);
    QTest::newRow("below, same x") << QPointF(100, 150) << true << int(T::DownStraight);
    QTest::newRow("below, right") << QPointF(300, 150) << true << int(T::DownRight);
    QTest::newRow("same row") << QPointF(300, 100) << true << int(T::SameRow);
    // The end a targetless line gets on a box 200 wide: 100 + 0.66 * 200 = 232.
    QTest::newRow("no target") << QPointF(232, 100) << false << int(T::NoTarget);
}

// Tests a single line without any machine. The name, target and both end points must be set before
// determineShape(), which works out the kind and the path from them.
void TstStateChart::routeKind()
{
    QFETCH(QPointF, end);
    QFETCH(bool, hasTarget);
    QFETCH(int, kind);
    StateChartGraph g;
    TransitionGraphicsWidget t(&g);
    t.set_tname("t_x");
    t.set_actionString("this->x()\n");
    if (hasTarget)
        t.set_targetNode("target");
    t.startPoint = QPointF(100, 100);
    t.endPoint = end;
    t.determineShape();
    QCOMPARE(int(t.routeKind()), kind);
    const QPainterPath &p = t.getLinePath();
    // Each kind leaves a different mark in the path. For SameRow the start dot around x = 100 must
    // stay left of 102, although the end lies at x = 300, so a route drawn by mistake would show
    // up at once.
    if (kind == TransitionGraphicsWidget::SameRow)
        QVERIFY(p.boundingRect().right() < 102); // start dot only: no route, no arrowhead
    else if (kind == TransitionGraphicsWidget::NoTarget)
        QCOMPARE(p.boundingRect().bottomRight(), end + QPointF(2, 2)); // the 4 x 4 square at the end
    else
        QVERIFY(p.boundingRect().adjusted(-1, -1, 1, 1).contains(end)); // the route reaches its end
    // The name text belongs to the click area.
    QVERIFY(t.getHitPath().contains(QPointF(108, 96)));
    // A scene looks items up by their bounding rectangle first. If the hit path reached outside
    // it, clicks on that part, such as the name text, would be missed.
    QCOMPARE(t.boundingRect(), t.getHitPath().boundingRect());
}

// Checks the layout of a machine that has not been started, then starts it and checks that boxes
// and a line follow. The expected points are computed from the boxes themselves, so only offsets
// within a box are fixed here.
void TstStateChart::transitionsOfAMachine()
{
    ProbeMachine m;
    StateChartGraph g;
    g.viewGraph(new QObject(&m)); // no state: nothing
    QVERIFY(g.nodes().isEmpty());
    build(g, &m);
    // The machine has a box of its own, so its four states make five nodes.
    QCOMPARE(g.nodes().size(), 5);
    QCOMPARE(g.transitions().size(), 4);
    StateNodeGraphicsItem *heater = box(g, "heater"), *idle = box(g, "\"idle\""), *busy = box(g, "busy");
    StateNodeGraphicsItem *warm = box(g, "warm"), *hot = box(g, "hot");
    QCOMPARE(heater->initialChild, idle);
    QCOMPARE(busy->initialChild, warm);
    QCOMPARE(idle->pos(), QPointF(20, 25));
    QCOMPARE(warm->pos(), QPointF(20, 25));
    // warm has one transition and is 40 + 15 = 55 high. It starts at 25, and a gap of 15 follows,
    // which puts hot at 95.
    QCOMPARE(hot->pos(), QPointF(20, 25 + 55 + 15));

    // A leaf's first row at 35; the target below: its right edge, 18 px down.
    TransitionGraphicsWidget *go = line(g, "t_go");
    QCOMPARE(go->startPoint, idle->mapToScene(QPointF(0, 35)));
    QCOMPARE(go->endPoint, busy->mapToScene(QPointF(busy->boxWidth, 18)));
    QCOMPARE(go->get_sourceOrder(), 1);
    QCOMPARE(go->get_targetOrder(), 1);
    // The guard is written with the machine's object name, while trigger and action show the
    // "this" given when the transition was made.
    QCOMPARE(go->get_guardString(), QString("heater->mayGo()"));
    QCOMPARE(go->toolTip(), QString("name: t_go\ntrigger: this::go()\nguard: heater->mayGo()\ntarget: busy\n"
                                    "action: this->work()\n"));
    // Rows below the sub-states; a targetless one ends at 66 % on its own row.
    const int firstRow = int(busy->childrenBoundingRect().bottom() + 15);
    TransitionGraphicsWidget *tick = line(g, "\"t_tick\"");
    QCOMPARE(tick->startPoint, busy->mapToScene(QPointF(0, firstRow)));
    QCOMPARE(tick->endPoint, busy->mapToScene(QPointF(busy->boxWidth * 0.66, firstRow)));
    // Without a target there is no item to point to, so code that uses targetItem has to allow for
    // null.
    QCOMPARE(tick->targetItem, nullptr);
    QVERIFY(!tick->toolTip().contains("target: "));
    // The target above: its left edge.
    TransitionGraphicsWidget *back = line(g, "t_back");
    QCOMPARE(back->startPoint, busy->mapToScene(QPointF(0, firstRow + 15)));
    QCOMPARE(back->get_sourceOrder(), 2);
    QCOMPARE(back->endPoint, idle->mapToScene(QPointF(1, 18)));
    QCOMPARE(int(back->routeKind()), int(TransitionGraphicsWidget::UpLeft)); // ends at most 4 px right of its start
    // Top margin 25, warm 55, gap 15, hot 40, gap 15, then 15 for each of the two transitions plus
    // one spare row: 195 in all.
    QCOMPARE(busy->boxHeight, 25 + 55 + 15 + 40 + 15 + 15 * 3);

    // Boxes and lines follow the machine.
    KrtTest::ClockScope clock;
    TransitionGraphicsWidget hotLine(&g); // a fresh item on the test clock
    // Connected by hand because hotLine was made directly and not by addTransitionsToGraph, so
    // nothing else ties it to m.tHot.
    connect(m.tHot, &QAbstractTransition::triggered, &hotLine, &TransitionGraphicsWidget::highlight);
    m.start();
    // The machine enters its initial state from the event loop, so idle is not active until events
    // have been processed.
    QCoreApplication::processEvents();
    QVERIFY(idle->get_active());
    emit m.go();
    // heat only has an effect from warm, so go must have been taken first. Ending in hot shows
    // that both signals were handled in order.
    emit m.heat();
    QCoreApplication::processEvents();
    QVERIFY(!idle->get_active());
    // A compound state stays active together with its sub-state, so busy and hot are both lit
    // while warm has been left.
    QVERIFY(busy->get_active() && hot->get_active() && !warm->get_active());
    QVERIFY(hotLine.isLit());
    // The line stays lit for 333 ms: still on after 332, off one millisecond later. Stepping the
    // test clock makes this exact without waiting.
    clock->advance(332);
    QVERIFY(hotLine.isLit());
    clock->advance(1);
    QVERIFY(!hotLine.isLit());
}

void TstStateChart::zoomLimitsAndKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<bool>("consumed");
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("P without Ctrl") << int(Qt::Key_P) << 0 << true;
    // The base view ignores keys it does not use, which clears the accepted flag. That is how the
    // test tells a key the chart handled from one it passed on.
    QTest::newRow("Return reaches the base view") << int(Qt::Key_Return) << 0 << false;
}

void TstStateChart::zoomLimitsAndKeys()
{
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(bool, consumed);
    StateChartGraph g;
    // 1.2 to the power of 40 is about 1470, far past the upper limit of 100, so the limit has to
    // stop the zoom on the way.
    for (int i = 0; i < 40; ++i)
        g.scaleView(1.2);
    // The result must lie within one step of the limit. 25 steps give about 95.4 and a 26th would
    // give 114.5, so both refusing that step and cutting it to 100 would pass.
    QVERIFY(g.transform().m11() <= 100 && g.transform().m11() > 100 / 1.2);
    // From about 95 down to 0.07 takes some 39 steps, so 80 are plenty to reach the lower limit.
    for (int i = 0; i < 80; ++i)
        g.scaleView(1 / 1.2);
    QVERIFY(g.transform().m11() >= 0.07 && g.transform().m11() < 0.07 * 1.2);
    // Sent while the view is still zoomed far out, so an identity transform afterwards can only
    // come from the key.
    QKeyEvent one(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier);
    QApplication::sendEvent(&g, &one);
    QVERIFY(g.transform().isIdentity());

    QKeyEvent ev(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods));
    ev.setAccepted(true);
    QApplication::sendEvent(&g, &ev);
    QCOMPARE(ev.isAccepted(), consumed);
}

void TstStateChart::wheel_data()
{
    QTest::addColumn<int>("mods");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("vertical"); // scroll bar steps
    QTest::addColumn<int>("horizontal");
    // One wheel notch is 120, and the zoom factor is 2 to the power of 120 / 500, about 1.18.
    // Turning the wheel the other way would give the inverse.
    QTest::newRow("Ctrl: zoom in") << int(Qt::ControlModifier) << std::pow(2.0, 120 / 500.0) << 0 << 0;
    // Turning the wheel up moves a scroll bar back, hence -1 and not 1.
    QTest::newRow("Shift: horizontal") << int(Qt::ShiftModifier) << 1.0 << 0 << -1;
    QTest::newRow("Ctrl and Shift: vertical") << int(Qt::ControlModifier | Qt::ShiftModifier) << 1.0 << -1 << 0;
    QTest::newRow("none: vertical") << 0 << 1.0 << -1 << 0;
}

void TstStateChart::wheel()
{
    QFETCH(int, mods);
    QFETCH(double, zoom);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);
    StateChartGraph g;
    // The scene is much larger than the 300 x 300 view and is centred below, so both bars have
    // room to move either way. At the end of its range a bar would stay put and the step count
    // would be wrong.
    g.scene()->setSceneRect(-2000, -2000, 4000, 4000);
    g.resize(300, 300);
    g.show();
    QVERIFY(QTest::qWaitForWindowExposed(&g));
    g.centerOn(0, 0);
    // The chart reads the application's modifier state, which a key event sets.
    QTest::keyPress(&g, Qt::Key_Shift, Qt::KeyboardModifiers(mods));
    // Makes sure the key event really set the modifiers; otherwise a wheel row could fail, or
    // pass, for the wrong reason.
    QCOMPARE(int(QApplication::keyboardModifiers()), mods);
    const int v0 = g.verticalScrollBar()->value(), h0 = g.horizontalScrollBar()->value();
    const QPointF at(150, 150);
    QWheelEvent ev(at, g.viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::KeyboardModifiers(mods), Qt::NoScrollPhase, false);
    // Wheel events of a scroll area arrive at its viewport, so this one is sent there and not to
    // the view.
    QApplication::sendEvent(g.viewport(), &ev);
    QVERIFY(qAbs(g.transform().m11() - zoom) < 1e-9);
    if (zoom == 1.0) { // zooming moves the bars too (anchored under the mouse)
        // Dividing by singleStep turns the bar's movement into steps, so the row does not depend
        // on how many pixels a step is.
        QCOMPARE((g.verticalScrollBar()->value() - v0) / g.verticalScrollBar()->singleStep(), vertical);
        QCOMPARE((g.horizontalScrollBar()->value() - h0) / g.horizontalScrollBar()->singleStep(), horizontal);
    }
    // The modifier state belongs to the application and outlives this view, so it is cleared
    // before the next row.
    QTest::keyRelease(&g, Qt::Key_Shift, Qt::NoModifier);
}

void TstStateChart::ctrlClickJumpsToTarget_data()
{
    QTest::addColumn<QString>("transition");
    QTest::addColumn<bool>("pointerShown");
    QTest::newRow("with target") << "t_go" << true;
    // A targetless transition still emits goToTarget, with a null item, and still lights up; only
    // the pointer stays hidden.
    QTest::newRow("without target") << "\"t_tick\"" << false;
}

void TstStateChart::ctrlClickJumpsToTarget()
{
    QFETCH(QString, transition);
    QFETCH(bool, pointerShown);
    // Set up before the chart, so that the line and the pointer are timed by the test clock from
    // the start.
    KrtTest::ClockScope clock;
    ProbeMachine m;
    StateChartGraph g;
    build(g, &m);
    TransitionGraphicsWidget *t = line(g, transition);
    QSignalSpy jump(t, &TransitionGraphicsWidget::goToTarget);
    // On the name text, which counts as the transition.
    const QPointF onName = t->startPoint + QPointF(8, -4);
    press(g.scene(), onName, Qt::ControlModifier);
    QCOMPARE(jump.size(), 1);
    QCOMPARE(jump.at(0).at(0).value<QGraphicsObject *>(), t->targetItem);
    QVERIFY(t->isLit());
    QCOMPARE(g.pointer()->isVisible(), pointerShown);
    if (pointerShown) {
        // The pointer is placed on the top left corner of the target box, in scene coordinates.
        QCOMPARE(g.pointer()->pos(), t->targetItem->mapToScene(QPointF(0, 0)));
        // The pointer is shown for 1800 ms: still there after 1799, gone one millisecond later.
        clock->advance(1799);
        QVERIFY(g.pointer()->isVisible());
        clock->advance(1);
        QVERIFY(!g.pointer()->isVisible());
    }
    // A plain left click toggles the outline; nothing releases it.
    press(g.scene(), onName, Qt::NoModifier);
    // Being outlined after a single plain click also shows that the earlier Ctrl click did not
    // toggle the outline.
    QVERIFY(t->get_outlined());
    press(g.scene(), onName, Qt::NoModifier);
    QVERIFY(!t->get_outlined());
}

// Draws the real window and checks two pixels of the active box, so it covers what the geometry
// tests cannot: that the active state reaches the painted colours.
void TstStateChart::rendersOffscreen()
{
    ProbeMachine m;
    StateTracer tracer;
    tracer.viewObject(&m);
    tracer.viewGraph(&m);
    tracer.window()->resize(1000, 500);
    tracer.showView();
    m.start();
    QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowExposed(tracer.window()));
    StateChartGraph *g = tracer.chart();
    StateNodeGraphicsItem *idle = box(*g, "\"idle\"");
    // Brings idle into view. Otherwise the points taken from it below could fall outside the
    // grabbed image.
    g->centerOn(idle);
    QCoreApplication::processEvents();
    const QImage shot = tracer.window()->grab().toImage();
    QVERIFY(!shot.isNull());
    // When this variable names a directory, the picture is also kept there for a look by eye;
    // without it nothing is written.
    const QString dir = qEnvironmentVariable("KRT_SHOTS_DIR");
    if (!dir.isEmpty())
        QVERIFY(shot.save(QDir(dir).filePath("statetracer-probe.png")));
    // The active box is filled pale yellow inside its red outline.
    const QImage chart = g->viewport()->grab().toImage();
    // idle has one transition and is 200 x 55, so (100, 40) lies well inside it. mapFromScene
    // gives viewport coordinates, which match the image because the viewport itself was grabbed.
    const QPoint inside = g->mapFromScene(idle->mapToScene(QPointF(100, 40)));
    const QColor fill = chart.pixelColor(inside);
    QVERIFY2(fill.red() > 240 && fill.green() > 240 && fill.blue() < 220, qPrintable(fill.name()));
    // The middle of the top edge, where the outline runs. The colour limits are wide, so blending
    // with the pixels next to the outline does not fail the check.
    const QPoint edge = g->mapFromScene(idle->mapToScene(QPointF(100, 0)));
    QVERIFY2(chart.pixelColor(edge).red() > 150 && chart.pixelColor(edge).green() < 120,
             qPrintable(chart.pixelColor(edge).name()));
}

// QTEST_MAIN supplies the application object that the widgets need. The moc file is included below
// because the test class with its Q_OBJECT is declared in this source file.
QTEST_MAIN(TstStateChart)
#include "tst_statechart.moc"
