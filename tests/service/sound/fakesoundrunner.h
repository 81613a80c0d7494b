#pragma once
// A stand-in for the player's tools that plays each file for its length on
// the test clock, and records what the player does as "<ms> <what> <file>".
#include "krtboard.h"
#include "krtclock.h"
#include "sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Lengths of the five files, as the player tools would play them.
int lengthMs(const QString &file)
{
    static const QHash<QString, int> ms{{"warning3.wav", 730},     {"discardAlarm2.wav", 3970},
                                        {"AlarmWrongProduct2.wav", 2890}, {"keystroke2.wav", 100},
                                        {"keystroke.wav", 100},
                                        {"nfcChime.wav", 1250}};
    return ms.value(file, 0); // others end at once
}

// A player tool that plays its file for the file's length on the test clock.
class FakeTool : public SoundTool
{
public:
    FakeTool(QStringList *log, const QStringList *failing, QObject *parent)
        : SoundTool(parent), m_log(log), m_failing(failing), m_timer(this)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &KrtTimer::timeout, this, [this]() {
            note("end");
            emit ended(0, QProcess::NormalExit);
        });
    }
    void start(const QString &, const QStringList &args, const QByteArray &input) override
    {
        m_file = QFileInfo(args.last()).fileName();
        if (args.last() == "-")
            m_file = "stdin:" + resourceOf(input);
        note("play");
        if (m_failing->contains(m_file)) {
            // The tool cannot play the file: it ends at once with its error.
            QMetaObject::invokeMethod(this, [this]() { emit ended(1, QProcess::NormalExit); }, Qt::QueuedConnection);
            m_failed = true;
            return;
        }
        m_timer.start(lengthMs(m_file.section(':', -1)));
    }
    void kill() override
    {
        if (!m_timer.isActive())
            return;
        m_timer.stop();
        note("kill");
        QMetaObject::invokeMethod(this, [this]() { emit ended(9, QProcess::CrashExit); }, Qt::QueuedConnection);
    }
    bool isRunning() const override { return m_timer.isActive() || m_failed; }

    // Which of the program's sound files the bytes on standard input are.
    static QString resourceOf(const QByteArray &input)
    {
        for (const char *name : {"warning3.wav", "discardAlarm2.wav", "AlarmWrongProduct2.wav", "keystroke2.wav",
                                 "nfcChime.wav"}) {
            QFile f(QStringLiteral(":/resources/") + QLatin1String(name));
            if (f.open(QIODevice::ReadOnly) && f.readAll() == input)
                return QLatin1String(name);
        }
        return QStringLiteral("?");
    }

private:
    void note(const char *what)
    {
        *m_log << QStringLiteral("%1 %2 %3").arg(KrtClock::instance()->monotonicMs()).arg(QLatin1String(what), m_file);
    }
    QStringList *m_log;
    const QStringList *m_failing;
    KrtTimer m_timer;
    QString m_file;
    bool m_failed = false;
};

// Records the player's tools and the mixer level, when it changes.
class FakeRunner : public SoundRunner
{
public:
    explicit FakeRunner(QStringList *log) : m_log(log) {}
    SoundTool *create(QObject *parent) override { return new FakeTool(m_log, &m_failing, parent); }
    bool startDetached(const QString &, const QStringList &args) override
    {
        if (m_mixerMissing)
            return false;
        if (args.value(3) != m_level)
            *m_log << QStringLiteral("%1 mixer %2").arg(KrtClock::instance()->monotonicMs()).arg(args.value(3));
        m_level = args.value(3);
        return true;
    }
    QString m_level;
    bool m_mixerMissing = false;
    QStringList m_failing; // files (or "stdin:" and the resource) the tool cannot play

private:
    QStringList *m_log;
};

// Expectations are written with the new board's mixer, which maps a volume
// v % to (v / 2 + 50) * 0.77 %, and its key click; the older board's mixer
// takes v itself and its key click is "keystroke.wav".
inline QString mixerLevel(double newBoardLevel)
{
    if (!KrtBoard::Older)
        return QString::number(newBoardLevel, 'g', 6) + QLatin1Char('%');
    const double v = (newBoardLevel / 0.77 - 50) * 2;
    return QString::number(qRound(v * 1000) / 1000.0, 'g', 6) + QLatin1Char('%');
}

inline QStringList forBoard(QStringList lines)
{
    static const QRegularExpression mixer(QStringLiteral("^(\\d+) mixer ([0-9.]+)%$"));
    for (QString &l : lines) {
        const QRegularExpressionMatch m = mixer.match(l);
        if (m.hasMatch())
            l = m.captured(1) + QStringLiteral(" mixer ") + mixerLevel(m.captured(2).toDouble());
        if (KrtBoard::Older)
            l.replace(QStringLiteral("keystroke2.wav"), QStringLiteral("keystroke.wav"));
    }
    return lines;
}

inline void drain()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

// Moves the test clock to `at` one millisecond at a time, running the queued
// signals at each step, so every recorded time is exact.
inline void stepTo(TestClock *clock, qint64 at)
{
    while (clock->monotonicMs() < at) {
        clock->advance(1);
        drain();
    }
}

// The player uses `runner` for the scope of the object; its tools go first.
struct UseRunner
{
    explicit UseRunner(SoundRunner *runner) { SoundEffect::soundPlayer.setRunner(runner); }
    ~UseRunner() { SoundEffect::soundPlayer.setRunner(nullptr); }
};
