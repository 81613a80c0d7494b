/*
 * Takes both colours at construction; the default form leaves them empty strings.
 */
#include "timercolorsdata.h"

TimerColorsData::TimerColorsData(QObject *parent) : QObject(parent) {}

TimerColorsData::TimerColorsData(const QString &fore, const QString &back, QObject *parent)
    : QObject(parent), m_fore(fore), m_back(back)
{
}
