// "-trace(cbm,mbm)" on the whole application object in this process, on the
// test clock: the two machines get tracers before they start, their entered
// states and fired transitions are written as the tracer's lines, no window
// shows; and the chart of a tray's machine rendered offscreen.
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
#include <QTest>
#include <QWidget>

class TstTraceOption : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void traceOption();
    void chartOfATray();
    void cleanup();

private:
    void build(const QStringList &args);
    AppFixture::InProcessCabinet m_app;
};

void TstTraceOption::initTestCase()
{
    QVERIFY(m_app.prepare());
    QVERIFY(m_app.root->write("/root/CFG_4x2.hcc",
                              AppFixture::personality({"uiRole=0", "hasMirrorDisplay=false",
                                                       "hasSecondaryDisplay=false", "syncNeeded=false"})));
}

void TstTraceOption::cleanup() { AppFixture::endCabinet(m_app.cabinet); }

void TstTraceOption::build(const QStringList &args)
{
    m_app.cabinet.reset(new CabinetManager(7, 0, args));
}

void TstTraceOption::traceOption()
{
    KrtTest::LogCapture log;
    build({"krtlfb", "-simulation", "-singledisplay", "-trace(cbm,mbm)"});
    QCoreApplication::processEvents(); // the machines start; the clock stands still
    log.stop();
    const QStringList &lines = log.lines();
    // A list as this Qt's debug stream writes it: "QList(...)" on Qt 6, "(...)" on Qt 5.
    auto listText = [](const QStringList &l) {
        QString t;
        QDebug(&t).nospace() << l;
        return t;
    };
    const QString arguments = "Arguments " + listText({"krtlfb", "-simulation", "-singledisplay", "-trace(cbm,mbm)"}) + " 3";
    QVERIFY2(lines.contains(arguments), qPrintable(arguments));
    QVERIFY(lines.contains("objects to trace:  " + listText({"cbm", "mbm"})));
    QStringList traced;
    for (const QString &l : lines)
        if (l.contains(" - Entered   : ") || l.contains(" - Triggered : ") || l.contains(" - Exited    : "))
            traced << l;
    // 1800000000000 ms is 08:00:00.000 UTC; the machines' own quotes are gone.
    const QString at = QStringLiteral("\"08:00:00:000 - ");
    for (const QString &expected :
         {at + "Entered   : cabinetManager.cbm.enabled\"", at + "Entered   : cabinetManager.cbm.enabled.idle\"",
          at + "Entered   : cabinetManager.mbm.initialState\""})
        QVERIFY2(traced.contains(expected), qPrintable(expected + " not in\n" + traced.join('\n')));
    for (const QString &l : traced)
        QVERIFY2(l.contains("cabinetManager.cbm.") || l.contains("cabinetManager.mbm."), qPrintable(l));
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible() || !qobject_cast<StateChartGraph *>(w), "a tracer window is shown");
    // The master runs on: its polls are traced as they happen.
    const int before = traced.size();
    KrtTest::LogCapture later;
    QVERIFY(m_app.runUntil([&later] {
        for (const QString &l : later.lines())
            if (l.contains(" - Triggered : cabinetManager.mbm."))
                return true;
        return false;
    }, 5000));
    QVERIFY(before > 0);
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
