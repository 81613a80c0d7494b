#pragma once
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>

class KrtTimer;

// One run of a player tool (aplay, gst-launch). The board's is a QProcess;
// a test hands in one that plays on the test clock.
class SoundTool : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // `input`, when not empty, is written to the tool's standard input.
    virtual void start(const QString &program, const QStringList &args, const QByteArray &input) = 0;
    virtual void kill() = 0;             // ended() follows, later
    virtual bool isRunning() const = 0; // starting or running
signals:
    void ended(int exitCode, QProcess::ExitStatus status);
    void failedToStart(const QString &reason); // it never ran; no ended() follows
};

// How the player runs its tools.
class SoundRunner
{
public:
    virtual ~SoundRunner();
    virtual SoundTool *create(QObject *parent) = 0; // not started yet
    virtual bool startDetached(const QString &program, const QStringList &args) = 0;
};

// The board's tools, through the tool seam (KRT_TOOL_DIR).
class SoundProcessRunner : public SoundRunner
{
public:
    SoundTool *create(QObject *parent) override;
    bool startDetached(const QString &program, const QStringList &args) override;
};

// The one process-based player: every sound of the display goes through it,
// so one sound plays at a time.
class Sound : public QObject
{
    Q_OBJECT
public:
    // An endless repeat whose tool ends sooner than this counts as a quick end:
    // it is restarted after a growing pause and given up after MaxQuickEnds.
    static constexpr int QuickEndMs = 250;
    static constexpr int FirstBackoffMs = 500;
    static constexpr int MaxQuickEnds = 3;

    explicit Sound(QObject *parent = nullptr);
    ~Sound() override;

    void setRunner(SoundRunner *runner); // not owned; null: the board's processes
    void release();                      // the program's end: the running tool goes now
    // The mixer command's arguments for a loudness in percent (board-specific).
    static QStringList mixerArguments(double volumePercent);

public slots:
    void play(const QString &filename, int repeatCount);
    void play(const QString &filename) { play(filename, 0); }
    void play();
    bool isPlaying() const;
    void stop(bool clip);
    void setVolume(float volume);
    double getVolume() const { return m_volume / 100.0; }

signals:
    void finished();
    // A file did not sound (missing, no tool, or the tool failed on it) /
    // a play of it ran to its end.
    void fileFailed(const QString &filename);
    void fileSounded(const QString &filename);

private slots:
    void ppfinished(int exitCode, QProcess::ExitStatus status);

private:
    void startCommand();
    void dropProcess(bool kill);
    void cancelBackoff();
    void endOfFile();
    void reportOnce(const QString &key, const QString &line);
    void reported(const QString &key) { m_reported.remove(key); }
    SoundRunner *runner();

    QPointer<SoundTool> m_process;
    QString m_filename;
    QString m_program;
    QStringList m_args;
    QByteArray m_input; // a resource's bytes for the tool's standard input
    int m_repeatCount = 0;
    double m_volume = 100.0;
    qint64 m_startedAt = 0;
    int m_quickEnds = 0;
    QPointer<KrtTimer> m_backoff;
    SoundRunner *m_runner = nullptr;
    QSet<QString> m_reported;
};

// A small sound effect: a file, a loop count, a volume and a mute flag, played
// through the one shared player.
class SoundEffect : public QObject
{
    Q_OBJECT
public:
    explicit SoundEffect(QObject *parent = nullptr);
    ~SoundEffect() override;

    void setSource(const QString &source) { m_source = source; }
    QString source() const { return m_source; }
    void setLoopCount(int loopCount) { m_loopCount = loopCount; }
    int loopCount() const { return m_loopCount; }
    double volume() const { return m_volume; }
    bool isMuted() const { return m_muted; }
    // A yielding effect (the key click) never cuts another effect's sound:
    // while one plays, its play() is dropped.
    void setYields(bool yields) { m_yields = yields; }
    bool yields() const { return m_yields; }

    static Sound soundPlayer;
    static SoundEffect *curSoundEffect;

public slots:
    void setVolume(double volume) { m_volume = volume; }
    void setMuted(bool muted);
    void play();
    bool isPlaying() const;
    void stop();

signals:
    void playingChanged(bool playing);

private:
    void setReportedPlaying(bool playing);

    QString m_source;
    int m_loopCount = 0;
    bool m_muted = false;
    double m_volume = 1.0;
    bool m_reportedPlaying = false;
    bool m_yields = false;
};
