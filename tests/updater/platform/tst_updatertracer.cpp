// "-trace(upd)": the updater's log tracer on a small machine and on its CAN
// manager.
#include "canbusmanager.h"
#include "canthread.h"
#include "statechartgraph.h"
#include "statechartitems.h"
#include "statetracer.h"
#include "testsupport.h"
#include "updatertrace.h"

#include <QSignalTransition>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {
// A two-state machine named like the sequencer, with one named transition.
class Probe : public Qz7StateMachine
{
    Q_OBJECT
public:
    explicit Probe(QObject *parent) : Qz7StateMachine(parent)
    {
        // The tracer finds a machine by this object name, and the name is also part of each traced
        // path.
        setObjectName(QStringLiteral("upd"));
        // Quoted puts the quotation marks into the state's object name, which is why the expected
        // texts below contain them.
        QState *a = newState("idleState", this, Quoted);
        QState *b = newState("busyState", this, Quoted);
        setInitialState(a);
        // The machine is its own sender, so a test drives it by emitting go() or back() on it.
        newTransition(a, b, "t_go", "this", this, SIGNAL(go()));
        newTransition(b, a, "t_back", "this", this, SIGNAL(back()));
    }
signals:
    void go();
    void back();
public slots:
    void idleState_onEntry() {}
    void idleState_onExit() {}
    void busyState_onEntry() {}
    void busyState_onExit() {}
};

// Keeps the tracer's lines and drops their time: "hh:mm:ss:zzz" is 12 characters, so mid(12)
// starts at " - Entered" or " - Triggered". Other log output is filtered out, which lets the tests
// compare whole lists.
QStringList traceLines(const QStringList &lines)
{
    static const QRegularExpression re(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d - (Entered   |Triggered )- "));
    QStringList out;
    for (const QString &l : lines)
        if (re.match(l).hasMatch())
            out << l.mid(12);
    return out;
}
} // namespace

class TstUpdaterTracer : public QObject
{
    Q_OBJECT
private slots:
    void traceOption_data();
    void traceOption();
    void tracesEntriesAndTriggers();
    void canManagerNames();
    void chart();
    void printChart_data();
    void printChart();
};

void TstUpdaterTracer::traceOption_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("tracers");
    QTest::newRow("upd") << QStringList{"qz7_updater", "-trace(upd)"} << 1;
    QTest::newRow("upd,cbm") << QStringList{"qz7_updater", "-trace(upd,cbm)"} << 2;
    // A name that no machine under the application bears yields no tracer.
    QTest::newRow("nobody") << QStringList{"qz7_updater", "-trace(mbm)"} << 0;
    QTest::newRow("none") << QStringList{"qz7_updater", "-autoinstall"} << 0;
}

void TstUpdaterTracer::traceOption()
{
    QFETCH(QStringList, args);
    QFETCH(int, tracers);
    QObject app;
    new Probe(&app);
    (new CanbusManager)->setParent(&app);
    // findChild sees the manager because it was made a child of app just before; the name is what
    // "cbm" in the option is matched against.
    app.findChild<CanbusManager *>()->setObjectName(QStringLiteral("cbm"));
    const QList<StateTracer *> made = UpdaterTrace::traceMachines(&app, UpdaterTrace::namesFromArguments(args));
    QCOMPARE(made.size(), tracers);
    // The tracers belong to the caller and go before app and its machines do.
    qDeleteAll(made);
}

void TstUpdaterTracer::tracesEntriesAndTriggers()
{
    // A fixed time makes the stamp predictable; its last three digits are 123, the milliseconds.
    KrtTest::ClockScope clock(1700000000123LL);
    QObject app;
    app.setObjectName(QStringLiteral("app"));
    auto *probe = new Probe(&app);
    const QList<StateTracer *> made = UpdaterTrace::traceMachines(&app, {QStringLiteral("upd")});
    QCOMPARE(made.size(), 1);
    StateTracer *tracer = made.first();
    QVERIFY(tracer->view() && !tracer->view()->isVisible()); // built, never shown
    KrtTest::LogCapture log;
    probe->start();
    QTRY_VERIFY(probe->isRunning());
    emit probe->go();
    // The machine handles an emitted signal from the event loop, so each emit needs a round of
    // events before the log is read.
    QCoreApplication::processEvents();
    emit probe->back();
    QCoreApplication::processEvents();
    // Starting gives one line, the initial state. Each signal then gives two: the transition,
    // named behind the state it leaves, and the state entered.
    QCOMPARE(traceLines(log.lines()), (QStringList{
        " - Entered   - app.upd.\"idleState\"",
        " - Triggered - app.upd.\"idleState\".t_go",
        " - Entered   - app.upd.\"busyState\"",
        " - Triggered - app.upd.\"busyState\".t_back",
        " - Entered   - app.upd.\"idleState\""}));
    const QString stamp = QDateTime::fromMSecsSinceEpoch(1700000000123LL).toString(QStringLiteral("hh:mm:ss:zzz"));
    QVERIFY(log.lines().filter(QRegularExpression(QStringLiteral("^\\d"))).first().startsWith(stamp));

    // Stopped: nothing written though the connections remain.
    log.clear();
    tracer->stopTrace();
    // The machine still moves while the tracer is silent: go() takes it to busyState here and
    // back() returns it to idleState below, so the last go() finds its transition again.
    emit probe->go();
    QCoreApplication::processEvents();
    QVERIFY(traceLines(log.lines()).isEmpty());
    // Deregistered: the connections are gone.
    tracer->startTrace();
    tracer->deregisterObject(probe);
    emit probe->back();
    QCoreApplication::processEvents();
    QVERIFY(traceLines(log.lines()).isEmpty());
    // Registered again: traced once per event, not twice.
    tracer->registerObject(probe);
    tracer->registerObject(probe);
    emit probe->go();
    QCoreApplication::processEvents();
    // One Triggered and one Entered line; doubled connections would give four.
    QCOMPARE(traceLines(log.lines()).size(), 2);
    qDeleteAll(made);
}

