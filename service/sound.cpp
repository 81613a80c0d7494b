#include "sound.h"

#include "krtclock.h"
#include "krttools.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace {
const QString Aplay = QStringLiteral("/usr/bin/aplay");
const QString GstLaunch = QStringLiteral("/usr/bin/gst-launch-0.10");
const QString Amixer = QStringLiteral("/usr/bin/amixer");

class SoundProcess : public SoundTool
{
public:
    explicit SoundProcess(QObject *parent) : SoundTool(parent), m_proc(this)
    {
        // The tools' output is not read; a full pipe must not stall them.
        m_proc.setStandardOutputFile(QProcess::nullDevice());
        m_proc.setStandardErrorFile(QProcess::nullDevice());
        connect(&m_proc, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this, &SoundTool::ended);
        connect(&m_proc, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart)
                emit failedToStart(m_proc.errorString());
        });
    }
    void start(const QString &program, const QStringList &args, const QByteArray &input) override
    {
        m_proc.start(KrtTools::program(program), args);
        if (!input.isEmpty()) {
            // Buffered by the process object: the tool reads it as it plays.
            m_proc.write(input);
            m_proc.closeWriteChannel();
        }
    }
    ~SoundProcess() override
    {
        m_proc.disconnect(this);
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.kill();
            m_proc.waitForFinished(1000); // a killed tool goes at once; no zombie left behind
        }
    }
    void kill() override { m_proc.kill(); }
    bool isRunning() const override { return m_proc.state() != QProcess::NotRunning; }

private:
    QProcess m_proc;
};

SoundProcessRunner &boardRunner()
{
    static SoundProcessRunner r;
    return r;
}

// The program's end: the running tool goes while the application still exists.
void releasePlayer() { SoundEffect::soundPlayer.release(); }
} // namespace

SoundRunner::~SoundRunner() = default;

SoundTool *SoundProcessRunner::create(QObject *parent) { return new SoundProcess(parent); }

bool SoundProcessRunner::startDetached(const QString &program, const QStringList &args)
{
    return KrtProcess::startDetached(program, args);
}

Sound::Sound(QObject *parent) : QObject(parent) {}

Sound::~Sound() { release(); }

void Sound::release()
{
    cancelBackoff();
    m_process = nullptr;
    qDeleteAll(findChildren<SoundTool *>(QString(), Qt::FindDirectChildrenOnly));
}

void Sound::setRunner(SoundRunner *runner)
{
    cancelBackoff();
    dropProcess(true);
    m_runner = runner;
    m_quickEnds = 0;
    m_reported.clear();
}

SoundRunner *Sound::runner()
{
    if (!m_runner) {
        static bool hooked = false;
        if (!hooked && QCoreApplication::instance()) {
            hooked = true;
            qAddPostRoutine(releasePlayer);
        }
        return &boardRunner();
    }
    return m_runner;
}

void Sound::play(const QString &filename, int repeatCount)
{
    m_repeatCount = repeatCount;
    const bool differs = filename != m_filename;
    m_filename = filename;
    m_input.clear();
    if (filename.startsWith(QLatin1String(":/"))) {
        // A file of the program's resources: the tool cannot open it, so it
        // reads it from its standard input.
        m_program = Aplay;
        m_args = QStringList{QStringLiteral("-q"), QStringLiteral("-")};
    } else if (filename.endsWith(QLatin1String(".wav")) || filename.endsWith(QLatin1String(".WAV"))) {
        m_program = Aplay;
        m_args = QStringList{QStringLiteral("-q"), filename};
    } else {
        m_program = GstLaunch;
        m_args = QStringList{QStringLiteral("playbin"), QStringLiteral("uri=file://") + filename};
    }
    if (differs)
        m_quickEnds = 0;
    if (!isPlaying()) {
        startCommand();
    } else if (differs) {
        cancelBackoff();
        dropProcess(true);
        startCommand();
    }
    // Otherwise the same file still plays, now with the new repeat count.
}

void Sound::play()
{
    cancelBackoff();
    dropProcess(true);
    startCommand();
}

bool Sound::isPlaying() const { return (m_process && m_process->isRunning()) || m_backoff; }

void Sound::stop(bool clip)
{
    m_repeatCount = 0;
    if (m_backoff) {
        // Between two repetitions: nothing plays, and nothing will.
        cancelBackoff();
        emit finished();
        return;
    }
    if (clip && m_process) {
        // The file ends now; the killed tool's own end no longer counts.
        dropProcess(true);
        emit finished();
    }
}

void Sound::setVolume(float volume)
{
    m_volume = double(volume) * 100.0;
    if (runner()->startDetached(Amixer, mixerArguments(m_volume)))
        reported(Amixer);
    else
        reportOnce(Amixer, QStringLiteral("sound: cannot start %1; the loudness stays as it was").arg(Amixer));
}

