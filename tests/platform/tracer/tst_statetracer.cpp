// The tracer's debug lines (exact text, on the test clock), its state and
// property trees, and the attaching of tracers by machine name.
#include "probemachine.h"
#include "statetracer.h"
#include "testsupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

namespace {
// 12:03:44.017 UTC (the test runs with TZ=UTC).
constexpr qint64 At = 1700000000000LL - (1700000000000LL % 86400000LL) + ((12 * 60 + 3) * 60 + 44) * 1000LL + 17;

// Searches column 0 at every depth for the exact name and returns the first hit. Null means there
// is no such row, which trees() uses to check that a property was left out.
QTreeWidgetItem *row(QTreeWidget *tree, const QString &name)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    return found.isEmpty() ? nullptr : found.first();
}
} // namespace

// Most of these tests pair a ProbeMachine with a tracer and compare captured log lines or tree
// rows. Column 0 of the state tree is the name, 1 the kind, 2 a transition's target, 3 the time of
// the last event and 4 the number of events.
class TstStateTracer : public QObject
{
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void trees();
    void stoppedTraceStillUpdatesRows();
    void propertyRowsRepaintOnlyWhenShown();
    void rowsOutliveTheirMachine();
    void timeText_data();
    void timeText();
    void toggleFromTheStartingPoint();
    void deregisterRemovesEveryConnection();
    void attachByName_data();
    void attachByName();
};

void TstStateTracer::lines_data()
{
    QTest::addColumn<bool>("ancestry");
    QTest::addColumn<QString>("step"); // what the machine does after starting
    QTest::addColumn<QStringList>("expected");
    // The debug stream puts a QString in quotes and escapes any quotes inside it. Each expected
    // line therefore begins and ends with a quote, and the name "t_tick" appears with a backslash
    // before each of its own quotes.
    const QString p = QStringLiteral("\"12:03:44:017 - ");
    QTest::newRow("start: quotes of a state name go")
        << true << "" << QStringList{p + "Entered   : .heater.idle\""};
    // go gives four lines in the order exit, trigger, enter parent, enter sub-state. tick has no
    // target, so it adds only its Triggered line.
    QTest::newRow("transition keeps its quotes, sub-state entered")
        << true << "go,tick"
        << QStringList{p + "Exited    : .heater.idle\"", p + "Triggered : .heater.idle.t_go\"",
                       p + "Entered   : .heater.busy\"", p + "Entered   : .heater.busy.warm\"",
                       p + "Triggered : .heater.busy.\\\"t_tick\\\"\""};
    QTest::newRow("no ancestry") << false << "go"
                                 << QStringList{p + "Exited    : idle\"", p + "Triggered : t_go\"",
                                                p + "Entered   : busy\"", p + "Entered   : warm\""};
    // The logTrace slot writes a form without the padding before the colon, and only for the two
    // signals connected to it, so the rest of the go and back steps leaves no line.
    QTest::newRow("logTrace form") << true << "logTrace"
                                   << QStringList{p + "Entered : .heater.busy\"", p + "Triggered : .heater.busy.t_back\""};
}

// Starts the machine under a capture, runs the steps of the row and compares the whole log. Time
// stands still at At, which is why every line carries the same stamp.
void TstStateTracer::lines()
{
    QFETCH(bool, ancestry);
    QFETCH(QString, step);
    QFETCH(QStringList, expected);
    KrtTest::ClockScope clock(At);
    QObject owner; // unnamed owner: a lone "." leads the prefix
    auto *m = new ProbeMachine(&owner);
    StateTracer tracer;
    tracer.registerObject(m);
    tracer.setNameAncestry(ancestry);
    tracer.startTrace();
    KrtTest::LogCapture log;
    m->start();
    QCoreApplication::processEvents();
    // The row with an empty step is about the start itself and keeps its lines; for the others the
    // line for entering idle is dropped.
    if (!step.isEmpty())
        log.clear();
    if (step == "logTrace") {
        // The normal connections go first, or their lines would mix with those of logTrace.
        tracer.deregisterObject(m);
        connect(m->busy, &QState::entered, &tracer, &StateTracer::logTrace);
        connect(m->tBack, &QAbstractTransition::triggered, &tracer, &StateTracer::logTrace);
        emit m->go();
        QCoreApplication::processEvents();
        emit m->back();
        QCoreApplication::processEvents();
    } else {
        for (const QString &s : step.split(',', Qt::SkipEmptyParts)) {
            // A signal can be invoked by name like a slot, so the step "go" emits go(). Events are
            // processed after each one, so that busy is active before tick arrives.
            QMetaObject::invokeMethod(m, s.toLatin1().constData(), Qt::DirectConnection);
            QCoreApplication::processEvents();
        }
    }
    log.stop();
    QCOMPARE(log.lines(), expected);
}

