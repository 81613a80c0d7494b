// What the older board decides of the sounds: its mixer control takes the
// volume as a plain percentage, and the key click is "keystroke.wav".
#include "sound.h"
#include "soundmanager.h"

QStringList Sound::mixerArguments(double volumePercent)
{
    return {QStringLiteral("-q"), QStringLiteral("set"), QStringLiteral("'DAC2 Digital Fine'"),
            QString::number(volumePercent, 'g', 6) + QLatin1Char('%')};
}

QStringList SoundManager::soundFiles()
{
    return {QStringLiteral("warning3.wav"), QStringLiteral("AlarmWrongProduct2.wav"), QStringLiteral("discardAlarm2.wav"),
            QStringLiteral("keystroke.wav"), QStringLiteral("nfcChime.wav")};
}
