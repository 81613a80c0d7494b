/*
 * Turns alarm, chime and key-click requests into plays of five sound effects. The constructor puts
 * the sound files in place, creates the effects, connects the signals and builds a state machine.
 * Request signals drive its transitions, and the entry and exit slots start and stop each alarm
 * with its timer. Product changes and chimes are counted, so an entry slot can tell what still has
 * to sound. A chime suspends the current alarm state, and a history state brings it back. Reports
 * of the shared player end up as service notices.
 */
#include "soundmanager.h"

#include "krtclock.h"
#include "krtpaths.h"
#include "krtsafefile.h"
#include "krttools.h"
#include "sound.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// Registers the compiled-in sound files. Resources linked from a static library are not registered
// by themselves, so this must run before the first ":/resources/" path is opened.
static void initSoundResources() { Q_INIT_RESOURCE(soundresources); }

SoundManager::SoundManager(QObject *parent)
    : Qz7StateMachine(parent), m_warningKickoutTimer(new KrtTimer(this)), m_discardKickoutTimer(new KrtTimer(this)),
      m_pchgKickoutTimer(new KrtTimer(this)), m_nfcChimeKickoutTimer(new KrtTimer(this)),
      m_unMuteTimer(new KrtTimer(this)), m_ambientAlarmTimer(new KrtTimer(this))
{
    // Must come before the effects: newEffect reads m_notCopied, which this call fills, to pick
    // each file's path.
    copySoundFilesFromRscToFs();

    // The positions are a contract with soundFiles: 0 warning, 1 product change, 2 discard, 3 key
    // click, 4 chime. Another order gives an alarm the wrong sound.
    const QStringList files = soundFiles();
    m_warningAlarm = newEffect("warning", files[0], 0, 1.0);
    m_discardAlarm = newEffect("discard", files[2], 3, 1.0);
    m_prodChangeAlarm = newEffect("prodChange", files[1], -1, 1.0);
    m_keystrokeSound = newEffect("keystroke", files[3], 0, 0.7);
    m_keystrokeSound->setYields(true);
    m_nfcChime = newEffect("chime", files[4], 0, 1.0);

    // Queued: an effect acts once the machine's current step is over.
    const auto Q = Qt::QueuedConnection;
    connect(this, &SoundManager::warningAlarmPlay, m_warningAlarm, &SoundEffect::play, Q);
    connect(this, &SoundManager::warningAlarmStop, m_warningAlarm, &SoundEffect::stop, Q);
    connect(this, &SoundManager::warningAlarmSetMuted, m_warningAlarm, &SoundEffect::setMuted, Q);
    connect(m_warningAlarm, &SoundEffect::playingChanged, this, &SoundManager::warningAlarmPlayingUpdate, Q);
    connect(this, &SoundManager::warningAlarmSetVolume, m_warningAlarm, &SoundEffect::setVolume, Q);
    connect(this, &SoundManager::discardAlarmPlay, m_discardAlarm, &SoundEffect::play, Q);
    connect(this, &SoundManager::discardAlarmStop, m_discardAlarm, &SoundEffect::stop, Q);
    connect(this, &SoundManager::discardAlarmSetMuted, m_discardAlarm, &SoundEffect::setMuted, Q);
    connect(m_discardAlarm, &SoundEffect::playingChanged, this, &SoundManager::discardAlarmPlayingUpdate, Q);
    connect(this, &SoundManager::discardAlarmSetVolume, m_discardAlarm, &SoundEffect::setVolume, Q);
    connect(this, &SoundManager::prodChangeAlarmPlay, m_prodChangeAlarm, &SoundEffect::play, Q);
    connect(this, &SoundManager::prodChangeAlarmStop, m_prodChangeAlarm, &SoundEffect::stop, Q);
    connect(this, &SoundManager::prodChangeAlarmSetMuted, m_prodChangeAlarm, &SoundEffect::setMuted, Q);
    connect(m_prodChangeAlarm, &SoundEffect::playingChanged, this, &SoundManager::prodChangeAlarmPlayingUpdate, Q);
    connect(this, &SoundManager::prodChangeAlarmSetVolume, m_prodChangeAlarm, &SoundEffect::setVolume, Q);
    connect(this, &SoundManager::keystrokeSoundPlay, m_keystrokeSound, &SoundEffect::play, Q);
    connect(this, &SoundManager::keystrokeSoundStop, m_keystrokeSound, &SoundEffect::stop, Q);
    connect(this, &SoundManager::keystrokeSoundSetMuted, m_keystrokeSound, &SoundEffect::setMuted, Q);
    connect(m_keystrokeSound, &SoundEffect::playingChanged, this, &SoundManager::keystrokeSoundPlayingUpdate, Q);
    connect(this, &SoundManager::keystrokeSoundSetVolume, m_keystrokeSound, &SoundEffect::setVolume, Q);
    connect(this, &SoundManager::nfcChimePlay, m_nfcChime, &SoundEffect::play, Q);
    connect(this, &SoundManager::nfcChimeSetVolume, m_nfcChime, &SoundEffect::setVolume, Q);

    const auto setUp = [](KrtTimer *t, int ms, bool singleShot) {
        t->setInterval(ms);
        t->setSingleShot(singleShot);
    };
    // A single-shot timer ends its state with one timeout. The product change timer repeats,
    // because each timeout replays the alarm while the state lasts.
    setUp(m_warningKickoutTimer, WarningKickoutMs, true);
    setUp(m_discardKickoutTimer, DiscardKickoutMs, false);
    setUp(m_pchgKickoutTimer, ProdChangeKickoutMs, false);
    setUp(m_nfcChimeKickoutTimer, NfcChimeKickoutMs, true);
    setUp(m_ambientAlarmTimer, ProdChangeKickoutMs, false);

    buildMachine();
    m_unMuteTimer->setSingleShot(true);
    connect(m_unMuteTimer, &KrtTimer::timeout, this, &SoundManager::unMuteAllAlarms);
    connect(m_ambientAlarmTimer, &KrtTimer::timeout, this, &SoundManager::ambientAlarmTick);
    // Closing the over-temperature message is the alarm's acknowledgement.
    connect(this, &SoundManager::prodChangeAlarmStop, m_ambientAlarmTimer, &KrtTimer::stop);

    // The player is shared by all effects, so key clicks and chimes report here as well;
    // alarmFileOf sorts them out.
    connect(&SoundEffect::soundPlayer, &Sound::fileFailed, this, &SoundManager::alarmFailed);
    connect(&SoundEffect::soundPlayer, &Sound::fileSounded, this, &SoundManager::alarmSounded);
    // Once the loop runs: the error list is wired after this object is built.
    if (!m_notCopied.isEmpty())
        QMetaObject::invokeMethod(this, &SoundManager::publishCopyNotice, Qt::QueuedConnection);
}

