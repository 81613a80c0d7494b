/*
 * Drives a SoundManager through its public calls and compares what comes out: emitted signals,
 * state changes, tool calls and copied files. Most timing tests install a FakeRunner in the player
 * shared by all sound effects and step a test clock, so states, counts, mixer levels and plays
 * land in one text log in the order they happen. The key click test instead launches recorded
 * command-line tools and polls for their arguments. The runner and the path root are global
 * settings, so a test must put them in place before it builds its manager.
 */
#include "fakesoundrunner.h"
#include "soundmanager.h"
#include "krtpaths.h"
#include "krtboard.h"
#include "testsupport.h"

#include <QAbstractState>
#include <QProcess>
#include <QtTest>

namespace {

// Records the effect-facing signals of the manager in emission order.
void attach(SoundManager &s, QStringList *log)
{
    // Each factory returns a slot that holds copies of the log pointer and the name, so the slot
    // stays valid after attach() returns. The bool is formatted as a number, which is why the
    // expected lines read "muted 1" and "muted 0".
    auto muted = [log](const char *who) { return [log, who](bool m) { *log << QStringLiteral("%1 muted %2").arg(QLatin1String(who)).arg(m); }; };
    auto vol = [log](const char *who) { return [log, who](double v) { *log << QStringLiteral("%1 volume %2").arg(QLatin1String(who)).arg(v); }; };
    QObject::connect(&s, &SoundManager::warningAlarmSetMuted, muted("warning"));
    QObject::connect(&s, &SoundManager::discardAlarmSetMuted, muted("discard"));
    QObject::connect(&s, &SoundManager::prodChangeAlarmSetMuted, muted("prodChange"));
    QObject::connect(&s, &SoundManager::keystrokeSoundSetMuted, muted("keystroke"));
    QObject::connect(&s, &SoundManager::warningAlarmSetVolume, vol("warning"));
    QObject::connect(&s, &SoundManager::discardAlarmSetVolume, vol("discard"));
    QObject::connect(&s, &SoundManager::prodChangeAlarmSetVolume, vol("prodChange"));
    // The chime has a volume signal but no mute signal is recorded for it: muting is expected to
    // give four lines, a volume change five.
    QObject::connect(&s, &SoundManager::nfcChimeSetVolume, vol("chime"));
    QObject::connect(&s, &SoundManager::keystrokeSoundSetVolume, vol("keystroke"));
}

} // namespace

