/*
 * Models the choice of sounds as a state machine with signals on both sides. Request signals go in
 * and drive the transitions; entry and exit slots answer with play and stop calls or signals to
 * the effects. The counts of pending product changes and chimes outlast a change of state, and the
 * slots and guards decide by them. Actions and guards are named as strings when the machine is
 * built, so they must stay slots and keep their names.
 */
#pragma once
#include "qz7statemachine.h"

class KrtTimer;
class SoundEffect;

// Decides which sound plays and when: alarm requests of the trays and the
// other display, key clicks, NFC chimes. A pending product change wins over
// warning and discard; a chime interrupts any alarm and returns to it.
class SoundManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int prodChgReqCount READ get_prodChgReqCount WRITE set_prodChgReqCount NOTIFY prodChgReqCountChanged)
    Q_PROPERTY(int m_chimeReqCount READ get_chimeReqCount WRITE set_chimeReqCount NOTIFY chimeReqCountChanged)
public:
    // processAlarmReq takes these as a plain int, so a changed value changes what a caller's
    // number means.
    enum AlarmId { AlarmWarning = 1, AlarmDiscard = 2, AlarmProductChange = 3 };
    static constexpr int UnMuteDelayMs = 3000;
    // A warning holds its state this long, then the machine returns to idle whether or not the
    // sound has ended.
    static constexpr int WarningKickoutMs = 1100;
    // Upper limit of a discard alarm; an off request ends it sooner.
    static constexpr int DiscardKickoutMs = 11000;
    // A replay interval, not a limit: a product change lasts until its count is back to 0. The
    // ambient alarm ticks at the same pace.
    static constexpr int ProdChangeKickoutMs = 2900;
    // Time from the start of one chime to the next; requests arriving meanwhile wait in the count.
    static constexpr int NfcChimeKickoutMs = 1300;

    explicit SoundManager(QObject *parent = nullptr);
    ~SoundManager() override;

    // The five files, in the order they are copied (board-specific).
    static QStringList soundFiles();
    // Keys of the notices on the service error list.
    static QString copyNoticeKey() { return QStringLiteral("sound:copy"); }
    // Raising and clearing a notice must meet on one key, such as "sound:warning3.wav".
    static QString alarmNoticeKey(const QString &file) { return QStringLiteral("sound:") + file; }

public slots:
    int get_prodChgReqCount() const { return m_prodChgReqCount; }
    void set_prodChgReqCount(int value);
    int get_chimeReqCount() const { return m_chimeReqCount; }
    void set_chimeReqCount(int value);

    void processAlarmReq(int alarmId, bool play);
    // This and playDiscardAlarm bypass the machine: no state, no kickout timer, no check for a
    // pending product change.
    void playWarningAlarm() { emit warningAlarmPlay(); }
    void playDiscardAlarm() { emit discardAlarmPlay(); }
    void playProductChangeAlarm();
    void playKeystroke() { emit keystrokeSoundPlay(); }
    void muteAllAlarms() { setAllMuted(true); }
    void unMuteAllAlarms() { setAllMuted(false); }
    void delayedUnMute();
    void setAllAlarmsVolume(int vol);
    void copySoundFilesFromRscToFs();

    void playNfcChime();
    void incProdChgReqCount() { set_prodChgReqCount(m_prodChgReqCount + 1); }
    void decProdChgReqCount();
    void incChimeReqCount() { set_chimeReqCount(m_chimeReqCount + 1); }
    void decChimeReqCount();
    void incDiscardReqCount() { ++m_discardReqCount; }
    void decDiscardReqCount();
    // This guard and the next must stay exact opposites. The chime timer fires once, so a timeout
    // that matched neither would leave the machine in nfcChiming.
    bool moreNfcChimesToPlay() { return m_chimeReqCount > 0; }
    bool noMoreNfcChimesToPlay() { return !moreNfcChimesToPlay(); }

    void soundStates_onEntry() {}
    void soundStates_onExit() {}
    // Moves on to idle at once; no request has a transition out of initial except the chime's.
    void initial_onEntry() { emit initialized(); }
    void initial_onExit() {}
    void idle_onEntry();
    void idle_onExit() {}
    void warning_onEntry();
    void warning_onExit();
    void discard_onEntry();
    void discard_onExit();
    void productChange_onEntry();
    void productChange_onExit();
    void nfcChiming_onEntry() { playNfcChime(); }
    void nfcChiming_onExit();

    // These flags follow queued signals, so they can lag behind the effects until the event loop
    // has run.
    void warningAlarmPlayingUpdate(bool value) { m_warningAlarmPlaying = value; }
    void discardAlarmPlayingUpdate(bool value) { m_discardAlarmPlaying = value; }
    void prodChangeAlarmPlayingUpdate(bool value) { m_prodChangeAlarmPlaying = value; }
    void keystrokeSoundPlayingUpdate(bool value) { m_keystrokeSoundPlaying = value; }
    bool warningAlarmNotPlaying() { return !m_warningAlarmPlaying; }
    bool discardAlarmNotPlaying() { return !m_discardAlarmPlaying; }
    bool productChangeAlarmNotPlaying() { return !m_prodChangeAlarmPlaying; }

