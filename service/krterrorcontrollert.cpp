/*
 * Stands on the main thread between the program and the error worker. Calls to its slots become
 * signals queued to the worker's thread, and the worker's results return as queued signals that
 * are passed on, logged or taken into the proxy's own state. What the worker wants told to another
 * display also comes back here and goes out through the cabinet, whose properties and methods are
 * looked up by name at run time. The constructor wires both directions before it starts the
 * thread, and the destructor ends the thread before it deletes the worker.
 */
#include "krterrorcontrollert.h"

#include "errorinfomodel.h"
#include "krterrorcontroller.h"

#include <QDebug>
#include <QThread>

KrtErrorControllerT::KrtErrorControllerT(QObject *cabinet, QObject *parent)
    : QObject(parent), m_cabinet(cabinet), m_thread(new QThread), m_worker(new KrtErrorController(cabinet)),
      m_errorInfoModel(new ErrorInfoModel(this))
{
    // A queued signal stores its arguments until delivery, so the model pointer's type has to be
    // known to Qt's meta-type system.
    qRegisterMetaType<ErrorInfoModel *>();
    setObjectName(QStringLiteral("krtErrorController"));
    m_thread->setObjectName(QStringLiteral("krtErrorControllerThread"));
    m_worker->setObjectName(QStringLiteral("krtErrorControllerWorkerSM"));
    // From here on the worker's queued slots run on the other thread, so calling them directly
    // from this one would race with them.
    m_worker->moveToThread(m_thread);
    // The worker is reached only through queued signals, in call order.
    const auto Q = Qt::QueuedConnection;
    connect(this, &KrtErrorControllerT::callPrepareSm, m_worker, &KrtErrorController::prepareSm, Q);
    connect(this, &KrtErrorControllerT::call_startSm, m_worker, &QStateMachine::start, Q);
    connect(this, &KrtErrorControllerT::call_errorCodesDataProcess, m_worker,
            &KrtErrorController::errorCodesDataProcess, Q);
    connect(this, &KrtErrorControllerT::call_errorCodesClearDataProcess, m_worker,
            &KrtErrorController::errorCodesClearDataProcess, Q);
    connect(this, &KrtErrorControllerT::call_createDefinitionsList, m_worker,
            &KrtErrorController::createDefinitionsList, Q);
    connect(this, &KrtErrorControllerT::call_deleteAllErrorLogs, m_worker, &KrtErrorController::deleteAllErrorLogs,
            Q);
    connect(this, &KrtErrorControllerT::call_clearErrorLogList, m_worker, &KrtErrorController::clearErrorLogList, Q);
    connect(this, &KrtErrorControllerT::call_retrieveAllErrorLogs, m_worker,
            &KrtErrorController::retrieveAllErrorLogs, Q);
    connect(this, &KrtErrorControllerT::call_exportErrorLog, m_worker, &KrtErrorController::exportErrorLog, Q);
    connect(this, &KrtErrorControllerT::call_showNotice, m_worker, &KrtErrorController::showNotice, Q);
    connect(this, &KrtErrorControllerT::call_clearNotice, m_worker, &KrtErrorController::clearNotice, Q);

    connect(m_worker, &KrtErrorController::notifyError, this, &KrtErrorControllerT::notifyError, Q);
    connect(m_worker, &KrtErrorController::notifyErrorClear, this, &KrtErrorControllerT::notifyErrorClear, Q);
    // Every raise and clear in the program's log too, where a technician looks first.
    connect(
        m_worker, &KrtErrorController::notifyError, this,
        [](QString, QString code, QString desc, QString) { qInfo().noquote() << QStringLiteral("error %1: %2").arg(code, desc); }, Q);
    connect(
        m_worker, &KrtErrorController::notifyErrorClear, this,
        [](QString, QString code, QString desc, QString) { qInfo().noquote() << QStringLiteral("error %1 cleared: %2").arg(code, desc); },
        Q);
    connect(m_worker, &KrtErrorController::errorsLogListCountChanged, this,
            &KrtErrorControllerT::set_errorsLogListCount, Q);
    connect(m_worker, &KrtErrorController::errorInfoModelChanged, this, &KrtErrorControllerT::set_errorInfoModel, Q);
    connect(m_worker, &KrtErrorController::errorLogExported, this, &KrtErrorControllerT::errorLogExported, Q);
    // The worker doesn't touch the cabinet for these sends: it hands the codes back, and the role
    // checks and the sends run on this object's thread.
    connect(m_worker, &KrtErrorController::forwardErrorInfo, this, &KrtErrorControllerT::forwardRaise, Q);
    connect(m_worker, &KrtErrorController::forwardErrorClearInfo, this, &KrtErrorControllerT::forwardClear, Q);
    connect(m_worker, &KrtErrorController::forwardClearAllErrorInfo, this, &KrtErrorControllerT::forwardClearAll, Q);

    m_thread->start();
    // Both calls are queued to the same receiver and arrive in this order, so prepareSm has run
    // before the logs are retrieved.
    emit callPrepareSm();
    emit call_retrieveAllErrorLogs();
}

KrtErrorControllerT::~KrtErrorControllerT()
{
    // Without quit() the event loop would go on and wait() would block forever. Calls still queued
    // when the loop ends are dropped with the worker.
    m_thread->quit();
    m_thread->wait();
    delete m_worker; // its thread has ended: safe from here
    delete m_thread;
}