void SoundManager::publishCopyNotice()
{
    emit serviceNotice(copyNoticeKey(),
                       tr("Sound files not copied to %1 (%2); the alarms play from the program.")
                           .arg(QStringLiteral("/root/resources"), m_notCopied.join(QStringLiteral(", "))));
}

// Returns the bare name, so a file gets the same notice key whether it plays from the file system
// or the resources. Empty means that the source is none of the three alarms.
QString SoundManager::alarmFileOf(const QString &source) const
{
    for (const SoundEffect *e : {m_warningAlarm, m_discardAlarm, m_prodChangeAlarm})
        if (e && e->source() == source)
            return QFileInfo(source).fileName();
    return {};
}

// m_silentAlarms keeps replays from repeating the notice: of three failed plays in a row, the
// first alone is reported. After alarmSounded has removed the entry, a new failure is reported
// again.
void SoundManager::alarmFailed(const QString &source)
{
    const QString file = alarmFileOf(source);
    if (file.isEmpty() || m_silentAlarms.contains(file))
        return;
    m_silentAlarms << file;
    qWarning().noquote() << "sound: alarm" << file << "cannot sound; shown on the error list";
    emit serviceNotice(alarmNoticeKey(file), tr("Alarm sound %1 cannot play.").arg(file));
}

// removeOne is test and update in one: it returns false for a file not listed, so ordinary plays
// send no signal.
void SoundManager::alarmSounded(const QString &source)
{
    const QString file = alarmFileOf(source);
    if (file.isEmpty() || !m_silentAlarms.removeOne(file))
        return;
    qInfo().noquote() << "sound: alarm" << file << "sounds again";
    emit serviceNoticeCleared(alarmNoticeKey(file));
}

SoundManager::~SoundManager() = default;