void TstStateTracer::trees()
{
    KrtTest::ClockScope clock(At);
    ProbeMachine m;
    StateTracer tracer;
    KrtTest::LogCapture log;
    // Both calls have to accept null; the real machine viewed next must still get its title and
    // its rows.
    tracer.viewObject(nullptr);
    tracer.registerObject(nullptr);
    tracer.viewObject(&m);
    log.stop();
    QCOMPARE(tracer.window()->windowTitle(), QString("heater"));
    QVERIFY(!tracer.window()->isVisible());
    // The log shows a tab as a backslash and a t, so this reads int, tab, heater::level, followed
    // by the change signal found for the property.
    QVERIFY(log.lines().contains("\"int\\theater::level,levelChanged(int)\""));

    // Properties: the convention's change signal only; double gets a row without value.
    QTreeWidget *props = tracer.properties();
    QCOMPARE(props->headerItem()->text(2), QString("Value"));
    QCOMPARE(row(props, "level")->text(2), QString("7"));
    QCOMPARE(row(props, "lit")->text(2), QString("true"));
    QCOMPARE(row(props, "ratio")->text(1), QString("double"));
    QCOMPARE(row(props, "ratio")->text(2), QString());
    // plainChanged() has no parameter, so it does not fit the pattern of levelChanged(int) and the
    // property gets no row.
    QVERIFY(!row(props, "plain"));
    QCOMPARE(row(props, "objectName")->text(2), QString("heater"));
    m.set_level(9);
    // The row was filled when it showed 7 and must now give 9 without a new viewObject call.
    QCOMPARE(row(props, "level")->text(2), QString("9"));
    m.setObjectName("cooler");
    QCOMPARE(row(props, "objectName")->text(2), QString("cooler"));

    // States: sub-states under their parent, transitions under their source.
    QTreeWidget *states = tracer.states();
    // The machine is the single root; its states and transitions hang below it.
    QCOMPARE(states->topLevelItemCount(), 1);
    QTreeWidgetItem *busy = row(states, "busy");
    QCOMPARE(busy->parent()->text(0), QString("heater"));
    QCOMPARE(row(states, "t_go")->parent()->text(0), QString("\"idle\""));
    QCOMPARE(row(states, "t_go")->text(1), QString("Transition"));
    QCOMPARE(row(states, "t_go")->text(2), QString("busy"));
    QCOMPARE(row(states, "\"t_tick\"")->text(2), QString());
    QCOMPARE(busy->text(1), QString("State"));
    QVERIFY(busy->isExpanded());
}

