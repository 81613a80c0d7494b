// "-trace(cbm,mbm)" on the whole application object in this process, on the
// test clock: the two machines get tracers before they start, their entered
// and left states and fired transitions are written as the tracer's exact
// lines (a table), no window shows; and the chart of a tray's machine
// rendered offscreen.
#include "appfixture.h"
#include "inprocess.h"
#include "statechartgraph.h"
#include "statechartitems.h"
#include "statetracer.h"
#include "testsupport.h"
#include "traybarsc.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTest>
#include <QWidget>

class TstTraceOption : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void traceOption();
    void traceLines_data();
    void traceLines();
    void chartOfATray();
    void cleanup();

private:
    void build(const QStringList &args);
    AppFixture::InProcessCabinet m_app;
    QStringList m_traced; // the trace lines of traceOption's run
};

void TstTraceOption::initTestCase()
{
    QVERIFY(m_app.prepare());
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false",
                                                       "hasSecondaryDisplay=false", "syncNeeded=false"})));
}

void TstTraceOption::cleanup()
{
    if (QByteArray(QTest::currentTestFunction()) != "traceOption") // its lines are checked row by row next
        AppFixture::endCabinet(m_app.cabinet);
}

void TstTraceOption::build(const QStringList &args)
{
    m_app.cabinet.reset(new CabinetManager(7, 0, args));
}

void TstTraceOption::traceOption()
{
    KrtTest::LogCapture log;
    build({"krtlfb", "-simulation", "-singledisplay", "-trace(cbm,mbm)"});
    QCoreApplication::processEvents(); // the machines start; the clock stands still
    // A list as this Qt's debug stream writes it: "QList(...)" on Qt 6, "(...)" on Qt 5.
    auto listText = [](const QStringList &l) {
        QString t;
        QDebug(&t).nospace() << l;
        return t;
    };
    const QString arguments = "Arguments " + listText({"krtlfb", "-simulation", "-singledisplay", "-trace(cbm,mbm)"}) + " 3";
    QVERIFY2(log.lines().contains(arguments), qPrintable(arguments));
    QVERIFY(log.lines().contains("objects to trace:  " + listText({"cbm", "mbm"})));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || !qobject_cast<StateChartGraph *>(w), "a tracer window is shown");
    // The master polls the simulated boards on the test clock: one whole poll,
    // request to final delay, is traced.
    QVERIFY(m_app.runUntil([&log] {
        for (const QString &l : log.lines())
            if (l.contains(" - Triggered : cabinetManager.mbm.finalDelayState.tFinalDelayTO"))
                return true;
        return false;
    }, 5000));
    log.stop();
    m_traced.clear();
    for (const QString &l : log.lines())
        if (l.contains(" - Entered   : ") || l.contains(" - Triggered : ") || l.contains(" - Exited    : "))
            m_traced << l;
    for (const QString &l : qAsConst(m_traced))
        QVERIFY2(l.contains("cabinetManager.cbm.") || l.contains("cabinetManager.mbm."), qPrintable(l));
}

// Exact lines of the run above: state entries and exits and fired
// transitions of both machines, with the test clock's time (1800000000000 ms
// is 08:00:00.000 UTC) and the machines' own quotes gone.
void TstTraceOption::traceLines_data()
{
    QTest::addColumn<QString>("line");
    const auto at = [](const char *time, const char *rest) { return QStringLiteral("\"%1 - %2\"").arg(time, rest); };
    QTest::newRow("cbm: top state entered") << at("08:00:00:000", "Entered   : cabinetManager.cbm.enabled");
    QTest::newRow("cbm: sub-state entered") << at("08:00:00:000", "Entered   : cabinetManager.cbm.enabled.idle");
    QTest::newRow("mbm: initial state") << at("08:00:00:000", "Entered   : cabinetManager.mbm.initialState");
    QTest::newRow("mbm: initial state left") << at("08:00:00:000", "Exited    : cabinetManager.mbm.initialState");
    QTest::newRow("mbm: moved on") << at("08:00:00:000", "Triggered : cabinetManager.mbm.initialState.t_move_on");
    QTest::newRow("mbm: idle entered") << at("08:00:00:000", "Entered   : cabinetManager.mbm.idleState");
    QTest::newRow("mbm: idle left") << at("08:00:00:000", "Exited    : cabinetManager.mbm.idleState");
    QTest::newRow("mbm: request taken")
        << at("08:00:00:000", "Triggered : cabinetManager.mbm.idleState.t_dequeueRequest");
    QTest::newRow("mbm: request in progress")
        << at("08:00:00:000", "Entered   : cabinetManager.mbm.pollRequestProcess");
    // The simulated board's reply comes with the first clock step.
    QTest::newRow("mbm: simulated reply")
        << at("08:00:00:020", "Triggered : cabinetManager.mbm.pollRequestProcess.t_fakeReceivedSig");
    QTest::newRow("mbm: request done") << at("08:00:00:020", "Exited    : cabinetManager.mbm.pollRequestProcess");
    QTest::newRow("mbm: poll complete")
        << at("08:00:00:020", "Triggered : cabinetManager.mbm.pollRequestProcess.tPollComplete");
    QTest::newRow("mbm: final delay") << at("08:00:00:020", "Entered   : cabinetManager.mbm.finalDelayState");
    QTest::newRow("mbm: final delay left") << at("08:00:00:040", "Exited    : cabinetManager.mbm.finalDelayState");
    QTest::newRow("mbm: final delay over")
        << at("08:00:00:040", "Triggered : cabinetManager.mbm.finalDelayState.tFinalDelayTO");
}

