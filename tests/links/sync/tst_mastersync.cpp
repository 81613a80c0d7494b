/*
 * Runs the MasterSync state machine as a primary or a secondary display in simulated time, and
 * checks which states it reaches, when, and which signals it sends on the way. A test builds the
 * machine with makeSync, attaches a SyncRecorder, and only then starts it. After that run() moves
 * the clock and settle() lets the machine's queued events through; a value set or a signal emitted
 * by hand needs a settle() before its effect is checked. The recorder keeps the order of the
 * start-up steps, while the states are asked for by object name.
 */
#include "mastersync.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QtTest>

// Records the outbound signals of the machine in emission order.
struct SyncRecorder
{
    // Holds the short names given in attach(), which are not always the names of the signals.
    QStringList events;
    QStringList errors;
    // Counted apart, because roll calls repeat and would break up the sequence in events.
    int rollCalls = 0;

    // Call this before start(), or the first signals are missed. The connections hold a plain
    // pointer to the recorder, so it must not be moved or go away while the machine can still
    // emit.
    void attach(MasterSync *m)
    {
        // Makes one slot per name. The inner function copies the recorder's pointer and the name,
        // so it stays valid after attach() returns; the names are string literals and live on.
        auto rec = [this](const char *name) { return [this, name]() { events << QString::fromLatin1(name); }; };
        QObject::connect(m, &MasterSync::requestResyncSignal, rec("requestResync"));
        QObject::connect(m, &MasterSync::syncNotNeeded, rec("syncNotNeeded"));
        QObject::connect(m, &MasterSync::doMenuImportSignal, rec("menuImport"));
        QObject::connect(m, &MasterSync::doDefaultDayPartSignal, rec("defaultDayPart"));
        QObject::connect(m, &MasterSync::forceDayPartLoad, rec("forceDayPartLoad"));
        QObject::connect(m, &MasterSync::doHoldRestorationSignal, rec("holdRestoration"));
        QObject::connect(m, &MasterSync::refreshMirror, rec("refreshMirror"));
        QObject::connect(m, &MasterSync::systemReadyForTrayHoldUpdates, rec("trayHoldUpdates"));
        QObject::connect(m, &MasterSync::startNfcSubSystem, rec("startNfc"));
        QObject::connect(m, &MasterSync::syncMenuFiles, rec("syncMenuFiles"));
        QObject::connect(m, &MasterSync::doSlavePostSyncUpdate, rec("slavePostSyncUpdate"));
        QObject::connect(m, &MasterSync::doRollCall, [this]() { ++rollCalls; });
        QObject::connect(m, &MasterSync::syncErrorInfo, [this](int a, int b, int c, int d) {
            errors << QStringLiteral("raise %1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
        });
        QObject::connect(m, &MasterSync::syncErrorClearInfo, [this](int a, int b, int c, int d) {
            errors << QStringLiteral("clear %1.%2.%3.%4").arg(a).arg(b).arg(c).arg(d);
        });
    }
};

class TstMasterSync : public QObject
{
    Q_OBJECT

    std::unique_ptr<KrtTest::ClockScope> m_clock;