// startTrace() is never called here, so the rows must follow the machine while the log stays free
// of trace lines.
void TstStateTracer::stoppedTraceStillUpdatesRows()
{
    KrtTest::ClockScope clock(At);
    ProbeMachine m;
    StateTracer tracer;
    tracer.registerObject(&m);
    tracer.viewObject(&m);
    KrtTest::LogCapture log;
    m.start();
    QCoreApplication::processEvents();
    emit m.go();
    QCoreApplication::processEvents();
    QTreeWidgetItem *idle = row(tracer.states(), "\"idle\"");
    QTreeWidgetItem *busy = row(tracer.states(), "busy");
    QTreeWidgetItem *tGo = row(tracer.states(), "t_go");
    QCOMPARE(idle->foreground(0).color(), QColor(Qt::black));
    // idle has been entered and left by now, yet the count is 1: only entering counts.
    QCOMPARE(idle->text(4), QString("1"));
    QCOMPARE(busy->foreground(0).color(), QColor(Qt::red));
    QCOMPARE(busy->text(3), QString("12:03:44:017"));
    QCOMPARE(tGo->text(4), QString("1"));
    QCOMPARE(tGo->foreground(0).color(), QColor(Qt::black)); // no flash in a hidden window
    // Shown, a transition row flashes for 200 ms.
    tracer.showView();
    QVERIFY(QTest::qWaitForWindowExposed(tracer.window()));
    emit m.back();
    QCoreApplication::processEvents();
    QCOMPARE(row(tracer.states(), "t_back")->foreground(0).color(), QColor(Qt::red));
    // The flash lasts exactly 200 ms: red after 199, black one millisecond later.
    clock->advance(199);
    QCOMPARE(row(tracer.states(), "t_back")->foreground(0).color(), QColor(Qt::red));
    clock->advance(1);
    QCOMPARE(row(tracer.states(), "t_back")->foreground(0).color(), QColor(Qt::black));
    QCOMPARE(idle->foreground(0).color(), QColor(Qt::red)); // a state stays lit while active
    QCOMPARE(idle->text(4), QString("2"));
    log.stop();
    for (const QString &l : log.lines())
        QVERIFY2(!l.contains("12:03:44"), qPrintable(l)); // no trace line
}

// A row reads its property when asked for its text, so the value is right even in a hidden window.
// Only the repaint, seen as the model's dataChanged signal, depends on the window being shown.
void TstStateTracer::propertyRowsRepaintOnlyWhenShown()
{
    ProbeMachine m;
    StateTracer tracer;
    tracer.viewObject(&m);
    QTreeWidgetItem *level = row(tracer.properties(), "level");
    QSignalSpy repaints(tracer.properties()->model(), &QAbstractItemModel::dataChanged);
    m.set_level(8);
    QCOMPARE(level->text(2), QString("8")); // read when asked
    QCOMPARE(repaints.count(), 0);
    tracer.showView();
    QVERIFY(QTest::qWaitForWindowExposed(tracer.window()));
    tracer.showView(); // again: still one repaint per change
    // Showing the window may cause change signals of its own, so counting starts afresh before the
    // value is set.
    repaints.clear();
    m.set_level(11);
    QCOMPARE(repaints.count(), 1);
    QCOMPARE(level->text(2), QString("11"));
    // Closing must end the repaints again, while the text still follows the property.
    tracer.closeView();
    repaints.clear();
    m.set_level(12);
    QCOMPARE(repaints.count(), 0);
    QCOMPARE(level->text(2), QString("12"));
}

// The machine is made with new so that it can be deleted while the tracer and its rows live on.
void TstStateTracer::rowsOutliveTheirMachine()
{
    KrtTest::ClockScope clock(At);
    auto *m = new ProbeMachine;
    StateTracer tracer;
    tracer.registerObject(m);
    tracer.viewObject(m);
    m->start();
    QCoreApplication::processEvents();
    emit m->go();
    QCoreApplication::processEvents();
    QTreeWidgetItem *busy = row(tracer.states(), "busy");
    QTreeWidgetItem *level = row(tracer.properties(), "level");
    delete m;
    // The rows keep what they last showed; the property has no value left.
    QCOMPARE(busy->text(4), QString("1"));
    QCOMPARE(busy->text(3), QString("12:03:44:017"));
    QCOMPARE(level->text(2), QString());
    // Showing the window now makes it paint rows whose machine is gone, so painting must not reach
    // for the deleted object.
    tracer.showView();
    QVERIFY(QTest::qWaitForWindowExposed(tracer.window()));
}

void TstStateTracer::timeText_data()
{
    QTest::addColumn<qint64>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("same second") << qint64(0) << "12:03:44:017";
    QTest::newRow("next millisecond") << qint64(1) << "12:03:44:018";
    // 17 ms + 983 ms fill the second, so the text moves to 45:000.
    QTest::newRow("next second") << qint64(983) << "12:03:45:000";
    // Twelve hours later minutes, seconds and milliseconds are the same, so only the hour can show
    // that the text is new.
    QTest::newRow("past midnight") << qint64(12 * 3600000LL) << "00:03:44:017";
}