SoundEffect *SoundManager::newEffect(const char *name, const QString &file, int loopCount, double volume)
{
    // The source is chosen once, here; a later copySoundFilesFromRscToFs does not change it for an
    // existing effect.
    auto *e = new SoundEffect(this);
    e->setObjectName(QString::fromLatin1(name));
    // Where the copy is missing the effect plays the program's own file.
    e->setSource(m_notCopied.contains(file) ? QStringLiteral(":/resources/") + file
                                            : KrtPaths::path(QStringLiteral("/root/resources/") + file));
    e->setLoopCount(loopCount);
    e->setVolume(volume);
    return e;
}

// Two top-level states take turns: soundStates holds the alarms, nfcChiming the chimes. The state
// names match the _onEntry and _onExit slots of the class, so rename both together. A warning or
// discard request during a product change or a chime has no transition and is dropped; product
// change requests are counted there.
void SoundManager::buildMachine()
{
    QState *soundStates = newState("soundStates", nullptr, Quoted);
    QState *initial = newState("initial", soundStates, Quoted);
    QState *idle = newState("idle", soundStates, Quoted);
    QState *warning = newState("warning", soundStates, Quoted);
    QState *discard = newState("discard", soundStates, Quoted);
    QState *productChange = newState("productChange", soundStates);
    QState *nfcChiming = newState("nfcChiming");
    QHistoryState *history = newHistoryState(soundStates, initial);
    soundStates->setInitialState(initial);
    setInitialState(soundStates);

    const char *me = "this";
    const auto action = [this](QAbstractTransition *t, const char *slot) { addSlotAction(t, "this", this, slot); };
    QSignalTransition *t;

    // Set on the parent, so a chime request works in each of its states and leaves through that
    // state's exit slot. The count must go up before nfcChiming_onEntry runs, which plays nothing
    // at 0.
    t = newTransition(soundStates, nfcChiming, "t_nfcChime", me, this, SIGNAL(nfcChimeSig()));
    action(t, SLOT(incChimeReqCount()));
    // The two guards are opposites, so a timeout either goes back or plays on. Example: a second
    // request 400 ms into a chime raises the count from 0 to 1; at 1300 ms the chime plays again
    // and the count is 0; about 1300 ms later the history state takes over.
    newTransition(nfcChiming, history, "t_nfcChimeKickout", "&nfcChimeKickoutTimer", m_nfcChimeKickoutTimer,
                  SIGNAL(timeout()), "noMoreNfcChimesToPlay");
    // Without a target the state is not left and its entry slot does not run again, so the action
    // plays the next chime.
    t = newTransition(nfcChiming, nullptr, "t_nfcChimeNoKickout", "&nfcChimeKickoutTimer", m_nfcChimeKickoutTimer,
                      SIGNAL(timeout()), "moreNfcChimesToPlay");
    action(t, SLOT(playNfcChime()));
    t = newTransition(nfcChiming, nullptr, "t_ChimeMinusPChange", me, this, SIGNAL(productChangeAlarmReqOff()));
    action(t, SLOT(decProdChgReqCount()));
    t = newTransition(nfcChiming, nullptr, "t_ChimePlusPChange", me, this, SIGNAL(productChangeAlarmReq()));
    action(t, SLOT(incProdChgReqCount()));
    t = newTransition(nfcChiming, nullptr, "t_AddChimeReq", me, this, SIGNAL(nfcChimeSig()));
    action(t, SLOT(incChimeReqCount()));

    newTransition(initial, idle, "t_initialized", me, this, SIGNAL(initialized()));
    newTransition(idle, warning, "t_towarning", me, this, SIGNAL(warningAlarmReq()));
    t = newTransition(idle, discard, "t_toDiscard", me, this, SIGNAL(discardAlarmReq()));
    action(t, SLOT(incDiscardReqCount()));
    newTransition(idle, discard, "t_toDiscardFromIdle", me, this, SIGNAL(soundDiscardAlarm()));
    t = newTransition(idle, productChange, "t_toProductChange", me, this, SIGNAL(productChangeAlarmReq()));
    action(t, SLOT(incProdChgReqCount()));
    // The entry slots send soundProductChange for requests already counted. An action here would
    // count them twice, and the off requests could not bring the count back to 0.
    newTransition(idle, productChange, "t_toProductChangeFromIdle", me, this, SIGNAL(soundProductChange()));

    // Discard overrides a warning, but nothing leads the other way: a warning request during a
    // discard alarm is dropped.
    newTransition(warning, discard, "t_warnToDiscard", me, this, SIGNAL(discardAlarmReq()));
    newTransition(warning, idle, "t_warnKickout", "&warningKickoutTimer", m_warningKickoutTimer, SIGNAL(timeout()));
    t = newTransition(warning, productChange, "t_warnToProdChange", me, this, SIGNAL(productChangeAlarmReq()));
    action(t, SLOT(incProdChgReqCount()));
    newTransition(warning, productChange, "t_toProductChangeFromWarn", me, this, SIGNAL(soundProductChange()));

    newTransition(discard, idle, "t_discardAcked", me, this, SIGNAL(discardAlarmReqOff()));
    newTransition(discard, idle, "t_discardKickout", "&discardKickoutTimer", m_discardKickoutTimer, SIGNAL(timeout()));
    t = newTransition(discard, productChange, "t_discardToProdChange", me, this, SIGNAL(productChangeAlarmReq()));
    action(t, SLOT(incProdChgReqCount()));
    newTransition(discard, productChange, "t_toProductChangeFromDiscard", me, this, SIGNAL(soundProductChange()));

    // Further requests change just the count. With two pending, the first off takes it from 2 to 1
    // and the alarm goes on; the second takes it to 0, and the machine returns to idle.
    t = newTransition(productChange, nullptr, "t_productChangeAnotherReq", me, this, SIGNAL(productChangeAlarmReq()));
    action(t, SLOT(incProdChgReqCount()));
    t = newTransition(productChange, nullptr, "t_productChangeLess", me, this, SIGNAL(productChangeAlarmReqOff()));
    action(t, SLOT(decProdChgReqCount()));
    newTransition(productChange, idle, "t_prodChgReqZoL", me, this, SIGNAL(prodChgReqCountZeroOrLess()));
    t = newTransition(productChange, nullptr, "t_prodChgTimerTo", "&pchgKickoutTimer", m_pchgKickoutTimer,
                      SIGNAL(timeout()));
    addSlotAction(t, "prodChangeAlarm", m_prodChangeAlarm, SLOT(play()));
}