    // Moves the test clock in 1 ms steps and lets the machine process each.
    void run(qint64 ms)
    {
        // Small steps let a timer that is started by the end of another begin at its proper
        // millisecond. This is what makes checks such as 1299 ms against 1300 ms possible.
        for (qint64 i = 0; i < ms; ++i) {
            (*m_clock)->advance(1);
            settle();
        }
    }
    static void settle()
    {
        // Handling one event can post the next, so a single pass might stop halfway through a
        // chain of transitions.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    static bool inState(const MasterSync &m, const char *name)
    {
        // The configuration holds all the active states, parents included, so more than one name
        // can match at the same time.
        const auto states = m.configuration();
        for (const QAbstractState *s : states)
            if (s->objectName() == QLatin1String(name))
                return true;
        return false;
    }
    // A machine of the given role, owned by an application object stand-in.
    static MasterSync *makeSync(QObject *owner, bool master, bool syncNeeded)
    {
        // The owner is the parent and deletes the machine with itself. Role and syncNeeded are set
        // here, before start(), because they decide the path through the start-up.
        auto *m = new MasterSync;
        m->setParent(owner);
        m->set_iAmMaster(master);
        m->set_syncNeeded(syncNeeded);
        return m;
    }

private slots:
    // Runs before each test function and each data row, so the time passed in one does not reach
    // the next.
    void init() { m_clock = std::make_unique<KrtTest::ClockScope>(); }
    void cleanup() { m_clock.reset(); }

    void structure()
    {
        MasterSync m;
        QVERIFY(m.structureProblems().isEmpty());
        QCOMPARE(m.objectName(), QStringLiteral("syncMgr"));
        const auto t = m.findChild<QAbstractTransition *>(QStringLiteral("t_syncAttemptAgain"));
        QVERIFY(t);
        // The action text must match to the character, with the roll call ahead of the counting
        // and a line feed at the end.
        QCOMPARE(t->property("action").toString(),
                 QStringLiteral("signal, this::doRollCall()this->incAttemptsCountString()\n"));
    }

    void primaryAlone()
    {
        QObject owner;
        owner.setProperty("isConfigured", true);
        MasterSync *m = makeSync(&owner, true, false);
        SyncRecorder rec;
        rec.attach(m);
        m->start();
        settle();
        // Pins the length of the start-up without a partner: not finished after 1299 ms, finished
        // one millisecond later.
        run(1299);
        QVERIFY(!inState(*m, "syncFinished"));
        run(1);
        QVERIFY(inState(*m, "syncFinished"));
        const QStringList expected{"requestResync", "syncNotNeeded", "menuImport", "defaultDayPart",
                                   "holdRestoration", "refreshMirror", "trayHoldUpdates", "startNfc"};
        // The whole list is compared, so a step too many fails as well: no menu files are sent and
        // no day part load is forced on a primary alone.
        QCOMPARE(rec.events, expected);
        QCOMPARE(rec.rollCalls, 0);
        QCOMPARE(m->get_syncStatus(), QString());
        // Silence on a cabinet without partner changes nothing.
        m->set_canbusSilenceSeconds(100);
        settle();
        QVERIFY(!m->get_canLinkBroken());
        QVERIFY(rec.errors.isEmpty());
    }

    void primaryFindsPartner_data()
    {
        QTest::addColumn<int>("answerAtCall");
        QTest::newRow("first call") << 1;
        QTest::newRow("third call") << 3;
    }
    void primaryFindsPartner()
    {
        QFETCH(int, answerAtCall);
        QObject owner;
        MasterSync *m = makeSync(&owner, true, true);
        SyncRecorder rec;
        rec.attach(m);
        m->start();
        settle();
        // The first roll call goes out at the start and another every 500 ms, so the third is out
        // after 500 * (3 - 1) = 1000 ms. The status text has a dot for each call so far.
        run(500 * (answerAtCall - 1));
        QCOMPARE(rec.rollCalls, answerAtCall);
        QCOMPARE(m->get_syncStatus(),
                 QStringLiteral("Communicating with Secondary UI<br>") + QString(answerAtCall, QLatin1Char('.')));
        QVERIFY(!inState(*m, "menuImport"));
        // Stands for the partner's answer. The machine leaves its waiting at once, without the
        // clock moving.
        m->set_slaveUIFoundTrue();
        settle();
        QVERIFY(inState(*m, "menuImport"));
        run(1300);
        QVERIFY(inState(*m, "syncFinished"));
        QVERIFY(rec.events.contains(QStringLiteral("syncMenuFiles")));
        QVERIFY(rec.errors.isEmpty());
        // From now on a roll call once a second.
        const int calls = rec.rollCalls;
        run(3000);
        QCOMPARE(rec.rollCalls, calls + 3);
    }

    void primaryPartnerMissing()
    {
        QObject owner;
        MasterSync *m = makeSync(&owner, true, true);
        SyncRecorder rec;
        rec.attach(m);
        m->start();
        settle();
        // The search lasts 30 s. One millisecond before that nothing is raised yet; the two that
        // follow take the clock just past it.
        run(29999);
        QVERIFY(inState(*m, "attemptSynch"));
        QVERIFY(rec.errors.isEmpty());
        run(2);
        QCOMPARE(rec.errors, QStringList{QStringLiteral("raise 4.0.0.0")});
        // A missing partner does not stop the start-up: it goes on and finishes, with the error
        // text left in the status.
        run(1300);
        QVERIFY(inState(*m, "syncFinished"));
        QVERIFY(m->get_showCloseButton());
        QCOMPARE(m->get_syncStatus(), QStringLiteral("<b>System Error</b><br>Secondary UI NOT FOUND!"));
        // No more calls go out after the search was given up, unlike in primaryFindsPartner, where
        // they go on once a second.
        const int calls = rec.rollCalls;
        run(2000);
        QCOMPARE(rec.rollCalls, calls);
    }

    void secondaryDisplay_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::newRow("configured") << true;
        QTest::newRow("not configured") << false;
    }
    void secondaryDisplay()
    {
        QFETCH(bool, configured);
        QObject owner;
        owner.setProperty("isConfigured", configured);
        MasterSync *m = makeSync(&owner, false, false);
        SyncRecorder rec;
        rec.attach(m);
        QSignalSpy ready(m, &MasterSync::slaveReadyForMasterChanged);
        m->start();
        settle();
        run(1000);
        QVERIFY(!rec.events.contains(QStringLiteral("holdRestoration")));
        QVERIFY(rec.events.contains(QStringLiteral("forceDayPartLoad")));
        // A display that is not configured stops at syncDone: 5 s later it is still there, has not
        // started NFC and has not reported itself ready.
        if (!configured) {
            QVERIFY(inState(*m, "syncDone"));
            run(5000);
            QVERIFY(inState(*m, "syncDone"));
            QVERIFY(!rec.events.contains(QStringLiteral("startNfc")));
            QCOMPARE(ready.count(), 0);
            return;
        }
        QVERIFY(inState(*m, "waitForMaster"));
        QCOMPARE(m->get_syncStatus(), QStringLiteral("Waiting for Primary UI."));
        QCOMPARE(ready.count(), 1);
        // The first message from the primary is what ends the wait. The 3 s to the post-sync
        // update below are counted from here.
        emit m->masterMsgRcvd();
        settle();
        QVERIFY(inState(*m, "syncFinished"));
        QVERIFY(rec.events.contains(QStringLiteral("startNfc")));
        run(2999);
        QVERIFY(!rec.events.contains(QStringLiteral("slavePostSyncUpdate")));
        run(1);
        QCOMPARE(rec.events.count(QStringLiteral("slavePostSyncUpdate")), 1);
        QCOMPARE(rec.rollCalls, 0);
    }

