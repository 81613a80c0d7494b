#pragma once
#include "qz7statemachine.h"

class KrtTimer;

// Decides which sound plays and when: alarm requests of the trays and the
// other display, key clicks, NFC chimes. The sound effects listen to the
// play/stop/mute/volume signals below.
class SoundManager : public Qz7StateMachine
{
    Q_OBJECT
    Q_PROPERTY(int prodChgReqCount READ get_prodChgReqCount WRITE set_prodChgReqCount NOTIFY prodChgReqCountChanged)
    Q_PROPERTY(int m_chimeReqCount READ get_chimeReqCount WRITE set_chimeReqCount NOTIFY chimeReqCountChanged)
public:
    enum AlarmId { AlarmWarning = 1, AlarmDiscard = 2, AlarmProductChange = 3 };
    static constexpr int UnMuteDelayMs = 3000;

    explicit SoundManager(QObject *parent = nullptr);
    ~SoundManager() override;

public slots:
    int get_prodChgReqCount() const { return m_prodChgReqCount; }
    void set_prodChgReqCount(int value);
    int get_chimeReqCount() const { return m_chimeReqCount; }
    void set_chimeReqCount(int value);

    void processAlarmReq(int alarmId, bool play);
    void playWarningAlarm() { emit warningAlarmPlay(); }
    void playDiscardAlarm() { emit discardAlarmPlay(); }
    void playProductChangeAlarm() { emit prodChangeAlarmPlay(); }
    void playKeystroke() { emit keystrokeSoundPlay(); }
    void muteAllAlarms() { setAllMuted(true); }
    void unMuteAllAlarms() { setAllMuted(false); }
    void delayedUnMute();
    void setAllAlarmsVolume(int vol);

    void idle_onEntry() {}
    void idle_onExit() {}

signals:
    void prodChgReqCountChanged(int value);
    void chimeReqCountChanged(int value);

    void warningAlarmReq();
    void warningAlarmReqOff();
    void discardAlarmReq();
    void discardAlarmReqOff();
    void productChangeAlarmReq();
    void productChangeAlarmReqOff();

    void warningAlarmPlay();
    void warningAlarmStop();
    void warningAlarmSetMuted(bool muted);
    void warningAlarmSetVolume(double volume);
    void discardAlarmPlay();
    void discardAlarmStop();
    void discardAlarmSetMuted(bool muted);
    void discardAlarmSetVolume(double volume);
    void prodChangeAlarmPlay();
    void prodChangeAlarmStop();
    void prodChangeAlarmSetMuted(bool muted);
    void prodChangeAlarmSetVolume(double volume);
    void keystrokeSoundPlay();
    void keystrokeSoundStop();
    void keystrokeSoundSetMuted(bool muted);
    void keystrokeSoundSetVolume(double volume);
    void nfcChimePlay();
    void nfcChimeSetVolume(double volume);

private:
    void setAllMuted(bool muted);

    int m_prodChgReqCount = 0;
    int m_chimeReqCount = 0;
    KrtTimer *m_unMuteTimer;
};
