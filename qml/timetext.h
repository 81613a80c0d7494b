#pragma once
#include <QDate>
#include <QObject>
#include <QtQml/qqml.h>

// Time and calendar arithmetic of the date and time page.
class TimeText : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TimeText)
public:
    explicit TimeText(QObject *parent = nullptr) : QObject(parent) {}

    // "AM 01:02:03"/"PM 01:02:03" -> "01:02:03"/"13:02:03"; "" on bad input.
    Q_INVOKABLE static QString to24Hour(const QString &t12);
    // "13:02:03" -> "PM 01:02:03"; "" on bad input.
    Q_INVOKABLE static QString to12Hour(const QString &t24);
    // Time of day for the clock display: "AP hh:mm:ss" form or "hh:mm:ss".
    Q_INVOKABLE static QString formatClock(const QDateTime &t, bool twelveHour);
    // "hh:mm:ss" part of a 12-hour text, or the text itself.
    Q_INVOKABLE static QString clockPart(const QString &t);
    Q_INVOKABLE static int hourForm(const QString &t, bool twelveHour); // 0 AM, 1 PM, 2 24 h

    Q_INVOKABLE static int daysInMonth(int year, int month);
    // Weekday of the first of the month, 0 Sunday .. 6 Saturday.
    Q_INVOKABLE static int firstWeekday(int year, int month);
    // Day shown in cell 0..41 of the month grid, 0 for a blank cell.
    Q_INVOKABLE static int cellDay(int year, int month, int cell);
    // "yyyy-MM-dd" -> date; invalid on bad text.
    Q_INVOKABLE static QDate parseIsoDate(const QString &text);
    Q_INVOKABLE static QString dateText(const QDate &d, const QString &format) { return d.toString(format); }
};