    void silence_data()
    {
        // The seconds of a row are reported one after another. The errors and menuSyncs columns
        // cover just what happens from then on, without the start-up.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QList<int>>("seconds");
        QTest::addColumn<bool>("broken");
        QTest::addColumn<QStringList>("errors");
        QTest::addColumn<int>("menuSyncs");
        const QStringList none;
        // The two limits differ: silence above 30 s breaks the link, and a broken one comes back
        // at 2 s, not yet at 3 s.
        QTest::newRow("30 s keeps the link") << "partner" << QList<int>{30} << false << none << 0;
        QTest::newRow("31 s breaks it") << "partner" << QList<int>{31} << true << QStringList{"raise 4.0.0.0"} << 0;
        QTest::newRow("3 s does not restore")
            << "partner" << QList<int>{31, 3} << true << QStringList{"raise 4.0.0.0"} << 0;
        // A restored link also sends the menu files to the partner once more.
        QTest::newRow("2 s restores") << "partner" << QList<int>{31, 2} << false
                                      << QStringList{"raise 4.0.0.0", "clear 4.0.0.0"} << 1;
        // The link counts as broken here too, but no second error is raised for a partner that was
        // reported missing at the start.
        QTest::newRow("partner never found") << "missing" << QList<int>{31} << true << none << 0;
        QTest::newRow("secondary loss") << "secondary" << QList<int>{31} << true << QStringList{"raise 4.1.0.0"} << 0;
        QTest::newRow("secondary back, its loss cleared")
            << "secondary" << QList<int>{31, 1} << false << QStringList{"raise 4.1.0.0", "clear 4.1.0.0"} << 0;
    }
    void silence()
    {
        QFETCH(QString, role);
        QFETCH(QList<int>, seconds);
        QFETCH(bool, broken);
        QFETCH(QStringList, errors);
        QFETCH(int, menuSyncs);
        QObject owner;
        owner.setProperty("isConfigured", true);
        const bool master = role != QLatin1String("secondary");
        // syncNeeded follows the role: both kinds of primary look for a partner, the secondary
        // does not.
        MasterSync *m = makeSync(&owner, master, master);
        SyncRecorder rec;
        rec.attach(m);
        m->start();
        settle();
        // Takes each role to the point where it can finish: the partner answers at once, or the 30
        // s search runs out. The secondary needs neither and gets the primary's message further
        // down.
        if (role == QLatin1String("partner"))
            m->set_slaveUIFoundTrue();
        else if (role == QLatin1String("missing"))
            run(30001);
        settle();
        run(1300);
        if (!master)
            emit m->masterMsgRcvd();
        settle();
        QVERIFY(inState(*m, "syncFinished"));
        // Drops the error that the "missing" role raised during its start-up. The menu files that
        // "partner" sent there are taken off by menuBefore in the same way.
        rec.errors.clear();
        const int menuBefore = rec.events.count(QStringLiteral("syncMenuFiles"));
        QSignalSpy msgs(m, &MasterSync::displayErrorMsg);
        for (int s : seconds) {
            // The silence is handed over as a figure, so the clock can stand still between the
            // steps.
            m->set_canbusSilenceSeconds(quint32(s));
            settle();
        }
        QCOMPARE(m->get_canLinkBroken(), broken);
        QCOMPARE(rec.errors, errors);
        QCOMPARE(rec.events.count(QStringLiteral("syncMenuFiles")) - menuBefore, menuSyncs);
        if (role == QLatin1String("missing"))
            QCOMPARE(msgs.count(), 0);
    }

    void resyncRerunsStartUp()
    {
        QObject owner;
        // The owner has no isConfigured property here, and a primary still runs through to
        // syncFinished.
        MasterSync *m = makeSync(&owner, true, false);
        SyncRecorder rec;
        rec.attach(m);
        m->start();
        settle();
        run(1300);
        QVERIFY(inState(*m, "syncFinished"));
        rec.events.clear();
        emit m->resyncSignal();
        settle();
        run(1300);
        QVERIFY(inState(*m, "syncFinished"));
        // The holds that run now are kept: no second restoration.
        const QStringList expected{"syncNotNeeded", "menuImport", "defaultDayPart",
                                   "refreshMirror", "trayHoldUpdates", "startNfc"};
        // Compared with primaryAlone, two steps are gone: the request for a resync and the
        // restoration of the holds.
        QCOMPARE(rec.events, expected);
    }
};

// A core application without a GUI is enough, but there has to be one: the state machine and
// settle() work through its event loop.
QTEST_GUILESS_MAIN(TstMasterSync)
#include "tst_mastersync.moc"
