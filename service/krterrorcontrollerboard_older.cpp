// The older board's error controller reads the I/O board's error registers
// (34 to 63) itself: one request 1.5 s after the outcome of the previous one
// (the wait and the request on the main thread), raising and clearing the
// errors in the worker and reporting each probe's thermocouple status
// through the proxy.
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
    m_pollIntervalMs = MonitorMs;

    newState("errorDetectedState", enabled, Quoted);
    QSignalTransition *t = newTransition(enabled, nullptr, "t_askForErrors", "this", this, SIGNAL(errorPollDue()));
    addSlotAction(t, "this", this, SLOT(requestErrorsMbInfo()));
    t = newTransition(enabled, nullptr, "t_errorsMbInfo_good", "m_errorsMbInfo", m_errorsMbInfo,
                      SIGNAL(pollReplyGood()));
    addSlotAction(t, "this", this, SLOT(processErrorMbInfo()));
    addSlotAction(t, "this", this, SLOT(scheduleErrorsMbInfo()));
    t = newTransition(enabled, nullptr, "t_errorsMbInfo_to", "m_errorsMbInfo", m_errorsMbInfo,
                      SIGNAL(pollReplyTimedOut()));
    addSlotAction(t, "this", this, SLOT(scheduleErrorsMbInfo()));
    t = newTransition(enabled, nullptr, "t_errorsMbInfo_err", "m_errorsMbInfo", m_errorsMbInfo,
                      SIGNAL(pollReplyError()));
    addSlotAction(t, "this", this, SLOT(scheduleErrorsMbInfo()));
}

void KrtErrorController::setIoBoardPoll(QModbusMaster *master, KrtTimer *pollWait, int numberOfZones)
{
    m_master = master;
    m_pollWait = pollWait;
    m_numberOfZones = numberOfZones;
    if (m_pollWanted) // the machine asked before the wait was handed over
        postPollWait(m_pollIntervalMs);
}

// The wait runs on the main thread's clock (the test clock in tests): a timer
// of this thread would run on real time and put the reads, and with them the
// line's other requests, at moments of the host's choosing.
void KrtErrorController::postPollWait(int ms)
{
    m_pollWanted = ms >= 0;
    KrtTimer *wait = m_pollWait.data();
    if (!wait)
        return;
    QMetaObject::invokeMethod(
        wait,
        [wait, ms] {
            if (ms < 0)
                wait->stop();
            else
                wait->start(ms);
        },
        Qt::QueuedConnection);
}

void KrtErrorController::enabledState_onEntry()
{
    m_ioBoardErrors.resetProbes();
    postPollWait(m_pollIntervalMs);
}

void KrtErrorController::enabledState_onExit() { postPollWait(-1); }
void KrtErrorController::idleState_onEntry() { postPollWait(m_pollIntervalMs); }
void KrtErrorController::errorDetectedState_onExit() { m_pollIntervalMs = 33; }
void KrtErrorController::scheduleErrorsMbInfo() { postPollWait(m_pollIntervalMs); }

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
    // The wait before each read, on the main thread's clock; its end is
    // handed to the worker's machine, which asks for the read.
    auto *wait = new KrtTimer(this);
    wait->setObjectName(QStringLiteral("errorMonitor timer"));
    wait->setSingleShot(true);
    KrtErrorController *worker = m_worker;
    connect(wait, &KrtTimer::timeout, worker, &KrtErrorController::errorPollDue, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        worker, [worker, master, wait, numberOfZones] { worker->setIoBoardPoll(master, wait, numberOfZones); },
        Qt::QueuedConnection);
}