// Returns before the worker has seen the codes. A raise followed by a clear from the same thread
// still reaches the worker in that order.
void KrtErrorControllerT::errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    emit call_errorCodesDataProcess(mainCode, subCode1, subCode2, subCode3);
}

void KrtErrorControllerT::errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    emit call_errorCodesClearDataProcess(mainCode, subCode1, subCode2, subCode3);
}

void KrtErrorControllerT::createDefinitionsList() { emit call_createDefinitionsList(); }
void KrtErrorControllerT::deleteAllErrorLogs() { emit call_deleteAllErrorLogs(); }
void KrtErrorControllerT::clearErrorLogList() { emit call_clearErrorLogList(); }
void KrtErrorControllerT::retrieveAllErrorLogs() { emit call_retrieveAllErrorLogs(); }

void KrtErrorControllerT::exportErrorLog()
{
    // The setting is read here, on its own thread; the worker gets a copy.
    QString serial;
    // A source that has been set wins even if it returns an empty text; the cabinet is then not
    // asked. With neither a source nor a "configManager" child, the export still runs, with an
    // empty serial number.
    if (m_serialSource) {
        serial = m_serialSource();
    } else if (m_cabinet) {
        if (QObject *config = m_cabinet->findChild<QObject *>(QStringLiteral("configManager")))
            serial = config->property("serialNumber").toString();
    }
    emit call_exportErrorLog(serial);
}

void KrtErrorControllerT::set_sibLinkBroken(bool value)
{
    if (value == m_sibLinkBroken)
        return;
    m_sibLinkBroken = value;
    emit sibLinkBrokenChanged(value);
}

// Unlike set_sibLinkBroken, this emits on every call, even when the count is the same.
void KrtErrorControllerT::set_errorsLogListCount(int value)
{
    m_errorsLogListCount = value;
    emit errorsLogListCountChanged(value);
}

void KrtErrorControllerT::set_errorInfoModel(ErrorInfoModel *source)
{
    // The contents are refreshed inside the one model object made in the constructor; the property
    // is CONSTANT, so the pointer must not be replaced.
    m_errorInfoModel->updateFromModel(source);
    // Newest first, with the notices (no codes, not in the files) on top.
    QString first, last;
    for (int r = 0; r < m_errorInfoModel->rowCount(); ++r) {
        const ErrorInfo e = m_errorInfoModel->rowItem(r);
        if (e.CodesStr() == QLatin1String("-"))
            continue;
        // Overwritten by each dated row, so after the loop it holds the lowest one, the oldest.
        // The space keeps the text from ever being empty, so `last` is set just once, by the
        // topmost record. Rows "-", 10:05, 09:30 give last = 10:05 and first = 09:30.
        first = e.DateStr() + QLatin1Char(' ') + e.TimeStr();
        if (last.isEmpty())
            last = first;
    }
    // An update that changes only notices, or records between the two ends, sends no signal. A log
    // emptied of records gives two empty texts, which counts as a change if there were records
    // before.
    if (first == m_firstRecord && last == m_lastRecord)
        return;
    m_firstRecord = first;
    m_lastRecord = last;
    emit recordSpanChanged();
}

int KrtErrorControllerT::cabinetInt(const char *name) const
{
    // A destroyed cabinet, an absent property and a value that is no number all read as 0, which
    // the callers take as "do not send". A bool reads as 0 or 1.
    return m_cabinet ? m_cabinet->property(name).toInt() : 0;
}

void KrtErrorControllerT::callCabinet(const char *method, int m, int s1, int s2, int s3)
{
    // The direct call finishes before this returns, which keeps the sends in order. The method
    // must be a slot or invokable with four int parameters; otherwise the lookup fails and only a
    // warning is left.
    if (!m_cabinet || !QMetaObject::invokeMethod(m_cabinet, method, Qt::DirectConnection, Q_ARG(int, m),
                                                 Q_ARG(int, s1), Q_ARG(int, s2), Q_ARG(int, s3)))
        qWarning() << "Error controller: the cabinet has no" << method;
}

// The sends run here, on the main thread, in the order the worker made them.
void KrtErrorControllerT::forwardRaise(int m, int s1, int s2, int s3)
{
    const int role = cabinetInt("uiRole");
    // Role 2 always sends a raise, role 1 only with a mirror display, any other role never.
    if (role == 2 || (role == 1 && cabinetInt("hasMirrorDisplay")))
        callCabinet("sendErrorInfo", m, s1, s2, s3);
}

void KrtErrorControllerT::forwardClear(int m, int s1, int s2, int s3)
{
    // Narrower than the raise: role 1 sends no single clears, even with a mirror display.
    if (cabinetInt("uiRole") == 2)
        callCabinet("sendErrorClearInfo", m, s1, s2, s3);
}

void KrtErrorControllerT::forwardClearAll()
{
    // The reverse of the single clear: only role 1 sends this, and here a secondary display is
    // enough without a mirror.
    if (cabinetInt("uiRole") == 1 && (cabinetInt("hasMirrorDisplay") || cabinetInt("hasSecondaryDisplay"))) {
        qDebug() << "Send clear error info to remot display over CAN bus!!!!";
        if (!m_cabinet || !QMetaObject::invokeMethod(m_cabinet, "sendClearAllErrorInfo", Qt::DirectConnection))
            qWarning() << "Error controller: the cabinet has no sendClearAllErrorInfo";
    }
}
