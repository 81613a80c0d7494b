#include "krterrorcontrollert.h"

#include "krterrorcontroller.h"

#include <QThread>

KrtErrorControllerT::KrtErrorControllerT(QModbusMaster *modbusMaster, QObject *parent)
    : QObject(parent), m_modbusMaster(modbusMaster), m_thread(new QThread), m_worker(new KrtErrorController)
{
    setObjectName(QStringLiteral("krtErrorController"));
    m_thread->setObjectName(QStringLiteral("krtErrorControllerThread"));
    m_worker->moveToThread(m_thread);
    // The worker is reached only through queued signals.
    connect(this, &KrtErrorControllerT::call_startSm, m_worker, &QStateMachine::start, Qt::QueuedConnection);
    connect(this, &KrtErrorControllerT::call_errorCodesDataProcess, m_worker,
            &KrtErrorController::errorCodesDataProcess, Qt::QueuedConnection);
    connect(this, &KrtErrorControllerT::call_errorCodesClearDataProcess, m_worker,
            &KrtErrorController::errorCodesClearDataProcess, Qt::QueuedConnection);
    connect(this, &KrtErrorControllerT::call_createDefinitionsList, m_worker,
            &KrtErrorController::createDefinitionsList, Qt::QueuedConnection);
    connect(this, &KrtErrorControllerT::call_clearErrorLogList, m_worker, &KrtErrorController::clearErrorLogList,
            Qt::QueuedConnection);
    connect(this, &KrtErrorControllerT::call_retrieveAllErrorLogs, m_worker,
            &KrtErrorController::retrieveAllErrorLogs, Qt::QueuedConnection);
    connect(this, &KrtErrorControllerT::call_exportErrorLog, m_worker, &KrtErrorController::exportErrorLog,
            Qt::QueuedConnection);
    m_thread->start();
}

KrtErrorControllerT::~KrtErrorControllerT()
{
    m_thread->quit();
    m_thread->wait();
    delete m_worker; // its thread has ended: safe from here
    delete m_thread;
}

void KrtErrorControllerT::errorCodesDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    emit call_errorCodesDataProcess(mainCode, subCode1, subCode2, subCode3);
}

void KrtErrorControllerT::errorCodesClearDataProcess(int mainCode, int subCode1, int subCode2, int subCode3)
{
    emit call_errorCodesClearDataProcess(mainCode, subCode1, subCode2, subCode3);
}

void KrtErrorControllerT::createDefinitionsList() { emit call_createDefinitionsList(); }
void KrtErrorControllerT::clearErrorLogList() { emit call_clearErrorLogList(); }
void KrtErrorControllerT::retrieveAllErrorLogs() { emit call_retrieveAllErrorLogs(); }
void KrtErrorControllerT::exportErrorLog() { emit call_exportErrorLog(); }

void KrtErrorControllerT::set_sibLinkBroken(bool value)
{
    if (value == m_sibLinkBroken)
        return;
    m_sibLinkBroken = value;
    emit sibLinkBrokenChanged(value);
}
