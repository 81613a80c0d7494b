// What the display board decides of the sounds: the mixer control with its
// level range, and the key-click file.
#include "sound.h"
#include "soundmanager.h"

QStringList Sound::mixerArguments(double volumePercent)
{
    const double level = (volumePercent / 2 + 50) * 77 / 100; // 38.5 % silent to 77 % full
    return {QStringLiteral("-q"), QStringLiteral("set"), QStringLiteral("'Channel 1/2'"),
            QString::number(level, 'g', 6) + QLatin1Char('%')};
}

QStringList SoundManager::soundFiles()
{
    return {QStringLiteral("warning3.wav"), QStringLiteral("AlarmWrongProduct2.wav"), QStringLiteral("discardAlarm2.wav"),
            QStringLiteral("keystroke2.wav"), QStringLiteral("nfcChime.wav")};
}