signals:
    void prodChgReqCountChanged(int value);
    void chimeReqCountChanged(int value);

    void warningAlarmReq();
    void warningAlarmReqOff();
    void discardAlarmReq();
    void discardAlarmReqOff();
    void productChangeAlarmReq();
    void productChangeAlarmReqOff();
    void nfcChimeSig();

    void initialized();
    // Means "already counted": it leads to productChange without raising the count, unlike
    // productChangeAlarmReq.
    void soundProductChange();
    void soundDiscardAlarm();
    void prodChgReqCountZeroOrLess();
    void discardAlrmCountZeroOrLess();

    void warningAlarmPlay();
    void warningAlarmStop();
    void warningAlarmSetMuted(bool muted);
    void warningAlarmSetVolume(double volume);
    void discardAlarmPlay();
    void discardAlarmStop();
    void discardAlarmSetMuted(bool muted);
    void discardAlarmSetVolume(double volume);
    void prodChangeAlarmPlay();
    // Also stops the ambient alarm's timer, so it ends the replays as well as the sound.
    void prodChangeAlarmStop();
    void prodChangeAlarmSetMuted(bool muted);
    void prodChangeAlarmSetVolume(double volume);
    void keystrokeSoundPlay();
    void keystrokeSoundStop();
    void keystrokeSoundSetMuted(bool muted);
    void keystrokeSoundSetVolume(double volume);
    void nfcChimePlay();
    void nfcChimeSetMuted(bool muted);
    void nfcChimeSetVolume(double volume);

    // For the crew, on the service error list: an alarm that cannot sound
    // (shown once, cleared when it sounds again), the files not copied.
    void serviceNotice(QString key, QString text);
    void serviceNoticeCleared(QString key);

private:
    void publishCopyNotice();
    void alarmFailed(const QString &source);
    void alarmSounded(const QString &source);
    QString alarmFileOf(const QString &source) const;
    void setAllMuted(bool muted);
    SoundEffect *newEffect(const char *name, const QString &file, int loopCount, double volume);
    void buildMachine();
    void ambientAlarmTick();

    int m_prodChgReqCount = 0;
    // Chimes asked for but not yet started; the one now sounding is already taken off.
    int m_chimeReqCount = 0;
    int m_discardReqCount = 0;
    // The effects are children of this object, which deletes them; they must exist before
    // buildMachine takes their pointers.
    SoundEffect *m_warningAlarm = nullptr;
    SoundEffect *m_discardAlarm = nullptr;
    SoundEffect *m_prodChangeAlarm = nullptr;
    SoundEffect *m_keystrokeSound = nullptr;
    SoundEffect *m_nfcChime = nullptr;
    // This timer and the next three run with their state: started on entry, stopped on exit.
    KrtTimer *m_warningKickoutTimer;
    KrtTimer *m_discardKickoutTimer;
    KrtTimer *m_pchgKickoutTimer;
    KrtTimer *m_nfcChimeKickoutTimer;
    KrtTimer *m_unMuteTimer;
    // The over-temperature alarm replays until the user closes its message.
    KrtTimer *m_ambientAlarmTimer;
    bool m_warningAlarmPlaying = false;
    bool m_discardAlarmPlaying = false;
    bool m_prodChangeAlarmPlaying = false;
    bool m_keystrokeSoundPlaying = false;
    QStringList m_notCopied;   // played from the program's resources
    QStringList m_silentAlarms; // alarm files shown as not sounding
};