class TstSoundManager : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. It points the paths back at
    // the shared root, so a row that chose a temporary root of its own does not leave it behind
    // for the next one.
    void init() { KrtPaths::setRoot(m_root.root()); }

    // Checks the state machine as built, without starting it: the manager's own list of problems,
    // the number of named transitions, four transitions in detail and the names of the states.
    void structure()
    {
        SoundManager s;
        QVERIFY2(s.structureProblems().isEmpty(), qPrintable(s.structureProblems().join(", ")));
        int named = 0;
        for (QAbstractTransition *t : s.findChildren<QAbstractTransition *>())
            named += t->objectName().startsWith("t_") ? 1 : 0;
        QCOMPARE(named, 24);
        // Each value is the trigger signal, a bar and the action text. An action ends with a
        // newline that belongs to the property; a transition without an action leaves nothing
        // after the bar. Transitions not in this map are passed over.
        const QHash<QString, QString> expected{
            {"t_nfcChime", "this::nfcChimeSig()|this->incChimeReqCount()\n"},
            {"t_nfcChimeKickout", "&nfcChimeKickoutTimer::timeout()|"},
            {"t_discardKickout", "&discardKickoutTimer::timeout()|"},
            {"t_prodChgTimerTo", "&pchgKickoutTimer::timeout()|prodChangeAlarm->play()\n"},
        };
        for (QAbstractTransition *t : s.findChildren<QAbstractTransition *>())
            if (expected.contains(t->objectName()))
                QCOMPARE(t->property("trigSignal").toString() + '|' + t->property("action").toString(),
                         expected.value(t->objectName()));
        QStringList names;
        for (QAbstractState *st : s.findChildren<QAbstractState *>())
            names << st->objectName();
        // findChildren follows the object tree, so the names are sorted to make the comparison
        // independent of construction order. The empty name sorts first, then the names whose
        // quotation marks are part of the object name, then the unquoted ones.
        names.sort();
        QCOMPARE(names, (QStringList{"", "\"discard\"", "\"idle\"", "\"initial\"", "\"soundStates\"", "\"warning\"",
                                     "nfcChiming", "productChange"}));
    }

    // Start-up mutes the alarms; they come back 3 s after the last request.
    void muteAndDelayedUnMute()
    {
        KrtTest::ClockScope clock;
        SoundManager s;
        QStringList log;
        attach(s, &log);
        // The machine is not started here: muting and its timer are expected to work without it.
        s.muteAllAlarms();
        QCOMPARE(log, (QStringList{"warning muted 1", "discard muted 1", "prodChange muted 1", "keystroke muted 1"}));
        log.clear();
        s.delayedUnMute();
        clock->advance(2000);
        // The first request alone would un-mute at 3000 ms. Asked again at 2000, the wait runs to
        // 5000: nothing may be logged at 4999, and all four lines must come with the next
        // millisecond.
        s.delayedUnMute(); // restarts the wait
        clock->advance(2999);
        QVERIFY(log.isEmpty());
        clock->advance(1);
        QCOMPARE(log, (QStringList{"warning muted 0", "discard muted 0", "prodChange muted 0", "keystroke muted 0"}));
        // Ten more seconds show that the timer fires once and does not repeat.
        clock->advance(10000);
        QCOMPARE(log.size(), 4);
    }

    // The level is given in percent and reaches the effects as a fraction, 50 becoming 0.5. The
    // signals are checked straight after the call, the effects' own volume after the posted events
    // have run.
    void volumeForAllPlayers()
    {
        SoundManager s;
        QStringList log;
        attach(s, &log);
        s.setAllAlarmsVolume(50);
        QCOMPARE(log, (QStringList{"warning volume 0.5", "discard volume 0.5", "prodChange volume 0.5",
                                   "chime volume 0.5", "keystroke volume 0.5"}));
        drain();
        for (SoundEffect *e : s.findChildren<SoundEffect *>())
            QCOMPARE(e->volume(), 0.5);
    }

    // Maps the request numbers to signals: 1 is the warning, 2 the discard alarm, 3 the product
    // change, each with an on and an off signal.
    void alarmRequests_data()
    {
        QTest::addColumn<int>("alarm");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("expected");
        QTest::newRow("warning on") << 1 << true << "warningAlarmReq";
        QTest::newRow("warning off") << 1 << false << "warningAlarmReqOff";
        QTest::newRow("discard on") << 2 << true << "discardAlarmReq";
        QTest::newRow("discard off") << 2 << false << "discardAlarmReqOff";
        QTest::newRow("product change on") << 3 << true << "productChangeAlarmReq";
        QTest::newRow("product change off") << 3 << false << "productChangeAlarmReqOff";
        // Numbers just outside 1 to 3, and a negative one, must emit nothing, whether the request
        // is on or off.
        QTest::newRow("0 ignored") << 0 << true << "";
        QTest::newRow("4 ignored") << 4 << true << "";
        QTest::newRow("4 off ignored") << 4 << false << "";
        QTest::newRow("negative ignored") << -1 << false << "";
    }
    void alarmRequests()
    {
        QFETCH(int, alarm);
        QFETCH(bool, on);
        QFETCH(QString, expected);
        SoundManager s;
        QStringList log;
        auto note = [&log](const char *name) { return [&log, name]() { log << QLatin1String(name); }; };
        connect(&s, &SoundManager::warningAlarmReq, note("warningAlarmReq"));
        connect(&s, &SoundManager::warningAlarmReqOff, note("warningAlarmReqOff"));
        connect(&s, &SoundManager::discardAlarmReq, note("discardAlarmReq"));
        connect(&s, &SoundManager::discardAlarmReqOff, note("discardAlarmReqOff"));
        connect(&s, &SoundManager::productChangeAlarmReq, note("productChangeAlarmReq"));
        connect(&s, &SoundManager::productChangeAlarmReqOff, note("productChangeAlarmReqOff"));
        s.processAlarmReq(alarm, on);
        // Joining with a comma also catches a surplus signal: two emissions give "a,b", which
        // matches no row.
        QCOMPARE(log.join(','), expected);
    }

    // Each alarm's whole course: the script's requests at their times (ms), and
    // what the player's tools do, the mixer level and the manager's state.
    void timeline_data()
    {
        // A script step is "<ms> <what> [arguments]", with times counted from the start and never
        // falling, since the clock cannot go back. Expected lines carry the same clock. A mixer
        // line appears when the level differs from the last one set, so its absence before a play
        // means the level was unchanged.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");

        // The second request does not restart the warning: idle comes 1100 ms after the first one,
        // not at 1600, and the 730 ms file is played once.
        QTest::newRow("warning twice, 500 ms apart: one sound, idle at 1100")
            << QStringList{"0 alarm 1 on", "500 alarm 1 on", "3000 end"}
            << QStringList{"0 state warning", "0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav",
                           "1100 state idle"};
        QTest::newRow("warning then discard 300 ms later: the warning is cut off")
            << QStringList{"0 alarm 1 on", "300 alarm 2 on", "1000 alarm 2 off", "2000 end"}
            << QStringList{"0 state warning", "0 mixer 77%", "0 play warning3.wav", "300 state discard",
                           "300 kill warning3.wav", "300 play discardAlarm2.wav", "1000 state idle",
                           "1000 kill discardAlarm2.wav"};
        // The repeated request at 200 ms does not extend the limit, which stays at 11000 and not
        // 11200. The 3970 ms file starts at 0, 3970 and 7940; the third run would last until 11910
        // and is killed at 11000.
        QTest::newRow("discard without acknowledgement ends at 11 s, its sound cut")
            << QStringList{"0 alarm 2 on", "200 alarm 2 on", "15000 end"}
            << QStringList{"0 state discard", "0 mixer 77%", "0 play discardAlarm2.wav", "3970 end discardAlarm2.wav",
                           "3970 play discardAlarm2.wav", "7940 end discardAlarm2.wav", "7940 play discardAlarm2.wav",
                           "11000 state idle", "11000 kill discardAlarm2.wav"};
        QTest::newRow("off requests in idle change nothing")
            << QStringList{"0 alarm 2 off", "10 alarm 1 off", "20 alarm 3 off", "30 alarm 4 on", "2000 end"}
            << QStringList{};
        // Requests are counted: 1, 2, then 1 after the first off, so the alarm goes on repeating
        // every 2890 ms. The off at 6000 brings the count to 0, and that ends both the sound and
        // the state.
        QTest::newRow("product change: two on, one off sounds on; the second off ends it")
            << QStringList{"0 alarm 3 on", "100 alarm 3 on", "200 alarm 3 off", "6000 alarm 3 off", "7000 end"}
            << QStringList{"0 count 1", "0 mixer 77%", "0 play AlarmWrongProduct2.wav", "0 state productChange",
                           "100 count 2", "200 count 1", "2890 end AlarmWrongProduct2.wav",
                           "2890 play AlarmWrongProduct2.wav", "5780 end AlarmWrongProduct2.wav",
                           "5780 play AlarmWrongProduct2.wav", "6000 count 0", "6000 kill AlarmWrongProduct2.wav",
                           "6000 state idle"};
        // The warning asked for at 400 ms leaves no line and is not kept for later: when the count
        // reaches 0 at 1000 the manager goes to idle, not back to the warning.
        QTest::newRow("product change wins over a warning; warnings are dropped meanwhile")
            << QStringList{"0 alarm 1 on", "200 alarm 3 on", "400 alarm 1 on", "1000 alarm 3 off", "2000 end"}
            << QStringList{"0 state warning", "0 mixer 77%", "0 play warning3.wav", "200 count 1",
                           "200 kill warning3.wav", "200 play AlarmWrongProduct2.wav", "200 state productChange",
                           "1000 count 0", "1000 kill AlarmWrongProduct2.wav", "1000 state idle"};
        // The click's 65.45 % is volume 70 on the new board's scale: (70 / 2 + 50) * 0.77. The
        // alarms' 77 % is volume 100 by the same formula.
        QTest::newRow("a key click during the product change is dropped; the alarm goes on")
            << QStringList{"0 alarm 3 on", "1000 key", "4000 alarm 3 off", "4100 key", "4500 end"}
            << QStringList{"0 count 1", "0 mixer 77%", "0 play AlarmWrongProduct2.wav", "0 state productChange",
                           "2890 end AlarmWrongProduct2.wav", "2890 play AlarmWrongProduct2.wav",
                           "4000 count 0", "4000 kill AlarmWrongProduct2.wav", "4000 state idle",
                           "4100 mixer 65.45%", "4100 play keystroke2.wav", "4200 end keystroke2.wav"};
        QTest::newRow("a key click leaves the warning whole")
            << QStringList{"0 alarm 1 on", "26 key", "2000 end"}
            << QStringList{"0 state warning", "0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav",
                           "1100 state idle"};
        // The chime holds its state for 1300 ms, from 2000 to 3300. The discard state is then
        // entered afresh, so its limit is 3300 + 11000 = 14300, and its file starts from the
        // beginning instead of going on where it was cut.
        QTest::newRow("chime during discard: the discard starts over with 11 s anew")
            << QStringList{"0 alarm 2 on", "2000 chime", "16000 end"}
            << QStringList{"0 state discard", "0 mixer 77%", "0 play discardAlarm2.wav", "2000 state nfcChiming",
                           "2000 kill discardAlarm2.wav", "2000 play nfcChime.wav", "3250 end nfcChime.wav",
                           "3300 state discard", "3300 play discardAlarm2.wav", "7270 end discardAlarm2.wav",
                           "7270 play discardAlarm2.wav", "11240 end discardAlarm2.wav",
                           "11240 play discardAlarm2.wav", "14300 state idle", "14300 kill discardAlarm2.wav"};
        // Chimes asked for while one plays are counted, not merged. Each takes a 1300 ms slot for
        // a 1250 ms file, so they start at 0, 1300 and 2600, and idle follows at 3900.
        QTest::newRow("three chimes play 1300 ms apart, then back to idle")
            << QStringList{"0 chime", "10 chime", "20 chime", "5000 end"}
            << QStringList{"0 state nfcChiming", "0 mixer 77%", "0 play nfcChime.wav", "1250 end nfcChime.wav",
                           "1300 play nfcChime.wav", "2550 end nfcChime.wav", "2600 play nfcChime.wav",
                           "3850 end nfcChime.wav", "3900 state idle"};
        // The surplus off takes the count to -1 and it is set back to 0 at once; both changes are
        // signalled. The discard request made during the chime is dropped, and the interrupted
        // warning starts again at 1400 with its full 1100 ms, ending at 2500.
        QTest::newRow("product change off during a chime at count 0 stays 0")
            << QStringList{"0 alarm 1 on", "100 chime", "200 alarm 3 off", "200 alarm 2 on", "3000 end"}
            << QStringList{"0 state warning", "0 mixer 77%", "0 play warning3.wav", "100 state nfcChiming",
                           "100 kill warning3.wav", "100 play nfcChime.wav", "200 count -1", "200 count 0",
                           "1350 end nfcChime.wav",
                           "1400 state warning", "1400 play warning3.wav", "2130 end warning3.wav",
                           "2500 state idle"};
        // The count rises during the chime, but the state has to wait. At 1300 the manager passes
        // through idle and, in the same millisecond, goes on to the product change because the
        // count is still 1.
        QTest::newRow("product change requested during a chime takes effect after it")
            << QStringList{"0 chime", "100 alarm 3 on", "2000 alarm 3 off", "2500 end"}
            << QStringList{"0 state nfcChiming", "0 mixer 77%", "0 play nfcChime.wav", "100 count 1",
                           "1250 end nfcChime.wav", "1300 state idle", "1300 play AlarmWrongProduct2.wav",
                           "1300 state productChange", "2000 count 0", "2000 kill AlarmWrongProduct2.wav",
                           "2000 state idle"};
        // Muted means volume 0, which the mixer formula turns into 50 * 0.77 = 38.5 %, so the
        // alarm is quieter but still plays. The un-mute asked for at 500 takes effect at 3500: the
        // warning at 2000 is still at the low level, the one at 3600 is back at 77 %.
        QTest::newRow("start-up: muted alarms sound at 38.5 %, un-muted 3 s after the sync")
            << QStringList{"0 mute", "100 alarm 1 on", "500 unmute", "2000 alarm 1 on", "3600 alarm 1 on",
                           "5000 end"}
            << QStringList{"100 state warning", "100 mixer 38.5%", "100 play warning3.wav", "830 end warning3.wav",
                           "1200 state idle", "2000 state warning", "2000 play warning3.wav",
                           "2730 end warning3.wav", "3100 state idle", "3600 state warning", "3600 mixer 77%",
                           "3600 play warning3.wav", "4330 end warning3.wav", "4700 state idle"};
        QTest::newRow("muting the alarm that plays lowers the mixer at once")
            << QStringList{"0 alarm 2 on", "1000 mute", "2000 alarm 2 off", "2100 end"}
            << QStringList{"0 state discard", "0 mixer 77%", "0 play discardAlarm2.wav", "1000 mixer 38.5%",
                           "2000 state idle", "2000 kill discardAlarm2.wav"};
        // Volume 50 gives (50 / 2 + 50) * 0.77 = 57.75 %. The change at 500 ms writes no mixer
        // line because nothing is playing; the next sound applies it. The warning at 700 uses the
        // same level, hence no second line.
        QTest::newRow("sound level 50: alarms and key click at 57.75 %")
            << QStringList{"0 key", "500 volume 50", "600 key", "700 alarm 1 on", "2000 end"}
            << QStringList{"0 mixer 65.45%", "0 play keystroke2.wav", "100 end keystroke2.wav", "600 mixer 57.75%",
                           "600 play keystroke2.wav", "700 end keystroke2.wav", "700 state warning",
                           "700 play warning3.wav", "1430 end warning3.wav", "1800 state idle"};
        // This alarm uses the product-change sound without touching the count or the state, so
        // neither is logged. It repeats until the stop signal arrives.
        QTest::newRow("over-temperature repeats until closed; a key click does not end it")
            << QStringList{"0 ambient", "1000 key", "5000 ack", "9000 end"}
            << QStringList{"0 mixer 77%", "0 play AlarmWrongProduct2.wav", "2890 end AlarmWrongProduct2.wav",
                           "2890 play AlarmWrongProduct2.wav", "5000 kill AlarmWrongProduct2.wav"};
        // When the product change ends at 200 it takes the shared sound down with it. The
        // over-temperature alarm does not resume at that moment but at 2900, and after the chime
        // at 5800 rather than at 4300: multiples of 2900 ms from its own request.
        QTest::newRow("over-temperature outlives the product-change state and waits for a chime")
            << QStringList{"0 ambient", "100 alarm 3 on", "200 alarm 3 off", "3000 chime", "6000 ack", "9000 end"}
            << QStringList{"0 mixer 77%", "0 play AlarmWrongProduct2.wav", "100 count 1", "100 state productChange",
                           "200 count 0", "200 kill AlarmWrongProduct2.wav", "200 state idle",
                           "2900 play AlarmWrongProduct2.wav", "3000 state nfcChiming",
                           "3000 kill AlarmWrongProduct2.wav", "3000 play nfcChime.wav", "4250 end nfcChime.wav",
                           "4300 state idle", "5800 play AlarmWrongProduct2.wav", "6000 kill AlarmWrongProduct2.wav"};
    }
    void timeline()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        KrtTest::ClockScope clock;
        QStringList log;
        FakeRunner runner(&log);
        // Declared after the log and the runner but before the manager, so the manager is gone
        // before the player loses its runner, and the runner and log outlive both.
        UseRunner use(&runner);
        {
            // The inner scope destroys the manager before the comparison, so whatever its tools
            // record while it goes down is in the log too.
            SoundManager s;
            s.start();
            // Lets the machine settle in its first state before the slots below are connected;
            // otherwise every log would begin with an idle line that no row expects.
            drain();
            for (QAbstractState *st : s.findChildren<QAbstractState *>()) {
                // The grouping state, the initial state and unnamed ones are left out, so the log
                // holds the states a row speaks of.
                const QString name = Qz7StateMachine::stateName(st);
                if (name != "soundStates" && name != "initial" && !name.isEmpty())
                    connect(st, &QAbstractState::entered, [&log, name, &clock]() {
                        log << QStringLiteral("%1 state %2").arg(clock->monotonicMs()).arg(name);
                    });
            }
            connect(&s, &SoundManager::prodChgReqCountChanged, [&log, &clock](int n) {
                log << QStringLiteral("%1 count %2").arg(clock->monotonicMs()).arg(n);
            });
            for (const QString &step : script) {
                const QStringList w = step.split(' ');
                const qint64 at = w[0].toLongLong();
                // Timers due up to and including this time run before the step's request. In the
                // sound level row the click therefore ends at 700 before the warning of the same
                // millisecond begins.
                stepTo(clock.clock(), at);
                const QString what = w.value(1);
                if (what == "alarm")
                    s.processAlarmReq(w[2].toInt(), w[3] == "on");
                else if (what == "chime")
                    emit s.nfcChimeSig();
                else if (what == "key")
                    s.playKeystroke();
                else if (what == "ambient")
                    s.playProductChangeAlarm();
                else if (what == "ack")
                    emit s.prodChangeAlarmStop();
                else if (what == "mute")
                    s.muteAllAlarms();
                else if (what == "unmute")
                    s.delayedUnMute();
                else if (what == "volume")
                    s.setAllAlarmsVolume(w[2].toInt());
                else
                    QCOMPARE(what, QStringLiteral("end"));
                // Runs what the request has queued before the clock moves on, so its effects are
                // logged with the request's own time.
                drain();
            }
        }
        expected = forBoard(expected);
        // Prints the whole log on a mismatch, since the comparison reports just the first line
        // that differs.
        if (log != expected)
            qDebug().noquote() << "\n" << log.join("\n");
        QCOMPARE(log, expected);
    }

    // A copy that cannot be made (a full or read-only flash) leaves the
    // cabinet with its alarms: the file plays from the program's resources,
    // and the error list says so, once.
    void copyFailurePlaysFromResources_data()
    {
        QTest::addColumn<QString>("blocker"); // a file where the copy would go
        QTest::addColumn<QStringList>("fromResources");
        QTest::newRow("\"resources\" a plain file") << "/root/resources" << SoundManager::soundFiles();
        // Writing a file below the sound's name makes that name a folder, so this one copy fails
        // while the others succeed.
        QTest::newRow("a folder in place of one file") << "/root/resources/discardAlarm2.wav/x"
                                                       << QStringList{"discardAlarm2.wav"};
    }
    void copyFailurePlaysFromResources()
    {
        QFETCH(QString, blocker);
        QFETCH(QStringList, fromResources);
        KrtTest::TempRoot root;
        KrtPaths::setRoot(root.root());
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        QVERIFY(root.write(blocker, "x"));
        KrtTest::ClockScope clock;
        QStringList log;
        FakeRunner runner(&log);
        UseRunner use(&runner);
        SoundManager s;
        QSignalSpy notices(&s, &SoundManager::serviceNotice);
        for (SoundEffect *e : s.findChildren<SoundEffect *>()) {
            const QString name = QFileInfo(e->source()).fileName();
            // Compares two truths, so it fails both when a blocked file is not taken from the
            // resources and when a copied one is. Either way the source must be a file that
            // exists.
            QCOMPARE(e->source().startsWith(":/resources/"), fromResources.contains(name));
            QVERIFY2(QFileInfo(e->source()).isFile(), qPrintable(e->source()));
        }
        drain(); // the notice waits for the event loop: the list is wired by then
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), SoundManager::copyNoticeKey());
        for (const QString &name : fromResources)
            QVERIFY(notices.at(0).at(1).toString().contains(name));
        // The alarms sound: from the resource through the tool's standard input.
        s.start();
        drain();
        s.processAlarmReq(SoundManager::AlarmDiscard, true);
        stepTo(clock.clock(), 100);
        // Dropping the first field removes the time. The discard file lasts 3970 ms, so after 100
        // ms there is exactly one play line, and the warning asked for next is the second.
        QCOMPARE(log.filter(" play ").value(0).section(' ', 1), QStringLiteral("play stdin:discardAlarm2.wav"));
        s.processAlarmReq(SoundManager::AlarmDiscard, false);
        s.processAlarmReq(SoundManager::AlarmWarning, true);
        stepTo(clock.clock(), 200);
        // In the row with one blocked file the warning was copied and plays by its path; in the
        // other row it too goes through standard input.
        QCOMPARE(log.filter(" play ").value(1).section(' ', 2),
                 fromResources.contains("warning3.wav") ? "stdin:warning3.wav" : "warning3.wav");
        QCOMPARE(notices.count(), 1);
    }

    // An alarm whose file cannot be played is shown on the error list once,
    // however often it is asked for, and cleared when it sounds again.
    void silentAlarmShownOnce_data()
    {
        QTest::addColumn<int>("alarm");
        QTest::addColumn<QString>("file");
        QTest::newRow("warning") << int(SoundManager::AlarmWarning) << "warning3.wav";
        QTest::newRow("discard") << int(SoundManager::AlarmDiscard) << "discardAlarm2.wav";
        QTest::newRow("product change") << int(SoundManager::AlarmProductChange) << "AlarmWrongProduct2.wav";
    }
    void silentAlarmShownOnce()
    {
        QFETCH(int, alarm);
        QFETCH(QString, file);
        KrtTest::ClockScope clock;
        QStringList log;
        FakeRunner runner(&log);
        // The click is made to fail as well, so the single notice counted below also shows that a
        // failing click adds none.
        runner.m_failing << file << (KrtBoard::Older ? "keystroke.wav" : "keystroke2.wav"); // the board's key click
        UseRunner use(&runner);
        SoundManager s;
        s.start();
        drain();
        QSignalSpy shown(&s, &SoundManager::serviceNotice);
        QSignalSpy cleared(&s, &SoundManager::serviceNoticeCleared);
        qint64 at = 0;
        // One round lasts 12 s: 4 s with the alarm requested, then the off request, a click and 8
        // s of rest. The off request also brings the product-change count back to 0, so every
        // round starts from the same state.
        auto round = [&] {
            s.processAlarmReq(alarm, true);
            stepTo(clock.clock(), at += 4000); // each alarm file plays once to its end by then
            s.processAlarmReq(alarm, false);
            s.playKeystroke(); // a key click is no alarm: never shown
            stepTo(clock.clock(), at += 8000);
        };
        for (int i = 0; i < 3; ++i)
            round();
        // A repeating alarm may try its file more than once in a round, so the log is checked for
        // at least one attempt per round, not for an exact number.
        QVERIFY(log.filter(" play " + file).size() >= 3);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(shown.at(0).at(0).toString(), SoundManager::alarmNoticeKey(file));
        QVERIFY(shown.at(0).at(1).toString().contains(file));
        QCOMPARE(cleared.count(), 0);
        // The fake tools read this list through a pointer at each start, so emptying it makes the
        // next play succeed without building a new manager.
        runner.m_failing.clear();
        round();
        QCOMPARE(cleared.count(), 1);
        QCOMPARE(cleared.at(0).at(0).toString(), SoundManager::alarmNoticeKey(file));
        // A second good round must neither clear the notice again nor raise a new one.
        round();
        QCOMPARE(shown.count(), 1);
        QCOMPARE(cleared.count(), 1);
    }

    // A file already in place is kept, whatever it holds; the others are
    // copied whole, each a mono 16-bit PCM WAV of its rate and length.
    void soundFiles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("centiseconds");
        QTest::newRow("warning") << "warning3.wav" << 22050 << 73;
        QTest::newRow("discard") << "discardAlarm2.wav" << 22050 << 397;
        QTest::newRow("product change") << "AlarmWrongProduct2.wav" << 22050 << 289;
        if (KrtBoard::Older)
            QTest::newRow("key click") << "keystroke.wav" << 22050 << 1;
        else
            QTest::newRow("key click") << "keystroke2.wav" << 44100 << 10;
        QTest::newRow("chime") << "nfcChime.wav" << 22050 << 125;
    }
    void soundFiles()
    {
        QFETCH(QString, file);
        QFETCH(int, rate);
        QFETCH(int, centiseconds);
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool("sync");
        QVERIFY(root.write("/root/resources/keep.txt", "x"));
        // Content that is no WAV at all shows that an existing file is judged by its presence, not
        // by what it holds.
        QVERIFY(root.write("/root/resources/discardAlarm2.wav", "mine"));
        SoundManager s;
        QCOMPARE(root.read("/root/resources/discardAlarm2.wav"), QByteArray("mine"));
        // One call without arguments is expected, however many files were copied.
        QTRY_COMPARE(tools.argv("sync"), QList<QStringList>{QStringList{}}); // detached

        // The format is read from the program's resource, not from the copy, so the discard row
        // still checks a real WAV although its file on disk holds "mine".
        QFile rsc(":/resources/" + file);
        QVERIFY(rsc.open(QIODevice::ReadOnly));
        const QByteArray wav = rsc.readAll();
        if (file != "discardAlarm2.wav")
            QCOMPARE(root.read("/root/resources/" + file), wav);
        // WAV numbers are little-endian. The fixed offsets hold for a 16-byte format block
        // followed directly by the data block, which the checks at 16 and 36 confirm; the size
        // check comes first so that no read goes past the end.
        auto u16 = [&wav](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        auto u32 = [&wav](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(4), quint32(wav.size() - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);          // plain PCM format block
        QCOMPARE(u16(20), quint16(1));   // PCM
        QCOMPARE(u16(22), quint16(1));   // mono
        QCOMPARE(u32(24), quint32(rate));
        // Bytes per second: one channel of two-byte samples, so 22050 Hz gives 44100.
        QCOMPARE(u32(28), quint32(rate * 2));
        QCOMPARE(u16(32), quint16(2));
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(40), quint32(wav.size() - 44));
        const double seconds = (wav.size() - 44) / 2.0 / rate;
        QCOMPARE(qRound(seconds * 100), centiseconds);
        // Rounding to hundredths would accept up to 5 ms of difference; this narrows it to 1 ms. A
        // length of 0.734 s still rounds to 73 but fails here.
        QVERIFY(qAbs(seconds - centiseconds / 100.0) < 0.001);
    }

    // A key click through the stand-in tools: the board's mixer command and
    // its click file, whose format the real soxi reads back.
    void keyClick()
    {
        KrtTest::TempRoot root;
        KrtPaths::setRoot(root.root());
        KrtTest::ToolDir tools;
        for (const char *t : {"sync", "amixer", "aplay"})
            tools.addTool(t);
        {
            // No runner is installed, so the player starts real processes, found in the tool
            // folder. The manager must live until the player tool has recorded its call, hence the
            // wait inside this scope.
            SoundManager s;
            s.start();
            s.playKeystroke();
            QTRY_COMPARE(tools.argv("aplay").size(), 1);
        }
        const QString click = KrtBoard::Older ? "keystroke.wav" : "keystroke2.wav";
        const QString path = root.path("/root/resources/" + click);
        QCOMPARE(tools.argv("aplay"), (QList<QStringList>{{"-q", path}}));
        // The single quotes are part of the argument. Both levels stand for volume 70: the older
        // board takes it as it is, the new one gets (70 / 2 + 50) * 0.77 = 65.45.
        const QStringList mixer = KrtBoard::Older ? QStringList{"-q", "set", "'DAC2 Digital Fine'", "70%"}
                                                  : QStringList{"-q", "set", "'Channel 1/2'", "65.45%"};
        QTRY_COMPARE(tools.argv("amixer"), QList<QStringList>{mixer});
        // Only the board's own click is copied out.
        QVERIFY(!QFile::exists(root.path(KrtBoard::Older ? "/root/resources/keystroke2.wav"
                                                         : "/root/resources/keystroke.wav")));
        if (!QFile::exists("/usr/bin/soxi"))
            QSKIP("soxi (sox) is not installed");
        // Channels, rate and bits (soxi takes one option at a time).
        QStringList got;
        for (const char *opt : {"-c", "-r", "-b"}) {
            QProcess one;
            one.start("/usr/bin/soxi", {opt, path});
            QVERIFY(one.waitForFinished(10000));
            got << QString::fromLatin1(one.readAllStandardOutput()).trimmed();
        }
        QCOMPARE(got, (QStringList{"1", KrtBoard::Older ? "22050" : "44100", "16"}));
    }

private:
    // One root for the whole class: sound files copied there by one test are already in place for
    // the next test that uses it.
    KrtTest::TempRoot m_root;
};

QTEST_GUILESS_MAIN(TstSoundManager)
#include "tst_soundmanager.moc"
