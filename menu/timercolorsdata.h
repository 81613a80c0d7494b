/*
 * Exposes two colour strings that QML can bind to but not write; being const members, they get
 * their values from the constructor alone.
 */
#pragma once
#include <QObject>
#include <QString>

// One entry of the tray-timer palette: text colour on background colour.
class TimerColorsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString foreColor READ getForeColor NOTIFY foreColorChanged)
    Q_PROPERTY(QString backColor READ getBackColor NOTIFY backColorChanged)
public:
    explicit TimerColorsData(QObject *parent = nullptr);
    TimerColorsData(const QString &fore, const QString &back, QObject *parent = nullptr);

    QString getForeColor() const { return m_fore; }
    QString getBackColor() const { return m_back; }

signals:
    // The properties name these in NOTIFY, without which QML warns about bindings to them.
    void foreColorChanged();
    void backColorChanged();

private:
    const QString m_fore;
    const QString m_back;
};
