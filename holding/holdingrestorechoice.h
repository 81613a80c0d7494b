#pragma once
// The "Power Interrupted" keep-or-clear choice on the primary display after
// holding was restored; no answer within an hour of the question reaching
// the screen clears the timers. A question that never shows (a broken
// screen) clears nothing: the restored holds run on.
#include "krtclock.h"

#include <QObject>
#include <QString>

class HoldingRestoreChoice : public QObject
{
    Q_OBJECT
public:
    enum { AnswerTimeMs = 3600000 };
    explicit HoldingRestoreChoice(QObject *parent = nullptr);

    bool isOpen() const { return m_open; }
    // The next question says the time without power is not known.
    void setAgeUnknown(bool unknown) { m_ageUnknown = unknown; }

public slots:
    // restoreHoldingFlag became true; only the primary display asks.
    void begin(bool iAmMaster);
    // The screen shows the question: the hour starts now.
    void questionShown();
    void keepActiveTimers();
    void clearActiveTimers();

signals:
    void showDialog(const QString &title, const QString &acceptText, const QString &cancelText);
    void hideDialog();
    void sendRestorationDialogBlockEnable(bool on);
    void cancelAllHolding();
    void restoreNewDaypartIfo();

private:
    void finish(bool clear);
    KrtTimer m_timer;
    bool m_open = false;
    bool m_ageUnknown = false;
};
