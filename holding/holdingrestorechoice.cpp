/*
 * Asks whether holds found after a power cut are kept or cleared, and treats silence as clear.
 * begin() opens the question on the master only, questionShown() starts the answer time, and an
 * answer or the timeout ends in finish(); m_open lets just one of them count.
 */
#include "holdingrestorechoice.h"

#include <QCoreApplication>

HoldingRestoreChoice::HoldingRestoreChoice(QObject *parent) : QObject(parent), m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(AnswerTimeMs);
    connect(&m_timer, &KrtTimer::timeout, this, [this]() {
        if (!m_open)
            return;
        emit hideDialog();
        finish(true);
    });
}

void HoldingRestoreChoice::begin(bool iAmMaster)
{
    if (!iAmMaster || m_open)
        return;
    m_open = true;
    QString title = QCoreApplication::translate("RestoreHoldingDialog", "Power Interrupted");
    if (m_ageUnknown)
        title += QLatin1Char('\n') + QCoreApplication::translate("RestoreHoldingDialog", "Time without power unknown");
    emit showDialog(title,
                    QCoreApplication::translate("RestoreHoldingDialog", "Keep active timers"),
                    QCoreApplication::translate("RestoreHoldingDialog", "Clear active timers"));
    emit sendRestorationDialogBlockEnable(true);
}

void HoldingRestoreChoice::questionShown()
{
    // Repeated reports do not extend a running answer time.
    if (m_open && !m_timer.isActive())
        m_timer.start(AnswerTimeMs);
}

void HoldingRestoreChoice::keepActiveTimers()
{
    if (m_open)
        finish(false);
}

void HoldingRestoreChoice::clearActiveTimers()
{
    if (m_open)
        finish(true);
}

void HoldingRestoreChoice::finish(bool clear)
{
    // Closed before any signal, so a slot calling back in cannot finish twice. Holds are cancelled
    // before the day parts are restored.
    m_open = false;
    if (clear)
        emit cancelAllHolding();
    m_timer.stop();
    emit sendRestorationDialogBlockEnable(false);
    emit restoreNewDaypartIfo();
}