void Sound::startCommand()
{
    if (m_filename.isEmpty())
        return;
    if (!QFileInfo::exists(m_filename)) {
        reportOnce(m_filename, QStringLiteral("sound: file %1 is missing; it cannot sound").arg(m_filename));
        emit fileFailed(m_filename);
        endOfFile();
        return;
    }
    reported(m_filename);
    if (m_filename.startsWith(QLatin1String(":/")) && m_input.isEmpty()) {
        QFile rsc(m_filename);
        if (rsc.open(QIODevice::ReadOnly))
            m_input = rsc.readAll();
    }
    SoundTool *tool = runner()->create(this);
    m_process = tool;
    m_startedAt = KrtClock::instance()->monotonicMs();
    connect(tool, &SoundTool::ended, this, &Sound::ppfinished);
    connect(tool, &SoundTool::failedToStart, this, [this, tool](const QString &reason) {
        if (tool != m_process)
            return;
        reportOnce(m_program, QStringLiteral("sound: cannot start %1 (%2); no sound plays").arg(m_program, reason));
        dropProcess(false);
        emit fileFailed(m_filename);
        endOfFile();
    });
    tool->start(m_program, m_args, m_input);
}

// The repeat rule: each end of the tool either starts the next repetition or
// ends the file.
void Sound::ppfinished(int exitCode, QProcess::ExitStatus status)
{
    if (sender() != m_process)
        return;
    reported(m_program);
    dropProcess(false);
    // Ended by itself (a tool cut off by the player never gets here).
    if (status == QProcess::NormalExit && exitCode == 0)
        emit fileSounded(m_filename);
    else
        emit fileFailed(m_filename);
    const bool quick = KrtClock::instance()->monotonicMs() - m_startedAt < QuickEndMs;
    if (m_repeatCount == -1) {
        if (!quick) {
            m_quickEnds = 0;
            reported(QStringLiteral("quick:") + m_filename);
            play();
            return;
        }
        // A tool that ends at once (no device, unreadable file) must not be
        // respawned in a tight loop.
        if (++m_quickEnds >= MaxQuickEnds) {
            reportOnce(QStringLiteral("quick:") + m_filename,
                       QStringLiteral("sound: %1 ended at once %2 times in a row; its endless repeat is given up")
                           .arg(m_filename)
                           .arg(m_quickEnds));
            endOfFile();
            return;
        }
        m_backoff = new KrtTimer(this);
        m_backoff->setSingleShot(true);
        connect(m_backoff, &KrtTimer::timeout, this, [this]() { play(); });
        m_backoff->start(FirstBackoffMs << (m_quickEnds - 1));
        return;
    }
    if (--m_repeatCount > 0) {
        play();
        return;
    }
    endOfFile();
}

void Sound::endOfFile()
{
    m_repeatCount = 0;
    emit finished();
}

void Sound::dropProcess(bool kill)
{
    if (!m_process)
        return;
    SoundTool *tool = m_process;
    m_process = nullptr;
    tool->disconnect(this);
    if (!tool->isRunning()) {
        tool->deleteLater();
        return;
    }
    // Gone once it has ended, so nothing waits for it.
    connect(tool, &SoundTool::ended, tool, &QObject::deleteLater);
    if (kill)
        tool->kill();
}

void Sound::cancelBackoff()
{
    if (!m_backoff)
        return;
    // It may be the timer whose timeout runs now.
    m_backoff->stop();
    m_backoff->deleteLater();
    m_backoff = nullptr;
}

void Sound::reportOnce(const QString &key, const QString &line)
{
    if (m_reported.contains(key))
        return;
    m_reported.insert(key);
    // A warning: a critical record would end the program, and a cabinet
    // without its sound (no card, no file) must go on holding.
    qWarning().noquote() << line;
}

Sound SoundEffect::soundPlayer;
SoundEffect *SoundEffect::curSoundEffect = nullptr;

SoundEffect::SoundEffect(QObject *parent) : QObject(parent)
{
    connect(&soundPlayer, &Sound::finished, this, [this]() { setReportedPlaying(false); });
}

SoundEffect::~SoundEffect()
{
    if (curSoundEffect == this)
        curSoundEffect = nullptr;
}

void SoundEffect::setMuted(bool muted)
{
    m_muted = muted;
    if (muted && isPlaying())
        soundPlayer.setVolume(0.0f);
}

void SoundEffect::play()
{
    if (m_yields && curSoundEffect && curSoundEffect != this && curSoundEffect->isPlaying())
        return; // an alarm sounding wins over a touch
    soundPlayer.setVolume(m_muted ? 0.0f : float(m_volume));
    SoundEffect *previous = curSoundEffect;
    soundPlayer.play(m_source, m_loopCount);
    curSoundEffect = this;
    if (previous && previous != this)
        previous->setReportedPlaying(false);
    setReportedPlaying(soundPlayer.isPlaying());
}

bool SoundEffect::isPlaying() const { return soundPlayer.isPlaying() && curSoundEffect == this; }

void SoundEffect::stop()
{
    if (isPlaying())
        soundPlayer.stop(true);
}

void SoundEffect::setReportedPlaying(bool playing)
{
    if (playing == m_reportedPlaying)
        return;
    m_reportedPlaying = playing;
    emit playingChanged(playing);
}
