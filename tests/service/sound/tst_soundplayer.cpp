#include "fakesoundrunner.h"
#include "soundmanager.h"
#include "testsupport.h"

#include <QtTest>
#include <csignal>

namespace {
// Counts the player's tools that have a live process. It is not the same as the number of child
// objects: during a back-off the player still counts as playing while this returns 0.
int runningTools()
{
    int n = 0;
    for (SoundTool *t : SoundEffect::soundPlayer.findChildren<SoundTool *>(QString(), Qt::FindDirectChildrenOnly))
        n += t->isRunning() ? 1 : 0;
    return n;
}
} // namespace

// Each function with a _data partner runs once per row of that table, with init() before and
// cleanup() after every row.
class TstSoundPlayer : public QObject
{
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_files.isValid()); }
    // Runners are locals of a test while the player is static. QtTest calls this after a failed
    // check too, so no pointer to a dead runner stays behind.
    void cleanup() { SoundEffect::soundPlayer.setRunner(nullptr); }

    // Effects A ("warning3.wav", 730 ms), B ("discardAlarm2.wav", 3970 ms) and
    // Q (a file its tool ends at once) on the one player, with the test clock.
    void effects_data()
    {
        // A step is "time who action value", with times in ms from the start and in rising order.
        // The closing "end" step does nothing itself; it carries the clock past the last expected
        // event, as 3000 lies beyond 2190 in the first row.
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<QStringList>("expected");
        // A loop count is the total number of plays, not of extra repeats: 3 x 730 ms = 2190 ms.
        // The mixer line comes once, and finished comes only after the last play.
        QTest::newRow("loop 3 plays three times")
            << QStringList{"0 A loop 3", "0 A play", "3000 end"}
            << QStringList{"0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav", "730 play warning3.wav",
                           "1460 end warning3.wav", "1460 play warning3.wav", "2190 end warning3.wav", "2190 finished"};
        QTest::newRow("loop 1 plays once") << QStringList{"0 A loop 1", "0 A play", "1000 end"}
                                           << QStringList{"0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav",
                                                          "730 finished"};
        QTest::newRow("loop -1 repeats until stopped")
            << QStringList{"0 A loop -1", "0 A play", "2000 A stop", "3000 end"}
            << QStringList{"0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav", "730 play warning3.wav",
                           "1460 end warning3.wav", "1460 play warning3.wav", "2000 kill warning3.wav",
                           "2000 finished"};
        // The second play at 300 starts no tool and does not restart the file. It only brings in
        // the loop count 0, so the run ends at 730 instead of going on to 2190.
        QTest::newRow("the same file again only changes the repeat count")
            << QStringList{"0 A loop 3", "0 A play", "300 A loop 0", "300 A play", "2000 end"}
            << QStringList{"0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav", "730 finished"};
        // B starts at 300 and ends at 300 + 3970 = 4270. The cut at 300 gives no finished, and
        // there is no second mixer line because the level is still 77%.
        QTest::newRow("another file cuts the one that plays; a late stop of the first changes nothing")
            << QStringList{"0 A play", "300 B play", "400 A stop", "5000 end"}
            << QStringList{"0 mixer 77%", "0 play warning3.wav", "300 kill warning3.wav",
                           "300 play discardAlarm2.wav", "4270 end discardAlarm2.wav", "4270 finished"};
        QTest::newRow("stop without clip: the file plays to its end, no repetition")
            << QStringList{"0 A loop 3", "0 A play", "100 player stop", "2000 end"}
            << QStringList{"0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav", "730 finished"};
        // Muting acts at once, even in the middle of a file (1200), while un-muting at 1300 shows
        // only with the play at 2000. 38.5% is the level that volume 0 gives.
        QTest::newRow("muted still plays at 38.5 %; un-muting waits for the next play")
            << QStringList{"0 A mute", "0 A play", "1000 A unmute", "1000 A play", "1200 A mute", "1300 A unmute",
                           "2000 A play", "3000 end"}
            << QStringList{"0 mixer 38.5%", "0 play warning3.wav", "730 end warning3.wav", "730 finished",
                           "1000 mixer 77%", "1000 play warning3.wav", "1200 mixer 38.5%", "1730 end warning3.wav",
                           "1730 finished", "2000 mixer 77%", "2000 play warning3.wav", "2730 end warning3.wav",
                           "2730 finished"};
        // Volume 0.1 set at 100 leaves the running file alone; the play at 1000 sends 38.5 + 38.5
        // x 0.1 = 42.35%.
        QTest::newRow("a new volume counts from the next play")
            << QStringList{"0 A play", "100 A volume 0.1", "1000 A play", "2000 end"}
            << QStringList{"0 mixer 77%", "0 play warning3.wav", "730 end warning3.wav", "730 finished",
                           "1000 mixer 42.35%", "1000 play warning3.wav", "1730 end warning3.wav", "1730 finished"};
        // The waits double: the quick end at 0 is retried at 500, the one at 500 is retried 1000
        // ms later at 1500, and the third ends the run. A new play at 4000 gets a single try
        // without a back-off.
        QTest::newRow("an endless file that ends at once backs off and gives up")
            << QStringList{"0 Q loop -1", "0 Q play", "4000 Q play", "6000 end"}
            << QStringList{"0 mixer 77%", "0 play quick.wav", "0 end quick.wav", "500 play quick.wav",
                           "500 end quick.wav", "1500 play quick.wav", "1500 end quick.wav", "1500 finished",
                           "4000 play quick.wav", "4000 end quick.wav", "4000 finished"};
        // No tool runs at 200, yet the stop still has to report finished and cancel the retry that
        // was due at 500.
        QTest::newRow("a stop during the back-off ends it")
            << QStringList{"0 Q loop -1", "0 Q play", "200 Q stop", "3000 end"}
            << QStringList{"0 mixer 77%", "0 play quick.wav", "0 end quick.wav", "200 finished"};
    }
    void effects()
    {
        QFETCH(QStringList, script);
        QFETCH(QStringList, expected);
        KrtTest::ClockScope clock;
        KrtTest::LogCapture errors;
        // The runner and the lambda below append to the same list, so the comparison also fixes
        // the order between tool events and finished.
        QStringList log;
        FakeRunner runner(&log);
        UseRunner use(&runner);
        SoundEffect a, b, q;
        // "player" and "end" are not keys here, so the lookup in the loop gives a null pointer for
        // them.
        const QHash<QString, SoundEffect *> effects{{"A", &a}, {"B", &b}, {"Q", &q}};
        a.setSource(file("warning3.wav"));
        b.setSource(file("discardAlarm2.wav"));
        q.setSource(file("quick.wav"));
        connect(&SoundEffect::soundPlayer, &Sound::finished, this,
                [&log, &clock]() { log << QStringLiteral("%1 finished").arg(clock->monotonicMs()); });
        for (const QString &step : script) {
            const QStringList w = step.split(' ');
            stepTo(clock.clock(), w[0].toLongLong());
            SoundEffect *e = effects.value(w[1]);
            // value() rather than [], since an "end" step has no third word; it then yields an
            // empty string and falls through to the last branch.
            const QString what = w.value(2);
            // Must be tested before "stop": "player stop" has that same third word, but its effect
            // pointer is null.
            if (w[1] == "player")
                SoundEffect::soundPlayer.stop(false);
            else if (what == "play")
                e->play();
            else if (what == "stop")
                e->stop();
            else if (what == "loop")
                e->setLoopCount(w[3].toInt());
            else if (what == "mute" || what == "unmute")
                e->setMuted(what == "mute");
            else if (what == "volume")
                e->setVolume(w[3].toDouble());
            else
                QCOMPARE(w[1], QStringLiteral("end"));
            drain();
        }
        // The lambda holds references to log and clock, which die with this function, while both
        // the player and this object live on.
        disconnect(&SoundEffect::soundPlayer, nullptr, this, nullptr);
        QCOMPARE(log, forBoard(expected));
        // The row's name is part of the test: a row with "gives up" in its tag must log exactly
        // one such error, and any other row none. Renaming a row can therefore change what is
        // expected.
        const QStringList gaveUp = errors.lines().filter("given up");
        QCOMPARE(gaveUp.size(), QByteArray(QTest::currentDataTag()).contains("gives up") ? 1 : 0);
    }

    // The clock never moves, so the first play is still running during the other two and the log
    // holds a single play line. The new volume gives the third play a different level, and still
    // no second error may appear.
    void mixerMissingIsLoggedOnce()
    {
        KrtTest::ClockScope clock;
        KrtTest::LogCapture errors;
        QStringList log;
        FakeRunner runner(&log);
        runner.m_mixerMissing = true;
        UseRunner use(&runner);
        SoundEffect a;
        a.setSource(file("warning3.wav"));
        a.play();
        a.play();
        a.setVolume(0.5);
        a.play();
        QCOMPARE(errors.lines().filter("/usr/bin/amixer").size(), 1);
        QCOMPARE(log, QStringList{"0 play warning3.wav"});
    }

    // The real processes, with stand-ins that record their argument vectors.
    void standIns_data()
    {
        // An "@" in args stands for the file's path, which is known only when the row runs. The
        // new board's level is 38.5 + 38.5 x volume, so 0.7 gives 65.45%; the older board's is 100
        // x volume, so 70%. Muted counts as volume 0.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("loops");
        QTest::addColumn<double>("volume");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("level");      // the new board's mixer
        QTest::addColumn<QString>("olderLevel"); // the older board's: the volume itself
        QTest::newRow("wav three times, full") << "warning3.wav" << 3 << 1.0 << false << "aplay"
                                              << QStringList{"-q", "@"} << "77%" << "100%";
        QTest::newRow("WAV once, 0.7") << "LOUD.WAV" << 0 << 0.7 << false << "aplay" << QStringList{"-q", "@"}
                                       << "65.45%" << "70%";
        // Only the all-lower and all-upper spellings of the suffix lead to aplay in this table; a
        // mixed one goes to GStreamer.
        QTest::newRow("Wav goes to GStreamer, 0.1") << "odd.Wav" << 1 << 0.1 << false << "gst-launch-0.10"
                                                    << QStringList{"playbin", "uri=file://@"} << "42.35%" << "10%";
        // The space stays as it is in the URI, and the whole URI is one argument.
        QTest::newRow("mp3 with a space, muted") << "a b.mp3" << 0 << 1.0 << true << "gst-launch-0.10"
                                                 << QStringList{"playbin", "uri=file://@"} << "38.5%" << "0%";
        QTest::newRow("0.5") << "warning3.wav" << 0 << 0.5 << false << "aplay" << QStringList{"-q", "@"}
                             << "57.75%" << "50%";
        QTest::newRow("0.125") << "warning3.wav" << 0 << 0.125 << false << "aplay" << QStringList{"-q", "@"}
                               << "43.3125%" << "12.5%";
        QTest::newRow("0.999") << "warning3.wav" << 0 << 0.999 << false << "aplay" << QStringList{"-q", "@"}
                               << "76.9615%" << "99.9%";
        // Volumes above 1 follow the same formula: 38.5 + 38.5 x 1.5 = 96.25%.
        QTest::newRow("1.5, not limited") << "warning3.wav" << 0 << 1.5 << false << "aplay" << QStringList{"-q", "@"}
                                          << "96.25%" << "150%";
        // Where its copy is missing: the tool reads the program's file on its standard input.
        QTest::newRow("program's resource") << ":/resources/warning3.wav" << 2 << 1.0 << false << "aplay"
                                            << QStringList{"-q", "-"} << "77%" << "100%";
    }
    void standIns()
    {
        QFETCH(QString, name);
        QFETCH(int, loops);
        QFETCH(double, volume);
        QFETCH(bool, muted);
        QFETCH(QString, tool);
        QFETCH(QStringList, args);
        QFETCH(QString, level);
        QFETCH(QString, olderLevel);
        KrtTest::ToolDir tools;
        for (const char *t : {"aplay", "gst-launch-0.10", "amixer"})
            tools.addTool(t);
        // A resource path is used as it stands; any other name becomes a real file in the
        // temporary directory.
        const QString path = name.startsWith(":/") ? name : file(name);
        for (QString &a : args)
            a.replace('@', path);
        SoundEffect e;
        e.setSource(path);
        e.setLoopCount(loops);
        e.setVolume(volume);
        e.setMuted(muted);
        // Set up before play() so that an early end is counted too.
        QSignalSpy finished(&SoundEffect::soundPlayer, &Sound::finished);
        e.play();
        QVERIFY(finished.wait(20000));
        // One recorded vector per start of the tool: loop counts 0 and 1 both expect one, 3
        // expects three identical ones.
        QCOMPARE(tools.argv(tool), QVector<QStringList>(qMax(loops, 1), args).toList());
        // The single quotes are part of the control's name argument, as the vector reaches the
        // tool without a shell to strip them.
        const QStringList mixer{"-q", "set", KrtBoard::Older ? "'DAC2 Digital Fine'" : "'Channel 1/2'",
                                KrtBoard::Older ? olderLevel : level};
        // The mixer is a process of its own and may record its call after the sound has ended,
        // hence the retry. The exact comparison also proves that repeats do not set the level
        // again.
        QTRY_COMPARE(tools.argv("amixer"), QList<QStringList>{mixer});
        const QString other = tool == "aplay" ? "gst-launch-0.10" : "aplay";
        QVERIFY(tools.argv(other).isEmpty());
    }

    // A tool that plays until it is killed: another file cuts it, a stop of
    // the effect that no longer plays leaves the current sound alone.
    void cutOffAndLateStop()
    {
        KrtTest::ToolDir tools;
        tools.addTool("aplay", "exec sleep 600");
        tools.addTool("amixer");
        SoundEffect a, b;
        a.setSource(file("warning3.wav"));
        b.setSource(file("discardAlarm2.wav"));
        a.setLoopCount(-1);
        QSignalSpy finished(&SoundEffect::soundPlayer, &Sound::finished);
        a.play();
        // Waits until the first tool has recorded its call; cut off any earlier, it might leave no
        // record.
        QTRY_COMPARE(tools.argv("aplay").size(), 1);
        a.play(); // the same file plays on
        b.play();
        QTRY_COMPARE(tools.argv("aplay").size(), 2);
        QTRY_COMPARE(SoundEffect::soundPlayer.findChildren<SoundTool *>().size(), 1); // the cut tool has gone
        // Two starts in all, one per file, which shows that the second a.play() started nothing.
        QCOMPARE(tools.argv("aplay"), (QList<QStringList>{{"-q", a.source()}, {"-q", b.source()}}));
        a.stop();
        // Gives anything the late stop may have queued a chance to act before the checks.
        QCoreApplication::processEvents();
        QVERIFY(b.isPlaying());
        QCOMPARE(runningTools(), 1);
        b.stop();
        // One signal for the whole sequence: the cut of the first file sends none, and b.stop()
        // sends its own before it returns.
        QCOMPARE(finished.size(), 1);
        // The killed tool's object goes away only later, through the event loop.
        QTRY_COMPARE(SoundEffect::soundPlayer.findChildren<SoundTool *>().size(), 0);
    }

    // Reported as errors once, not at every play.
    void missingFileAndToolLoggedOnce()
    {
        KrtTest::ToolDir tools;
        tools.addTool("aplay");
        tools.addTool("amixer");
        KrtTest::LogCapture errors;
        SoundEffect gone, noTool;
        gone.setSource(m_files.filePath("nowhere.wav"));
        noTool.setSource(file("chime.ogg")); // GStreamer 0.10 is not on this machine
        QSignalSpy finished(&SoundEffect::soundPlayer, &Sound::finished);
        for (int i = 0; i < 3; ++i) {
            gone.play();
            // Checked without waiting, so a missing file must report its end inside play(). In
            // round i = 1 the count is 3 here and 4 after the tool that cannot start.
            QCOMPARE(finished.size(), 2 * i + 1);
            noTool.play();
            // wait() looks only for a new signal and would time out if finished had already come
            // during play(), so the count is tested first.
            QVERIFY(finished.size() == 2 * i + 2 || finished.wait(20000));
        }
        QCOMPARE(errors.lines().filter("nowhere.wav is missing").size(), 1);
        QCOMPARE(errors.lines().filter("cannot start /usr/bin/gst-launch-0.10").size(), 1);
        // aplay is available here, so an empty record means the missing file was noticed before
        // any tool was started.
        QVERIFY(tools.argv("aplay").isEmpty());
    }

    // Debian's aplay on a null PCM: each file of the program is accepted and
    // plays to its end; an endless repeat of it gives up.
    void realAplay()
    {
        QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/aplay")).isExecutable(), "alsa-utils is not installed");
        KrtTest::TempRoot root;
        KrtTest::ToolDir tools;
        tools.addTool("amixer");
        tools.addTool("sync");
        // The "!" replaces the default device instead of merging with it; the null type discards
        // the samples, so no sound card is needed.
        QVERIFY(root.write("/asound.conf", "pcm.!default { type null }\n"));
        // alsa-lib reads its configuration from this path, and the aplay processes started below
        // inherit the variable.
        qputenv("ALSA_CONFIG_PATH", root.path("/asound.conf").toLocal8Bit());
        { SoundManager copies; }
        // Keyed by file name. A file in soundFiles() without an entry here gets an empty format
        // and fails the comparison, so a new sound needs a line in this table.
        const QHash<QString, QString> formats{
            {"warning3.wav", "Rate 22050 Hz, Mono"},         {"discardAlarm2.wav", "Rate 22050 Hz, Mono"},
            {"AlarmWrongProduct2.wav", "Rate 22050 Hz, Mono"}, {"keystroke2.wav", "Rate 44100 Hz, Mono"},
            {"keystroke.wav", "Rate 22050 Hz, Mono"},
            {"nfcChime.wav", "Rate 22050 Hz, Mono"}};
        // The SoundManager constructed above must have put each of these files under the temporary
        // root, as aplay is handed that path.
        for (const QString &name : SoundManager::soundFiles()) {
            const QString path = root.path("/root/resources/" + name);
            // As the tool reads the file: its own report of the format.
            QProcess aplay;
            // aplay writes its "Playing WAVE" line to standard error; merging the channels lets
            // readAll() see it.
            aplay.setProcessChannelMode(QProcess::MergedChannels);
            aplay.start("/usr/bin/aplay", {path});
            QVERIFY(aplay.waitForFinished(20000));
            QCOMPARE(aplay.exitCode(), 0);
            QCOMPARE(QString::fromUtf8(aplay.readAll()).trimmed(),
                     QStringLiteral("Playing WAVE '%1' : Signed 16 bit Little Endian, %2").arg(path, formats[name]));
            // Through the player: it plays and ends.
            SoundEffect e;
            e.setSource(path);
            QSignalSpy finished(&SoundEffect::soundPlayer, &Sound::finished);
            e.play();
            QVERIFY(e.isPlaying());
            QVERIFY(finished.wait(20000));
            QVERIFY(!e.isPlaying());
        }

        // A file of the program's resources, fed to the tool's standard input.
        {
            SoundEffect e;
            e.setSource(":/resources/AlarmWrongProduct2.wav");
            QSignalSpy finished(&SoundEffect::soundPlayer, &Sound::finished);
            QSignalSpy sounded(&SoundEffect::soundPlayer, &Sound::fileSounded);
            QSignalSpy failed(&SoundEffect::soundPlayer, &Sound::fileFailed);
            e.play();
            QVERIFY(finished.wait(20000));
            // Finished alone would not tell success from failure, so the two per-file signals are
            // checked as well.
            QCOMPARE(sounded.count(), 1);
            QCOMPARE(sounded.at(0).at(0).toString(), e.source());
            QCOMPARE(failed.count(), 0);
        }

        // The test clock starts only here: the plays above ran in real time, while the back-offs
        // below are skipped by advancing it.
        KrtTest::ClockScope clock;
        KrtTest::LogCapture errors;
        SoundEffect e;
        e.setSource(root.path("/root/resources/AlarmWrongProduct2.wav"));
        e.setLoopCount(-1);
        QSignalSpy finished(&SoundEffect::soundPlayer, &Sound::finished);
        e.play();
        // One wait fewer than the allowed quick ends, because the last quick end gives up instead
        // of waiting.
        for (int i = 0; i < Sound::MaxQuickEnds - 1; ++i) {
            // The real process has to end before the clock moves, as the back-off begins only
            // then. The player counts as playing throughout the wait.
            QTRY_VERIFY(runningTools() == 0); // waiting out its back-off
            QVERIFY(SoundEffect::soundPlayer.isPlaying());
            // Shifting by i doubles the wait each round, matching the 500 and 1000 ms of the
            // fake-runner row.
            clock->advance(Sound::FirstBackoffMs << i);
        }
        QVERIFY(finished.size() == 1 || finished.wait(20000));
        QVERIFY(!SoundEffect::soundPlayer.isPlaying());
        QCOMPARE(errors.lines().filter("given up").size(), 1);
        qunsetenv("ALSA_CONFIG_PATH");
    }

private:
    // A file of that name: the stand-ins do not read it.
    QString file(const QString &name)
    {
        const QString path = m_files.filePath(name);
        QFile f(path);
        // Written once and reused by later rows. The content hardly matters, but the file must
        // exist, or the player reports it as missing instead of starting a tool.
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("RIFF");
        return path;
    }
    // Shared by all tests and deleted with its files when the test object is destroyed.
    QTemporaryDir m_files;
};

// No display is needed, but the application object is: process ends, timers and QSignalSpy::wait()
// depend on its event loop.
QTEST_GUILESS_MAIN(TstSoundPlayer)
#include "tst_soundplayer.moc"