// A count below 1 stops the alarm by a direct call. The prodChangeAlarmStop signal would also stop
// the ambient alarm's timer. Leaving the state is not done here but through the signal that
// decProdChgReqCount sends.
void SoundManager::set_prodChgReqCount(int value)
{
    if (value == m_prodChgReqCount)
        return;
    m_prodChgReqCount = value;
    emit prodChgReqCountChanged(value);
    if (m_prodChgReqCount < 1) {
        // The count never stays below 0.
        if (m_prodChgReqCount < 0) {
            // An off request at count 0 passes through here: listeners get -1 and then 0.
            m_prodChgReqCount = 0;
            emit prodChgReqCountChanged(0);
        }
        m_prodChangeAlarm->stop();
    }
}

void SoundManager::set_chimeReqCount(int value)
{
    if (value == m_chimeReqCount)
        return;
    m_chimeReqCount = value;
    emit chimeReqCountChanged(value);
}

// During a chime no transition takes the signal; productChange_onEntry sends it again after the
// return if the count is still 0.
void SoundManager::decProdChgReqCount()
{
    set_prodChgReqCount(m_prodChgReqCount - 1);
    if (m_prodChgReqCount < 1)
        emit prodChgReqCountZeroOrLess();
}

// A negative count would swallow the next request: raised from -1 to 0, it would play no chime.
void SoundManager::decChimeReqCount()
{
    if (m_chimeReqCount > 0)
        set_chimeReqCount(m_chimeReqCount - 1);
}

void SoundManager::decDiscardReqCount()
{
    if (m_discardReqCount > 0)
        --m_discardReqCount;
    if (m_discardReqCount <= 0)
        emit discardAlrmCountZeroOrLess();
}

// Translates the number into a request signal; the machine decides what comes of it. Product
// changes are counted, so each on needs its own off. Unknown ids are ignored.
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

// The over-temperature alarm: outside the machine and its counter. It comes
// back after another sound (a key click, a chime) has cut it off, until the
// user closes its message.
void SoundManager::playProductChangeAlarm()
{
    // The machine's count is not touched. The end of a counted product change therefore silences
    // this alarm just until the next tick, while prodChangeAlarmStop ends it.
    emit prodChangeAlarmPlay();
    m_ambientAlarmTimer->start();
}

