/*
 * Converts between 12-hour and 24-hour clock texts and works out the month grid. The two
 * conversions share splitClock(), which checks and splits a text, and clock(), which writes it
 * back with two digits per field; a text that fails the check gives an empty result. The grid
 * functions build on QDate, with weeks starting on Sunday.
 */
#include "timetext.h"

#include <QRegularExpression>
#include <QTime>

static bool splitClock(const QString &t, int &h, int &m, int &s)
{
    // The hour may have one digit, so "1:02:03" passes, but minutes and seconds need two.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{2}):(\\d{2})$"));
    const auto mt = re.match(t.trimmed());
    if (!mt.hasMatch())
        return false;
    h = mt.captured(1).toInt();
    m = mt.captured(2).toInt();
    s = mt.captured(3).toInt();
    return h < 24 && m < 60 && s < 60;
}

static QString clock(int h, int m, int s)
{
    return QStringLiteral("%1:%2:%3").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

QString TimeText::to24Hour(const QString &t12)
{
    const QString t = t12.trimmed();
    const bool pm = t.startsWith(QLatin1String("PM "));
    if (!pm && !t.startsWith(QLatin1String("AM ")))
        return QString();
    int h, m, s;
    if (!splitClock(t.mid(3), h, m, s) || h < 1 || h > 12)
        return QString();
    // "AM 12:05:00" becomes "00:05:00", "PM 12:05:00" keeps its 12 and "PM 01:05:00" becomes
    // "13:05:00".
    if (pm && h != 12)
        h += 12;
    else if (!pm && h == 12)
        h = 0;
    return clock(h, m, s);
}

QString TimeText::to12Hour(const QString &t24)
{
    int h, m, s;
    if (!splitClock(t24, h, m, s))
        return QString();
    const bool pm = h >= 12;
    int h12 = h % 12;
    if (h12 == 0)
        h12 = 12;
    return QLatin1String(pm ? "PM " : "AM ") + clock(h12, m, s);
}

QString TimeText::formatClock(const QDateTime &t, bool twelveHour)
{
    const QString c = t.time().toString(QStringLiteral("HH:mm:ss"));
    return twelveHour ? to12Hour(c) : c;
}

QString TimeText::clockPart(const QString &t)
{
    const QString s = t.trimmed();
    if (s.startsWith(QLatin1String("AM ")) || s.startsWith(QLatin1String("PM ")))
        return s.mid(3);
    return s;
}

int TimeText::hourForm(const QString &t, bool twelveHour)
{
    if (!twelveHour)
        return 2;
    return t.trimmed().startsWith(QLatin1String("PM ")) ? 1 : 0;
}

int TimeText::daysInMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

int TimeText::firstWeekday(int year, int month)
{
    return QDate(year, month, 1).dayOfWeek() % 7; // Qt: Monday 1 .. Sunday 7
}

int TimeText::cellDay(int year, int month, int cell)
{
    // In a month starting on Wednesday firstWeekday() is 3: cell 3 gives d = 0 and day 1, cell 2
    // gives -1 and stays blank.
    const int d = cell - firstWeekday(year, month);
    return (cell >= 0 && cell < 42 && d >= 0 && d < daysInMonth(year, month)) ? d + 1 : 0;
}

QDate TimeText::parseIsoDate(const QString &text)
{
    const QStringList p = text.trimmed().split(QLatin1Char('-'));
    if (p.size() != 3)
        return QDate();
    bool a, b, c;
    // QDate refuses what the calendar lacks, such as 30 February; a month or day of one digit is
    // accepted.
    const QDate d(p[0].toInt(&a, 10), p[1].toInt(&b, 10), p[2].toInt(&c, 10));
    return (a && b && c) ? d : QDate();
}
