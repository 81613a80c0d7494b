#include "soundmanager.h"

#include "krtclock.h"

SoundManager::SoundManager(QObject *parent) : Qz7StateMachine(parent), m_unMuteTimer(new KrtTimer(this))
{
    m_unMuteTimer->setSingleShot(true);
    connect(m_unMuteTimer, &KrtTimer::timeout, this, &SoundManager::unMuteAllAlarms);
    // The alarm states (warning, discard, product change, chime) come with
    // the sound players; until then the machine idles.
    QState *idle = newState("idle");
    setInitialState(idle);
}

SoundManager::~SoundManager() = default;

void SoundManager::set_prodChgReqCount(int value)
{
    if (value == m_prodChgReqCount)
        return;
    m_prodChgReqCount = value;
    emit prodChgReqCountChanged(value);
}

void SoundManager::set_chimeReqCount(int value)
{
    if (value == m_chimeReqCount)
        return;
    m_chimeReqCount = value;
    emit chimeReqCountChanged(value);
}

void SoundManager::processAlarmReq(int alarmId, bool play)
{
    switch (alarmId) {
    case AlarmWarning:
        play ? emit warningAlarmReq() : emit warningAlarmReqOff();
        break;
    case AlarmDiscard:
        play ? emit discardAlarmReq() : emit discardAlarmReqOff();
        break;
    case AlarmProductChange:
        play ? emit productChangeAlarmReq() : emit productChangeAlarmReqOff();
        break;
    default:
        break;
    }
}

void SoundManager::delayedUnMute()
{
    m_unMuteTimer->start(UnMuteDelayMs);
}

void SoundManager::setAllAlarmsVolume(int vol)
{
    const double v = vol / 100.0;
    emit warningAlarmSetVolume(v);
    emit discardAlarmSetVolume(v);
    emit prodChangeAlarmSetVolume(v);
    emit nfcChimeSetVolume(v);
    emit keystrokeSoundSetVolume(v);
}

// The NFC chime is never muted: a tag read must stay audible.
void SoundManager::setAllMuted(bool muted)
{
    emit warningAlarmSetMuted(muted);
    emit discardAlarmSetMuted(muted);
    emit prodChangeAlarmSetMuted(muted);
    emit keystrokeSoundSetMuted(muted);
}