void TstStateTracer::timeText()
{
    QFETCH(qint64, step);
    QFETCH(QString, text);
    KrtTest::ClockScope clock(At);
    // The time is read once before the step as well, so the second call would be caught if it gave
    // back the earlier text.
    QCOMPARE(StateTracer::timeText(), QString("12:03:44:017"));
    clock->advance(step);
    QCOMPARE(StateTracer::timeText(), text);
}

// The toggle goes by the tracing state and not by the window. Tracing with a hidden window, the
// first call stops the trace and leaves the window hidden; the second starts the trace and shows
// it.
void TstStateTracer::toggleFromTheStartingPoint()
{
    StateTracer tracer;
    tracer.startTrace();
    tracer.toggleTraceView();
    QVERIFY(!tracer.isTracing());
    QVERIFY(!tracer.window()->isVisible());
    tracer.toggleTraceView();
    QVERIFY(tracer.isTracing());
    QVERIFY(tracer.window()->isVisible());
}

void TstStateTracer::deregisterRemovesEveryConnection()
{
    ProbeMachine m;
    StateTracer tracer;
    tracer.registerObject(&m);
    tracer.registerObject(&m); // twice: every event written twice
    tracer.startTrace();
    KrtTest::LogCapture log;
    m.start();
    QCoreApplication::processEvents();
    // Starting enters idle, a single event, and the double registration writes it twice.
    QCOMPARE(log.lines().size(), 2);
    // One call must undo both registrations. If one were left, go would add four lines: idle
    // exited, t_go triggered, busy and warm entered.
    tracer.deregisterObject(&m);
    emit m.go();
    QCoreApplication::processEvents();
    log.stop();
    QCOMPARE(log.lines().size(), 2);
}

void TstStateTracer::attachByName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("traced");
    QTest::newRow("two machines") << QStringList{"heater", "cooler"} << QStringList{"heater", "cooler"};
    // A name that matches nothing, or an empty one, is passed over without a tracer.
    QTest::newRow("unknown name, empty part") << QStringList{"nosuch", ""} << QStringList{};
}

void TstStateTracer::attachByName()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, traced);
    KrtTest::ClockScope clock(At);
    QObject app;
    app.setObjectName("cabinetManager");
    auto *heater = new ProbeMachine(&app);
    // Declared after app, so it is destroyed first and leaves app's child list. In the other order
    // app would try to delete an object on the stack.
    QObject holder(&app); // searched recursively
    auto *cooler = new ProbeMachine(&holder);
    // Renamed before attaching, because the search goes by object name and both machines start out
    // as "heater".
    cooler->setObjectName("cooler");
    const QList<StateTracer *> tracers = StateTracer::attachTracers(&app, names);
    QStringList titles;
    for (StateTracer *t : tracers) {
        titles << t->window()->windowTitle();
        QVERIFY(t->isTracing());
        QVERIFY(!t->window()->isVisible());
    }
    // The tracers come back in the order of the names asked for.
    QCOMPARE(titles, traced);
    KrtTest::LogCapture log;
    heater->start();
    cooler->start();
    QCoreApplication::processEvents();
    log.stop();
    // Both machines run in either row, so an empty list here shows that a machine nobody asked for
    // is not traced. The unnamed holder leaves an empty part in the path, hence the two dots
    // before cooler.
    QStringList expected;
    if (!traced.isEmpty())
        expected << "\"12:03:44:017 - Entered   : cabinetManager.heater.idle\""
                 << "\"12:03:44:017 - Entered   : cabinetManager..cooler.idle\"";
    QCOMPARE(log.lines(), expected);
    // The caller owns the tracers. They are deleted while the machines they watch still exist.
    qDeleteAll(tracers);
}

QTEST_MAIN(TstStateTracer)
#include "tst_statetracer.moc"