void SoundManager::ambientAlarmTick()
{
    // Another alarm or chime that sounds now keeps its turn.
    if (!SoundEffect::soundPlayer.isPlaying() || m_prodChangeAlarm->isPlaying())
        emit prodChangeAlarmPlay();
}

// Serves as entry work for the first chime and as timeout action for each further one. One call
// uses up one request; at 0 it returns before the timer starts.
void SoundManager::playNfcChime()
{
    if (m_chimeReqCount <= 0)
        return;
    m_nfcChimeKickoutTimer->start();
    decChimeReqCount();
    emit nfcChimePlay();
}

// Picks up a product change counted while a chime interrupted idle: the count went from 0 to 1 in
// nfcChiming, the history state returned here, and the signal leads on to productChange.
void SoundManager::idle_onEntry()
{
    if (m_prodChgReqCount > 0)
        emit soundProductChange();
}

// Also runs on the return from a chime, so an interrupted warning starts over with its full 1100
// ms, unless a product change was counted meanwhile.
void SoundManager::warning_onEntry()
{
    if (m_prodChgReqCount > 0) {
        emit soundProductChange();
        return;
    }
    emit warningAlarmPlay();
    m_warningKickoutTimer->start();
}

// The stop is queued, like the chime's play, and is sent first. When a chime interrupts, the
// warning is therefore stopped before the chime starts.
void SoundManager::warning_onExit()
{
    emit warningAlarmStop();
    m_warningKickoutTimer->stop();
}

void SoundManager::discard_onEntry()
{
    if (m_prodChgReqCount > 0) {
        emit soundProductChange();
        return;
    }
    emit discardAlarmPlay();
    m_discardKickoutTimer->start();
}

void SoundManager::discard_onExit()
{
    emit discardAlarmStop();
    m_discardKickoutTimer->stop();
}

// The count is 0 here when off requests during a chime took back all that was pending. Then
// nothing plays, and the signal leads to idle.
void SoundManager::productChange_onEntry()
{
    if (m_prodChgReqCount > 0) {
        m_pchgKickoutTimer->start();
        m_prodChangeAlarm->play();
        return;
    }
    m_prodChgReqCount = 0;
    emit prodChgReqCountZeroOrLess();
}

// The count is left alone, so after a chime productChange_onEntry finds it above 0 and starts the
// alarm again.
void SoundManager::productChange_onExit()
{
    m_pchgKickoutTimer->stop();
    m_prodChangeAlarm->stop();
}

void SoundManager::nfcChiming_onExit() { m_nfcChimeKickoutTimer->stop(); }

void SoundManager::delayedUnMute() { m_unMuteTimer->start(UnMuteDelayMs); }

void SoundManager::setAllAlarmsVolume(int vol)
{
    // Dividing by 100.0 keeps the fraction: 70 gives 0.7, not 0. The key click gets the same
    // level, which replaces its own starting volume.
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

// The files are played from the file system; a file already there is kept,
// whatever it holds. Each copy lands whole or not at all, so a power cut
// cannot leave a cut-off file that is then kept for good. A copy that cannot
// be made (a full or read-only flash) leaves the file to be played from the
// program's resources: the cabinet holds on, with its alarms.
void SoundManager::copySoundFilesFromRscToFs()
{
    initSoundResources();
    m_notCopied.clear();
    const QString dir = KrtPaths::path(QStringLiteral("/root/resources"));
    // mkdir makes one level, so the parent must exist. After a failure the loop still runs, and
    // each failed copy lands in m_notCopied.
    if (!QFileInfo::exists(dir) && !QDir().mkdir(dir))
        qWarning().noquote() << "sound: cannot create" << dir;
    bool copied = false;
    for (const QString &name : soundFiles()) {
        const QString target = dir + QLatin1Char('/') + name;
        if (QFileInfo(target).isFile())
            continue;
        QFile rsc(QStringLiteral(":/resources/") + name);
        QString error;
        if (!rsc.open(QIODevice::ReadOnly))
            error = rsc.errorString();
        else if (KrtSafeFile::writeAtomic(target, rsc.readAll(), &error))
            copied = true;
        if (!error.isEmpty()) {
            qWarning().noquote() << "sound: cannot copy" << name << "to" << target << ":" << error
                                 << "; it plays from the program's resources";
            m_notCopied << name;
        }
    }
    // Only a start that wrote something has anything to flush: no process
    // spawned at every start.
    if (copied)
        KrtProcess::startDetached(QStringLiteral("/bin/sync"), {});
}
