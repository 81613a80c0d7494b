// The older board's worker reads the I/O board's error registers (34 to 63)
// itself: one request 1.5 s after the outcome of the previous one, raising
// and clearing the errors here and reporting each probe's thermocouple
// status through the proxy.
#include "krterrorcontroller.h"
#include "krterrorcontrollert.h"

#include "krtclock.h"
#include "qmodbusmaster.h"
#include "qmodbuspollinfo.h"

#include <QDebug>

namespace {
constexpr int ErrorRegistersStart = 34;
constexpr int MonitorMs = 1500;
} // namespace

void KrtErrorController::prepareBoardSm(QState *enabled)
{
    m_errorsMbInfo = new QModbusPollInfo(IoBoardErrors::Registers, this);
    m_errorsMbInfo->setObjectName(QStringLiteral("errorsMbInfo"));
    m_ioBoardErrors = IoBoardErrors();
    m_ioBoardErrors.raise = [this](int a, int b, int c, int d) { errorCodesDataProcess(a, b, c, d); };
    m_ioBoardErrors.clear = [this](int a, int b, int c, int d) { errorCodesClearDataProcess(a, b, c, d); };
    m_ioBoardErrors.tcUpdate = [this](quint16 k, quint16 tc) { emit zoneErrorStatusTcUpdate(k, tc); };
    errorMonitorTimer = new KrtTimer(this);
    errorMonitorTimer->setObjectName(QStringLiteral("errorMonitor timer"));
    errorMonitorTimer->setSingleShot(true);
    errorMonitorTimer->setInterval(MonitorMs);

    newState("errorDetectedState", enabled, Quoted);
    QSignalTransition *t = newTransition(enabled, nullptr, "t_askForErrors", "errorMonitorTimer", errorMonitorTimer,
                                         SIGNAL(timeout()));
    addSlotAction(t, "this", this, SLOT(requestErrorsMbInfo()));
    t = newTransition(enabled, nullptr, "t_errorsMbInfo_good", "m_errorsMbInfo", m_errorsMbInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processErrorMbInfo()));
    addSlotAction(t, "errorMonitorTimer", errorMonitorTimer, SLOT(start()));
    t = newTransition(enabled, nullptr, "t_errorsMbInfo_to", "m_errorsMbInfo", m_errorsMbInfo,
                      SIGNAL(pollReplyTimedOut()));
    addSlotAction(t, "errorMonitorTimer", errorMonitorTimer, SLOT(start()));
    t = newTransition(enabled, nullptr, "t_errorsMbInfo_err", "m_errorsMbInfo", m_errorsMbInfo,
                      SIGNAL(pollReplyError()));
    addSlotAction(t, "errorMonitorTimer", errorMonitorTimer, SLOT(start()));
}

void KrtErrorController::setIoBoardPoll(QModbusMaster *master, int numberOfZones)
{
    m_master = master;
    m_numberOfZones = numberOfZones;
}

void KrtErrorController::enabledState_onEntry()
{
    m_ioBoardErrors.resetProbes();
    errorMonitorTimer->start();
}

void KrtErrorController::enabledState_onExit() { errorMonitorTimer->stop(); }
void KrtErrorController::idleState_onEntry() { errorMonitorTimer->start(); }
void KrtErrorController::errorDetectedState_onExit() { errorMonitorTimer->setInterval(33); }

void KrtErrorController::requestErrorsMbInfo()
{
    // The master's queues live on the main thread: the request is made there.
    QModbusMaster *master = m_master.data();
    if (!master) {
        qWarning() << "Error controller: no Modbus master for the error registers";
        return;
    }
    QModbusPollInfo *poll = m_errorsMbInfo;
    QMetaObject::invokeMethod(
        master,
        [master, poll] {
            master->holdingRegistersRead(1, ErrorRegistersStart, uint8_t(poll->registers.size()), 0, poll, false);
        },
        Qt::QueuedConnection);
}

void KrtErrorController::processErrorMbInfo()
{
    // Read after the reply's queued delivery; the next request follows this.
    if (m_errorsMbInfo->registers.size() < IoBoardErrors::Registers)
        return;
    m_ioBoardErrors.decode(m_errorsMbInfo->registers.constData(), m_numberOfZones);
}

void KrtErrorControllerT::setIoBoardPoll(QModbusMaster *master, int numberOfZones)
{
    connect(m_worker, &KrtErrorController::zoneErrorStatusTcUpdate, this, &KrtErrorControllerT::zoneErrorStatusTcUpdate,
            Qt::QueuedConnection);
    KrtErrorController *worker = m_worker;
    QMetaObject::invokeMethod(
        worker, [worker, master, numberOfZones] { worker->setIoBoardPoll(master, numberOfZones); },
        Qt::QueuedConnection);
}
