#include "soundmanager.h"
#include "testsupport.h"

#include <QtTest>

// Records the effect-facing signals of the manager in emission order.
static QStringList *attach(SoundManager &s, QStringList *log)
{
    auto muted = [log](const char *who) { return [log, who](bool m) { *log << QStringLiteral("%1 muted %2").arg(QLatin1String(who)).arg(m); }; };
    auto vol = [log](const char *who) { return [log, who](double v) { *log << QStringLiteral("%1 volume %2").arg(QLatin1String(who)).arg(v); }; };
    auto plain = [log](const char *who) { return [log, who]() { *log << QString::fromLatin1(who); }; };
    QObject::connect(&s, &SoundManager::warningAlarmSetMuted, muted("warning"));
    QObject::connect(&s, &SoundManager::discardAlarmSetMuted, muted("discard"));
    QObject::connect(&s, &SoundManager::prodChangeAlarmSetMuted, muted("prodChange"));
    QObject::connect(&s, &SoundManager::keystrokeSoundSetMuted, muted("keystroke"));
    QObject::connect(&s, &SoundManager::warningAlarmSetVolume, vol("warning"));
    QObject::connect(&s, &SoundManager::discardAlarmSetVolume, vol("discard"));
    QObject::connect(&s, &SoundManager::prodChangeAlarmSetVolume, vol("prodChange"));
    QObject::connect(&s, &SoundManager::nfcChimeSetVolume, vol("chime"));
    QObject::connect(&s, &SoundManager::keystrokeSoundSetVolume, vol("keystroke"));
    QObject::connect(&s, &SoundManager::warningAlarmReq, plain("warningReq"));
    QObject::connect(&s, &SoundManager::warningAlarmReqOff, plain("warningReqOff"));
    QObject::connect(&s, &SoundManager::discardAlarmReq, plain("discardReq"));
    QObject::connect(&s, &SoundManager::discardAlarmReqOff, plain("discardReqOff"));
    QObject::connect(&s, &SoundManager::productChangeAlarmReq, plain("productChangeReq"));
    QObject::connect(&s, &SoundManager::productChangeAlarmReqOff, plain("productChangeReqOff"));
    QObject::connect(&s, &SoundManager::keystrokeSoundPlay, plain("keystrokePlay"));
    QObject::connect(&s, &SoundManager::prodChangeAlarmPlay, plain("prodChangePlay"));
    return log;
}

class TstSoundManager : public QObject
{
    Q_OBJECT
private slots:
    void structure()
    {
        SoundManager s;
        QVERIFY(s.structureProblems().isEmpty());
    }

    // Start-up mutes the alarms; they come back 3 s after the last request.
    void muteAndDelayedUnMute()
    {
        KrtTest::ClockScope clock;
        SoundManager s;
        QStringList log;
        attach(s, &log);
        s.muteAllAlarms();
        QCOMPARE(log, (QStringList{"warning muted 1", "discard muted 1", "prodChange muted 1", "keystroke muted 1"}));
        log.clear();
        s.delayedUnMute();
        clock->advance(2000);
        s.delayedUnMute(); // restarts the wait
        clock->advance(2999);
        QVERIFY(log.isEmpty());
        clock->advance(1);
        QCOMPARE(log, (QStringList{"warning muted 0", "discard muted 0", "prodChange muted 0", "keystroke muted 0"}));
        clock->advance(10000);
        QCOMPARE(log.size(), 4);
    }

    void volumeForAllPlayers()
    {
        SoundManager s;
        QStringList log;
        attach(s, &log);
        s.setAllAlarmsVolume(50);
        QCOMPARE(log, (QStringList{"warning volume 0.5", "discard volume 0.5", "prodChange volume 0.5",
                                   "chime volume 0.5", "keystroke volume 0.5"}));
    }

    void alarmRequests_data()
    {
        QTest::addColumn<int>("alarm");
        QTest::addColumn<bool>("on");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("warning on") << 1 << true << QStringList{"warningReq"};
        QTest::newRow("warning off") << 1 << false << QStringList{"warningReqOff"};
        QTest::newRow("discard on") << 2 << true << QStringList{"discardReq"};
        QTest::newRow("discard off") << 2 << false << QStringList{"discardReqOff"};
        QTest::newRow("product change on") << 3 << true << QStringList{"productChangeReq"};
        QTest::newRow("product change off") << 3 << false << QStringList{"productChangeReqOff"};
        QTest::newRow("0 ignored") << 0 << true << QStringList{};
        QTest::newRow("4 ignored") << 4 << true << QStringList{};
        QTest::newRow("negative ignored") << -1 << false << QStringList{};
    }
    void alarmRequests()
    {
        QFETCH(int, alarm);
        QFETCH(bool, on);
        QFETCH(QStringList, expected);
        SoundManager s;
        QStringList log;
        attach(s, &log);
        s.processAlarmReq(alarm, on);
        QCOMPARE(log, expected);
    }
};

QTEST_GUILESS_MAIN(TstSoundManager)
#include "tst_soundmanager.moc"