void TstUpdaterTracer::canManagerNames()
{
    KrtTest::ClockScope clock;
    QObject app;
    app.setObjectName(QStringLiteral("app"));
    CanThread thread; // no bus here: the open fails and is logged
    auto *cbm = new CanbusManager(&thread, &app);
    cbm->setObjectName(QStringLiteral("cbm"));
    const QList<StateTracer *> made = UpdaterTrace::traceMachines(&app, {QStringLiteral("cbm")});
    QCOMPARE(made.size(), 1);
    KrtTest::LogCapture log;
    cbm->start();
    QTRY_VERIFY(cbm->isRunning());
    // The idle state, quotes kept, behind its parent state and machine.
    QVERIFY(traceLines(log.lines()).contains(QStringLiteral(" - Entered   - app.cbm.\"enabled\".\"idle\"")));
    qDeleteAll(made);
}

void TstUpdaterTracer::chart()
{
    QObject app;
    auto *probe = new Probe(&app);
    StateTracer tracer;
    tracer.viewGraph(probe);
    QVERIFY(tracer.chart());
    QStringList names;
    for (const StateNodeGraphicsItem *n : tracer.chart()->nodes())
        names << n->getName();
    // The machine itself is node 0 and its states follow in the order they were created, so node 1
    // below is idleState, the initial one.
    QCOMPARE(names, (QStringList{"upd", "\"idleState\"", "\"busyState\""}));
    probe->start();
    QTRY_VERIFY(tracer.chart()->nodes().at(1)->get_active());
}

// Ctrl+P in the chart: the print dialog on the older board (nothing printed
// when it is cancelled, the chart in the file chosen when accepted); the new
// board's chart has no printer.
void TstUpdaterTracer::printChart_data()
{
    QTest::addColumn<QString>("forBoard");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("dialog");
    // accept has no effect in this row, as no dialog comes up to be accepted.
    QTest::newRow("new: no printer") << "new" << true << false;
    QTest::newRow("older: cancelled") << "older" << false << true;
    QTest::newRow("older: to a file") << "older" << true << true;
}

void TstUpdaterTracer::printChart()
{
    QFETCH(QString, forBoard);
    if (!KrtTest::rowForThisBoard(forBoard))
        QSKIP("a row of the other board");
    QFETCH(bool, accept);
    QFETCH(bool, dialog);
    QObject app;
    auto *probe = new Probe(&app);
    StateChartGraph view;
    view.viewGraph(probe);
    view.resize(400, 300);
    QTemporaryDir dir;
    const QString out = dir.filePath("chart.pdf");
    bool sawDialog = false;
    // Runs in the dialog's own loop while it is open.
    QTimer::singleShot(0, &view, [&] {
        // The key press below blocks in the dialog's loop until the dialog closes, so this timer
        // must be set before the key is sent. With no print dialog open it leaves sawDialog false.
        QWidget *d = QApplication::activeModalWidget();
        if (!d || !d->inherits("QPrintDialog"))
            return;
        sawDialog = true;
        if (!accept) {
            // Called by name through the meta-object, so the test needs no print dialog class,
            // which the new board's build may do without.
            QMetaObject::invokeMethod(d, "reject");
            return;
        }
        // "filename" is the object name of the output file field inside Qt's own print dialog.
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("filename"));
        QVERIFY(name);
        name->setText(out);
        QMetaObject::invokeMethod(d, "accept");
    });
    KrtTest::LogCapture log;
    QTest::keyClick(&view, Qt::Key_P, Qt::ControlModifier);
    // Where no dialog opened, the timer is still pending and runs here, while the locals it
    // captured by reference exist.
    QCoreApplication::processEvents();
    QCOMPARE(sawDialog, dialog);
    const bool printed = dialog && accept;
    QCOMPARE(log.lines().filter(QStringLiteral("printing ")).size(), printed ? 1 : 0);
    // QFileInfo gives size 0 for a file that does not exist, so this also covers the rows that
    // print nothing.
    QCOMPARE(QFileInfo(out).size() > 0, printed);
    if (printed) {
        QVERIFY(log.lines().filter(QStringLiteral("printing ")).first().contains(out));
        // A PDF file begins with these five bytes, so the output is a real document and not just a
        // non-empty file.
        QCOMPARE(KrtTest::readFile(out).left(5), QByteArray("%PDF-"));
    }
}

// The chart view, the key press and the dialog are widgets, so this test needs a full
// QApplication.
QTEST_MAIN(TstUpdaterTracer)
#include "tst_updatertracer.moc"