void TstTraceOption::traceLines()
{
    QFETCH(QString, line);
    QVERIFY2(!m_traced.isEmpty(), "traceOption did not run");
    QVERIFY2(m_traced.contains(line), qPrintable(line + " not in\n" + m_traced.join('\n')));
}

void TstTraceOption::chartOfATray()
{
    build({"krtlfb", "-simulation", "-singledisplay"});
    QCoreApplication::processEvents();
    const QList<TrayBarSc *> trays = m_app.cabinet->findChildren<TrayBarSc *>();
    QVERIFY(!trays.isEmpty());
    TrayBarSc *tray = trays.first();
    StateTracer tracer;
    tracer.viewObject(tray);
    tracer.viewGraph(tray);
    tracer.window()->resize(1280, 800);
    tracer.showView();
    QVERIFY(QTest::qWaitForWindowExposed(tracer.window()));
    // Shown, every column holds its longest text (deep transition names were cut to "t_u...").
    for (QTreeWidget *tree : {tracer.states(), tracer.properties()})
        for (int c = 0; c < tree->columnCount(); ++c)
            QVERIFY2(tree->columnWidth(c) >= static_cast<QAbstractItemView *>(tree)->sizeHintForColumn(c),
                     qPrintable(QString::number(c)));
    StateChartGraph *g = tracer.chart();
    // Leaf boxes: 200 wide, one 15-pixel row per own transition plus one.
    for (StateNodeGraphicsItem *n : g->nodes()) {
        if (n->childrenBoundingRect().height() < 10) {
            QCOMPARE(n->boxWidth, 200);
            QCOMPARE(n->boxHeight, 25 + 15 * (n->get_tranNum() + 1));
        }
    }
    QCOMPARE(g->transitions().size(), tray->findChildren<QAbstractTransition *>().size());
    // The machine started before the chart existed: start it again so its boxes light up.
    QSignalSpy stopped(tray, &QStateMachine::stopped);
    tray->stop();
    QVERIFY(stopped.wait(5000));
    tray->start();
    QCoreApplication::processEvents();
    StateNodeGraphicsItem *root = nullptr;
    for (StateNodeGraphicsItem *n : g->nodes())
        if (n->getName() == tray->objectName())
            root = n;
    QVERIFY(root && root->initialChild && root->initialChild->get_active()); // a machine emits no entered() of its own
    // Ctrl and a click on the first transition's name: the pointer marks its target.
    TransitionGraphicsWidget *first = nullptr;
    for (TransitionGraphicsWidget *t : g->transitions())
        if (!first && t->targetItem)
            first = t;
    QVERIFY(first);
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setScenePos(first->startPoint + QPointF(8, -4));
    press.setButton(Qt::LeftButton);
    press.setButtons(Qt::LeftButton);
    press.setModifiers(Qt::ControlModifier);
    QApplication::sendEvent(g->scene(), &press);
    QVERIFY(g->pointer()->isVisible());
    QCoreApplication::processEvents();
    const QString dir = qEnvironmentVariable("KRT_SHOTS_DIR");
    if (dir.isEmpty())
        return;
    QVERIFY(tracer.window()->grab().save(QDir(dir).filePath("tracer-" + tray->objectName() + ".png")));
    // The whole chart at zoom 1.
    const QRectF r = g->scene()->itemsBoundingRect().adjusted(-20, -20, 20, 20);
    QImage chart(r.size().toSize(), QImage::Format_ARGB32);
    chart.fill(Qt::white);
    QPainter p(&chart);
    p.setRenderHint(QPainter::Antialiasing);
    g->scene()->render(&p, QRectF(), r);
    p.end();
    QVERIFY(chart.save(QDir(dir).filePath("statechart-" + tray->objectName() + ".png")));
}

QTEST_MAIN(TstTraceOption)
#include "tst_traceoption.moc"
